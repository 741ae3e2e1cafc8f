// ortholux-cli: the program's scripting face, running the same computation as the window.
#include "cli_befehle.h"

#include "dokument/dokument.h"
#include "drawing/ansicht.h"
#include "pipeline/berechnen.h"
#include "text/datentext.h"
#include "ortholux_version.h"

#include <QString>
#include <QtGlobal>

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

const char* const NUTZUNG =
    "Aufruf:\n"
    "  ortholux-cli daten (--ecken XA YA XB YB XC YC | --seiten A B C | --winkel ALPHA BETA C)\n"
    "                     [--r R] [--hofstadter-r-punkt] [--csv | --csv-komma]\n"
    "  ortholux-cli daten --datei DATEI.ortholux [weitere Optionen wie oben]\n"
    "  ortholux-cli bild  (--ecken ... | --seiten ... | --winkel ... | --datei DATEI.ortholux)\n"
    "                     [--r R] --ausgabe DATEI.png|DATEI.svg|DATEI.pdf [--groesse BxH]\n"
    "                     [--dichte 1|2] [--zoom Z] [--alles] [--auswahl mnuName,...]\n"
    "                     [--gitter] [--achsen] [--texte] [--seite a4|a4quer|bild]\n"
    "                     [--dicke-linien]   (doppelt breite Linien und Punkte, größere Texte)\n"
    "  ortholux-cli etc   (--ecken ... | --seiten ... | --winkel ...) [--nummern 1-100]\n"
    "                     [--beziehungen [--punkte zentren|alle]] [--csv]\n"
    "  ortholux-cli ort   (--ecken ... | --seiten ... | --winkel ... | --datei DATEI.ortholux)\n"
    "                     --ecke A|B|C (--umkreis | --kreis MX MY R | --parallele\n"
    "                     | --gerade PX PY DX DY) --punkte NAME,NAME,... [--schritte N] --csv\n"
    "  ortholux-cli --version\n"
    "Mit --datei gelten Dreieck, r, Auswahl und Zoom des Dokuments; weitere Optionen ändern\n"
    "sie. --csv gibt die Datenübersicht als CSV aus (Abschnitt;Name;x;y;Wert, Dezimalpunkt),\n"
    "--csv-komma für Tabellenprogramme (Dezimalkomma, UTF-8 mit BOM).\n"
    "--dichte 2: das PNG in doppelter Größe und Schärfe, wie der Bildexport des Fensters.\n"
    "--seite a4|a4quer: das PDF auf A4 hoch oder quer, die Zeichnung mit Rand eingepasst.\n"
    "ort: die Ortskurven der Punkte (Namen der Datenübersicht wie H, S, FeuerbachM oder X(1)\n"
    "bis X(100)), während die Ecke die Bahn durchläuft, als CSV punkt;t;x;y; t ist auf Kreisen\n"
    "der Winkel in Grad, auf Geraden das Vielfache der Richtung im Bild.\n";

class StandardFehler : public Meldungen {
  public:
    void zeigen(const std::string& text) override { std::cerr << text << "\n"; }
};

} // namespace

int nutzungsfehler(const std::string& grund) {
    if (!grund.empty()) std::cerr << "ortholux-cli: " << grund << "\n";
    std::cerr << NUTZUNG;
    return 2;
}

bool istOption(const std::string& arg) {
    return arg.rfind("--", 0) == 0;
}

bool dreieckArgument(const std::vector<std::string>& args, size_t& i, Felder& f,
                     std::string& grund) {
    const std::string o = args[i];
    grund = "unbekanntes oder unvollständiges Argument: " + o;
    auto werte = [&](const std::vector<Eingabefeld>& ziele) {
        for (size_t k = 1; k <= ziele.size(); ++k)
            if (i + k < args.size() && istOption(args[i + k])) {
                grund = o + " erwartet " + std::to_string(ziele.size()) +
                        (ziele.size() == 1 ? " Zahl" : " Zahlen") + ", nicht die Option " +
                        args[i + k];
                return false;
            }
        if (i + ziele.size() >= args.size()) return false;
        for (Eingabefeld ziel : ziele) {
            f.*ziel = args[++i];
            if (!Lesbar(f.*ziel)) {
                grund = KeineZahlMeldung(f.*ziel, Feldname(ziel));
                return false;
            }
        }
        return true;
    };
    // The values go into the fields the mode reads, in their order.
    auto modus = [&](Eingabemodus m) {
        f.modus = m;
        return werte(Lesefelder(m));
    };
    if (o == "--ecken") return modus(Eingabemodus::Punkte);
    if (o == "--seiten") return modus(Eingabemodus::Seiten);
    if (o == "--winkel") return modus(Eingabemodus::Winkel);
    if (o == "--r") return werte({&Eingabetexte::RHof});
    return false;
}

bool dreieckRechnen(Zustand& z, Felder& f) {
    StandardFehler meldungen;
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
    if (const std::string grund = ZeichenHindernis(f); !grund.empty()) return !abgelehnt(grund);
    return dreieckRechnen(z, f);
}

int dokumentAusArgumenten(const std::vector<std::string>& args, std::optional<Figur>& dok) {
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] != "--datei") continue;
        if (i + 1 >= args.size() || istOption(args[i + 1]))
            return nutzungsfehler("--datei erwartet einen Dateinamen");
        if (dok) return nutzungsfehler("--datei darf nur einmal stehen");
        const DokumentLesung l = DokumentLaden(QString::fromStdString(args[++i]));
        if (!l.ok) {
            std::cerr << l.fehler.toStdString() << "\n";
            return 1;
        }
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
    if (dok) static_cast<Eingabetexte&>(f) = dok->eingabe;
    bool dreieck = dok.has_value(), hofRP = false, csv = false, komma = false;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--hofstadter-r-punkt") {
            hofRP = true;
            continue;
        }
        if (args[i] == "--csv" || args[i] == "--csv-komma") {
            if (csv && komma != (args[i] == "--csv-komma"))
                return nutzungsfehler("--csv und --csv-komma schließen einander aus");
            csv = true;
            komma = args[i] == "--csv-komma";
            continue;
        }
        if (args[i] == "--datei") {
            ++i;
            continue;
        }
        const bool istDreieck = args[i] != "--r";
        std::string grund;
        if (!dreieckArgument(args, i, f, grund)) return nutzungsfehler(grund);
        dreieck = dreieck || istDreieck;
    }
    if (!dreieck) return nutzungsfehler("kein Dreieck angegeben");
    // As the window: the document's Hofstadter-r point entry shows it in the overview.
    const bool hofPunkt = hofRP || (dok && dok->auswahl.ist(Kennung::mnuHofRP));
    Zustand z;
    if (!dreieckRechnen(z, f)) return 1;
    std::cout << (csv ? DatenCsv(z, hofPunkt, komma ? CsvForm::Tabelle : CsvForm::Punkt)
                      : DatenText(z, hofPunkt));
    return 0;
}

// One triangle per call: of two, the later would silently win.
std::string zweiDreiecke(const std::vector<std::string>& args) {
    std::string erstes;
    for (const std::string& a : args) {
        if (a != "--ecken" && a != "--seiten" && a != "--winkel") continue;
        const std::string wie = " – das Dreieck wird nur einmal angegeben";
        if (erstes == a) return a + " steht zweimal" + wie;
        if (!erstes.empty()) return erstes + " und " + a + " zusammen" + wie;
        erstes = a;
    }
    return "";
}

} // namespace

namespace {

// Qt's note that it falls back to its own runtime folder says nothing a caller can act on; every
// other message goes on as before.
void meldungenFiltern(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) return;
    std::cerr << qFormatLogMessage(art, ort, text).toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(meldungenFiltern);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return nutzungsfehler("");
    if (const std::string grund = zweiDreiecke(args); !grund.empty()) return nutzungsfehler(grund);
    if (args[0] == "daten") return daten(args);
    if (args[0] == "bild") return bild(argc, argv, args);
    if (args[0] == "etc") return etc(args);
    if (args[0] == "ort") return ort(args);
    if (args[0] == "--version") {
        std::cout << "Ortholux " ORTHOLUX_VERSION "\n";
        return 0;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        std::cout << NUTZUNG;
        return 0;
    }
    return nutzungsfehler("unbekannter Befehl: " + args[0]);
}
