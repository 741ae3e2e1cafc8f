#include "bildpruefung.h"
#include "drawing/darstellen.h"
#include "drawing/farben.h"
#include "drawing/katalog.h"
#include "test_hilfen.h"

#include <QFontMetricsF>
#include <QPainter>

#include <functional>
#include <limits>

namespace {

// One drawing: a computed triangle, a view of the given size, a selection.
struct Figur {
    Figur(Punkt A, Punkt B, Punkt C, int breite = 1000, int hoehe = 700)
        : z(rechne(A, B, C)), v(breite, static_cast<int16_t>(hoehe)) {
        v.MinMax(z.dreieck);
    }
    Zeichnung zeichnung() const { return {v, z, a}; }
    QImage bild() const { return BildRendern(zeichnung()); }
    QImage bildMit(std::initializer_list<Kennung> namen) {
        Auswahl alt = a;
        for (Kennung n : namen) a.setze(n, true);
        QImage b = bild();
        a = alt;
        return b;
    }

    Zustand z;
    Ansicht v;
    Auswahl a = Auswahl::Start();
};

const Punkt A0{0, 0}, B0{4, 0}, C0{0, 3};

// The first drawing after start-up: blue outline, circumcircle, incircle, the dots of Mu, Mi, S
// and H, each in its colour at its mapped place.
TEST(Darstellen, StartAuswahlRechtwinkligesDreieck) {
    Figur t(A0, B0, C0);
    const QImage b = t.bild();
    const Ergebnisse& e = t.z.e;
    for (const Punkt p : {Punkt{2, 0}, Punkt{0, 1.5}, Punkt{1, 2.25}, Punkt{3, 0.75}})
        EXPECT_GT(tinteWelt(b, t.v, p, pal(1)), 0.8) << p.x << " " << p.y;
    for (double w = 0.3; w < 6.2; w += 0.7) {
        const Punkt u{e.Mu.x + e.Ru * std::cos(w), e.Mu.y + e.Ru * std::sin(w)};
        const Punkt i{e.Mi.x + e.Ri * std::cos(w), e.Mi.y + e.Ri * std::sin(w)};
        if (t.v.BildY(u.y) > 1 && t.v.BildY(u.y) < 699) {
            EXPECT_GT(tinteWelt(b, t.v, u, pal(12)), 0.4) << w;
        }
        if (i.x > 0.05 && i.y > 0.05) {
            EXPECT_GT(tinteWelt(b, t.v, i, pal(13)), 0.4) << w;
        }
    }
    // Dots are 5 pixels wide and lie on top of the lines.
    const std::pair<Punkt, QRgb> punkte[] = {
        {e.Mu, pal(12)}, {e.Mi, pal(13)}, {e.S, pal(9)}, {e.H, pal(10)}};
    for (const auto& [p, farbe] : punkte) {
        EXPECT_GT(tinteWelt(b, t.v, p, farbe, 0), 0.95) << p.x << " " << p.y;
        EXPECT_EQ(tinteNahe(b, t.v.BildX(p.x) + 6, t.v.BildY(p.y) + 6, farbe, 0), 0);
    }
    // The vertex labels in grey: A left of its vertex, B right, C above.
    const double d = 0.02 * 1000;
    auto grauIn = [&](double x0, double y0) {
        double m = 0;
        for (int dx = 0; dx < 12; ++dx)
            for (int dy = 0; dy < 12; ++dy)
                m = std::max(m, tinteNahe(b, x0 + dx, y0 - dy, pal(8), 0));
        return m;
    };
    EXPECT_GT(grauIn(t.v.BildX(0) - d, t.v.BildY(0)), 0.8);
    EXPECT_GT(grauIn(t.v.BildX(4) + d, t.v.BildY(0)), 0.8);
    EXPECT_GT(grauIn(t.v.BildX(0), t.v.BildY(3) + 2 * d), 0.8);
}

// A legend appears at its item's fixed slot in the item's (legend) colour, and nowhere else.
TEST(Darstellen, LegendeAnIhremPlatz) {
    struct Fall {
        Kennung name;
        Slot slot;
        QRgb farbe;
    };
    const Fall faelle[] = {
        {Kennung::mnuEulerG, {'L', 'T', 5}, pal(3)},
        {Kennung::mnuMittDrei, {'M', 'T', 21}, pal(12)},
        {Kennung::mnuFeuerK, {'L', 'B', 7}, pal(4)},
        {Kennung::mnuSpiekP, {'R', 'T', 30}, qRgb(50, 200, 205)},
        {Kennung::mnuÄquiParPkte, {'M', 'B', 1}, qRgb(150, 0, 135)},
    };
    for (const Fall& f : faelle) {
        Figur t(A0, B0, C0, 1000, 700);
        const QImage ohne = t.bildMit({f.name});
        const QImage mit = t.bildMit({f.name, Kennung::mnuTexte});
        const QRect r = unterschiede(ohne, mit);
        ASSERT_FALSE(r.isEmpty()) << Name(f.name);
        const QPointF s = SlotPosition(f.slot, t.v);
        // Device rows: the text's top lies at the slot, its cell is at most 13 pixels high.
        EXPECT_GE(r.left(), s.x()) << Name(f.name);
        EXPECT_LE(r.left(), s.x() + 3) << Name(f.name);
        EXPECT_GE(r.top(), 700 - s.y()) << Name(f.name);
        EXPECT_LE(r.bottom(), 700 - s.y() + 13) << Name(f.name);
        EXPECT_GT(staerksteTinte(mit, r, AufWeissLesbar(f.farbe)), 0.9) << Name(f.name);
    }
}

// The guidelines' own reference points: black on white 21, equal colours 1, the grey that just
// reaches 4.5:1 and the one just below it.
TEST(Darstellen, Kontrastverhaeltnis) {
    const QRgb weiss = qRgb(255, 255, 255);
    EXPECT_NEAR(Kontrast(qRgb(0, 0, 0), weiss), 21, 1e-9);
    EXPECT_NEAR(Kontrast(weiss, qRgb(0, 0, 0)), 21, 1e-9);
    EXPECT_NEAR(Kontrast(pal(12), pal(12)), 1, 1e-12);
    EXPECT_NEAR(Kontrast(qRgb(118, 118, 118), weiss), 4.54, 0.01);
    EXPECT_LT(Kontrast(qRgb(119, 119, 119), weiss), 4.5);
    EXPECT_EQ(AufWeissLesbar(qRgb(119, 119, 119)), qRgb(118, 118, 118));
    EXPECT_EQ(AufWeissLesbar(pal(1)), pal(1));
}

// Every legend can be read on white: its text has at least 4.5:1. A colour too light becomes
// its own hue darkened no more than needed; the item itself keeps its colour (the yellow Gergonne
// point).
TEST(Darstellen, LegendenLesbar) {
    const QRgb weiss = qRgb(255, 255, 255);
    for (const Posten& p : Katalog()) {
        if (!p.legende.empty()) {
            EXPECT_GE(Kontrast(p.textFarbe, weiss), 4.5) << Name(p.id);
        }
    }
    for (QRgb f : {pal(14), pal(7), qRgb(230, 190, 213), pal(12), qRgb(50, 200, 205)}) {
        const QRgb l = AufWeissLesbar(f);
        EXPECT_GE(Kontrast(l, weiss), 4.5) << std::hex << f;
        EXPECT_LT(Kontrast(l, weiss), 4.7) << std::hex << f;
        const double anteil = double(std::max({qRed(l), qGreen(l), qBlue(l)})) /
                              std::max({qRed(f), qGreen(f), qBlue(f)});
        for (int k : {0, 1, 2}) {
            const int vorher[3] = {qRed(f), qGreen(f), qBlue(f)};
            const int nachher[3] = {qRed(l), qGreen(l), qBlue(l)};
            EXPECT_NEAR(nachher[k], vorher[k] * anteil, 1.0) << std::hex << f;
        }
    }

    Figur t(A0, B0, C0);
    t.a = Auswahl();
    const QImage ohne = t.bildMit({Kennung::mnuGergonne});
    const QImage mit = t.bildMit({Kennung::mnuGergonne, Kennung::mnuTexte});
    const QRect r = unterschiede(ohne, mit);
    ASSERT_FALSE(r.isEmpty());
    const QRgb text = AufWeissLesbar(pal(14));
    EXPECT_NE(text, pal(14));
    EXPECT_GT(staerksteTinte(mit, r, text), 0.9);
    EXPECT_GT(tinteWelt(mit, t.v, t.z.e.Gergonne, pal(14), 0), 0.95);
}

TEST(Darstellen, SlotPositionen) {
    Ansicht v(1728, 907);
    EXPECT_EQ(SlotPosition({'L', 'T', 0}, v), QPointF(5, 906));
    EXPECT_EQ(SlotPosition({'M', 'T', 2}, v), QPointF(691, 907 - 27));
    EXPECT_EQ(SlotPosition({'R', 'T', 30}, v), QPointF(1382, 907 - 391));
    EXPECT_EQ(SlotPosition({'L', 'B', 1}, v), QPointF(5, 13));
    EXPECT_EQ(SlotPosition({'M', 'B', 11}, v), QPointF(691, 143));
}

// Equal angles at A and B: the Apollonius circle of C becomes the perpendicular bisector of AB,
// drawn as a full line through C and the midpoint of AB; the other two stay circles.
TEST(Darstellen, ApolloniusKreisEntartetZurGeraden) {
    Figur t({0, 0}, {4, 0}, {2, 3});
    ASSERT_EQ(t.z.dreieck.alpha, t.z.dreieck.beta);
    t.a = Auswahl();
    t.a.setze(Kennung::mnuApo, true);
    const QImage b = t.bild();
    const QRgb orange = qRgb(255, 175, 0);
    const double x = t.v.BildX(2);
    for (double y : {1.0, 350.0, 698.0}) EXPECT_GT(tinteNahe(b, x, y, orange, 0), 0.95) << y;
    const Ergebnisse& e = t.z.e;
    for (double w = 0.2; w < 6.2; w += 0.5) {
        const Punkt p{e.ApollKa.x + e.Ra * std::cos(w), e.ApollKa.y + e.Ra * std::sin(w)};
        const double bx = t.v.BildX(p.x), by = t.v.BildY(p.y);
        if (bx > 1 && bx < 999 && by > 1 && by < 699) {
            EXPECT_GT(tinteWelt(b, t.v, p, orange), 0.4) << w;
        }
    }
}

// Equal sides up to rounding: the computation found no Apollonius circle of C, and the line
// through C and its bisector foot takes its place, though the angles at A and B differ in their
// last bits. Equilateral up to rounding: no centre and no legend of the centres.
TEST(Darstellen, ApolloniusGeradeWieBerechnet) {
    Figur t({0.3, 0.2}, {4.2800166611121035, 0.5993336665873126},
            {1.9905080806155673, 3.384679329127734});
    ASSERT_NE(t.z.dreieck.alpha, t.z.dreieck.beta);
    ASSERT_TRUE(t.z.e.ApolloniuskreisC().istGerade());
    const QRgb orange = qRgb(255, 175, 0);
    t.a = Auswahl();
    t.a.setze(Kennung::mnuApo, true);
    const QImage b = t.bild();
    const Punkt C = t.z.dreieck.C, Tic = t.z.e.Tic;
    for (double s : {0.1, 0.3, 0.7, 0.9, 1.05}) {
        const Punkt p = C + s * (Tic - C);
        EXPECT_GT(tinteWelt(b, t.v, p, orange), 0.5) << s;
    }

    for (const Zustand& z : {rechne({0, 0}, {2, 0}, {1, 1.73205080756888}),
                             rechne({0, 0}, {1.73205080756888, 1}, {0, 2})}) {
        ASSERT_TRUE(z.e.ApolloniuskreisA().istGerade() && z.e.ApolloniuskreisB().istGerade() &&
                    z.e.ApolloniuskreisC().istGerade());
        Ansicht v(600, 400);
        v.MinMax(z.dreieck);
        Auswahl ohne = Auswahl::Start();
        ohne.setze(Kennung::mnuTexte, true);
        Auswahl mit = ohne;
        mit.setze(Kennung::mnuApollKM, true);
        EXPECT_EQ(BildRendern({v, z, mit}), BildRendern({v, z, ohne}));
    }
}

// A circle is drawn exactly when its value is one: a radius the value rule rejects (negative,
// undefined, infinite) or an undefined centre leaves no trace, whatever the surface would make
// of it.
TEST(Darstellen, KreisNurWennDerWertEinerIst) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        const char* name;
        Punkt M;
        double r;
        bool kreis;
    };
    const Fall faelle[] = {
        {"Kreis", {1, 1}, 1, true},
        {"Radius negativ", {1, 1}, -1, false},
        {"Radius undefiniert", {1, 1}, NaN, false},
        {"Radius unendlich", {1, 1}, inf, false},
        {"Mitte undefiniert", {NaN, 1}, 1, false},
    };
    for (const Fall& f : faelle) {
        Figur t(A0, B0, C0);
        t.a = Auswahl();
        t.z.e.Mu = f.M;
        t.z.e.Ru = f.r;
        const bool gezeichnet = t.bildMit({Kennung::chkUmkreis}) != t.bild();
        EXPECT_EQ(t.z.e.Umkreis().istKreis(), f.kreis) << f.name;
        EXPECT_EQ(gezeichnet, f.kreis) << f.name;
    }
}

// The circles around the vertices have radius s minus the opposite side: each pair touches on
// their common side (3-4-5: radii 1, 3 and 2 at A, B and C).
TEST(Darstellen, EckkreiseBeruehrenSichAufDenSeiten) {
    Figur t(A0, B0, C0);
    t.a = Auswahl();
    const QImage b = t.bildMit({Kennung::mnu3BerKEck});
    for (const Punkt p : {Punkt{1, 0}, Punkt{0, 1}, Punkt{1.6, 1.8}, Punkt{2, 3}, Punkt{4, 3}})
        EXPECT_GT(tinteWelt(b, t.v, p, pal(1)), 0.4) << p.x << " " << p.y;
    for (const Punkt p : {Punkt{2, 0}, Punkt{0, 1.5}})
        EXPECT_EQ(tinteWelt(b, t.v, p, pal(1)), 0) << p.x << " " << p.y;
}

// A derived triangle with an undefined vertex draws the sides between its defined vertices and
// no line from the pen position the previous item left (here the Soddy lines end at Mi).
TEST(Darstellen, UmrissUeberspringtUndefinierteEcken) {
    {
        Figur t(A0, B0, C0);
        ASSERT_FALSE(definiert(t.z.e.TangA));
        t.a = Auswahl();
        t.a.setze(Kennung::mnuSodaG, true);
        t.a.setze(Kennung::mnuTangDrei, true);
        const QImage b = t.bild();
        const QRgb farbe = qRgb(205, 197, 50);
        const Ergebnisse& e = t.z.e;
        for (double s : {0.2, 0.5, 0.8})
            EXPECT_EQ(tinteWelt(b, t.v, e.Mi + s * (e.TangB - e.Mi), farbe), 0) << s;
        const Punkt bc = (e.TangB + e.TangC) / 2;
        if (t.v.BildX(bc.x) > 0 && t.v.BildY(bc.y) > 0) {
            EXPECT_GT(tinteWelt(b, t.v, bc, farbe), 0.5);
        }
    }
    // Each vertex of the medial triangle undefined in turn: the one side left, drawn in the
    // outline's direction, and the dot at the first vertex while it exists.
    Punkt Ergebnisse::*const ecken[3] = {&Ergebnisse::Ma, &Ergebnisse::Mb, &Ergebnisse::Mc};
    for (int i = 0; i < 3; ++i) {
        Figur t({0.3, -0.2}, {7.1, 0.4}, {2.2, 5.3});
        t.a = Auswahl();
        t.a.setze(Kennung::mnuSodaG, true);
        Bild erwartet(1000, 700);
        {
            Zeichenflaeche f(erwartet);
            Darstellen(f, t.zeichnung());
        }
        t.z.e.*ecken[i] = undefinierterPunkt();
        Punkt p[3];
        for (int j = 0; j < 3; ++j) p[j] = t.z.e.*ecken[j];
        {
            Zeichenflaeche f(erwartet);
            f.stiftBreite(2);
            f.farbe(pal(12));
            auto X = [&](Punkt q) { return t.v.BildX(q.x); };
            auto Y = [&](Punkt q) { return t.v.BildY(q.y); };
            if (i != 0) f.setzePunkt(X(p[0]), Y(p[0]));
            const Punkt von = i == 0 ? p[1] : i == 1 ? p[2] : p[0];
            const Punkt nach = i == 0 ? p[2] : i == 1 ? p[0] : p[1];
            f.linie(X(von), Y(von), X(nach), Y(nach));
        }
        EXPECT_EQ(t.bildMit({Kennung::mnuMittDrei}), erwartet.bitmap()) << i;
    }
}

// A dot of a thin curve just left of or below the picture, on a 1x1 picture and on a cut-out.
TEST(Darstellen, DuennePunkteAmLinkenRand) {
    Figur klein(A0, B0, C0, 1, 1);
    MenueKlick(Kennung::mnuAlles, klein.a);
    klein.a.setze(Kennung::mnuIsogonLa, true);
    klein.a.setze(Kennung::mnuPursuitR, true);
    EXPECT_EQ(klein.bild().size(), QSize(1, 1));

    Figur t(A0, B0, C0, 800, 500);
    t.v.Zoomfaktor = 0.25f;
    t.v.MinMax(t.z.dreieck);
    t.a = Auswahl();
    t.a.setze(Kennung::mnuIsogonLa, true);
    const QImage b = t.bild();
    int schwarz = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) schwarz += b.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_GT(schwarz, 10);

    Bild bild(20, 20);
    {
        Zeichenflaeche f(bild);
        f.stiftBreite(1);
        f.setzePunkte({QPointF(-0.5, 10), QPointF(-1.5, -0.5), QPointF(10, -0.7)});
    }
    QImage weiss(20, 20, QImage::Format_RGB32);
    weiss.fill(Qt::white);
    EXPECT_EQ(bild.bitmap(), weiss);
}

// The bisectors are full lines also for a triangle far larger than their direction vectors.
TEST(Darstellen, WinkelhalbierendeGanzBeiGrossemDreieck) {
    Figur t({0, 0}, {400, 0}, {0, 300});
    t.a = Auswahl();
    t.a.setze(Kennung::mnuWinkelH, true);
    const QImage b = t.bild();
    for (double s : {60.0, 120.0, 160.0}) EXPECT_GT(tinteWelt(b, t.v, {s, s}, pal(13)), 0.5) << s;
}

// An undefined value leaves out its dot, line or circle and nothing else.
TEST(Darstellen, UndefiniertesWirdAusgelassen) {
    struct Fall {
        Kennung name;
        std::function<void(Ergebnisse&)> undefiniert;
    };
    const Fall faelle[] = {
        {Kennung::mnuFermat1, [](Ergebnisse& e) { e.Fp1 = undefinierterPunkt(); }},
        {Kennung::mnuMinEntf, [](Ergebnisse& e) { e.Fp1 = undefinierterPunkt(); }},
        {Kennung::mnuEulerG, [](Ergebnisse& e) { e.H = undefinierterPunkt(); }},
        {Kennung::mnuFeuerK, [](Ergebnisse& e) { e.FeuerbachRadius = NaN; }},
        {Kennung::mnuLesterK, [](Ergebnisse& e) { e.LesterM = undefinierterPunkt(); }},
        {Kennung::mnuMittelS,
         [](Ergebnisse& e) { e.SenkA = e.SenkB = e.SenkC = undefinierterPunkt(); }},
    };
    for (const Fall& f : faelle) {
        Figur t({0.3, -0.2}, {7.1, 0.4}, {2.2, 5.3});
        const QImage ohne = t.bild();
        EXPECT_NE(t.bildMit({f.name}), ohne) << Name(f.name) << " draws something when defined";
        f.undefiniert(t.z.e);
        EXPECT_EQ(t.bildMit({f.name}), t.bild()) << Name(f.name);
    }
}

// Lines whose ends lie about 1e16 away still show as the same full lines.
TEST(Darstellen, FerneEndenWerdenGeklippt) {
    Figur t({0.3, -0.2}, {7.1, 0.4}, {2.2, 5.3});
    t.a = Auswahl();
    t.a.setze(Kennung::mnuMittelS, true);
    t.a.setze(Kennung::mnuEulerG, true);
    const QImage normal = t.bild();
    for (Punkt* u : {&t.z.e.SenkA, &t.z.e.SenkB, &t.z.e.SenkC}) *u = 1e15 * *u;
    t.v.Zoomfaktor = 1e14f; // the Euler line's ends lie 1e16 times |H - Mu| away
    const QImage fern = t.bild();
    EXPECT_LE(groessterUnterschied(normal, fern), 40);
    const Punkt p = t.z.e.H + 0.5 * (t.z.e.H - t.z.e.Mu); // on the Euler line, clear of the rest
    EXPECT_GT(tinteWelt(fern, t.v, p, pal(3)), 0.5);
}

TEST(Darstellen, LeeresWeltfensterZeichnetNichts) {
    Figur t({0, 0}, {4, 0}, {0, 3});
    t.v = Ansicht(800, 500);
    MenueKlick(Kennung::mnuAlles, t.a);
    for (Kennung n : {Kennung::mnuGitter, Kennung::mnuEinheit, Kennung::mnuAchsen,
                      Kennung::mnuPursuitR, Kennung::mnuIsogonLa, Kennung::mnuVerlängern})
        t.a.setze(n, true);
    QImage weiss(800, 500, QImage::Format_RGB32);
    weiss.fill(Qt::white);
    EXPECT_EQ(t.bild(), weiss);
}

// The grid drawn the plain way: a line at every whole number from Int(min) - 10 to Int(max) + 10.
QImage schlichtesGitter(const Ansicht& v, bool einheit) {
    Bild bild(static_cast<int>(v.BildBreite), v.BildHoehe);
    // The surface draws into the picture when it ends.
    {
        Zeichenflaeche f(bild);
        const double d = 0.02 * v.BildBreite;
        f.stiftBreite(1);
        f.farbe(pal(8));
        f.schriftGroesse(10);
        auto text = [](long long i) {
            return QString::fromStdString((i >= 0 ? " " : "") + std::to_string(i));
        };
        for (long long i = static_cast<long long>(std::floor(v.xMin)) - 10;
             i <= static_cast<long long>(std::floor(v.xMax)) + 10; ++i) {
            f.linie(v.BildX(i), 0, v.BildX(i), v.BildHoehe);
            if (einheit) {
                const double w = f.textGroesse(text(i)).width();
                const double leer = i >= 0 ? f.textGroesse(" ").width() : 0;
                f.textPosition(v.BildX(i) - (w + leer) / 2, v.BildY(0) - d);
                f.text(text(i));
            }
        }
        for (long long j = static_cast<long long>(std::floor(v.yMin)) - 10;
             j <= static_cast<long long>(std::floor(v.yMax)) + 10; ++j) {
            f.linie(0, v.BildY(j), v.BildBreite, v.BildY(j));
            if (einheit) {
                f.textPosition(v.BildX(0) - 2 * d, v.BildY(j));
                f.text(text(j));
            }
        }
    }
    return bild.bitmap();
}

// The grid visits only what can reach the picture, yet draws what the plain loop draws: for
// unit-sized spacing, for lines closer than a pixel, and far from the origin.
TEST(Darstellen, GitterWieDieSchlichteSchleife) {
    struct Fall {
        Punkt A, B, C;
        bool einheit;
        int toleranz;
    };
    const Fall faelle[] = {
        {{0, 0}, {4, 0}, {0, 3}, true, 0},
        {{-3, -2}, {6, 1}, {1, 9}, true, 0},
        {{0, 0}, {3000, 0}, {0, 2000}, false, 0},
        {{-700, 50}, {2500, 80}, {300, 1900}, true, 2},
        {{1e6, 1e6}, {1e6 + 4, 1e6}, {1e6, 1e6 + 3}, true, 0},
        // The horizontal lines cover the picture, the vertical ones leave a margin.
        {{0, 0}, {1000, 0}, {0, 3000}, true, 2},
    };
    for (const Fall& f : faelle) {
        Figur t(f.A, f.B, f.C, 900, 600);
        t.a = Auswahl();
        t.a.setze(Kennung::mnuGitter, true);
        t.a.setze(Kennung::mnuEinheit, f.einheit);
        EXPECT_LE(groessterUnterschied(t.bild(), schlichtesGitter(t.v, f.einheit)), f.toleranz)
            << f.B.x;
    }
}

// The numbers of the x axis stand centred under their grid lines, negative ones with their sign.
TEST(Darstellen, AchsenzahlenUnterIhrerLinie) {
    Figur t({-3, 0}, {4, 0}, {0, 3});
    t.a = Auswahl();
    t.a.setze(Kennung::mnuGitter, true);
    t.a.setze(Kennung::mnuEinheit, true);
    const QImage b = t.bild();
    const double s = t.v.BildL(1), d = 0.02 * 1000;
    ASSERT_GT(s, 60);
    // The band of rows the numbers stand in, clear of the horizontal lines.
    const int oben = pixel(b, 0, t.v.BildY(0) - d).y() + 1;
    const int unten = pixel(b, 0, t.v.BildY(0) - d - 13).y() - 1;
    for (int i : {-2, -1, 1, 2, 3}) {
        const double x = t.v.BildX(i);
        int links = 100000, rechts = -1;
        for (int y = oben; y <= unten; ++y)
            for (int px = static_cast<int>(x - s / 2); px <= x + s / 2; ++px)
                if (std::fabs(px + 0.5 - x) > 1.5 && tinte(b.pixel(px, y), pal(8)) > 0.3) {
                    links = std::min(links, px);
                    rechts = std::max(rechts, px);
                }
        ASSERT_GE(rechts, links) << i;
        EXPECT_NEAR((links + rechts + 1) / 2.0, x, 1.5) << i;
    }
}

// A second drawing after unchecking an item leaves the item visible; clearing removes it.
TEST(Darstellen, ZeichnenMaltUeberDasAlteBild) {
    Figur t({0.3, -0.2}, {7.1, 0.4}, {2.2, 5.3}, 600, 400);
    const Punkt p = t.z.e.H + 0.5 * (t.z.e.H - t.z.e.Mu);
    Bild bild(600, 400);
    auto zeichnen = [&] {
        Zeichenflaeche f(bild);
        Darstellen(f, t.zeichnung());
    };
    t.a.setze(Kennung::mnuEulerG, true);
    zeichnen();
    t.a.setze(Kennung::mnuEulerG, false);
    zeichnen();
    EXPECT_GT(tinteWelt(bild.bitmap(), t.v, p, pal(3)), 0.5);
    bild.loeschen();
    zeichnen();
    EXPECT_EQ(tinteWelt(bild.bitmap(), t.v, p, pal(3)), 0);
    EXPECT_EQ(bild.bitmap(), t.bild());
}

// "Dicke Linien" switched on and drawn twice over a thin drawing: where legends stood and stand,
// the picture shows exactly the new drawing, so no small legend stays under the large ones and
// the large ones are not written twice; the rest of the old figure stays.
TEST(Darstellen, LegendenZeigenDieseZeichnung) {
    Figur t({0.3, -0.2}, {7.1, 0.4}, {2.2, 5.3}, 1000, 700);
    MenueKlick(Kennung::mnuAlles, t.a);
    Bild bild(1000, 700);
    auto zeichnen = [&] {
        Zeichenflaeche f(bild);
        Darstellen(f, t.zeichnung());
    };
    Textzellen duenn, dick;
    {
        Zeichenflaeche f(bild);
        duenn = TextzellenPlanen(f, t.zeichnung());
    }
    zeichnen();
    const QImage vorher = bild.bitmap().copy();
    t.a.setze(Kennung::mnuDickeLinien, true);
    {
        Zeichenflaeche f(bild);
        dick = TextzellenPlanen(f, t.zeichnung());
    }
    const QImage neu = t.bild();
    int verglichen = 0;
    // Inside these cells the picture is the new drawing alone.
    auto wieNeu = [&](const Textzellen& zellen) {
        for (const QRectF& z : zellen.legenden) {
            const QRect r(pixel(neu, z.left(), z.bottom()), pixel(neu, z.right(), z.top()));
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x, ++verglichen)
                    ASSERT_EQ(bild.bitmap().pixel(x, y), neu.pixel(x, y)) << x << " " << y;
        }
    };
    ASSERT_FALSE(duenn.legenden.empty());
    ASSERT_EQ(duenn.legenden.size(), dick.legenden.size());
    zeichnen();
    wieNeu(duenn);
    // Lines are drawn over themselves again, legends anew.
    zeichnen();
    wieNeu(dick);
    EXPECT_GT(verglichen, 10000);
    // The thin drawing showed its legends, and its figure outside them stays.
    EXPECT_NE(groessterUnterschied(vorher, neu), 0);
    EXPECT_GT(tinteWelt(bild.bitmap(), t.v, t.z.e.Mu, pal(12), 0), 0.9);
}

} // namespace

namespace {

// A printer page or any other device: the drawing runs under the caller's painter and transform
// and leaves the painter as it found it.
TEST(Darstellen, AufFremdemMaler) {
    Figur t(A0, B0, C0, 600, 400);
    QImage seite(300, 200, QImage::Format_RGB32);
    seite.fill(Qt::white);
    QPainter maler(&seite);
    maler.scale(0.5, 0.5);
    const QPen pen(Qt::green, 7);
    maler.setPen(pen);
    {
        Stift stift;
        Zeichenflaeche f(maler, 600, 400, stift);
        Darstellen(f, t.zeichnung());
    }
    EXPECT_EQ(maler.pen(), pen);
    EXPECT_EQ(maler.transform(), QTransform::fromScale(0.5, 0.5));
    maler.end();
    // Mu lies at half its picture coordinates.
    const double x = t.v.BildX(2) / 2, y = t.v.BildY(1.5) / 2;
    EXPECT_GT(tinteNahe(seite, x, y, pal(12), 0), 0.5);
}

} // namespace

namespace {

struct Masse {
    double kreislinie; // pixels across the circumcircle's line
    double marke;      // diameter of the circumcentre's dot
    QRect legende;     // where the Euler line's legend was written
};

Masse messen(int dichte, bool dick) {
    Figur t(A0, B0, C0, 1000 * dichte, 700 * dichte);
    t.v.Pixeldichte = dichte;
    t.a = Auswahl();
    t.a.setze(Kennung::mnuDickeLinien, dick);
    const Ergebnisse& e = t.z.e;
    Masse m;
    // Across the circle at its leftmost point: the row through the centre, left of it.
    const QImage kreis = t.bildMit({Kennung::chkUmkreis});
    const double y = t.v.BildY(e.Mu.y), links = t.v.BildX(e.Mu.x - e.Ru);
    m.kreislinie = tinteSumme(kreis, 0, y, links + 20.0 * dichte, y, pal(12));
    // A round dot: its ink is its area.
    const QImage marke = t.bildMit({Kennung::chkMu});
    const double r = 15.0 * dichte, mx = t.v.BildX(e.Mu.x);
    const double flaeche = tinteSumme(marke, mx - r, y - r, mx + r, y + r, pal(12));
    m.marke = 2 * std::sqrt(flaeche / 3.14159265358979323846);
    m.legende = unterschiede(t.bildMit({Kennung::mnuEulerG}),
                             t.bildMit({Kennung::mnuEulerG, Kennung::mnuTexte}));
    return m;
}

// "Dicke Linien" doubles pens and point marks and makes legends half as large again; a picture
// of twice the pixel density draws lines in device pixels and keeps the size of its marks and
// texts, and its legends' places follow the texts' size.
TEST(Darstellen, DickeLinienUndPixeldichte) {
    struct Fall {
        int dichte;
        bool dick;
        double linie, marke, text;
    };
    const Masse basis = messen(1, false);
    EXPECT_NEAR(basis.kreislinie, 1, 0.2);
    EXPECT_NEAR(basis.marke, 5, 0.6);
    ASSERT_FALSE(basis.legende.isEmpty());
    const Fall faelle[] = {{1, true, 2, 2, 1.5}, {2, false, 1, 2, 2}, {2, true, 2, 4, 3}};
    for (const Fall& f : faelle) {
        const Masse m = messen(f.dichte, f.dick);
        const std::string fall = "Dichte " + std::to_string(f.dichte) + (f.dick ? " dick" : "");
        EXPECT_NEAR(m.kreislinie / basis.kreislinie, f.linie, 0.15 * f.linie) << fall;
        EXPECT_NEAR(m.marke / basis.marke, f.marke, 0.15 * f.marke) << fall;
        ASSERT_FALSE(m.legende.isEmpty()) << fall;
        EXPECT_NEAR(double(m.legende.width()) / basis.legende.width(), f.text, 0.08 * f.text)
            << fall;
        EXPECT_NEAR(double(m.legende.height()) / basis.legende.height(), f.text, 0.2 * f.text)
            << fall;
        // The text starts at its slot, grown with the texts.
        Ansicht v(1000.0f * f.dichte, static_cast<int16_t>(700 * f.dichte));
        const double tf = f.text;
        const QPointF s = SlotPosition({'L', 'T', 5}, v, tf);
        EXPECT_GE(m.legende.left(), s.x()) << fall;
        EXPECT_LE(m.legende.left(), s.x() + 3 * tf) << fall;
        EXPECT_GE(m.legende.top(), v.BildHoehe - s.y()) << fall;
        EXPECT_LE(m.legende.top(), v.BildHoehe - s.y() + 4 * tf) << fall;
    }
}

} // namespace
