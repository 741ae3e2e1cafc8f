#include "etc/entdecken.h"
#include "etc/etc.h"
#include "test_hilfen.h"
#include "testdreiecke.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// ---- the triangles of the discovery ----

struct Fall {
    std::string name;
    Zustand z;
    bool allgemein = false; // scalene, no special angle: the known relations hold, all of them
};

Punkt mal(double k, Punkt p) {
    return {k * p.x, k * p.y};
}

// The triangles where a relation search goes wrong first: right angles on the axes and turned,
// isosceles, nearly isosceles and nearly equilateral ones, far out and tiny; each in both
// orientations.
std::vector<Fall> faelle() {
    struct Ecken {
        const char* name;
        Punkt A, B, C;
        bool allgemein;
    };
    const Punkt verschiebung{1e6, -1e6};
    const Ecken ecken[] = {
        {"allgemein", {0.3, -0.2}, {7.1, 0.4}, {2.2, 5.3}, true},
        {"rechtwinklig", {0, 0}, {4, 0}, {0, 3}, false},
        {"rechtwinkligVerschoben", {1, 1}, {5, 1}, {1, 4}, false},
        {"rechtwinkligGedreht", gedreht({0, 0}, 0.7, {1.3, -0.4}),
         gedreht({4, 0}, 0.7, {1.3, -0.4}), gedreht({0, 3}, 0.7, {1.3, -0.4}), false},
        {"gleichschenklig", {0, 0}, {6, 0}, {3, 4}, false},
        {"fastGleichschenklig", {0, 0}, {10, 0}, {5.000001, 7}, false},
        {"fastGleichseitig", {1.2, -0.7}, {7.9, 1.3}, {3.1, 6.2}, true},
        {"gleichseitig", {0, 0}, {2, 0}, {1, std::sqrt(3.0)}, false},
        {"fern", Punkt{0.3, -0.2} + verschiebung, Punkt{7.1, 0.4} + verschiebung,
         Punkt{2.2, 5.3} + verschiebung, true},
        {"winzig", mal(1e-3, {0.3, -0.2}), mal(1e-3, {7.1, 0.4}), mal(1e-3, {2.2, 5.3}), true},
    };
    std::vector<Fall> f;
    for (const Ecken& e : ecken) {
        f.push_back({e.name, rechne(e.A, e.B, e.C), e.allgemein});
        f.push_back({std::string(e.name) + "Uhrzeigersinn", rechne(e.A, e.C, e.B), e.allgemein});
    }
    f.push_back({"rechtwinkligSeiten", rechneSeiten(5, 4, 3), false});
    return f;
}

// The discoveries of all cases, made once.
const std::vector<std::pair<Fall, Entdeckung>>& entdeckungen() {
    static const std::vector<std::pair<Fall, Entdeckung>> e = [] {
        std::vector<std::pair<Fall, Entdeckung>> v;
        for (Fall& f : faelle()) {
            Entdeckung x = Entdecken(f.z.dreieck);
            v.push_back({std::move(f), std::move(x)});
        }
        return v;
    }();
    return e;
}

// ---- independent of the discovery ----

// Where a name lies: X(n) from the centres, a vertex, or a field of the computed state.
Punkt ortVon(const Zustand& z, const EtcWerte& w, const std::string& name) {
    if (name.rfind("X(", 0) == 0) {
        const EtcWert& x = w[static_cast<size_t>(std::stoi(name.substr(2)) - 1)];
        return x.lage == EtcLage::Endlich ? x.p : undefinierterPunkt();
    }
    if (name == "A") return z.dreieck.A;
    if (name == "B") return z.dreieck.B;
    if (name == "C") return z.dreieck.C;
    for (const Punktfeld& f : Punktfelder())
        if (name == f.name) return z.e.*f.zeiger;
    ADD_FAILURE() << "unbekannter Name " << name;
    return undefinierterPunkt();
}

std::pair<size_t, size_t> weitesteZwei(const std::vector<Punkt>& p) {
    std::pair<size_t, size_t> w{0, 0};
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j)
            if (abstand(p[i], p[j]) > abstand(p[w.first], p[w.second])) w = {i, j};
    return w;
}

// The largest distance of the points from the line through the two farthest apart.
double geradenAbweichung(const std::vector<Punkt>& p) {
    const auto [i, j] = weitesteZwei(p);
    double m = 0;
    for (Punkt x : p) m = std::fmax(m, abstandGerade(x, p[i], p[j]));
    return m;
}

// The same for the circle through those two and the point farthest from their line.
double kreisAbweichung(const std::vector<Punkt>& p) {
    const auto [i, j] = weitesteZwei(p);
    size_t k = i;
    for (size_t m = 0; m < p.size(); ++m)
        if (abstandGerade(p[m], p[i], p[j]) > abstandGerade(p[k], p[i], p[j])) k = m;
    const Punkt M = umkreismitte(p[i], p[j], p[k]);
    const double r = abstand(M, p[i]);
    double m = 0;
    for (Punkt x : p) m = std::fmax(m, std::fabs(abstand(x, M) - r));
    return m;
}

std::vector<Punkt> punkte(const Zustand& z, const EtcWerte& w, const std::vector<Glied>& g) {
    std::vector<Punkt> p;
    for (const Glied& x : g)
        for (const std::string& n : x.namen) p.push_back(ortVon(z, w, n));
    return p;
}

std::set<std::string> namen(const std::vector<Glied>& g) {
    std::set<std::string> n;
    for (const Glied& x : g) n.insert(x.namen.begin(), x.namen.end());
    return n;
}

bool enthaelt(const std::set<std::string>& alle, const std::vector<std::string>& teil) {
    return std::all_of(teil.begin(), teil.end(),
                       [&](const std::string& n) { return alle.count(n) > 0; });
}

int gemeinsameOrte(const std::vector<Glied>& a, const std::vector<Glied>& b) {
    int n = 0;
    for (const Glied& x : a)
        for (const Glied& y : b) n += x.ort == y.ort;
    return n;
}

// ---- every claim holds ----

// Each line and circle claimed holds to 1e-9 of the longest side, its points recomputed apart
// from the discovery and fitted anew; each has three (four) places.
TEST(Entdecken, JedeLinieUndJederKreisGiltImDreieck) {
    for (const auto& [f, e] : entdeckungen()) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(e.dreieck);
        const Dreieck& d = f.z.dreieck;
        const double L = laengsteSeite(d);
        const EtcWerte w = EtcBerechnen(d);
        for (const EntdeckteGerade& g : e.geraden) {
            EXPECT_GE(g.glieder.size(), g.name.rfind("Seite", 0) == 0 ? 2u : 3u);
            EXPECT_LE(geradenAbweichung(punkte(f.z, w, g.glieder)), 1e-9 * L)
                << g.name << " " << *namen(g.glieder).begin();
        }
        for (const EntdeckterKreis& k : e.kreise) {
            EXPECT_GE(k.glieder.size(), 4u);
            EXPECT_LE(kreisAbweichung(punkte(f.z, w, k.glieder)), 1e-9 * L)
                << k.name << " " << *namen(k.glieder).begin();
        }
        for (const EntdeckteMitte& m : e.mitten) {
            const Punkt M = ortVon(f.z, w, m.mitte.namen[0]);
            const Punkt P = ortVon(f.z, w, m.p.namen[0]), Q = ortVon(f.z, w, m.q.namen[0]);
            EXPECT_LE(abstand(M, mitte(P, Q)), 1e-9 * L) << m.mitte.namen[0];
        }
        for (const EntdeckteLage& l : e.lagen) {
            const EntdeckteGerade& g = e.geraden[static_cast<size_t>(l.g)];
            const EntdeckteGerade& h = e.geraden[static_cast<size_t>(l.h)];
            const double s = std::fabs(l.senkrecht ? skalar(g.richtung, h.richtung)
                                                   : kreuz(g.richtung, h.richtung));
            EXPECT_LE(s, 1e-9) << g.name << " " << h.name;
        }
    }
}

// A line or circle that holds in every triangle is listed once and whole: two of them that
// share two places (three for circles) here are two lines in general, which only this triangle
// makes one (the Euler line and the median through the right angle).
TEST(Entdecken, AllgemeinesEinmalUndGanz) {
    for (const auto& [f, e] : entdeckungen()) {
        SCOPED_TRACE(f.name);
        const Dreieck& d = f.z.dreieck;
        const bool rechtsherum = kreuz(d.B - d.A, d.C - d.A) < 0;
        const Zustand anders = rechtsherum ? rechne({0.2, 0.1}, {3.1, 5.7}, {8.3, -0.6})
                                           : rechne({0.2, 0.1}, {8.3, -0.6}, {3.1, 5.7});
        const EtcWerte w = EtcBerechnen(anders.dreieck);
        auto zusammen = [&](const std::vector<Glied>& a, const std::vector<Glied>& b) {
            std::vector<Punkt> p = punkte(anders, w, a), q = punkte(anders, w, b);
            p.insert(p.end(), q.begin(), q.end());
            return p;
        };
        const double L = laengsteSeite(anders.dreieck);
        for (size_t i = 0; i < e.geraden.size(); ++i)
            for (size_t j = i + 1; j < e.geraden.size(); ++j) {
                const EntdeckteGerade& g = e.geraden[i];
                const EntdeckteGerade& h = e.geraden[j];
                if (g.nurHier || h.nurHier || gemeinsameOrte(g.glieder, h.glieder) < 2) continue;
                EXPECT_GT(geradenAbweichung(zusammen(g.glieder, h.glieder)), 1e-6 * L)
                    << *namen(g.glieder).begin() << " " << *namen(h.glieder).begin();
            }
        for (size_t i = 0; i < e.kreise.size(); ++i)
            for (size_t j = i + 1; j < e.kreise.size(); ++j) {
                const EntdeckterKreis& k = e.kreise[i];
                const EntdeckterKreis& m = e.kreise[j];
                if (k.nurHier || m.nurHier || gemeinsameOrte(k.glieder, m.glieder) < 3) continue;
                EXPECT_GT(kreisAbweichung(zusammen(k.glieder, m.glieder)), 1e-6 * L)
                    << *namen(k.glieder).begin() << " " << *namen(m.glieder).begin();
            }
        // The equilateral triangle's symmetry is said in one sentence, not in relations.
        const bool gleichseitig = f.name.rfind("gleichseitig", 0) == 0;
        EXPECT_EQ(e.gleichseitig, gleichseitig);
        if (!gleichseitig) continue;
        for (const EntdeckteGerade& g : e.geraden) EXPECT_FALSE(g.nurHier);
        for (const EntdeckterKreis& k : e.kreise) EXPECT_FALSE(k.nurHier);
        for (const EntdeckteMitte& m : e.mitten) EXPECT_FALSE(m.nurHier);
    }
}

// ---- the known lines and circles ----

TEST(Entdecken, BekannteLinienUndKreiseInAllgemeinenDreiecken) {
    struct Bekannt {
        const char* name;
        std::vector<std::string> punkte;
    };
    const Bekannt geraden[] = {
        {"Euler-Gerade",
         {"X(2)", "X(3)", "X(4)", "X(5)", "X(20)", "X(21)", "X(22)", "X(23)", "X(24)", "X(25)",
          "X(26)", "S", "Mu", "H", "FeuerbachM"}},
        {"Nagel-Gerade", {"X(1)", "X(2)", "X(8)", "X(10)", "Mi", "NagelPunkt", "SpiekerZ"}},
        {"Brocard-Achse", {"X(3)", "X(6)", "X(15)", "X(16)", "X(32)", "X(39)", "LemoinePunkt"}},
        {"Soddy-Gerade", {"X(1)", "X(7)", "X(20)", "Gergonne"}},
        {"Seite a", {"B", "C", "Ma", "Ha"}},
    };
    const Bekannt kreise[] = {
        {"Umkreis", {"A", "B", "C", "X(74)", "X(98)", "X(99)", "X(100)"}},
        {"Feuerbachkreis", {"Ma", "Mb", "Mc", "Ha", "Hb", "Hc", "X(11)"}},
        {"Lester-Kreis", {"X(3)", "X(5)", "X(13)", "X(14)"}},
        {"Brocard-Kreis", {"X(3)", "X(6)", "BrocPre", "BrocPli"}},
        {"Parry-Kreis", {"X(2)", "X(15)", "X(16)", "X(23)"}},
        {"Inkreis", {"Ika", "Ikb", "Ikc", "X(11)"}},
    };
    for (const auto& [f, e] : entdeckungen()) {
        if (!f.allgemein) continue;
        SCOPED_TRACE(f.name);
        for (const Bekannt& b : geraden) {
            const auto g = std::find_if(e.geraden.begin(), e.geraden.end(),
                                        [&](const EntdeckteGerade& x) { return x.name == b.name; });
            ASSERT_NE(g, e.geraden.end()) << b.name;
            EXPECT_TRUE(enthaelt(namen(g->glieder), b.punkte)) << b.name;
            EXPECT_FALSE(g->nurHier) << b.name;
        }
        for (const Bekannt& b : kreise) {
            const auto k = std::find_if(e.kreise.begin(), e.kreise.end(),
                                        [&](const EntdeckterKreis& x) { return x.name == b.name; });
            ASSERT_NE(k, e.kreise.end()) << b.name;
            EXPECT_TRUE(enthaelt(namen(k->glieder), b.punkte)) << b.name;
            EXPECT_FALSE(k->nurHier) << b.name;
        }
        // A generic triangle has nothing of its own (a nearly equilateral one has, within
        // 1e-12 of its side), and its Euler line is parallel and perpendicular to nothing.
        const bool fast = f.name.rfind("fast", 0) == 0;
        for (const EntdeckteGerade& g : e.geraden) EXPECT_FALSE(g.nurHier && !fast);
        for (const EntdeckterKreis& k : e.kreise) EXPECT_FALSE(k.nurHier && !fast);
        for (const EntdeckteLage& l : e.lagen) {
            EXPECT_NE(e.geraden[static_cast<size_t>(l.g)].name, "Euler-Gerade");
            EXPECT_NE(e.geraden[static_cast<size_t>(l.h)].name, "Euler-Gerade");
        }
    }
}

// With tan B tan C = 3 the Euler line runs parallel to BC: here, not in every triangle.
TEST(Entdecken, EulerGeradeParallelZurSeiteNurHier) {
    for (const Zustand& z : {rechne({1, 3}, {0, 0}, {4, 0}), rechne({1, 3}, {4, 0}, {0, 0})}) {
        const Entdeckung e = Entdecken(z.dreieck);
        const auto gefunden =
            std::find_if(e.lagen.begin(), e.lagen.end(), [&](const EntdeckteLage& l) {
                const std::string g = e.geraden[static_cast<size_t>(l.g)].name;
                const std::string h = e.geraden[static_cast<size_t>(l.h)].name;
                return !l.senkrecht && ((g == "Euler-Gerade" && h == "Seite a") ||
                                        (h == "Euler-Gerade" && g == "Seite a"));
            });
        ASSERT_NE(gefunden, e.lagen.end());
        EXPECT_TRUE(gefunden->nurHier);
    }
}

// The isodynamic and Napoleon points are named by their definition, the same in both
// orientations, whichever field of the program holds them.
TEST(Entdecken, PaarfelderNachDefinition) {
    const std::map<std::string, std::string> soll = {{"X(15)", "1. isodynamischer Punkt"},
                                                     {"X(16)", "2. isodynamischer Punkt"},
                                                     {"X(17)", "1. Napoleon-Punkt"},
                                                     {"X(18)", "2. Napoleon-Punkt"}};
    for (const auto& [f, e] : entdeckungen()) {
        if (!f.allgemein) continue;
        SCOPED_TRACE(f.name);
        for (const auto& [x, text] : soll) {
            const int o = EntdeckterOrtVon(e, x);
            ASSERT_GE(o, 0);
            int felder = 0;
            for (const Punktname& n : e.orte[static_cast<size_t>(o)].namen) {
                if (!n.nachDefinition) continue;
                ++felder;
                EXPECT_EQ(n.text, text) << x << " = " << n.name;
                EXPECT_FALSE(n.nurHier) << x << " = " << n.name;
            }
            EXPECT_EQ(felder, 1) << x;
        }
    }
}

// The search among the centres and vertices alone, the vertices then left out of the list: the
// relations keep their centres; a relation of this triangle only that is part of a general one
// goes, the sides stay for the parallels.
TEST(Entdecken, AuswahlDerZentren) {
    const Zustand z = rechne({0, 0}, {6, 0}, {3, 4});
    EntdeckenWahl wahl;
    wahl.programmpunkte = false;
    const Entdeckung e = EntdeckungAuswaehlen(
        Entdecken(z.dreieck, wahl), [](const std::string& n) { return n.rfind("X(", 0) == 0; });
    for (const EntdeckteGerade& g : e.geraden)
        for (const Glied& x : g.glieder)
            for (const std::string& n : x.namen) EXPECT_EQ(n.rfind("X(", 0), 0u) << n;
    // The axis holds every centre here; the Euler line on it holds in every triangle.
    const auto achse = std::find_if(e.geraden.begin(), e.geraden.end(),
                                    [](const EntdeckteGerade& g) { return g.nurHier; });
    ASSERT_NE(achse, e.geraden.end());
    EXPECT_GE(achse->glieder.size(), 80u);
    EXPECT_TRUE(std::any_of(e.geraden.begin(), e.geraden.end(), [](const EntdeckteGerade& g) {
        return g.name == "Euler-Gerade" && !g.nurHier;
    }));
    EXPECT_EQ(std::count_if(e.geraden.begin(), e.geraden.end(),
                            [](const EntdeckteGerade& g) { return g.name.rfind("Seite", 0) == 0; }),
              3);
    ASSERT_EQ(e.lagen.size(), 1u);
    const EntdeckteLage& l = e.lagen[0];
    EXPECT_TRUE(l.senkrecht && l.nurHier);
    EXPECT_EQ(&e.geraden[static_cast<size_t>(l.g)] == &*achse
                  ? e.geraden[static_cast<size_t>(l.h)].name
                  : e.geraden[static_cast<size_t>(l.g)].name,
              "Seite c");
}

// ---- the command line ----

std::string ausfuehren(const std::string& args, int& status) {
    return befehlAusfuehren(std::string(ORTHOLUX_CLI) + " " + args, status);
}

bool enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

TEST(EntdeckenKommandozeile, KreiseParallelenUndPunkte) {
    struct Aufruf {
        const char* args;
        std::vector<std::string> zeilen;
        std::vector<std::string> nicht = {};
    };
    const Aufruf aufrufe[] = {
        {"etc --ecken 0.3 -0.2 7.1 0.4 2.2 5.3 --beziehungen",
         {"\nKreise:\n", "Lester-Kreis: X(3), X(5), X(13), X(14)\n",
          "Umkreis: X(74), X(98), X(99), X(100)\n", "Parry-Kreis: X(2), X(15), X(16), X(23)\n",
          "\nParallelen:\n", "geprüft an diesem und 4 weiteren Dreiecken",
          "X(15) = 1. isodynamischer Punkt\n", "X(17) = 1. Napoleon-Punkt\n"},
         {"nur in diesem Dreieck", "Ma", "IsoDynP"}},
        {"etc --ecken 0.3 -0.2 7.1 0.4 2.2 5.3 --beziehungen --punkte alle",
         {"Feuerbachkreis: X(11), Ma, Mb, Mc, Ha, Hb, Hc\n",
          "Umkreis: X(74), X(98), X(99), X(100), A, B, C", "Seite a: B, C, Ma, Ha"},
         {"nur in diesem Dreieck"}},
        {"etc --ecken 0.3 -0.2 7.1 0.4 2.2 5.3 --nummern 1-20 --beziehungen --csv",
         {"kreis;Lester-Kreis;X(3) X(5) X(13) X(14);\n", "gerade;Euler-Gerade;",
          "gleich;Mi;X(1);\n"}},
        {"etc --ecken 1 3 0 0 4 0 --beziehungen",
         {"Euler-Gerade ∥ Seite a (nur in diesem Dreieck)\n", "\nSenkrechte:\n"}},
        {"etc --ecken 1 3 0 0 4 0 --beziehungen --csv",
         {"parallel;Euler-Gerade|Seite a;X(2) X(3) X(4) X(5)"}},
    };
    for (const Aufruf& a : aufrufe) {
        int status = -1;
        const std::string aus = ausfuehren(a.args, status);
        EXPECT_EQ(status, 0) << a.args;
        for (const std::string& z : a.zeilen) EXPECT_TRUE(enthaelt(aus, z)) << a.args << "\n" << z;
        for (const std::string& z : a.nicht) {
            const size_t beziehungen = aus.find("geprüft an");
            EXPECT_FALSE(beziehungen != std::string::npos &&
                         aus.find(z, beziehungen) != std::string::npos)
                << a.args << "\n"
                << z;
        }
    }
    int status = -1;
    EXPECT_TRUE(enthaelt(
        ausfuehren("etc --ecken 0 0 4 0 0 3 --beziehungen --punkte einige", status), "Aufruf"));
    EXPECT_EQ(status, 2);
}

// The equilateral triangle gets its sentence and no heading without lines under it; the
// isodynamic and Napoleon points read alike in both orientations.
TEST(EntdeckenKommandozeile, GleichseitigUndBeideUmlaeufe) {
    int status = -1;
    const std::string aus = ausfuehren("etc --seiten 2 2 2 --beziehungen", status);
    EXPECT_TRUE(enthaelt(aus, std::string(ENTDECKEN_GLEICHSEITIG) + "\n"));
    for (const char* kopf : {"Geraden:\n", "Kreise:\n", "Parallelen:\n", "Senkrechte:\n",
                             "Mitten:\n", "Isogonal konjugiert:\n", "Gleiche Punkte:\n"}) {
        const size_t k = aus.find(kopf);
        if (k == std::string::npos) continue;
        const size_t danach = k + std::string(kopf).size();
        EXPECT_TRUE(danach < aus.size() && aus[danach] != '\n') << kopf;
    }
    auto gleiche = [&](const char* args) {
        std::set<std::string> z;
        const std::string text = ausfuehren(args, status);
        const size_t von = text.find("Gleiche Punkte:");
        size_t i = von;
        while (i != std::string::npos && i < text.size()) {
            const size_t ende = text.find('\n', i);
            z.insert(text.substr(i, ende - i));
            i = ende == std::string::npos ? ende : ende + 1;
        }
        return z;
    };
    EXPECT_EQ(gleiche("etc --ecken 0 0 7 0 2.3 4.1 --nummern 13-18 --beziehungen"),
              gleiche("etc --ecken 0 0 2.3 4.1 7 0 --nummern 13-18 --beziehungen"));
}

} // namespace
