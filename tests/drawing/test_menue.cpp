#include "drawing/katalog.h"
#include "drawing/menue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

std::set<std::string> alsMenge(const std::vector<std::string>& v) {
    return {v.begin(), v.end()};
}

const std::vector<std::string> ITEM_MENUES = {
    "mnuGeraden", "mnuHilfG", "mnuPunkte", "mnuOrtholux", "mnuKMPkte", "mnuKreise", "mnuDreiecke"};

TEST(Menue, StartZustandNurDreieckEckenUndKaestchen) {
    const Auswahl a = Auswahl::Start();
    const std::set<std::string> soll = {"mnuDreieck", "mnuEckText", "chkUmkreis", "chkMu",
                                        "chkInkreis", "chkMi",      "chkS",       "chkH"};
    EXPECT_EQ(std::set<std::string>(a.namen().begin(), a.namen().end()), soll);
}

TEST(Menue, SchalterJeMenueUndEindeutigeNamen) {
    const std::map<std::string, size_t> anzahl = {
        {"mnuLayout", 8},    {"mnuGeraden", 17}, {"mnuHilfG", 16},  {"mnuPunkte", 33},
        {"mnuOrtholux", 11}, {"mnuKMPkte", 12},  {"mnuKreise", 15}, {"mnuDreiecke", 9},
        {"mnuAnimation", 2}, {"mnuInfo", 0}};
    for (const auto& [menue, n] : anzahl) EXPECT_EQ(SchalterDesMenues(menue).size(), n) << menue;
    std::set<std::string> namen;
    for (const MenueEintrag& e : Menueleiste())
        EXPECT_TRUE(namen.insert(e.name).second) << "doppelt: " << e.name;
}

// Captions whose blanks or spelling are easy to get wrong, and the one shortcut.
TEST(Menue, BeschriftungenMitLeerzeichen) {
    const std::pair<const char*, const char*> faelle[] = {
        {"mnuAlles", "   ALLES auswählen "},
        {"mnuZurück", "   Auswahl zurücksetzen "},
        {"mnuAuswGz", "   Auswahl zurücksetzen"},
        {"mnuCopyDD", "Dreiecks-Daten kopieren !"},
        {"mnuEckText", "Ecken beschriften?"},
        {"mnuPunkt", "PUNKT  kartesisch  eingeben "},
        {"mnuPktEinTri", "PUNKT  trilinear      eingeben "},
        {"mnuFermat2", "2. FermatPunkt"},
        {"mnuIsogonK", "Isogonal-Kreise (120°-Faßkreise)"},
        {"mnuPursuitR", "Verfolgung  (Seite/100)"},
        {"mnuIsogonLa", "Isogonal-Linien  (2 Seiten)"},
        {"mnuAnimation", "Kurven"},
        {"mnuDickeLinien", "Dicke Linien"},
    };
    for (const auto& [name, text] : faelle) {
        const MenueEintrag* e = MenueEintragNamens(name);
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(e->text, text) << name;
    }
    EXPECT_EQ(MenueEintragNamens("mnuEnde")->kuerzel, "Ctrl+E");
    EXPECT_EQ(MenueEintragNamens("mnuEnde")->art, EintragArt::Ende);
    EXPECT_EQ(MenueEintragNamens("mnuZoom")->fenster, Fenster::Zoom);
}

struct Befehlsfall {
    const char* befehl;
    bool setzt;
    size_t anzahl;
    std::vector<std::string> mitDabei;
    std::vector<std::string> nichtDabei;
};

TEST(Menue, BefehlslistenExakt) {
    const std::vector<std::string> layoutRest = {"mnuDreieck",  "mnuAchsen",   "mnuGitter",
                                                 "mnuEckText",  "mnuEinheit",  "mnuDrucken",
                                                 "mnuPursuitR", "mnuIsogonLa", "mnuDickeLinien"};
    const std::vector<std::string> kaestchen = {"chkMu", "chkMi",      "chkS",
                                                "chkH",  "chkUmkreis", "chkInkreis"};
    std::vector<std::string> allesDabei = kaestchen;
    allesDabei.push_back("mnuTexte");
    allesDabei.push_back("mnuVerlängern");
    const Befehlsfall faelle[] = {
        {"mnuAlleG", true, 17, {"mnuVerlängern", "mnuWinkelHau"}, {"mnuInkRad", "mnuTexte"}},
        {"mnuAuswGz",
         false,
         23,
         {"mnuVerlängern", "mnuInkRad", "mnuUmkRad", "mnuAnkRad", "mnuLemoineG", "mnuTaylorG",
          "mnuKosinG"},
         {"mnuYffG", "mnuExeterG"}},
        {"mnuAlleHilfsG", true, 16, {"mnuAnkRad", "mnuYffG"}, {"mnuEulerG"}},
        {"mnuHilfsGz", false, 16, {"mnuAnkRad", "mnuYffG"}, {"mnuEulerG"}},
        {"mnuAlleP", true, 33, {"mnuYffZ", "mnuÄquiDetP"}, {"mnuPunkt", "mnuPktEinTri"}},
        {"mnuAuswPz", false, 33, {"mnuYffZ"}, {"mnuPunkt", "mnuPktEinTri", "chkS"}},
        {"mnuAlleOrtholux", true, 11, {"mnuAjMalBPD"}, {"mnuAjMalBP"}},
        {"mnuOrtholuxz", false, 11, {"mnuTaylorP"}, {"mnuAjMalBP"}},
        {"mnuAlleMP", true, 12, {"mnuTaylorKM"}, {"chkMu", "chkMi"}},
        {"mnuMPz", false, 12, {"mnuAnkreisM"}, {"chkMu"}},
        {"mnuAlleK", true, 15, {"mnuIsogonK"}, {"chkUmkreis", "chkInkreis"}},
        {"mnuAuswKz", false, 15, {"mnuSoddyKi"}, {"chkUmkreis"}},
        {"mnuAlleD", true, 9, {"mnuHofDrei"}, {"mnuDreieck"}},
        {"mnuAlleDz", false, 9, {"mnuTangDrei"}, {"mnuDreieck"}},
        {"mnuAlles", true, 120, allesDabei, layoutRest},
        {"mnuZurück", false, 120, allesDabei, layoutRest},
    };
    for (const Befehlsfall& f : faelle) {
        const MenueEintrag* e = MenueEintragNamens(f.befehl);
        ASSERT_NE(e, nullptr) << f.befehl;
        EXPECT_EQ(e->art, f.setzt ? EintragArt::AlleSetzen : EintragArt::AlleLoeschen);
        const std::vector<std::string> liste = Befehlsliste(*e);
        const std::set<std::string> menge = alsMenge(liste);
        EXPECT_EQ(liste.size(), f.anzahl) << f.befehl;
        EXPECT_EQ(menge.size(), liste.size()) << f.befehl;
        for (const std::string& n : f.mitDabei) EXPECT_TRUE(menge.count(n)) << f.befehl << " " << n;
        for (const std::string& n : f.nichtDabei)
            EXPECT_FALSE(menge.count(n)) << f.befehl << " " << n;
        for (const std::string& n : liste) EXPECT_TRUE(IstAuswahlName(n)) << n;

        // Applied to a selection, exactly the list changes, to the command's state.
        Auswahl vorher = Auswahl::Start();
        if (f.setzt)
            MenueKlick("mnuZurück", vorher);
        else
            MenueKlick("mnuAlles", vorher);
        Auswahl nachher = vorher;
        EXPECT_TRUE(MenueKlick(f.befehl, nachher));
        for (const MenueEintrag& x : Menueleiste()) {
            if (!IstAuswahlName(x.name)) continue;
            const bool drin = menge.count(x.name) > 0;
            EXPECT_EQ(nachher.ist(x.name), drin ? f.setzt : vorher.ist(x.name))
                << f.befehl << " " << x.name;
        }
    }
}

TEST(Menue, AllesDannGeradenZuruecksetzenLaesstZehnHilfsgeraden) {
    Auswahl a = Auswahl::Start();
    MenueKlick("mnuAlles", a);
    MenueKlick("mnuAuswGz", a);
    int an = 0;
    for (const std::string& n : SchalterDesMenues("mnuHilfG")) an += a.ist(n);
    EXPECT_EQ(an, 10);
    for (const char* n :
         {"mnuInkRad", "mnuUmkRad", "mnuAnkRad", "mnuLemoineG", "mnuTaylorG", "mnuKosinG"})
        EXPECT_FALSE(a.ist(n)) << n;
}

TEST(Menue, LayoutZuruecksetzenLaesstDreieckUndEcken) {
    Auswahl a = Auswahl::Start();
    MenueKlick("mnuAlles", a);
    EXPECT_TRUE(a.ist("mnuTexte"));
    MenueKlick("mnuZurück", a);
    EXPECT_TRUE(a.ist("mnuDreieck"));
    EXPECT_TRUE(a.ist("mnuEckText"));
    EXPECT_FALSE(a.ist("mnuTexte"));
    for (const std::string& k : ErgebnisKaestchen()) EXPECT_FALSE(a.ist(k)) << k;
}

TEST(Menue, SchalterUmschaltenUndAndereEintraegeAendernNichts) {
    Auswahl a = Auswahl::Start();
    EXPECT_TRUE(MenueKlick("mnuEulerG", a));
    EXPECT_TRUE(a.ist("mnuEulerG"));
    EXPECT_TRUE(MenueKlick("mnuEulerG", a));
    EXPECT_EQ(a, Auswahl::Start());
    for (const char* n :
         {"mnuZoom", "mnuPunkt", "mnuNumD", "mnuEnde", "mnuLayout", "mnuGibtsNicht", "chkMu"}) {
        EXPECT_FALSE(MenueKlick(n, a)) << n;
        EXPECT_EQ(a, Auswahl::Start()) << n;
    }
}

// Every drawn item is selected by an existing switch or check box, and every switch of the seven
// item menus draws exactly one item (the extended sides are a background layer).
TEST(Menue, KatalogUndMenueDeckenSich) {
    std::map<std::string, int> gezeichnet;
    for (const auto* tabelle : {&KatalogLinien(), &KatalogKreise(), &KatalogPunkte()})
        for (const Posten& p : *tabelle) {
            EXPECT_TRUE(IstAuswahlName(p.name)) << p.name;
            ++gezeichnet[p.name];
        }
    EXPECT_EQ(gezeichnet.size(), 112u + 6u);
    for (const std::string& m : ITEM_MENUES)
        for (const std::string& n : SchalterDesMenues(m))
            EXPECT_EQ(gezeichnet[n], n == "mnuVerlängern" ? 0 : 1) << n;
    for (const std::string& k : ErgebnisKaestchen()) EXPECT_EQ(gezeichnet[k], 1) << k;
}

TEST(Menue, HofstadterREintraege) {
    for (const char* n : {"mnuHofDrei", "mnuHofRP", "mnuHofRG", "mnuHofRGE"}) {
        Auswahl a = Auswahl::Start();
        EXPECT_FALSE(HofstadterRGewaehlt(a));
        a.setze(n, true);
        EXPECT_TRUE(HofstadterRGewaehlt(a)) << n;
    }
}

} // namespace
