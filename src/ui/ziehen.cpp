/*
 * Turns mouse events on the picture into vertex drags for a ZiehenZiel, which supplies the
 * vertices, the view and the grab reach, and is told of each start, step, refusal, end and undo.
 * Moves are measured from the press, and after Esc the drag stays cancelled until its release.
 */
#include "ui/ziehen.h"

#include <algorithm>
#include <cmath>

int Ziehen::eckeBei(QPointF p) const {
    const std::optional<std::array<Punkt, 3>> ecken = ziel_.gezeichneteEcken();
    if (!ecken) return -1;
    const Ansicht& v = ziel_.ziehAnsicht();
    const double reichweite = ziel_.griffweite();
    int beste = -1;
    double abstand = 0;
    for (int i = 0; i < 3; ++i) {
        const Punkt& e = (*ecken)[i];
        const double d = std::hypot(v.BildX(e.x) - p.x(), v.BildY(e.y) - p.y());
        // A distance equal to the reach still grabs, and when two vertices are equally close the
        // strict < keeps the lower index.
        if (d <= reichweite && (beste < 0 || d < abstand)) beste = i, abstand = d;
    }
    return beste;
}

bool Ziehen::druecken(QPointF p) {
    // After Esc a new press means the old button is up.
    if (aktiv()) return false;
    const int ecke = eckeBei(p);
    if (ecke < 0) return false;
    ecke_ = ecke;
    start_ = (*ziel_.gezeichneteEcken())[ecke];
    zuletzt_ = start_;
    griff_ = p;
    phase_ = Phase::Gedrueckt;
    ziel_.ziehenBeginnt();
    return true;
}

// A position that forms no triangle leaves everything at the last valid one.
void Ziehen::bewegen(QPointF p, bool einrasten) {
    if (!aktiv()) return;
    const Ansicht& v = ziel_.ziehAnsicht();
    // The vertex stays in the picture, where it can be grabbed again.
    p.setX(std::clamp(p.x(), 0.0, std::max(0.0, v.BildBreite - 1.0)));
    p.setY(std::clamp(p.y(), 0.0, std::max(0.0, v.BildHoehe - 1.0)));
    // The offset is taken from the press, not from the last step, so refused steps leave no drift;
    // e.g. with a start at (2,3), a mouse one world unit right of the press gives (3,3).
    Punkt neu{start_.x + v.WeltX(p.x()) - v.WeltX(griff_.x()),
              start_.y + v.WeltY(p.y()) - v.WeltY(griff_.y())};
    if (einrasten) neu = {std::round(neu.x), std::round(neu.y)};
    if (!std::isfinite(neu.x) || !std::isfinite(neu.y)) return;
    // With Shift many pixels round to one point, so only a new point reaches ziehSchritt or
    // ziehenAbgelehnt.
    if (neu.x == zuletzt_.x && neu.y == zuletzt_.y) return;
    zuletzt_ = neu;
    if (ziel_.ziehSchritt(ecke_, neu))
        phase_ = Phase::Ziehend;
    else
        ziel_.ziehenAbgelehnt(einrasten);
}

bool Ziehen::loslassen() {
    // A release after Esc only returns to idle and reports no drag.
    if (phase_ == Phase::Abgebrochen) {
        phase_ = Phase::Ruhe;
        return false;
    }
    if (!aktiv()) return false;
    const bool veraendert = phase_ == Phase::Ziehend;
    phase_ = Phase::Ruhe;
    ziel_.ziehenEndet(ecke_, veraendert);
    return true;
}

bool Ziehen::abbrechen() {
    if (!aktiv()) return false;
    phase_ = Phase::Abgebrochen;
    ziel_.ziehenZuruecknehmen();
    return true;
}
