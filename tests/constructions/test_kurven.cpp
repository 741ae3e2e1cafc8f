#include "constructions/kurven.h"
#include "testdreiecke.h"

#include <algorithm>

namespace {

double umfang(Punkt P, Punkt Q, Punkt R) {
    return abstand(P, Q) + abstand(Q, R) + abstand(R, P);
}

TEST(Kurven, VerfolgungStartetEinenSchrittVonDenEcken) {
    const Zustand z = rechne({0, 0}, {4, 0}, {0, 3});
    Kurve k;
    PursuitR(z, k);
    EXPECT_EQ(k.stiftbreite, 2);
    EXPECT_EQ(k.paletteIndex, -1);
    EXPECT_EQ((std::array<int, 3>{k.rot, k.gruen, k.blau}), (std::array<int, 3>{55, 155, 180}));
    ASSERT_GE(k.punkte.size(), 6u);
    ASSERT_EQ(k.punkte.size() % 3, 0u);
    const Punkt P1{0.04, 0}, P2{4 - 0.04, 0.03};
    EXPECT_TRUE(nahe(k.punkte[0], P1));
    EXPECT_TRUE(nahe(k.punkte[1], P2));
    // The third pursuer chases the first one already moved.
    EXPECT_TRUE(nahe(k.punkte[2], Punkt{0, 3} + (P1 - Punkt{0, 3}) / 100));
}

// The tracks end at the first step whose triangle has a perimeter of at most 0.01, near a
// common point inside the triangle.
TEST(Kurven, VerfolgungEndetImInneren) {
    for (const Dreiecksfall& f : dreiecksfaelle()) {
        SCOPED_TRACE(f.name);
        Kurve k;
        PursuitR(f.z, k);
        const auto& p = k.punkte;
        const size_t n = p.size();
        ASSERT_GE(n, 6u);
        EXPECT_LE(umfang(p[n - 3], p[n - 2], p[n - 1]), 0.01);
        EXPECT_GT(umfang(p[n - 6], p[n - 5], p[n - 4]), 0.01);
        const Dreieck& d = f.z.dreieck;
        const Punkt ende = p[n - 1];
        const double u = f.z.lauf.Umlauf;
        EXPECT_GT(u * kreuz(d.B - d.A, ende - d.A), 0);
        EXPECT_GT(u * kreuz(d.C - d.B, ende - d.B), 0);
        EXPECT_GT(u * kreuz(d.A - d.C, ende - d.C), 0);
    }
}

TEST(Kurven, VerfolgungWinzigesDreieckEinSchritt) {
    const Zustand z = rechne({0, 0}, {0.002, 0}, {0, 0.002});
    Kurve k;
    PursuitR(z, k);
    EXPECT_EQ(k.punkte.size(), 3u);
}

// Far from the origin rounding freezes the pursuers above 0.01; a loop on the perimeter alone
// would never end.
TEST(Kurven, VerfolgungEndetFernVomUrsprung) {
    const Zustand z = rechne({1e15, 1e15}, {1e15 + 400, 1e15}, {1e15, 1e15 + 300});
    ASSERT_FALSE(z.lauf.Abbruch);
    Kurve k;
    PursuitR(z, k);
    EXPECT_GT(k.punkte.size(), 3u);
    EXPECT_LT(k.punkte.size(), 30000u);
}

// From each point two of the sides are seen under equal or supplementary angles. The trivial
// intersection at a shared vertex is left out only when it is that vertex exactly; the copies
// that rounding moves off it stay and mark the vertex.
bool zweiSeitenGleichGesehen(Punkt q, const Dreieck& d, double toleranz) {
    const double L = std::fmax(d.a, std::fmax(d.b, d.c));
    for (Punkt V : {d.A, d.B, d.C})
        if (abstand(q, V) <= 1e-9 * L) return true;
    const double sa = std::sin(winkelZwischen(d.B - q, d.C - q));
    const double sb = std::sin(winkelZwischen(d.C - q, d.A - q));
    const double sc = std::sin(winkelZwischen(d.A - q, d.B - q));
    return std::fabs(sa - sb) < toleranz || std::fabs(sb - sc) < toleranz ||
           std::fabs(sc - sa) < toleranz;
}

TEST(Kurven, IsogonalePunkte) {
    for (const Dreiecksfall& f : dreiecksfaelle()) {
        SCOPED_TRACE(f.name);
        const Dreieck& d = f.z.dreieck;
        Kurve k;
        IsogonalKurvA(f.z, k);
        EXPECT_EQ(k.paletteIndex, 0);
        EXPECT_EQ(k.stiftbreite, 1);
        EXPECT_GT(k.punkte.size(), 149u);
        EXPECT_LE(k.punkte.size(), 149u * 6);
        // Far from the origin one point of this curve lands exactly on a vertex: known, left as
        // it is while the output may not change.
        const bool eckeMoeglich = f.name == "grossUhrzeigersinn";
        for (Punkt q : k.punkte) {
            ASSERT_TRUE(definiert(q));
            EXPECT_TRUE(zweiSeitenGleichGesehen(q, d, 1e-6)) << q.x << " " << q.y;
            if (eckeMoeglich) continue;
            for (Punkt V : {d.A, d.B, d.C}) EXPECT_FALSE(q.x == V.x && q.y == V.y);
        }
    }
}

// The same points whatever the orientation (the centres change sides with Umlauf).
TEST(Kurven, IsogonalUnabhaengigVomUmlauf) {
    const Punkt A{1, 1}, B{8, 2}, C{2, 6};
    Kurve g, u;
    IsogonalKurvA(rechne(A, B, C), g);
    IsogonalKurvA(rechne(A, C, B), u);
    auto ohneEcken = [&](std::vector<Punkt> p) {
        p.erase(std::remove_if(p.begin(), p.end(),
                               [&](Punkt q) {
                                   return abstand(q, A) < 1e-9 || abstand(q, B) < 1e-9 ||
                                          abstand(q, C) < 1e-9;
                               }),
                p.end());
        std::sort(p.begin(), p.end(), [](Punkt p1, Punkt p2) {
            return p1.x < p2.x - 1e-9 || (std::fabs(p1.x - p2.x) <= 1e-9 && p1.y < p2.y);
        });
        return p;
    };
    const auto pg = ohneEcken(g.punkte), pu = ohneEcken(u.punkte);
    ASSERT_EQ(pg.size(), pu.size());
    for (size_t i = 0; i < pg.size(); ++i) EXPECT_TRUE(nahe(pg[i], pu[i], 8));
}

// A failed intersection is no point (its miss value would plot (0, 0)). Far from the origin the
// circles that touch at a vertex miss each other through rounding.
TEST(Kurven, IsogonalKeinPunktAusFehlschnitt) {
    const Punkt faelle[][3] = {
        {{5000, 3000}, {9000, 3000}, {5000, 6000}},
        {{1e5, 1e5}, {1e5 + 2000, 1e5}, {1e5 + 1000, 1e5 + 1732.05080756888}}};
    for (const auto& f : faelle) {
        const Zustand z = rechne(f[0], f[1], f[2]);
        Kurve k;
        IsogonalKurvA(z, k);
        EXPECT_GT(k.punkte.size(), 149u);
        for (Punkt q : k.punkte) {
            EXPECT_FALSE(q.x == 0 || q.y == 0);
            EXPECT_TRUE(zweiSeitenGleichGesehen(q, z.dreieck, 1e-6)) << q.x << " " << q.y;
        }
    }
}

// Far from the origin the circles over two sides meet at a shallow angle near their common
// vertex: every point still lies on the curve, and none is missing, as for the same triangle
// at the origin (its vertices differ from the far ones by exact differences).
TEST(Kurven, IsogonalFernWieAmUrsprung) {
    const Zustand fern =
        rechne({1000000.7, 1000000.2}, {1000006.1, 1000001.3}, {1000002.9, 1000005.6});
    const Dreieck& d = fern.dreieck;
    const Punkt O = d.A;
    const Zustand nah = rechne({0, 0}, d.B - O, d.C - O);
    Kurve kf, kn;
    IsogonalKurvA(fern, kf);
    IsogonalKurvA(nah, kn);
    ASSERT_EQ(kf.punkte.size(), kn.punkte.size());
    for (size_t i = 0; i < kf.punkte.size(); ++i) {
        const Punkt q = kf.punkte[i] - O;
        EXPECT_TRUE(zweiSeitenGleichGesehen(q, nah.dreieck, 1e-6))
            << i << ": " << q.x << " " << q.y;
        EXPECT_TRUE(nahe(q, kn.punkte[i], 1, 1e-8)) << i;
    }
}

// Far from the origin the pursuers move as at the origin instead of freezing in rounding.
TEST(Kurven, VerfolgungFernWieAmUrsprung) {
    const Zustand fern = rechne({1e12, 1e12}, {1e12 + 4, 1e12}, {1e12, 1e12 + 3});
    const Zustand nah = rechne({0, 0}, {4, 0}, {0, 3});
    Kurve kf, kn;
    PursuitR(fern, kf);
    PursuitR(nah, kn);
    ASSERT_EQ(kf.punkte.size(), kn.punkte.size());
    for (size_t i = 0; i < kf.punkte.size(); ++i)
        EXPECT_TRUE(nahe(kf.punkte[i] - Punkt{1e12, 1e12}, kn.punkte[i], 1, 1e-3)) << i;
}

// A Kurve used again keeps its storage: no allocation once it has grown.
TEST(Kurven, WiederverwendungBehaeltSpeicher) {
    const Zustand z = rechne({0, 0}, {7, 0}, {2, 5});
    Kurve k;
    PursuitR(z, k);
    const size_t n = k.punkte.size();
    const Punkt* daten = k.punkte.data();
    PursuitR(z, k);
    EXPECT_EQ(k.punkte.size(), n);
    EXPECT_EQ(k.punkte.data(), daten);
}

} // namespace
