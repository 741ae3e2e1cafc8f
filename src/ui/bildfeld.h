#pragma once

#include "drawing/bildflaeche.h"

#include <QWidget>

#include <functional>

// picZ: shows the persistent picture and passes mouse presses on.
class Bildfeld : public QWidget {
  public:
    explicit Bildfeld(QWidget* eltern = nullptr);

    void bildSetzen(const Bild* bild) {
        bild_ = bild;
        update();
    }
    std::function<void(Qt::MouseButton)> mausGedrueckt;

  protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

  private:
    const Bild* bild_ = nullptr;
};
