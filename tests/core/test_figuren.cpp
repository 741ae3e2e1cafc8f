#include "core/figuren.h"
#include "test_hilfen.h"

#include <limits>

namespace {

// The one rule the drawing follows: which values are a circle, a line, or nothing. A radius of 0
// is a circle (the drawing passes it on), a negative one is none.
TEST(Kreis, KreisGeradeOderNichts) {
    const double inf = std::numeric_limits<double>::infinity();
    const Gerade g{{0, 0}, {1, 2}};
    struct Fall {
        const char* name;
        Kreis k;
        bool kreis, gerade;
    };
    const Fall faelle[] = {
        {"Kreis", {{1, 2}, 3}, true, false},
        {"Radius 0", {{1, 2}, 0}, true, false},
        {"Radius -0", {{1, 2}, -0.0}, true, false},
        {"Radius negativ", {{1, 2}, -1}, false, false},
        {"Radius undefiniert", {{1, 2}, NaN}, false, false},
        {"Radius unendlich", {{1, 2}, inf}, false, false},
        {"Mitte x undefiniert", {{NaN, 2}, 3}, false, false},
        {"Mitte y unendlich", {{1, -inf}, 3}, false, false},
        {"nichts", {}, false, false},
        {"Gerade", Kreis::alsGerade(g), false, true},
        {"Gerade ohne Punkt", Kreis::alsGerade({{0, 0}, {NaN, 1}}), false, false},
        {"Gerade durch einen Punkt", Kreis::alsGerade({{1, 2}, {1, 2}}), false, false},
        {"unbestimmte Gerade", Kreis::alsGerade({}), false, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.k.istKreis(), f.kreis) << f.name;
        EXPECT_EQ(f.k.istGerade(), f.gerade) << f.name;
        EXPECT_EQ(f.k.gueltig(), f.kreis || f.gerade) << f.name;
    }
}

} // namespace
