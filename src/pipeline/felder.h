#pragma once

#include "core/zustand.h"

#include <optional>
#include <string>
#include <vector>

enum class Eingabemodus { Punkte, Seiten, Winkel };

// What the user typed: the mode, the twelve input fields and the r field. A figure keeps
// exactly this; fields that the mode does not read show values computed from the others.
struct Eingabetexte {
    Eingabemodus modus = Eingabemodus::Punkte;
    std::string xA = "0", yA = "0", xB = "0", yB = "0", xC = "0", yC = "0";
    std::string aa = "0", bb = "0", cc = "0";
    std::string Alpha = "0", Beta = "0", Gamma = "0";
    std::string RHof;

    bool operator==(const Eingabetexte& o) const;
    bool operator!=(const Eingabetexte& o) const { return !(*this == o); }
};

using Eingabefeld = std::string Eingabetexte::*;

// The twelve input fields in the order of the window, the r field not among them.
const std::vector<Eingabefeld>& AlleEingabefelder();
// The fields a mode reads, in the order it reads them: the one table of which mode reads what.
const std::vector<Eingabefeld>& Lesefelder(Eingabemodus m);
bool Liest(Eingabemodus m, Eingabefeld f);
// A field's name as documents, the command line and messages spell it: "xA" to "Gamma", and
// "r" for the r field.
const char* Feldname(Eingabefeld f);

// A field's text reads as a number: empty (0), or wholly one number once its first comma
// became a point.
bool Lesbar(std::string text);
// The first field the mode reads, in its order, then the r field, whose text is not Lesbar;
// none when every one is.
std::optional<Eingabefeld> KeineZahl(const Eingabetexte& e);
// "„abc“ in xC ist keine Zahl." for a text and where it stood; a long text is shortened.
Meldung MeldungKeineZahl(const std::string& text, const std::string& wo);
// The same in German.
std::string KeineZahlMeldung(const std::string& text, const std::string& wo);

// What a computation writes into the result fields.
struct Ergebnistexte {
    std::string Ru = "0", Mux = "0", Muy = "0", Ri = "0", Mix = "0", Miy = "0";
    std::string Sx = "0", Sy = "0", Hx = "0", Hy = "0", Area = "0", MinEntf = "0";
};

// All the main window's fields as texts: what Einlesen reads and Berechnen writes back.
struct Felder : Eingabetexte, Ergebnistexte {
    char dezimal = '.'; // the locale's decimal separator for the written values
    // Significant digits of the result fields. The input fields, which a mode may read, keep
    // all 15.
    int stellen = 15;
};

// Two input states hold the same input: the same mode, r text, and texts of the fields that
// the mode reads, compared as Einlesen reads them (the first comma as a point). Fields the mode
// does not read are results and do not count.
bool GleicheEingabe(const Eingabetexte& x, const Eingabetexte& y);

// Writes what the last computation formed into the fields: after a rejection only the values
// formed from the input before it (z.lauf.stand), after a success also the angles and results.
void FelderSchreiben(const Zustand& z, Felder& f);
