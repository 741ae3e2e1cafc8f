#include "constructions/bausteine.h"
#include "constructions/konstruktionen.h"

#include <cmath>

namespace {

// Of the two points where the line from V through P meets the circle (K, r), the one farther
// along V -> P.
Punkt fernerSchnitt(Punkt V, Punkt P, Punkt K, double r) {
    const Punkt D = P - V;
    const double p = skalar(D, K - V);
    const double q = skalar(D, D);
    const double e = skalar(K - V, K - V) - r * r;
    const double t = (2 * p + std::sqrt(4 * p * p - 4 * q * e)) / (2 * q);
    return V + t * D;
}

} // namespace

void ApollTangentialKreis(Zustand& z) {
    const Dreieck& d = z.dreieck;
    const Laufwerte& l = z.lauf;
    Ergebnisse& e = z.e;
    const double al = l.alphaRad, be = l.betaRad, ga = l.gammaRad;
    setze(e.ApollPunkt, TriKart(z, std::pow(std::sin(al) * std::cos(be / 2 - ga / 2), 2),
                                std::pow(std::sin(be) * std::cos(ga / 2 - al / 2), 2),
                                std::pow(std::sin(ga) * std::cos(al / 2 - be / 2), 2)));
    setze(e.ApoTKa, fernerSchnitt(d.A, e.ApollPunkt, e.AnKa, e.AnRa));
    setze(e.ApoTKb, fernerSchnitt(d.B, e.ApollPunkt, e.AnKb, e.AnRb));
    setze(e.ApoTKc, fernerSchnitt(d.C, e.ApollPunkt, e.Ankc, e.AnRc));
    // Centre of the circle through the three touch points: two perpendicular bisectors meet.
    const Punkt m1 = (e.ApoTKa + e.ApoTKb) / 2, m2 = (e.ApoTKb + e.ApoTKc) / 2;
    setze(e.ApollTangKreis,
          Geradenschnitt(m1, senkrecht(e.ApoTKa, e.ApoTKb), m2, senkrecht(e.ApoTKb, e.ApoTKc)));
    setze(e.ApollTangRadius, abstand(e.ApollTangKreis, e.ApoTKa));
}
