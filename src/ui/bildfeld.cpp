#include "bildfeld.h"

#include <QMouseEvent>
#include <QPainter>

Bildfeld::Bildfeld(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("picZ"));
    // The picture paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Bildfeld::paintEvent(QPaintEvent* ereignis) {
    QPainter p(this);
    if (bild_)
        p.drawImage(ereignis->rect().topLeft(), bild_->bitmap(), ereignis->rect());
    else
        p.fillRect(rect(), Qt::white);
}

void Bildfeld::mousePressEvent(QMouseEvent* ereignis) {
    if (mausGedrueckt) mausGedrueckt(ereignis->button());
}
