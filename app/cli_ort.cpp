// `ortholux-cli ort`: the loci of named points while one vertex runs along a path, as CSV or
// drawn.
#include "cli_befehle.h"

#include "core/zahlen.h"
#include "drawing/ansicht.h"
#include "drawing/punktkurven.h"
#include "etc/ortskurve.h"
#include "text/meldungstext.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace {

// n numbers after option args[i], as fields are read. Empty: read; else why not.
std::string zahlenLesen(const std::vector<std::string>& args, size_t& i, double* werte, size_t n) {
    // Copied before i moves on, so that each message names the option and not a number.
    const std::string o = args[i];
    for (size_t k = 0; k < n; ++k) {
        // Stops at the end of args or at the next option; the message states how many numbers are
        // needed, not how many were found, so "--kreis 1 2 --csv" fails at k = 2 with "erwartet 3
        // Zahlen".
        if (i + 1 >= args.size() || istOption(args[i + 1]))
            return n == 1
                       ? uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile", "%1 erwartet 1 Zahl"), {o})
                       : uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile", "%1 erwartet %2 Zahlen"),
                                    {o, std::to_string(n)});
        // Advancing i here leaves the caller's loop just past the last number read.
        std::string t = args[++i];
        // On a bad word the values read so far stay in werte, but the caller ignores them once a
        // reason is returned.
        if (!Lesbar(t)) return MeldungsText(MeldungKeineZahl(t, o));
        werte[k] = ZahlLesen(KommaPunkt(t));
    }
    // An empty reason means all n numbers were read.
    return "";
}

std::string csvZahl(double v) {
    return ZahlText(v, '.', 17);
}

} // namespace

int ort(const std::vector<std::string>& args) {
    std::optional<Figur> dok;
    // A nonzero status from reading the document ends the command at once.
    if (const int status = dokumentAusArgumenten(args, dok)) return status;
    Felder f;
    // The document's input texts go first, so triangle options parsed later overwrite them field
    // by field.
    if (dok) static_cast<Eingabetexte&>(f) = dok->eingabe;
    bool dreieck = dok.has_value(), csv = false;
    Ortsanfrage a;
    // -1 means no --ecke was given; the document may fill it in, otherwise the check after the
    // loop rejects it.
    a.ecke = -1;
    // These flags record what the options gave, so that the document fills in only what is still
    // missing.
    bool bahn = false, punkte = false;
    Bildwunsch w;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string o = args[i];
        const bool hatWert = i + 1 < args.size() && !istOption(args[i + 1]);
        const bool istBahn =
            o == "--umkreis" || o == "--kreis" || o == "--parallele" || o == "--gerade";
        // A second path option is rejected before it is parsed, whichever two are combined.
        if (istBahn && bahn)
            return nutzungsfehler(uebersetzt(QT_TRANSLATE_NOOP(
                "Kommandozeile", "nur eine Bahn: --umkreis, --kreis, --parallele oder --gerade")));
        if (o == "--datei") {
            // Only the file name is skipped; the document was already read above.
            ++i;
        } else if (o == "--csv") {
            csv = true;
        } else if (o == "--ecke") {
            // Without a value e stays empty and the shorter message is chosen.
            const std::string e = hatWert ? args[++i] : "";
            if (e != "A" && e != "B" && e != "C")
                return nutzungsfehler(
                    e.empty()
                        ? uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile", "--ecke ist A, B oder C"))
                        : uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile",
                                                       "--ecke ist A, B oder C, nicht %1"),
                                     {e}));
            // Maps A, B, C to 0, 1, 2.
            a.ecke = e[0] - 'A';
        } else if (o == "--umkreis" || o == "--parallele") {
            // These two paths take no numbers.
            a.bahn.art = o == "--umkreis" ? Bahnart::Umkreis : Bahnart::Parallele;
            bahn = true;
        } else if (o == "--kreis") {
            double z[3] = {};
            if (const std::string grund = zahlenLesen(args, i, z, 3); !grund.empty())
                return nutzungsfehler(grund);
            a.bahn.art = Bahnart::Kreis;
            a.bahn.mitte = {z[0], z[1]};
            a.bahn.radius = z[2];
            bahn = true;
        } else if (o == "--gerade") {
            double z[4] = {};
            if (const std::string grund = zahlenLesen(args, i, z, 4); !grund.empty())
                return nutzungsfehler(grund);
            a.bahn.art = Bahnart::Gerade;
            a.bahn.punkt = {z[0], z[1]};
            a.bahn.richtung = {z[2], z[3]};
            bahn = true;
        } else if (o == "--punkte") {
            if (!hatWert)
                return nutzungsfehler(uebersetzt(
                    QT_TRANSLATE_NOOP("Kommandozeile", "--punkte erwartet Namen wie H,S,X(3)")));
            std::stringstream liste(args[++i]);
            // Empty names from ",," or a trailing comma are dropped; a list of only commas leaves
            // punkte set but the list empty, which the check after the loop rejects.
            for (std::string n; std::getline(liste, n, ',');)
                if (!n.empty()) a.punkte.push_back(n);
            punkte = true;
        } else if (o == "--schritte") {
            const std::string t = hatWert ? args[++i] : "";
            // At most seven digits keeps std::stoi from overflowing; a sign, a fraction or an
            // empty value gives 0 and fails the range check below.
            const bool ganz = !t.empty() && t.size() <= 7 &&
                              t.find_first_not_of("0123456789") == std::string::npos;
            a.schritte = ganz ? std::stoi(t) : 0;
            if (a.schritte < 1 || a.schritte > ORTSKURVE_MAX_SCHRITTE)
                return nutzungsfehler(
                    uebersetzt(QT_TRANSLATE_NOOP(
                                   "Kommandozeile",
                                   "--schritte erwartet eine ganze Zahl der Schritte von 1 bis %1"),
                               {std::to_string(ORTSKURVE_MAX_SCHRITTE)}));
        } else if (const int status = bildOption(args, i, w)) {
            // 0 means not a picture option, 1 means it was consumed; any other value is an exit
            // status.
            if (status != 1) return status;
        } else {
            // --r alone does not count as giving a triangle.
            const bool istDreieck = o != "--r";
            std::string grund;
            if (!dreieckArgument(args, i, f, grund)) return nutzungsfehler(grund);
            dreieck = dreieck || istDreieck;
        }
    }
    if (!dreieck)
        return nutzungsfehler(
            uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile", "kein Dreieck angegeben")));
    // A document's loci settings stand for what the options leave out.
    if (dok && dok->ortskurve != Ortswahl{}) {
        const Ortswahl& o = dok->ortskurve;
        if (a.ecke < 0) a.ecke = o.ecke;
        if (!bahn) a.bahn = o.bahn;
        if (!punkte) a.punkte = o.punkte;
        // The document now supplies whatever the options left out, so both counts as given.
        bahn = punkte = true;
    }
    if (a.ecke < 0)
        return nutzungsfehler(
            uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile", "--ecke A, B oder C fehlt")));
    if (!bahn)
        return nutzungsfehler(uebersetzt(QT_TRANSLATE_NOOP(
            "Kommandozeile", "die Bahn fehlt: --umkreis, --kreis, --parallele oder --gerade")));
    if (!punkte || a.punkte.empty())
        return nutzungsfehler(uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile", "--punkte fehlt")));
    const bool bild = !w.ausgabe.empty();
    if (csv && bild)
        return nutzungsfehler(uebersetzt(
            QT_TRANSLATE_NOOP("Kommandozeile", "--csv und --ausgabe schließen einander aus")));
    if (!csv && !bild)
        return nutzungsfehler(uebersetzt(
            QT_TRANSLATE_NOOP("Kommandozeile", "ort gibt die Ortskurven mit --csv aus oder "
                                               "zeichnet sie mit --ausgabe DATEI.png, DATEI.svg "
                                               "oder DATEI.pdf")));
    // The CSV is sampled for the picture of --groesse and --zoom; the rest concerns a file.
    for (const std::string& o : w.gegeben)
        if (csv && o != "--groesse" && o != "--zoom")
            return nutzungsfehler(uebersetzt(
                QT_TRANSLATE_NOOP("Kommandozeile", "%1 gilt nur mit --ausgabe, nicht mit --csv"),
                {o}));
    Auswahl auswahl;
    if (bild)
        if (const int status = bildPruefen(w, dok, auswahl)) return status;
    if (const std::optional<Meldung> grund = OrtsEingabeMeldung(a))
        return nutzungsfehler(MeldungsText(*grund));

    Zustand z;
    if (!zeichenbarRechnen(z, f)) return 1;
    std::string hindernis;
    // The view is computed for CSV too, since the samples follow the picture's size and zoom.
    const Ansicht v = bildAnsicht(w, dok, z.dreieck, hindernis);
    if (!hindernis.empty()) return abgelehnt(hindernis);
    const int schritte = a.schritte;
    // The request is rebuilt for the computed triangle from ecke, bahn and punkte only, so the
    // step count is saved above and put back below.
    a = OrtsanfrageFuer(z.dreieck, !f.RHof.empty(), a.ecke, a.bahn, a.punkte, v);
    a.schritte = schritte;

    const Ortskurven k = OrtskurvenBerechnen(a);
    // Bad input is a usage error; a triangle that cannot be used is refused with abgelehnt
    // instead.
    if (k.fehler == Ortsfehler::Eingabe) return nutzungsfehler(MeldungsText(k.grund));
    if (k.fehler == Ortsfehler::KeinDreieck) return abgelehnt(MeldungsText(k.grund));
    if (bild) {
        Zeichnung zg{v, z, auswahl, !f.RHof.empty(),
                     dok ? EtcZusatzpunkte(EtcBerechnen(z.dreieck), dok->etc) : Zusatzpunkte{}};
        zg.ortskurven = Punktkurven(k);
        return bildSchreiben(w, zg);
    }
    // One row per sample; the pieces of one locus follow each other without a separating row.
    std::string aus = "punkt;t;x;y\n";
    for (const Ortskurve& kurve : k.kurven)
        for (const auto& stueck : kurve.stuecke)
            for (const Ortsprobe& p : stueck)
                aus += kurve.punkt + ";" + csvZahl(p.t) + ";" + csvZahl(p.p.x) + ";" +
                       csvZahl(p.p.y) + "\n";
    // Written in one piece, only after every row is built.
    std::cout << aus;
    return 0;
}
