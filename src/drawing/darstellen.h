#pragma once

#include "drawing/ansicht.h"
#include "drawing/bildflaeche.h"
#include "drawing/menue.h"
#include "drawing/treffer.h"
#include "drawing/zeichnung.h"

// Draws the triangle and every selected item on top of what the surface already shows: grid,
// axes, triangle, vertex labels, extended sides, the lines, triangles, circles, centres and
// points of the catalogue, then the curves, the traces and the loci (these with their names as
// legends in the right column, from the bottom up). Reads only stored results; values that are
// not defined are left out. With a hit list, every point, line and circle of the triangle and the
// catalogue that reaches the picture is added to it (grid, axes, texts and curves are not). The
// extra points come last, over everything, each a mark with its label, and go into the hit list
// too.
void Darstellen(Zeichenflaeche& f, const Zeichnung& zg, Trefferliste* treffer = nullptr);

// How the hit list names vertex A, B or C ("Ecke A"), in the language shown; 0 for any other
// name.
QChar EckeDesTreffers(const QString& name);

// Where a drawing writes the names beside its points (vertices first, then the extra points) and
// its legends, in picture coordinates with y() the lower edge: the names as the label placer
// (drawing/beschriftung.h) set them clear of the legends, of each other and of the edges.
struct Textzellen {
    std::vector<QRectF> namen, legenden;
};
Textzellen TextzellenPlanen(Zeichenflaeche& f, const Zeichnung& zg);

// Top-left corner of a legend slot in picture coordinates. The slots' offsets grow with the
// texts (textfaktor, see Textfaktor), so that larger legends keep apart.
struct Slot;
QPointF SlotPosition(const Slot& s, const Ansicht& v, double textfaktor = 1.0);

// Pens are this many times as wide: 2 with "Dicke Linien" (for projectors).
int Stiftfaktor(const Auswahl& a);
// The diameter of a point mark: 5 pixels of the screen, twice that with "Dicke Linien". Lines
// may be as fine as a device pixel, a mark must stay easy to find.
int Markenbreite(const Ansicht& v, const Auswahl& a);
// Font sizes and legend offsets are this many times as large: the picture's pixel density, so
// that texts keep their size on the screen, and 1.5 more with "Dicke Linien".
double Textfaktor(const Ansicht& v, const Auswahl& a);

// Renders one drawing onto a fresh white picture of the view's size, the same way the window
// does.
QImage BildRendern(const Zeichnung& zg);
