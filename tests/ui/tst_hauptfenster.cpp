/*
 * Qt Test suite for the triangle program's main window. Each test builds a Hauptfenster, drives it
 * through field texts, button clicks, menu actions, key events and resizes, and checks field
 * texts, colours, read-only states, widget geometry, the picture's bitmap and the messages the
 * window raised. Every window reports its messages to the shared recorder, which is cleared before
 * each test so a test compares exactly the messages of its own runs. A small subclass adds failing
 * trilinear lookups to a successful computation to check that repeated messages are reported once
 * per run. main creates the QApplication and fixes the C numeric locale before handing the test
 * object to QTest.
 */
#include "fenster_aufzeichner.h"
#include "drawing/menue.h"
#include "ui/hauptfenster.h"
#include "ui/hauptfenster_tabellen.h"
#include "core/geometrie.h"
#include "ui/meldungsbox.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QAction>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <map>
#include <set>

#include <clocale>

// Three trilinear points that do not exist, as a construction may meet them in one run.
class MitFehlschlag : public Hauptfenster {
  public:
    using Hauptfenster::Hauptfenster;

  protected:
    // Adds the failing lookups only when the base computation succeeded. An invalid triangle
    // therefore raises only its own message, which the last part of jedeMeldungEinmalJeLauf relies
    // on.
    bool berechnen(Felder& f) override {
        // The base computation runs first, so fields and state are filled as usual before the
        // extra failures are added to the same run.
        const bool ok = Hauptfenster::berechnen(f);
        if (ok)
            for (int i = 0; i < 3; ++i) TriKart(zustand(), 0, 0, 0);
        // The base result is passed through unchanged, so the extra failures add messages but
        // never turn a good run into a failed one.
        return ok;
    }
};

class TestHauptfenster : public QObject {
    Q_OBJECT

  private:
    // Message recorder handed to every window in this suite. Its texte vector holds each message a
    // window showed, in order, which the tests compare against.
    FensterAufzeichner meldungen;

    // Writes several fields in one call. The texts are given as UTF-8 so that non-ASCII input
    // reaches the field intact.
    static void setze(Hauptfenster& w, std::initializer_list<std::pair<Hauptfeld, const char*>> t) {
        for (const auto& [name, text] : t) w.feld(name)->setText(QString::fromUtf8(text));
    }
    static QString text(Hauptfenster& w, Hauptfeld name) { return w.feld(name)->text(); }
    // Clicks a button found by its object name at (4, 4). That point lies inside even the 16 x 16
    // radio buttons of the layout.
    static void klicke(Hauptfenster& w, const char* name) {
        auto* knopf = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
        // On a missing button QVERIFY returns only from this helper; the failure is still recorded
        // for the calling test.
        QVERIFY(knopf);
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(4, 4));
    }
    // Double-clicks the field as a user would. This goes through the widget's event handling
    // rather than calling a method of the window.
    static void doppelklick(Hauptfenster& w, Hauptfeld name) {
        QTest::mouseDClick(w.feld(name), Qt::LeftButton);
    }
    // Sets all six corner coordinates at once, in the order xA, yA, xB, yB, xC, yC.
    static void ecken(Hauptfenster& w, const char* xA, const char* yA, const char* xB,
                      const char* yB, const char* xC, const char* yC) {
        setze(w, {{Hauptfeld::txtxA, xA},
                  {Hauptfeld::txtyA, yA},
                  {Hauptfeld::txtxB, xB},
                  {Hauptfeld::txtyB, yB},
                  {Hauptfeld::txtxC, xC},
                  {Hauptfeld::txtyC, yC}});
    }

  private slots:
    // QTest calls this before every test function, so messages left over from one test never leak
    // into the next.
    void init() { meldungen.texte.clear(); }

    // Habits of desktop programs: Enter in a field draws, Ctrl+Q ends like Ctrl+E, every menu
    // entry says in the status bar what it does.
    void eingabetasteUndStatustipps() {
        Hauptfenster w(&meldungen);
        // With A left at its start values, B = (4, 0) and C = (0, 3) make side a = |BC| = sqrt(16
        // + 9) = 5, which the next check expects after Return alone.
        setze(w, {{Hauptfeld::txtxB, "4"}, {Hauptfeld::txtyC, "3"}});
        QTest::keyClick(w.feld(Hauptfeld::txtyC), Qt::Key_Return);
        QCOMPARE(text(w, Hauptfeld::txtaa), QStringLiteral("5"));
        QVERIFY(
            w.aktion(Kennung::mnuEnde)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
        // Only entries that trigger something need a status tip. Menus and submenus merely open,
        // so they are skipped.
        for (const MenueEintrag& e : Menueleiste()) {
            if (e.art == EintragArt::Menue || e.art == EintragArt::Untermenue) continue;
            QVERIFY2(!w.aktion(e.id)->statusTip().isEmpty(), e.name.c_str());
        }
        // One tip is checked word for word, including the German typographic quotes, as a sample
        // of the wording.
        QCOMPARE(w.aktion(Kennung::mnuHöhen)->statusTip(),
                 QStringLiteral("Zeichnet „Höhen“ beim nächsten „Zeichnen“ mit, oder nicht mehr."));
    }

    // "Bild vor dem Zeichnen löschen": each drawing shows exactly the figure, switches and zoom
    // redraw at once; off, drawings stack as designed.
    void bildVorDemZeichnenLoeschen() {
        // Runs once with clearing off and once with it on. The same comparisons must come out
        // false and true respectively.
        for (const bool loeschen : {false, true}) {
            Hauptfenster w(&meldungen);
            if (loeschen) w.menueKlick(Kennung::mnuBildLöschen);
            ecken(w, "0", "0", "4", "0", "0", "3");
            w.cmdZeichnen_Click();
            ecken(w, "0", "0", "6", "0", "0", "5");
            w.cmdZeichnen_Click();
            // After two drawings the bitmap holds either both triangles (clearing off) or only the
            // second (clearing on).
            const QImage zwei = w.bild().bitmap().copy();
            w.bild().loeschen();
            // Redrawing on an emptied picture shows only the current figure. It matches the stored
            // bitmap only if clearing had already removed the first triangle.
            w.Darstellen();
            QCOMPARE(w.bild().bitmap() == zwei, loeschen);
            // Toggling "Höhen" must redraw at once. The bitmap right after the click is compared
            // with a fresh redraw of the same figure.
            w.menueKlick(Kennung::mnuHöhen);
            const QImage mitHoehen = w.bild().bitmap().copy();
            w.bild().loeschen();
            w.Darstellen();
            QCOMPARE(w.bild().bitmap() == mitHoehen, loeschen);
        }
    }

    // "Stellen": the result fields show the chosen number of significant digits, the input
    // fields keep all of theirs; the choice is kept for the next window.
    void stellenImLayoutMenue() {
        {
            Hauptfenster w(&meldungen);
            // Starts from 15 digits so the full value is known before the menu reduces it.
            w.stellenSetzen(15);
            ecken(w, "0", "0", "7", "0", "2", "5");
            w.cmdZeichnen_Click();
            // A(0,0), B(7,0), C(2,5): a = sqrt(50), b = sqrt(29), c = 7 and area 17.5. Ru = abc /
            // (4 * area) = 3.80788655293195, written with a decimal comma.
            QCOMPARE(text(w, Hauptfeld::txtRu), QStringLiteral("3,80788655293195"));
            // The menu entry is reached through its QAction by object name, exactly as the menu
            // would trigger it.
            w.findChild<QAction*>(QStringLiteral("mnuStellen4"))->trigger();
            QCOMPARE(w.stellen(), 4);
            QCOMPARE(text(w, Hauptfeld::txtRu), QStringLiteral("3,808"));
            // Side a keeps its 15 digits after the switch to 4, while Ru above shrinks to "3,808".
            QCOMPARE(text(w, Hauptfeld::txtaa), QStringLiteral("7,07106781186548"));
            QVERIFY(w.findChild<QAction*>(QStringLiteral("mnuStellen4"))->isChecked());
        }
        // A second window must start with the 4 digits chosen in the first, so the choice outlives
        // the window.
        Hauptfenster wieder(&meldungen);
        QCOMPARE(wieder.stellen(), 4);
        QVERIFY(wieder.findChild<QAction*>(QStringLiteral("mnuStellen4"))->isChecked());
        // Sets 15 again, because the choice carries over to windows in later tests.
        wieder.stellenSetzen(15);
        QVERIFY(wieder.findChild<QAction*>(QStringLiteral("mnuStellen15"))->isChecked());
    }

    // At 800 x 500 every value stays whole: a long one in a smaller font.
    void kleinesFensterZeigtJedenWert() {
        Hauptfenster w(&meldungen);
        // 800 x 500 is a small size at which the long values below could overflow their fields.
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Long inputs of mixed magnitude make long results as well, in both input and result
        // fields.
        ecken(w, "-1234.5678", "0.000123456789", "7.1", "0.4", "2.2", "5.3");
        w.cmdZeichnen_Click();
        // The window must not grow to fit its contents; the check is only meaningful at the
        // requested size.
        QCOMPARE(w.size(), QSize(800, 500));
        for (QLineEdit* f : w.centralWidget()->findChildren<QLineEdit*>())
            QVERIFY2(f->fontMetrics().horizontalAdvance(f->text()) <= f->contentsRect().width() - 6,
                     qPrintable(f->objectName() + ": " + f->text()));
        for (QPushButton* k : w.centralWidget()->findChildren<QPushButton*>())
            QVERIFY2(k->fontMetrics().horizontalAdvance(k->text()) <= k->width() - 4,
                     qPrintable(k->text()));
    }

    void startzustand() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // "[*]" is the Qt placeholder for the modified mark in the title; an unnamed figure is
        // titled "Unbenannt".
        QCOMPARE(w.windowTitle(), QStringLiteral("Unbenannt[*] – ORTHOLUX"));
        QVERIFY(w.findChild<QRadioButton*>("optPkte")->isChecked());
        QVERIFY(!w.feld(Hauptfeld::txtxA)->isReadOnly());
        QVERIFY(w.feld(Hauptfeld::txtaa)->isReadOnly());
        // The r field starts empty, while result fields such as Ru start at "0".
        QCOMPARE(text(w, Hauptfeld::txtRHof), QString());
        QCOMPARE(text(w, Hauptfeld::txtRu), QStringLiteral("0"));
        // A fresh window reports that it needs drawing.
        QVERIFY(w.neuZeichnen());
    }

    void startgeometrieAufDemSchirm() {
        // 921.6 x 648 on a 1024 x 768 screen, centred.
        QCOMPARE(Hauptfenster::startGeometrie(QRect(0, 0, 1024, 768)), QRect(51, 60, 921, 648));
        // The screen starts at x = 1920, so the window is centred relative to it: x = 1920 + (1600
        // - 1440) / 2 and y = (900 - 759) / 2 = 70.5, which becomes 70.
        QCOMPARE(Hauptfenster::startGeometrie(QRect(1920, 0, 1600, 900)),
                 QRect(1920 + 80, 70, 1440, 759));
    }

    // Every control keeps its place at several sizes of the inner area (the menu bar's height
    // depends on the font, so the inner area is sized, not the window). Captured from the
    // placing as it was; a wrong row or fraction moves one of them.
    void jedesSteuerelementAnSeinemPlatz() {
        // Three inner-area sizes. Each row of soll holds one expected rectangle per size, in this
        // order.
        const QSize groessen[] = {{800, 600}, {1366, 768}, {1728, 972}};
        // Expected geometry of every child of the inner area, keyed by object name and given
        // relative to the inner area.
        const std::pair<const char*, std::array<QRect, 3>> soll[] = {
            {"HScrollZ", {{{224, 540, 576, 16}, {382, 691, 984, 27}, {484, 875, 1244, 35}}}},
            {"VScrollZ", {{{784, 0, 16, 540}, {1339, 0, 27, 691}, {1693, 0, 35, 875}}}},
            {"chkH", {{{200, 456, 16, 24}, {342, 584, 27, 31}, {432, 739, 35, 39}}}},
            {"chkInkreis", {{{200, 366, 16, 24}, {342, 468, 27, 31}, {432, 593, 35, 39}}}},
            {"chkMi", {{{200, 396, 16, 24}, {342, 507, 27, 31}, {432, 642, 35, 39}}}},
            {"chkMu", {{{200, 336, 16, 24}, {342, 430, 27, 31}, {432, 544, 35, 39}}}},
            {"chkS", {{{200, 426, 16, 24}, {342, 545, 27, 31}, {432, 690, 35, 39}}}},
            {"chkUmkreis", {{{200, 306, 16, 24}, {342, 392, 27, 31}, {432, 496, 35, 39}}}},
            {"cmdEnde", {{{716, 567, 80, 30}, {1223, 726, 137, 38}, {1547, 919, 173, 49}}}},
            {"cmdNeu", {{{88, 567, 80, 30}, {150, 726, 137, 38}, {190, 919, 173, 49}}}},
            {"cmdZeichnen", {{{4, 567, 80, 30}, {7, 726, 137, 38}, {9, 919, 173, 49}}}},
            {"fraPkteSeit", {{{196, 30, 24, 270}, {335, 38, 41, 346}, {423, 49, 52, 437}}}},
            {"lblA", {{{8, 36, 24, 24}, {14, 46, 41, 31}, {17, 58, 52, 39}}}},
            {"lblAlpha", {{{8, 216, 64, 24}, {14, 276, 109, 31}, {17, 350, 138, 39}}}},
            {"lblArea", {{{8, 486, 104, 24}, {14, 622, 178, 31}, {17, 787, 225, 39}}}},
            {"lblB", {{{8, 66, 24, 24}, {14, 84, 41, 31}, {17, 107, 52, 39}}}},
            {"lblBeta", {{{8, 246, 64, 24}, {14, 315, 109, 31}, {17, 399, 138, 39}}}},
            {"lblC", {{{8, 96, 24, 24}, {14, 123, 41, 31}, {17, 156, 52, 39}}}},
            {"lblGamma", {{{8, 276, 64, 24}, {14, 353, 109, 31}, {17, 447, 138, 39}}}},
            {"lblH", {{{8, 456, 24, 24}, {14, 584, 41, 31}, {17, 739, 52, 39}}}},
            {"lblMi", {{{8, 396, 24, 24}, {14, 507, 41, 31}, {17, 642, 52, 39}}}},
            {"lblMinEntf", {{{8, 516, 104, 36}, {14, 660, 178, 46}, {17, 836, 225, 58}}}},
            {"lblMu", {{{8, 336, 24, 24}, {14, 430, 41, 31}, {17, 544, 52, 39}}}},
            {"lblRHof", {{{224, 570, 80, 21}, {382, 730, 137, 27}, {484, 923, 173, 34}}}},
            {"lblRi", {{{8, 366, 104, 24}, {14, 468, 178, 31}, {17, 593, 225, 39}}}},
            {"lblRu", {{{8, 306, 104, 24}, {14, 392, 178, 31}, {17, 496, 225, 39}}}},
            {"lblS", {{{8, 426, 24, 24}, {14, 545, 41, 31}, {17, 690, 52, 39}}}},
            {"lblaa", {{{8, 126, 64, 24}, {14, 161, 109, 31}, {17, 204, 138, 39}}}},
            {"lblbb", {{{8, 156, 64, 24}, {14, 200, 109, 31}, {17, 253, 138, 39}}}},
            {"lblcc", {{{8, 186, 64, 24}, {14, 238, 109, 31}, {17, 301, 138, 39}}}},
            {"lblxKoor", {{{32, 6, 80, 24}, {55, 8, 137, 31}, {69, 10, 173, 39}}}},
            {"lblyKoor", {{{112, 6, 80, 24}, {191, 8, 137, 31}, {242, 10, 173, 39}}}},
            {"optPkte", {{{4, 39, 16, 16}, {7, 50, 27, 16}, {9, 63, 35, 16}}}},
            {"optSeit", {{{4, 120, 16, 16}, {7, 154, 27, 16}, {9, 194, 35, 16}}}},
            {"optWink", {{{4, 204, 16, 16}, {7, 261, 27, 16}, {9, 330, 35, 16}}}},
            {"picZ", {{{224, 0, 560, 540}, {382, 0, 956, 691}, {484, 0, 1210, 875}}}},
            {"txtAlpha", {{{72, 216, 120, 24}, {123, 276, 205, 31}, {156, 350, 259, 39}}}},
            {"txtArea", {{{112, 486, 80, 24}, {191, 622, 137, 31}, {242, 787, 173, 39}}}},
            {"txtBeta", {{{72, 246, 120, 24}, {123, 315, 205, 31}, {156, 399, 259, 39}}}},
            {"txtGamma", {{{72, 276, 120, 24}, {123, 353, 205, 31}, {156, 447, 259, 39}}}},
            {"txtHx", {{{32, 456, 80, 24}, {55, 584, 137, 31}, {69, 739, 173, 39}}}},
            {"txtHy", {{{112, 456, 80, 24}, {191, 584, 137, 31}, {242, 739, 173, 39}}}},
            {"txtMinEntf", {{{112, 516, 80, 36}, {191, 660, 137, 46}, {242, 836, 173, 58}}}},
            {"txtMix", {{{32, 396, 80, 24}, {55, 507, 137, 31}, {69, 642, 173, 39}}}},
            {"txtMiy", {{{112, 396, 80, 24}, {191, 507, 137, 31}, {242, 642, 173, 39}}}},
            {"txtMux", {{{32, 336, 80, 24}, {55, 430, 137, 31}, {69, 544, 173, 39}}}},
            {"txtMuy", {{{112, 336, 80, 24}, {191, 430, 137, 31}, {242, 544, 173, 39}}}},
            {"txtRHof", {{{304, 570, 80, 21}, {519, 730, 137, 27}, {657, 923, 173, 34}}}},
            {"txtRi", {{{112, 366, 80, 24}, {191, 468, 137, 31}, {242, 593, 173, 39}}}},
            {"txtRu", {{{112, 306, 80, 24}, {191, 392, 137, 31}, {242, 496, 173, 39}}}},
            {"txtSx", {{{32, 426, 80, 24}, {55, 545, 137, 31}, {69, 690, 173, 39}}}},
            {"txtSy", {{{112, 426, 80, 24}, {191, 545, 137, 31}, {242, 690, 173, 39}}}},
            {"txtaa", {{{72, 126, 120, 24}, {123, 161, 205, 31}, {156, 204, 259, 39}}}},
            {"txtbb", {{{72, 156, 120, 24}, {123, 200, 205, 31}, {156, 253, 259, 39}}}},
            {"txtcc", {{{72, 186, 120, 24}, {123, 238, 205, 31}, {156, 301, 259, 39}}}},
            {"txtxA", {{{32, 36, 80, 24}, {55, 46, 137, 31}, {69, 58, 173, 39}}}},
            {"txtxB", {{{32, 66, 80, 24}, {55, 84, 137, 31}, {69, 107, 173, 39}}}},
            {"txtxC", {{{32, 96, 80, 24}, {55, 123, 137, 31}, {69, 156, 173, 39}}}},
            {"txtyA", {{{112, 36, 80, 24}, {191, 46, 137, 31}, {242, 58, 173, 39}}}},
            {"txtyB", {{{112, 66, 80, 24}, {191, 84, 137, 31}, {242, 107, 173, 39}}}},
            {"txtyC", {{{112, 96, 80, 24}, {191, 123, 137, 31}, {242, 156, 173, 39}}}},
        };
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget* innen = w.centralWidget();
        for (size_t i = 0; i < std::size(groessen); ++i) {
            // The window is made taller by the current menu and status bar heights, so the inner
            // area gets exactly the listed size.
            w.resize(groessen[i].width(),
                     groessen[i].height() + w.menuBar()->height() + w.statusBar()->height());
            // Ensures the sizing above worked before any positions are compared.
            QCOMPARE(innen->size(), groessen[i]);
            std::map<QString, QRect> ist;
            // Collects every descendant of the inner area by object name. Duplicate names would
            // collapse into one entry.
            for (const QWidget* teil : innen->findChildren<QWidget*>())
                ist[teil->objectName()] = teil->geometry();
            // The count must match exactly, so an extra or a missing named control fails here even
            // if all listed ones are in place.
            QCOMPARE(ist.size(), std::size(soll));
            for (const auto& [name, rechtecke] : soll)
                QVERIFY2(ist[QString::fromLatin1(name)] == rechtecke[i],
                         qPrintable(QStringLiteral("%1 bei %2x%3")
                                        .arg(QString::fromLatin1(name))
                                        .arg(groessen[i].width())
                                        .arg(groessen[i].height())));
        }
    }

    void eckenZeichnenFuelltErgebnisfelder() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        setze(w, {{Hauptfeld::txtxB, "4"}, {Hauptfeld::txtyC, "3"}});
        klicke(w, "cmdZeichnen");
        // A valid triangle must draw without any message.
        QVERIFY(meldungen.texte.empty());
        // For A(0,0), B(4,0), C(0,3): sides 5, 3, 4; circumcentre (2, 1.5), the midpoint of the
        // hypotenuse, with Ru = 2.5. The inradius is (3 + 4 - 5) / 2 = 1 with centre (1, 1). The
        // centroid's y is 3 / 3 = 1, the area 6 and the angle at A 90.
        const std::pair<Hauptfeld, double> soll[] = {
            {Hauptfeld::txtaa, 5},   {Hauptfeld::txtbb, 3},    {Hauptfeld::txtcc, 4},
            {Hauptfeld::txtRu, 2.5}, {Hauptfeld::txtMux, 2},   {Hauptfeld::txtMuy, 1.5},
            {Hauptfeld::txtRi, 1},   {Hauptfeld::txtMix, 1},   {Hauptfeld::txtSy, 1},
            {Hauptfeld::txtArea, 6}, {Hauptfeld::txtAlpha, 90}};
        for (const auto& [name, wert] : soll)
            QVERIFY2(qAbs(text(w, name).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() -
                          wert) < 1e-9,
                     Name(name));
    }

    void kommaWirdRepariertUndZurueckgeschrieben() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Decimal commas typed into input fields are accepted rather than rejected.
        setze(w, {{Hauptfeld::txtxB, "4,5"}, {Hauptfeld::txtyC, "2,5"}});
        klicke(w, "cmdZeichnen");
        QVERIFY(meldungen.texte.empty());
        // After drawing, the fields show the repaired text with a point, and the state holds the
        // parsed value.
        QCOMPARE(text(w, Hauptfeld::txtxB), QStringLiteral("4.5"));
        QCOMPARE(text(w, Hauptfeld::txtyC), QStringLiteral("2.5"));
        QCOMPARE(w.zustand().dreieck.C.y, 2.5);
    }

    // A text that is no number: "Zeichnen" says so once, marks the field and changes nothing
    // else; the text stays as typed, and the mark goes as soon as the text is a number.
    void textOhneZahlWirdMarkiert_data() {
        QTest::addColumn<Hauptfeld>("feld");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("richtig");
        QTest::addColumn<QString>("meldung");
        // Each row holds the field, the bad text, a text that is a number for that field, and the
        // single expected message.
        QTest::newRow("abc in xC") << Hauptfeld::txtxC << "abc"
                                   << "0"
                                   << "„abc“ in xC ist keine Zahl.";
        QTest::newRow("2.5.1 in yC") << Hauptfeld::txtyC << "2.5.1"
                                     << "2.5"
                                     << "„2.5.1“ in yC ist keine Zahl.";
        // One comma is repaired, but "4,5,1" has two and stays no number; "4,5" with a single
        // comma is valid.
        QTest::newRow("zweites Komma") << Hauptfeld::txtxB << "4,5,1"
                                       << "4,5"
                                       << "„4,5,1“ in xB ist keine Zahl.";
        // The r field counts an empty text as valid, so its repaired text is empty rather than
        // "0".
        QTest::newRow("r") << Hauptfeld::txtRHof << "1/2"
                           << ""
                           << "„1/2“ in r ist keine Zahl.";
    }

    void textOhneZahlWirdMarkiert() {
        QFETCH(Hauptfeld, feld);
        QFETCH(QString, getippt);
        QFETCH(QString, richtig);
        QFETCH(QString, meldung);
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Draws a valid triangle first, so there are results, a picture and a state that the bad
        // input must leave untouched.
        setze(w, {{Hauptfeld::txtxB, "4"}, {Hauptfeld::txtyC, "3"}});
        klicke(w, "cmdZeichnen");
        QVERIFY(meldungen.texte.empty());
        // Remembers the field's normal background, so the test can check that clearing the mark
        // restores exactly it.
        const QColor normal = w.feld(feld)->palette().color(QPalette::Base);
        const QImage bild = w.bild().bitmap();
        const Zustand vorher = w.zustand();
        QStringList ergebnisse;
        for (Hauptfeld e :
             {Hauptfeld::txtRu, Hauptfeld::txtMux, Hauptfeld::txtaa, Hauptfeld::txtArea})
            ergebnisse << text(w, e);

        w.feld(feld)->setText(getippt);
        // Draws with the bad text: one message, the text kept as typed, and the field alone turned
        // red.
        klicke(w, "cmdZeichnen");
        QCOMPARE(meldungen.texte, std::vector<std::string>{meldung.toStdString()});
        QCOMPARE(text(w, feld), getippt);
        QCOMPARE(w.feld(feld)->palette().color(QPalette::Base), QColor(FEHLERROT));
        // xA stands for the other input fields, which keep their white background.
        QCOMPARE(w.feld(Hauptfeld::txtxA)->palette().color(QPalette::Base), QColor(Qt::white));
        QStringList danach;
        for (Hauptfeld e :
             {Hauptfeld::txtRu, Hauptfeld::txtMux, Hauptfeld::txtaa, Hauptfeld::txtArea})
            danach << text(w, e);
        QCOMPARE(danach, ergebnisse);
        // The computed state keeps its old values, so the failed run changed neither input
        // coordinates nor results.
        QCOMPARE(w.zustand().e.Ru, vorher.e.Ru);
        QCOMPARE(w.zustand().dreieck.C.x, vorher.dreieck.C.x);
        QVERIFY(w.bild().bitmap() == bild);
        // Nothing typed is lost: the figure holds the text.
        for (const FeldZeile& z : FELDER)
            if (z.id == feld)
                QCOMPARE(w.figur().eingabe.*static_cast<Eingabefeld>(z.text),
                         getippt.toStdString());

        // Still no number: still marked. A number (or, for r, nothing): the mark goes at once.
        w.feld(feld)->setText(getippt + QStringLiteral("x"));
        // The mark follows the text as it changes, not only when drawing: an edit that is still no
        // number keeps it red.
        QCOMPARE(w.feld(feld)->palette().color(QPalette::Base), QColor(FEHLERROT));
        w.feld(feld)->setText(richtig);
        // The corrected text removes the mark at once, before any drawing.
        QCOMPARE(w.feld(feld)->palette().color(QPalette::Base), normal);
        meldungen.texte.clear();
        klicke(w, "cmdZeichnen");
        // The corrected input draws without messages, so no stale error remains.
        QVERIFY(meldungen.texte.empty());
    }

    // The mark belongs to a field the mode reads: another mode takes it away.
    void markeGehtMitDemModus() {
        Hauptfenster w(&meldungen);
        // This window is never shown; the mark and colours are checked through direct slot calls.
        w.feld(Hauptfeld::txtxC)->setText(QStringLiteral("abc"));
        w.cmdZeichnen_Click();
        QCOMPARE(w.feld(Hauptfeld::txtxC)->palette().color(QPalette::Base), QColor(FEHLERROT));
        w.optSeit_Click();
        // In side mode xC is read-only and takes the locked light yellow instead of the error red.
        QCOMPARE(w.feld(Hauptfeld::txtxC)->palette().color(QPalette::Base), QColor(HELLGELB));
        w.optPkte_Click();
        // Back in point mode xC is white again; the earlier error mark does not return.
        QCOMPARE(w.feld(Hauptfeld::txtxC)->palette().color(QPalette::Base), QColor(Qt::white));
    }

    void seitenmodusSchreibtEckenZurueck() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        klicke(w, "optSeit");
        QVERIFY(w.feld(Hauptfeld::txtxA)->isReadOnly());
        QVERIFY(!w.feld(Hauptfeld::txtaa)->isReadOnly());
        // Sides a = 5, b = 3, c = 4 give a right angle at A. The corners are written back as
        // A(0,0), B(c,0) = (4,0) and C(0,3).
        setze(w, {{Hauptfeld::txtaa, "5"}, {Hauptfeld::txtbb, "3"}, {Hauptfeld::txtcc, "4"}});
        klicke(w, "cmdZeichnen");
        const std::pair<Hauptfeld, const char*> soll[] = {
            {Hauptfeld::txtxA, "0"}, {Hauptfeld::txtyA, "0"}, {Hauptfeld::txtxB, "4"},
            {Hauptfeld::txtyB, "0"}, {Hauptfeld::txtxC, "0"}, {Hauptfeld::txtyC, "3"}};
        for (const auto& [name, wert] : soll) QCOMPARE(text(w, name), QString::fromLatin1(wert));
    }

    // Each mode opens exactly its input fields (white) and locks the others (light yellow), back
    // and forth; the r field and the result fields stay as they are.
    void modusOeffnetGenauSeineFelder() {
        using H = Hauptfeld;
        const H eingaben[] = {H::txtxA, H::txtyA, H::txtxB, H::txtyB,    H::txtxC,   H::txtyC,
                              H::txtaa, H::txtbb, H::txtcc, H::txtAlpha, H::txtBeta, H::txtGamma};
        // optWink appears twice, the second time after optPkte, so a return to a mode must reopen
        // the same fields.
        const std::pair<const char*, std::set<H>> faelle[] = {
            {"optSeit", {H::txtaa, H::txtbb, H::txtcc}},
            {"optWink", {H::txtcc, H::txtAlpha, H::txtBeta}},
            {"optPkte", {H::txtxA, H::txtyA, H::txtxB, H::txtyB, H::txtxC, H::txtyC}},
            {"optWink", {H::txtcc, H::txtAlpha, H::txtBeta}},
        };
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const auto& [knopf, offen] : faelle) {
            klicke(w, knopf);
            for (H f : eingaben) {
                // Open fields must be editable and white (0xFFFFFF); all other input fields must
                // be read-only and light yellow (0xFFFFC0).
                const bool soll = offen.count(f) > 0;
                const QString was = QString::fromLatin1(knopf) + QLatin1Char(' ') + Name(f);
                QVERIFY2(w.feld(f)->isReadOnly() != soll, qPrintable(was));
                QVERIFY2(w.feld(f)->palette().color(QPalette::Base) ==
                             QColor(soll ? 0xFFFFFF : 0xFFFFC0),
                         qPrintable(was));
            }
            // In every mode the r field stays editable and Ru stays read-only.
            QVERIFY(!w.feld(H::txtRHof)->isReadOnly());
            QVERIFY(w.feld(H::txtRu)->isReadOnly());
        }
    }

    void winkelmodusSetztCAufZehn() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Side c is set to 7 beforehand to prove that switching to angle mode overwrites it with
        // 10.
        setze(w, {{Hauptfeld::txtcc, "7"}});
        klicke(w, "optWink");
        QCOMPARE(text(w, Hauptfeld::txtcc), QStringLiteral("10"));
        QVERIFY(!w.feld(Hauptfeld::txtAlpha)->isReadOnly());
        QVERIFY(w.feld(Hauptfeld::txtGamma)->isReadOnly());
        setze(w, {{Hauptfeld::txtAlpha, "60"}, {Hauptfeld::txtBeta, "60"}});
        klicke(w, "cmdZeichnen");
        QVERIFY(meldungen.texte.empty());
        // c = 10 with alpha = beta = 60 makes an equilateral triangle: C = (5, 10 * sin 60°) with
        // C.y = 8.660254, and gamma = 180 - 60 - 60 = 60.
        QVERIFY(qAbs(w.zustand().dreieck.C.y - 8.660254) < 1e-6);
        QVERIFY(qAbs(w.zustand().dreieck.gamma - 60) < 1e-9);
    }

    void ungueltigesDreieckBehaeltAlteErgebnisse() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        setze(w, {{Hauptfeld::txtxB, "4"}, {Hauptfeld::txtyC, "3"}});
        klicke(w, "cmdZeichnen");
        const QString ru = text(w, Hauptfeld::txtRu);
        // C moved to (2, 0) lies on the line through A(0,0) and B(4,0), so the three points are
        // collinear.
        setze(w, {{Hauptfeld::txtxC, "2"}, {Hauptfeld::txtyC, "0"}});
        klicke(w, "cmdZeichnen");
        QCOMPARE(meldungen.texte.size(), size_t(1));
        QCOMPARE(meldungen.texte[0], std::string("Diese Punkte bilden kein Dreieck!"));
        // Both the shown Ru and the state's Ru (2.5 from the 3-4-5 triangle) survive the rejected
        // input.
        QCOMPARE(text(w, Hauptfeld::txtRu), ru);
        QCOMPARE(w.zustand().e.Ru, 2.5);
    }

    void doppelklickLeertNurOffeneFelder() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        setze(w, {{Hauptfeld::txtxA, "3"}, {Hauptfeld::txtRHof, "0.5"}});
        // A double click clears an editable input field to an empty text.
        doppelklick(w, Hauptfeld::txtxA);
        QCOMPARE(text(w, Hauptfeld::txtxA), QString());
        // gamma is read-only in point mode, so the double click leaves its "0" in place.
        doppelklick(w, Hauptfeld::txtGamma);
        QCOMPARE(text(w, Hauptfeld::txtGamma), QStringLiteral("0"));
        // Result field a is read-only in point mode, so it keeps its "0" too.
        doppelklick(w, Hauptfeld::txtaa);
        QCOMPARE(text(w, Hauptfeld::txtaa), QStringLiteral("0"));
        // The r field is editable in every mode, so a double click clears it.
        doppelklick(w, Hauptfeld::txtRHof);
        QCOMPARE(text(w, Hauptfeld::txtRHof), QString());
    }

    // A long negative result must show its sign and leading digits, not its end.
    void geschriebeneFelderZeigenIhrenAnfang() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // All-negative corners give a negative circumcentre x, so the sign must stay visible at
        // the field's start.
        ecken(w, "-10.3", "-20.7", "-3.1", "-2.2", "-15.9", "-4.4");
        klicke(w, "cmdZeichnen");
        QVERIFY(text(w, Hauptfeld::txtMux).startsWith(QLatin1Char('-')));
        // These input fields keep the cursor where typing left it; every other line edit, written
        // by the program, must have its cursor at 0.
        const Hauptfeld eingaben[] = {Hauptfeld::txtxA,  Hauptfeld::txtyA, Hauptfeld::txtxB,
                                      Hauptfeld::txtyB,  Hauptfeld::txtxC, Hauptfeld::txtyC,
                                      Hauptfeld::txtRHof};
        for (QLineEdit* f : w.centralWidget()->findChildren<QLineEdit*>()) {
            if (std::find_if(std::begin(eingaben), std::end(eingaben),
                             [&](Hauptfeld n) { return f == w.feld(n); }) != std::end(eingaben))
                continue;
            QVERIFY2(f->cursorPosition() == 0, qPrintable(f->objectName()));
        }
        // The comma repair writes into an input field: that field shows its start as well.
        setze(w, {{Hauptfeld::txtxA, "-10,333333333333333"}});
        klicke(w, "cmdZeichnen");
        QCOMPARE(w.feld(Hauptfeld::txtxA)->cursorPosition(), 0);
    }

    // Line edits claim their end-of-line key (Ctrl+E on X11) for themselves; the menu's "Ende"
    // must win wherever the focus is. The platform's own end-of-line key as the shortcut shows
    // the same conflict where Ctrl+E is no end of line.
    void endeKuerzelWirktImTextfeld() {
        Hauptfenster w(&meldungen);
        // Shows and activates the window and waits until it is active, since shortcuts only reach
        // an active window.
        auto zeigen = [&] {
            w.show();
            w.activateWindow();
            return QTest::qWaitForWindowActive(&w);
        };
        QVERIFY(zeigen());
        QList<QKeySequence> kuerzel{QKeySequence(Qt::CTRL | Qt::Key_E)};
        // Adds the platform's own end-of-line bindings to Ctrl+E, so the shortcut conflict is
        // tested wherever line edits claim a key.
        kuerzel += QKeySequence::keyBindings(QKeySequence::MoveToEndOfLine);
        for (const QKeySequence& k : kuerzel)
            for (Hauptfeld name : {Hauptfeld::txtxA, Hauptfeld::txtRu}) {
                w.aktion(Kennung::mnuEnde)->setShortcut(k);
                QLineEdit* f = w.feld(name);
                f->setFocus();
                QVERIFY(f->hasFocus());
                QTest::keySequence(f, k);
                // The window must have closed, proving the menu action took the key before the
                // line edit.
                QVERIFY2(!w.isVisible(), qPrintable(k.toString() + QLatin1Char(' ') + Name(name)));
                // Brings the window back for the next key and field.
                QVERIFY(zeigen());
            }
        // Keys that are no menu shortcut still edit the field.
        w.aktion(Kennung::mnuEnde)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
        QLineEdit* f = w.feld(Hauptfeld::txtxA);
        f->setFocus();
        f->setText(QStringLiteral("12"));
        f->setCursorPosition(0);
        // With Ctrl+E the shortcut, plain cursor keys still reach the field: Right moves the
        // cursor from 0 to 1.
        QTest::keyClick(f, Qt::Key_Right);
        QCOMPARE(f->cursorPosition(), 1);
        QVERIFY(w.isVisible());
    }

    // The mode buttons on the dark frame: a light indicator, the chosen one with a dark dot.
    void eingabemodusKnoepfeSindSichtbar() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* rahmen = w.findChild<QGroupBox*>(QStringLiteral("fraPkteSeit"));
        QVERIFY(rahmen);
        for (const char* gewaehlt : {"optPkte", "optSeit", "optWink"}) {
            klicke(w, gewaehlt);
            // The frame is grabbed after every choice, so the indicators are checked in their
            // current checked state.
            const QImage bild = rahmen->grab().toImage();
            // The frame itself stays dark.
            QVERIFY(bild.pixelColor(bild.width() / 2, bild.height() - 4).lightness() < 80);
            for (const char* name : {"optPkte", "optSeit", "optWink"}) {
                auto* knopf = w.findChild<QRadioButton*>(QString::fromLatin1(name));
                QStyleOptionButton opt;
                opt.initFrom(knopf);
                // The style's indicator rectangle is relative to the button, so it is moved by the
                // button's position into frame coordinates.
                const QRect anzeiger =
                    knopf->style()
                        ->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, knopf)
                        .translated(knopf->pos());
                QVERIFY2(rahmen->rect().contains(anzeiger), name);
                int hellste = 0;
                // The brightest pixel of the indicator must exceed 200, so the indicator stands
                // out on the dark frame.
                for (int y = anzeiger.top(); y <= anzeiger.bottom(); ++y)
                    for (int x = anzeiger.left(); x <= anzeiger.right(); ++x)
                        hellste = std::max(hellste, bild.pixelColor(x, y).lightness());
                const int mitte = bild.pixelColor(anzeiger.center()).lightness();
                const bool soll = std::string(name) == gewaehlt;
                QCOMPARE(knopf->isChecked(), soll);
                QVERIFY2(hellste > 200, name);
                // Only the chosen button has a dark centre dot (below 60); the others stay light
                // in the centre (above 200).
                QVERIFY2(soll ? mitte < 60 : mitte > 200, name);
            }
        }
    }

    // A step that fails for several points raises the same message many times in one run.
    void jedeMeldungEinmalJeLauf() {
        // Each successful run of this subclass hits three failing lookups that raise the same
        // message.
        MitFehlschlag w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const std::vector<std::string> einmal{"Keinen Punkt mit diesen trilinearen Koordinaten "
                                              "gefunden!"};
        // Two runs each yield exactly one message, so repeats are merged within a run but not
        // suppressed in the next one.
        for (int lauf = 0; lauf < 2; ++lauf) {
            meldungen.texte.clear();
            ecken(w, "0", "0", "4", "0", "0", "3");
            klicke(w, "cmdZeichnen");
            QCOMPARE(meldungen.texte, einmal);
        }
        meldungen.texte.clear();
        // (0,0), (1,1) and (2,2) are collinear. Only the triangle message appears, because the
        // failing lookups run only after success.
        ecken(w, "0", "0", "1", "1", "2", "2");
        klicke(w, "cmdZeichnen");
        QCOMPARE(meldungen.texte, std::vector<std::string>{"Diese Punkte bilden kein Dreieck!"});
    }

    void sammlerGibtJedenTextEinmalWeiter() {
        MeldungsSammler sammler;
        // Three texts, with repeats, are reported in order of first appearance: x, y, z.
        for (const char* t : {"x", "y", "x", "x", "z", "y"}) sammler.zeigen(t);
        sammler.weitergeben(meldungen);
        QCOMPARE(meldungen.texte, (std::vector<std::string>{"x", "y", "z"}));
        // Passed on means done: the next run starts empty.
        sammler.weitergeben(meldungen);
        QCOMPARE(meldungen.texte.size(), size_t(3));
    }

    void seltsameEingabenStuerzenNichtAb() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const std::string keinDreieck = "Diese Punkte bilden kein Dreieck!";
        using T = std::vector<std::string>;
        // Beyond the picture's numbers: said as too large (a part of the message, marked "~").
        const std::string zuGross = "~zu groß zum Zeichnen";
        // Each text goes into both xB and yC with all other coordinates 0. The expected messages
        // are either exact lists or, when prefixed "~", a part to find in the single message.
        const std::pair<const char*, T> faelle[] = {
            {"1e400", T{zuGross}},
            {"&HFFFFFFFFFFFF", T{zuGross}},
            {"-", T{"„-“ in xB ist keine Zahl."}},
            {"abc", T{"„abc“ in xB ist keine Zahl."}},
            {"1e-400", T{keinDreieck}},
            {"+", T{"„+“ in xB ist keine Zahl."}},
            {"1e308", T{zuGross}},
        };
        for (const auto& [t, meldung] : faelle) {
            meldungen.texte.clear();
            setze(w, {{Hauptfeld::txtxA, "0"},
                      {Hauptfeld::txtyA, "0"},
                      {Hauptfeld::txtxB, t},
                      {Hauptfeld::txtyB, "0"},
                      {Hauptfeld::txtxC, "0"},
                      {Hauptfeld::txtyC, t}});
            klicke(w, "cmdZeichnen");
            // A leading '~' marks a partial expectation: exactly one message, containing the text
            // after the '~'.
            if (!meldung.empty() && meldung.front()[0] == '~') {
                QCOMPARE(meldungen.texte.size(), size_t(1));
                QVERIFY2(meldungen.texte.front().find(meldung.front().substr(1)) !=
                             std::string::npos,
                         meldungen.texte.front().c_str());
            } else {
                // Otherwise the whole message list must match exactly. On failure the input and
                // the first message (or "(keine)") are printed.
                QVERIFY2(meldungen.texte == meldung,
                         qPrintable(QString::fromUtf8(t) + QStringLiteral(": ") +
                                    QString::fromStdString(meldungen.texte.empty()
                                                               ? std::string("(keine)")
                                                               : meldungen.texte.front())));
            }
        }
        meldungen.texte.clear();
        // A thousand-digit number in xB and yC tests inputs far beyond the picture's range.
        QString tausend(1000, QLatin1Char('7'));
        w.feld(Hauptfeld::txtxB)->setText(tausend);
        w.feld(Hauptfeld::txtyC)->setText(tausend);
        klicke(w, "cmdZeichnen");
        // At least one message must appear, and every one must be either the triangle message or
        // one naming the value as too large.
        QVERIFY(!meldungen.texte.empty());
        // Numbers beyond the picture's range are named as too large, not as no triangle.
        for (const auto& t : meldungen.texte)
            QVERIFY2(t == "Diese Punkte bilden kein Dreieck!" ||
                         QString::fromStdString(t).contains(QStringLiteral("zu groß zum Zeichnen")),
                     t.c_str());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // QApplication may adopt the environment's numeric locale, so the C locale is restored for
    // C-library number conversions.
    std::setlocale(LC_NUMERIC, "C");
    TestHauptfenster t;
    // Runs every private slot of the test object as a test, with the command-line options QTest
    // understands.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_hauptfenster.moc"
