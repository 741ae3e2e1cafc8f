#pragma once

// Everything one drawing depends on, for the window, the exports and the command line alike.

#include "drawing/ansicht.h"
#include "drawing/menue.h"
#include "drawing/zusatzpunkte.h"

#include "core/zustand.h"

struct Zeichnung {
    Ansicht ansicht;
    // The computed results; large, so kept by reference and never copied per drawing.
    const Zustand& zustand;
    Auswahl auswahl;
    // The r field (txtRHof) holds text: the items that need r are drawn.
    bool rGegeben = false;
    // The checked encyclopedia centres, drawn last over everything.
    Zusatzpunkte zusatz = {};
};
