#include "core/punkt.h"
#include "core/zahlen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct LeseFall {
    const char* text;
    double wert;
};

TEST(ZahlLesen, LiestDieFuehrendeZahl) {
    const LeseFall faelle[] = {
        {"2.5", 2.5},   {"  -3", -3},   {"+4.", 4},     {".5", 0.5},
        {"1 2", 12},    {"2.5,1", 2.5}, {"abc", 0},     {"", 0},
        {"-", 0},       {"+", 0},       {"1.5.2", 1.5}, {"1E3", 1000},
        {"1e-2", 0.01}, {"2D2", 200},   {"3E", 3},      {"3Ex", 3},
        {"&H10", 16},   {"&HFFFF", -1}, {"&O17", 15},   {"&h1f", 31},
        {"&Hxyz", 0},   {"1e-400", 0},  {"7 kg", 7},    {"0.000123", 0.000123},
        {"-0", 0},      {"12abc3", 12}, {"&", 0},       {"e5", 0},
    };
    for (const auto& f : faelle) EXPECT_DOUBLE_EQ(ZahlLesen(f.text), f.wert) << f.text;
}

TEST(ZahlLesen, UeberlaufWirdUnendlichOhneAbsturz) {
    EXPECT_TRUE(std::isinf(ZahlLesen("1e400")));
    EXPECT_TRUE(std::isinf(ZahlLesen("-1e400")));
    EXPECT_TRUE(std::isinf(ZahlLesen("&HFFFFFFFFFFFF")));
    EXPECT_TRUE(std::isinf(ZahlLesen(std::string(1000, '9'))));
    EXPECT_DOUBLE_EQ(ZahlLesen("0." + std::string(1000, '0') + "1"), 0.0);
    EXPECT_DOUBLE_EQ(ZahlLesen("1e99999999999999999999999"), HUGE_VAL);
    EXPECT_DOUBLE_EQ(ZahlLesen("1." + std::string(1000, '1')), 1.1111111111111112);
}

TEST(KommaPunkt, ErsetztNurDasErsteKomma) {
    const std::pair<std::string, std::string> faelle[] = {
        {"12,5", "12.5"}, {"1,2,3", "1.2,3"}, {"", ""}, {"7", "7"}};
    for (auto [ein, aus] : faelle) {
        EXPECT_EQ(KommaPunkt(ein), aus);
        EXPECT_EQ(ein, aus);
    }
}

TEST(ZahlText, AllgemeineForm) {
    const std::tuple<double, char, const char*> faelle[] = {
        {0, '.', "0"},
        {2.5, ',', "2,5"},
        {-0.25, '.', "-0.25"},
        {1.0 / 3, '.', "0.333333333333333"},
        {12, '.', "12"},
        {90.00000000000014, '.', "90.0000000000001"},
        {1e15, '.', "1E+15"},
        {1.11022302462516e-16, '.', "1.11022302462516E-16"},
        {NaN, ',', "undefiniert"},
    };
    for (auto [v, sep, text] : faelle) EXPECT_EQ(ZahlText(v, sep), text);
}

TEST(ZahlSpalte, VorzeichenspalteOhneNullVorDemPunkt) {
    const std::pair<double, const char*> faelle[] = {
        {0.5, " .5"},
        {-0.25, "-.25"},
        {1.0 / 3, " .333333333333333"},
        {12, " 12"},
        {0, " 0"},
        {-0.0, " 0"},
        {-2.25, "-2.25"},
        {-2.22044604925031e-16, "-2.22044604925031E-16"},
        {NaN, " undefiniert"},
    };
    for (auto [v, text] : faelle) EXPECT_EQ(ZahlSpalte(v), text);
}

TEST(ZahlText, WirdVomLeserZurueckgelesen) {
    for (double v : {1.0 / 7, -12345.678901234, 6.02214076e23, 1.5e-7, 0.1})
        EXPECT_NEAR(ZahlLesen(ZahlText(v)), v, std::fabs(v) * 1e-14);
}

} // namespace
