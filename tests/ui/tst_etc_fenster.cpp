// The window "ETC-Punkte" over the offscreen main window: the list, the search field, the check
// boxes that draw centres, the relations pane.
#include "core/zahlen.h"
#include "drawing/bildpruefung.h"
#include "drawing/darstellen.h"
#include "fenster_attrappe.h"
#include "fenster_aufzeichner.h"
#include "ui/bildfeld.h"
#include "ui/etc_fenster.h"
#include "ui/hauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QSplitter>
#include <QtTest>

#include <clocale>
#include <cmath>

namespace {

// A triangle with no symmetry, so that few centres coincide.
bool zeichneSchief(Hauptfenster& w) {
    w.resize(1000, 700);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return false;
    const std::pair<Hauptfeld, const char*> ecken[] = {
        {Hauptfeld::txtxB, "6"}, {Hauptfeld::txtxC, "1,5"}, {Hauptfeld::txtyC, "4"}};
    for (const auto& [f, t] : ecken) w.feld(f)->setText(QString::fromLatin1(t));
    w.cmdZeichnen_Click();
    return true;
}

EtcFenster* oeffne(Hauptfenster& w) {
    w.menueKlick(Kennung::mnuEtcPunkte);
    return w.etcFenster();
}

QTableWidgetItem* zelle(EtcFenster& f, int nummer, int spalte) {
    return f.liste()->item(nummer - 1, spalte);
}

void ankreuzen(EtcFenster& f, int nummer, bool an) {
    zelle(f, nummer, 0)->setCheckState(an ? Qt::Checked : Qt::Unchecked);
}

QList<int> sichtbar(EtcFenster& f) {
    QList<int> n;
    for (int i = 0; i < f.liste()->rowCount(); ++i)
        if (!f.liste()->isRowHidden(i)) n << i + 1;
    return n;
}

QList<int> bereich(int von, int bis) {
    QList<int> n;
    for (int i = von; i <= bis; ++i) n << i;
    return n;
}

// The de Longchamps point: the orthocentre reflected in the circumcentre.
Punkt deLongchamps(const Zustand& z) {
    return 2 * z.e.Mu - z.e.H;
}

// The mark of X(n) in its colour at a world point, and its label's ink to the right.
double markeBei(Hauptfenster& w, Punkt p, int n) {
    return tinteWelt(w.bild().bitmap(), w.ansicht(), p, Zusatzfarbe(n), 0);
}
double beschriftungBei(Hauptfenster& w, Punkt p, int n) {
    const Ansicht& v = w.ansicht();
    const double x = v.BildX(p.x), y = v.BildY(p.y);
    return tinteSumme(w.bild().bitmap(), x + 4, y - 4, x + 50, y + 16, Zusatzfarbe(n));
}

QPointF zeigeort(Hauptfenster& w, Punkt p) {
    const QImage& b = w.bild().bitmap();
    const double fx = double(b.width()) / w.picZ()->width();
    const double fy = double(b.height()) / w.picZ()->height();
    return {w.ansicht().BildX(p.x) / fx, (b.height() - w.ansicht().BildY(p.y)) / fy};
}

} // namespace

class TestEtcFenster : public QObject {
    Q_OBJECT

  private:
    FensterAufzeichner meldungen;

  private slots:
    void init() { meldungen.texte.clear(); }

    // What the search field accepts, on a small table of rows.
    void sucheVerstehtNummerBereichUndName() {
        const EtcZentrum zeilen[] = {{1, "INCENTER", "Inkreismittelpunkt"},
                                     {8, "NAGEL POINT", "Nagel-Punkt"},
                                     {12, "{X(1),X(5)}-HARMONIC CONJUGATE OF X(11)", ""},
                                     {20, "DE LONGCHAMPS POINT", "de-Longchamps-Punkt"},
                                     {100, "ANTICOMPLEMENT OF FEUERBACH POINT", ""}};
        const struct {
            const char* suche;
            QList<int> treffer;
        } faelle[] = {
            {"", {1, 8, 12, 20, 100}},
            {"   ", {1, 8, 12, 20, 100}},
            {"20", {20}},
            {" 8 ", {8}},
            {"X(20)", {20}},
            {"x20", {20}},
            {"1-12", {1, 8, 12}},
            {"12 - 1", {1, 8, 12}},
            {"8–20", {8, 12, 20}},
            {"X(8)-X(20)", {8, 12, 20}},
            {"0", {}},
            {"0-8", {1, 8}},
            {"101", {}},
            {"nagel", {8}},
            {"NAGEL PUNKT", {8}},
            {"longchamps", {20}},
            {"inkreis", {1}},
            {"feuerbach", {100}},
            {"point", {8, 20, 100}},
            {"x(1)", {1}},
            {"1-", {1, 8, 12, 20, 100}},
            {"13 -", {20, 100}},
            {"zzz", {}},
        };
        for (const auto& f : faelle) {
            const EtcSuche suche(QString::fromUtf8(f.suche));
            QList<int> gefunden;
            for (const EtcZentrum& z : zeilen)
                if (suche.passt(z)) gefunden << z.nummer;
            QVERIFY2(gefunden == f.treffer, f.suche);
        }
    }

    // Every name whole; the relations pane can be enlarged; the window takes another size and
    // opens with it next time.
    void groesseNamenUndTeiler() {
        FensterAttrappe haupt;
        QSize gewaehlt;
        {
            EtcFenster f(haupt, {});
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            const QFontMetrics m = f.liste()->fontMetrics();
            for (int n = 1; n <= ETC_ANZAHL; ++n)
                QVERIFY2(m.horizontalAdvance(zelle(f, n, 1)->text()) <=
                             f.liste()->columnWidth(1) - 4,
                         qPrintable(zelle(f, n, 1)->text()));
            const int vorher = f.beziehungen()->height();
            QList<int> teile = f.teiler()->sizes();
            teile[0] -= 80;
            teile[1] += 80;
            f.teiler()->setSizes(teile);
            QVERIFY(f.beziehungen()->height() > vorher);
            gewaehlt = f.size() + QSize(60, 40);
            f.resize(gewaehlt);
            QTRY_COMPARE(f.size(), gewaehlt);
            f.close();
        }
        EtcFenster wieder(haupt, {});
        QCOMPARE(wieder.size(), gewaehlt);
    }

    // Before any triangle the cells stay empty; then the numbers come in the main window's
    // form, with its decimal separator, and the centres that have no place say so.
    void zahlenformUndLeereZellen() {
        FensterAttrappe haupt;
        haupt.felder.dezimal = ',';
        EtcFenster f(haupt, {});
        for (int n = 1; n <= ETC_ANZAHL; ++n) {
            QCOMPARE(zelle(f, n, 2)->text(), QString());
            QCOMPARE(zelle(f, n, 3)->text(), QString());
        }
        QVERIFY(haupt.dreieck("0", "0", "6", "0", "1,5", "4"));
        f.aktualisieren();
        const struct {
            int nummer;
            const char *x, *y;
        } faelle[] = {{2, "2,5", "1,33333333333333"},
                      {3, "3", "1,15625"},
                      {4, "1,5", "1,6875"},
                      {20, "4,5", "0,625"},
                      {30, "im Unendlichen", ""}};
        for (const auto& fall : faelle) {
            QCOMPARE(zelle(f, fall.nummer, 2)->text(), QString::fromUtf8(fall.x));
            QCOMPARE(zelle(f, fall.nummer, 3)->text(), QString::fromUtf8(fall.y));
        }
        // Nothing reaches the main window but through its interface.
        QVERIFY(haupt.marken.empty());
        QCOMPARE(haupt.zeichnungen, 0);
    }

    // The entry of "Punkte" opens the window once; the list holds every centre, by its German
    // name where there is one.
    void menueOeffnetDieListe() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichneSchief(w));
        QVERIFY(w.menue(Kennung::mnuPunkte)->actions().contains(w.aktion(Kennung::mnuEtcPunkte)));
        QCOMPARE(w.aktion(Kennung::mnuEtcPunkte)->text(), QStringLiteral("ETC-Punkte…"));
        EtcFenster* f = oeffne(w);
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QCOMPARE(f->windowTitle(), QStringLiteral("ETC-Punkte"));
        QCOMPARE(oeffne(w), f);
        QCOMPARE(f->liste()->rowCount(), ETC_ANZAHL);
        for (const EtcZentrum& z : EtcZentren()) {
            QCOMPARE(zelle(*f, z.nummer, 0)->text(), QStringLiteral("X(%1)").arg(z.nummer));
            QCOMPARE(zelle(*f, z.nummer, 1)->text(), EtcAnzeigename(z));
        }
        QCOMPARE(zelle(*f, 2, 2)->text(),
                 QString::fromStdString(ZahlText(w.zustand().e.S.x, w.dezimal())));
        QCOMPARE(zelle(*f, 2, 3)->text(),
                 QString::fromStdString(ZahlText(w.zustand().e.S.y, w.dezimal())));
        QVERIFY(meldungen.texte.empty());
    }

    // The search field hides every row it does not ask for.
    void sucheFiltertDieListe() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichneSchief(w));
        EtcFenster* f = oeffne(w);
        const struct {
            const char* suche;
            QList<int> treffer;
        } faelle[] = {{"20", {20}},
                      {"1-20", bereich(1, 20)},
                      {"95-200", bereich(95, 100)},
                      {"96-", bereich(96, 100)},
                      {"qqq", {}},
                      {"", bereich(1, ETC_ANZAHL)}};
        for (const auto& fall : faelle) {
            QTest::keyClick(f->suche(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(f->suche(), QString::fromUtf8(fall.suche));
            if (!*fall.suche) QTest::keyClick(f->suche(), Qt::Key_Backspace);
            QCOMPARE(sichtbar(*f), fall.treffer);
        }
        // A name part finds its centre, by either name.
        const EtcZentrum& x8 = EtcZentren()[7];
        for (const char* name : {x8.name, x8.deutsch}) {
            if (!*name) continue;
            f->suche()->setText(QString::fromUtf8(name).toLower());
            QVERIFY2(sichtbar(*f).contains(8), name);
            QVERIFY2(!sichtbar(*f).contains(20), name);
        }
    }

    // Checking X(20) draws it at its place with its label, and only there; unchecking takes it
    // away. The main window holds the numbers.
    void ankreuzenZeichnetDenPunkt() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichneSchief(w));
        EtcFenster* f = oeffne(w);
        const Punkt p = deLongchamps(w.zustand());
        const QImage vorher = w.bild().bitmap();
        QCOMPARE(markeBei(w, p, 20), 0.0);
        ankreuzen(*f, 20, true);
        QCOMPARE(w.etcNummern(), std::vector<int>{20});
        QVERIFY(markeBei(w, p, 20) > 0.95);
        QVERIFY(beschriftungBei(w, p, 20) > 10);
        // The tooltip names it.
        const auto nahe = w.bild().treffer().nahe(zeigeort(w, p).x(), zeigeort(w, p).y(), 2);
        QVERIFY(!nahe.empty());
        QVERIFY(nahe.front().name.startsWith(QStringLiteral("X(20)")));

        ankreuzen(*f, 20, false);
        QCOMPARE(w.etcNummern(), std::vector<int>{});
        QCOMPARE(groessterUnterschied(vorher, w.bild().bitmap()), 0);
        QVERIFY(meldungen.texte.empty());
    }

    // Numbers set from outside (a document) are cleaned, drawn and shown in the check boxes,
    // without being reported back as the user's change.
    void nummernVonAussen() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichneSchief(w));
        EtcFenster* f = oeffne(w);
        QSignalSpy geaendert(f, &EtcFenster::nummernGeaendert);
        w.setzeEtcNummern({20, 4, 4, 0, 101, -3});
        QCOMPARE(w.etcNummern(), (std::vector<int>{4, 20}));
        QCOMPARE(f->nummern(), (std::vector<int>{4, 20}));
        QCOMPARE(geaendert.count(), 0);
        QVERIFY(markeBei(w, deLongchamps(w.zustand()), 20) > 0.95);
        QVERIFY(markeBei(w, w.zustand().e.H, 4) > 0.95);
        // "Keinen zeichnen" clears them all.
        f->findChild<QPushButton*>(QString::fromLatin1(Name(EtcTeil::cmdEtcKeine)))->click();
        QCOMPARE(w.etcNummern(), std::vector<int>{});
        QCOMPARE(markeBei(w, w.zustand().e.H, 4), 0.0);
        // A window opened later starts with the main window's numbers.
        w.setzeEtcNummern({7});
        f->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w.etcFenster());
        QCOMPARE(oeffne(w)->nummern(), std::vector<int>{7});
    }

    // Centres at infinity or undefined show so in the list and leave the picture as it was.
    void unendlicheUndUndefinierteNichtGezeichnet() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichneSchief(w));
        EtcFenster* f = oeffne(w);
        const EtcWerte werte = EtcBerechnen(w.zustand().dreieck);
        const QImage vorher = w.bild().bitmap();
        std::vector<int> nicht;
        for (int n = 1; n <= ETC_ANZAHL; ++n) {
            const EtcLage lage = werte[static_cast<size_t>(n - 1)].lage;
            if (lage == EtcLage::Endlich) continue;
            nicht.push_back(n);
            QCOMPARE(zelle(*f, n, 2)->text(), lage == EtcLage::Unendlich
                                                  ? QStringLiteral("im Unendlichen")
                                                  : QStringLiteral("undefiniert"));
            QCOMPARE(zelle(*f, n, 3)->text(), QString());
        }
        // X(30), the Euler line's point at infinity, is one of them.
        QVERIFY(std::find(nicht.begin(), nicht.end(), 30) != nicht.end());
        w.setzeEtcNummern(nicht);
        QCOMPARE(w.etcNummern(), nicht);
        QCOMPARE(groessterUnterschied(vorher, w.bild().bitmap()), 0);
    }

    // During a drag the list and the checked centre follow every step, the relations of the
    // selected row wait for the end; Esc brings back the list of the press with its picture.
    void listeFolgtDemZiehen() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichneSchief(w));
        EtcFenster* f = oeffne(w);
        ankreuzen(*f, 20, true);
        f->liste()->selectRow(19);
        auto listeZeigtS = [&] {
            const Zustand& z = w.zustand();
            return zelle(*f, 2, 2)->text() ==
                       QString::fromStdString(ZahlText(z.e.S.x, w.dezimal())) &&
                   zelle(*f, 2, 3)->text() ==
                       QString::fromStdString(ZahlText(z.e.S.y, w.dezimal()));
        };
        const QString vorher = zelle(*f, 2, 2)->text();
        for (const bool abbrechen : {true, false}) {
            const QPoint c = zeigeort(w, w.zustand().dreieck.C).toPoint();
            const QString beziehungen = f->beziehungen()->toPlainText();
            QVERIFY(!beziehungen.isEmpty());
            QTest::mousePress(w.picZ(), Qt::LeftButton, {}, c);
            for (int i = 1; i <= 3; ++i) {
                const QPoint hier = c + QPoint(12, -8) * i;
                QMouseEvent e(QEvent::MouseMove, QPointF(hier),
                              w.picZ()->mapToGlobal(QPointF(hier)), Qt::NoButton, Qt::LeftButton,
                              Qt::NoModifier);
                QApplication::sendEvent(w.picZ(), &e);
                QVERIFY(w.zieht());
                QVERIFY(listeZeigtS());
                QVERIFY(zelle(*f, 2, 2)->text() != vorher);
                QVERIFY(markeBei(w, deLongchamps(w.zustand()), 20) > 0.95);
                QCOMPARE(f->beziehungen()->toPlainText(), beziehungen);
            }
            if (abbrechen)
                QTest::keyClick(w.picZ(), Qt::Key_Escape);
            else
                QTest::mouseRelease(w.picZ(), Qt::LeftButton, {}, c + QPoint(36, -24));
            QVERIFY(!w.zieht());
            QVERIFY(listeZeigtS());
            QCOMPARE(zelle(*f, 2, 2)->text() == vorher, abbrechen);
            // After the end the relations follow the selection again.
            f->liste()->selectRow(0);
            QVERIFY(f->beziehungen()->toPlainText().contains(QStringLiteral("X(1) = Mi")));
            f->liste()->selectRow(19);
        }
    }

    // The relations of the selected centre: the named point it equals, the lines it lies on.
    void beziehungenDesGewaehlten() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichneSchief(w));
        EtcFenster* f = oeffne(w);
        QVERIFY(f->beziehungen()->toPlainText().isEmpty());
        f->liste()->selectRow(0);
        QVERIFY(f->beziehungen()->toPlainText().contains(QStringLiteral("X(1) = Mi")));
        f->liste()->selectRow(19);
        const QString text = f->beziehungen()->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("X(20) liegt auf der Euler-Geraden mit X(2), X(3), "
                                              "X(4), X(5)")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("nur in diesem Dreieck")), qPrintable(text));
        f->liste()->selectRow(4);
        QVERIFY(f->beziehungen()->toPlainText().contains(
            QStringLiteral("X(5) ist die Mitte von X(3) und X(4)")));
        f->liste()->selectRow(2);
        QVERIFY(f->beziehungen()->toPlainText().contains(
            QStringLiteral("X(3) ist isogonal konjugiert zu X(4)")));
        // Circles and parallels too, each marked, with how it was checked.
        f->liste()->selectRow(12);
        const QString fermat = f->beziehungen()->toPlainText();
        for (const char* satz :
             {"X(13) liegt auf dem Lester-Kreis mit X(3), X(5), X(14) (gilt in jedem Dreieck)",
              "ist parallel zur",
              "„Gilt in jedem Dreieck“: geprüft an diesem und 4 weiteren "
              "Dreiecken."})
            QVERIFY2(fermat.contains(QString::fromUtf8(satz)), satz);
        f->liste()->selectRow(1);
        QVERIFY(f->beziehungen()->toPlainText().contains(
            QStringLiteral("X(2) liegt auf der Euler-Geraden")));
        // The pane follows the triangle: a right angle puts H on a vertex, S stays apart.
        w.feld(Hauptfeld::txtxC)->setText(QStringLiteral("0"));
        w.cmdZeichnen_Click();
        f->liste()->selectRow(3);
        const QString rechtwinklig = f->beziehungen()->toPlainText();
        QVERIFY2(rechtwinklig.contains(QStringLiteral("X(4) fällt hier zusammen mit X(19), X(24)")),
                 qPrintable(rechtwinklig));
        QVERIFY2(rechtwinklig.contains(QStringLiteral("X(4) liegt auf der Euler-Geraden mit X(2), "
                                                      "X(3), X(5), X(20)")),
                 qPrintable(rechtwinklig));
        // The equilateral triangle says it in one sentence, not in a list of coincidences.
        w.feld(Hauptfeld::txtxC)->setText(QStringLiteral("3"));
        w.feld(Hauptfeld::txtyC)->setText(QStringLiteral("5,196152422706632"));
        w.cmdZeichnen_Click();
        f->liste()->selectRow(1);
        const QString gleichseitig = f->beziehungen()->toPlainText();
        QVERIFY2(gleichseitig.startsWith(QStringLiteral("Im gleichseitigen Dreieck fallen alle "
                                                        "Zentren mit dem Mittelpunkt zusammen.")),
                 qPrintable(gleichseitig));
        QVERIFY(!gleichseitig.contains(QStringLiteral("fällt hier zusammen")));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    TestEtcFenster t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_etc_fenster.moc"
