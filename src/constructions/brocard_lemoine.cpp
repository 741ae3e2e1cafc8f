#include "constructions/bausteine.h"
#include "constructions/konstruktionen.h"

#include <cmath>

namespace {

// Foot of the symmedian from the vertex opposite P-Q: weights are the squares of the sides at
// that vertex, each on the far end.
Punkt symmedianFuss(Punkt P, double p2, Punkt Q, double q2) {
    return (p2 * P + q2 * Q) / (p2 + q2);
}

} // namespace

void Brocard(Zustand& z) {
    const Dreieck& d = z.dreieck;
    const Laufwerte& l = z.lauf;
    Ergebnisse& e = z.e;
    const double w = std::atan(
        1 / (1 / std::tan(l.alphaRad) + 1 / std::tan(l.betaRad) + 1 / std::tan(l.gammaRad)));
    setze(e.omega, (180 * w) / PI);
    const double theta = l.Umlauf * w;
    const double c = std::cos(theta), s = std::sin(theta);
    setze(e.BrocPre, Geradenschnitt(d.A, drehe(d.B - d.A, c, s), d.B, drehe(d.C - d.B, c, s)));
    const double U = l.Umlauf;
    setze(e.BrocPli,
          Geradenschnitt(d.A, drehe(U * (d.C - d.A), c, -s), d.B, drehe(U * (d.A - d.B), c, -s)));
}

void Lemoine(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    const double a2 = d.a * d.a, b2 = d.b * d.b, c2 = d.c * d.c;
    setze(e.SymFa, symmedianFuss(d.B, b2, d.C, c2));
    setze(e.SymFb, symmedianFuss(d.C, c2, d.A, a2));
    setze(e.SymFc, symmedianFuss(d.A, a2, d.B, b2));
    setze(e.LemoinePunkt, Geradenschnitt(d.A, e.SymFa - d.A, d.B, e.SymFb - d.B));
    const Punkt K = e.LemoinePunkt;
    setze(e.LemoinePac, Geradenschnitt(K, d.B - d.C, d.A, d.B - d.A));
    setze(e.LemoinePab, Geradenschnitt(K, d.B - d.C, d.A, d.C - d.A));
    setze(e.LemoinePba, Geradenschnitt(K, d.A - d.C, d.B, d.C - d.B));
    setze(e.LemoinePbc, Geradenschnitt(K, d.A - d.C, d.A, d.B - d.A));
    setze(e.LemoinePca, Geradenschnitt(K, d.A - d.B, d.B, d.C - d.B));
    setze(e.LemoinePcb, Geradenschnitt(K, d.A - d.B, d.A, d.C - d.A));
    setze(e.LemoineKreis, mitte(K, e.Mu));
    setze(e.LemoineRadius, abstand(e.LemoineKreis, e.LemoinePac));
}

void BrocardKreis(Zustand& z) {
    Ergebnisse& e = z.e;
    // The circle on the diameter Mu-K; unlike an intersection it exists when Mu = K.
    setze(e.BrocardKreis, mitte(e.Mu, e.LemoinePunkt));
    setze(e.BrocardRadius, abstand(e.Mu, e.LemoinePunkt) / 2);
}

void CosymmedD(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    setze(e.CoA, zweiterSchnitt(d.A, e.SymFa, e.Mu, e.Ru));
    setze(e.CoB, zweiterSchnitt(d.B, e.SymFb, e.Mu, e.Ru));
    setze(e.CoC, zweiterSchnitt(d.C, e.SymFc, e.Mu, e.Ru));
}
