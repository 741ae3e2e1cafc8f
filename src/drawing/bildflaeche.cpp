#include "bildflaeche.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double PI = 3.14159265358979323846;

bool endlich(double a, double b) {
    return std::isfinite(a) && std::isfinite(b);
}

// Liang-Barsky on the segment m + s*d, s in [s0, s1]; narrows s0, s1 to the rectangle.
bool klippen(double mx, double my, double dx, double dy, double xlo, double xhi, double ylo,
             double yhi, double& s0, double& s1) {
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {mx - xlo, xhi - mx, my - ylo, yhi - my};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            s0 = std::max(s0, r);
        else
            s1 = std::min(s1, r);
        if (s0 > s1) return false;
    }
    return true;
}

// Lines exactly along an axis land on whole pixels, so grid, axes and such sides stay sharp.
double einrasten(double v, int breite) {
    return breite % 2 ? std::floor(v) + 0.5 : std::round(v);
}

} // namespace

Zeichenflaeche::Zeichenflaeche(QPaintDevice& geraet, double breite, double hoehe, Stift& stift)
    : maler_(&geraet), breite_(breite), hoehe_(hoehe), stift_(stift), font_(schrift(stift.schrift)),
      schriftPunkte_(stift.schrift), metrik_(font_, &geraet) {
    maler_.setRenderHint(QPainter::Antialiasing, true);
    maler_.setRenderHint(QPainter::TextAntialiasing, true);
    maler_.setClipRect(QRectF(0, 0, breite_, hoehe_));
}

QFont Zeichenflaeche::schrift(double punkte) {
    QFont f;
    f.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
    f.setStyleHint(QFont::SansSerif);
    // Picture coordinates are pixels on every device; sizes count at the classic 96 dpi.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(punkte * 96.0 / 72.0))));
    return f;
}

void Zeichenflaeche::stiftSetzen(int breite) {
    QPen pen(QColor(stift_.farbe), std::max(1, breite), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    maler_.setPen(pen);
    maler_.setBrush(Qt::NoBrush);
}

bool Zeichenflaeche::imRand(double x, double y, double rand) const {
    return x >= -rand && x <= breite_ + rand && y >= -rand && y <= hoehe_ + rand;
}

void Zeichenflaeche::textPosition(double x, double y) {
    stift_.textX = x;
    stift_.textY = y;
}

void Zeichenflaeche::setzePunkt(double x, double y) {
    if (!endlich(x, y)) return;
    stift_.x = x;
    stift_.y = y;
    if (!imRand(x, y, stift_.breite)) return;
    stiftSetzen(stift_.breite);
    maler_.drawPoint(geraet(x, y));
}

void Zeichenflaeche::setzePunkte(const std::vector<QPointF>& punkte) {
    std::vector<QPointF> sichtbar;
    sichtbar.reserve(punkte.size());
    QPointF letzter(NAN, NAN);
    for (const QPointF& p : punkte) {
        if (!endlich(p.x(), p.y())) continue;
        stift_.x = p.x();
        stift_.y = p.y();
        if (!imRand(p.x(), p.y(), stift_.breite)) continue;
        // A dot on the very same spot again changes nothing visible.
        const QPointF g = geraet(p.x(), p.y());
        if (g == letzter) continue;
        letzter = g;
        sichtbar.push_back(g);
    }
    if (sichtbar.empty()) return;
    stiftSetzen(stift_.breite);
    maler_.drawPoints(sichtbar.data(), static_cast<int>(sichtbar.size()));
}

void Zeichenflaeche::linieZu(double x, double y) {
    if (!endlich(x, y)) return;
    const double x0 = stift_.x, y0 = stift_.y;
    linie(x0, y0, x, y);
}

void Zeichenflaeche::linie(double x1, double y1, double x2, double y2) {
    if (!endlich(x1, y1) || !endlich(x2, y2)) return;
    stift_.x = x2;
    stift_.y = y2;
    strich(x1 / 2 + x2 / 2, y1 / 2 + y2 / 2, x1 / 2 - x2 / 2, y1 / 2 - y2 / 2);
}

void Zeichenflaeche::linieMitte(double mx, double my, double hx, double hy) {
    if (!endlich(mx, my) || !endlich(hx, hy)) return;
    const double ex = mx - hx, ey = my - hy;
    if (endlich(ex, ey)) {
        stift_.x = ex;
        stift_.y = ey;
    }
    strich(mx, my, hx, hy);
}

void Zeichenflaeche::strich(double mx, double my, double hx, double hy) {
    if (!endlich(mx, my) || !endlich(hx, hy)) return;
    const double rand = 2.0 + stift_.breite;
    double s0 = -1, s1 = 1;
    if (!klippen(mx, my, hx, hy, -rand, breite_ + rand, -rand, hoehe_ + rand, s0, s1)) return;
    double ax = mx + s1 * hx, ay = my + s1 * hy, bx = mx + s0 * hx, by = my + s0 * hy;
    if (hx == 0) ax = bx = einrasten(ax, stift_.breite);
    if (hy == 0) ay = by = hoehe_ - einrasten(hoehe_ - ay, stift_.breite);
    stiftSetzen(stift_.breite);
    maler_.drawLine(geraet(ax, ay), geraet(bx, by));
}

void Zeichenflaeche::flaeche(double x1, double y1, double x2, double y2) {
    if (!endlich(x1, y1) || !endlich(x2, y2)) return;
    const QRectF r = QRectF(geraet(x1, y1), geraet(x2, y2)).normalized();
    maler_.fillRect(r.intersected(QRectF(0, 0, breite_, hoehe_)), QColor(stift_.farbe));
}

void Zeichenflaeche::kreis(double x, double y, double r) {
    if (!endlich(x, y) || !std::isfinite(r) || r < 0) return;
    stift_.x = x;
    stift_.y = y;
    const double rand = 2.0 + stift_.breite;
    const double xlo = -rand, xhi = breite_ + rand, ylo = -rand, yhi = hoehe_ + rand;
    // Nearest and farthest point of the picture: the outline misses it when the picture lies
    // wholly outside or wholly inside the circle.
    const double nx = std::clamp(x, xlo, xhi) - x, ny = std::clamp(y, ylo, yhi) - y;
    const double fx = std::max(std::fabs(x - xlo), std::fabs(x - xhi));
    const double fy = std::max(std::fabs(y - ylo), std::fabs(y - yhi));
    if (std::hypot(nx, ny) > r || std::hypot(fx, fy) < r) return;
    stiftSetzen(stift_.breite);
    const double diagonale = std::hypot(xhi - xlo, yhi - ylo);
    if (r <= 2 * diagonale) {
        maler_.drawEllipse(geraet(x, y), r, r);
        return;
    }
    // A huge circle: only the short arc across the picture, as a fine polyline. The centre then
    // lies far outside, so the picture's corners span less than half a turn.
    const double mitte = std::atan2((ylo + yhi) / 2 - y, (xlo + xhi) / 2 - x);
    double lo = 0, hi = 0;
    for (double cx : {xlo, xhi})
        for (double cy : {ylo, yhi}) {
            double w = std::atan2(cy - y, cx - x) - mitte;
            w = std::remainder(w, 2 * PI);
            lo = std::min(lo, w);
            hi = std::max(hi, w);
        }
    const int n = 256;
    std::vector<QPointF> bogen;
    bogen.reserve(n + 1);
    for (int i = 0; i <= n; ++i) {
        const double w = mitte + lo + (hi - lo) * i / n;
        bogen.push_back(geraet(x + r * std::cos(w), y + r * std::sin(w)));
    }
    maler_.drawPolyline(bogen.data(), static_cast<int>(bogen.size()));
}

void Zeichenflaeche::text(const QString& t) {
    if (stift_.schrift != schriftPunkte_) {
        schriftPunkte_ = stift_.schrift;
        font_ = schrift(schriftPunkte_);
        metrik_ = QFontMetricsF(font_, maler_.device());
    }
    const QFontMetricsF& fm = metrik_;
    const double x = stift_.textX, y = stift_.textY;
    stift_.textY = y - fm.height();
    stift_.textX = 0;
    if (!endlich(x, y)) return;
    if (y < -fm.height() || y > hoehe_ + fm.height() || x > breite_) return;
    if (x + fm.horizontalAdvance(t) < 0) return;
    maler_.setFont(font_);
    maler_.setPen(QColor(stift_.farbe));
    maler_.drawText(QPointF(x, hoehe_ - y + fm.ascent()), t);
}

void Zeichenflaeche::loeschen(QRgb farbe) {
    maler_.save();
    maler_.setClipping(false);
    maler_.setCompositionMode(QPainter::CompositionMode_Source);
    maler_.fillRect(QRectF(0, 0, breite_, hoehe_), QColor(farbe));
    maler_.restore();
}

Bild::Bild(int breite, int hoehe)
    : bild_(std::max(1, breite), std::max(1, hoehe), QImage::Format_RGB32) {
    bild_.fill(Qt::white);
}

void Bild::loeschen() {
    bild_.fill(Qt::white);
}
