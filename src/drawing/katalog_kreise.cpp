// Derived triangles (menu "Dreiecke"), circles (check boxes and menu "Kreise") and circle
// centres (check boxes and menu "Kreismittelpunkte"), in drawing order.
#include "drawing/farben.h"
#include "drawing/katalog.h"

namespace {

#define E(n) Feld(&Ergebnisse::n)
#define K(n) KreisFeld(&Ergebnisse::n)
using Bd = Bedingung;

Posten zeile(Form form, const char* name, std::vector<Element> elemente, QRgb farbe,
             const char* legende, Slot slot, Bd b = Bd::Immer, Bd textB = Bd::Immer) {
    Posten p;
    p.name = name;
    p.form = form;
    p.elemente = std::move(elemente);
    p.farbe = farbe;
    p.legende = legende;
    p.slot = slot;
    p.bedingung = b;
    p.textBedingung = textB;
    return p;
}

Posten Dr(const char* name, Quelle p, Quelle q, Quelle r, QRgb farbe, const char* legende,
          int zeile_, Bd b = Bd::Immer) {
    return zeile(Form::Dreieck, name, {{p, {}}, {q, {}}, {r, {}}}, farbe, legende,
                 {'M', 'T', zeile_}, b);
}

Posten Kr(const char* name, std::vector<Element> kreise, QRgb farbe, const char* legende = "",
          int zeile_ = 0, Bd b = Bd::Immer) {
    return zeile(Form::Kreise, name, std::move(kreise), farbe, legende,
                 legende[0] ? Slot{'L', 'B', zeile_} : Slot{}, b);
}

Element M(Quelle m, Bd b = Bd::Immer) {
    return {m, {}, b};
}
Posten Mp(const char* name, std::vector<Element> punkte, QRgb farbe, const char* legende = "",
          int zeile_ = 0, Bd textB = Bd::Immer) {
    return zeile(Form::Marken, name, std::move(punkte), farbe, legende,
                 legende[0] ? Slot{'L', 'B', zeile_} : Slot{}, Bd::Immer, textB);
}

std::vector<Posten> baue() {
    return {
        Dr("mnuMittDrei", E(Ma), E(Mb), E(Mc), pal(12), "Mitten-Dreieck", 21),
        Dr("mnuCosymm", E(CoA), E(CoB), E(CoC), qRgb(205, 127, 50), "Cosymmedisches Dreieck", 16),
        Dr("mnuHöhenFDrei", E(Ha), E(Hb), E(Hc), pal(10), "Höhenfußpunkt-Dreieck", 17),
        Dr("mnuKosDrei1", E(KosinusPa), E(KosinusPb), E(KosinusPc), qRgb(77, 77, 255),
           "1. Kosinus-Dreieck", 19),
        Dr("mnuKosDrei2", E(KosinusQa), E(KosinusQb), E(KosinusQc), qRgb(50, 153, 204),
           "2. Kosinus-Dreieck", 20),
        Dr("mnuTangDrei", E(TangA), E(TangB), E(TangC), qRgb(205, 197, 50), "Tangential-Dreieck",
           23),
        Dr("mnuAnkrDrei", E(AnKa), E(AnKb), E(Ankc), pal(13), "Ankreis-MP-Dreieck", 15),
        Dr("mnuMorleyDrei", E(MorleyA), E(MorleyB), E(MorleyC), qRgb(230, 190, 213),
           "Morley-Dreieck", 22),
        Dr("mnuHofDrei", E(HofstRa), E(HofstRb), E(HofstRc), qRgb(101, 131, 235),
           "Hofstadter-r-Dreieck(e)", 18, Bd::RFeldGefuellt),

        Kr("chkUmkreis", {K(Umkreis)}, pal(12)),
        Kr("chkInkreis", {K(Inkreis)}, pal(13)),
        Kr("mnuAnKreise", {K(AnkreisA), K(AnkreisB), K(AnkreisC)}, pal(13), "Ankreise oder Inkreis",
           1),
        Kr("mnuFeuerK", {K(Feuerbachkreis)}, pal(4), "Feuerbachkreis (9-Punkte)", 7),
        Kr("mnuLesterK", {K(Lesterkreis)}, pal(6), "Lester-Kreis", 11),
        Kr("mnuApo", {K(ApolloniuskreisC), K(ApolloniuskreisA), K(ApolloniuskreisB)},
           qRgb(255, 175, 0), "Apollonius-Kreise", 3),
        Kr("mnuLemoineK", {K(Lemoinekreis)}, qRgb(159, 159, 95), "Lemoine-Kreis, -Punkt", 10),
        Kr("mnuBrocKreis", {K(Brocardkreis)}, qRgb(150, 75, 255), "Brocard-Kreis", 5),
        Kr("mnuTaylorK", {K(Taylorkreis)}, qRgb(184, 115, 51), "Taylor-Kreis", 15),
        Kr("mnuKosinK", {K(Kosinuskreis)}, qRgb(255, 28, 174), "Kosinus-Kreis", 9),
        Kr("mnuParryK", {K(Parrykreis)}, qRgb(255, 128, 174), "Parry-Kreis", 12),
        Kr("mnuIsogonK", {K(IsogonalkreisA), K(IsogonalkreisB), K(IsogonalkreisC)},
           qRgb(100, 100, 0), "Isogonal-Kreise", 8, Bd::WinkelUnter120),
        Kr("mnu3BerKEck", {Eckkreis(0), Eckkreis(1), Eckkreis(2)}, pal(1), "3 Berührkreise(Ecken)",
           6),
        Kr("mnuApollTangK", {K(ApollTangentialkreis)}, qRgb(90, 190, 40),
           "ApolloniusTangential-Kreis", 4),
        Kr("mnuAjMalK", {K(MalfattikreisA), K(MalfattikreisB), K(MalfattikreisC)},
           qRgb(70, 172, 193), "Ajima-Malfatti-Kreise", 2),
        Kr("mnuSoddyKa", {K(SoddykreisAussen)}, qRgb(52, 95, 95), "Äußerer Soddy-Kreis", 13),
        Kr("mnuSoddyKi", {K(SoddykreisInnen)}, qRgb(160, 0, 160), "Innerer Soddy-Kreis", 14),

        Mp("chkMu", {M(E(Mu))}, pal(12)),
        Mp("chkMi", {M(E(Mi))}, pal(13)),
        Mp("mnuLesterKrM", {M(E(LesterM))}, pal(6), "Lester-Kreis-MP", 25),
        Mp("mnuFeuerM", {M(E(FeuerbachM))}, pal(4), "Feuerbach-Kreis-MP", 21),
        Mp("mnuAnkreisM", {M(E(AnKa)), M(E(AnKb)), M(E(Ankc))}, pal(13), "Ankreise-MP", 16),
        Mp("mnuLemoineMp", {M(E(LemoineKreis))}, qRgb(159, 159, 95), "Lemoine-Kreis-MP", 24),
        Mp("mnuApollKM", {K(ApolloniuskreisC), K(ApolloniuskreisA), K(ApolloniuskreisB)},
           qRgb(255, 175, 0), "Apollonius-Kreis(e)-MP", 18),
        Mp("mnuParryKMP", {M(E(ParryKreis))}, qRgb(255, 128, 174), "Parry-Kreis-MP", 26),
        Mp("mnuBrocKM", {M(E(BrocardKreis))}, qRgb(150, 75, 255), "Brocard-Kreis-MP", 20),
        Mp("mnuTaylorKM", {M(E(TaylorKreis))}, qRgb(33, 94, 33), "Taylor-Kreis-MP", 27),
        Mp("mnuKosinMP", {M(E(KosinusKreis))}, qRgb(228, 120, 51), "Kosinus-Kreis-MP", 23),
        Mp("mnuApollTanKMP", {M(E(ApollTangKreis))}, qRgb(90, 190, 40),
           "Apollonius-Tangential-Kreis-MP", 19),
        Mp("mnuAjMalMP", {M(E(AjMalKreisa)), M(E(AjMalKreisb)), M(E(AjMalKreisc))},
           qRgb(70, 172, 193), "Ajima-Malfatti-Kreis-MP", 17),
        Mp("mnuIsogonMP", {M(E(IsogonMa)), M(E(IsogonMb)), M(E(IsogonMc))}, qRgb(100, 100, 0),
           "Isogonal-Kreise-MP", 22),
    };
}

} // namespace

const std::vector<Posten>& KatalogKreise() {
    static const std::vector<Posten> tabelle = baue();
    return tabelle;
}
