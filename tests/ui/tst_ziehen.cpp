// Dragging a vertex of the drawn triangle and zooming with the wheel, by mouse events on the
// offscreen main window.
//
// ORTHOLUX_ZIEHEN_MESSEN=1 also drags 300 steps with everything selected and prints the frame
// rate (printed only, never checked).
#include "core/zahlen.h"
#include "drawing/bildpruefung.h"
#include "drawing/farben.h"
#include "fenster_aufzeichner.h"
#include "ui/bildfeld.h"
#include "ui/hauptfenster.h"

#include <QAction>
#include <QStatusBar>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QToolTip>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QtTest>

#include <clocale>
#include <cmath>

namespace {

const Hauptfeld ALLE_FELDER[] = {
    Hauptfeld::txtxA,  Hauptfeld::txtyA,    Hauptfeld::txtxB,   Hauptfeld::txtyB,
    Hauptfeld::txtxC,  Hauptfeld::txtyC,    Hauptfeld::txtaa,   Hauptfeld::txtbb,
    Hauptfeld::txtcc,  Hauptfeld::txtAlpha, Hauptfeld::txtBeta, Hauptfeld::txtGamma,
    Hauptfeld::txtRu,  Hauptfeld::txtMux,   Hauptfeld::txtMuy,  Hauptfeld::txtRi,
    Hauptfeld::txtMix, Hauptfeld::txtMiy,   Hauptfeld::txtSx,   Hauptfeld::txtSy,
    Hauptfeld::txtHx,  Hauptfeld::txtHy,    Hauptfeld::txtArea, Hauptfeld::txtMinEntf,
};

QStringList texte(const Hauptfenster& w) {
    QStringList t;
    for (Hauptfeld f : ALLE_FELDER) t << w.feld(f)->text();
    return t;
}

double zahl(const Hauptfenster& w, Hauptfeld f) {
    std::string t = w.feld(f)->text().toStdString();
    KommaPunkt(t);
    return ZahlLesen(t);
}

// The window shown, with the right triangle A(0,0), B(4,0), C(0,3) drawn.
bool zeichneRechtwinklig(Hauptfenster& w) {
    // The picture as it was before the status bar, so that the drags stay inside it.
    w.resize(1000, 700 + w.statusBar()->height());
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return false;
    w.feld(Hauptfeld::txtxB)->setText(QStringLiteral("4"));
    w.feld(Hauptfeld::txtyC)->setText(QStringLiteral("3"));
    w.cmdZeichnen_Click();
    return true;
}

// Where the widget shows a world point, in widget pixels.
QPointF zeigeort(Hauptfenster& w, Punkt p) {
    const QImage& b = w.bild().bitmap();
    const double fx = double(b.width()) / w.picZ()->width();
    const double fy = double(b.height()) / w.picZ()->height();
    return {w.ansicht().BildX(p.x) / fx, (b.height() - w.ansicht().BildY(p.y)) / fy};
}

QPoint gerundet(QPointF p) {
    return {static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))};
}

// A move with the buttons and keys given, as the window system sends it.
void bewegen(QWidget* w, QPoint p, Qt::MouseButtons tasten = Qt::LeftButton,
             Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, tasten,
                  mod);
    QApplication::sendEvent(w, &e);
}

void rad(QWidget* w, QPoint p, int winkel) {
    QWheelEvent e(QPointF(p), w->mapToGlobal(QPointF(p)), QPoint(), QPoint(0, winkel), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// A press at `von`, moves in `schritte` equal steps by `um`, the release at the end.
void ziehe(Hauptfenster& w, QPoint von, QPoint um, int schritte = 4,
           Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::mousePress(w.picZ(), Qt::LeftButton, {}, von);
    for (int i = 1; i <= schritte; ++i)
        bewegen(w.picZ(), von + um * i / schritte, Qt::LeftButton, mod);
    QTest::mouseRelease(w.picZ(), Qt::LeftButton, {}, von + um);
}

bool blauNahe(Hauptfenster& w, Punkt p) {
    return tinteWelt(w.bild().bitmap(), w.ansicht(), p, pal(1)) > 0.75;
}

} // namespace

class TestZiehen : public QObject {
    Q_OBJECT

  private:
    FensterAufzeichner meldungen;

  private slots:
    void init() { meldungen.texte.clear(); }

    // B follows the mouse by the dragged world distance at the fixed view; every result field
    // is that of the new triangle; the picture shows it; nothing is printed or reported.
    void ziehenVerschiebtBUmDieWeltstrecke() {
        Hauptfenster w(&meldungen);
        int gedruckt = 0;
        w.haken.drucken = [&] { ++gedruckt; };
        w.aktion(Kennung::mnuDrucken)->setChecked(true);
        QVERIFY(zeichneRechtwinklig(w));
        QCOMPARE(gedruckt, 1);
        const Ansicht vorher = w.ansicht();
        QSignalSpy begonnen(&w, &Hauptfenster::ziehenBegonnen);
        QSignalSpy abgeschlossen(&w, &Hauptfenster::ziehenAbgeschlossen);

        const QPoint um(40, -25);
        const QPoint b = gerundet(zeigeort(w, {4, 0}));
        ziehe(w, b, um, 5);

        const double s = w.ansicht().BildL(1) / w.picZ()->dichte();
        const Punkt neu{4 + um.x() / s, -um.y() / s};
        QVERIFY(qAbs(zahl(w, Hauptfeld::txtxB) - neu.x) < 1e-9);
        QVERIFY(qAbs(zahl(w, Hauptfeld::txtyB) - neu.y) < 1e-9);
        QCOMPARE(w.feld(Hauptfeld::txtxA)->text(), QStringLiteral("0"));
        QCOMPARE(w.feld(Hauptfeld::txtyC)->text(), QStringLiteral("3"));
        // The world window stayed.
        QCOMPARE(w.ansicht().xMin, vorher.xMin);
        QCOMPARE(w.ansicht().yMax, vorher.yMax);
        QCOMPARE(w.ansicht().Zoomfaktor, vorher.Zoomfaktor);
        // The same vertices typed and drawn give the same fields.
        Hauptfenster frisch(&meldungen);
        for (Hauptfeld f : {Hauptfeld::txtxA, Hauptfeld::txtyA, Hauptfeld::txtxB, Hauptfeld::txtyB,
                            Hauptfeld::txtxC, Hauptfeld::txtyC})
            frisch.feld(f)->setText(w.feld(f)->text());
        frisch.cmdZeichnen_Click();
        QCOMPARE(texte(w), texte(frisch));
        // The new side BC is drawn, the old one is gone.
        QVERIFY(blauNahe(w, {0.6 * neu.x, 0.6 * neu.y + 1.2}));
        QVERIFY(!blauNahe(w, {2.4, 1.2}));
        QCOMPARE(gedruckt, 1);
        QVERIFY(meldungen.texte.empty());
        QCOMPARE(begonnen.size(), 1);
        QCOMPARE(abgeschlossen.size(), 1);
        QVERIFY(!w.zieht());
    }

    // Within 8 pixels of a vertex a left press drags; farther away it zooms as before. The
    // right button on the vertex asks what holds for it and neither drags nor zooms.
    void druckNaheEinerEckeZiehtSonstZoom() {
        const struct {
            QPoint abstand;
            Qt::MouseButton taste;
            bool zieht;
            float zoom;
        } faelle[] = {
            {{0, 0}, Qt::LeftButton, true, 1},  {{5, -5}, Qt::LeftButton, true, 1},
            {{0, 8}, Qt::LeftButton, true, 1},  {{9, 0}, Qt::LeftButton, false, 2},
            {{6, 6}, Qt::LeftButton, false, 2}, {{0, 0}, Qt::RightButton, false, 1},
        };
        for (const auto& f : faelle) {
            Hauptfenster w(&meldungen);
            QVERIFY(zeichneRechtwinklig(w));
            const QPoint c = gerundet(zeigeort(w, {0, 3}));
            QTest::mousePress(w.picZ(), f.taste, {}, c + f.abstand);
            QCOMPARE(w.zieht(), f.zieht);
            QCOMPARE(w.ansicht().Zoomfaktor, f.zoom);
            QCOMPARE(w.wasGiltFenster() != nullptr, f.taste == Qt::RightButton);
            QTest::mouseRelease(w.picZ(), f.taste, {}, c + f.abstand);
            QVERIFY(!w.zieht());
        }
        // After "Neu" the picture shows no vertex to grab: the press zooms.
        Hauptfenster w(&meldungen);
        QVERIFY(zeichneRechtwinklig(w));
        w.cmdNeu_Click();
        QTest::mousePress(w.picZ(), Qt::LeftButton, {}, gerundet(zeigeort(w, {0, 3})));
        QVERIFY(!w.zieht());
        QCOMPARE(w.ansicht().Zoomfaktor, 2.0f);
    }

    // Dragged past the picture's edge, the vertex stays at the edge, where it can be grabbed
    // again; over a vertex the status bar says it can be dragged; Shift onto a place where the
    // vertices are collinear says why the vertex stays.
    void echeBleibtImBildUndStatuszeile() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichneRechtwinklig(w));
        const QPoint b = gerundet(zeigeort(w, {4, 0}));
        bewegen(w.picZ(), b, Qt::NoButton);
        QVERIFY(w.statusBar()->currentMessage().startsWith(QStringLiteral("Ecke B mit der Maus")));
        ziehe(w, b, QPoint(w.picZ()->width() * 2, 0), 4);
        const QPointF nachher = zeigeort(w, {zahl(w, Hauptfeld::txtxB), zahl(w, Hauptfeld::txtyB)});
        QVERIFY(nachher.x() <= w.picZ()->width());
        QVERIFY(nachher.x() > w.picZ()->width() - 3);
        QTest::mousePress(w.picZ(), Qt::LeftButton, {}, gerundet(nachher));
        QVERIFY(w.zieht());
        QTest::mouseRelease(w.picZ(), Qt::LeftButton, {}, gerundet(nachher));

        Hauptfenster k(&meldungen);
        k.zoomSetzen(3);
        QVERIFY(zeichneRechtwinklig(k));
        const double s = k.ansicht().BildL(1) / k.picZ()->dichte();
        const QPoint c = gerundet(zeigeort(k, {0, 3}));
        QTest::mousePress(k.picZ(), Qt::LeftButton, {}, c);
        bewegen(k.picZ(), c + QPoint(0, static_cast<int>(std::lround(3 * s))), Qt::LeftButton,
                Qt::ShiftModifier);
        QTest::mouseRelease(k.picZ(), Qt::LeftButton, {}, c);
        QVERIFY2(k.statusBar()->currentMessage().contains(QStringLiteral("kein Dreieck")),
                 qPrintable(k.statusBar()->currentMessage()));
        QCOMPARE(k.feld(Hauptfeld::txtyC)->text(), QStringLiteral("3"));
    }

    // With Shift held the vertex lands on whole world units.
    void shiftRastetAufGanzeEinheiten() {
        Hauptfenster w(&meldungen);
        // Seen from further away, so that the drag stays inside the picture.
        w.zoomSetzen(3);
        QVERIFY(zeichneRechtwinklig(w));
        const double s = w.ansicht().BildL(1) / w.picZ()->dichte();
        const QPoint um(gerundet(QPointF(1.3 * s, -2.4 * s)));
        ziehe(w, gerundet(zeigeort(w, {4, 0})), um, 3, Qt::ShiftModifier);
        QCOMPARE(w.feld(Hauptfeld::txtxB)->text(), QStringLiteral("5"));
        QCOMPARE(w.feld(Hauptfeld::txtyB)->text(), QStringLiteral("2"));
        QVERIFY(blauNahe(w, {2.5, 2.5})); // on the side from B(5,2) to C(0,3)
    }

    // Esc puts fields, mode and picture back as they were at the press, in every input mode.
    void escStelltAllesWiederHer() {
        const struct {
            const char* knopf;
            Eingabemodus modus;
        } faelle[] = {{"optPkte", Eingabemodus::Punkte},
                      {"optSeit", Eingabemodus::Seiten},
                      {"optWink", Eingabemodus::Winkel}};
        for (const auto& f : faelle) {
            Hauptfenster w(&meldungen);
            QVERIFY(zeichneRechtwinklig(w));
            w.findChild<QRadioButton*>(QString::fromLatin1(f.knopf))->click();
            // The angle mode sets c to 10: the view is formed anew around that triangle.
            w.cmdNeu_Click();
            w.cmdZeichnen_Click();
            const QStringList felder = texte(w);
            const QImage bild = w.bild().bitmap().copy();
            QSignalSpy verworfen(&w, &Hauptfenster::ziehenVerworfen);

            const QPoint b = gerundet(zeigeort(w, w.zustand().dreieck.B));
            QTest::mousePress(w.picZ(), Qt::LeftButton, {}, b);
            bewegen(w.picZ(), b + QPoint(30, -30));
            bewegen(w.picZ(), b + QPoint(60, -40));
            QCOMPARE(w.felder().modus, Eingabemodus::Punkte);
            QVERIFY(texte(w) != felder);
            QTest::keyClick(w.picZ(), Qt::Key_Escape);
            QVERIFY(!w.zieht());
            QCOMPARE(texte(w), felder);
            QCOMPARE(w.felder().modus, f.modus);
            QVERIFY(w.findChild<QRadioButton*>(QString::fromLatin1(f.knopf))->isChecked());
            QCOMPARE(w.bild().bitmap(), bild);
            // The rest of the drag changes nothing.
            bewegen(w.picZ(), b + QPoint(90, -10));
            QTest::mouseRelease(w.picZ(), Qt::LeftButton, {}, b + QPoint(90, -10));
            QCOMPARE(texte(w), felder);
            QCOMPARE(verworfen.size(), 1);
        }
    }

    // A drag of C through positions collinear with A and B (C on the line AB, or on A) is
    // silent and ends at a triangle: the last valid position when released on such a point.
    void kollinearWirdStillUebersprungen() {
        const struct {
            int bisY;  // where C is released, whole units (Shift)
            int endeY; // where C ends
        } faelle[] = {{-2, -2}, {0, 1}, {-1, -1}};
        for (const auto& f : faelle) {
            Hauptfenster w(&meldungen);
            w.zoomSetzen(3);
            QVERIFY(zeichneRechtwinklig(w));
            const double s = w.ansicht().BildL(1) / w.picZ()->dichte();
            const QPoint c = gerundet(zeigeort(w, {0, 3}));
            const int schritte = 3 - f.bisY;
            QTest::mousePress(w.picZ(), Qt::LeftButton, {}, c);
            for (int i = 1; i <= schritte; ++i)
                bewegen(w.picZ(), c + QPoint(0, static_cast<int>(std::lround(i * s))),
                        Qt::LeftButton, Qt::ShiftModifier);
            QTest::mouseRelease(w.picZ(), Qt::LeftButton, {},
                                c + QPoint(0, static_cast<int>(std::lround(schritte * s))));
            QVERIFY(meldungen.texte.empty());
            QCOMPARE(w.feld(Hauptfeld::txtyC)->text(), QString::number(f.endeY));
            QCOMPARE(w.zustand().dreieck.C.y, double(f.endeY));
            QVERIFY(!w.zustand().lauf.Abbruch);
            // On the side BC near B, inside the view whatever C is.
            QVERIFY(blauNahe(w, {3.6, 0.1 * f.endeY}));
        }
        // The same position typed is reported, so the silence above is the drag's.
        Hauptfenster w(&meldungen);
        QVERIFY(zeichneRechtwinklig(w));
        w.feld(Hauptfeld::txtyC)->setText(QStringLiteral("0"));
        w.cmdZeichnen_Click();
        QCOMPARE(meldungen.texte.size(), std::size_t(1));
    }

    // Open hand over a vertex, closed while dragging, the arrow elsewhere.
    void zeigerFormen() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichneRechtwinklig(w));
        QWidget* pic = w.picZ();
        const QPoint a = gerundet(zeigeort(w, {0, 0}));
        bewegen(pic, a + QPoint(3, 3), Qt::NoButton);
        QCOMPARE(pic->cursor().shape(), Qt::OpenHandCursor);
        QTest::mousePress(pic, Qt::LeftButton, {}, a);
        QCOMPARE(pic->cursor().shape(), Qt::ClosedHandCursor);
        bewegen(pic, a + QPoint(20, 20));
        QCOMPARE(pic->cursor().shape(), Qt::ClosedHandCursor);
        QTest::mouseRelease(pic, Qt::LeftButton, {}, a + QPoint(20, 20));
        QCOMPARE(pic->cursor().shape(), Qt::OpenHandCursor);
        bewegen(pic, a + QPoint(80, 40), Qt::NoButton);
        QCOMPARE(pic->cursor().shape(), Qt::ArrowCursor);
    }

    // A wheel notch moves one rung (forward: closer) and keeps the world point under the
    // cursor within a pixel; the picture is drawn at once at the new view.
    void radZoomBehaeltDenPunkt() {
        const struct {
            int winkel;
            float zoom;
            QPointF wo; // share of the picture's width and height
        } faelle[] = {{120, 0.5f, {0.5, 0.5}},
                      {-120, 2.0f, {0.1, 0.9}},
                      {240, 1.0f / 3, {0.8, 0.2}},
                      {60, 1.0f, {0.5, 0.5}},
                      {-360, 4.0f, {0.95, 0.05}}};
        for (const auto& f : faelle) {
            Hauptfenster w(&meldungen);
            QVERIFY(zeichneRechtwinklig(w));
            QWidget* pic = w.picZ();
            const QPoint p = gerundet(QPointF(f.wo.x() * pic->width(), f.wo.y() * pic->height()));
            const QPointF bp = w.picZ()->bildpunkt(QPointF(p));
            const Punkt welt{w.ansicht().WeltX(bp.x()), w.ansicht().WeltY(bp.y())};
            const QImage vorher = w.bild().bitmap().copy();
            rad(pic, p, f.winkel);
            QCOMPARE(w.ansicht().Zoomfaktor, f.zoom);
            const QPointF jetzt = zeigeort(w, welt);
            QVERIFY2(qAbs(jetzt.x() - p.x()) <= 1 && qAbs(jetzt.y() - p.y()) <= 1,
                     qPrintable(QStringLiteral("%1,%2").arg(jetzt.x()).arg(jetzt.y())));
            if (f.zoom != 1.0f) QVERIFY(w.bild().bitmap() != vorher);
            // The side BC at the new view (beside Mu, which marks its midpoint), where it is
            // inside the picture.
            if (pic->rect().contains(gerundet(zeigeort(w, {2.4, 1.2}))))
                QVERIFY(blauNahe(w, {2.4, 1.2}));
            QVERIFY(meldungen.texte.empty());
        }
    }

    // Not a check: the frame rate of a long drag with everything drawn.
    // A whole drag by the mouse is one undo step, and redo brings its end back.
    void ziehenIstEinSchrittImVerlauf() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichneRechtwinklig(w));
        const QStringList vorher = texte(w);
        const int schritte = w.stapel().index();
        ziehe(w, gerundet(zeigeort(w, {4, 0})), QPoint(30, -20), 6);
        const QStringList nachher = texte(w);
        QVERIFY(nachher != vorher);
        QCOMPARE(w.stapel().index(), schritte + 1);
        QCOMPARE(w.aktion(Kennung::mnuRückgängig)->text(),
                 QStringLiteral("Rückgängig: Ecke B ziehen"));
        w.rueckgaengig();
        QCOMPARE(texte(w), vorher);
        w.wiederholen();
        QCOMPARE(texte(w), nachher);
        QVERIFY(meldungen.texte.empty());
    }

    // Resting on a drawn point names it with its coordinates; an empty place shows nothing.
    void hinweisNenntDenUmkreismittelpunkt() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichneRechtwinklig(w));
        const QPoint ort = gerundet(zeigeort(w, w.zustand().e.Mu));
        QHelpEvent hilfe(QEvent::ToolTip, ort, w.picZ()->mapToGlobal(ort));
        QApplication::sendEvent(w.picZ(), &hilfe);
        const QString text = QToolTip::text();
        QVERIFY2(text.contains(
                     QRegularExpression(QStringLiteral("Umkreismittelpunkt \\(2 \\| 1[.,]5\\)"))),
                 qPrintable(text));
        QVERIFY(w.picZ()->hinweisText(QPointF(2, 2)).isEmpty());
        QVERIFY(meldungen.texte.empty());
    }

    // Where everything is drawn, a vertex's tooltip names the vertex first and at most eight
    // objects.
    void hinweisHoechstensAchtEckeZuerst() {
        Hauptfenster w(&meldungen);
        w.menueKlick(Kennung::mnuAlles);
        QVERIFY(zeichneRechtwinklig(w));
        const QString text = w.picZ()->hinweisText(zeigeort(w, {0, 0}));
        const QStringList zeilen = text.split('\n');
        QVERIFY2(zeilen.front().startsWith(QStringLiteral("Ecke A")), qPrintable(text));
        QVERIFY2(zeilen.size() <= 8 && zeilen.size() > 1, qPrintable(text));
    }

    void bildrateMessen() {
        if (qEnvironmentVariableIsEmpty("ORTHOLUX_ZIEHEN_MESSEN"))
            QSKIP("ORTHOLUX_ZIEHEN_MESSEN not set");
        Hauptfenster w(&meldungen);
        w.menueKlick(Kennung::mnuAlles);
        for (Kennung k : {Kennung::mnuGitter, Kennung::mnuAchsen, Kennung::mnuEinheit,
                          Kennung::mnuPursuitR, Kennung::mnuIsogonLa})
            w.aktion(k)->setChecked(true);
        QVERIFY(zeichneRechtwinklig(w));
        // A picture of about 1728 x 911 pixels.
        w.resize(2469, 1013);
        w.cmdNeu_Click();
        w.cmdZeichnen_Click();
        const QPoint b = gerundet(zeigeort(w, {4, 0}));
        QElapsedTimer uhr;
        uhr.start();
        QTest::mousePress(w.picZ(), Qt::LeftButton, {}, b);
        for (int i = 1; i <= 300; ++i) {
            bewegen(w.picZ(), b + QPoint(i % 150, -(i % 100)));
            QCoreApplication::processEvents();
        }
        QTest::mouseRelease(w.picZ(), Qt::LeftButton, {}, b);
        const double ms = uhr.nsecsElapsed() / 1e6;
        qInfo("Ziehen: 300 Schritte in %.0f ms, %.1f Bilder je Sekunde (Bild %dx%d)", ms,
              300 / (ms / 1000), w.bild().bitmap().width(), w.bild().bitmap().height());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    TestZiehen t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_ziehen.moc"
