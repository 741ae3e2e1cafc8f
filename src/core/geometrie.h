#pragma once

#include "core/punkt.h"
#include "core/zustand.h"

double Min3(double x, double y, double z);
double Max3(double x, double y, double z);

// Where two circles meet: none, one (they touch) or two points. P1 and P2 in root order (see
// wurzelOrdnung); a touching point is both. F is where the line of centres crosses the common
// chord, also when the circles miss; undefined for concentric circles.
struct Schnittpunkte {
    int anzahl = 0;
    Punkt P1 = undefinierterPunkt(), P2 = undefinierterPunkt();
    Punkt F = undefinierterPunkt();
};

// Measured along the line of centres, unlike the substitution into one circle that loses the
// points when the common chord is nearly vertical or the circles are small.
Schnittpunkte kreisSchnitt(Punkt M1, double r1, Punkt M2, double r2);

// The two points in root order of the circle intersection: larger x first, larger y first when
// both lie on one vertical line.
void wurzelOrdnung(Punkt& P1, Punkt& P2);

// Two circles meet; P1 takes the + root, P2 the - root. A miss sets fehlerSchnitt and gives
// zeros except the one coordinate of an axis-parallel common chord.
Punkt KreisSchnittP1(double x1, double y1, double x2, double y2, double r1, double r2,
                     bool& fehlerSchnitt);
Punkt KreisSchnittP2(double x1, double y1, double x2, double y2, double r1, double r2,
                     bool& fehlerSchnitt);

// Trilinear t1 : t2 : t3 to Cartesian; no such point: the message once, undefined point.
Punkt TriKart(Zustand& z, double t1, double t2, double t3);

// Line through P along u meets line through Q along v; parallel within rounding: undefined.
Punkt Geradenschnitt(Punkt P, Punkt u, Punkt Q, Punkt v);

// Direction from P to Q, undefined when the two points are too close to fix one
// (closer than toleranz::RICHTUNG of the triangle's longest side).
Punkt Richtung(const Dreieck& d, Punkt P, Punkt Q);

double laengsteSeite(const Dreieck& d);

// Distance of X from the line through P and Q, as the parameter of the perpendicular times the
// length of P-Q. The shorter |cross| / length moves the last printed digit of radii and touching
// points. Undefined for P = Q.
double abstandZurGeraden(Punkt X, Punkt P, Punkt Q);

// Two lengths count as equal when they differ by at most toleranz::GLEICHE_LAENGE of the
// larger.
bool fastGleich(double x, double y);

// The full double of pi: the 15-digit 3.14159265358979 turned a right angle into 90.0000000000001.
inline constexpr double PI = 3.141592653589793;
inline double rad(double w) {
    return (PI * w) / 180.0;
}
inline double deg(double v) {
    return (180.0 * v) / PI;
}
