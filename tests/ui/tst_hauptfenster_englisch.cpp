// The main window and its tool windows in English: captions, buttons, messages and undo steps
// translated, the numbers with the language's separator, and documents that know no language.
#include "etc/ortskurve.h"
#include "fenster_aufzeichner.h"
#include "test_dateien.h"
#include "ui/anwendung.h"
#include "ui/etc_fenster.h"
#include "ui/hauptfenster.h"
#include "ui/ortskurve_fenster.h"
#include "ui/spur_fenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <functional>
#include <memory>

namespace {

void sprache(Sprache s) {
    spracheAnwenden(s);
    QCoreApplication::processEvents();
}

// The captions a window shows of its own, the table heads included; values in fields are none.
QStringList texte(const QWidget& fenster) {
    // The list starts with the window's title, then takes from each descendant widget its tooltip
    // plus whichever caption its type has: button text, label text, group title, placeholder text
    // or table column heads.
    QStringList t{fenster.windowTitle()};
    for (const QWidget* w : fenster.findChildren<QWidget*>()) {
        t << w->toolTip();
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) t << b->text();
        if (const auto* l = qobject_cast<const QLabel*>(w)) t << l->text();
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) t << g->title();
        if (const auto* f = qobject_cast<const QLineEdit*>(w)) t << f->placeholderText();
        if (const auto* tab = qobject_cast<const QTableWidget*>(w))
            for (int s = 0; s < tab->columnCount(); ++s)
                if (tab->horizontalHeaderItem(s)) t << tab->horizontalHeaderItem(s)->text();
    }
    // Widgets without a tooltip or caption add empty strings; dropping them keeps the list joined
    // into a failure message short.
    t.removeAll(QString());
    return t;
}

// Matching is case-sensitive, so "Kreis" and "kreis" are both listed to catch the word alone and
// inside compounds; the four letters catch any German word that contains them.
const char* const DEUTSCH[] = {"Dreieck", "Punkt",      "Kreis", "Ende", "Spur",   "Suche",
                               "Ecke",    "Zeichnen",   "Bahn",  "Neu",  "inhalt", "Entfernung",
                               "kreis",   "Koordinate", "ä",     "ö",    "ü",      "ß"};

// Every caption is tested against every entry, and a failure names the window's objectName with
// the offending caption.
void keinDeutsch(const QWidget& fenster) {
    for (const QString& t : texte(fenster))
        for (const char* wort : DEUTSCH)
            QVERIFY2(!t.contains(QString::fromUtf8(wort)),
                     qPrintable(fenster.objectName() + QStringLiteral(": ") + t));
}

// Only xB and yC are set and the other fields keep what the window holds. With "4" and "3", the
// German tests expect a circumradius of 2,5 and Muy of 1,5.
void dreieck(Hauptfenster& w, const char* xB, const char* yC) {
    w.feld(Hauptfeld::txtxB)->setText(QString::fromUtf8(xB));
    w.feld(Hauptfeld::txtyC)->setText(QString::fromUtf8(yC));
    w.cmdZeichnen_Click();
}

// The same figure: what the mode reads as the same numbers; the numbers the program wrote
// beside them may show another separator.
bool gleicheFigur(const Figur& a, const Figur& b) {
    // Input goes through GleicheEingabe rather than ==, so "4,5" and "4.5" typed in different
    // languages count as equal; the rest must match exactly.
    return GleicheEingabe(a.eingabe, b.eingabe) && a.auswahl == b.auswahl && a.zoom == b.zoom &&
           a.etc == b.etc && a.ortskurve == b.ortskurve;
}

QString text(const Hauptfenster& w, Hauptfeld f) {
    return w.feld(f)->text();
}

} // namespace

class TestHauptfensterEnglisch : public QObject {
    Q_OBJECT

  private:
    // Records every message the windows would show; each test clears it or expects a given list.
    FensterAufzeichner meldungen;

  private slots:
    // Runs before each test function, so a test that switches to German leaves no trace in the
    // next.
    void init() {
        sprache(Sprache::Englisch);
        meldungen.texte.clear();
    }
    // Leaves the process in German after the last test.
    void cleanupTestCase() { sprache(Sprache::Deutsch); }

    // The window's own parts; the menu bar is the menu table's.
    void hauptfensterOhneDeutsch() {
        Hauptfenster w(&meldungen);
        // Checks only the central widget.
        keinDeutsch(*w.centralWidget());
        const auto* knopf = w.findChild<QPushButton*>(QStringLiteral("cmdZeichnen"));
        QCOMPARE(knopf->text(), QStringLiteral("Draw"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblRu"))->text(),
                 QStringLiteral("Circumradius"));
    }

    // The ETC window: its captions, headers and the encyclopedia's own names.
    void etcFensterOhneDeutsch() {
        Hauptfenster w(&meldungen);
        dreieck(w, "4", "3");
        w.menueKlick(Kennung::mnuEtcPunkte);
        const EtcFenster* etc = w.etcFenster();
        QVERIFY(etc);
        keinDeutsch(*etc);
        const QStringList t = texte(*etc);
        QVERIFY2(t.contains(QStringLiteral("Trace")), qPrintable(t.join(QLatin1Char('|'))));
        // The first table in the ETC window; every cell is scanned, and empty cells are skipped.
        const auto* liste = etc->findChild<QTableWidget*>();
        QVERIFY(liste);
        bool umkreis = false;
        for (int z = 0; z < liste->rowCount(); ++z)
            for (int s = 0; s < liste->columnCount(); ++s)
                if (const QTableWidgetItem* e = liste->item(z, s)) {
                    // At least one cell must name the circumcenter in English.
                    umkreis = umkreis || e->text().contains(QStringLiteral("CIRCUMCENTER"));
                    QVERIFY2(!e->text().contains(QStringLiteral("mittelpunkt")),
                             qPrintable(e->text()));
                }
        QVERIFY(umkreis);
    }

    void meldungenUndSchritteAufEnglisch() {
        Hauptfenster w(&meldungen);
        // Each case pairs an action with the single message it must produce, word for word.
        const struct {
            std::function<void()> tun;
            const char* meldung;
        } faelle[] = {
            {[&] { dreieck(w, "1E301", "3"); },
             "The number “1E301” is too large to draw: vertices and sides may be at most 1E+300 "
             "in absolute value."},
            {[&] { w.zoomSetzen(-1); }, "The zoom factor must be a positive number up to 3.4E+38."},
            {[&] {
                 // The radius is left as Ortswahl sets it by default, which the expected message
                 // shows is refused.
                 Ortswahl ort;
                 ort.an = true;
                 ort.bahn.art = Bahnart::Kreis;
                 ort.punkte = {"S"};
                 QVERIFY(!w.setzeOrtskurve(ort));
             },
             "The radius of the circular path must be greater than 0."},
        };
        for (const auto& f : faelle) {
            // Clearing before each case makes the comparison demand exactly one message from that
            // case.
            meldungen.texte.clear();
            f.tun();
            QCOMPARE(meldungen.texte, std::vector<std::string>{f.meldung});
        }
        dreieck(w, "4", "3");
        w.optSeit_Click();
        // Only the end of the undo text is checked, so whatever the action puts before the step
        // name is left open.
        QVERIFY(
            w.aktion(Kennung::mnuRückgängig)->text().endsWith(QStringLiteral("Input by sides")));
        w.zoomSetzen(2);
        QVERIFY(w.aktion(Kennung::mnuRückgängig)->text().endsWith(QStringLiteral("Zoom factor")));
    }

    void werkzeugfensterAufEnglisch() {
        Hauptfenster w(&meldungen);
        // Both tool windows are made without a parent and owned here, so they are deleted when the
        // test ends.
        const std::unique_ptr<QWidget> spur(new SpurFenster({}, nullptr));
        // The '.' gives this window the English separator from the start.
        const std::unique_ptr<QWidget> ort(new OrtskurveFenster(meldungen, '.', Ortswahl{}));
        QCOMPARE(spur->windowTitle(), QStringLiteral("Trace"));
        QCOMPARE(ort->windowTitle(), QStringLiteral("Locus"));
        const auto* tabelle = spur->findChild<QTableWidget*>();
        // The row of X(3), after the data overview's points.
        const int umkreis = static_cast<int>(Ortspunktnamen().size()) + 2;
        // For example, if Ortspunktnamen held 10 names, X(1) would sit at row 10 and X(3) at row
        // 12; column 1 holds the name.
        QCOMPARE(tabelle->item(umkreis, 1)->text(), QStringLiteral("CIRCUMCENTER"));
        // "Mi" must appear exactly once, so that cell's row is the incircle's.
        const auto inkreis = tabelle->findItems(QStringLiteral("Mi"), Qt::MatchExactly);
        QCOMPARE(inkreis.size(), 1);
        QCOMPARE(tabelle->item(inkreis[0]->row(), 1)->text(), QStringLiteral("Incentre"));
        for (const QWidget* f : {spur.get(), ort.get()}) keinDeutsch(*f);

        // ort was constructed as an OrtskurveFenster, so the cast restores its type.
        auto* ortsFenster = static_cast<OrtskurveFenster*>(ort.get());
        ortsFenster->option(OrtTeil::optOrtKreis)->setChecked(true);
        ortsFenster->feld(OrtTeil::txtOrtRadius)->setText(QStringLiteral("abc"));
        ortsFenster->cmdOrtZeichnen_Click();
        // The message quotes the field's English caption, "Radius".
        QCOMPARE(meldungen.texte, std::vector<std::string>{"“abc” in Radius is not a number."});

        // Back in German at once, and in English again.
        sprache(Sprache::Deutsch);
        // The windows are not reopened: the same objects and the same table pointer must show
        // German after the switch.
        QCOMPARE(spur->windowTitle(), QStringLiteral("Spur"));
        QCOMPARE(ort->windowTitle(), QStringLiteral("Ortskurve"));
        QCOMPARE(tabelle->item(umkreis, 1)->text(), QStringLiteral("Umkreismittelpunkt"));
        sprache(Sprache::Englisch);
        for (const QWidget* f : {spur.get(), ort.get()}) keinDeutsch(*f);
    }

    // The same figure: a comma in German, a point in English, for what the program wrote; what
    // the user typed stays as typed, and the figure does not change.
    void dezimalzeichenDerSprache() {
        // init chose English, so German is set before the window exists.
        sprache(Sprache::Deutsch);
        Hauptfenster w(&meldungen);
        dreieck(w, "4", "3");
        QCOMPARE(text(w, Hauptfeld::txtRu), QStringLiteral("2,5"));
        QCOMPARE(text(w, Hauptfeld::txtMuy), QStringLiteral("1,5"));
        const Figur vorher = w.figur();
        // The undo count taken here must survive the language switch unchanged.
        const int schritte = w.stapel().count();

        sprache(Sprache::Englisch);
        QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("cmdZeichnen"))->text(),
                 QStringLiteral("Draw"));
        QCOMPARE(text(w, Hauptfeld::txtRu), QStringLiteral("2.5"));
        QCOMPARE(text(w, Hauptfeld::txtMuy), QStringLiteral("1.5"));
        QCOMPARE(w.dezimal(), '.');
        QVERIFY(gleicheFigur(w.figur(), vorher));
        QCOMPARE(w.stapel().count(), schritte);
        w.optSeit_Click();
        // A German comma typed while English is active is accepted without a message and rewritten
        // with a point.
        w.feld(Hauptfeld::txtaa)->setText(QStringLiteral("6,5"));
        w.cmdZeichnen_Click();
        QVERIFY(meldungen.texte.empty());
        QCOMPARE(text(w, Hauptfeld::txtaa), QStringLiteral("6.5"));
        // Numbers the program computes follow the active language's separator.
        QVERIFY(!text(w, Hauptfeld::txtAlpha).contains(QLatin1Char(',')));

        sprache(Sprache::Deutsch);
        QVERIFY(!text(w, Hauptfeld::txtAlpha).contains(QLatin1Char('.')));
        // Typed text keeps the point its repair gave it.
        QCOMPARE(text(w, Hauptfeld::txtaa), QStringLiteral("6.5"));
    }

    // A document written in one language opens in the other with the same figure and the same
    // numbers, each with its separator.
    void dokumenteOhneSprache() {
        // The folder and its files are removed when ordner goes out of scope.
        QTemporaryDir ordner;
        const Sprache sprachen[] = {Sprache::Deutsch, Sprache::Englisch};
        // Round 0 saves in German and opens in English; round 1 does the reverse.
        for (int i = 0; i < 2; ++i) {
            const QString datei = ordner.filePath(QStringLiteral("d%1.ortholux").arg(i));
            sprache(sprachen[i]);
            Figur gespeichert;
            QString ru;
            {
                Hauptfenster w(&meldungen);
                // Each round types 4.5 with its own language's separator.
                dreieck(w, i == 0 ? "4,5" : "4.5", "3");
                w.optWink_Click();
                w.cmdZeichnen_Click();
                QVERIFY(w.dokument().speichernNach(datei));
                gespeichert = w.figur();
                ru = text(w, Hauptfeld::txtRu);
            }
            sprache(sprachen[1 - i]);
            Hauptfenster w(&meldungen);
            QVERIFY(w.dokument().oeffnen(datei));
            QVERIFY(gleicheFigur(w.figur(), gespeichert));
            // Both sides are brought to a point before comparing, so only the value must agree.
            QCOMPARE(text(w, Hauptfeld::txtRu).replace(QLatin1Char(','), QLatin1Char('.')),
                     ru.replace(QLatin1Char(','), QLatin1Char('.')));
            // The opening language decides the separator: round 0 opens in English and expects a
            // point.
            QVERIFY(text(w, Hauptfeld::txtRu).contains(QLatin1Char(i == 0 ? '.' : ',')));
        }
        // Neither round, saving or opening, may produce any message.
        QVERIFY(meldungen.texte.empty());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Creating QApplication can set the C library locale from the environment; resetting
    // LC_NUMERIC to "C" keeps C-library number parsing and printing on a point whatever the
    // machine's locale.
    std::setlocale(LC_NUMERIC, "C");
    TestHauptfensterEnglisch t;
    // qExec runs the private slots in their declaration order and calls init before each one.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_hauptfenster_englisch.moc"
