// The registrations: every menu entry in the order of the bar, with the catalogue row of what it
// draws, then the six result check boxes; and the drawing order.
#include "drawing/register.h"

#include "drawing/farben.h"

#include <algorithm>
#include <stdexcept>

namespace {

using N = Kennung;
using Bd = Bedingung;

#define E(n) Feld(&Ergebnisse::n)
const Quelle A = Ecke(0), B = Ecke(1), C = Ecke(2);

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
         Bedingung b = Bedingung::Immer) {
    Posten p;
    p.form = Form::Linien;
    p.striche = std::move(striche);
    p.farbe = farbe;
    p.legende = legende;
    p.slot = slot;
    p.bedingung = b;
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

Posten zeile(Form form, std::vector<Element> elemente, QRgb farbe, const char* legende, Slot slot,
             Bd b = Bd::Immer, Bd textB = Bd::Immer) {
    Posten p;
    p.form = form;
    p.elemente = std::move(elemente);
    p.farbe = farbe;
    p.legende = legende;
    p.slot = slot;
    p.bedingung = b;
    p.textBedingung = textB;
    return p;
}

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
    Posten p;
    p.form = Form::Marken;
    p.elemente = std::move(punkte);
    p.farbe = farbe;
    p.legende = legende;
    p.slot = slot;
    p.bedingung = b;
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
        menue(N::mnuLayout, "Layout"),
        setzen(N::mnuAlles, "   ALLES auswählen ", ITEM_MENUES, ALLES_WEITERE),
        loeschen(N::mnuZurück, "   Auswahl zurücksetzen ", ITEM_MENUES, ALLES_WEITERE),
        fenster(N::mnuCopyDD, "Dreiecks-Daten kopieren !", Fenster::DreieckWechseln),
        start(N::mnuDreieck, "Dreieck sichtbar ?"),
        schalter(N::mnuAchsen, "Achsen ?"),
        schalter(N::mnuGitter, "Gitter ?"),
        start(N::mnuEckText, "Ecken beschriften?"),
        schalter(N::mnuEinheit, "Einheiten ?"),
        schalter(N::mnuTexte, "Texte einblenden ?"),
        // For projectors: every pen and point mark twice as wide, legends half as large again.
        schalter(N::mnuDickeLinien, "Dicke Linien"),
        fenster(N::mnuZoom, "Zoomfaktor", Fenster::Zoom),
        schalter(N::mnuDrucken, "Drucken"),
        ende(N::mnuEnde, "Ende", "Ctrl+E"),

        menue(N::mnuGeraden, "Geraden"),
        setzen(N::mnuAlleG, "   ALLE Geraden auswählen", {N::mnuGeraden}),
        loeschen(N::mnuAuswGz, "   Auswahl zurücksetzen", {N::mnuGeraden}, geradenReset),
        schalter(N::mnuVerlängern, "a, b, c verlängern"),
        schalter(N::mnuÄquiDetG, "Äqui-Detour-Linien",
                 L({S(E(AequiDetPunkt), A), S(E(AequiDetPunkt), B), S(E(AequiDetPunkt), C)},
                   qRgb(180, 220, 138), "Äqui-Detour-Geraden", LT(0))),
        schalter(N::mnuÄquiIsoscG, "Äqui-Isoscelen",
                 L({S(E(AeqIca), E(AeqIcb)), S(E(AeqIba), E(AeqIbc)), S(E(AeqIab), E(AeqIac))},
                   qRgb(30, 170, 170), "Äqui-Isoscele-Geraden", LT(1))),
        schalter(N::mnuÄquiParG, "Äqui-Parallelen",
                 L({S(E(AeqPca), E(AeqPcb)), S(E(AeqPba), E(AeqPbc)), S(E(AeqPab), E(AeqPac))},
                   qRgb(150, 0, 135), "Äqui-Parallele-Geraden", LT(2))),
        schalter(N::mnuBrocGer, "Brocard-Gerade",
                 L({S(E(LemoinePunkt), E(Mu))}, qRgb(150, 75, 255), "Brocard-Gerade", LT(3))),
        schalter(N::mnuBrocLir, "Brocard-Linien (re)",
                 L({S(E(BrocPre), A), S(E(BrocPre), B), S(E(BrocPre), C)}, qRgb(0, 175, 255),
                   "Brocard-Linien (re o.li)", LT(4))),
        schalter(N::mnuBrocLil, "Brocard-Linien (li)",
                 L({S(E(BrocPli), A), S(E(BrocPli), B), S(E(BrocPli), C)}, qRgb(0, 175, 255),
                   "Brocard-Linien (re o.li)", LT(4))),
        schalter(N::mnuEulerG, "Eulersche Gerade",
                 L({D(E(H), E(Mu), V::k100)}, pal(3), "Eulersche Gerade H-F-S-M", LT(5))),
        schalter(N::mnuHöhen, "Höhen",
                 L({S(A, E(Ha)), S(B, E(Hb)), S(C, E(Hc))}, pal(10), "Höhen", LT(6))),
        schalter(N::mnuIsoPeriG, "Isoperimeter-Linien",
                 L({S(E(IsoPeriPunkt), A), S(E(IsoPeriPunkt), B), S(E(IsoPeriPunkt), C)},
                   qRgb(138, 180, 220), "Isoperimeter-Linien", LT(7))),
        schalter(N::mnuMinEntf, "minimales PA+PB+PC",
                 L({S(A, E(Fp1)), S(B, E(Fp1)), S(C, E(Fp1))}, pal(2),
                   "Isogonale-Geraden (min. Entfernungssumme)", LT(8))),
        schalter(
            N::mnuMittelS, "Mittelsenkrechte",
            L({R(E(Ma), E(SenkA), V::k10), R(E(Mb), E(SenkB), V::k10), R(E(Mc), E(SenkC), V::k10)},
              pal(12), "Mittelsenkrechte", LT(9))),
        schalter(N::mnuSeitenH, "Seitenhalbierende",
                 L({S(A, E(Ma)), S(B, E(Mb)), S(C, E(Mc))}, pal(9), "Seitenhalbierende", LT(10))),
        schalter(N::mnuSymmedG, "Symmedian-Geraden",
                 L({S(E(CoA), A), S(E(CoB), B), S(E(CoC), C)}, qRgb(143, 188, 143),
                   "Symmedian-Geraden", MT(0))),
        schalter(N::mnuWinkel3, "Winkel-Dreiteilende (Morley)",
                 L({S(E(MorleyA), B), S(E(MorleyB), A), S(E(MorleyC), A), S(E(MorleyA), C),
                    S(E(MorleyB), C), S(E(MorleyC), B)},
                   qRgb(230, 190, 213), "Winkeldreiteilungs-Geraden", MT(1))),
        schalter(N::mnuWinkelH, "Winkelhalbierende (innen)",
                 L({R(A, E(WhA), V::k25), R(B, E(WhB), V::k25), R(C, E(WhC), V::k25)}, pal(13),
                   "Winkelhalbierende (i/a)", MT(2))),
        schalter(N::mnuWinkelHau, "Winkelhalbierende (außen)",
                 L({R(A, E(WhAusA), V::k50), R(B, E(WhAusB), V::k50), R(C, E(WhAusC), V::k50)},
                   pal(13), "Winkelhalbierende (i/a)", MT(2))),

        menue(N::mnuHilfG, "Hilfs-Geraden"),
        setzen(N::mnuAlleHilfsG, "   ALLE Hilfsgeraden auswählen", {N::mnuHilfG}),
        loeschen(N::mnuHilfsGz, "   Auswahl zurücksetzen", {N::mnuHilfG}),
        schalter(N::mnuAnkRad, "Ankreis-Radien",
                 L({S(E(AnKa), E(AnKaBa)), S(E(AnKa), E(AnKaBb)), S(E(AnKa), E(AnkaBc)),
                    S(E(AnKb), E(AnKbBa)), S(E(AnKb), E(AnKbBb)), S(E(AnKb), E(AnkbBc)),
                    S(E(Ankc), E(AnKcBa)), S(E(Ankc), E(AnKcBb)), S(E(Ankc), E(AnkcBc))},
                   pal(13))),
        schalter(N::mnuInkRad, "Inkreis-Radien",
                 L({S(E(Mi), E(Ika)), S(E(Mi), E(Ikb)), S(E(Mi), E(Ikc))}, pal(13))),
        schalter(N::mnuUmkRad, "Umkreis-Radien",
                 L({S(E(Mu), A), S(E(Mu), B), S(E(Mu), C)}, pal(12))),
        schalter(N::mnuAjMalG, "1. Ajima-Malfatti-Linien",
                 L({S(E(AjMalBerPkta), A), S(E(AjMalBerPktb), B), S(E(AjMalBerPktc), C)},
                   qRgb(155, 82, 225), "1. Ajima-Malfatti-Geraden", MT(3))),
        schalter(N::mnuAjMal2G, "2. Ajima-Malfatti-Linien",
                 L({S(E(AjMalP2), E(AnKa)), S(E(AjMalP2), E(AnKb)), S(E(AjMalP2), E(Ankc))},
                   qRgb(199, 62, 170), "2. Ajima-Malfatti-Geraden", MT(4))),
        schalter(N::mnuApollTG, "Apollonius-Linien",
                 L({S(A, E(ApoTKa)), S(B, E(ApoTKb)), S(C, E(ApoTKc))}, qRgb(90, 190, 40),
                   "Apollonius-Geraden", MT(5))),
        schalter(N::mnuExeterG, "Exeter-Linien",
                 L({S(E(ExeterPunkt), E(TangA)), S(E(ExeterPunkt), E(TangB)),
                    S(E(ExeterPunkt), E(TangC))},
                   qRgb(205, 197, 50), "Exeter-Geraden", MT(6))),
        schalter(N::mnuHofRG, "Hofstadter-r-Linien (Dreieck)",
                 L({S(A, E(HofstRb)), S(C, E(HofstRb)), S(A, E(HofstRc)), S(B, E(HofstRc)),
                    S(B, E(HofstRa)), S(C, E(HofstRa))},
                   qRgb(101, 131, 235), "Hofstadter-r-Linien (D/E)", MT(7),
                   Bedingung::RFeldGefuellt)),
        schalter(N::mnuHofRGE, "Hofstadter-r-Linien (Ecke)",
                 L({S(A, E(HofstRP)), S(B, E(HofstRP)), S(C, E(HofstRP))}, qRgb(101, 131, 235),
                   "Hofstadter-r-Linien (D/E)", MT(7), Bedingung::RFeldGefuellt)),
        schalter(N::mnuKosinG, "Kosinus-Linien",
                 L({S(E(KosinusPb), E(KosinusQa)), S(E(KosinusPc), E(KosinusQb)),
                    S(E(KosinusPa), E(KosinusQc))},
                   qRgb(255, 28, 174), "Kosinus-Geraden", MT(8))),
        schalter(N::mnuLemoineG, "Lemoine-Linien",
                 L({S(E(LemoinePac), E(LemoinePab)), S(E(LemoinePcb), E(LemoinePca)),
                    S(E(LemoinePba), E(LemoinePbc))},
                   qRgb(159, 159, 95), "Lemoine-Geraden", MT(9))),
        schalter(
            N::mnuMittenG, "Mittenpunkt-Linien",
            L({S(E(MittenPunkt), E(AnKa)), S(E(MittenPunkt), E(AnKb)), S(E(MittenPunkt), E(Ankc))},
              qRgb(210, 70, 30), "Mittenpunkt-Geraden", MT(10))),
        schalter(N::mnuMorG2, "Morley-Linien",
                 L({S(A, E(MorleyA)), S(B, E(MorleyB)), S(C, E(MorleyC))}, qRgb(196, 206, 182),
                   "Morley-Z2-Geraden", MT(11))),
        schalter(N::mnuSodaG, "Soddy-Linien",
                 L({S(E(SodaBera), E(Mi)), S(E(SodaBerb), E(Mi)), S(E(SodaBerc), E(Mi))},
                   qRgb(100, 110, 190), "Soddy-Linien", MT(12))),
        schalter(N::mnuTaylorG, "Taylor-Linien",
                 L({S(E(TaylorHab), E(Ha)), S(E(TaylorHac), E(Ha)), S(E(TaylorHba), E(Hb)),
                    S(E(TaylorHbc), E(Hb)), S(E(TaylorHca), E(Hc)), S(E(TaylorHcb), E(Hc))},
                   qRgb(184, 115, 51), "Taylor-Geraden", MT(13))),
        schalter(N::mnuYffG, "Yff-Linien",
                 L({S(E(YffPca), E(YffPcb)), S(E(YffPba), E(YffPbc)), S(E(YffPab), E(YffPac))},
                   qRgb(10, 100, 30), "Yff-Geraden", MT(14))),

        menue(N::mnuPunkte, "Punkte"),
        fenster(N::mnuPunkt, "PUNKT  kartesisch  eingeben ", Fenster::Punkt),
        fenster(N::mnuPktEinTri, "PUNKT  trilinear      eingeben ", Fenster::TriLin),
        setzen(N::mnuAlleP, "   ALLE Punkte auswählen", {N::mnuPunkte}),
        loeschen(N::mnuAuswPz, "   Auswahl zurücksetzen", {N::mnuPunkte}),
        schalter(N::mnuÄquiDetP, "Äqui-Detour-Punkt",
                 P({E(AequiDetPunkt)}, qRgb(180, 220, 138), "ÄquiDetour-Punkt", RT(0))),
        schalter(N::mnuÄquiIsoscP, "Äqui-Isoscelen-Punkt",
                 P({E(AequiIsoscPunkt)}, qRgb(30, 170, 170), "Äqui-Isoscelen-Punkt", RT(1))),
        schalter(N::mnuÄquParP, "Äqui-Parallelen-Punkt",
                 P({E(AequiParPunkt)}, qRgb(150, 0, 135), "Äqui-Parallelen-Punkt", RT(2))),
        schalter(N::mnuAjMalBP, "Ajima-Malfatti-Berührpunkte",
                 P({E(AjMalBerPkta), E(AjMalBerPktb), E(AjMalBerPktc)}, qRgb(70, 172, 193),
                   "Ajima-Malfatti-Ber.pkte.", RT(3))),
        schalter(N::mnuAjMalP1, "1. Ajima-Malfatti-Punkt",
                 P({E(AjMalP1)}, qRgb(155, 82, 225), "1. Ajima-Malfatti-Punkt", RT(4))),
        schalter(N::mnuAjMalP2, "2. Ajima-Malfatti-Punkt",
                 P({E(AjMalP2)}, qRgb(199, 62, 170), "2. Ajima-Malfatti-Punkt", RT(5))),
        schalter(N::mnuApollBP, "Apollonius-Berührpunkte",
                 P({E(ApoTKa), E(ApoTKb), E(ApoTKc)}, qRgb(90, 190, 40), "Apollonius-Berührpunkte",
                   RT(6))),
        schalter(N::mnuApollPkt, "Apollonius-Punkt",
                 P({E(ApollPunkt)}, qRgb(90, 190, 40), "Apollonius-Punkt", RT(7))),
        schalter(N::mnuBrocL, "Brocard-Punkt (li)",
                 P({E(BrocPli)}, qRgb(0, 175, 255), "Brocard-Punkte (re/li)", RT(8))),
        schalter(N::mnuBrocR, "Brocard-Punkt (re)",
                 P({E(BrocPre)}, qRgb(0, 175, 255), "Brocard-Punkte (re/li)", RT(8))),
        schalter(N::mnuExeterP, "Exeter-Punkt",
                 P({E(ExeterPunkt)}, qRgb(205, 197, 50), "Exeter-Punkt", RT(9))),
        schalter(N::mnuFermat1, "1. Fermatpunkt", P({E(Fp1)}, pal(2), "1. Fermatpunkt", RT(10))),
        schalter(N::mnuFermat2, "2. FermatPunkt", P({E(Fp2)}, pal(2), "2. Fermatpunkt", RT(11))),
        schalter(
            N::mnuFeuerbP, "Feuerbach-Punkt",
            P({E(FeuerbachPunkt)}, pal(4), "Feuerbach-Punkt", RT(12), Bd::KeinFehlerFeuerbach)),
        schalter(N::mnuGergonne, "Gergonne-Punkt",
                 P({E(Gergonne)}, pal(14), "Gergonne-Punkt", RT(13))),
        schalter(N::mnuHof0P, "Hofstadter-0-Punkt",
                 P({E(HofstP0)}, qRgb(120, 50, 190), "Hofstadters-0-Punkt", RT(14))),
        schalter(N::mnuHof1P, "Hofstadter-1-Punkt",
                 P({E(HofstP1)}, qRgb(30, 100, 100), "Hofstadters-1-Punkt", RT(15))),
        schalter(
            N::mnuHofRP, "Hofstadter-r-Punkt",
            P({E(HofstRP)}, qRgb(101, 131, 235), "Hofstadters-r-Punkt", RT(16), Bd::RFeldGefuellt)),
        schalter(N::mnuMittenPkt, "Mittenpunkt",
                 P({E(MittenPunkt)}, qRgb(210, 70, 30), "Mittenpunkt", RT(17))),
        schalter(N::mnuMittenHE, "Mitten von H-Ecke",
                 P({Mitte(A, E(H)), Mitte(B, E(H)), Mitte(C, E(H))}, pal(10), "Mitten von HA,HB,HC",
                   RT(18))),
        schalter(N::mnuMorZ1, "1. Morley-Zentrum",
                 P({E(MorleyZ1)}, qRgb(230, 190, 213), "1. Morley-Punkt", RT(19))),
        schalter(N::mnuMorZ2, "2. Morley-Zentrum",
                 P({E(MorleyZ2)}, qRgb(196, 206, 182), "2. Morley-Punkt", RT(20))),
        schalter(N::mnuNagel, "Nagel-Punkt", P({E(NagelPunkt)}, pal(7), "Nagel-Punkt", RT(21))),
        schalter(N::mnuNapoP, "Napoleons Punkte",
                 P({E(NapP1), E(NapP2)}, pal(5), "Napoleons Punkte", RT(22))),
        schalter(N::mnuIsodynP, "Isodynamische Punkte",
                 P({E(IsoDynP1), E(IsoDynP2)}, qRgb(225, 154, 0), "Isodynamische Punkte", RT(23),
                   Bd::KeinFehlerIsoDyn)),
        schalter(N::mnuIsoPeriP, "Isoperimetrischer Punkt",
                 P({E(IsoPeriPunkt)}, qRgb(138, 180, 220), "Isoperimetrischer-Punkt", RT(24))),
        schalter(N::mnuLemoineP, "Lemoine-Punkt",
                 P({E(LemoinePunkt)}, qRgb(143, 188, 143), "Lemoine-Punkt", RT(25))),
        schalter(N::mnuParryP, "Parry-Punkte",
                 P({E(ParryP1), E(ParryP2)}, qRgb(255, 128, 174), "Parry-Punkte", RT(26))),
        schalter(N::mnuSchifflerP, "Schiffler-Punkt",
                 P({E(SchifflerPunkt)}, qRgb(200, 180, 158), "Schiffler-Punkt", RT(27))),
        schalter(N::mnuSodBa, "Äußere Soddy-Berührpunkte",
                 P({E(SodaBera), E(SodaBerb), E(SodaBerc)}, qRgb(100, 110, 190),
                   "Äußere Soddy-Berührpunkte", RT(28))),
        schalter(N::mnuSodBi, "Innere Soddy-Berührpunkte",
                 P({E(SodiBera), E(SodiBerb), E(SodiBerc)}, qRgb(100, 110, 190),
                   "Innere Soddy-Berührpunkte", RT(29))),
        schalter(N::mnuSpiekP, "Spieker-Zentrum",
                 P({E(SpiekerZ)}, qRgb(50, 205, 215), "Spieker-Zentrum", RT(30), Bd::Immer,
                   qRgb(50, 200, 205))),
        schalter(N::mnuYffZ, "Yff-Zentrum",
                 P({E(YffZentrum)}, qRgb(10, 100, 30), "Yff-Zentrum", RT(31))),

        menue(N::mnuOrtholux, "Ortholux"),
        setzen(N::mnuAlleOrtholux, "   ALLE Ortholux auswählen", {N::mnuOrtholux}),
        loeschen(N::mnuOrtholuxz, "   Auswahl zurücksetzen", {N::mnuOrtholux}),
        schalter(N::mnuÄquiParPkte, "Äqui-Parallelen-Punkte",
                 P({E(AeqPab), E(AeqPac), E(AeqPba), E(AeqPbc), E(AeqPca), E(AeqPcb)},
                   qRgb(150, 0, 135), "Äqui-Parallelen-Punkte", MB(1))),
        schalter(N::mnuAjMalBPD, "Ajima-Malfatti-Berührpunkte",
                 P({E(AjMalBerPkta1), E(AjMalBerPkta2), E(AjMalBerPktb1), E(AjMalBerPktb2),
                    E(AjMalBerPktc1), E(AjMalBerPktc2)},
                   qRgb(70, 172, 193), "Ajima-Malfatti-Berührpkte.", MB(2))),
        schalter(N::mnuAnkBer, "Ankreis-Berührpunkte",
                 P({E(AnKaBa), E(AnKaBb), E(AnkaBc), E(AnKbBa), E(AnKbBb), E(AnkbBc), E(AnKcBa),
                    E(AnKcBb), E(AnkcBc)},
                   pal(14), "Ankreis-Berührpunkte", MB(3))),
        schalter(N::mnuHarmonTp, "Harmonische Teilpunkte (wh)",
                 P({E(Tia), E(Tib), E(Tic), Aussen(E(Taa)), Aussen(E(Tab)), Aussen(E(Tac))},
                   qRgb(255, 175, 0), "Harmonische Teilpunkte", MB(4))),
        schalter(N::mnuHöhenF, "Höhen-Fußpunkte",
                 P({E(Ha), E(Hb), E(Hc)}, pal(10), "Höhen-Fußpunkte", MB(5))),
        schalter(N::mnuInkBer, "Inkreis-Berührpunkte",
                 P({E(Ika), E(Ikb), E(Ikc)}, pal(14), "Inkreis-Berührpunkte", MB(6))),
        schalter(
            N::mnuKosinP, "Kosinus-Punkte",
            P({E(KosinusPa), E(KosinusPb), E(KosinusPc), E(KosinusQa), E(KosinusQb), E(KosinusQc)},
              qRgb(255, 28, 174), "Kosinus-Punkte", MB(7))),
        schalter(N::mnuLemoinePkte, "Lemoine-Punkte",
                 P({E(LemoinePac), E(LemoinePab), E(LemoinePba), E(LemoinePbc), E(LemoinePca),
                    E(LemoinePcb)},
                   qRgb(159, 159, 95), "Lemoine-Punkte", MB(8))),
        schalter(N::mnuSeitenM, "Seitenmitten",
                 P({Mitte(A, B), Mitte(A, C), Mitte(C, B)}, pal(12), "Seitenmitten", MB(9))),
        schalter(
            N::mnuSymmed, "Symmedian-Punkte",
            P({E(SymFa), E(SymFb), E(SymFc)}, qRgb(143, 188, 143), "Symmediane-Punkte", MB(10))),
        schalter(
            N::mnuTaylorP, "Taylor-Punkte",
            P({E(TaylorHab), E(TaylorHac), E(TaylorHba), E(TaylorHbc), E(TaylorHca), E(TaylorHcb)},
              qRgb(184, 115, 51), "Taylor-Punkte", MB(11))),

        menue(N::mnuKMPkte, "Kreismittelpunkte"),
        setzen(N::mnuAlleMP, "   ALLE MP auswählen", {N::mnuKMPkte}),
        loeschen(N::mnuMPz, "   Auswahl zurücksetzen", {N::mnuKMPkte}),
        schalter(N::mnuAnkreisM, "AnKreise-MP",
                 Mp({M(E(AnKa)), M(E(AnKb)), M(E(Ankc))}, pal(13), "Ankreise-MP", 16)),
        schalter(N::mnuAjMalMP, "Ajima-Malfatti-MP",
                 Mp({M(E(AjMalKreisa)), M(E(AjMalKreisb)), M(E(AjMalKreisc))}, qRgb(70, 172, 193),
                    "Ajima-Malfatti-Kreis-MP", 17)),
        schalter(N::mnuApollKM, "ApolloniusKreise-MP",
                 Mp({K(ApolloniuskreisC), K(ApolloniuskreisA), K(ApolloniuskreisB)},
                    qRgb(255, 175, 0), "Apollonius-Kreis(e)-MP", 18)),
        schalter(
            N::mnuApollTanKMP, "Apollonius-Tangentialkreis-MP",
            Mp({M(E(ApollTangKreis))}, qRgb(90, 190, 40), "Apollonius-Tangential-Kreis-MP", 19)),
        schalter(N::mnuBrocKM, "BrocardKreis-MP",
                 Mp({M(E(BrocardKreis))}, qRgb(150, 75, 255), "Brocard-Kreis-MP", 20)),
        schalter(N::mnuFeuerM, "FeuerbachKreis-MP",
                 Mp({M(E(FeuerbachM))}, pal(4), "Feuerbach-Kreis-MP", 21)),
        schalter(N::mnuIsogonMP, "Isogonal-Kreise-MP",
                 Mp({M(E(IsogonMa)), M(E(IsogonMb)), M(E(IsogonMc))}, qRgb(100, 100, 0),
                    "Isogonal-Kreise-MP", 22)),
        schalter(N::mnuKosinMP, "Kosinus-Kreis-MP",
                 Mp({M(E(KosinusKreis))}, qRgb(228, 120, 51), "Kosinus-Kreis-MP", 23)),
        schalter(N::mnuLemoineMp, "LemoineKreis-MP",
                 Mp({M(E(LemoineKreis))}, qRgb(159, 159, 95), "Lemoine-Kreis-MP", 24)),
        schalter(N::mnuLesterKrM, "LesterKreis-MP",
                 Mp({M(E(LesterM))}, pal(6), "Lester-Kreis-MP", 25)),
        schalter(N::mnuParryKMP, "Parry-Kreis-MP",
                 Mp({M(E(ParryKreis))}, qRgb(255, 128, 174), "Parry-Kreis-MP", 26)),
        schalter(N::mnuTaylorKM, "TaylorKreis-MP",
                 Mp({M(E(TaylorKreis))}, qRgb(33, 94, 33), "Taylor-Kreis-MP", 27)),

        menue(N::mnuKreise, "Kreise"),
        setzen(N::mnuAlleK, "   ALLE Kreise auswählen", {N::mnuKreise}),
        loeschen(N::mnuAuswKz, "   Auswahl zurücksetzen", {N::mnuKreise}),
        schalter(N::mnuAnKreise, "Ankreise",
                 Kr({K(AnkreisA), K(AnkreisB), K(AnkreisC)}, pal(13), "Ankreise oder Inkreis", 1)),
        schalter(N::mnuAjMalK, "Ajima-Malfatti-Kreise",
                 Kr({K(MalfattikreisA), K(MalfattikreisB), K(MalfattikreisC)}, qRgb(70, 172, 193),
                    "Ajima-Malfatti-Kreise", 2)),
        schalter(N::mnuApo, "Apollonius-Kreise",
                 Kr({K(ApolloniuskreisC), K(ApolloniuskreisA), K(ApolloniuskreisB)},
                    qRgb(255, 175, 0), "Apollonius-Kreise", 3)),
        schalter(N::mnuApollTangK, "Apollonius-Tangentialkreis",
                 Kr({K(ApollTangentialkreis)}, qRgb(90, 190, 40), "ApolloniusTangential-Kreis", 4)),
        schalter(N::mnu3BerKEck, "3 Berührkreise (Ecken)",
                 Kr({Eckkreis(0), Eckkreis(1), Eckkreis(2)}, pal(1), "3 Berührkreise(Ecken)", 6)),
        schalter(N::mnuBrocKreis, "Brocard-Kreis",
                 Kr({K(Brocardkreis)}, qRgb(150, 75, 255), "Brocard-Kreis", 5)),
        schalter(N::mnuFeuerK, "Feuerbachkreis",
                 Kr({K(Feuerbachkreis)}, pal(4), "Feuerbachkreis (9-Punkte)", 7)),
        schalter(N::mnuIsogonK, "Isogonal-Kreise (120°-Faßkreise)",
                 Kr({K(IsogonalkreisA), K(IsogonalkreisB), K(IsogonalkreisC)}, qRgb(100, 100, 0),
                    "Isogonal-Kreise", 8, Bd::WinkelUnter120)),
        schalter(N::mnuKosinK, "Kosinus-Kreis",
                 Kr({K(Kosinuskreis)}, qRgb(255, 28, 174), "Kosinus-Kreis", 9)),
        schalter(N::mnuLemoineK, "Lemoine-Kreis",
                 Kr({K(Lemoinekreis)}, qRgb(159, 159, 95), "Lemoine-Kreis, -Punkt", 10)),
        schalter(N::mnuLesterK, "Lester-Kreis", Kr({K(Lesterkreis)}, pal(6), "Lester-Kreis", 11)),
        schalter(N::mnuParryK, "Parry-Kreis",
                 Kr({K(Parrykreis)}, qRgb(255, 128, 174), "Parry-Kreis", 12)),
        schalter(N::mnuSoddyKa, "Äußerer Soddy-Kreis",
                 Kr({K(SoddykreisAussen)}, qRgb(52, 95, 95), "Äußerer Soddy-Kreis", 13)),
        schalter(N::mnuSoddyKi, "Innerer Soddy-Kreis",
                 Kr({K(SoddykreisInnen)}, qRgb(160, 0, 160), "Innerer Soddy-Kreis", 14)),
        schalter(N::mnuTaylorK, "Taylor-Kreis",
                 Kr({K(Taylorkreis)}, qRgb(184, 115, 51), "Taylor-Kreis", 15)),

        menue(N::mnuDreiecke, "Dreiecke"),
        setzen(N::mnuAlleD, "   ALLE Dreiecke auswählen", {N::mnuDreiecke}),
        loeschen(N::mnuAlleDz, "   Auswahl zurücksetzen", {N::mnuDreiecke}),
        schalter(N::mnuAnkrDrei, "Ankreis-MP-Dreieck",
                 Dr(E(AnKa), E(AnKb), E(Ankc), pal(13), "Ankreis-MP-Dreieck", 15)),
        schalter(N::mnuCosymm, "Cosymmedisches Dreieck",
                 Dr(E(CoA), E(CoB), E(CoC), qRgb(205, 127, 50), "Cosymmedisches Dreieck", 16)),
        schalter(N::mnuHöhenFDrei, "Höhenfußpunkt-Dreieck",
                 Dr(E(Ha), E(Hb), E(Hc), pal(10), "Höhenfußpunkt-Dreieck", 17)),
        schalter(N::mnuHofDrei, "Hofstadter-r-Dreieck(e)",
                 Dr(E(HofstRa), E(HofstRb), E(HofstRc), qRgb(101, 131, 235),
                    "Hofstadter-r-Dreieck(e)", 18, Bd::RFeldGefuellt)),
        schalter(N::mnuKosDrei1, "1. Kosinus-Dreieck",
                 Dr(E(KosinusPa), E(KosinusPb), E(KosinusPc), qRgb(77, 77, 255),
                    "1. Kosinus-Dreieck", 19)),
        schalter(N::mnuKosDrei2, "2. Kosinus-Dreieck",
                 Dr(E(KosinusQa), E(KosinusQb), E(KosinusQc), qRgb(50, 153, 204),
                    "2. Kosinus-Dreieck", 20)),
        schalter(N::mnuMittDrei, "Mitten-Dreieck",
                 Dr(E(Ma), E(Mb), E(Mc), pal(12), "Mitten-Dreieck", 21)),
        schalter(N::mnuMorleyDrei, "Morley-Dreieck",
                 Dr(E(MorleyA), E(MorleyB), E(MorleyC), qRgb(230, 190, 213), "Morley-Dreieck", 22)),
        schalter(N::mnuTangDrei, "Tangential-Dreieck",
                 Dr(E(TangA), E(TangB), E(TangC), qRgb(205, 197, 50), "Tangential-Dreieck", 23)),

        menue(N::mnuAnimation, "Kurven"),
        schalter(N::mnuPursuitR, "Verfolgung  (Seite/100)"),
        schalter(N::mnuIsogonLa, "Isogonal-Linien  (2 Seiten)"),

        menue(N::mnuInfo, "Info"),
        fenster(N::mnuNumD, "Datenübersicht", Fenster::Daten),
        fenster(N::mnuAnleit, "Erklärungen", Fenster::Hinweise),
        fenster(N::mnuAutor, "Autor", Fenster::Autor),

        kaestchen(N::chkUmkreis, Kr({K(Umkreis)}, pal(12))),
        kaestchen(N::chkMu, Mp({M(E(Mu))}, pal(12))),
        kaestchen(N::chkInkreis, Kr({K(Inkreis)}, pal(13))),
        kaestchen(N::chkMi, Mp({M(E(Mi))}, pal(13))),
        kaestchen(N::chkS, P({E(S)}, pal(9))),
        kaestchen(N::chkH, P({E(H)}, pal(10))),
    };
}

} // namespace

const std::vector<Registrierung>& Register() {
    static const std::vector<Registrierung> tabelle = baue();
    return tabelle;
}

// Not the menu order: later items paint over earlier ones.
const std::vector<Kennung>& Zeichenfolge() {
    static const std::vector<Kennung> folge = {
        // Lines.
        N::mnuSeitenH,
        N::mnuMittelS,
        N::mnuWinkelH,
        N::mnuWinkelHau,
        N::mnuHöhen,
        N::mnuUmkRad,
        N::mnuInkRad,
        N::mnuAnkRad,
        N::mnuEulerG,
        N::mnuMinEntf,
        N::mnuBrocLir,
        N::mnuBrocLil,
        N::mnuSymmedG,
        N::mnuLemoineG,
        N::mnuBrocGer,
        N::mnuTaylorG,
        N::mnuKosinG,
        N::mnuExeterG,
        N::mnuMittenG,
        N::mnuIsoPeriG,
        N::mnuÄquiDetG,
        N::mnuMorG2,
        N::mnuApollTG,
        N::mnuWinkel3,
        N::mnuÄquiParG,
        N::mnuAjMalG,
        N::mnuAjMal2G,
        N::mnuÄquiIsoscG,
        N::mnuHofRG,
        N::mnuHofRGE,
        N::mnuYffG,
        N::mnuSodaG,
        // Derived triangles.
        N::mnuMittDrei,
        N::mnuCosymm,
        N::mnuHöhenFDrei,
        N::mnuKosDrei1,
        N::mnuKosDrei2,
        N::mnuTangDrei,
        N::mnuAnkrDrei,
        N::mnuMorleyDrei,
        N::mnuHofDrei,
        // Circles.
        N::chkUmkreis,
        N::chkInkreis,
        N::mnuAnKreise,
        N::mnuFeuerK,
        N::mnuLesterK,
        N::mnuApo,
        N::mnuLemoineK,
        N::mnuBrocKreis,
        N::mnuTaylorK,
        N::mnuKosinK,
        N::mnuParryK,
        N::mnuIsogonK,
        N::mnu3BerKEck,
        N::mnuApollTangK,
        N::mnuAjMalK,
        N::mnuSoddyKa,
        N::mnuSoddyKi,
        // Centres.
        N::chkMu,
        N::chkMi,
        N::mnuLesterKrM,
        N::mnuFeuerM,
        N::mnuAnkreisM,
        N::mnuLemoineMp,
        N::mnuApollKM,
        N::mnuParryKMP,
        N::mnuBrocKM,
        N::mnuTaylorKM,
        N::mnuKosinMP,
        N::mnuApollTanKMP,
        N::mnuAjMalMP,
        N::mnuIsogonMP,
        // Points.
        N::mnuFermat1,
        N::mnuFermat2,
        N::mnuMittenHE,
        N::chkS,
        N::chkH,
        N::mnuHöhenF,
        N::mnuSeitenM,
        N::mnuGergonne,
        N::mnuInkBer,
        N::mnuAnkBer,
        N::mnuNagel,
        N::mnuHarmonTp,
        N::mnuBrocR,
        N::mnuBrocL,
        N::mnuLemoineP,
        N::mnuLemoinePkte,
        N::mnuSymmed,
        N::mnuTaylorP,
        N::mnuKosinP,
        N::mnuIsodynP,
        N::mnuExeterP,
        N::mnuParryP,
        N::mnuSpiekP,
        N::mnuFeuerbP,
        N::mnuNapoP,
        N::mnuMittenPkt,
        N::mnuSchifflerP,
        N::mnuIsoPeriP,
        N::mnuÄquiDetP,
        N::mnuMorZ1,
        N::mnuMorZ2,
        N::mnuAjMalP1,
        N::mnuAjMalP2,
        N::mnuAjMalBP,
        N::mnuAjMalBPD,
        N::mnuÄquParP,
        N::mnuÄquiParPkte,
        N::mnuHof0P,
        N::mnuHof1P,
        N::mnuHofRP,
        N::mnuÄquiIsoscP,
        N::mnuYffZ,
        N::mnuApollPkt,
        N::mnuApollBP,
        N::mnuSodBi,
        N::mnuSodBa,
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
            l.push_back(*r->posten);
        }
        return l;
    }();
    return katalog;
}
