#include "drawing/farben.h"

#include <algorithm>
#include <cmath>

namespace {

double leuchtdichte(QRgb c) {
    auto linear = [](int k) {
        const double v = k / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

QRgb abgedunkelt(QRgb c, int anteil) {
    auto k = [anteil](int v) { return (v * anteil + 127) / 255; };
    return qRgb(k(qRed(c)), k(qGreen(c)), k(qBlue(c)));
}

} // namespace

QColor paletteFarbe(int index) {
    return QColor(pal(index));
}

double Kontrast(QRgb a, QRgb b) {
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb AufWeissLesbar(QRgb farbe) {
    constexpr double NOETIG = 4.5;
    const QRgb weiss = qRgb(255, 255, 255);
    if (Kontrast(farbe, weiss) >= NOETIG) return qRgb(qRed(farbe), qGreen(farbe), qBlue(farbe));
    // The largest share of the colour that is dark enough; black (share 0) always is.
    int lo = 0, hi = 255;
    while (hi - lo > 1) {
        const int m = (lo + hi) / 2;
        (Kontrast(abgedunkelt(farbe, m), weiss) >= NOETIG ? lo : hi) = m;
    }
    return abgedunkelt(farbe, lo);
}
