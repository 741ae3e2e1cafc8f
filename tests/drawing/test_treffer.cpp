#include "drawing/darstellen.h"
#include "drawing/treffer.h"
#include "test_hilfen.h"

#include <cmath>
#include <string>

namespace {

// A triangle without coincidences: Mu = (3, 1), R = sqrt(10), the altitude from C is x = 2.
const Punkt A1{0, 0}, B1{6, 0}, C1{2, 4};

struct Lage {
    Lage(std::initializer_list<Kennung> dazu = {}, double dichte = 1)
        : z(rechne(A1, B1, C1)), v(static_cast<float>(1000 * dichte), int16_t(700 * dichte)) {
        v.Pixeldichte = dichte;
        v.MinMax(z.dreieck);
        for (Kennung k : dazu) a.setze(k, true);
        zeichnen();
    }
    void zeichnen() {
        Zeichenflaeche f(bild);
        Darstellen(f, {v, z, a}, &bild.treffer());
    }
    // The widget's view of a world point: logical pixels from the top-left.
    std::vector<Treffer> bei(Punkt p, double radius = 6, double dx = 0, double dy = 0) const {
        const double d = v.Pixeldichte;
        return bild.treffer().nahe(v.BildX(p.x) / d + dx, (v.BildHoehe - v.BildY(p.y)) / d + dy,
                                   radius);
    }
    double proEinheit() const { return v.BildL(1) / v.Pixeldichte; }

    Zustand z;
    Ansicht v;
    Auswahl a = Auswahl::Start();
    Bild bild{static_cast<int>(v.BildBreite), v.BildHoehe};
};

bool enthaelt(const std::vector<Treffer>& t, const QString& name) {
    for (const Treffer& x : t)
        if (x.name == name) return true;
    return false;
}

// The tooltip names the circumcentre and gives its coordinates in the chosen number form; at
// any pixel density the widget's coordinates reach the same object.
TEST(Treffer, UmkreismittelpunktMitNameUndKoordinaten) {
    for (double dichte : {1.0, 2.0}) {
        Lage l({}, dichte);
        const auto t = l.bei(l.z.e.Mu);
        ASSERT_FALSE(t.empty()) << dichte;
        EXPECT_EQ(t[0].name, "Umkreismittelpunkt");
        EXPECT_EQ(t[0].art, TrefferArt::Punkt);
        EXPECT_TRUE(nahe(t[0].p, Punkt{3, 1}));
        EXPECT_LT(t[0].abstand, 0.5);
        EXPECT_EQ(TrefferText({t[0]}, ','), "Umkreismittelpunkt (3 | 1)");
        // Three logical pixels off, at either density.
        const auto daneben = l.bei(l.z.e.Mu, 6, 3, 0);
        ASSERT_FALSE(daneben.empty());
        EXPECT_EQ(daneben[0].name, "Umkreismittelpunkt");
        EXPECT_NEAR(daneben[0].abstand, 3, 0.5) << dichte;
    }
}

// A circle is found by its rim, not by its inside; a segment by its drawn part, a full line
// across the whole picture.
TEST(Treffer, KreisAmRandLinieUndGerade) {
    Lage l({Kennung::mnuHöhen, Kennung::mnuEulerG});
    const double R = std::sqrt(10.0), e = l.proEinheit();
    // The top of the circumcircle, 3 pixels outside it.
    const auto rand = l.bei({3, 1 + R + 3 / e});
    ASSERT_FALSE(rand.empty());
    EXPECT_EQ(rand[0].name, "Umkreis");
    EXPECT_EQ(rand[0].art, TrefferArt::Kreis);
    EXPECT_NEAR(rand[0].abstand, 3, 0.5);
    EXPECT_TRUE(nahe(rand[0].r, R));
    EXPECT_EQ(
        TrefferText({rand[0]}, ','),
        QStringLiteral("Umkreis: M (3 | 1), r = %1").arg(QString::fromStdString(ZahlText(R, ','))));
    // Halfway between centre and rim: nothing of the circle.
    EXPECT_FALSE(enthaelt(l.bei({3 + R / 2, 1}), "Umkreis"));

    // The altitude from C (x = 2, from y = 0 to 4), 2 pixels beside it; beyond its foot, nothing.
    const auto hoehe = l.bei({2 + 2 / e, 0.5});
    ASSERT_FALSE(hoehe.empty());
    EXPECT_EQ(hoehe[0].name, "Höhen");
    EXPECT_EQ(hoehe[0].art, TrefferArt::Strecke);
    EXPECT_NEAR(hoehe[0].abstand, 2, 0.5);
    EXPECT_FALSE(enthaelt(l.bei({2, -0.5}), "Höhen"));

    // The Euler line through H (2, 2) and Mu (3, 1): also far beyond both.
    const auto euler = l.bei({0.5, 3.5});
    ASSERT_FALSE(euler.empty());
    EXPECT_EQ(euler[0].name, "Eulersche Gerade");
    EXPECT_EQ(euler[0].art, TrefferArt::Gerade);
}

// Several objects within reach come nearest first; an empty place gives nothing.
TEST(Treffer, NaechsteZuerstLeereStelleNichts) {
    Lage l;
    const Punkt S = l.z.e.S, Mu = l.z.e.Mu;
    const double e = l.proEinheit();
    // Closer to S than to Mu, both within the radius.
    const Punkt q = S + 0.3 * (Mu - S);
    const auto t = l.bei(q, 1.2 * e * std::hypot(Mu.x - S.x, Mu.y - S.y));
    ASSERT_GE(t.size(), 2u);
    for (size_t i = 1; i < t.size(); ++i) EXPECT_LE(t[i - 1].abstand, t[i].abstand);
    EXPECT_EQ(t[0].name, "Schwerpunkt");
    EXPECT_TRUE(enthaelt(t, "Umkreismittelpunkt"));
    const QStringList zeilen = TrefferText(t).split('\n');
    EXPECT_EQ(zeilen.size(), static_cast<int>(t.size()));
    EXPECT_TRUE(zeilen[0].startsWith("Schwerpunkt ("));

    // Far outside the triangle and its circles.
    EXPECT_TRUE(l.bild.treffer().nahe(3, 3).empty());
    EXPECT_TRUE(TrefferText({}).isEmpty());
}

// Only what is drawn counts: an item not checked, or unchecked again and drawn on a cleared
// picture, is not found; checked, it is, under its menu name.
TEST(Treffer, NurWasGezeichnetIst) {
    struct Fall {
        Kennung id;
        Punkt Ergebnisse::*ort;
        const char* name;
    };
    const Fall faelle[] = {
        {Kennung::mnuNagel, &Ergebnisse::NagelPunkt, "Nagel-Punkt"},
        {Kennung::mnuGergonne, &Ergebnisse::Gergonne, "Gergonne-Punkt"},
        {Kennung::mnuFeuerM, &Ergebnisse::FeuerbachM, "FeuerbachKreis-MP"},
    };
    for (const Fall& f : faelle) {
        Lage ohne;
        EXPECT_FALSE(enthaelt(ohne.bei(ohne.z.e.*f.ort), f.name)) << f.name;
        Lage mit({f.id});
        EXPECT_TRUE(enthaelt(mit.bei(mit.z.e.*f.ort), f.name)) << f.name;
        mit.a.setze(f.id, false);
        mit.bild.loeschen();
        mit.zeichnen();
        EXPECT_FALSE(enthaelt(mit.bei(mit.z.e.*f.ort), f.name)) << f.name;
    }
    // The same figure drawn again: each object once.
    Lage zweimal;
    zweimal.zeichnen();
    const auto t = zweimal.bei(zweimal.z.e.Mu);
    int n = 0;
    for (const Treffer& x : t) n += x.name == "Umkreismittelpunkt";
    EXPECT_EQ(n, 1);
}

// The record keeps only what reaches the picture (100 x 50 device pixels) and is defined.
TEST(Treffer, NurImBildUndDefiniert) {
    struct Fall {
        const char* was;
        void (*eintragen)(Trefferliste&);
        bool bleibt;
    };
    const Fall faelle[] = {
        {"Punkt innen",
         [](Trefferliste& t) {
             t.punkt("p", {1, 1}, 50, 25);
         },
         true},
        {"Punkt rechts draussen",
         [](Trefferliste& t) {
             t.punkt("p", {1, 1}, 101, 25);
         },
         false},
        {"Punkt undefiniert",
         [](Trefferliste& t) {
             t.punkt("p", {NaN, 1}, 50, 25);
         },
         false},
        {"Linie quer",
         [](Trefferliste& t) {
             t.linie("l", {}, {1, 1}, true, 50, 25, 1e16, 1);
         },
         true},
        {"Linie vorbei",
         [](Trefferliste& t) {
             t.linie("l", {}, {1, 1}, false, 50, 80, 1000, 10);
         },
         false},
        {"Kreis schneidet", [](Trefferliste& t) { t.kreis("k", {}, 1, 50, 25, 30); }, true},
        {"Kreis um das Bild", [](Trefferliste& t) { t.kreis("k", {}, 1, 50, 25, 200); }, false},
        {"Kreis daneben", [](Trefferliste& t) { t.kreis("k", {}, 1, 200, 25, 30); }, false},
    };
    for (const Fall& f : faelle) {
        Trefferliste t;
        t.bild(100, 50, 1);
        f.eintragen(t);
        EXPECT_EQ(t.eintraege().size(), f.bleibt ? 1u : 0u) << f.was;
    }
    // A line whose ends lie 1e16 away is still hit exactly where it crosses.
    Trefferliste t;
    t.bild(100, 50, 1);
    t.linie("l", {}, {1, 1}, true, 50, 25, 1e16, 0);
    ASSERT_EQ(t.nahe(10, 27).size(), 1u);
    EXPECT_NEAR(t.nahe(10, 27)[0].abstand, 2, 1e-9);
}

// The stamp store of a picture leaves every pixel as a fresh picture draws it: the same
// drawings onto one picture, one after another, equal each drawn onto its own.
TEST(Treffer, TextspeicherAendertKeinPixel) {
    const Zustand z = rechne(A1, B1, C1, "0.3");
    Ansicht v(900, 600);
    v.MinMax(z.dreieck);
    Auswahl alles = Auswahl::Start();
    MenueKlick(Kennung::mnuAlles, alles);
    for (Kennung k : {Kennung::mnuGitter, Kennung::mnuEinheit, Kennung::mnuAchsen,
                      Kennung::mnuTexte, Kennung::mnuPursuitR})
        alles.setze(k, true);
    Auswahl dick = alles;
    dick.setze(Kennung::mnuDickeLinien, true);
    Bild gemeinsam(900, 600);
    for (const Auswahl* a : {&alles, &dick, &alles}) {
        gemeinsam.loeschen();
        {
            Zeichenflaeche f(gemeinsam);
            Darstellen(f, {v, z, *a, true});
        }
        Bild frisch(900, 600);
        {
            Zeichenflaeche f(frisch);
            Darstellen(f, {v, z, *a, true});
        }
        EXPECT_TRUE(gemeinsam.bitmap() == frisch.bitmap());
    }
}

} // namespace
