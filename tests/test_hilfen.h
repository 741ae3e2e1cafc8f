#pragma once

#include "core/punkt.h"

#include <gtest/gtest.h>

#include <cmath>

// The one fuzzy comparison of the tests: relative to a scale (the triangle's size).
inline ::testing::AssertionResult nahe(double ist, double soll, double skala = 1.0,
                                       double toleranz = 1e-9) {
    if (std::isnan(soll) && std::isnan(ist)) return ::testing::AssertionSuccess();
    if (std::fabs(ist - soll) <= toleranz * std::fmax(1.0, std::fabs(skala)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ist << " != " << soll << " (Skala " << skala << ")";
}

inline ::testing::AssertionResult nahe(Punkt ist, Punkt soll, double skala = 1.0,
                                       double toleranz = 1e-9) {
    auto x = nahe(ist.x, soll.x, skala, toleranz);
    if (!x) return x << " in x";
    auto y = nahe(ist.y, soll.y, skala, toleranz);
    if (!y) return y << " in y";
    return ::testing::AssertionSuccess();
}
