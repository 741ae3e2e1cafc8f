// The cost of one full drawing beside the cost of filling the picture once. A picture of this size
// has a helper thread that draws its upper half: "Time" is the wall time a user waits, "CPU" counts
// the benchmark's own thread only.
#include "pipeline/berechnen.h"
#include "core/zahlen.h"
#include "drawing/darstellen.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

constexpr int BREITE = 1728;
constexpr int HOEHE = 907;

// Fonts and painting need a GUI application; the benchmarks run offscreen. It lives until the
// process ends: destroyed among the static objects, it would go before the font caches.
void guiBereit() {
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "ortholux_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
}

class Stumm : public Meldungen {
  public:
    void zeigen(const std::string&) override {}
};

void BM_BildFuellen(benchmark::State& state) {
    guiBereit();
    Bild bild(BREITE, HOEHE);
    for (auto _ : state) {
        bild.loeschen();
        benchmark::DoNotOptimize(bild.bitmap().constBits());
    }
}
BENCHMARK(BM_BildFuellen)->Unit(benchmark::kMicrosecond);

Felder eckfelder(double skala) {
    Felder f;
    f.modus = Eingabemodus::Punkte;
    f.xA = ZahlText(0.3 * skala);
    f.yA = ZahlText(-0.2 * skala);
    f.xB = ZahlText(7.1 * skala);
    f.yB = ZahlText(0.4 * skala);
    f.xC = ZahlText(2.2 * skala);
    f.yC = ZahlText(5.3 * skala);
    f.RHof = "0.3";
    return f;
}

// Everything on: "ALLES auswählen", grid, axes, unit numbers, legends and both curves.
Auswahl alles() {
    Auswahl a = Auswahl::Start();
    MenueKlick(Kennung::mnuAlles, a);
    for (Kennung k : {Kennung::mnuGitter, Kennung::mnuEinheit, Kennung::mnuAchsen,
                      Kennung::mnuTexte, Kennung::mnuPursuitR, Kennung::mnuIsogonLa})
        a.setze(k, true);
    return a;
}

void darstellenAlles(benchmark::State& state, double skala) {
    guiBereit();
    Zustand z;
    Stumm m;
    Felder f = eckfelder(skala);
    z.meldungen = &m;
    EinlesenUndBerechnen(z, f);
    const Auswahl a = alles();
    Ansicht v(BREITE, HOEHE);
    v.MinMax(z.dreieck);
    const Zeichnung zg{v, z, a, true};
    Bild bild(BREITE, HOEHE);
    for (auto _ : state) {
        Zeichenflaeche flaeche(bild);
        Darstellen(flaeche, zg);
    }
    benchmark::DoNotOptimize(bild.bitmap().constBits());
}

void BM_DarstellenAlles(benchmark::State& state) {
    darstellenAlles(state, 1);
}
BENCHMARK(BM_DarstellenAlles)->Unit(benchmark::kMicrosecond);

// The same triangle with coordinates near one million.
void BM_DarstellenAllesFern(benchmark::State& state) {
    darstellenAlles(state, 2e5);
}
BENCHMARK(BM_DarstellenAllesFern)->Unit(benchmark::kMicrosecond);

// One step of dragging vertex B as the window does it, at the window's picture size: the moved
// vertex read and everything computed, the picture cleared and drawn anew with everything on and
// its hit list, at the view fixed when the drag began.
void BM_ZiehenSchritt(benchmark::State& state) {
    guiBereit();
    constexpr int FENSTER_HOEHE = 911;
    Zustand z;
    Stumm m;
    z.meldungen = &m;
    Felder f = eckfelder(1);
    EinlesenUndBerechnen(z, f);
    const Auswahl a = alles();
    Ansicht v(BREITE, FENSTER_HOEHE);
    v.MinMax(z.dreieck);
    Bild bild(BREITE, FENSTER_HOEHE);
    // The drawing sees z by reference: each step's results.
    const Zeichnung zg{v, z, a, true};
    const std::string xB[2] = {ZahlText(7.1), ZahlText(7.13)};
    const std::string yB[2] = {ZahlText(0.4), ZahlText(0.43)};
    int i = 0;
    for (auto _ : state) {
        i ^= 1;
        f.modus = Eingabemodus::Punkte;
        f.xB = xB[i];
        f.yB = yB[i];
        EinlesenUndBerechnen(z, f);
        bild.loeschen();
        Zeichenflaeche flaeche(bild);
        Darstellen(flaeche, zg, &bild.treffer());
    }
    benchmark::DoNotOptimize(bild.bitmap().constBits());
}
BENCHMARK(BM_ZiehenSchritt)->Unit(benchmark::kMicrosecond);

// One tooltip's lookup with everything drawn: points spread over the picture, each asked for
// what lies within 6 pixels.
void BM_TrefferSuchen(benchmark::State& state) {
    guiBereit();
    Zustand z;
    Stumm m;
    z.meldungen = &m;
    Felder f = eckfelder(1);
    EinlesenUndBerechnen(z, f);
    Ansicht v(BREITE, HOEHE);
    v.MinMax(z.dreieck);
    Bild bild(BREITE, HOEHE);
    {
        Zeichenflaeche flaeche(bild);
        Darstellen(flaeche, {v, z, alles(), true}, &bild.treffer());
    }
    const Trefferliste& t = bild.treffer();
    state.counters["Objekte"] = static_cast<double>(t.eintraege().size());
    std::vector<Punkt> orte;
    for (const Treffer& e : t.eintraege()) orte.push_back({e.x1, HOEHE - e.y1});
    for (int i = 0; i < 64; ++i) orte.push_back({i * 27.0, i * 14.0});
    size_t n = 0, gefunden = 0;
    for (auto _ : state) {
        const Punkt& p = orte[n++ % orte.size()];
        const auto r = t.nahe(p.x, p.y);
        gefunden += r.size();
        benchmark::DoNotOptimize(r.data());
    }
    benchmark::DoNotOptimize(gefunden);
}
BENCHMARK(BM_TrefferSuchen)->Unit(benchmark::kMicrosecond);

} // namespace
