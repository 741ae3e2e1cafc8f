/*
 * Computes a series of points from three weights handed to TriKart, and the segments through some
 * of them whose ends lie on the side lines. aufSeite finds each end by intersecting a line through
 * a point with a side line. isoscelizerEnden uses the directions WhAusA, WhAusB and WhAusC, so
 * Ankreise must have run first. Every result goes into z.e through setze. HofstadterR computes
 * nothing unless z.lauf.mitHofstadterR is set.
 */
#include "constructions/bausteine.h"
#include "constructions/konstruktionen.h"

#include <cmath>

namespace {

// Where the line through P along r meets the side line from U to V.
Punkt aufSeite(Punkt P, Punkt r, Punkt U, Punkt V) {
    // t is the fraction of the way from U to V where U + t (V - U) lies on the line through P
    // along r. Example: U (0,0), V (4,0), P (1,2), r (0,1) give t = 1/4, the point (1,0).
    const double t = kreuz(P - U, r) / kreuz(V - U, r);
    return U + t * (V - U);
}

// The six ends of the isoscelizers through P, in the fixed order bc, ba, ab, ac, ca, cb.
void isoscelizerEnden(const Dreieck& d, const Ergebnisse& e, Punkt P, Punkt& bc, Punkt& ba,
                      Punkt& ab, Punkt& ac, Punkt& ca, Punkt& cb) {
    // WhAusB is perpendicular to the bisector at B, so each pair of ends lies on the two sides
    // through one vertex and cuts off an isosceles triangle there.
    setze(bc, aufSeite(P, e.WhAusB, d.A, d.B));
    setze(ba, aufSeite(P, e.WhAusB, d.B, d.C));
    setze(ab, aufSeite(P, e.WhAusA, d.C, d.A));
    setze(ac, aufSeite(P, e.WhAusA, d.A, d.B));
    setze(ca, aufSeite(P, e.WhAusC, d.B, d.C));
    setze(cb, aufSeite(P, e.WhAusC, d.C, d.A));
}

} // namespace

void ÄquiParallel(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    const double a = d.a, b = d.b, c = d.c;
    // The three weights are passed to TriKart as they are; each is symmetric in the other two
    // sides.
    setze(e.AequiParPunkt,
          TriKart(z, b * c * (c * a + a * b - b * c), c * a * (a * b + b * c - c * a),
                  a * b * (b * c + c * a - a * b)));
    const Punkt P = e.AequiParPunkt;
    // Each direction runs along one side, so the line through P along zuA is parallel to BC and
    // ends on CA and AB.
    const Punkt zuA = d.C - d.B, zuB = d.A - d.C, zuC = d.B - d.A;
    setze(e.AeqPbc, aufSeite(P, zuB, d.A, d.B));
    setze(e.AeqPba, aufSeite(P, zuB, d.B, d.C));
    setze(e.AeqPab, aufSeite(P, zuA, d.C, d.A));
    setze(e.AeqPac, aufSeite(P, zuA, d.A, d.B));
    setze(e.AeqPca, aufSeite(P, zuC, d.B, d.C));
    setze(e.AeqPcb, aufSeite(P, zuC, d.C, d.A));
    // Measures only the segment parallel to BC, the one from AeqPab to AeqPac.
    setze(e.ParallelenLaenge, abstand(e.AeqPab, e.AeqPac));
}

void Hofstadters(Zustand& z) {
    const Dreieck& d = z.dreieck;
    const Laufwerte& l = z.lauf;
    Ergebnisse& e = z.e;
    // HofstP1 uses the reciprocals of HofstP0's weights, with the angles in radians.
    setze(e.HofstP0, TriKart(z, l.alphaRad / d.a, l.betaRad / d.b, l.gammaRad / d.c));
    setze(e.HofstP1, TriKart(z, d.a / l.alphaRad, d.b / l.betaRad, d.c / l.gammaRad));
}

void HofstadterR(Zustand& z) {
    if (!z.lauf.mitHofstadterR) return;
    const Dreieck& d = z.dreieck;
    const Laufwerte& l = z.lauf;
    Ergebnisse& e = z.e;
    const double r = d.rHofst;
    const double U = l.Umlauf;
    // Parallel lines (r = 0) leave the apex undefined through Geradenschnitt.
    setze(e.HofstRa, Geradenschnitt(d.B, drehe(d.C - d.B, U * l.betaRad * r), d.C,
                                    drehe(d.B - d.C, -U * l.gammaRad * r)));
    setze(e.HofstRb, Geradenschnitt(d.C, drehe(d.A - d.C, U * l.gammaRad * r), d.A,
                                    drehe(d.C - d.A, -U * l.alphaRad * r)));
    setze(e.HofstRc, Geradenschnitt(d.A, drehe(d.B - d.A, U * l.alphaRad * r), d.B,
                                    drehe(d.A - d.B, -U * l.betaRad * r)));
    // For r = 1 each apex falls on the opposite vertex and the lines have no direction.
    setze(e.HofstRP,
          Geradenschnitt(d.A, Richtung(d, d.A, e.HofstRa), d.B, Richtung(d, d.B, e.HofstRb)));
}

void AqIsoscel(Zustand& z) {
    const Dreieck& d = z.dreieck;
    const Laufwerte& l = z.lauf;
    Ergebnisse& e = z.e;
    const Kosinusse k = halbeWinkelKosinus(l);
    const double cA = k.A, cB = k.B, cC = k.C;
    // Uses half-angle cosines, each weight being the sum of two of them minus the third.
    setze(e.AequiIsoscPunkt, TriKart(z, cB + cC - cA, cA + cC - cB, cA + cB - cC));
    isoscelizerEnden(d, e, e.AequiIsoscPunkt, e.AeqIbc, e.AeqIba, e.AeqIab, e.AeqIac, e.AeqIca,
                     e.AeqIcb);
    // Measures the segment perpendicular to the bisector at A, which runs from AeqIab to AeqIac.
    setze(e.AequiIsoscelenLaenge, abstand(e.AeqIab, e.AeqIac));
}

void YffCenter(Zustand& z) {
    const Dreieck& d = z.dreieck;
    const Laufwerte& l = z.lauf;
    Ergebnisse& e = z.e;
    const Kosinusse k = halbeWinkelKosinus(l);
    // Uses the reciprocal half-angle cosines as weights, and the same six ends in the same order
    // as AqIsoscel.
    setze(e.YffZentrum, TriKart(z, 1 / k.A, 1 / k.B, 1 / k.C));
    isoscelizerEnden(d, e, e.YffZentrum, e.YffPbc, e.YffPba, e.YffPab, e.YffPac, e.YffPca,
                     e.YffPcb);
}
