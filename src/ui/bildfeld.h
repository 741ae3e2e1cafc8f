#pragma once

#include "drawing/bildflaeche.h"

#include <QWidget>

#include <functional>

// picZ: shows the persistent picture and passes mouse presses on. The picture is drawn at the
// screen's device pixels and shown pixel for pixel, so it stays sharp on high-density screens.
class Bildfeld : public QWidget {
  public:
    explicit Bildfeld(QWidget* eltern = nullptr);

    void bildSetzen(const Bild* bild) {
        bild_ = bild;
        update();
    }
    std::function<void(Qt::MouseButton)> mausGedrueckt;
    // The widget came onto a screen of another pixel density: the picture needs a new size.
    std::function<void()> dichteGeaendert;

  protected:
    bool event(QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

  private:
    const Bild* bild_ = nullptr;
};
