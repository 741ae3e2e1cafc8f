#include "core/geometrie.h"

#include <cmath>

double Min3(double x, double y, double z) {
    double m = x;
    if (y < m) m = y;
    if (z < m) m = z;
    return m;
}

double Max3(double x, double y, double z) {
    double m = x;
    if (y > m) m = y;
    if (z > m) m = z;
    return m;
}

namespace {

// Exact zero tests lose isosceles triangles with a horizontal base to cancellation.
bool fastNull(double w, double gegen) {
    return std::fabs(w) <= 1e-12 * std::fabs(gegen);
}

Punkt kreisSchnitt(double x1, double y1, double x2, double y2, double r1, double r2,
                   bool& fehlerSchnitt, bool plus) {
    Punkt erg;
    const double p = 2 * (x2 - x1);
    const double q = 2 * (y2 - y1);
    const double s = plus ? (y2 * y2 - y1 * y1) + ((r1 * r1 - r2 * r2) + (x2 * x2 - x1 * x1))
                          : (y2 * y2 - y1 * y1) + ((x2 * x2 - x1 * x1) + (r1 * r1 - r2 * r2));
    if (p == 0 && q == 0) {
        fehlerSchnitt = true;
        return erg;
    }
    if (fastNull(p, q)) {
        const double y = s / q;
        double d = r1 * r1 - (y - y1) * (y - y1);
        if (plus && std::fabs(d) < 1e-8) d = 0;
        erg.y = y;
        if (d < 0) {
            fehlerSchnitt = true;
            return erg;
        }
        erg.x = plus ? x1 + std::sqrt(d) : x1 - std::sqrt(d);
        return erg;
    }
    if (fastNull(q, p)) {
        const double x = s / p;
        double d = r1 * r1 - (x - x1) * (x - x1);
        if (plus && std::fabs(d) < 1e-8) d = 0;
        erg.x = x;
        if (d < 0) {
            fehlerSchnitt = true;
            return erg;
        }
        erg.y = plus ? y1 + std::sqrt(d) : y1 - std::sqrt(d);
        return erg;
    }
    const double k = s / q;
    const double K2 = (p / q) * (p / q) + 1;
    const double K1 = (y1 - k) * (p / q) * 2 + (-2 * x1);
    const double K0 = (x1 * x1 + (y1 - k) * (y1 - k)) - r1 * r1;
    double d = K1 * K1 - K0 * (K2 * 4);
    if (std::fabs(d) < 1e-8) d = 0;
    if (d < 0) {
        fehlerSchnitt = true;
        return erg;
    }
    erg.x = plus ? (std::sqrt(d) + (-K1)) / (K2 * 2) : ((-K1) - std::sqrt(d)) / (K2 * 2);
    erg.y = k - (p * erg.x) / q;
    return erg;
}

} // namespace

Punkt KreisSchnittP1(double x1, double y1, double x2, double y2, double r1, double r2,
                     bool& fehlerSchnitt) {
    return kreisSchnitt(x1, y1, x2, y2, r1, r2, fehlerSchnitt, true);
}

Punkt KreisSchnittP2(double x1, double y1, double x2, double y2, double r1, double r2,
                     bool& fehlerSchnitt) {
    return kreisSchnitt(x1, y1, x2, y2, r1, r2, fehlerSchnitt, false);
}

Punkt TriKart(Zustand& z, double t1, double t2, double t3) {
    const Dreieck& d = z.dreieck;
    const double wA = d.a * t1, wB = d.b * t2, wC = d.c * t3;
    const double n = wA + wB + wC;
    Punkt p{(wA * d.A.x + wB * d.B.x + wC * d.C.x) / n, (wA * d.A.y + wB * d.B.y + wC * d.C.y) / n};
    // A weight sum that vanishes only through rounding still gives no point.
    const double skala = std::fabs(wA) + std::fabs(wB) + std::fabs(wC);
    if (!definiert(p) || !(std::fabs(n) > 1e-14 * skala)) {
        if (z.meldungen)
            z.meldungen->zeigen("Keinen Punkt mit diesen trilinearen Koordinaten gefunden!");
        return undefinierterPunkt();
    }
    return p;
}

Punkt Geradenschnitt(Punkt P, Punkt u, Punkt Q, Punkt v) {
    const double d = u.x * v.y - u.y * v.x;
    if (!(std::fabs(d) > 1e-12 * betrag(u) * betrag(v))) return undefinierterPunkt();
    Punkt erg;
    erg.x = (P.y * u.x * v.x - Q.y * u.x * v.x - P.x * u.y * v.x + Q.x * u.x * v.y) / d;
    erg.y = (-Q.y * u.y * v.x + (P.y * u.x + (Q.x - P.x) * u.y) * v.y) / d;
    if (!definiert(erg)) return undefinierterPunkt();
    return erg;
}

double laengsteSeite(const Dreieck& d) {
    return Max3(d.a, d.b, d.c);
}

Punkt Richtung(const Dreieck& d, Punkt P, Punkt Q) {
    const Punkt u = Q - P;
    if (!(betrag(u) >= 1e-12 * laengsteSeite(d))) return undefinierterPunkt();
    return u;
}

bool fastGleich(double x, double y) {
    return std::fabs(x - y) <= 1e-9 * std::fmax(std::fabs(x), std::fabs(y));
}
