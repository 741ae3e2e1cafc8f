// `ortholux-cli bild`: the window's drawing, rendered headless into a PNG, SVG or PDF file.
#include "cli_befehle.h"

#include <QFileInfo>

#include "core/zahlen.h"
#include "drawing/export.h"
#include "drawing/grenzen.h"
#include "drawing/menue.h"
#include "text/meldungstext.h"

#include <QImage>

#include <iostream>
#include <map>
#include <sstream>

namespace {

const std::map<std::string, PdfSeite> PDF_SEITEN = {
    {"bild", PdfSeite::Bild}, {"a4", PdfSeite::A4Hoch}, {"a4quer", PdfSeite::A4Quer}};

// "BxH" in whole pixels, each side from 1 to BILD_MAX_SEITE. Empty: read; else why not.
std::string groesseLesen(const std::string& t, int& breite, int& hoehe) {
    const auto ganz = [](const std::string& z) {
        return !z.empty() && z.size() <= 9 &&
               z.find_first_not_of("0123456789") == std::string::npos;
    };
    const size_t x = t.find_first_of("xX");
    if (x == std::string::npos || !ganz(t.substr(0, x)) || !ganz(t.substr(x + 1)))
        return uebersetzt(
            QT_TRANSLATE_NOOP("Kommandozeile",
                              "„%1“ in --groesse ist keine Größe wie 1600x900 (Breite x Höhe in "
                              "Pixeln)"),
            {t});
    breite = std::stoi(t.substr(0, x));
    hoehe = std::stoi(t.substr(x + 1));
    if (breite < 1 || breite > BILD_MAX_SEITE || hoehe < 1 || hoehe > BILD_MAX_SEITE)
        return uebersetzt(
            QT_TRANSLATE_NOOP("Kommandozeile", "„%1“ ist zu groß oder zu klein: je Seite 1 bis %2 "
                                               "Pixel, zusammen höchstens %3 Millionen Pixel"),
            {t, std::to_string(BILD_MAX_SEITE), std::to_string(BILD_MAX_PIXEL / 1'000'000)});
    return "";
}

// A number option's text, as a field is read. Empty: read; else why not.
std::string zahlOption(const std::string& option, const std::string& text, double& wert) {
    if (!Lesbar(text)) return MeldungsText(MeldungKeineZahl(text, option));
    std::string t = text;
    wert = ZahlLesen(KommaPunkt(t));
    return "";
}

// One name of --auswahl: a switch or check box (a leading minus clears it), or a select-all or
// reset command. False: no such name.
bool auswahlAnwenden(std::string name, Auswahl& a) {
    bool an = true;
    if (!name.empty() && name[0] == '-') {
        an = false;
        name.erase(0, 1);
    }
    if (IstAuswahlName(name)) {
        a.setze(name, an);
        return true;
    }
    const MenueEintrag* e = MenueEintragNamens(name);
    if (an && e && (e->art == EintragArt::AlleSetzen || e->art == EintragArt::AlleLoeschen))
        return MenueKlick(name, a);
    return false;
}

} // namespace

int bild(const std::vector<std::string>& args) {
    std::optional<Figur> dok;
    if (const int status = dokumentAusArgumenten(args, dok)) return status;
    Felder f;
    if (dok) static_cast<Eingabetexte&>(f) = dok->eingabe;
    bool dreieck = dok.has_value(), alles = false, gitter = false, achsen = false, texte = false,
         dick = false, zoomGegeben = false;
    std::string ausgabe, seiteText;
    float zoom = 1;
    std::vector<std::string> namen;
    int breite = 1600, hoehe = 900, dichte = 1;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string o = args[i];
        const bool hatWert = i + 1 < args.size();
        if ((o == "--groesse" || o == "--zoom" || o == "--ausgabe" || o == "--auswahl" ||
             o == "--dichte" || o == "--seite") &&
            hatWert && istOption(args[i + 1]))
            return nutzungsfehler(uebersetzt(
                QT_TRANSLATE_NOOP("Kommandozeile", "%1 erwartet einen Wert, nicht die Option %2"),
                {o, args[i + 1]}));
        if (o == "--datei")
            ++i;
        else if (o == "--ausgabe" && hatWert)
            ausgabe = args[++i];
        else if (o == "--groesse" && hatWert) {
            if (const std::string grund = groesseLesen(args[++i], breite, hoehe); !grund.empty())
                return nutzungsfehler(grund);
        } else if (o == "--dichte" && hatWert) {
            const std::string d = args[++i];
            double wert = 0;
            if (const std::string grund = zahlOption(o, d, wert); !grund.empty())
                return nutzungsfehler(grund);
            if (wert != 1 && wert != 2)
                return nutzungsfehler(uebersetzt(
                    QT_TRANSLATE_NOOP("Kommandozeile", "--dichte ist 1 oder 2, nicht %1"), {d}));
            dichte = wert == 2 ? 2 : 1;
        } else if (o == "--seite" && hatWert) {
            seiteText = args[++i];
            if (!PDF_SEITEN.count(seiteText))
                return nutzungsfehler(
                    uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile",
                                                 "--seite ist a4, a4quer oder bild, nicht %1"),
                               {seiteText}));
        } else if (o == "--zoom" && hatWert) {
            std::string text = args[++i];
            if (!Lesbar(text)) return nutzungsfehler(MeldungsText(MeldungKeineZahl(text, o)));
            // The dialog's rule: 0 and empty give 1.
            const std::optional<float> z = ZoomAusText(text);
            if (!z) return nutzungsfehler(MeldungsText(MeldungZoom("--zoom")));
            zoom = *z;
            zoomGegeben = true;
        } else if (o == "--alles")
            alles = true;
        else if (o == "--auswahl" && hatWert) {
            std::stringstream liste(args[++i]);
            for (std::string n; std::getline(liste, n, ',');)
                if (!n.empty()) namen.push_back(n);
        } else if (o == "--gitter")
            gitter = true;
        else if (o == "--achsen")
            achsen = true;
        else if (o == "--texte")
            texte = true;
        else if (o == "--dicke-linien")
            dick = true;
        else {
            const bool istDreieck = o != "--r";
            std::string grund;
            if (!dreieckArgument(args, i, f, grund)) return nutzungsfehler(grund);
            dreieck = dreieck || istDreieck;
        }
    }
    const long long pixel = static_cast<long long>(breite) * hoehe * dichte * dichte;
    if (!BildGroesseMoeglich(breite * dichte, hoehe * dichte))
        return nutzungsfehler(uebersetzt(
            QT_TRANSLATE_NOOP("Kommandozeile", "Bild zu groß: %1x%2 sind %3 Pixel, erlaubt sind "
                                               "höchstens %4 (%5 Millionen) und %6 je Seite"),
            {std::to_string(breite * dichte), std::to_string(hoehe * dichte), std::to_string(pixel),
             std::to_string(BILD_MAX_PIXEL), std::to_string(BILD_MAX_PIXEL / 1'000'000),
             std::to_string(BILD_MAX_SEITE)}));
    if (!dreieck) return nutzungsfehler(uebersetzt(KEIN_DREIECK));
    const QString datei = QString::fromStdString(ausgabe);
    const std::optional<BildFormat> format = BildFormatAus(datei);
    if (ausgabe.empty())
        return nutzungsfehler(uebersetzt(QT_TRANSLATE_NOOP(
            "Kommandozeile", "--ausgabe DATEI.png, DATEI.svg oder DATEI.pdf fehlt")));
    if (ausgabe.back() == '/' || QFileInfo(datei).isDir())
        return nutzungsfehler(
            uebersetzt(QT_TRANSLATE_NOOP(
                           "Kommandozeile",
                           "„%1“ ist ein Ordner: --ausgabe braucht einen Dateinamen wie bild.png"),
                       {ausgabe}));
    if (!format)
        return nutzungsfehler(uebersetzt(
            QT_TRANSLATE_NOOP("Kommandozeile", "„%1“ hat kein bekanntes Bildformat: Bilder werden "
                                               "als .png, .svg oder .pdf geschrieben"),
            {ausgabe}));
    if (!seiteText.empty() && *format != BildFormat::Pdf)
        return nutzungsfehler(
            uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile", "--seite gilt nur für PDF")));

    Auswahl auswahl = dok ? dok->auswahl : Auswahl::Start();
    if (alles) MenueKlick(Kennung::mnuAlles, auswahl);
    for (const std::string& n : namen)
        if (!auswahlAnwenden(n, auswahl))
            return nutzungsfehler(uebersetzt(
                QT_TRANSLATE_NOOP("Kommandozeile", "unbekanntes Steuerelement: %1"), {n}));
    if (gitter) {
        auswahl.setze(Kennung::mnuGitter, true);
        auswahl.setze(Kennung::mnuEinheit, true);
    }
    if (achsen) auswahl.setze(Kennung::mnuAchsen, true);
    if (texte) auswahl.setze(Kennung::mnuTexte, true);
    if (dick) auswahl.setze(Kennung::mnuDickeLinien, true);

    // A picture that cannot show the triangle is refused, never written blank.
    Zustand z;
    if (!zeichenbarRechnen(z, f)) return 1;

    Ansicht v(static_cast<float>(breite), static_cast<int16_t>(hoehe));
    v.Zoomfaktor = dok && !zoomGegeben ? static_cast<float>(dok->zoom) : zoom;
    v.MinMax(z.dreieck);
    if (const std::optional<Meldung> grund = MeldungZeichenHindernis(v, z.dreieck))
        return abgelehnt(MeldungsText(*grund));
    const Zeichnung zg{v, z, auswahl, !f.RHof.empty(),
                       dok ? EtcZusatzpunkte(EtcBerechnen(z.dreieck), dok->etc) : Zusatzpunkte{}};
    const QString fehler =
        BildExportieren(datei, *format, zg, QSize(breite * dichte, hoehe * dichte),
                        seiteText.empty() ? PdfSeite::Bild : PDF_SEITEN.at(seiteText));
    if (!fehler.isEmpty()) {
        std::cerr << "ortholux-cli: " << fehler.toStdString() << "\n";
        return 1;
    }
    return 0;
}
