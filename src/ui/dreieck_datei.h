#pragma once

#include "core/berechnen.h"

#include <QString>

#include <string>
#include <vector>

class Hauptfenster;

// A triangle file (*.ortholux, type application/x-ortholux): the triangle options of
// ortholux-cli as text, e.g. "--ecken 0 0 4 0 0 3 --r 0.5"; from '#' to the line's end is a
// comment. The numbers stay texts, as if typed into the fields.
struct DreieckDatei {
    Eingabemodus modus = Eingabemodus::Punkte;
    std::vector<std::string> werte; // six vertex coordinates, three sides, or two angles and c
    std::string r;                  // --r; empty when absent
};

// False: no triangle option, or an unknown or incomplete one; `fehler` names it in German.
bool dreieckTextLesen(const std::string& text, DreieckDatei& d, QString& fehler);
// As above, from a file; also false when it cannot be read or is far too large for a triangle.
bool dreieckDateiLesen(const QString& pfad, DreieckDatei& d, QString& fehler);
// Enters the triangle into the window's fields and draws it, as a press of "Zeichnen".
void dreieckEintragen(Hauptfenster& w, const DreieckDatei& d);
