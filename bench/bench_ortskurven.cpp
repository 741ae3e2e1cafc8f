// Twenty loci, half of them encyclopedia centres, for C on the circumcircle, refined for the
// window's picture; and drawing them, or five long traces, over the start selection.
#include "drawing/ansicht.h"
#include "drawing/darstellen.h"
#include "drawing/punktkurven.h"
#include "etc/ortskurve.h"
#include "pipeline/berechnen.h"

#include <cmath>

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

// One drawing of the window's picture with the start selection: 0 alone, 1 with the twenty loci
// of BM_Ortskurven computed once beforehand (as the window keeps them), 2 with five traces of a
// long drag (2000 positions each, C led once round a circle).
void BM_PunktkurvenZeichnen(benchmark::State& state) {
    Zustand z;
    z.dreieck.A = {0.3, -0.2};
    z.dreieck.B = {7.1, 0.4};
    z.dreieck.C = {2.2, 5.3};
    Rechnen(z, Eingabemodus::Punkte, false);
    Ansicht v(1728, 911);
    v.MinMax(z.dreieck);
    Zeichnung zg{v, z, Auswahl::Start()};
    if (state.range(0) == 1) {
        const std::vector<std::string> punkte = {
            "H",          "S",        "Mu",       "Mi",           "FeuerbachM",
            "NagelPunkt", "Gergonne", "SpiekerZ", "LemoinePunkt", "MittenPunkt",
            "X(6)",       "X(7)",     "X(8)",     "X(10)",        "X(11)",
            "X(13)",      "X(20)",    "X(21)",    "X(25)",        "X(55)"};
        zg.ortskurven = Punktkurven(
            OrtskurvenBerechnen(OrtsanfrageFuer(z.dreieck, false, 2, Bahn{}, punkte, v)));
    } else if (state.range(0) == 2) {
        for (int k = 0; k < 5; ++k) {
            Punktkurve spur{
                QStringLiteral("S"), Punktfarbe("X(" + std::to_string(k + 1) + ")"), {{}}};
            for (int i = 0; i < 2000; ++i) {
                const double w = 2 * 3.14159265358979 * i / 2000;
                spur.stuecke[0].push_back(
                    {3.5 + (1 + 0.3 * k) * std::cos(w), 2 + (1 + 0.2 * k) * std::sin(w)});
            }
            zg.spuren.push_back(spur);
        }
    }
    Bild bild(1728, 911);
    for (auto _ : state) {
        bild.loeschen();
        Zeichenflaeche flaeche(bild);
        Darstellen(flaeche, zg, &bild.treffer());
    }
    benchmark::DoNotOptimize(bild.bitmap().constBits());
}
BENCHMARK(BM_PunktkurvenZeichnen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
