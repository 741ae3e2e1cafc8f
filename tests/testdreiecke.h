#pragma once

#include "core/geometrie.h"
#include "test_hilfen.h"

#include <cmath>
#include <string>
#include <vector>

// The triangles the constructions are checked on, each counter-clockwise and clockwise:
// scalene ones (acute, right-angled, obtuse beyond 120 degrees, large coordinates), then
// isosceles and equilateral ones, the last two also with irrational vertices (sides equal only
// up to rounding), and the equilateral one given by its sides.
struct Dreiecksfall {
    std::string name;
    Zustand z;
    double skala; // the longest side
};

inline Punkt gedreht(Punkt p, double w, Punkt verschiebung) {
    return Punkt{p.x * std::cos(w) - p.y * std::sin(w), p.x * std::sin(w) + p.y * std::cos(w)} +
           verschiebung;
}

// r: the Hofstadter r, empty for none. mitGleichschenkligen false: the scalene ones only.
inline std::vector<Dreiecksfall> dreiecksfaelle(const std::string& r = "",
                                                bool mitGleichschenkligen = true) {
    struct Ecken {
        const char* name;
        Punkt A, B, C;
        bool ungleichseitig;
    };
    const double w = 0.7;
    const Punkt v{1.3, -0.4};
    const Ecken ecken[] = {
        {"rechtwinklig", {0, 0}, {4, 0}, {0, 3}, true},
        {"spitz", {0, 0}, {7, 0}, {2, 5}, true},
        {"allgemein", {1, 1}, {8, 2}, {2, 6}, true},
        {"stumpf", {0, 0}, {5, 0}, {-2.2, 2.6}, true},
        {"stumpfFlacher", {0, 0}, {6, 0}, {-1.5, 2}, true},
        {"gross", {5000, 3000}, {9000, 3000}, {5000, 6000}, true},
        {"gleichschenklig", {0, 0}, {4, 0}, {2, 3}, false},
        {"gleichschenkligSpitzeA", {2, 3}, {0, 0}, {4, 0}, false},
        {"gleichschenkligGedreht", gedreht({0, 0}, w, v), gedreht({4, 0}, w, v),
         gedreht({2, 3}, w, v), false},
        {"gleichseitigGedreht", gedreht({0, 0}, w, v), gedreht({2, 0}, w, v),
         gedreht({1, std::sqrt(3.0)}, w, v), false},
    };
    std::vector<Dreiecksfall> f;
    for (const Ecken& e : ecken) {
        if (!e.ungleichseitig && !mitGleichschenkligen) continue;
        for (int umlauf = 0; umlauf < 2; ++umlauf) {
            Zustand z = umlauf == 0 ? rechne(e.A, e.B, e.C, r) : rechne(e.A, e.C, e.B, r);
            const double s = laengsteSeite(z.dreieck);
            f.push_back({std::string(e.name) + (umlauf == 0 ? "" : "Uhrzeigersinn"), z, s});
        }
    }
    if (mitGleichschenkligen) f.push_back({"gleichseitigSeiten", rechneSeiten(2, 2, 2, r), 2});
    return f;
}

// pruefe(z, s) for every scalene triangle; s is the longest side, the scale of the fuzzy
// comparisons.
template <class F> void fuerAlleDreiecke(F pruefe) {
    for (const Dreiecksfall& f : dreiecksfaelle("", false)) {
        const Dreieck& d = f.z.dreieck;
        SCOPED_TRACE(testing::Message()
                     << f.name << ": A=(" << d.A.x << "," << d.A.y << ") B=(" << d.B.x << ","
                     << d.B.y << ") C=(" << d.C.x << "," << d.C.y << ")");
        pruefe(f.z, f.skala);
    }
}

// The equilateral triangle of side 2, by sides and by vertices rounded to 15 digits (also
// turned), which must all behave alike.
inline std::vector<Zustand> gleichseitigeDreiecke() {
    return {rechneSeiten(2, 2, 2), rechne({0, 0}, {2, 0}, {1, 1.73205080756888}),
            rechne({0, 0}, {1.73205080756888, 1}, {0, 2})};
}

// Unsigned angle between two directions, in radians.
inline double winkelZwischen(Punkt u, Punkt v) {
    return std::atan2(std::fabs(kreuz(u, v)), skalar(u, v));
}

// Angle at Q between Q->P and Q->R, in degrees.
inline double winkelBei(Punkt P, Punkt Q, Punkt R) {
    return winkelZwischen(P - Q, R - Q) * 180 / M_PI;
}

// Distance of X from the line through P and Q.
inline double abstandGerade(Punkt X, Punkt P, Punkt Q) {
    return std::fabs(kreuz(Q - P, X - P)) / abstand(P, Q);
}

// Circumcentre of P, Q, R.
inline Punkt umkreismitte(Punkt P, Punkt Q, Punkt R) {
    const double d = 2 * kreuz(Q - P, R - P);
    const double q = skalar(Q - P, Q - P), r = skalar(R - P, R - P);
    return P + Punkt{((R - P).y * q - (Q - P).y * r) / d, ((Q - P).x * r - (R - P).x * q) / d};
}
