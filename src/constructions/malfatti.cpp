/*
 * Finds the Ajima–Malfatti points and circles. The two points AjMalP1 and AjMalP2 come from
 * TriKart with weights built from quarter-angle cosines. The three touching points between circles
 * come from lines through AjMalP1 and AjMalP2, and each circle is then fitted into its corner
 * through one of those points. Isosceles and equilateral triangles override these results with
 * closed forms. The final step places the circles' touching points on the sides. It reads AnKa,
 * AnKb, Ankc, WhA, WhB, WhC, Ma, Mb and Mc, so Ankreise, InkreisM and UmkreisM must run before it.
 */
#include "constructions/bausteine.h"
#include "constructions/konstruktionen.h"

#include <cmath>

Punkt InkreisMitte(Punkt P1, Punkt P2, Punkt P3) {
    const double l1 = abstand(P2, P3), l2 = abstand(P1, P3), l3 = abstand(P2, P1);
    // Uses the same bisector construction as InkreisM, where l3 is |P1P2| and l2 is |P1P3|.
    const Punkt W1 = (P2 - P1) / l3 + (P3 - P1) / l2;
    const Punkt W2 = (P1 - P2) / l3 + (P3 - P2) / l1;
    return Geradenschnitt(P1, W1, P2, W2);
}

namespace {

// The circle in the corner V: centre on the bisector V + t W, through P, tangent to the side
// from V to U of length s.
void eckkreis(Punkt V, Punkt W, Punkt P, Punkt U, double s, Punkt& mitte, double& radius) {
    const Punkt E = V - P;
    // g is the cross product of the side direction with W. Since s is the length of that side, √L
    // · |t·g| is the distance from V + t W to the side line, which is the radius.
    const double L = (s * s) / std::pow(skalar(U - V, U - V), 2);
    const double g = (U.y - V.y) * W.x - (U.x - V.x) * W.y;
    const double Q = L * g * g - W.x * W.x - W.y * W.y;
    const double EW = skalar(E, W);
    // Requiring |E + t W|² = radius² gives Q t² − 2 (E·W) t − E·E = 0. The plus root of that
    // equation is taken.
    const double t = (2 * EW + std::sqrt(std::pow(-2 * EW, 2) - 4 * (-skalar(E, E)) * Q)) / (2 * Q);
    setze(mitte, V + t * W);
    setze(radius, std::fabs(t * g) * std::sqrt(L));
}

// The point where the circle (K, r) touches the side from P to Q; Umlauf turns the normal
// outward.
Punkt seitenBeruehrung(Punkt K, double r, int Umlauf, Punkt P, Punkt Q, double laenge) {
    // Moves from K by r along the side's normal, which is divided by the side length.
    return K + (Umlauf * r) * senkrecht(P, Q) / laenge;
}

} // namespace

void AjimaMalfatti(Zustand& z) {
    const Dreieck& d = z.dreieck;
    const Laufwerte& l = z.lauf;
    Ergebnisse& e = z.e;
    const Punkt A = d.A, B = d.B, C = d.C;

    // The weights are the fourth powers of the reciprocal cosines of the quarter angles.
    setze(e.AjMalP1, TriKart(z, std::pow(1 / std::cos(l.alphaRad / 4), 4),
                             std::pow(1 / std::cos(l.betaRad / 4), 4),
                             std::pow(1 / std::cos(l.gammaRad / 4), 4)));

    const double cA = std::cos(l.alphaRad / 4), cB = std::cos(l.betaRad / 4),
                 cC = std::cos(l.gammaRad / 4);
    // Each k combines the other two quarter-angle cosines over the vertex's own one. AjMalP2 then
    // uses the reciprocals of the k values, in the same pattern as AqIsoscel.
    const double kA = 2 * std::pow(cC * cB / cA, 2) + 1;
    const double kB = 2 * std::pow(cC * cA / cB, 2) + 1;
    const double kC = 2 * std::pow(cA * cB / cC, 2) + 1;
    setze(e.AjMalP2,
          TriKart(z, 1 / kB + 1 / kC - 1 / kA, 1 / kC + 1 / kA - 1 / kB, 1 / kA + 1 / kB - 1 / kC));

    // Touching point a is where the line from A through AjMalP1 meets the line from excentre AnKa
    // through AjMalP2.
    setze(e.AjMalBerPkta, Geradenschnitt(A, e.AjMalP1 - A, e.AnKa, e.AjMalP2 - e.AnKa));
    setze(e.AjMalBerPktb, Geradenschnitt(B, e.AjMalP1 - B, e.AnKb, e.AjMalP2 - e.AnKb));
    setze(e.AjMalBerPktc, Geradenschnitt(C, e.AjMalP1 - C, e.Ankc, e.AjMalP2 - e.Ankc));

    // The circle in corner B passes through AjMalBerPkta and is tangent to side BC, whose length
    // is d.a.
    eckkreis(B, e.WhB, e.AjMalBerPkta, C, d.a, e.AjMalKreisb, e.AjMalbRadius);
    eckkreis(C, e.WhC, e.AjMalBerPktb, A, d.b, e.AjMalKreisc, e.AjMalcRadius);
    eckkreis(A, e.WhA, e.AjMalBerPktc, B, d.c, e.AjMalKreisa, e.AjMalaRadius);

    // At the apex of an isosceles triangle the general construction is singular; sides equal
    // up to rounding count as equal, or typed vertices would miss the special cases.
    const bool gAB = fastGleich(d.a, d.b), gBC = fastGleich(d.b, d.c), gCA = fastGleich(d.c, d.a);
    // Needing two equal pairs rather than three keeps near-equal flags consistent. It also means
    // at most one of the isosceles branches below runs.
    const bool gleichseitig = int(gAB) + int(gBC) + int(gCA) >= 2;
    if (!gleichseitig && gAB) {
        // With a = b the apex is C: the median C Mc splits the triangle, and the incircles of the
        // two halves are the corner circles at A and B.
        setze(e.AjMalKreisa, InkreisMitte(A, e.Mc, C));
        setze(e.AjMalaRadius, abstandZurGeraden(e.AjMalKreisa, A, B));
        setze(e.AjMalKreisb, InkreisMitte(B, e.Mc, C));
        setze(e.AjMalbRadius, abstandZurGeraden(e.AjMalKreisb, A, B));
        setze(e.AjMalBerPktc, mitte(e.AjMalKreisa, e.AjMalKreisb));
    }
    if (!gleichseitig && gCA) {
        // With c = a the apex is B, and the triangle is split along B Mb.
        setze(e.AjMalKreisa, InkreisMitte(A, B, e.Mb));
        setze(e.AjMalaRadius, abstandZurGeraden(e.AjMalKreisa, A, C));
        setze(e.AjMalKreisc, InkreisMitte(B, C, e.Mb));
        setze(e.AjMalcRadius, abstandZurGeraden(e.AjMalKreisc, A, C));
        setze(e.AjMalBerPktb, mitte(e.AjMalKreisa, e.AjMalKreisc));
    }
    if (!gleichseitig && gBC) {
        // With b = c the apex is A, and the triangle is split along A Ma.
        setze(e.AjMalKreisc, InkreisMitte(C, A, e.Ma));
        setze(e.AjMalcRadius, abstandZurGeraden(e.AjMalKreisc, C, B));
        setze(e.AjMalKreisb, InkreisMitte(A, e.Ma, B));
        setze(e.AjMalbRadius, abstandZurGeraden(e.AjMalKreisb, C, B));
        setze(e.AjMalBerPkta, mitte(e.AjMalKreisc, e.AjMalKreisb));
    }
    if (gleichseitig) {
        const double w3 = std::sqrt(3.0);
        const Punkt nA = e.WhA / betrag(e.WhA), nB = e.WhB / betrag(e.WhB),
                    nC = e.WhC / betrag(e.WhC);
        // Closed form: the radius is (√3 − 1)/4 · a, and each centre lies twice that distance
        // along the unit bisector. For a = 2, r ≈ 0.366 and the centre is ≈ 0.732 from the vertex.
        setze(e.AjMalaRadius, ((w3 - 1) / 2) * d.a / 2);
        setze(e.AjMalbRadius, e.AjMalaRadius);
        setze(e.AjMalcRadius, e.AjMalaRadius);
        setze(e.AjMalKreisa, A + ((w3 - 1) * d.a / 2) * nA);
        setze(e.AjMalKreisb, B + ((w3 - 1) * d.a / 2) * nB);
        setze(e.AjMalKreisc, C + ((w3 - 1) * d.a / 2) * nC);
        setze(e.AjMalBerPkta, A + ((w3 + 1) / 2) * (d.a / 2) * nA);
        setze(e.AjMalBerPktb, B + ((w3 + 1) / 2) * (d.a / 2) * nB);
        setze(e.AjMalBerPktc, C + ((w3 + 1) / 2) * (d.a / 2) * nC);
    }

    const int U = l.Umlauf;
    // Each circle touches two sides, giving six points in total.
    setze(e.AjMalBerPktb1, seitenBeruehrung(e.AjMalKreisb, e.AjMalbRadius, U, B, C, d.a));
    setze(e.AjMalBerPktb2, seitenBeruehrung(e.AjMalKreisb, e.AjMalbRadius, U, A, B, d.c));
    setze(e.AjMalBerPkta1, seitenBeruehrung(e.AjMalKreisa, e.AjMalaRadius, U, C, A, d.b));
    setze(e.AjMalBerPkta2, seitenBeruehrung(e.AjMalKreisa, e.AjMalaRadius, U, A, B, d.c));
    setze(e.AjMalBerPktc1, seitenBeruehrung(e.AjMalKreisc, e.AjMalcRadius, U, B, C, d.a));
    setze(e.AjMalBerPktc2, seitenBeruehrung(e.AjMalKreisc, e.AjMalcRadius, U, C, A, d.b));
}
