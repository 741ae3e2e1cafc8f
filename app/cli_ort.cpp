// `ortholux-cli ort`: the loci of named points while one vertex runs along a path.
#include "cli_befehle.h"

#include "core/zahlen.h"
#include "drawing/ansicht.h"
#include "etc/ortskurve.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace {

// The picture the loci are sampled for: that of `bild` without --groesse.
constexpr float BREITE = 1600;
constexpr int16_t HOEHE = 900;

// n numbers after option args[i], as fields are read. Empty: read; else why not.
std::string zahlenLesen(const std::vector<std::string>& args, size_t& i, double* werte, size_t n) {
    const std::string o = args[i];
    for (size_t k = 0; k < n; ++k) {
        if (i + 1 >= args.size() || istOption(args[i + 1]))
            return o + " erwartet " + std::to_string(n) + (n == 1 ? " Zahl" : " Zahlen");
        std::string t = args[++i];
        if (!Lesbar(t)) return KeineZahlMeldung(t, o);
        werte[k] = ZahlLesen(KommaPunkt(t));
    }
    return "";
}

std::string csvZahl(double v) {
    return ZahlText(v, '.', 17);
}

} // namespace

int ort(const std::vector<std::string>& args) {
    std::optional<Figur> dok;
    if (const int status = dokumentAusArgumenten(args, dok)) return status;
    Felder f;
    if (dok) static_cast<Eingabetexte&>(f) = dok->eingabe;
    bool dreieck = dok.has_value(), csv = false;
    Ortsanfrage a;
    a.ecke = -1;
    bool bahn = false, punkte = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string o = args[i];
        const bool hatWert = i + 1 < args.size() && !istOption(args[i + 1]);
        const bool istBahn =
            o == "--umkreis" || o == "--kreis" || o == "--parallele" || o == "--gerade";
        if (istBahn && bahn)
            return nutzungsfehler("nur eine Bahn: --umkreis, --kreis, --parallele oder --gerade");
        if (o == "--datei") {
            ++i;
        } else if (o == "--csv") {
            csv = true;
        } else if (o == "--ausgabe") {
            return nutzungsfehler(
                "ort schreibt die Ortskurven als CSV (--csv), noch nicht als Bild");
        } else if (o == "--ecke") {
            const std::string e = hatWert ? args[++i] : "";
            if (e != "A" && e != "B" && e != "C")
                return nutzungsfehler("--ecke ist A, B oder C" + (e.empty() ? "" : ", nicht " + e));
            a.ecke = e[0] - 'A';
        } else if (o == "--umkreis" || o == "--parallele") {
            a.bahn.art = o == "--umkreis" ? Bahnart::Umkreis : Bahnart::Parallele;
            bahn = true;
        } else if (o == "--kreis") {
            double w[3] = {};
            if (const std::string grund = zahlenLesen(args, i, w, 3); !grund.empty())
                return nutzungsfehler(grund);
            a.bahn.art = Bahnart::Kreis;
            a.bahn.mitte = {w[0], w[1]};
            a.bahn.radius = w[2];
            bahn = true;
        } else if (o == "--gerade") {
            double w[4] = {};
            if (const std::string grund = zahlenLesen(args, i, w, 4); !grund.empty())
                return nutzungsfehler(grund);
            a.bahn.art = Bahnart::Gerade;
            a.bahn.punkt = {w[0], w[1]};
            a.bahn.richtung = {w[2], w[3]};
            bahn = true;
        } else if (o == "--punkte") {
            if (!hatWert) return nutzungsfehler("--punkte erwartet Namen wie H,S,X(3)");
            std::stringstream liste(args[++i]);
            for (std::string n; std::getline(liste, n, ',');)
                if (!n.empty()) a.punkte.push_back(n);
            punkte = true;
        } else if (o == "--schritte") {
            const std::string t = hatWert ? args[++i] : "";
            const bool ganz = !t.empty() && t.size() <= 7 &&
                              t.find_first_not_of("0123456789") == std::string::npos;
            a.schritte = ganz ? std::stoi(t) : 0;
            if (a.schritte < 1 || a.schritte > ORTSKURVE_MAX_SCHRITTE)
                return nutzungsfehler(
                    "--schritte erwartet eine ganze Zahl der Schritte von 1 bis " +
                    std::to_string(ORTSKURVE_MAX_SCHRITTE));
        } else {
            const bool istDreieck = o != "--r";
            std::string grund;
            if (!dreieckArgument(args, i, f, grund)) return nutzungsfehler(grund);
            dreieck = dreieck || istDreieck;
        }
    }
    if (!dreieck) return nutzungsfehler("kein Dreieck angegeben");
    if (a.ecke < 0) return nutzungsfehler("--ecke A, B oder C fehlt");
    if (!bahn)
        return nutzungsfehler("die Bahn fehlt: --umkreis, --kreis, --parallele oder --gerade");
    if (!punkte || a.punkte.empty()) return nutzungsfehler("--punkte fehlt");
    if (!csv) return nutzungsfehler("ort gibt die Ortskurven mit --csv aus");
    if (const std::string grund = OrtsEingabeFehler(a); !grund.empty())
        return nutzungsfehler(grund);

    Zustand z;
    if (!zeichenbarRechnen(z, f)) return 1;
    Ansicht v(BREITE, HOEHE);
    v.Zoomfaktor = dok ? static_cast<float>(dok->zoom) : 1.0f;
    v.MinMax(z.dreieck);
    if (const std::string grund = ZeichenHindernis(v, z.dreieck); !grund.empty())
        return abgelehnt(grund);
    const double x0 = v.WeltX(0), x1 = v.WeltX(BREITE), y0 = v.WeltY(0), y1 = v.WeltY(HOEHE);
    a.bild = {std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1), v.BildL(1)};
    a.dreieck = z.dreieck;
    a.mitHofstadterR = !f.RHof.empty();

    const Ortskurven k = OrtskurvenBerechnen(a);
    if (k.fehler == Ortsfehler::Eingabe) return nutzungsfehler(k.meldung);
    if (k.fehler == Ortsfehler::KeinDreieck) return abgelehnt(k.meldung);
    std::string aus = "punkt;t;x;y\n";
    for (const Ortskurve& kurve : k.kurven)
        for (const auto& stueck : kurve.stuecke)
            for (const Ortsprobe& p : stueck)
                aus += kurve.punkt + ";" + csvZahl(p.t) + ";" + csvZahl(p.p.x) + ";" +
                       csvZahl(p.p.y) + "\n";
    std::cout << aus;
    return 0;
}
