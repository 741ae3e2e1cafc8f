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

// What the classic reader reads wholly, and what it only reads the start of.
TEST(IstZahl, NurEineGanzeZahl) {
    const char* zahlen[] = {"2.5",
                            "  -3",
                            "+4.",
                            ".5",
                            "1E3",
                            "1e-2",
                            "2D2",
                            "-0",
                            "7 ",
                            "\t8\t",
                            "&H10",
                            "&hff",
                            "&O17",
                            "1e400",
                            "1e+05",
                            "0.000123",
                            "12345678901234567890",
                            "-.5e-3"};
    for (const char* t : zahlen) {
        EXPECT_TRUE(IstZahl(t)) << t;
        EXPECT_FALSE(IstLeer(t)) << t;
    }
    const char* keine[] = {"abc",  "2.5.1", "2x",  "1/2", "1 2",   "3E",   "3Ex",    "e5",   "-",
                           "+",    ".",     "&",   "&H",  "&Hxyz", "&O8",  "12abc3", "7 kg", "- 3",
                           "1e 5", "--1",   "1,5", "inf", "nan",   "0x10", "",       "   "};
    for (const char* t : keine) EXPECT_FALSE(IstZahl(t)) << "\"" << t << "\"";
    for (const char* t : {"", " ", "\t \t"}) EXPECT_TRUE(IstLeer(t)) << "\"" << t << "\"";
}

// Where the strict check says yes, the classic reader gives the value of the whole text.
TEST(IstZahl, LeserLiestDasGanze) {
    const LeseFall faelle[] = {{" 2.5 ", 2.5}, {"-.5e-3", -0.0005}, {"&HFFFF", -1}, {"2D2", 200}};
    for (const auto& f : faelle) {
        ASSERT_TRUE(IstZahl(f.text)) << f.text;
        EXPECT_DOUBLE_EQ(ZahlLesen(f.text), f.wert) << f.text;
    }
}

// Zero up to rounding: below 1e-12 of the reference, and -0, are 0; the rest stays as it is.
TEST(NullGerundet, KleinerAlsEinBillionstelIstNull) {
    const std::tuple<double, double, double> faelle[] = {
        {-2.22044604925031e-16, 5, 0},
        {1.33226762955019e-15, 5, 0},
        {4.9e-12, 5, 0},
        {5.1e-12, 5, 5.1e-12},
        {-0.0, 5, 0},
        {1e-13, 180, 0},
        {2e-10, 180, 2e-10},
        {3e-18, 1e-6, 3e-18},
        {-1e-7, 1e6, 0},
        {0.3, 0, 0.3},
        {1e-300, NaN, 1e-300},
    };
    for (auto [v, bezug, soll] : faelle) {
        const double n = NullGerundet(v, bezug);
        EXPECT_EQ(n, soll) << v << " bei " << bezug;
        EXPECT_FALSE(std::signbit(n) && n == 0) << v;
    }
    EXPECT_TRUE(std::isnan(NullGerundet(NaN, 5)));
    EXPECT_EQ(ZahlText(NullGerundet(-1e-17, 4)), "0");
    EXPECT_EQ(ZahlSpalte(NullGerundet(-1e-17, 4)), " 0");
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

// As many digits as it takes to read back the same double, and no more than 15 where they do.
TEST(ZahlTextGenau, LiestSichZurueckAlsDieselbeZahl) {
    const std::tuple<double, char, const char*> faelle[] = {
        {0, '.', "0"},
        {12, '.', "12"},
        {0.1, '.', "0.1"},
        {2.5, ',', "2,5"},
        {1.0 / 3, '.', "0.3333333333333333"},
        {0.1 + 0.2, '.', "0.30000000000000004"},
        {1e6 + 1.0 / 3, '.', "1000000.3333333334"},
        {-1e6 - 0.1, ',', "-1000000,1"},
        {1e15, '.', "1E+15"},
        {1e23, '.', "1E+23"},
        {5e-324, '.', "4.94065645841247E-324"},
        {NaN, '.', "undefiniert"},
    };
    for (auto [v, sep, text] : faelle) EXPECT_EQ(ZahlTextGenau(v, sep), text);
    // Next to powers of two the rounding interval is lopsided; there and on a spread of
    // magnitudes the text reads back exactly, and one digit less would not.
    auto ziffern = [](const std::string& t) {
        const std::string mantisse = t.substr(0, t.find('E'));
        const size_t erste = mantisse.find_first_of("123456789");
        int n = 0;
        for (size_t i = erste; i < mantisse.size(); ++i) n += mantisse[i] != '.';
        return n;
    };
    for (double basis : {1.0, 0.1, 1.0 / 3, 1e6 / 7, 9007199254740993.0, 1e-300, 1.7e308}) {
        double v = basis;
        for (int k = 0; k < 40; ++k, v = std::nextafter(v, 0.0)) {
            const std::string t = ZahlTextGenau(v);
            EXPECT_EQ(ZahlLesen(t), v) << t;
            const int n = ziffern(t);
            EXPECT_TRUE(n <= 15 || ZahlLesen(ZahlText(v, '.', n - 1)) != v) << t;
        }
    }
}

TEST(ZahlSpalte, VorzeichenspalteMitNullVorDemPunkt) {
    const std::pair<double, const char*> faelle[] = {
        {0.5, " 0.5"},
        {-0.25, "-0.25"},
        {1.0 / 3, " 0.333333333333333"},
        {12, " 12"},
        {0, " 0"},
        {-0.0, " 0"},
        {-2.25, "-2.25"},
        {-2.22044604925031e-16, "-2.22044604925031E-16"},
        {NaN, " undefiniert"},
    };
    for (auto [v, text] : faelle) EXPECT_EQ(ZahlSpalte(v), text);
}

// What is written into a field reads back, and the strict check takes it as a number.
TEST(ZahlText, WirdVomLeserZurueckgelesen) {
    for (double v : {1.0 / 7, -12345.678901234, 6.02214076e23, 1.5e-7, 0.1, 1e15, -1e-300}) {
        EXPECT_NEAR(ZahlLesen(ZahlText(v)), v, std::fabs(v) * 1e-14);
        EXPECT_TRUE(IstZahl(ZahlText(v))) << ZahlText(v);
        EXPECT_TRUE(IstZahl(ZahlSpalte(v))) << ZahlSpalte(v);
    }
}

} // namespace
