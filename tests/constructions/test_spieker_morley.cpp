#include "constructions/konstruktionen.h"
#include "testdreiecke.h"

#include <array>

namespace {

TEST(SpiekerMorley, RechtwinkligesDreieck) {
    const Zustand z = rechne({0, 0}, {4, 0}, {0, 3});
    const Ergebnisse& e = z.e;
    // Exact values to rounding, the rest as printed with six decimals.
    const std::tuple<Punkt, Punkt, double> punkte[] = {
        {e.SpiekerZ, {1.5, 1}, 1e-12},
        {e.MittenPunkt, {18.0 / 11, 12.0 / 11}, 1e-12},
        {e.SchifflerPunkt, {28.0 / 19, 21.0 / 19}, 1e-12},
        {e.IsoPeriPunkt, {4, 3}, 1e-12},
        {e.AequiDetPunkt, {20.0 / 23, 21.0 / 23}, 1e-12},
        {e.NapP1, {0.998796, 0.925150}, 1e-6},
        {e.NapP2, {2.444682, 0.744415}, 1e-6},
        {e.MorleyZ1, {0.982108, 0.988806}, 1e-6},
        {e.MorleyZ2, {0.941623, 0.965815}, 1e-6},
        {e.MorleyA, {1.233661, 1.265357}, 1e-6},
        {e.MorleyB, {0.616831, 1.068382}, 1e-6},
        {e.MorleyC, {1.095831, 0.632678}, 1e-6},
    };
    for (const auto& [ist, soll, tol] : punkte) EXPECT_TRUE(nahe(ist, soll, 1, tol));
    EXPECT_TRUE(nahe(e.Perimeter, 12, 1, 1e-12));
    EXPECT_TRUE(nahe(e.Detour, 104.0 / 23, 1, 1e-12));
    EXPECT_TRUE(nahe(e.MorleySeitenlaenge, 0.647518, 1, 1e-6));
}

TEST(SpiekerMorley, GleichseitigFallenAlleInDieMitte) {
    const Zustand z = rechneSeiten(2, 2, 2);
    const Ergebnisse& e = z.e;
    const Punkt mitte{1, 1 / std::sqrt(3.0)};
    for (Punkt p : {e.SpiekerZ, e.NapP1, e.NapP2, e.MittenPunkt, e.SchifflerPunkt, e.IsoPeriPunkt,
                    e.AequiDetPunkt, e.MorleyZ1, e.MorleyZ2})
        EXPECT_TRUE(nahe(p, mitte));
    EXPECT_TRUE(nahe(e.Perimeter, 2 + 4 / std::sqrt(3.0)));
    EXPECT_TRUE(nahe(e.Detour, 4 / std::sqrt(3.0)));
}

// Napoleon points carry no orientation factor; everything else does not depend on it.
TEST(SpiekerMorley, UhrzeigersinnTauschtNurDieNapoleonPunkte) {
    for (const auto& f : {std::array<Punkt, 3>{{{0, 0}, {4, 0}, {0, 3}}},
                          std::array<Punkt, 3>{{{1, 1}, {8, 2}, {2, 6}}}}) {
        const Zustand g = rechne(f[0], f[1], f[2]);
        const Zustand u = rechne(f[0], f[2], f[1]);
        EXPECT_TRUE(nahe(u.e.NapP1, g.e.NapP2));
        EXPECT_TRUE(nahe(u.e.NapP2, g.e.NapP1));
        EXPECT_FALSE(nahe(g.e.NapP1, g.e.NapP2));
        for (auto feld : {&Ergebnisse::SpiekerZ, &Ergebnisse::MittenPunkt,
                          &Ergebnisse::SchifflerPunkt, &Ergebnisse::IsoPeriPunkt,
                          &Ergebnisse::AequiDetPunkt, &Ergebnisse::MorleyZ1, &Ergebnisse::MorleyZ2})
            EXPECT_TRUE(nahe(u.e.*feld, g.e.*feld));
    }
}

// Each point by what makes it what it is.
TEST(SpiekerMorley, DefinierendeEigenschaften) {
    for (const Dreiecksfall& f : dreiecksfaelle()) {
        SCOPED_TRACE(f.name);
        const Dreieck& d = f.z.dreieck;
        const Ergebnisse& e = f.z.e;
        const double L = f.skala;
        const Punkt A = d.A, B = d.B, C = d.C;

        // Spieker: equally far from the three sides of the midpoint triangle.
        const double s1 = abstandGerade(e.SpiekerZ, e.Ma, e.Mb);
        EXPECT_TRUE(nahe(abstandGerade(e.SpiekerZ, e.Mb, e.Mc), s1, L));
        EXPECT_TRUE(nahe(abstandGerade(e.SpiekerZ, e.Mc, e.Ma), s1, L));

        // Napoleon: the third line, from C through the centre over AB, meets the other two.
        const double k = std::sqrt(3.0) / 6;
        const Punkt nC{A.y - B.y, B.x - A.x};
        EXPECT_TRUE(nahe(kreuz((A + B) / 2 - k * nC - C, e.NapP1 - C) / (L * L), 0));
        EXPECT_TRUE(nahe(kreuz((A + B) / 2 + k * nC - C, e.NapP2 - C) / (L * L), 0));

        // Mittenpunkt: also on the line from the midpoint of AB through the excentre opposite C.
        EXPECT_TRUE(nahe(kreuz(e.Ankc - e.Mc, e.MittenPunkt - e.Mc) / (L * L), 0));

        // Schiffler: on the Euler lines of ABC and of the three triangles with the incentre.
        auto aufEuler = [&](Punkt P, Punkt Q, Punkt R) {
            const Punkt G = (P + Q + R) / 3, O = umkreismitte(P, Q, R);
            if (abstand(G, O) < 1e-9 * L) return;
            EXPECT_TRUE(nahe(kreuz(O - G, e.SchifflerPunkt - G) / (abstand(O, G) * L), 0));
        };
        ASSERT_TRUE(definiert(e.SchifflerPunkt));
        aufEuler(A, B, C);
        aufEuler(B, C, e.Mi);
        aufEuler(C, A, e.Mi);
        aufEuler(A, B, e.Mi);

        // Equal detour: PB + PC - a = PC + PA - b = PA + PB - c, the last being Detour - c.
        const Punkt D = e.AequiDetPunkt;
        const double umweg = e.Detour - d.c;
        EXPECT_TRUE(nahe(abstand(D, B) + abstand(D, C) - d.a, umweg, L));
        EXPECT_TRUE(nahe(abstand(D, C) + abstand(D, A) - d.b, umweg, L));

        // Morley: an equilateral triangle whose vertices sit on the trisectors next to the sides.
        EXPECT_TRUE(nahe(abstand(e.MorleyB, e.MorleyC), e.MorleySeitenlaenge, L));
        EXPECT_TRUE(nahe(abstand(e.MorleyC, e.MorleyA), e.MorleySeitenlaenge, L));
        const double al = f.z.lauf.alphaRad, be = f.z.lauf.betaRad, ga = f.z.lauf.gammaRad;
        const std::tuple<Punkt, Punkt, Punkt, double> dreiteilende[] = {
            {e.MorleyA, B, C, be / 3}, {e.MorleyA, C, B, ga / 3}, {e.MorleyB, C, A, ga / 3},
            {e.MorleyB, A, C, al / 3}, {e.MorleyC, A, B, al / 3}, {e.MorleyC, B, A, be / 3}};
        for (const auto& [M, V, W, winkel] : dreiteilende) {
            EXPECT_TRUE(nahe(winkelZwischen(W - V, M - V), winkel));
            const Punkt gegen = A + B + C - V - W;
            EXPECT_GT(kreuz(W - V, M - V) * kreuz(W - V, gegen - V), 0);
        }
    }
}

// The isoperimetric property holds where the outer Soddy circle encloses the vertex circles.
TEST(SpiekerMorley, IsoperimetrischerPunkt) {
    for (const Dreiecksfall& f : dreiecksfaelle()) {
        SCOPED_TRACE(f.name);
        const Dreieck& d = f.z.dreieck;
        const Ergebnisse& e = f.z.e;
        const double s = (d.a + d.b + d.c) / 2;
        if (!(4 * e.Ru + e.Ri < 2 * s)) continue;
        const Punkt P = e.IsoPeriPunkt;
        EXPECT_TRUE(nahe(abstand(P, d.B) + abstand(P, d.C) + d.a, e.Perimeter, f.skala));
        EXPECT_TRUE(nahe(abstand(P, d.C) + abstand(P, d.A) + d.b, e.Perimeter, f.skala));
    }
}

// Mend: with b = c the Euler line of B, C, Mi is the axis itself and cannot cut it.
TEST(SpiekerMorley, SchifflerImGleichschenkligenDreieck) {
    const Zustand spitzeC = rechne({0, 0}, {4, 0}, {2, 3});
    const Zustand spitzeA = rechne({2, 3}, {0, 0}, {4, 0});
    EXPECT_TRUE(nahe(spitzeC.e.SchifflerPunkt, {2, 0.958708469716593}));
    EXPECT_TRUE(nahe(spitzeA.e.SchifflerPunkt, {2, 0.958708469716593}));
}

} // namespace
