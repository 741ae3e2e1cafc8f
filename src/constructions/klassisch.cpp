/*
 * Builds the classical centres by intersecting two lines: perpendicular bisectors give the
 * circumcentre, angle bisectors the incentre, medians the centroid, altitudes the orthocentre and
 * external bisectors the excentres. Fläche uses Heron's formula. HöhenS reuses SenkA and SenkC
 * from UmkreisM, and Ankreise reuses WhA, WhB and WhC from InkreisM, so the pipeline order
 * matters.
 */
#include "constructions/bausteine.h"
#include "constructions/konstruktionen.h"

#include <cmath>

void UmkreisM(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    setze(e.Ma, mitte(d.B, d.C));
    setze(e.Mb, mitte(d.A, d.C));
    setze(e.Mc, mitte(d.A, d.B));
    // SenkA also serves HöhenS as the direction of the altitude from A.
    setze(e.SenkA, senkrecht(d.B, d.C));
    setze(e.SenkB, senkrecht(d.A, d.C));
    setze(e.SenkC, senkrecht(d.B, d.A));
    // Two perpendicular bisectors are enough, since the third passes through the same point.
    setze(e.Mu, Geradenschnitt(e.Ma, e.SenkA, e.Mb, e.SenkB));
    setze(e.Ru, abstand(e.Mu, d.A));
}

void InkreisM(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    // Adding the unit vectors along the two sides gives the bisector direction. The code divides
    // by d.c, so d.c must be the length of AB.
    setze(e.WhA, (d.B - d.A) / d.c + (d.C - d.A) / d.b);
    setze(e.WhB, (d.A - d.B) / d.c + (d.C - d.B) / d.a);
    setze(e.WhC, (d.B - d.C) / d.a + (d.A - d.C) / d.b);
    setze(e.Mi, Geradenschnitt(d.A, e.WhA, d.B, e.WhB));
    setze(e.Ri, abstandZurGeraden(e.Mi, d.A, d.B));
}

void Schwerpunkt(Zustand& z) {
    const Dreieck& d = z.dreieck;
    const Punkt m1 = mitte(d.B, d.C);
    const Punkt m2 = mitte(d.A, d.B);
    setze(z.e.S, Geradenschnitt(d.A, m1 - d.A, d.C, m2 - d.C));
}

void HöhenS(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    setze(e.H, Geradenschnitt(d.A, e.SenkA, d.C, e.SenkC));
    // Projections, not lines through H: H may sit on a vertex (right angle).
    setze(e.Ha, lotfuss(d.A, d.B, d.C));
    setze(e.Hb, lotfuss(d.B, d.C, d.A));
    setze(e.Hc, lotfuss(d.C, d.A, d.B));
}

void Fläche(Zustand& z) {
    const Dreieck& d = z.dreieck;
    // Heron's formula. For sides 3, 4, 5: s = 6, and 6·3·2·1 = 36 gives 6.
    const double s = (d.a + d.b + d.c) / 2;
    setze(z.e.Flaecheninhalt, std::sqrt(s * (s - d.a) * (s - d.b) * (s - d.c)));
}

namespace {

// Not abstandZurGeraden: the excircle radii and their touching points are printed with this
// expression's rounding.
double abstandZurSeite(Punkt K, Punkt P, Punkt Q) {
    const double N = K.y * P.x - K.x * P.y - K.y * Q.x + P.y * Q.x + K.x * Q.y - P.x * Q.y;
    const double dx = P.x - Q.x, dy = P.y - Q.y;
    const double q = dx * dx + dy * dy;
    // The expression reduces to |N| / |PQ|, the distance from K to line PQ.
    return std::sqrt((dx * dx * N * N + (Q.y - P.y) * (Q.y - P.y) * N * N) / (q * q));
}

} // namespace

void Ankreise(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    // Rotating the inner bisector by 90° gives the external bisector.
    setze(e.WhAusA, {-e.WhA.y, e.WhA.x});
    setze(e.WhAusB, {-e.WhB.y, e.WhB.x});
    setze(e.WhAusC, {-e.WhC.y, e.WhC.x});
    // The excentre opposite A lies on the external bisectors at B and C.
    setze(e.AnKa, Geradenschnitt(d.B, e.WhAusB, d.C, e.WhAusC));
    setze(e.AnKb, Geradenschnitt(d.A, e.WhAusA, d.C, e.WhAusC));
    setze(e.Ankc, Geradenschnitt(d.B, e.WhAusB, d.A, e.WhAusA));
    setze(e.AnRa, abstandZurSeite(e.AnKa, d.B, d.C));
    setze(e.AnRb, abstandZurSeite(e.AnKb, d.A, d.C));
    setze(e.AnRc, abstandZurSeite(e.Ankc, d.B, d.A));
}
