#include "constructions/konstruktionen.h"
#include "testdreiecke.h"

namespace {

TEST(Soddy, RechtwinkligesDreieck) {
    const Zustand z = rechne({0, 0}, {4, 0}, {0, 3});
    const Ergebnisse& e = z.e;
    EXPECT_TRUE(nahe(e.InnererSoddyRadius, 6.0 / 23));
    EXPECT_TRUE(nahe(e.AeussererSoddyRadius, 6));
    const std::pair<Punkt, Punkt> punkte[] = {
        {e.SodiBera, {20.0 / 29, 21.0 / 29}},
        {e.SodiBerb, {1.12, 0.84}},
        {e.SodiBerc, {10.0 / 13, 15.0 / 13}},
        {e.SodaBera, {-0.8, -0.6}},
        {e.SodaBerb, {4, -3}},
        {e.SodaBerc, {-2, 3}},
    };
    for (const auto& [ist, soll] : punkte) EXPECT_TRUE(nahe(ist, soll));
}

// Mend: touch points by direct forms; circle intersection with its absolute tolerance gave
// (0, 0) once the coordinates reach the thousands.
TEST(Soddy, GrosseKoordinaten) {
    const Zustand z = rechne({5000, 3000}, {9000, 3000}, {5000, 6000});
    const Ergebnisse& e = z.e;
    EXPECT_TRUE(nahe(e.AeussererSoddyRadius, 6000, 4000));
    EXPECT_TRUE(nahe(e.SodiBerb, Punkt{5000, 3000} + 1000 * Punkt{1.12, 0.84}, 4000));
    EXPECT_TRUE(nahe(e.SodaBera, Punkt{5000, 3000} + 1000 * Punkt{-0.8, -0.6}, 4000));
    EXPECT_TRUE(nahe(e.SodaBerc, Punkt{5000, 3000} + 1000 * Punkt{-2, 3}, 4000));
}

// Both circles touch the three vertex circles (radii s - a, s - b, s - c) at the stored points:
// the inner one from outside, the outer one enclosing them or from outside.
TEST(Soddy, BeruehrenDieEckkreise) {
    for (const Dreiecksfall& f : dreiecksfaelle()) {
        SCOPED_TRACE(f.name);
        const Dreieck& d = f.z.dreieck;
        const Ergebnisse& e = f.z.e;
        const double L = f.skala;
        const double s = (d.a + d.b + d.c) / 2;
        const bool umschliesst = 4 * e.Ru + e.Ri < 2 * s;
        const double ri = e.InnererSoddyRadius, ra = e.AeussererSoddyRadius;
        const std::tuple<Punkt, double, Punkt, Punkt> ecken[] = {
            {d.A, s - d.a, e.SodiBera, e.SodaBera},
            {d.B, s - d.b, e.SodiBerb, e.SodaBerb},
            {d.C, s - d.c, e.SodiBerc, e.SodaBerc},
        };
        for (const auto& [V, r, innen, aussen] : ecken) {
            EXPECT_TRUE(nahe(abstand(e.AequiDetPunkt, V), r + ri, L));
            EXPECT_TRUE(nahe(abstand(innen, V), r, L));
            EXPECT_TRUE(nahe(abstand(innen, e.AequiDetPunkt), ri, L));
            EXPECT_TRUE(nahe(abstand(e.IsoPeriPunkt, V), umschliesst ? ra - r : ra + r, L));
            EXPECT_TRUE(nahe(abstand(aussen, V), r, L));
            EXPECT_TRUE(nahe(abstand(aussen, e.IsoPeriPunkt), ra, L));
        }
    }
}

// Mend: with 4 Ru + Ri = 2 s (sides 1.6, 1, 1) the outer circle is a straight line.
TEST(Soddy, AeussererKreisWirdGerade) {
    const Zustand z = rechneSeiten(1.6, 1, 1);
    const Ergebnisse& e = z.e;
    EXPECT_FALSE(definiert(e.AeussererSoddyRadius));
    for (Punkt p : {e.SodaBera, e.SodaBerb, e.SodaBerc}) EXPECT_FALSE(definiert(p));
    EXPECT_TRUE(definiert(e.InnererSoddyRadius));
    EXPECT_TRUE(definiert(e.SodiBera));
}

} // namespace
