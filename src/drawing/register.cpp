// The registrations of drawing/eintraege.inc as rows, built by the helpers below; and the drawing
// order.
#include "drawing/register.h"

#include "drawing/farben.h"

#include <QtGlobal>

#include <algorithm>
#include <stdexcept>

namespace {

using N = Kennung;
using Bd = Bedingung;

#define E(n) Feld(&Ergebnisse::n)
const Quelle A = Ecke(0), B = Ecke(1), C = Ecke(2);

// What every row has: its form, colour, legend and slot, and when it is drawn.
Posten zeile(Form form, QRgb farbe, const char* legende, Slot slot, Bd b = Bd::Immer) {
    Posten p;
    p.form = form;
    p.farbe = farbe;
    p.legende = legende;
    p.slot = slot;
    p.bedingung = b;
    return p;
}
Posten zeile(Form form, std::vector<Element> elemente, QRgb farbe, const char* legende, Slot slot,
             Bd b = Bd::Immer, Bd textB = Bd::Immer) {
    Posten p = zeile(form, farbe, legende, slot, b);
    p.elemente = std::move(elemente);
    p.textBedingung = textB;
    return p;
}

// Lines.

Strich S(Quelle p, Quelle q) {
    return {p, q, StrichArt::Strecke, Vielfaches::k10};
}
Strich R(Quelle p, Quelle u, Vielfaches k) {
    return {p, u, StrichArt::Richtung, k};
}
Strich D(Quelle p, Quelle q, Vielfaches k) {
    return {p, q, StrichArt::Differenz, k};
}

Posten L(std::vector<Strich> striche, QRgb farbe, const char* legende = "", Slot slot = {},
         Bd b = Bd::Immer) {
    Posten p = zeile(Form::Linien, farbe, legende, slot, b);
    p.striche = std::move(striche);
    return p;
}

constexpr Slot LT(int n) {
    return {'L', 'T', n};
}
constexpr Slot MT(int n) {
    return {'M', 'T', n};
}

using V = Vielfaches;

// Derived triangles, circles and centres.
#define K(n) KreisFeld(&Ergebnisse::n)

Posten Dr(Quelle p, Quelle q, Quelle r, QRgb farbe, const char* legende, int zeile_,
          Bd b = Bd::Immer) {
    return zeile(Form::Dreieck, {{p, {}}, {q, {}}, {r, {}}}, farbe, legende, {'M', 'T', zeile_}, b);
}

Posten Kr(std::vector<Element> kreise, QRgb farbe, const char* legende = "", int zeile_ = 0,
          Bd b = Bd::Immer) {
    return zeile(Form::Kreise, std::move(kreise), farbe, legende,
                 legende[0] ? Slot{'L', 'B', zeile_} : Slot{}, b);
}

Element M(Quelle m, Bd b = Bd::Immer) {
    return {m, {}, b};
}
Posten Mp(std::vector<Element> punkte, QRgb farbe, const char* legende = "", int zeile_ = 0,
          Bd textB = Bd::Immer) {
    return zeile(Form::Marken, std::move(punkte), farbe, legende,
                 legende[0] ? Slot{'L', 'B', zeile_} : Slot{}, Bd::Immer, textB);
}

// Points.

Posten P(std::vector<Element> punkte, QRgb farbe, const char* legende = "", Slot slot = {},
         Bd b = Bd::Immer, QRgb textFarbe = 0) {
    Posten p = zeile(Form::Marken, std::move(punkte), farbe, legende, slot, b);
    p.textFarbe = textFarbe;
    return p;
}

// An outer harmonic point: all three share one test.
Element Aussen(Quelle q) {
    return {q, {}, Bd::AussenHarmonisch};
}

constexpr Slot RT(int n) {
    return {'R', 'T', n};
}
constexpr Slot MB(int n) {
    return {'M', 'B', n};
}

// Menu parts.
Registrierung eintrag(N id, const char* text, EintragArt art) {
    Registrierung r;
    r.eintrag.id = id;
    r.eintrag.name = std::string(Name(id));
    r.eintrag.text = text;
    r.eintrag.art = art;
    return r;
}
Registrierung menue(N id, const char* text) {
    return eintrag(id, text, EintragArt::Menue);
}
Registrierung schalter(N id, const char* text) {
    return eintrag(id, text, EintragArt::Schalter);
}
Registrierung schalter(N id, const char* text, Posten p) {
    Registrierung r = schalter(id, text);
    p.id = id;
    r.posten = std::move(p);
    return r;
}
// Checked at start.
Registrierung start(N id, const char* text) {
    Registrierung r = schalter(id, text);
    r.eintrag.start = true;
    return r;
}
Registrierung fenster(N id, const char* text, Fenster f) {
    Registrierung r = eintrag(id, text, EintragArt::Fenster);
    r.eintrag.fenster = f;
    return r;
}
Registrierung liste(N id, const char* text, EintragArt art, std::vector<N> menues,
                    std::vector<N> weitere) {
    Registrierung r = eintrag(id, text, art);
    r.eintrag.menues = std::move(menues);
    r.eintrag.weitere = std::move(weitere);
    return r;
}
Registrierung setzen(N id, const char* text, std::vector<N> menues, std::vector<N> weitere = {}) {
    return liste(id, text, EintragArt::AlleSetzen, std::move(menues), std::move(weitere));
}
Registrierung loeschen(N id, const char* text, std::vector<N> menues, std::vector<N> weitere = {}) {
    return liste(id, text, EintragArt::AlleLoeschen, std::move(menues), std::move(weitere));
}
Registrierung ende(N id, const char* text, const char* kuerzel) {
    Registrierung r = eintrag(id, text, EintragArt::Ende);
    r.eintrag.kuerzel = kuerzel;
    return r;
}
// A command of the window with its own key.
Registrierung befehl(N id, const char* text, EintragArt art, const char* kuerzel) {
    Registrierung r = eintrag(id, text, art);
    r.eintrag.kuerzel = kuerzel;
    return r;
}
Registrierung kaestchen(N id, Posten p) {
    Registrierung r;
    r.eintrag.id = id;
    r.eintrag.name = std::string(Name(id));
    r.kaestchen = true;
    p.id = id;
    r.posten = std::move(p);
    return r;
}

const std::vector<N> ITEM_MENUES = {N::mnuGeraden, N::mnuHilfG,  N::mnuPunkte,  N::mnuOrtholux,
                                    N::mnuKMPkte,  N::mnuKreise, N::mnuDreiecke};
const std::vector<N> ALLES_WEITERE = {N::mnuTexte, N::chkMu,      N::chkMi,     N::chkS,
                                      N::chkH,     N::chkUmkreis, N::chkInkreis};

std::vector<Registrierung> baue() {
    const std::vector<N> geradenReset = {N::mnuInkRad,   N::mnuUmkRad,  N::mnuAnkRad,
                                         N::mnuLemoineG, N::mnuTaylorG, N::mnuKosinG};
    return {
#define EINTRAG(n, art, ...) art(N::n, __VA_ARGS__),
#define ZEICHNEN(n)
#include "drawing/eintraege.inc"
#undef EINTRAG
#undef ZEICHNEN
    };
}

} // namespace

const std::vector<Registrierung>& Register() {
    static const std::vector<Registrierung> tabelle = baue();
    return tabelle;
}

const std::vector<Kennung>& Zeichenfolge() {
    static const std::vector<Kennung> folge = {
#define EINTRAG(n, ...)
#define ZEICHNEN(n) N::n,
#include "drawing/eintraege.inc"
#undef EINTRAG
#undef ZEICHNEN
    };
    return folge;
}

const std::vector<MenueEintrag>& Menueleiste() {
    static const std::vector<MenueEintrag> leiste = [] {
        std::vector<MenueEintrag> l;
        for (const Registrierung& r : Register())
            if (!r.kaestchen) l.push_back(r.eintrag);
        return l;
    }();
    return leiste;
}

const std::vector<Kennung>& ErgebnisKaestchen() {
    static const std::vector<Kennung> k = [] {
        std::vector<Kennung> l;
        for (const Registrierung& r : Register())
            if (r.kaestchen) l.push_back(r.eintrag.id);
        return l;
    }();
    return k;
}

const std::vector<Posten>& Katalog() {
    static const std::vector<Posten> katalog = [] {
        std::vector<Posten> l;
        for (Kennung k : Zeichenfolge()) {
            const auto& reg = Register();
            const auto r = std::find_if(reg.begin(), reg.end(), [k](const Registrierung& x) {
                return x.eintrag.id == k && x.posten;
            });
            if (r == reg.end()) throw std::logic_error("drawn entry without catalogue row");
            Posten p = *r->posten;
            p.textFarbe = AufWeissLesbar(p.textFarbe ? p.textFarbe : p.farbe);
            l.push_back(std::move(p));
        }
        return l;
    }();
    return katalog;
}
