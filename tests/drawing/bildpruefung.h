#pragma once

// Looking at pixels of a drawn picture, in picture coordinates (origin bottom-left, y up).

#include "drawing/ansicht.h"

#include <QImage>
#include <QRgb>

#include <algorithm>
#include <cmath>

// How much of colour c a pixel holds when c was painted over white with some coverage:
// the coverage (0..1), or 0 if the pixel is no such blend.
inline double tinte(QRgb p, QRgb c) {
    const int pk[3] = {qRed(p), qGreen(p), qBlue(p)};
    const int ck[3] = {qRed(c), qGreen(c), qBlue(c)};
    double zaehler = 0, nenner = 0;
    for (int i = 0; i < 3; ++i) {
        zaehler += double(255 - pk[i]) * (255 - ck[i]);
        nenner += double(255 - ck[i]) * (255 - ck[i]);
    }
    if (nenner == 0) return 0;
    const double a = std::clamp(zaehler / nenner, 0.0, 1.0);
    for (int i = 0; i < 3; ++i)
        if (std::fabs(pk[i] - (a * ck[i] + (1 - a) * 255)) > 24) return 0;
    return a;
}

inline QPoint pixel(const QImage& bild, double x, double y) {
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(bild.height() - y))};
}

// The strongest ink of colour c in a rectangle of device pixels (clipped to the picture).
inline double staerksteTinte(const QImage& bild, const QRect& r, QRgb c) {
    const QRect k = r & bild.rect();
    double best = 0;
    for (int y = k.top(); y <= k.bottom(); ++y)
        for (int x = k.left(); x <= k.right(); ++x)
            best = std::max(best, tinte(bild.pixel(x, y), c));
    return best;
}

// The strongest ink of colour c within r pixels of a picture point.
inline double tinteNahe(const QImage& bild, double x, double y, QRgb c, int r = 1) {
    const QPoint m = pixel(bild, x, y);
    return staerksteTinte(bild, QRect(m.x() - r, m.y() - r, 2 * r + 1, 2 * r + 1), c);
}

// Summed coverage of colour c over the pixels of a rectangle (picture coordinates, y up).
inline double tinteSumme(const QImage& b, double x0, double y0, double x1, double y1, QRgb c) {
    double summe = 0;
    const QPoint a = pixel(b, x0, y1), e = pixel(b, x1, y0);
    for (int y = std::max(0, a.y()); y <= std::min(b.height() - 1, e.y()); ++y)
        for (int x = std::max(0, a.x()); x <= std::min(b.width() - 1, e.x()); ++x)
            summe += tinte(b.pixel(x, y), c);
    return summe;
}

inline double tinteWelt(const QImage& bild, const Ansicht& v, Punkt p, QRgb c, int r = 1) {
    return tinteNahe(bild, v.BildX(p.x), v.BildY(p.y), c, r);
}

// Largest difference of one channel between two pictures of the same size.
inline int groessterUnterschied(const QImage& a, const QImage& b) {
    int m = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            m = std::max({m, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
        }
    return m;
}

// Bounding box (device pixels) of the pixels that differ.
inline QRect unterschiede(const QImage& a, const QImage& b) {
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
    return r;
}
