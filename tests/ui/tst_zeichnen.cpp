/*
 * Checks drawing and view handling of the main window: the menu bar built from its table, the menu
 * switches and select commands, drawing into and clearing the picture bitmap, zooming by mouse and
 * by the zoom dialog, panning by scroll bar, and the hooks that open tool windows. Pixel checks
 * map a world point to a bitmap pixel through the window's Ansicht and compare with palette
 * colours pal(n). Each slot builds its own Hauptfenster reporting to a FensterAufzeichner whose
 * messages init clears. main runs the tests under the C numeric locale.
 */
#include "drawing/bildpruefung.h"
#include "drawing/farben.h"
#include "fenster_aufzeichner.h"
#include "ui/bildfeld.h"
#include "ui/hauptfenster.h"
#include "ui/zoom_fenster.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QtTest>

#include <clocale>

namespace {

// Only types the right triangle (0,0), (4,0), (0,3); unlike the history tests, each test draws it
// when it needs to.
void rechtwinklig(Hauptfenster& w) {
    w.feld(Hauptfeld::txtxB)->setText(QStringLiteral("4"));
    w.feld(Hauptfeld::txtyC)->setText(QStringLiteral("3"));
}

// The colour at a world point of the picture.
QRgb farbeBei(Hauptfenster& w, Punkt p) {
    const Ansicht& v = w.ansicht();
    const QImage& b = w.bild().bitmap();
    // BildX and BildY give the world point's picture coordinates; pixel turns them into a position
    // in b, whose colour is returned.
    return b.pixel(pixel(b, v.BildX(p.x), v.BildY(p.y)));
}

// The outline's dark blue, nearly unblended, within a pixel of a world point.
bool blauNahe(Hauptfenster& w, Punkt p) {
    return tinteWelt(w.bild().bitmap(), w.ansicht(), p, pal(1)) > 0.75;
}

// Samples every third pixel in each direction; each sample must be pure white.
bool weiss(const QImage& b) {
    for (int y = 0; y < b.height(); y += 3)
        for (int x = 0; x < b.width(); x += 3)
            if (b.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

} // namespace

class TestZeichnen : public QObject {
    Q_OBJECT

  private:
    FensterAufzeichner meldungen;

  private slots:
    void init() { meldungen.texte.clear(); }

    void menueleisteAusDerTabelle() {
        Hauptfenster w(&meldungen);
        QStringList titel;
        for (QAction* a : w.menuBar()->actions()) titel << a->text();
        // The titles in their order, "Bearbeiten" last.
        QCOMPARE(titel, QStringList({"Datei", "Layout", "Geraden", "Hilfs-Geraden", "Punkte",
                                     "Ortholux", "Kreismittelpunkte", "Kreise", "Dreiecke",
                                     "Kurven", "Info", "Bearbeiten"}));
        // The switches and the two select commands.
        QCOMPARE(w.menue(Kennung::mnuGeraden)->actions().size(),
                 static_cast<int>(SchalterDesMenues(Kennung::mnuGeraden).size()) + 2);
        // The leading and trailing spaces are part of the expected menu text.
        QCOMPARE(w.aktion(Kennung::mnuAlles)->text(), QStringLiteral("   ALLES auswählen "));
        QCOMPARE(w.aktion(Kennung::mnuEnde)->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
        QVERIFY(w.aktion(Kennung::mnuDreieck)->isChecked());
        QVERIFY(w.aktion(Kennung::mnuEckText)->isChecked());
        QVERIFY(!w.aktion(Kennung::mnuTexte)->isChecked());
        QVERIFY(!w.aktion(Kennung::mnuZoom)->isCheckable());
    }

    void schalterUndBefehle() {
        Hauptfenster w(&meldungen);
        // Triggering a switch toggles both its check mark and the selection read by auswahl().
        w.aktion(Kennung::mnuEulerG)->trigger();
        QVERIFY(w.aktion(Kennung::mnuEulerG)->isChecked());
        QVERIFY(w.auswahl().ist(Kennung::mnuEulerG));
        w.aktion(Kennung::mnuEulerG)->trigger();
        QVERIFY(!w.auswahl().ist(Kennung::mnuEulerG));

        // "ALLES" checks YffZ and Texte but leaves Gitter unchecked. AuswGz then clears InkRad and
        // keeps YffG. Zurück clears the chkUmkreis box and Texte while Dreieck stays checked.
        w.aktion(Kennung::mnuAlles)->trigger();
        QVERIFY(w.aktion(Kennung::mnuYffZ)->isChecked());
        QVERIFY(w.aktion(Kennung::mnuTexte)->isChecked());
        QVERIFY(!w.aktion(Kennung::mnuGitter)->isChecked());
        w.aktion(Kennung::mnuAuswGz)->trigger();
        QVERIFY(!w.aktion(Kennung::mnuInkRad)->isChecked());
        QVERIFY(w.aktion(Kennung::mnuYffG)->isChecked());
        w.aktion(Kennung::mnuZurück)->trigger();
        QVERIFY(!w.findChild<QCheckBox*>("chkUmkreis")->isChecked());
        QVERIFY(!w.aktion(Kennung::mnuTexte)->isChecked());
        QVERIFY(w.aktion(Kennung::mnuDreieck)->isChecked());
        w.aktion(Kennung::mnuAlles)->trigger();
        QVERIFY(w.findChild<QCheckBox*>("chkH")->isChecked());
    }

    void zeichnenMaltUndNeuLoescht() {
        Hauptfenster w(&meldungen);
        rechtwinklig(w);
        QVERIFY(weiss(w.bild().bitmap()));
        w.cmdZeichnen_Click();
        QVERIFY(!w.neuZeichnen());
        // In the triangle (0,0), (4,0), (0,3): (2,0) lies on the leg along the x axis, (2,1.5) is
        // the hypotenuse's midpoint, and (1,1) is at distance 1 from both legs.
        QCOMPARE(farbeBei(w, {2, 0}), pal(1));    // the outline
        QCOMPARE(farbeBei(w, {2, 1.5}), pal(12)); // Mu on top of it
        QCOMPARE(farbeBei(w, {1, 1}), pal(13));   // Mi
        // A check box cleared is read at the next drawing.
        w.findChild<QCheckBox*>("chkMi")->setChecked(false);
        // "Neu" clears the bitmap to white and sets neuZeichnen, so the next drawing takes the
        // view anew.
        w.cmdNeu_Click();
        QVERIFY(weiss(w.bild().bitmap()));
        QVERIFY(w.neuZeichnen());
        w.cmdZeichnen_Click();
        // With the box cleared, the point at (1,1) is no longer drawn while (2,1.5) still is.
        QCOMPARE(farbeBei(w, {1, 1}), qRgb(255, 255, 255));
        QCOMPARE(farbeBei(w, {2, 1.5}), pal(12));
        // Marks of the tool windows are painted into the picture.
        w.punktMarkieren({3, 2});
        // punktMarkieren paints at once, in pal(0).
        QCOMPARE(farbeBei(w, {3, 2}), pal(0));
    }

    void mauszoomLeiter() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        rechtwinklig(w);
        w.cmdZeichnen_Click();
        // Off every point: a right click on one asks what holds for it instead.
        const QPoint mitte = w.picZ()->rect().topLeft() + QPoint(4, 4);
        const struct {
            Qt::MouseButton taste;
            float zoom;
        } schritte[] = {{Qt::LeftButton, 2},  {Qt::LeftButton, 3},     {Qt::RightButton, 2},
                        {Qt::RightButton, 1}, {Qt::RightButton, 0.5f}, {Qt::LeftButton, 1}};
        for (const auto& s : schritte) {
            QTest::mouseClick(w.picZ(), s.taste, {}, mitte);
            QCOMPARE(w.ansicht().Zoomfaktor, s.zoom);
            // The whole run followed: new bounds from the factor, NeuZeichnen cleared at its end.
            QVERIFY(!w.neuZeichnen());
            // The margin is a tenth of the factor. For example, zoom 2 gives m = 0.2 and xMax = 4
            // + 0.2·4 = 4.8; zoom 3 gives 5.2. Bounds below factor 1 are not checked.
            const double m = s.zoom >= 1 ? 0.1 * s.zoom : 0;
            if (s.zoom >= 1) QVERIFY(qAbs(w.ansicht().xMax - (4 + m * 4)) < 1e-6);
            // (2.4, 1.2) satisfies x/4 + y/3 = 0.6 + 0.4 = 1, so it lies on the hypotenuse.
            QVERIFY(blauNahe(w, {2.4, 1.2})); // on the outline, inside every cut-out
        }
        const QImage vorher = w.bild().bitmap();
        QTest::mouseClick(w.picZ(), Qt::MiddleButton, {}, mitte);
        // The middle click is made at factor 1 and must leave both the factor and the bitmap
        // unchanged.
        QCOMPARE(w.ansicht().Zoomfaktor, 1.0f);
        QCOMPARE(w.bild().bitmap(), vorher);
    }

    void schiebenUmEinenSchritt() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        rechtwinklig(w);
        w.cmdZeichnen_Click();
        const Ansicht v0 = w.ansicht();
        const QImage vorher = w.bild().bitmap();
        w.HScrollZ()->setValue(190);
        // Any move of the scroll bar pans by one fortieth of the visible width and sets the bar
        // back to 100, so the next move can pan again. For example, a width of 4.8 shifts the view
        // by 0.12.
        QCOMPARE(w.HScrollZ()->value(), 100);
        QCOMPARE(w.ansicht().xMin, v0.xMin + (v0.xMax - v0.xMin) / 40);
        QCOMPARE(w.ansicht().xMax, v0.xMax + (v0.xMax - v0.xMin) / 40);
        QCOMPARE(w.ansicht().yMin, v0.yMin);
        QVERIFY(!w.neuZeichnen());
        QVERIFY(w.bild().bitmap() != vorher);
        w.VScrollZ()->setValue(10);
        // A value below 100 on the vertical bar lowers yMin by one fortieth of the visible height.
        QCOMPARE(w.VScrollZ()->value(), 100);
        QCOMPARE(w.ansicht().yMin, v0.yMin - (v0.yMax - v0.yMin) / 40);
        // "Zeichnen" keeps the panned view.
        const Ansicht v1 = w.ansicht();
        w.cmdZeichnen_Click();
        QCOMPARE(w.ansicht().xMin, v1.xMin);
        QCOMPARE(w.ansicht().yMin, v1.yMin);
        // An arrow click moves the same single step.
        QTest::mouseClick(w.HScrollZ(), Qt::LeftButton, {},
                          QPoint(w.HScrollZ()->width() - 3, w.HScrollZ()->height() / 2));
        QCOMPARE(w.HScrollZ()->value(), 100);
        QCOMPARE(w.ansicht().xMin, v1.xMin + (v1.xMax - v1.xMin) / 40);
    }

    void zoomDialog() {
        Hauptfenster w(&meldungen);
        // The dialog gets the current factor, the decimal separator to display, the message sink
        // and its parent.
        ZoomFenster z(w.ansicht().Zoomfaktor, '.', meldungen, &w);
        QCOMPARE(z.windowTitle(), QStringLiteral("Zeichnung"));
        QCOMPARE(z.txtZoom()->text(), QStringLiteral("1"));
        z.txtZoom()->setText(QStringLiteral("2,5"));
        z.cmdZoomOK_Click();
        // A comma is accepted in the input, and the text is rewritten with the dialog's own
        // separator '.'.
        QCOMPARE(z.txtZoom()->text(), QStringLiteral("2.5"));
        QCOMPARE(z.zoom(), 2.5f);
        // The dialog's answer is a command; the next drawing takes the view anew.
        w.feld(Hauptfeld::txtxB)->setText(QStringLiteral("4"));
        w.feld(Hauptfeld::txtyC)->setText(QStringLiteral("3"));
        w.cmdZeichnen_Click();
        QVERIFY(!w.neuZeichnen());
        // zoomSetzen sets both the view's factor and the figure's zoom, and marks the next drawing
        // to take the view anew.
        w.zoomSetzen(z.zoom());
        QCOMPARE(w.ansicht().Zoomfaktor, 2.5f);
        QCOMPARE(w.figur().zoom, 2.5);
        QVERIFY(w.neuZeichnen());
        ZoomFenster wieder(w.ansicht().Zoomfaktor, ',', meldungen, &w);
        QCOMPARE(wieder.txtZoom()->text(), QStringLiteral("2,5"));
        wieder.txtZoom()->setText(QStringLiteral("abc"));
        wieder.cmdZoomOK_Click();
        // Unreadable text yields factor 1 without a message, as the empty message list at the end
        // requires.
        QCOMPARE(wieder.zoom(), 1.0f);
        QVERIFY(meldungen.texte.empty());
    }

    // A negative factor, or one beyond single precision, is said and changes nothing: the
    // dialog stays open with its factor, and the window takes no such factor either.
    void zoomDialogLehntAb() {
        Hauptfenster w(&meldungen);
        w.zoomSetzen(2);
        const QString meldung =
            QStringLiteral("Der Zoomfaktor muss eine positive Zahl bis 3.4E+38 sein.");
        // "1e39" exceeds the single-precision maximum of about 3.4E+38 named in the message. Each
        // rejection leaves the factor at 2, the dialog open, its result Rejected, and exactly one
        // message.
        for (const char* text : {"-1", "-0,5", "1e39"}) {
            meldungen.texte.clear();
            ZoomFenster z(w.ansicht().Zoomfaktor, ',', meldungen, &w);
            z.show();
            z.txtZoom()->setText(QString::fromLatin1(text));
            z.cmdZoomOK_Click();
            QCOMPARE(z.zoom(), 2.0f);
            QVERIFY(z.isVisible());
            QCOMPARE(z.result(), int(QDialog::Rejected));
            QCOMPARE(meldungen.texte, std::vector<std::string>{meldung.toStdString()});
        }
        meldungen.texte.clear();
        const int schritte = w.stapel().count();
        // The window rejects the factor too: figure and view keep 2, no step is added to the
        // history, and one message is recorded.
        w.zoomSetzen(-1);
        QCOMPARE(w.figur().zoom, 2.0);
        QCOMPARE(w.ansicht().Zoomfaktor, 2.0f);
        QCOMPARE(w.stapel().count(), schritte);
        QCOMPARE(meldungen.texte.size(), size_t(1));
    }

    void fensterHakenUndHofstadterFeld() {
        Hauptfenster w(&meldungen);
        QStringList geoeffnet;
        // Each hook records its name, so the list shows which windows were asked to open and in
        // what order.
        w.haken.punkt = [&] { geoeffnet << "punkt"; };
        w.haken.daten = [&] { geoeffnet << "daten"; };
        w.haken.drucken = [&] { geoeffnet << "drucken"; };
        w.aktion(Kennung::mnuPunkt)->trigger();
        w.aktion(Kennung::mnuNumD)->trigger();
        w.aktion(Kennung::mnuAutor)->trigger(); // no hook: nothing happens
        rechtwinklig(w);
        w.cmdZeichnen_Click();
        // Checked only after the first drawing, so only the second "Zeichnen" calls the print
        // hook, giving exactly one "drucken".
        w.aktion(Kennung::mnuDrucken)->trigger();
        w.aktion(Kennung::mnuHofRP)->trigger();
        w.cmdZeichnen_Click();
        QCOMPARE(geoeffnet, QStringList({"punkt", "daten", "drucken"}));
        QCOMPARE(w.feld(Hauptfeld::txtRHof)->palette().color(QPalette::Base), QColor(Qt::white));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Set after QApplication is constructed, since Qt sets the C locale from the environment
    // during that construction; the C numeric locale keeps the C library's number formatting and
    // parsing with a point.
    std::setlocale(LC_NUMERIC, "C");
    TestZeichnen t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_zeichnen.moc"
