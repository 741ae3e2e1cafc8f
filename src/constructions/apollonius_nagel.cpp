#include "constructions/bausteine.h"
#include "constructions/konstruktionen.h"

namespace {

// Unit normal of the directed segment P->Q, turned by +90 degrees.
Punkt normale(Punkt P, Punkt Q) {
    return senkrecht(Q, P) / abstand(Q, P);
}

} // namespace

void Nagel(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    const int U = z.lauf.Umlauf;
    // n(Q, P) = -n(P, Q) exactly, so each side's normal is formed once.
    const Punkt nBC = normale(d.B, d.C), nAC = normale(d.A, d.C), nBA = normale(d.B, d.A);
    setze(e.AnKaBa, e.AnKa + (U * e.AnRa) * nBC);
    setze(e.AnKaBb, e.AnKa + (U * e.AnRa) * nAC);
    setze(e.AnkaBc, e.AnKa + (U * e.AnRa) * nBA);
    setze(e.AnKbBa, e.AnKb + (U * e.AnRb) * (-1.0 * nBC));
    setze(e.AnKbBb, e.AnKb + (U * e.AnRb) * (-1.0 * nAC));
    setze(e.AnkbBc, e.AnKb + (U * e.AnRb) * nBA);
    setze(e.AnKcBa, e.Ankc + (U * e.AnRc) * (-1.0 * nBC));
    setze(e.AnKcBb, e.Ankc + (U * e.AnRc) * nAC);
    setze(e.AnkcBc, e.Ankc + (U * e.AnRc) * (-1.0 * nBA));
    setze(e.NagelPunkt, Geradenschnitt(d.A, e.AnKaBa - d.A, d.B, e.AnKbBb - d.B));
}

void Gergonne(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    const int U = z.lauf.Umlauf;
    setze(e.Ika, e.Mi + (U * e.Ri) * normale(d.C, d.B));
    setze(e.Ikb, e.Mi + (U * e.Ri) * normale(d.A, d.C));
    setze(e.Ikc, e.Mi + (U * e.Ri) * normale(d.B, d.A));
    setze(e.Gergonne, Geradenschnitt(d.A, e.Ika - d.A, d.B, e.Ikb - d.B));
}

void ApolloniusK(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    setze(e.Tia, Geradenschnitt(d.A, e.WhA, d.B, d.C - d.B));
    setze(e.Tib, Geradenschnitt(d.B, e.WhB, d.C, d.A - d.C));
    setze(e.Tic, Geradenschnitt(d.C, e.WhC, d.A, d.B - d.A));

    // Equal sides at a vertex make its outer bisector parallel to the opposite side: no foot and
    // no circle, also when rounding leaves the two lines a hair from parallel. The circle then is
    // the line through the vertex and its inner foot (the perpendicular bisector of that side).
    auto aussen = [&](Punkt& T, Punkt& K, double& R, Gerade& G, bool gleich, Punkt V, Punkt WhAus,
                      Punkt P, Punkt Q, Punkt Ti) {
        if (gleich) {
            T = undefinierterPunkt();
            G = Gerade{V, Ti};
        } else {
            setze(T, Geradenschnitt(V, WhAus, P, Q - P));
            G = Gerade{};
        }
        setze(K, (Ti + T) / 2);
        setze(R, abstand(K, V));
    };
    aussen(e.Taa, e.ApollKa, e.Ra, e.ApollKaGerade, fastGleich(d.b, d.c), d.A, e.WhAusA, d.B, d.C,
           e.Tia);
    aussen(e.Tab, e.ApollKb, e.Rb, e.ApollKbGerade, fastGleich(d.c, d.a), d.B, e.WhAusB, d.C, d.A,
           e.Tib);
    aussen(e.Tac, e.ApollKc, e.Rc, e.ApollKcGerade, fastGleich(d.a, d.b), d.C, e.WhAusC, d.A, d.B,
           e.Tic);
}
