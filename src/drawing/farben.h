#pragma once

#include <QColor>
#include <QRgb>

// The standard 16-colour (VGA) palette the colour numbers index, entry 0 black to 15 white.
inline constexpr QRgb PALETTE[16] = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};

constexpr QRgb pal(int index) {
    return PALETTE[index & 15];
}

QColor paletteFarbe(int index);
