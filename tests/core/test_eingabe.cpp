/*
 * Tests that GleicheEingabe treats two input states as equal when they differ only in fields their
 * mode does not read, or only by a decimal comma in a read field. It also tests that Liest gives
 * each field a fixed number of reading modes. The helpers stand, mit and imModus each take a state
 * by value and change one member, so every table row differs from a default Eingabetexte in one
 * place.
 */
#include "pipeline/felder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A state that differs from others in B's x field.
Eingabetexte stand(const std::string& xB) {
    Eingabetexte f;
    f.xB = xB;
    return f;
}

// Eingabefeld is a pointer to a member of Eingabetexte, as &E::aa shows, so one helper can set any
// field.
Eingabetexte mit(Eingabetexte f, Eingabefeld feld, const std::string& text) {
    f.*feld = text;
    return f;
}

Eingabetexte imModus(Eingabetexte f, Eingabemodus m) {
    f.modus = m;
    return f;
}

TEST(Eingabe, GleicheEingabeZaehltNurWasDerModusLiest) {
    using M = Eingabemodus;
    using E = Eingabetexte;
    const E seiten = imModus(E(), M::Seiten);
    const E winkel = imModus(E(), M::Winkel);
    const struct {
        const char* was;
        E x, y;
        bool gleich;
    } faelle[] = {
        {"same texts", stand("4"), stand("4"), true},
        {"a vertex field", stand("4"), stand("5"), false},
        {"comma read as point", stand("2,5"), stand("2.5"), true},
        {"a second comma stays", stand("2,5,1"), stand("2.5.1"), false},
        {"side field is a result in vertex mode", stand("4"), mit(stand("4"), &E::aa, "7"), true},
        {"mode", stand("4"), imModus(stand("4"), M::Seiten), false},
        {"r field", stand("4"), mit(stand("4"), &E::RHof, "0.5"), false},
        {"r field comma", mit(stand("4"), &E::RHof, "0,5"), mit(stand("4"), &E::RHof, "0.5"), true},
        {"vertex field is a result in side mode", seiten, mit(seiten, &E::xC, "3"), true},
        {"side c in side mode", seiten, mit(seiten, &E::cc, "3"), false},
        {"side a in side mode", seiten, mit(seiten, &E::aa, "3"), false},
        {"side c in angle mode", winkel, mit(winkel, &E::cc, "3"), false},
        {"beta in angle mode", winkel, mit(winkel, &E::Beta, "3"), false},
        {"gamma is a result in angle mode", winkel, mit(winkel, &E::Gamma, "3"), true},
        {"side a is a result in angle mode", winkel, mit(winkel, &E::aa, "3"), true},
    };
    // Both argument orders are checked, so GleicheEingabe has to be symmetric.
    for (const auto& f : faelle) {
        EXPECT_EQ(GleicheEingabe(f.x, f.y), f.gleich) << f.was;
        EXPECT_EQ(GleicheEingabe(f.y, f.x), f.gleich) << f.was;
        // Equal as typed is stricter: any field, any comma.
        if (!f.gleich) {
            // Rows where GleicheEingabe expects equality are skipped here, since their typed texts
            // may still differ, as "2,5" and "2.5" do.
            EXPECT_FALSE(f.x == f.y) << f.was;
        }
    }
}

// The one table: every input field is read by some mode, c by two, Gamma by none.
TEST(Eingabe, JederModusLiestSeineFelder) {
    using E = Eingabetexte;
    using M = Eingabemodus;
    for (Eingabefeld f : AlleEingabefelder()) {
        // Each bool counts as 0 or 1, so leser is the number of modes that read f; the table rows
        // above show cc read in both side and angle mode.
        const int leser = Liest(M::Punkte, f) + Liest(M::Seiten, f) + Liest(M::Winkel, f);
        EXPECT_EQ(leser, f == &E::cc ? 2 : f == &E::Gamma ? 0 : 1);
    }
}

} // namespace
