// The lines of the menus "Geraden" and "Hilfs-Geraden", in drawing order.
#include "drawing/farben.h"
#include "drawing/katalog.h"

namespace {

#define E(n) Feld(&Ergebnisse::n)
const Quelle A = Ecke(0), B = Ecke(1), C = Ecke(2);

Strich S(Quelle p, Quelle q) {
    return {p, q, StrichArt::Strecke, Vielfaches::k10};
}
Strich R(Quelle p, Quelle u, Vielfaches k) {
    return {p, u, StrichArt::Richtung, k};
}
Strich D(Quelle p, Quelle q, Vielfaches k) {
    return {p, q, StrichArt::Differenz, k};
}

Posten L(const char* name, std::vector<Strich> striche, QRgb farbe, const char* legende = "",
         Slot slot = {}, Bedingung b = Bedingung::Immer) {
    Posten p;
    p.name = name;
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

std::vector<Posten> baue() {
    return {
        L("mnuSeitenH", {S(A, E(Ma)), S(B, E(Mb)), S(C, E(Mc))}, pal(9), "Seitenhalbierende",
          LT(10)),
        L("mnuMittelS",
          {R(E(Ma), E(SenkA), V::k10), R(E(Mb), E(SenkB), V::k10), R(E(Mc), E(SenkC), V::k10)},
          pal(12), "Mittelsenkrechte", LT(9)),
        L("mnuWinkelH", {R(A, E(WhA), V::k25), R(B, E(WhB), V::k25), R(C, E(WhC), V::k25)}, pal(13),
          "Winkelhalbierende (i/a)", MT(2)),
        L("mnuWinkelHau",
          {R(A, E(WhAusA), V::k50), R(B, E(WhAusB), V::k50), R(C, E(WhAusC), V::k50)}, pal(13),
          "Winkelhalbierende (i/a)", MT(2)),
        L("mnuHöhen", {S(A, E(Ha)), S(B, E(Hb)), S(C, E(Hc))}, pal(10), "Höhen", LT(6)),
        L("mnuUmkRad", {S(E(Mu), A), S(E(Mu), B), S(E(Mu), C)}, pal(12)),
        L("mnuInkRad", {S(E(Mi), E(Ika)), S(E(Mi), E(Ikb)), S(E(Mi), E(Ikc))}, pal(13)),
        L("mnuAnkRad",
          {S(E(AnKa), E(AnKaBa)), S(E(AnKa), E(AnKaBb)), S(E(AnKa), E(AnkaBc)),
           S(E(AnKb), E(AnKbBa)), S(E(AnKb), E(AnKbBb)), S(E(AnKb), E(AnkbBc)),
           S(E(Ankc), E(AnKcBa)), S(E(Ankc), E(AnKcBb)), S(E(Ankc), E(AnkcBc))},
          pal(13)),
        L("mnuEulerG", {D(E(H), E(Mu), V::k100)}, pal(3), "Eulersche Gerade H-F-S-M", LT(5)),
        L("mnuMinEntf", {S(A, E(Fp1)), S(B, E(Fp1)), S(C, E(Fp1))}, pal(2),
          "Isogonale-Geraden (min. Entfernungssumme)", LT(8)),
        L("mnuBrocLir", {S(E(BrocPre), A), S(E(BrocPre), B), S(E(BrocPre), C)}, qRgb(0, 175, 255),
          "Brocard-Linien (re o.li)", LT(4)),
        L("mnuBrocLil", {S(E(BrocPli), A), S(E(BrocPli), B), S(E(BrocPli), C)}, qRgb(0, 175, 255),
          "Brocard-Linien (re o.li)", LT(4)),
        L("mnuSymmedG", {S(E(CoA), A), S(E(CoB), B), S(E(CoC), C)}, qRgb(143, 188, 143),
          "Symmedian-Geraden", MT(0)),
        L("mnuLemoineG",
          {S(E(LemoinePac), E(LemoinePab)), S(E(LemoinePcb), E(LemoinePca)),
           S(E(LemoinePba), E(LemoinePbc))},
          qRgb(159, 159, 95), "Lemoine-Geraden", MT(9)),
        L("mnuBrocGer", {S(E(LemoinePunkt), E(Mu))}, qRgb(150, 75, 255), "Brocard-Gerade", LT(3)),
        L("mnuTaylorG",
          {S(E(TaylorHab), E(Ha)), S(E(TaylorHac), E(Ha)), S(E(TaylorHba), E(Hb)),
           S(E(TaylorHbc), E(Hb)), S(E(TaylorHca), E(Hc)), S(E(TaylorHcb), E(Hc))},
          qRgb(184, 115, 51), "Taylor-Geraden", MT(13)),
        L("mnuKosinG",
          {S(E(KosinusPb), E(KosinusQa)), S(E(KosinusPc), E(KosinusQb)),
           S(E(KosinusPa), E(KosinusQc))},
          qRgb(255, 28, 174), "Kosinus-Geraden", MT(8)),
        L("mnuExeterG",
          {S(E(ExeterPunkt), E(TangA)), S(E(ExeterPunkt), E(TangB)), S(E(ExeterPunkt), E(TangC))},
          qRgb(205, 197, 50), "Exeter-Geraden", MT(6)),
        L("mnuMittenG",
          {S(E(MittenPunkt), E(AnKa)), S(E(MittenPunkt), E(AnKb)), S(E(MittenPunkt), E(Ankc))},
          qRgb(210, 70, 30), "Mittenpunkt-Geraden", MT(10)),
        L("mnuIsoPeriG", {S(E(IsoPeriPunkt), A), S(E(IsoPeriPunkt), B), S(E(IsoPeriPunkt), C)},
          qRgb(138, 180, 220), "Isoperimeter-Linien", LT(7)),
        L("mnuÄquiDetG", {S(E(AequiDetPunkt), A), S(E(AequiDetPunkt), B), S(E(AequiDetPunkt), C)},
          qRgb(180, 220, 138), "Äqui-Detour-Geraden", LT(0)),
        L("mnuMorG2", {S(A, E(MorleyA)), S(B, E(MorleyB)), S(C, E(MorleyC))}, qRgb(196, 206, 182),
          "Morley-Z2-Geraden", MT(11)),
        L("mnuApollTG", {S(A, E(ApoTKa)), S(B, E(ApoTKb)), S(C, E(ApoTKc))}, qRgb(90, 190, 40),
          "Apollonius-Geraden", MT(5)),
        L("mnuWinkel3",
          {S(E(MorleyA), B), S(E(MorleyB), A), S(E(MorleyC), A), S(E(MorleyA), C), S(E(MorleyB), C),
           S(E(MorleyC), B)},
          qRgb(230, 190, 213), "Winkeldreiteilungs-Geraden", MT(1)),
        L("mnuÄquiParG",
          {S(E(AeqPca), E(AeqPcb)), S(E(AeqPba), E(AeqPbc)), S(E(AeqPab), E(AeqPac))},
          qRgb(150, 0, 135), "Äqui-Parallele-Geraden", LT(2)),
        L("mnuAjMalG", {S(E(AjMalBerPkta), A), S(E(AjMalBerPktb), B), S(E(AjMalBerPktc), C)},
          qRgb(155, 82, 225), "1. Ajima-Malfatti-Geraden", MT(3)),
        L("mnuAjMal2G", {S(E(AjMalP2), E(AnKa)), S(E(AjMalP2), E(AnKb)), S(E(AjMalP2), E(Ankc))},
          qRgb(199, 62, 170), "2. Ajima-Malfatti-Geraden", MT(4)),
        L("mnuÄquiIsoscG",
          {S(E(AeqIca), E(AeqIcb)), S(E(AeqIba), E(AeqIbc)), S(E(AeqIab), E(AeqIac))},
          qRgb(30, 170, 170), "Äqui-Isoscele-Geraden", LT(1)),
        L("mnuHofRG",
          {S(A, E(HofstRb)), S(C, E(HofstRb)), S(A, E(HofstRc)), S(B, E(HofstRc)), S(B, E(HofstRa)),
           S(C, E(HofstRa))},
          qRgb(101, 131, 235), "Hofstadter-r-Linien (D/E)", MT(7), Bedingung::RFeldGefuellt),
        L("mnuHofRGE", {S(A, E(HofstRP)), S(B, E(HofstRP)), S(C, E(HofstRP))}, qRgb(101, 131, 235),
          "Hofstadter-r-Linien (D/E)", MT(7), Bedingung::RFeldGefuellt),
        L("mnuYffG", {S(E(YffPca), E(YffPcb)), S(E(YffPba), E(YffPbc)), S(E(YffPab), E(YffPac))},
          qRgb(10, 100, 30), "Yff-Geraden", MT(14)),
        L("mnuSodaG", {S(E(SodaBera), E(Mi)), S(E(SodaBerb), E(Mi)), S(E(SodaBerc), E(Mi))},
          qRgb(100, 110, 190), "Soddy-Linien", MT(12)),
    };
}

} // namespace

const std::vector<Posten>& KatalogLinien() {
    static const std::vector<Posten> tabelle = baue();
    return tabelle;
}
