#include "core/rahmen.h"

#include "core/toleranzen.h"

#include <cmath>

namespace {

// A mapped value that overflows, or underflows to lose its digits, is undefined, never infinite
// or 0.
double darstellbar(double lokal, double welt) {
    if (!std::isfinite(welt)) return NaN;
    if (lokal != 0 && std::fpclassify(welt) != FP_NORMAL) return NaN;
    return welt;
}

} // namespace

Rahmen Rahmen::VonEcken(Punkt A, Punkt B, Punkt C) {
    Rahmen r;
    r.O = A;
    const Punkt dB = B - A, dC = C - A;
    r.exponentSetzen(RahmenExponent({dB.x, dB.y, dC.x, dC.y}));
    return r;
}

void Rahmen::exponentSetzen(int e) {
    k = e;
    // Multiplying by a power of two is as exact as ldexp and far cheaper; the factor itself must
    // be a double.
    faktor = std::abs(k) <= 500 ? std::ldexp(1.0, k) : 0;
}

Punkt Rahmen::lokal(Punkt p) const {
    return {std::ldexp(p.x - O.x, -k), std::ldexp(p.y - O.y, -k)};
}

Punkt Rahmen::ort(Punkt p) const {
    const Punkt w{mal(p.x) + O.x, mal(p.y) + O.y};
    return definiert(w) ? w : undefinierterPunkt();
}

Punkt Rahmen::vektor(Punkt p) const {
    const Punkt w{mal(p.x), mal(p.y)};
    return definiert(w) ? w : undefinierterPunkt();
}

double Rahmen::laenge(double w) const {
    return darstellbar(w, mal(w));
}

double Rahmen::flaeche(double w) const {
    return darstellbar(w, faktor != 0 ? w * faktor * faktor : std::ldexp(w, 2 * k));
}

double Rahmen::mal(double w) const {
    return faktor != 0 ? w * faktor : std::ldexp(w, k);
}

int RahmenExponent(std::initializer_list<double> werte) {
    double m = 0;
    for (double w : werte) m = std::fmax(m, std::fabs(w));
    return m > 0 && std::isfinite(m) ? std::ilogb(m) + 1 : 0;
}

bool Flach(double umlauf, double laengste) {
    return !(std::fabs(umlauf) / 2 > toleranz::FLACH * laengste * laengste);
}
