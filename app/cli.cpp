// ortholux-cli: the program's scripting face, running the same computation as the window.
#include "cli_befehle.h"

#include "dokument/dokument.h"
#include "drawing/ansicht.h"
#include "pipeline/berechnen.h"
#include "text/datentext.h"
#include "text/meldungstext.h"
#include "text/uebersetzung.h"
#include "ortholux_version.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <clocale>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The usage text, kept untranslated under the context "Kommandozeile" and translated only when
// printed, so it follows whichever language main installs; usage errors print it to standard error
// and --help prints it to standard output.
const char* const NUTZUNG = QT_TRANSLATE_NOOP(
    "Kommandozeile",
    "Aufruf:\n"
    "  ortholux-cli daten (--ecken XA YA XB YB XC YC | --seiten A B C | --winkel ALPHA BETA C)\n"
    "                     [--r R] [--hofstadter-r-punkt] [--csv | --csv-komma]\n"
    "  ortholux-cli daten --datei DATEI.ortholux [weitere Optionen wie oben]\n"
    "  ortholux-cli bild  (--ecken ... | --seiten ... | --winkel ... | --datei DATEI.ortholux)\n"
    "                     [--r R] --ausgabe DATEI.png|DATEI.svg|DATEI.pdf [--groesse BxH]\n"
    "                     [--dichte 1|2] [--zoom Z] [--alles] [--auswahl mnuName,...]\n"
    "                     [--gitter] [--achsen] [--texte] [--seite a4|a4quer|bild]\n"
    "                     [--dicke-linien]   (doppelt breite Linien und Punkte, größere Texte)\n"
    "  ortholux-cli etc   (--ecken ... | --seiten ... | --winkel ... | --datei DATEI.ortholux)\n"
    "                     [--nummern 1-100] [--beziehungen [--punkte zentren|alle]] [--csv]\n"
    "  ortholux-cli ort   (--ecken ... | --seiten ... | --winkel ... | --datei DATEI.ortholux)\n"
    "                     --ecke A|B|C (--umkreis | --kreis MX MY R | --parallele\n"
    "                     | --gerade PX PY DX DY) --punkte NAME,NAME,... [--schritte N]\n"
    "                     [--groesse BxH] [--zoom Z] (--csv | --ausgabe DATEI.png|DATEI.svg|\n"
    "                     DATEI.pdf [--dichte 1|2] [--alles] [--auswahl mnuName,...] [--gitter]\n"
    "                     [--achsen] [--texte] [--seite a4|a4quer|bild] [--dicke-linien])\n"
    "  ortholux-cli --version\n"
    "--sprache de|en: die Sprache der Ausgabe, Deutsch oder Englisch; ohne sie gilt die Locale.\n"
    "Mit --datei gelten Dreieck, r, Auswahl und Zoom des Dokuments; weitere Optionen ändern\n"
    "sie. --csv gibt die Datenübersicht als CSV aus (Abschnitt;Name;x;y;Wert, Dezimalpunkt),\n"
    "--csv-komma für Tabellenprogramme (Dezimalkomma, UTF-8 mit BOM).\n"
    "--dichte 2: das PNG in doppelter Größe und Schärfe, wie der Bildexport des Fensters.\n"
    "--seite a4|a4quer: das PDF auf A4 hoch oder quer, die Zeichnung mit Rand eingepasst.\n"
    "etc: die Koordinaten mit so vielen Stellen (15 bis 17), dass sie wieder gelesen genau\n"
    "dieselbe Zahl ergeben. --beziehungen: Geraden, Kreise, Parallelen, Senkrechte, Mitten und\n"
    "isogonale Paare unter den Zentren, mit --punkte alle auch unter den Punkten des Programms.\n"
    "ort: die Ortskurven der Punkte (Namen der Datenübersicht wie H, S, FeuerbachM oder X(1)\n"
    "bis X(100)), während die Ecke die Bahn durchläuft, als CSV punkt;t;x;y (t ist auf Kreisen\n"
    "der Winkel in Grad, auf Geraden das Vielfache der Richtung im Bild) oder mit --ausgabe\n"
    "gezeichnet wie von bild, jede Kurve mit ihrem Namen. Mit --datei gelten auch Ecke, Bahn\n"
    "und Punkte der Ortskurven des Dokuments, und bild zeichnet sie, wenn sie eingeschaltet "
    "sind.\n");

// A message sink that writes every message as one line on standard error; melden turns a
// structured Meldung into text with MeldungsText and hands it to zeigen.
class StandardFehler : public Meldungen {
  public:
    void zeigen(const std::string& text) override { std::cerr << text << "\n"; }
    void melden(const Meldung& m) override { zeigen(MeldungsText(m)); }
};

} // namespace

// Translates text in the context "Kommandozeile", then fills %1 to %9 from werte. For example "%1
// erwartet %2 Zahl" with {"--r", "1"} gives "--r erwartet 1 Zahl". Only one digit follows a %, so
// "%10" becomes the first value and then "0".
std::string uebersetzt(const char* text, const std::vector<std::string>& werte) {
    const QString t = QCoreApplication::translate("Kommandozeile", text);
    // In one pass, so that a value holding "%2" stays as it is.
    QString aus;
    for (qsizetype i = 0; i < t.size(); ++i) {
        // n is the next character's digit value, or -1 at the end of the text or after a
        // non-digit; a % before %0, or before a number larger than werte.size(), is copied as it
        // stands.
        const qsizetype n = i + 1 < t.size() ? t[i + 1].digitValue() : -1;
        if (t[i] == u'%' && n >= 1 && n <= static_cast<qsizetype>(werte.size())) {
            aus += QString::fromStdString(werte[n - 1]);
            // Skips the digit just used, so it is not copied as well.
            ++i;
        } else
            aus += t[i];
    }
    return aus.toStdString();
}

// Exit status 2 marks a usage error, apart from 1 for input that was read but refused. An empty
// grund prints the usage text alone.
int nutzungsfehler(const std::string& grund) {
    if (!grund.empty()) std::cerr << "ortholux-cli: " << grund << "\n";
    std::cerr << uebersetzt(NUTZUNG);
    return 2;
}

// Only a leading "--" counts, so "-5" passes as a value; "-h" is not an option by this test
// either.
bool istOption(const std::string& arg) {
    return arg.rfind("--", 0) == 0;
}

bool dreieckArgument(const std::vector<std::string>& args, size_t& i, Felder& f,
                     std::string& grund) {
    const std::string o = args[i];
    // Preset reason: every false return that gives no more specific cause, such as an unknown
    // option or too few values, reports this one.
    grund = uebersetzt(
        QT_TRANSLATE_NOOP("Kommandozeile", "unbekanntes oder unvollständiges Argument: %1"), {o});
    auto werte = [&](const std::vector<Eingabefeld>& ziele) {
        // Checks only the following arguments that exist, and names the option standing where a
        // number is due.
        for (size_t k = 1; k <= ziele.size(); ++k)
            if (i + k < args.size() && istOption(args[i + k])) {
                grund = uebersetzt(
                    ziele.size() == 1
                        ? QT_TRANSLATE_NOOP("Kommandozeile",
                                            "%1 erwartet %2 Zahl, nicht die Option %3")
                        : QT_TRANSLATE_NOOP("Kommandozeile",
                                            "%1 erwartet %2 Zahlen, nicht die Option %3"),
                    {o, std::to_string(ziele.size()), args[i + k]});
                return false;
            }
        // Too few values: with 5 arguments, i = 2 and three values due, indices 3 to 5 are needed,
        // and 2 + 3 >= 5 refuses it.
        if (i + ziele.size() >= args.size()) return false;
        for (Eingabefeld ziel : ziele) {
            // ++i leaves i on the last value consumed, so the caller's loop increment moves past
            // it. Fields read before a value that fails keep their new text.
            f.*ziel = args[++i];
            if (!Lesbar(f.*ziel)) {
                grund = MeldungsText(MeldungKeineZahl(f.*ziel, Feldname(ziel)));
                return false;
            }
        }
        return true;
    };
    // The values go into the fields the mode reads, in their order.
    auto modus = [&](Eingabemodus m) {
        // The mode is set before its values are checked, so it changes even when the values fail.
        f.modus = m;
        return werte(Lesefelder(m));
    };
    if (o == "--ecken") return modus(Eingabemodus::Punkte);
    if (o == "--seiten") return modus(Eingabemodus::Seiten);
    if (o == "--winkel") return modus(Eingabemodus::Winkel);
    // --r fills only the r field and leaves the input mode as it was.
    if (o == "--r") return werte({&Eingabetexte::RHof});
    return false;
}

bool dreieckRechnen(Zustand& z, Felder& f) {
    StandardFehler meldungen;
    // The sink lives on this stack frame, so z may point at it only for the call; resetting it
    // afterwards keeps z from holding a pointer to a destroyed object.
    z.meldungen = &meldungen;
    const bool ok = EinlesenUndBerechnen(z, f);
    z.meldungen = nullptr;
    return ok;
}

int abgelehnt(const std::string& grund) {
    std::cerr << grund << "\n";
    return 1;
}

bool zeichenbarRechnen(Zustand& z, Felder& f) {
    if (const std::optional<Meldung> grund = MeldungZeichenHindernis(f))
        return !abgelehnt(MeldungsText(*grund));
    return dreieckRechnen(z, f);
}

int dokumentAusArgumenten(const std::vector<std::string>& args, std::optional<Figur>& dok) {
    // Index 0 is the command, so the scan starts at 1. The document is read before the other
    // options so they can override it.
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] != "--datei") continue;
        if (i + 1 >= args.size() || istOption(args[i + 1]))
            return nutzungsfehler(uebersetzt(
                QT_TRANSLATE_NOOP("Kommandozeile", "--datei erwartet einen Dateinamen")));
        // A second --datei is caught only when it is reached, after the first file has already
        // been read.
        if (dok)
            return nutzungsfehler(
                uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile", "--datei darf nur einmal stehen")));
        // ++i moves onto the file name, so the loop does not look at it again.
        const DokumentLesung l = DokumentLaden(QString::fromStdString(args[++i]));
        if (!l.ok) {
            std::cerr << l.fehler.toStdString() << "\n";
            return 1;
        }
        // Hints do not stop the read; they go to standard error and the document is used.
        for (const QString& h : l.hinweise) std::cerr << h.toStdString() << "\n";
        dok = l.figur;
    }
    return 0;
}

namespace {

int daten(const std::vector<std::string>& args) {
    std::optional<Figur> dok;
    if (const int status = dokumentAusArgumenten(args, dok)) return status;
    Felder f;
    // Copies only the document's input texts into f, so a command-line value replaces just the
    // fields it names.
    if (dok) static_cast<Eingabetexte&>(f) = dok->eingabe;
    // With a document, the triangle counts as given even without --ecken, --seiten or --winkel.
    bool dreieck = dok.has_value(), hofRP = false, csv = false, komma = false;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--hofstadter-r-punkt") {
            hofRP = true;
            continue;
        }
        if (args[i] == "--csv" || args[i] == "--csv-komma") {
            // Repeating the same CSV flag is allowed; mixing them is not. After --csv, a
            // --csv-komma finds komma false against true and is refused.
            if (csv && komma != (args[i] == "--csv-komma"))
                return nutzungsfehler(uebersetzt(QT_TRANSLATE_NOOP(
                    "Kommandozeile", "--csv und --csv-komma schließen einander aus")));
            csv = true;
            komma = args[i] == "--csv-komma";
            continue;
        }
        if (args[i] == "--datei") {
            // The file name was read already by dokumentAusArgumenten.
            ++i;
            continue;
        }
        // Taken before dreieckArgument moves i on. --r alone does not make a triangle.
        const bool istDreieck = args[i] != "--r";
        std::string grund;
        if (!dreieckArgument(args, i, f, grund)) return nutzungsfehler(grund);
        dreieck = dreieck || istDreieck;
    }
    if (!dreieck) return nutzungsfehler(uebersetzt(KEIN_DREIECK));
    // As the window: the document's Hofstadter-r point entry shows it in the overview.
    const bool hofPunkt = hofRP || (dok && dok->auswahl.ist(Kennung::mnuHofRP));
    Zustand z;
    if (!dreieckRechnen(z, f)) return 1;
    // --csv-komma selects CsvForm::Tabelle, and plain --csv selects CsvForm::Punkt.
    std::cout << (csv ? DatenCsv(z, hofPunkt, komma ? CsvForm::Tabelle : CsvForm::Punkt)
                      : DatenText(z, hofPunkt));
    return 0;
}

// One triangle per call: of two, the later would silently win.
std::string zweiDreiecke(const std::vector<std::string>& args) {
    std::string erstes;
    // Only the flag names are compared, so --ecken together with --datei is allowed and the flag
    // overrides the document's triangle.
    for (const std::string& a : args) {
        if (a != "--ecken" && a != "--seiten" && a != "--winkel") continue;
        // The same flag twice gets its own message. Two different flags, such as --seiten and then
        // --winkel, name both.
        if (erstes == a)
            return uebersetzt(
                QT_TRANSLATE_NOOP("Kommandozeile",
                                  "%1 steht zweimal – das Dreieck wird nur einmal angegeben"),
                {a});
        if (!erstes.empty())
            return uebersetzt(
                QT_TRANSLATE_NOOP("Kommandozeile",
                                  "%1 und %2 zusammen – das Dreieck wird nur einmal angegeben"),
                {erstes, a});
        erstes = a;
    }
    return "";
}

} // namespace

namespace {

// Qt's note that it falls back to its own runtime folder says nothing a caller can act on; every
// other message goes on as before.
void meldungenFiltern(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    // Drops only messages that begin with this prefix.
    if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) return;
    // qFormatLogMessage applies Qt's configured message pattern to every message that is kept.
    std::cerr << qFormatLogMessage(art, ort, text).toStdString() << '\n';
}

// --sprache and its value, taken out of args wherever they stand. `fehler`: why it cannot be
// read, translated once the language is installed.
struct Sprachwahl {
    // Empty when --sprache is not given; the caller then uses the environment's language.
    std::optional<Sprache> sprache;
    const char* fehler = nullptr;
    // The value as given, kept to fill %1 in the error message.
    std::string wert;
};

Sprachwahl spracheLesen(std::vector<std::string>& args) {
    Sprachwahl w;
    // Starts at index 0, so --sprache may stand even before the command.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--sprache") continue;
        // The first pair was already erased, so finding another --sprache means it was given
        // twice.
        if (w.sprache) {
            w.fehler = QT_TRANSLATE_NOOP("Kommandozeile", "--sprache darf nur einmal stehen");
            return w;
        }
        // With no value after it, an empty text goes to SpracheAusKuerzel.
        w.wert = i + 1 < args.size() ? args[i + 1] : "";
        w.sprache = SpracheAusKuerzel(w.wert);
        if (!w.sprache) {
            w.fehler = QT_TRANSLATE_NOOP("Kommandozeile", "--sprache ist de oder en, nicht „%1“");
            return w;
        }
        // Erasing both the option and its value lets main read args[0] as the command.
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i + 2));
        // Looks again at the element that now sits at i. At i = 0 the unsigned i wraps, and the
        // loop's ++i brings it back to 0.
        --i;
    }
    return w;
}

// Pictures need QtGui, in the offscreen platform when nothing else is asked for; everything else
// needs no more than the translations.
std::unique_ptr<QCoreApplication> anwendung(int& argc, char** argv, bool bild) {
    std::unique_ptr<QCoreApplication> app;
    if (bild) {
        // Set only when unset, so a platform the user chose is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else
        app = std::make_unique<QCoreApplication>(argc, argv);
    // Qt adopts the user's locale; the number reader and forms expect the point.
    std::setlocale(LC_NUMERIC, "C");
    return app;
}

} // namespace

int main(int argc, char** argv) {
    // Installed before the application is built, so messages from its construction are filtered
    // too.
    qInstallMessageHandler(meldungenFiltern);
    // The program name is left out, so args[0] is the command.
    std::vector<std::string> args(argv + 1, argv + argc);
    // --sprache is taken out before the command is looked at, wherever it stands.
    const Sprachwahl wahl = spracheLesen(args);
    // ort draws too, with --ausgabe.
    const auto app =
        anwendung(argc, argv, !args.empty() && (args[0] == "bild" || args[0] == "ort"));
    // Translations are installed before any output, so even the --sprache error appears in the
    // environment's language.
    UebersetzungEinsetzen(wahl.sprache.value_or(SpracheAusUmgebung()), false);
    if (wahl.fehler) return nutzungsfehler(uebersetzt(wahl.fehler, {wahl.wert}));
    // No command at all: the usage text alone, with status 2.
    if (args.empty()) return nutzungsfehler("");
    // Checked once here for every command, before dispatching.
    if (const std::string grund = zweiDreiecke(args); !grund.empty()) return nutzungsfehler(grund);
    if (args[0] == "daten") return daten(args);
    if (args[0] == "bild") return bild(args);
    if (args[0] == "etc") return etc(args);
    if (args[0] == "ort") return ort(args);
    if (args[0] == "--version") {
        // ORTHOLUX_VERSION is joined with the adjacent string literals at compile time.
        std::cout << "Ortholux " ORTHOLUX_VERSION "\n";
        return 0;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        // Help goes to standard output with status 0, unlike a usage error.
        std::cout << uebersetzt(NUTZUNG);
        return 0;
    }
    return nutzungsfehler(
        uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile", "unbekannter Befehl: %1"), {args[0]}));
}
