// Traces and loci in the picture: their colours, their curves joined within a piece and broken
// between pieces, the loci's legends, and coordinates far beyond any picture.
#include "bildpruefung.h"
#include "drawing/darstellen.h"
#include "drawing/farben.h"
#include "drawing/katalog.h"
#include "drawing/punktkurven.h"
#include "test_hilfen.h"

#include <QPainter>

#include <cmath>
#include <limits>

namespace {

constexpr double PI = 3.14159265358979323846;

// A triangle with nothing but its outline, so that the curves' colours stand alone.
struct Figur {
    Figur(Punkt A, Punkt B, Punkt C, int breite = 1000, int hoehe = 700)
        : z(rechne(A, B, C)), v(static_cast<float>(breite), static_cast<int16_t>(hoehe)) {
        v.MinMax(z.dreieck);
        a.setze(Kennung::mnuDreieck, true);
    }
    Zeichnung zeichnung() const {
        Zeichnung zg{v, z, a};
        zg.spuren = spuren;
        zg.ortskurven = orte;
        return zg;
    }
    QImage bild() const { return BildRendern(zeichnung()); }

    Zustand z;
    Ansicht v;
    Auswahl a;
    std::vector<Punktkurve> spuren, orte;
};

// Ink of colour c on the picture where the world point p lies: the strongest within a pixel.
double tinteBei(const QImage& b, const Ansicht& v, Punkt p, QRgb c) {
    return tinteWelt(b, v, p, c, 1);
}

const QRgb PETROL = qRgb(0, 110, 130);

} // namespace

TEST(Punktkurven, Farben) {
    // A centre in its colour of the ETC window, a point of the overview in that of its mark.
    EXPECT_EQ(Punktfarbe("X(20)"), Zusatzfarbe(20));
    EXPECT_EQ(Punktfarbe("X(1)"), Zusatzfarbe(1));
    EXPECT_EQ(Punktfarbe("H"), pal(10));
    EXPECT_EQ(Punktfarbe("S"), pal(9));
    EXPECT_EQ(Punktfarbe("Mu"), pal(12));
    // Every point has a colour that shows on white as a curve: yellow marks give darker ones.
    for (const std::string& n : Ortspunktnamen())
        EXPECT_GT(Kontrast(Punktfarbe(n), qRgb(255, 255, 255)), 1.2) << n;
    EXPECT_EQ(Punktfarbe("Gergonne"), AufWeissLesbar(pal(14)));
}

// The view's window and scale, as the loci are sampled for it.
TEST(Punktkurven, BildausschnittDerAnsicht) {
    Figur t({1, 2}, {9, 2.5}, {3, 7}, 900, 500);
    const Bildausschnitt b = BildausschnittVon(t.v);
    EXPECT_NEAR(t.v.BildX(b.xMin), 0, 1e-9);
    EXPECT_NEAR(t.v.BildX(b.xMax), 900, 1e-9);
    EXPECT_NEAR(t.v.BildY(b.yMin), 0, 1e-9);
    EXPECT_NEAR(t.v.BildY(b.yMax), 500, 1e-9);
    EXPECT_DOUBLE_EQ(b.pixelJeEinheit, t.v.BildL(1));
    const Ortsanfrage a = OrtsanfrageFuer(t.z.dreieck, true, 1, Bahn{}, {"H", "X(3)"}, t.v);
    EXPECT_EQ(a.ecke, 1);
    EXPECT_TRUE(a.mitHofstadterR);
    EXPECT_EQ(a.punkte, (std::vector<std::string>{"H", "X(3)"}));
    EXPECT_EQ(a.schritte, 720);
    EXPECT_EQ(a.bild.xMax, b.xMax);
}

// C on the circumcircle: H runs on the circumcircle mirrored in AB. The drawing shows the locus
// in H's colour along that circle and nowhere near its centre, and names it at the bottom of the
// right column in a readable shade of that colour; a failed computation draws nothing.
TEST(Punktkurven, OrtskurveImBild) {
    Figur t({0, 0}, {4, 0}, {1, 3});
    const Ortskurven k =
        OrtskurvenBerechnen(OrtsanfrageFuer(t.z.dreieck, false, 2, Bahn{}, {"H"}, t.v));
    ASSERT_EQ(k.fehler, Ortsfehler::Keiner) << k.meldung;
    t.orte = Punktkurven(k);
    ASSERT_EQ(t.orte.size(), 1u);
    EXPECT_EQ(t.orte[0].name, QStringLiteral("H"));
    EXPECT_EQ(t.orte[0].farbe, Punktfarbe("H"));
    const QImage b = t.bild();

    // Circumcircle: centre (2, 1), radius sqrt 5; mirrored: centre (2, -1).
    const Punkt m{2, -1};
    const double r = std::sqrt(5.0);
    int gesehen = 0, imBild = 0;
    for (double w = 0; w < 360; w += 7.5) {
        const Punkt p = m + r * Punkt{std::cos(w * PI / 180), std::sin(w * PI / 180)};
        const double x = t.v.BildX(p.x), y = t.v.BildY(p.y);
        if (x < 3 || y < 3 || x > 997 || y > 697) continue;
        ++imBild;
        gesehen += tinteBei(b, t.v, p, pal(10)) > 0.5;
    }
    EXPECT_GT(imBild, 15);
    EXPECT_EQ(gesehen, imBild);
    EXPECT_EQ(tinteBei(b, t.v, m, pal(10)), 0);
    EXPECT_EQ(tinteBei(b, t.v, m + 0.5 * r * Punkt{1, 0}, pal(10)), 0);

    // The legend: where the bottom row of the right column lies, and only there off the curve.
    const QPointF platz = SlotPosition({'R', 'B', 1}, t.v);
    const QRect zelle(static_cast<int>(platz.x()) - 2, 700 - static_cast<int>(platz.y()) - 2, 20,
                      17);
    EXPECT_GT(staerksteTinte(b, zelle, AufWeissLesbar(pal(10))), 0.9);
    Figur ohne = t;
    ohne.orte[0].stuecke.clear();
    EXPECT_EQ(staerksteTinte(ohne.bild(), zelle, AufWeissLesbar(pal(10))), 0);

    Ortskurven falsch = k;
    falsch.fehler = Ortsfehler::KeinDreieck;
    EXPECT_TRUE(Punktkurven(falsch).empty());
}

// Pieces are joined within, never across; a trace has no legend; the first locus's legend stands
// highest, and no legend of a locus covers one of the catalogue's.
TEST(Punktkurven, StueckeUndLegenden) {
    Figur t({0, 0}, {4, 0}, {1, 3});
    const Punktkurve kurve{QStringLiteral("Q"),
                           PETROL,
                           {{{0.5, 1}, {1.0, 1.2}, {1.5, 1}}, {{2.5, 1}, {3.0, 1.2}, {3.5, 1}}}};
    t.spuren = {kurve};
    const QImage b = t.bild();
    for (const Punkt p : {Punkt{0.75, 1.1}, Punkt{1.25, 1.1}, Punkt{2.75, 1.1}, Punkt{3.25, 1.1}})
        EXPECT_GT(tinteBei(b, t.v, p, PETROL), 0.5) << p.x;
    // "Dicke Linien" doubles the pen, as for every other line.
    Figur dick = t;
    dick.a.setze(Kennung::mnuDickeLinien, true);
    const double x = t.v.BildX(0.75), y = t.v.BildY(1.1);
    const double duenn = tinteSumme(b, x, y - 12, x, y + 12, PETROL);
    EXPECT_NEAR(tinteSumme(dick.bild(), x, y - 12, x, y + 12, PETROL) / duenn, 2, 0.4);
    // Between the pieces: no line from (1.5, 1) to (2.5, 1).
    for (double x = 1.7; x < 2.35; x += 0.1) EXPECT_EQ(tinteBei(b, t.v, {x, 1}, PETROL), 0) << x;
    // A trace is drawn without legend: nothing of its colour away from its curve.
    Figur leer = t;
    leer.spuren.clear();
    const QRect geaendert = unterschiede(leer.bild(), b);
    EXPECT_LE(geaendert.top(), pixel(b, 0, t.v.BildY(1.2)).y());
    EXPECT_GE(geaendert.bottom(), pixel(b, 0, t.v.BildY(1)).y());
    EXPECT_LT(geaendert.height(), t.v.BildL(0.2) + 8);

    // Three loci: the first one's legend on top; with the whole catalogue and its legends, no
    // cell of a locus meets another.
    t.spuren.clear();
    for (const char* n : {"S", "X(20)", "FeuerbachM"}) {
        Punktkurve k = kurve;
        k.name = n;
        t.orte.push_back(k);
    }
    MenueKlick(Kennung::mnuAlles, t.a);
    t.a.setze(Kennung::mnuTexte, true);
    Bild bild(1000, 700);
    Zeichenflaeche f(bild);
    const Textzellen z = TextzellenPlanen(f, t.zeichnung());
    ASSERT_GE(z.legenden.size(), 3u);
    const size_t n = z.legenden.size();
    const QRectF s = z.legenden[n - 3], x20 = z.legenden[n - 2], fm = z.legenden[n - 1];
    EXPECT_GT(s.bottom(), x20.bottom());
    EXPECT_GT(x20.bottom(), fm.bottom());
    EXPECT_NEAR(fm.bottom(), SlotPosition({'R', 'B', 1}, t.v).y(), 1e-9);
    for (size_t i = n - 3; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            if (i != j) {
                EXPECT_FALSE(z.legenden[i].intersects(z.legenden[j])) << i << " " << j;
            }
}

// Points far beyond the picture, at the ends of double precision, infinite or undefined: the
// part of a segment that crosses the picture is drawn, the rest left out, and nothing hangs,
// on the raster and on a painter alike.
TEST(Punktkurven, RiesigeKoordinaten) {
    Figur t({0, 0}, {4, 0}, {1, 3});
    const double inf = std::numeric_limits<double>::infinity(),
                 nan = std::numeric_limits<double>::quiet_NaN(),
                 gross = std::numeric_limits<double>::max();
    const Punkt w{2, 1.5}; // a point of the world inside the picture
    t.orte = {{QStringLiteral("Q"),
               PETROL,
               {{{-1e300, w.y}, {1e300, w.y}, {1e300, 1e300}, {-gross, -gross}, {inf, 0}, {nan, 1}},
                {{w.x, -1e300}, {w.x, 1e300}},
                {{gross, gross}}}}};
    const QImage raster = t.bild();
    for (const Punkt p : {Punkt{0.5, w.y}, Punkt{3.5, w.y}, Punkt{w.x, 0.5}, Punkt{w.x, 2.5}})
        EXPECT_GT(tinteBei(raster, t.v, p, PETROL), 0.5) << p.x << " " << p.y;

    // A painter on a picture of another format takes the path of SVG and PDF.
    QImage gemalt(1000, 700, QImage::Format_ARGB32_Premultiplied);
    gemalt.fill(Qt::white);
    {
        Stift stift;
        Zeichenflaeche f(gemalt, 1000, 700, stift);
        Darstellen(f, t.zeichnung());
    }
    const QImage g = gemalt.convertToFormat(QImage::Format_RGB32);
    for (const Punkt p : {Punkt{0.5, w.y}, Punkt{3.5, w.y}, Punkt{w.x, 0.5}, Punkt{w.x, 2.5}})
        EXPECT_GT(tinteBei(g, t.v, p, PETROL), 0.5) << p.x << " " << p.y;
}

// A dense polyline is drawn with fewer segments, yet keeps its shape: a circle of 20000 points
// stays on its radius, a spike of one point and a stretch that runs out and back along itself
// keep their far ends, on the raster and on a painter alike.
TEST(Punktkurven, DichteLinienzuegeBehaltenIhreForm) {
    std::vector<QPointF> kreis;
    for (int i = 0; i <= 20000; ++i)
        kreis.emplace_back(250 + 150 * std::cos(2 * PI * i / 20000),
                           250 + 150 * std::sin(2 * PI * i / 20000));
    std::vector<QPointF> zacken;
    for (double x = 50; x <= 450; x += 0.05) zacken.emplace_back(x, 450);
    zacken[4000].ry() += 6; // at x = 250
    for (double x = 450; x >= 300; x -= 0.05) zacken.emplace_back(x, 450.02);
    for (double y = 450; y >= 420; y -= 0.05) zacken.emplace_back(300, y);

    for (const bool maler : {false, true}) {
        QImage b(500, 500, maler ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        b.fill(Qt::white);
        {
            Stift stift;
            Zeichenflaeche f(b, 500, 500, stift);
            f.farbe(PETROL);
            f.stiftBreite(1);
            f.linienzug(kreis);
            f.linienzug(zacken);
        }
        b = b.convertToFormat(QImage::Format_RGB32);
        for (int w = 0; w < 360; w += 3) {
            const double x = 250 + 150 * std::cos(w * PI / 180),
                         y = 250 + 150 * std::sin(w * PI / 180);
            EXPECT_GT(tinteNahe(b, x, y, PETROL, 1), 0.4) << maler << " " << w;
            EXPECT_EQ(tinteNahe(b, 250 + 146 * std::cos(w * PI / 180),
                                250 + 146 * std::sin(w * PI / 180), PETROL, 1),
                      0)
                << maler << " " << w;
        }
        EXPECT_GT(tinteNahe(b, 250, 455.5, PETROL, 1), 0.4) << maler; // the spike's tip
        EXPECT_GT(tinteNahe(b, 449, 450, PETROL, 1), 0.4) << maler;   // where it turns back
        EXPECT_GT(tinteNahe(b, 300, 421, PETROL, 1), 0.4) << maler;
        EXPECT_EQ(tinteNahe(b, 300, 417, PETROL, 1), 0) << maler;
    }
}
