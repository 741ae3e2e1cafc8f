#include "bildpruefung.h"
#include "drawing/darstellen.h"
#include "drawing/export.h"
#include "drawing/zusatzpunkte.h"
#include "test_hilfen.h"

#include <QColor>
#include <QFile>
#include <QFontMetricsF>
#include <QTemporaryDir>

#include <limits>

namespace {

struct Figur {
    Figur() : z(rechne({0, 0}, {6, 0}, {1.5, 4})), v(1000, 700) { v.MinMax(z.dreieck); }
    Zustand z;
    Ansicht v;
    Auswahl a = Auswahl::Start();
    Zeichnung zeichnung(Zusatzpunkte zusatz = {}) const { return {v, z, a, false, zusatz}; }
};

// The box (device pixels, y down) of every pixel that holds colour c within r of a rectangle.
QRect tintenKasten(const QImage& b, const QRect& r, QRgb c) {
    QRect k;
    const QRect innen = r & b.rect();
    for (int y = innen.top(); y <= innen.bottom(); ++y)
        for (int x = innen.left(); x <= innen.right(); ++x)
            if (tinte(b.pixel(x, y), c) > 0.3) k |= QRect(x, y, 1, 1);
    return k;
}

const QRgb ROT = qRgb(200, 30, 60);

} // namespace

// The mark sits on the point in its colour, as wide as the other marks (twice with "Dicke
// Linien"); the label stands to its right, in the font of the vertex labels grown by the text
// factor, and nowhere else.
TEST(Zusatzpunkte, MarkeUndBeschriftung) {
    for (const bool dick : {false, true}) {
        Figur t;
        t.a.setze(Kennung::mnuDickeLinien, dick);
        const Punkt p{3, 1.5};
        const QImage ohne = BildRendern(t.zeichnung());
        const QImage b = BildRendern(t.zeichnung({{p, QStringLiteral("X(20)"), ROT, {}}}));
        const double x = t.v.BildX(p.x), y = t.v.BildY(p.y);
        const int halb = Markenbreite(t.v, t.a) / 2;
        EXPECT_GT(tinteNahe(b, x, y, ROT, 0), 0.95) << dick;
        // Below the point only the mark: its width shows there.
        EXPECT_GT(tinteNahe(b, x, y - halb + 1, ROT, 0), 0.5) << dick;
        EXPECT_EQ(tinteNahe(b, x, y - halb - 2, ROT, 0), 0) << dick;

        const QFont schrift = Zeichenflaeche::schrift(10 * Textfaktor(t.v, t.a));
        const double breite = QFontMetricsF(schrift).horizontalAdvance(QStringLiteral("X(20)"));
        const QPoint m = pixel(b, x, y);
        const QRect rechts(m.x() + halb + 1, m.y() - 3 * schrift.pixelSize(),
                           static_cast<int>(3 * breite), 4 * schrift.pixelSize());
        const QRect text = tintenKasten(b, rechts, ROT);
        EXPECT_NEAR(text.width(), breite, 3) << dick;
        // Beside the point's height, not far above or below it.
        EXPECT_GE(text.bottom(), m.y() - 2) << dick;
        EXPECT_LE(text.top(), m.y() - schrift.pixelSize() / 2) << dick;
        // Everything that changed is the mark and the label.
        const QRect marke(m.x() - halb - 1, m.y() - halb - 1, 2 * halb + 3, 2 * halb + 3);
        EXPECT_TRUE((text | marke).contains(unterschiede(ohne, b))) << dick;
    }
}

// A point at infinity or undefined is never drawn, nor recorded; the others are, by their name
// or else their label.
TEST(Zusatzpunkte, NurEndlichePunkte) {
    constexpr double INF = std::numeric_limits<double>::infinity();
    Figur t;
    const QImage ohne = BildRendern(t.zeichnung());
    for (const Punkt p : {Punkt{NaN, 1}, Punkt{2, NaN}, Punkt{INF, 0}, Punkt{0, -INF}}) {
        const QImage b = BildRendern(t.zeichnung({{p, QStringLiteral("X(30)"), ROT, {}}}));
        EXPECT_EQ(groessterUnterschied(ohne, b), 0) << p.x << " " << p.y;
    }

    Bild bild(1000, 700);
    {
        Zeichenflaeche f(bild);
        Darstellen(
            f,
            t.zeichnung(
                {{{2, 1}, QStringLiteral("X(4)"), ROT, QStringLiteral("X(4) Höhenschnittpunkt")},
                 {{4, 1}, QStringLiteral("X(9)"), ROT, {}},
                 {{NaN, NaN}, QStringLiteral("X(1)"), ROT, QStringLiteral("weg")}}),
            &bild.treffer());
    }
    const struct {
        Punkt p;
        const char* name;
    } faelle[] = {{{2, 1}, "X(4) Höhenschnittpunkt"}, {{4, 1}, "X(9)"}};
    for (const auto& f : faelle) {
        const auto nahe = bild.treffer().nahe(t.v.BildX(f.p.x), 700 - t.v.BildY(f.p.y), 2);
        ASSERT_FALSE(nahe.empty()) << f.name;
        EXPECT_EQ(nahe.front().name, QString::fromUtf8(f.name));
    }
    for (const Treffer& e : bild.treffer().eintraege()) EXPECT_NE(e.name, QStringLiteral("weg"));
}

// The SVG export carries the extra points and their labels too.
TEST(Zusatzpunkte, ImSvg) {
    Figur t;
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bild.svg"));
    ASSERT_TRUE(SvgSchreiben(datei, t.zeichnung({{{3, 1.5}, "X(20)", ROT, {}}})));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray svg = f.readAll();
    EXPECT_TRUE(svg.contains("X(20)"));
    EXPECT_TRUE(svg.contains(QColor(ROT).name().toLatin1()));
}

// Every number has a colour that reads on white, and numbers near each other differ clearly.
TEST(Zusatzpunkte, FarbenUnterscheidbar) {
    auto abstand = [](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
               std::abs(qBlue(p) - qBlue(q));
    };
    for (int n = 1; n <= 100; ++n) {
        const QRgb c = Zusatzfarbe(n);
        EXPECT_LT(QColor(c).lightness(), 170) << n;
        for (int k = 1; k <= 3; ++k)
            EXPECT_GT(abstand(c, Zusatzfarbe(n + k)), 120) << n << "+" << k;
    }
}
