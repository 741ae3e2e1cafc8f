#include "pipeline/felder.h"

#include "core/geometrie.h"
#include "core/zahlen.h"

#include <algorithm>
#include <utility>

bool Eingabetexte::operator==(const Eingabetexte& o) const {
    if (modus != o.modus || RHof != o.RHof) return false;
    for (Eingabefeld f : AlleEingabefelder())
        if (this->*f != o.*f) return false;
    return true;
}

const std::vector<Eingabefeld>& AlleEingabefelder() {
    using E = Eingabetexte;
    static const std::vector<Eingabefeld> alle = {&E::xA, &E::yA,    &E::xB,   &E::yB,
                                                  &E::xC, &E::yC,    &E::aa,   &E::bb,
                                                  &E::cc, &E::Alpha, &E::Beta, &E::Gamma};
    return alle;
}

const std::vector<Eingabefeld>& Lesefelder(Eingabemodus m) {
    using E = Eingabetexte;
    static const std::vector<Eingabefeld> punkte = {&E::xA, &E::yA, &E::xB, &E::yB, &E::xC, &E::yC};
    static const std::vector<Eingabefeld> seiten = {&E::aa, &E::bb, &E::cc};
    static const std::vector<Eingabefeld> winkel = {&E::Alpha, &E::Beta, &E::cc};
    switch (m) {
    case Eingabemodus::Seiten:
        return seiten;
    case Eingabemodus::Winkel:
        return winkel;
    case Eingabemodus::Punkte:
        break;
    }
    return punkte;
}

bool Liest(Eingabemodus m, Eingabefeld f) {
    const std::vector<Eingabefeld>& felder = Lesefelder(m);
    return std::find(felder.begin(), felder.end(), f) != felder.end();
}

const char* Feldname(Eingabefeld f) {
    using E = Eingabetexte;
    static const std::pair<Eingabefeld, const char*> namen[] = {
        {&E::xA, "xA"}, {&E::yA, "yA"},       {&E::xB, "xB"},     {&E::yB, "yB"},
        {&E::xC, "xC"}, {&E::yC, "yC"},       {&E::aa, "aa"},     {&E::bb, "bb"},
        {&E::cc, "cc"}, {&E::Alpha, "Alpha"}, {&E::Beta, "Beta"}, {&E::Gamma, "Gamma"},
        {&E::RHof, "r"}};
    for (const auto& [feld, name] : namen)
        if (feld == f) return name;
    return "";
}

bool Lesbar(std::string text) {
    return IstLeer(text) || IstZahl(KommaPunkt(text));
}

std::optional<Eingabefeld> KeineZahl(const Eingabetexte& e) {
    for (Eingabefeld f : Lesefelder(e.modus))
        if (!Lesbar(e.*f)) return f;
    if (!Lesbar(e.RHof)) return &Eingabetexte::RHof;
    return std::nullopt;
}

Meldung MeldungKeineZahl(const std::string& text, const std::string& wo) {
    // A field holds up to a thousand characters; the message shows their start.
    constexpr size_t ZEICHEN = 40;
    std::string kurz;
    size_t zeichen = 0;
    for (const char ch : text) {
        const bool folgebyte = (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
        if (!folgebyte && ++zeichen > ZEICHEN) {
            kurz += "…";
            break;
        }
        kurz += ch;
    }
    return {KERN_TEXT("Kern", "„%1“ in %2 ist keine Zahl."), {kurz, wo}};
}

std::string KeineZahlMeldung(const std::string& text, const std::string& wo) {
    return Deutsch(MeldungKeineZahl(text, wo));
}

namespace {

bool gleichGelesen(std::string x, std::string y) {
    return KommaPunkt(x) == KommaPunkt(y);
}

} // namespace

bool GleicheEingabe(const Eingabetexte& x, const Eingabetexte& y) {
    if (x.modus != y.modus || !gleichGelesen(x.RHof, y.RHof)) return false;
    for (Eingabefeld f : Lesefelder(x.modus))
        if (!gleichGelesen(x.*f, y.*f)) return false;
    return true;
}

void FelderSchreiben(const Zustand& z, Felder& f) {
    const Dreieck& d = z.dreieck;
    const double seite = Max3(d.a, d.b, d.c);
    auto text = [&](double v) { return ZahlText(NullGerundet(v, seite), f.dezimal); };
    auto winkel = [&](double v) { return ZahlText(NullGerundet(v, 180), f.dezimal); };
    if (z.lauf.stand == Rechenstand::Nichts) return;
    if (f.modus == Eingabemodus::Punkte) {
        f.aa = text(d.a);
        f.bb = text(d.b);
        f.cc = text(d.c);
    }
    if (f.modus == Eingabemodus::Winkel) {
        f.Gamma = winkel(d.gamma);
        f.aa = text(d.a);
        f.bb = text(d.b);
    }
    if (f.modus != Eingabemodus::Punkte) {
        f.xC = text(d.C.x);
        f.yC = text(d.C.y);
    }
    if (z.lauf.stand != Rechenstand::Fertig) return;
    if (f.modus != Eingabemodus::Winkel) {
        f.Alpha = winkel(d.alpha);
        f.Beta = winkel(d.beta);
        f.Gamma = winkel(d.gamma);
    }
    const Ergebnisse& e = z.e;
    auto ergebnis = [&](double v) {
        return ZahlText(NullGerundet(v, seite), f.dezimal, f.stellen);
    };
    f.Mux = ergebnis(e.Mu.x);
    f.Muy = ergebnis(e.Mu.y);
    f.Ru = ergebnis(e.Ru);
    f.Mix = ergebnis(e.Mi.x);
    f.Miy = ergebnis(e.Mi.y);
    f.Ri = ergebnis(e.Ri);
    f.Sx = ergebnis(e.S.x);
    f.Sy = ergebnis(e.S.y);
    f.Hx = ergebnis(e.H.x);
    f.Hy = ergebnis(e.H.y);
    f.Area = ZahlText(NullGerundet(e.Flaecheninhalt, seite * seite), f.dezimal, f.stellen);
    f.MinEntf = ergebnis(z.lauf.MinEntfernungssumme);
}
