/*
 * Tests the main window's tool windows, data window, printing and menu entries, each test slot
 * building its own main window or a FensterAttrappe that records what the windows ask of it. The
 * helpers in the anonymous namespace fill the six corner fields and press "Zeichnen", measure
 * widgets in screen coordinates, and read numbers written with either decimal separator. Each main
 * window reports its messages to the shared recorder meldungen, which init empties before every
 * slot, so each slot can count the messages its own steps produced. main creates the QApplication
 * first, then fixes the numeric locale, then runs the slots.
 */
#include "text/datentext.h"
#include "fenster_attrappe.h"
#include "fenster_aufzeichner.h"
#include "ui/bildfeld.h"
#include "ui/daten_fenster.h"
#include "ui/hauptfenster.h"
#include "ui/info_fenster.h"
#include "ui/werkzeug_fenster.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <clocale>
#include <initializer_list>

namespace {

// Puts A at the origin, B on the x axis and C on the y axis, so the triangle has its right angle
// at A. The call ("4", "3") gives sides 3, 4, 5 and a circumradius of 2.5, which later tests check
// through e.Ru.
void dreieck(Hauptfenster& w, const char* xB, const char* yC) {
    w.feld(Hauptfeld::txtxA)->setText(QStringLiteral("0"));
    w.feld(Hauptfeld::txtyA)->setText(QStringLiteral("0"));
    w.feld(Hauptfeld::txtxB)->setText(QString::fromLatin1(xB));
    w.feld(Hauptfeld::txtyB)->setText(QStringLiteral("0"));
    w.feld(Hauptfeld::txtxC)->setText(QStringLiteral("0"));
    w.feld(Hauptfeld::txtyC)->setText(QString::fromLatin1(yC));
    w.cmdZeichnen_Click();
}

// Reads the first six texts in the order xA, yA, xB, yB, xC, yC, so the list must hold at least
// six entries. Then it draws.
void ecken(Hauptfenster& w, std::initializer_list<const char*> texte) {
    const Hauptfeld namen[] = {Hauptfeld::txtxA, Hauptfeld::txtyA, Hauptfeld::txtxB,
                               Hauptfeld::txtyB, Hauptfeld::txtxC, Hauptfeld::txtyC};
    const char* const* t = texte.begin();
    for (Hauptfeld name : namen) w.feld(name)->setText(QString::fromLatin1(*t++));
    w.cmdZeichnen_Click();
}

// The frame of a widget in screen coordinates, so that the rectangles of separate top-level
// windows can be compared.
QRect global(const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

double zahl(QLineEdit* f) {
    QString t = f->text();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

} // namespace

// Each private slot is one test that QTest runs in order. init runs before each of them.
class TestFenster : public QObject {
    Q_OBJECT

  private:
    // Receives every message a main window built with it would show. An empty list means nothing
    // was reported.
    FensterAufzeichner meldungen;

  private slots:
    void init() { meldungen.texte.clear(); }

    // What the tool windows write shows its start: sign and leading digits.
    void werkzeugeSchreibenZahlenMitIhremAnfang() {
        // All corners are negative, so every number the tool windows write must start with '-'.
        Hauptfenster w(&meldungen);
        ecken(w, {"-10.3", "-20.7", "-3.1", "-2.2", "-15.9", "-4.4"});
        DreieckWechseln d(w);
        // The midpoint triangle of a triangle with negative corners again has only negative
        // coordinates.
        d.option(DreieckWahl::optMittD)->setChecked(true);
        QVERIFY(d.cmdCopy_Click());
        for (Hauptfeld name : {Hauptfeld::txtxA, Hauptfeld::txtyA, Hauptfeld::txtxB,
                               Hauptfeld::txtyB, Hauptfeld::txtxC, Hauptfeld::txtyC}) {
            QVERIFY2(w.feld(name)->text().startsWith(QLatin1Char('-')), Name(name));
            // Cursor position 0 keeps the start of a long number visible in a narrow field.
            QVERIFY2(w.feld(name)->cursorPosition() == 0, Name(name));
        }

        PunktFenster p(w);
        // x uses a comma and y uses a dot, so the window must accept both separators in one call.
        p.feld(PunktFeld::txtxPunkt)->setText(QStringLiteral("-1,23456789"));
        p.feld(PunktFeld::txtyPunkt)->setText(QStringLiteral("-9.87654321"));
        p.cmdÜbern_Click();
        for (PunktFeld name : {PunktFeld::txtxPunkt, PunktFeld::txtEntfS, PunktFeld::txtProzent})
            QVERIFY2(p.feld(name)->cursorPosition() == 0, Name(name));

        TriLinFenster t(w);
        t.feld(TriLinFeld::txtTria)->setText(QStringLiteral("1,5"));
        t.cmdÜbernK_Click();
        QVERIFY(t.feld(TriLinFeld::txtxKoord)->text().startsWith(QLatin1Char('-')));
        for (TriLinFeld name : {TriLinFeld::txtTria, TriLinFeld::txtxKoord, TriLinFeld::txtyKoord})
            QVERIFY2(t.feld(name)->cursorPosition() == 0, Name(name));
        QVERIFY(meldungen.texte.empty());
    }

    // The tool windows open beside the fields they write into, below the menu bar, and Esc
    // closes them (without a window manager there is no close box).
    void werkzeugeLassenMenueUndFelderFrei() {
        // The window has to be shown so that the frame geometries compared below are real screen
        // positions.
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ecken(w, {"-10.3", "-20.7", "-3.1", "-2.2", "-15.9", "-4.4"});
        const QRect menue = global(w.menuBar());
        const QRect bild = global(w.picZ());
        // Only the direct children of the central widget, which are the main window's own fields.
        // Requiring more than 20 guards against an empty search that would let every overlap check
        // pass.
        const auto felder = w.centralWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        QVERIFY(felder.size() > 20);
        for (Kennung eintrag : {Kennung::mnuCopyDD, Kennung::mnuPunkt, Kennung::mnuPktEinTri}) {
            w.menueKlick(eintrag);
            QWidget* fenster = nullptr;
            // Keeps the last visible top-level child. The window from the previous entry is closed
            // by then and its deletion has been processed.
            for (QWidget* k : w.findChildren<QWidget*>())
                if (k->isWindow() && k->isVisible()) fenster = k;
            QVERIFY2(fenster, Name(eintrag));
            QVERIFY(QTest::qWaitForWindowExposed(fenster));
            const QRect platz = fenster->frameGeometry();
            QVERIFY2(!platz.intersects(menue), Name(eintrag));
            // The top edge may touch the menu bar's bottom edge but must not go above it.
            QVERIFY2(platz.top() >= menue.bottom(), Name(eintrag));
            QVERIFY2(platz.left() >= bild.left(), Name(eintrag));
            for (QLineEdit* f : felder)
                QVERIFY2(!platz.intersects(global(f)),
                         qPrintable(QString::fromUtf8(Name(eintrag)) + QLatin1Char(' ') +
                                    f->objectName()));

            // A QPointer becomes null if closing deletes the window, so the check accepts a window
            // that is either hidden or deleted.
            QPointer<QWidget> offen(fenster);
            fenster->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(fenster));
            QWidget* ziel = fenster;
            // Esc goes to the focused line edit when there is one, so closing must work even while
            // a field has the focus.
            if (auto* f = fenster->findChild<QLineEdit*>()) {
                f->setFocus();
                ziel = f;
            }
            QTest::keyClick(ziel, Qt::Key_Escape);
            QVERIFY2(!offen || !offen->isVisible(), Name(eintrag));
            QVERIFY(w.isVisible());
            // Deletes the windows closed with deleteLater before the next entry searches the
            // children.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Open together, the two point windows do not hide each other.
        w.menueKlick(Kennung::mnuPunkt);
        w.menueKlick(Kennung::mnuPktEinTri);
        auto* punkt = w.findChild<PunktFenster*>();
        auto* triLin = w.findChild<TriLinFenster*>();
        QVERIFY(punkt && triLin);
        QVERIFY(QTest::qWaitForWindowExposed(triLin));
        // Opened one after the other, the trilinear window must not be placed over the point
        // window.
        QVERIFY(!punkt->frameGeometry().intersects(triLin->frameGeometry()));
        QVERIFY(triLin->frameGeometry().top() >= menue.bottom());
        QVERIFY(triLin->frameGeometry().left() >= bild.left());
    }

    void datenuebersichtZeigtDatenText() {
        Hauptfenster w(&meldungen);
        dreieck(w, "4", "3");
        DatenFenster d(w.zustand(), false, meldungen, nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("Daten des Dreiecks"));
        // The expected text comes from the same DatenText function, so the window must show it
        // unchanged.
        const QString soll = QString::fromStdString(DatenText(w.zustand(), false));
        QCOMPARE(d.DatenText(), soll);
        QCOMPARE(d.txtDaten()->toPlainText(), soll);
        QVERIFY(d.txtDaten()->isReadOnly());
        // The perimeter of the 3-4-5 triangle: 3 + 4 + 5 = 12.
        QVERIFY(d.txtDaten()->toPlainText().contains(QStringLiteral("   Umfang =  12")));
    }

    // A print that fails says so once, with its cause and where to go instead.
    void druckFehlerEineMeldungMitGrund() {
        QTemporaryDir ordner;
        // The folder "fehlt" is never created, so the PDF file cannot be opened and the printer
        // reports that it is not ready.
        const QString fehlt = ordner.filePath(QStringLiteral("fehlt/d.pdf"));
        const struct {
            const char* name;
            DruckerQuelle quelle;
            const char* grund;
        } quellen[] = {
            {"kein Drucker", [] { return std::unique_ptr<QPrinter>(); },
             "Es ist kein Drucker eingerichtet."},
            {"nicht bereit",
             [&] {
                 auto p = std::make_unique<QPrinter>();
                 p->setOutputFormat(QPrinter::PdfFormat);
                 p->setOutputFileName(fehlt);
                 return p;
             },
             "Der Drucker ist nicht bereit."},
        };
        Hauptfenster w(&meldungen);
        for (const auto& q : quellen) {
            // Both print paths are checked: the form's picture through Druck and the data text
            // through DruckProg.
            for (const bool daten : {false, true}) {
                meldungen.texte.clear();
                const bool gedruckt = daten ? DruckProg(QStringLiteral("Text"), q.quelle, meldungen)
                                            : Druck(*w.centralWidget(), q.quelle, meldungen);
                QVERIFY(!gedruckt);
                QCOMPARE(meldungen.texte.size(), size_t(1));
                const QString t = QString::fromStdString(meldungen.texte[0]);
                QVERIFY2(t.startsWith(QStringLiteral("Die Form kann nicht gedruckt werden. ") +
                                      QString::fromUtf8(q.grund)),
                         qPrintable(t));
                // The suggested alternative depends on what was being printed: picture export as
                // PDF, or data export.
                QVERIFY2(t.contains(daten ? QStringLiteral("„Datenübersicht exportieren…“")
                                          : QStringLiteral("„Bild exportieren…“ als PDF")),
                         qPrintable(t));
            }
        }
        // The data window's "Drucken" likewise.
        DatenFenster d(w.zustand(), false, meldungen, quellen[0].quelle, nullptr);
        meldungen.texte.clear();
        d.mnuDrucken_Click();
        QCOMPARE(meldungen.texte.size(), size_t(1));
    }

    // "Zeichnen" says once why the picture cannot show a triangle. Numbers too large are
    // refused before computing: results and picture stay. A triangle the view cannot show is
    // computed, and its picture cleared rather than left showing the one before: in the view
    // kept from the last triangle it is below one pixel, after "Neu" its own view fails.
    void unsichtbaresDreieckGemeldet() {
        const struct {
            std::initializer_list<const char*> ecken;
            bool neu;
            const char* grund;
            bool bildBleibt;
        } faelle[] = {
            {{"0", "0", "1e-308", "0", "0", "1e-308"},
             false,
             "Das Dreieck kann nicht gezeichnet werden: im Bild wäre es kleiner als ein Pixel.",
             false},
            {{"0", "0", "1e-308", "0", "0", "1e-308"},
             true,
             "Das Dreieck kann nicht gezeichnet werden: seine Zahlen sind für den Bildausschnitt "
             "zu klein.",
             false},
            {{"0", "0", "1e308", "0", "0", "3"},
             false,
             "Die Zahl „1e308“ ist zu groß zum Zeichnen",
             true},
        };
        Hauptfenster w(&meldungen);
        for (const auto& f : faelle) {
            dreieck(w, "4", "3");
            QVERIFY(meldungen.texte.empty());
            // A deep copy, so that redrawing cannot change the picture it is later compared with.
            const QImage vorher = w.bild().bitmap().copy();
            // "Neu" drops the kept view, so the view has to be computed from the tiny triangle
            // itself, and that computation fails.
            if (f.neu) w.cmdNeu_Click();
            ecken(w, f.ecken);
            QCOMPARE(meldungen.texte.size(), size_t(1));
            QVERIFY2(
                QString::fromStdString(meldungen.texte[0]).startsWith(QString::fromUtf8(f.grund)),
                meldungen.texte[0].c_str());
            meldungen.texte.clear();
            QImage weiss(vorher.size(), vorher.format());
            weiss.fill(Qt::white);
            // The picture is white in the two tiny cases. In the case with a number that is too
            // large it keeps the old picture.
            QCOMPARE(w.bild().bitmap() == weiss, !f.bildBleibt || f.neu);
            if (f.bildBleibt) {
                QCOMPARE(w.bild().bitmap(), vorher);
                // 2.5 is still the circumradius of the 3-4-5 triangle, so the refused numbers were
                // never computed.
                QCOMPARE(w.zustand().e.Ru, 2.5);
            }
            // The next triangle that can be shown is drawn again.
            dreieck(w, "4", "3");
            QVERIFY(meldungen.texte.empty());
            QVERIFY(w.bild().bitmap() != weiss);
        }
    }

    void druckInPdfIstEineQuerseiteA4() {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("fenster.pdf"));
        Hauptfenster w(&meldungen);
        // A wide window, whose picture is printed on a landscape page.
        w.resize(1200, 700);
        dreieck(w, "4", "3");
        Druck(
            *w.centralWidget(),
            [&] {
                auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
                p->setOutputFormat(QPrinter::PdfFormat);
                p->setOutputFileName(datei);
                return p;
            },
            meldungen);
        QVERIFY(meldungen.texte.empty());
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        // Both spellings of a page object are counted. "/Type /Pages" matches neither pattern,
        // because an 's' follows "Page". The PDF must have exactly one page.
        QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), qsizetype(1));
        const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
        const auto m = box.match(QString::fromLatin1(pdf));
        QVERIFY(m.hasMatch());
        // 841.9 by 595.3 points is A4 with the longer side across, that is landscape.
        QVERIFY(qAbs(m.captured(1).toDouble() - 841.9) < 1);
        QVERIFY(qAbs(m.captured(2).toDouble() - 595.3) < 1);
    }

    void dreieckWechselnKopiertMittendreieck() {
        Hauptfenster w(&meldungen);
        dreieck(w, "4", "3");
        DreieckWechseln d(w);
        // None chosen: nothing changes.
        QVERIFY(!d.cmdCopy_Click());
        QCOMPARE(w.feld(Hauptfeld::txtxB)->text(), QStringLiteral("4"));
        d.option(DreieckWahl::optMittD)->setChecked(true);
        QVERIFY(d.cmdCopy_Click());
        // The midpoints of the 3-4-5 triangle: Ma of BC is (2, 1.5), Mb of CA is (0, 1.5), Mc of
        // AB is (2, 0). They become the new corners A, B, C.
        const std::pair<Hauptfeld, double> soll[] = {{Hauptfeld::txtxA, 2}, {Hauptfeld::txtyA, 1.5},
                                                     {Hauptfeld::txtxB, 0}, {Hauptfeld::txtyB, 1.5},
                                                     {Hauptfeld::txtxC, 2}, {Hauptfeld::txtyC, 0}};
        for (const auto& [name, wert] : soll) QCOMPARE(zahl(w.feld(name)), wert);
        d.cmdCopZei_Click();
        QVERIFY(meldungen.texte.empty());
        // New side a = |Mb–Mc| = √(4 + 2.25) = 2.5 and c = |Ma–Mb| = 2, which is half of each old
        // side.
        QCOMPARE(w.zustand().dreieck.a, 2.5);
        QCOMPARE(w.zustand().dreieck.c, 2.0);
    }

    void dreieckWechselnKopiertKeinUndefiniertesDreieck() {
        Hauptfenster w(&meldungen);
        // Enters the triangle by its sides 2, 2, 2, then switches back to corner input.
        w.optSeit_Click();
        w.feld(Hauptfeld::txtaa)->setText(QStringLiteral("2"));
        w.feld(Hauptfeld::txtbb)->setText(QStringLiteral("2"));
        w.feld(Hauptfeld::txtcc)->setText(QStringLiteral("2"));
        w.cmdZeichnen_Click();
        w.optPkte_Click();
        // The equilateral triangle has no Apollonius circles.
        DreieckWechseln d(w);
        const QString vorher = w.feld(Hauptfeld::txtxC)->text();
        d.option(DreieckWahl::optApoD)->setChecked(true);
        // Refused because the triangle has no Apollonius circles. The corner fields stay as they
        // were and the hint says why.
        QVERIFY(!d.cmdCopy_Click());
        QCOMPARE(w.feld(Hauptfeld::txtxC)->text(), vorher);
        QVERIFY(d.hinweis()->text().contains(QStringLiteral("nicht")));
    }

    // The tool windows need no main window: a stand-in for it sees what they ask for.
    void dreieckWechselnGegenAttrappe() {
        FensterAttrappe haupt;
        QVERIFY(haupt.dreieck("0", "0", "4", "0", "0", "3"));
        DreieckWechseln d(haupt);
        // With no option chosen this only draws: one drawing is counted and no triangle is handed
        // over.
        d.cmdCopZei_Click();
        QVERIFY(haupt.uebernommen.empty());
        QCOMPARE(haupt.zeichnungen, 1);
        d.option(DreieckWahl::optMittD)->setChecked(true);
        QVERIFY(d.cmdCopy_Click());
        QCOMPARE(haupt.uebernommen.size(), size_t(1));
        const Ergebnisse& e = haupt.z.e;
        const Punkt mitten[3] = {e.Ma, e.Mb, e.Mc};
        for (int i = 0; i < 3; ++i) {
            // The handed-over corners are exactly Ma, Mb, Mc, in that order.
            QCOMPARE(haupt.uebernommen[0][i].x, mitten[i].x);
            QCOMPARE(haupt.uebernommen[0][i].y, mitten[i].y);
        }

        // On a scalene triangle every option hands over a triangle of its own.
        QVERIFY(haupt.dreieck("0.3", "-0.2", "5.1", "0.4", "1.7", "3.9"));
        haupt.uebernommen.clear();
        const auto optionen = d.findChildren<QRadioButton*>();
        // The window is expected to offer 16 choices of triangle, and each one must give a copy.
        QCOMPARE(optionen.size(), qsizetype(16));
        for (QRadioButton* o : optionen) {
            o->setChecked(true);
            QVERIFY2(d.cmdCopy_Click(), qPrintable(o->objectName()));
        }
        QCOMPARE(haupt.uebernommen.size(), size_t(16));
        // Compares all 120 pairs. Two results count as different if any one coordinate differs.
        for (size_t i = 0; i < 16; ++i)
            for (size_t j = 0; j < i; ++j) {
                const auto& a = haupt.uebernommen[i];
                const auto& b = haupt.uebernommen[j];
                QVERIFY2(a[0].x != b[0].x || a[1].x != b[1].x || a[2].x != b[2].x ||
                             a[0].y != b[0].y || a[1].y != b[1].y || a[2].y != b[2].y,
                         qPrintable(optionen[int(i)]->objectName() + QLatin1Char(' ') +
                                    optionen[int(j)]->objectName()));
            }
        QVERIFY(haupt.recorder.texte.empty());
    }

    void beliebigerPunkt() {
        FensterAttrappe haupt;
        PunktFenster p(haupt);
        // Without a triangle the window writes 0% and sets no mark.
        p.cmdÜbern_Click();
        QCOMPARE(p.feld(PunktFeld::txtProzent)->text(), QStringLiteral("0%"));
        QVERIFY(haupt.marken.empty());

        QVERIFY(haupt.dreieck("0", "0", "4", "0", "0", "3"));
        p.cmdÜbern_Click();
        // The empty point fields give the origin, that is corner A. 7 fits the distances 0, 4 and
        // 3 from there to A, B and C.
        QCOMPARE(zahl(p.feld(PunktFeld::txtEntfS)), 7.0);
        QCOMPARE(haupt.marken.size(), size_t(1));
        QCOMPARE(haupt.marken[0].x, 0.0);
        QCOMPARE(haupt.marken[0].y, 0.0);

        const Punkt F = haupt.z.e.Fp1;
        // 17 significant digits bring the double back exactly. y is written with a comma to test
        // parsing of that separator.
        p.feld(PunktFeld::txtxPunkt)->setText(QString::number(F.x, 'g', 17));
        p.feld(PunktFeld::txtyPunkt)
            ->setText(QString::number(F.y, 'g', 17).replace(QLatin1Char('.'), QLatin1Char(',')));
        p.cmdÜbern_Click();
        // The window writes y again with its own separator, and that is not a comma here.
        QVERIFY(!p.feld(PunktFeld::txtyPunkt)->text().contains(QLatin1Char(',')));
        QString prozent = p.feld(PunktFeld::txtProzent)->text();
        prozent.replace(QLatin1Char(','), QLatin1Char('.'));
        QCOMPARE(prozent, QStringLiteral("100.000000%"));
        QCOMPARE(haupt.marken.size(), size_t(2));
        // An exact comparison, so reading the comma form lost no precision.
        QCOMPARE(haupt.z.BelPunkt.y, F.y);
    }

    void trilinearePunkte() {
        FensterAttrappe haupt;
        TriLinFenster t(haupt);
        QVERIFY(haupt.dreieck("0", "0", "4", "0", "0", "3"));
        const std::tuple<const char*, const char*, const char*, double, double> faelle[] = {
            {"1", "1", "1", 1, 1}, {"0", "1", "1", 12.0 / 7, 12.0 / 7}, {"2", "2", "2", 1, 1}};
        for (const auto& [a, b, c, x, y] : faelle) {
            t.feld(TriLinFeld::txtTria)->setText(QString::fromLatin1(a));
            t.feld(TriLinFeld::txtTrib)->setText(QString::fromLatin1(b));
            t.feld(TriLinFeld::txtTric)->setText(QString::fromLatin1(c));
            t.cmdÜbernK_Click();
            QVERIFY(qAbs(zahl(t.feld(TriLinFeld::txtxKoord)) - x) < 1e-12);
            QVERIFY(qAbs(zahl(t.feld(TriLinFeld::txtyKoord)) - y) < 1e-12);
            QVERIFY(qAbs(haupt.marken.back().x - x) < 1e-12);
            QVERIFY(qAbs(haupt.marken.back().y - y) < 1e-12);
        }
        // One mark for each successful conversion.
        QCOMPARE(haupt.marken.size(), size_t(3));
        QVERIFY(haupt.recorder.texte.empty());

        for (TriLinFeld name : {TriLinFeld::txtTria, TriLinFeld::txtTrib, TriLinFeld::txtTric})
            t.feld(name)->setText(QStringLiteral("0"));
        // All three coordinates zero name no point: one message, both fields emptied, and no new
        // mark.
        t.cmdÜbernK_Click();
        QCOMPARE(haupt.recorder.texte.size(), size_t(1));
        QCOMPARE(haupt.recorder.texte[0],
                 std::string("Keinen Punkt mit diesen trilinearen Koordinaten gefunden!"));
        QCOMPARE(t.feld(TriLinFeld::txtxKoord)->text(), QString());
        QCOMPARE(t.feld(TriLinFeld::txtyKoord)->text(), QString());
        QCOMPARE(haupt.marken.size(), size_t(3));
        // The message went to the window's messages only while converting.
        QCOMPARE(haupt.z.meldungen, nullptr);
    }

    // Every window entry of the menus runs its own hook, and only that; with a hook set no
    // window opens, not even the modal zoom dialog.
    void jederFenstereintragNimmtSeinenHaken() {
        Hauptfenster w(&meldungen);
        QStringList geoeffnet;
        // Each hook captures the list by reference and its label pointer by value, so later calls
        // record that label.
        auto merke = [&](const char* was) { return [&geoeffnet, was] { geoeffnet << was; }; };
        w.haken.daten = merke("daten");
        w.haken.dreieckWechseln = merke("dreieckWechseln");
        w.haken.punkt = merke("punkt");
        w.haken.triLin = merke("triLin");
        w.haken.hinweise = merke("hinweise");
        w.haken.autor = merke("autor");
        w.haken.zoom = merke("zoom");
        w.haken.etc = merke("etc");
        w.haken.ortskurve = merke("ortskurve");
        w.haken.spur = merke("spur");
        const std::pair<Kennung, const char*> faelle[] = {{Kennung::mnuCopyDD, "dreieckWechseln"},
                                                          {Kennung::mnuZoom, "zoom"},
                                                          {Kennung::mnuPunkt, "punkt"},
                                                          {Kennung::mnuPktEinTri, "triLin"},
                                                          {Kennung::mnuNumD, "daten"},
                                                          {Kennung::mnuAnleit, "hinweise"},
                                                          {Kennung::mnuAutor, "autor"},
                                                          {Kennung::mnuEtcPunkte, "etc"},
                                                          {Kennung::mnuOrtskurve, "ortskurve"},
                                                          {Kennung::mnuSpur, "spur"}};
        for (const auto& [eintrag, haken] : faelle) {
            geoeffnet.clear();
            w.menueKlick(eintrag);
            // Exactly one hook ran, and it was the one that belongs to the entry.
            QCOMPARE(geoeffnet, QStringList{QString::fromLatin1(haken)});
        }
        // No top-level window may be visible, because each hook replaces the opening of its
        // window.
        for (const QWidget* fenster : QApplication::topLevelWidgets())
            QVERIFY2(!fenster->isVisible(), qPrintable(fenster->objectName()));
        QVERIFY(meldungen.texte.empty());
    }

    void menueOeffnetDieFenster() {
        Hauptfenster w(&meldungen);
        // Printing gets an empty printer, so no print dialog or real printer is used.
        w.setzeDrucker([] { return std::unique_ptr<QPrinter>(); });
        dreieck(w, "4", "3");
        w.menueKlick(Kennung::mnuNumD);
        auto* daten = w.findChild<DatenFenster*>();
        QVERIFY(daten);
        const QString text = daten->txtDaten()->toPlainText();
        // Open: only brought forward, the text stays that of its opening.
        dreieck(w, "6", "3");
        w.menueKlick(Kennung::mnuNumD);
        QCOMPARE(w.findChildren<DatenFenster*>().size(), qsizetype(1));
        QCOMPARE(daten->txtDaten()->toPlainText(), text);

        // The main window is switched to side input. Opening the triangle switcher must switch it
        // back to corner input.
        w.optSeit_Click();
        w.menueKlick(Kennung::mnuCopyDD);
        QVERIFY(w.findChild<QRadioButton*>("optPkte")->isChecked());
        QVERIFY(w.findChild<DreieckWechseln*>());
        w.menueKlick(Kennung::mnuPunkt);
        QVERIFY(w.findChild<PunktFenster*>());
        w.menueKlick(Kennung::mnuPktEinTri);
        QVERIFY(w.findChild<TriLinFenster*>());
        w.menueKlick(Kennung::mnuAutor);
        QVERIFY(w.findChild<AutorFenster*>());
        w.menueKlick(Kennung::mnuAnleit);
        QVERIFY(w.findChild<HinweiseFenster*>());
        QVERIFY(meldungen.texte.empty());
    }

    void druckenNachJedemZeichnenWennGewaehlt() {
        Hauptfenster w(&meldungen);
        w.setzeDrucker([] { return std::unique_ptr<QPrinter>(); });
        dreieck(w, "4", "3");
        QVERIFY(meldungen.texte.empty());
        // Turns on printing after each drawing, so the next "Zeichnen" also prints and reports
        // that there is no printer.
        w.menueKlick(Kennung::mnuDrucken);
        dreieck(w, "4", "3");
        QCOMPARE(meldungen.texte.size(), size_t(1));
        QVERIFY(QString::fromStdString(meldungen.texte[0]).contains("kein Drucker"));
        // The failed print does not undo the drawing: the circumradius is still 2.5.
        QCOMPARE(w.zustand().e.Ru, 2.5);
        // No triangle: nothing is printed.
        meldungen.texte.clear();
        // The points A=(0,0), B=(0,0), C=(0,0) form no triangle. Only that message appears and
        // nothing is printed.
        dreieck(w, "0", "0");
        QCOMPARE(meldungen.texte.size(), size_t(1));
        QCOMPARE(meldungen.texte[0], std::string("Diese Punkte bilden kein Dreieck!"));
        meldungen.texte.clear();
        // A second click turns printing off again, so drawing gives no message.
        w.menueKlick(Kennung::mnuDrucken);
        dreieck(w, "4", "3");
        QVERIFY(meldungen.texte.empty());
    }

    void hinweiseOhneDateiBleibenLeer() {
        // A path that does not exist leaves the help text empty.
        HinweiseFenster h(QStringLiteral("/gibt/es/nicht.rtf"));
        QCOMPARE(h.windowTitle(), QStringLiteral("Hinweise"));
        QVERIFY(h.rtfHinweise()->toPlainText().isEmpty());
    }

    // Without a path the window loads the help document it ships with.
    void hinweiseZeigenDasMitgelieferteDokument() {
        HinweiseFenster h;
        QVERIFY(h.rtfHinweise()->toPlainText().contains(QStringLiteral("Feuerbach")));
    }

    void autorNenntKeinePerson() {
        AutorFenster a;
        QCOMPARE(a.windowTitle(), QStringLiteral("Autor"));
        // ZEILE2 must hold the phrase for a group of developers, and the test title says no person
        // is named.
        QVERIFY(QString::fromUtf8(AutorFenster::ZEILE2)
                    .contains(QStringLiteral("die Ortholux-Entwickler")));
    }
};

// Creates the QApplication first, which can take the numeric locale from the environment, then
// sets LC_NUMERIC to "C" so that C-library number conversion always uses a dot.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    TestFenster t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_fenster.moc"
