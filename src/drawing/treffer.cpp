#include "drawing/treffer.h"

#include "core/zahlen.h"
#include "drawing/klippen.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

bool endlich(double a, double b) {
    return std::isfinite(a) && std::isfinite(b);
}

double abstandStrecke(double px, double py, const Treffer& t) {
    const double dx = t.x2 - t.x1, dy = t.y2 - t.y1;
    const double l2 = dx * dx + dy * dy;
    const double s = l2 > 0 ? std::clamp(((px - t.x1) * dx + (py - t.y1) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(px - (t.x1 + s * dx), py - (t.y1 + s * dy));
}

bool gleich(const Treffer& a, const Treffer& b) {
    return a.art == b.art && a.name == b.name && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 &&
           a.y2 == b.y2 && a.pr == b.pr;
}

QString zahl(double v, char dezimal, int stellen) {
    return QString::fromStdString(ZahlText(v, dezimal, stellen));
}

QString punktText(Punkt p, char dezimal, int stellen) {
    return QStringLiteral("(%1 | %2)")
        .arg(zahl(p.x, dezimal, stellen), zahl(p.y, dezimal, stellen));
}

} // namespace

void Trefferliste::bild(double breite, double hoehe, double dichte) {
    breite_ = breite;
    hoehe_ = hoehe;
    dichte_ = dichte > 0 ? dichte : 1;
}

void Trefferliste::punkt(const QString& name, Punkt welt, double x, double y) {
    if (!endlich(welt.x, welt.y) || !endlich(x, y)) return;
    if (x < 0 || x > breite_ || y < 0 || y > hoehe_) return;
    Treffer t;
    t.art = TrefferArt::Punkt;
    t.name = name;
    t.p = welt;
    t.x1 = x;
    t.y1 = y;
    eintraege_.push_back(std::move(t));
}

void Trefferliste::linie(const QString& name, Punkt p, Punkt q, bool voll, double mx, double my,
                         double hx, double hy) {
    if (!endlich(p.x, p.y) || !endlich(q.x, q.y) || !endlich(mx, my) || !endlich(hx, hy)) return;
    // Onto the picture, from the midpoint: far ends keep their precision.
    double s0 = -1, s1 = 1;
    if (!klippen(mx, my, hx, hy, 0, breite_, 0, hoehe_, s0, s1)) return;
    Treffer t;
    t.art = voll ? TrefferArt::Gerade : TrefferArt::Strecke;
    t.name = name;
    t.p = p;
    t.q = q;
    t.x1 = mx + s0 * hx;
    t.y1 = my + s0 * hy;
    t.x2 = mx + s1 * hx;
    t.y2 = my + s1 * hy;
    eintraege_.push_back(std::move(t));
}

void Trefferliste::kreis(const QString& name, Punkt m, double r, double x, double y, double pr) {
    if (!endlich(m.x, m.y) || !std::isfinite(r) || !endlich(x, y) || !std::isfinite(pr) || pr < 0)
        return;
    if (!randImRechteck(x, y, pr, 0, breite_, 0, hoehe_)) return;
    Treffer t;
    t.art = TrefferArt::Kreis;
    t.name = name;
    t.p = m;
    t.r = r;
    t.x1 = x;
    t.y1 = y;
    t.pr = pr;
    eintraege_.push_back(std::move(t));
}

std::vector<Treffer> Trefferliste::nahe(double px, double py, double radius) const {
    const double x = px * dichte_, y = hoehe_ - py * dichte_, grenze = radius * dichte_;
    std::vector<Treffer> gefunden;
    // Latest first: at equal distance, what lies on top comes first.
    for (auto it = eintraege_.rbegin(); it != eintraege_.rend(); ++it) {
        const Treffer& t = *it;
        // A cheap box test first: most entries are far away.
        double d;
        if (t.art == TrefferArt::Punkt) {
            if (std::fabs(t.x1 - x) > grenze || std::fabs(t.y1 - y) > grenze) continue;
            d = std::hypot(t.x1 - x, t.y1 - y);
        } else if (t.art == TrefferArt::Kreis) {
            d = std::fabs(std::hypot(t.x1 - x, t.y1 - y) - t.pr);
        } else {
            if (std::min(t.x1, t.x2) - grenze > x || std::max(t.x1, t.x2) + grenze < x ||
                std::min(t.y1, t.y2) - grenze > y || std::max(t.y1, t.y2) + grenze < y)
                continue;
            d = abstandStrecke(x, y, t);
        }
        if (d > grenze) continue;
        if (std::any_of(gefunden.begin(), gefunden.end(),
                        [&](const Treffer& g) { return gleich(g, t); }))
            continue;
        gefunden.push_back(t);
        gefunden.back().abstand = d / dichte_;
    }
    std::stable_sort(gefunden.begin(), gefunden.end(),
                     [](const Treffer& a, const Treffer& b) { return a.abstand < b.abstand; });
    return gefunden;
}

QString TrefferText(const std::vector<Treffer>& treffer, char dezimal, int stellen) {
    QStringList zeilen;
    for (const Treffer& t : treffer) {
        switch (t.art) {
        case TrefferArt::Punkt:
            zeilen << t.name + ' ' + punktText(t.p, dezimal, stellen);
            break;
        case TrefferArt::Kreis:
            zeilen << QStringLiteral("%1: M %2, r = %3")
                          .arg(t.name, punktText(t.p, dezimal, stellen),
                               zahl(t.r, dezimal, stellen));
            break;
        case TrefferArt::Strecke:
            zeilen << QStringLiteral("%1: %2 – %3")
                          .arg(t.name, punktText(t.p, dezimal, stellen),
                               punktText(t.q, dezimal, stellen));
            break;
        case TrefferArt::Gerade:
            zeilen << QCoreApplication::translate("Treffer", "%1: durch %2 und %3")
                          .arg(t.name, punktText(t.p, dezimal, stellen),
                               punktText(t.q, dezimal, stellen));
            break;
        }
    }
    return zeilen.join('\n');
}
