#include "pipeline/felder.h"

#include "core/zahlen.h"

#include <algorithm>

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
    auto text = [&](double v) { return ZahlText(v, f.dezimal); };
    if (z.lauf.stand == Rechenstand::Nichts) return;
    if (f.modus == Eingabemodus::Punkte) {
        f.aa = text(d.a);
        f.bb = text(d.b);
        f.cc = text(d.c);
    }
    if (f.modus == Eingabemodus::Winkel) {
        f.Gamma = text(d.gamma);
        f.aa = text(d.a);
        f.bb = text(d.b);
    }
    if (f.modus != Eingabemodus::Punkte) {
        f.xC = text(d.C.x);
        f.yC = text(d.C.y);
    }
    if (z.lauf.stand != Rechenstand::Fertig) return;
    if (f.modus != Eingabemodus::Winkel) {
        f.Alpha = text(d.alpha);
        f.Beta = text(d.beta);
        f.Gamma = text(d.gamma);
    }
    const Ergebnisse& e = z.e;
    f.Mux = text(e.Mu.x);
    f.Muy = text(e.Mu.y);
    f.Ru = text(e.Ru);
    f.Mix = text(e.Mi.x);
    f.Miy = text(e.Mi.y);
    f.Ri = text(e.Ri);
    f.Sx = text(e.S.x);
    f.Sy = text(e.S.y);
    f.Hx = text(e.H.x);
    f.Hy = text(e.H.y);
    f.Area = text(e.Flaecheninhalt);
    f.MinEntf = text(z.lauf.MinEntfernungssumme);
}
