#include "etc/entdecken.h"
#include "etc/etc.h"

#include <benchmark/benchmark.h>

namespace {

Dreieck dreieck() {
    Dreieck d;
    d.A = {0.3, -0.2};
    d.B = {7.1, 0.4};
    d.C = {2.2, 5.3};
    return d;
}

// Goal: all centres in at most 20 microseconds.
void BM_EtcAlle(benchmark::State& state) {
    Dreieck d = dreieck();
    for (auto _ : state) {
        benchmark::DoNotOptimize(d);
        benchmark::DoNotOptimize(EtcBerechnen(d));
    }
}
BENCHMARK(BM_EtcAlle)->Unit(benchmark::kMicrosecond);

// Goal: the relation search in at most 10 milliseconds, for a generic triangle and for an
// isosceles one, whose axis also makes the search split it into the general lines.
void BM_EtcGeraden(benchmark::State& state) {
    Dreieck d = dreieck();
    if (state.range(0) == 1) {
        d.A = {0, 0};
        d.B = {4, 0};
        d.C = {2, 3};
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(d);
        benchmark::DoNotOptimize(EtcGeradenSuchen(d));
    }
}
BENCHMARK(BM_EtcGeraden)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Goal: the whole discovery (the vertices, the data overview's points and X(1) .. X(100); lines,
// circles, parallels and right angles, midpoints, isogonal pairs, each checked on the further
// triangles) in at most 20 milliseconds, so that it can run at every release of a drag. Arg 0:
// the centres and vertices alone (103 names, 102 places), 1: all points (253 names, 225 places);
// the circles grow with the cube of the places, the lines with the square.
void BM_Entdecken(benchmark::State& state) {
    Dreieck d = dreieck();
    EntdeckenWahl w;
    w.programmpunkte = state.range(0) == 1;
    size_t funde = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d);
        const Entdeckung e = Entdecken(d, w);
        funde = e.geraden.size() + e.kreise.size() + e.lagen.size();
        benchmark::DoNotOptimize(funde);
    }
    state.counters["Funde"] = static_cast<double>(funde);
}
BENCHMARK(BM_Entdecken)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// Goal: the lines among all points alone in at most 10 milliseconds.
void BM_EntdeckenGeraden(benchmark::State& state) {
    Dreieck d = dreieck();
    EntdeckenWahl w;
    w.kreise = w.lagen = w.mitten = w.paare = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d);
        benchmark::DoNotOptimize(Entdecken(d, w));
    }
}
BENCHMARK(BM_EntdeckenGeraden)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace
