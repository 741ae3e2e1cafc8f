#include "constructions/kurven.h"

#include "constructions/bausteine.h"

#include <algorithm>
#include <cmath>

namespace {

double umfang(Punkt P1, Punkt P2, Punkt P3) {
    return abstand(P1, P2) + abstand(P2, P3) + abstand(P3, P1);
}

// Far more steps than a shrinking pursuit needs from any finite triangle.
constexpr int MAX_SCHRITTE = 100000;

} // namespace

void PursuitR(const Zustand& z, Kurve& kurve) {
    const Dreieck& d = z.dreieck;
    kurve.punkte.clear();
    kurve.stiftbreite = 2;
    kurve.paletteIndex = -1;
    kurve.rot = 55;
    kurve.gruen = 155;
    kurve.blau = 180;

    const double n = 100;
    // Relative to A, so that far from the origin the steps are not lost to rounding.
    const Punkt O = d.A;
    Punkt P1{0, 0}, P2 = d.B - O, P3 = d.C - O;
    // Each step shrinks the perimeter by at least about 1.5 / n.
    const double start = umfang(P1, P2, P3);
    const double schaetzung = start > 0.01 ? std::log(start / 0.01) * n / 1.4 + 2 : 1;
    kurve.punkte.reserve(3 * static_cast<size_t>(std::min<double>(schaetzung, MAX_SCHRITTE)));

    double L = 1;
    for (int schritt = 0; L > 0.01 && schritt < MAX_SCHRITTE; ++schritt) {
        P1.x = P1.x + (P2.x - P1.x) / n;
        P1.y = P1.y + (P2.y - P1.y) / n;
        P2.x = P2.x + (P3.x - P2.x) / n;
        P2.y = P2.y + (P3.y - P2.y) / n;
        P3.x = P3.x + (P1.x - P3.x) / n;
        P3.y = P3.y + (P1.y - P3.y) / n;
        kurve.punkte.push_back(O + P1);
        kurve.punkte.push_back(O + P2);
        kurve.punkte.push_back(O + P3);
        const double neu = umfang(P1, P2, P3);
        // Should rounding ever freeze the pursuers above 0.01, stop there.
        if (schritt > 0 && !(neu < L)) break;
        L = neu;
    }
}

void IsogonalKurvA(const Zustand& z, Kurve& kurve) {
    const Dreieck& d = z.dreieck;
    // Relative to A: far from the origin the differences of the vertices are exact there, and
    // the points keep the precision of a triangle at the origin.
    const Punkt O = d.A;
    const Punkt A{0, 0}, B = d.B - O, C = d.C - O;
    const double U = z.lauf.Umlauf;
    kurve.punkte.clear();
    kurve.punkte.reserve(149 * 6);
    kurve.stiftbreite = 1;
    kurve.paletteIndex = 0;
    kurve.rot = kurve.gruen = kurve.blau = 0;

    const float schritt = 90.0f / 150.0f;
    for (int i = 1; i <= 149; ++i) {
        const double phi = static_cast<float>(i) * schritt;
        const double t = std::tan(rad(90 - phi));
        const double k = -(U * t / 2);
        const Punkt Ma = ueberMitte(B, C, k), Mb = ueberMitte(C, A, k), Mc = ueberMitte(A, B, k);
        const double ra = abstand(Ma, B), rb = abstand(Mb, A), rc = abstand(Mc, A);
        struct Paar {
            Punkt M1, M2;
            double r1, r2;
            Punkt ecke; // the vertex both circles pass through
        };
        const Paar paare[3] = {{Ma, Mb, ra, rb, C}, {Ma, Mc, ra, rc, B}, {Mc, Mb, rc, rb, A}};
        // Of the two meeting points the one nearer the shared vertex is that vertex, whatever
        // rounding makes of it; the other is the point of the curve.
        Punkt punkt[3];
        int zweigDesPunkts[3];
        for (int j = 0; j < 3; ++j) {
            const Paar& p = paare[j];
            zweigDesPunkts[j] = -1;
            const Schnittpunkte s = kreisSchnitt(p.M1, p.r1, p.M2, p.r2);
            if (s.anzahl == 0) continue;
            const Punkt P1 = s.P1, P2 = s.P2;
            const bool ersterIstEcke = abstand(P1, p.ecke) <= abstand(P2, p.ecke);
            punkt[j] = ersterIstEcke ? P2 : P1;
            zweigDesPunkts[j] = ersterIstEcke ? 1 : 0;
        }
        for (int zweig = 0; zweig < 2; ++zweig)
            for (int j = 0; j < 3; ++j)
                if (zweigDesPunkts[j] == zweig) kurve.punkte.push_back(O + punkt[j]);
    }
}
