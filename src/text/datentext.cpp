#include "text/datentext.h"

#include "core/geometrie.h"
#include "core/zahlen.h"

#include <QCoreApplication>

#include <cmath>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using E = Ergebnisse;
using D = Dreieck;
using L = Laufwerte;

// A vertex's distance to the opposite side: the same as to the foot of the altitude, without
// the cancellation of two far-away points or the overflow of their squares.
double hoehe(Punkt P, Punkt Q, Punkt R, double seite) {
    return std::fabs(kreuz((R - Q) / seite, P - Q));
}
double ha(const Zustand& z) {
    const Dreieck& d = z.dreieck;
    return hoehe(d.A, d.B, d.C, d.a);
}
double hb(const Zustand& z) {
    const Dreieck& d = z.dreieck;
    return hoehe(d.B, d.C, d.A, d.b);
}
double hc(const Zustand& z) {
    const Dreieck& d = z.dreieck;
    return hoehe(d.C, d.A, d.B, d.c);
}
double umfang(const Zustand& z) {
    return z.dreieck.a + z.dreieck.b + z.dreieck.c;
}

// Where a printed value comes from: a field of the result record, of the triangle or of the run
// values, or a small computation over the whole state.
using Quelle = std::variant<Punkt E::*, double E::*, Punkt D::*, double D::*, double L::*,
                            double (*)(const Zustand&)>;

struct Wert {
    bool punkt;
    Punkt p; // a scalar in p.x
};

// What a value is measured against when it is shown (NullGerundet): angles against 180
// degrees, the area against the square of the longest side, r as typed against nothing, all
// else against that side.
double bezug(const Quelle& q, const Zustand& z) {
    const Dreieck& d = z.dreieck;
    const double seite = Max3(d.a, d.b, d.c);
    for (double D::*w : {&D::alpha, &D::beta, &D::gamma})
        if (q == Quelle(w)) return 180;
    if (q == Quelle(&E::omega)) return 180;
    if (q == Quelle(&E::Flaecheninhalt)) return seite * seite;
    if (q == Quelle(&D::rHofst)) return 0;
    return seite;
}

Wert lesen(const Quelle& q, const Zustand& z) {
    struct Leser {
        const Zustand& z;
        Wert operator()(Punkt E::*f) const { return {true, z.e.*f}; }
        Wert operator()(double E::*f) const { return {false, {z.e.*f, 0}}; }
        Wert operator()(Punkt D::*f) const { return {true, z.dreieck.*f}; }
        Wert operator()(double D::*f) const { return {false, {z.dreieck.*f, 0}}; }
        Wert operator()(double L::*f) const { return {false, {z.lauf.*f, 0}}; }
        Wert operator()(double (*f)(const Zustand&)) const { return {false, {f(z), 0}}; }
    };
    Wert w = std::visit(Leser{z}, q);
    const double b = bezug(q, z);
    w.p = {NullGerundet(w.p.x, b), NullGerundet(w.p.y, b)};
    return w;
}

// The text before a value, the value, the text after it. A point prints as "x | y)", the
// closing parenthesis belonging to the point: its label carries the opening one.
struct Stueck {
    const char* vor;
    Quelle wert;
    const char* nach = "";
};

// Left out with its line break when one of its values is undefined; else printed, an undefined
// value in the number form's own text.
enum class Zeilenregel { immer, nurDefiniert };

struct Zeile {
    Zeile(std::initializer_list<Stueck> s, Zeilenregel r = Zeilenregel::immer)
        : stuecke(s), regel(r) {}
    std::vector<Stueck> stuecke;
    Zeilenregel regel;
};

// A section is its title, its lines and one empty line.
enum class Abschnittsregel {
    immer,
    nurMitZeilen,        // left out when every one of its lines is
    nurHofstadterRPunkt, // the menu item "Hofstadter-r-Punkt" is checked
};

struct Abschnitt {
    const char* titel;
    std::vector<Zeile> zeilen;
    Abschnittsregel regel = Abschnittsregel::immer;
};

constexpr Zeilenregel nurDefiniert = Zeilenregel::nurDefiniert;

// The overview in the language of the installed translation; the labels that are notation (A,
// Ma, AnKa, ...) are the same in every language and not marked. The CSV keeps the German names
// for the scripts that read it.
std::string uebersetzt(const char* text) {
    return QCoreApplication::translate("Datenuebersicht", text).toStdString();
}

// The number form's own text for a value that does not exist, translated like the labels.
std::string spalte(double v, int stellen) {
    static_assert(std::string_view(UNDEFINIERT) == "undefiniert");
    if (!definiert(v)) return " " + uebersetzt(QT_TRANSLATE_NOOP("Datenuebersicht", "undefiniert"));
    return ZahlSpalte(v, stellen);
}

// One row per printed line, in the printed order.
const std::vector<Abschnitt>& tabelle() {
    static const std::vector<Abschnitt> t = {
        {QT_TRANSLATE_NOOP("Datenuebersicht", "DATEN DES DREIECKS:"), {}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Ecken, Seiten, Winkel, Flächeninhalt:"),
         {{{"   A (", &D::A}, {"     B (", &D::B}, {"     C (", &D::C}},
          {{"   a = ", &D::a}, {"         b = ", &D::b}, {"         c = ", &D::c}},
          {{"   alpha = ", &D::alpha, "°"},
           {"         beta = ", &D::beta, "°"},
           {"         gamma = ", &D::gamma, "°"}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   Umfang = "), umfang}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   Flächeninhalt = "), &E::Flaecheninhalt}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Seitenmitten, Um- und Inkreis:"),
         {{{"   Ma (", &E::Ma}},
          {{"   Mb (", &E::Mb}},
          {{"   Mc (", &E::Mc}},
          {{"   Mu (", &E::Mu}, {"     Ru = ", &E::Ru}},
          {{"   Mi (", &E::Mi}, {"     Ri = ", &E::Ri}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Berührpunkte des Inkreises, Gergonnepunkt:"),
         {{{"   Ika (", &E::Ika}},
          {{"   Ikb (", &E::Ikb}},
          {{"   Ikc (", &E::Ikc}},
          {{"   Gergonne (", &E::Gergonne}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Ankreise (M,r):"),
         {{{"   AnKa (", &E::AnKa}, {"   AnRa = ", &E::AnRa}},
          {{"   AnKb (", &E::AnKb}, {"   AnRb = ", &E::AnRb}},
          {{"   Ankc (", &E::Ankc}, {"   AnRc = ", &E::AnRc}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Berührpunkte der Ankreise (M,r), Nagelpunkt:"),
         {{{"   AnKaBa (", &E::AnKaBa}},
          {{"   AnKaBb (", &E::AnKaBb}},
          {{"   AnkaBc (", &E::AnkaBc}},
          {{"   AnKbBa (", &E::AnKbBa}},
          {{"   AnKbBb (", &E::AnKbBb}},
          {{"   AnkbBc (", &E::AnkbBc}},
          {{"   AnKcBa (", &E::AnKcBa}},
          {{"   AnKcBb (", &E::AnKcBb}},
          {{"   AnkcBc (", &E::AnkcBc}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   Nagel-Punkt ("), &E::NagelPunkt}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Schwerpunkt, Orthozentrum, Höhenfußpunkte, Höhen:"),
         {{{"   S (", &E::S}},
          {{"   H (", &E::H}},
          {{"   Ha (", &E::Ha}},
          {{"   Hb (", &E::Hb}},
          {{"   Hc (", &E::Hc}},
          {{"   ha = ", ha}, {"   hb = ", hb}, {"   hc = ", hc}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "1. und 2. Fermatpunkt:"),
         {{{"   Fp1 (", &E::Fp1}, {"   Fp2 (", &E::Fp2}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   minimale Entfernungssumme = "),
            &L::MinEntfernungssumme}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   Summe Fp2A+Fp2B-Fp2C = "), &L::SummeFp2}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   minimale Summe PA+PB-PC = "),
            &L::MinSummePAPBmPC,
            QT_TRANSLATE_NOOP("Datenuebersicht", "   (P ist entweder Fp2 oder A oder B)")}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Feuerbach- und Lesterkreis:"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", "   FeuerbachM ("), &E::FeuerbachM},
           {QT_TRANSLATE_NOOP("Datenuebersicht", "   FeuerbachRadius = "), &E::FeuerbachRadius}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   LesterM ("), &E::LesterM},
           {QT_TRANSLATE_NOOP("Datenuebersicht", "         LesterRadius = "), &E::LesterRadius}},
          {{{QT_TRANSLATE_NOOP("Datenuebersicht", "   FeuerbachPunkt ("), &E::FeuerbachPunkt}},
           nurDefiniert}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Apolloniuskreise:"),
         {{{{"   ApollKa (", &E::ApollKa}, {"    Ra= ", &E::Ra}}, nurDefiniert},
          {{{"   ApollKb (", &E::ApollKb}, {"    Rb= ", &E::Rb}}, nurDefiniert},
          {{{"   ApollKc (", &E::ApollKc}, {"    Rc= ", &E::Rc}}, nurDefiniert}},
         Abschnittsregel::nurMitZeilen},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Harmonische Teilpunkte:"),
         {{{"   Tia (", &E::Tia}},
          {{"   Tib (", &E::Tib}},
          {{"   Tic (", &E::Tic}},
          {{{"   Taa (", &E::Taa}}, nurDefiniert},
          {{{"   Tab (", &E::Tab}}, nurDefiniert},
          {{{"   Tac (", &E::Tac}}, nurDefiniert}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Isodynamische Punkte:"),
         {{{" IsoDynP1 (", &E::IsoDynP1}}, {{" IsoDynP2 (", &E::IsoDynP2}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Brocard-Winkel und -Punkte:"),
         {{{" omega = ", &E::omega, "°"}},
          {{" BrocP(re) (", &E::BrocPre}},
          {{" BrocP(li) (", &E::BrocPli}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Lemoine-Punkt(e) und -Kreis:"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", " LemoineKreis("), &E::LemoineKreis},
           {QT_TRANSLATE_NOOP("Datenuebersicht", "   , LemoineRadius = "), &E::LemoineRadius}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", " LemoinePunkt("), &E::LemoinePunkt}},
          {{" LemoineP(||a->b)(", &E::LemoinePab}},
          {{" LemoineP(||a->c)(", &E::LemoinePac}},
          {{" LemoineP(||b->a)(", &E::LemoinePba}},
          {{" LemoineP(||b->c)(", &E::LemoinePbc}},
          {{" LemoineP(||c->a)(", &E::LemoinePca}},
          {{" LemoineP(||c->b)(", &E::LemoinePcb}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Brocard-Kreis:"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", " BrocardKreis("), &E::BrocardKreis},
           {QT_TRANSLATE_NOOP("Datenuebersicht", "   , BrocardRadius = "), &E::BrocardRadius}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Taylor-Kreis und -Punkte:"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", " TaylorKreis("), &E::TaylorKreis},
           {QT_TRANSLATE_NOOP("Datenuebersicht", "   , TaylorRadius = "), &E::TaylorRadius}},
          {{"   Taylor(Ha->b) (", &E::TaylorHab}},
          {{"   Taylor(Ha->c) (", &E::TaylorHac}},
          {{"   Taylor(Hb->a) (", &E::TaylorHba}},
          {{"   Taylor(Hb->c) (", &E::TaylorHbc}},
          {{"   Taylor(Hc->a) (", &E::TaylorHca}},
          {{"   Taylor(Hc->b) (", &E::TaylorHcb}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Kosinus-Kreis und -Punkte:"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", " KosinusKreis("), &E::KosinusKreis},
           {QT_TRANSLATE_NOOP("Datenuebersicht", "   , KosinusRadius = "), &E::KosinusRadius}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   KosinusPa ("), &E::KosinusPa}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   KosinusPb ("), &E::KosinusPb}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   KosinusPc ("), &E::KosinusPc}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   KosinusQa ("), &E::KosinusQa}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   KosinusQb ("), &E::KosinusQb}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   KosinusQc ("), &E::KosinusQc}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Eckpunkte des Cosymmedischen Dreiecks:"),
         {{{"   CoA (", &E::CoA}}, {{"   CoB (", &E::CoB}}, {{"   CoC (", &E::CoC}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Eckpunkte des Tangential-Dreiecks:"),
         {{{"   TangA (", &E::TangA}},
          {{"   TangB (", &E::TangB}},
          {{"   TangC (", &E::TangC}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   ExeterPunkt ("), &E::ExeterPunkt}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Parry-Kreis und -Punkte:"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", " ParryKreis("), &E::ParryKreis},
           {QT_TRANSLATE_NOOP("Datenuebersicht", "   , ParryRadius = "), &E::ParryRadius}},
          {{"   ParryP1 (", &E::ParryP1}},
          {{"   ParryP2 (", &E::ParryP2}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Spieker-Zentrum:"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", " SpiekerZ  ("), &E::SpiekerZ}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Napoleons Punkte:"),
         {{{"   NapP1 (", &E::NapP1}}, {{"   NapP2 (", &E::NapP2}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Mitten-Punkt:"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", "   MittenPunkt ("), &E::MittenPunkt}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Schiffler-Punkt:"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", "   SchifflerPunkt ("), &E::SchifflerPunkt}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Isoperimetrischer-Punkt:"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", "   IsoPeriPunkt ("), &E::IsoPeriPunkt}},
          {{"   Perimeter = ", &E::Perimeter}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Äquidetour-Punkt:"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", "   ÄquiDetPunkt ("), &E::AequiDetPunkt}},
          {{"   Detour = ", &E::Detour}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Morley-Punkte:"),
         {{{"   MorleyZ1 (", &E::MorleyZ1}},
          {{"   MorleyZ2 (", &E::MorleyZ2}},
          {{"   MorleyA (", &E::MorleyA}},
          {{"   MorleyB (", &E::MorleyB}},
          {{"   MorleyC (", &E::MorleyC}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   MorleySeitenlänge = "),
            &E::MorleySeitenlaenge}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Ajima-Malfatti-Punkte:"),
         {{{"   AjMalP1 (", &E::AjMalP1}}, {{"   AjMalP2 (", &E::AjMalP2}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Ajima-Malfatti-Kreise:"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", "   AjMalKreis-a ("), &E::AjMalKreisa}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   AjMal-a-Radius = "), &E::AjMalaRadius}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   AjMalKreis-b ("), &E::AjMalKreisb}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   AjMal-b-Radius = "), &E::AjMalbRadius}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   AjMalKreis-c ("), &E::AjMalKreisc}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   AjMal-c-Radius = "), &E::AjMalcRadius}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Ajima-Malfatti-Berührpunkte zwischen den Kreisen:"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", "   AjMal-BerPkta ("), &E::AjMalBerPkta}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   AjMal-BerPktb ("), &E::AjMalBerPktb}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   AjMal-BerPktc ("), &E::AjMalBerPktc}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Ajima-Malfatti-Berührpunkte am Dreieck:"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", "   AjMal-BerPkta1 ("), &E::AjMalBerPkta1}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   AjMal-BerPkta2 ("), &E::AjMalBerPkta2}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   AjMal-BerPktb1 ("), &E::AjMalBerPktb1}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   AjMal-BerPktb2 ("), &E::AjMalBerPktb2}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   AjMal-BerPktc1 ("), &E::AjMalBerPktc1}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   AjMal-BerPktc2 ("), &E::AjMalBerPktc2}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Äqui-Parallelen-Punkt(e):"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", "   ÄquiParPunkt ("), &E::AequiParPunkt}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   Parallelen-Länge = "), &E::ParallelenLaenge}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   ÄqPa->b ("), &E::AeqPab}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   ÄqPa->c ("), &E::AeqPac}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   ÄqPb->a ("), &E::AeqPba}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   ÄqPb->c ("), &E::AeqPbc}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   ÄqPc->a ("), &E::AeqPca}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   ÄqPc->b ("), &E::AeqPcb}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Hofstadters-0-1-Punkte:"),
         {{{"   HofstP0 (", &E::HofstP0}}, {{"   HofstP1 (", &E::HofstP1}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Hofstadters-r-Punkt:"),
         {{{"   HofstRP (", &E::HofstRP}}, {{"   r(Hofst) = ", &D::rHofst}}},
         Abschnittsregel::nurHofstadterRPunkt},
        // The same labels as the equi-parallel lines, with the equi-isosceles values.
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Äqui-Isoscelen-Punkt(e):"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", "   ÄquiIsoscPunkt ("), &E::AequiIsoscPunkt}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   Äqui-Isoscelen-Länge = "),
            &E::AequiIsoscelenLaenge}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   ÄqPa->b ("), &E::AeqIab}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   ÄqPa->c ("), &E::AeqIac}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   ÄqPb->a ("), &E::AeqIba}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   ÄqPb->c ("), &E::AeqIbc}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   ÄqPc->a ("), &E::AeqIca}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   ÄqPc->b ("), &E::AeqIcb}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Yff-Zentrum:"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", "   YffZentrum ("), &E::YffZentrum}}}},
        {QT_TRANSLATE_NOOP("Datenuebersicht",
                           "Apollonius-Punkt, Apollonius-Tangentialkreis, -Berührpunkte:"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", "   ApollPunkt ("), &E::ApollPunkt}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   ApollTangKreis ("), &E::ApollTangKreis}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   ApollTangRadius = "), &E::ApollTangRadius}},
          {{"   ApoTKa (", &E::ApoTKa}},
          {{"   ApoTKb (", &E::ApoTKb}},
          {{"   ApoTKc (", &E::ApoTKc}}}},
        // The inner Soddy circle's centre is the equal-detour point, the outer one's the
        // isoperimetric point.
        {QT_TRANSLATE_NOOP("Datenuebersicht", "Soddy-Berührkreise, Soddy-Berührpunkte:"),
         {{{QT_TRANSLATE_NOOP("Datenuebersicht", "   InnererSoddyKreis ("), &E::AequiDetPunkt},
           {QT_TRANSLATE_NOOP("Datenuebersicht", "   InnererSoddyRadius = "),
            &E::InnererSoddyRadius}},
          {{QT_TRANSLATE_NOOP("Datenuebersicht", "   ÄußererSoddyKreis ("), &E::IsoPeriPunkt},
           {QT_TRANSLATE_NOOP("Datenuebersicht", "   ÄußererSoddyRadius = "),
            &E::AeussererSoddyRadius}},
          {{"   SodiBera (", &E::SodiBera}},
          {{"   SodiBerb (", &E::SodiBerb}},
          {{"   SodiBerc (", &E::SodiBerc}},
          {{"   SodaBera (", &E::SodaBera}},
          {{"   SodaBerb (", &E::SodaBerb}},
          {{"   SodaBerc (", &E::SodaBerc}}}},
    };
    return t;
}

bool zeileGilt(const Zeile& zeile, const Zustand& z) {
    if (zeile.regel == Zeilenregel::immer) return true;
    for (const Stueck& s : zeile.stuecke) {
        const Wert w = lesen(s.wert, z);
        if (!(w.punkt ? definiert(w.p) : definiert(w.p.x))) return false;
    }
    return true;
}

bool abschnittGilt(const Abschnitt& a, bool hofstadterRPunkt) {
    return a.regel != Abschnittsregel::nurHofstadterRPunkt || hofstadterRPunkt;
}

// The line, or nothing when its rule leaves it out.
bool zeileSchreiben(const Zeile& zeile, const Zustand& z, std::string& t, int stellen) {
    if (!zeileGilt(zeile, z)) return false;
    std::string text;
    for (const Stueck& s : zeile.stuecke) {
        const Wert w = lesen(s.wert, z);
        text += uebersetzt(s.vor);
        text += spalte(w.p.x, stellen);
        if (w.punkt) {
            text += " | ";
            text += spalte(w.p.y, stellen);
            text += ")";
        }
        text += uebersetzt(s.nach);
    }
    t += text + "\n";
    return true;
}

// The label of a value without its blanks, parentheses, comma and equals sign:
// "   , LemoineRadius = " -> "LemoineRadius", " LemoineP(||a->b)(" -> "LemoineP(||a->b)";
// a section's title without its colon.
std::string csvName(std::string vor) {
    const auto rand = [](char c) {
        return c == ' ' || c == '(' || c == '=' || c == ',' || c == ':';
    };
    while (!vor.empty() && rand(vor.back())) vor.pop_back();
    size_t anfang = 0;
    while (anfang < vor.size() && rand(vor[anfang])) ++anfang;
    return vor.substr(anfang);
}

// A field holding the separator or a quote is quoted, its quotes doubled.
std::string csvFeld(const std::string& text) {
    if (text.find_first_of(";\"\n") == std::string::npos) return text;
    std::string t = "\"";
    for (char c : text) {
        if (c == '"') t += '"';
        t += c;
    }
    return t + "\"";
}

} // namespace

std::string DatenText(const Zustand& z, bool hofstadterRPunkt, int stellen) {
    std::string t;
    for (const Abschnitt& a : tabelle()) {
        if (!abschnittGilt(a, hofstadterRPunkt)) continue;
        std::string zeilen;
        bool eineZeile = false;
        for (const Zeile& zeile : a.zeilen) eineZeile |= zeileSchreiben(zeile, z, zeilen, stellen);
        if (a.regel == Abschnittsregel::nurMitZeilen && !eineZeile) continue;
        t += uebersetzt(a.titel);
        t += "\n";
        t += zeilen;
        t += "\n";
    }
    return t;
}

std::string DatenCsv(const Zustand& z, bool hofstadterRPunkt, CsvForm form) {
    const char dezimal = form == CsvForm::Tabelle ? ',' : '.';
    // The byte order mark tells a spreadsheet on a double click that the umlauts are UTF-8.
    std::string t = form == CsvForm::Tabelle ? "\xEF\xBB\xBF" : "";
    t += "Abschnitt;Name;x;y;Wert\n";
    for (const Abschnitt& a : tabelle()) {
        if (!abschnittGilt(a, hofstadterRPunkt)) continue;
        const std::string abschnitt = csvFeld(csvName(a.titel));
        for (const Zeile& zeile : a.zeilen) {
            if (!zeileGilt(zeile, z)) continue;
            for (const Stueck& s : zeile.stuecke) {
                const Wert w = lesen(s.wert, z);
                t += abschnitt + ";" + csvFeld(csvName(s.vor)) + ";";
                if (w.punkt)
                    t += ZahlText(w.p.x, dezimal) + ";" + ZahlText(w.p.y, dezimal) + ";";
                else
                    t += ";;" + ZahlText(w.p.x, dezimal);
                t += "\n";
            }
        }
    }
    return t;
}
