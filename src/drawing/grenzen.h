#pragma once

// The largest picture the program draws or writes, for the window, the export dialog, the
// export itself and the command line alike.

#include <cstdint>
#include <limits>

// Pixels of one side: the view keeps the picture's height as a 16-bit number.
inline constexpr int BILD_MAX_SEITE = std::numeric_limits<int16_t>::max();

// Pixels of a whole picture: beyond, one would take gigabytes; this many still render in seconds
// and a few hundred megabytes.
inline constexpr long long BILD_MAX_PIXEL = 64'000'000;

// Whether a picture of breite × hoehe pixels is within both bounds.
inline constexpr bool BildGroesseMoeglich(long long breite, long long hoehe) {
    return breite >= 1 && hoehe >= 1 && breite <= BILD_MAX_SEITE && hoehe <= BILD_MAX_SEITE &&
           breite * hoehe <= BILD_MAX_PIXEL;
}

// The largest magnitude of a coordinate or side that is drawn. The view adds margins and the
// zoom to the triangle's extent, and the computation sums and subtracts such numbers: nearer the
// end of the doubles' range (about 1.8e308) a picture turns blank or a triangle of far-apart
// vertices comes out as flat.
inline constexpr double BILD_MAX_ZAHL = 1e300;
