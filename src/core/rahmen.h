#pragma once

// The local frame a triangle is computed in: world = 2^k * local + O, with O a vertex and the
// longest side between 1/2 and 2. A power of two keeps every mantissa, so at ordinary sizes only
// the translation can change a last digit, while nothing squares its way out of range any more.

#include "core/punkt.h"

#include <initializer_list>

struct Rahmen {
    Punkt O;
    int k = 0;

    // O at A, the largest coordinate difference of B and C to A just below 1.
    static Rahmen VonEcken(Punkt A, Punkt B, Punkt C);

    void exponentSetzen(int e);
    Punkt lokal(Punkt p) const;
    // Back to the world: points moved and scaled, vectors and lengths scaled, areas by the
    // square. What overflows, or underflows to lose its digits, is undefined.
    Punkt ort(Punkt p) const;
    Punkt vektor(Punkt p) const;
    double laenge(double w) const;
    double flaeche(double w) const;

  private:
    double faktor = 1;
    double mal(double w) const;
};

// The exponent that brings the largest of these magnitudes just below 1; 0 when there is none.
int RahmenExponent(std::initializer_list<double> werte);

// Points collinear within rounding form no triangle: `umlauf` is the cross product of two sides
// (twice the signed area), `laengste` the longest side, both in one frame.
bool Flach(double umlauf, double laengste);
