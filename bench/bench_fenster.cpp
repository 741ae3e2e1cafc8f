// One drag step through the real main window, offscreen at 1366 x 768: the mouse event on the
// picture, reading the moved vertex, computing, writing the fields, drawing the picture with
// everything on and three ETC centres, and the open ETC window's list. The widget's repaint that
// the event loop would do afterwards is not counted. Once more with loci drawn, and with five
// traces.
#include "core/zahlen.h"
#include "ui/bildfeld.h"
#include "ui/hauptfenster.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// The window's interface this benchmark leans on, kept together so that a reshaped window needs
// changes here only.
QWidget* bildWidget(Hauptfenster& w) {
    return w.picZ();
}
void allesWaehlen(Hauptfenster& w) {
    w.menueKlick(Kennung::mnuAlles);
    for (Kennung k : {Kennung::mnuGitter, Kennung::mnuEinheit, Kennung::mnuAchsen,
                      Kennung::mnuPursuitR, Kennung::mnuIsogonLa})
        w.menueKlick(k);
}
// False unless the centres are checked and their window is open.
bool etcWaehlen(Hauptfenster& w, const std::vector<int>& nummern) {
    w.setzeEtcNummern(nummern);
    w.menueKlick(Kennung::mnuEtcPunkte);
    return w.etcFenster() && w.etcNummern() == nummern;
}
// False unless the loci are drawn, one for each point.
bool ortskurvenWaehlen(Hauptfenster& w, const Ortswahl& wahl) {
    return w.setzeOrtskurve(wahl) && w.ortskurven().size() == wahl.punkte.size();
}
bool zieht(Hauptfenster& w) {
    return w.zieht();
}
QString xB(Hauptfenster& w) {
    return w.feld(Hauptfeld::txtxB)->text();
}
void eckenZeichnen(Hauptfenster& w, const Punkt (&ecken)[3]) {
    const Hauptfeld felder[3][2] = {{Hauptfeld::txtxA, Hauptfeld::txtyA},
                                    {Hauptfeld::txtxB, Hauptfeld::txtyB},
                                    {Hauptfeld::txtxC, Hauptfeld::txtyC}};
    for (int i = 0; i < 3; ++i) {
        w.feld(felder[i][0])->setText(QString::fromStdString(ZahlText(ecken[i].x)));
        w.feld(felder[i][1])->setText(QString::fromStdString(ZahlText(ecken[i].y)));
    }
    w.feld(Hauptfeld::txtRHof)->setText(QStringLiteral("0.3"));
    w.cmdZeichnen_Click();
}
// Where the picture widget shows a world point, in widget pixels.
QPointF zeigeort(Hauptfenster& w, Punkt p) {
    const QImage& b = w.bild().bitmap();
    const double fx = double(b.width()) / bildWidget(w)->width();
    const double fy = double(b.height()) / bildWidget(w)->height();
    return {w.ansicht().BildX(p.x) / fx, (b.height() - w.ansicht().BildY(p.y)) / fy};
}
QSize bildGroesse(Hauptfenster& w) {
    return w.bild().bitmap().size();
}
void spurenWaehlen(Hauptfenster& w, const std::vector<std::string>& namen) {
    w.setzeSpuren(namen);
}

class Stumm : public FensterMeldungen {
  public:
    void zeigen(const std::string&) override {}
};

void maus(QWidget* ziel, QEvent::Type art, QPointF ort, Qt::MouseButtons tasten) {
    const Qt::MouseButton taste = art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(art, ort, ziel->mapToGlobal(ort), taste, tasten, Qt::NoModifier);
    QApplication::sendEvent(ziel, &e);
}

// The window with everything on, three ETC centres and `dazu` (what the figure shows besides),
// B pressed and the drag begun at `b`. False, with the reason given to `state`, where that fails.
bool ziehenBeginnen(benchmark::State& state, Hauptfenster& w,
                    const std::function<bool(Hauptfenster&)>& dazu, QPointF& b) {
    w.resize(1366, 768);
    w.show();
    QCoreApplication::processEvents();
    allesWaehlen(w);
    const Punkt ecken[3] = {{0.3, -0.2}, {7.1, 0.4}, {2.2, 5.3}};
    eckenZeichnen(w, ecken);
    if (!etcWaehlen(w, {1, 4, 20})) {
        state.SkipWithError("Das ETC-Fenster zeigt die Zentren nicht.");
        return false;
    }
    if (dazu && !dazu(w)) {
        state.SkipWithError("Die Figur nimmt den Zusatz nicht an.");
        return false;
    }
    QCoreApplication::processEvents();
    b = zeigeort(w, ecken[1]);
    maus(bildWidget(w), QEvent::MouseButtonPress, b, Qt::LeftButton);
    if (!zieht(w)) {
        state.SkipWithError("Der Druck auf B beginnt kein Ziehen.");
        return false;
    }
    return true;
}

// `dazu`: what the figure shows besides; false when it could not be set.
void ziehenMessen(benchmark::State& state, const std::function<bool(Hauptfenster&)>& dazu) {
    Stumm stumm;
    Hauptfenster w(&stumm);
    QPointF b;
    if (!ziehenBeginnen(state, w, dazu, b)) return;
    QWidget* bild = bildWidget(w);
    // Two places in turn, so that every step moves the vertex.
    const QPointF orte[2] = {b + QPointF(6, -4), b + QPointF(11, -9)};
    const QString vorher = xB(w);
    maus(bild, QEvent::MouseMove, orte[0], Qt::LeftButton);
    if (xB(w) == vorher) {
        state.SkipWithError("Das Ziehen bewegt B nicht.");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        i ^= 1;
        maus(bild, QEvent::MouseMove, orte[i], Qt::LeftButton);
    }
    maus(bild, QEvent::MouseButtonRelease, orte[i], Qt::NoButton);
    const QSize groesse = bildGroesse(w);
    state.counters["Breite"] = groesse.width();
    state.counters["Hoehe"] = groesse.height();
}

void BM_FensterZiehen(benchmark::State& state) {
    ziehenMessen(state, nullptr);
}
BENCHMARK(BM_FensterZiehen)->Unit(benchmark::kMicrosecond);

// The same step with the loci of five points for C on the circumcircle: each step computes them
// anew for the moved triangle.
void BM_FensterZiehenOrtskurven(benchmark::State& state) {
    ziehenMessen(state, [](Hauptfenster& w) {
        Ortswahl wahl;
        wahl.an = true;
        wahl.ecke = 2;
        wahl.punkte = {"H", "S", "Mi", "FeuerbachM", "X(20)"};
        return ortskurvenWaehlen(w, wahl);
    });
}
BENCHMARK(BM_FensterZiehenOrtskurven)->Unit(benchmark::kMicrosecond);

// The same step with five points leaving a trace (argument 5) or none (0). B runs round a small
// circle, a new place at every step, as a hand drags; the traces grow by a sample per step to
// the length of a drag of some seconds, and every step draws them whole.
void BM_FensterZiehenSpuren(benchmark::State& state) {
    Stumm stumm;
    Hauptfenster w(&stumm);
    const auto spuren = [&state](Hauptfenster& f) {
        if (state.range(0) == 5) spurenWaehlen(f, {"H", "S", "FeuerbachM", "NagelPunkt", "X(20)"});
        return true;
    };
    QPointF b;
    if (!ziehenBeginnen(state, w, spuren, b)) return;
    QWidget* bild = bildWidget(w);
    constexpr int ORTE = 97;
    std::vector<QPointF> orte;
    for (int k = 0; k < ORTE; ++k) {
        const double winkel = 2 * 3.14159265358979 * k / ORTE;
        orte.push_back(b + QPointF(12 * std::cos(winkel), 12 * std::sin(winkel)));
    }
    int i = 0;
    for (auto _ : state) {
        maus(bild, QEvent::MouseMove, orte[static_cast<size_t>(i)], Qt::LeftButton);
        i = (i + 1) % ORTE;
    }
    maus(bild, QEvent::MouseButtonRelease, orte[static_cast<size_t>(i)], Qt::NoButton);
    size_t proben = 0;
    for (const Punktkurve& k : w.spuren().kurven())
        for (const auto& stueck : k.stuecke) proben += stueck.size();
    state.counters["Proben"] = static_cast<double>(proben);
}
BENCHMARK(BM_FensterZiehenSpuren)
    ->Arg(0)
    ->Arg(5)
    ->Iterations(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMicrosecond);

} // namespace
