// A seeded random robot on the real main window: typing, buttons, menus, the picture and every
// other window, thousands of times. It must neither crash nor hang, and closed windows must go.
//
// ORTHOLUX_SEED repeats a run (the seed is printed at the start); ORTHOLUX_ROBOTER_SCHRITTE sets
// the number of actions (resident memory is printed every 5000 actions).
#include "fenster_aufzeichner.h"
#include "ui/bildfeld.h"
#include "ui/hauptfenster.h"
#include "ui/zoom_fenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Seed used when ORTHOLUX_SEED is unset, so a plain run repeats the same sequence of actions every
// time.
constexpr uint32_t STANDARD_STARTWERT = 20240611;
// Action count used when ORTHOLUX_ROBOTER_SCHRITTE is unset; the memory report that fires every
// 5000 actions then appears once, after the last action.
constexpr int STANDARD_SCHRITTE = 5000;

// Resident memory of this process in kB, 0 where unknown.
long residentKb() {
    // Reads the Linux per-process status file; where it cannot be opened, as on other systems, the
    // result is 0 and the test does not fail.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith("VmRSS:")) return zeile.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Inputs aimed at number parsing: empty text, extreme and overflowing values, ampersand-prefixed
// forms, NaN and infinity spellings, decimal commas, lone signs and exponents, padding, non-ASCII
// and fullwidth digits, and plain angle values. text() picks one uniformly in 35% of its calls.
const char* const FEINDLICH[] = {"",
                                 "0",
                                 "1e308",
                                 "-1e308",
                                 "1e-320",
                                 "-1e-320",
                                 "1e400",
                                 "-1e400",
                                 "&HFFFFFFFF",
                                 "&HFFFF",
                                 "&O777",
                                 "&H",
                                 "&",
                                 "nan",
                                 "inf",
                                 "-inf",
                                 "NaN",
                                 "1,5",
                                 "2,5,1",
                                 ",",
                                 ",,",
                                 ".",
                                 "-",
                                 "+",
                                 "e",
                                 "1e",
                                 "1E+",
                                 "1D5",
                                 "  7  ",
                                 "abc",
                                 "x1",
                                 "0.0",
                                 "-0",
                                 "1.7976931348623157e308",
                                 "4.9e-324",
                                 "1e15",
                                 "123456789012345678901234567890",
                                 "3 4",
                                 "Ä€😀",
                                 "１２",
                                 "\t5",
                                 "9e99999999999999999999",
                                 "0x10",
                                 "1/3",
                                 "180",
                                 "90",
                                 "360"};

} // namespace

// Drives the real main window with random input, and separately checks the rendered-text store.
// The generator is seeded in zufallsfahrt; textspeicherBleibtKlein makes no random choice.
class TestRoboter : public QObject {
    Q_OBJECT

  private:
    // Collects what the main window reports. zufallsfahrt checks after each action that no message
    // is empty, then clears them, and sets the answer given before closing.
    FensterAufzeichner meldungen;
    // Every random choice goes through this one generator, so a seed repeats a run only while each
    // action draws the same number of values in the same order.
    std::mt19937 zufall;
    // Folder for every file the file-dialog hooks and the PDF printer name; it is removed together
    // with the test object.
    QTemporaryDir ordner;
    // Rotates PDF names through three files, so a long run keeps at most three PDFs on disk.
    int pdfNummer = 0;
    // zeichnen counts clicks on the draw button; gezeichnet counts those after which the run state
    // shows no abort. Both are only printed at the end.
    int zeichnen = 0, gezeichnet = 0;

    // Uniform integer in [0, n-1]. n must be at least 1, so callers pass sizes through qMax(1,
    // ...).
    int wuerfel(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); }
    // True with the given chance in percent: ja(30) holds when wuerfel(100) yields 0 to 29.
    bool ja(int prozent) { return wuerfel(100) < prozent; }
    // Uniform pick from a vector that must not be empty.
    template <class T> T waehle(const std::vector<T>& v) {
        return v[static_cast<size_t>(wuerfel(static_cast<int>(v.size())))];
    }

    // Number-like text in four equally likely forms. The forms are: an integer -5..15; a real in
    // -50..50 with 1 to 17 significant digits; a real in 1..179 with three decimals and a comma
    // separator; or a scientific mantissa with an integer -350..349 glued on, e.g. "-4.2e-01" plus
    // "17" gives "-4.2e-0117".
    QString zahlText() {
        switch (wuerfel(4)) {
        case 0:
            return QString::number(wuerfel(21) - 5);
        case 1:
            return QString::number(std::uniform_real_distribution<double>(-50, 50)(zufall), 'g',
                                   wuerfel(17) + 1);
        case 2:
            return QString::number(std::uniform_real_distribution<double>(1, 179)(zufall), 'f', 3)
                .replace(QLatin1Char('.'), QLatin1Char(','));
        default:
            return QString::number(std::uniform_real_distribution<double>(-1, 1)(zufall), 'e',
                                   wuerfel(5)) +
                   QString::number(wuerfel(700) - 350);
        }
    }

    // Shares out of 100: 45 number text, 35 table entry, 10 up to 29 random characters from U+0020
    // to U+251F, and 10 a run of 1000 to 20999 copies of '7' or 'x'.
    QString text() {
        const int art = wuerfel(100);
        if (art < 45) return zahlText();
        if (art < 80) return QString::fromUtf8(FEINDLICH[wuerfel(std::size(FEINDLICH))]);
        if (art < 90) {
            QString t;
            for (int i = wuerfel(30); i > 0; --i) t += QChar(char16_t(0x20 + wuerfel(0x2500)));
            return t;
        }
        // Very long: digits or anything.
        return QString(1000 + wuerfel(20000), QLatin1Char(ja(50) ? '7' : 'x'));
    }

    void tippen(QLineEdit* f) {
        const QString t = text();
        // Only texts of at most 10 characters are typed key by key, in 60% of cases. Selecting all
        // first, half the time, makes the typing replace the field instead of appending to it.
        if (t.size() <= 10 && ja(60)) {
            if (ja(50)) f->selectAll();
            // Key by key, as typed; any character, not only those with a key of their own.
            for (const QChar ch : t) {
                QKeyEvent runter(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QKeyEvent hoch(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(f, &runter);
                QApplication::sendEvent(f, &hoch);
            }
        } else {
            f->setText(t);
        }
        // Ctrl+Z in 5% of cases to exercise undo after the edit, and Return in 3% to trigger
        // whatever the field does on confirmation.
        if (ja(5)) QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
        if (ja(3)) QTest::keyClick(f, Qt::Key_Return);
    }

    // Presses 4 pixels below the top edge and half the width across, at least 1 pixel in, so even
    // very narrow buttons receive the click inside their area.
    static void klicke(QAbstractButton* k) {
        QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(qMax(1, k->width() / 2), 4));
    }

    // The zoom window runs modally: answered from the event loop it starts.
    void zoomBeantworten(int versuche) {
        // Called from a zero timer queued before the menu call, so it runs inside the zoom
        // window's own loop. If no visible zoom window exists yet, it queues itself again, up to
        // versuche more times, then stops.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* zoom = qobject_cast<ZoomFenster*>(w);
            if (!zoom || !zoom->isVisible()) continue;
            // In 70% of cases a random factor is entered and confirmed, otherwise the window is
            // cancelled; only the first visible zoom window found is handled.
            if (ja(70)) {
                zoom->txtZoom()->setText(text());
                zoom->cmdZoomOK_Click();
                // A refused factor keeps the dialog open, as a user would then close it.
                if (zoom->isVisible()) zoom->reject();
            } else {
                zoom->reject();
            }
            return;
        }
        if (versuche > 0)
            QTimer::singleShot(0, this, [this, versuche] { zoomBeantworten(versuche - 1); });
    }

    void menue(Hauptfenster& w) {
        // Only entries that are neither submenus nor end markers can be chosen; each remaining
        // entry is equally likely.
        std::vector<Kennung> eintraege;
        for (const MenueEintrag& e : Menueleiste())
            if (e.art != EintragArt::Menue && e.art != EintragArt::Ende) eintraege.push_back(e.id);
        const Kennung k = waehle(eintraege);
        // The answer must be queued before the call below, because that call stays in the modal
        // window's loop until the window closes.
        if (MenueEintragVon(k)->fenster == Fenster::Zoom)
            QTimer::singleShot(0, this, [this] { zoomBeantworten(100); });
        // Half the time by menueKlick and half by triggering the action, so both routes to an
        // entry are exercised.
        if (ja(50))
            w.menueKlick(k);
        else
            w.aktion(k)->trigger();
    }

    void bild(Hauptfenster& w) {
        QWidget* pic = w.picZ();
        // A random point inside the picture widget; qMax keeps the range non-empty for a
        // zero-sized widget.
        const QPoint p(wuerfel(qMax(1, pic->width())), wuerfel(qMax(1, pic->height())));
        // 60% a click with the left, right or middle button, 20% one wheel notch, 20% a drag that
        // starts at this point.
        if (ja(60)) {
            const Qt::MouseButton tasten[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
            QTest::mouseClick(pic, tasten[wuerfel(3)], {}, p);
        } else if (ja(50)) {
            // 120 is one standard wheel notch; the delta is vertical, up or down with equal
            // chance.
            QWheelEvent rad(p, pic->mapToGlobal(p), QPoint(), QPoint(0, ja(50) ? 120 : -120),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(pic, &rad);
        } else {
            ziehen(w, p);
        }
    }

    // Mostly from a vertex, sometimes from anywhere: moves, with Shift now and then, perhaps
    // Esc, and the release.
    void ziehen(Hauptfenster& w, QPoint p) {
        QWidget* pic = w.picZ();
        const Dreieck& d = w.zustand().dreieck;
        const Punkt e = waehle(std::vector<Punkt>{d.A, d.B, d.C});
        const QImage& b = w.bild().bitmap();
        // Maps a vertex to widget pixels. The view's bitmap coordinates are scaled by widget size
        // over bitmap size, and y is taken from the bottom edge. Example: bitmap 400x300, widget
        // 800x600, BildX 100, BildY 50 gives (200, 500).
        const QPointF ecke(w.ansicht().BildX(e.x) * pic->width() / b.width(),
                           (b.height() - w.ansicht().BildY(e.y)) * pic->height() / b.height());
        // QRectF::contains takes a NaN point for inside; before the first drawing the view maps
        // every vertex to NaN.
        const bool endlich = std::isfinite(ecke.x()) && std::isfinite(ecke.y());
        // In 80% of cases, when the vertex maps to a finite point inside the widget, the drag
        // starts on it; otherwise at the random point.
        if (ja(80) && endlich && QRectF(pic->rect()).contains(ecke)) p = ecke.toPoint();
        QTest::mousePress(pic, Qt::LeftButton, {}, p);
        // 1 to 20 moves of up to 40 pixels on each axis, with the left button held. The point may
        // leave the widget, and 20% of moves carry Shift.
        for (int i = 0, n = 1 + wuerfel(20); i < n; ++i) {
            p += QPoint(wuerfel(81) - 40, wuerfel(81) - 40);
            QMouseEvent zug(QEvent::MouseMove, QPointF(p), pic->mapToGlobal(QPointF(p)),
                            Qt::NoButton, Qt::LeftButton,
                            ja(20) ? Qt::ShiftModifier : Qt::NoModifier);
            QApplication::sendEvent(pic, &zug);
        }
        // Escape in mid-drag in 20% of cases; the release still follows, and the main loop then
        // checks that no drag is left running.
        if (ja(20)) QTest::keyClick(pic, Qt::Key_Escape);
        QTest::mouseRelease(pic, Qt::LeftButton, {}, p);
    }

    void leiste(QScrollBar* l) {
        // Half the time one page step forward or one single step back; otherwise a jump to 0..200,
        // which the scroll bar clamps to its range.
        if (ja(50))
            l->triggerAction(ja(50) ? QAbstractSlider::SliderPageStepAdd
                                    : QAbstractSlider::SliderSingleStepSub);
        else
            l->setValue(wuerfel(201));
    }

    // One action inside a window other than the main window.
    void fensterAktion(QWidget* f) {
        // Checked in a fixed order: close, resize, scroll a text browser, print or scroll a plain
        // text editor, then type into or double-click a line edit, else click a random button.
        // Windows without any of these get no further action.
        if (ja(15)) {
            f->close();
            return;
        }
        if (ja(5)) {
            // Sizes from 50x50 up to 949x749 pixels.
            f->resize(50 + wuerfel(900), 50 + wuerfel(700));
            return;
        }
        if (auto* browser = f->findChild<QTextBrowser*>()) {
            leiste(browser->verticalScrollBar());
            return;
        }
        if (auto* daten = f->findChild<QPlainTextEdit*>()) {
            if (ja(20)) {
                // Triggers each action whose object name equals the print entry's name; drucker()
                // then decides whether the print goes to a PDF or has no printer.
                const auto aktionen = f->findChildren<QAction*>();
                for (QAction* a : aktionen)
                    if (a->objectName() == QString::fromUtf8(Name(Kennung::mnuDrucken)))
                        a->trigger();
                return;
            }
            leiste(daten->verticalScrollBar());
            return;
        }
        const auto felder = f->findChildren<QLineEdit*>();
        const auto knoepfe = f->findChildren<QAbstractButton*>();
        if (!felder.empty() && ja(50)) {
            // Double-clicks in 10% of cases, to select a word, and otherwise types.
            QLineEdit* feld = felder[wuerfel(static_cast<int>(felder.size()))];
            if (ja(10))
                QTest::mouseDClick(feld, Qt::LeftButton);
            else
                tippen(feld);
        } else if (!knoepfe.empty()) {
            klicke(knoepfe[wuerfel(static_cast<int>(knoepfe.size()))]);
        }
    }

    std::unique_ptr<QPrinter> drucker() {
        // Mostly no printer, which each print reports; now and then a PDF file.
        if (!ja(10)) return nullptr;
        // Names rotate through seite0.pdf, seite1.pdf and seite2.pdf, so repeated prints overwrite
        // earlier ones.
        auto p = std::make_unique<QPrinter>();
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(ordner.filePath(QStringLiteral("seite%1.pdf").arg(pdfNummer++ % 3)));
        return p;
    }

    void aktion(Hauptfenster& w) {
        // An open modal window receives every action, since input to other windows would not reach
        // them while it runs.
        if (QWidget* modal = QApplication::activeModalWidget()) return fensterAktion(modal);
        // Other visible windows, menus excluded, receive 30% of actions when any exist; all other
        // actions go to the main window.
        std::vector<QWidget*> andere;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != &w && t->isVisible() && t->isWindow() && !qobject_cast<QMenu*>(t))
                andere.push_back(t);
        // The application's window set has no fixed order; the seed must repeat the run.
        std::sort(andere.begin(), andere.end(),
                  [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
        if (!andere.empty() && ja(30)) return fensterAktion(waehle(andere));

        // Shares out of 100: 30 typing, 15 draw, 3 new, 6 option buttons, 4 check boxes, 17 menu,
        // 10 picture, 5 scroll bars, 5 double-clicks in a field, 2 resizes, and 3 point marks.
        const int art = wuerfel(100);
        if (art < 30) {
            const auto felder = w.findChildren<QLineEdit*>();
            tippen(felder[wuerfel(static_cast<int>(felder.size()))]);
        } else if (art < 45) {
            klicke(w.findChild<QAbstractButton*>(QStringLiteral("cmdZeichnen")));
            ++zeichnen;
            // Read right after the click, so gezeichnet counts only clicks whose run was not
            // aborted.
            if (!w.zustand().lauf.Abbruch) ++gezeichnet;
        } else if (art < 48) {
            klicke(w.findChild<QAbstractButton*>(QStringLiteral("cmdNeu")));
        } else if (art < 54) {
            const char* opt[] = {"optPkte", "optSeit", "optWink"};
            klicke(w.findChild<QAbstractButton*>(QString::fromLatin1(opt[wuerfel(3)])));
        } else if (art < 58) {
            const auto kaestchen = w.findChildren<QCheckBox*>();
            kaestchen[wuerfel(static_cast<int>(kaestchen.size()))]->click();
        } else if (art < 75) {
            menue(w);
        } else if (art < 85) {
            bild(w);
        } else if (art < 90) {
            leiste(ja(50) ? w.HScrollZ() : w.VScrollZ());
        } else if (art < 95) {
            const auto felder = w.findChildren<QLineEdit*>();
            QTest::mouseDClick(felder[wuerfel(static_cast<int>(felder.size()))], Qt::LeftButton);
        } else if (art < 97) {
            // A tenth of resizes shrink the window to at most 40x40 pixels, to test very small
            // pictures; the others pick a normal size.
            w.resize(ja(10) ? QSize(1 + wuerfel(40), 1 + wuerfel(40))
                            : QSize(300 + wuerfel(900), 200 + wuerfel(700)));
        } else {
            // x is drawn from ±1e6 and y from ±10.
            w.punktMarkieren({std::uniform_real_distribution<double>(-1e6, 1e6)(zufall),
                              std::uniform_real_distribution<double>(-10, 10)(zufall)});
        }
    }

    // The file dialogs answer at once: cancelled now and then, else a file in the robot's
    // folder, the PNG at its single size.
    void dateienBeantworten(Hauptfenster& w) {
        // Settings are saved in the robot's folder, so a run never writes into the user's
        // settings.
        w.dokument().einstellungsDatei = ordner.filePath(QStringLiteral("einstellungen.ini"));
        // Stands in for the file dialog. In 20% of cases it returns an empty string as a cancel;
        // otherwise it returns a name of the requested kind in the robot's folder.
        w.haken.datei = [this](Dateiwahl art) {
            if (ja(20)) return QString();
            const std::vector<const char*> namen =
                art == Dateiwahl::Bild
                    ? std::vector<const char*>{"bild.png", "bild.svg", "bild.pdf"}
                : art == Dateiwahl::Daten ? std::vector<const char*>{"daten.txt", "daten.csv"}
                                          : std::vector<const char*>{"figur.ortholux"};
            return ordner.filePath(QString::fromLatin1(waehle(namen)));
        };
        // Accepts the proposed PNG size unchanged.
        w.haken.pngGroesse = [](QSize einfach) { return std::optional<QSize>(einfach); };
        // Picks one of the three page layouts, each equally likely.
        w.haken.pdfSeite = [this] {
            return std::optional<PdfSeite>(
                waehle(std::vector<PdfSeite>{PdfSeite::Bild, PdfSeite::A4Hoch, PdfSeite::A4Quer}));
        };
    }

    static void fensterSchliessen(Hauptfenster& w) {
        // Closes every other visible top-level window except menus.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != &w && t->isVisible() && !qobject_cast<QMenu*>(t)) t->close();
        // Delivers pending deferred deletions at once, so windows deleted on close are gone before
        // widgets are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every window once, so that what Qt creates on first use exists before counting.
    void alleFensterEinmal(Hauptfenster& w) {
        // Opens each entry of kind Fenster once through the menu, processing events after each.
        // The zoom entry gets its answer queued first so the loop can go on.
        for (const MenueEintrag& e : Menueleiste()) {
            if (e.art != EintragArt::Fenster) continue;
            if (e.fenster == Fenster::Zoom)
                QTimer::singleShot(0, this, [this] { zoomBeantworten(100); });
            w.menueKlick(e.id);
            QCoreApplication::processEvents();
        }
        fensterSchliessen(w);
    }

    static qint64 stempelBytes(Hauptfenster& w) {
        qint64 bytes = 0;
        // Total bytes of the rendered text images the picture keeps.
        for (const Stempel& s : w.bild().texte().bilder) bytes += s.bild.sizeInBytes();
        return bytes;
    }

  private slots:
    // The rendered texts kept for the picture stay a small store, however many different
    // texts zooming and panning bring; one full drawing still fits, so it is not rendered anew.
    void textspeicherBleibtKlein() {
        Hauptfenster w(&meldungen);
        w.resize(1200, 800);
        // Draws once with mnuAlles selected, xB = 4 and yC = 3, so the store holds what one full
        // drawing needs.
        w.menueKlick(Kennung::mnuAlles);
        w.feld(Hauptfeld::txtxB)->setText(QStringLiteral("4"));
        w.feld(Hauptfeld::txtyC)->setText(QStringLiteral("3"));
        w.cmdZeichnen_Click();
        const qsizetype eineZeichnung = w.bild().texte().bilder.size();
        qInfo("Textspeicher: %lld Texte, %lld Bytes nach einer vollen Zeichnung",
              static_cast<long long>(eineZeichnung), static_cast<long long>(stempelBytes(w)));
        w.cmdZeichnen_Click();
        // A second identical drawing must not add entries, because the texts of the first are
        // found again.
        QCOMPARE(w.bild().texte().bilder.size(), eineZeichnung);

        qint64 groesste = 0;
        // 5000 distinct texts, each through a short-lived Zeichenflaeche. The inner braces destroy
        // f before measuring, and the peak must stay under 6 MiB.
        for (int i = 0; i < 5000; ++i) {
            {
                Zeichenflaeche f(w.bild());
                f.textPosition(10, 100);
                f.text(QStringLiteral("Punkt Nummer %1").arg(i));
            }
            groesste = qMax(groesste, stempelBytes(w));
        }
        qInfo("Textspeicher: hoechstens %lld Bytes", static_cast<long long>(groesste));
        QVERIFY(groesste < 6 * 1024 * 1024);
    }

    void zufallsfahrt() {
        // An unparsable value makes toULong return 0, which then becomes the seed.
        const QByteArray startText = qgetenv("ORTHOLUX_SEED");
        const uint32_t start =
            startText.isEmpty() ? STANDARD_STARTWERT : static_cast<uint32_t>(startText.toULong());
        const QByteArray schritteText = qgetenv("ORTHOLUX_ROBOTER_SCHRITTE");
        // An unparsable value makes toInt return 0, which means a run with no actions.
        const int schritte = schritteText.isEmpty() ? STANDARD_SCHRITTE : schritteText.toInt();
        qInfo("Roboter: ORTHOLUX_SEED=%u, %d Schritte", start, schritte);
        zufall.seed(start);
        QVERIFY(ordner.isValid());

        Hauptfenster w(&meldungen);
        // The main window asks this for a printer each time it prints.
        w.setzeDrucker([this] { return drucker(); });
        dateienBeantworten(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        alleFensterEinmal(w);
        // Baseline for the final leak check, taken after every window has been opened and closed
        // once.
        const qsizetype widgetsAmAnfang = QApplication::allWidgets().size();
        qInfo("Roboter: VmRSS %ld kB am Anfang", residentKb());

        for (int i = 1; i <= schritte; ++i) {
            aktion(w);
            QCoreApplication::processEvents();
            // What the application's event loop does with windows closed outside it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Every message reported during the action must have text.
            for (const std::string& m : meldungen.texte) QVERIFY(!m.empty());
            // Every drag ended with its release.
            QVERIFY(!w.zieht());
            meldungen.texte.clear();
            // The picture always has the size of its field.
            const QImage& b = w.bild().bitmap();
            // Width follows the field with a minimum of 1; height is also capped at 32767, so a
            // very tall field yields a capped bitmap.
            QCOMPARE(b.width(), qMax(1, w.picZ()->width()));
            QCOMPARE(b.height(), qBound(1, w.picZ()->height(), 32767));
            // Memory is printed every 5000 actions to reveal growth over long runs.
            if (i % 5000 == 0) qInfo("Roboter: VmRSS %ld kB nach %d Schritten", residentKb(), i);
        }
        qInfo("Roboter: VmRSS %ld kB am Ende; %d von %d Zeichnen-Klicks zeichneten", residentKb(),
              gezeichnet, zeichnen);

        // Closed windows are gone, not hidden.
        fensterSchliessen(w);
        // Every window closed during the run must be deleted, so the widget count returns to the
        // baseline.
        QCOMPARE(QApplication::allWidgets().size(), widgetsAmAnfang);

        // Ende last: by the button, and once more by the menu; changes to a saved figure are
        // dropped.
        meldungen.antwort = FensterMeldungen::Antwort::Verwerfen;
        // A normal size keeps the end button on screen where the click can reach it.
        w.resize(800, 600);
        klicke(w.findChild<QAbstractButton*>(QStringLiteral("cmdEnde")));
        QVERIFY(!w.isVisible());
        // Shown again so that closing through the menu entry is checked as well.
        w.show();
        w.menueKlick(Kennung::mnuEnde);
        QVERIFY(!w.isVisible());
    }
};

int main(int argc, char** argv) {
    // The robot clicks the language menu and the recent files: settings of its own, so that the
    // user's (or another test's) never steer the run, and the run never changes them.
    QTemporaryDir einstellungen;
    // Set before the QApplication exists, so the settings path is in place before anything reads
    // it.
    qputenv("XDG_CONFIG_HOME", einstellungen.path().toLocal8Bit());
    QApplication app(argc, argv);
    // Set after QApplication, whose construction can take the numeric locale from the environment,
    // so C number formatting uses a point.
    std::setlocale(LC_NUMERIC, "C");
    TestRoboter t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_roboter.moc"
