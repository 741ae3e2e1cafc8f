/*
 * Checks the main window's undo and redo history. Each test builds its own Hauptfenster, which
 * reports its messages to a FensterAufzeichner. The test changes the triangle through fields,
 * option buttons, menu actions or the DreieckWechseln tool window. It then triggers the undo and
 * redo actions and compares field texts, the shown mode, the figure and the picture bitmap against
 * what they were. The history is read through w.stapel(): the tests expect its index to be 0 right
 * after a figure is opened, and to rise by one for each change. init clears the recorded messages
 * before every slot, so each test sees only the messages it caused.
 */
#include "fenster_aufzeichner.h"
#include "ui/hauptfenster.h"
#include "ui/werkzeug_fenster.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <vector>

namespace {

using F = Hauptfeld;

// The macro ORTHOLUX_HAUPTFELDER expands each field name n into F::n, so this array lists every
// Hauptfeld in the macro's order. A field added to the macro is therefore compared by alleTexte
// without touching this file.
constexpr F ALLE_FELDER[] = {
#define ORTHOLUX_FELD(n) F::n,
    ORTHOLUX_HAUPTFELDER(ORTHOLUX_FELD)
#undef ORTHOLUX_FELD
};
// The six corner coordinates in the order xA, yA, xB, yB, xC, yC. After redo the tests compare
// only these and txtRHof, not every field text.
constexpr F ECKEN[] = {F::txtxA, F::txtyA, F::txtxB, F::txtyB, F::txtxC, F::txtyC};

// Only sets the text, converted from UTF-8. QLineEdit::setText emits no editingFinished, so the
// text counts only at the next drawing, or when the signal is emitted by hand as the "Eingabe in
// xB" row does.
void setze(Hauptfenster& w, F f, const char* text) {
    w.feld(f)->setText(QString::fromUtf8(text));
}

// The right triangle (0,0), (4,0), (0,3), typed and drawn.
void rechtwinklig(Hauptfenster& w) {
    setze(w, F::txtxB, "4");
    setze(w, F::txtyC, "3");
    w.cmdZeichnen_Click();
}

// The same triangle opened as a figure: drawn, with no history before it.
void rechtwinkligGeoeffnet(Hauptfenster& w) {
    // Only xB and yC are filled; figurOeffnen loads and draws the figure. rundreise then expects
    // undo to be disabled, so opening puts no step on the history.
    Figur f;
    f.eingabe.xB = "4";
    f.eingabe.yC = "3";
    w.figurOeffnen(f);
}

// The same figure but for the texts a computation writes into fields its mode does not read.
bool gleicheFigur(const Figur& a, const Figur& b) {
    // Figur's own operator== compares everything and is used after undo. This looser check, used
    // after redo, replaces the full input comparison with GleicheEingabe and adds selection, zoom
    // and etc.
    return GleicheEingabe(a.eingabe, b.eingabe) && a.auswahl == b.auswahl && a.zoom == b.zoom &&
           a.etc == b.etc;
}

void oft(QAction* a, int n) {
    for (int i = 0; i < n; ++i) a->trigger();
}

// Texts of the fields from von up to but not including bis, in array order, so two lists compare
// position by position.
QStringList texte(Hauptfenster& w, const F* von, const F* bis) {
    QStringList t;
    for (const F* f = von; f != bis; ++f) t << w.feld(*f)->text();
    return t;
}
QStringList alleTexte(Hauptfenster& w) {
    return texte(w, std::begin(ALLE_FELDER), std::end(ALLE_FELDER));
}
QStringList ecken(Hauptfenster& w) {
    return texte(w, std::begin(ECKEN), std::end(ECKEN));
}

// The mode as the option buttons and the open fields show it.
bool zeigtModus(Hauptfenster& w, Eingabemodus m) {
    const char* knopf = m == Eingabemodus::Punkte   ? "optPkte"
                        : m == Eingabemodus::Seiten ? "optSeit"
                                                    : "optWink";
    return w.findChild<QRadioButton*>(QString::fromLatin1(knopf))->isChecked() &&
           w.felder().modus == m && w.feld(F::txtxA)->isReadOnly() == (m != Eingabemodus::Punkte) &&
           w.feld(F::txtaa)->isReadOnly() == (m != Eingabemodus::Seiten) &&
           w.feld(F::txtAlpha)->isReadOnly() == (m != Eingabemodus::Winkel);
}

QImage bild(Hauptfenster& w) {
    // QImage is implicitly shared; copy() makes an independent image, so later drawing into the
    // window's bitmap cannot alter a saved picture.
    return w.bild().bitmap().copy();
}

// The picture holds exactly the present triangle's drawing, nothing left of another.
bool zeigtNurDenStand(Hauptfenster& w) {
    // Keeps the shown picture, clears the bitmap, and redraws the present state with Darstellen.
    // Anything left in the picture from an earlier triangle is gone after the clear, so the
    // comparison fails. As a side effect, the window is left holding the freshly drawn picture.
    const QImage jetzt = bild(w);
    w.bild().loeschen();
    w.Darstellen();
    return bild(w) == jetzt;
}

QAction* zurueck(Hauptfenster& w) {
    // Tests go through the actions rather than rueckgaengig/wiederholen wherever the actions'
    // enabled state or text is also checked.
    return w.aktion(Kennung::mnuRückgängig);
}
QAction* vor(Hauptfenster& w) {
    return w.aktion(Kennung::mnuWiederholen);
}

void mittendreieck(Hauptfenster& w, bool zeichnen) {
    // Opens the DreieckWechseln tool window on w and chooses optMittD. It then either copies the
    // triangle into the main window or copies and draws it; both rows expect a change to the
    // figure.
    DreieckWechseln d(w);
    d.option(DreieckWahl::optMittD)->setChecked(true);
    if (zeichnen)
        d.cmdCopZei_Click();
    else
        d.cmdCopy_Click();
}

} // namespace

// QtTest runs the slots in declaration order, and each slot creates its own window, so no slot
// depends on another's history.
class TestVerlauf : public QObject {
    Q_OBJECT

  private:
    // Collects the messages the window would show the user; most tests require it to be empty at
    // the end.
    FensterAufzeichner meldungen;

  private slots:
    void init() { meldungen.texte.clear(); }

    void menueBearbeiten() {
        Hauptfenster w(&meldungen);
        QMenu* m = w.menue(Kennung::mnuBearbeiten);
        QVERIFY(m);
        QCOMPARE(m->title(), QStringLiteral("Bearbeiten"));
        // QList comparison is ordered, so the menu must hold exactly undo, redo and copy picture,
        // in that order, with nothing else.
        QCOMPARE(m->actions(),
                 QList<QAction*>({zurueck(w), vor(w), w.aktion(Kennung::mnuBildKopieren)}));
        QCOMPARE(zurueck(w)->text(), QStringLiteral("Rückgängig"));
        QCOMPARE(vor(w)->text(), QStringLiteral("Wiederholen"));
        QCOMPARE(zurueck(w)->shortcuts(),
                 QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Z)}));
        QCOMPARE(vor(w)->shortcuts(),
                 QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Y),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
        QVERIFY(!zurueck(w)->isCheckable());
    }

    // Each change of the triangle, undone and redone: the fields, the mode and the picture of
    // the step before come back exactly; redone, the change is drawn alone.
    void rundreise_data() {
        // aendern is applied to a freshly opened right triangle; modus is the mode expected after
        // redo, stored as an int.
        QTest::addColumn<std::function<void(Hauptfenster&)>>("aendern");
        QTest::addColumn<int>("modus");
        using Fn = std::function<void(Hauptfenster&)>;
        auto zeile = [](const char* name, Eingabemodus m, Fn f) {
            QTest::newRow(name) << f << static_cast<int>(m);
        };
        zeile("vertex", Eingabemodus::Punkte, [](Hauptfenster& w) {
            // Decimal input uses a comma, as typed in the fields.
            setze(w, F::txtxB, "6,5");
            setze(w, F::txtyA, "-1");
            w.cmdZeichnen_Click();
        });
        zeile("sides", Eingabemodus::Seiten, [](Hauptfenster& w) {
            // The mode switch is itself a step, so this row leaves the history at index 2, not 1.
            w.optSeit_Click();
            setze(w, F::txtaa, "5");
            setze(w, F::txtbb, "5");
            setze(w, F::txtcc, "6");
            w.cmdZeichnen_Click();
        });
        zeile("angles", Eingabemodus::Winkel, [](Hauptfenster& w) {
            w.optWink_Click();
            setze(w, F::txtAlpha, "50");
            setze(w, F::txtBeta, "60");
            w.cmdZeichnen_Click();
        });
        zeile("r", Eingabemodus::Punkte, [](Hauptfenster& w) {
            // The check mark is set on the action before txtRHof is typed, so this row too yields
            // more than one step.
            w.aktion(Kennung::mnuHofRP)->setChecked(true);
            setze(w, F::txtRHof, "0,5");
            w.cmdZeichnen_Click();
        });
        zeile("copy", Eingabemodus::Punkte, [](Hauptfenster& w) { mittendreieck(w, false); });
        zeile("copy and draw", Eingabemodus::Punkte,
              [](Hauptfenster& w) { mittendreieck(w, true); });
    }
    void rundreise() {
        QFETCH(std::function<void(Hauptfenster&)>, aendern);
        QFETCH(int, modus);
        Hauptfenster w(&meldungen);
        // Starts from an opened figure so the history is empty and index 0.
        rechtwinkligGeoeffnet(w);
        QVERIFY(!zurueck(w)->isEnabled());
        const QStringList vorher = alleTexte(w);
        const QImage bildVorher = bild(w);

        aendern(w);
        // A mode switch or a check mark before the input is a step of its own.
        const int schritte = w.stapel().index();
        QVERIFY(schritte >= 1);
        QVERIFY(zurueck(w)->isEnabled());
        QVERIFY(!vor(w)->isEnabled());
        // Saved for the comparison after redo, where derived field texts are not compared.
        const QStringList eckenNachher = ecken(w);
        const QString rNachher = w.feld(F::txtRHof)->text();
        const Figur nachher = w.figur();

        // Undoing exactly as many times as there are steps returns to index 0. All field texts,
        // the Punkte mode and the picture, pixel for pixel, must match the opened state.
        oft(zurueck(w), schritte);
        QCOMPARE(alleTexte(w), vorher);
        QVERIFY(zeigtModus(w, Eingabemodus::Punkte));
        QVERIFY(bild(w) == bildVorher);
        QVERIFY(!zurueck(w)->isEnabled());
        QVERIFY(vor(w)->isEnabled());

        oft(vor(w), schritte);
        QCOMPARE(ecken(w), eckenNachher);
        QCOMPARE(w.feld(F::txtRHof)->text(), rNachher);
        QVERIFY(gleicheFigur(w.figur(), nachher));
        QVERIFY(zeigtModus(w, static_cast<Eingabemodus>(modus)));
        // The picture must differ from the start, proving redo redrew it; zeigtNurDenStand proves
        // nothing of the undone state is left in it.
        QVERIFY(bild(w) != bildVorher);
        QVERIFY(zeigtNurDenStand(w));
        QVERIFY(zurueck(w)->isEnabled());
        QVERIFY(!vor(w)->isEnabled());
        QVERIFY(meldungen.texte.empty());
    }

    // What makes a step and what does not, and the entries' state after each action.
    void schritteUndEintraege() {
        Hauptfenster w(&meldungen);
        using Fn = std::function<void()>;
        // Returns a step that types B's x and C's coordinates and draws. The defaults xC = 0 and
        // yC = 3 with A at the origin give the triangle (0,0), (xB,0), (0,3).
        auto zeichne = [&](const char* xB, const char* xC = "0", const char* yC = "3") {
            return [&w, xB, xC, yC] {
                setze(w, F::txtxB, xB);
                setze(w, F::txtxC, xC);
                setze(w, F::txtyC, yC);
                w.cmdZeichnen_Click();
            };
        };
        const Fn undo = [&] { w.rueckgaengig(); }, redo = [&] { w.wiederholen(); };
        // Each row gives an action, the expected enabled state of undo and redo, the stack index,
        // and xB's text afterwards. Rows run in order, each on the state the previous one left.
        const struct {
            const char* was;
            Fn tun;
            bool zurueck, vor;
            int schritte;
            const char* xB;
        } faelle[] = {
            {"start", [] {}, false, false, 0, "0"},
            {"typed and drawn: a step", zeichne("4"), true, false, 1, "4"},
            {"unchanged input", zeichne("4"), true, false, 1, "4"},
            {"a change", zeichne("6"), true, false, 2, "6"},
            {"no triangle: still what was typed", zeichne("6", "12", "0"), true, false, 3, "6"},
            {"back to the triangle", zeichne("6"), true, false, 4, "6"},
            {"undo", undo, true, true, 3, "6"},
            {"undo", undo, true, true, 2, "6"},
            {"undo", undo, true, true, 1, "4"},
            {"unchanged input keeps redo", zeichne("4"), true, true, 1, "4"},
            {"redo", redo, true, true, 2, "6"},
            {"undo again", undo, true, true, 1, "4"},
            {"a new change drops redo", zeichne("7"), true, false, 2, "7"},
            {"undo goes to the step before it", undo, true, true, 1, "4"},
            {"switching the mode is a step", [&] { w.optSeit_Click(); }, true, false, 2, "4"},
            {"undone, the mode is back", undo, true, true, 1, "4"},
            {"undo to the start", undo, false, true, 0, "0"},
            {"undo at the start", undo, false, true, 0, "0"},
        };
        // Trace: rows 2 to 6 reach index 4, the collinear input (0,0), (6,0), (12,0) still
        // counting as a step. Three undos land on index 1 with xB "4". Retyping "4" adds nothing
        // and keeps redo. Typing "7" after an undo drops redo. The final undos reach index 0 with
        // xB "0", and one more undo changes nothing.
        for (const auto& f : faelle) {
            f.tun();
            QVERIFY2(zurueck(w)->isEnabled() == f.zurueck, f.was);
            QVERIFY2(vor(w)->isEnabled() == f.vor, f.was);
            QVERIFY2(w.stapel().index() == f.schritte, f.was);
            QVERIFY2(w.feld(F::txtxB)->text() == QLatin1String(f.xB), f.was);
        }
        QVERIFY(zeigtModus(w, Eingabemodus::Punkte));
        // The one rejected drawing said so once; undo and redo through it said nothing.
        QCOMPARE(meldungen.texte.size(), size_t{1});
    }

    // Each kind of change is one step with its name, undone and redone as a whole.
    void jedeAenderungEinSchritt_data() {
        QTest::addColumn<std::function<void(Hauptfenster&)>>("aendern");
        // name is both the row name and the expected suffix of the undo and redo action texts.
        QTest::addColumn<QString>("name");
        using Fn = std::function<void(Hauptfenster&)>;
        auto zeile = [](const char* name, Fn f) {
            QTest::newRow(name) << f << QString::fromUtf8(name);
        };
        zeile("„Höhen“ einschalten", [](Hauptfenster& w) { w.menueKlick(Kennung::mnuHöhen); });
        zeile("„Umkreis“ ausschalten",
              [](Hauptfenster& w) { w.findChild<QCheckBox*>("chkUmkreis")->click(); });
        zeile("ALLES auswählen", [](Hauptfenster& w) { w.menueKlick(Kennung::mnuAlles); });
        zeile("X(20) zeichnen", [](Hauptfenster& w) { w.setzeEtcNummern({20}); });
        zeile("Eingabe über Seiten", [](Hauptfenster& w) { w.optSeit_Click(); });
        zeile("Zoomfaktor", [](Hauptfenster& w) { w.zoomSetzen(2); });
        zeile("Eingabe in xB", [](Hauptfenster& w) {
            setze(w, F::txtxB, "5");
            // Emitted by hand because setText does not emit it; the edit becomes a step without
            // pressing "Zeichnen".
            emit w.feld(F::txtxB)->editingFinished();
        });
        zeile("Dreieck übernehmen", [](Hauptfenster& w) { mittendreieck(w, false); });
    }
    void jedeAenderungEinSchritt() {
        QFETCH(std::function<void(Hauptfenster&)>, aendern);
        QFETCH(QString, name);
        Hauptfenster w(&meldungen);
        rechtwinkligGeoeffnet(w);
        const Figur vorher = w.figur();
        const QImage bildVorher = bild(w);
        aendern(w);
        const Figur nachher = w.figur();
        // The change must alter the figure, and must make exactly one step whose name appears
        // after "Rückgängig: ".
        QVERIFY(!(nachher == vorher));
        QCOMPARE(w.stapel().index(), 1);
        QCOMPARE(zurueck(w)->text(), QStringLiteral("Rückgängig: ") + name);
        zurueck(w)->trigger();
        QVERIFY(w.figur() == vorher);
        QVERIFY(bild(w) == bildVorher);
        // After the undo the history is back at the state marked clean when the figure was opened.
        QVERIFY(w.stapel().isClean());
        QCOMPARE(vor(w)->text(), QStringLiteral("Wiederholen: ") + name);
        vor(w)->trigger();
        QVERIFY(gleicheFigur(w.figur(), nachher));
        QVERIFY(zeigtNurDenStand(w));
        QVERIFY(meldungen.texte.empty());
    }

    // With "Drucken" checked, "Zeichnen" prints; undo and redo never do.
    void rueckgaengigDrucktNicht() {
        Hauptfenster w(&meldungen);
        int gedruckt = 0;
        // The print hook is replaced by a counter. After "Drucken" is clicked in the menu, each
        // "Zeichnen" counts once; the three undos and three redos must add nothing and end on xB =
        // 6 again.
        w.haken.drucken = [&] { ++gedruckt; };
        w.menueKlick(Kennung::mnuDrucken);
        rechtwinklig(w);
        QCOMPARE(gedruckt, 1);
        setze(w, F::txtxB, "6");
        w.cmdZeichnen_Click();
        QCOMPARE(gedruckt, 2);
        oft(zurueck(w), 3);
        oft(vor(w), 3);
        QCOMPARE(gedruckt, 2);
        QCOMPARE(w.feld(F::txtxB)->text(), QStringLiteral("6"));
    }

    // A long session: at least 100 steps go back to the first triangle.
    void hundertSchritte() {
        Hauptfenster w(&meldungen);
        rechtwinkligGeoeffnet(w);
        const QImage erstes = bild(w);
        for (int i = 1; i <= 250; ++i) {
            // Drawings i = 1..250 type xB = 5..254, each a different input. The temporary
            // QByteArray lives until setze returns.
            setze(w, F::txtxB, QByteArray::number(4 + i).constData());
            w.cmdZeichnen_Click();
        }
        int n = 0;
        while (zurueck(w)->isEnabled()) {
            zurueck(w)->trigger();
            ++n;
        }
        // Only 200 undos are possible. Trace: the last input is xB = 254, and 254 − 200 = 54 is
        // the input of drawing i = 50. The opened triangle with xB = 4 is no longer reachable,
        // which is why the picture must differ from erstes.
        QCOMPARE(n, 200);
        QCOMPARE(w.feld(F::txtxB)->text(), QString::number(254 - n));
        QVERIFY(zeigtNurDenStand(w));
        // Walking all 200 steps forward and back again must still leave a picture with no traces
        // of other states.
        oft(vor(w), 200);
        oft(zurueck(w), 200);
        QVERIFY(zeigtNurDenStand(w));
        QVERIFY(bild(w) != erstes);
    }

    // The keys work wherever the focus is, a text field included.
    void kuerzel() {
        // The window must be shown and active for QTest::keySequence to reach the window's
        // shortcuts.
        Hauptfenster w(&meldungen);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        rechtwinklig(w);
        for (const char* xB : {"5", "6"}) {
            setze(w, F::txtxB, xB);
            w.cmdZeichnen_Click();
        }
        const struct {
            QKeySequence taste;
            QWidget* ziel;
            const char* xB;
        } faelle[] = {
            {QKeySequence(Qt::CTRL | Qt::Key_Z), &w, "5"},
            {QKeySequence(Qt::CTRL | Qt::Key_Z), w.feld(F::txtxA), "4"},
            {QKeySequence(Qt::CTRL | Qt::Key_Z), w.feld(F::txtxA), "0"},
            {QKeySequence(Qt::CTRL | Qt::Key_Y), &w, "4"},
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), w.feld(F::txtyC), "5"},
            {QKeySequence(Qt::CTRL | Qt::Key_Z), w.feld(F::txtRu), "4"},
            {QKeySequence(Qt::CTRL | Qt::Key_Y), w.feld(F::txtRHof), "5"},
        };
        // Trace from the history 4, 5, 6. Ctrl+Z gives 5, then 4, then 0, the start before the
        // first drawing. Ctrl+Y and Ctrl+Shift+Z give 4, then 5. The last two rows step back to 4
        // and forward to 5 again. The focus sits in line edits, which by default take Ctrl+Z for
        // their own text undo. The failure message names the key and the focused widget.
        for (const auto& f : faelle) {
            f.ziel->setFocus();
            QTest::keySequence(f.ziel, f.taste);
            QVERIFY2(w.feld(F::txtxB)->text() == QLatin1String(f.xB),
                     qPrintable(f.taste.toString() + QLatin1Char(' ') + f.ziel->objectName()));
        }
        QVERIFY(meldungen.texte.empty());
    }
};

// Creates the application object and runs every slot of TestVerlauf.
QTEST_MAIN(TestVerlauf)
#include "tst_verlauf.moc"
