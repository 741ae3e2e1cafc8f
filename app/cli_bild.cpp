// `ortholux-cli bild`: the window's drawing, rendered headless into a PNG or SVG file.
#include "cli_befehle.h"

#include "core/zahlen.h"
#include "drawing/darstellen.h"
#include "drawing/menue.h"

#include <QGuiApplication>
#include <QImage>

#include <clocale>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

bool endetAuf(const std::string& s, const std::string& ende) {
    return s.size() >= ende.size() && s.compare(s.size() - ende.size(), ende.size(), ende) == 0;
}

// A picture this large still renders in seconds and a few hundred megabytes.
constexpr long long MAX_PIXEL = 64'000'000;

bool groesseLesen(const std::string& t, int& breite, int& hoehe) {
    const size_t x = t.find_first_of("xX");
    if (x == std::string::npos) return false;
    try {
        size_t n1 = 0, n2 = 0;
        breite = std::stoi(t.substr(0, x), &n1);
        hoehe = std::stoi(t.substr(x + 1), &n2);
        if (n1 != x || n2 != t.size() - x - 1) return false;
    } catch (const std::exception&) {
        return false;
    }
    return breite >= 1 && breite <= 32767 && hoehe >= 1 && hoehe <= 32767;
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

int bild(int argc, char** argv, const std::vector<std::string>& args) {
    Felder f;
    bool dreieck = false, alles = false, gitter = false, achsen = false, texte = false,
         dick = false;
    std::string ausgabe, zoomText = "1";
    std::vector<std::string> namen;
    int breite = 1600, hoehe = 900;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string o = args[i];
        const bool hatWert = i + 1 < args.size();
        if ((o == "--groesse" || o == "--zoom" || o == "--ausgabe" || o == "--auswahl") &&
            hatWert && istOption(args[i + 1]))
            return nutzungsfehler(o + " erwartet einen Wert, nicht die Option " + args[i + 1]);
        if (o == "--ausgabe" && hatWert)
            ausgabe = args[++i];
        else if (o == "--groesse" && hatWert) {
            if (!groesseLesen(args[++i], breite, hoehe))
                return nutzungsfehler("ungültige Größe: " + args[i]);
            if (static_cast<long long>(breite) * hoehe > MAX_PIXEL)
                return nutzungsfehler("Bild zu groß: " + args[i] + " sind " +
                                      std::to_string(static_cast<long long>(breite) * hoehe) +
                                      " Pixel, erlaubt sind höchstens " +
                                      std::to_string(MAX_PIXEL) + " (64 Millionen)");
        } else if (o == "--zoom" && hatWert)
            zoomText = args[++i];
        else if (o == "--alles")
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
    if (!dreieck) return nutzungsfehler("kein Dreieck angegeben");
    const bool png = endetAuf(ausgabe, ".png") || endetAuf(ausgabe, ".PNG");
    const bool svg = endetAuf(ausgabe, ".svg") || endetAuf(ausgabe, ".SVG");
    if (!png && !svg) return nutzungsfehler("--ausgabe DATEI.png oder DATEI.svg fehlt");

    Auswahl auswahl = Auswahl::Start();
    if (alles) MenueKlick(Kennung::mnuAlles, auswahl);
    for (const std::string& n : namen)
        if (!auswahlAnwenden(n, auswahl)) return nutzungsfehler("unbekanntes Steuerelement: " + n);
    if (gitter) {
        auswahl.setze(Kennung::mnuGitter, true);
        auswahl.setze(Kennung::mnuEinheit, true);
    }
    if (achsen) auswahl.setze(Kennung::mnuAchsen, true);
    if (texte) auswahl.setze(Kennung::mnuTexte, true);
    if (dick) auswahl.setze(Kennung::mnuDickeLinien, true);

    Zustand z;
    if (!dreieckRechnen(z, f, HofstadterRGewaehlt(auswahl))) return 1;

    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
        // Qt adopts the user's locale; the number reader and forms expect the point.
        std::setlocale(LC_NUMERIC, "C");
    }

    Ansicht v(static_cast<float>(breite), static_cast<int16_t>(hoehe));
    v.Zoomfaktor = ZoomAusText(zoomText);
    v.MinMax(z.dreieck);
    const bool rLeer = f.RHof.empty();
    const QString datei = QString::fromStdString(ausgabe);
    const bool ok = png ? BildRendern(v, z, auswahl, rLeer).save(datei, "PNG")
                        : SvgSchreiben(datei, v, z, auswahl, rLeer);
    if (!ok) {
        std::cerr << "ortholux-cli: " << ausgabe << " kann nicht geschrieben werden\n";
        return 1;
    }
    return 0;
}
