// The data overview of a scaled or moved triangle is the scaled or moved overview of the plain
// one: the pipeline may not lose a value to under- or overflow, nor digits to cancellation.
#include "text/datentext.h"
#include "test_hilfen.h"

#include <regex>
#include <sstream>

namespace {

// A number read from the overview, with the rule it follows under the mapping: coordinates are
// scaled and shifted, lengths are scaled, areas are scaled twice, and angles and r stay unchanged.
struct Wert {
    enum Art { Koordinate, Laenge, Flaeche, Zahl } art; // Zahl: angles and r, unchanged
    double zahl;
};

// One overview line split into its fixed text and its numbers, so two overviews are compared first
// by text and then number by number.
struct Zeile {
    std::string muster; // the line with every number replaced by '#'
    std::vector<Wert> werte;
};

double lies(const std::string& t) {
    // Undefined values become NaN so that they can be compared by finiteness.
    return t == "undefiniert" ? NaN : std::stod(t);
}

// Numbers stand after "(", "|" or "="; inside parentheses they are coordinates, after "=" an
// angle (or the Hofstadter r) when a degree sign follows, the area for "Flächeninhalt", else a
// length.
std::vector<Zeile> zerlegen(const std::string& text) {
    // The groups are: 1 the separator, 2 the padding spaces, 3 the number with an optional
    // uppercase exponent or the word undefiniert, and 4 an optional degree sign.
    static const std::regex zahl(R"(([(|=])( *)(-?[0-9.]+(?:E[-+]?[0-9]+)?|undefiniert)((?:°)?))");
    std::vector<Zeile> zeilen;
    std::istringstream ein(text);
    std::string z;
    while (std::getline(ein, z)) {
        Zeile zeile;
        std::string::const_iterator von = z.begin();
        for (std::sregex_iterator it(z.begin(), z.end(), zahl), ende; it != ende; ++it) {
            const std::smatch& m = *it;
            const std::string davor(von, m[0].first);
            // The padding spaces are left out of the pattern, so a number whose width changes
            // under scaling still gives the same pattern.
            zeile.muster += davor + m[1].str() + "#" + m[4].str();
            Wert w{Wert::Laenge, lies(m[3].str())};
            // The keyword tests search the pattern built so far, so "r(Hofst)" or "Flächeninhalt"
            // counts only when it stands before the number on its line.
            if (m[1] != "=")
                w.art = Wert::Koordinate;
            else if (m[4].length() > 0 || zeile.muster.find("r(Hofst)") != std::string::npos)
                w.art = Wert::Zahl;
            else if (zeile.muster.find("Flächeninhalt") != std::string::npos)
                w.art = Wert::Flaeche;
            zeile.werte.push_back(w);
            von = m[0].second;
        }
        zeile.muster += std::string(von, z.cend());
        zeilen.push_back(zeile);
    }
    return zeilen;
}

std::string uebersicht(Punkt A, Punkt B, Punkt C) {
    // Each overview must come from a run that did not abort.
    const Zustand z = rechne(A, B, C, "0.3");
    EXPECT_FALSE(z.lauf.Abbruch);
    return DatenText(z, true);
}

struct Abbildung {
    const char* name;
    double faktor;
    double verschiebung;
};

TEST(Massstab, DatenuebersichtFolgtSkalierungUndVerschiebung) {
    // Dyadic vertices: moved by 3e8 or 1e12 they stay exactly representable.
    const struct {
        const char* name;
        Punkt A, B, C;
        double laengste;
    } dreiecke[] = {{"3-4-5", {0, 0}, {4, 0}, {0, 3}, 5},
                    {"allgemein", {0.5, -0.25}, {7.125, 0.375}, {2.25, 5.5}, 7.5}};
    // Factors of 1e±150 push areas near the ends of the double range, and shifts of 3e8 and 1e12
    // test cancellation.
    const Abbildung abbildungen[] = {{"1e-150", 1e-150, 0}, {"1e-100", 1e-100, 0},
                                     {"1e100", 1e100, 0},   {"1e150", 1e150, 0},
                                     {"+3e8", 1, 3e8},      {"+1e12", 1, 1e12}};
    for (const auto& d : dreiecke) {
        const std::vector<Zeile> plain = zerlegen(uebersicht(d.A, d.B, d.C));
        for (const Abbildung& a : abbildungen) {
            auto bild = [&](Punkt p) {
                return Punkt{p.x * a.faktor + a.verschiebung, p.y * a.faktor + a.verschiebung};
            };
            const std::vector<Zeile> ist = zerlegen(uebersicht(bild(d.A), bild(d.B), bild(d.C)));
            const std::string fall = std::string(d.name) + " " + a.name;
            ASSERT_EQ(ist.size(), plain.size()) << fall;
            // L is the scaled longest side and sets the tolerance: for 3-4-5 at 1e100 it is 5e100,
            // so a length may be off by 5e91.
            const double L = d.laengste * a.faktor;
            for (size_t i = 0; i < ist.size(); ++i) {
                ASSERT_EQ(ist[i].muster, plain[i].muster) << fall;
                for (size_t j = 0; j < ist[i].werte.size(); ++j) {
                    const Wert& w = plain[i].werte[j];
                    const double zahl = ist[i].werte[j].zahl;
                    double soll = w.zahl * a.faktor, toleranz = 1e-9 * L;
                    switch (w.art) {
                    case Wert::Koordinate:
                        soll += a.verschiebung;
                        // A shift adds 1e-14 of itself to the tolerance, which is 0.01 at 1e12,
                        // because a coordinate near the shift keeps the plain value only in its
                        // low digits.
                        toleranz += 1e-14 * a.verschiebung;
                        break;
                    case Wert::Laenge:
                        break;
                    case Wert::Flaeche:
                        // Areas scale with the square, so at 1e150 a plain area of 6 is expected
                        // as 6e300.
                        soll = w.zahl * a.faktor * a.faktor;
                        toleranz = 1e-9 * L * L;
                        break;
                    case Wert::Zahl:
                        soll = w.zahl;
                        toleranz = 1e-9;
                        break;
                    }
                    // A value undefined in one overview must be undefined in the other; only
                    // finite values are compared numerically.
                    ASSERT_EQ(std::isfinite(zahl), std::isfinite(soll))
                        << fall << ": " << ist[i].muster << " #" << j;
                    if (std::isfinite(zahl)) {
                        EXPECT_LE(std::fabs(zahl - soll), toleranz)
                            << fall << ": " << ist[i].muster << " #" << j << " ist " << zahl
                            << ", soll " << soll;
                    }
                }
            }
        }
    }
}

// Angles that are exactly 90, 45 or 60 must be written as those texts, with no error in the last
// digit.
TEST(Massstab, RechteWinkelUndGleichseitigeWinkelGenau) {
    const struct {
        const char* name;
        Punkt A, B, C;
        const char *alpha, *beta, *gamma;
    } faelle[] = {{"3-4-5", {0, 0}, {4, 0}, {0, 3}, "90", "36.869897645844", "53.130102354156"},
                  {"gleichschenklig rechtwinklig", {0, 0}, {1, 0}, {0, 1}, "90", "45", "45"},
                  {"gleichseitig", {0, 0}, {1, 0}, {0.5, 0.866025403784439}, "60", "60", "60"}};
    for (const auto& f : faelle) {
        Zustand z;
        Felder felder;
        felder.xA = genau(f.A.x);
        felder.yA = genau(f.A.y);
        felder.xB = genau(f.B.x);
        felder.yB = genau(f.B.y);
        felder.xC = ZahlText(f.C.x);
        felder.yC = ZahlText(f.C.y);
        ASSERT_TRUE(EinlesenUndBerechnen(z, felder)) << f.name;
        EXPECT_EQ(felder.Alpha, f.alpha) << f.name;
        EXPECT_EQ(felder.Beta, f.beta) << f.name;
        EXPECT_EQ(felder.Gamma, f.gamma) << f.name;
    }
}

TEST(Massstab, FlaecheJenseitsDesZahlbereichsIstUndefiniert) {
    // Sides of 1e200 are fine, their area of 5e399 is not a double.
    Zustand z;
    Felder f;
    f.xB = "1e200";
    f.yC = "1e200";
    ASSERT_TRUE(EinlesenUndBerechnen(z, f));
    EXPECT_FALSE(definiert(z.e.Flaecheninhalt));
    // Ru is half the hypotenuse, √2/2·1e200, checked with slack scaled to 1e200; z.e.Mi must stay
    // defined.
    EXPECT_TRUE(nahe(z.e.Ru, std::sqrt(2.0) / 2 * 1e200, 1e200));
    EXPECT_TRUE(definiert(z.e.Mi));
}

} // namespace
