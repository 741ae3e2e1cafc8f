#pragma once

// The main window's layout as tables: every label, field, check box and control with its
// place, colours and kind, in creation order.

#include "drawing/kennung.h"
#include "pipeline/felder.h"
#include "ui/hauptfelder.h"
#include "ui/plaetze.h"
#include "ui/steuernamen.h"

#include <QRgb>

#include <string>
#include <utility>

constexpr QRgb WEISS = 0xFFFFFF, HELLGELB = 0xFFFFC0, HELLGRAU = 0xE0E0E0, GRAU = 0xC0C0C0;
// A field whose text "Zeichnen" refused as no number, until the text reads as one.
constexpr QRgb FEHLERROT = 0xFF9999;

// The twelve input fields: the mode opens some of them (white) and locks the others (light
// yellow); a double-click clears an open one. The others show results; txtRHof is cleared by a
// double-click too.
enum class FeldArt { Eingabe, Ergebnis, RFeld };

struct FeldZeile {
    Hauptfeld id;
    std::string Felder::*text;
    bool gesperrt;
    QRgb hintergrund;
    FeldArt art; // an input field is open in the modes that read it (Lesefelder)
    Platz platz;
};

// Every text field, with its start lock state, background and place; in creation order.
inline const FeldZeile FELDER[] = {
    {Hauptfeld::txtxA, &Felder::xA, false, WEISS, FeldArt::Eingabe, {0.04, 0.06, 0.10, 0.04}},
    {Hauptfeld::txtyA, &Felder::yA, false, WEISS, FeldArt::Eingabe, {0.14, 0.06, 0.10, 0.04}},
    {Hauptfeld::txtxB, &Felder::xB, false, WEISS, FeldArt::Eingabe, {0.04, 0.11, 0.10, 0.04}},
    {Hauptfeld::txtyB, &Felder::yB, false, WEISS, FeldArt::Eingabe, {0.14, 0.11, 0.10, 0.04}},
    {Hauptfeld::txtxC, &Felder::xC, false, WEISS, FeldArt::Eingabe, {0.04, 0.16, 0.10, 0.04}},
    {Hauptfeld::txtyC, &Felder::yC, false, WEISS, FeldArt::Eingabe, {0.14, 0.16, 0.10, 0.04}},
    {Hauptfeld::txtaa, &Felder::aa, true, HELLGELB, FeldArt::Eingabe, {0.09, 0.21, 0.15, 0.04}},
    {Hauptfeld::txtbb, &Felder::bb, true, HELLGELB, FeldArt::Eingabe, {0.09, 0.26, 0.15, 0.04}},
    {Hauptfeld::txtcc, &Felder::cc, true, HELLGELB, FeldArt::Eingabe, {0.09, 0.31, 0.15, 0.04}},
    {Hauptfeld::txtAlpha,
     &Felder::Alpha,
     true,
     HELLGELB,
     FeldArt::Eingabe,
     {0.09, 0.36, 0.15, 0.04}},
    {Hauptfeld::txtBeta, &Felder::Beta, true, HELLGELB, FeldArt::Eingabe, {0.09, 0.41, 0.15, 0.04}},
    {Hauptfeld::txtGamma,
     &Felder::Gamma,
     true,
     HELLGELB,
     FeldArt::Eingabe,
     {0.09, 0.46, 0.15, 0.04}},
    {Hauptfeld::txtRu, &Felder::Ru, true, HELLGRAU, FeldArt::Ergebnis, {0.14, 0.51, 0.10, 0.04}},
    {Hauptfeld::txtMux, &Felder::Mux, true, HELLGRAU, FeldArt::Ergebnis, {0.04, 0.56, 0.10, 0.04}},
    {Hauptfeld::txtMuy, &Felder::Muy, true, HELLGRAU, FeldArt::Ergebnis, {0.14, 0.56, 0.10, 0.04}},
    {Hauptfeld::txtRi, &Felder::Ri, true, HELLGRAU, FeldArt::Ergebnis, {0.14, 0.61, 0.10, 0.04}},
    {Hauptfeld::txtMix, &Felder::Mix, true, HELLGRAU, FeldArt::Ergebnis, {0.04, 0.66, 0.10, 0.04}},
    {Hauptfeld::txtMiy, &Felder::Miy, true, HELLGRAU, FeldArt::Ergebnis, {0.14, 0.66, 0.10, 0.04}},
    {Hauptfeld::txtSx, &Felder::Sx, true, HELLGRAU, FeldArt::Ergebnis, {0.04, 0.71, 0.10, 0.04}},
    {Hauptfeld::txtSy, &Felder::Sy, true, HELLGRAU, FeldArt::Ergebnis, {0.14, 0.71, 0.10, 0.04}},
    {Hauptfeld::txtHx, &Felder::Hx, true, HELLGRAU, FeldArt::Ergebnis, {0.04, 0.76, 0.10, 0.04}},
    {Hauptfeld::txtHy, &Felder::Hy, true, HELLGRAU, FeldArt::Ergebnis, {0.14, 0.76, 0.10, 0.04}},
    {Hauptfeld::txtArea,
     &Felder::Area,
     true,
     HELLGRAU,
     FeldArt::Ergebnis,
     {0.14, 0.81, 0.10, 0.04}},
    {Hauptfeld::txtMinEntf,
     &Felder::MinEntf,
     true,
     HELLGRAU,
     FeldArt::Ergebnis,
     {0.14, 0.86, 0.10, 0.06}},
    {Hauptfeld::txtRHof, &Felder::RHof, false, GRAU, FeldArt::RFeld, {0.38, 0.95, 0.10, 0.035}},
};

enum class Schrift { Gross, Klein, Normal };
// Kasten: a boxed label with centred text; Kopf: a column head on the dark window; Links: boxed,
// the text on the left.
enum class LabelArt { Kasten, Kopf, Links };

struct LabelZeile {
    const char* name;
    const char* text; // a word is marked for the translation, a letter or symbol is not
    QRgb farbe;
    Schrift schrift;
    LabelArt art;
    Platz platz;
};

inline const LabelZeile LABELS[] = {
    {"lblxKoor",
     QT_TRANSLATE_NOOP("Hauptfenster", "x-Koordinate"),
     0xFFFFFF,
     Schrift::Normal,
     LabelArt::Kopf,
     {0.04, 0.01, 0.10, 0.04}},
    {"lblyKoor",
     QT_TRANSLATE_NOOP("Hauptfenster", "y-Koordinate"),
     0xFFFFFF,
     Schrift::Normal,
     LabelArt::Kopf,
     {0.14, 0.01, 0.10, 0.04}},
    {"lblA", "A", 0xFF8080, Schrift::Gross, LabelArt::Kasten, {0.01, 0.06, 0.03, 0.04}},
    {"lblB", "B", 0xFF8080, Schrift::Gross, LabelArt::Kasten, {0.01, 0.11, 0.03, 0.04}},
    {"lblC", "C", 0xFF8080, Schrift::Gross, LabelArt::Kasten, {0.01, 0.16, 0.03, 0.04}},
    {"lblaa", "a", 0xFF80FF, Schrift::Gross, LabelArt::Kasten, {0.01, 0.21, 0.08, 0.04}},
    {"lblbb", "b", 0xFF80FF, Schrift::Gross, LabelArt::Kasten, {0.01, 0.26, 0.08, 0.04}},
    {"lblcc", "c", 0xFF80FF, Schrift::Gross, LabelArt::Kasten, {0.01, 0.31, 0.08, 0.04}},
    {"lblAlpha", "Alpha ", 0x80FF80, Schrift::Gross, LabelArt::Kasten, {0.01, 0.36, 0.08, 0.04}},
    {"lblBeta", "Beta ", 0x80FF80, Schrift::Gross, LabelArt::Kasten, {0.01, 0.41, 0.08, 0.04}},
    {"lblGamma", "Gamma", 0x80FF80, Schrift::Gross, LabelArt::Kasten, {0.01, 0.46, 0.08, 0.04}},
    {"lblRu",
     QT_TRANSLATE_NOOP("Hauptfenster", "Umkreisradius"),
     0xFF0000,
     Schrift::Klein,
     LabelArt::Kasten,
     {0.01, 0.51, 0.13, 0.04}},
    {"lblMu", "Mu", 0xFF0000, Schrift::Klein, LabelArt::Kasten, {0.01, 0.56, 0.03, 0.04}},
    {"lblRi",
     QT_TRANSLATE_NOOP("Hauptfenster", "Inkreisradius "),
     0xFF00FF,
     Schrift::Klein,
     LabelArt::Kasten,
     {0.01, 0.61, 0.13, 0.04}},
    {"lblMi", "Mi", 0xFF00FF, Schrift::Klein, LabelArt::Kasten, {0.01, 0.66, 0.03, 0.04}},
    {"lblS", "S", 0x0000FF, Schrift::Gross, LabelArt::Kasten, {0.01, 0.71, 0.03, 0.04}},
    {"lblH", "H", 0x00FF00, Schrift::Gross, LabelArt::Kasten, {0.01, 0.76, 0.03, 0.04}},
    {"lblArea",
     QT_TRANSLATE_NOOP("Hauptfenster", "Flächeninhalt"),
     0xFFFFFF,
     Schrift::Klein,
     LabelArt::Kasten,
     {0.01, 0.81, 0.13, 0.04}},
    {"lblMinEntf",
     QT_TRANSLATE_NOOP("Hauptfenster", "minimale Entfernungssumme"),
     0xFFFFFF,
     Schrift::Normal,
     LabelArt::Kasten,
     {0.01, 0.86, 0.13, 0.06}},
    {"lblRHof",
     QT_TRANSLATE_NOOP("Hauptfenster", " r (Hofst.) ="),
     0xFFFF00,
     Schrift::Klein,
     LabelArt::Links,
     {0.28, 0.95, 0.10, 0.035}},
};

// The six check boxes at the ends of the result rows.
inline const std::pair<Kennung, Platz> KAESTCHEN[] = {
    {Kennung::chkUmkreis, {0.25, 0.51, 0.02, 0.04}}, {Kennung::chkMu, {0.25, 0.56, 0.02, 0.04}},
    {Kennung::chkInkreis, {0.25, 0.61, 0.02, 0.04}}, {Kennung::chkMi, {0.25, 0.66, 0.02, 0.04}},
    {Kennung::chkS, {0.25, 0.71, 0.02, 0.04}},       {Kennung::chkH, {0.25, 0.76, 0.02, 0.04}},
};

// The main window's other controls by handle; picZ names itself.
// clang-format off
#define ORTHOLUX_TEILE(X) \
    X(fraPkteSeit) X(optPkte) X(optSeit) X(optWink) X(picZ) X(VScrollZ) X(HScrollZ) \
    X(cmdZeichnen) X(cmdNeu) X(cmdEnde)
// clang-format on
ORTHOLUX_STEUERNAMEN(Teil, ORTHOLUX_TEILE)

// The option buttons lie in their frame, beside their rows; at least their indicator's size, so
// they stay clickable. The horizontal scroll bar spans the picture and the vertical bar, as
// high as that one is wide. The buttons stand 1.1 of their own heights above the bottom.
inline const std::pair<Teil, Platz> TEILE[] = {
    {Teil::fraPkteSeit, {0.245, 0.05, 0.03, 0.45}},
    {Teil::optPkte, {0.005, 0.065, 0.02, 0.01, 16}},
    {Teil::optSeit, {0.005, 0.20, 0.02, 0.01, 16}},
    {Teil::optWink, {0.005, 0.34, 0.02, 0.01, 16}},
    {Teil::picZ, {0.28, 0, 0.70, 0.90}},
    {Teil::VScrollZ, {0.98, 0, 0.02, 0.90}},
    {Teil::HScrollZ, {0.28, 0.90, 0.72, {0.02, Bezug::Breite}}},
    {Teil::cmdZeichnen, {{0.05, Bezug::Eigene}, {1.1, Bezug::EigeneZurueck}, 0.10, 0.05}},
    {Teil::cmdNeu, {{1.1, Bezug::Eigene}, {1.1, Bezug::EigeneZurueck}, 0.10, 0.05}},
    {Teil::cmdEnde, {{1.05, Bezug::EigeneZurueck}, {1.1, Bezug::EigeneZurueck}, 0.10, 0.05}},
};
