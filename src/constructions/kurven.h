#pragma once

#include "core/punkt.h"
#include "core/zustand.h"

#include <vector>

// The point sequence of one curve family, in world coordinates, in the order the points are set.
// Nothing here draws; the drawing maps each point and sets it with the pen and colour given.
struct Kurve {
    std::vector<Punkt> punkte;
    int stiftbreite = 1;   // pen width in pixels
    int paletteIndex = -1; // >= 0: colour of the 16-colour palette; otherwise rot, gruen, blau
    int rot = 0, gruen = 0, blau = 0;
};

// Pursuit curves: the three pursuers' positions after each step, interleaved P1, P2, P3 (the
// track of pursuer k holds the points with index % 3 == k). RGB(55, 155, 180), pen width 2.
// The vector is cleared and refilled, so a reused Kurve keeps its capacity.
void PursuitR(const Zustand& z, Kurve& kurve);

// Isogonal lines: for 149 angles, the non-trivial intersections of the three pairs of circles
// over the sides; a failed intersection gives no point. Palette entry 0, pen width 1.
void IsogonalKurvA(const Zustand& z, Kurve& kurve);
