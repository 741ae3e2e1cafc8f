#include "core/geometrie.h"

#include "core/toleranzen.h"

#include <cmath>
#include <utility>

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

void wurzelOrdnung(Punkt& P1, Punkt& P2) {
    const bool senkrechtUebereinander =
        std::fabs(P1.x - P2.x) <= toleranz::LOTRECHT * abstand(P1, P2);
    if (senkrechtUebereinander ? P2.y > P1.y : P2.x > P1.x) std::swap(P1, P2);
}

namespace {

Punkt skaliert(Punkt p, int k) {
    return {std::ldexp(p.x, k), std::ldexp(p.y, k)};
}

} // namespace

Schnittpunkte kreisSchnitt(Punkt M1, double r1, Punkt M2, double r2) {
    // Far from 1, in units of a power of two near the largest magnitude: exact, and no square
    // leaves the range of doubles for circles of any size. Near 1 the same bits come out without
    // the scaling, which the pipeline's local frame makes the usual case.
    const double m = std::fmax(std::fmax(std::fmax(std::fabs(M1.x), std::fabs(M1.y)),
                                         std::fmax(std::fabs(M2.x), std::fabs(M2.y))),
                               std::fmax(std::fabs(r1), std::fabs(r2)));
    const int e = m > 0 && std::isfinite(m) ? std::ilogb(m) : 0;
    const int k = std::abs(e) > 300 ? e : 0;
    if (k != 0) {
        M1 = skaliert(M1, -k);
        M2 = skaliert(M2, -k);
        r1 = std::ldexp(r1, -k);
        r2 = std::ldexp(r2, -k);
    }

    Schnittpunkte s;
    const double d = abstand(M1, M2);
    const double groesste = std::fmax(d, std::fmax(r1, r2));
    if (!(d > toleranz::KONZENTRISCH * groesste)) return s;
    const Punkt u = (M2 - M1) / d;
    const double t = (d * d + (r1 - r2) * (r1 + r2)) / (2 * d);
    const Punkt F = M1 + t * u;
    s.F = k != 0 ? skaliert(F, k) : F;
    double h2 = (r1 - t) * (r1 + t);
    if (h2 < 0 && h2 >= -toleranz::BERUEHREND * groesste * groesste) h2 = 0;
    if (!(h2 >= 0)) return s;
    const double h = std::sqrt(h2);
    const Punkt n{-u.y, u.x};
    Punkt P1 = F + h * n, P2 = F - h * n;
    wurzelOrdnung(P1, P2);
    if (k != 0) {
        P1 = skaliert(P1, k);
        P2 = skaliert(P2, k);
    }
    if (!definiert(P1) || !definiert(P2)) return s;
    s.anzahl = h2 == 0 ? 1 : 2;
    s.P1 = P1;
    s.P2 = P2;
    return s;
}

namespace {

Punkt schnittPunkt(double x1, double y1, double x2, double y2, double r1, double r2,
                   bool& fehlerSchnitt, bool plus) {
    const Schnittpunkte s = kreisSchnitt({x1, y1}, r1, {x2, y2}, r2);
    if (s.anzahl > 0) return plus ? s.P1 : s.P2;
    fehlerSchnitt = true;
    const double p = std::fabs(x2 - x1), q = std::fabs(y2 - y1);
    if (!definiert(s.F) || (p == 0 && q == 0)) return {0, 0};
    if (p <= toleranz::ACHSENPARALLEL * q) return {0, s.F.y};
    if (q <= toleranz::ACHSENPARALLEL * p) return {s.F.x, 0};
    return {0, 0};
}

} // namespace

Punkt KreisSchnittP1(double x1, double y1, double x2, double y2, double r1, double r2,
                     bool& fehlerSchnitt) {
    return schnittPunkt(x1, y1, x2, y2, r1, r2, fehlerSchnitt, true);
}

Punkt KreisSchnittP2(double x1, double y1, double x2, double y2, double r1, double r2,
                     bool& fehlerSchnitt) {
    return schnittPunkt(x1, y1, x2, y2, r1, r2, fehlerSchnitt, false);
}

Punkt TriKart(Zustand& z, double t1, double t2, double t3) {
    setze(z.lauf.TrilinA, t1);
    setze(z.lauf.TrilinB, t2);
    setze(z.lauf.TrilinC, t3);
    const Dreieck& d = z.dreieck;
    const double wA = d.a * t1, wB = d.b * t2, wC = d.c * t3;
    const double n = wA + wB + wC;
    Punkt p{(wA * d.A.x + wB * d.B.x + wC * d.C.x) / n, (wA * d.A.y + wB * d.B.y + wC * d.C.y) / n};
    // A weight sum that vanishes only through rounding still gives no point.
    const double skala = std::fabs(wA) + std::fabs(wB) + std::fabs(wC);
    if (!definiert(p) || !(std::fabs(n) > toleranz::GEWICHTSSUMME * skala)) {
        if (z.meldungen)
            z.meldungen->melden(
                {KERN_TEXT("Kern", "Keinen Punkt mit diesen trilinearen Koordinaten gefunden!")});
        return undefinierterPunkt();
    }
    return p;
}

Punkt Geradenschnitt(Punkt P, Punkt u, Punkt Q, Punkt v) {
    const double d = u.x * v.y - u.y * v.x;
    if (!(std::fabs(d) > toleranz::PARALLEL * betrag(u) * betrag(v))) return undefinierterPunkt();
    Punkt erg;
    erg.x = (P.y * u.x * v.x - Q.y * u.x * v.x - P.x * u.y * v.x + Q.x * u.x * v.y) / d;
    erg.y = (-Q.y * u.y * v.x + (P.y * u.x + (Q.x - P.x) * u.y) * v.y) / d;
    if (!definiert(erg)) return undefinierterPunkt();
    return erg;
}

double laengsteSeite(const Dreieck& d) {
    return Max3(d.a, d.b, d.c);
}

double abstandZurGeraden(Punkt X, Punkt P, Punkt Q) {
    const double n = kreuz(Q - P, X - P) / skalar(Q - P, Q - P);
    return std::fabs(n) * abstand(Q, P);
}

Punkt Richtung(const Dreieck& d, Punkt P, Punkt Q) {
    const Punkt u = Q - P;
    if (!(betrag(u) >= toleranz::RICHTUNG * laengsteSeite(d))) return undefinierterPunkt();
    return u;
}

bool fastGleich(double x, double y) {
    return std::fabs(x - y) <= toleranz::GLEICHE_LAENGE * std::fmax(std::fabs(x), std::fabs(y));
}
