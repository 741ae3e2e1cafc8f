#include "constructions/konstruktionen.h"
#include "testdreiecke.h"

namespace {

// Point with barycentric weights wA : wB : wC.
Punkt baryzentrisch(const Dreieck& d, double wA, double wB, double wC) {
    return (wA * d.A + wB * d.B + wC * d.C) / (wA + wB + wC);
}

TEST(TaylorParry, SpitzesBeispiel) {
    const Zustand z = rechne({0, 0}, {7, 0}, {2, 5});
    const Ergebnisse& e = z.e;
    const std::pair<Punkt, Punkt> punkte[] = {
        {e.TaylorHca, {4.5, 2.5}},
        {e.TaylorHac, {3.5, 0}},
        {e.TaylorKreis, {259.0 / 116, 227.0 / 116}},
        {e.KosinusPa, {3.171875, 3.828125}},
        {e.KosinusPb, {0.4375, 1.09375}},
        {e.KosinusPc, {3.171875, 0}},
        {e.KosinusQa, {4.265625, 2.734375}},
        {e.KosinusQb, {1.53125, 3.828125}},
        {e.KosinusQc, {1.53125, 0}},
        {e.KosinusKreis, {301.0 / 128, 245.0 / 128}},
        {e.TangA, {10.75, 8.75}},
        {e.TangB, {-1.5, 3.5}},
        {e.TangC, {3.5, -49.0 / 6}},
        {e.ExeterPunkt, {9163.0 / 2009, 2303.0 / 2009}},
    };
    for (const auto& [ist, soll] : punkte) EXPECT_TRUE(nahe(ist, soll, 7));
    const std::pair<Punkt, Punkt> gerundet[] = {
        {e.IsoDynP1, {2.910215, 1.712643}},       {e.IsoDynP2, {-18.257009, 9.344364}},
        {e.ParryKreis, {-37.638889, -77.583333}}, {e.ParryP1, {6.8, -0.4}},
        {e.ParryP2, {0.049869, 3.111396}},
    };
    for (const auto& [ist, soll] : gerundet) EXPECT_TRUE(nahe(ist, soll, 1, 1e-6));
    EXPECT_TRUE(nahe(e.TaylorRadius, 2.331383, 1, 1e-6));
    EXPECT_TRUE(nahe(e.KosinusRadius, std::sqrt(50.0 * 29 * 49) / 128, 7));
    EXPECT_TRUE(nahe(e.ParryRadius, 89.062235, 1, 1e-6));
    EXPECT_FALSE(z.lauf.FehlerIsoDyn);
}

// The right angle at A sends TangA to infinity and makes the two chords of the Taylor circle
// coincide; the circle comes from three distinct Taylor points, the Exeter point from the
// other two tangential vertices.
TEST(TaylorParry, RechtwinkligesBeispiel) {
    const Zustand z = rechne({0, 0}, {4, 0}, {0, 3});
    const Ergebnisse& e = z.e;
    EXPECT_FALSE(definiert(e.TangA));
    EXPECT_TRUE(nahe(e.TangB, {-1.125, 1.5}, 4));
    EXPECT_TRUE(nahe(e.TangC, {2, -8.0 / 3}, 4));
    EXPECT_TRUE(nahe(e.TaylorKreis, {0.72, 0.96}, 4));
    EXPECT_TRUE(nahe(e.TaylorRadius, 1.2, 4));
    EXPECT_TRUE(nahe(e.ExeterPunkt, {4, 3}, 4));
    EXPECT_TRUE(nahe(e.KosinusKreis, {0.72, 0.96}, 4));
    EXPECT_TRUE(nahe(e.KosinusRadius, 1.2, 4));
}

TEST(TaylorParry, GleichseitigesDreieck) {
    for (const Zustand& z : gleichseitigeDreiecke()) {
        const Ergebnisse& e = z.e;
        EXPECT_TRUE(nahe(e.IsoDynP1, e.Mi));
        EXPECT_TRUE(nahe(e.IsoDynP2, e.Mi));
        EXPECT_FALSE(z.lauf.FehlerIsoDyn);
        EXPECT_TRUE(nahe(e.KosinusKreis, e.Mu, 2));
        EXPECT_TRUE(nahe(e.KosinusRadius, 2.0 / 3, 2));
        // The cosine points trisect the sides.
        const Dreieck& d = z.dreieck;
        for (Punkt P : {e.KosinusPa, e.KosinusQa})
            EXPECT_TRUE(nahe(std::fmin(abstand(P, d.B), abstand(P, d.C)), 2.0 / 3, 2));
        for (Punkt P : {e.KosinusPc, e.KosinusQc})
            EXPECT_TRUE(nahe(std::fmin(abstand(P, d.A), abstand(P, d.B)), 2.0 / 3, 2));
        EXPECT_FALSE(definiert(e.ParryKreis));
        EXPECT_FALSE(definiert(e.ParryRadius));
        EXPECT_FALSE(definiert(e.ParryP1));
        EXPECT_FALSE(definiert(e.ParryP2));
        EXPECT_TRUE(nahe(e.ExeterPunkt, e.Mu, 2));
    }
}

// Two equal sides: the isodynamic points come from the two regular Apollonius circles, the Parry
// circle degenerates into the axis, and the Parry points are the apex and its antipode, the one
// with the larger x first (the larger y on a vertical axis), also when the triangle is turned.
TEST(TaylorParry, GleichschenkligeDreiecke) {
    const Zustand z = rechne({0, 0}, {4, 0}, {2, 3});
    EXPECT_TRUE(nahe(z.e.IsoDynP1, {2, 31.0111069989303}, 4));
    EXPECT_TRUE(nahe(z.e.IsoDynP2, {2, 0.988893001069732}, 4));
    EXPECT_FALSE(definiert(z.e.ParryKreis));
    EXPECT_FALSE(definiert(z.e.ParryRadius));
    EXPECT_TRUE(nahe(z.e.ParryP1, {2, 3}, 4));
    EXPECT_TRUE(nahe(z.e.ParryP2, {2, -4.0 / 3}, 4));

    const Zustand r = rechne({0, 0}, {1, 0}, {0, 1});
    EXPECT_TRUE(nahe(r.e.ParryP1, {1, 1}));
    EXPECT_TRUE(nahe(r.e.ParryP2, {0, 0}));

    const double w = 0.4, c = std::cos(w), s = std::sin(w);
    auto dreh = [&](Punkt p) { return Punkt{c * p.x - s * p.y, s * p.x + c * p.y}; };
    const Zustand g = rechne(dreh({0, 0}), dreh({4, 0}), dreh({2, 3}));
    EXPECT_FALSE(definiert(g.e.ParryKreis));
    EXPECT_TRUE(nahe(g.e.ParryP1, dreh({2, -4.0 / 3}), 4));
    EXPECT_TRUE(nahe(g.e.ParryP2, dreh({2, 3}), 4));
    EXPECT_TRUE(nahe(g.e.IsoDynP1, dreh({2, 0.988893001069732}), 4));
    EXPECT_FALSE(g.lauf.FehlerIsoDyn);
}

TEST(TaylorParry, TaylorpunkteAufDemTaylorkreis) {
    fuerAlleDreiecke([](const Zustand& z, double s) {
        const Dreieck& d = z.dreieck;
        const Ergebnisse& e = z.e;
        // Each point: foot of the perpendicular from an altitude foot on a side line.
        const std::tuple<Punkt, Punkt, Punkt, Punkt> punkte[] = {
            {e.TaylorHab, e.Ha, d.A, d.C}, {e.TaylorHac, e.Ha, d.A, d.B},
            {e.TaylorHba, e.Hb, d.C, d.B}, {e.TaylorHbc, e.Hb, d.A, d.B},
            {e.TaylorHca, e.Hc, d.C, d.B}, {e.TaylorHcb, e.Hc, d.C, d.A}};
        for (const auto& [T, F, P, Q] : punkte) {
            EXPECT_TRUE(nahe(abstandGerade(T, P, Q), 0, s));
            EXPECT_TRUE(nahe(skalar(F - T, Q - P) / abstand(P, Q), 0, s));
            EXPECT_TRUE(nahe(abstand(T, e.TaylorKreis), e.TaylorRadius, s));
        }
    });
}

TEST(TaylorParry, KosinuspunkteAufDemKosinuskreis) {
    fuerAlleDreiecke([](const Zustand& z, double s) {
        const Dreieck& d = z.dreieck;
        const Ergebnisse& e = z.e;
        const Punkt K = e.LemoinePunkt;
        // Point, its side line, and the vertex whose antiparallel chord through K carries it.
        const std::tuple<Punkt, Punkt, Punkt, Punkt> punkte[] = {
            {e.KosinusPc, d.A, d.B, d.A}, {e.KosinusQb, d.A, d.C, d.A},
            {e.KosinusPa, d.B, d.C, d.B}, {e.KosinusQc, d.B, d.A, d.B},
            {e.KosinusPb, d.C, d.A, d.C}, {e.KosinusQa, d.C, d.B, d.C}};
        for (const auto& [P, Q, R, V] : punkte) {
            EXPECT_TRUE(nahe(abstandGerade(P, Q, R), 0, s));
            EXPECT_TRUE(nahe(skalar(P - K, V - e.Mu) / abstand(V, e.Mu), 0, s));
            EXPECT_TRUE(nahe(abstand(P, e.KosinusKreis), e.KosinusRadius, s));
        }
    });
}

TEST(TaylorParry, IsodynamischeUndTangentialpunkte) {
    fuerAlleDreiecke([](const Zustand& z, double s) {
        const Dreieck& d = z.dreieck;
        const Ergebnisse& e = z.e;
        EXPECT_FALSE(z.lauf.FehlerIsoDyn);
        for (Punkt X : {e.IsoDynP1, e.IsoDynP2}) {
            const double k = d.a * abstand(X, d.A);
            EXPECT_TRUE(nahe(d.b * abstand(X, d.B), k, s * s));
            EXPECT_TRUE(nahe(d.c * abstand(X, d.C), k, s * s));
        }
        // Each tangential vertex lies on the tangents at the two other vertices.
        const std::tuple<Punkt, Punkt, Punkt> ecken[] = {
            {e.TangA, d.B, d.C}, {e.TangB, d.C, d.A}, {e.TangC, d.A, d.B}};
        for (const auto& [T, P, Q] : ecken) {
            if (!definiert(T)) {
                // Only a right angle at the third vertex leaves a tangential vertex out.
                EXPECT_TRUE(nahe(skalar(P - d.A, Q - d.A) * skalar(P - d.B, Q - d.B) *
                                     skalar(P - d.C, Q - d.C),
                                 0, s * s * s * s));
                continue;
            }
            EXPECT_TRUE(nahe(skalar(T - P, P - e.Mu) / e.Ru, 0, s));
            EXPECT_TRUE(nahe(skalar(T - Q, Q - e.Mu) / e.Ru, 0, s));
        }
    });
}

TEST(TaylorParry, ExeterpunktIstX22) {
    fuerAlleDreiecke([](const Zustand& z, double s) {
        const Dreieck& d = z.dreieck;
        const double a2 = d.a * d.a, b2 = d.b * d.b, c2 = d.c * d.c;
        const Punkt X22 =
            baryzentrisch(d, a2 * (b2 * b2 + c2 * c2 - a2 * a2), b2 * (c2 * c2 + a2 * a2 - b2 * b2),
                          c2 * (a2 * a2 + b2 * b2 - c2 * c2));
        EXPECT_TRUE(nahe(z.e.ExeterPunkt, X22, s));
    });
}

TEST(TaylorParry, ParrypunkteAufUmkreisUndParrykreis) {
    fuerAlleDreiecke([](const Zustand& z, double s) {
        const Dreieck& d = z.dreieck;
        const Ergebnisse& e = z.e;
        for (Punkt P : {e.S, e.IsoDynP1, e.IsoDynP2, e.ParryP1, e.ParryP2})
            EXPECT_TRUE(nahe(abstand(P, e.ParryKreis), e.ParryRadius, s));
        for (Punkt P : {e.ParryP1, e.ParryP2}) EXPECT_TRUE(nahe(abstand(P, e.Mu), e.Ru, s));
        EXPECT_GE(e.ParryP1.x, e.ParryP2.x);
        // One of them is the focus of the Kiepert parabola, a^2/(b^2-c^2) : ...
        const double a2 = d.a * d.a, b2 = d.b * d.b, c2 = d.c * d.c;
        const Punkt X110 = baryzentrisch(d, a2 / (b2 - c2), b2 / (c2 - a2), c2 / (a2 - b2));
        EXPECT_TRUE(nahe(e.ParryP1, X110, s) || nahe(e.ParryP2, X110, s));
    });
}

} // namespace

namespace {

// Triangles on which intersecting the circles through a substitution into one circle loses the
// points: small ones (an absolute snapping threshold), a nearly vertical common chord, and a
// nearly isosceles one whose Apollonius circle at the apex is huge.
TEST(TaylorParry, IsodynamischeUndParrypunkteGutKonditioniert) {
    const struct {
        Punkt A, B, C;
    } faelle[] = {
        {{0, 0}, {0.0007, 0}, {0.0002, 0.0005}},
        {{-31.2785399, -53.896407}, {-24.8131759, -49.2203771}, {-23.3276164, -49.2616784}},
        {{20.9238105, -2.8984162}, {20.1460575, -2.5884487}, {19.6893443, -5.9958692}},
        {{-5.17813154583372, -3.62689647696444},
         {-5.78029545309270, -3.39313741213163},
         {-5.77532457538163, -3.87305948602398}},
    };
    for (const auto& t : faelle)
        for (bool gedreht : {false, true}) {
            const Zustand z = gedreht ? rechne(t.A, t.C, t.B) : rechne(t.A, t.B, t.C);
            const Dreieck& d = z.dreieck;
            const Ergebnisse& e = z.e;
            const double s = laengsteSeite(d);
            EXPECT_FALSE(z.lauf.FehlerIsoDyn);
            for (Punkt X : {e.IsoDynP1, e.IsoDynP2}) {
                const double k = d.a * abstand(X, d.A);
                EXPECT_TRUE(nahe(d.b * abstand(X, d.B) / k, 1));
                EXPECT_TRUE(nahe(d.c * abstand(X, d.C) / k, 1));
            }
            EXPECT_GT(abstand(e.IsoDynP1, e.IsoDynP2), 1e-3 * s);
            for (Punkt P : {e.ParryP1, e.ParryP2}) {
                EXPECT_TRUE(nahe(abstand(P, e.Mu) / s, e.Ru / s));
                EXPECT_TRUE(nahe(abstand(P, e.ParryKreis) / s, e.ParryRadius / s, 1, 1e-8));
            }
            EXPECT_GT(abstand(e.ParryP1, e.ParryP2), 1e-3 * s);
        }
}

// A right angle typed with rounded coordinates behaves like an exact one: no tangential vertex
// far away, the Taylor circle from three distinct points, the Exeter point from the other lines.
TEST(TaylorParry, GedrehterRechterWinkel) {
    const double w = 0.3, c = std::cos(w), s = std::sin(w);
    auto dreh = [&](Punkt p) { return Punkt{c * p.x - s * p.y + 1, s * p.x + c * p.y + 2}; };
    for (bool gedreht : {false, true}) {
        const Zustand z = gedreht ? rechne(dreh({0, 0}), dreh({0, 3}), dreh({4, 0}))
                                  : rechne(dreh({0, 0}), dreh({4, 0}), dreh({0, 3}));
        const Ergebnisse& e = z.e;
        EXPECT_FALSE(definiert(e.TangA));
        EXPECT_TRUE(nahe(e.TaylorKreis, dreh({0.72, 0.96}), 4));
        EXPECT_TRUE(nahe(e.TaylorRadius, 1.2, 4));
        EXPECT_TRUE(nahe(e.ExeterPunkt, dreh({4, 3}), 4));
    }
}

} // namespace
