// The messages of the rooms without Qt, translated where they are shown: in the command line,
// German as before, English with the same values.
#include "core/zahlen.h"
#include "pipeline/berechnen.h"
#include "text/meldungstext.h"
#include "text/uebersetzung.h"
#include "test_hilfen.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <string>

namespace {

// The QCoreApplication lives as long as the test so that the translation installed below has an
// application to go into. Qt keeps argc and argv for that whole time, so both are locals of the
// test itself.
TEST(Meldungstext, InDerEingesetztenSprache) {
    int argc = 1;
    char name[] = "kern_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    // The Meldung is built once, before any language is installed, and rendered several times.
    // MeldungsText translates when it is called, not when the message is made, so the same value
    // reads English after the English translation goes in and German after the German one.
    const Meldung keineZahl = MeldungKeineZahl("%2", "xA");
    UebersetzungEinsetzen(Sprache::Englisch, false);
    EXPECT_EQ(MeldungsText(keineZahl), "“%2” in xA is not a number.");
    EXPECT_EQ(MeldungsText({MeldungKeinDreieck(Eingabemodus::Winkel)}),
              "These angles do not form a triangle!");
    // The word for an undefined value follows the installed language too, not only the message
    // texts.
    EXPECT_EQ(KernText(UNDEFINIERT), QStringLiteral("undefined"));
    UebersetzungEinsetzen(Sprache::Deutsch, false);
    // With German installed, MeldungsText must give exactly what Deutsch gives for the same
    // message.
    EXPECT_EQ(MeldungsText(keineZahl), Deutsch(keineZahl));
    EXPECT_EQ(KernText(UNDEFINIERT), QStringLiteral("undefiniert"));
}

// Each case runs the command-line program twice under the same German locale, once plain and once
// with --sprache en. Any difference in language can therefore come only from the option.
TEST(Meldungstext, KommandozeileInBeidenSprachen) {
    QTemporaryDir ordner;
    // The bild cases need an output path. It lies in a temporary folder that is removed when
    // ordner goes out of scope.
    const std::string bild = " --ausgabe " + ordner.filePath(QStringLiteral("b.png")).toStdString();
    const struct {
        std::string args;
        const char* deutsch;
        const char* englisch;
    } faelle[] = {
        {"daten --ecken 0 0 0 0 0 0", "Diese Punkte bilden kein Dreieck!",
         "These points do not form a triangle!"},
        {"daten --seiten 1 1 5", "Diese Seiten bilden kein Dreieck!",
         "These sides do not form a triangle!"},
        {"daten --winkel 100 100 3", "Diese Winkel bilden kein Dreieck!",
         "These angles do not form a triangle!"},
        {"daten --ecken a 0 1 0 0 1", "„a“ in xA ist keine Zahl.", "“a” in xA is not a number."},
        {"bild --ecken 0 0 4 0 0 3 --zoom x" + bild, "„x“ in --zoom ist keine Zahl.",
         "“x” in --zoom is not a number."},
        {"bild --ecken 0 0 4 0 0 3 --zoom -1" + bild,
         "--zoom muss eine positive Zahl bis 3.4E+38 sein.",
         "--zoom must be a positive number up to 3.4E+38."},
        {"bild --ecken 0 0 1e301 0 0 1" + bild,
         "Die Zahl „1e301“ ist zu groß zum Zeichnen: Ecken und Seiten dürfen dem Betrag nach "
         "höchstens 1E+300 sein.",
         "The number “1e301” is too large to draw: vertices and sides may be at most 1E+300 in "
         "absolute value."},
        {"bild --ecken 0 0 1e-308 0 0 1e-308" + bild,
         "Das Dreieck kann nicht gezeichnet werden: seine Zahlen sind für den Bildausschnitt zu "
         "klein.",
         "The triangle cannot be drawn: its numbers are too small for the picture area."},
    };
    for (const auto& f : faelle) {
        int deStatus = -1, enStatus = -1;
        // LANGUAGE and LC_ALL are removed first so that LANG alone sets the locale.
        const std::string de = befehlAusfuehren(
            "env -u LANGUAGE -u LC_ALL LANG=de_DE.UTF-8 " ORTHOLUX_CLI " " + f.args, deStatus);
        const std::string en = befehlAusfuehren(
            "env -u LANGUAGE -u LC_ALL LANG=de_DE.UTF-8 " ORTHOLUX_CLI " --sprache en " + f.args,
            enStatus);
        // Every case is an error. The English run must end with the same non-zero status as the
        // German one, so the language changes the text only.
        EXPECT_NE(deStatus, 0) << f.args;
        EXPECT_EQ(enStatus, deStatus) << f.args;
        EXPECT_NE(de.find(f.deutsch), std::string::npos) << f.args << "\n" << de;
        EXPECT_NE(en.find(f.englisch), std::string::npos) << f.args << "\n" << en;
    }
}

} // namespace
