/*
 * Builds centres from results computed earlier: Ma, Mb, Mc, AnKa, AnKb, Mu, S and Mi. SpiekerZ
 * intersects bisectors of the medial triangle. NaposPkte joins each vertex to the point built over
 * the opposite side. MittenPunkt joins midpoints to excentres, and SchifflerPkt intersects two
 * Euler lines. IsoPerimeter and ÄquiDetour pass half-angle cosines to TriKart, and MorleyZentren
 * uses thirds of the angles.
 */
#include "constructions/bausteine.h"
#include "constructions/konstruktionen.h"
#include "core/toleranzen.h"

#include <cmath>

namespace {

// Euler line of the triangle P, Q, Mi as a point and a direction.
void eulerGerade(Punkt P, Punkt Q, Punkt Mi, Punkt& G, Punkt& richtung) {
    // The centroid and the circumcentre of P, Q, Mi span that triangle's Euler line.
    G = (P + Q + Mi) / 3;
    richtung = umkreismitte(P, Q, Mi) - G;
}

} // namespace

void SpiekerZ(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    // In the medial triangle, Ma–Mb has length c/2 and Ma–Mc has length b/2, so the sums are of
    // unit vectors and give bisectors; the sign of v does not matter for a line.
    const Punkt u = 2 * (e.Mb - e.Ma) / d.c + 2 * (e.Mc - e.Ma) / d.b;
    const Punkt v = 2 * (e.Mb - e.Ma) / d.c + 2 * (e.Mb - e.Mc) / d.a;
    setze(e.SpiekerZ, Geradenschnitt(e.Ma, u, e.Mb, v));
}

void NaposPkte(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    const Punkt A = d.A, B = d.B, C = d.C;
    // √3/6 is the height of an equilateral triangle's centre above a side of length 1. ±k puts the
    // point on either side of each side.
    const double k = std::sqrt(3.0) / 6;
    const Punkt Na = ueberMitte(B, C, -k);
    const Punkt Nb = ueberMitte(C, A, -k);
    setze(e.NapP1, Geradenschnitt(A, Na - A, B, Nb - B));
    const Punkt Na2 = ueberMitte(B, C, k);
    const Punkt Nb2 = ueberMitte(C, A, k);
    setze(e.NapP2, Geradenschnitt(A, Na2 - A, B, Nb2 - B));
}

void MittenPunkt(Zustand& z) {
    Ergebnisse& e = z.e;
    // Each line runs from a side's midpoint to the excentre beyond that side.
    setze(e.MittenPunkt, Geradenschnitt(e.Ma, e.AnKa - e.Ma, e.Mb, e.AnKb - e.Mb));
}

void SchifflerPkt(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    // Equilateral: every Euler line collapses, and the point is the centre.
    if (definiert(e.Mu) && definiert(e.S) &&
        abstand(e.Mu, e.S) <= toleranz::ZENTREN_GLEICH * laengsteSeite(d)) {
        setze(e.SchifflerPunkt, e.S);
        return;
    }
    // With two equal sides at a vertex, the Euler line of the opposite side's triangle with Mi
    // is the triangle's own axis; the other side's triangle still cuts it.
    Punkt P = d.B, Q = d.C;
    // The default is the triangle B, C, Mi. With b ≈ c it switches to C, A, and if c ≈ a as well,
    // it switches to A, B.
    if (fastGleich(d.b, d.c)) {
        P = d.C;
        Q = d.A;
        if (fastGleich(d.c, d.a)) {
            P = d.A;
            Q = d.B;
        }
    }
    Punkt G1, richtung;
    eulerGerade(P, Q, e.Mi, G1, richtung);
    // Intersects with the triangle's own Euler line through Mu and S.
    setze(e.SchifflerPunkt, Geradenschnitt(G1, richtung, e.Mu, e.S - e.Mu));
}

void IsoPerimeter(Zustand& z) {
    const Dreieck& d = z.dreieck;
    const Laufwerte& l = z.lauf;
    Ergebnisse& e = z.e;
    const Kosinusse k = halbeWinkelKosinus(l);
    const double cA = k.A, cB = k.B, cC = k.C;
    setze(e.IsoPeriPunkt, TriKart(z, cB * cC / cA - 1, cA * cC / cB - 1, cB * cA / cC - 1));
    // Sums the perimeter of triangle P, A, B.
    setze(e.Perimeter, abstand(e.IsoPeriPunkt, d.A) + abstand(e.IsoPeriPunkt, d.B) + d.c);
}

void ÄquiDetour(Zustand& z) {
    const Dreieck& d = z.dreieck;
    const Laufwerte& l = z.lauf;
    Ergebnisse& e = z.e;
    const Kosinusse k = halbeWinkelKosinus(l);
    const double cA = k.A, cB = k.B, cC = k.C;
    setze(e.AequiDetPunkt, TriKart(z, cC * cB / cA + 1, cC * cA / cB + 1, cA * cB / cC + 1));
    // Sums PA + PB, the path from A to B by way of the point.
    setze(e.Detour, abstand(e.AequiDetPunkt, d.A) + abstand(e.AequiDetPunkt, d.B));
}

void MorleyZentren(Zustand& z) {
    const Dreieck& d = z.dreieck;
    const Laufwerte& l = z.lauf;
    Ergebnisse& e = z.e;
    const double al = l.alphaRad, be = l.betaRad, ga = l.gammaRad;
    const double U = l.Umlauf;
    setze(e.MorleyZ1, TriKart(z, std::cos(al / 3) + 2 * std::cos(be / 3) * std::cos(ga / 3),
                              std::cos(be / 3) + 2 * std::cos(ga / 3) * std::cos(al / 3),
                              std::cos(ga / 3) + 2 * std::cos(al / 3) * std::cos(be / 3)));
    setze(e.MorleyZ2, TriKart(z, 1 / std::cos(al / 3), 1 / std::cos(be / 3), 1 / std::cos(ga / 3)));
    // Side BC turned by β/3 at B and side CA turned by 2γ/3 at C both lie one third of an angle
    // away from BC. U sets the turning sense.
    setze(e.MorleyA, Geradenschnitt(d.B, drehe(d.C - d.B, (U * be) / 3), d.C,
                                    drehe(d.A - d.C, ((U * 2) * ga) / 3)));
    setze(e.MorleyB, Geradenschnitt(d.C, drehe(U * (d.A - d.C), (U * ga) / 3), d.A,
                                    drehe(U * (d.B - d.A), ((U * 2) * al) / 3)));
    const Punkt MA = e.MorleyA, MB = e.MorleyB;
    // The Morley triangle is equilateral, so its third vertex is the apex over MA–MB at height
    // √3/2 of the side.
    setze(e.MorleyC, ueberMitte(MA, MB, U * std::sqrt(3.0) / 2));
    setze(e.MorleySeitenlaenge, abstand(MA, MB));
}
