/*
 * Checks the Malfatti circles. InkreisMitte is tested on its own, then fixed radii and points for
 * scalene, isosceles and equilateral triangles. Vertices typed with rounding must match the same
 * triangles typed by sides, and every case from dreiecksfaelle must show tangency to the sides and
 * between the circles.
 */
#include "constructions/konstruktionen.h"
#include "testdreiecke.h"

namespace {

TEST(Malfatti, InkreisMitte) {
    // Weights a, b, c give (5·(0,0) + 3·(4,0) + 4·(0,3))/12 = (1, 1). The second call lists the
    // vertices in another order; collinear points have no incentre.
    EXPECT_TRUE(nahe(InkreisMitte({0, 0}, {4, 0}, {0, 3}), {1, 1}));
    EXPECT_TRUE(nahe(InkreisMitte({0, 3}, {0, 0}, {4, 0}), {1, 1}));
    EXPECT_FALSE(definiert(InkreisMitte({0, 0}, {1, 0}, {2, 0})));
}

TEST(Malfatti, BeispieleDerDreiWege) {
    struct Fall {
        const char* name;
        Zustand z;
    };
    // One triangle for each computation path: no equal sides, two equal sides, all sides equal.
    const Fall faelle[] = {{"allgemein", rechne({0, 0}, {4, 0}, {0, 3})},
                           {"gleichschenklig", rechne({0, 0}, {4, 0}, {2, 3})},
                           {"gleichseitig", rechneSeiten(2, 2, 2)}};
    const Ergebnisse& r = faelle[0].z.e;
    const Ergebnisse& g = faelle[1].z.e;
    const Ergebnisse& q = faelle[2].z.e;
    // In the isosceles case circles a and b are mirror images with one radius; for the equilateral
    // triangle of side 2 all radii are (√3 − 1)/2 ≈ 0.366025.
    const std::pair<double, double> zahlen[] = {
        {r.AjMalaRadius, 0.507934}, {r.AjMalbRadius, 0.751999}, {r.AjMalcRadius, 0.664894},
        {g.AjMalaRadius, 0.697224}, {g.AjMalbRadius, 0.697224}, {g.AjMalcRadius, 0.642665},
        {q.AjMalaRadius, 0.366025}, {q.AjMalbRadius, 0.366025}, {q.AjMalcRadius, 0.366025},
    };
    for (const auto& [ist, soll] : zahlen) EXPECT_TRUE(nahe(ist, soll, 1, 1e-6));
    // Circle a touches both legs at the right angle, so its centre is (r, r) and its touch point
    // on AB is (r, 0). Isosceles circles a and b touch on the axis x = 2 at the height of their
    // common radius.
    const std::pair<Punkt, Punkt> punkte[] = {
        {r.AjMalKreisa, {0.507934, 0.507934}},
        {r.AjMalP1, {0.872876, 0.923590}},
        {r.AjMalP2, {0.837966, 0.910715}},
        {r.AjMalBerPkta2, {0.507934, 0}},
        {g.AjMalBerPktc, {2, 0.697224}},
        {q.AjMalP1, q.S},
        {q.AjMalP2, q.S},
    };
    for (const auto& [ist, soll] : punkte) EXPECT_TRUE(nahe(ist, soll, 1, 1e-6));
}

// Mend: sides equal up to rounding take the special cases, so typed vertices with 15 digits
// give the circles of the same triangle typed by its sides.
TEST(Malfatti, GerundeteEckenWieSeiten) {
    const double w = 0.7;
    const Punkt v{1.3, -0.4};
    const Zustand gleichschenklig =
        rechne(gedreht({0, 0}, w, v), gedreht({4, 0}, w, v), gedreht({2, 3}, w, v));
    const Zustand gleichschenkligSeiten = rechneSeiten(std::sqrt(13.0), std::sqrt(13.0), 4);
    const Zustand gleichseitig =
        rechne(gedreht({0, 0}, w, v), gedreht({2, 0}, w, v), gedreht({1, std::sqrt(3.0)}, w, v));
    const Zustand gleichseitigSeiten = rechneSeiten(2, 2, 2);
    for (const auto& [ist, soll] : {std::pair{&gleichschenklig, &gleichschenkligSeiten},
                                    std::pair{&gleichseitig, &gleichseitigSeiten}}) {
        EXPECT_TRUE(nahe(ist->e.AjMalaRadius, soll->e.AjMalaRadius));
        EXPECT_TRUE(nahe(ist->e.AjMalbRadius, soll->e.AjMalbRadius));
        EXPECT_TRUE(nahe(ist->e.AjMalcRadius, soll->e.AjMalcRadius));
        // The centre of circle a seen from A, in the triangle's own frame.
        const Punkt relIst = ist->e.AjMalKreisa - ist->dreieck.A;
        const Punkt relSoll = soll->e.AjMalKreisa - soll->dreieck.A;
        EXPECT_TRUE(nahe(betrag(relIst), betrag(relSoll)));
    }
}

// Each circle touches its two sides and the other two circles, at the stored touch points.
TEST(Malfatti, KreiseBeruehrenSeitenUndEinander) {
    for (const Dreiecksfall& f : dreiecksfaelle()) {
        SCOPED_TRACE(f.name);
        const Dreieck& d = f.z.dreieck;
        const Ergebnisse& e = f.z.e;
        const double L = f.skala;
        struct Kreis {
            Punkt V, M;
            double r;
            Punkt U1, U2, T1, T2; // the other ends of its sides, and the touch points on them
        };
        const Kreis kreise[] = {
            {d.A, e.AjMalKreisa, e.AjMalaRadius, d.C, d.B, e.AjMalBerPkta1, e.AjMalBerPkta2},
            {d.B, e.AjMalKreisb, e.AjMalbRadius, d.C, d.A, e.AjMalBerPktb1, e.AjMalBerPktb2},
            {d.C, e.AjMalKreisc, e.AjMalcRadius, d.B, d.A, e.AjMalBerPktc1, e.AjMalBerPktc2},
        };
        for (const Kreis& k : kreise) {
            // ASSERT ends this case at once, so an undefined centre does not cascade into the
            // checks below.
            ASSERT_TRUE(definiert(k.M));
            EXPECT_GT(k.r, 0);
            EXPECT_TRUE(nahe(abstandGerade(k.M, k.V, k.U1), k.r, L));
            EXPECT_TRUE(nahe(abstandGerade(k.M, k.V, k.U2), k.r, L));
            EXPECT_TRUE(nahe(abstandGerade(k.T1, k.V, k.U1), 0, L));
            EXPECT_TRUE(nahe(abstandGerade(k.T2, k.V, k.U2), 0, L));
            EXPECT_TRUE(nahe(abstand(k.T1, k.M), k.r, L));
            EXPECT_TRUE(nahe(abstand(k.T2, k.M), k.r, L));
        }
        // Circles i and j touch at the stored point opposite the third corner.
        const std::tuple<int, int, Punkt> paare[] = {
            {1, 2, e.AjMalBerPkta}, {2, 0, e.AjMalBerPktb}, {0, 1, e.AjMalBerPktc}};
        // The circles touch externally: their centres are the sum of the radii apart, and T lies
        // on both.
        for (const auto& [i, j, T] : paare) {
            EXPECT_TRUE(nahe(abstand(kreise[i].M, kreise[j].M), kreise[i].r + kreise[j].r, L));
            EXPECT_TRUE(nahe(abstand(T, kreise[i].M), kreise[i].r, L));
            EXPECT_TRUE(nahe(abstand(T, kreise[j].M), kreise[j].r, L));
        }
    }
}

} // namespace
