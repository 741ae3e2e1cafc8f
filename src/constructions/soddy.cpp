#include "constructions/konstruktionen.h"
#include "core/toleranzen.h"

#include <cmath>

namespace {

// The point at distance r from V on the ray from V through P (r < 0: on the opposite ray).
// Direct, not by circle intersection, whose absolute tolerance fails for large coordinates.
Punkt zumPunkt(Punkt V, double r, Punkt P) {
    return V + r * ((P - V) / abstand(P, V));
}

} // namespace

void SoddyKreise(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    const double s = (d.a + d.b + d.c) / 2;
    const double F = s * e.Ri;
    const double nenner = 4 * e.Ru + e.Ri - 2 * s;
    // 4 Ru + Ri = 2 s: the outer Soddy circle is a straight line.
    const bool gerade = !(std::fabs(nenner) > toleranz::SODDY_GERADE * s);
    setze(e.AeussererSoddyRadius, gerade ? NaN : std::fabs(F / nenner));
    setze(e.InnererSoddyRadius, std::fabs(F / (4 * e.Ru + e.Ri + 2 * s)));

    const double rA = s - d.a, rB = s - d.b, rC = s - d.c;
    setze(e.SodiBera, zumPunkt(d.A, rA, e.AequiDetPunkt));
    setze(e.SodiBerb, zumPunkt(d.B, rB, e.AequiDetPunkt));
    setze(e.SodiBerc, zumPunkt(d.C, rC, e.AequiDetPunkt));

    // An enclosing outer circle touches each vertex circle on its far side.
    const double seite = gerade ? NaN : (nenner < 0 ? -1.0 : 1.0);
    setze(e.SodaBerc, zumPunkt(d.C, seite * rC, e.IsoPeriPunkt));
    setze(e.SodaBerb, zumPunkt(d.B, seite * rB, e.IsoPeriPunkt));
    setze(e.SodaBera, zumPunkt(d.A, seite * rA, e.IsoPeriPunkt));
}
