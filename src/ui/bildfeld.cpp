#include "ui/bildfeld.h"

#include <QMouseEvent>
#include <QPainter>

Bildfeld::Bildfeld(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("picZ"));
    // The picture paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool Bildfeld::event(QEvent* ereignis) {
    const bool dichte = ereignis->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
                        || ereignis->type() == QEvent::DevicePixelRatioChange
#endif
        ;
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
    if (b.size() == size()) {
        p.drawImage(r.topLeft(), b, r);
        return;
    }
    // The bitmap counts device pixels: the part behind the exposed rectangle, one bitmap pixel
    // to one screen pixel.
    const double fx = static_cast<double>(b.width()) / width();
    const double fy = static_cast<double>(b.height()) / height();
    p.drawImage(QRectF(r), b, QRectF(r.x() * fx, r.y() * fy, r.width() * fx, r.height() * fy));
}

void Bildfeld::mousePressEvent(QMouseEvent* ereignis) {
    if (mausGedrueckt) mausGedrueckt(ereignis->button());
}
