#include "ui/hauptfenster.h"

#include <QAction>
#include <QActionGroup>
#include <QSettings>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>

namespace {

const QString STELLEN_SCHLUESSEL = QStringLiteral("anzeige/stellen");

// The control name of the entry for n digits.
QString stellenName(int n) {
    return QStringLiteral("mnuStellen%1").arg(n);
}

// The status bar's line for a menu entry: what it does.
QString Statustipp(const MenueEintrag& e) {
    static const std::pair<Kennung, const char*> EIGENE[] = {
        {Kennung::mnuÖffnen, "Öffnet ein gespeichertes Dreieck (.ortholux)."},
        {Kennung::mnuSpeichern, "Speichert das Dreieck mit Auswahl und Zoom."},
        {Kennung::mnuSpeichernUnter, "Speichert das Dreieck unter einem neuen Namen."},
        {Kennung::mnuBildExport, "Schreibt die Zeichnung als PNG, SVG oder PDF."},
        {Kennung::mnuDatenExport, "Schreibt die Datenübersicht als Text oder CSV."},
        {Kennung::mnuBildKopieren, "Legt die Zeichnung in die Zwischenablage."},
        {Kennung::mnuRückgängig, "Nimmt den letzten Schritt zurück."},
        {Kennung::mnuWiederholen, "Wiederholt den zurückgenommenen Schritt."},
        {Kennung::mnuEnde, "Beendet Ortholux; fragt vorher nach ungespeicherten Änderungen."},
        {Kennung::mnuDrucken, "Druckt die Zeichnung nach jedem „Zeichnen“."},
        {Kennung::mnuDickeLinien, "Breitere Linien und größere Beschriftungen, für Beamer."},
        {Kennung::mnuSpur, "Wählt die Punkte, die beim Ziehen einer Ecke eine Spur hinterlassen."},
        {Kennung::mnuSpurenLöschen,
         "Löscht die Spuren; die Punkte, die eine Spur ziehen, bleiben gewählt."},
        {Kennung::mnuBildLöschen, "Jedes „Zeichnen“ beginnt auf leerem Bild; Schalter und Zoom "
                                  "zeichnen sofort neu."},
    };
    for (const auto& [k, text] : EIGENE)
        if (k == e.id) return QString::fromUtf8(text);
    const QString name = QString::fromStdString(e.text).trimmed();
    switch (e.art) {
    case EintragArt::Schalter:
        return QStringLiteral("Zeichnet „%1“ beim nächsten „Zeichnen“ mit, oder nicht mehr.")
            .arg(name);
    case EintragArt::AlleSetzen:
        return QStringLiteral("Hakt alle Einträge dieses Menüs an.");
    case EintragArt::AlleLoeschen:
        return QStringLiteral("Nimmt die Haken dieses Menüs zurück.");
    case EintragArt::Fenster:
        return QStringLiteral("Öffnet „%1“.").arg(name);
    default:
        return {};
    }
}

} // namespace

// One loop over the menu table; every entry's action carries its control name.
void Hauptfenster::menueleisteAufbauen() {
    QMenu* aktuell = nullptr;
    for (const MenueEintrag& e : Menueleiste()) {
        const QString name = QString::fromStdString(e.name);
        const QString text = QString::fromStdString(e.text);
        if (e.art == EintragArt::Menue) {
            aktuell = menuBar()->addMenu(text);
            aktuell->setObjectName(name);
            menues_[e.id] = aktuell;
            continue;
        }
        if (e.art == EintragArt::Untermenue) {
            QMenu* unter = aktuell->addMenu(text);
            unter->setObjectName(name);
            connect(unter, &QMenu::aboutToShow, this,
                    [this, unter] { dokument_->zuletztZeigen(*unter); });
            menues_[e.id] = unter;
            aktionen_[e.id] = unter->menuAction();
            continue;
        }
        // Undo and redo come from the stack, their captions naming the step.
        if (e.art == EintragArt::Rueckgaengig || e.art == EintragArt::Wiederholen) {
            const bool zurueck = e.art == EintragArt::Rueckgaengig;
            QAction* a = zurueck ? stapel_.createUndoAction(this, text)
                                 : stapel_.createRedoAction(this, text);
            a->setObjectName(name);
            a->setShortcuts(QKeySequence::listFromString(QString::fromStdString(e.kuerzel)));
            // "Rückgängig: Ecke B ziehen", and the caption alone while there is no step.
            auto beschriften = [a, text](const QString& schritt) {
                a->setText(schritt.isEmpty() ? text : text + QStringLiteral(": ") + schritt);
            };
            if (zurueck)
                connect(&stapel_, &QUndoStack::undoTextChanged, a, beschriften);
            else
                connect(&stapel_, &QUndoStack::redoTextChanged, a, beschriften);
            beschriften(QString());
            // Text typed but not yet taken becomes its step first, so undo takes it back.
            disconnect(a, &QAction::triggered, &stapel_, nullptr);
            connect(a, &QAction::triggered, this, [this, zurueck] {
                if (zurueck)
                    rueckgaengig();
                else
                    wiederholen();
            });
            aktuell->addAction(a);
            aktionen_[e.id] = a;
            continue;
        }
        QAction* a = aktuell->addAction(text);
        a->setObjectName(name);
        if (!e.kuerzel.empty())
            a->setShortcuts(QKeySequence::listFromString(QString::fromStdString(e.kuerzel)));
        if (e.art == EintragArt::Schalter) {
            a->setCheckable(true);
            a->setChecked(figur_.auswahl.ist(e.id));
            connect(a, &QAction::toggled, this, [this, k = e.id](bool an) {
                if (schreibt_ || an == figur_.auswahl.ist(k)) return;
                Auswahl neu = figur_.auswahl;
                neu.setze(k, an);
                auswahlSetzen(neu, SchalterName(k, an));
            });
        } else {
            connect(a, &QAction::triggered, this, [this, k = e.id] { menueKlick(k); });
        }
        aktionen_[e.id] = a;
    }
    for (const MenueEintrag& e : Menueleiste())
        if (QAction* a = aktion(e.id)) a->setStatusTip(Statustipp(e));
    stellenMenueAufbauen();
}

// "Stellen": how many significant digits the result fields, the tooltips and the data overview
// window show; a setting of this computer, not of the figure. The exports keep all.
void Hauptfenster::stellenMenueAufbauen() {
    QMenu* stellen = menue(Kennung::mnuLayout)->addMenu(QStringLiteral("Stellen"));
    stellen->setObjectName(QStringLiteral("mnuStellen"));
    auto* gruppe = new QActionGroup(stellen);
    const int gespeichert = QSettings().value(STELLEN_SCHLUESSEL, 15).toInt();
    for (const int n : {4, 6, 10, 15}) {
        QAction* a = stellen->addAction(n == 15 ? QStringLiteral("alle (15)") : QString::number(n));
        a->setObjectName(stellenName(n));
        a->setCheckable(true);
        a->setStatusTip(QStringLiteral("Ergebnisse mit %1 gültigen Ziffern zeigen.").arg(n));
        gruppe->addAction(a);
        if (n == gespeichert) a->setChecked(true);
        connect(a, &QAction::triggered, this, [this, n] { stellenSetzen(n); });
    }
    if (!gruppe->checkedAction()) gruppe->actions().back()->setChecked(true);
    f_.stellen =
        gruppe->checkedAction() ? gruppe->checkedAction()->objectName().mid(10).toInt() : 15;
}

void Hauptfenster::stellenSetzen(int stellen) {
    f_.stellen = stellen;
    QSettings().setValue(STELLEN_SCHLUESSEL, stellen);
    if (QAction* a = findChild<QAction*>(stellenName(stellen))) a->setChecked(true);
    if (z_.lauf.stand != Rechenstand::Nichts) {
        FelderSchreiben(z_, f_);
        felderSchreiben();
    }
}

QAction* Hauptfenster::aktion(Kennung k) const {
    const auto it = aktionen_.find(k);
    return it == aktionen_.end() ? nullptr : it->second;
}

QMenu* Hauptfenster::menue(Kennung k) const {
    const auto it = menues_.find(k);
    return it == menues_.end() ? nullptr : it->second;
}

// Check marks and check boxes show the figure's selection.
void Hauptfenster::auswahlZeigen() {
    schreibt_ = true;
    const Auswahl& soll = figur_.auswahl;
    for (const auto& [k, a] : aktionen_)
        if (a->isCheckable() && a->isChecked() != soll.ist(k)) a->setChecked(soll.ist(k));
    for (const auto& [k, box] : checks_)
        if (box->isChecked() != soll.ist(k)) box->setChecked(soll.ist(k));
    schreibt_ = false;
}

void Hauptfenster::auswahlSetzen(const Auswahl& neu, const QString& name) {
    Figur f = figur_;
    f.auswahl = neu;
    aendern(f, name, Aenderung::Schalter);
    // A refused or unchanged command leaves the controls showing the figure.
    auswahlZeigen();
}

void Hauptfenster::menueKlick(Kennung k) {
    const MenueEintrag* e = MenueEintragVon(k);
    if (!e) return;
    switch (e->art) {
    case EintragArt::Schalter:
        aktionen_.at(k)->toggle();
        return;
    case EintragArt::AlleSetzen:
    case EintragArt::AlleLoeschen: {
        Auswahl neu = figur_.auswahl;
        MenueKlick(k, neu);
        auswahlSetzen(neu, QString::fromStdString(e->text).trimmed());
        return;
    }
    case EintragArt::Ende:
        close();
        return;
    case EintragArt::Rueckgaengig:
        rueckgaengig();
        return;
    case EintragArt::Wiederholen:
        wiederholen();
        return;
    case EintragArt::Befehl:
        befehlAusfuehren(k);
        return;
    case EintragArt::Untermenue:
    case EintragArt::Menue:
        return;
    case EintragArt::Fenster:
        break;
    }
    switch (e->fenster) {
    case Fenster::DreieckWechseln:
        oeffneDreieckWechseln();
        break;
    case Fenster::Zoom:
        oeffneZoom();
        break;
    case Fenster::Punkt:
        oeffnePunkt();
        break;
    case Fenster::TriLin:
        oeffneTriLin();
        break;
    case Fenster::Daten:
        oeffneDaten();
        break;
    case Fenster::Hinweise:
        oeffneHinweise();
        break;
    case Fenster::Autor:
        oeffneAutor();
        break;
    case Fenster::Etc:
        oeffneEtc();
        break;
    case Fenster::Ortskurve:
        oeffneOrtskurve();
        break;
    case Fenster::Spur:
        oeffneSpur();
        break;
    case Fenster::Keins:
        break;
    }
}

// The document's and the picture's commands, by their entries.
void Hauptfenster::befehlAusfuehren(Kennung k) {
    DokumentSteuerung& d = *dokument_;
    switch (k) {
    case Kennung::mnuÖffnen:
        return d.oeffnenFragen();
    case Kennung::mnuSpeichern:
        d.speichern();
        return;
    case Kennung::mnuSpeichernUnter:
        d.speichernUnter();
        return;
    case Kennung::mnuBildExport:
        return d.bildExportieren();
    case Kennung::mnuDatenExport:
        return d.datenExportieren();
    case Kennung::mnuBildKopieren:
        return d.bildKopieren();
    case Kennung::mnuSpurenLöschen:
        return spurenLoeschen();
    default:
        return;
    }
}
