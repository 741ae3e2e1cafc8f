#pragma once

#include "core/punkt.h"
#include "drawing/ansicht.h"

#include <QPointF>

#include <array>
#include <optional>

// What a drag needs of the window it drags in.
class ZiehenZiel {
  public:
    // The vertices the picture shows; none while it shows no triangle.
    virtual std::optional<std::array<Punkt, 3>> gezeichneteEcken() const = 0;
    virtual const Ansicht& ziehAnsicht() const = 0;
    // How far from a vertex a press still grabs it, in picture pixels.
    virtual double griffweite() const = 0;
    virtual void ziehenBeginnt() = 0;
    // The vertex moved to a world point: computed and drawn. False, and nothing changed,
    // where the vertices form no triangle there.
    virtual bool ziehSchritt(int ecke, Punkt neu) = 0;
    // A step formed no triangle and the vertex stays; `eingerastet`: Shift had put it there.
    virtual void ziehenAbgelehnt(bool eingerastet) = 0;
    // Released: one change of the figure when the triangle moved.
    virtual void ziehenEndet(int ecke, bool veraendert) = 0;
    // Esc: everything as at the press.
    virtual void ziehenZuruecknehmen() = 0;

  protected:
    ~ZiehenZiel() = default;
};

// Dragging a vertex of the drawn triangle, as a small state machine: idle; pressed on a vertex;
// dragging once a step formed a triangle; cancelled (Esc) until the button is released. Each
// step is computed from the world point under the mouse, never from field texts.
class Ziehen {
  public:
    enum class Phase { Ruhe, Gedrueckt, Ziehend, Abgebrochen };

    explicit Ziehen(ZiehenZiel& ziel) : ziel_(ziel) {}

    Phase phase() const { return phase_; }
    // Pressed or dragging: the window belongs to the drag.
    bool aktiv() const { return phase_ == Phase::Gedrueckt || phase_ == Phase::Ziehend; }
    // A press or a release ends nothing while cancelled: the drag waits for its release.
    bool wartet() const { return phase_ == Phase::Abgebrochen; }
    int ecke() const { return ecke_; }

    // The drawn vertex (0..2) within reach of a picture point, or -1.
    int eckeBei(QPointF bildpunkt) const;
    // A left press: true when it grabbed a vertex.
    bool druecken(QPointF bildpunkt);
    // A move with the button held; `einrasten` (Shift): whole world units.
    void bewegen(QPointF bildpunkt, bool einrasten);
    // The release ends the drag; true when there was one.
    bool loslassen();
    // Esc: back to the press.
    bool abbrechen();

  private:
    ZiehenZiel& ziel_;
    Phase phase_ = Phase::Ruhe;
    int ecke_ = -1;
    Punkt start_;   // the vertex at the press
    QPointF griff_; // the press in picture coordinates
    Punkt zuletzt_; // the vertex of the last step tried
};
