/*
 * Checks bisector feet, Apollonius circles, excircle and incircle touch points, and the Nagel and
 * Gergonne points. It covers fixed values on the 3-4-5 triangle, the renaming when the orientation
 * flips, geometric properties on every test triangle, and the equal-side cases where an outer foot
 * vanishes and a circle becomes a line.
 */
#include "constructions/konstruktionen.h"
#include "testdreiecke.h"

namespace {

TEST(ApolloniusNagel, RechtwinkligesBeispiel) {
    const Zustand z = rechne({0, 0}, {4, 0}, {0, 3});
    const Ergebnisse& e = z.e;
    // With a=5, b=3, c=4, Tia splits BC as c:b = 4:3 from B, giving (12/7,12/7). The outer foot
    // divides it externally, (4,0) + 4·(−4,3) = (−12,12), and ApollKa is the midpoint of the two.
    const std::pair<Punkt, Punkt> punkte[] = {
        {e.Tia, {12.0 / 7, 12.0 / 7}},
        {e.Taa, {-12, 12}},
        {e.ApollKa, {-36.0 / 7, 48.0 / 7}},
        {e.Tib, {0, 4.0 / 3}},
        {e.Tab, {0, -12}},
        {e.ApollKb, {0, -16.0 / 3}},
        {e.Tic, {1.5, 0}},
        {e.Tac, {-6, 0}},
        {e.ApollKc, {-2.25, 0}},
        {e.AnKaBa, {2.4, 1.2}},
        {e.AnKbBb, {0, 2}},
        {e.AnkcBc, {3, 0}},
        {e.NagelPunkt, {2, 1}},
        {e.Ika, {1.6, 1.8}},
        {e.Ikb, {0, 1}},
        {e.Ikc, {1, 0}},
        {e.Gergonne, {8.0 / 11, 9.0 / 11}},
    };
    for (const auto& [ist, soll] : punkte) EXPECT_TRUE(nahe(ist, soll, 4));
    // Ra is half the distance between the two feet: (120/7)/2 = 60/7.
    EXPECT_TRUE(nahe(e.Ra, 60.0 / 7, 4));
    EXPECT_TRUE(nahe(e.Rb, 20.0 / 3, 4));
    EXPECT_TRUE(nahe(e.Rc, 3.75, 4));
}

// Clockwise, every point comes out under the name of its own vertex or side.
TEST(ApolloniusNagel, ImUhrzeigersinnDieselbenPunkte) {
    const Ergebnisse l = rechne({0, 0}, {4, 0}, {0, 3}).e;
    // Swapping B and C exchanges the b and c names and leaves the a names as they are.
    const Ergebnisse r = rechne({0, 0}, {0, 3}, {4, 0}).e;
    const std::pair<Punkt, Punkt> paare[] = {
        {r.Tia, l.Tia},         {r.Tib, l.Tic},       {r.Tic, l.Tib},
        {r.Taa, l.Taa},         {r.Tab, l.Tac},       {r.Tac, l.Tab},
        {r.ApollKb, l.ApollKc}, {r.AnKaBa, l.AnKaBa}, {r.AnKaBb, l.AnkaBc},
        {r.AnKbBb, l.AnkcBc},   {r.AnKcBa, l.AnKbBa}, {r.NagelPunkt, l.NagelPunkt},
        {r.Ika, l.Ika},         {r.Ikb, l.Ikc},       {r.Gergonne, l.Gergonne},
    };
    for (const auto& [ist, soll] : paare) EXPECT_TRUE(nahe(ist, soll, 4));
    EXPECT_TRUE(nahe(r.Rb, l.Rc, 4));
}

TEST(ApolloniusNagel, BeruehrpunkteUndEcktransversalen) {
    fuerAlleDreiecke([](const Zustand& z, double s) {
        const Dreieck& d = z.dreieck;
        const Ergebnisse& e = z.e;
        struct Kreis {
            Punkt M;
            double r;
            Punkt aufA, aufB, aufC;
        };
        // Each circle is listed with its touch points on the lines BC, CA and AB, in that order.
        const Kreis kreise[] = {{e.AnKa, e.AnRa, e.AnKaBa, e.AnKaBb, e.AnkaBc},
                                {e.AnKb, e.AnRb, e.AnKbBa, e.AnKbBb, e.AnkbBc},
                                {e.Ankc, e.AnRc, e.AnKcBa, e.AnKcBb, e.AnkcBc},
                                {e.Mi, e.Ri, e.Ika, e.Ikb, e.Ikc}};
        for (const Kreis& k : kreise) {
            // Only the lines are checked here, since an excircle touches two sides on their
            // extensions.
            EXPECT_TRUE(nahe(abstandGerade(k.aufA, d.B, d.C), 0, s));
            EXPECT_TRUE(nahe(abstandGerade(k.aufB, d.C, d.A), 0, s));
            EXPECT_TRUE(nahe(abstandGerade(k.aufC, d.A, d.B), 0, s));
            for (Punkt T : {k.aufA, k.aufB, k.aufC}) EXPECT_TRUE(nahe(abstand(T, k.M), k.r, s));
        }
        // The incircle touches the sides themselves, between their ends.
        EXPECT_TRUE(nahe(abstand(e.Ika, d.B) + abstand(e.Ika, d.C), d.a, s));
        // Both points lie on the third cevian too.
        EXPECT_TRUE(nahe(abstandGerade(e.NagelPunkt, d.C, e.AnkcBc), 0, s));
        EXPECT_TRUE(nahe(abstandGerade(e.Gergonne, d.C, e.Ikc), 0, s));
    });
}

TEST(ApolloniusNagel, ApolloniuskreisTeiltImSeitenverhaeltnis) {
    fuerAlleDreiecke([](const Zustand& z, double s) {
        const Dreieck& d = z.dreieck;
        const Ergebnisse& e = z.e;
        // Circle of V: every point X has |XP| / |XQ| = p / q.
        const std::tuple<Punkt, double, Punkt, Punkt, double, double> kreise[] = {
            {e.ApollKa, e.Ra, d.B, d.C, d.c, d.b},
            {e.ApollKb, e.Rb, d.C, d.A, d.a, d.c},
            {e.ApollKc, e.Rc, d.A, d.B, d.b, d.a}};
        for (const auto& [M, r, P, Q, p, q] : kreise)
            for (double t = 0; t < 6.28; t += 0.7) {
                const Punkt X = M + r * Punkt{std::cos(t), std::sin(t)};
                EXPECT_TRUE(nahe(abstand(X, P) / abstand(X, Q), p / q, 1, 1e-8));
            }
        EXPECT_TRUE(nahe(abstandGerade(e.Tia, d.B, d.C), 0, s));
        EXPECT_TRUE(nahe(abstandGerade(e.Taa, d.B, d.C), 0, s));
        // Circle A passes through A itself, where |AB|/|AC| is c/b by the sides.
        EXPECT_TRUE(nahe(abstand(e.ApollKa, d.A), e.Ra, s));
    });
}

// Equal sides at a vertex: no outer bisector foot and no circle there, also when the equality
// holds only up to rounding of typed coordinates.
TEST(ApolloniusNagel, GleicheSeitenOhneAeusserenTeilpunkt) {
    // Equal sides at a vertex make the outer division 1:1, which has no point.
    for (const Zustand& z : gleichseitigeDreiecke()) {
        const Ergebnisse& e = z.e;
        for (Punkt P : {e.Taa, e.Tab, e.Tac, e.ApollKa, e.ApollKb, e.ApollKc})
            EXPECT_FALSE(definiert(P));
        for (double r : {e.Ra, e.Rb, e.Rc}) EXPECT_FALSE(definiert(r));
        // The inner foot between equal sides is the midpoint of the opposite side.
        EXPECT_TRUE(nahe(e.Tia, e.Ma));
        EXPECT_TRUE(nahe(e.NagelPunkt, e.S));
        EXPECT_TRUE(nahe(e.Gergonne, e.S));
    }
    // Rotating by 0.3 rad makes the sides equal only up to rounding.
    const double w = 0.3, c = std::cos(w), s = std::sin(w);
    auto dreh = [&](Punkt p) { return Punkt{c * p.x - s * p.y, s * p.x + c * p.y}; };
    for (const Zustand& z :
         {rechne({0, 0}, {4, 0}, {2, 3}), rechne(dreh({0, 0}), dreh({4, 0}), dreh({2, 3}))}) {
        EXPECT_FALSE(definiert(z.e.Tac));
        EXPECT_FALSE(definiert(z.e.ApollKc));
        EXPECT_FALSE(definiert(z.e.Rc));
        EXPECT_TRUE(definiert(z.e.ApollKa) && definiert(z.e.ApollKb));
        // Here a = b = √13 and c = 4, so a·b·c/|b²−c²| gives 52/3, just as it gives 60/7 for the
        // 3-4-5 triangle.
        EXPECT_TRUE(nahe(z.e.Ra, 52.0 / 3, 4));
    }
}

// Whether an Apollonius circle is a line is decided once, with the same tolerance that leaves
// its centre undefined: the line through the vertex and its inner bisector foot, else a circle.
TEST(ApolloniusNagel, KreisOderGeradeEinmalEntschieden) {
    struct Fall {
        Zustand z;
        bool ka, kb, kc;
    };
    // The cases are the right triangle with three circles; isosceles at C, both plain and as a
    // rotated and shifted copy with typed-out digits; √3 cut to 14 decimals, with all three lines;
    // and |AB| = |AC| = √17, with a line only at A.
    const Fall faelle[] = {
        {rechne({0, 0}, {4, 0}, {0, 3}), false, false, false},
        {rechne({0, 0}, {4, 0}, {2, 3}), false, false, true},
        {rechne({0.3, 0.2}, {4.2800166611121035, 0.5993336665873126},
                {1.9905080806155673, 3.384679329127734}),
         false, false, true},
        {rechne({0, 0}, {2, 0}, {1, 1.73205080756888}), true, true, true},
        {rechne({0, 0}, {4, 1}, {1, 4}), true, false, false},
    };
    for (const Fall& f : faelle) {
        const Dreieck& d = f.z.dreieck;
        const Ergebnisse& e = f.z.e;
        const std::tuple<Kreis, bool, Punkt, Punkt, Punkt> kreise[] = {
            {e.ApolloniuskreisA(), f.ka, e.ApollKa, d.A, e.Tia},
            {e.ApolloniuskreisB(), f.kb, e.ApollKb, d.B, e.Tib},
            {e.ApolloniuskreisC(), f.kc, e.ApollKc, d.C, e.Tic}};
        for (const auto& [k, gerade, M, ecke, fuss] : kreise) {
            // Streaming C's x names the failing case.
            EXPECT_EQ(k.istGerade(), gerade) << d.C.x;
            EXPECT_EQ(k.istKreis(), !gerade) << d.C.x;
            EXPECT_EQ(definiert(M), !gerade) << d.C.x;
            if (gerade) {
                // A line is given by its vertex and its inner foot.
                EXPECT_TRUE(nahe(k.gerade().P, ecke, d.c));
                EXPECT_TRUE(nahe(k.gerade().Q, fuss, d.c));
            } else {
                // These are compared exactly, since the circle and ApollKc must come from one
                // decision.
                EXPECT_EQ(k.mitte().x, M.x);
                EXPECT_EQ(k.mitte().y, M.y);
            }
        }
    }
}

} // namespace
