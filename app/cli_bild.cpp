// `ortholux-cli bild`: the window's drawing, rendered headless into a PNG, SVG or PDF file.
#include "cli_befehle.h"

#include <QFileInfo>

#include "core/zahlen.h"
#include "drawing/export.h"
#include "drawing/grenzen.h"
#include "drawing/menue.h"
#include "drawing/punktkurven.h"
#include "text/meldungstext.h"

#include <QImage>

#include <algorithm>

#include <iostream>
#include <map>
#include <memory>
#include <sstream>

namespace {

// Names the values --seite accepts. bildOption validates against it with count, so the later
// lookup with at in bildSchreiben finds the key.
const std::map<std::string, PdfSeite> PDF_SEITEN = {
    {"bild", PdfSeite::Bild}, {"a4", PdfSeite::A4Hoch}, {"a4quer", PdfSeite::A4Quer}};

// "BxH" in whole pixels, each side from 1 to BILD_MAX_SEITE. Empty: read; else why not.
std::string groesseLesen(const std::string& t, int& breite, int& hoehe) {
    // At most nine digits keeps std::stoi within int, since 999999999 is below 2^31.
    const auto ganz = [](const std::string& z) {
        return !z.empty() && z.size() <= 9 &&
               z.find_first_not_of("0123456789") == std::string::npos;
    };
    // Splits at the first x or X: "1600x900" gives 1600 and 900. "1600x" is refused because its
    // second part is empty.
    const size_t x = t.find_first_of("xX");
    if (x == std::string::npos || !ganz(t.substr(0, x)) || !ganz(t.substr(x + 1)))
        return uebersetzt(
            QT_TRANSLATE_NOOP("Kommandozeile",
                              "„%1“ in --groesse ist keine Größe wie 1600x900 (Breite x Höhe in "
                              "Pixeln)"),
            {t});
    breite = std::stoi(t.substr(0, x));
    hoehe = std::stoi(t.substr(x + 1));
    // Each side is checked here; the total, with the density applied, is checked in bildPruefen.
    if (breite < 1 || breite > BILD_MAX_SEITE || hoehe < 1 || hoehe > BILD_MAX_SEITE)
        return uebersetzt(
            QT_TRANSLATE_NOOP("Kommandozeile", "„%1“ ist zu groß oder zu klein: je Seite 1 bis %2 "
                                               "Pixel, zusammen höchstens %3 Millionen Pixel"),
            {t, std::to_string(BILD_MAX_SEITE), std::to_string(BILD_MAX_PIXEL / 1'000'000)});
    return "";
}

// A number option's text, as a field is read. Empty: read; else why not.
std::string zahlOption(const std::string& option, const std::string& text, double& wert) {
    // The same readability test as the input fields, reported under the option's name.
    if (!Lesbar(text)) return MeldungsText(MeldungKeineZahl(text, option));
    std::string t = text;
    // Works on a copy, so the caller's text stays as given for messages.
    wert = ZahlLesen(KommaPunkt(t));
    return "";
}

// One name of --auswahl: a switch or check box (a leading minus clears it), or a select-all or
// reset command. False: no such name.
bool auswahlAnwenden(std::string name, Auswahl& a) {
    bool an = true;
    // "-mnuX" clears mnuX, and "mnuX" sets it.
    if (!name.empty() && name[0] == '-') {
        an = false;
        name.erase(0, 1);
    }
    if (IstAuswahlName(name)) {
        a.setze(name, an);
        return true;
    }
    const MenueEintrag* e = MenueEintragNamens(name);
    // Select-all and reset entries act through MenueKlick, and only without a minus; "-" before
    // such a command, or any other menu entry, is unknown and returns false.
    if (an && e && (e->art == EintragArt::AlleSetzen || e->art == EintragArt::AlleLoeschen))
        return MenueKlick(name, a);
    return false;
}

} // namespace

int bildOption(const std::vector<std::string>& args, size_t& i, Bildwunsch& w) {
    const std::string o = args[i];
    const bool mitWert = o == "--groesse" || o == "--zoom" || o == "--ausgabe" ||
                         o == "--auswahl" || o == "--dichte" || o == "--seite";
    const bool schalter = o == "--alles" || o == "--gitter" || o == "--achsen" || o == "--texte" ||
                          o == "--dicke-linien";
    // 0 lets the caller try the argument as a triangle option next, which reports unknown names.
    if (!schalter && !mitWert) return 0;
    // Without its value the option is an incomplete argument, as a triangle's would be.
    if (mitWert && i + 1 >= args.size()) return 0;
    if (mitWert && istOption(args[i + 1]))
        return nutzungsfehler(uebersetzt(
            QT_TRANSLATE_NOOP("Kommandozeile", "%1 erwartet einen Wert, nicht die Option %2"),
            {o, args[i + 1]}));
    w.gegeben.push_back(o);
    if (o == "--ausgabe") {
        w.ausgabe = args[++i];
    } else if (o == "--groesse") {
        if (const std::string grund = groesseLesen(args[++i], w.breite, w.hoehe); !grund.empty())
            return nutzungsfehler(grund);
    } else if (o == "--dichte") {
        const std::string d = args[++i];
        double wert = 0;
        if (const std::string grund = zahlOption(o, d, wert); !grund.empty())
            return nutzungsfehler(grund);
        // Only exactly 1 or 2 is accepted; "1.5" is refused.
        if (wert != 1 && wert != 2)
            return nutzungsfehler(uebersetzt(
                QT_TRANSLATE_NOOP("Kommandozeile", "--dichte ist 1 oder 2, nicht %1"), {d}));
        w.dichte = wert == 2 ? 2 : 1;
    } else if (o == "--seite") {
        w.seite = args[++i];
        if (!PDF_SEITEN.count(w.seite))
            return nutzungsfehler(uebersetzt(
                QT_TRANSLATE_NOOP("Kommandozeile", "--seite ist a4, a4quer oder bild, nicht %1"),
                {w.seite}));
    } else if (o == "--zoom") {
        std::string text = args[++i];
        if (!Lesbar(text)) return nutzungsfehler(MeldungsText(MeldungKeineZahl(text, o)));
        // The dialog's rule: 0 and empty give 1.
        const std::optional<float> z = ZoomAusText(text);
        if (!z) return nutzungsfehler(MeldungsText(MeldungZoom("--zoom")));
        w.zoom = *z;
        // Marks an explicit zoom, so it overrides the document's zoom in bildAnsicht even when it
        // equals 1.
        w.zoomGegeben = true;
    } else if (o == "--auswahl") {
        // A comma list in which empty items are skipped: "a,,b" gives a and b, kept in order for
        // bildPruefen.
        std::stringstream liste(args[++i]);
        for (std::string n; std::getline(liste, n, ',');)
            if (!n.empty()) w.auswahl.push_back(n);
    } else {
        w.schalter.push_back(o);
    }
    return 1;
}

int bildPruefen(const Bildwunsch& w, const std::optional<Figur>& dok, Auswahl& auswahl) {
    // The product is computed in long long so it cannot overflow int before it is printed.
    const long long pixel = static_cast<long long>(w.breite) * w.hoehe * w.dichte * w.dichte;
    // Checks the size actually rendered: 1600x900 at --dichte 2 is 3200x1800.
    if (!BildGroesseMoeglich(w.breite * w.dichte, w.hoehe * w.dichte))
        return nutzungsfehler(uebersetzt(
            QT_TRANSLATE_NOOP("Kommandozeile", "Bild zu groß: %1x%2 sind %3 Pixel, erlaubt sind "
                                               "höchstens %4 (%5 Millionen) und %6 je Seite"),
            {std::to_string(w.breite * w.dichte), std::to_string(w.hoehe * w.dichte),
             std::to_string(pixel), std::to_string(BILD_MAX_PIXEL),
             std::to_string(BILD_MAX_PIXEL / 1'000'000), std::to_string(BILD_MAX_SEITE)}));
    const QString datei = QString::fromStdString(w.ausgabe);
    const std::optional<BildFormat> format = BildFormatAus(datei);
    if (w.ausgabe.empty())
        return nutzungsfehler(uebersetzt(QT_TRANSLATE_NOOP(
            "Kommandozeile", "--ausgabe DATEI.png, DATEI.svg oder DATEI.pdf fehlt")));
    // A trailing slash or an existing folder is refused before the format check, so "bilder/" gets
    // the folder message.
    if (w.ausgabe.back() == '/' || QFileInfo(datei).isDir())
        return nutzungsfehler(
            uebersetzt(QT_TRANSLATE_NOOP(
                           "Kommandozeile",
                           "„%1“ ist ein Ordner: --ausgabe braucht einen Dateinamen wie bild.png"),
                       {w.ausgabe}));
    if (!format)
        return nutzungsfehler(uebersetzt(
            QT_TRANSLATE_NOOP("Kommandozeile", "„%1“ hat kein bekanntes Bildformat: Bilder werden "
                                               "als .png, .svg oder .pdf geschrieben"),
            {w.ausgabe}));
    // --seite is refused for PNG and SVG, even as --seite bild.
    if (!w.seite.empty() && *format != BildFormat::Pdf)
        return nutzungsfehler(
            uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile", "--seite gilt nur für PDF")));

    // Order matters. The selection starts as the document's or the start's, then --alles is
    // applied, then the --auswahl names in order, then the switches. So "-name" can undo part of
    // --alles, while --gitter and the others are always switched on.
    auswahl = dok ? dok->auswahl : Auswahl::Start();
    const auto gegeben = [&](const char* o) {
        return std::find(w.schalter.begin(), w.schalter.end(), o) != w.schalter.end();
    };
    if (gegeben("--alles")) MenueKlick(Kennung::mnuAlles, auswahl);
    for (const std::string& n : w.auswahl)
        if (!auswahlAnwenden(n, auswahl))
            return nutzungsfehler(uebersetzt(
                QT_TRANSLATE_NOOP("Kommandozeile", "unbekanntes Steuerelement: %1"), {n}));
    if (gegeben("--gitter")) {
        // --gitter turns on the unit together with the grid.
        auswahl.setze(Kennung::mnuGitter, true);
        auswahl.setze(Kennung::mnuEinheit, true);
    }
    if (gegeben("--achsen")) auswahl.setze(Kennung::mnuAchsen, true);
    if (gegeben("--texte")) auswahl.setze(Kennung::mnuTexte, true);
    if (gegeben("--dicke-linien")) auswahl.setze(Kennung::mnuDickeLinien, true);
    return 0;
}

Ansicht bildAnsicht(const Bildwunsch& w, const std::optional<Figur>& dok, const Dreieck& d,
                    std::string& hindernis) {
    // The view is sized in plain pixels; the density multiplies the size only at export in
    // bildSchreiben.
    Ansicht v(static_cast<float>(w.breite), static_cast<int16_t>(w.hoehe));
    // The zoom is set before MinMax, the document's unless --zoom was given.
    v.Zoomfaktor = dok && !w.zoomGegeben ? static_cast<float>(dok->zoom) : w.zoom;
    v.MinMax(d);
    // The view is returned even when it is refused; the caller must check hindernis.
    if (const std::optional<Meldung> grund = MeldungZeichenHindernis(v, d))
        hindernis = MeldungsText(*grund);
    return v;
}

int bildSchreiben(const Bildwunsch& w, const Zeichnung& zg) {
    const QString datei = QString::fromStdString(w.ausgabe);
    const QString fehler =
        BildExportieren(datei, *BildFormatAus(datei), zg, QSize(w.breite, w.hoehe) * w.dichte,
                        w.seite.empty() ? PdfSeite::Bild : PDF_SEITEN.at(w.seite));
    // A non-empty error text means the file was not written; exit status 1.
    if (!fehler.isEmpty()) {
        std::cerr << "ortholux-cli: " << fehler.toStdString() << "\n";
        return 1;
    }
    return 0;
}

int bild(const std::vector<std::string>& args) {
    std::optional<Figur> dok;
    if (const int status = dokumentAusArgumenten(args, dok)) return status;
    Felder f;
    if (dok) static_cast<Eingabetexte&>(f) = dok->eingabe;
    bool dreieck = dok.has_value();
    Bildwunsch w;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--datei") {
            ++i;
            continue;
        }
        // 1: a picture option was read; 0: not a picture option, so try it as a triangle option;
        // anything else: a usage error, already reported.
        if (const int status = bildOption(args, i, w)) {
            if (status != 1) return status;
            continue;
        }
        const bool istDreieck = args[i] != "--r";
        std::string grund;
        if (!dreieckArgument(args, i, f, grund)) return nutzungsfehler(grund);
        dreieck = dreieck || istDreieck;
    }
    if (!dreieck) return nutzungsfehler(uebersetzt(KEIN_DREIECK));
    Auswahl auswahl;
    // Picture options are checked before computing, so their usage errors exit with 2 before any
    // triangle message.
    if (const int status = bildPruefen(w, dok, auswahl)) return status;

    // A picture that cannot show the triangle is refused, never written blank.
    Zustand z;
    if (!zeichenbarRechnen(z, f)) return 1;
    std::string hindernis;
    const Ansicht v = bildAnsicht(w, dok, z.dreieck, hindernis);
    if (!hindernis.empty()) return abgelehnt(hindernis);
    // The flag says whether an r value was given. Extra encyclopedia points come only from a
    // document's settings.
    Zeichnung zg{v, z, auswahl, !f.RHof.empty(),
                 dok ? EtcZusatzpunkte(EtcBerechnen(z.dreieck), dok->etc) : Zusatzpunkte{}};
    // The document's loci, as the window draws them; where this triangle or view gives none, the
    // picture is drawn without them and the reason noted.
    if (dok && dok->ortskurve.an) {
        const Ortswahl& o = dok->ortskurve;
        const Ortskurven k = OrtskurvenBerechnen(
            OrtsanfrageFuer(z.dreieck, !f.RHof.empty(), o.ecke, o.bahn, o.punkte, v));
        // A failed locus does not stop the picture; the reason goes to standard error and the
        // drawing goes on.
        if (k.fehler != Ortsfehler::Keiner)
            std::cerr << uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile",
                                                      "Die Ortskurven werden nicht gezeichnet: %1"),
                                    {MeldungsText(k.grund)})
                      << "\n";
        zg.ortskurven = Punktkurven(k);
    }
    return bildSchreiben(w, zg);
}
