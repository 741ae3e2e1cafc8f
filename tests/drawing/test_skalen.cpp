// The drawing at extreme scales and far from the origin: the same picture as for the plain
// triangle, item by item.
#include "bildpruefung.h"
#include "drawing/darstellen.h"
#include "drawing/katalog.h"
#include "test_hilfen.h"

#include <string>
#include <vector>

namespace {

QImage zeichnen(const Zustand& z, const Auswahl& a) {
    Ansicht v(800, 500);
    v.MinMax(z.dreieck);
    return BildRendern({v, z, a});
}

int abweichung(QRgb p, QRgb q) {
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                     std::abs(qBlue(p) - qBlue(q))});
}

// Pixels of a that no pixel of b within one pixel resembles. Rounding in the last bits may
// move a dot to its neighbouring half-pixel phase, which changes a few of its edge pixels; a
// missing or added dot or line changes more.
int deutlichVerschieden(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            bool aehnlich = false;
            for (int dy = -1; dy <= 1 && !aehnlich; ++dy)
                for (int dx = -1; dx <= 1 && !aehnlich; ++dx)
                    aehnlich = b.valid(x + dx, y + dy) &&
                               abweichung(a.pixel(x, y), b.pixel(x + dx, y + dy)) <= 60;
            n += !aehnlich;
        }
    return n;
}

std::vector<std::string> allePosten() {
    std::vector<std::string> namen = {"mnuDreieck", "mnuVerlängern", "mnuPursuitR", "mnuIsogonLa"};
    for (const Posten& p : Katalog()) namen.push_back(Name(p.id));
    return namen;
}

struct Fall {
    const char* name;
    double faktor;
    double verschiebung;
};
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class Skalen : public ::testing::TestWithParam<Fall> {};

TEST_P(Skalen, JederPostenWieBeimSchlichtenDreieck) {
    const Fall f = GetParam();
    auto welt = [&](double x, double y) {
        return Punkt{x * f.faktor + f.verschiebung, y * f.faktor + f.verschiebung};
    };
    const Zustand schlicht = rechne({0, 0}, {4, 0}, {0, 3});
    const Zustand skaliert = rechne(welt(0, 0), welt(4, 0), welt(0, 3));
    ASSERT_FALSE(skaliert.lauf.Abbruch);
    std::vector<std::string> namen = allePosten();
    if (f.verschiebung == 0) namen.push_back("mnuAchsen"); // through the vertex A at the origin
    for (const std::string& n : namen) {
        // The pursuit stops at a perimeter of 0.01 world units, whatever the triangle's size:
        // a tiny triangle gets one step.
        if (n == "mnuPursuitR" && f.faktor < 1) continue;
        Auswahl a;
        a.setze(n, true);
        const QImage soll = zeichnen(schlicht, a), ist = zeichnen(skaliert, a);
        EXPECT_LE(deutlichVerschieden(soll, ist), 10) << n;
        EXPECT_LE(deutlichVerschieden(ist, soll), 10) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Zeichnung, Skalen,
                         ::testing::Values(Fall{"winzig150", 1e-150, 0},
                                           Fall{"winzig100", 1e-100, 0},
                                           Fall{"riesig100", 1e100, 0}, Fall{"riesig150", 1e150, 0},
                                           Fall{"fern3e8", 1, 3e8}, Fall{"fern1e12", 1, 1e12}),
                         [](const ::testing::TestParamInfo<Fall>& i) { return i.param.name; });

} // namespace
