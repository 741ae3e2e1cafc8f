// The cost of one full drawing beside the cost of filling the picture once.
#include "pipeline/berechnen.h"
#include "core/zahlen.h"
#include "drawing/darstellen.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <clocale>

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

// Everything on: "ALLES auswählen", grid, axes, unit numbers, legends and both curves.
void darstellenAlles(benchmark::State& state, double skala) {
    guiBereit();
    Zustand z;
    Stumm m;
    Felder f;
    f.xA = ZahlText(0.3 * skala);
    f.yA = ZahlText(-0.2 * skala);
    f.xB = ZahlText(7.1 * skala);
    f.yB = ZahlText(0.4 * skala);
    f.xC = ZahlText(2.2 * skala);
    f.yC = ZahlText(5.3 * skala);
    f.RHof = "0.3";
    z.meldungen = &m;
    EinlesenUndBerechnen(z, f, true);
    Auswahl a = Auswahl::Start();
    MenueKlick(Kennung::mnuAlles, a);
    for (Kennung k : {Kennung::mnuGitter, Kennung::mnuEinheit, Kennung::mnuAchsen,
                      Kennung::mnuTexte, Kennung::mnuPursuitR, Kennung::mnuIsogonLa})
        a.setze(k, true);
    Ansicht v(BREITE, HOEHE);
    v.MinMax(z.dreieck);
    Bild bild(BREITE, HOEHE);
    for (auto _ : state) {
        Zeichenflaeche flaeche(bild);
        Darstellen(flaeche, v, z, a, false);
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

} // namespace
