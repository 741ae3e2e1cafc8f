#include "constructions/konstruktionen.h"
#include "testdreiecke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

struct Wert {
    std::string name;
    double w;
};

std::vector<Wert> werte(Zustand z) {
    std::vector<Wert> v;
    z.e.fuerAlle(
        [&](const char* n, Punkt& p) {
            v.push_back({n, p.x});
            v.push_back({n, p.y});
        },
        [&](const char* n, double& w) {
            v.push_back({n, w});
        });
    const Laufwerte& l = z.lauf;
    v.push_back({"MinEntfernungssumme", l.MinEntfernungssumme});
    v.push_back({"SummeFp2", l.SummeFp2});
    v.push_back({"MinSummePAPBmPC", l.MinSummePAPBmPC});
    return v;
}

// A step placed before one whose result it reads sees that result undefined in a run from an
// empty record, but defined in a second run over the full record: the two runs then differ.
TEST(Lauffolge, JederSchrittLiestNurFruehereErgebnisse) {
    for (const Dreiecksfall& f : dreiecksfaelle("0.3")) {
        SCOPED_TRACE(f.name);
        Zustand erster = f.z;
        erster.e.alleUndefiniert();
        for (const Konstruktion& k : LAUFFOLGE) k.lauf(erster);
        Zustand zweiter = erster;
        for (const Konstruktion& k : LAUFFOLGE) k.lauf(zweiter);
        const std::vector<Wert> a = werte(erster), b = werte(zweiter);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_TRUE(a[i].w == b[i].w || (std::isnan(a[i].w) && std::isnan(b[i].w)))
                << a[i].name << ": " << a[i].w << " then " << b[i].w;
    }
}

// A line copied into the run order would run its procedure twice.
TEST(Lauffolge, JedeKonstruktionEinmal) {
    std::set<std::string> gesehen;
    for (const Konstruktion& k : LAUFFOLGE) EXPECT_TRUE(gesehen.insert(k.name).second) << k.name;
}

} // namespace
