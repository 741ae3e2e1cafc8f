/*
 * Checks the Brocard, Lemoine, symmedian and cosymmedian results that rechne leaves in Zustand::e.
 * Hand-computed coordinates are tested for a right and an isosceles triangle, coincidence with Mu
 * for equilateral triangles, and the defining properties for each triangle from fuerAlleDreiecke.
 */
#include "constructions/konstruktionen.h"
#include "testdreiecke.h"

namespace {

TEST(BrocardLemoine, RechtwinkligesBeispiel) {
    // Sides a = BC = 5, b = CA = 3, c = AB = 4, with the right angle at A; the expected values
    // below follow from these.
    const Zustand z = rechne({0, 0}, {4, 0}, {0, 3});
    const Ergebnisse& e = z.e;
    // cot ω = cot A + cot B + cot C = 0 + 4/3 + 3/4 = 25/12, so tan ω = 12/25; omega is compared
    // in degrees.
    EXPECT_TRUE(nahe(e.omega, std::atan(12.0 / 25) * 180 / M_PI, 1, 1e-8));
    EXPECT_TRUE(nahe(e.omega, 25.6410058, 1, 1e-7));
    // K has barycentric weights a² : b² : c² = 25 : 9 : 16, so K = (9·(4,0) + 16·(0,3))/50 =
    // (0.72, 0.96). SymFa = (9·B + 16·C)/25 = (1.44, 1.92), and CoA = 2·SymFa lies on the
    // circumcircle. Both circle centres are the midpoint of Mu and K.
    const std::pair<Punkt, Punkt> punkte[] = {
        {e.SymFa, {1.44, 1.92}},          {e.SymFb, {0, 48.0 / 41}},
        {e.SymFc, {18.0 / 17, 0}},        {e.LemoinePunkt, {0.72, 0.96}},
        {e.LemoinePac, {2, 0}},           {e.LemoinePab, {0, 1.5}},
        {e.LemoinePba, {0.72, 2.46}},     {e.LemoineKreis, {1.36, 1.23}},
        {e.BrocardKreis, {1.36, 1.23}},   {e.CoA, {2.88, 3.84}},
        {e.CoB, {-36.0 / 73, 96.0 / 73}}, {e.CoC, {18.0 / 13, -12.0 / 13}},
    };
    for (const auto& [ist, soll] : punkte) EXPECT_TRUE(nahe(ist, soll, 4));
    EXPECT_TRUE(nahe(e.BrocPre, {1.170351, 0.561769}, 1, 1e-6));
    EXPECT_TRUE(nahe(e.BrocPli, {0.749025, 1.560468}, 1, 1e-6));
    EXPECT_TRUE(nahe(e.LemoineRadius, 1.3865424623862, 4));
    // Mu and K are the ends of a diameter: Mu − K = (1.28, 0.54), whose squared length is 1.93, so
    // the radius is sqrt(1.93)/2.
    EXPECT_TRUE(nahe(e.BrocardRadius, std::sqrt(1.93) / 2, 4));
}

// The Lemoine point is the meeting point of the true symmedians, here on the axis.
TEST(BrocardLemoine, GleichschenkligesBeispiel) {
    // Sides √13, √13, 4 give K = (13·A + 13·B + 16·C)/42 = (84, 48)/42 = (2, 8/7).
    const Zustand z = rechne({0, 0}, {4, 0}, {2, 3});
    EXPECT_TRUE(nahe(z.e.LemoinePunkt, {2, 8.0 / 7}, 4));
}

TEST(BrocardLemoine, GleichseitigFallenZusammen) {
    for (const Zustand& z : gleichseitigeDreiecke()) {
        const Ergebnisse& e = z.e;
        EXPECT_TRUE(nahe(e.omega, 30, 1, 1e-8));
        for (Punkt P : {e.BrocPre, e.BrocPli, e.LemoinePunkt, e.LemoineKreis, e.BrocardKreis})
            EXPECT_TRUE(nahe(P, e.Mu, 2));
        // For side 2 the six Lemoine points sit at the thirds of each side, 1/√3 from the centre
        // across and 1/3 along, so the radius is sqrt(1/3 + 1/9) = 2/3.
        EXPECT_TRUE(nahe(e.LemoineRadius, 2.0 / 3, 2));
        EXPECT_TRUE(nahe(e.BrocardRadius, 0, 2));
        // Each cosymmedian vertex is its vertex reflected through the centre, since every
        // symmedian there runs through Mu.
        EXPECT_TRUE(nahe(e.CoA, 2 * e.Mu - z.dreieck.A, 2));
        EXPECT_TRUE(nahe(e.CoB, 2 * e.Mu - z.dreieck.B, 2));
        EXPECT_TRUE(nahe(e.CoC, 2 * e.Mu - z.dreieck.C, 2));
    }
}

TEST(BrocardLemoine, BrocardpunkteSehenDieSeitenUnterOmega) {
    fuerAlleDreiecke([](const Zustand& z, double) {
        const Dreieck& d = z.dreieck;
        const Ergebnisse& e = z.e;
        // winkelBei measures the angle at its middle point. BrocPre makes omega with AB, BC, CA
        // taken in the order A, B, C; BrocPli does so in the reverse order.
        EXPECT_TRUE(nahe(winkelBei(d.B, d.A, e.BrocPre), e.omega, 1, 1e-8));
        EXPECT_TRUE(nahe(winkelBei(d.C, d.B, e.BrocPre), e.omega, 1, 1e-8));
        EXPECT_TRUE(nahe(winkelBei(d.A, d.C, e.BrocPre), e.omega, 1, 1e-8));
        EXPECT_TRUE(nahe(winkelBei(d.C, d.A, e.BrocPli), e.omega, 1, 1e-8));
        EXPECT_TRUE(nahe(winkelBei(d.A, d.B, e.BrocPli), e.omega, 1, 1e-8));
        EXPECT_TRUE(nahe(winkelBei(d.B, d.C, e.BrocPli), e.omega, 1, 1e-8));
        // Both points inside the triangle.
        for (Punkt P : {e.BrocPre, e.BrocPli})
            EXPECT_TRUE(
                nahe(winkelBei(d.A, P, d.B) + winkelBei(d.B, P, d.C) + winkelBei(d.C, P, d.A), 360,
                     1, 1e-8));
    });
}

TEST(BrocardLemoine, LemoinepunktUndLemoinekreis) {
    fuerAlleDreiecke([](const Zustand& z, double s) {
        const Dreieck& d = z.dreieck;
        const Ergebnisse& e = z.e;
        // Symmedian feet divide their sides in the ratio of the squares of the adjacent sides.
        EXPECT_TRUE(nahe(abstandGerade(e.SymFa, d.B, d.C), 0, s));
        // In the right example this ratio is 3.2 / 1.8 = 16/9 = c²/b².
        EXPECT_TRUE(
            nahe(abstand(d.B, e.SymFa) / abstand(e.SymFa, d.C), d.c * d.c / (d.b * d.b), 1, 1e-8));
        EXPECT_TRUE(
            nahe(abstand(d.C, e.SymFb) / abstand(e.SymFb, d.A), d.a * d.a / (d.c * d.c), 1, 1e-8));
        // The Lemoine point's distances to the sides are proportional to the sides.
        const double k = abstandGerade(e.LemoinePunkt, d.B, d.C) / d.a;
        EXPECT_TRUE(nahe(abstandGerade(e.LemoinePunkt, d.C, d.A) / d.b, k, 1, 1e-9));
        EXPECT_TRUE(nahe(abstandGerade(e.LemoinePunkt, d.A, d.B) / d.c, k, 1, 1e-9));
        EXPECT_TRUE(nahe(abstandGerade(e.LemoinePunkt, d.C, e.SymFc), 0, s));
        // The six points: on their sides, on parallels through K, all on the Lemoine circle.
        const std::tuple<Punkt, Punkt, Punkt, Punkt> punkte[] = {
            {e.LemoinePab, d.C, d.A, d.C - d.B}, {e.LemoinePac, d.A, d.B, d.C - d.B},
            {e.LemoinePba, d.B, d.C, d.C - d.A}, {e.LemoinePbc, d.A, d.B, d.C - d.A},
            {e.LemoinePca, d.B, d.C, d.B - d.A}, {e.LemoinePcb, d.C, d.A, d.B - d.A}};
        // Each entry holds a Lemoine point, the ends of the side it lies on, and the direction of
        // the side it parallels; the parallel through K is the line through K and K + richtung.
        for (const auto& [P, Q, R, richtung] : punkte) {
            EXPECT_TRUE(nahe(abstandGerade(P, Q, R), 0, s));
            EXPECT_TRUE(nahe(abstandGerade(P, e.LemoinePunkt, e.LemoinePunkt + richtung), 0, s));
            EXPECT_TRUE(nahe(abstand(P, e.LemoineKreis), e.LemoineRadius, s));
        }
    });
}

TEST(BrocardLemoine, BrocardkreisUndCosymmedischesDreieck) {
    fuerAlleDreiecke([](const Zustand& z, double s) {
        const Dreieck& d = z.dreieck;
        const Ergebnisse& e = z.e;
        for (Punkt P : {e.Mu, e.LemoinePunkt, e.BrocPre, e.BrocPli})
            EXPECT_TRUE(nahe(abstand(P, e.BrocardKreis), e.BrocardRadius, s));
        const std::tuple<Punkt, Punkt, Punkt> ecken[] = {
            {e.CoA, d.A, e.SymFa}, {e.CoB, d.B, e.SymFb}, {e.CoC, d.C, e.SymFc}};
        for (const auto& [Co, V, F] : ecken) {
            EXPECT_TRUE(nahe(abstand(Co, e.Mu), e.Ru, s));
            EXPECT_TRUE(nahe(abstandGerade(Co, V, F), 0, s));
            // The vertex itself also lies on the circumcircle and the symmedian; the minimum
            // distance makes Co the second intersection.
            EXPECT_GT(abstand(Co, V), 0.01 * s);
        }
    });
}

} // namespace
