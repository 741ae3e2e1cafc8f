#include "ui/hauptfenster.h"

#include "core/zahlen.h"
#include "pipeline/berechnen.h"
#include "ui/bildfeld.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStatusBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The fields of each vertex, x and y.
constexpr std::string Eingabetexte::*ECKFELDER[3][2] = {{&Eingabetexte::xA, &Eingabetexte::yA},
                                                        {&Eingabetexte::xB, &Eingabetexte::yB},
                                                        {&Eingabetexte::xC, &Eingabetexte::yC}};

} // namespace

void Hauptfenster::picZ_MouseDown(Qt::MouseButton taste) {
    const Maustaste t = taste == Qt::LeftButton    ? Maustaste::Links
                        : taste == Qt::RightButton ? Maustaste::Rechts
                                                   : Maustaste::Andere;
    if (!ansicht_.MausZoom(t)) return;
    Figur neu = figur_;
    neu.zoom = ansicht_.Zoomfaktor;
    aendern(neu, tr("Zoom"), Aenderung::Zoom, true);
    neuZeichnen_ = true;
    bildLeeren();
    cmdZeichnen_Click();
    picZ_->update();
}

double Hauptfenster::griffweite() const {
    return 8 * picZ_->dichte();
}

void Hauptfenster::mausGedrueckt(QMouseEvent& ereignis) {
    // Another button while dragging changes nothing.
    if (ziehen_.aktiv()) return;
    const QPointF p = picZ_->bildpunkt(ereignis.position());
    if (ereignis.button() == Qt::LeftButton && ziehen_.druecken(p)) return;
    // On a point the right button asks what holds for it; elsewhere it zooms out.
    if (ereignis.button() == Qt::RightButton && wasGiltBei(ereignis.position())) return;
    picZ_MouseDown(ereignis.button());
}

void Hauptfenster::mausBewegt(QMouseEvent& ereignis) {
    const QPointF p = picZ_->bildpunkt(ereignis.position());
    if (ziehen_.aktiv())
        return ziehen_.bewegen(p, ereignis.modifiers().testFlag(Qt::ShiftModifier));
    if (ereignis.buttons() != Qt::NoButton) return;
    const int ecke = ziehen_.eckeBei(p);
    if (ecke >= 0) {
        picZ_->setCursor(Qt::OpenHandCursor);
        statusBar()->showMessage(
            tr("Ecke %1 mit der Maus ziehen; mit Umschalt auf ganze Zahlen, Esc bricht ab.")
                .arg(QChar(u'A' + ecke)));
    } else {
        picZ_->unsetCursor();
        statusBar()->clearMessage();
    }
}

void Hauptfenster::ziehenAbgelehnt(bool eingerastet) {
    if (eingerastet)
        statusBar()->showMessage(tr("Die Ecke bleibt: An der nächsten ganzzahligen Stelle "
                                    "bildeten die Ecken kein Dreieck."));
}

void Hauptfenster::mausLosgelassen(QMouseEvent& ereignis) {
    if (ereignis.button() != Qt::LeftButton) return;
    if (!ziehen_.aktiv()) {
        ziehen_.loslassen();
        return;
    }
    ziehenBeendet();
    if (ziehen_.eckeBei(picZ_->bildpunkt(ereignis.position())) < 0) picZ_->unsetCursor();
}

void Hauptfenster::ziehenBeendet() {
    ziehen_.loslassen();
}

void Hauptfenster::ziehenAbbrechen() {
    ziehen_.abbrechen();
}

void Hauptfenster::ziehenBeginnt() {
    emit ziehenBegonnen();
    eingabeUebernehmen();
    ziehStart_ =
        ZiehStart{figur_, f_, z_, bild_->bitmap(), bild_->stift(), *gezeichneteEcken_, spuren_};
    spurBeginnt_ = true;
    // An r that is no number was refused: the drag keeps the r of the picture it moves.
    std::string r = figur_.eingabe.RHof;
    ziehR_ = Lesbar(r) ? ZahlLesen(KommaPunkt(r)) : z_.dreieck.rHofst;
    picZ_->setCursor(Qt::ClosedHandCursor);
    // Esc ends the drag wherever the focus is (see eventFilter).
    qApp->installEventFilter(this);
}

// One step computes from the vertices themselves, as "Zeichnen" would from their texts, without
// its messages, MinMax and printing; the fields show the result once.
bool Hauptfenster::ziehSchritt(int ecke, Punkt neu) {
    const ZiehStart& s = *ziehStart_;
    // The vertex lands on what its fields show (a text that already reads as the new place
    // stays as typed), so that the figure's texts give this very triangle again.
    std::string texte[2];
    double wert[2] = {neu.x, neu.y};
    for (int k = 0; k < 2; ++k) {
        texte[k] = f_.*ECKFELDER[ecke][k];
        std::string gelesen = texte[k];
        if (ZahlLesen(KommaPunkt(gelesen)) == wert[k]) continue;
        // In the form "Zeichnen" gives typed input, whatever the language.
        texte[k] = ZahlText(wert[k]);
        gelesen = texte[k];
        wert[k] = ZahlLesen(KommaPunkt(gelesen));
    }
    // A press without a step leaves no trace.
    if (spurBeginnt_) {
        spurBeginnt_ = false;
        spuren_.neuerZug();
        spurAufzeichnen();
    }
    ziehVorher_ = z_;
    Dreieck& d = z_.dreieck;
    d.A = s.ecken[0];
    d.B = s.ecken[1];
    d.C = s.ecken[2];
    (ecke == 0 ? d.A : ecke == 1 ? d.B : d.C) = Punkt{wert[0], wert[1]};
    d.rHofst = ziehR_;
    z_.lauf.Abbruch = false;
    z_.lauf.FehlerSchnitt = false;
    z_.lauf.FehlerIsoDyn = false;
    z_.lauf.FehlerFeuerbach = false;
    z_.meldungen = nullptr;
    Rechnen(z_, Eingabemodus::Punkte, rGegeben());
    if (z_.lauf.Abbruch) {
        z_ = ziehVorher_;
        return false;
    }
    etcWerte_.reset();
    if (f_.modus != Eingabemodus::Punkte) {
        f_.modus = Eingabemodus::Punkte;
        modusZeigen(Eingabemodus::Punkte);
    }
    f_.*ECKFELDER[ecke][0] = texte[0];
    f_.*ECKFELDER[ecke][1] = texte[1];
    FelderSchreiben(z_, f_);
    felderSchreiben();
    spurAufzeichnen();
    bild_->loeschen();
    Darstellen();
    return true;
}

void Hauptfenster::ziehenEndet(int ecke, bool veraendert) {
    qApp->removeEventFilter(this);
    picZ_->setCursor(Qt::OpenHandCursor);
    ziehStart_.reset();
    if (veraendert) {
        Figur neu = figur_;
        neu.eingabe = f_;
        aendern(neu, tr("Ecke %1 ziehen").arg(QChar(u'A' + ecke)), Aenderung::Ziehen, true);
        emit ziehenAbgeschlossen();
    } else {
        emit ziehenVerworfen();
    }
}

void Hauptfenster::ziehenZuruecknehmen() {
    ZiehStart s = std::move(*ziehStart_);
    ziehStart_.reset();
    qApp->removeEventFilter(this);
    picZ_->unsetCursor();
    z_ = s.zustand;
    etcWerte_.reset();
    spuren_ = std::move(s.spuren);
    f_ = s.felder;
    modusZeigen(f_.modus);
    felderSchreiben();
    if (s.bitmap.size() == bild_->bitmap().size()) {
        bild_->bitmap() = s.bitmap;
        bild_->stift() = s.stift;
        gezeichneteEcken_ = s.ecken;
        picZ_->update();
    } else {
        // The picture changed its size meanwhile: drawn anew.
        bild_->loeschen();
        Darstellen();
    }
    emit ziehenVerworfen();
}

void Hauptfenster::radGedreht(QWheelEvent& ereignis) {
    ereignis.accept();
    if (ziehen_.aktiv() || !gezeichneteEcken_) return;
    // A fine wheel or a touchpad sends parts of a notch; a step per whole notch.
    radRest_ += ereignis.angleDelta().y();
    const int schritte = std::clamp(radRest_ / 120, -10, 10);
    radRest_ %= 120;
    if (schritte == 0) return;
    const QPointF p = picZ_->bildpunkt(ereignis.position());
    Dreieck d;
    d.A = (*gezeichneteEcken_)[0];
    d.B = (*gezeichneteEcken_)[1];
    d.C = (*gezeichneteEcken_)[2];
    bool geaendert = false;
    for (int i = 0; i < std::abs(schritte); ++i)
        geaendert = ansicht_.RadZoom(schritte > 0, d, p.x(), p.y()) || geaendert;
    if (!geaendert) return;
    Figur neu = figur_;
    neu.zoom = ansicht_.Zoomfaktor;
    aendern(neu, tr("Zoom"), Aenderung::Zoom, true);
    // As after panning: a later "Zeichnen" keeps this view.
    neuZeichnen_ = false;
    bild_->loeschen();
    Darstellen();
}
