#pragma once

#include "ui/plaetze.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>

class QLineEdit;
class QWidget;

// The program's sans-serif font at a point size.
QFont schrift(double punkte, bool fett = true);

// A plain window background in one colour.
void hintergrund(QWidget& w, QColor farbe);

// A round dot of the colour, for a list row that stands for something drawn in it.
QIcon Farbfleck(QRgb farbe, int groesse);

// A rectangle of these fractions of the screen, centred on it.
QRect mittig(const QRect& schirm, const SchirmAnteil& anteil);

// Sizes a window to fractions of the primary screen and centres it there.
void mittigAufDemSchirm(QWidget& w, const SchirmAnteil& anteil);

// Writes a text the program gives into a field so that the field shows its start: the sign and
// the leading digits of a long number, not its end.
void feldSchreiben(QLineEdit* feld, const QString& text);

// Places a control in a window whose inner area is `breite` by `hoehe` pixels.
void platzieren(QWidget& w, const MittigerPlatz& platz, double breite, double hoehe);

// Places a control by the measures of its Platz in an inner area of `breite` by `hoehe` pixels.
void platzieren(QWidget& w, const Platz& platz, double breite, double hoehe);
