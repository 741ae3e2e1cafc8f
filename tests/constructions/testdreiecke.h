#pragma once

#include "core/geometrie.h"
#include "test_hilfen.h"

#include <cmath>
#include <vector>

// Triangles for the defining properties of the constructions: acute, scalene, right-angled,
// obtuse beyond 120 degrees, and large coordinates. Each runs in both orientations.
struct Testdreieck {
    Punkt A, B, C;
};
inline const Testdreieck TESTDREIECKE[] = {
    {{0, 0}, {7, 0}, {2, 5}},
    {{1, 1}, {2, 6}, {8, 2}},
    {{0, 0}, {4, 0}, {0, 3}},
    {{0, 0}, {6, 0}, {-1.5, 2}},
    {{5000, 3000}, {9000, 3000}, {5000, 6000}},
};

// pruefe(z, s): s is the longest side, the scale of the fuzzy comparisons.
template <class F> void fuerAlleDreiecke(F pruefe) {
    for (const auto& t : TESTDREIECKE)
        for (bool gedreht : {false, true}) {
            const Zustand z = gedreht ? rechne(t.A, t.C, t.B) : rechne(t.A, t.B, t.C);
            SCOPED_TRACE(testing::Message()
                         << "A=(" << z.dreieck.A.x << "," << z.dreieck.A.y << ") B=("
                         << z.dreieck.B.x << "," << z.dreieck.B.y << ") C=(" << z.dreieck.C.x << ","
                         << z.dreieck.C.y << ")");
            pruefe(z, laengsteSeite(z.dreieck));
        }
}

// Angle at Q between Q->P and Q->R, in degrees.
inline double winkelBei(Punkt P, Punkt Q, Punkt R) {
    const Punkt u = P - Q, v = R - Q;
    return std::atan2(std::fabs(kreuz(u, v)), skalar(u, v)) * 180 / M_PI;
}

// Distance of X from the line through P and Q.
inline double abstandZurGeraden(Punkt X, Punkt P, Punkt Q) {
    return std::fabs(kreuz(Q - P, X - P)) / abstand(P, Q);
}

// The equilateral triangle of side 2, by sides and by vertices rounded to 15 digits (also
// turned), which must all behave alike.
inline std::vector<Zustand> gleichseitigeDreiecke() {
    return {rechneSeiten(2, 2, 2), rechne({0, 0}, {2, 0}, {1, 1.73205080756888}),
            rechne({0, 0}, {1.73205080756888, 1}, {0, 2})};
}
