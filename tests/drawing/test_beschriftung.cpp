#include "bildpruefung.h"
#include "drawing/beschriftung.h"
#include "drawing/darstellen.h"
#include "drawing/zusatzpunkte.h"
#include "etc/etc.h"
#include "testdreiecke.h"

namespace {

bool ueberlappen(const QRectF& a, const QRectF& b) {
    return std::min(a.right(), b.right()) > std::max(a.left(), b.left()) + 1e-9 &&
           std::min(a.bottom(), b.bottom()) > std::max(a.top(), b.top()) + 1e-9;
}

// Everything on, legends included, as "ALLES auswählen" with grid and axes.
Auswahl alles(bool dick) {
    Auswahl a = Auswahl::Start();
    MenueKlick(Kennung::mnuAlles, a);
    for (Kennung k : {Kennung::mnuGitter, Kennung::mnuEinheit, Kennung::mnuAchsen,
                      Kennung::mnuTexte, Kennung::mnuEckText})
        a.setze(k, true);
    a.setze(Kennung::mnuDickeLinien, dick);
    return a;
}

} // namespace

// The usual place when it is free; else the first free compass position; inside the picture; the
// least overlap when nothing is free.
TEST(Beschriftung, PlatzWahl) {
    const QSizeF g(20, 10), bild(200, 100);
    const Beschriftung rechts{{100, 50}, g, {105, 55}, 5};
    struct Fall {
        const char* was;
        Beschriftung name;
        std::vector<QRectF> hindernisse;
        QRectF soll;
    };
    const Fall faelle[] = {
        {"frei", rechts, {}, {105, 45, 20, 10}},
        {"rechts belegt: rechts oben", rechts, {{104, 44, 30, 10}}, {105, 55, 20, 10}},
        {"am oberen Rand: links unten", {{100, 97}, g, {105, 102}, 5}, {}, {75, 82, 20, 10}},
        {"am rechten Rand: links oben", {{195, 50}, g, {200, 55}, 5}, {}, {170, 55, 20, 10}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(BeschriftungenPlatzieren({f.name}, f.hindernisse, bild).at(0), f.soll) << f.was;
    // Eight labels on one point: each gets its own place, the later ones further out.
    const std::vector<Beschriftung> acht(8, rechts);
    const auto zellen = BeschriftungenPlatzieren(acht, {}, bild);
    for (size_t i = 0; i < zellen.size(); ++i)
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(ueberlappen(zellen[i], zellen[j])) << i << j;
    // Covered everywhere: the least overlap, here the usual place at the edge of the obstacle.
    const QRectF alles(0, 0, 200, 100);
    EXPECT_EQ(BeschriftungenPlatzieren({rechts}, {alles}, bild).at(0), QRectF(105, 45, 20, 10));
}

// The drawing of everything with ten encyclopedia centres: no name covers another, a legend or
// the picture's edge, on every scalene test triangle, with thin and with thick lines; the legends
// keep apart too. The names are drawn where planned: each X(n) shows its colour in its cell.
TEST(Beschriftung, NichtsUeberlappt) {
    const std::vector<std::vector<int>> listen = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                                  {4, 5, 6, 11, 12, 13, 17, 1, 2, 3}};
    for (const Dreiecksfall& fall : dreiecksfaelle("0.3", false)) {
        for (const bool dick : {false, true}) {
            for (const auto& nummern : listen) {
                Ansicht v(1000, 700);
                v.MinMax(fall.z.dreieck);
                const Zusatzpunkte zusatz = EtcZusatzpunkte(EtcBerechnen(fall.z.dreieck), nummern);
                const Zeichnung zg{v, fall.z, alles(dick), true, zusatz};
                Bild bild(1000, 700);
                Textzellen t;
                {
                    Zeichenflaeche f(bild);
                    t = TextzellenPlanen(f, zg);
                    Darstellen(f, zg);
                }
                const std::string wo =
                    fall.name + (dick ? " dick " : " ") + std::to_string(nummern.back());
                ASSERT_EQ(t.namen.size(), 3 + zusatz.size()) << wo;
                const QRectF innen(0, 0, 1000, 700);
                for (size_t i = 0; i < t.namen.size(); ++i) {
                    const QRectF& n = t.namen[i];
                    // A point beyond the edge (the orthocentre of an obtuse triangle) has its
                    // name beyond it too.
                    const Punkt p = i < 3 ? (i == 0   ? fall.z.dreieck.A
                                             : i == 1 ? fall.z.dreieck.B
                                                      : fall.z.dreieck.C)
                                          : zusatz[i - 3].p;
                    if (innen.contains(v.BildX(p.x), v.BildY(p.y))) {
                        EXPECT_TRUE(innen.contains(n)) << wo << " " << i;
                    }
                    for (size_t j = 0; j < i; ++j)
                        EXPECT_FALSE(ueberlappen(n, t.namen[j])) << wo << " " << i << " " << j;
                    for (const QRectF& l : t.legenden)
                        EXPECT_FALSE(ueberlappen(n, l)) << wo << " " << i;
                }
                for (size_t i = 0; i < t.legenden.size(); ++i)
                    for (size_t j = 0; j < i; ++j)
                        EXPECT_FALSE(ueberlappen(t.legenden[i], t.legenden[j]))
                            << wo << " " << i << " " << j;
                for (size_t k = 0; k < zusatz.size(); ++k) {
                    const QRectF& n = t.namen[3 + k];
                    if (!innen.contains(n)) continue;
                    const QPoint a = pixel(bild.bitmap(), n.left(), n.bottom());
                    const QPoint e = pixel(bild.bitmap(), n.right(), n.top());
                    EXPECT_GT(staerksteTinte(bild.bitmap(), QRect(a, e), zusatz[k].farbe), 0.5)
                        << wo << " " << zusatz[k].text.toStdString();
                }
            }
        }
    }
}
