#pragma once

#include "drawing/menue.h"
#include "pipeline/felder.h"

#include <vector>

// The figure: everything a document keeps and the window's commands change. The windows show
// it; nothing reads it back from a widget.
struct Figur {
    Eingabetexte eingabe;
    Auswahl auswahl = Auswahl::Start(); // menu switches (the Layout ones too) and check boxes
    double zoom = 1;
    std::vector<int> etc; // checked encyclopedia centres, ascending, each in 1..ETC_ANZAHL

    bool operator==(const Figur& o) const {
        return eingabe == o.eingabe && auswahl == o.auswahl && zoom == o.zoom && etc == o.etc;
    }
    bool operator!=(const Figur& o) const { return !(*this == o); }
};
