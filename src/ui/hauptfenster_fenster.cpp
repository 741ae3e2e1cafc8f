/*
 * Opens the main window's secondary windows and keeps them in step with the figure. Each opener
 * first defers to its hook in haken when one is set, then brings an open window forward, and only
 * otherwise creates the window, places it, connects its signals and shows it. Tool windows start
 * at the top right of the picture and are moved past other visible tool windows, while staying on
 * screen. Changes asked for by the Etc and Ortskurve windows become undoable figure commands, hint
 * and author dialogs are modal without a nested loop, and the zoom dialog runs one through exec.
 */
#include "ui/hauptfenster.h"

#include "ui/bildfeld.h"
#include "ui/daten_fenster.h"
#include "ui/etc_fenster.h"
#include "ui/info_fenster.h"
#include "ui/ortskurve_fenster.h"
#include "ui/spur_fenster.h"
#include "ui/werkzeug_fenster.h"
#include "ui/zoom_fenster.h"

#include <QCoreApplication>
#include <QScreen>

#include <algorithm>

// A window that is already open only comes forward.
template <class F> bool hervorholen(QPointer<F>& fenster) {
    // A QPointer turns null once its window is destroyed; the caller then creates a new one.
    if (!fenster) return false;
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    return true;
}

void Hauptfenster::oeffneDaten() {
    // A set hook replaces the whole opening.
    if (haken.daten) return haken.daten();
    if (hervorholen(daten_)) return;
    // Gets the computed data and whether mnuHofRP is checked; the main window is the parent, but
    // the flag below makes it a window of its own.
    daten_ =
        new DatenFenster(z_, figur_.auswahl.ist(Kennung::mnuHofRP), *meldungen_, drucker_, this);
    daten_->setWindowFlag(Qt::Window);
    daten_->show();
}

void Hauptfenster::werkzeugPlatzieren(QWidget& fenster) const {
    fenster.adjustSize();
    // The picture's rectangle in screen coordinates, like the frame geometries it is compared
    // with.
    const QRect bild(picZ_->mapToGlobal(QPoint(0, 0)), picZ_->size());
    const int oben = mitte_->mapToGlobal(QPoint(0, 0)).y();
    // Before the first showing the frame is not known; it adds only a few pixels.
    const QSize rahmen = fenster.frameGeometry().size();
    // Right edge of the frame on the picture's right edge, never left of the picture. Example: a
    // picture from x 100 to 899 and a frame 300 wide give left 600.
    QRect ziel(QPoint(std::max(bild.left(), bild.right() + 1 - rahmen.width()), oben), rahmen);
    // Beside the other tool windows that are open, so that none hides another: below one while
    // the picture is tall enough, else to its left.
    for (const QWidget* anderes :
         {static_cast<QWidget*>(wechseln_.data()), static_cast<QWidget*>(punkt_.data()),
          static_cast<QWidget*>(triLin_.data()), static_cast<QWidget*>(etc_.data()),
          static_cast<QWidget*>(ort_.data()), static_cast<QWidget*>(spur_.data())}) {
        if (!anderes || anderes == &fenster || !anderes->isVisible()) continue;
        const QRect r = anderes->frameGeometry();
        if (!r.intersects(ziel)) continue;
        // Each overlapping window is checked in the order listed against the rectangle as moved so
        // far; below it if the frame still ends inside the picture, else just left of it at the
        // top line.
        if (r.bottom() + rahmen.height() <= bild.bottom())
            ziel.moveTop(r.bottom() + 1);
        else
            ziel.moveTopRight(QPoint(r.left() - 1, oben));
    }
    int x = std::max(bild.left(), ziel.left());
    int y = ziel.top();
    if (const QScreen* schirm = screen()) {
        // On the screen where that is possible, but never up over the menu bar.
        const QRect frei = schirm->availableGeometry();
        // The right edge is kept on screen, but the picture's left edge wins; y is kept between
        // the top line and the screen's bottom.
        x = std::max(bild.left(), std::min(x, frei.right() + 1 - rahmen.width()));
        y = std::max(oben, std::min(y, frei.bottom() + 1 - rahmen.height()));
    }
    fenster.move(x, y);
}

void Hauptfenster::oeffneDreieckWechseln() {
    if (haken.dreieckWechseln) return haken.dreieckWechseln();
    // Runs even when the window is already open.
    optPkte_Click();
    if (hervorholen(wechseln_)) return;
    wechseln_ = new DreieckWechseln(*this, this);
    werkzeugPlatzieren(*wechseln_);
    wechseln_->show();
}

void Hauptfenster::oeffnePunkt() {
    if (haken.punkt) return haken.punkt();
    if (hervorholen(punkt_)) return;
    punkt_ = new PunktFenster(*this, this);
    werkzeugPlatzieren(*punkt_);
    punkt_->show();
}

void Hauptfenster::oeffneTriLin() {
    if (haken.triLin) return haken.triLin();
    if (hervorholen(triLin_)) return;
    triLin_ = new TriLinFenster(*this, this);
    werkzeugPlatzieren(*triLin_);
    triLin_->show();
}

void Hauptfenster::oeffneEtc() {
    if (haken.etc) return haken.etc();
    if (hervorholen(etc_)) return;
    etc_ = new EtcFenster(*this, figur_.etc, this);
    // The window follows each drawing and the start and end of each drag.
    connect(this, &Hauptfenster::gezeichnet, etc_, &EtcFenster::aktualisieren);
    connect(this, &Hauptfenster::ziehenBegonnen, etc_, &EtcFenster::ziehenBeginnt);
    connect(this, &Hauptfenster::ziehenAbgeschlossen, etc_, &EtcFenster::ziehenEndet);
    // Esc puts back the picture of the press without drawing it anew.
    connect(this, &Hauptfenster::ziehenVerworfen, etc_, &EtcFenster::ziehenEndet);
    // Changed check boxes come back as a figure change, which can be undone.
    connect(etc_, &EtcFenster::nummernGeaendert, this,
            [this] { setzeEtcNummern(etc_->nummern()); });
    connect(etc_, &EtcFenster::wasGiltGewuenscht, this,
            [this](int nummer) { wasGiltOeffnen(EtcKennung(nummer).toStdString()); });
    // Starts with the numbers that already leave a trace.
    etc_->setzeSpurNummern(spuren_.etcNummern());
    connect(etc_, &EtcFenster::spurenGeaendert, this,
            [this] { setzeEtcSpuren(etc_->spurNummern()); });
    werkzeugPlatzieren(*etc_);
    etc_->show();
}

void Hauptfenster::oeffneOrtskurve() {
    if (haken.ortskurve) return haken.ortskurve();
    if (hervorholen(ort_)) return;
    ort_ = new OrtskurveFenster(*meldungen_, f_.dezimal, figur_.ortskurve, this);
    connect(ort_, &OrtskurveFenster::gewaehlt, this,
            [this](const Ortswahl& wahl) { setzeOrtskurve(wahl); });
    // Switched off, the settings stay for the next time.
    connect(ort_, &OrtskurveFenster::ausgeblendet, this, [this] {
        Ortswahl aus = figur_.ortskurve;
        aus.an = false;
        setzeOrtskurve(aus);
    });
    werkzeugPlatzieren(*ort_);
    ort_->show();
}

OrtskurveFenster* Hauptfenster::ortskurveFenster() const {
    return ort_.data();
}

void Hauptfenster::oeffneSpur() {
    if (haken.spur) return haken.spur();
    if (hervorholen(spur_)) return;
    spur_ = new SpurFenster(spuren_.namen(), this);
    connect(spur_, &SpurFenster::namenGeaendert, this, [this] { setzeSpuren(spur_->namen()); });
    connect(spur_, &SpurFenster::spurenLoeschen, this, &Hauptfenster::spurenLoeschen);
    werkzeugPlatzieren(*spur_);
    spur_->show();
}

EtcFenster* Hauptfenster::etcFenster() const {
    return etc_.data();
}

void Hauptfenster::setzeEtcNummern(std::vector<int> nummern) {
    // Numbers outside 1 to ETC_ANZAHL are dropped, then the list is sorted and made unique:
    // EtcSchrittName's set_difference needs sorted lists, and equal lists let aendern see that
    // nothing changed. Example: {5, 0, 3, 5} becomes {3, 5}.
    nummern.erase(std::remove_if(nummern.begin(), nummern.end(),
                                 [](int n) { return n < 1 || n > ETC_ANZAHL; }),
                  nummern.end());
    std::sort(nummern.begin(), nummern.end());
    nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
    Figur neu = figur_;
    neu.etc = nummern;
    aendern(neu, EtcSchrittName(figur_.etc, nummern), Aenderung::Etc);
    // A refused or unchanged command leaves the check boxes showing the figure.
    if (etc_) etc_->setzeNummern(figur_.etc);
}

// Modal over the main window, but shown without a nested event loop.
static void modalZeigen(QDialog* d) {
    // Deleted when closed, so each call's new dialog does not outlive its closing.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setModal(true);
    d->show();
}

void Hauptfenster::oeffneHinweise() {
    if (haken.hinweise) return haken.hinweise();
    modalZeigen(new HinweiseFenster(hinweisePfad(QCoreApplication::applicationDirPath()), this));
}

void Hauptfenster::oeffneAutor() {
    if (haken.autor) return haken.autor();
    modalZeigen(new AutorFenster(this));
}

void Hauptfenster::druckenFallsGewaehlt() {
    // Nothing unless mnuDrucken is checked; a set hook then replaces the printing.
    if (!figur_.auswahl.ist(Kennung::mnuDrucken)) return;
    if (haken.drucken) return haken.drucken();
    Druck(*mitte_, drucker_, *meldungen_);
}

void Hauptfenster::oeffneZoom() {
    if (haken.zoom) return haken.zoom();
    // Only an accepted dialog changes the zoom, through zoomSetzen, which still checks the factor.
    ZoomFenster zoom(ansicht_.Zoomfaktor, f_.dezimal, *meldungen_, this);
    if (zoom.exec() == QDialog::Accepted) zoomSetzen(zoom.zoom());
}
