/*
 * Checks the equal-parallelian point, the equi-isoscelizer point, the Yff centre and the
 * Hofstadter r-point with its apexes. Fixed coordinates are tested on the 3-4-5 triangle, and the
 * defining geometry on each case from dreiecksfaelle, with tolerances scaled by the case's skala.
 * The r-point is compared with ausTrilinear of its trilinear formula for several r texts.
 */
#include "constructions/konstruktionen.h"
#include "testdreiecke.h"

namespace {

// Turns trilinears into a point via barycentric weights a·t1, b·t2, c·t3 normalised by their sum.
// For 1 : 1 : 1 on the 3-4-5 triangle this gives (5·A + 3·B + 4·C)/12 = (1, 1), the incentre.
Punkt ausTrilinear(const Dreieck& d, double t1, double t2, double t3) {
    const double wA = d.a * t1, wB = d.b * t2, wC = d.c * t3;
    return (wA * d.A + wB * d.B + wC * d.C) / (wA + wB + wC);
}

TEST(HofstadterYff, RechtwinkligesDreieck) {
    // The fourth argument is the r text; r = 0.5 is the incentre, so halb's r-point is (1, 1).
    const Zustand z = rechne({0, 0}, {4, 0}, {0, 3}, "0.3");
    const Zustand halb = rechne({0, 0}, {4, 0}, {0, 3}, "0.5");
    const Ergebnisse& e = z.e;
    // Equal parallelians have length 2abc/(ab + bc + ca) = 120/47 ≈ 2.553191. The point is (28/47,
    // 51/47), and its parallel to BC ends at (0, 72/47) and (96/47, 0).
    const std::pair<Punkt, Punkt> punkte[] = {
        {e.AequiParPunkt, {0.595745, 1.085106}},
        {e.AeqPab, {0, 1.531915}},
        {e.AeqPac, {2.042553, 0}},
        {e.HofstP0, {0.819331, 0.885502}},
        {e.HofstP1, {1.186360, 1.097707}},
        {e.HofstRa, {1.277236, 1.316759}},
        {e.HofstRP, {0.929866, 0.958640}},
        {halb.e.HofstRP, {1, 1}},
        {e.AequiIsoscPunkt, {0.733264, 0.855142}},
        {e.AeqIab, {0, 1.588406}},
        {e.AeqIac, {1.588406, 0}},
        {e.YffZentrum, {0.860163, 0.912341}},
        {e.YffPab, {0, 1.772504}},
        {e.YffPac, {1.772504, 0}},
    };
    for (const auto& [ist, soll] : punkte) EXPECT_TRUE(nahe(ist, soll, 1, 1e-6));
    EXPECT_TRUE(nahe(e.ParallelenLaenge, 2.553191, 1, 1e-6));
    // The isoscelizer at A cuts 1.588406 off each leg, so its length is 1.588406·√2 ≈ 2.246345.
    EXPECT_TRUE(nahe(e.AequiIsoscelenLaenge, 2.246345, 1, 1e-6));
}

// Ends on the two side lines, direction as required, through the point, all of one length.
TEST(HofstadterYff, GleicheParallelenUndIsoscelen) {
    for (const Dreiecksfall& f : dreiecksfaelle()) {
        SCOPED_TRACE(f.name);
        const Dreieck& d = f.z.dreieck;
        const Ergebnisse& e = f.z.e;
        const double L = f.skala;
        const Punkt A = d.A, B = d.B, C = d.C;
        auto aufSeite = [&](Punkt X, Punkt U, Punkt V) {
            EXPECT_TRUE(nahe(abstandGerade(X, U, V), 0, L));
        };
        // The cross product over |XY| is P's signed distance from line XY; dividing by L makes it
        // relative to the triangle's size.
        auto durch = [&](Punkt P, Punkt X, Punkt Y) {
            EXPECT_TRUE(nahe(kreuz(Y - X, P - X) / (abstand(X, Y) * L), 0));
        };

        // Equal parallelians: each parallel to its side.
        const std::tuple<Punkt, Punkt, Punkt> parallelen[] = {
            {e.AeqPab, e.AeqPac, C - B}, {e.AeqPba, e.AeqPbc, A - C}, {e.AeqPca, e.AeqPcb, B - A}};
        // The cross product with the side vector is divided by L² because both vectors grow with
        // the triangle.
        for (const auto& [X, Y, seite] : parallelen) {
            EXPECT_TRUE(nahe(abstand(X, Y), e.ParallelenLaenge, L));
            EXPECT_TRUE(nahe(kreuz(Y - X, seite) / (L * L), 0));
            durch(e.AequiParPunkt, X, Y);
        }
        // The first letter names the side the segment parallels, the second the side this end lies
        // on.
        aufSeite(e.AeqPab, C, A);
        aufSeite(e.AeqPac, A, B);
        aufSeite(e.AeqPba, B, C);
        aufSeite(e.AeqPbc, A, B);
        aufSeite(e.AeqPca, B, C);
        aufSeite(e.AeqPcb, C, A);

        // Isoscelizers: cut an isosceles triangle off their corner.
        struct Isoscelizer {
            Punkt V, X, Y, U1, U2; // corner, ends on V-U1 and on V-U2
        };
        // Both ends lie on the lines from the corner, at equal distances from it, and the segment
        // passes through P.
        auto pruefeIsoscelizer = [&](const Isoscelizer& s, Punkt P) {
            aufSeite(s.X, s.V, s.U1);
            aufSeite(s.Y, s.V, s.U2);
            EXPECT_TRUE(nahe(abstand(s.V, s.X), abstand(s.V, s.Y), L));
            durch(P, s.X, s.Y);
        };
        const Isoscelizer gleich[] = {{A, e.AeqIab, e.AeqIac, C, B},
                                      {B, e.AeqIba, e.AeqIbc, C, A},
                                      {C, e.AeqIca, e.AeqIcb, B, A}};
        for (const Isoscelizer& s : gleich) {
            pruefeIsoscelizer(s, e.AequiIsoscPunkt);
            EXPECT_TRUE(nahe(abstand(s.X, s.Y), e.AequiIsoscelenLaenge, L));
        }

        // Yff: the three triangles between the centre and the ends on one side are congruent
        // (they have the same angles; equal perimeters make them congruent).
        const Isoscelizer yff[] = {{A, e.YffPab, e.YffPac, C, B},
                                   {B, e.YffPba, e.YffPbc, C, A},
                                   {C, e.YffPca, e.YffPcb, B, A}};
        for (const Isoscelizer& s : yff) pruefeIsoscelizer(s, e.YffZentrum);
        const Punkt Y = e.YffZentrum;
        // Perimeter of the triangle formed by the centre and two segment ends. ua takes the ends
        // on BC; the others take those on CA and on AB.
        auto umfang = [&](Punkt P, Punkt Q) {
            return abstand(Y, P) + abstand(P, Q) + abstand(Q, Y);
        };
        const double ua = umfang(e.YffPba, e.YffPca);
        EXPECT_TRUE(nahe(umfang(e.YffPcb, e.YffPab), ua, L));
        EXPECT_TRUE(nahe(umfang(e.YffPac, e.YffPbc), ua, L));
    }
}

// The r-point has trilinears sin(rA)/sin(A - rA) : ...; each apex sees its side under r times
// the angles at its ends; r = 1/2 is the incentre.
TEST(HofstadterYff, HofstadterRPunkt) {
    // Values outside 0 < r < 1 are included; the angle checks below are skipped for them.
    for (const char* rText : {"0.3", "0.5", "0.8", "-0.2", "1.4"}) {
        const double r = std::atof(rText);
        for (const Dreiecksfall& f : dreiecksfaelle(rText)) {
            SCOPED_TRACE(f.name + " r=" + rText);
            const Dreieck& d = f.z.dreieck;
            const Laufwerte& l = f.z.lauf;
            const Ergebnisse& e = f.z.e;
            const double L = f.skala;
            // At r = 0.5 this is sin(w/2)/sin(w/2) = 1 for every angle, the incentre.
            auto t = [&](double w) { return std::sin(r * w) / std::sin(w - r * w); };
            EXPECT_TRUE(nahe(e.HofstRP, ausTrilinear(d, t(l.alphaRad), t(l.betaRad), t(l.gammaRad)),
                             L, 1e-8));
            // 0.5 is exact in binary, so this equality holds for the parsed text.
            if (r == 0.5) {
                for (Punkt p : {e.HofstRa, e.HofstRb, e.HofstRc, e.HofstRP})
                    EXPECT_TRUE(nahe(p, e.Mi, L));
            }
            if (r > 0 && r < 1) {
                // The apex over BC makes angle r·β at B and r·γ at C, in radians.
                EXPECT_TRUE(nahe(winkelZwischen(d.C - d.B, e.HofstRa - d.B), r * l.betaRad));
                EXPECT_TRUE(nahe(winkelZwischen(d.B - d.C, e.HofstRa - d.C), r * l.gammaRad));
                // erected inwards: on A's side of BC
                EXPECT_GT(kreuz(d.C - d.B, e.HofstRa - d.B) * kreuz(d.C - d.B, d.A - d.B), 0);
            }
        }
    }
}

// Mend: parallel lines (r = 0) give no apex, r = 1 no r-point; an empty field no results.
TEST(HofstadterYff, HofstadterRUndefiniert) {
    // With r = 0 the trilinear formula gives 0 : 0 : 0.
    const Zustand null = rechne({0, 0}, {7, 0}, {2, 5}, "0");
    for (Punkt p : {null.e.HofstRa, null.e.HofstRb, null.e.HofstRc, null.e.HofstRP})
        EXPECT_FALSE(definiert(p));
    // At r = 1 each denominator is sin(w − w) = 0.
    const Zustand eins = rechne({0, 0}, {7, 0}, {2, 5}, "1");
    EXPECT_FALSE(definiert(eins.e.HofstRP));
    const Zustand leer = rechne({0, 0}, {7, 0}, {2, 5});
    EXPECT_FALSE(definiert(leer.e.HofstRP));
    EXPECT_FALSE(definiert(leer.e.HofstRa));
}

} // namespace
