#pragma once

// The control names of every menu, menu entry and result check box, in menu order with the
// check boxes last. Written here only: code names an entry by its handle, Kennung::mnuEulerG,
// and a misspelt handle does not compile. Names read from outside go through KennungNamens.

#include <optional>
#include <string_view>

// clang-format off
#define ORTHOLUX_KENNUNGEN(X) \
    X(mnuLayout) \
    X(mnuAlles) \
    X(mnuZurück) \
    X(mnuCopyDD) \
    X(mnuDreieck) \
    X(mnuAchsen) \
    X(mnuGitter) \
    X(mnuEckText) \
    X(mnuEinheit) \
    X(mnuTexte) \
    X(mnuDickeLinien) \
    X(mnuZoom) \
    X(mnuDrucken) \
    X(mnuEnde) \
    X(mnuGeraden) \
    X(mnuAlleG) \
    X(mnuAuswGz) \
    X(mnuVerlängern) \
    X(mnuÄquiDetG) \
    X(mnuÄquiIsoscG) \
    X(mnuÄquiParG) \
    X(mnuBrocGer) \
    X(mnuBrocLir) \
    X(mnuBrocLil) \
    X(mnuEulerG) \
    X(mnuHöhen) \
    X(mnuIsoPeriG) \
    X(mnuMinEntf) \
    X(mnuMittelS) \
    X(mnuSeitenH) \
    X(mnuSymmedG) \
    X(mnuWinkel3) \
    X(mnuWinkelH) \
    X(mnuWinkelHau) \
    X(mnuHilfG) \
    X(mnuAlleHilfsG) \
    X(mnuHilfsGz) \
    X(mnuAnkRad) \
    X(mnuInkRad) \
    X(mnuUmkRad) \
    X(mnuAjMalG) \
    X(mnuAjMal2G) \
    X(mnuApollTG) \
    X(mnuExeterG) \
    X(mnuHofRG) \
    X(mnuHofRGE) \
    X(mnuKosinG) \
    X(mnuLemoineG) \
    X(mnuMittenG) \
    X(mnuMorG2) \
    X(mnuSodaG) \
    X(mnuTaylorG) \
    X(mnuYffG) \
    X(mnuPunkte) \
    X(mnuPunkt) \
    X(mnuPktEinTri) \
    X(mnuAlleP) \
    X(mnuAuswPz) \
    X(mnuÄquiDetP) \
    X(mnuÄquiIsoscP) \
    X(mnuÄquParP) \
    X(mnuAjMalBP) \
    X(mnuAjMalP1) \
    X(mnuAjMalP2) \
    X(mnuApollBP) \
    X(mnuApollPkt) \
    X(mnuBrocL) \
    X(mnuBrocR) \
    X(mnuExeterP) \
    X(mnuFermat1) \
    X(mnuFermat2) \
    X(mnuFeuerbP) \
    X(mnuGergonne) \
    X(mnuHof0P) \
    X(mnuHof1P) \
    X(mnuHofRP) \
    X(mnuMittenPkt) \
    X(mnuMittenHE) \
    X(mnuMorZ1) \
    X(mnuMorZ2) \
    X(mnuNagel) \
    X(mnuNapoP) \
    X(mnuIsodynP) \
    X(mnuIsoPeriP) \
    X(mnuLemoineP) \
    X(mnuParryP) \
    X(mnuSchifflerP) \
    X(mnuSodBa) \
    X(mnuSodBi) \
    X(mnuSpiekP) \
    X(mnuYffZ) \
    X(mnuOrtholux) \
    X(mnuAlleOrtholux) \
    X(mnuOrtholuxz) \
    X(mnuÄquiParPkte) \
    X(mnuAjMalBPD) \
    X(mnuAnkBer) \
    X(mnuHarmonTp) \
    X(mnuHöhenF) \
    X(mnuInkBer) \
    X(mnuKosinP) \
    X(mnuLemoinePkte) \
    X(mnuSeitenM) \
    X(mnuSymmed) \
    X(mnuTaylorP) \
    X(mnuKMPkte) \
    X(mnuAlleMP) \
    X(mnuMPz) \
    X(mnuAnkreisM) \
    X(mnuAjMalMP) \
    X(mnuApollKM) \
    X(mnuApollTanKMP) \
    X(mnuBrocKM) \
    X(mnuFeuerM) \
    X(mnuIsogonMP) \
    X(mnuKosinMP) \
    X(mnuLemoineMp) \
    X(mnuLesterKrM) \
    X(mnuParryKMP) \
    X(mnuTaylorKM) \
    X(mnuKreise) \
    X(mnuAlleK) \
    X(mnuAuswKz) \
    X(mnuAnKreise) \
    X(mnuAjMalK) \
    X(mnuApo) \
    X(mnuApollTangK) \
    X(mnu3BerKEck) \
    X(mnuBrocKreis) \
    X(mnuFeuerK) \
    X(mnuIsogonK) \
    X(mnuKosinK) \
    X(mnuLemoineK) \
    X(mnuLesterK) \
    X(mnuParryK) \
    X(mnuSoddyKa) \
    X(mnuSoddyKi) \
    X(mnuTaylorK) \
    X(mnuDreiecke) \
    X(mnuAlleD) \
    X(mnuAlleDz) \
    X(mnuAnkrDrei) \
    X(mnuCosymm) \
    X(mnuHöhenFDrei) \
    X(mnuHofDrei) \
    X(mnuKosDrei1) \
    X(mnuKosDrei2) \
    X(mnuMittDrei) \
    X(mnuMorleyDrei) \
    X(mnuTangDrei) \
    X(mnuAnimation) \
    X(mnuPursuitR) \
    X(mnuIsogonLa) \
    X(mnuInfo) \
    X(mnuNumD) \
    X(mnuAnleit) \
    X(mnuAutor) \
    X(chkUmkreis) \
    X(chkMu) \
    X(chkInkreis) \
    X(chkMi) \
    X(chkS) \
    X(chkH)
// clang-format on

enum class Kennung : int {
#define ORTHOLUX_KENNUNG_AUFZAEHLEN(n) n,
    ORTHOLUX_KENNUNGEN(ORTHOLUX_KENNUNG_AUFZAEHLEN)
#undef ORTHOLUX_KENNUNG_AUFZAEHLEN
};

#define ORTHOLUX_KENNUNG_ZAEHLEN(n) +1
inline constexpr int KENNUNG_ANZAHL = 0 ORTHOLUX_KENNUNGEN(ORTHOLUX_KENNUNG_ZAEHLEN);
#undef ORTHOLUX_KENNUNG_ZAEHLEN

// The control name of a handle.
const char* Name(Kennung k);
// The handle of a control name; none for an unknown name.
std::optional<Kennung> KennungNamens(std::string_view name);
