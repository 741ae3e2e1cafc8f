// The rooms below the windows in English: the document's messages, the loci's and the command
// line's etc and ort, with the same numbers as in German; German stays as it was.
#include "dokument/dokument.h"
#include "etc/ortskurve.h"
#include "test_hilfen.h"
#include "text/meldungstext.h"
#include "text/uebersetzung.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The file name used in all document messages of this file.
const QString NAME = QStringLiteral("d.ortholux");

// A document's messages as the window shows them, in the language installed now.
TEST(Englisch, DokumentUndOrtskurvenMeldungen) {
    // QCoreApplication keeps references to argc and argv, so both must outlive app. The
    // application must exist before translations are installed.
    int argc = 1;
    char name[] = "dokument_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const struct {
        const char* text;
        const char* deutsch;
        const char* englisch;
    } faelle[] = {
        {"", "„d.ortholux“ kann nicht geöffnet werden: Die Datei ist leer.",
         "“d.ortholux” cannot be opened: The file is empty."},
        {R"({"format": "ortholux", "version": 1, "zoom": -1})",
         "„zoom“ muss eine positive Zahl bis 3.4E+38 sein.",
         "“zoom” must be a positive number up to 3.4E+38."},
        {R"({"format": "ortholux", "version": 1, "ortskurve": {"bahn": "spirale"}})",
         "„ortskurve.bahn“ muss „umkreis“, „kreis“, „parallele“ oder „gerade“ sein.",
         "“ortskurve.bahn” must be “umkreis”, “kreis”, “parallele” or “gerade”."},
        {R"({"format": "ortholux", "version": 1, "ortskurve": {"punkte": ["Q"]}})",
         "„ortskurve.punkte“ nennt den unbekannten Punkt „Q“",
         "“ortskurve.punkte” names the unknown point “Q”"},
        {R"({"format": "ortholux", "version": 7})", "(Dateiversion 7; dieses Ortholux liest",
         "(file version 7; this Ortholux reads"},
    };
    // English comes first and German after, which checks that switching back restores the German
    // texts.
    for (Sprache s : {Sprache::Englisch, Sprache::Deutsch}) {
        UebersetzungEinsetzen(s, false);
        for (const auto& f : faelle) {
            const DokumentLesung l = DokumentLesen(QByteArray(f.text), NAME);
            ASSERT_FALSE(l.ok) << f.text;
            const char* soll = s == Sprache::Englisch ? f.englisch : f.deutsch;
            EXPECT_TRUE(l.fehler.contains(QString::fromUtf8(soll))) << l.fehler.toStdString();
        }
    }

    // The loci's messages are handed on untranslated and translated where they are shown.
    Ortsanfrage a;
    // A and B coincide, so the three points form no triangle and the circumcircle path must fail.
    a.dreieck = {{0, 0}, {0, 0}, {1, 3}};
    a.ecke = 2;
    a.bahn.art = Bahnart::Umkreis;
    a.punkte = {"H"};
    const Ortskurven k = OrtskurvenBerechnen(a);
    ASSERT_EQ(k.fehler, Ortsfehler::KeinDreieck);
    const std::string deutsch =
        "Ohne Dreieck gibt es keinen Umkreis als Bahn: Diese Punkte bilden kein Dreieck!";
    // The loci result carries the German text. grund is translated only when MeldungsText is
    // called, so the same grund gives English after the switch.
    EXPECT_EQ(k.meldung, deutsch);
    EXPECT_EQ(MeldungsText(k.grund), deutsch);
    UebersetzungEinsetzen(Sprache::Englisch, false);
    EXPECT_EQ(MeldungsText(k.grund), "Without a triangle there is no circumcircle to run along: "
                                     "These points do not form a triangle!");
    a.punkte = {"Q"};
    EXPECT_EQ(MeldungsText(*OrtsEingabeMeldung(a)),
              "Unknown point “Q”: allowed are the points of the data overview (such as H, S, Mu, "
              "FeuerbachM) and X(1) to X(100).");
    // German is restored so later tests in the same process see the language they expect.
    UebersetzungEinsetzen(Sprache::Deutsch, false);
}

std::string cli(const std::string& umgebung, const std::string& args, int& status) {
    // LANGUAGE, LC_ALL, LC_MESSAGES and LANG are cleared first. Only the variables in umgebung
    // then decide the command line's language.
    return befehlAusfuehren("env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + umgebung + " " +
                                ORTHOLUX_CLI + " " + args,
                            status);
}

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
    return z;
}

// The numbers of a line: those of X(n) and the coordinates.
std::vector<std::string> zahlen(const std::string& zeile) {
    // Matches X(n) and "x = " or "y = " followed by a number, with an optional exponent. These are
    // the parts of a line that must not change with the language.
    static const std::regex zahl(R"(X\([0-9]+\)|[xy] = -?[0-9.]+(e[-+][0-9]+)?)");
    std::vector<std::string> z;
    for (auto it = std::sregex_iterator(zeile.begin(), zeile.end(), zahl);
         it != std::sregex_iterator(); ++it)
        z.push_back(it->str());
    return z;
}

// etc with its relations: the same lines with the same numbers and names of points, the words
// English, the centres by the encyclopedia's names alone.
TEST(Englisch, EtcMitBeziehungen) {
    std::string de, en;
    for (const char* punkte : {"zentren", "alle"}) {
        // The same etc call runs once with the centres alone and once with all points.
        const std::string args = std::string("etc --ecken 1 3 0 0 4 0 --nummern 1-30 "
                                             "--beziehungen --punkte ") +
                                 punkte;
        int status = -1;
        const std::string d = cli("LANG=de_DE.UTF-8", args, status);
        ASSERT_EQ(status, 0) << d;
        const std::string e = cli("LANG=en_US.UTF-8", args, status);
        ASSERT_EQ(status, 0) << e;
        // --sprache overrides the language from LANG in both directions, giving output
        // byte-identical to the other locale.
        EXPECT_EQ(cli("LANG=de_DE.UTF-8", args + " --sprache en", status), e);
        EXPECT_EQ(cli("LANG=en_US.UTF-8", args + " --sprache de", status), d);
        const std::vector<std::string> dz = zeilen(d), ez = zeilen(e);
        // Both languages give the same number of lines, so lines can be paired by index.
        ASSERT_EQ(dz.size(), ez.size());
        for (size_t i = 0; i < dz.size(); ++i) {
            EXPECT_EQ(zahlen(ez[i]), zahlen(dz[i])) << dz[i] << "\n" << ez[i];
            // Point names such as LemoineKreis stay as the data overview gives them.
            for (const char* wort : {"Gerade", " Kreis", "Kreis:", " Punkt", "Seite", "Mitte ",
                                     " und ", "nur ", "ä", "ö", "ü", "ß", "Inkreis", "Schwerpunkt"})
                EXPECT_EQ(ez[i].find(wort), std::string::npos) << ez[i];
        }
        // Each output is appended after a newline. An expected line is then found whole by
        // searching for "\n" + line + "\n".
        de += "\n" + d;
        en += "\n" + e;
    }
    for (const char* zeile :
         {"X(1)    INCENTER   x = 1.4598184865245472   y = 1.0521776337709474",
          "A relation without a note holds in every triangle: checked on this one and 4 further "
          "triangles.",
          "Lines:", "Circles:", "Parallels:", "Perpendiculars:", "Midpoints:",
          "Isogonal conjugates:", "Equal points:", "Euler line ∥ Side a (in this triangle only)",
          "Nine-point circle: X(11), Ma, Mb, Mc, Ha, Hb, Hc", "X(1) = Mi (incentre)",
          "X(3) and X(4)", "X(5) is the midpoint of X(3) and X(4)"})
        EXPECT_NE(en.find(std::string("\n") + zeile + "\n"), std::string::npos) << zeile;
    for (const char* zeile :
         {"X(1)    INCENTER (Inkreismittelpunkt)   x = 1.4598184865245472   y = "
          "1.0521776337709474",
          "Ohne Zusatz gilt eine Beziehung in jedem Dreieck: geprüft an diesem und 4 weiteren "
          "Dreiecken.",
          "Euler-Gerade ∥ Seite a (nur in diesem Dreieck)",
          "Feuerbachkreis: X(11), Ma, Mb, Mc, Ha, Hb, Hc", "X(1) = Mi (Inkreismittelpunkt)",
          "X(5) ist die Mitte von X(3) und X(4)"})
        EXPECT_NE(de.find(std::string("\n") + zeile + "\n"), std::string::npos) << zeile;

    // The equilateral triangle's sentence; the CSV is the same in both languages.
    int status = -1;
    // An equilateral triangle gets its own sentence in place of the relations.
    EXPECT_NE(cli("LANG=en_US.UTF-8", "etc --seiten 2 2 2 --beziehungen", status)
                  .find("In an equilateral triangle all centres coincide with the centre."),
              std::string::npos);
    const std::string csv = "etc --ecken 1 3 0 0 4 0 --beziehungen --punkte alle --csv";
    // CSV output is the same in both locales.
    EXPECT_EQ(cli("LANG=en_US.UTF-8", csv, status), cli("LANG=de_DE.UTF-8", csv, status));
}

// The usage errors of etc and ort and the refusals of ort, in either language.
TEST(Englisch, EtcUndOrtMeldungen) {
    // The trailing space lets each row append its own options directly.
    const std::string dreieck = "--ecken 0 0 4 0 1 3 ";
    // Each row holds the arguments, the expected exit status and one phrase per language. Usage
    // errors exit with 2 and refused loci with 1.
    const struct {
        std::string args;
        int status;
        const char* deutsch;
        const char* englisch;
    } faelle[] = {
        {"etc --r 1", 2, "kein Dreieck angegeben", "no triangle given"},
        {"etc " + dreieck + "--nummern 0", 2,
         "--nummern erwartet Nummern von 1 bis 100 wie 7, 1-20 oder 1,2,5-9",
         "--nummern expects numbers from 1 to 100 such as 7, 1-20 or 1,2,5-9"},
        {"etc " + dreieck + "--punkte manche", 2, "--punkte erwartet alle oder zentren",
         "--punkte expects alle or zentren"},
        {"ort " + dreieck + "--ecke D --umkreis --punkte H --csv", 2,
         "--ecke ist A, B oder C, nicht D", "--ecke is A, B or C, not D"},
        {"ort " + dreieck + "--umkreis --punkte H --csv", 2, "--ecke A, B oder C fehlt",
         "--ecke A, B or C is missing"},
        {"ort " + dreieck + "--ecke C --punkte H --csv", 2,
         "die Bahn fehlt: --umkreis, --kreis, --parallele oder --gerade",
         "the path is missing: --umkreis, --kreis, --parallele or --gerade"},
        {"ort " + dreieck + "--ecke C --umkreis --parallele --punkte H --csv", 2,
         "nur eine Bahn: --umkreis, --kreis, --parallele oder --gerade",
         "only one path: --umkreis, --kreis, --parallele or --gerade"},
        {"ort " + dreieck + "--ecke C --kreis 1 1 --punkte H --csv", 2, "--kreis erwartet 3 Zahlen",
         "--kreis expects 3 numbers"},
        {"ort " + dreieck + "--ecke C --kreis 1 1 x --punkte H --csv", 2,
         "„x“ in --kreis ist keine Zahl.", "“x” in --kreis is not a number."},
        {"ort " + dreieck + "--ecke C --kreis 1 1 0 --punkte H --csv", 2,
         "Der Radius der Kreisbahn muss größer als 0 sein.",
         "The radius of the circular path must be greater than 0."},
        {"ort " + dreieck + "--ecke C --umkreis --punkte Q --csv", 2,
         "Unbekannter Punkt „Q“: erlaubt sind", "Unknown point “Q”: allowed are"},
        {"ort " + dreieck + "--ecke C --umkreis --punkte H --schritte 0 --csv", 2,
         "--schritte erwartet eine ganze Zahl der Schritte von 1 bis 1000000",
         "--schritte expects a whole number of steps from 1 to 1000000"},
        {"ort " + dreieck + "--ecke C --umkreis --punkte H", 2,
         "ort gibt die Ortskurven mit --csv aus", "ort prints the loci with --csv"},
        {"ort " + dreieck + "--ecke C --umkreis --punkte H --csv --texte", 2,
         "--texte gilt nur mit --ausgabe, nicht mit --csv",
         "--texte applies only with --ausgabe, not with --csv"},
        {"ort --ecken 0 0 0 0 1 3 --ecke C --umkreis --punkte H --csv", 1,
         "Diese Punkte bilden kein Dreieck!", "These points do not form a triangle!"},
        {"ort " + dreieck + "--ecke C --gerade 0 1000 1 0 --punkte H --csv", 1,
         "Die Gerade der Bahn läuft nicht durch das Bild.",
         "The line of the path does not cross the picture."},
    };
    // Each row is run under a German and an English locale. Both runs must give the same status
    // and contain their own language's phrase.
    for (const auto& f : faelle) {
        int status = -1;
        const std::string de = cli("LANG=de_DE.UTF-8", f.args, status);
        EXPECT_EQ(status, f.status) << f.args << "\n" << de;
        EXPECT_NE(de.find(f.deutsch), std::string::npos) << f.args << "\n" << de;
        const std::string en = cli("LANG=en_US.UTF-8", f.args, status);
        EXPECT_EQ(status, f.status) << f.args << "\n" << en;
        EXPECT_NE(en.find(f.englisch), std::string::npos) << f.args << "\n" << en;
    }
}

} // namespace
