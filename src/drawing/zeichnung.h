#pragma once

// Everything one drawing depends on, for the window, the exports and the command line alike.

#include "drawing/ansicht.h"
#include "drawing/menue.h"
#include "drawing/zusatzpunkte.h"

#include "core/zustand.h"

// The curve of one named point: a trace a drag leaves, or a locus. Each piece is joined; the
// pieces are not (the point was undefined or jumped between them).
struct Punktkurve {
    QString name; // the legend ("H", "X(20)")
    QRgb farbe = 0;
    std::vector<std::vector<Punkt>> stuecke; // world coordinates
};

struct Zeichnung {
    Ansicht ansicht;
    // The computed results; large, so kept by reference and never copied per drawing.
    const Zustand& zustand;
    Auswahl auswahl;
    // The r field (txtRHof) holds text: the items that need r are drawn.
    bool rGegeben = false;
    // The checked encyclopedia centres, drawn last over everything.
    Zusatzpunkte zusatz = {};
    // Traces: part of the drawing, not of the figure.
    std::vector<Punktkurve> spuren = {};
    // Loci, each with its name as legend.
    std::vector<Punktkurve> ortskurven = {};
};
