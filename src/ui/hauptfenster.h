#pragma once

#include "core/sprache.h"
#include "core/zustand.h"
#include "dokument/figur.h"
#include "drawing/ansicht.h"
#include "drawing/bildflaeche.h"
#include "drawing/menue.h"
#include "drawing/zeichnung.h"
#include "drawing/zusatzpunkte.h"
#include "etc/etc.h"
#include "pipeline/felder.h"
#include "ui/dokument_steuerung.h"
#include "ui/druck.h"
#include "ui/fenster_verbindung.h"
#include "ui/haken.h"
#include "ui/hauptfelder.h"
#include "ui/meldungsbox.h"
#include "ui/plaetze.h"
#include "ui/spuren.h"
#include "ui/ziehen.h"

#include <QMainWindow>
#include <QPointer>
#include <QUndoStack>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Bildfeld;
class DatenFenster;
class DreieckWechseln;
class EtcFenster;
class WasGiltFenster;
class OrtskurveFenster;
class PunktFenster;
class SpurFenster;
class TriLinFenster;
class QAction;
class QPainter;
class QMenu;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QWheelEvent;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

// What kind of change a command makes; it decides what the window does when the change is
// undone or redone, and what it does when the user makes it.
enum class Aenderung { Eingabe, Modus, Schalter, Etc, Zoom, Ziehen, Kopieren, Ortskurve };

// The main window frmTriang: input and result fields, the three buttons, the picture and its
// scroll bars, and the menu bar whose check marks (with the six result check boxes) show the
// selection of what is drawn. It shows one figure (`figur()`), and every change of it is a
// command on its undo stack; what it draws is computed from the figure alone.
class Hauptfenster : public QMainWindow,
                     public FensterVerbindung,
                     public DokumentFenster,
                     private ZiehenZiel {
    Q_OBJECT

  public:
    // meldungen: where messages and the unsaved-changes question go; none: message boxes over
    // this window.
    explicit Hauptfenster(FensterMeldungen* meldungen = nullptr, QWidget* eltern = nullptr);
    ~Hauptfenster() override;

    // Where the window opens on a screen of this size.
    static QRect startGeometrie(const QRect& schirm);

    Zustand& zustand() override { return z_; }
    // The figure as the commands left it.
    const Figur& figur() const override { return figur_; }
    // The texts the fields show: the input as typed, the results as last written.
    const Felder& felder() const { return f_; }
    QLineEdit* feld(Hauptfeld f) const;

    void cmdZeichnen_Click();
    void cmdNeu_Click();
    void optPkte_Click();
    void optSeit_Click();
    void optWink_Click();

    // The selection of the figure.
    const Auswahl& auswahl() const { return figur_.auswahl; }
    // A click on a menu entry: switches toggle, commands set their lists,
    // the others open their window.
    void menueKlick(Kennung k);
    QAction* aktion(Kennung k) const;
    QMenu* menue(Kennung k) const;

    // The picture: view, persistent bitmap and its widget.
    Ansicht& ansicht() { return ansicht_; }
    Bild& bild() override { return *bild_; }
    Bildfeld* picZ() const { return picZ_; }
    QScrollBar* HScrollZ() const { return HScrollZ_; }
    QScrollBar* VScrollZ() const { return VScrollZ_; }

    void picZ_MouseDown(Qt::MouseButton taste);
    // Dragging a vertex of the drawn triangle (see Ziehen). ziehenBeendet (the release) ends a
    // drag as one command; ziehenAbbrechen (Esc) puts everything back as it was at the press.
    bool zieht() const { return ziehen_.aktiv(); }
    void ziehenBeendet();
    void ziehenAbbrechen();
    void HScrollZ_Change();
    void VScrollZ_Change();
    // Draws the selection over the picture's present content, from the stored results.
    void Darstellen();
    // A black point mark at a world point; the tool windows mark their points with it.
    // Not part of the drawing: it goes with the next clearing.
    void punktMarkieren(Punkt p) override;

    // The rest of what the tool windows ask of the main window.
    char dezimal() const override { return f_.dezimal; }
    Meldungen& meldungen() override;
    FensterMeldungen& fensterMeldungen() override { return *meldungen_; }
    void eckenUebernehmen(const Punkt (&ecken)[3]) override;
    void zeichnen() override { cmdZeichnen_Click(); }
    // The encyclopedia's centres of the triangle computed last: once per computation, shared
    // by the picture and the ETC window.
    const EtcWerte& etcWerte() override;

    // Every change of the figure is a command here; the clean state is the saved document.
    QUndoStack& stapel() override { return stapel_; }
    void rueckgaengig() {
        eingabeUebernehmen();
        stapel_.undo();
    }
    void wiederholen() {
        eingabeUebernehmen();
        stapel_.redo();
    }

    // The test seam: a hook that is set runs instead of opening its window (or printing, or a
    // file dialog).
    FensterHaken haken;
    const FensterHaken& fensterHaken() const override { return haken; }

    // The document: its file, its title and change mark, opening, saving and the exports.
    DokumentSteuerung& dokument() { return *dokument_; }
    // Shows an opened figure on a cleared picture, drawn without printing or asking; the
    // history starts anew from it.
    void figurOeffnen(const Figur& figur) override;
    // Text typed into a field but not yet taken: taken as one command.
    void eingabeUebernehmen() override;
    // The zoom dialog's factor, as one command; the next drawing takes its view anew.
    // Without a name, the step is "Zoomfaktor".
    void zoomSetzen(float zoom, const QString& name = QString());
    // The next drawing computes the view anew from the triangle and the zoom factor (MinMax).
    bool neuZeichnen() const { return neuZeichnen_; }

    // The printer the window and the data overview print on (the system's default).
    void setzeDrucker(DruckerQuelle quelle) { drucker_ = std::move(quelle); }

    // The encyclopedia's centres drawn with the picture, ascending numbers 1..ETC_ANZAHL.
    std::vector<int> etcNummern() const { return figur_.etc; }
    // Those of them that lie in the finite plane, as the picture draws them.
    Zusatzpunkte etcZusatz();
    // Checking centres is a command; the picture shown follows at once.
    void setzeEtcNummern(std::vector<int> nummern);
    // The window "ETC-Punkte" while it is open.
    EtcFenster* etcFenster() const;
    // hauptfenster_was_gilt.cpp: "Was gilt für X(4)?" for a named point ("X(4)", "A", "H"); its
    // lines and circles are highlighted over the picture while the window is open.
    void wasGiltOeffnen(const std::string& name);
    WasGiltFenster* wasGiltFenster() const;
    // The r field holds a text: the r items take part in the computation.
    bool rGegeben() const { return !f_.RHof.empty(); }
    // What the picture shows, for the window, the exports and printing alike.
    Zeichnung zeichnung() override;

    // hauptfenster_ort.cpp: the loci.
    // New locus settings as one command. Refused with a message, the figure unchanged, where
    // they are wrong or, with a triangle drawn, no place of the vertex on its path forms one.
    bool setzeOrtskurve(const Ortswahl& neu);
    // The window "Ortskurve" while it is open.
    OrtskurveFenster* ortskurveFenster() const;
    // The figure's loci for the triangle and the view of the present state, as drawn.
    const std::vector<Punktkurve>& ortskurven();
    // The points that leave a trace while a vertex is dragged, and their traces: neither part of
    // the figure nor a step of the history. Setting them keeps the Spur and ETC windows in step.
    const Spuren& spuren() const { return spuren_; }
    void setzeSpuren(const std::vector<std::string>& namen);
    // "Spuren löschen": the traces go, the choice of points stays.
    void spurenLoeschen();
    // The window "Spur" while it is open.
    SpurFenster* spurFenster() const;

  signals:
    // After every drawing of the picture, the steps of a drag included.
    void gezeichnet();
    // Before a drag changes anything.
    void ziehenBegonnen();
    // A drag ended with the triangle moved (emitted once, after the last drawing).
    void ziehenAbgeschlossen();
    // A drag ended with the triangle as before: Esc, or released without a valid step.
    void ziehenVerworfen();

  protected:
    // Reads the fields' texts and computes; false when they form no triangle. Messages go to
    // zustand().meldungen.
    virtual bool berechnen(Felder& f);
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    // With unsaved changes, closing asks first.
    void closeEvent(QCloseEvent* ereignis) override;
    // A .ortholux file dropped on the window opens.
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

  private:
    friend class FigurBefehl;

    // hauptfenster.cpp: building, layout, showing the figure, computing and drawing.
    void aufbauen();
    void anordnen();
    void bildAnpassen();
    // "Zeichnen": takes typed text as a command, computes and draws; printing at its end or
    // not, messages shown or not.
    void zeichnenLauf(bool drucken, bool melden = true);
    // The figure's input in the fields, the mode in the option buttons and field locks.
    void eingabeZeigen();
    void modusZeigen(Eingabemodus modus);
    void modusWaehlen(Eingabemodus modus, const QString& name);
    void felderSchreiben();
    // On a change of the language: the written numbers with the new separator.
    void dezimalSetzen(char dezimal);
    void schriftEinpassen(QLineEdit& feld);
    // The input fields' and the r field's backgrounds: open, locked, or marked (zahlMarke_).
    void feldfarbenZeigen(Eingabemodus modus);
    void schieben(Schieberichtung r, QScrollBar* leiste);
    bool istMenueKuerzel(const QKeyEvent& taste) const;
    // The picture shows no triangle any more.
    void bildLeeren();

    // hauptfenster_menue.cpp: the menu bar from its table; check marks follow the figure.
    void menueleisteAufbauen();
    void auswahlZeigen();
    void auswahlSetzen(const Auswahl& neu, const QString& name);
    void befehlAusfuehren(Kennung k);
    void stellenMenueAufbauen();

  public:
    // Significant digits shown in the result fields, tooltips and data overview (4, 6, 10, 15).
    void stellenSetzen(int stellen);
    int stellen() const { return f_.stellen; }

  private:
    // hauptfenster_fenster.cpp: the tool windows and dialogs.
    void oeffneDaten();
    void oeffneDreieckWechseln();
    void oeffnePunkt();
    void oeffneTriLin();
    void oeffneHinweise();
    void oeffneAutor();
    void oeffneZoom();
    void oeffneEtc();
    void oeffneOrtskurve();
    void oeffneSpur();
    // A tool window opens at the right edge of the picture, below the menu bar: over neither the
    // menus nor the fields it writes into.
    void werkzeugPlatzieren(QWidget& fenster) const;
    // The last step of "Zeichnen": printing while "Drucken" is checked.
    void druckenFallsGewaehlt();

    // hauptfenster_befehle.cpp: the commands.
    // Pushes the change from the present figure to `neu` as one command, unless nothing
    // changes. `gezeigt`: the window already shows `neu` (a drag, typing).
    void aendern(const Figur& neu, const QString& name, Aenderung art, bool gezeigt = false);
    // Undo and redo: shows `figur` and, where something was drawn, computes and draws it
    // anew on a cleared picture, silently and without printing.
    void anwenden(const Figur& figur, Aenderung art);
    // A change the user has just made: what the window does besides showing it.
    void ausfuehren(Aenderung art);

    // hauptfenster_ziehen.cpp: the mouse on the picture.
    void mausGedrueckt(QMouseEvent& ereignis);
    void mausBewegt(QMouseEvent& ereignis);
    void mausLosgelassen(QMouseEvent& ereignis);
    void radGedreht(QWheelEvent& ereignis);
    // ZiehenZiel
    std::optional<std::array<Punkt, 3>> gezeichneteEcken() const override {
        return gezeichneteEcken_;
    }
    const Ansicht& ziehAnsicht() const override { return ansicht_; }
    double griffweite() const override;
    void ziehenBeginnt() override;
    bool ziehSchritt(int ecke, Punkt neu) override;
    void ziehenAbgelehnt(bool eingerastet) override;
    void ziehenEndet(int ecke, bool veraendert) override;
    void ziehenZuruecknehmen() override;
    // hauptfenster_spuren.cpp: one sample of every trace from the state computed last.
    void spurAufzeichnen();
    void setzeEtcSpuren(const std::vector<int>& nummern);
    // hauptfenster_was_gilt.cpp: a right click on a drawn point asks what holds for it; false
    // where no point is under the mouse.
    bool wasGiltBei(QPointF position);
    WasGiltFenster& wasGiltBereit();
    void hervorhebungZeichnen(QPainter& p) const;

    Zustand z_;
    Figur figur_;
    Felder f_;
    // Set while the window writes into its fields: no change of the user's.
    bool schreibt_ = false;
    // The picture's view is computed anew (MinMax) at the next drawing.
    bool neuZeichnen_ = true;
    // The r field's background: white while an r item was checked at the last "Zeichnen".
    bool rWeiss_ = false;
    // The field whose text the last "Zeichnen" refused as no number, while it still is none.
    std::optional<Eingabefeld> zahlMarke_;
    // Something was drawn: undo and redo draw their step.
    bool bildBenutzt_ = false;
    QUndoStack stapel_;
    Spuren spuren_;
    Ansicht ansicht_;
    std::unique_ptr<Bild> bild_;
    std::optional<EtcWerte> etcWerte_;
    std::map<Kennung, QAction*> aktionen_;
    std::map<Kennung, QMenu*> menues_;
    std::unique_ptr<FensterMeldungen> eigeneMeldungen_;
    FensterMeldungen* meldungen_;
    DruckerQuelle drucker_ = standardDrucker();
    QPointer<DatenFenster> daten_;
    QPointer<DreieckWechseln> wechseln_;
    QPointer<PunktFenster> punkt_;
    QPointer<TriLinFenster> triLin_;
    QPointer<EtcFenster> etc_;
    QPointer<WasGiltFenster> wasGilt_;
    QPointer<OrtskurveFenster> ort_;
    QPointer<SpurFenster> spur_;

    QWidget* mitte_ = nullptr;
    std::map<Hauptfeld, QLineEdit*> felder_;
    std::map<Kennung, QCheckBox*> checks_;
    QGroupBox* fraPkteSeit_ = nullptr;
    QRadioButton* optPkte_ = nullptr;
    QRadioButton* optSeit_ = nullptr;
    QRadioButton* optWink_ = nullptr;
    QPushButton* cmdZeichnen_ = nullptr;
    QPushButton* cmdNeu_ = nullptr;
    QPushButton* cmdEnde_ = nullptr;
    Bildfeld* picZ_ = nullptr;
    QScrollBar* HScrollZ_ = nullptr;
    QScrollBar* VScrollZ_ = nullptr;
    // The vertices the picture shows; none while it shows no triangle.
    std::optional<std::array<Punkt, 3>> gezeichneteEcken_;
    Ziehen ziehen_;
    // What a drag changes, as it was at the press: for Esc and for the command at the release.
    struct ZiehStart {
        Figur figur;
        Felder felder;
        Zustand zustand;
        QImage bitmap; // the picture and its pen
        Stift stift;
        std::array<Punkt, 3> ecken;
        Spuren spuren;
    };
    std::optional<ZiehStart> ziehStart_;
    double ziehR_ = 0;   // r as the drag reads it, from the figure at the press
    Zustand ziehVorher_; // the state before a step, for a step that forms no triangle
    // The traces take the place at the press before the drag's first step.
    bool spurBeginnt_ = false;
    int radRest_ = 0; // wheel angle not yet used for a step
    // The loci of the last request: computed anew only when the triangle, the view or the
    // settings change, not for every drawing of the same.
    struct Ortsstand {
        Ortsanfrage anfrage;
        Meldung grund; // why none are drawn; no text when they are
        std::vector<Punktkurve> kurven;
    };
    std::optional<Ortsstand> ortsstand_;
    // Brings ortsstand_ up to the figure, the state and the view.
    void ortskurvenRechnen();
    // Every control with its place, from the tables.
    std::vector<std::pair<QWidget*, Platz>> plaetze_;
    std::unique_ptr<DokumentSteuerung> dokument_;
};

// The separator of the numbers the window writes: the language's, whatever the locale.
inline char DezimalZeichen(Sprache sprache) {
    return sprache == Sprache::Deutsch ? ',' : '.';
}

// The names of the undo steps ("Rückgängig: „Höhen“ einschalten").
QString SchalterName(Kennung k, bool an);
QString EtcSchrittName(const std::vector<int>& alt, const std::vector<int>& neu);
