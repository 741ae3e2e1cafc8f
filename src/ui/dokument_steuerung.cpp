/*
 * Tracks the open document's path and whether the figure has unsaved changes, which is the undo
 * stack's clean flag, and keeps the window title in step with both. Opening goes through
 * DokumentLaden and saving through DokumentSpeichern. On success pfad_ becomes the absolute path,
 * the file goes to the top of the recent list and the title is refreshed; a failure only shows a
 * message. schliessenErlaubt guards opening another file, and the window's datei hook, when set,
 * replaces the file dialogs.
 */
#include "ui/dokument_steuerung.h"

#include "ui/meldungsbox.h"
#include "ui/sprachwechsel.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QUndoStack>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace {

const QString ZULETZT_SCHLUESSEL = QStringLiteral("zuletztGeoeffnet");
const QString ENDUNG = QStringLiteral(".ortholux");

// An empty einstellungsDatei selects the application's default QSettings, any other value an INI
// file at that path. A new object is made for each access and dropped after it.
std::unique_ptr<QSettings> einstellungen(const QString& datei) {
    if (datei.isEmpty()) return std::make_unique<QSettings>();
    return std::make_unique<QSettings>(datei, QSettings::IniFormat);
}

} // namespace

DokumentSteuerung::DokumentSteuerung(DokumentFenster& figur, QWidget& fenster,
                                     const Ansicht& ansicht)
    : QObject(&fenster), f_(figur), w_(fenster), ansicht_(ansicht) {
    // cleanChanged fires whenever the stack becomes clean or stops being clean, through undo, redo
    // or setClean, so the change mark follows without further calls.
    connect(&f_.stapel(), &QUndoStack::cleanChanged, this, &DokumentSteuerung::titelZeigen);
    // Rebuilding the title on each language change keeps "Unbenannt" in the current language.
    texteSetzen(w_, [this] { titelZeigen(); });
}

bool DokumentSteuerung::geaendert() const {
    return !f_.stapel().isClean();
}

void DokumentSteuerung::titelZeigen() {
    const QString name = pfad_.isEmpty() ? tr("Unbenannt") : QFileInfo(pfad_).fileName();
    // "[*]" is Qt's placeholder, and setWindowModified shows or hides the mark in its place.
    w_.setWindowTitle(name + QStringLiteral("[*] – ORTHOLUX"));
    w_.setWindowModified(geaendert());
}

void DokumentSteuerung::fehler(const QString& text) {
    f_.fensterMeldungen().zeigen(text.toStdString());
}

bool DokumentSteuerung::oeffnen(const QString& pfad) {
    // The question about unsaved changes comes before loading; a refusal or cancel leaves
    // everything as it was.
    if (!schliessenErlaubt()) return false;
    const DokumentLesung l = DokumentLaden(pfad);
    if (!l.ok) {
        fehler(l.fehler);
        return false;
    }
    // The path is stored only after a successful load and made absolute, so the recent list holds
    // one entry per file however the file was named.
    pfad_ = QFileInfo(pfad).absoluteFilePath();
    f_.figurOeffnen(l.figur);
    zuletztMerken(pfad_);
    titelZeigen();
    // Load notes are shown after the document is open, one per line, through the same message path
    // as errors.
    if (!l.hinweise.isEmpty()) fehler(l.hinweise.join(QLatin1Char('\n')));
    return true;
}

void DokumentSteuerung::oeffnenFragen() {
    const QString pfad = dateiFragen(Dateiwahl::Oeffnen, pfad_);
    if (!pfad.isEmpty()) oeffnen(pfad);
}

bool DokumentSteuerung::speichern() {
    // Without a path, saving becomes Save As.
    return pfad_.isEmpty() ? speichernUnter() : speichernNach(pfad_);
}

bool DokumentSteuerung::speichernUnter() {
    QString vorschlag = pfad_;
    if (vorschlag.isEmpty())
        vorschlag = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                        .filePath(tr("Dreieck", "der vorgeschlagene Dateiname") + ENDUNG);
    const QString pfad = dateiFragen(Dateiwahl::Speichern, vorschlag);
    // An empty path means the dialog was cancelled, and the && skips saving.
    return !pfad.isEmpty() && speichernNach(pfad);
}

bool DokumentSteuerung::speichernNach(const QString& pfad) {
    // Pending typed text becomes a command first, so it is saved and covered by the clean state
    // set below.
    f_.eingabeUebernehmen();
    const QString f = DokumentSpeichern(f_.figur(), pfad);
    if (!f.isEmpty()) {
        fehler(f);
        return false;
    }
    pfad_ = QFileInfo(pfad).absoluteFilePath();
    // setClean marks the saved state. The titelZeigen call below also covers a stack that was
    // already clean, where cleanChanged does not fire.
    f_.stapel().setClean();
    zuletztMerken(pfad_);
    titelZeigen();
    return true;
}

bool DokumentSteuerung::schliessenErlaubt() {
    // Runs before the check, so text still being typed counts as a change.
    f_.eingabeUebernehmen();
    if (!geaendert()) return true;
    const QString frage = tr("Änderungen an „%1“ speichern?")
                              .arg(pfad_.isEmpty() ? tr("Unbenannt") : QFileInfo(pfad_).fileName());
    switch (f_.fensterMeldungen().fragen(frage.toStdString())) {
    case FensterMeldungen::Antwort::Speichern:
        // Saving may still fail or be cancelled in its dialog, and then closing is refused too.
        return speichern();
    case FensterMeldungen::Antwort::Verwerfen:
        return true;
    case FensterMeldungen::Antwort::Abbrechen:
        break;
    }
    // Abbrechen leaves the switch and reaches this false, which keeps the window.
    return false;
}

void DokumentSteuerung::bildKopieren() {
    QGuiApplication::clipboard()->setImage(f_.bild().bitmap());
}

QStringList DokumentSteuerung::zuletzt() const {
    // A missing key gives an empty list.
    return einstellungen(einstellungsDatei)->value(ZULETZT_SCHLUESSEL).toStringList();
}

void DokumentSteuerung::zuletztMerken(const QString& pfad) {
    QStringList liste = zuletzt();
    liste.removeAll(pfad);
    // The path moves to the front without duplicates: list [b, a] with path a gives [a, b]. Past
    // ZULETZT_ANZAHL the oldest entries drop off.
    liste.prepend(pfad);
    while (liste.size() > ZULETZT_ANZAHL) liste.removeLast();
    einstellungen(einstellungsDatei)->setValue(ZULETZT_SCHLUESSEL, liste);
}

void DokumentSteuerung::zuletztZeigen(QMenu& menue) {
    menue.clear();
    const QStringList liste = zuletzt();
    if (liste.isEmpty()) {
        // A disabled placeholder, so the submenu is never empty.
        menue.addAction(tr("(keine)"))->setEnabled(false);
        return;
    }
    int nummer = 0;
    for (const QString& pfad : liste) {
        ++nummer;
        QAction* a =
            menue.addAction(QStringLiteral("&%1 %2").arg(nummer).arg(QFileInfo(pfad).fileName()));
        a->setToolTip(QDir::toNativeSeparators(pfad));
        a->setStatusTip(a->toolTip());
        // menue.clear deletes the earlier actions and their connections. The path is captured by
        // value, and oeffnen still asks about unsaved changes.
        connect(a, &QAction::triggered, this, [this, pfad] { oeffnen(pfad); });
    }
}

QString DokumentSteuerung::dokumentAusDrop(const QMimeData& daten) {
    const QList<QUrl> urls = daten.urls();
    // Exactly one local file is accepted; several files or a non-local URL give an empty path.
    if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
    const QString pfad = urls.front().toLocalFile();
    return pfad.endsWith(ENDUNG, Qt::CaseInsensitive) ? pfad : QString();
}

bool DokumentSteuerung::istDokumentDrop(const QMimeData& daten) {
    return !dokumentAusDrop(daten).isEmpty();
}

QString DokumentSteuerung::dateiFragen(Dateiwahl art, const QString& vorschlag) {
    // A set datei hook answers without any dialog.
    if (f_.fensterHaken().datei) return f_.fensterHaken().datei(art);
    struct Art {
        const char* titel;
        const char* filter;
        bool speichern;
    };
    // Indexed by static_cast<int>(art), so the rows follow the order of Dateiwahl's values: open,
    // save, picture, data.
    static const Art ARTEN[] = {
        {QT_TR_NOOP("Dokument öffnen"), QT_TR_NOOP("Ortholux-Dokument (*.ortholux)"), false},
        {QT_TR_NOOP("Dokument speichern"), QT_TR_NOOP("Ortholux-Dokument (*.ortholux)"), true},
        {QT_TR_NOOP("Bild exportieren"),
         QT_TR_NOOP("PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)"), true},
        {QT_TR_NOOP("Datenübersicht exportieren"),
         QT_TR_NOOP("Text (*.txt);;CSV für Tabellen (*.csv)"), true},
    };
    const Art& a = ARTEN[static_cast<int>(art)];
    const QString filter = tr(a.filter);
    QFileDialog dialog(&w_, tr(a.titel), vorschlag, filter);
    dialog.setAcceptMode(a.speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts only an existing file, and saving accepts any name.
    dialog.setFileMode(a.speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without its ending gets that of the chosen filter.
    auto endung = [](const QString& filter) {
        // Takes the text between the first "*." and the next ")": "PNG-Bild (*.png);;SVG-Grafik
        // (*.svg)" gives "png".
        const int stern = filter.indexOf(QStringLiteral("*."));
        return filter.mid(stern + 2, filter.indexOf(QLatin1Char(')'), stern) - stern - 2);
    };
    dialog.setDefaultSuffix(endung(filter));
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, endung](const QString& filter) { dialog.setDefaultSuffix(endung(filter)); });
    if (dialog.exec() != QDialog::Accepted) return {};
    // value(0) gives an empty string if nothing was selected.
    return dialog.selectedFiles().value(0);
}
