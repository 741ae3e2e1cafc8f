/*
 * Tests how EinlesenUndBerechnen reads the input fields of each mode, computes the triangle and
 * writes results back into the fields, and how it refuses input that is no number or no triangle.
 * Each test builds its Felder through eintippen, points z.meldungen at a MeldungsAufzeichner to
 * collect messages, and then runs the computation. A refused run must report exactly one message
 * and leave the results, the triangle and the fields of the run before untouched. A successful run
 * must leave nothing of the previous triangle behind. The last test runs the command-line program
 * and checks its exit status and output.
 */
#include "pipeline/berechnen.h"
#include "core/zahlen.h"
#include "test_hilfen.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Fills a fresh Felder with the texts and the mode of one Eingabe.
Felder felder(const Eingabe& e) {
    Felder f;
    eintippen(f, e);
    return f;
}

TEST(Berechnen, KeinDreieckGibtDieMeldungUndAendertNichts) {
    // Covers degenerate sides and angles, coincident or collinear points (all of (0.1, 0.2), (0.7,
    // 1.4) and (1.3, 2.6) lie on y = 2x up to rounding), coordinates that overflow, sides whose
    // length overflows, and negative sides or angles in each mode.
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
        // The run starts from a valid 3-4-5 triangle, so that it can be seen that a refused input
        // changes none of its results.
        Zustand z = rechne({0, 0}, {4, 0}, {0, 3});
        const Ergebnisse vorher = z.e;
        Felder f = felder(fall);
        MeldungsAufzeichner m;
        z.meldungen = &m;
        EXPECT_FALSE(EinlesenUndBerechnen(z, f)) << fall.name;
        // Exactly one message per refused input; a second message would mean that the run went on
        // after the refusal.
        ASSERT_EQ(m.texte.size(), 1u) << fall.name;
        // Each mode names what was typed: the points, the sides, the angles.
        const char* soll = fall.modus == Eingabemodus::Punkte ? "Diese Punkte bilden kein Dreieck!"
                           : fall.modus == Eingabemodus::Seiten
                               ? "Diese Seiten bilden kein Dreieck!"
                               : "Diese Winkel bilden kein Dreieck!";
        EXPECT_EQ(m.texte[0], soll) << fall.name;
        // The run is flagged as broken off, while Ru and the incentre keep the values of the valid
        // triangle.
        EXPECT_TRUE(z.lauf.Abbruch);
        EXPECT_EQ(z.e.Ru, vorher.Ru) << fall.name;
        EXPECT_EQ(z.e.Mi.x, vorher.Mi.x) << fall.name;
    }
}

// The results a press of "Zeichnen" writes into the fields.
std::string ergebnisTexte(const Felder& f) {
    std::string t;
    // Each text is followed by a semicolon, so a value that moves to a neighbouring field changes
    // the joined string.
    for (std::string Ergebnistexte::*e :
         {&Ergebnistexte::Ru, &Ergebnistexte::Mux, &Ergebnistexte::Muy, &Ergebnistexte::Ri,
          &Ergebnistexte::Mix, &Ergebnistexte::Miy, &Ergebnistexte::Sx, &Ergebnistexte::Sy,
          &Ergebnistexte::Hx, &Ergebnistexte::Hy, &Ergebnistexte::Area, &Ergebnistexte::MinEntf})
        t += f.*e + ";";
    return t;
}

// A text that is not wholly a number stops the run before anything is read: one message naming
// the field and its text as typed; the results, run flags, triangle and fields of the run
// before stay as they were.
TEST(Berechnen, TextOhneZahlWirdAbgelehnt) {
    using M = Eingabemodus;
    // A text far longer than a message can show; the expected message keeps 40 characters and an
    // ellipsis.
    const std::string lang(1000, 'x');
    const struct {
        Eingabe eingabe;
        std::string r;
        std::string meldung;
    } faelle[] = {
        {{"Text in xC", M::Punkte, "0", "0", "4", "0", "abc", "3"},
         "",
         "„abc“ in xC ist keine Zahl."},
        {{"zwei Punkte", M::Punkte, "0", "0", "4", "0", "2.5.1", "3"},
         "",
         "„2.5.1“ in xC ist keine Zahl."},
        {{"das erste Feld", M::Punkte, "2x", "0", "4", "0", "0", "1/2"},
         "",
         "„2x“ in xA ist keine Zahl."},
        {{"zweites Komma", M::Punkte, "0", "0", "4", "0", "0", "2,5,1"},
         "",
         "„2,5,1“ in yC ist keine Zahl."},
        {{"Blank in der Zahl", M::Seiten, "3", "4", "1 2"}, "", "„1 2“ in cc ist keine Zahl."},
        {{"Seite b", M::Seiten, "3", "1/2", "5"}, "", "„1/2“ in bb ist keine Zahl."},
        {{"Winkelmodus", M::Winkel, "30", "60°", "10"}, "", "„60°“ in Beta ist keine Zahl."},
        {{"r", M::Punkte, "0", "0", "4", "0", "0", "3"}, "0.5x", "„0.5x“ in r ist keine Zahl."},
        {{"langer Text", M::Punkte, "0", "0", "4", "0", lang.c_str(), "3"},
         "",
         "„" + std::string(40, 'x') + "…“ in xC ist keine Zahl."},
    };
    for (const auto& fall : faelle) {
        Zustand z;
        // A successful first run gives a complete state whose results the refused run must keep.
        Felder f = felder({"", M::Punkte, "0", "0", "7", "0", "2", "5"});
        ASSERT_TRUE(EinlesenUndBerechnen(z, f));
        z.lauf.FehlerSchnitt = true; // a flag of that run, kept with its results
        // Snapshot of the whole state, taken after the flag is set, to compare against after the
        // refusal.
        const Zustand vorher = z;
        eintippen(f, fall.eingabe);
        f.RHof = fall.r;
        const Felder getippt = f;
        MeldungsAufzeichner m;
        z.meldungen = &m;
        EXPECT_FALSE(EinlesenUndBerechnen(z, f)) << fall.eingabe.name;
        EXPECT_EQ(m.texte, std::vector<std::string>{fall.meldung}) << fall.eingabe.name;
        EXPECT_EQ(z.lauf.Meldung, fall.meldung);
        // Compares the bytes rather than the values, because undefined (NaN) results never compare
        // equal with ==, but their bytes do.
        EXPECT_EQ(std::memcmp(&z.e, &vorher.e, sizeof(Ergebnisse)), 0) << fall.eingabe.name;
        EXPECT_EQ(z.dreieck.C.x, vorher.dreieck.C.x) << fall.eingabe.name;
        EXPECT_EQ(z.dreieck.a, vorher.dreieck.a) << fall.eingabe.name;
        // The computation state of the earlier run stays finished; the refusal does not reset it.
        EXPECT_EQ(z.lauf.stand, Rechenstand::Fertig) << fall.eingabe.name;
        EXPECT_TRUE(z.lauf.FehlerSchnitt) << fall.eingabe.name;
        // Only the typed input texts are compared here; the next line checks that no result field
        // was overwritten either.
        EXPECT_TRUE(static_cast<const Eingabetexte&>(f) == getippt) << fall.eingabe.name;
        EXPECT_EQ(ergebnisTexte(f), ergebnisTexte(getippt)) << fall.eingabe.name;
        // Einlesen alone refuses the same way.
        Zustand allein = vorher;
        // Einlesen refuses on its own as well, before any part of the computation, and leaves the
        // triangle alone.
        EXPECT_FALSE(Einlesen(allein, f)) << fall.eingabe.name;
        EXPECT_EQ(allein.dreieck.C.x, vorher.dreieck.C.x) << fall.eingabe.name;
    }
}

// Only the fields the mode reads count, and the r field; empty and blank fields read as 0.
TEST(Berechnen, NurGeleseneFelderMuessenZahlenSein) {
    using M = Eingabemodus;
    // Leading and trailing blanks are accepted, and so is a comma as the decimal sign, while the
    // junk in xC and Gamma is never read in sides mode.
    Felder f = felder({"", M::Seiten, "3", " 4 ", "5,0"});
    f.xC = "abc";
    f.Gamma = "?";
    f.Alpha = "";
    MeldungsAufzeichner m;
    Zustand z;
    z.meldungen = &m;
    EXPECT_TRUE(EinlesenUndBerechnen(z, f));
    EXPECT_TRUE(m.texte.empty());
    // The empty xA and the blank yA both read as 0, so A lands at the origin.
    Felder leer = felder({"", M::Punkte, "", " ", "4", "0", "0", "3"});
    leer.RHof = "";
    EXPECT_TRUE(EinlesenUndBerechnen(z, leer));
    EXPECT_EQ(z.dreieck.A.x, 0);
    EXPECT_EQ(z.dreieck.A.y, 0);
    EXPECT_TRUE(m.texte.empty());
}

TEST(Berechnen, DreiEingabeartenUndUmlauf) {
    MeldungsAufzeichner m;
    {
        Zustand z;
        z.meldungen = &m;
        Felder f = felder({"", Eingabemodus::Punkte, "0", "0", "4", "0", "0", "3"});
        ASSERT_TRUE(EinlesenUndBerechnen(z, f));
        // (0,0), (4,0), (0,3) run counterclockwise: the cross product of AB = (4, 0) and AC = (0,
        // 3) is 12 > 0, giving Umlauf 1. The angle at A is 90 degrees, beta is atan(3/4) ≈ 36.87
        // degrees, side a = BC = 5 and Ru = 5/2.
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
        // Swapping B and C reverses the turn, so Umlauf becomes -1.
        EXPECT_EQ(z.lauf.Umlauf, -1);
    }
    {
        Zustand z;
        z.meldungen = &m;
        // Sides a = 5, b = 3, c = 4 are placed with A at the origin and B = (c, 0), which puts C
        // at (0, 3). The computed vertices are written back into the point fields.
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
        // Two angles of 60 degrees leave gamma = 180 - 60 - 60 = 60, and side 10 puts C at (5, 10
        // · sin 60°) ≈ (5, 8.66).
        EXPECT_TRUE(nahe(z.dreieck.C, {5, 8.660254037844386}, 1, 1e-12));
    }
    {
        // A German separator in the written fields; the comma repair of the input is kept.
        Zustand z;
        z.meldungen = &m;
        Felder f = felder({"", Eingabemodus::Punkte, "0", "0", "4,5", "0", "0", "3"});
        f.dezimal = ',';
        ASSERT_TRUE(EinlesenUndBerechnen(z, f));
        // The point field is rewritten with a decimal point, while computed values are written
        // with the chosen comma. For the right triangle with B = (4.5, 0), the circumcentre is the
        // midpoint of BC, (2.25, 1.5).
        EXPECT_EQ(f.xB, "4.5");
        EXPECT_EQ(f.cc, "4,5");
        EXPECT_EQ(f.Mux, "2,25");
    }
    // None of the valid runs above may produce a message.
    EXPECT_TRUE(m.texte.empty());
}

TEST(Berechnen, NichtsVomVorigenDreieckBleibtStehen) {
    // The first triangle has an r-point; the second run has no r field, the equilateral third
    // has no second Fermat point.
    Zustand z = rechne({0, 0}, {7, 0}, {2, 5}, "0.3");
    // The r text "0.3" produces an r-point in the first run, so its removal by the next run can be
    // observed.
    ASSERT_TRUE(definiert(z.e.HofstRP));
    Felder f = felder({"", Eingabemodus::Punkte, "0", "0", "7", "0", "2", "5"});
    MeldungsAufzeichner m;
    z.meldungen = &m;
    ASSERT_TRUE(EinlesenUndBerechnen(z, f));
    // This run has no r text, so the r-point from before must be cleared rather than kept.
    EXPECT_FALSE(definiert(z.e.HofstRP));
    f = felder({"", Eingabemodus::Seiten, "2", "2", "2"});
    ASSERT_TRUE(EinlesenUndBerechnen(z, f));
    EXPECT_FALSE(definiert(z.e.Fp2));
    // For the equilateral triangle the second Fermat point and its distance sum are undefined, and
    // the sum is written as "undefiniert".
    EXPECT_EQ(ZahlText(z.lauf.SummeFp2), "undefiniert");
}

TEST(Berechnen, RFeldAusBlanksZaehltAlsGefuellt) {
    Zustand z;
    Felder f = felder({"", Eingabemodus::Punkte, "0", "0", "7", "0", "2", "5"});
    f.RHof = " ";
    MeldungsAufzeichner m;
    z.meldungen = &m;
    ASSERT_TRUE(EinlesenUndBerechnen(z, f));
    // A blank r field counts as filled and reads as r = 0, unlike a field that is simply not
    // given.
    EXPECT_EQ(z.dreieck.rHofst, 0);
    // r = 0: the lines of each apex are parallel, so the r-point does not exist.
    EXPECT_FALSE(definiert(z.e.HofstRP));
}

TEST(Berechnen, MinimaleSummeIstDerKleinsteDefinierteKandidat) {
    const Zustand z = rechne({0, 0}, {4, 0}, {0, 3});
    EXPECT_TRUE(nahe(z.lauf.MinSummePAPBmPC, -1));
    // From 120 degrees on, the minimum distance sum sits at the obtuse vertex.
    const Zustand stumpf = rechne({0, 0}, {10, 0}, {5, 1});
    // In (0,0), (10,0), (5,1) the angle at C has cosine (-25 + 1)/26 ≈ -0.92, about 157 degrees.
    // The minimum sum of distances is then CB + CA = a + b.
    EXPECT_TRUE(nahe(stumpf.lauf.MinEntfernungssumme, stumpf.dreieck.a + stumpf.dreieck.b));
}

TEST(Kommandozeile, StatusUndMeldungen) {
    const std::string cli = ORTHOLUX_CLI;
    int status = -1;
    EXPECT_NE(befehlAusfuehren(cli + " daten --seiten 1 2 3", status)
                  .find("Diese Seiten bilden kein Dreieck!"),
              std::string::npos);
    // A set of sides that forms no triangle prints the sides message and exits with status 1.
    EXPECT_EQ(status, 1);
    const char* falsch[] = {" daten", " daten --ecken 1 2", " daten --seiten 1 2 3 --wer",
                            " kuchen", ""};
    for (const char* args : falsch) {
        EXPECT_NE(befehlAusfuehren(cli + args, status).find("Aufruf"), std::string::npos) << args;
        // A missing or unknown command, too few numbers or an unknown option prints usage text
        // containing "Aufruf" and exits with status 2.
        EXPECT_EQ(status, 2) << args;
    }
    const std::string text = befehlAusfuehren(cli + " daten --seiten 2,5 2,5 2,5", status);
    EXPECT_EQ(status, 0);
    // Comma input on the command line is accepted, and the sides are printed with decimal points
    // in fixed-width columns.
    EXPECT_NE(text.find("   a =  2.5         b =  2.5         c =  2.5"), std::string::npos);
}

} // namespace
