#include "pipeline/berechnen.h"
#include "text/datentext.h"
#include "text/uebersetzung.h"

#include <benchmark/benchmark.h>

namespace {

class Stumm : public Meldungen {
  public:
    void zeigen(const std::string&) override {}
};

// The data window rewrites the overview on every drag step; each label passes the translation.
// Argument 0: German, 1: English.
void BM_DatenText(benchmark::State& state) {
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
    EinlesenUndBerechnen(z, f);
    UebersetzungEinsetzen(state.range(0) ? Sprache::Englisch : Sprache::Deutsch, true);
    for (auto _ : state) benchmark::DoNotOptimize(DatenText(z, true));
    UebersetzungEinsetzen(Sprache::Deutsch, false);
}
BENCHMARK(BM_DatenText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
