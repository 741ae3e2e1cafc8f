#pragma once

#include "drawing/bildflaeche.h"

#include <QWidget>

#include <functional>

class QMouseEvent;
class QPainter;
class QWheelEvent;

// picZ: shows the persistent picture and passes the mouse, and the wheel on. The picture
// is drawn at the screen's device pixels and shown pixel for pixel, so it stays sharp on
// high-density screens.
class Bildfeld : public QWidget {
  public:
    explicit Bildfeld(QWidget* eltern = nullptr);

    void bildSetzen(const Bild* bild) {
        bild_ = bild;
        update();
    }
    // A widget position in picture coordinates: device pixels, origin bottom-left, y up.
    QPointF bildpunkt(QPointF position) const;
    // Device pixels of the picture per pixel of the widget.
    double dichte() const;

    std::function<void(QMouseEvent&)> mausGedrueckt, mausBewegt, mausLosgelassen;
    std::function<void(QWheelEvent&)> radGedreht;
    // The tooltip for a widget position (logical pixels, top-left origin); empty: none.
    std::function<QString(QPointF)> hinweisText;
    // Paints over the picture in widget coordinates; nothing of it goes into the picture, the
    // exports or the print.
    std::function<void(QPainter&)> darueber;
    // The widget came onto a screen of another pixel density: the picture needs a new size.
    std::function<void()> dichteGeaendert;

  protected:
    bool event(QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;

  private:
    const Bild* bild_ = nullptr;
};
