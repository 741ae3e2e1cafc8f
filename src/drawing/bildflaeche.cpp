#include "drawing/bildflaeche.h"

#include "core/toleranzen.h"
#include "drawing/klippen.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <unordered_set>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

constexpr double PI = 3.14159265358979323846;

bool endlich(double a, double b) {
    return std::isfinite(a) && std::isfinite(b);
}

// The points a polyline needs: a point is left out when the line from the last one kept to a
// later one passes within `toleranz` of it, running on without turning back. Loci are refined far
// below a pixel near their jumps and a slow drag leaves its trace dense; most of their points add
// nothing but cost. In one pass: the directions from the last point kept that pass close enough
// to every point left out form a narrowing cone. A point that is not finite stays, as a break.
std::vector<QPointF> vereinfacht(const std::vector<QPointF>& punkte, double toleranz) {
    std::vector<QPointF> aus;
    const size_t n = punkte.size();
    size_t i = 0;
    while (i < n) {
        const QPointF a = punkte[i++];
        aus.push_back(a);
        if (!endlich(a.x(), a.y())) continue;
        bool kegel = false, gebrochen = false;
        double lox = 0, loy = 0, hix = 0, hiy = 0, weit = 0;
        size_t letzter = n;
        for (; i < n && endlich(punkte[i].x(), punkte[i].y()); letzter = i++) {
            const double vx = punkte[i].x() - a.x(), vy = punkte[i].y() - a.y();
            const double d2 = vx * vx + vy * vy;
            const double d = std::isfinite(d2) ? std::sqrt(d2) : std::hypot(vx, vy);
            // Beyond the doubles no direction is known: the point is kept.
            if (!std::isfinite(d) || d < weit - toleranz) {
                gebrochen = true;
                break;
            }
            if (d <= toleranz) continue;
            const double ux = vx / d, uy = vy / d, sn = toleranz / d, cs = std::sqrt(1 - sn * sn);
            if (kegel && !(lox * uy - loy * ux >= 0 && ux * hiy - uy * hix >= 0)) {
                gebrochen = true;
                break;
            }
            // The cone of this point: its direction turned both ways by the angle whose sine is sn.
            const double ax = ux * cs + uy * sn, ay = uy * cs - ux * sn;
            const double bx = ux * cs - uy * sn, by = uy * cs + ux * sn;
            if (!kegel || lox * ay - loy * ax > 0) {
                lox = ax;
                loy = ay;
            }
            if (!kegel || bx * hiy - by * hix > 0) {
                hix = bx;
                hiy = by;
            }
            kegel = true;
            weit = std::max(weit, d);
        }
        if (letzter == n) continue;
        // The last point that fits starts the next line, or ends this run.
        if (gebrochen)
            i = letzter;
        else
            aus.push_back(punkte[letzter]);
    }
    return aus;
}

// Lines exactly along an axis land on whole pixels, so grid, axes and such sides stay sharp.
double einrasten(double v, int breite) {
    return breite % 2 ? std::floor(v) + 0.5 : std::round(v);
}

} // namespace

Zeichenflaeche::Zeichenflaeche(QPaintDevice& geraet, double breite, double hoehe, Stift& stift,
                               Textspeicher* texte, Helfer* helfer)
    : eigener_(std::make_unique<QPainter>(&geraet)), maler_(*eigener_), fremd_(false),
      breite_(breite), hoehe_(hoehe), stift_(stift), font_(schrift(stift.schrift)),
      schriftPunkte_(stift.schrift), metrik_(font_, &geraet),
      texte_(geraet.devType() == QInternal::Image ? texte : nullptr) {
    maler_.setRenderHint(QPainter::Antialiasing, true);
    maler_.setRenderHint(QPainter::TextAntialiasing, true);
    maler_.setClipRect(QRectF(0, 0, breite_, hoehe_));
    if (geraet.devType() == QInternal::Image) {
        QImage& bild = static_cast<QImage&>(geraet);
        // After the painter has begun: the picture is then detached and stays where it is.
        // With a text store the picture is drawn anew again and again: collected, and drawn at
        // once when done.
        if (bild.format() == QImage::Format_RGB32)
            raster_.emplace(bild, static_cast<int>(std::floor(breite_)),
                            static_cast<int>(std::floor(hoehe_)), texte_ != nullptr, helfer);
    }
}

Zeichenflaeche::Zeichenflaeche(QPainter& maler, double breite, double hoehe, Stift& stift)
    : maler_(maler), fremd_(true), breite_(breite), hoehe_(hoehe), stift_(stift),
      font_(schrift(stift.schrift)), schriftPunkte_(stift.schrift), metrik_(font_, maler.device()),
      texte_(nullptr) {
    maler_.save();
    maler_.setRenderHint(QPainter::Antialiasing, true);
    maler_.setRenderHint(QPainter::TextAntialiasing, true);
    maler_.setClipRect(QRectF(0, 0, breite_, hoehe_), Qt::IntersectClip);
}

Zeichenflaeche::~Zeichenflaeche() {
    if (fremd_) maler_.restore();
}

Zeichenflaeche::Zeichenflaeche(Bild& bild)
    : Zeichenflaeche(bild.bitmap(), bild.bitmap().width(), bild.bitmap().height(), bild.stift(),
                     &bild.texte(), bild.helfer()) {}

QFont Zeichenflaeche::schrift(double punkte) {
    QFont f;
    f.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
    f.setStyleHint(QFont::SansSerif);
    // Picture coordinates are pixels on every device; font sizes in points count at 96 pixels
    // per inch.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(punkte * 96.0 / 72.0))));
    return f;
}

void Zeichenflaeche::stiftSetzen(int breite) {
    breite = std::max(1, breite);
    // A pen change costs the painter more than a short line; most lines share the last pen.
    if (stiftGesetzt_ && breite == gesetzteBreite_ && stift_.farbe == gesetzteFarbe_) return;
    // Square caps: round ones make Qt's stroker many times slower on wide lines, and a square
    // cap closes the corners of outlines drawn segment by segment just as well.
    maler_.setPen(QPen(QColor(stift_.farbe), breite, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    maler_.setBrush(Qt::NoBrush);
    stiftGesetzt_ = true;
    gesetzteBreite_ = breite;
    gesetzteFarbe_ = stift_.farbe;
}

bool Zeichenflaeche::imRand(double x, double y, double rand) const {
    return x >= -rand && x <= breite_ + rand && y >= -rand && y <= hoehe_ + rand;
}

void Zeichenflaeche::textPosition(double x, double y) {
    stift_.textX = x;
    stift_.textY = y;
}

void Zeichenflaeche::setzePunkt(double x, double y) {
    setzePunkte({QPointF(x, y)});
}

// Dots of width 3 and more are round and smooth. Narrower ones are squares of whole pixels, the
// pen's width wide: a curve of thousands of such dots then costs little, and a dot set twice on
// the same pixels is set once.
void Zeichenflaeche::setzePunkte(const std::vector<QPointF>& punkte) {
    const int b = std::max(1, stift_.breite);
    std::vector<QPointF> rund;
    std::vector<QRect> kaestchen;
    std::unordered_set<uint64_t> gesetzt;
    for (const QPointF& p : punkte) {
        // An undefined dot leaves the pen undefined: no line may start from the last good one.
        stift_.x = p.x();
        stift_.y = p.y();
        if (!endlich(p.x(), p.y())) continue;
        if (!imRand(p.x(), p.y(), b)) continue;
        const QPointF g = geraet(p.x(), p.y());
        if (b >= 3) {
            rund.push_back(g);
            continue;
        }
        const int px = static_cast<int>(std::floor(g.x() - (b - 1) / 2.0));
        const int py = static_cast<int>(std::floor(g.y() - (b - 1) / 2.0));
        // Within a pen's width of the picture: both fit in 32 bits, negative ones included.
        const uint64_t schluessel =
            (uint64_t{static_cast<uint32_t>(px)} << 32) | static_cast<uint32_t>(py);
        if (gesetzt.insert(schluessel).second) kaestchen.emplace_back(px, py, b, b);
    }
    if (!rund.empty() && !texte_) {
        maler_.setPen(QPen(QColor(stift_.farbe), b, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        stiftGesetzt_ = false;
        maler_.drawPoints(rund.data(), static_cast<int>(rund.size()));
    } else if (!rund.empty()) {
        // On a raster picture a round dot is stamped, rendered once per colour and per half-pixel
        // phase, instead of being stroked anew each time.
        const int rand = b / 2 + 2;
        for (const QPointF& g : rund) {
            const double hx = std::round(g.x() * 2) / 2, hy = std::round(g.y() * 2) / 2;
            const double ix = std::floor(hx), iy = std::floor(hy);
            // Width, colour and the two phases; widths stay far below 2^16.
            const uint64_t schluessel = (uint64_t{static_cast<uint16_t>(b)} << 34) |
                                        (uint64_t{stift_.farbe} << 2) | (uint64_t{hx != ix} << 1) |
                                        uint64_t{hy != iy};
            auto it = texte_->punkte.constFind(schluessel);
            if (it == texte_->punkte.constEnd()) {
                QImage s(2 * rand + 1, 2 * rand + 1, QImage::Format_ARGB32_Premultiplied);
                s.fill(Qt::transparent);
                QPainter p(&s);
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setPen(QPen(QColor(stift_.farbe), b, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawPoint(QPointF(rand + hx - ix, rand + hy - iy));
                p.end();
                it = texte_->punkte.insert(schluessel, Stempel(s));
            }
            const QPoint ecke(static_cast<int>(ix) - rand, static_cast<int>(iy) - rand);
            if (raster_)
                raster_->stempeln(ecke.x(), ecke.y(), *it);
            else
                maler_.drawImage(ecke, it->bild);
        }
    }
    if (!kaestchen.empty() && raster_) {
        for (const QRect& k : kaestchen)
            raster_->flaeche(k.x(), k.y(), k.x() + b, k.y() + b, stift_.farbe);
    } else if (!kaestchen.empty()) {
        maler_.save();
        maler_.setRenderHint(QPainter::Antialiasing, false);
        maler_.setPen(Qt::NoPen);
        maler_.setBrush(QColor(stift_.farbe));
        maler_.drawRects(kaestchen.data(), static_cast<int>(kaestchen.size()));
        maler_.restore();
    }
}

void Zeichenflaeche::linieZu(double x, double y) {
    const double x0 = stift_.x, y0 = stift_.y;
    linie(x0, y0, x, y);
}

// The pen moves to the end even when it is undefined, so the next linieZu draws nothing.
void Zeichenflaeche::linie(double x1, double y1, double x2, double y2) {
    stift_.x = x2;
    stift_.y = y2;
    if (!endlich(x1, y1) || !endlich(x2, y2)) return;
    strich(x1 / 2 + x2 / 2, y1 / 2 + y2 / 2, x1 / 2 - x2 / 2, y1 / 2 - y2 / 2);
}

void Zeichenflaeche::linieMitte(double mx, double my, double hx, double hy) {
    stift_.x = mx - hx;
    stift_.y = my - hy;
    if (!endlich(mx, my) || !endlich(hx, hy)) return;
    strich(mx, my, hx, hy);
}

void Zeichenflaeche::strich(double mx, double my, double hx, double hy) {
    if (!endlich(mx, my) || !endlich(hx, hy)) return;
    const double rand = 2.0 + stift_.breite;
    double s0 = -1, s1 = 1;
    if (!klippen(mx, my, hx, hy, -rand, breite_ + rand, -rand, hoehe_ + rand, s0, s1)) return;
    double ax = mx + s1 * hx, ay = my + s1 * hy, bx = mx + s0 * hx, by = my + s0 * hy;
    // Along an axis up to rounding (a point on an axis computed to 1e-16 off it) counts as along
    // it: the drawing must not depend on such noise.
    const bool senkrecht = std::fabs(ax - bx) <= toleranz::ACHSE_PIXEL,
               waagrecht = std::fabs(ay - by) <= toleranz::ACHSE_PIXEL;
    if (senkrecht) ax = bx = einrasten((ax + bx) / 2, stift_.breite);
    if (waagrecht) ay = by = hoehe_ - einrasten(hoehe_ - (ay + by) / 2, stift_.breite);
    if (senkrecht || waagrecht) {
        // Along an axis the line covers whole pixels across: a rectangle, square caps included.
        const double w = std::max(1, stift_.breite) / 2.0;
        const QRectF r = QRectF(geraet(ax, ay), geraet(bx, by)).normalized().adjusted(-w, -w, w, w);
        if (raster_)
            raster_->flaeche(r.left(), r.top(), r.right(), r.bottom(), stift_.farbe);
        else
            maler_.fillRect(r.intersected(QRectF(0, 0, breite_, hoehe_)), QColor(stift_.farbe));
        return;
    }
    if (raster_) {
        const QPointF a = geraet(ax, ay), b = geraet(bx, by);
        raster_->linie(a.x(), a.y(), b.x(), b.y(), stift_.breite, stift_.farbe);
        return;
    }
    stiftSetzen(stift_.breite);
    maler_.drawLine(geraet(ax, ay), geraet(bx, by));
}

void Zeichenflaeche::linienzug(const std::vector<QPointF>& alle) {
    if (alle.size() == 1) return setzePunkte(alle);
    // A fifth of a pixel away the antialiased line looks the same.
    const std::vector<QPointF> punkte = vereinfacht(alle, 0.2);
    const double rand = 2.0 + stift_.breite;
    const double xlo = -rand, xhi = breite_ + rand, ylo = -rand, yhi = hoehe_ + rand;
    // The visible run so far, in device coordinates, for the painter.
    std::vector<QPointF> zug;
    auto zeichnen = [&] {
        if (zug.size() > 1) {
            stiftSetzen(stift_.breite);
            maler_.drawPolyline(zug.data(), static_cast<int>(zug.size()));
        }
        zug.clear();
    };
    QPointF p(qQNaN(), qQNaN());
    for (const QPointF& q : punkte) {
        if (!endlich(q.x(), q.y()) || !endlich(p.x(), p.y())) {
            zeichnen();
            p = q;
            continue;
        }
        // As a middle and a half, as strich() does: far ends cannot overflow.
        const double mx = p.x() / 2 + q.x() / 2, my = p.y() / 2 + q.y() / 2;
        const double hx = p.x() / 2 - q.x() / 2, hy = p.y() / 2 - q.y() / 2;
        p = q;
        double s0 = -1, s1 = 1;
        if (!klippen(mx, my, hx, hy, xlo, xhi, ylo, yhi, s0, s1)) {
            zeichnen();
            continue;
        }
        const QPointF a = geraet(mx + s1 * hx, my + s1 * hy),
                      b = geraet(mx + s0 * hx, my + s0 * hy);
        if (raster_) {
            raster_->linie(a.x(), a.y(), b.x(), b.y(), stift_.breite, stift_.farbe);
            continue;
        }
        if (zug.empty() || s1 < 1) {
            zeichnen();
            zug.push_back(a);
        }
        zug.push_back(b);
        if (s0 > -1) zeichnen();
    }
    zeichnen();
    stift_.x = p.x();
    stift_.y = p.y();
}

void Zeichenflaeche::flaeche(double x1, double y1, double x2, double y2) {
    if (!endlich(x1, y1) || !endlich(x2, y2)) return;
    const QRectF r = QRectF(geraet(x1, y1), geraet(x2, y2)).normalized();
    if (raster_)
        raster_->flaeche(r.left(), r.top(), r.right(), r.bottom(), stift_.farbe);
    else
        maler_.fillRect(r.intersected(QRectF(0, 0, breite_, hoehe_)), QColor(stift_.farbe));
}

void Zeichenflaeche::kreis(double x, double y, double r) {
    stift_.x = x;
    stift_.y = y;
    if (!endlich(x, y) || !std::isfinite(r) || r < 0) return;
    const double rand = 2.0 + stift_.breite;
    const double xlo = -rand, xhi = breite_ + rand, ylo = -rand, yhi = hoehe_ + rand;
    if (!randImRechteck(x, y, r, xlo, xhi, ylo, yhi)) return;
    // Far beyond the picture's size the raster still places the arcs within a thousandth of a
    // pixel; beyond this the painter's polyline takes over.
    if (raster_ && r <= 1e9) {
        const QPointF m = geraet(x, y);
        raster_->kreis(m.x(), m.y(), r, stift_.breite, stift_.farbe);
        return;
    }
    stiftSetzen(stift_.breite);
    // Qt strokes a circle well, skipping what lies outside, as long as its coordinates stay
    // within the range its rasterizer works in.
    if (r <= 20000 && std::fabs(x) < 40000 && std::fabs(y) < 40000) {
        maler_.drawEllipse(geraet(x, y), r, r);
        return;
    }
    // A large circle: only its arcs across the picture, as a polyline fine enough to look round
    // (segments of about 8 pixels).
    double lo = -PI, hi = PI, mitte = 0;
    if (x < xlo || x > xhi || y < ylo || y > yhi) {
        // From a centre outside, the picture's corners span less than half a turn.
        mitte = std::atan2((ylo + yhi) / 2 - y, (xlo + xhi) / 2 - x);
        lo = hi = 0;
        for (double cx : {xlo, xhi})
            for (double cy : {ylo, yhi}) {
                const double w = std::remainder(std::atan2(cy - y, cx - x) - mitte, 2 * PI);
                lo = std::min(lo, w);
                hi = std::max(hi, w);
            }
    }
    const int n = static_cast<int>(std::clamp(std::ceil(r * (hi - lo) / 8), 8.0, 20000.0));
    // The painter draws on the picture now: what the raster collected goes first.
    if (raster_) raster_->ausfuehren();
    std::vector<QPointF> bogen;
    auto zeichnen = [&] {
        if (bogen.size() > 1) maler_.drawPolyline(bogen.data(), static_cast<int>(bogen.size()));
        bogen.clear();
    };
    double px = 0, py = 0;
    for (int i = 0; i <= n; ++i) {
        const double w = mitte + lo + (hi - lo) * i / n;
        const double qx = x + r * std::cos(w), qy = y + r * std::sin(w);
        // Keep only the pieces that touch the picture.
        double s0 = 0, s1 = 1;
        const bool sichtbar =
            i > 0 && klippen(px, py, qx - px, qy - py, xlo, xhi, ylo, yhi, s0, s1);
        if (sichtbar) {
            if (bogen.empty()) bogen.push_back(geraet(px, py));
            bogen.push_back(geraet(qx, qy));
        } else {
            zeichnen();
        }
        px = qx;
        py = qy;
    }
    zeichnen();
}

void Zeichenflaeche::schriftNachziehen() {
    if (stift_.schrift == schriftPunkte_) return;
    schriftPunkte_ = stift_.schrift;
    font_ = schrift(schriftPunkte_);
    metrik_ = QFontMetricsF(font_, maler_.device());
}

QSizeF Zeichenflaeche::textGroesse(const QString& t) {
    schriftNachziehen();
    if (!texte_) return {metrik_.horizontalAdvance(t), metrik_.height()};
    // Asked for every legend and label of every drawing: laid out once.
    const QString schluessel = t + QChar(0x1f) + QString::number(font_.pixelSize());
    auto it = texte_->masse.constFind(schluessel);
    if (it == texte_->masse.constEnd()) {
        if (texte_->masse.size() > 512) texte_->masse.clear();
        it = texte_->masse.insert(schluessel, {metrik_.horizontalAdvance(t), metrik_.height()});
    }
    return *it;
}

void Zeichenflaeche::legendenErneuern(std::vector<QRectF> neu) {
    for (const QRectF& r : stift_.legenden) {
        // Whole pixels, and the margin of the rendered text.
        const QRectF g = QRectF(geraet(r.left(), r.bottom()), geraet(r.right(), r.top()))
                             .normalized()
                             .adjusted(-2, -2, 2, 2);
        const QRectF ganz(QPointF(std::floor(g.left()), std::floor(g.top())),
                          QPointF(std::ceil(g.right()), std::ceil(g.bottom())));
        if (raster_)
            raster_->flaeche(ganz.left(), ganz.top(), ganz.right(), ganz.bottom(),
                             qRgb(255, 255, 255));
        else
            maler_.fillRect(ganz.intersected(QRectF(0, 0, breite_, hoehe_)), Qt::white);
    }
    stift_.legenden = std::move(neu);
}

void Zeichenflaeche::text(const QString& t) {
    schriftNachziehen();
    const QFontMetricsF& fm = metrik_;
    const double x = stift_.textX, y = stift_.textY;
    stift_.textY = y - fm.height();
    stift_.textX = 0;
    if (!endlich(x, y)) return;
    if (y < -fm.height() || y > hoehe_ + fm.height() || x > breite_) return;
    if (!texte_) {
        if (x + fm.horizontalAdvance(t) + 2 < 0) return;
        maler_.setFont(font_);
        maler_.setPen(QColor(stift_.farbe));
        stiftGesetzt_ = false;
        maler_.drawText(QPointF(x, hoehe_ - y + fm.ascent()), t);
        return;
    }
    // On a raster picture the same legend is drawn on every run: lay it out and render it once,
    // then stamp it at whole pixels.
    const QString schluessel = t + QChar(0x1f) + QString::number(font_.pixelSize()) + QChar(0x1f) +
                               QString::number(stift_.farbe, 16);
    auto it = texte_->bilder.constFind(schluessel);
    if (it == texte_->bilder.constEnd()) {
        // A full drawing needs under two hundred; zooming and panning would add new ones
        // without end.
        if (texte_->bilder.size() > 512) texte_->bilder.clear();
        QImage s(static_cast<int>(std::ceil(fm.horizontalAdvance(t))) + 4,
                 static_cast<int>(std::ceil(fm.height())) + 4, QImage::Format_ARGB32_Premultiplied);
        s.fill(Qt::transparent);
        QPainter p(&s);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(font_);
        p.setPen(QColor(stift_.farbe));
        p.drawText(QPointF(2, 2 + fm.ascent()), t);
        p.end();
        it = texte_->bilder.insert(schluessel, Stempel(s));
    }
    if (x + it->bild.width() < 0) return;
    const QPoint ecke(static_cast<int>(std::lround(x)) - 2,
                      static_cast<int>(std::lround(hoehe_ - y)) - 2);
    if (raster_)
        raster_->stempeln(ecke.x(), ecke.y(), *it);
    else
        maler_.drawImage(ecke, it->bild);
}

void Zeichenflaeche::loeschen(QRgb farbe) {
    stift_.legenden.clear();
    if (raster_) raster_->verwerfen();
    maler_.save();
    maler_.setClipping(false);
    maler_.setCompositionMode(QPainter::CompositionMode_Source);
    maler_.fillRect(QRectF(0, 0, breite_, hoehe_), QColor(farbe));
    maler_.restore();
}

#if defined(__SANITIZE_ADDRESS__)
#define ORTHOLUX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORTHOLUX_ASAN 1
#endif
#endif

namespace {

// The pixels of a large picture on huge pages where the system offers them: a line or circle
// across the picture reaches a new row, and so a new 4 KiB page, with nearly every step, and
// finding those pages cost about a quarter of the drawing.
QImage bildSpeicher(int breite, int hoehe) {
    // Under AddressSanitizer the picture ends where its memory ends, so that a write past it is
    // caught instead of landing in the rounded-up rest.
#if defined(__linux__) && !defined(ORTHOLUX_ASAN)
    constexpr size_t SEITE = size_t{2} << 20;
    const qsizetype zeile = qsizetype{breite} * 4;
    const size_t groesse = static_cast<size_t>(zeile) * static_cast<size_t>(hoehe);
    if (groesse >= SEITE) {
        const size_t gerundet = (groesse + SEITE - 1) / SEITE * SEITE;
        if (void* p = std::aligned_alloc(SEITE, gerundet)) {
            madvise(p, gerundet, MADV_HUGEPAGE);
            return QImage(
                static_cast<uchar*>(p), breite, hoehe, zeile, QImage::Format_RGB32,
                [](void* q) { std::free(q); }, p);
        }
    }
#endif
    return QImage(breite, hoehe, QImage::Format_RGB32);
}

} // namespace

Bild::Bild(int breite, int hoehe) : bild_(bildSpeicher(std::max(1, breite), std::max(1, hoehe))) {
    bild_.fill(Qt::white);
}

Helfer* Bild::helfer() {
    if (!helfer_ && bild_.height() >= HELFER_AB_ZEILEN) {
        try {
            helfer_ = std::make_unique<Helfer>();
        } catch (const std::system_error&) {
            // Drawn by one thread alone, as on a machine with one processor.
        }
    }
    return helfer_.get();
}

void Bild::loeschen() {
    bild_.fill(Qt::white);
    stift_.legenden.clear();
    treffer_.leeren();
}
