#pragma once

#include "core/punkt.h"
#include "core/zustand.h"

double Min3(double x, double y, double z);
double Max3(double x, double y, double z);

// Two circles meet; P1 takes the + root, P2 the - root. A miss sets fehlerSchnitt.
Punkt KreisSchnittP1(double x1, double y1, double x2, double y2, double r1, double r2,
                     bool& fehlerSchnitt);
Punkt KreisSchnittP2(double x1, double y1, double x2, double y2, double r1, double r2,
                     bool& fehlerSchnitt);

// Trilinear t1 : t2 : t3 to Cartesian; no such point: the message once, undefined point.
Punkt TriKart(Zustand& z, double t1, double t2, double t3);

// Line through P along u meets line through Q along v; parallel within rounding: undefined.
Punkt Geradenschnitt(Punkt P, Punkt u, Punkt Q, Punkt v);

// Direction from P to Q, undefined when the two points are too close to fix one
// (closer than 1e-12 of the triangle's longest side).
Punkt Richtung(const Dreieck& d, Punkt P, Punkt Q);

double laengsteSeite(const Dreieck& d);

// Two lengths count as equal when they differ by at most 1e-9 of the larger.
bool fastGleich(double x, double y);

// The full double of pi: the 15-digit 3.14159265358979 turned a right angle into 90.0000000000001.
inline constexpr double PI = 3.141592653589793;
inline double rad(double w) {
    return (PI * w) / 180.0;
}
inline double deg(double v) {
    return (180.0 * v) / PI;
}
