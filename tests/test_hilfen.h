#pragma once

#include "core/punkt.h"
#include "core/zahlen.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <string>

// The one fuzzy comparison of the tests: relative to a scale (the triangle's size).
inline ::testing::AssertionResult nahe(double ist, double soll, double skala = 1.0,
                                       double toleranz = 1e-9) {
    if (std::isnan(soll) && std::isnan(ist)) return ::testing::AssertionSuccess();
    if (std::fabs(ist - soll) <= toleranz * std::fmax(1.0, std::fabs(skala)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ist << " != " << soll << " (Skala " << skala << ")";
}

inline ::testing::AssertionResult nahe(Punkt ist, Punkt soll, double skala = 1.0,
                                       double toleranz = 1e-9) {
    auto x = nahe(ist.x, soll.x, skala, toleranz);
    if (!x) return x << " in x";
    auto y = nahe(ist.y, soll.y, skala, toleranz);
    if (!y) return y << " in y";
    return ::testing::AssertionSuccess();
}

// Runs a shell command and gives its output, stderr included, and its exit status.
inline std::string befehlAusfuehren(const std::string& befehl, int& status) {
    std::string aus;
    FILE* p = popen((befehl + " 2>&1").c_str(), "r");
    char puffer[4096];
    size_t n;
    while ((n = fread(puffer, 1, sizeof puffer, p)) > 0) aus.append(puffer, n);
    status = WEXITSTATUS(pclose(p));
    return aus;
}

#include "meldungsaufzeichner.h"
#include "pipeline/berechnen.h"

#include <cstdio>
#include <string>
#include <vector>

// One input as typed: six vertex texts, or the sides a, b, c, or alpha, beta and the side c.
struct Eingabe {
    const char* name;
    Eingabemodus modus;
    const char* w1;
    const char* w2;
    const char* w3;
    const char* w4 = "0";
    const char* w5 = "0";
    const char* w6 = "0";
};

// Types the input into the fields its mode reads, and sets the mode.
inline void eintippen(Felder& f, const Eingabe& e) {
    f.modus = e.modus;
    if (e.modus == Eingabemodus::Punkte) {
        f.xA = e.w1;
        f.yA = e.w2;
        f.xB = e.w3;
        f.yB = e.w4;
        f.xC = e.w5;
        f.yC = e.w6;
    } else if (e.modus == Eingabemodus::Seiten) {
        f.aa = e.w1;
        f.bb = e.w2;
        f.cc = e.w3;
    } else {
        f.Alpha = e.w1;
        f.Beta = e.w2;
        f.cc = e.w3;
    }
}

// Seventeen digits: the field reads back as exactly this double.
inline std::string genau(double v) {
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%.17g", v);
    return puffer;
}

// The whole pipeline for a triangle given by its vertices; r empty: no Hofstadter r-run.
inline Zustand rechne(Punkt A, Punkt B, Punkt C, const std::string& r = "") {
    Zustand z;
    MeldungsAufzeichner m;
    z.meldungen = &m;
    Felder f;
    f.xA = genau(A.x);
    f.yA = genau(A.y);
    f.xB = genau(B.x);
    f.yB = genau(B.y);
    f.xC = genau(C.x);
    f.yC = genau(C.y);
    f.RHof = r;
    EinlesenUndBerechnen(z, f);
    z.meldungen = nullptr;
    return z;
}

// The same for a triangle given by its sides (A = (0, 0), B = (c, 0), C above).
inline Zustand rechneSeiten(double a, double b, double c, const std::string& r = "") {
    Zustand z;
    MeldungsAufzeichner m;
    z.meldungen = &m;
    Felder f;
    f.modus = Eingabemodus::Seiten;
    f.aa = ZahlText(a);
    f.bb = ZahlText(b);
    f.cc = ZahlText(c);
    f.RHof = r;
    EinlesenUndBerechnen(z, f);
    z.meldungen = nullptr;
    return z;
}
