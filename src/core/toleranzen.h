#pragma once

// Every numeric tolerance of the computation and the drawing, in one place. Each is a bound
// for one decision; two decisions with the same number keep their own names.
namespace toleranz {

// Relative to the distance of the two points: both meeting points of two circles lie on one
// vertical line, so that the root order goes by y.
inline constexpr double LOTRECHT = 1e-12;

// Relative to the largest of the centre distance and the radii: circles this close to
// concentric have no meeting point.
inline constexpr double KONZENTRISCH = 1e-14;

// Relative to the square of that largest value: a square of the half chord this far below 0
// is rounding of touching circles, and counts as 0.
inline constexpr double BERUEHREND = 1e-10;

// Relative to the other coordinate difference of the centres: the common chord counts as
// parallel to an axis (the miss of KreisSchnittP1/P2 keeps that one coordinate).
inline constexpr double ACHSENPARALLEL = 1e-12;

// Relative to the sum of the weights' magnitudes: a weight sum of TriKart this small vanished
// through rounding, and there is no point.
inline constexpr double GEWICHTSSUMME = 1e-14;

// Relative to the product of the direction lengths: two lines this close to parallel have no
// intersection in Geradenschnitt.
inline constexpr double PARALLEL = 1e-12;

// Relative to the triangle's longest side: two points this close fix no direction.
inline constexpr double RICHTUNG = 1e-12;

// Relative to the larger: two lengths that differ by this little are equal (isosceles and
// equilateral triangles typed with rounded coordinates).
inline constexpr double GLEICHE_LAENGE = 1e-9;

// Relative to the triangle's longest side: circumcentre and centroid this close make the
// triangle equilateral for the Schiffler point.
inline constexpr double ZENTREN_GLEICH = 1e-12;

// Relative to the product of the chord normals' lengths: the two Taylor chords nearly coincide
// (near a right angle at A) and their bisectors no longer fix the centre.
inline constexpr double TAYLOR_SEHNEN = 1e-6;

// Relative to the semiperimeter: the denominator 4 Ru + Ri - 2 s this small makes the outer
// Soddy circle a straight line.
inline constexpr double SODDY_GERADE = 1e-12;

// Relative to the square of the longest side: an area below this share is rounding of the
// input, and the points form no triangle.
inline constexpr double FLACH = 1e-14;

// Relative to the triangle's longest side (coordinates, lengths), its square (areas) or 180
// degrees (angles): a value this small is shown as 0.
inline constexpr double NULL_ANZEIGE = 1e-12;

// Absolute, in device pixels: a line whose ends differ by this little across an axis runs
// along that axis in the drawing (noise of 1e-16 must not change a picture).
inline constexpr double ACHSE_PIXEL = 1e-6;

} // namespace toleranz
