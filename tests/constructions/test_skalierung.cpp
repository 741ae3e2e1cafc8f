// Every construction commutes with scaling and moving: a result for the triangle scaled by 1000
// and moved by (5000, 3000) is the transformed result.
#include "core/geometrie.h"
#include "test_hilfen.h"

#include <set>
#include <string>

namespace {

// Directions that scale with the triangle but do not move.
const std::set<std::string> VEKTOREN = {"SenkA", "SenkB", "SenkC"};
// Sums of unit vectors: neither scale nor move.
const std::set<std::string> EINHEITSSUMMEN = {"WhA", "WhB", "WhC", "WhAusA", "WhAusB", "WhAusC"};
// Scalars that are no lengths.
const std::set<std::string> FLAECHEN = {"Flaecheninhalt"};
// Angles: neither scaling nor moving changes them.
const std::set<std::string> WINKEL = {"omega"};

// One test triangle, with a name for the failure messages.
struct Fall {
    const char* name;
    Punkt A, B, C;
};

// Acute, obtuse, clockwise, right-angled and isosceles shapes, so both orientations and the right
// and isosceles special shapes are covered.
const Fall FAELLE[] = {
    {"spitz", {0, 0}, {7, 0}, {2, 5}},           {"stumpf", {0, 0}, {6, 0}, {-1.5, 2}},
    {"uhrzeigersinn", {1, 1}, {2, 6}, {8, 2}},   {"rechtwinklig", {0, 0}, {4, 0}, {0, 3}},
    {"gleichschenklig", {0, 0}, {4, 0}, {2, 3}},
};

TEST(Skalierung, AlleErgebnisseTransformierenMit) {
    const double k = 1000;
    const Punkt v{5000, 3000};
    // Maps a point of the small triangle onto the large one; (2, 5) goes to (7000, 8000).
    auto bild = [&](Punkt p) { return k * p + v; };
    for (const Fall& f : FAELLE) {
        Zustand klein = rechne(f.A, f.B, f.C, "0.3");
        Zustand gross = rechne(bild(f.A), bild(f.B), bild(f.C), "0.3");
        // The longest side of the large triangle, used as the scale of the fuzzy comparisons. For
        // "spitz", BC = √50 ≈ 7.07 is the longest side, so skala ≈ 7071.
        const double skala = k * laengsteSeite(klein.dreieck);
        std::vector<std::pair<std::string, Punkt>> punkteKlein;
        std::vector<std::pair<std::string, double>> zahlenKlein;
        klein.e.fuerAlle([&](const char* n, Punkt& p) { punkteKlein.emplace_back(n, p); },
                         [&](const char* n, double& w) { zahlenKlein.emplace_back(n, w); });
        // Results are paired by position, so fuerAlle must visit both Ergebnisse in the same
        // order; the names from the small run are not compared.
        size_t ip = 0, iz = 0;
        gross.e.fuerAlle(
            [&](const char* n, Punkt& p) {
                const Punkt q = punkteKlein[ip++].second;
                Punkt soll = bild(q);
                // Directions only scale, and sums of unit vectors keep their value.
                if (VEKTOREN.count(n)) soll = k * q;
                if (EINHEITSSUMMEN.count(n)) soll = q;
                // A point that is undefined in one run must be undefined in the other too.
                EXPECT_EQ(definiert(p), definiert(soll)) << f.name << " " << n;
                if (definiert(p) && definiert(soll)) {
                    EXPECT_TRUE(nahe(p, soll, skala)) << f.name << " " << n;
                }
            },
            [&](const char* n, double& w) {
                const double q = zahlenKlein[iz++].second;
                double soll = k * q;
                if (FLAECHEN.count(n)) soll = k * k * q;
                if (WINKEL.count(n)) soll = q;
                // Areas grow by k², so their tolerance scale is squared as well.
                const double s = FLAECHEN.count(n) ? skala * skala : skala;
                // Both values must be finite, or both not, before the values themselves are
                // compared.
                EXPECT_EQ(std::isfinite(w), std::isfinite(soll)) << f.name << " " << n;
                if (std::isfinite(w) && std::isfinite(soll)) {
                    EXPECT_TRUE(nahe(w, soll, s)) << f.name << " " << n;
                }
            });
    }
}

} // namespace
