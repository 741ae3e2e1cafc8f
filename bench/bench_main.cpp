// The main window's benchmark needs a QApplication, which must exist before any benchmark runs:
// the others would otherwise make a QGuiApplication, and there can be only one.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <clocale>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Google Benchmark reads its options first; Qt sees only what it leaves.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Never destroyed, like the one bench_zeichnung.cpp makes when run alone: Qt's global caches
    // go with the static objects, after main.
    new QApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
