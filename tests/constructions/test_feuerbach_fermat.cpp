#include "constructions/konstruktionen.h"
#include "testdreiecke.h"

#include <cmath>

namespace {

const double W3 = std::sqrt(3.0);

TEST(FeuerbachFermat, RechtwinkligesBeispiel) {
    for (bool gedreht : {false, true}) {
        const Zustand z = gedreht ? rechne({0, 0}, {0, 3}, {4, 0}) : rechne({0, 0}, {4, 0}, {0, 3});
        const Ergebnisse& e = z.e;
        const std::pair<Punkt, Punkt> punkte[] = {
            {e.FeuerbachM, {1, 0.75}},         {e.FeuerbachPunkt, {1, 2}},
            {e.Fp1, {0.695789, 0.751176}},     {e.Fp2, {0.982968, 3.228099}},
            {e.LesterM, {0.852679, 1.988095}},
        };
        for (const auto& [ist, soll] : punkte) EXPECT_TRUE(nahe(ist, soll, 1, 1e-6));
        EXPECT_TRUE(nahe(e.FeuerbachRadius, 1.25));
        EXPECT_TRUE(nahe(e.LesterRadius, 1.246829, 1, 1e-6));
        EXPECT_TRUE(nahe(z.lauf.MinEntfernungssumme, 6.766433, 1, 1e-6));
        EXPECT_FALSE(z.lauf.FehlerFeuerbach);
        // The equilateral triangles sit on the sides, so B and C trade places with the order.
        const Punkt ma{2.866025, 2.654701}, mb{-0.866025, 1.5};
        EXPECT_TRUE(nahe(e.IsogonMa, ma, 1, 1e-6));
        EXPECT_TRUE(nahe(gedreht ? e.IsogonMc : e.IsogonMb, mb, 1, 1e-6));
        EXPECT_TRUE(nahe(gedreht ? e.IsogonMb : e.IsogonMc, {2, -1.154701}, 1, 1e-6));
        EXPECT_TRUE(nahe(e.IsogonRa, 5 / W3));
        EXPECT_TRUE(nahe(gedreht ? e.IsogonRc : e.IsogonRb, W3));
        EXPECT_TRUE(nahe(gedreht ? e.IsogonRb : e.IsogonRc, 4 / W3));
    }
}

TEST(FeuerbachFermat, NeunpunktekreisBeruehrtInkreisImFeuerbachpunkt) {
    fuerAlleDreiecke([](const Zustand& z, double s) {
        const Ergebnisse& e = z.e;
        for (Punkt P : {e.Ma, e.Mb, e.Mc, e.Ha, e.Hb, e.Hc})
            EXPECT_TRUE(nahe(abstand(P, e.FeuerbachM), e.FeuerbachRadius, s));
        EXPECT_TRUE(nahe(abstand(e.FeuerbachPunkt, e.FeuerbachM), e.FeuerbachRadius, s));
        EXPECT_TRUE(nahe(abstand(e.FeuerbachPunkt, e.Mi), e.Ri, s));
        // Touching from inside: the centres are the difference of the radii apart.
        EXPECT_TRUE(nahe(abstand(e.Mi, e.FeuerbachM), e.FeuerbachRadius - e.Ri, s));
        EXPECT_FALSE(z.lauf.FehlerFeuerbach);
    });
}

TEST(FeuerbachFermat, FermatpunktSiehtJedeSeiteUnter120Grad) {
    fuerAlleDreiecke([](const Zustand& z, double s) {
        const Dreieck& d = z.dreieck;
        const Ergebnisse& e = z.e;
        if (Max3(d.alpha, d.beta, d.gamma) >= 120) return;
        EXPECT_TRUE(nahe(winkelBei(d.A, e.Fp1, d.B), 120));
        EXPECT_TRUE(nahe(winkelBei(d.B, e.Fp1, d.C), 120));
        EXPECT_TRUE(nahe(winkelBei(d.C, e.Fp1, d.A), 120));
        // Each 120-degree circle runs through the ends of its side and the Fermat point.
        const std::tuple<Punkt, double, Punkt, Punkt> kreise[] = {
            {e.IsogonMa, e.IsogonRa, d.B, d.C},
            {e.IsogonMb, e.IsogonRb, d.C, d.A},
            {e.IsogonMc, e.IsogonRc, d.A, d.B}};
        for (const auto& [M, r, P, Q] : kreise)
            for (Punkt X : {P, Q, e.Fp1}) EXPECT_TRUE(nahe(abstand(X, M), r, s));
    });
}

TEST(FeuerbachFermat, ZweiterFermatpunktAufAllenDreiInnerenSpitzenlinien) {
    fuerAlleDreiecke([](const Zustand& z, double s) {
        const Dreieck& d = z.dreieck;
        // The inner equilateral triangle on AB has its apex on the same side as C.
        const Punkt m = (d.A + d.B) / 2, n{d.A.y - d.B.y, d.B.x - d.A.x};
        const double seite = kreuz(d.B - d.A, d.C - d.A) > 0 ? 1 : -1;
        const Punkt spitzeC = m + (seite * W3 / 2) * n;
        const Punkt u = spitzeC - d.C;
        EXPECT_TRUE(nahe(kreuz(u, z.e.Fp2 - d.C) / betrag(u), 0, s));
    });
}

TEST(FeuerbachFermat, LesterkreisDurchVierPunkte) {
    fuerAlleDreiecke([](const Zustand& z, double s) {
        const Ergebnisse& e = z.e;
        for (Punkt P : {e.Mu, e.FeuerbachM, e.Fp1, e.Fp2})
            EXPECT_TRUE(nahe(abstand(P, e.LesterM), e.LesterRadius, s));
    });
}

// From 120 degrees on, the first Fermat point is still the meeting point of the apex lines, and
// the 120-degree circles are still computed (only their drawing is left out).
TEST(FeuerbachFermat, StumpferWinkelAb120Grad) {
    const Zustand z = rechne({0, 0}, {6, 0}, {-1.5, 2});
    ASSERT_GT(z.dreieck.alpha, 120);
    EXPECT_TRUE(definiert(z.e.Fp1));
    EXPECT_TRUE(definiert(z.e.IsogonMa) && definiert(z.e.IsogonMb) && definiert(z.e.IsogonMc));
    EXPECT_TRUE(nahe(z.e.IsogonRa, z.dreieck.a / W3));
    EXPECT_TRUE(nahe(z.lauf.MinEntfernungssumme, z.dreieck.b + z.dreieck.c));
}

// Typed by sides or by vertices rounded to 15 digits, an equilateral triangle has no Feuerbach
// point (flagged), no second Fermat point and no Lester circle; an isosceles one no Lester circle.
TEST(FeuerbachFermat, GleichseitigUndGleichschenklig) {
    for (const Zustand& z : gleichseitigeDreiecke()) {
        EXPECT_FALSE(definiert(z.e.FeuerbachPunkt));
        EXPECT_TRUE(z.lauf.FehlerFeuerbach);
        EXPECT_FALSE(definiert(z.e.Fp2));
        EXPECT_FALSE(definiert(z.e.LesterM));
        EXPECT_FALSE(definiert(z.e.LesterRadius));
        EXPECT_TRUE(nahe(z.e.Fp1, z.e.S));
        EXPECT_TRUE(nahe(z.e.FeuerbachRadius, 1 / W3));
    }
    const Zustand gs = rechne({0, 0}, {4, 0}, {2, 3});
    EXPECT_TRUE(nahe(gs.e.FeuerbachPunkt, {2, 0}));
    EXPECT_FALSE(definiert(gs.e.LesterM));
    EXPECT_TRUE(nahe(gs.e.Fp2, {2, -2 / W3}));
}

} // namespace
