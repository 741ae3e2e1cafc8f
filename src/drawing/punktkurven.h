#pragma once

// Traces and loci as the drawing shows them: the colour of a named point, and the loci of a
// vertex's path computed for the picture they are drawn in.

#include "drawing/ansicht.h"
#include "drawing/zeichnung.h"
#include "etc/ortskurve.h"

#include <QRgb>

#include <string>
#include <vector>

// The colour a named point's trace and locus are drawn in: X(n) in its colour of the extra points
// (Zusatzfarbe), a point of the data overview in that of the catalogue row that marks it, any
// other point in a colour of its own that stays the same from run to run.
QRgb Punktfarbe(const std::string& name);

// The part of the world the view shows, and its scale.
Bildausschnitt BildausschnittVon(const Ansicht& v);

// The loci of `punkte` while vertex `ecke` (0: A, 1: B, 2: C) of the computed triangle runs along
// `bahn`, refined for the picture of v. mitHofstadterR: the r field holds text.
Ortsanfrage OrtsanfrageFuer(const Dreieck& d, bool mitHofstadterR, int ecke, const Bahn& bahn,
                            const std::vector<std::string>& punkte, const Ansicht& v);

// The computed loci as the drawing takes them, each with its name and Punktfarbe; none after an
// error.
std::vector<Punktkurve> Punktkurven(const Ortskurven& k);
