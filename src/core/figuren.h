#pragma once

#include "core/punkt.h"

// A straight line, given by two of its points: where it is drawn from depends on them.
struct Gerade {
    Punkt P = undefinierterPunkt();
    Punkt Q = undefinierterPunkt();

    // Two defined points that differ fix a line.
    bool gueltig() const { return definiert(P) && definiert(Q) && (P.x != Q.x || P.y != Q.y); }
};

// A circle, or the line a circle has degenerated into, or nothing. Which of the three is decided
// by whoever computes the value; the drawing only follows it.
class Kreis {
  public:
    Kreis() = default;
    Kreis(Punkt mitte, double radius) : M_(mitte), r_(radius) {}
    static Kreis alsGerade(Gerade g) {
        Kreis k;
        k.g_ = g;
        return k;
    }

    // The one rule of what is drawn as a circle: a defined centre and a finite radius that is
    // not negative. A radius of 0 is a circle too, drawn as what the painter makes of it.
    bool istKreis() const { return definiert(M_) && std::isfinite(r_) && r_ >= 0; }
    bool istGerade() const { return !istKreis() && g_.gueltig(); }
    bool gueltig() const { return istKreis() || istGerade(); }

    Punkt mitte() const { return M_; }
    double radius() const { return r_; }
    const Gerade& gerade() const { return g_; }

  private:
    Punkt M_ = undefinierterPunkt();
    double r_ = NaN;
    Gerade g_;
};
