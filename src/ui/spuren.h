#pragma once

// The traces a drag of a vertex leaves: which named points leave one, and where they went. Held
// by the main window; neither part of the figure nor of a document, and no step of the history.

#include "drawing/zeichnung.h"
#include "etc/ortskurve.h"

#include <cstddef>
#include <string>
#include <vector>

class Spuren {
  public:
    // A trace keeps no more samples than this; a longer drag leaves the rest out.
    static constexpr std::size_t MAX_PROBEN = 100'000;

    // The traced points, in the order of the list: the result fields, then X(1) .. X(100).
    std::vector<std::string> namen() const;
    bool ist(const std::string& name) const;
    bool keine() const { return spuren_.empty(); }
    // Exactly these points leave a trace (unknown names are left out); a point no longer among
    // them loses its trace, the others keep theirs. True when a trace with samples went.
    bool setzeNamen(const std::vector<std::string>& namen);
    // The numbers n of the traced X(n), ascending.
    std::vector<int> etcNummern() const;
    // Some traced point is an X(n): the recording needs the encyclopedia's centres.
    bool brauchtEtc() const { return brauchtEtc_; }

    // A drag begins: its first sample is joined to none of an earlier drag.
    void neuerZug();
    // One sample of every trace from the computed state z (X(n) from etc). `sichtbar`: the world
    // the picture shows. Two consecutive places are joined unless the point was undefined at
    // either, or both lie off the picture: a point that leaves the picture is drawn up to its
    // edge, and a jump through infinity is no line across it.
    void aufzeichnen(const Zustand& z, const EtcWerte* etc, const Bildausschnitt& sichtbar);
    // Drops what was recorded; the choice of points stays.
    void loeschen();
    bool leer() const;

    // The traces as the drawing takes them, each in its point's colour; points without a
    // sample yet are left out.
    std::vector<Punktkurve> kurven() const;

  private:
    struct Spur {
        std::string name;
        QRgb farbe = 0;
        std::vector<std::vector<Punkt>> stuecke;
        std::size_t proben = 0;
        // The sample before, stored or not: whether there was one, and whether it was in view.
        Punkt letzter;
        bool hatLetzten = false;
        bool letzterDrin = false;
        // The last piece takes the next sample.
        bool offen = false;
    };
    void anhaengen(Spur& s, Punkt p, bool neuesStueck);

    std::vector<Spur> spuren_;
    bool brauchtEtc_ = false;
};

// Every name a trace or a locus may follow, in the order of the lists: the result fields
// (Ortspunktnamen), then X(1) .. X(ETC_ANZAHL).
std::vector<std::string> Spurpunktnamen();
