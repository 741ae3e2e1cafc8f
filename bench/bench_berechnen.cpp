/*
 * Times Berechnen alone on one fixed triangle: Einlesen runs once before the loop, Stumm swallows
 * every message, and DoNotOptimize keeps z.e from being optimised away.
 */
#include "pipeline/berechnen.h"

#include <benchmark/benchmark.h>

namespace {

class Stumm : public Meldungen {
  public:
    void zeigen(const std::string&) override {}
};

void BM_Berechnen(benchmark::State& state) {
    Zustand z;
    Stumm m;
    Felder f;
    f.xA = "0.3";
    f.yA = "-0.2";
    f.xB = "7.1";
    f.yB = "0.4";
    f.xC = "2.2";
    f.yC = "5.3";
    f.RHof = "0.3";
    z.meldungen = &m;
    Einlesen(z, f);
    for (auto _ : state) {
        Berechnen(z, f);
        benchmark::DoNotOptimize(z.e);
    }
}
BENCHMARK(BM_Berechnen);

} // namespace
