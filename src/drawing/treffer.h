#pragma once

// What a drawing put on the picture, to answer "what is under the mouse?". Darstellen fills a
// list when handed one; the list grows with every drawing onto the same picture and is emptied
// with it (Bild::loeschen).
//
// Coordinates of a query are those the picture widget sees: logical pixels, origin at the
// top-left corner, y downward. The list converts them with the pixel density and picture height
// of the last drawing (Ansicht::Pixeldichte, Ansicht::BildHoehe); what it stores is in the
// picture's device pixels, origin bottom-left, y upward, as drawn.

#include "core/punkt.h"

#include <QString>

#include <vector>

enum class TrefferArt { Punkt, Strecke, Gerade, Kreis };

struct Treffer {
    TrefferArt art = TrefferArt::Punkt;
    QString name; // as the menu or legend calls it
    // World values: a point p; a segment from p to q; a full line through p and q; a circle
    // with centre p and radius r.
    Punkt p, q;
    double r = 0;
    // As drawn, in device pixels: the point or centre (x1, y1), a circle's radius pr, a line's
    // part across the picture from (x1, y1) to (x2, y2).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, pr = 0;
    // Set by Trefferliste::nahe: the distance from the query, in logical pixels.
    double abstand = 0;
};

class Trefferliste {
  public:
    void leeren() { eintraege_.clear(); }
    const std::vector<Treffer>& eintraege() const { return eintraege_; }

    // The picture the next entries are drawn on: its size in device pixels and its density.
    void bild(double breite, double hoehe, double dichte);

    // Each records only what reaches the picture; values that are not finite are left out.
    void punkt(const QString& name, Punkt welt, double x, double y);
    // The part inside the picture of the segment from (mx - hx, my - hy) to (mx + hx, my + hy),
    // as the surface draws it; voll: it stands for the full line through p and q.
    void linie(const QString& name, Punkt p, Punkt q, bool voll, double mx, double my, double hx,
               double hy);
    void kreis(const QString& name, Punkt m, double r, double x, double y, double pr);

    // Everything within `radius` logical pixels of (px, py), nearest first (a circle by its rim,
    // a line by its drawn part), at equal distance the one drawn last; an object drawn several
    // times counts once.
    std::vector<Treffer> nahe(double px, double py, double radius = 6) const;

  private:
    std::vector<Treffer> eintraege_;
    double breite_ = 0, hoehe_ = 0, dichte_ = 1;
};

// One line per object: "Umkreismittelpunkt (1,5 | 2)", "Umkreis: M (1,5 | 2), r = 2,5",
// "Höhen: (0 | 0) – (4 | 0)", "Eulersche Gerade H-F-S-M: durch (0 | 0) und (4 | 0)". Numbers in
// the given decimal separator's form.
QString TrefferText(const std::vector<Treffer>& treffer, char dezimal = '.', int stellen = 15);
