#include "drawing/ansicht.h"
#include "test_hilfen.h"

#include <cmath>

namespace {

Dreieck dreieck(Punkt A, Punkt B, Punkt C) {
    Dreieck d;
    d.A = A;
    d.B = B;
    d.C = C;
    return d;
}

TEST(Ansicht, MinMaxBeispiele) {
    struct Fall {
        float zoom;
        double xMin, xMax, yMin, yMax;
    };
    const Fall faelle[] = {{1.0f, -0.44, 4.4, -0.33, 3.3}, {0.5f, 0.75, 3, 0.5625, 2.25}};
    for (const Fall& f : faelle) {
        Ansicht v(1000, 500);
        v.Zoomfaktor = f.zoom;
        v.MinMax(dreieck({0, 0}, {4, 0}, {0, 3}));
        EXPECT_TRUE(nahe(v.xMin, f.xMin)) << f.zoom;
        EXPECT_TRUE(nahe(v.xMax, f.xMax)) << f.zoom;
        EXPECT_TRUE(nahe(v.yMin, f.yMin)) << f.zoom;
        EXPECT_TRUE(nahe(v.yMax, f.yMax)) << f.zoom;
        EXPECT_TRUE(nahe(v.WeltBreite, f.xMax - f.xMin)) << f.zoom;
        EXPECT_TRUE(nahe(v.WeltHoehe, f.yMax - f.yMin)) << f.zoom;
    }
}

TEST(Ansicht, AbbildungHoeheOderBreiteBegrenzt) {
    // Exactly as proportioned as the picture: height branch, same scale, no offset.
    Ansicht v(800, 400);
    v.xMin = 0, v.xMax = 8, v.yMin = 0, v.yMax = 4, v.WeltBreite = 8, v.WeltHoehe = 4;
    EXPECT_DOUBLE_EQ(v.BildX(0), 0);
    EXPECT_DOUBLE_EQ(v.BildX(8), 800);
    EXPECT_DOUBLE_EQ(v.BildY(4), 400);
    EXPECT_DOUBLE_EQ(v.BildL(1), 100);

    // Relatively taller window: full height, centred horizontally.
    v.xMax = 4, v.WeltBreite = 4;
    EXPECT_DOUBLE_EQ(v.BildL(1), 100);
    EXPECT_DOUBLE_EQ(v.BildX(0), 200);
    EXPECT_DOUBLE_EQ(v.BildX(4), 600);
    EXPECT_DOUBLE_EQ(v.BildY(0), 0);

    // A very flat triangle spans the full width and sits centred vertically.
    Ansicht f(800, 400);
    f.MinMax(dreieck({0, 0}, {10, 0}, {5, 0.1}));
    EXPECT_TRUE(nahe(f.BildX(f.xMin), 0));
    EXPECT_TRUE(nahe(f.BildX(f.xMax), 800));
    EXPECT_TRUE(nahe((f.BildY(f.yMin) + f.BildY(f.yMax)) / 2, 200));
    EXPECT_TRUE(nahe(f.WeltX(f.BildX(3.25)), 3.25));
    EXPECT_TRUE(nahe(f.WeltY(f.BildY(-0.5)), -0.5));
}

TEST(Ansicht, LeeresWeltfensterBildetNichtsAb) {
    Ansicht v(800, 400); // bounds empty before the first drawing
    EXPECT_FALSE(std::isfinite(v.BildX(1)));
    EXPECT_FALSE(std::isfinite(v.BildY(1)));
    EXPECT_FALSE(std::isfinite(v.BildL(1)));
    v.Zoomfaktor = -1; // collapses the window
    v.MinMax(dreieck({0, 0}, {4, 0}, {0, 3}));
    EXPECT_FALSE(std::isfinite(v.BildX(1)));
}

TEST(Ansicht, MausZoomLeiter) {
    struct Fall {
        float vorher;
        Maustaste taste;
        float nachher;
        bool neuZeichnen;
    };
    const Fall faelle[] = {
        {0.5f, Maustaste::Links, 1.0f, true},
        {1.0f, Maustaste::Rechts, 0.5f, true},
        {3.0f, Maustaste::Rechts, 2.0f, true},
        {1.0f, Maustaste::Links, 2.0f, true},
        {0.25f, Maustaste::Links, 1.0f / 3, true},
        {0.5f, Maustaste::Rechts, 1.0f / 3, true},
        {2.0f, Maustaste::Andere, 2.0f, false},
        // From a negative factor the right button would divide by zero: the factor stays.
        {-1.0f, Maustaste::Rechts, -1.0f, true},
    };
    for (const Fall& f : faelle) {
        Ansicht v(800, 400);
        v.Zoomfaktor = f.vorher;
        EXPECT_EQ(v.MausZoom(f.taste), f.neuZeichnen) << f.vorher;
        EXPECT_FLOAT_EQ(v.Zoomfaktor, f.nachher) << f.vorher;
    }
    // Left steps and right steps walk the same ladder.
    Ansicht v(800, 400);
    v.Zoomfaktor = 0.25f;
    const float hoch[] = {1.0f / 3, 0.5f, 1, 2, 3};
    for (float z : hoch) {
        v.MausZoom(Maustaste::Links);
        EXPECT_FLOAT_EQ(v.Zoomfaktor, z);
    }
    for (int i = 3; i >= 0; --i) {
        v.MausZoom(Maustaste::Rechts);
        EXPECT_FLOAT_EQ(v.Zoomfaktor, hoch[i]);
    }
}

TEST(Ansicht, SchiebenUmGenauEinenSchritt) {
    Ansicht v(800, 400);
    v.MinMax(dreieck({0, 0}, {4, 0}, {0, 3}));
    const Ansicht vorher = v;
    const double tx = (v.xMax - v.xMin) / 40, ty = (v.yMax - v.yMin) / 40;
    bool neu = true;
    EXPECT_FALSE(v.Schieben(Schieberichtung::Waagrecht, 100, neu));
    EXPECT_FALSE(neu);
    EXPECT_EQ(v.xMin, vorher.xMin);
    // A dragged thumb moves as far as an arrow click.
    for (int wert : {101, 110, 190, 200}) {
        Ansicht w = vorher;
        neu = true;
        EXPECT_TRUE(w.Schieben(Schieberichtung::Waagrecht, wert, neu));
        EXPECT_FALSE(neu);
        EXPECT_DOUBLE_EQ(w.xMin, vorher.xMin + tx);
        EXPECT_DOUBLE_EQ(w.xMax, vorher.xMax + tx);
        EXPECT_EQ(w.yMin, vorher.yMin);
        EXPECT_EQ(w.WeltBreite, vorher.WeltBreite);
    }
    Ansicht w = vorher;
    EXPECT_TRUE(w.Schieben(Schieberichtung::Senkrecht, 0, neu));
    EXPECT_DOUBLE_EQ(w.yMin, vorher.yMin - ty);
    EXPECT_DOUBLE_EQ(w.yMax, vorher.yMax - ty);
    EXPECT_EQ(w.xMin, vorher.xMin);
}

TEST(Ansicht, ZoomDialogText) {
    const std::pair<const char*, float> faelle[] = {
        {"2,5", 2.5f},
        {"0.5", 0.5f},
        {"abc", 1.0f},
        {"", 1.0f},
        {"0", 1.0f},
        {"-2", -2.0f},
        // Beyond single precision: treated like no number instead of failing.
        {"1e40", 1.0f}};
    for (const auto& [text, z] : faelle) {
        std::string t = text;
        EXPECT_FLOAT_EQ(ZoomAusText(t), z) << text;
    }
    std::string t = "2,5";
    ZoomAusText(t);
    EXPECT_EQ(t, "2.5");
}

TEST(Ansicht, VielfacheRundenHalbeZurGeradenZahl) {
    EXPECT_EQ(kPlus1(1.0f, 10), 20);
    EXPECT_EQ(kPlus1(0.25f, 10), 12); // 12.5
    EXPECT_EQ(kPlus1(0.75f, 10), 18); // 17.5
    EXPECT_EQ(kPlus1(1.0f, 25), 50);
    EXPECT_EQ(kMal(1.0f, 100), 100);
    EXPECT_EQ(kMal(0.004f, 100), 0);
    EXPECT_EQ(kMal(0.125f, 100), 12); // 12.5
}

} // namespace
