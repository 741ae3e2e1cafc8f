#include "pipeline/berechnen.h"
#include "core/zahlen.h"
#include "test_hilfen.h"

#include <cstdio>
#include <string>

namespace {

Felder felder(const Eingabe& e) {
    Felder f;
    eintippen(f, e);
    return f;
}

TEST(Berechnen, KeinDreieckGibtDieMeldungUndAendertNichts) {
    const Eingabe faelle[] = {
        {"Seiten 1 2 3 (D = 0)", Eingabemodus::Seiten, "1", "2", "3"},
        {"Seiten c = 0", Eingabemodus::Seiten, "1", "1", "0"},
        {"Winkel 90 90", Eingabemodus::Winkel, "90", "90", "10"},
        {"Winkel c = 0", Eingabemodus::Winkel, "30", "40", "0"},
        {"B = A", Eingabemodus::Punkte, "1", "1", "1", "1", "5", "0"},
        {"C auf AB", Eingabemodus::Punkte, "0", "0", "2", "0", "1", "0"},
        {"A zwischen B und C", Eingabemodus::Punkte, "0", "0", "-1", "-1", "3", "3"},
        {"Ueberlauf", Eingabemodus::Punkte, "0", "0", "1e400", "0", "0", "1"},
        {"&H zu gross", Eingabemodus::Punkte, "0", "0", "&HFFFFFFFFFFFF", "0", "0", "1"},
        {"Seiten zu gross", Eingabemodus::Punkte, "-1e308", "0", "1e308", "0", "0", "1e308"},
        {"kollinear bis auf Rundung", Eingabemodus::Punkte, "0.1", "0.2", "0.7", "1.4", "1.3",
         "2.6"},
        {"weit weg kollinear", Eingabemodus::Punkte, "1e15", "1e15", "1e15", "1e15", "1e15",
         "1e15"},
        {"negative Seite", Eingabemodus::Seiten, "-3", "4", "5"},
        {"negative Seite c", Eingabemodus::Seiten, "3", "4", "-5"},
        {"negativer Winkel", Eingabemodus::Winkel, "-10", "100", "1"},
        {"negativer Winkel beta", Eingabemodus::Winkel, "100", "-10", "1"},
        {"negative Seite im Winkelmodus", Eingabemodus::Winkel, "30", "40", "-1"},
        {"Winkel zu gross", Eingabemodus::Winkel, "1e400", "-1e400", "10"},
    };
    for (const auto& fall : faelle) {
        Zustand z = rechne({0, 0}, {4, 0}, {0, 3});
        const Ergebnisse vorher = z.e;
        Felder f = felder(fall);
        MeldungsAufzeichner m;
        z.meldungen = &m;
        EXPECT_FALSE(EinlesenUndBerechnen(z, f)) << fall.name;
        ASSERT_EQ(m.texte.size(), 1u) << fall.name;
        EXPECT_EQ(m.texte[0], "Diese Punkte bilden kein Dreieck!");
        EXPECT_TRUE(z.lauf.Abbruch);
        EXPECT_EQ(z.e.Ru, vorher.Ru) << fall.name;
        EXPECT_EQ(z.e.Mi.x, vorher.Mi.x) << fall.name;
    }
}

TEST(Berechnen, DreiEingabeartenUndUmlauf) {
    MeldungsAufzeichner m;
    {
        Zustand z;
        z.meldungen = &m;
        Felder f = felder({"", Eingabemodus::Punkte, "0", "0", "4", "0", "0", "3"});
        ASSERT_TRUE(EinlesenUndBerechnen(z, f));
        EXPECT_EQ(z.lauf.Umlauf, 1);
        EXPECT_TRUE(nahe(z.dreieck.alpha, 90, 1, 1e-12));
        EXPECT_TRUE(nahe(z.dreieck.beta, 36.8698976458440, 1, 1e-12));
        EXPECT_TRUE(nahe(z.dreieck.gamma, 53.1301023541560, 1, 1e-12));
        EXPECT_EQ(f.aa, "5");
        EXPECT_EQ(f.Ru, "2.5");
    }
    {
        Zustand z;
        z.meldungen = &m;
        Felder f = felder({"", Eingabemodus::Punkte, "0", "0", "0", "3", "4", "0"});
        ASSERT_TRUE(EinlesenUndBerechnen(z, f));
        EXPECT_EQ(z.lauf.Umlauf, -1);
    }
    {
        Zustand z;
        z.meldungen = &m;
        Felder f = felder({"", Eingabemodus::Seiten, "5", "3", "4"});
        ASSERT_TRUE(EinlesenUndBerechnen(z, f));
        const std::pair<std::string, std::string> soll[] = {{f.xA, "0"}, {f.yA, "0"}, {f.xB, "4"},
                                                            {f.yB, "0"}, {f.xC, "0"}, {f.yC, "3"}};
        for (const auto& [ist, wert] : soll) EXPECT_EQ(ist, wert);
    }
    {
        Zustand z;
        z.meldungen = &m;
        Felder f = felder({"", Eingabemodus::Winkel, "60", "60", "10"});
        ASSERT_TRUE(EinlesenUndBerechnen(z, f));
        EXPECT_TRUE(nahe(z.dreieck.gamma, 60, 1, 1e-12));
        EXPECT_TRUE(nahe(z.dreieck.a, 10, 1, 1e-12));
        EXPECT_TRUE(nahe(z.dreieck.C, {5, 8.660254037844386}, 1, 1e-12));
    }
    {
        // A German separator in the written fields; the comma repair of the input is kept.
        Zustand z;
        z.meldungen = &m;
        Felder f = felder({"", Eingabemodus::Punkte, "0", "0", "4,5", "0", "0", "3"});
        f.dezimal = ',';
        ASSERT_TRUE(EinlesenUndBerechnen(z, f));
        EXPECT_EQ(f.xB, "4.5");
        EXPECT_EQ(f.cc, "4,5");
        EXPECT_EQ(f.Mux, "2,25");
    }
    EXPECT_TRUE(m.texte.empty());
}

TEST(Berechnen, NichtsVomVorigenDreieckBleibtStehen) {
    // The first triangle has an r-point; the second run has no r field, the equilateral third
    // has no second Fermat point.
    Zustand z = rechne({0, 0}, {7, 0}, {2, 5}, "0.3");
    ASSERT_TRUE(definiert(z.e.HofstRP));
    Felder f = felder({"", Eingabemodus::Punkte, "0", "0", "7", "0", "2", "5"});
    MeldungsAufzeichner m;
    z.meldungen = &m;
    ASSERT_TRUE(EinlesenUndBerechnen(z, f));
    EXPECT_FALSE(definiert(z.e.HofstRP));
    f = felder({"", Eingabemodus::Seiten, "2", "2", "2"});
    ASSERT_TRUE(EinlesenUndBerechnen(z, f));
    EXPECT_FALSE(definiert(z.e.Fp2));
    EXPECT_EQ(ZahlText(z.lauf.SummeFp2), "undefiniert");
}

TEST(Berechnen, RFeldAusBlanksZaehltAlsGefuellt) {
    Zustand z;
    Felder f = felder({"", Eingabemodus::Punkte, "0", "0", "7", "0", "2", "5"});
    f.RHof = " ";
    MeldungsAufzeichner m;
    z.meldungen = &m;
    ASSERT_TRUE(EinlesenUndBerechnen(z, f));
    EXPECT_EQ(z.dreieck.rHofst, 0);
    // r = 0: the lines of each apex are parallel, so the r-point does not exist.
    EXPECT_FALSE(definiert(z.e.HofstRP));
}

TEST(Berechnen, MinimaleSummeIstDerKleinsteDefinierteKandidat) {
    const Zustand z = rechne({0, 0}, {4, 0}, {0, 3});
    EXPECT_TRUE(nahe(z.lauf.MinSummePAPBmPC, -1));
    // From 120 degrees on, the minimum distance sum sits at the obtuse vertex.
    const Zustand stumpf = rechne({0, 0}, {10, 0}, {5, 1});
    EXPECT_TRUE(nahe(stumpf.lauf.MinEntfernungssumme, stumpf.dreieck.a + stumpf.dreieck.b));
}

std::string ausfuehren(const std::string& befehl, int& status) {
    std::string aus;
    FILE* p = popen((befehl + " 2>&1").c_str(), "r");
    char puffer[4096];
    size_t n;
    while ((n = fread(puffer, 1, sizeof puffer, p)) > 0) aus.append(puffer, n);
    status = WEXITSTATUS(pclose(p));
    return aus;
}

TEST(Kommandozeile, StatusUndMeldungen) {
    const std::string cli = ORTHOLUX_CLI;
    int status = -1;
    EXPECT_NE(
        ausfuehren(cli + " daten --seiten 1 2 3", status).find("Diese Punkte bilden kein Dreieck!"),
        std::string::npos);
    EXPECT_EQ(status, 1);
    const char* falsch[] = {" daten", " daten --ecken 1 2", " daten --seiten 1 2 3 --wer",
                            " kuchen", ""};
    for (const char* args : falsch) {
        EXPECT_NE(ausfuehren(cli + args, status).find("Aufruf"), std::string::npos) << args;
        EXPECT_EQ(status, 2) << args;
    }
    const std::string text = ausfuehren(cli + " daten --seiten 2,5 2,5 2,5", status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(text.find("   a =  2.5         b =  2.5         c =  2.5"), std::string::npos);
}

} // namespace
