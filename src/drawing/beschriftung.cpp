/*
 * Places label cells greedily, in the order given: each label tries its usual cell, then three
 * rings of eight compass positions, and takes the first position of cost zero or else the
 * cheapest. Each cell placed joins the obstacles for the labels after it.
 */
#include "drawing/beschriftung.h"

#include <algorithm>
#include <limits>

namespace {

// Area shared by two rectangles; 0 when they are apart or only touch.
double ueberlappung(const QRectF& a, const QRectF& b) {
    const double w = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return w > 0 && h > 0 ? w * h : 0;
}

} // namespace

QRectF Textzelle(QPointF ecke, QSizeF groesse) {
    return {ecke.x(), ecke.y() - groesse.height(), groesse.width(), groesse.height()};
}

std::vector<QRectF> BeschriftungenPlatzieren(const std::vector<Beschriftung>& namen,
                                             const std::vector<QRectF>& hindernisse, QSizeF bild) {
    std::vector<QRectF> belegt = hindernisse;
    std::vector<QRectF> zellen;
    zellen.reserve(namen.size());
    const QRectF innen(0, 0, bild.width(), bild.height());
    // East first, then round the point counter-clockwise.
    constexpr int RICHTUNG[8][2] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                    {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (const Beschriftung& n : namen) {
        const double w = n.groesse.width(), h = n.groesse.height();
        std::vector<QRectF> plaetze{Textzelle(n.ecke, n.groesse)};
        for (int ring = 1; ring <= 3; ++ring) {
            // Ring distances by example, with abstand 4 and height 12: 4, then 2 * 4 + 12 = 20,
            // then 3 * 4 + 24 = 36.
            const double a = ring * n.abstand + (ring - 1) * h;
            for (const auto& r : RICHTUNG) {
                // A positive direction puts the cell's near edge a beyond the point, a negative
                // one its far edge, and zero centres the cell on the point.
                const double x = r[0] > 0   ? n.punkt.x() + a
                                 : r[0] < 0 ? n.punkt.x() - a - w
                                            : n.punkt.x() - w / 2;
                const double y = r[1] > 0   ? n.punkt.y() + a
                                 : r[1] < 0 ? n.punkt.y() - a - h
                                            : n.punkt.y() - h / 2;
                plaetze.emplace_back(x, y, w, h);
            }
        }
        QRectF beste = plaetze.front();
        double wenigste = std::numeric_limits<double>::infinity();
        for (const QRectF& p : plaetze) {
            // Cost is the area outside the picture plus the overlap with each placed cell and
            // obstacle, overlaps with several adding up.
            double kosten = w * h - ueberlappung(p, innen);
            for (const QRectF& b : belegt) kosten += ueberlappung(p, b);
            // The part outside comes as a difference of areas: rounding must not count.
            if (kosten < 1e-6 * w * h) kosten = 0;
            if (kosten < wenigste) {
                wenigste = kosten;
                beste = p;
            }
            // Stopping at the first free place makes earlier places win ties.
            if (kosten <= 0) break;
        }
        zellen.push_back(beste);
        belegt.push_back(beste);
    }
    return zellen;
}
