// Twenty loci, half of them encyclopedia centres, for C on the circumcircle, refined for the
// window's picture.
#include "drawing/ansicht.h"
#include "etc/ortskurve.h"
#include "pipeline/berechnen.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Ortskurven(benchmark::State& state) {
    Zustand z;
    z.dreieck.A = {0.3, -0.2};
    z.dreieck.B = {7.1, 0.4};
    z.dreieck.C = {2.2, 5.3};
    Rechnen(z, Eingabemodus::Punkte, false);
    Ansicht v(1728, 911);
    v.MinMax(z.dreieck);
    Ortsanfrage a;
    a.dreieck = z.dreieck;
    a.ecke = 2;
    a.bahn.art = Bahnart::Umkreis;
    a.punkte = {"H",          "S",        "Mu",       "Mi",           "FeuerbachM",
                "NagelPunkt", "Gergonne", "SpiekerZ", "LemoinePunkt", "MittenPunkt",
                "X(6)",       "X(7)",     "X(8)",     "X(10)",        "X(11)",
                "X(13)",      "X(20)",    "X(21)",    "X(25)",        "X(55)"};
    a.bild = {v.WeltX(0), v.WeltX(1728), v.WeltY(0), v.WeltY(911), v.BildL(1)};
    size_t proben = 0;
    for (auto _ : state) {
        const Ortskurven k = OrtskurvenBerechnen(a);
        proben = 0;
        for (const Ortskurve& kurve : k.kurven)
            for (const auto& s : kurve.stuecke) proben += s.size();
        benchmark::DoNotOptimize(proben);
    }
    state.counters["Proben"] = static_cast<double>(proben);
}
BENCHMARK(BM_Ortskurven)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

} // namespace
