#pragma once

#include "ansicht.h"
#include "bildflaeche.h"
#include "menue.h"

#include "core/zustand.h"

// Draws the triangle and every selected item on top of what the surface already shows: grid,
// axes, triangle, vertex labels, extended sides, the lines, triangles, circles, centres and
// points of the catalogue, then the curves. rFeldLeer: the text of txtRHof is empty.
// Reads only stored results; values that are not defined are left out.
void Darstellen(Zeichenflaeche& f, const Ansicht& v, const Zustand& z, const Auswahl& a,
                bool rFeldLeer);

// Top-left corner of a legend slot in picture coordinates.
struct Slot;
QPointF SlotPosition(const Slot& s, const Ansicht& v);

// Renders one drawing onto a fresh white picture of the view's size, the same way the window
// does: into an image, or into an SVG file.
QImage BildRendern(const Ansicht& v, const Zustand& z, const Auswahl& a, bool rFeldLeer);
bool SvgSchreiben(const QString& datei, const Ansicht& v, const Zustand& z, const Auswahl& a,
                  bool rFeldLeer);
