#include "drawing/ansicht.h"
#include "test_hilfen.h"

#include <cmath>
#include <limits>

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

TEST(Ansicht, RadZoomBehaeltDenWeltpunktUnterDemZeiger) {
    // One rung of the ladder per step, the window's size that of MinMax for the new factor, and
    // the world point under the cursor still under it: in both limiting directions, near a
    // corner and after panning.
    struct Fall {
        float breite;
        int16_t hoehe;
        float zoom;
        bool naeher;
        float neu;
        double bx, by;
        double verschiebung;
    };
    const Fall faelle[] = {
        {1000, 500, 1.0f, true, 0.5f, 500, 250, 0},  {1000, 500, 1.0f, false, 2.0f, 10, 490, 0},
        {300, 900, 2.0f, true, 1.0f, 290, 3, 0},     {300, 900, 0.5f, true, 1.0f / 3, 17, 800, 0},
        {1728, 911, 3.0f, false, 4.0f, 1700, 20, 2}, {1728, 911, 0.5f, false, 1.0f, 5, 5, -3},
    };
    const Dreieck d = dreieck({0, 0}, {4, 0}, {0, 3});
    for (const Fall& f : faelle) {
        Ansicht v(f.breite, f.hoehe);
        v.Zoomfaktor = f.zoom;
        v.MinMax(d);
        v.xMin += f.verschiebung, v.xMax += f.verschiebung, v.yMin -= f.verschiebung;
        const double wx = v.WeltX(f.bx), wy = v.WeltY(f.by);
        ASSERT_TRUE(v.RadZoom(f.naeher, d, f.bx, f.by)) << f.zoom;
        EXPECT_EQ(v.Zoomfaktor, f.neu) << f.zoom;
        EXPECT_NEAR(v.BildX(wx), f.bx, 1e-6) << f.zoom;
        EXPECT_NEAR(v.BildY(wy), f.by, 1e-6) << f.zoom;
        Ansicht frisch(f.breite, f.hoehe);
        frisch.Zoomfaktor = f.neu;
        frisch.MinMax(d);
        EXPECT_TRUE(nahe(v.WeltBreite, frisch.WeltBreite)) << f.zoom;
        EXPECT_TRUE(nahe(v.xMax - v.xMin, frisch.WeltBreite)) << f.zoom;
        EXPECT_TRUE(nahe(v.yMax - v.yMin, frisch.WeltHoehe)) << f.zoom;
    }
    // Before the first drawing no window maps: nothing changes, not even the factor.
    Ansicht leer(1000, 500);
    EXPECT_FALSE(leer.RadZoom(true, d, 500, 250));
    EXPECT_EQ(leer.Zoomfaktor, 1.0f);
    EXPECT_EQ(leer.WeltBreite, 0);
    // A window that collapses (three equal vertices) keeps the old one.
    Ansicht v(1000, 500);
    v.MinMax(d);
    const Ansicht alt = v;
    EXPECT_FALSE(v.RadZoom(false, dreieck({1, 1}, {1, 1}, {1, 1}), 500, 250));
    EXPECT_EQ(v.Zoomfaktor, alt.Zoomfaktor);
    EXPECT_EQ(v.xMin, alt.xMin);
    EXPECT_EQ(v.WeltBreite, alt.WeltBreite);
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

// The dialog's text: 0, empty and no number give 1; what is left goes by the one rule.
TEST(Ansicht, ZoomDialogText) {
    const std::pair<const char*, std::optional<float>> faelle[] = {
        {"2,5", 2.5f},
        {"0.5", 0.5f},
        {"abc", 1.0f},
        {"", 1.0f},
        {"0", 1.0f},
        {"-0", 1.0f},
        {"1e-400", 1.0f},
        {"-2", std::nullopt},
        {"1e39", std::nullopt},
        {"1e-50", std::nullopt},
        {"3.4e38", 3.4e38f},
    };
    for (const auto& [text, z] : faelle) {
        std::string t = text;
        EXPECT_EQ(ZoomAusText(t), z) << text;
    }
    std::string t = "2,5";
    ZoomAusText(t);
    EXPECT_EQ(t, "2.5");
}

// The one rule the dialog, the document reader and the command line share.
TEST(Ansicht, ZoomfaktorIstPositivUndEndlich) {
    const double groesster = std::numeric_limits<float>::max();
    const std::pair<double, bool> faelle[] = {
        {1, true},      {0.25, true}, {groesster, true}, {1e-45, true},
        {0, false},     {-1, false},  {-0.0, false},     {groesster * 1.0001, false},
        {1e-50, false}, {NaN, false}, {HUGE_VAL, false}, {-HUGE_VAL, false},
    };
    for (const auto& [z, gilt] : faelle)
        EXPECT_EQ(Zoomfaktor(z), gilt ? std::optional<float>(static_cast<float>(z)) : std::nullopt)
            << z;
    EXPECT_EQ(ZoomMeldung("Der Zoomfaktor"),
              "Der Zoomfaktor muss eine positive Zahl bis 3.4E+38 sein.");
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
