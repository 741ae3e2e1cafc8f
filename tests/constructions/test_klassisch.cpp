#include "constructions/konstruktionen.h"
#include "test_hilfen.h"

namespace {

TEST(KlassischeZentren, RechtwinkligesDreieck) {
    const Zustand z = rechne({0, 0}, {4, 0}, {0, 3});
    const Ergebnisse& e = z.e;
    const std::pair<Punkt, Punkt> punkte[] = {
        {e.Ma, {2, 1.5}},
        {e.Mb, {0, 1.5}},
        {e.Mc, {2, 0}},
        {e.SenkA, {3, 4}},
        {e.Mu, {2, 1.5}},
        {e.WhA, {1, 1}},
        {e.Mi, {1, 1}},
        {e.S, {4.0 / 3, 1}},
        {e.H, {0, 0}},
        {e.Hb, {0, 0}},
        {e.Hc, {0, 0}},
        {e.AnKa, {6, 6}},
        {e.AnKb, {-2, 2}},
        {e.Ankc, {3, -3}},
        // The foot from the right angle is the projection of A onto BC.
        {e.Ha, {1.44, 1.92}},
    };
    for (const auto& [ist, soll] : punkte) EXPECT_TRUE(nahe(ist, soll));
    const std::pair<double, double> zahlen[] = {{e.Ru, 2.5}, {e.Ri, 1},   {e.Flaecheninhalt, 6},
                                                {e.AnRa, 6}, {e.AnRb, 2}, {e.AnRc, 3}};
    for (const auto& [ist, soll] : zahlen) EXPECT_TRUE(nahe(ist, soll));
}

TEST(KlassischeZentren, GleichseitigFallenZusammen) {
    const Zustand z = rechneSeiten(2, 2, 2);
    EXPECT_TRUE(nahe(z.e.Mu, z.e.Mi));
    EXPECT_TRUE(nahe(z.e.S, z.e.H));
    EXPECT_TRUE(nahe(z.e.Mu, z.e.S));
    EXPECT_TRUE(nahe(z.e.Ru, 2 * z.e.Ri));
}

// Feet of the altitudes lie on their side lines and are perpendicular to them, also when H
// sits (up to rounding) on a vertex of a rotated right triangle.
TEST(KlassischeZentren, HoehenfusspunkteSindLotfusspunkte) {
    const double w = 0.7;
    auto dreh = [&](Punkt p) {
        return Punkt{p.x * std::cos(w) - p.y * std::sin(w), p.x * std::sin(w) + p.y * std::cos(w)};
    };
    const Punkt faelle[][3] = {{{0, 0}, {4, 0}, {0, 3}},
                               {dreh({0, 0}), dreh({4, 0}), dreh({0, 3})},
                               {{0, 0}, {7, 0}, {9, 4}},
                               {{1, 1}, {2, 6}, {8, 2}}};
    for (const auto& f : faelle) {
        const Zustand z = rechne(f[0], f[1], f[2]);
        const Punkt A = f[0], B = f[1], C = f[2];
        const std::tuple<Punkt, Punkt, Punkt, Punkt> fuesse[] = {
            {z.e.Ha, A, B, C}, {z.e.Hb, B, C, A}, {z.e.Hc, C, A, B}};
        for (const auto& [fuss, ecke, P, Q] : fuesse) {
            EXPECT_NEAR(kreuz(fuss - P, Q - P), 0, 1e-9);
            EXPECT_NEAR(skalar(ecke - fuss, Q - P), 0, 1e-9);
        }
    }
}

TEST(KlassischeZentren, StumpfesDreieckHatAeussereZentren) {
    const Zustand z = rechne({0, 0}, {10, 0}, {1, 1});
    EXPECT_LT(z.e.Mu.y, 0);
    EXPECT_GT(z.e.H.y, 1);
    // Each excircle touches its side line at distance of its radius.
    EXPECT_TRUE(
        nahe(std::fabs(kreuz(z.e.AnKa - z.dreieck.B, z.dreieck.C - z.dreieck.B)) / z.dreieck.a,
             z.e.AnRa));
}

} // namespace
