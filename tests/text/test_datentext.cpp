// The data overview's rules for leaving lines out, undefined values in the lines that stay, and
// the values it computes itself.
#include "text/datentext.h"
#include "test_hilfen.h"

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> zeilenVon(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
    return z;
}

// Index of the first line that starts with anfang, or -1.
int zeileMit(const std::vector<std::string>& z, const std::string& anfang) {
    for (size_t i = 0; i < z.size(); ++i)
        if (z[i].rfind(anfang, 0) == 0) return static_cast<int>(i);
    return -1;
}

// A scalene triangle: every line that can be left out is present.
Zustand allgemein() {
    return rechne({0, 0}, {7, 0}, {2, 5}, "0.5");
}

struct Luecke {
    const char* anfang; // the first line left out starts with this
    int anzahl;         // consecutive lines left out
};

TEST(Datentext, LaesstZeilenUndAbschnitteNurNachIhrerRegelWeg) {
    const struct {
        const char* name;
        std::function<void(Zustand&)> aendern;
        bool hofstadterRPunkt;
        std::vector<Luecke> luecken;
    } faelle[] = {
        {"nichts undefiniert", [](Zustand&) {}, true, {}},
        // One undefined coordinate makes the whole point undefined.
        {"FeuerbachPunkt.y",
         [](Zustand& z) { z.e.FeuerbachPunkt.y = NaN; },
         true,
         {{"   FeuerbachPunkt (", 1}}},
        {"Radius Ra", [](Zustand& z) { z.e.Ra = NaN; }, true, {{"   ApollKa (", 1}}},
        {"Mitte ApollKb.x", [](Zustand& z) { z.e.ApollKb.x = NaN; }, true, {{"   ApollKb (", 1}}},
        // Without any of its lines the section goes, title and empty line included.
        {"alle Apolloniuskreise",
         [](Zustand& z) {
             z.e.ApollKa.x = NaN;
             z.e.Rb = NaN;
             z.e.ApollKc.y = NaN;
         },
         true,
         {{"Apolloniuskreise:", 5}}},
        // The harmonic section keeps its title and the inner points.
        {"Taa Tab Tac",
         [](Zustand& z) {
             z.e.Taa.x = NaN;
             z.e.Tab.y = NaN;
             z.e.Tac = undefinierterPunkt();
         },
         true,
         {{"   Taa (", 3}}},
        {"ohne Hofstadter-r-Punkt", [](Zustand&) {}, false, {{"Hofstadters-r-Punkt:", 4}}},
    };
    const Zustand basis = allgemein();
    const std::vector<std::string> alle = zeilenVon(DatenText(basis, true));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<std::string> soll = alle;
        for (const Luecke& l : f.luecken) {
            const int i = zeileMit(soll, l.anfang);
            ASSERT_GE(i, 0) << l.anfang;
            soll.erase(soll.begin() + i, soll.begin() + i + l.anzahl);
        }
        Zustand z = basis;
        f.aendern(z);
        EXPECT_EQ(zeilenVon(DatenText(z, f.hofstadterRPunkt)), soll);
    }
}

TEST(Datentext, ZeigtUndefinierteWerteOhneRegelAlsUndefiniert) {
    const struct {
        const char* name;
        std::function<void(Zustand&)> aendern;
        const char* anfang; // the one line that changes
        const char* soll;
    } faelle[] = {
        {"Punkt", [](Zustand& z) { z.e.Ma.x = NaN; }, "   Ma (", "   Ma ( undefiniert |  2.5)"},
        {"Radius hinter Punkt", [](Zustand& z) { z.e.Ru = NaN; }, "   Mu (",
         "   Mu ( 3.5 |  1.5)     Ru =  undefiniert"},
        {"Laufwert", [](Zustand& z) { z.lauf.MinEntfernungssumme = NaN; },
         "   minimale Entfernungssumme", "   minimale Entfernungssumme =  undefiniert"},
        {"Winkel mit Gradzeichen", [](Zustand& z) { z.e.omega = NaN; }, " omega",
         " omega =  undefiniert°"},
    };
    const Zustand basis = allgemein();
    const std::vector<std::string> alle = zeilenVon(DatenText(basis, true));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<std::string> soll = alle;
        const int i = zeileMit(soll, f.anfang);
        ASSERT_GE(i, 0);
        soll[i] = f.soll;
        Zustand z = basis;
        f.aendern(z);
        EXPECT_EQ(zeilenVon(DatenText(z, true)), soll);
    }
}

// The perimeter and the altitudes are not in the result record: the overview forms them.
TEST(Datentext, UmfangUndHoehen) {
    const std::vector<std::string> z = zeilenVon(DatenText(rechne({0, 0}, {4, 0}, {0, 3}), false));
    EXPECT_NE(std::find(z.begin(), z.end(), "   Umfang =  12"), z.end());
    EXPECT_NE(std::find(z.begin(), z.end(), "   ha =  2.4   hb =  4   hc =  3"), z.end());
}

// A triangle typed by two angles and the side between them.
Zustand rechneWinkel(const char* alpha, const char* beta, const char* c) {
    Felder f;
    eintippen(f, {"", Eingabemodus::Winkel, alpha, beta, c});
    Zustand z;
    EinlesenUndBerechnen(z, f);
    return z;
}

// Values that are zero up to rounding (-1.1E-16 and the like) are shown as 0, in the text and
// in the CSV; numbers below 1 keep their 0 before the point.
TEST(Datentext, NullBisAufRundungIstNull) {
    const struct {
        const char* name;
        Zustand z;
        std::vector<std::string> text, csv; // whole lines
    } faelle[] = {
        {"3-4-5",
         rechne({0, 0}, {4, 0}, {0, 3}),
         {"   AjMal-BerPktb2 ( 1.74400193985225 |  0)",
          "   Gergonne ( 0.727272727272727 |  0.818181818181818)", "   AnKcBa ( 4.8 | -0.6)"},
         {"AjMal-BerPktb2;1.74400193985225;0", "Gergonne;0.727272727272727;0.818181818181818"}},
        {"gleichschenklig",
         rechne({-0.7, 0}, {0.7, 0}, {0, 0.3}),
         {"   Mu ( 0 | -0.666666666666667)     Ru =  0.966666666666666"},
         {"Mu;0;-0.666666666666667"}},
        {"rechter Winkel bei A",
         rechneWinkel("90", "45", "3"),
         {"   A ( 0 |  0)     B ( 3 |  0)     C ( 0 |  3)", "   H ( 0 |  0)", "   Hb ( 0 |  0)",
          "   Hc ( 0 |  0)"},
         {"C;0;3", "H;0;0", "Hb;0;0", "Hc;0;0"}},
    };
    for (const auto& f : faelle) {
        const std::string text = DatenText(f.z, false), csv = DatenCsv(f.z, false);
        const std::vector<std::string> t = zeilenVon(text), c = zeilenVon(csv);
        for (const std::string& zeile : f.text)
            EXPECT_NE(std::find(t.begin(), t.end(), zeile), t.end()) << f.name << ": " << zeile;
        // A CSV row is "section;name;x;y;value".
        for (const std::string& zeile : f.csv)
            EXPECT_TRUE(std::any_of(c.begin(), c.end(),
                                    [&](const std::string& r) {
                                        return r.find(";" + zeile + ";") != std::string::npos;
                                    }))
                << f.name << ": " << zeile;
        for (const std::string& aus : {text, csv}) {
            EXPECT_EQ(aus.find("E-1"), std::string::npos) << f.name;
            for (const char* falsch : {"(-0 ", " -0 ", ";-0;", ";-0\n", "(.", " .", "-."})
                EXPECT_EQ(aus.find(falsch), std::string::npos) << f.name << ": " << falsch;
        }
    }
}

} // namespace

// The CSV holds every value of the overview, one row per value in its order, under the head
// "Abschnitt;Name;x;y;Wert": each row names its section, so that labels the overview repeats in
// two sections stay apart; names without the overview's blanks and brackets. Scripts get a
// decimal point, spreadsheets a decimal comma and the UTF-8 byte order mark.
TEST(Datentext, CsvMitKopfUndAbschnitten) {
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char* name;
        Zustand z;
        bool hofRP;
        CsvForm form;
        std::vector<std::string> zeilen; // some rows, in this order
    } faelle[] = {
        {"3-4-5",
         rechne({0, 0}, {4, 0}, {0, 3}),
         false,
         CsvForm::Punkt,
         {"Ecken, Seiten, Winkel, Flächeninhalt;A;0;0;",
          "Ecken, Seiten, Winkel, Flächeninhalt;B;4;0;",
          "Ecken, Seiten, Winkel, Flächeninhalt;a;;;5",
          "Ecken, Seiten, Winkel, Flächeninhalt;alpha;;;90",
          "Ecken, Seiten, Winkel, Flächeninhalt;beta;;;36.869897645844",
          "Ecken, Seiten, Winkel, Flächeninhalt;Umfang;;;12",
          "Seitenmitten, Um- und Inkreis;Ma;2;1.5;", "Seitenmitten, Um- und Inkreis;Ru;;;2.5",
          "1. und 2. Fermatpunkt;minimale Summe PA+PB-PC;;;",
          "Lemoine-Punkt(e) und -Kreis;LemoineP(||a->b);", "Äqui-Parallelen-Punkt(e);ÄqPa->b;",
          "Äqui-Isoscelen-Punkt(e);ÄqPa->b;"}},
        {"3-4-5 für Tabellen",
         rechne({0, 0}, {4, 0}, {0, 3}),
         false,
         CsvForm::Tabelle,
         {"Ecken, Seiten, Winkel, Flächeninhalt;A;0;0;",
          "Ecken, Seiten, Winkel, Flächeninhalt;beta;;;36,869897645844",
          "Seitenmitten, Um- und Inkreis;Ma;2;1,5;"}},
        {"Hofstadter r",
         rechne({0, 0}, {7, 0}, {2, 5}, "0.5"),
         true,
         CsvForm::Punkt,
         {"Hofstadters-r-Punkt;HofstRP;", "Hofstadters-r-Punkt;r(Hofst);;;0.5"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string csv = DatenCsv(f.z, f.hofRP, f.form);
        const bool tabelle = f.form == CsvForm::Tabelle;
        ASSERT_EQ(csv.rfind(bom, 0) == 0, tabelle);
        if (tabelle) csv.erase(0, bom.size());
        std::vector<std::string> zeilen = zeilenVon(csv);
        ASSERT_FALSE(zeilen.empty());
        EXPECT_EQ(zeilen.front(), "Abschnitt;Name;x;y;Wert");
        zeilen.erase(zeilen.begin());

        const std::string text = DatenText(f.z, f.hofRP);
        const auto werte = std::count(text.begin(), text.end(), '=') + [&] {
            size_t n = 0;
            for (size_t p = text.find(" | "); p != std::string::npos; p = text.find(" | ", p + 1))
                ++n;
            return static_cast<long>(n);
        }();
        EXPECT_EQ(static_cast<long>(zeilen.size()), werte);
        size_t ab = 0;
        for (const std::string& erwartet : f.zeilen) {
            const auto it = std::find_if(zeilen.begin() + ab, zeilen.end(),
                                         [&](const auto& z) { return z.rfind(erwartet, 0) == 0; });
            ASSERT_NE(it, zeilen.end()) << erwartet;
            ab = it - zeilen.begin();
        }
        std::set<std::string> namen;
        for (const std::string& z : zeilen) {
            ASSERT_EQ(std::count(z.begin(), z.end(), ';'), 4) << z;
            const size_t name = z.find(';'), zahlen = z.find(';', name + 1);
            EXPECT_TRUE(namen.insert(z.substr(0, zahlen)).second) << "twice: " << z;
            const std::string nummern = z.substr(zahlen + 1);
            EXPECT_EQ(nummern.find(tabelle ? '.' : ','), std::string::npos) << z;
            EXPECT_EQ(nummern.find(' '), std::string::npos) << z;
            EXPECT_EQ(z.find("°"), std::string::npos) << z;
            EXPECT_NE(z.front(), ' ') << z;
            EXPECT_NE(z[name + 1], ' ') << z;
        }
    }
}
