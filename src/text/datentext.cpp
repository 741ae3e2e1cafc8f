#include "text/datentext.h"

#include "core/geometrie.h"
#include "core/zahlen.h"

#include <cmath>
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

// One row per printed line, in the printed order.
const std::vector<Abschnitt>& tabelle() {
    static const std::vector<Abschnitt> t = {
        {"DATEN DES DREIECKS:", {}},
        {"Ecken, Seiten, Winkel, Flächeninhalt:",
         {{{"   A (", &D::A}, {"     B (", &D::B}, {"     C (", &D::C}},
          {{"   a = ", &D::a}, {"         b = ", &D::b}, {"         c = ", &D::c}},
          {{"   alpha = ", &D::alpha, "°"},
           {"         beta = ", &D::beta, "°"},
           {"         gamma = ", &D::gamma, "°"}},
          {{"   Umfang = ", umfang}},
          {{"   Flächeninhalt = ", &E::Flaecheninhalt}}}},
        {"Seitenmitten, Um- und Inkreis:",
         {{{"   Ma (", &E::Ma}},
          {{"   Mb (", &E::Mb}},
          {{"   Mc (", &E::Mc}},
          {{"   Mu (", &E::Mu}, {"     Ru = ", &E::Ru}},
          {{"   Mi (", &E::Mi}, {"     Ri = ", &E::Ri}}}},
        {"Berührpunkte des Inkreises, Gergonnepunkt:",
         {{{"   Ika (", &E::Ika}},
          {{"   Ikb (", &E::Ikb}},
          {{"   Ikc (", &E::Ikc}},
          {{"   Gergonne (", &E::Gergonne}}}},
        {"Ankreise (M,r):",
         {{{"   AnKa (", &E::AnKa}, {"   AnRa = ", &E::AnRa}},
          {{"   AnKb (", &E::AnKb}, {"   AnRb = ", &E::AnRb}},
          {{"   Ankc (", &E::Ankc}, {"   AnRc = ", &E::AnRc}}}},
        {"Berührpunkte der Ankreise (M,r), Nagelpunkt:",
         {{{"   AnKaBa (", &E::AnKaBa}},
          {{"   AnKaBb (", &E::AnKaBb}},
          {{"   AnkaBc (", &E::AnkaBc}},
          {{"   AnKbBa (", &E::AnKbBa}},
          {{"   AnKbBb (", &E::AnKbBb}},
          {{"   AnkbBc (", &E::AnkbBc}},
          {{"   AnKcBa (", &E::AnKcBa}},
          {{"   AnKcBb (", &E::AnKcBb}},
          {{"   AnkcBc (", &E::AnkcBc}},
          {{"   Nagel-Punkt (", &E::NagelPunkt}}}},
        {"Schwerpunkt, Orthozentrum, Höhenfußpunkte, Höhen:",
         {{{"   S (", &E::S}},
          {{"   H (", &E::H}},
          {{"   Ha (", &E::Ha}},
          {{"   Hb (", &E::Hb}},
          {{"   Hc (", &E::Hc}},
          {{"   ha = ", ha}, {"   hb = ", hb}, {"   hc = ", hc}}}},
        {"1. und 2. Fermatpunkt:",
         {{{"   Fp1 (", &E::Fp1}, {"   Fp2 (", &E::Fp2}},
          {{"   minimale Entfernungssumme = ", &L::MinEntfernungssumme}},
          {{"   Summe Fp2A+Fp2B-Fp2C = ", &L::SummeFp2}},
          {{"   minimale Summe PA+PB-PC = ", &L::MinSummePAPBmPC,
            "   (P ist entweder Fp2 oder A oder B)"}}}},
        {"Feuerbach- und Lesterkreis:",
         {{{"   FeuerbachM (", &E::FeuerbachM}, {"   FeuerbachRadius = ", &E::FeuerbachRadius}},
          {{"   LesterM (", &E::LesterM}, {"         LesterRadius = ", &E::LesterRadius}},
          {{{"   FeuerbachPunkt (", &E::FeuerbachPunkt}}, nurDefiniert}}},
        {"Apolloniuskreise:",
         {{{{"   ApollKa (", &E::ApollKa}, {"    Ra= ", &E::Ra}}, nurDefiniert},
          {{{"   ApollKb (", &E::ApollKb}, {"    Rb= ", &E::Rb}}, nurDefiniert},
          {{{"   ApollKc (", &E::ApollKc}, {"    Rc= ", &E::Rc}}, nurDefiniert}},
         Abschnittsregel::nurMitZeilen},
        {"Harmonische Teilpunkte:",
         {{{"   Tia (", &E::Tia}},
          {{"   Tib (", &E::Tib}},
          {{"   Tic (", &E::Tic}},
          {{{"   Taa (", &E::Taa}}, nurDefiniert},
          {{{"   Tab (", &E::Tab}}, nurDefiniert},
          {{{"   Tac (", &E::Tac}}, nurDefiniert}}},
        {"Isodynamische Punkte:",
         {{{" IsoDynP1 (", &E::IsoDynP1}}, {{" IsoDynP2 (", &E::IsoDynP2}}}},
        {"Brocard-Winkel und -Punkte:",
         {{{" omega = ", &E::omega, "°"}},
          {{" BrocP(re) (", &E::BrocPre}},
          {{" BrocP(li) (", &E::BrocPli}}}},
        {"Lemoine-Punkt(e) und -Kreis:",
         {{{" LemoineKreis(", &E::LemoineKreis}, {"   , LemoineRadius = ", &E::LemoineRadius}},
          {{" LemoinePunkt(", &E::LemoinePunkt}},
          {{" LemoineP(||a->b)(", &E::LemoinePab}},
          {{" LemoineP(||a->c)(", &E::LemoinePac}},
          {{" LemoineP(||b->a)(", &E::LemoinePba}},
          {{" LemoineP(||b->c)(", &E::LemoinePbc}},
          {{" LemoineP(||c->a)(", &E::LemoinePca}},
          {{" LemoineP(||c->b)(", &E::LemoinePcb}}}},
        {"Brocard-Kreis:",
         {{{" BrocardKreis(", &E::BrocardKreis}, {"   , BrocardRadius = ", &E::BrocardRadius}}}},
        {"Taylor-Kreis und -Punkte:",
         {{{" TaylorKreis(", &E::TaylorKreis}, {"   , TaylorRadius = ", &E::TaylorRadius}},
          {{"   Taylor(Ha->b) (", &E::TaylorHab}},
          {{"   Taylor(Ha->c) (", &E::TaylorHac}},
          {{"   Taylor(Hb->a) (", &E::TaylorHba}},
          {{"   Taylor(Hb->c) (", &E::TaylorHbc}},
          {{"   Taylor(Hc->a) (", &E::TaylorHca}},
          {{"   Taylor(Hc->b) (", &E::TaylorHcb}}}},
        {"Kosinus-Kreis und -Punkte:",
         {{{" KosinusKreis(", &E::KosinusKreis}, {"   , KosinusRadius = ", &E::KosinusRadius}},
          {{"   KosinusPa (", &E::KosinusPa}},
          {{"   KosinusPb (", &E::KosinusPb}},
          {{"   KosinusPc (", &E::KosinusPc}},
          {{"   KosinusQa (", &E::KosinusQa}},
          {{"   KosinusQb (", &E::KosinusQb}},
          {{"   KosinusQc (", &E::KosinusQc}}}},
        {"Eckpunkte des Cosymmedischen Dreiecks:",
         {{{"   CoA (", &E::CoA}}, {{"   CoB (", &E::CoB}}, {{"   CoC (", &E::CoC}}}},
        {"Eckpunkte des Tangential-Dreiecks:",
         {{{"   TangA (", &E::TangA}},
          {{"   TangB (", &E::TangB}},
          {{"   TangC (", &E::TangC}},
          {{"   ExeterPunkt (", &E::ExeterPunkt}}}},
        {"Parry-Kreis und -Punkte:",
         {{{" ParryKreis(", &E::ParryKreis}, {"   , ParryRadius = ", &E::ParryRadius}},
          {{"   ParryP1 (", &E::ParryP1}},
          {{"   ParryP2 (", &E::ParryP2}}}},
        {"Spieker-Zentrum:", {{{" SpiekerZ  (", &E::SpiekerZ}}}},
        {"Napoleons Punkte:", {{{"   NapP1 (", &E::NapP1}}, {{"   NapP2 (", &E::NapP2}}}},
        {"Mitten-Punkt:", {{{"   MittenPunkt (", &E::MittenPunkt}}}},
        {"Schiffler-Punkt:", {{{"   SchifflerPunkt (", &E::SchifflerPunkt}}}},
        {"Isoperimetrischer-Punkt:",
         {{{"   IsoPeriPunkt (", &E::IsoPeriPunkt}}, {{"   Perimeter = ", &E::Perimeter}}}},
        {"Äquidetour-Punkt:",
         {{{"   ÄquiDetPunkt (", &E::AequiDetPunkt}}, {{"   Detour = ", &E::Detour}}}},
        {"Morley-Punkte:",
         {{{"   MorleyZ1 (", &E::MorleyZ1}},
          {{"   MorleyZ2 (", &E::MorleyZ2}},
          {{"   MorleyA (", &E::MorleyA}},
          {{"   MorleyB (", &E::MorleyB}},
          {{"   MorleyC (", &E::MorleyC}},
          {{"   MorleySeitenlänge = ", &E::MorleySeitenlaenge}}}},
        {"Ajima-Malfatti-Punkte:",
         {{{"   AjMalP1 (", &E::AjMalP1}}, {{"   AjMalP2 (", &E::AjMalP2}}}},
        {"Ajima-Malfatti-Kreise:",
         {{{"   AjMalKreis-a (", &E::AjMalKreisa}},
          {{"   AjMal-a-Radius = ", &E::AjMalaRadius}},
          {{"   AjMalKreis-b (", &E::AjMalKreisb}},
          {{"   AjMal-b-Radius = ", &E::AjMalbRadius}},
          {{"   AjMalKreis-c (", &E::AjMalKreisc}},
          {{"   AjMal-c-Radius = ", &E::AjMalcRadius}}}},
        {"Ajima-Malfatti-Berührpunkte zwischen den Kreisen:",
         {{{"   AjMal-BerPkta (", &E::AjMalBerPkta}},
          {{"   AjMal-BerPktb (", &E::AjMalBerPktb}},
          {{"   AjMal-BerPktc (", &E::AjMalBerPktc}}}},
        {"Ajima-Malfatti-Berührpunkte am Dreieck:",
         {{{"   AjMal-BerPkta1 (", &E::AjMalBerPkta1}},
          {{"   AjMal-BerPkta2 (", &E::AjMalBerPkta2}},
          {{"   AjMal-BerPktb1 (", &E::AjMalBerPktb1}},
          {{"   AjMal-BerPktb2 (", &E::AjMalBerPktb2}},
          {{"   AjMal-BerPktc1 (", &E::AjMalBerPktc1}},
          {{"   AjMal-BerPktc2 (", &E::AjMalBerPktc2}}}},
        {"Äqui-Parallelen-Punkt(e):",
         {{{"   ÄquiParPunkt (", &E::AequiParPunkt}},
          {{"   Parallelen-Länge = ", &E::ParallelenLaenge}},
          {{"   ÄqPa->b (", &E::AeqPab}},
          {{"   ÄqPa->c (", &E::AeqPac}},
          {{"   ÄqPb->a (", &E::AeqPba}},
          {{"   ÄqPb->c (", &E::AeqPbc}},
          {{"   ÄqPc->a (", &E::AeqPca}},
          {{"   ÄqPc->b (", &E::AeqPcb}}}},
        {"Hofstadters-0-1-Punkte:",
         {{{"   HofstP0 (", &E::HofstP0}}, {{"   HofstP1 (", &E::HofstP1}}}},
        {"Hofstadters-r-Punkt:",
         {{{"   HofstRP (", &E::HofstRP}}, {{"   r(Hofst) = ", &D::rHofst}}},
         Abschnittsregel::nurHofstadterRPunkt},
        // The same labels as the equi-parallel lines, with the equi-isosceles values.
        {"Äqui-Isoscelen-Punkt(e):",
         {{{"   ÄquiIsoscPunkt (", &E::AequiIsoscPunkt}},
          {{"   Äqui-Isoscelen-Länge = ", &E::AequiIsoscelenLaenge}},
          {{"   ÄqPa->b (", &E::AeqIab}},
          {{"   ÄqPa->c (", &E::AeqIac}},
          {{"   ÄqPb->a (", &E::AeqIba}},
          {{"   ÄqPb->c (", &E::AeqIbc}},
          {{"   ÄqPc->a (", &E::AeqIca}},
          {{"   ÄqPc->b (", &E::AeqIcb}}}},
        {"Yff-Zentrum:", {{{"   YffZentrum (", &E::YffZentrum}}}},
        {"Apollonius-Punkt, Apollonius-Tangentialkreis, -Berührpunkte:",
         {{{"   ApollPunkt (", &E::ApollPunkt}},
          {{"   ApollTangKreis (", &E::ApollTangKreis}},
          {{"   ApollTangRadius = ", &E::ApollTangRadius}},
          {{"   ApoTKa (", &E::ApoTKa}},
          {{"   ApoTKb (", &E::ApoTKb}},
          {{"   ApoTKc (", &E::ApoTKc}}}},
        // The inner Soddy circle's centre is the equal-detour point, the outer one's the
        // isoperimetric point.
        {"Soddy-Berührkreise, Soddy-Berührpunkte:",
         {{{"   InnererSoddyKreis (", &E::AequiDetPunkt},
           {"   InnererSoddyRadius = ", &E::InnererSoddyRadius}},
          {{"   ÄußererSoddyKreis (", &E::IsoPeriPunkt},
           {"   ÄußererSoddyRadius = ", &E::AeussererSoddyRadius}},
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
        text += s.vor;
        text += ZahlSpalte(w.p.x, stellen);
        if (w.punkt) {
            text += " | ";
            text += ZahlSpalte(w.p.y, stellen);
            text += ")";
        }
        text += s.nach;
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
        t += a.titel;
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
