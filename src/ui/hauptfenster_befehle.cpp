#include "ui/hauptfenster.h"

#include "core/geometrie.h"
#include "core/zahlen.h"
#include "text/meldungstext.h"
#include "ui/bildfeld.h"
#include "ui/etc_fenster.h"
#include "ui/ortskurve_fenster.h"
#include "ui/hauptfenster_tabellen.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include <algorithm>
#include <iterator>

// One change of the figure: the whole figure before and after. A figure is a few short texts
// and lists, so a snapshot is simpler and safer than recording each kind of change.
class FigurBefehl : public QUndoCommand {
  public:
    FigurBefehl(Hauptfenster& w, Figur alt, Figur neu, const QString& name, Aenderung art,
                bool verschmelzbar)
        : QUndoCommand(name), w_(w), alt_(std::move(alt)), neu_(std::move(neu)), art_(art),
          verschmelzbar_(verschmelzbar) {}

    void undo() override { w_.anwenden(alt_, art_); }
    void redo() override {
        // Pushed: the user has just made the change, the window shows it already.
        if (erstes_) {
            erstes_ = false;
            w_.figur_ = neu_;
            return;
        }
        w_.anwenden(neu_, art_);
    }
    // Turns of the wheel in a row are one step.
    int id() const override { return verschmelzbar_ ? 1 : -1; }
    bool mergeWith(const QUndoCommand* anderer) override {
        const auto* b = static_cast<const FigurBefehl*>(anderer);
        if (!b->verschmelzbar_) return false;
        neu_ = b->neu_;
        return true;
    }

  private:
    Hauptfenster& w_;
    Figur alt_, neu_;
    Aenderung art_;
    bool verschmelzbar_;
    bool erstes_ = true;
};

QString SchalterName(Kennung k, bool an) {
    // The six check boxes have no caption of their own: named by what they draw.
    static const std::pair<Kennung, const char*> KAESTCHEN_NAMEN[] = {
        {Kennung::chkUmkreis, QT_TRANSLATE_NOOP("Hauptfenster", "Umkreis")},
        {Kennung::chkMu, QT_TRANSLATE_NOOP("Hauptfenster", "Umkreismittelpunkt")},
        {Kennung::chkInkreis, QT_TRANSLATE_NOOP("Hauptfenster", "Inkreis")},
        {Kennung::chkMi, QT_TRANSLATE_NOOP("Hauptfenster", "Inkreismittelpunkt")},
        {Kennung::chkS, QT_TRANSLATE_NOOP("Hauptfenster", "Schwerpunkt")},
        {Kennung::chkH, QT_TRANSLATE_NOOP("Hauptfenster", "Höhenschnittpunkt")},
    };
    QString name;
    if (const MenueEintrag* e = MenueEintragVon(k))
        // The menu's caption, as the menu shows it.
        name = QCoreApplication::translate("Menue", e->text.c_str()).trimmed();
    for (const auto& [kk, text] : KAESTCHEN_NAMEN)
        if (kk == k) name = Hauptfenster::tr(text);
    return an ? Hauptfenster::tr("„%1“ einschalten").arg(name)
              : Hauptfenster::tr("„%1“ ausschalten").arg(name);
}

QString EtcSchrittName(const std::vector<int>& alt, const std::vector<int>& neu) {
    std::vector<int> dazu, weg;
    std::set_difference(neu.begin(), neu.end(), alt.begin(), alt.end(), std::back_inserter(dazu));
    std::set_difference(alt.begin(), alt.end(), neu.begin(), neu.end(), std::back_inserter(weg));
    if (dazu.size() == 1 && weg.empty())
        return Hauptfenster::tr("%1 zeichnen").arg(EtcKennung(dazu.front()));
    if (weg.size() == 1 && dazu.empty())
        return Hauptfenster::tr("%1 nicht zeichnen").arg(EtcKennung(weg.front()));
    return Hauptfenster::tr("ETC-Punkte wählen");
}

void Hauptfenster::aendern(const Figur& neu, const QString& name, Aenderung art, bool gezeigt) {
    if (neu == figur_) return;
    stapel_.push(new FigurBefehl(*this, figur_, neu, name, art, art == Aenderung::Zoom && gezeigt));
    if (!gezeigt) ausfuehren(art);
}

void Hauptfenster::ausfuehren(Aenderung art) {
    switch (art) {
    case Aenderung::Modus:
    case Aenderung::Kopieren:
        eingabeZeigen();
        break;
    case Aenderung::Schalter:
        auswahlZeigen();
        // With "Bild vor dem Zeichnen löschen" the picture shows the figure as it is, at once.
        if (figur_.auswahl.ist(Kennung::mnuBildLöschen) && bildBenutzt_) zeichnenLauf(false, false);
        break;
    case Aenderung::Etc:
        if (etc_) etc_->setzeNummern(figur_.etc);
        // An unchecked centre must leave the picture: drawn anew, as after panning.
        if (gezeichneteEcken_) {
            bild_->loeschen();
            Darstellen();
        }
        break;
    case Aenderung::Zoom:
        ansicht_.Zoomfaktor = static_cast<float>(figur_.zoom);
        neuZeichnen_ = true;
        if (figur_.auswahl.ist(Kennung::mnuBildLöschen) && bildBenutzt_) zeichnenLauf(false, false);
        break;
    case Aenderung::Ortskurve:
        if (ort_) ort_->zeigen(figur_.ortskurve);
        if (gezeichneteEcken_) {
            bild_->loeschen();
            Darstellen();
        }
        break;
    case Aenderung::Eingabe:
    case Aenderung::Ziehen:
        break;
    }
}

void Hauptfenster::anwenden(const Figur& figur, Aenderung art) {
    (void)art;
    if (ziehen_.aktiv()) ziehenAbbrechen();
    figur_ = figur;
    eingabeZeigen();
    auswahlZeigen();
    if (etc_) etc_->setzeNummern(figur_.etc);
    if (ort_) ort_->zeigen(figur_.ortskurve);
    const auto zoom = static_cast<float>(figur_.zoom);
    if (ansicht_.Zoomfaktor != zoom) {
        ansicht_.Zoomfaktor = zoom;
        neuZeichnen_ = true;
    }
    // The picture shows the step alone; nothing printed, no message of a state seen before.
    if (!bildBenutzt_) return;
    bild_->loeschen();
    gezeichneteEcken_.reset();
    zeichnenLauf(false, false);
    picZ_->update();
}

void Hauptfenster::eingabeUebernehmen() {
    if (ziehen_.aktiv()) return;
    const Eingabetexte& getippt = f_;
    if (getippt == figur_.eingabe) return;
    QString name = tr("Eingabe");
    int anders = 0;
    for (const FeldZeile& z : FELDER) {
        if (z.art == FeldArt::Ergebnis) continue;
        const auto text = static_cast<Eingabefeld>(z.text);
        if (f_.*text == figur_.eingabe.*text) continue;
        ++anders;
        name = z.art == FeldArt::RFeld
                   ? tr("Eingabe in r")
                   : tr("Eingabe in %1").arg(QString::fromLatin1(Name(z.id) + 3));
    }
    if (anders > 1) name = tr("Eingabe");
    Figur neu = figur_;
    neu.eingabe = getippt;
    aendern(neu, name, Aenderung::Eingabe, true);
}

void Hauptfenster::eckenUebernehmen(const Punkt (&ecken)[3]) {
    Figur neu = figur_;
    neu.eingabe = f_;
    std::string Eingabetexte::*const felder[6] = {&Eingabetexte::xA, &Eingabetexte::yA,
                                                  &Eingabetexte::xB, &Eingabetexte::yB,
                                                  &Eingabetexte::xC, &Eingabetexte::yC};
    const double seite =
        Max3(abstand(ecken[0], ecken[1]), abstand(ecken[1], ecken[2]), abstand(ecken[2], ecken[0]));
    // Input, so in the form "Zeichnen" gives typed input, whatever the language.
    for (int i = 0; i < 3; ++i) {
        neu.eingabe.*felder[2 * i] = ZahlText(NullGerundet(ecken[i].x, seite));
        neu.eingabe.*felder[2 * i + 1] = ZahlText(NullGerundet(ecken[i].y, seite));
    }
    aendern(neu, tr("Dreieck übernehmen"), Aenderung::Kopieren);
}

void Hauptfenster::zoomSetzen(float zoom, const QString& name) {
    // A figure the document reader would refuse is never made.
    if (!Zoomfaktor(zoom)) return meldungen_->zeigen(MeldungsText(MeldungZoomfaktor()));
    Figur neu = figur_;
    neu.zoom = zoom;
    aendern(neu, name.isEmpty() ? tr("Zoomfaktor") : name, Aenderung::Zoom);
}

void Hauptfenster::figurOeffnen(const Figur& figur) {
    if (ziehen_.aktiv()) ziehenAbbrechen();
    figur_ = figur;
    ansicht_.Zoomfaktor = Zoomfaktor(figur.zoom).value_or(1.0f);
    eingabeZeigen();
    auswahlZeigen();
    if (etc_) etc_->setzeNummern(figur_.etc);
    if (ort_) ort_->zeigen(figur_.ortskurve);
    // The history of the figure before is no history of this one.
    stapel_.clear();
    cmdNeu_Click();
    // Opening a figure sends nothing to the printer, even with "Drucken" checked.
    zeichnenLauf(false);
}
