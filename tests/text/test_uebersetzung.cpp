// The English translation: complete in its .ts, installed and replaced at run time, and the
// command line's data overview in both languages with the same numbers.
#include "text/datentext.h"
#include "text/uebersetzung.h"
#include "test_hilfen.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One message of a .ts file: the context name, the source text, its translation and the
// translation's type attribute. The type is empty when the translation is finished.
struct Eintrag {
    QString kontext, quelle, uebersetzung, art;
};

// Reads the file as a stream. A name element sets the context for the messages after it, each
// message element opens a new entry, and the following source and translation elements fill that
// last entry. A file that cannot be opened is only recorded as a test failure, and the reading
// goes on.
std::vector<Eintrag> tsLesen(const QString& pfad) {
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
    QXmlStreamReader xml(&datei);
    std::vector<Eintrag> eintraege;
    QString kontext;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") kontext = xml.readElementText();
        if (xml.name() == u"message") eintraege.push_back({kontext, {}, {}, {}});
        if (xml.name() == u"source") eintraege.back().quelle = xml.readElementText();
        if (xml.name() == u"translation") {
            // The type attribute is taken before readElementText, because that call moves the
            // reader past the element.
            eintraege.back().art = xml.attributes().value(QStringLiteral("type")).toString();
            eintraege.back().uebersetzung = xml.readElementText();
        }
    }
    // Reaching the end without an error means the whole file was well-formed XML.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return eintraege;
}

// The blanks and line breaks at the start or the end.
std::string rand(const QString& t, bool vorn) {
    // Both patterns are anchored and always match, possibly empty. For example, "  Wert\n" gives "
    // " at the front and "\n" at the end.
    static const QRegularExpression anfang(QStringLiteral("^\\s*")), ende(QStringLiteral("\\s*$"));
    return (vorn ? anfang : ende).match(t).captured().toStdString();
}

// A multiset, so counts matter but order does not. "%2 of %1" matches "%1 … %2", while "%1 %1"
// does not match "%1". Only one digit follows the %, so %10 counts as %1.
std::multiset<std::string> platzhalter(const QString& t) {
    std::multiset<std::string> p;
    static const QRegularExpression muster(QStringLiteral("%\\d"));
    for (auto it = muster.globalMatch(t); it.hasNext();)
        p.insert(it.next().captured().toStdString());
    return p;
}

// Finished, not empty, and framed as the source: the blanks that align the overview's columns
// and the line breaks that end a message, and the same %1, %2, ... for the values.
TEST(Uebersetzung, JederTextIstFertigUndGleichGerahmt) {
    const std::vector<Eintrag> eintraege = tsLesen(QStringLiteral(ORTHOLUX_TS));
    // The lower bound catches a file that reads as almost empty, where the loop below would check
    // next to nothing.
    EXPECT_GT(eintraege.size(), 100u);
    for (const Eintrag& e : eintraege) {
        const std::string wo = (e.kontext + QStringLiteral(": ") + e.quelle).toStdString();
        // Linguist marks unfinished, vanished or obsolete messages through this attribute. Any
        // value at all fails.
        EXPECT_TRUE(e.art.isEmpty()) << e.art.toStdString() << " – " << wo;
        EXPECT_FALSE(e.uebersetzung.trimmed().isEmpty()) << wo;
        EXPECT_EQ(rand(e.uebersetzung, true), rand(e.quelle, true)) << wo;
        EXPECT_EQ(rand(e.uebersetzung, false), rand(e.quelle, false)) << wo;
        EXPECT_EQ(platzhalter(e.uebersetzung), platzhalter(e.quelle)) << wo;
    }
}

// The language changes while the program runs: each call takes back what the one before put in,
// Qt's German texts as well.
TEST(Uebersetzung, WechseltZurLaufzeit) {
    int argc = 1;
    char name[] = "kern_tests";
    char* argv[] = {name, nullptr};
    // The application must exist before translations can be installed and looked up.
    QCoreApplication app(argc, argv);
    const auto titel = [] {
        return QCoreApplication::translate("Datenuebersicht", "DATEN DES DREIECKS:");
    };
    const auto qtKnopf = [] { return QCoreApplication::translate("QFileDialog", "File &name:"); };
    // Whether Qt's own German catalogue is available here. Without it, the German Qt button check
    // is skipped.
    const bool qtDeutsch = [] {
        QTranslator t;
        return t.load(QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }();

    // The second argument decides whether Qt's own texts are switched as well. With true, the
    // German call turns the Qt button German, and the English call turns it back.
    UebersetzungEinsetzen(Sprache::Englisch, true);
    EXPECT_EQ(EingesetzteSprache(), Sprache::Englisch);
    EXPECT_EQ(titel(), QStringLiteral("TRIANGLE DATA:"));
    EXPECT_EQ(qtKnopf(), QStringLiteral("File &name:"));
    UebersetzungEinsetzen(Sprache::Deutsch, true);
    EXPECT_EQ(EingesetzteSprache(), Sprache::Deutsch);
    EXPECT_EQ(titel(), QStringLiteral("DATEN DES DREIECKS:"));
    if (qtDeutsch) {
        EXPECT_EQ(qtKnopf(), QStringLiteral("Datei&name:"));
    }
    UebersetzungEinsetzen(Sprache::Englisch, true);
    EXPECT_EQ(titel(), QStringLiteral("TRIANGLE DATA:"));
    EXPECT_EQ(qtKnopf(), QStringLiteral("File &name:"));
    // DatenText itself reads the installed language, so its first line is the English title.
    EXPECT_EQ(DatenText(rechne({0, 0}, {7, 0}, {2, 5}), false).rfind("TRIANGLE DATA:\n", 0), 0u);
    UebersetzungEinsetzen(Sprache::Deutsch, false);
    // With false, Qt's texts are left alone. The English Qt text from the call before stays in
    // place, and no German Qt catalogue is added.
    EXPECT_EQ(qtKnopf(), QStringLiteral("File &name:"));
}

// All four locale variables are removed before umgebung is applied, so only umgebung decides the
// language. An empty umgebung runs with no locale at all.
std::string cli(const std::string& umgebung, const std::string& args, int& status) {
    return befehlAusfuehren("env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + umgebung + " " +
                                ORTHOLUX_CLI + " " + args,
                            status);
}

std::vector<std::string> zeilenVon(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
    return z;
}

// The values of a line: what follows an opening parenthesis, a bar or an equals sign.
std::vector<std::string> werte(const std::string& zeile) {
    // Each match is a number, optionally with an exponent, or the undefined word, after "(", "|"
    // or "=". For "   Mu ( 3.5 |  1.5)     Ru =  undefined" the result is "3.5", "1.5",
    // "undefiniert". The English word is mapped to the German one so that lines in both languages
    // compare.
    static const std::regex wert(R"([(|=]\s*(-?[0-9.]+(E[-+][0-9]+)?|undefiniert|undefined))");
    std::vector<std::string> w;
    for (auto it = std::sregex_iterator(zeile.begin(), zeile.end(), wert);
         it != std::sregex_iterator(); ++it)
        w.push_back((*it)[1] == "undefined" ? "undefiniert" : (*it)[1].str());
    return w;
}

struct Fall {
    const char* args;
    Zustand zustand;
    bool hofstadterRPunkt;
};

// Each case pairs the command-line arguments with the same triangle computed in-process, whose
// German overview is the expected output. The three cases are a triangle with Hofstadter r and its
// point, an equilateral one with undefined values, and one with very large coordinates.
std::vector<Fall> faelle() {
    return {{"daten --ecken 0 0 7 0 2 5 --r 0.5 --hofstadter-r-punkt",
             rechne({0, 0}, {7, 0}, {2, 5}, "0.5"), true},
            // Undefined values: the second Fermat point, the Lester and Parry circles.
            {"daten --ecken 0 0 2 0 1 1.7320508075688772",
             rechne({0, 0}, {2, 0}, {1, std::sqrt(3.0)}), false},
            {"daten --ecken -1E6 3 1E6 2 0 7E5", rechne({-1e6, 3}, {1e6, 2}, {0, 7e5}), false}};
}

// German is today's overview to the byte, from the locale and from --sprache; the locales that
// are not German, and --sprache en, give the English one: other words, the same numbers in the
// same form.
TEST(Uebersetzung, DatenuebersichtDerKommandozeileInBeidenSprachen) {
    for (const Fall& f : faelle()) {
        const std::string deutsch = DatenText(f.zustand, f.hofstadterRPunkt);
        int status = -1;
        // German comes from a German locale, from the C locale, from no locale at all and from an
        // Austrian LC_ALL. It also comes when LANGUAGE=de stands beside an English LANG, so
        // LANGUAGE outweighs LANG.
        for (const char* umgebung : {"LANG=de_DE.UTF-8", "LANG=C.UTF-8", "", "LC_ALL=de_AT",
                                     "LANG=en_US.UTF-8 LANGUAGE=de"}) {
            EXPECT_EQ(cli(umgebung, f.args, status), deutsch) << umgebung << " " << f.args;
            EXPECT_EQ(status, 0);
        }
        // --sprache de outweighs an English locale.
        EXPECT_EQ(cli("LANG=en_US.UTF-8", std::string("--sprache de ") + f.args, status), deutsch);

        const std::string englisch = cli("LANG=en_US.UTF-8", f.args, status);
        EXPECT_EQ(status, 0);
        // --sprache is accepted after the command's own options too.
        EXPECT_EQ(cli("LANG=de_DE.UTF-8", std::string(f.args) + " --sprache en", status), englisch);
        EXPECT_EQ(cli("LANG=fr_FR.UTF-8", f.args, status), englisch);
        EXPECT_EQ(englisch.rfind("TRIANGLE DATA:\n", 0), 0u) << englisch;
        const auto de = zeilenVon(deutsch), en = zeilenVon(englisch);
        // Equal line counts let the lines pair by index, so each English line must carry the same
        // values as its German twin.
        ASSERT_EQ(de.size(), en.size()) << f.args;
        for (size_t i = 0; i < de.size(); ++i) {
            EXPECT_EQ(werte(en[i]), werte(de[i])) << de[i] << "\n" << en[i];
            // A German word or umlaut left in an English line means an untranslated text.
            for (const char* deutschesWort : {"Punkt", "Kreis", "Zentrum", "undefiniert", "Seite",
                                              "Winkel", " und ", "ä", "ö", "ü", "Ä", "Ö", "ß"})
                EXPECT_EQ(en[i].find(deutschesWort), std::string::npos) << en[i];
        }
    }
}

// The command line's own messages follow the language too; a wrong --sprache is a usage error.
TEST(Uebersetzung, MeldungenDerKommandozeile) {
    const struct {
        const char* umgebung;
        const char* args;
        int status;
        const char* meldung;
    } faelle[] = {
        {"LANG=en_US.UTF-8", "", 2, "Usage:\n  ortholux-cli daten"},
        {"LANG=de_DE.UTF-8", "--sprache en --help", 0, "Usage:\n"},
        {"LANG=en_US.UTF-8", "--sprache de", 2, "Aufruf:\n"},
        {"LANG=en_US.UTF-8", "zeichne", 2, "ortholux-cli: unknown command: zeichne\nUsage:"},
        {"", "daten --r 1", 2, "ortholux-cli: kein Dreieck angegeben\nAufruf:"},
        {"LANG=en_GB.UTF-8", "daten --r 1", 2, "ortholux-cli: no triangle given\nUsage:"},
        {"", "--sprache en daten --seiten 3 4 --r 1", 2,
         "--seiten expects 3 numbers, not the option --r"},
        {"", "--sprache en bild --seiten 3 4 5", 2,
         "--ausgabe FILE.png, FILE.svg or FILE.pdf is missing"},
        {"", "--sprache en bild --seiten 3 4 5 --groesse 9x --ausgabe a.png", 2,
         "“9x” in --groesse is no size like 1600x900"},
        {"", "--sprache en daten --ecken 0 0 1 0 0 1 --seiten 3 4 5", 2,
         "--ecken and --seiten together – the triangle is given only once"},
        {"", "--sprache fr daten --seiten 3 4 5", 2, "--sprache ist de oder en, nicht „fr“"},
        {"LANG=en_US.UTF-8", "daten --seiten 3 4 5 --sprache", 2, "--sprache is de or en, not “”"},
        {"", "--sprache en daten --seiten 3 4 5 --sprache de", 2,
         "--sprache may be given only once"},
    };
    for (const auto& f : faelle) {
        int status = -1;
        const std::string aus = cli(f.umgebung, f.args, status);
        EXPECT_EQ(status, f.status) << f.args;
        EXPECT_NE(aus.find(f.meldung), std::string::npos) << f.args << "\n" << aus;
    }
}

} // namespace
