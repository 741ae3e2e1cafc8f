#pragma once

#include "drawing/menue.h"
#include "etc/ortskurve.h"
#include "pipeline/felder.h"

#include <vector>

// The figure: everything a document keeps and the window's commands change. The windows show
// it; nothing reads it back from a widget.
// The loci a figure shows: one vertex, its path, and the points whose curves are drawn.
struct Ortswahl {
    bool an = false; // drawn at all; the settings stay when switched off
    int ecke = 2;    // 0: A, 1: B, 2: C
    Bahn bahn;
    std::vector<std::string> punkte; // names as Ortsanfrage::punkte takes them

    bool operator==(const Ortswahl& o) const {
        return an == o.an && ecke == o.ecke && bahn == o.bahn && punkte == o.punkte;
    }
    bool operator!=(const Ortswahl& o) const { return !(*this == o); }
};

struct Figur {
    Eingabetexte eingabe;
    Auswahl auswahl = Auswahl::Start(); // menu switches (the Layout ones too) and check boxes
    double zoom = 1;
    std::vector<int> etc; // checked encyclopedia centres, ascending, each in 1..ETC_ANZAHL
    Ortswahl ortskurve;

    bool operator==(const Figur& o) const {
        return eingabe == o.eingabe && auswahl == o.auswahl && zoom == o.zoom && etc == o.etc &&
               ortskurve == o.ortskurve;
    }
    bool operator!=(const Figur& o) const { return !(*this == o); }
};
