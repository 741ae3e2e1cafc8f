#include "constructions/bausteine.h"
#include "test_hilfen.h"

#include <cmath>

namespace {

struct UeberMitteFall {
    const char* name;
    Punkt P, Q;
    double k;
    Punkt soll;
};

// Which side is left decides outer against inner apexes; a swapped normal passes every
// symmetric case, so the directions vary.
TEST(UeberMitte, SeiteUndAbstand) {
    const UeberMitteFall faelle[] = {
        {"links von P nach Q", {0, 0}, {4, 0}, 0.5, {2, 2}},
        {"k < 0: rechts", {0, 0}, {4, 0}, -0.5, {2, -2}},
        {"Richtung vertauscht", {4, 0}, {0, 0}, 0.5, {2, -2}},
        {"senkrecht nach oben", {1, 1}, {1, 5}, 0.25, {0, 3}},
        {"schraeg", {0, 0}, {2, 2}, 1, {-1, 3}},
        {"k = 0: die Mitte", {-3, 7}, {5, 1}, 0, {1, 4}},
    };
    for (const UeberMitteFall& f : faelle)
        EXPECT_TRUE(nahe(ueberMitte(f.P, f.Q, f.k), f.soll)) << f.name;
}

struct SchnittFall {
    const char* name;
    Punkt V, F, M;
    double r;
    Punkt soll;
};

// The meeting point farther along V -> F, whether V lies on, outside or inside the circle.
TEST(ZweiterSchnitt, FernererPunktInLaufrichtung) {
    const double w = std::sqrt(0.5);
    const SchnittFall faelle[] = {
        {"V auf dem Kreis", {-1, 0}, {0, 0}, {0, 0}, 1, {1, 0}},
        {"V auf dem Kreis, schraeg", {0, 1}, {0.5, 0.5}, {0, 0}, 1, {1, 0}},
        {"V aussen", {-5, 0}, {-4, 0}, {0, 0}, 2, {2, 0}},
        {"V aussen, F hinter dem Kreis", {5, 0}, {-9, 0}, {0, 0}, 2, {-2, 0}},
        {"V innen", {0, 0}, {1, 1}, {0, 0}, 1, {w, w}},
        {"verschobener Kreis", {3, 8}, {3, 7}, {3, 2}, 4, {3, -2}},
    };
    for (const SchnittFall& f : faelle)
        EXPECT_TRUE(nahe(zweiterSchnitt(f.V, f.F, f.M, f.r), f.soll, 1, 1e-12)) << f.name;
}

TEST(Umkreismitte, MitteUndKeinKreis) {
    EXPECT_TRUE(nahe(umkreismitte({0, 0}, {4, 0}, {0, 3}), {2, 1.5}));
    EXPECT_TRUE(nahe(umkreismitte({1e6 + 1, 1e6}, {1e6, 1e6 + 1}, {1e6 - 1, 1e6}), {1e6, 1e6}));
    // On one line, also when rounding leaves them a hair off it: no centre.
    EXPECT_FALSE(definiert(umkreismitte({0, 0}, {1, 1}, {2, 2})));
    EXPECT_FALSE(definiert(umkreismitte({0, 0}, {1, 1}, {2, 2 + 1e-15})));
}

} // namespace
