#pragma once

#include "dokument/dokument.h"
#include "drawing/ansicht.h"
#include "drawing/bildflaeche.h"
#include "drawing/zeichnung.h"
#include "ui/haken.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class FensterMeldungen;
class QMenu;
class QMimeData;
class QUndoStack;
class QWidget;

// Up to this many files under "Zuletzt geöffnet".
inline constexpr int ZULETZT_ANZAHL = 8;

// What the document needs of the window that shows the figure.
class DokumentFenster {
  public:
    virtual const Figur& figur() const = 0;
    // Shows an opened figure; its history starts anew, clean.
    virtual void figurOeffnen(const Figur& figur) = 0;
    // Text typed but not yet taken becomes a command first, so nothing typed is lost.
    virtual void eingabeUebernehmen() = 0;
    // Its commands; the clean state is the document as last opened or saved.
    virtual QUndoStack& stapel() = 0;
    virtual FensterMeldungen& fensterMeldungen() = 0;
    virtual const FensterHaken& fensterHaken() const = 0;
    // What is drawn, for the exports.
    virtual Bild& bild() = 0;
    virtual Zustand& zustand() = 0;
    virtual Zeichnung zeichnung() = 0;

  protected:
    ~DokumentFenster() = default;
};

// The main window's document: its file, whether the figure differs from that file (the undo
// stack's clean state), the title, opening, saving, the question before closing or opening
// another, the recent files and the exports.
class DokumentSteuerung : public QObject {
    Q_OBJECT

  public:
    // `ansicht`: the view the window draws with.
    DokumentSteuerung(DokumentFenster& figur, QWidget& fenster, const Ansicht& ansicht);

    // The open document's path; empty while there is none.
    const QString& pfad() const { return pfad_; }
    // The figure differs from what was last opened or saved, or from the start without a file.
    bool geaendert() const;

    // With unsaved changes asks first (as closing does); false when the file was refused or
    // the question cancelled: its message is shown and the window is as before.
    bool oeffnen(const QString& pfad);
    // Asks for a file (the open dialog) and opens it.
    void oeffnenFragen();
    // Under the present name, or asking for one when there is none. False: not saved.
    bool speichern();
    bool speichernUnter();
    bool speichernNach(const QString& pfad);
    // Before closing or opening another: with unsaved changes, asks whether to save them.
    // False: the window stays as it is.
    bool schliessenErlaubt();

    void bildExportieren();
    void datenExportieren();
    void bildKopieren();

    // The files last opened or saved, newest first; where they are kept (empty: the user's
    // settings).
    QStringList zuletzt() const;
    QString einstellungsDatei;
    // Fills the "Zuletzt geöffnet" submenu.
    void zuletztZeigen(QMenu& menue);

    // Only local files ending in .ortholux.
    static bool istDokumentDrop(const QMimeData& daten);
    static QString dokumentAusDrop(const QMimeData& daten);

    // Shows the name and the change mark in the title bar.
    void titelZeigen();

  private:
    QString dateiFragen(Dateiwahl art, const QString& vorschlag);
    std::optional<QSize> pngGroesseFragen(QSize einfach);
    std::optional<PdfSeite> pdfSeiteFragen(QSizeF bildMm);
    QString exportVorschlag(const QString& endung) const;
    void zuletztMerken(const QString& pfad);
    void fehler(const QString& text);

    DokumentFenster& f_;
    QWidget& w_;
    const Ansicht& ansicht_;
    QString pfad_;
};

// The PNG sizes "Bild exportieren…" offers: the picture at 1x (`einfach`), at 2x (the default),
// or a width and height of one's own. None: cancelled.
std::optional<QSize> PngGroesseWaehlen(QSize einfach, QWidget* eltern);

// The PDF pages "Bild exportieren…" offers: A4 across (the default) or upright with the drawing
// fitted, or a page the size of the picture (`bildMm`, in millimetres). None: cancelled.
std::optional<PdfSeite> PdfSeiteWaehlen(QSizeF bildMm, QWidget* eltern);
