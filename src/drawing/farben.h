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

// The contrast ratio of two colours as the Web Content Accessibility Guidelines define it, from
// the relative luminances of both: 1 (equal) to 21 (black on white).
double Kontrast(QRgb a, QRgb b);

// The colour itself if it stands out from white by at least 4.5:1, the guidelines' ratio for
// text; else the same hue darkened just enough for that (yellow and light grey are unreadable as
// text on the white picture).
QRgb AufWeissLesbar(QRgb farbe);
