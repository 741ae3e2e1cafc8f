// Traces: which points leave one (the window "Spur", the ETC window's column), what a drag
// records, where the traces are drawn, and what clears them.
#include "drawing/bildpruefung.h"
#include "drawing/punktkurven.h"
#include "fenster_aufzeichner.h"
#include "test_dateien.h"
#include "ui/bildfeld.h"
#include "ui/etc_fenster.h"
#include "ui/hauptfenster.h"
#include "ui/spur_fenster.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// A picture of 0..10 by 0..10 world units.
const Bildausschnitt BILD{0, 10, 0, 10, 50};

// The trace of S from these places of S, one drag.
std::vector<std::vector<Punkt>> spurVon(const std::vector<Punkt>& orte) {
    Spuren s;
    s.setzeNamen({"S"});
    s.neuerZug();
    Zustand z;
    for (Punkt p : orte) {
        z.e.S = p;
        s.aufzeichnen(z, nullptr, BILD);
    }
    const std::vector<Punktkurve> k = s.kurven();
    return k.empty() ? std::vector<std::vector<Punkt>>{} : k.front().stuecke;
}

bool gleich(const std::vector<std::vector<Punkt>>& a, const std::vector<std::vector<Punkt>>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size()) return false;
        for (size_t j = 0; j < a[i].size(); ++j)
            if (a[i][j].x != b[i][j].x || a[i][j].y != b[i][j].y) return false;
    }
    return true;
}

QPointF zeigeort(Hauptfenster& w, Punkt p) {
    const QImage& b = w.bild().bitmap();
    const double fx = double(b.width()) / w.picZ()->width();
    const double fy = double(b.height()) / w.picZ()->height();
    return {w.ansicht().BildX(p.x) / fx, (b.height() - w.ansicht().BildY(p.y)) / fy};
}

void bewegen(QWidget* w, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Presses on C where it is drawn and moves it by `um` in `schritte` equal steps; released unless
// `halten`.
void zieheC(Hauptfenster& w, QPoint um, int schritte, bool halten = false) {
    const QPointF c = zeigeort(w, w.zustand().dreieck.C);
    const QPoint von(static_cast<int>(std::lround(c.x())), static_cast<int>(std::lround(c.y())));
    QTest::mousePress(w.picZ(), Qt::LeftButton, {}, von);
    for (int i = 1; i <= schritte; ++i) bewegen(w.picZ(), von + um * i / schritte);
    if (!halten) QTest::mouseRelease(w.picZ(), Qt::LeftButton, {}, von + um);
}

// The right triangle A(0,0), B(4,0), C(0,3) with nothing but its sides, so that a trace is the
// only thing in its colour.
bool zeichneNackt(Hauptfenster& w) {
    w.resize(1000, 700 + w.statusBar()->height());
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return false;
    w.menueKlick(Kennung::mnuZurück);
    w.feld(Hauptfeld::txtxB)->setText(QStringLiteral("4"));
    w.feld(Hauptfeld::txtyC)->setText(QStringLiteral("3"));
    w.cmdZeichnen_Click();
    return w.zieht() == false && w.bild().bitmap().width() > 0;
}

const Punktkurve* kurve(const std::vector<Punktkurve>& k, const char* name) {
    for (const Punktkurve& p : k)
        if (p.name == QLatin1String(name)) return &p;
    return nullptr;
}

// How many of the midpoints between consecutive samples show the trace's colour in the picture.
int getroffen(const QImage& bild, const Ansicht& v, const Punktkurve& k) {
    int n = 0;
    for (const std::vector<Punkt>& s : k.stuecke)
        for (size_t i = 1; i < s.size(); ++i)
            if (tinteWelt(bild, v, mitte(s[i - 1], s[i]), k.farbe) > 0.5) ++n;
    return n;
}

QTableWidgetItem* spurZelle(SpurFenster& f, const char* name, int spalte = 0) {
    return f.liste()->item(f.zeile(name), spalte);
}

} // namespace

class TestSpur : public QObject {
    Q_OBJECT

  private:
    FensterAufzeichner meldungen;

  private slots:
    void init() { meldungen.texte.clear(); }

    // Consecutive places are joined; undefined places and stretches wholly off the picture
    // break the trace, a place just off it still ends or begins a piece at the edge.
    void aufzeichnenVerbindetUndBricht() {
        struct Fall {
            const char* name;
            std::vector<Punkt> orte;
            std::vector<std::vector<Punkt>> soll;
        };
        const Fall faelle[] = {
            {"im Bild", {{1, 1}, {2, 2}, {3, 3}}, {{{1, 1}, {2, 2}, {3, 3}}}},
            {"undefiniert", {{1, 1}, {NaN, 2}, {2, 2}, {3, 3}}, {{{1, 1}}, {{2, 2}, {3, 3}}}},
            {"unendlich",
             {{1, 1}, {std::numeric_limits<double>::infinity(), 2}, {2, 2}},
             {{{1, 1}}, {{2, 2}}}},
            {"hinaus und zurück",
             {{5, 5}, {15, 5}, {20, 5}, {5, 6}},
             {{{5, 5}, {15, 5}}, {{20, 5}, {5, 6}}}},
            {"nur draußen", {{15, 5}, {-20, 5}}, {}},
            {"von draußen herein", {{-5, 5}, {5, 5}}, {{{-5, 5}, {5, 5}}}},
            {"stillstehend", {{1, 1}, {1, 1}, {2, 2}}, {{{1, 1}, {2, 2}}}},
        };
        for (const Fall& f : faelle) QVERIFY2(gleich(spurVon(f.orte), f.soll), f.name);
    }

    // A new drag is joined to none before; a trace stops at its limit; the choice keeps the
    // list's order, leaves out unknown names, and keeps the traces of the points that stay.
    void zuegeGrenzeUndWahl() {
        Spuren s;
        s.setzeNamen({"X(20)", "gibtsNicht", "H"});
        QCOMPARE(s.namen(), (std::vector<std::string>{"H", "X(20)"}));
        QVERIFY(s.brauchtEtc());
        Zustand z;
        EtcWerte etc{};
        auto probe = [&](Punkt p) {
            z.e.H = p;
            etc[19] = {EtcLage::Endlich, {p.x, p.y + 1}};
            s.aufzeichnen(z, &etc, BILD);
        };
        probe({1, 1});
        probe({2, 1});
        s.neuerZug();
        probe({3, 1});
        probe({4, 1});
        std::vector<Punktkurve> k = s.kurven();
        QCOMPARE(k.size(), size_t(2));
        QCOMPARE(k[0].stuecke.size(), size_t(2));
        QCOMPARE(k[1].name, QStringLiteral("X(20)"));
        QCOMPARE(k[1].stuecke[1].back().y, 2.0);
        QCOMPARE(k[1].farbe, Punktfarbe("X(20)"));
        // Without the centres X(20) is undefined: its piece ends.
        s.aufzeichnen(z, nullptr, BILD);
        probe({5, 1});
        QCOMPARE(s.kurven()[1].stuecke.size(), size_t(3));

        QVERIFY(!s.setzeNamen({"H", "X(20)", "S"}));
        QVERIFY(s.setzeNamen({"H", "S"}));
        QVERIFY(!s.brauchtEtc());
        k = s.kurven();
        QCOMPARE(k.size(), size_t(1));
        QCOMPARE(k[0].name, QStringLiteral("H"));
        QCOMPARE(k[0].stuecke.size(), size_t(2));

        s.loeschen();
        QVERIFY(s.leer());
        QCOMPARE(s.namen(), (std::vector<std::string>{"S", "H"}));
        for (size_t i = 0; i < Spuren::MAX_PROBEN + 10; ++i)
            probe({1 + 8.0 * double(i) / Spuren::MAX_PROBEN, 1});
        k = s.kurven();
        size_t proben = 0;
        for (const auto& stueck : kurve(k, "H")->stuecke) proben += stueck.size();
        QCOMPARE(proben, Spuren::MAX_PROBEN);
    }

    void suche() {
        struct Fall {
            const char* suche;
            const char* name;
            bool passt;
        };
        const Fall faelle[] = {
            {"", "H", true},
            {"höhenschnitt", "H", true},
            {"nagel punkt", "NagelPunkt", true},
            {"feuerbach", "FeuerbachM", true},
            {"20", "X(20)", true},
            {"x(20)", "X(21)", false},
            {"1-20", "X(5)", true},
            {"longchamps", "X(20)", true},
            {"20", "S", false},
            {"umkreis", "S", false},
        };
        for (const Fall& f : faelle)
            QVERIFY2(SpurSuchePasst(QString::fromUtf8(f.suche), f.name) == f.passt, f.suche);
    }

    // "Spur…" opens one window that blocks nothing; it and the ETC window's column "Spur" show
    // and set the same choice.
    void fensterUndEtcSpalte() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichneNackt(w));
        const QList<QAction*> punkte = w.menue(Kennung::mnuPunkte)->actions();
        QVERIFY(punkte.contains(w.aktion(Kennung::mnuSpur)));
        QVERIFY(punkte.contains(w.aktion(Kennung::mnuSpurenLöschen)));
        QCOMPARE(w.aktion(Kennung::mnuSpur)->text(), QStringLiteral("Spur…"));
        QCOMPARE(w.aktion(Kennung::mnuSpurenLöschen)->text(), QStringLiteral("Spuren löschen"));

        w.menueKlick(Kennung::mnuSpur);
        SpurFenster* f = w.spurFenster();
        QVERIFY(f && f->isVisible() && !f->isModal());
        QCOMPARE(f->windowTitle(), QStringLiteral("Spur"));
        w.menueKlick(Kennung::mnuSpur);
        QCOMPARE(w.spurFenster(), f);
        QCOMPARE(f->liste()->rowCount(), int(Ortspunktnamen().size()) + ETC_ANZAHL);
        QCOMPARE(spurZelle(*f, "H", 1)->text(), QStringLiteral("Höhenschnittpunkt"));
        QCOMPARE(spurZelle(*f, "X(20)", 1)->text(), EtcAnzeigename(EtcZentren()[19]));

        const int schritte = w.stapel().count();
        spurZelle(*f, "H")->setCheckState(Qt::Checked);
        QCOMPARE(w.spuren().namen(), std::vector<std::string>{"H"});
        w.menueKlick(Kennung::mnuEtcPunkte);
        EtcFenster* etc = w.etcFenster();
        QVERIFY(etc);
        QCOMPARE(etc->liste()->horizontalHeaderItem(4)->text(), QStringLiteral("Spur"));
        etc->liste()->item(19, 4)->setCheckState(Qt::Checked);
        QCOMPARE(w.spuren().namen(), (std::vector<std::string>{"H", "X(20)"}));
        QCOMPARE(spurZelle(*f, "X(20)")->checkState(), Qt::Checked);
        spurZelle(*f, "X(20)")->setCheckState(Qt::Unchecked);
        QCOMPARE(etc->spurNummern(), std::vector<int>{});
        QCOMPARE(w.spuren().namen(), std::vector<std::string>{"H"});
        // Checking a centre's trace draws no centre, and no step of the history is made.
        QCOMPARE(w.etcNummern(), std::vector<int>{});
        QCOMPARE(w.stapel().count(), schritte);

        f->suche()->setText(QStringLiteral("höhe"));
        QVERIFY(!f->liste()->isRowHidden(f->zeile("H")));
        QVERIFY(f->liste()->isRowHidden(f->zeile("S")));
        f->suche()->setText(QStringLiteral("20"));
        QVERIFY(!f->liste()->isRowHidden(f->zeile("X(20)")));
        QVERIFY(f->liste()->isRowHidden(f->zeile("X(21)")));
        f->findChild<QPushButton*>(QString::fromLatin1(Name(SpurTeil::cmdSpurKeine)))->click();
        QVERIFY(w.spuren().keine());
        QVERIFY(meldungen.texte.empty());
    }

    // A drag of C along 50 steps leaves the trace of S, joined, on the line y = 1 where S runs,
    // in S's colour along its path, and of X(4) where the orthocentre runs; the picture, its
    // PNG export and the copy show it. "Spuren löschen" and "Neu" clear it, Esc puts back the
    // traces of the press, and a document never holds them.
    void ziehenHinterlaesstSpur() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichneNackt(w));
        w.setzeSpuren({"S", "X(4)"});
        zieheC(w, {250, 0}, 50);
        QVERIFY(!w.zieht());
        const std::vector<Punktkurve> k = w.spuren().kurven();
        const Punktkurve* s = kurve(k, "S");
        const Punktkurve* h = kurve(k, "X(4)");
        QVERIFY(s && h);
        QCOMPARE(s->stuecke.size(), size_t(1));
        // The press, then every step.
        QCOMPARE(s->stuecke[0].size(), size_t(51));
        QCOMPARE(s->farbe, Punktfarbe("S"));
        const double cx = w.zustand().dreieck.C.x;
        QVERIFY(cx > 1);
        for (size_t i = 0; i < 51; ++i) {
            const Punkt p = s->stuecke[0][i];
            QVERIFY(std::fabs(p.y - 1) < 1e-12);
            if (i > 0) QVERIFY(p.x > s->stuecke[0][i - 1].x);
            // H of A(0,0), B(4,0), C(x,3) lies at (x, x(4-x)/3).
            const double x = 3 * p.x - 4;
            const Punkt q = h->stuecke[0][i];
            QVERIFY(std::fabs(q.x - x) < 1e-9 && std::fabs(q.y - x * (4 - x) / 3) < 1e-9);
        }
        QCOMPARE(s->stuecke[0].front().x, 4.0 / 3);
        QVERIFY(std::fabs(s->stuecke[0].back().x - (4 + cx) / 3) < 1e-12);
        QCOMPARE(getroffen(w.bild().bitmap(), w.ansicht(), *s), 50);
        QCOMPARE(getroffen(w.bild().bitmap(), w.ansicht(), *h), 50);

        // The export draws them as the window does.
        QTemporaryDir ordner;
        const QString png = ordner.filePath(QStringLiteral("spur.png"));
        w.haken.datei = [png](Dateiwahl) { return png; };
        w.haken.pngGroesse = [](QSize einfach) { return std::optional<QSize>(einfach); };
        w.menueKlick(Kennung::mnuBildExport);
        const QImage export_(png);
        QCOMPARE(export_.size(), w.bild().bitmap().size());
        QCOMPARE(getroffen(export_, w.ansicht(), *s), 50);
        w.menueKlick(Kennung::mnuBildKopieren);
        QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 w.bild().bitmap().convertToFormat(QImage::Format_RGB32));

        // Esc during a second drag: the traces are those of the press.
        zieheC(w, {-100, 40}, 10, true);
        QVERIFY(w.zieht());
        QCOMPARE(kurve(w.spuren().kurven(), "S")->stuecke.size(), size_t(2));
        w.ziehenAbbrechen();
        QVERIFY(gleich(kurve(w.spuren().kurven(), "S")->stuecke, s->stuecke));

        // Saved: the same bytes as without any trace.
        const QString mit = ordner.filePath(QStringLiteral("mit.ortholux"));
        const QString ohne = ordner.filePath(QStringLiteral("ohne.ortholux"));
        QVERIFY(w.dokument().speichernNach(mit));
        w.menueKlick(Kennung::mnuSpurenLöschen);
        QVERIFY(w.spuren().leer());
        QCOMPARE(w.spuren().namen(), (std::vector<std::string>{"S", "X(4)"}));
        QCOMPARE(getroffen(w.bild().bitmap(), w.ansicht(), *s), 0);
        QCOMPARE(getroffen(w.bild().bitmap(), w.ansicht(), *h), 0);
        w.setzeSpuren({});
        QVERIFY(w.dokument().speichernNach(ohne));
        QCOMPARE(dateiLesen(mit), dateiLesen(ohne));

        // "Neu" and opening a document clear them; the choice stays.
        w.setzeSpuren({"S"});
        zieheC(w, {0, 50}, 5);
        QVERIFY(!w.spuren().leer());
        w.cmdNeu_Click();
        QVERIFY(w.spuren().leer());
        QCOMPARE(w.spuren().namen(), std::vector<std::string>{"S"});
        w.cmdZeichnen_Click();
        zieheC(w, {0, 50}, 5);
        QVERIFY(!w.spuren().leer());
        meldungen.antwort = FensterMeldungen::Antwort::Verwerfen;
        QVERIFY(w.dokument().oeffnen(ohne));
        QVERIFY(w.spuren().leer());
        QVERIFY(meldungen.texte.empty());
    }
};

QTEST_MAIN(TestSpur)
#include "tst_spur.moc"
