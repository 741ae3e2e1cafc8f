#pragma once

#include "test_hilfen.h"

#include <cmath>
#include <string>
#include <vector>

// The triangles the later construction families are checked on: general, right, obtuse,
// isosceles and equilateral, the last two also with irrational vertices (sides equal only up to
// rounding), each counter-clockwise and clockwise.
struct Dreiecksfall {
    std::string name;
    Zustand z;
    double skala; // the longest side
};

inline Punkt gedreht(Punkt p, double w, Punkt verschiebung) {
    return Punkt{p.x * std::cos(w) - p.y * std::sin(w), p.x * std::sin(w) + p.y * std::cos(w)} +
           verschiebung;
}

inline std::vector<Dreiecksfall> dreiecksfaelle(const std::string& r = "") {
    struct Ecken {
        const char* name;
        Punkt A, B, C;
    };
    const double w = 0.7;
    const Punkt v{1.3, -0.4};
    const Ecken ecken[] = {
        {"rechtwinklig", {0, 0}, {4, 0}, {0, 3}},
        {"spitz", {0, 0}, {7, 0}, {2, 5}},
        {"allgemein", {1, 1}, {8, 2}, {2, 6}},
        {"stumpf", {0, 0}, {5, 0}, {-2.2, 2.6}},
        {"gleichschenklig", {0, 0}, {4, 0}, {2, 3}},
        {"gleichschenkligSpitzeA", {2, 3}, {0, 0}, {4, 0}},
        {"gleichschenkligGedreht", gedreht({0, 0}, w, v), gedreht({4, 0}, w, v),
         gedreht({2, 3}, w, v)},
        {"gleichseitigGedreht", gedreht({0, 0}, w, v), gedreht({2, 0}, w, v),
         gedreht({1, std::sqrt(3.0)}, w, v)},
    };
    std::vector<Dreiecksfall> f;
    for (const Ecken& e : ecken) {
        for (int umlauf = 0; umlauf < 2; ++umlauf) {
            Zustand z = umlauf == 0 ? rechne(e.A, e.B, e.C, r) : rechne(e.A, e.C, e.B, r);
            const double s = std::fmax(z.dreieck.a, std::fmax(z.dreieck.b, z.dreieck.c));
            f.push_back({std::string(e.name) + (umlauf == 0 ? "" : "Uhrzeigersinn"), z, s});
        }
    }
    f.push_back({"gleichseitigSeiten", rechneSeiten(2, 2, 2, r), 2});
    return f;
}

// Unsigned angle between two directions, in radians.
inline double winkelZwischen(Punkt u, Punkt v) {
    return std::atan2(std::fabs(kreuz(u, v)), skalar(u, v));
}

// Distance of K from the line through P and Q.
inline double abstandGerade(Punkt K, Punkt P, Punkt Q) {
    return std::fabs(kreuz(Q - P, K - P)) / abstand(P, Q);
}

// Circumcentre of P, Q, R.
inline Punkt umkreismitte(Punkt P, Punkt Q, Punkt R) {
    const double d = 2 * kreuz(Q - P, R - P);
    const double q = skalar(Q - P, Q - P), r = skalar(R - P, R - P);
    return P + Punkt{((R - P).y * q - (Q - P).y * r) / d, ((Q - P).x * r - (R - P).x * q) / d};
}
