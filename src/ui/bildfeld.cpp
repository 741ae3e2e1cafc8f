/*
 * A widget that shows a borrowed Bild's bitmap and hands mouse, wheel, tooltip, overlay painting
 * and density changes to std::function hooks set by its owner; a hook left unset drops that event.
 * The bitmap counts device pixels, so bildpunkt, dichte and paintEvent convert by the ratio of
 * bitmap size to widget size. Without a picture the widget paints white, bildpunkt yields NaN and
 * dichte yields 1.
 */
#include "ui/bildfeld.h"

#include "core/punkt.h"

#include <QMouseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

Bildfeld::Bildfeld(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("picZ"));
    // The picture paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The cursor changes over a vertex before any button is down.
    setMouseTracking(true);
}

QPointF Bildfeld::bildpunkt(QPointF position) const {
    // NaN marks a position with no picture point; the size checks also avoid dividing by zero.
    if (!bild_ || width() <= 0 || height() <= 0) return {NaN, NaN};
    const QImage& b = bild_->bitmap();
    // Scales by bitmap size over widget size and flips y: with a 200×100 widget and a 400×200
    // bitmap, position (50, 25) becomes (100, 150).
    return {position.x() * b.width() / width(), b.height() - position.y() * b.height() / height()};
}

double Bildfeld::dichte() const {
    if (!bild_ || width() <= 0) return 1.0;
    return static_cast<double>(bild_->bitmap().width()) / width();
}

bool Bildfeld::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::ToolTip) {
        auto* hilfe = static_cast<QHelpEvent*>(ereignis);
        const QString text = hinweisText ? hinweisText(hilfe->pos()) : QString();
        if (text.isEmpty()) {
            QToolTip::hideText();
            ereignis->ignore();
        } else {
            QToolTip::showText(hilfe->globalPos(), text, this);
        }
        // Returning true for every tooltip event keeps QWidget's own tooltip handling out; an
        // empty text hides any tooltip already shown.
        return true;
    }
    const bool dichte = ereignis->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
                        || ereignis->type() == QEvent::DevicePixelRatioChange
#endif
        ;
    // The base handler runs first, so dichteGeaendert is called only after Qt has handled the
    // screen or density change.
    const bool erledigt = QWidget::event(ereignis);
    if (dichte && dichteGeaendert) dichteGeaendert();
    return erledigt;
}

void Bildfeld::paintEvent(QPaintEvent* ereignis) {
    QPainter p(this);
    const QRect r = ereignis->rect();
    if (!bild_ || width() <= 0 || height() <= 0) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    const QImage& b = bild_->bitmap();
    // Same size: only the exposed rectangle is copied, one pixel to one.
    if (b.size() == size()) {
        p.drawImage(r.topLeft(), b, r);
    } else {
        // The bitmap counts device pixels: the part behind the exposed rectangle, one bitmap
        // pixel to one screen pixel.
        const double fx = static_cast<double>(b.width()) / width();
        const double fy = static_cast<double>(b.height()) / height();
        // At density 2, an exposed rectangle (10, 10, 50, 20) is filled from bitmap pixels (20,
        // 20, 100, 40).
        p.drawImage(QRectF(r), b, QRectF(r.x() * fx, r.y() * fy, r.width() * fx, r.height() * fy));
    }
    // The overlay is painted last, on top of the picture.
    if (darueber) darueber(p);
}

void Bildfeld::mousePressEvent(QMouseEvent* ereignis) {
    if (mausGedrueckt) mausGedrueckt(*ereignis);
}

void Bildfeld::mouseMoveEvent(QMouseEvent* ereignis) {
    if (mausBewegt) mausBewegt(*ereignis);
}

void Bildfeld::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (mausLosgelassen) mausLosgelassen(*ereignis);
}

void Bildfeld::wheelEvent(QWheelEvent* ereignis) {
    if (radGedreht) radGedreht(*ereignis);
}
