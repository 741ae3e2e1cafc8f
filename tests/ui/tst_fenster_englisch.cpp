// The windows in English: captions, buttons and messages translated, nothing German left over,
// and a change of the language reaching the windows that are open.
#include "drawing/darstellen.h"
#include "drawing/export.h"
#include "drawing/zusatzpunkte.h"
#include "fenster_attrappe.h"
#include "fenster_aufzeichner.h"
#include "text/datentext.h"
#include "ui/anwendung.h"
#include "ui/daten_fenster.h"
#include "ui/hauptfenster.h"
#include "ui/info_fenster.h"
#include "ui/werkzeug_fenster.h"
#include "ui/zoom_fenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <functional>
#include <iterator>
#include <memory>

namespace {

// Applies the language and then lets the pending events run, so a check right after this call
// already sees the new texts.
void sprache(Sprache s) {
    spracheAnwenden(s);
    // The windows hear of it through posted events.
    QCoreApplication::processEvents();
}

// Every text a window shows of its own: title, menus, actions, buttons, labels, group titles and
// tooltips. Values in fields and the data overview's text are not among them.
QStringList texte(const QWidget& fenster) {
    // The title comes first. Each child widget then adds its tooltip, plus the caption its type
    // carries: a button's text, a label's text, or a group's or menu's title. The order follows
    // findChildren, so two calls on an unchanged window give equal lists, which the comparison
    // after switching back relies on.
    QStringList t{fenster.windowTitle()};
    for (const QWidget* w : fenster.findChildren<QWidget*>()) {
        t << w->toolTip();
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) t << b->text();
        if (const auto* l = qobject_cast<const QLabel*>(w)) t << l->text();
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) t << g->title();
        if (const auto* m = qobject_cast<const QMenu*>(w)) t << m->title();
    }
    // Actions are gathered separately because menus and toolbars show them without owning a widget
    // of their own.
    for (const QAction* a : fenster.findChildren<QAction*>()) t << a->text() << a->toolTip();
    // Widgets without a tooltip or caption add empty strings, and these are dropped so they cannot
    // shift a comparison.
    t.removeAll(QString());
    return t;
}

// Words and letters that give German away.
const char* const DEUTSCH[] = {
    "Dreieck",    "Punkt",   "Kreis", "Ende",    "Übernehmen", "Druck",   "Befehl", "Zeichnung",
    "Zoomfaktor", "Hinweis", "Autor", "opieren", "eichnen",    "Kosinus", "Berühr", " und ",
    "ä",          "ö",       "ü",     "ß",       "Ä",          "Ö",       "Ü"};

// Each gathered text is searched for every entry of DEUTSCH as a substring. The spaces around
// “und” keep English words such as “found” from matching. A failure reports the window's object
// name with the offending text.
void keinDeutsch(const QWidget& fenster) {
    for (const QString& t : texte(fenster))
        for (const char* wort : DEUTSCH)
            QVERIFY2(!t.contains(QString::fromUtf8(wort)),
                     qPrintable(fenster.objectName() + QStringLiteral(": ") + t));
}

// What the menu bar shows: every menu's title, every entry's caption and status tip.
QStringList menueTexte(const QMainWindow& w) {
    QStringList t;
    // findChildren searches recursively, so submenus are included along with the top-level menus.
    for (const QMenu* m : w.menuBar()->findChildren<QMenu*>()) {
        t << m->title();
        for (const QAction* a : m->actions())
            if (!a->isSeparator()) t << a->text() << a->statusTip();
    }
    t.removeAll(QString());
    return t;
}

void menueOhneDeutsch(const QMainWindow& w) {
    const QStringList t = menueTexte(w);
    // The count guards against a menu bar that came out empty or half built, where the loop below
    // would pass without checking anything.
    QVERIFY2(t.size() > 300, qPrintable(QString::number(t.size())));
    for (const QString& text : t)
        for (const char* wort : DEUTSCH)
            QVERIFY2(!text.contains(QString::fromUtf8(wort)), qPrintable(text));
}

} // namespace

// Every test starts in English with an empty recorder, and the suite ends back in German.
class TestFensterEnglisch : public QObject {
    Q_OBJECT

  private:
    // Handed to the windows under test. Its texte and gefragt lists hold the messages shown and
    // the questions asked, and the tests compare those against the expected English wording.
    FensterAufzeichner meldungen;

  private slots:
    // Runs before each test. Clearing the recorder keeps one test's messages out of the next
    // test's comparison.
    void init() {
        sprache(Sprache::Englisch);
        meldungen.texte.clear();
        meldungen.gefragt.clear();
    }
    // Leaves the program in German after the last test, whatever language that test switched to.
    void cleanupTestCase() { sprache(Sprache::Deutsch); }

    // The menu bar in English: the table's captions, the status tips built from them, the
    // window's own menus; undo keeps naming its step.
    void hauptmenueEnglisch() {
        Hauptfenster w(&meldungen);
        // The captions are compared exactly, so the leading and trailing spaces of “Select
        // EVERYTHING” are part of the expectation.
        const struct {
            Kennung k;
            const char* text;
        } faelle[] = {
            {Kennung::mnuFeuerK, "Nine-point circle"},
            {Kennung::mnuAlles, "   Select EVERYTHING "},
            {Kennung::mnuBildExport, "Export picture…"},
            {Kennung::mnuSpiekP, "Spieker centre"},
            {Kennung::mnuEnde, "Quit"},
        };
        for (const auto& f : faelle) QCOMPARE(w.aktion(f.k)->text(), QString::fromUtf8(f.text));
        QCOMPARE(w.menue(Kennung::mnuDatei)->title(), QStringLiteral("File"));
        QCOMPARE(w.menue(Kennung::mnuKreise)->title(), QStringLiteral("Circles"));
        // The status tip is built from the captions “Euler line” and “Draw”, so it follows the
        // language together with them.
        QCOMPARE(w.aktion(Kennung::mnuEulerG)->statusTip(),
                 QStringLiteral("Includes “Euler line” in the next “Draw”, or leaves it out "
                                "again."));
        QCOMPARE(w.findChild<QMenu*>(QStringLiteral("mnuSprache"))->title(),
                 QStringLiteral("Language"));
        QVERIFY(w.findChild<QAction*>(QStringLiteral("mnuSpracheEn"))->isChecked());
        menueOhneDeutsch(w);

        // Triggering a selection entry creates an undoable step, which gives the undo entry a step
        // name to show after its prefix.
        w.aktion(Kennung::mnuEulerG)->trigger();
        QCOMPARE(w.aktion(Kennung::mnuRückgängig)->text().left(6), QStringLiteral("Undo: "));
        // The same undo entry changes its prefix after the switch, so its caption is rebuilt on a
        // language change rather than fixed when the step was made.
        sprache(Sprache::Deutsch);
        QVERIFY(
            w.aktion(Kennung::mnuRückgängig)->text().startsWith(QStringLiteral("Rückgängig: ")));
        QVERIFY(w.findChild<QAction*>(QStringLiteral("mnuSpracheDe"))->isChecked());
    }

    // "Sprache" switches the running program, remembers the choice, and back in German every
    // caption is as before.
    void spracheUeberDasMenue() {
        // This test sets German itself, overriding init, because it starts from the German menus.
        sprache(Sprache::Deutsch);
        Hauptfenster w(&meldungen);
        const QStringList deutsch = menueTexte(w);
        QCOMPARE(w.menue(Kennung::mnuDatei)->title(), QStringLiteral("Datei"));
        QCOMPARE(w.aktion(Kennung::mnuFeuerK)->text(), QStringLiteral("Feuerbachkreis"));

        // The language menu is used here instead of sprache(), and processEvents delivers the
        // events that the switch posts.
        w.findChild<QAction*>(QStringLiteral("mnuSpracheEn"))->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(gewaehlteSprache(), Sprache::Englisch);
        QCOMPARE(w.menue(Kennung::mnuDatei)->title(), QStringLiteral("File"));
        QCOMPARE(w.aktion(Kennung::mnuFeuerK)->text(), QStringLiteral("Nine-point circle"));
        QCOMPARE(w.findChild<QAction*>(QStringLiteral("mnuStellen15"))->text(),
                 QStringLiteral("all (15)"));
        menueOhneDeutsch(w);

        w.findChild<QAction*>(QStringLiteral("mnuSpracheDe"))->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(gewaehlteSprache(), Sprache::Deutsch);
        QCOMPARE(menueTexte(w), deutsch);
    }

    // The picture's legends and the names of the hit list follow the language; the German
    // picture keeps its German.
    void bildEnglisch() {
        FensterAttrappe haupt;
        // A right triangle with vertices (0,0), (4,0) and (0,3).
        QVERIFY(haupt.dreieck("0", "0", "4", "0", "0", "3"));
        // A 320×200 view, fitted to the triangle by MinMax.
        Ansicht v{320, 200};
        v.MinMax(haupt.z.dreieck);
        Auswahl a = Auswahl::Start();
        a.setze(Kennung::mnuEulerG, true);
        a.setze(Kennung::mnuFeuerK, true);
        a.setze(Kennung::mnuTexte, true);
        // The drawing is built only once. The svg and namen lambdas render it anew on each call,
        // so the German checks below prove that legends and names are chosen at render time, not
        // when zg was made.
        const Zeichnung zg{v, haupt.z, a};
        const auto svg = [&] {
            QBuffer puffer;
            puffer.open(QIODevice::WriteOnly);
            SvgSchreiben(puffer, zg);
            return QString::fromUtf8(puffer.data());
        };
        const auto namen = [&] {
            Bild bild(320, 200);
            Zeichenflaeche f(bild);
            // The hit list passed in collects one named entry per drawn object, and namen reads
            // those names.
            Darstellen(f, zg, &bild.treffer());
            QStringList n;
            for (const Treffer& e : bild.treffer().eintraege()) n << e.name;
            return n;
        };
        const QString englisch = svg();
        QVERIFY(englisch.contains(QStringLiteral("Euler line H-F-S-M")));
        QVERIFY(englisch.contains(QStringLiteral("Nine-point circle")));
        QVERIFY(!englisch.contains(QStringLiteral("Eulersche")));
        const QStringList treffer = namen();
        for (const char* n : {"Vertex A", "Side c", "Circumcircle", "Euler line", "Centroid"})
            QVERIFY2(treffer.contains(QString::fromUtf8(n)), n);
        // The tooltips and the right click find the vertices by their name in either language.
        QCOMPARE(EckeDesTreffers(QStringLiteral("Vertex B")), QChar(u'B'));
        // While English is on, the German name gives a null character, so the lookup follows the
        // current language.
        QVERIFY(EckeDesTreffers(QStringLiteral("Ecke B")).isNull());

        sprache(Sprache::Deutsch);
        QVERIFY(svg().contains(QStringLiteral("Eulersche Gerade H-F-S-M")));
        QVERIFY(svg().contains(QStringLiteral("Feuerbachkreis (9-Punkte)")));
        for (const char* n : {"Ecke A", "Seite c", "Umkreis", "Eulersche Gerade", "Schwerpunkt"})
            QVERIFY2(namen().contains(QString::fromUtf8(n)), n);
        QCOMPARE(EckeDesTreffers(QStringLiteral("Ecke C")), QChar(u'C'));
    }

    void fensterZeigenEnglisch() {
        FensterAttrappe haupt;
        QVERIFY(haupt.dreieck("0", "0", "4", "0", "0", "3"));
        // Factories defer the construction to the loop, so each window exists only for its own
        // iteration and is deleted before the next one is built.
        const struct {
            std::function<QWidget*()> bauen;
            const char* titel;
        } faelle[] = {
            {[&] { return new DatenFenster(haupt.z, false, meldungen, nullptr); }, "Triangle data"},
            {[&] { return new ZoomFenster(1, '.', meldungen); }, "Drawing"},
            {[] { return new HinweiseFenster(QStringLiteral("/gibt/es/nicht.rtf")); }, "Notes"},
            {[] { return new AutorFenster; }, "Author"},
            {[&] { return new DreieckWechseln(haupt); }, "Change triangle"},
            {[&] { return new PunktFenster(haupt); }, "Set any point"},
            {[&] { return new TriLinFenster(haupt); }, "Trilinear -> Cartesian"},
        };
        for (const auto& f : faelle) {
            const std::unique_ptr<QWidget> fenster(f.bauen());
            QCOMPARE(fenster->windowTitle(), QString::fromUtf8(f.titel));
            keinDeutsch(*fenster);
        }
        Hauptfenster w(&meldungen);
        // “[*]” is the placeholder Qt replaces with the modified marker, so the title keeps it in
        // every language.
        QCOMPARE(w.windowTitle(), QStringLiteral("Untitled[*] – ORTHOLUX"));
    }

    // The messages of the windows, of the computation and of printing reach the user in English.
    void meldungenAufEnglisch() {
        Hauptfenster w(&meldungen);
        const struct {
            std::function<void()> tun;
            const char* meldung;
        } faelle[] = {
            {[&] {
                 // All six coordinates at 0 give three coincident points.
                 for (Hauptfeld f : {Hauptfeld::txtxA, Hauptfeld::txtyA, Hauptfeld::txtxB,
                                     Hauptfeld::txtyB, Hauptfeld::txtxC, Hauptfeld::txtyC})
                     w.feld(f)->setText(QStringLiteral("0"));
                 w.cmdZeichnen_Click();
             },
             "These points do not form a triangle!"},
            {[&] {
                 // The cases run in order on the same window. Starting from all zeros, setting
                 // only xB and yC yields (0,0), (4,0), (0,3), a valid triangle for the trilinear
                 // window.
                 w.feld(Hauptfeld::txtxB)->setText(QStringLiteral("4"));
                 w.feld(Hauptfeld::txtyC)->setText(QStringLiteral("3"));
                 w.cmdZeichnen_Click();
                 TriLinFenster t(w);
                 for (TriLinFeld f :
                      {TriLinFeld::txtTria, TriLinFeld::txtTrib, TriLinFeld::txtTric})
                     t.feld(f)->setText(QStringLiteral("0"));
                 // Trilinear coordinates 0:0:0 name no point.
                 t.cmdÜbernK_Click();
             },
             "No point found with these trilinear coordinates!"},
            {[&] {
                 ZoomFenster z(1, '.', meldungen);
                 z.txtZoom()->setText(QStringLiteral("-1"));
                 z.cmdZoomOK_Click();
             },
             "The zoom factor must be a positive number up to 3.4E+38."},
            {[&] { DruckProg(QStringLiteral("Text"), nullptr, meldungen); },
             "The window cannot be printed. No printer has been set up. Instead, you can save "
             "the data overview as text or CSV with “File” → “Export data overview…” in the main "
             "window."},
        };
        for (const auto& f : faelle) {
            meldungen.texte.clear();
            f.tun();
            // Each case must produce exactly one message, and it must be the English one.
            QCOMPARE(meldungen.texte, std::vector<std::string>{f.meldung});
        }
        // The drawing in the cases marked the document changed. Closing is refused, and the save
        // question it put through the recorder names “Untitled” in English.
        QVERIFY(w.dokument().geaendert());
        QVERIFY(!w.dokument().schliessenErlaubt());
        QCOMPARE(meldungen.gefragt, std::vector<std::string>{"Save the changes to “Untitled”?"});
    }

    void frageMitEnglischenKnoepfen() {
        QStringList knoepfe;
        QString frage;
        // A zero timer fires once the message box's own event loop is running. It records the
        // question and the button captions, then presses the escape button to close the box.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            frage = box->text();
            for (QAbstractButton* k : box->buttons()) knoepfe << k->text();
            box->escapeButton()->click();
        });
        MeldungsBox box;
        // The escape button answers with cancel.
        QCOMPARE(box.fragen("Save?"), FensterMeldungen::Antwort::Abbrechen);
        QCOMPARE(frage, QStringLiteral("Save?"));
        // Sorting removes the platform-dependent order in which QMessageBox lays out its buttons.
        knoepfe.sort();
        QCOMPARE(knoepfe, (QStringList{"Cancel", "Discard", "Save"}));
    }

    // Open windows follow a change of the language at once; the data overview keeps its numbers,
    // and back in German every text is as before.
    void sprachwechselErreichtOffeneFenster() {
        // The windows are opened in German, and their texts are captured before any switch.
        sprache(Sprache::Deutsch);
        Hauptfenster w(&meldungen);
        w.feld(Hauptfeld::txtxB)->setText(QStringLiteral("4"));
        w.feld(Hauptfeld::txtyC)->setText(QStringLiteral("3"));
        // Drawing gives the data window numbers to show.
        w.cmdZeichnen_Click();
        DatenFenster daten(w.zustand(), false, meldungen, nullptr);
        DreieckWechseln wechseln(w);
        PunktFenster punkt(w);
        TriLinFenster triLin(w);
        const QWidget* fenster[] = {&w, &daten, &wechseln, &punkt, &triLin};
        std::vector<QStringList> deutsch;
        for (const QWidget* f : fenster) deutsch.push_back(texte(*f));
        const QString deutscheDaten = daten.txtDaten()->toPlainText();
        // The centre at index 2 serves as a sample of the centre names that the switch must also
        // reach.
        const EtcZentrum& umkreis = EtcZentren()[2];
        QCOMPARE(EtcAnzeigename(umkreis), QStringLiteral("Umkreismittelpunkt"));

        sprache(Sprache::Englisch);
        QCOMPARE(w.windowTitle(), QStringLiteral("Untitled[*] – ORTHOLUX"));
        // The main window is checked only by its title here; the remaining four windows must lose
        // all German.
        for (const QWidget* f : {fenster[1], fenster[2], fenster[3], fenster[4]}) keinDeutsch(*f);
        // The overview text is regenerated for the current state in English, so its content still
        // matches what DatenText produces from the same state.
        QCOMPARE(daten.txtDaten()->toPlainText(),
                 QString::fromStdString(DatenText(w.zustand(), false)));
        QVERIFY(daten.txtDaten()->toPlainText().startsWith(QStringLiteral("TRIANGLE DATA:")));
        QCOMPARE(daten.DatenText(), daten.txtDaten()->toPlainText());
        QCOMPARE(EtcAnzeigename(umkreis), QStringLiteral("CIRCUMCENTER"));

        sprache(Sprache::Deutsch);
        // Compared index by index with the snapshot, so every window must show the same texts in
        // the same order as before.
        for (size_t i = 0; i < std::size(fenster); ++i) QCOMPARE(texte(*fenster[i]), deutsch[i]);
        QCOMPARE(daten.txtDaten()->toPlainText(), deutscheDaten);
        // Switching back and forth must not raise any message.
        QVERIFY(meldungen.texte.empty());
    }
};

int main(int argc, char** argv) {
    // The language menu writes the settings: into a folder of the test's own, not the user's.
    QTemporaryDir einstellungen;
    // Set before QApplication exists, so the settings written by the language menu land in the
    // temporary folder.
    qputenv("XDG_CONFIG_HOME", einstellungen.path().toLocal8Bit());
    QApplication app(argc, argv);
    // Set after QApplication, which on Unix takes the locale from the environment. Numbers read or
    // written through the C library then use a decimal point whatever the machine's locale.
    std::setlocale(LC_NUMERIC, "C");
    TestFensterEnglisch t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_fenster_englisch.moc"
