// Documents in the main window: the Datei menu, opening and saving, bad files, the title and its
// change mark, the question before closing, the recent files and dropped files.
#include "fenster_aufzeichner.h"
#include "dokument/dokument.h"
#include "test_dateien.h"
#include "text/datentext.h"
#include "ui/hauptfenster.h"
#include "ui/hauptfenster_tabellen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <clocale>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using F = Hauptfeld;
using K = Kennung;

// The fields a document keeps.
constexpr F GESPEICHERT[] = {F::txtxA,   F::txtyA,    F::txtxB,  F::txtyB, F::txtxC,
                             F::txtyC,   F::txtaa,    F::txtbb,  F::txtcc, F::txtAlpha,
                             F::txtBeta, F::txtGamma, F::txtRHof};

// Typed and finished, as leaving the field does.
void setze(Hauptfenster& w, F f, const char* text) {
    // setText only changes the widget; eingabeUebernehmen is what hands the text to the window, so
    // the change mark and undo see it, as the closing and history tests check.
    w.feld(f)->setText(QString::fromUtf8(text));
    w.eingabeUebernehmen();
}

// Texts in GESPEICHERT order, so two windows' lists compare field by field, one entry for each of
// the thirteen kept fields.
QStringList feldTexte(const Hauptfenster& w) {
    QStringList t;
    for (F f : GESPEICHERT) t << w.feld(f)->text();
    return t;
}

// A failed QVERIFY or QCOMPARE returns from this helper only, but QtTest still records the failure
// against the running test.
void schreiben(const QString& pfad, const QByteArray& daten) {
    QFile f(pfad);
    // Truncate lets a shorter content fully replace a longer file left in the shared folder by an
    // earlier test or row.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // write returns the bytes written, so a short write fails here. Empty data writes 0 and
    // compares equal, which gives the empty file for the "leer" row.
    QCOMPARE(f.write(daten), daten.size());
}

// A figure that differs from the start in every part a document keeps: mode, field texts, r,
// selection (one start item off, others on) and zoom.
void figur(Hauptfenster& w) {
    // Switches to the mode whose radio button optSeit the round trip later expects checked, so the
    // figure differs from the start in its mode too.
    w.optSeit_Click();
    setze(w, F::txtaa, "5");
    setze(w, F::txtbb, "4.5");
    setze(w, F::txtcc, "3");
    setze(w, F::txtRHof, "0.7");
    // Three menu items turned on. mnuHofRP also decides, through auswahl().ist, which overview
    // DatenText builds in the round trip and export tests.
    w.aktion(K::mnuEulerG)->setChecked(true);
    w.aktion(K::mnuHöhen)->setChecked(true);
    w.aktion(K::mnuHofRP)->setChecked(true);
    // The start item chkS switched off, found by the object name that Name gives for its Kennung.
    w.findChild<QCheckBox*>(QString::fromUtf8(Name(K::chkS)))->setChecked(false);
    // The round trip expects 1.25 back after opening, so the zoom is part of what a document
    // keeps.
    w.zoomSetzen(1.25f);
    // cmdNeu and then cmdZeichnen draw the figure, so bild() holds a picture that the round trip,
    // export and copy tests compare pixel for pixel.
    w.cmdNeu_Click();
    w.cmdZeichnen_Click();
    // Two encyclopedia centres, one of them at infinity.
    w.setzeEtcNummern({20, 30});
}

// The file dialog answers with this path.
void dateiWaehlen(Hauptfenster& w, const QString& pfad) {
    // The hook ignores which kind of dialog asks, so open, save, save-as and both exports all get
    // this one path. The path is captured by value, so it outlives the caller's variable.
    w.haken.datei = [pfad](Dateiwahl) { return pfad; };
}

// Everything a refused file must leave as it was.
struct Stand {
    // Texts of the thirteen kept fields, as feldTexte gives them.
    QStringList felder;
    bool seiten;
    Auswahl auswahl;
    float zoom;
    // A copy of the window's bitmap; a redraw after a refused file would change it and fail the
    // comparison.
    QImage bild;
    QString titel;
    // The document's path; empty means no file is attached.
    QString pfad;
    // The window's change mark, the flag behind the "[*]" in the title.
    bool geaendert;

    // Aggregate initialisation: the values must follow the order in which the members are declared
    // above.
    static Stand von(Hauptfenster& w) {
        return {feldTexte(w),        w.findChild<QRadioButton*>("optSeit")->isChecked(),
                w.auswahl(),         w.ansicht().Zoomfaktor,
                w.bild().bitmap(),   w.windowTitle(),
                w.dokument().pfad(), w.isWindowModified()};
    }
    // Takes a fresh snapshot and compares it member by member. QVERIFY is used for Auswahl and
    // QImage, which are compared with ==; the first difference ends the test.
    void vergleichen(Hauptfenster& w) const {
        const Stand n = von(w);
        QCOMPARE(n.felder, felder);
        QCOMPARE(n.seiten, seiten);
        QVERIFY(n.auswahl == auswahl);
        QCOMPARE(n.zoom, zoom);
        QVERIFY(n.bild == bild);
        QCOMPARE(n.titel, titel);
        QCOMPARE(n.pfad, pfad);
        QCOMPARE(n.geaendert, geaendert);
    }
};

} // namespace

// Each private slot is one test, and QtTest runs init before each. meldungen stands in for the
// message boxes of every window made here, collecting texts and questions and giving the answer
// set in antwort. ordner lives as long as the object, so files stay from test to test, which is
// why init and some tests remove files first.
class TestDokument : public QObject {
    Q_OBJECT

  private:
    // Passed to every window, so one test sees the messages and questions of all its windows
    // together, in order.
    FensterAufzeichner meldungen;
    // One temporary folder for the whole run; it is removed when the test object is destroyed.
    QTemporaryDir ordner;

    // Joins a file name onto the shared folder. The same name gives the same path in every test.
    QString pfad(const char* name) const { return ordner.filePath(QString::fromUtf8(name)); }

    // A window whose recent files are kept in the test's folder, never the user's.
    std::unique_ptr<Hauptfenster> fenster() {
        // Windows own no recorder; they all report into meldungen, which outlives them.
        auto w = std::make_unique<Hauptfenster>(&meldungen);
        // Set before anything is saved. Every window made here shares this file, so a second
        // window reads the recent list the first one wrote.
        w->dokument().einstellungsDatei = pfad("einstellungen.ini");
        return w;
    }

  private slots:
    // Resets the recorder and deletes the settings file, so each test starts with no messages, no
    // questions and an empty recent list; rundreise relies on the list holding only its one file.
    void init() {
        meldungen.texte.clear();
        meldungen.gefragt.clear();
        // Abbrechen by default: a question that a test does not expect then stops the action
        // instead of going on quietly.
        meldungen.antwort = FensterMeldungen::Antwort::Abbrechen;
        // Removing a missing file just fails quietly, which is fine for the first test.
        QFile::remove(pfad("einstellungen.ini"));
    }

    // Checks that Datei is the first menu in the bar and that each entry sits in its menu with its
    // text and shortcut, and cannot be checked.
    void dateimenueZuerstMitSeinenKuerzeln() {
        Hauptfenster w(&meldungen);
        QCOMPARE(w.menuBar()->actions().value(0), w.menue(K::mnuDatei)->menuAction());
        QCOMPARE(w.menue(K::mnuDatei)->title(), QStringLiteral("Datei"));
        struct Fall {
            K eintrag;
            K menue;
            const char* text;
            const char* kuerzel;
        };
        // Ctrl+Shift+C for copying the picture lives in Bearbeiten; the other entries are in
        // Datei.
        const Fall faelle[] = {
            {K::mnuÖffnen, K::mnuDatei, "Öffnen…", "Ctrl+O"},
            {K::mnuSpeichern, K::mnuDatei, "Speichern", "Ctrl+S"},
            {K::mnuSpeichernUnter, K::mnuDatei, "Speichern unter…", "Ctrl+Shift+S"},
            {K::mnuZuletzt, K::mnuDatei, "Zuletzt geöffnet", ""},
            {K::mnuBildExport, K::mnuDatei, "Bild exportieren…", ""},
            {K::mnuDatenExport, K::mnuDatei, "Datenübersicht exportieren…", ""},
            {K::mnuBildKopieren, K::mnuBearbeiten, "Bild kopieren", "Ctrl+Shift+C"},
        };
        for (const Fall& f : faelle) {
            QAction* a = w.aktion(f.eintrag);
            QVERIFY2(a, f.text);
            QVERIFY2(w.menue(f.menue)->actions().contains(a), f.text);
            QCOMPARE(a->text(), QString::fromUtf8(f.text));
            // An empty kuerzel gives an empty QKeySequence, so entries listed without a shortcut
            // must really have none.
            QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(f.kuerzel)));
            QVERIFY(!a->isCheckable());
        }
        // Zuletzt geöffnet must carry a submenu, which zuletztGeoeffnet fills.
        QVERIFY(w.aktion(K::mnuZuletzt)->menu());
    }

    // Saved in one window, opened in a fresh one: the same figure, overview and picture.
    void rundreise() {
        // Two windows share this path: a writes it through "Speichern unter…", b reads it through
        // "Öffnen…".
        const QString datei = pfad("rundreise.ortholux");
        auto a = fenster();
        figur(*a);
        dateiWaehlen(*a, datei);
        a->menueKlick(K::mnuSpeichernUnter);
        // A save that succeeds shows no message.
        QVERIFY(meldungen.texte.empty());
        // Qt shows the "[*]" placeholder as a mark only while the window is modified; the title is
        // the file name without its folder.
        QCOMPARE(a->windowTitle(), QStringLiteral("rundreise.ortholux[*] – ORTHOLUX"));
        QVERIFY(!a->isWindowModified());

        auto b = fenster();
        // A fresh window has no file, so its caption says Unbenannt.
        QCOMPARE(b->windowTitle(), QStringLiteral("Unbenannt[*] – ORTHOLUX"));
        dateiWaehlen(*b, datei);
        b->menueKlick(K::mnuÖffnen);
        // On failure the first message is printed, so the cause of a refused open shows in the
        // log.
        QVERIFY2(meldungen.texte.empty(),
                 meldungen.texte.empty() ? "" : meldungen.texte.front().c_str());
        QVERIFY(b->findChild<QRadioButton*>("optSeit")->isChecked());
        // After opening, every kept field holds the same text as in the window that saved.
        QCOMPARE(feldTexte(*b), feldTexte(*a));
        QVERIFY(b->auswahl() == a->auswahl());
        QCOMPARE(b->ansicht().Zoomfaktor, 1.25f);
        // The two encyclopedia centres set by figur survive the file, in their order.
        QCOMPARE(b->etcNummern(), (std::vector<int>{20, 30}));
        // The data overview is compared as built from each window's state, with the same r choice
        // that figur turned on.
        QCOMPARE(DatenText(b->zustand(), b->auswahl().ist(K::mnuHofRP)),
                 DatenText(a->zustand(), a->auswahl().ist(K::mnuHofRP)));
        // The picture drawn after opening equals the saving window's pixel for pixel, so the file
        // holds everything the drawing needs.
        QVERIFY(b->bild().bitmap() == a->bild().bitmap());
        QCOMPARE(b->windowTitle(), QStringLiteral("rundreise.ortholux[*] – ORTHOLUX"));
        QVERIFY(!b->isWindowModified());
        QCOMPARE(b->dokument().pfad(), datei);
        // a's save and b's open both add the same path, yet it is listed once, because init
        // emptied the list and duplicates are not kept.
        QCOMPARE(b->dokument().zuletzt(), QStringList{datei});
    }

    // Each kind of bad file: its message, naming the file, and nothing else changes.
    void schlechteDateienAendernNichts_data() {
        // Each row gives the bytes of the bad file and, where one applies, the words the message
        // must hold besides the file name.
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("teil"); // a part of the message beyond the file's name

        Figur d;
        // A valid document of the start figure, as the base for the truncated and oversized rows.
        const QByteArray gut = DokumentText(d);
        QTest::newRow("kein JSON") << QByteArray("Dreieck A(0|0) B(4|0) C(0|3)") << QString();
        // The first half of a valid document: JSON that breaks off in the middle.
        QTest::newRow("abgeschnitten") << gut.left(gut.size() / 2) << QString();
        QTest::newRow("leer") << QByteArray() << QString();
        // Valid JSON with the wrong format name.
        QTest::newRow("falsches format")
            << QByteArray(R"({"format": "geogebra", "version": 1, "eingabe": "ecken"})")
            << QString();
        // The only row with its own wording, which must tell that a newer version saved the file.
        QTest::newRow("neuere Version")
            << QByteArray(R"({"format": "ortholux", "version": 2, "eingabe": "ecken"})")
            << QStringLiteral("mit einer neueren Version gespeichert");
        // A field text must be a JSON string; the number 5 is refused rather than converted.
        QTest::newRow("Feld als Zahl")
            << QByteArray(R"({"format": "ortholux", "version": 1, "felder": {"xA": 5}})")
            << QString();
        QTest::newRow("Auswahl als Text")
            << QByteArray(R"({"format": "ortholux", "version": 1, "auswahl": "mnuEulerG"})")
            << QString();
        QTest::newRow("Zoom als Text")
            << QByteArray(R"({"format": "ortholux", "version": 1, "zoom": "2"})") << QString();
        // A field text one character over DOKUMENT_MAX_TEXT, so exactly the length limit refuses
        // it.
        QTest::newRow("Feld zu lang")
            << (QByteArray(R"({"format": "ortholux", "version": 1, "felder": {"xA": ")") +
                QByteArray(DOKUMENT_MAX_TEXT + 1, '1') + QByteArray(R"("}})"))
            << QString();
        QByteArray gross = gut;
        // Spaces after the opening brace are still valid JSON, so only the size, over
        // DOKUMENT_MAX_BYTES, can refuse this file.
        gross.insert(1, QByteArray(DOKUMENT_MAX_BYTES, ' '));
        QTest::newRow("über 1 MB") << gross << QString();
        QByteArray muell;
        // 4096 repeatable bytes. 7919 is odd, so byte i*7919+13 runs through all 256 values, each
        // 16 times. For example i=0 gives 13 and i=1 gives 7932 mod 256 = 252.
        for (int i = 0; i < 4096; ++i) muell.append(static_cast<char>((i * 7919 + 13) % 256));
        QTest::newRow("Binärmüll") << muell << QString();
    }

    // Each bad file must give exactly one message naming it and leave the window's figure,
    // picture, title, path, mark and recent list as they were.
    void schlechteDateienAendernNichts() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, teil);
        auto w = fenster();
        // A window with a document open, so that its name and title must survive too.
        figur(*w);
        // The good file gives the window a path and a recent entry, which the refused open must
        // keep.
        QVERIFY(w->dokument().speichernNach(pfad("gut.ortholux")));
        // The change marks the window, so opening must first ask about the unsaved changes.
        setze(*w, F::txtaa, "6");
        const Stand vorher = Stand::von(*w);
        QVERIFY(vorher.geaendert);
        const QString datei = pfad("schlecht.ortholux");
        schreiben(datei, inhalt);
        dateiWaehlen(*w, datei);
        // The save above showed nothing, but the list is cleared so only the open's message
        // counts.
        meldungen.texte.clear();
        // Opening asks first; discarded, the bad file still changes nothing.
        meldungen.antwort = FensterMeldungen::Antwort::Verwerfen;

        w->menueKlick(K::mnuÖffnen);

        // One question only, the one about unsaved changes; the refusal itself must not ask.
        QCOMPARE(meldungen.gefragt.size(), size_t(1));
        // Cleared here, so the last check shows that nothing afterwards, comparing included, asks
        // again.
        meldungen.gefragt.clear();
        QCOMPARE(meldungen.texte.size(), size_t(1));
        const QString meldung = QString::fromStdString(meldungen.texte.front());
        // The message names the file by name, so the user knows which file was refused.
        QVERIFY2(meldung.contains(QStringLiteral("schlecht.ortholux")), qPrintable(meldung));
        if (!teil.isEmpty()) QVERIFY2(meldung.contains(teil), qPrintable(meldung));
        // Verwerfen let the open go ahead, yet the bad file still leaves the old figure, its
        // change and its title in place.
        vorher.vergleichen(*w);
        // A refused file is not added to the recent list.
        QCOMPARE(w->dokument().zuletzt(), QStringList{pfad("gut.ortholux")});
        QVERIFY(meldungen.gefragt.empty());
    }

    // Opening over unsaved changes asks as closing does: Abbrechen keeps everything, the file
    // is not even read; afterwards the history starts with the opened figure.
    void oeffnenFragtUndBeginntNeu() {
        // Written by another window, in a scope, so that window is gone before w opens the file.
        const QString datei = pfad("andere.ortholux");
        {
            auto anderes = fenster();
            figur(*anderes);
            QVERIFY(anderes->dokument().speichernNach(datei));
        }
        auto w = fenster();
        // Two field edits, a drawing and a menu click make the window modified and give it undo
        // history.
        setze(*w, F::txtxB, "4");
        setze(*w, F::txtyC, "3");
        w->cmdZeichnen_Click();
        w->menueKlick(K::mnuGitter);
        QVERIFY(w->isWindowModified());
        const Stand vorher = Stand::von(*w);
        // The figure is copied so it can be compared after the cancelled open.
        const Figur figurVorher = w->figur();

        meldungen.antwort = FensterMeldungen::Antwort::Abbrechen;
        // With Abbrechen, oeffnen returns false after asking once and changes nothing.
        QVERIFY(!w->dokument().oeffnen(datei));
        QCOMPARE(meldungen.gefragt.size(), size_t(1));
        vorher.vergleichen(*w);
        QVERIFY(w->figur() == figurVorher);

        meldungen.antwort = FensterMeldungen::Antwort::Verwerfen;
        // The count is cumulative: the second open asks once more and, told Verwerfen, opens the
        // file.
        QVERIFY(w->dokument().oeffnen(datei));
        QCOMPARE(meldungen.gefragt.size(), size_t(2));
        QVERIFY(!w->isWindowModified());
        const Figur geoeffnet = w->figur();
        // Opening starts a fresh history, so the edits made before cannot be undone into the
        // opened figure.
        QVERIFY(!w->aktion(K::mnuRückgängig)->isEnabled());
        // Undo with an empty history leaves the opened figure as it is.
        w->rueckgaengig();
        QVERIFY(w->figur() == geoeffnet);
        // The file's figure came from figur, with aa "5", and with Gitter off, though w had it on.
        QCOMPARE(w->feld(F::txtaa)->text(), QStringLiteral("5"));
        QVERIFY(!w->aktion(K::mnuGitter)->isChecked());

        // A change marks the title, its undo clears it; saved and opened again, equal.
        w->menueKlick(K::mnuGitter);
        QVERIFY(w->isWindowModified());
        w->rueckgaengig();
        QVERIFY(!w->isWindowModified());
        // Redo brings Gitter back. speichern then writes to the opened file's path without a
        // dialog.
        w->wiederholen();
        QVERIFY(w->dokument().speichern());
        QVERIFY(!w->isWindowModified());
        const Figur gespeichert = w->figur();
        auto b = fenster();
        // A third window reads the file and must get the figure exactly as saved.
        QVERIFY(b->dokument().oeffnen(datei));
        QVERIFY(b->figur() == gespeichert);
        QVERIFY(meldungen.texte.empty());
    }

    // An unknown control name is skipped with one message naming it; the rest opens.
    void unbekannterNameEineMeldung() {
        // The file holds one known control name and two unknown ones.
        const QString datei = pfad("unbekannt.ortholux");
        schreiben(datei, R"({"format": "ortholux", "version": 1, "eingabe": "ecken",
            "felder": {"xB": "4", "yC": "3"},
            "auswahl": ["mnuEulerG", "mnuGibtsNicht", "mnuAuchNicht"]})");
        auto w = fenster();
        QVERIFY(w->dokument().oeffnen(datei));
        // The two unknown names come in one message, not one message each.
        QCOMPARE(meldungen.texte.size(), size_t(1));
        const QString meldung = QString::fromStdString(meldungen.texte.front());
        QVERIFY2(meldung.contains(QStringLiteral("mnuGibtsNicht")) &&
                     meldung.contains(QStringLiteral("mnuAuchNicht")),
                 qPrintable(meldung));
        // The known name and the fields are still applied, and the document takes the file's path.
        QVERIFY(w->aktion(K::mnuEulerG)->isChecked());
        QCOMPARE(w->feld(F::txtxB)->text(), QStringLiteral("4"));
        QCOMPARE(w->dokument().pfad(), datei);
    }

    // A field that holds no number opens as typed: the message comes with the drawing, the
    // field is marked, and saved again the text is still there.
    void textOhneZahlOeffnetWieGetippt() {
        // xC holds "abc", which is no number, next to two valid fields.
        const QString datei = pfad("text.ortholux");
        schreiben(datei, R"({"format": "ortholux", "version": 1, "eingabe": "ecken",
            "felder": {"xB": "4", "xC": "abc", "yC": "3"}})");
        auto w = fenster();
        QVERIFY(w->dokument().oeffnen(datei));
        // The message is exact: the text in „…“ quotes and the field's short name.
        QCOMPARE(meldungen.texte, std::vector<std::string>{"„abc“ in xC ist keine Zahl."});
        QCOMPARE(w->dokument().pfad(), datei);
        // The window is unmodified after opening, though the text is no number.
        QVERIFY(!w->isWindowModified());
        QCOMPARE(w->feld(F::txtxC)->text(), QStringLiteral("abc"));
        // The figure keeps the text as typed; it is not turned into a number or dropped.
        QCOMPARE(w->figur().eingabe.xC, std::string("abc"));
        // The field is marked with the error colour as its base.
        QCOMPARE(w->feld(F::txtxC)->palette().color(QPalette::Base), QColor(FEHLERROT));
        QVERIFY(w->dokument().speichernNach(pfad("wieder.ortholux")));
        // DokumentLaden reads the saved file back, and "abc" is still there, so the text was saved
        // as typed.
        QCOMPARE(DokumentLaden(pfad("wieder.ortholux")).figur.eingabe.xC, std::string("abc"));
    }

    // A save that fails: the writer's message, the old file byte for byte, still unsaved.
    void speichernScheitert_data() {
        // false: the target lies in a missing subfolder; true: the folder of the existing file may
        // not be written.
        QTest::addColumn<bool>("schreibgeschuetzt");
        QTest::newRow("Ordner fehlt") << false;
        QTest::newRow("Ordner schreibgeschützt") << true;
    }

    // Its own temporary folder, so changing its permissions touches no other test's files.
    void speichernScheitert() {
        QFETCH(bool, schreibgeschuetzt);
        QTemporaryDir eigener;
        const QString alt = eigener.filePath(QStringLiteral("alt.ortholux"));
        auto w = fenster();
        figur(*w);
        // The first save must work, so there is an old file whose bytes the failing save must
        // keep.
        QVERIFY(w->dokument().speichernNach(alt));
        const QByteArray vorher = dateiLesen(alt);
        QVERIFY(!vorher.isEmpty());
        // The change marks the window, so the failed save must leave the mark.
        setze(*w, F::txtaa, "6");
        QVERIFY(w->isWindowModified());

        // Read-only case: "Speichern" over the old file. Missing-folder case: "Speichern unter…"
        // to fehlt/neu.ortholux.
        QString ziel = alt;
        if (schreibgeschuetzt)
            QVERIFY(QFile::setPermissions(eigener.path(), QFile::ReadOwner | QFile::ExeOwner));
        else
            ziel = eigener.filePath(QStringLiteral("fehlt/neu.ortholux"));
        dateiWaehlen(*w, ziel);
        // Root writes into a read-only folder: the save runs as an unprivileged user then.
        const bool root = schreibgeschuetzt && geteuid() == 0;
        // The effective user is switched just for the menu click and switched back right after, so
        // the rest of the test runs as root again.
        if (root) QCOMPARE(seteuid(65534), 0);
        w->menueKlick(schreibgeschuetzt ? K::mnuSpeichern : K::mnuSpeichernUnter);
        if (root) QCOMPARE(seteuid(0), 0);
        // Write permission is given back, so the folder can be deleted once QTemporaryDir goes out
        // of scope.
        QFile::setPermissions(eigener.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(meldungen.texte.size(), size_t(1));
        // The message names the target file by its file name alone.
        QVERIFY2(
            QString::fromStdString(meldungen.texte.front()).contains(QFileInfo(ziel).fileName()),
            meldungen.texte.front().c_str());
        // The old file stays byte for byte, so a failed save does not leave the old file cut short
        // or half written.
        QCOMPARE(dateiLesen(alt), vorher);
        // Saving does not create the missing folder.
        QVERIFY(!QFile::exists(eigener.filePath(QStringLiteral("fehlt"))));
        // Even after "Speichern unter…" the path stays on the old file, since the new one was
        // never written.
        QCOMPARE(w->dokument().pfad(), alt);
        QVERIFY(w->isWindowModified());
        // The document's own flag agrees with the title's mark.
        QVERIFY(w->dokument().geaendert());
    }

    // Saving over a document on a full disk: the old file stays, the message names the file and
    // the cause, the change mark stays; the data overview's export likewise.
    void speichernAufVollemDatentraeger() {
        // Without a usable small disk the test is skipped, not failed.
        KleinerDatentraeger platte(64);
        if (!platte.bereit()) QSKIP("kein tmpfs (nicht als root)");
        const QString alt = platte.pfad(QStringLiteral("alt.ortholux"));
        const QString daten = platte.pfad(QStringLiteral("daten.txt"));
        auto w = fenster();
        figur(*w);
        QVERIFY(w->dokument().speichernNach(alt));
        // An older overview file, which the failing export must leave alone.
        schreiben(daten, "alte Übersicht");
        const QByteArray vorher = dateiLesen(alt);
        setze(*w, F::txtaa, "6");
        // From here on the disk has no room left, so the save and export below fail.
        platte.fuellen(64);

        // "Speichern" uses the document's path; the dialog hook is set only afterwards, for the
        // export.
        w->menueKlick(K::mnuSpeichern);
        dateiWaehlen(*w, daten);
        w->menueKlick(K::mnuDatenExport);

        // Two messages in order, each naming its file and the full-disk cause, with nothing shown
        // for the two attempts besides.
        QCOMPARE(meldungen.texte,
                 (std::vector<std::string>{
                     "„alt.ortholux“ kann nicht gespeichert werden: Auf dem Datenträger ist kein "
                     "Platz mehr.",
                     "„daten.txt“ kann nicht gespeichert werden: Auf dem Datenträger ist kein "
                     "Platz mehr."}));
        // Neither the document nor the old overview is cut short by the failed writes.
        QCOMPARE(dateiLesen(alt), vorher);
        QCOMPARE(dateiLesen(daten), QByteArray("alte Übersicht"));
        QVERIFY(w->isWindowModified());
    }

    // The question before closing: asked exactly when the figure has unsaved changes; without a
    // file, when it differs from the start.
    void frageVorDemSchliessen_data() {
        // The comma-separated names of the steps run before closing, taken from the step map in
        // the test.
        QTest::addColumn<QString>("vorgeschichte");
        QTest::addColumn<bool>("ende"); // by "Ende", else by closing the window
        // The answer is kept as an int and cast back to FensterMeldungen::Antwort in the test.
        QTest::addColumn<int>("antwort");
        // Whether the question is expected; the test also expects the change mark to equal this.
        QTest::addColumn<bool>("gefragt");
        QTest::addColumn<bool>("geschlossen");

        // Short names for the three answers, used in the rows below.
        const int S = int(FensterMeldungen::Antwort::Speichern),
                  V = int(FensterMeldungen::Antwort::Verwerfen),
                  A = int(FensterMeldungen::Antwort::Abbrechen);
        // Abbrechen as the answer shows that no question was asked where none is expected.
        QTest::newRow("unberührter Start") << "" << false << A << false << true;
        QTest::newRow("ohne Dokument geändert, Abbrechen")
            << "geaendert" << true << A << true << false;
        QTest::newRow("ohne Dokument geändert, Verwerfen")
            << "geaendert" << false << V << true << true;
        // An undone change without a file brings back the start figure, so closing does not ask.
        QTest::newRow("ohne Dokument zurückgeändert")
            << "geaendert,zurueckB" << true << A << false << true;
        QTest::newRow("eben gespeichert") << "gespeichert" << false << A << false << true;
        QTest::newRow("eben geöffnet") << "geoeffnet" << true << A << false << true;
        // An undo back to the saved state clears the mark, so closing does not ask.
        QTest::newRow("zurückgeändert") << "gespeichert,zurueck" << false << A << false << true;
        QTest::newRow("Feld, Abbrechen") << "gespeichert,feld" << false << A << true << false;
        QTest::newRow("Feld, Abbrechen (Ende)") << "geoeffnet,feld" << true << A << true << false;
        QTest::newRow("Auswahl, Verwerfen") << "gespeichert,auswahl" << false << V << true << true;
        QTest::newRow("Kästchen, Verwerfen") << "geoeffnet,kaestchen" << true << V << true << true;
        QTest::newRow("Modus, Speichern") << "gespeichert,modus" << false << S << true << true;
        QTest::newRow("Zoom, Speichern") << "geoeffnet,zoom" << true << S << true << true;
        QTest::newRow("r, Speichern") << "gespeichert,r" << false << S << true << true;
    }

    // Runs the row's steps, checks the mark, answers the question and closes by "Ende" or by
    // close(), then checks who was asked, whether the window closed and whether the file was
    // written.
    void frageVorDemSchliessen() {
        QFETCH(QString, vorgeschichte);
        QFETCH(bool, ende);
        QFETCH(int, antwort);
        QFETCH(bool, gefragt);
        QFETCH(bool, geschlossen);
        const QString datei = pfad("frage.ortholux");
        // The shared folder may still hold the file from an earlier row; removing it makes every
        // row start with no file.
        QFile::remove(datei);
        auto w = fenster();
        // Shown, so that isVisible tells afterwards whether closing went through.
        w->show();
        // Steps capture w by reference; each runs only while w exists.
        const std::map<QString, std::function<void()>> schritte = {
            {"geaendert", [&] { setze(*w, F::txtxB, "7"); }},
            {"gespeichert",
             [&] {
                 figur(*w);
                 QVERIFY(w->dokument().speichernNach(datei));
             }},
            {"geoeffnet",
             [&] {
                 // This window exists only inside the step, just long enough to write the file
                 // that w then opens.
                 auto anderes = fenster();
                 figur(*anderes);
                 QVERIFY(anderes->dokument().speichernNach(datei));
                 QVERIFY(w->dokument().oeffnen(datei));
             }},
            // Undone back to the saved state: clean again.
            {"zurueck",
             [&] {
                 setze(*w, F::txtaa, "9");
                 QVERIFY(w->isWindowModified());
                 w->rueckgaengig();
             }},
            {"zurueckB", [&] { w->rueckgaengig(); }},
            {"feld", [&] { setze(*w, F::txtaa, "6"); }},
            {"auswahl", [&] { w->menueKlick(K::mnuGitter); }},
            {"kaestchen",
             [&] { w->findChild<QCheckBox*>(QString::fromUtf8(Name(K::chkMu)))->click(); }},
            {"modus", [&] { w->optWink_Click(); }},
            {"zoom",
             [&] {
                 // Zoom 2, then a redraw with cmdNeu and cmdZeichnen, as figur does.
                 w->zoomSetzen(2);
                 w->cmdNeu_Click();
                 w->cmdZeichnen_Click();
             }},
            {"r", [&] { setze(*w, F::txtRHof, ""); }},
        };
        // std::map::at throws on a step name that is not in the map; SkipEmptyParts makes the
        // empty history run no steps.
        for (const QString& s : vorgeschichte.split(',', Qt::SkipEmptyParts)) schritte.at(s)();
        // None of the steps may show a message.
        QVERIFY(meldungen.texte.empty());
        // The mark must match whether a question is expected: the question is asked exactly when
        // the window shows unsaved changes.
        QCOMPARE(w->isWindowModified(), gefragt);
        // The file's bytes before closing, to tell afterwards whether closing wrote it.
        const QByteArray gespeichert = dateiLesen(datei);
        // The answer is set only after the steps, so it governs just the closing question.
        meldungen.antwort = static_cast<FensterMeldungen::Antwort>(antwort);

        if (ende)
            w->menueKlick(K::mnuEnde);
        else
            w->close();

        // Abbrechen keeps the window open; Speichern and Verwerfen let it close.
        QCOMPARE(!w->isVisible(), geschlossen);
        // A history that saved or opened the file gives the document its name; otherwise the
        // question says Unbenannt.
        const bool mitDatei =
            vorgeschichte.contains("gespeichert") || vorgeschichte.contains("geoeffnet");
        if (gefragt)
            QVERIFY(meldungen.gefragt ==
                    std::vector<std::string>{mitDatei ? "Änderungen an „frage.ortholux“ speichern?"
                                                      : "Änderungen an „Unbenannt“ speichern?"});
        else
            QVERIFY(meldungen.gefragt.empty());
        // Only "Speichern" writes; the file then holds the figure as it was closed.
        const bool gesichert = antwort == int(FensterMeldungen::Antwort::Speichern) && gefragt;
        // The file changes only when Speichern was answered to a question that was asked. For
        // example "Modus, Speichern" saves, then changes the mode, so closing writes the file
        // again and clears the document's flag.
        QCOMPARE(dateiLesen(datei) != gespeichert, gesichert);
        if (gesichert) QVERIFY(!w->dokument().geaendert());
    }

    // Speichern under the present name after a change; the mark comes and goes.
    void titelZeigtNamenUndAenderung() {
        // Walks one window from Unbenannt to a named file and checks the title, the mark, saving
        // without a dialog and a cancelled dialog.
        auto w = fenster();
        const QString datei = pfad("titel.ortholux");
        // The dialog is prepared in advance; it is used only when "Speichern" finds no path.
        dateiWaehlen(*w, datei);
        QCOMPARE(w->windowTitle(), QStringLiteral("Unbenannt[*] – ORTHOLUX"));
        setze(*w, F::txtxB, "4");
        // Without a file the caption stays, with the change mark.
        QCOMPARE(w->windowTitle(), QStringLiteral("Unbenannt[*] – ORTHOLUX"));
        QVERIFY(w->isWindowModified());
        // Speichern without a name asks for one.
        w->menueKlick(K::mnuSpeichern);
        // After the save the title takes the file name and the mark is gone.
        QCOMPARE(w->windowTitle(), QStringLiteral("titel.ortholux[*] – ORTHOLUX"));
        QVERIFY(!w->isWindowModified());
        setze(*w, F::txtyC, "3");
        QVERIFY(w->isWindowModified());
        // Now it saves under that name without asking.
        w->haken.datei = [](Dateiwahl) -> QString {
            QTest::qFail("no dialog expected", __FILE__, __LINE__);
            return {};
        };
        w->menueKlick(K::mnuSpeichern);
        QVERIFY(!w->isWindowModified());
        auto b = fenster();
        // A second window checks that the second save really wrote the new yC.
        QVERIFY(b->dokument().oeffnen(datei));
        QCOMPARE(b->feld(F::txtyC)->text(), QStringLiteral("3"));
        // A cancelled dialog changes nothing.
        w->haken.datei = [](Dateiwahl) { return QString(); };
        w->menueKlick(K::mnuSpeichernUnter);
        w->menueKlick(K::mnuÖffnen);
        // Neither cancelled action changes the path, and cancelling shows no message.
        QCOMPARE(w->dokument().pfad(), datei);
        QVERIFY(meldungen.texte.empty());
    }

    // Up to eight files, newest first, each once; the submenu opens them.
    void zuletztGeoeffnet() {
        // Checks the empty submenu, the limit of ZULETZT_ANZAHL entries, newest first without
        // duplicates, and opening from another window's submenu.
        auto w = fenster();
        // aboutToShow is emitted by hand, as showing the menu would; the submenu is built only
        // then.
        w->menue(K::mnuZuletzt)->aboutToShow();
        // With no recent files the submenu holds one entry, and it is disabled.
        QCOMPARE(w->menue(K::mnuZuletzt)->actions().size(), 1);
        QVERIFY(!w->menue(K::mnuZuletzt)->actions().front()->isEnabled());
        setze(*w, F::txtyC, "3");
        QStringList erwartet;
        QMap<QString, QString> xB;
        // Ten saves, two more than the list keeps. xB is i+1, so each file can be told apart after
        // opening.
        for (int i = 0; i < 10; ++i) {
            const QString datei = ordner.filePath(QStringLiteral("z%1.ortholux").arg(i));
            xB[datei] = QString::number(i + 1);
            // setText alone is enough here: the save writes the field's present text, as opening
            // it in b shows.
            w->feld(F::txtxB)->setText(xB[datei]);
            QVERIFY(w->dokument().speichernNach(datei));
            // Newest first, so each new save goes to the front.
            erwartet.prepend(datei);
        }
        // Only the newest ZULETZT_ANZAHL stay. With eight, that is z9 down to z2.
        erwartet = erwartet.mid(0, ZULETZT_ANZAHL);
        QCOMPARE(w->dokument().zuletzt(), erwartet);
        // Opening one again brings it to the front, once.
        QVERIFY(w->dokument().oeffnen(erwartet.at(5)));
        // Entry 5 (z4 in the list of eight) moves to the front, and the list keeps its length,
        // without a second copy.
        erwartet.move(5, 0);
        QCOMPARE(w->dokument().zuletzt(), erwartet);

        // Another window reads the same list; its entry opens the file.
        auto b = fenster();
        // A new window reads the shared settings file, so its submenu shows the list that w wrote.
        QMenu* menue = b->menue(K::mnuZuletzt);
        menue->aboutToShow();
        QCOMPARE(menue->actions().size(), ZULETZT_ANZAHL);
        // The entry's text ends with the file name; anything before it is not checked.
        QVERIFY(menue->actions().at(2)->text().endsWith(QFileInfo(erwartet.at(2)).fileName()));
        menue->actions().at(2)->trigger();
        QCOMPARE(b->dokument().pfad(), erwartet.at(2));
        // Opening from the menu loaded that file's own xB, not just its path.
        QCOMPARE(b->feld(F::txtxB)->text(), xB[erwartet.at(2)]);
        QVERIFY(meldungen.texte.empty());
    }

    // Only a single local .ortholux file is taken, dropped on the window or on a field.
    void dateiFallenLassen_data() {
        // urls: what is dropped; aufFeld: dropped on the xA field, else on the window; genommen:
        // whether the file is opened.
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<bool>("aufFeld");
        QTest::addColumn<bool>("genommen");
        const QString datei = pfad("fallen.ortholux");
        QTest::newRow("Dokument") << QList<QUrl>{QUrl::fromLocalFile(datei)} << false << true;
        QTest::newRow("Dokument auf ein Feld")
            << QList<QUrl>{QUrl::fromLocalFile(datei)} << true << true;
        // Upper case in the ending still counts as .ortholux.
        QTest::newRow("Großschreibung")
            << QList<QUrl>{QUrl::fromLocalFile(pfad("FALLEN.ORTHOLUX"))} << false << true;
        QTest::newRow("Textdatei")
            << QList<QUrl>{QUrl::fromLocalFile(pfad("fallen.txt"))} << false << false;
        QTest::newRow("Textdatei auf ein Feld")
            << QList<QUrl>{QUrl::fromLocalFile(pfad("fallen.txt"))} << true << false;
        // A remote URL is refused, even though it ends in .ortholux.
        QTest::newRow("entfernt") << QList<QUrl>{QUrl(
                                         QStringLiteral("https://example.org/fallen.ortholux"))}
                                  << false << false;
        // Two URLs are refused, even when both name the same file.
        QTest::newRow("zwei Dateien")
            << QList<QUrl>{QUrl::fromLocalFile(datei), QUrl::fromLocalFile(datei)} << false
            << false;
        QTest::newRow("nichts") << QList<QUrl>{} << false << false;
    }

    // Sends a drag enter and a drop to the window or to a field and checks whether the dropped
    // document was opened.
    void dateiFallenLassen() {
        QFETCH(QList<QUrl>, urls);
        QFETCH(bool, aufFeld);
        QFETCH(bool, genommen);
        {
            // The source window writes the figure to both the lower-case and the upper-case name,
            // and closes when the scope ends.
            auto quelle = fenster();
            figur(*quelle);
            QVERIFY(quelle->dokument().speichernNach(pfad("fallen.ortholux")));
            QFile::copy(pfad("fallen.ortholux"), pfad("FALLEN.ORTHOLUX"));
        }
        auto w = fenster();
        QMimeData daten;
        daten.setUrls(urls);
        // File managers offer the path as text too, which a field would take.
        if (!urls.isEmpty()) daten.setText(urls.front().toString());
        // static_cast brings both choices to QWidget*, so one variable can hold either target.
        QWidget* ziel = aufFeld ? static_cast<QWidget*>(w->feld(F::txtxA)) : w.get();
        QDragEnterEvent hinein(QPoint(5, 5), Qt::CopyAction, &daten, Qt::LeftButton,
                               Qt::NoModifier);
        QApplication::sendEvent(ziel, &hinein);
        // Only the window's answer to entering is checked; a field decides by its own rules, and
        // whether the file is taken is checked after the drop.
        if (!aufFeld) QCOMPARE(hinein.isAccepted(), genommen);
        // A drag always ends with its drop; a field may take a refused file as text.
        QDropEvent fallen(QPointF(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &fallen);
        // A refused file leaves no path and the start mode; optSeit would be on after opening the
        // figure.
        if (!genommen) {
            QVERIFY(w->dokument().pfad().isEmpty());
            QVERIFY(!w->findChild<QRadioButton*>("optSeit")->isChecked());
            return;
        }
        QVERIFY(fallen.isAccepted());
        QCOMPARE(w->dokument().pfad(), urls.front().toLocalFile());
        QVERIFY(w->findChild<QRadioButton*>("optSeit")->isChecked());
        // xA still holds the file's value "0", not the dropped URL's text, so the field opened the
        // file instead of pasting its text.
        QCOMPARE(w->feld(F::txtxA)->text(), QStringLiteral("0"));
        QVERIFY(meldungen.texte.empty());
    }

    // A drop with no drag enter before it, of a file that is not a document: not accepted, and
    // window state and messages stay untouched.
    void nichtGenommeneDateiAendertNichts() {
        auto w = fenster();
        const Stand vorher = Stand::von(*w);
        QMimeData daten;
        daten.setUrls({QUrl::fromLocalFile(pfad("bild.png"))});
        QDropEvent fallen(QPointF(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &fallen);
        QVERIFY(!fallen.isAccepted());
        vorher.vergleichen(*w);
        QVERIFY(meldungen.texte.empty());
    }

    // Opening prints nothing, even with "Drucken" checked; "Zeichnen" then prints as before.
    void oeffnenDrucktNicht() {
        auto quelle = fenster();
        figur(*quelle);
        // Drucken checked in the saved figure, so opening must restore the check without printing.
        quelle->aktion(K::mnuDrucken)->setChecked(true);
        QVERIFY(quelle->dokument().speichernNach(pfad("drucken.ortholux")));
        auto w = fenster();
        int gedruckt = 0;
        // Each print call only counts, so nothing reaches a real printer.
        w->haken.drucken = [&] { ++gedruckt; };
        QVERIFY(w->dokument().oeffnen(pfad("drucken.ortholux")));
        // The check comes back from the file, yet opening printed nothing.
        QVERIFY(w->aktion(K::mnuDrucken)->isChecked());
        QCOMPARE(gedruckt, 0);
        w->cmdZeichnen_Click();
        // An explicit drawing prints once, as Drucken asks.
        QCOMPARE(gedruckt, 1);
    }

    // "Bild exportieren…": the format by the name's ending, PNG in the size chosen.
    void bildExportieren_data() {
        // The file name chosen; its ending picks the format.
        QTest::addColumn<QString>("name");
        // PNG: 1 or 2 times, 0 a size of one's own, -1 cancel; PDF: 1 the picture's page, 2 A4
        // across, 3 A4 upright, -1 cancel.
        QTest::addColumn<int>("faktor");
        QTest::addColumn<QByteArray>("anfang"); // how the file begins; empty: no file
        // Each format is known by the first bytes of its file: PNG signature, XML declaration, PDF
        // header.
        QTest::newRow("PNG 1x") << "b.png" << 1 << QByteArray("\x89PNG");
        QTest::newRow("PNG 2x") << "b.png" << 2 << QByteArray("\x89PNG");
        // Upper-case ending, to show the ending is matched without case.
        QTest::newRow("PNG eigene Größe") << "b.PNG" << 0 << QByteArray("\x89PNG");
        QTest::newRow("PNG abgebrochen") << "b.png" << -1 << QByteArray();
        QTest::newRow("SVG") << "b.svg" << 1 << QByteArray("<?xml");
        QTest::newRow("PDF") << "b.pdf" << 1 << QByteArray("%PDF");
        QTest::newRow("PDF A4 quer") << "b.pdf" << 2 << QByteArray("%PDF");
        QTest::newRow("PDF A4 hoch") << "b.pdf" << 3 << QByteArray("%PDF");
        QTest::newRow("PDF abgebrochen") << "b.pdf" << -1 << QByteArray();
        // An unknown ending writes no file and shows one message.
        QTest::newRow("unbekannte Endung") << "b.gif" << 1 << QByteArray();
    }

    // Exports figur's picture under the row's name and checks which dialogs were asked, whether a
    // file exists and what it holds.
    void bildExportieren() {
        QFETCH(QString, name);
        QFETCH(int, faktor);
        QFETCH(QByteArray, anfang);
        QTemporaryDir aus;
        const QString datei = aus.filePath(name);
        auto w = fenster();
        figur(*w);
        dateiWaehlen(*w, datei);
        QSize gefragt;
        // Records the size offered, the picture's own, and answers cancel, 300×200, or that size
        // times the factor.
        w->haken.pngGroesse = [&](QSize einfach) -> std::optional<QSize> {
            gefragt = einfach;
            if (faktor < 0) return std::nullopt;
            return faktor == 0 ? QSize(300, 200) : einfach * faktor;
        };
        int pdfGefragt = 0;
        // Counts the calls and answers cancel, A4 across, A4 upright or the picture's page.
        w->haken.pdfSeite = [&]() -> std::optional<PdfSeite> {
            ++pdfGefragt;
            if (faktor < 0) return std::nullopt;
            return faktor == 2 ? PdfSeite::A4Quer : faktor == 3 ? PdfSeite::A4Hoch : PdfSeite::Bild;
        };
        w->menueKlick(K::mnuBildExport);

        // The page dialog comes only for PDF, once.
        QCOMPARE(pdfGefragt, name.endsWith(".pdf") ? 1 : 0);
        // A file exists just for rows with a known beginning, so a cancelled dialog or an unknown
        // ending leaves none.
        QCOMPARE(QFile::exists(datei), !anfang.isEmpty());
        QCOMPARE(meldungen.texte.size(), size_t(name.endsWith(".gif") ? 1 : 0));
        if (anfang.isEmpty()) return;
        QVERIFY(dateiLesen(datei).startsWith(anfang));
        const bool png = anfang.contains("PNG");
        // Only PNG asks for a size, and it offers the window's bitmap size; for other formats the
        // hook never runs and gefragt stays empty.
        QCOMPARE(gefragt, png ? w->bild().bitmap().size() : QSize());
        if (name.endsWith(".pdf")) {
            // The page in points: the picture's pixels at 96 dpi, or A4.
            const QSizeF bild = QSizeF(w->bild().bitmap().size()) * 0.75;
            // A4 in points: 842 × 595 across, 595 × 842 upright.
            const QSizeF seite = faktor == 2   ? QSizeF(842, 595)
                                 : faktor == 3 ? QSizeF(595, 842)
                                               : bild;
            // Reads the page size from the PDF's MediaBox, which must begin at 0 0.
            const auto m = QRegularExpression("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")
                               .match(QString::fromLatin1(dateiLesen(datei)));
            QVERIFY(m.hasMatch());
            // Within 1 point, so rounding of the page size does not fail the check.
            QVERIFY(qAbs(m.captured(1).toDouble() - seite.width()) < 1);
            QVERIFY(qAbs(m.captured(2).toDouble() - seite.height()) < 1);
        }
        if (!png) return;
        const QImage bild(datei);
        // The PNG has the size the hook answered: 300×200, or the picture's size times 1 or 2.
        QCOMPARE(bild.size(), faktor == 0 ? QSize(300, 200) : gefragt * faktor);
        // At 1x the file holds the picture as the window shows it.
        if (faktor == 1)
            QVERIFY(bild.convertToFormat(QImage::Format_RGB32) ==
                    w->bild().bitmap().convertToFormat(QImage::Format_RGB32));
    }

    // The PDF page dialog offers A4 across first, A4 upright and the picture's page with its
    // size in millimetres; cancelled it gives none.
    void pdfSeiteWaehlen() {
        // knopf: the index of the radio button to pick; seite: what the dialog must return.
        const struct {
            int knopf; // -1: cancel
            std::optional<PdfSeite> seite;
        } faelle[] = {
            {0, PdfSeite::A4Quer}, {1, PdfSeite::A4Hoch}, {2, PdfSeite::Bild}, {-1, std::nullopt}};
        for (const auto& f : faelle) {
            QStringList texte;
            // A zero timer runs once the modal dialog's event loop is running. The lambda uses f
            // and texte by reference; both live until PdfSeiteWaehlen returns.
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(d);
                const auto knoepfe = d->findChildren<QRadioButton*>();
                for (QRadioButton* k : knoepfe) texte << k->text();
                // The first button, A4 quer, is chosen by default.
                QVERIFY(knoepfe.front()->isChecked());
                // Cancel: reject, so the dialog gives no page.
                if (f.knopf < 0) return d->reject();
                knoepfe[f.knopf]->click();
                d->accept();
            });
            // A picture page of 211.7 × 132.3 mm is shown rounded to whole millimetres: 212 × 132.
            QCOMPARE(PdfSeiteWaehlen(QSizeF(211.7, 132.3), nullptr), f.seite);
            QCOMPARE(texte.size(), qsizetype(3));
            QVERIFY(texte[0].startsWith("A4 quer"));
            QVERIFY(texte[1].startsWith("A4 hoch"));
            // The picture's button carries its size in millimetres.
            QVERIFY2(texte[2].contains(QStringLiteral("212 × 132 mm")), qPrintable(texte[2]));
        }
    }

    // The window's 2x PNG of a document is the command line's picture of the same document.
    void bildWieDieKommandozeile() {
        // Saves figur's document, exports it at 2x from the window, renders it with the command
        // line tool at the window's size and density 2, and compares the two PNGs.
        QTemporaryDir aus;
        const QString dok = aus.filePath(QStringLiteral("figur.ortholux"));
        const QString fenster2x = aus.filePath(QStringLiteral("fenster.png"));
        const QString cli2x = aus.filePath(QStringLiteral("cli.png"));
        auto w = fenster();
        figur(*w);
        QVERIFY(w->dokument().speichernNach(dok));
        dateiWaehlen(*w, fenster2x);
        // Always twice the offered size, with no cancel.
        w->haken.pngGroesse = [](QSize einfach) { return std::optional<QSize>(einfach * 2); };
        w->menueKlick(K::mnuBildExport);
        QVERIFY(meldungen.texte.empty());

        const QSize gross = w->bild().bitmap().size();
        QProcess p;
        // ORTHOLUX_CLI is the command line program's path. Size is the window's bitmap size,
        // density 2.
        p.start(QStringLiteral(ORTHOLUX_CLI),
                {"bild", "--datei", dok, "--groesse",
                 QStringLiteral("%1x%2").arg(gross.width()).arg(gross.height()), "--dichte", "2",
                 "--ausgabe", cli2x});
        // Up to 60 seconds for the tool to finish.
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QImage vomFenster(fenster2x), vonDerKommandozeile(cli2x);
        // The window's export is twice the bitmap in each direction.
        QCOMPARE(vomFenster.size(), gross * 2);
        QCOMPARE(vonDerKommandozeile.size(), vomFenster.size());
        // Both compared as RGB32, so only the pixels count, not the stored format.
        QVERIFY(vonDerKommandozeile.convertToFormat(QImage::Format_RGB32) ==
                vomFenster.convertToFormat(QImage::Format_RGB32));
    }

    // "Datenübersicht exportieren…": the overview as text, or as CSV by the name's ending.
    void datenExportieren_data() {
        // .txt gives text, .csv gives CSV, and a missing folder must fail.
        QTest::addColumn<QString>("name");
        QTest::newRow("Text") << "d.txt";
        QTest::newRow("CSV") << "d.csv";
        QTest::newRow("Ordner fehlt") << "fehlt/d.txt";
    }

    // Exports the data overview to the chosen name and compares the file with DatenText or
    // DatenCsv built from the same state.
    void datenExportieren() {
        QFETCH(QString, name);
        QTemporaryDir aus;
        const QString datei = aus.filePath(name);
        auto w = fenster();
        figur(*w);
        dateiWaehlen(*w, datei);
        w->menueKlick(K::mnuDatenExport);
        // The overview depends on the r choice, so the same choice goes into the expected text.
        const bool hof = w->auswahl().ist(K::mnuHofRP);
        // A slash marks the row whose folder does not exist: one message naming d.txt, and no
        // file.
        if (name.contains('/')) {
            QCOMPARE(meldungen.texte.size(), size_t(1));
            QVERIFY(QString::fromStdString(meldungen.texte.front()).contains("d.txt"));
            QVERIFY(!QFile::exists(datei));
            return;
        }
        QVERIFY(meldungen.texte.empty());
        // The CSV in the German spreadsheet form, to be opened by a double click.
        const std::string soll = name.endsWith(".csv")
                                     ? DatenCsv(w->zustand(), hof, CsvForm::Tabelle)
                                     : DatenText(w->zustand(), hof);
        QCOMPARE(dateiLesen(datei), QByteArray::fromStdString(soll));
        // The CSV starts with the UTF-8 byte order mark and a semicolon-separated header.
        if (name.endsWith(".csv"))
            QVERIFY(dateiLesen(datei).startsWith("\xEF\xBB\xBF"
                                                 "Abschnitt;"));
    }

    // Copying the picture puts the window's bitmap on the clipboard, same size and same pixels.
    void bildKopieren() {
        auto w = fenster();
        figur(*w);
        // Cleared first, so the image read back can only come from the copy.
        QApplication::clipboard()->clear();
        w->aktion(K::mnuBildKopieren)->trigger();
        const QImage kopie = QApplication::clipboard()->image();
        QCOMPARE(kopie.size(), w->bild().bitmap().size());
        QVERIFY(kopie.convertToFormat(QImage::Format_RGB32) ==
                w->bild().bitmap().convertToFormat(QImage::Format_RGB32));
    }
};

int main(int argc, char** argv) {
    // The application must exist before any window is made.
    QApplication app(argc, argv);
    // On Unix, QApplication sets the locale from the environment; this puts C number handling back
    // to a decimal point, so texts like "4.5" convert the same whatever the environment says.
    std::setlocale(LC_NUMERIC, "C");
    TestDokument t;
    // Runs every private slot of the test object, with init before each; the exit code reports
    // failures.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_dokument.moc"
