#pragma once

// Small pieces several construction families share.

#include "core/geometrie.h"

#include <cmath>
#include <utility>

inline Punkt mitte(Punkt P, Punkt Q) {
    return {(P.x + Q.x) / 2, (P.y + Q.y) / 2};
}

// A direction perpendicular to Q - P.
inline Punkt senkrecht(Punkt P, Punkt Q) {
    return {Q.y - P.y, P.x - Q.x};
}

// Foot of the perpendicular from X on the line P-Q.
inline Punkt lotfuss(Punkt X, Punkt P, Punkt Q) {
    const Punkt u = Q - P;
    return P + u * (skalar(X - P, u) / (u.x * u.x + u.y * u.y));
}

// Second point where the line from V (on the circumcircle) through F meets the circumcircle.
inline Punkt zweiterSchnitt(Punkt V, Punkt F, Punkt Mu, double Ru) {
    const Punkt w = V - F, m = V - Mu;
    const double p = skalar(w, m);
    const double q = skalar(w, w);
    const double r = skalar(m, m) - Ru * Ru;
    const double tau = (2 * p + std::sqrt(4 * p * p - 4 * q * r)) / (2 * q);
    return V - tau * w;
}

// Counter-clockwise rotation of v by w radians.
inline Punkt drehe(Punkt v, double w) {
    return {v.x * std::cos(w) - v.y * std::sin(w), v.x * std::sin(w) + v.y * std::cos(w)};
}

// Two pairs of equal sides make all three equal, also where rounding leaves the third pair just
// beyond the tolerance.
inline bool gleichseitig(const Dreieck& d) {
    return fastGleich(d.a, d.b) + fastGleich(d.b, d.c) + fastGleich(d.c, d.a) >= 2;
}

inline bool gleichschenklig(const Dreieck& d) {
    return fastGleich(d.a, d.b) || fastGleich(d.b, d.c) || fastGleich(d.c, d.a);
}

// The two points in root order of the circle intersection: larger x first, larger y first when
// both lie on one vertical line.
inline void wurzelOrdnung(Punkt& P1, Punkt& P2) {
    const bool senkrechtUebereinander = std::fabs(P1.x - P2.x) <= 1e-12 * abstand(P1, P2);
    if (senkrechtUebereinander ? P2.y > P1.y : P2.x > P1.x) std::swap(P1, P2);
}

// Both meeting points of two circles, in the root order of KreisSchnittP1/P2; false when the
// circles have no common point. Measured along the line of centres, unlike the substitution
// into one circle that loses the points when the common chord is nearly vertical or the
// triangle is small.
inline bool kreisSchnitt(Punkt M1, double r1, Punkt M2, double r2, Punkt& P1, Punkt& P2) {
    const double d = abstand(M1, M2);
    const double groesste = std::fmax(d, std::fmax(r1, r2));
    if (!(d > 1e-14 * groesste)) return false;
    const Punkt u = (M2 - M1) / d;
    const double t = (d * d + (r1 - r2) * (r1 + r2)) / (2 * d);
    double h2 = (r1 - t) * (r1 + t);
    if (h2 < 0 && h2 >= -1e-10 * groesste * groesste) h2 = 0;
    if (!(h2 >= 0)) return false;
    const double h = std::sqrt(h2);
    const Punkt F = M1 + t * u, n{-u.y, u.x};
    P1 = F + h * n;
    P2 = F - h * n;
    wurzelOrdnung(P1, P2);
    return definiert(P1) && definiert(P2);
}
