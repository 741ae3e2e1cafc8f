/*
 * Checks the exact text that EinlesenUndBerechnen leaves in each of the window's text fields after
 * one run, for the three input modes and for inputs it rejects at different stages. Every field is
 * first filled with "#", the case is typed in with eintippen, and the run reports to a
 * MeldungsAufzeichner. alleTexte then joins all fields in the order of FELDER, so one string
 * comparison covers the whole window and a field that was not written still shows "#".
 */
#include "pipeline/berechnen.h"
#include "test_hilfen.h"

#include <string>

namespace {

// Every text field of the window, named for the failure message.
struct Feld {
    const char* name;
    // A pointer to a string member of Felder, so the same table both fills and reads every field.
    std::string Felder::*text;
};
const Feld FELDER[] = {
    {"xA", &Felder::xA},       {"yA", &Felder::yA},     {"xB", &Felder::xB},
    {"yB", &Felder::yB},       {"xC", &Felder::xC},     {"yC", &Felder::yC},
    {"aa", &Felder::aa},       {"bb", &Felder::bb},     {"cc", &Felder::cc},
    {"Alpha", &Felder::Alpha}, {"Beta", &Felder::Beta}, {"Gamma", &Felder::Gamma},
    {"Ru", &Felder::Ru},       {"Mux", &Felder::Mux},   {"Muy", &Felder::Muy},
    {"Ri", &Felder::Ri},       {"Mix", &Felder::Mix},   {"Miy", &Felder::Miy},
    {"Sx", &Felder::Sx},       {"Sy", &Felder::Sy},     {"Hx", &Felder::Hx},
    {"Hy", &Felder::Hy},       {"Area", &Felder::Area}, {"MinEntf", &Felder::MinEntf},
};

// "name=text;" for every field, in the order above.
std::string alleTexte(const Felder& f) {
    std::string s;
    // The order of FELDER fixes the order in every expected string, so adding or moving a field
    // means changing each soll below.
    for (const Feld& feld : FELDER) s += std::string(feld.name) + "=" + f.*feld.text + ";";
    return s;
}

struct Fall {
    Eingabe eingabe;
    const char* soll; // every field afterwards; '#' marks a field nobody wrote
};

// Which fields a press of "Zeichnen" writes, and with which text, in each input mode; also for
// inputs rejected part-way, where the fields formed before the rejection keep their new text.
TEST(Feldtexte, GeschriebenWirdGenauWasVorherGeschriebenWurde) {
    // Rejected inputs show how far the run got: "Ecken B = A" writes all three sides with cc=0 and
    // stops before the angles, and "Seiten negativ" places A and B but not C. A read field gets
    // its number back in written form, so "4,5" becomes 4.5, while a rejected text such as "5 cm"
    // stays as typed. In "Seiten 3 4 5", c=5 lies along the x axis and C has
    // x=(4²+5²−3²)/(2·5)=3.2 and y=√(16−3.2²)=2.4.
    const Fall faelle[] = {
        {{"Ecken", Eingabemodus::Punkte, "0", "0", "4", "0", "0", "3"},
         "xA=0;yA=0;xB=4;yB=0;xC=0;yC=3;aa=5;bb=3;cc=4;Alpha=90;Beta=36.869897645844;Gamma=53."
         "130102354156;Ru=2.5;Mux=2;Muy=1.5;Ri=1;Mix=1;Miy=1;Sx=1.33333333333333;Sy=1;Hx=0;Hy=0;"
         "Area=6;MinEntf=6.76643256752231;"},
        {{"Ecken mit Komma", Eingabemodus::Punkte, "0", "0", "4,5", "0", "1", "3"},
         "xA=0;yA=0;xB=4.5;yB=0;xC=1;yC=3;aa=4.60977222864644;bb=3.16227766016838;cc=4.5;Alpha=71."
         "565051177078;Beta=40.6012946450045;Gamma=67.8336541779175;Ru=2.42956328951888;Mux=2.25;"
         "Muy=0.916666666666667;Ri=1.10006071702042;Mix=1.52625271576097;Miy=1.10006071702042;Sx=1."
         "83333333333333;Sy=1;Hx=1;Hy=1.16666666666667;Area=6.75;MinEntf=7.00947115709736;"},
        {{"Ecken B = A", Eingabemodus::Punkte, "1", "1", "1", "1", "5", "0"},
         "xA=1;yA=1;xB=1;yB=1;xC=5;yC=0;aa=4.12310562561766;bb=4.12310562561766;cc=0;Alpha=#;Beta=#"
         ";Gamma=#;Ru=#;Mux=#;Muy=#;Ri=#;Mix=#;Miy=#;Sx=#;Sy=#;Hx=#;Hy=#;Area=#;MinEntf=#;"},
        {{"Ecken kollinear", Eingabemodus::Punkte, "0", "0", "2", "0", "1", "0"},
         "xA=0;yA=0;xB=2;yB=0;xC=1;yC=0;aa=1;bb=1;cc=2;Alpha=#;Beta=#;Gamma=#;Ru=#;Mux=#;Muy=#;Ri=#"
         ";Mix=#;Miy=#;Sx=#;Sy=#;Hx=#;Hy=#;Area=#;MinEntf=#;"},
        {{"Ecken Ueberlauf", Eingabemodus::Punkte, "0", "0", "1e400", "0", "0", "1"},
         "xA=0;yA=0;xB=1e400;yB=0;xC=0;yC=1;aa=undefiniert;bb=undefiniert;cc=undefiniert;Alpha=#;"
         "Beta=#;Gamma=#;Ru=#;Mux=#;Muy=#;Ri=#;Mix=#;Miy=#;Sx=#;Sy=#;Hx=#;Hy=#;Area=#;MinEntf=#;"},
        {{"Ecken Seiten zu gross", Eingabemodus::Punkte, "-1e308", "0", "1e308", "0", "0", "1e308"},
         "xA=-1e308;yA=0;xB=1e308;yB=0;xC=0;yC=1e308;aa=undefiniert;bb=undefiniert;cc=undefiniert;"
         "Alpha=#;Beta=#;Gamma=#;Ru=#;Mux=#;Muy=#;Ri=#;Mix=#;Miy=#;Sx=#;Sy=#;Hx=#;Hy=#;Area=#;"
         "MinEntf=#;"},
        {{"Seiten", Eingabemodus::Seiten, "5", "3", "4"},
         "xA=0;yA=0;xB=4;yB=0;xC=0;yC=3;aa=5;bb=3;cc=4;Alpha=90;Beta=36.869897645844;Gamma=53."
         "130102354156;Ru=2.5;Mux=2;Muy=1.5;Ri=1;Mix=1;Miy=1;Sx=1.33333333333333;Sy=1;Hx=0;Hy=0;"
         "Area=6;MinEntf=6.76643256752231;"},
        {{"Seiten negativ", Eingabemodus::Seiten, "-3", "4", "5"},
         "xA=0;yA=0;xB=5;yB=0;xC=#;yC=#;aa=-3;bb=4;cc=5;Alpha=#;Beta=#;Gamma=#;Ru=#;Mux=#;Muy=#;Ri="
         "#;Mix=#;Miy=#;Sx=#;Sy=#;Hx=#;Hy=#;Area=#;MinEntf=#;"},
        {{"Seiten D = 0", Eingabemodus::Seiten, "1", "2", "3"},
         "xA=0;yA=0;xB=3;yB=0;xC=#;yC=#;aa=1;bb=2;cc=3;Alpha=#;Beta=#;Gamma=#;Ru=#;Mux=#;Muy=#;Ri=#"
         ";Mix=#;Miy=#;Sx=#;Sy=#;Hx=#;Hy=#;Area=#;MinEntf=#;"},
        {{"Seiten c = 0", Eingabemodus::Seiten, "1", "1", "0"},
         "xA=0;yA=0;xB=0;yB=0;xC=#;yC=#;aa=1;bb=1;cc=0;Alpha=#;Beta=#;Gamma=#;Ru=#;Mux=#;Muy=#;Ri=#"
         ";Mix=#;Miy=#;Sx=#;Sy=#;Hx=#;Hy=#;Area=#;MinEntf=#;"},
        {{"Winkel", Eingabemodus::Winkel, "60", "60", "10"},
         "xA=0;yA=0;xB=10;yB=0;xC=5;yC=8.66025403784439;aa=10;bb=10;cc=10;Alpha=60;Beta=60;Gamma="
         "60;Ru=5.77350269189626;Mux=5;Muy=2.88675134594813;Ri=2.88675134594813;Mix=5;Miy=2."
         "88675134594813;Sx=5;Sy=2.88675134594813;Hx=5;Hy=2.88675134594813;Area=43.3012701892219;"
         "MinEntf=17.3205080756888;"},
        {{"Winkel negativ", Eingabemodus::Winkel, "-10", "100", "1"},
         "xA=0;yA=0;xB=1;yB=0;xC=#;yC=#;aa=#;bb=#;cc=1;Alpha=-10;Beta=100;Gamma=#;Ru=#;Mux=#;Muy=#;"
         "Ri=#;Mix=#;Miy=#;Sx=#;Sy=#;Hx=#;Hy=#;Area=#;MinEntf=#;"},
        {{"Winkel 90 90", Eingabemodus::Winkel, "90", "90", "10"},
         "xA=0;yA=0;xB=10;yB=0;xC=#;yC=#;aa=#;bb=#;cc=10;Alpha=90;Beta=90;Gamma=#;Ru=#;Mux=#;Muy=#;"
         "Ri=#;Mix=#;Miy=#;Sx=#;Sy=#;Hx=#;Hy=#;Area=#;MinEntf=#;"},
        {{"Winkel c = 0", Eingabemodus::Winkel, "30", "40", "0"},
         "xA=0;yA=0;xB=0;yB=0;xC=#;yC=#;aa=#;bb=#;cc=0;Alpha=30;Beta=40;Gamma=#;Ru=#;Mux=#;Muy=#;"
         "Ri=#;Mix=#;Miy=#;Sx=#;Sy=#;Hx=#;Hy=#;Area=#;MinEntf=#;"},
        {{"Winkel b zu gross", Eingabemodus::Winkel, "30", "120", "1.7e308"},
         "xA=0;yA=0;xB=1.7E+308;yB=0;xC=undefiniert;yC=undefiniert;aa=1.7E+308;bb=undefiniert;cc=1."
         "7e308;Alpha=30;Beta=120;Gamma=30;Ru=#;Mux=#;Muy=#;Ri=#;Mix=#;Miy=#;Sx=#;Sy=#;Hx=#;Hy=#;"
         "Area=#;MinEntf=#;"},
        // Zero up to rounding is written as 0: Muy was 1.5E-16, Mux -1.1E-16, and C and the
        // orthocentre at the right angle -5.9E-16.
        {{"Seiten 3 4 5", Eingabemodus::Seiten, "3", "4", "5"},
         "xA=0;yA=0;xB=5;yB=0;xC=3.2;yC=2.4;aa=3;bb=4;cc=5;Alpha=36.869897645844;Beta=53.130102354"
         "156;Gamma=90;Ru=2.5;Mux=2.5;Muy=0;Ri=1;Mix=3;Miy=1;Sx=2.73333333333333;Sy=0.8;Hx=3.2;Hy="
         "2.4;Area=6;MinEntf=6.76643256752231;"},
        {{"Ecken gleichschenklig", Eingabemodus::Punkte, "-0.7", "0", "0.7", "0", "0", "0.3"},
         "xA=-0.7;yA=0;xB=0.7;yB=0;xC=0;yC=0.3;aa=0.761577310586391;bb=0.761577310586391;cc=1.4;Al"
         "pha=23.1985905136482;Beta=23.1985905136482;Gamma=133.602818972704;Ru=0.966666666666666;M"
         "ux=0;Muy=-0.666666666666667;Ri=0.143680391368245;Mix=0;Miy=0.143680391368245;Sx=0;Sy=0.1"
         ";Hx=0;Hy=1.63333333333333;Area=0.21;MinEntf=1.52315462117278;"},
        {{"Winkel rechter Winkel bei A", Eingabemodus::Winkel, "90", "45", "3"},
         "xA=0;yA=0;xB=3;yB=0;xC=0;yC=3;aa=4.24264068711929;bb=3;cc=3;Alpha=90;Beta=45;Gamma=45;Ru"
         "=2.12132034355964;Mux=1.5;Muy=1.5;Ri=0.878679656440357;Mix=0.878679656440357;Miy=0.87867"
         "9656440357;Sx=1;Sy=1;Hx=0;Hy=0;Area=4.5;MinEntf=5.79555495773441;"},
        // A text that is no number: nothing is read, nothing written.
        {{"Ecken mit Text", Eingabemodus::Punkte, "0", "0", "4", "0", "abc", "3"},
         "xA=0;yA=0;xB=4;yB=0;xC=abc;yC=3;aa=#;bb=#;cc=#;Alpha=#;Beta=#;Gamma=#;Ru=#;Mux=#;Muy=#;"
         "Ri=#;Mix=#;Miy=#;Sx=#;Sy=#;Hx=#;Hy=#;Area=#;MinEntf=#;"},
        {{"Seiten mit Text", Eingabemodus::Seiten, "3,5", "4", "5 cm"},
         "xA=#;yA=#;xB=#;yB=#;xC=#;yC=#;aa=3,5;bb=4;cc=5 "
         "cm;Alpha=#;Beta=#;Gamma=#;Ru=#;Mux=#;Muy=#;"
         "Ri=#;Mix=#;Miy=#;Sx=#;Sy=#;Hx=#;Hy=#;Area=#;MinEntf=#;"},
    };
    // Each case starts from a fresh Felder and Zustand, so nothing carries over. Written numbers
    // have up to 15 significant digits and an uppercase exponent, as xB=1.7E+308 in "Winkel b zu
    // gross", while cc there keeps its typed "1.7e308".
    for (const Fall& fall : faelle) {
        Felder f;
        // The marker is set before typing, so only fields the case types or the run writes lose
        // it; "Seiten mit Text" shows the run leaving even A and B untouched when a side text is
        // no number.
        for (const Feld& feld : FELDER) f.*feld.text = "#";
        eintippen(f, fall.eingabe);
        // RHof is not in FELDER and so is never compared; it is set empty before each run so that
        // every case runs with the same RHof text.
        f.RHof = "";
        Zustand z;
        MeldungsAufzeichner m;
        // Messages about rejected inputs go to the recorder; this test does not look at them.
        z.meldungen = &m;
        // The return value is not checked here; only the field texts are compared.
        EinlesenUndBerechnen(z, f);
        // The case name is printed on a mismatch, since the whole window is one string.
        EXPECT_EQ(alleTexte(f), fall.soll) << fall.eingabe.name;
    }
}

} // namespace
