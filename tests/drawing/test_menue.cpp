/*
 * Tests of the menu model: which switches each menu holds, the start selection, captions and
 * shortcuts, the set and clear command lists, and how clicks change an Auswahl. Every check goes
 * through the registry, so each entry's handle, name and menu entry must lead to one another.
 * Command lists are checked as exact sets built from the switches of whole menus plus a counted
 * number of extras. The catalog of drawn items is then matched against the switches of the seven
 * item menus and the result check boxes.
 */
#include "drawing/katalog.h"
#include "drawing/menue.h"
#include "drawing/register.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

using N = Kennung;

// Turns a list into a set so contents compare regardless of order; duplicates collapse, which is
// why BefehlslistenExakt also compares the set's size with the list's.
std::set<Kennung> alsMenge(const std::vector<Kennung>& v) {
    return {v.begin(), v.end()};
}

// The seven menus whose switches draw items; they span what mnuAlles and mnuZurück touch and what
// the catalog must cover.
const std::vector<Kennung> ITEM_MENUES = {N::mnuGeraden,  N::mnuHilfG,  N::mnuPunkte,
                                          N::mnuOrtholux, N::mnuKMPkte, N::mnuKreise,
                                          N::mnuDreiecke};

// Adds up the switch counts of the given menus; a switch held by two of them would be counted
// twice.
size_t schalterIn(const std::vector<Kennung>& menues) {
    size_t n = 0;
    for (Kennung m : menues) n += SchalterDesMenues(m).size();
    return n;
}

// gesetzt() is compared as a whole set, so any further switch that is on at start fails the test.
TEST(Menue, StartZustandNurDreieckEckenUndKaestchen) {
    const Auswahl a = Auswahl::Start();
    const std::set<Kennung> soll = {N::mnuDreieck, N::mnuEckText, N::chkUmkreis, N::chkMu,
                                    N::chkInkreis, N::chkMi,      N::chkS,       N::chkH};
    EXPECT_EQ(a.gesetzt(), soll);
}

// The menus without drawn items hold exactly these switches; every entry is registered once, and
// name and handle lead to each other.
TEST(Menue, SchalterDerUebrigenMenuesUndEindeutigeNamen) {
    // Menus that draw nothing; Info and Bearbeiten must hold no switches at all.
    const std::map<Kennung, std::set<Kennung>> soll = {
        {N::mnuLayout,
         {N::mnuDreieck, N::mnuAchsen, N::mnuGitter, N::mnuEckText, N::mnuEinheit, N::mnuTexte,
          N::mnuDickeLinien, N::mnuBildLöschen, N::mnuDrucken}},
        {N::mnuAnimation, {N::mnuPursuitR, N::mnuIsogonLa}},
        {N::mnuInfo, {}},
        {N::mnuBearbeiten, {}}};
    for (const auto& [menue, schalter] : soll)
        EXPECT_EQ(alsMenge(SchalterDesMenues(menue)), schalter) << Name(menue);
    // Each registered id may occur only once, and the total must equal KENNUNG_ANZAHL, so every
    // Kennung is registered exactly once.
    std::set<Kennung> gesehen;
    for (const Registrierung& r : Register()) {
        EXPECT_TRUE(gesehen.insert(r.eintrag.id).second) << "doppelt: " << r.eintrag.name;
        EXPECT_EQ(r.eintrag.name, Name(r.eintrag.id));
        EXPECT_EQ(KennungNamens(r.eintrag.name), r.eintrag.id);
    }
    EXPECT_EQ(gesehen.size(), static_cast<size_t>(KENNUNG_ANZAHL));
    EXPECT_EQ(KennungNamens("mnuGibtsNicht"), std::nullopt);
    // The lookup is case-sensitive: a name that differs only in the case of one letter finds
    // nothing.
    EXPECT_EQ(KennungNamens("mnuEulerg"), std::nullopt);
}

// Captions whose blanks or spelling are easy to get wrong, and the one shortcut.
TEST(Menue, BeschriftungenMitLeerzeichen) {
    // Captions are compared character for character, leading, trailing and doubled blanks
    // included.
    const std::pair<Kennung, const char*> faelle[] = {
        {N::mnuAlles, "   ALLES auswählen "},
        {N::mnuZurück, "   Auswahl zurücksetzen "},
        {N::mnuAuswGz, "   Auswahl zurücksetzen"},
        {N::mnuCopyDD, "Dreiecks-Daten kopieren !"},
        {N::mnuEckText, "Ecken beschriften?"},
        {N::mnuPunkt, "PUNKT  kartesisch  eingeben "},
        {N::mnuPktEinTri, "PUNKT  trilinear      eingeben "},
        {N::mnuFermat2, "2. FermatPunkt"},
        {N::mnuIsogonK, "Isogonal-Kreise (120°-Faßkreise)"},
        {N::mnuPursuitR, "Verfolgung  (Seite/100)"},
        {N::mnuIsogonLa, "Isogonal-Linien  (2 Seiten)"},
        {N::mnuAnimation, "Kurven"},
        {N::mnuDickeLinien, "Dicke Linien"},
    };
    for (const auto& [k, text] : faelle) {
        const MenueEintrag* e = MenueEintragVon(k);
        ASSERT_NE(e, nullptr) << Name(k);
        EXPECT_EQ(e->text, text) << Name(k);
    }
    // A shortcut string can hold several key sequences separated by "; ".
    EXPECT_EQ(MenueEintragVon(N::mnuEnde)->kuerzel, "Ctrl+E; Ctrl+Q");
    EXPECT_EQ(MenueEintragVon(N::mnuEnde)->art, EintragArt::Ende);
    // Redo has two keys.
    EXPECT_EQ(MenueEintragVon(N::mnuRückgängig)->kuerzel, "Ctrl+Z");
    EXPECT_EQ(MenueEintragVon(N::mnuWiederholen)->kuerzel, "Ctrl+Y; Ctrl+Shift+Z");
    EXPECT_EQ(MenueEintragVon(N::mnuRückgängig)->art, EintragArt::Rueckgaengig);
    EXPECT_EQ(MenueEintragVon(N::mnuWiederholen)->art, EintragArt::Wiederholen);
    EXPECT_EQ(MenueEintragVon(N::mnuZoom)->fenster, Fenster::Zoom);
    EXPECT_EQ(MenueEintragNamens("mnuZoom"), MenueEintragVon(N::mnuZoom));
    // Check boxes have no menu entry, so the lookup yields nullptr.
    EXPECT_EQ(MenueEintragVon(N::chkMu), nullptr);
}

// The list must hold exactly the switches of the named menus plus the given number of extras;
// mitDabei and nichtDabei are spot checks on either side of that boundary.
struct Befehlsfall {
    Kennung befehl;
    bool setzt;
    std::vector<Kennung> menues; // whose switches the list holds
    size_t weitere;              // and this many more
    std::vector<Kennung> mitDabei;
    std::vector<Kennung> nichtDabei;
};

TEST(Menue, BefehlslistenExakt) {
    const std::vector<Kennung> layoutRest = {N::mnuDreieck,  N::mnuAchsen,   N::mnuGitter,
                                             N::mnuEckText,  N::mnuEinheit,  N::mnuDrucken,
                                             N::mnuPursuitR, N::mnuIsogonLa, N::mnuDickeLinien};
    const std::vector<Kennung> kaestchen = {N::chkMu, N::chkMi,      N::chkS,
                                            N::chkH,  N::chkUmkreis, N::chkInkreis};
    std::vector<Kennung> allesDabei = kaestchen;
    allesDabei.push_back(N::mnuTexte);
    allesDabei.push_back(N::mnuVerlängern);
    // Worked count: mnuAuswGz clears the switches of mnuGeraden plus 6 helper lines (InkRad,
    // UmkRad, AnkRad, LemoineG, TaylorG, KosinG), and mnuAlles covers all seven item menus plus 7
    // extras, namely the six check boxes and mnuTexte.
    const Befehlsfall faelle[] = {
        {N::mnuAlleG,
         true,
         {N::mnuGeraden},
         0,
         {N::mnuVerlängern, N::mnuWinkelHau},
         {N::mnuInkRad, N::mnuTexte}},
        {N::mnuAuswGz,
         false,
         {N::mnuGeraden},
         6,
         {N::mnuVerlängern, N::mnuInkRad, N::mnuUmkRad, N::mnuAnkRad, N::mnuLemoineG, N::mnuTaylorG,
          N::mnuKosinG},
         {N::mnuYffG, N::mnuExeterG}},
        {N::mnuAlleHilfsG, true, {N::mnuHilfG}, 0, {N::mnuAnkRad, N::mnuYffG}, {N::mnuEulerG}},
        {N::mnuHilfsGz, false, {N::mnuHilfG}, 0, {N::mnuAnkRad, N::mnuYffG}, {N::mnuEulerG}},
        {N::mnuAlleP,
         true,
         {N::mnuPunkte},
         0,
         {N::mnuYffZ, N::mnuÄquiDetP},
         {N::mnuPunkt, N::mnuPktEinTri}},
        {N::mnuAuswPz,
         false,
         {N::mnuPunkte},
         0,
         {N::mnuYffZ},
         {N::mnuPunkt, N::mnuPktEinTri, N::chkS}},
        {N::mnuAlleOrtholux, true, {N::mnuOrtholux}, 0, {N::mnuAjMalBPD}, {N::mnuAjMalBP}},
        {N::mnuOrtholuxz, false, {N::mnuOrtholux}, 0, {N::mnuTaylorP}, {N::mnuAjMalBP}},
        {N::mnuAlleMP, true, {N::mnuKMPkte}, 0, {N::mnuTaylorKM}, {N::chkMu, N::chkMi}},
        {N::mnuMPz, false, {N::mnuKMPkte}, 0, {N::mnuAnkreisM}, {N::chkMu}},
        {N::mnuAlleK, true, {N::mnuKreise}, 0, {N::mnuIsogonK}, {N::chkUmkreis, N::chkInkreis}},
        {N::mnuAuswKz, false, {N::mnuKreise}, 0, {N::mnuSoddyKi}, {N::chkUmkreis}},
        {N::mnuAlleD, true, {N::mnuDreiecke}, 0, {N::mnuHofDrei}, {N::mnuDreieck}},
        {N::mnuAlleDz, false, {N::mnuDreiecke}, 0, {N::mnuTangDrei}, {N::mnuDreieck}},
        {N::mnuAlles, true, ITEM_MENUES, 7, allesDabei, layoutRest},
        {N::mnuZurück, false, ITEM_MENUES, 7, allesDabei, layoutRest},
    };
    for (const Befehlsfall& f : faelle) {
        const char* name = Name(f.befehl);
        const MenueEintrag* e = MenueEintragVon(f.befehl);
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(e->art, f.setzt ? EintragArt::AlleSetzen : EintragArt::AlleLoeschen);
        const std::vector<Kennung> liste = Befehlsliste(*e);
        const std::set<Kennung> menge = alsMenge(liste);
        EXPECT_EQ(liste.size(), schalterIn(f.menues) + f.weitere) << name;
        // Equal sizes of set and list mean no switch appears twice in the list.
        EXPECT_EQ(menge.size(), liste.size()) << name;
        for (Kennung m : f.menues)
            for (Kennung n : SchalterDesMenues(m))
                EXPECT_TRUE(menge.count(n)) << name << " " << Name(n);
        for (Kennung n : f.mitDabei) EXPECT_TRUE(menge.count(n)) << name << " " << Name(n);
        for (Kennung n : f.nichtDabei) EXPECT_FALSE(menge.count(n)) << name << " " << Name(n);
        // Commands may only name selection switches, never other commands or windows.
        for (Kennung n : liste) EXPECT_TRUE(IstAuswahl(n)) << Name(n);

        // Applied to a selection, exactly the list changes, to the command's state.
        Auswahl vorher = Auswahl::Start();
        // Start from the opposite extreme (all cleared before a setting command, all set before a
        // clearing one), so every listed switch visibly changes.
        MenueKlick(f.setzt ? N::mnuZurück : N::mnuAlles, vorher);
        Auswahl nachher = vorher;
        EXPECT_TRUE(MenueKlick(f.befehl, nachher));
        for (const Registrierung& r : Register()) {
            const Kennung x = r.eintrag.id;
            if (!IstAuswahl(x)) continue;
            const bool drin = menge.count(x) > 0;
            // Listed switches take the command's state; every other switch keeps the value it had
            // before the click.
            EXPECT_EQ(nachher.ist(x), drin ? f.setzt : vorher.ist(x)) << name << " " << Name(x);
        }
    }
}

TEST(Menue, AllesDannGeradenZuruecksetzenLaesstDieUebrigenHilfsgeraden) {
    Auswahl a = Auswahl::Start();
    MenueKlick(N::mnuAlles, a);
    // Clearing lines after selecting everything also clears the six helper lines in its list,
    // while the rest of the helper-line menu stays on.
    MenueKlick(N::mnuAuswGz, a);
    const std::set<Kennung> aus = {N::mnuInkRad,   N::mnuUmkRad,  N::mnuAnkRad,
                                   N::mnuLemoineG, N::mnuTaylorG, N::mnuKosinG};
    for (Kennung n : SchalterDesMenues(N::mnuHilfG)) EXPECT_EQ(a.ist(n), !aus.count(n)) << Name(n);
    for (Kennung n : aus) EXPECT_FALSE(a.ist(n)) << Name(n);
}

TEST(Menue, LayoutZuruecksetzenLaesstDreieckUndEcken) {
    Auswahl a = Auswahl::Start();
    MenueKlick(N::mnuAlles, a);
    EXPECT_TRUE(a.ist(N::mnuTexte));
    // mnuDreieck and mnuEckText are not in this command's list, so they survive; mnuTexte and the
    // result check boxes are in it and go off.
    MenueKlick(N::mnuZurück, a);
    EXPECT_TRUE(a.ist(N::mnuDreieck));
    EXPECT_TRUE(a.ist(N::mnuEckText));
    EXPECT_FALSE(a.ist(N::mnuTexte));
    for (Kennung k : ErgebnisKaestchen()) EXPECT_FALSE(a.ist(k)) << Name(k);
}

TEST(Menue, SchalterUmschaltenUndAndereEintraegeAendernNichts) {
    Auswahl a = Auswahl::Start();
    EXPECT_TRUE(MenueKlick(N::mnuEulerG, a));
    EXPECT_TRUE(a.ist(N::mnuEulerG));
    EXPECT_TRUE(a.ist("mnuEulerG"));
    // A second click, here by name instead of by handle, toggles the switch back, so the selection
    // equals the start again.
    EXPECT_TRUE(MenueKlick("mnuEulerG", a));
    EXPECT_EQ(a, Auswahl::Start());
    // None of these is a switch (window, input, exit, menu header, unknown name, check box, undo,
    // redo); each click returns false and changes nothing.
    for (const char* n : {"mnuZoom", "mnuPunkt", "mnuNumD", "mnuEnde", "mnuLayout", "mnuGibtsNicht",
                          "chkMu", "mnuRückgängig", "mnuWiederholen"}) {
        EXPECT_FALSE(MenueKlick(n, a)) << n;
        EXPECT_EQ(a, Auswahl::Start()) << n;
    }
    // A name from outside that names nothing is never set.
    a.setze("mnuGibtsNicht", true);
    EXPECT_EQ(a, Auswahl::Start());
    EXPECT_FALSE(a.ist("mnuGibtsNicht"));
}

// Every drawn item is selected by an existing switch or check box, and every switch of the seven
// item menus draws exactly one item (the extended sides are a background layer).
TEST(Menue, KatalogUndMenueDeckenSich) {
    std::map<Kennung, int> gezeichnet;
    for (const Posten& p : Katalog()) {
        EXPECT_TRUE(IstAuswahl(p.id)) << Name(p.id);
        ++gezeichnet[p.id];
    }
    size_t registriert = 0;
    // Counts the registry entries that carry a drawn item; the catalog, the drawing order and the
    // distinct drawn ids must all match it, so no id is drawn twice.
    for (const Registrierung& r : Register()) registriert += r.posten.has_value();
    EXPECT_EQ(gezeichnet.size(), registriert);
    EXPECT_EQ(Katalog().size(), registriert);
    EXPECT_EQ(Zeichenfolge().size(), registriert);
    // Minus one for mnuVerlängern, a switch of an item menu that draws no catalog item of its own.
    EXPECT_EQ(gezeichnet.size(), schalterIn(ITEM_MENUES) - 1 + ErgebnisKaestchen().size());
    for (Kennung m : ITEM_MENUES)
        for (Kennung n : SchalterDesMenues(m))
            EXPECT_EQ(gezeichnet[n], n == N::mnuVerlängern ? 0 : 1) << Name(n);
    for (Kennung k : ErgebnisKaestchen()) EXPECT_EQ(gezeichnet[k], 1) << Name(k);
}

// Two items may share a slot only with one legend text; else one would print over the other.
TEST(Menue, KeineZweiLegendenImSelbenSlot) {
    // A slot is keyed by column, family and number; the first item seen in each slot is kept for
    // comparison.
    std::map<std::tuple<char, char, int>, const Posten*> belegt;
    for (const Posten& p : Katalog()) {
        // Items without legend text or with a zero column have no slot to collide in.
        if (p.legende.empty() || !p.slot.spalte) continue;
        EXPECT_TRUE(p.slot.spalte == 'L' || p.slot.spalte == 'M' || p.slot.spalte == 'R')
            << Name(p.id);
        EXPECT_TRUE(p.slot.familie == 'T' || p.slot.familie == 'B') << Name(p.id);
        EXPECT_GE(p.slot.n, 0) << Name(p.id);
        const auto [it, neu] =
            belegt.emplace(std::tuple(p.slot.spalte, p.slot.familie, p.slot.n), &p);
        // A second item in a taken slot passes only if its legend text equals the first one's.
        if (!neu) {
            EXPECT_EQ(it->second->legende, p.legende)
                << Name(p.id) << " and " << Name(it->second->id) << " share a slot";
        }
    }
}

TEST(Menue, HofstadterREintraege) {
    for (Kennung n : {N::mnuHofDrei, N::mnuHofRP, N::mnuHofRG, N::mnuHofRGE}) {
        // Each case starts fresh, so exactly one of the four switches is on when
        // HofstadterRGewaehlt is checked.
        Auswahl a = Auswahl::Start();
        EXPECT_FALSE(HofstadterRGewaehlt(a));
        a.setze(n, true);
        EXPECT_TRUE(HofstadterRGewaehlt(a)) << Name(n);
    }
}

} // namespace
