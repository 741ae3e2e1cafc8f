// The points of the menus "Punkte" and "Ortholux" and the check boxes chkS and chkH, in
// drawing order.
#include "drawing/farben.h"
#include "drawing/katalog.h"

namespace {

#define E(n) Feld(&Ergebnisse::n)
const Quelle A = Ecke(0), B = Ecke(1), C = Ecke(2);
using Bd = Bedingung;

Posten P(const char* name, std::vector<Element> punkte, QRgb farbe, const char* legende = "",
         Slot slot = {}, Bd b = Bd::Immer, QRgb textFarbe = 0) {
    Posten p;
    p.name = name;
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

std::vector<Posten> baue() {
    return {
        P("mnuFermat1", {E(Fp1)}, pal(2), "1. Fermatpunkt", RT(10)),
        P("mnuFermat2", {E(Fp2)}, pal(2), "2. Fermatpunkt", RT(11)),
        P("mnuMittenHE", {Mitte(A, E(H)), Mitte(B, E(H)), Mitte(C, E(H))}, pal(10),
          "Mitten von HA,HB,HC", RT(18)),
        P("chkS", {E(S)}, pal(9)),
        P("chkH", {E(H)}, pal(10)),
        P("mnuHöhenF", {E(Ha), E(Hb), E(Hc)}, pal(10), "Höhen-Fußpunkte", MB(5)),
        P("mnuSeitenM", {Mitte(A, B), Mitte(A, C), Mitte(C, B)}, pal(12), "Seitenmitten", MB(9)),
        P("mnuGergonne", {E(Gergonne)}, pal(14), "Gergonne-Punkt", RT(13)),
        P("mnuInkBer", {E(Ika), E(Ikb), E(Ikc)}, pal(14), "Inkreis-Berührpunkte", MB(6)),
        P("mnuAnkBer",
          {E(AnKaBa), E(AnKaBb), E(AnkaBc), E(AnKbBa), E(AnKbBb), E(AnkbBc), E(AnKcBa), E(AnKcBb),
           E(AnkcBc)},
          pal(14), "Ankreis-Berührpunkte", MB(3)),
        P("mnuNagel", {E(NagelPunkt)}, pal(7), "Nagel-Punkt", RT(21)),
        P("mnuHarmonTp", {E(Tia), E(Tib), E(Tic), Aussen(E(Taa)), Aussen(E(Tab)), Aussen(E(Tac))},
          qRgb(255, 175, 0), "Harmonische Teilpunkte", MB(4)),
        P("mnuBrocR", {E(BrocPre)}, qRgb(0, 175, 255), "Brocard-Punkte (re/li)", RT(8)),
        P("mnuBrocL", {E(BrocPli)}, qRgb(0, 175, 255), "Brocard-Punkte (re/li)", RT(8)),
        P("mnuLemoineP", {E(LemoinePunkt)}, qRgb(143, 188, 143), "Lemoine-Punkt", RT(25)),
        P("mnuLemoinePkte",
          {E(LemoinePac), E(LemoinePab), E(LemoinePba), E(LemoinePbc), E(LemoinePca),
           E(LemoinePcb)},
          qRgb(159, 159, 95), "Lemoine-Punkte", MB(8)),
        P("mnuSymmed", {E(SymFa), E(SymFb), E(SymFc)}, qRgb(143, 188, 143), "Symmediane-Punkte",
          MB(10)),
        P("mnuTaylorP",
          {E(TaylorHab), E(TaylorHac), E(TaylorHba), E(TaylorHbc), E(TaylorHca), E(TaylorHcb)},
          qRgb(184, 115, 51), "Taylor-Punkte", MB(11)),
        P("mnuKosinP",
          {E(KosinusPa), E(KosinusPb), E(KosinusPc), E(KosinusQa), E(KosinusQb), E(KosinusQc)},
          qRgb(255, 28, 174), "Kosinus-Punkte", MB(7)),
        P("mnuIsodynP", {E(IsoDynP1), E(IsoDynP2)}, qRgb(225, 154, 0), "Isodynamische Punkte",
          RT(23), Bd::KeinFehlerIsoDyn),
        P("mnuExeterP", {E(ExeterPunkt)}, qRgb(205, 197, 50), "Exeter-Punkt", RT(9)),
        P("mnuParryP", {E(ParryP1), E(ParryP2)}, qRgb(255, 128, 174), "Parry-Punkte", RT(26)),
        P("mnuSpiekP", {E(SpiekerZ)}, qRgb(50, 205, 215), "Spieker-Zentrum", RT(30), Bd::Immer,
          qRgb(50, 200, 205)),
        P("mnuFeuerbP", {E(FeuerbachPunkt)}, pal(4), "Feuerbach-Punkt", RT(12),
          Bd::KeinFehlerFeuerbach),
        P("mnuNapoP", {E(NapP1), E(NapP2)}, pal(5), "Napoleons Punkte", RT(22)),
        P("mnuMittenPkt", {E(MittenPunkt)}, qRgb(210, 70, 30), "Mittenpunkt", RT(17)),
        P("mnuSchifflerP", {E(SchifflerPunkt)}, qRgb(200, 180, 158), "Schiffler-Punkt", RT(27)),
        P("mnuIsoPeriP", {E(IsoPeriPunkt)}, qRgb(138, 180, 220), "Isoperimetrischer-Punkt", RT(24)),
        P("mnuÄquiDetP", {E(AequiDetPunkt)}, qRgb(180, 220, 138), "ÄquiDetour-Punkt", RT(0)),
        P("mnuMorZ1", {E(MorleyZ1)}, qRgb(230, 190, 213), "1. Morley-Punkt", RT(19)),
        P("mnuMorZ2", {E(MorleyZ2)}, qRgb(196, 206, 182), "2. Morley-Punkt", RT(20)),
        P("mnuAjMalP1", {E(AjMalP1)}, qRgb(155, 82, 225), "1. Ajima-Malfatti-Punkt", RT(4)),
        P("mnuAjMalP2", {E(AjMalP2)}, qRgb(199, 62, 170), "2. Ajima-Malfatti-Punkt", RT(5)),
        P("mnuAjMalBP", {E(AjMalBerPkta), E(AjMalBerPktb), E(AjMalBerPktc)}, qRgb(70, 172, 193),
          "Ajima-Malfatti-Ber.pkte.", RT(3)),
        P("mnuAjMalBPD",
          {E(AjMalBerPkta1), E(AjMalBerPkta2), E(AjMalBerPktb1), E(AjMalBerPktb2), E(AjMalBerPktc1),
           E(AjMalBerPktc2)},
          qRgb(70, 172, 193), "Ajima-Malfatti-Berührpkte.", MB(2)),
        P("mnuÄquParP", {E(AequiParPunkt)}, qRgb(150, 0, 135), "Äqui-Parallelen-Punkt", RT(2)),
        P("mnuÄquiParPkte", {E(AeqPab), E(AeqPac), E(AeqPba), E(AeqPbc), E(AeqPca), E(AeqPcb)},
          qRgb(150, 0, 135), "Äqui-Parallelen-Punkte", MB(1)),
        P("mnuHof0P", {E(HofstP0)}, qRgb(120, 50, 190), "Hofstadters-0-Punkt", RT(14)),
        P("mnuHof1P", {E(HofstP1)}, qRgb(30, 100, 100), "Hofstadters-1-Punkt", RT(15)),
        P("mnuHofRP", {E(HofstRP)}, qRgb(101, 131, 235), "Hofstadters-r-Punkt", RT(16),
          Bd::RFeldGefuellt),
        P("mnuÄquiIsoscP", {E(AequiIsoscPunkt)}, qRgb(30, 170, 170), "Äqui-Isoscelen-Punkt", RT(1)),
        P("mnuYffZ", {E(YffZentrum)}, qRgb(10, 100, 30), "Yff-Zentrum", RT(31)),
        P("mnuApollPkt", {E(ApollPunkt)}, qRgb(90, 190, 40), "Apollonius-Punkt", RT(7)),
        P("mnuApollBP", {E(ApoTKa), E(ApoTKb), E(ApoTKc)}, qRgb(90, 190, 40),
          "Apollonius-Berührpunkte", RT(6)),
        P("mnuSodBi", {E(SodiBera), E(SodiBerb), E(SodiBerc)}, qRgb(100, 110, 190),
          "Innere Soddy-Berührpunkte", RT(29)),
        P("mnuSodBa", {E(SodaBera), E(SodaBerb), E(SodaBerc)}, qRgb(100, 110, 190),
          "Äußere Soddy-Berührpunkte", RT(28)),
    };
}

} // namespace

const std::vector<Posten>& KatalogPunkte() {
    static const std::vector<Posten> tabelle = baue();
    return tabelle;
}
