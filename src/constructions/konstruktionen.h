#pragma once

#include "core/geometrie.h"
#include "core/zustand.h"

// The construction procedures in the order the pipeline runs them: a new one is declared and
// ordered here and nowhere else. Each reads the triangle and the results before it and writes
// only its own fields (undefined where it cannot form them).
// clang-format off
#define ORTHOLUX_KONSTRUKTIONEN(X) \
    /* Classical centres */ \
    X(UmkreisM) \
    X(InkreisM) \
    X(Schwerpunkt) \
    X(HöhenS) \
    X(Fläche) \
    X(Ankreise) \
    /* Nine-point circle, Fermat points and their least sums, Lester circle */ \
    X(FeuerbachK) \
    X(FermatP1) \
    X(MinEntfernung) \
    X(FermatP2) \
    X(MinDifferenz) \
    X(LesterK) \
    /* Apollonius circles, Nagel and Gergonne points */ \
    X(Nagel) \
    X(Gergonne) \
    X(ApolloniusK) \
    /* Brocard and Lemoine family */ \
    X(Brocard) \
    X(Lemoine) \
    X(BrocardKreis) \
    X(CosymmedD) \
    /* Taylor and cosine circles, isodynamic points, tangential triangle, Exeter and Parry points */ \
    X(TaylorKreis) \
    X(KosinusKreis) \
    X(IsoDynP) \
    X(TangDreieck) \
    X(ExeterPkt) \
    X(Parrys) \
    /* Spieker, Napoleon, Mittenpunkt, Schiffler, isoperimetric, equal-detour, Morley */ \
    X(SpiekerZ) \
    X(NaposPkte) \
    X(MittenPunkt) \
    X(SchifflerPkt) \
    X(IsoPerimeter) \
    X(ÄquiDetour) \
    X(MorleyZentren) \
    /* Apollonius tangential circle, Ajima-Malfatti circles */ \
    X(ApollTangentialKreis) \
    X(AjimaMalfatti) \
    /* Equal parallelians, Hofstadter points, equi-isosceles point, Yff centre */ \
    X(ÄquiParallel) \
    X(Hofstadters) \
    X(HofstadterR) \
    X(AqIsoscel) \
    X(YffCenter) \
    /* Soddy circles */ \
    X(SoddyKreise)
// clang-format on

#define ORTHOLUX_KONSTRUKTION_DEKLARIEREN(n) void n(Zustand& z);
ORTHOLUX_KONSTRUKTIONEN(ORTHOLUX_KONSTRUKTION_DEKLARIEREN)
#undef ORTHOLUX_KONSTRUKTION_DEKLARIEREN

struct Konstruktion {
    const char* name;
    void (*lauf)(Zustand&);
};

// Every procedure above, in run order.
inline constexpr Konstruktion LAUFFOLGE[] = {
#define ORTHOLUX_KONSTRUKTION_EINTRAGEN(n) {#n, &n},
    ORTHOLUX_KONSTRUKTIONEN(ORTHOLUX_KONSTRUKTION_EINTRAGEN)
#undef ORTHOLUX_KONSTRUKTION_EINTRAGEN
};

// The incentre of the triangle P, Q, R, for the Ajima-Malfatti circles.
Punkt InkreisMitte(Punkt P, Punkt Q, Punkt R);
