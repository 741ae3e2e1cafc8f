#include "drawing/menue.h"

#include <algorithm>

namespace {

using A = EintragArt;

MenueEintrag menue(const char* name, const char* text) {
    return {name, text, A::Menue, false, {}, Fenster::Keins, {}, {}};
}
MenueEintrag schalter(const char* name, const char* text, bool start = false) {
    return {name, text, A::Schalter, start, {}, Fenster::Keins, {}, {}};
}
MenueEintrag fenster(const char* name, const char* text, Fenster f) {
    return {name, text, A::Fenster, false, {}, f, {}, {}};
}
MenueEintrag setzen(const char* name, const char* text, std::vector<std::string> menues,
                    std::vector<std::string> weitere = {}) {
    return {name, text,           A::AlleSetzen,     false,
            {},   Fenster::Keins, std::move(menues), std::move(weitere)};
}
MenueEintrag loeschen(const char* name, const char* text, std::vector<std::string> menues,
                      std::vector<std::string> weitere = {}) {
    return {name, text,           A::AlleLoeschen,   false,
            {},   Fenster::Keins, std::move(menues), std::move(weitere)};
}

std::vector<std::string> itemMenues() {
    return {"mnuGeraden", "mnuHilfG",  "mnuPunkte",  "mnuOrtholux",
            "mnuKMPkte",  "mnuKreise", "mnuDreiecke"};
}

std::vector<std::string> allesWeitere() {
    return {"mnuTexte", "chkMu", "chkMi", "chkS", "chkH", "chkUmkreis", "chkInkreis"};
}

std::vector<MenueEintrag> baueLeiste() {
    MenueEintrag ende{"mnuEnde", "Ende", A::Ende, false, "Ctrl+E", Fenster::Keins, {}, {}};
    const std::vector<std::string> geradenReset = {"mnuInkRad",   "mnuUmkRad",  "mnuAnkRad",
                                                   "mnuLemoineG", "mnuTaylorG", "mnuKosinG"};
    return {
        menue("mnuLayout", "Layout"),
        setzen("mnuAlles", "   ALLES auswählen ", itemMenues(), allesWeitere()),
        loeschen("mnuZurück", "   Auswahl zurücksetzen ", itemMenues(), allesWeitere()),
        fenster("mnuCopyDD", "Dreiecks-Daten kopieren !", Fenster::DreieckWechseln),
        schalter("mnuDreieck", "Dreieck sichtbar ?", true),
        schalter("mnuAchsen", "Achsen ?"),
        schalter("mnuGitter", "Gitter ?"),
        schalter("mnuEckText", "Ecken beschriften?", true),
        schalter("mnuEinheit", "Einheiten ?"),
        schalter("mnuTexte", "Texte einblenden ?"),
        // For projectors: every pen and point mark twice as wide, legends half as large again.
        schalter("mnuDickeLinien", "Dicke Linien"),
        fenster("mnuZoom", "Zoomfaktor", Fenster::Zoom),
        schalter("mnuDrucken", "Drucken"),
        ende,

        menue("mnuGeraden", "Geraden"),
        setzen("mnuAlleG", "   ALLE Geraden auswählen", {"mnuGeraden"}),
        loeschen("mnuAuswGz", "   Auswahl zurücksetzen", {"mnuGeraden"}, geradenReset),
        schalter("mnuVerlängern", "a, b, c verlängern"),
        schalter("mnuÄquiDetG", "Äqui-Detour-Linien"),
        schalter("mnuÄquiIsoscG", "Äqui-Isoscelen"),
        schalter("mnuÄquiParG", "Äqui-Parallelen"),
        schalter("mnuBrocGer", "Brocard-Gerade"),
        schalter("mnuBrocLir", "Brocard-Linien (re)"),
        schalter("mnuBrocLil", "Brocard-Linien (li)"),
        schalter("mnuEulerG", "Eulersche Gerade"),
        schalter("mnuHöhen", "Höhen"),
        schalter("mnuIsoPeriG", "Isoperimeter-Linien"),
        schalter("mnuMinEntf", "minimales PA+PB+PC"),
        schalter("mnuMittelS", "Mittelsenkrechte"),
        schalter("mnuSeitenH", "Seitenhalbierende"),
        schalter("mnuSymmedG", "Symmedian-Geraden"),
        schalter("mnuWinkel3", "Winkel-Dreiteilende (Morley)"),
        schalter("mnuWinkelH", "Winkelhalbierende (innen)"),
        schalter("mnuWinkelHau", "Winkelhalbierende (außen)"),

        menue("mnuHilfG", "Hilfs-Geraden"),
        setzen("mnuAlleHilfsG", "   ALLE Hilfsgeraden auswählen", {"mnuHilfG"}),
        loeschen("mnuHilfsGz", "   Auswahl zurücksetzen", {"mnuHilfG"}),
        schalter("mnuAnkRad", "Ankreis-Radien"),
        schalter("mnuInkRad", "Inkreis-Radien"),
        schalter("mnuUmkRad", "Umkreis-Radien"),
        schalter("mnuAjMalG", "1. Ajima-Malfatti-Linien"),
        schalter("mnuAjMal2G", "2. Ajima-Malfatti-Linien"),
        schalter("mnuApollTG", "Apollonius-Linien"),
        schalter("mnuExeterG", "Exeter-Linien"),
        schalter("mnuHofRG", "Hofstadter-r-Linien (Dreieck)"),
        schalter("mnuHofRGE", "Hofstadter-r-Linien (Ecke)"),
        schalter("mnuKosinG", "Kosinus-Linien"),
        schalter("mnuLemoineG", "Lemoine-Linien"),
        schalter("mnuMittenG", "Mittenpunkt-Linien"),
        schalter("mnuMorG2", "Morley-Linien"),
        schalter("mnuSodaG", "Soddy-Linien"),
        schalter("mnuTaylorG", "Taylor-Linien"),
        schalter("mnuYffG", "Yff-Linien"),

        menue("mnuPunkte", "Punkte"),
        fenster("mnuPunkt", "PUNKT  kartesisch  eingeben ", Fenster::Punkt),
        fenster("mnuPktEinTri", "PUNKT  trilinear      eingeben ", Fenster::TriLin),
        setzen("mnuAlleP", "   ALLE Punkte auswählen", {"mnuPunkte"}),
        loeschen("mnuAuswPz", "   Auswahl zurücksetzen", {"mnuPunkte"}),
        schalter("mnuÄquiDetP", "Äqui-Detour-Punkt"),
        schalter("mnuÄquiIsoscP", "Äqui-Isoscelen-Punkt"),
        schalter("mnuÄquParP", "Äqui-Parallelen-Punkt"),
        schalter("mnuAjMalBP", "Ajima-Malfatti-Berührpunkte"),
        schalter("mnuAjMalP1", "1. Ajima-Malfatti-Punkt"),
        schalter("mnuAjMalP2", "2. Ajima-Malfatti-Punkt"),
        schalter("mnuApollBP", "Apollonius-Berührpunkte"),
        schalter("mnuApollPkt", "Apollonius-Punkt"),
        schalter("mnuBrocL", "Brocard-Punkt (li)"),
        schalter("mnuBrocR", "Brocard-Punkt (re)"),
        schalter("mnuExeterP", "Exeter-Punkt"),
        schalter("mnuFermat1", "1. Fermatpunkt"),
        schalter("mnuFermat2", "2. FermatPunkt"),
        schalter("mnuFeuerbP", "Feuerbach-Punkt"),
        schalter("mnuGergonne", "Gergonne-Punkt"),
        schalter("mnuHof0P", "Hofstadter-0-Punkt"),
        schalter("mnuHof1P", "Hofstadter-1-Punkt"),
        schalter("mnuHofRP", "Hofstadter-r-Punkt"),
        schalter("mnuMittenPkt", "Mittenpunkt"),
        schalter("mnuMittenHE", "Mitten von H-Ecke"),
        schalter("mnuMorZ1", "1. Morley-Zentrum"),
        schalter("mnuMorZ2", "2. Morley-Zentrum"),
        schalter("mnuNagel", "Nagel-Punkt"),
        schalter("mnuNapoP", "Napoleons Punkte"),
        schalter("mnuIsodynP", "Isodynamische Punkte"),
        schalter("mnuIsoPeriP", "Isoperimetrischer Punkt"),
        schalter("mnuLemoineP", "Lemoine-Punkt"),
        schalter("mnuParryP", "Parry-Punkte"),
        schalter("mnuSchifflerP", "Schiffler-Punkt"),
        schalter("mnuSodBa", "Äußere Soddy-Berührpunkte"),
        schalter("mnuSodBi", "Innere Soddy-Berührpunkte"),
        schalter("mnuSpiekP", "Spieker-Zentrum"),
        schalter("mnuYffZ", "Yff-Zentrum"),

        menue("mnuOrtholux", "Ortholux"),
        setzen("mnuAlleOrtholux", "   ALLE Ortholux auswählen", {"mnuOrtholux"}),
        loeschen("mnuOrtholuxz", "   Auswahl zurücksetzen", {"mnuOrtholux"}),
        schalter("mnuÄquiParPkte", "Äqui-Parallelen-Punkte"),
        schalter("mnuAjMalBPD", "Ajima-Malfatti-Berührpunkte"),
        schalter("mnuAnkBer", "Ankreis-Berührpunkte"),
        schalter("mnuHarmonTp", "Harmonische Teilpunkte (wh)"),
        schalter("mnuHöhenF", "Höhen-Fußpunkte"),
        schalter("mnuInkBer", "Inkreis-Berührpunkte"),
        schalter("mnuKosinP", "Kosinus-Punkte"),
        schalter("mnuLemoinePkte", "Lemoine-Punkte"),
        schalter("mnuSeitenM", "Seitenmitten"),
        schalter("mnuSymmed", "Symmedian-Punkte"),
        schalter("mnuTaylorP", "Taylor-Punkte"),

        menue("mnuKMPkte", "Kreismittelpunkte"),
        setzen("mnuAlleMP", "   ALLE MP auswählen", {"mnuKMPkte"}),
        loeschen("mnuMPz", "   Auswahl zurücksetzen", {"mnuKMPkte"}),
        schalter("mnuAnkreisM", "AnKreise-MP"),
        schalter("mnuAjMalMP", "Ajima-Malfatti-MP"),
        schalter("mnuApollKM", "ApolloniusKreise-MP"),
        schalter("mnuApollTanKMP", "Apollonius-Tangentialkreis-MP"),
        schalter("mnuBrocKM", "BrocardKreis-MP"),
        schalter("mnuFeuerM", "FeuerbachKreis-MP"),
        schalter("mnuIsogonMP", "Isogonal-Kreise-MP"),
        schalter("mnuKosinMP", "Kosinus-Kreis-MP"),
        schalter("mnuLemoineMp", "LemoineKreis-MP"),
        schalter("mnuLesterKrM", "LesterKreis-MP"),
        schalter("mnuParryKMP", "Parry-Kreis-MP"),
        schalter("mnuTaylorKM", "TaylorKreis-MP"),

        menue("mnuKreise", "Kreise"),
        setzen("mnuAlleK", "   ALLE Kreise auswählen", {"mnuKreise"}),
        loeschen("mnuAuswKz", "   Auswahl zurücksetzen", {"mnuKreise"}),
        schalter("mnuAnKreise", "Ankreise"),
        schalter("mnuAjMalK", "Ajima-Malfatti-Kreise"),
        schalter("mnuApo", "Apollonius-Kreise"),
        schalter("mnuApollTangK", "Apollonius-Tangentialkreis"),
        schalter("mnu3BerKEck", "3 Berührkreise (Ecken)"),
        schalter("mnuBrocKreis", "Brocard-Kreis"),
        schalter("mnuFeuerK", "Feuerbachkreis"),
        schalter("mnuIsogonK", "Isogonal-Kreise (120°-Faßkreise)"),
        schalter("mnuKosinK", "Kosinus-Kreis"),
        schalter("mnuLemoineK", "Lemoine-Kreis"),
        schalter("mnuLesterK", "Lester-Kreis"),
        schalter("mnuParryK", "Parry-Kreis"),
        schalter("mnuSoddyKa", "Äußerer Soddy-Kreis"),
        schalter("mnuSoddyKi", "Innerer Soddy-Kreis"),
        schalter("mnuTaylorK", "Taylor-Kreis"),

        menue("mnuDreiecke", "Dreiecke"),
        setzen("mnuAlleD", "   ALLE Dreiecke auswählen", {"mnuDreiecke"}),
        loeschen("mnuAlleDz", "   Auswahl zurücksetzen", {"mnuDreiecke"}),
        schalter("mnuAnkrDrei", "Ankreis-MP-Dreieck"),
        schalter("mnuCosymm", "Cosymmedisches Dreieck"),
        schalter("mnuHöhenFDrei", "Höhenfußpunkt-Dreieck"),
        schalter("mnuHofDrei", "Hofstadter-r-Dreieck(e)"),
        schalter("mnuKosDrei1", "1. Kosinus-Dreieck"),
        schalter("mnuKosDrei2", "2. Kosinus-Dreieck"),
        schalter("mnuMittDrei", "Mitten-Dreieck"),
        schalter("mnuMorleyDrei", "Morley-Dreieck"),
        schalter("mnuTangDrei", "Tangential-Dreieck"),

        menue("mnuAnimation", "Kurven"),
        schalter("mnuPursuitR", "Verfolgung  (Seite/100)"),
        schalter("mnuIsogonLa", "Isogonal-Linien  (2 Seiten)"),

        menue("mnuInfo", "Info"),
        fenster("mnuNumD", "Datenübersicht", Fenster::Daten),
        fenster("mnuAnleit", "Erklärungen", Fenster::Hinweise),
        fenster("mnuAutor", "Autor", Fenster::Autor),
    };
}

} // namespace

const std::vector<MenueEintrag>& Menueleiste() {
    static const std::vector<MenueEintrag> leiste = baueLeiste();
    return leiste;
}

const MenueEintrag* MenueEintragNamens(std::string_view name) {
    for (const MenueEintrag& e : Menueleiste())
        if (e.name == name) return &e;
    return nullptr;
}

std::vector<std::string> SchalterDesMenues(std::string_view menue) {
    std::vector<std::string> namen;
    bool drin = false;
    for (const MenueEintrag& e : Menueleiste()) {
        if (e.art == EintragArt::Menue)
            drin = e.name == menue;
        else if (drin && e.art == EintragArt::Schalter)
            namen.push_back(e.name);
    }
    return namen;
}

std::vector<std::string> Befehlsliste(const MenueEintrag& befehl) {
    std::vector<std::string> namen;
    for (const std::string& m : befehl.menues) {
        std::vector<std::string> s = SchalterDesMenues(m);
        namen.insert(namen.end(), s.begin(), s.end());
    }
    namen.insert(namen.end(), befehl.weitere.begin(), befehl.weitere.end());
    return namen;
}

const std::vector<std::string>& ErgebnisKaestchen() {
    static const std::vector<std::string> k = {"chkUmkreis", "chkMu", "chkInkreis",
                                               "chkMi",      "chkS",  "chkH"};
    return k;
}

bool HofstadterRGewaehlt(const Auswahl& a) {
    return a.ist("mnuHofDrei") || a.ist("mnuHofRP") || a.ist("mnuHofRG") || a.ist("mnuHofRGE");
}

Auswahl Auswahl::Start() {
    Auswahl a;
    for (const MenueEintrag& e : Menueleiste())
        if (e.art == EintragArt::Schalter && e.start) a.setze(e.name, true);
    for (const std::string& k : ErgebnisKaestchen()) a.setze(k, true);
    return a;
}

void Auswahl::setze(std::string_view name, bool an) {
    if (an)
        gesetzt_.emplace(name);
    else {
        auto it = gesetzt_.find(name);
        if (it != gesetzt_.end()) gesetzt_.erase(it);
    }
}

bool IstAuswahlName(std::string_view name) {
    const MenueEintrag* e = MenueEintragNamens(name);
    if (e) return e->art == EintragArt::Schalter;
    const auto& k = ErgebnisKaestchen();
    return std::find(k.begin(), k.end(), name) != k.end();
}

bool MenueKlick(std::string_view name, Auswahl& a) {
    const MenueEintrag* e = MenueEintragNamens(name);
    if (!e) return false;
    switch (e->art) {
    case EintragArt::Schalter:
        a.umschalten(name);
        return true;
    case EintragArt::AlleSetzen:
    case EintragArt::AlleLoeschen:
        for (const std::string& n : Befehlsliste(*e)) a.setze(n, e->art == EintragArt::AlleSetzen);
        return true;
    default:
        return false;
    }
}
