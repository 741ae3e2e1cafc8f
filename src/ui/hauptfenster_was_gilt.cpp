/*
 * Links the main window to the WasGiltFenster: a right click near a drawn point opens it for that
 * point, and its highlighted lines and circles are painted over the picture. The window is created
 * on first use and then reused. wasGiltBereit wires it to the drawing and dragging signals and
 * repaints picZ_ whenever its highlight changes or the window goes away. hervorhebungZeichnen maps
 * world coordinates through the view into widget pixels.
 */
#include "ui/hauptfenster.h"

#include "drawing/treffer.h"
#include "ui/bildfeld.h"
#include "ui/was_gilt.h"

#include <QPainter>

#include <cmath>

WasGiltFenster* Hauptfenster::wasGiltFenster() const {
    return wasGilt_.data();
}

WasGiltFenster& Hauptfenster::wasGiltBereit() {
    // An existing window is returned as is, so its connections are made once per window.
    if (wasGilt_) return *wasGilt_;
    wasGilt_ = new WasGiltFenster(*this, this);
    connect(this, &Hauptfenster::gezeichnet, wasGilt_, &WasGiltFenster::aktualisieren);
    connect(this, &Hauptfenster::ziehenBegonnen, wasGilt_, &WasGiltFenster::ziehenBeginnt);
    connect(this, &Hauptfenster::ziehenAbgeschlossen, wasGilt_, &WasGiltFenster::ziehenEndet);
    connect(this, &Hauptfenster::ziehenVerworfen, wasGilt_, &WasGiltFenster::ziehenEndet);
    connect(wasGilt_, &WasGiltFenster::hervorhebungGeaendert, picZ_, qOverload<>(&QWidget::update));
    // Closed, it takes its highlight along.
    connect(wasGilt_, &QObject::destroyed, picZ_, qOverload<>(&QWidget::update));
    werkzeugPlatzieren(*wasGilt_);
    return *wasGilt_;
}

void Hauptfenster::wasGiltOeffnen(const std::string& name) {
    WasGiltFenster& f = wasGiltBereit();
    f.zeigen(name);
    f.show();
    f.raise();
}

bool Hauptfenster::wasGiltBei(QPointF position) {
    if (!gezeichneteEcken_) return false;
    // Only hits of kind Punkt count; the first one found opens the window and ends the search.
    for (const Treffer& t : bild_->treffer().nahe(position.x(), position.y())) {
        if (t.art != TrefferArt::Punkt) continue;
        WasGiltFenster& f = wasGiltBereit();
        f.zeigenTreffer(t.name, t.p);
        f.show();
        f.raise();
        return true;
    }
    return false;
}

void Hauptfenster::hervorhebungZeichnen(QPainter& p) const {
    if (!wasGilt_ || !gezeichneteEcken_) return;
    // World to widget: the picture's device pixels, bottom-up, shown at the widget's density.
    const double dichte = picZ_->dichte();
    const double hoehe = bild_->bitmap().height();
    auto ort = [&](Punkt w) {
        return QPointF(ansicht_.BildX(w.x) / dichte, (hoehe - ansicht_.BildY(w.y)) / dichte);
    };
    QPen stift(QColor(255, 140, 0, 110), 7);
    stift.setCapStyle(Qt::FlatCap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(stift);
    p.setBrush(Qt::NoBrush);
    const double weit = 2.0 * (picZ_->width() + picZ_->height());
    for (const WasGiltFenster::Gerade& g : wasGilt_->hervorgehobeneGeraden()) {
        const QPointF m = ort(g.punkt);
        QPointF r = ort(g.punkt + g.richtung) - m;
        const double n = std::hypot(r.x(), r.y());
        // A zero direction or a point off to infinity is skipped, since scaling by 1/n or drawing
        // from it would give no usable line.
        if (!(n > 0) || !std::isfinite(m.x()) || !std::isfinite(m.y())) continue;
        // Past the picture from wherever the line's point lies.
        const double l = weit + std::hypot(m.x(), m.y());
        // Stretches the direction to length l, so the segment from m - r to m + r reaches past
        // every edge.
        r *= l / n;
        p.drawLine(m - r, m + r);
    }
    for (const WasGiltFenster::Kreis& k : wasGilt_->hervorgehobeneKreise()) {
        const QPointF m = ort(k.mitte);
        // The radius goes through the same world-to-pixel scale and density as the centre.
        const double r = ansicht_.BildL(k.radius) / dichte;
        if (std::isfinite(r) && std::isfinite(m.x()) && std::isfinite(m.y()))
            p.drawEllipse(m, r, r);
    }
}
