#include "konstruktionen.h"

#include <cmath>

namespace {

// Unit normal of the directed segment P->Q, turned by +90 degrees.
Punkt normale(Punkt P, Punkt Q) {
    const double l = std::sqrt((Q.x - P.x) * (Q.x - P.x) + (Q.y - P.y) * (Q.y - P.y));
    return Punkt{P.y - Q.y, Q.x - P.x} / l;
}

// Touch point of the circle (M, r) with the side line P-Q, on the side that U picks.
Punkt beruehrpunkt(Punkt M, double r, int U, Punkt P, Punkt Q) {
    return M + (U * r) * normale(P, Q);
}

} // namespace

void Nagel(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    const int U = z.lauf.Umlauf;
    setze(e.AnKaBa, beruehrpunkt(e.AnKa, e.AnRa, U, d.B, d.C));
    setze(e.AnKaBb, beruehrpunkt(e.AnKa, e.AnRa, U, d.A, d.C));
    setze(e.AnkaBc, beruehrpunkt(e.AnKa, e.AnRa, U, d.B, d.A));
    setze(e.AnKbBa, beruehrpunkt(e.AnKb, e.AnRb, U, d.C, d.B));
    setze(e.AnKbBb, beruehrpunkt(e.AnKb, e.AnRb, U, d.C, d.A));
    setze(e.AnkbBc, beruehrpunkt(e.AnKb, e.AnRb, U, d.B, d.A));
    setze(e.AnKcBa, beruehrpunkt(e.Ankc, e.AnRc, U, d.C, d.B));
    setze(e.AnKcBb, beruehrpunkt(e.Ankc, e.AnRc, U, d.A, d.C));
    setze(e.AnkcBc, beruehrpunkt(e.Ankc, e.AnRc, U, d.A, d.B));
    setze(e.NagelPunkt, Geradenschnitt(d.A, e.AnKaBa - d.A, d.B, e.AnKbBb - d.B));
}

void Gergonne(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    const int U = z.lauf.Umlauf;
    setze(e.Ika, beruehrpunkt(e.Mi, e.Ri, U, d.C, d.B));
    setze(e.Ikb, beruehrpunkt(e.Mi, e.Ri, U, d.A, d.C));
    setze(e.Ikc, beruehrpunkt(e.Mi, e.Ri, U, d.B, d.A));
    setze(e.Gergonne, Geradenschnitt(d.A, e.Ika - d.A, d.B, e.Ikb - d.B));
}

void ApolloniusK(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    setze(e.Tia, Geradenschnitt(d.A, e.WhA, d.B, d.C - d.B));
    setze(e.Tib, Geradenschnitt(d.B, e.WhB, d.C, d.A - d.C));
    setze(e.Tic, Geradenschnitt(d.C, e.WhC, d.A, d.B - d.A));

    // Equal sides at a vertex make its outer bisector parallel to the opposite side: no foot and
    // no circle, also when rounding leaves the two lines a hair from parallel.
    auto aussen = [&](Punkt& T, Punkt& K, double& R, bool gleich, Punkt V, Punkt WhAus, Punkt P,
                      Punkt Q, Punkt Ti) {
        if (gleich) {
            T = undefinierterPunkt();
        } else {
            setze(T, Geradenschnitt(V, WhAus, P, Q - P));
        }
        setze(K, (Ti + T) / 2);
        setze(R, abstand(K, V));
    };
    aussen(e.Taa, e.ApollKa, e.Ra, fastGleich(d.b, d.c), d.A, e.WhAusA, d.B, d.C, e.Tia);
    aussen(e.Tab, e.ApollKb, e.Rb, fastGleich(d.c, d.a), d.B, e.WhAusB, d.C, d.A, e.Tib);
    aussen(e.Tac, e.ApollKc, e.Rc, fastGleich(d.a, d.b), d.C, e.WhAusC, d.A, d.B, e.Tic);
}
