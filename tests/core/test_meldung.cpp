// Messages of the rooms without Qt: their values put in, and handed on with their source text
// so that the rooms above can translate them.
#include "core/geometrie.h"
#include "core/meldung.h"
#include "pipeline/berechnen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Meldung, WerteInEinemGang) {
    const struct {
        const char* text;
        std::vector<std::string> werte;
        const char* soll;
    } faelle[] = {
        {"„%1“ in %2 ist keine Zahl.", {"abc", "xA"}, "„abc“ in xA ist keine Zahl."},
        // What the user typed is put in as it is, even where it looks like a placeholder.
        {"„%1“ in %2 ist keine Zahl.", {"%2", "xA"}, "„%2“ in xA ist keine Zahl."},
        {"%2 vor %1", {"a", "b"}, "b vor a"},
        {"%1 und %3", {"a"}, "a und %3"},
        {"%0, 100 % und %", {"a"}, "%0, 100 % und %"},
        {"ohne Werte", {}, "ohne Werte"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Einsetzen(f.text, f.werte), f.soll) << f.text;
}

// Records what arrives as a message of its own, as a translating receiver sees it.
class Empfaenger : public Meldungen {
  public:
    void zeigen(const std::string& text) override { texte.push_back(text); }
    void melden(const Meldung& m) override { meldungen.push_back(m); }
    std::vector<std::string> texte;
    std::vector<Meldung> meldungen;
};

TEST(Meldung, DieRechnungGibtQuelltextUndWerteWeiter) {
    Zustand z;
    Empfaenger e;
    z.meldungen = &e;
    Felder f;
    f.xA = "abc";
    EXPECT_FALSE(EinlesenUndBerechnen(z, f));
    f.xA = "0";
    f.modus = Eingabemodus::Seiten;
    f.aa = "1";
    f.bb = "1";
    f.cc = "5";
    EXPECT_FALSE(EinlesenUndBerechnen(z, f));
    TriKart(z, 0, 0, 0);
    EXPECT_TRUE(e.texte.empty());
    ASSERT_EQ(e.meldungen.size(), 3u);
    EXPECT_STREQ(e.meldungen[0].text, "„%1“ in %2 ist keine Zahl.");
    EXPECT_EQ(e.meldungen[0].werte, (std::vector<std::string>{"abc", "xA"}));
    EXPECT_STREQ(e.meldungen[1].text, "Diese Seiten bilden kein Dreieck!");
    EXPECT_STREQ(e.meldungen[2].text, "Keinen Punkt mit diesen trilinearen Koordinaten gefunden!");
    // The run keeps the German text.
    EXPECT_EQ(z.lauf.Meldung, "Diese Seiten bilden kein Dreieck!");
}

} // namespace
