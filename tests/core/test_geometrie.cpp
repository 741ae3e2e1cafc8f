/*
 * Tests geometry helpers against small tables of cases with known answers: Min3 and Max3, the
 * intersection of two circles, the conversion from trilinear to Cartesian coordinates, the
 * intersection of two lines and the distance from a point to a line. Circle intersection is
 * checked through two interfaces: KreisSchnittP1 and KreisSchnittP2, each with its own error flag,
 * and kreisSchnitt, which returns a point count. Cases with no answer expect undefined points or
 * NaN.
 */
#include "core/geometrie.h"
#include "test_hilfen.h"

#include <cmath>

namespace {

TEST(Min3Max3, FrueheresArgumentGewinnt) {
    EXPECT_EQ(Min3(3, 1, 2), 1);
    EXPECT_EQ(Max3(3, 1, 2), 3);
    EXPECT_EQ(Min3(2, 2, 5), 2);
    EXPECT_EQ(Max3(-1, -5, -1), -1);
}

struct SchnittFall {
    double x1, y1, x2, y2, r1, r2;
    Punkt p1, p2;
    bool fehler;
};

TEST(KreisSchnitt, Beispiele) {
    const double w5 = std::sqrt(5.0), w3 = std::sqrt(3.0);
    // Each row gives two centres, two radii, the two expected points and the error flag. For
    // centres (0,0) and (4,0) with radius 3, the chord lies at x=(4²+3²−3²)/(2·4)=2 with
    // y=±√(9−4)=±√5. Rows that fail still expect a point: (5,0) for circles 10 apart, and (0,0)
    // for a common centre.
    const SchnittFall faelle[] = {
        {0, 0, 4, 0, 3, 3, {2, w5}, {2, -w5}, false},
        {0, 0, 0, 4, 3, 3, {w5, 2}, {-w5, 2}, false},
        {0, 0, 5, 0, 2, 3, {2, 0}, {2, 0}, false},
        {0, 0, 3, 4, 5, 5, {1.5 + 2 * w3, 2 - 1.5 * w3}, {1.5 - 2 * w3, 2 + 1.5 * w3}, false},
        {0, 0, 10, 0, 1, 1, {5, 0}, {5, 0}, true},
        {1, 1, 1, 1, 2, 3, {0, 0}, {0, 0}, true},
    };
    for (const auto& f : faelle) {
        bool fehler1 = false, fehler2 = false;
        // Each call sets its own flag, so both calls must report the same failure.
        EXPECT_TRUE(nahe(KreisSchnittP1(f.x1, f.y1, f.x2, f.y2, f.r1, f.r2, fehler1), f.p1));
        EXPECT_TRUE(nahe(KreisSchnittP2(f.x1, f.y1, f.x2, f.y2, f.r1, f.r2, fehler2), f.p2));
        EXPECT_EQ(fehler1, f.fehler);
        EXPECT_EQ(fehler2, f.fehler);
    }
}

TEST(KreisSchnitt, FastWaagerechteChordaleVerliertKeinenSchnitt) {
    // Centres differing in y only by rounding noise: the radical line is vertical.
    bool fehler = false;
    const Punkt p = KreisSchnittP1(0, 1e-17, 4, 0, 3, 3, fehler);
    EXPECT_FALSE(fehler);
    EXPECT_TRUE(nahe(p, {2, std::sqrt(5.0)}, 1, 1e-7));
}

struct KreisFall {
    const char* name;
    Punkt M1;
    double r1;
    Punkt M2;
    double r2;
    int anzahl;
    // The expected order is fixed, so swapping P1 and P2 in the result fails the test.
    Punkt P1, P2; // in root order
};

// The points are checked relative to the largest radius or centre distance from the origin,
// so that the tiny circles get no absolute slack.
TEST(KreisSchnitt, KeinEinOderZweiPunkte) {
    const double w5 = std::sqrt(5.0), w3 = std::sqrt(3.0);
    // Rows with count 0 expect both points to be this undefined point; the tangent rows expect the
    // same point twice.
    const Punkt U = undefinierterPunkt();
    const KreisFall faelle[] = {
        {"zwei Punkte", {0, 0}, 3, {4, 0}, 3, 2, {2, w5}, {2, -w5}},
        {"schraege Mittelpunktslinie",
         {0, 0},
         5,
         {3, 4},
         5,
         2,
         {1.5 + 2 * w3, 2 - 1.5 * w3},
         {1.5 - 2 * w3, 2 + 1.5 * w3}},
        {"aussen beruehrend", {0, 0}, 2, {5, 0}, 3, 1, {2, 0}, {2, 0}},
        {"innen beruehrend", {0, 0}, 5, {2, 0}, 3, 1, {5, 0}, {5, 0}},
        {"beruehrend, Rundung knapp daneben", {0, 0}, 0.1, {0.4, 0}, 0.3, 1, {0.1, 0}, {0.1, 0}},
        {"zu weit auseinander", {0, 0}, 1, {10, 0}, 1, 0, U, U},
        {"einer im anderen", {0, 0}, 5, {1, 0}, 1, 0, U, U},
        {"konzentrisch", {1, 1}, 2, {1, 1}, 3, 0, U, U},
        {"gleich", {1, 1}, 2, {1, 1}, 2, 0, U, U},
        {"fast senkrechte Sehne", {0, 1e-17}, 3, {4, 0}, 3, 2, {2, w5}, {2, -w5}},
        {"fast waagerechte Sehne", {1e-17, 0}, 3, {0, 4}, 3, 2, {w5, 2}, {-w5, 2}},
        {"winzig",
         {0, 0},
         3e-200,
         {4e-200, 0},
         3e-200,
         2,
         {2e-200, w5 * 1e-200},
         {2e-200, -w5 * 1e-200}},
        {"riesig",
         {1e200, 0},
         3e200,
         {5e200, 0},
         3e200,
         2,
         {3e200, w5 * 1e200},
         {3e200, -w5 * 1e200}},
        {"weit weg", {1e9, 1e9}, 3, {1e9 + 4, 1e9}, 3, 2, {1e9 + 2, 1e9 + w5}, {1e9 + 2, 1e9 - w5}},
        {"undefinierter Radius", {0, 0}, NaN, {4, 0}, 3, 0, U, U},
    };
    for (const KreisFall& f : faelle) {
        const Schnittpunkte s = kreisSchnitt(f.M1, f.r1, f.M2, f.r2);
        // skala is the largest radius or centre distance from the origin, for example 4e-200 for
        // "winzig" and 5e200 for "riesig", so the same relative error of 1e-12 holds at every
        // size; std::fmax passes over the NaN radius.
        const double skala =
            std::fmax(std::fmax(f.r1, f.r2), std::fmax(betrag(f.M1), betrag(f.M2)));
        EXPECT_EQ(s.anzahl, f.anzahl) << f.name;
        EXPECT_TRUE(nahe(s.P1 / skala, f.P1 / skala, 1, 1e-12)) << f.name;
        EXPECT_TRUE(nahe(s.P2 / skala, f.P2 / skala, 1, 1e-12)) << f.name;
    }
}

TEST(TriKart, PunkteUndFehlschlag) {
    Zustand z;
    MeldungsAufzeichner m;
    z.meldungen = &m;
    z.dreieck.A = {0, 0};
    z.dreieck.B = {4, 0};
    z.dreieck.C = {0, 3};
    z.dreieck.a = 5;
    z.dreieck.b = 3;
    z.dreieck.c = 4;
    // For the 3-4-5 triangle, equal trilinears give the incentre, whose radius is (3+4−5)/2=1, at
    // (1,1); (1,0,0) is vertex A.
    EXPECT_TRUE(nahe(TriKart(z, 1, 1, 1), {1, 1}));
    EXPECT_TRUE(nahe(TriKart(z, 1, 0, 0), {0, 0}));
    EXPECT_TRUE(m.texte.empty());
    // 5*3 + 3*(-5) + 4*0 = 0: no such point.
    EXPECT_FALSE(definiert(TriKart(z, 3, -5, 0)));
    // The failure is reported exactly once, with this text.
    ASSERT_EQ(m.texte.size(), 1u);
    EXPECT_EQ(m.texte[0], "Keinen Punkt mit diesen trilinearen Koordinaten gefunden!");
}

TEST(Geradenschnitt, SchnittUndParallelen) {
    // Each line is a point and a direction: (0,0)+t(1,1) meets (4,0)+s(−1,1) at t=s=2. The other
    // calls pass parallel directions and a zero direction.
    EXPECT_TRUE(nahe(Geradenschnitt({0, 0}, {1, 1}, {4, 0}, {-1, 1}), {2, 2}));
    EXPECT_FALSE(definiert(Geradenschnitt({0, 0}, {1, 1}, {4, 0}, {2, 2})));
    // Parallel up to rounding: undefined, not a point 1e16 away.
    EXPECT_FALSE(definiert(Geradenschnitt({0, 0}, {1, 1}, {4, 0}, {1, 1 + 1e-15})));
    EXPECT_FALSE(definiert(Geradenschnitt({0, 0}, {0, 0}, {4, 0}, {1, 0})));
}

struct AbstandFall {
    const char* name;
    Punkt X, P, Q;
    double abstand;
};

// Coordinates chosen so that the differences are exact: a wrong sign or a squared length
// shows as a clear miss.
TEST(AbstandZurGeraden, SeitenLageUndGroesse) {
    const double w2 = std::sqrt(2.0);
    // The distance is unsigned: points on either side, and either direction from P to Q, give the
    // same value; P equal to Q gives NaN.
    const AbstandFall faelle[] = {
        {"links", {1, 2}, {0, 0}, {4, 0}, 2},
        {"rechts, gleicher Betrag", {1, -2}, {0, 0}, {4, 0}, 2},
        {"Richtung vertauscht", {1, 2}, {4, 0}, {0, 0}, 2},
        {"ausserhalb der Strecke", {9, 3}, {0, 0}, {4, 0}, 3},
        {"senkrecht", {-3, 7}, {1, 0}, {1, 5}, 4},
        {"schraeg", {0, 2}, {0, 0}, {1, 1}, w2},
        {"auf der Geraden", {3, 3}, {0, 0}, {1, 1}, 0},
        {"weit weg", {1e8 + 1, 1e8 + 2}, {1e8, 1e8}, {1e8 + 4, 1e8}, 2},
        {"keine Gerade", {1, 2}, {1, 1}, {1, 1}, NaN},
    };
    for (const AbstandFall& f : faelle)
        EXPECT_TRUE(nahe(abstandZurGeraden(f.X, f.P, f.Q), f.abstand, 1, 1e-14)) << f.name;
}

} // namespace
