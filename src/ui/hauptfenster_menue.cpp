/*
 * Builds the menu bar from the menu table and keeps check marks, captions and status tips in step
 * with the figure and the language. Each table entry becomes a menu, submenu or action stored
 * under its Kennung in menues_ or aktionen_. Checkable entries change the selection through
 * undoable figure commands; other entries go through menueKlick to windows or to the document's
 * commands. Undo and redo actions come from the undo stack but trigger the window's own methods.
 * The Stellen submenu keeps the digit count in QSettings, and a callback given to texteSetzen
 * captions everything anew after a change of language.
 */
#include "ui/hauptfenster.h"

#include "drawing/menuetext.h"
#include "text/uebersetzung.h"
#include "ui/anwendung.h"
#include "ui/sprachwechsel.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace {

// Settings key of the digit count; missing, it reads as 15.
const QString STELLEN_SCHLUESSEL = QStringLiteral("anzeige/stellen");
const QString STELLEN_MENUE = QStringLiteral("mnuStellen");
const QString SPRACHEN_MENUE = QStringLiteral("mnuSprache");

// The control name of the entry for n digits.
QString stellenName(int n) {
    // Example: 10 gives mnuStellen10. stellenMenueAufbauen reads the number back from position 10
    // on, which relies on this ten-character prefix.
    return STELLEN_MENUE + QString::number(n);
}

// The last entry is the fallback when the saved count matches none.
const int STELLEN[] = {4, 6, 10, 15};

QString tipp(const char* text) {
    return QCoreApplication::translate("Statustipp", text);
}

// The status bar's line for a menu entry: what it does.
QString Statustipp(const MenueEintrag& e) {
    // Entries with a tip of their own; a match here wins over the tip for the entry's kind.
    static const std::pair<Kennung, const char*> EIGENE[] = {
        {Kennung::mnuÖffnen,
         QT_TRANSLATE_NOOP("Statustipp", "Öffnet ein gespeichertes Dreieck (.ortholux).")},
        {Kennung::mnuSpeichern,
         QT_TRANSLATE_NOOP("Statustipp", "Speichert das Dreieck mit Auswahl und Zoom.")},
        {Kennung::mnuSpeichernUnter,
         QT_TRANSLATE_NOOP("Statustipp", "Speichert das Dreieck unter einem neuen Namen.")},
        {Kennung::mnuBildExport,
         QT_TRANSLATE_NOOP("Statustipp", "Schreibt die Zeichnung als PNG, SVG oder PDF.")},
        {Kennung::mnuDatenExport,
         QT_TRANSLATE_NOOP("Statustipp", "Schreibt die Datenübersicht als Text oder CSV.")},
        {Kennung::mnuBildKopieren,
         QT_TRANSLATE_NOOP("Statustipp", "Legt die Zeichnung in die Zwischenablage.")},
        {Kennung::mnuRückgängig,
         QT_TRANSLATE_NOOP("Statustipp", "Nimmt den letzten Schritt zurück.")},
        {Kennung::mnuWiederholen,
         QT_TRANSLATE_NOOP("Statustipp", "Wiederholt den zurückgenommenen Schritt.")},
        {Kennung::mnuEnde,
         QT_TRANSLATE_NOOP("Statustipp",
                           "Beendet Ortholux; fragt vorher nach ungespeicherten Änderungen.")},
        {Kennung::mnuDrucken,
         QT_TRANSLATE_NOOP("Statustipp", "Druckt die Zeichnung nach jedem „Zeichnen“.")},
        {Kennung::mnuDickeLinien,
         QT_TRANSLATE_NOOP("Statustipp",
                           "Breitere Linien und größere Beschriftungen, für Beamer.")},
        {Kennung::mnuSpur,
         QT_TRANSLATE_NOOP("Statustipp",
                           "Wählt die Punkte, die beim Ziehen einer Ecke eine Spur hinterlassen.")},
        {Kennung::mnuSpurenLöschen,
         QT_TRANSLATE_NOOP(
             "Statustipp",
             "Löscht die Spuren; die Punkte, die eine Spur ziehen, bleiben gewählt.")},
        {Kennung::mnuBildLöschen,
         QT_TRANSLATE_NOOP("Statustipp", "Jedes „Zeichnen“ beginnt auf leerem Bild; Schalter und "
                                         "Zoom zeichnen sofort neu.")},
    };
    for (const auto& [k, text] : EIGENE)
        if (k == e.id) return tipp(text);
    // The caption without surrounding spaces, to be quoted in the tip.
    const QString name = MenueText(e).trimmed();
    switch (e.art) {
    case EintragArt::Schalter:
        return tipp(QT_TRANSLATE_NOOP(
                        "Statustipp",
                        "Zeichnet „%1“ beim nächsten „Zeichnen“ mit, oder nicht mehr."))
            .arg(name);
    case EintragArt::AlleSetzen:
        return tipp(QT_TRANSLATE_NOOP("Statustipp", "Hakt alle Einträge dieses Menüs an."));
    case EintragArt::AlleLoeschen:
        return tipp(QT_TRANSLATE_NOOP("Statustipp", "Nimmt die Haken dieses Menüs zurück."));
    case EintragArt::Fenster:
        return tipp(QT_TRANSLATE_NOOP("Statustipp", "Öffnet „%1“.")).arg(name);
    // Other kinds get no status tip.
    default:
        return {};
    }
}

// The languages by their own names, which no translation changes.
const std::pair<Sprache, const char*> SPRACHEN[] = {{Sprache::Deutsch, "Deutsch"},
                                                    {Sprache::Englisch, "English"}};

// The entry's control name: mnuSpracheDe, mnuSpracheEn.
QString spracheName(Sprache s) {
    const QString kuerzel = QString::fromLatin1(SpracheKuerzel(s));
    // The first letter of the language code is upper-cased, as in mnuSpracheDe.
    return SPRACHEN_MENUE + kuerzel.left(1).toUpper() + kuerzel.mid(1);
}

// Found by object name, so an entry that is not there is skipped.
void stellenTexteSetzen(QWidget& fenster) {
    if (QMenu* m = fenster.findChild<QMenu*>(STELLEN_MENUE))
        m->setTitle(QCoreApplication::translate("Menue", "Stellen"));
    for (const int n : STELLEN) {
        QAction* a = fenster.findChild<QAction*>(stellenName(n));
        if (!a) continue;
        // 15 is shown as "alle (15)", the other counts as plain numbers.
        a->setText(n == 15 ? QCoreApplication::translate("Menue", "alle (15)")
                           : QString::number(n));
        a->setStatusTip(
            tipp(QT_TRANSLATE_NOOP("Statustipp", "Ergebnisse mit %1 gültigen Ziffern zeigen."))
                .arg(n));
    }
}

// "Sprache" last in the bar: the language of the whole program, at once and for the next start.
void spracheMenueAufbauen(QMenuBar& leiste) {
    // Created without a title; the texteSetzen callback gives it its caption.
    QMenu* menue = leiste.addMenu(QString());
    menue->setObjectName(SPRACHEN_MENUE);
    // The group makes the entries exclusive; it belongs to the menu and goes with it.
    auto* gruppe = new QActionGroup(menue);
    for (const auto& [s, name] : SPRACHEN) {
        QAction* a = menue->addAction(QString::fromUtf8(name));
        a->setObjectName(spracheName(s));
        a->setCheckable(true);
        // The check mark sits on the language in use.
        a->setChecked(s == EingesetzteSprache());
        gruppe->addAction(a);
        QObject::connect(a, &QAction::triggered, menue, [s = s] {
            // Choosing the language already in use does nothing.
            if (s != EingesetzteSprache()) spracheWaehlen(s);
        });
    }
}

} // namespace

// One loop over the menu table; every entry's action carries its control name.
void Hauptfenster::menueleisteAufbauen() {
    // The last top-level menu; the entries that follow are added to it, so the table has to begin
    // with a Menue entry.
    QMenu* aktuell = nullptr;
    for (const MenueEintrag& e : Menueleiste()) {
        const QString name = QString::fromStdString(e.name);
        const QString text = MenueText(e);
        if (e.art == EintragArt::Menue) {
            aktuell = menuBar()->addMenu(text);
            aktuell->setObjectName(name);
            menues_[e.id] = aktuell;
            continue;
        }
        if (e.art == EintragArt::Untermenue) {
            QMenu* unter = aktuell->addMenu(text);
            unter->setObjectName(name);
            // Each time before it opens, the document control fills it.
            connect(unter, &QMenu::aboutToShow, this,
                    [this, unter] { dokument_->zuletztZeigen(*unter); });
            menues_[e.id] = unter;
            // Its action is also kept, so aktion() finds submenus too.
            aktionen_[e.id] = unter->menuAction();
            continue;
        }
        // Undo and redo come from the stack, their captions naming the step.
        if (e.art == EintragArt::Rueckgaengig || e.art == EintragArt::Wiederholen) {
            const bool zurueck = e.art == EintragArt::Rueckgaengig;
            QAction* a = zurueck ? stapel_.createUndoAction(this, text)
                                 : stapel_.createRedoAction(this, text);
            a->setObjectName(name);
            // The undo and redo actions take their shortcuts unconditionally; an empty string
            // gives an empty list.
            a->setShortcuts(QKeySequence::listFromString(QString::fromStdString(e.kuerzel)));
            // "Rückgängig: Ecke B ziehen", and the caption alone while there is no step.
            auto beschriften = [a, &e](const QString& schritt) {
                const QString text = MenueText(e);
                a->setText(schritt.isEmpty() ? text : text + QStringLiteral(": ") + schritt);
            };
            if (zurueck)
                connect(&stapel_, &QUndoStack::undoTextChanged, a, beschriften);
            else
                connect(&stapel_, &QUndoStack::redoTextChanged, a, beschriften);
            // Captioned once at once, before the stack reports any step.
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
            // The check mark starts from the figure's selection.
            a->setChecked(figur_.auswahl.ist(e.id));
            connect(a, &QAction::toggled, this, [this, k = e.id](bool an) {
                // While auswahlZeigen writes the controls, schreibt_ is set; a toggle that matches
                // the figure also makes no command, so undo and redo push no new step.
                if (schreibt_ || an == figur_.auswahl.ist(k)) return;
                Auswahl neu = figur_.auswahl;
                neu.setze(k, an);
                auswahlSetzen(neu, SchalterName(k, an));
            });
        } else {
            // Every other entry goes through menueKlick, like calls from elsewhere.
            connect(a, &QAction::triggered, this, [this, k = e.id] { menueKlick(k); });
        }
        aktionen_[e.id] = a;
    }
    // Needs mnuLayout in menues_, filled by the loop above.
    stellenMenueAufbauen();
    spracheMenueAufbauen(*menuBar());
    // The captions anew in the language chosen, without a restart; undo and redo keep their step.
    texteSetzen(*this, [this] {
        for (const MenueEintrag& e : Menueleiste()) {
            // Menus are retitled; entries without an action are then skipped.
            if (e.art == EintragArt::Menue) menue(e.id)->setTitle(MenueText(e));
            QAction* a = aktion(e.id);
            if (!a) continue;
            if (e.art == EintragArt::Rueckgaengig || e.art == EintragArt::Wiederholen) {
                // Undo and redo keep the name of the step on the stack, as in the captions set
                // above.
                const QString schritt =
                    e.art == EintragArt::Rueckgaengig ? stapel_.undoText() : stapel_.redoText();
                a->setText(schritt.isEmpty() ? MenueText(e)
                                             : MenueText(e) + QStringLiteral(": ") + schritt);
            } else {
                a->setText(MenueText(e));
            }
            a->setStatusTip(Statustipp(e));
        }
        stellenTexteSetzen(*this);
        // The language menu's title is the only word of it that is translated.
        if (QMenu* m = findChild<QMenu*>(SPRACHEN_MENUE))
            m->setTitle(QCoreApplication::translate("Menue", "Sprache"));
        for (const auto& [s, name] : SPRACHEN)
            if (QAction* a = findChild<QAction*>(spracheName(s)))
                a->setChecked(s == EingesetzteSprache());
    });
}

// "Stellen": how many significant digits the result fields, the tooltips and the data overview
// window show; a setting of this computer, not of the figure. The exports keep all.
void Hauptfenster::stellenMenueAufbauen() {
    QMenu* stellen = menue(Kennung::mnuLayout)->addMenu(QString());
    stellen->setObjectName(STELLEN_MENUE);
    auto* gruppe = new QActionGroup(stellen);
    // No saved value means 15.
    const int gespeichert = QSettings().value(STELLEN_SCHLUESSEL, 15).toInt();
    for (const int n : STELLEN) {
        QAction* a = stellen->addAction(QString());
        a->setObjectName(stellenName(n));
        a->setCheckable(true);
        gruppe->addAction(a);
        if (n == gespeichert) a->setChecked(true);
        connect(a, &QAction::triggered, this, [this, n] { stellenSetzen(n); });
    }
    // A saved value that is not 4, 6, 10 or 15 checks the last entry, 15.
    if (!gruppe->checkedAction()) gruppe->actions().back()->setChecked(true);
    // Read back from the object name: mnuStellen10 from position 10 gives 10.
    f_.stellen =
        gruppe->checkedAction() ? gruppe->checkedAction()->objectName().mid(10).toInt() : 15;
}

void Hauptfenster::stellenSetzen(int stellen) {
    f_.stellen = stellen;
    QSettings().setValue(STELLEN_SCHLUESSEL, stellen);
    // Keeps the check mark right when the call does not come from the menu.
    if (QAction* a = findChild<QAction*>(stellenName(stellen))) a->setChecked(true);
    // Without a computation there are no results to show; otherwise the result texts are written
    // again with the new count.
    if (z_.lauf.stand != Rechenstand::Nichts) {
        FelderSchreiben(z_, f_);
        felderSchreiben();
    }
}

QAction* Hauptfenster::aktion(Kennung k) const {
    const auto it = aktionen_.find(k);
    // Null for a Kennung with no action.
    return it == aktionen_.end() ? nullptr : it->second;
}

QMenu* Hauptfenster::menue(Kennung k) const {
    const auto it = menues_.find(k);
    return it == menues_.end() ? nullptr : it->second;
}

// Check marks and check boxes show the figure's selection.
void Hauptfenster::auswahlZeigen() {
    // schreibt_ stays set over both loops, so the toggled handlers make no command; only controls
    // that differ are set, to spare signals.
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
    // An unchanged selection makes no command.
    aendern(f, name, Aenderung::Schalter);
    // A refused or unchanged command leaves the controls showing the figure.
    auswahlZeigen();
}

void Hauptfenster::menueKlick(Kennung k) {
    const MenueEintrag* e = MenueEintragVon(k);
    if (!e) return;
    switch (e->art) {
    case EintragArt::Schalter:
        // Toggling runs the toggled handler, which makes the command, so a click and a call share
        // one path.
        aktionen_.at(k)->toggle();
        return;
    case EintragArt::AlleSetzen:
    case EintragArt::AlleLoeschen: {
        Auswahl neu = figur_.auswahl;
        // MenueKlick sets or clears this menu's entries in the copy; the step is named by the
        // entry's caption.
        MenueKlick(k, neu);
        auswahlSetzen(neu, MenueText(*e).trimmed());
        return;
    }
    case EintragArt::Ende:
        // Goes through closeEvent, where the document control may refuse.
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
        // Only Fenster entries go on to the second switch.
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
        // Opening, saving and the exports are the document control's.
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
    // Clears the traces directly, without the document control.
    case Kennung::mnuSpurenLöschen:
        return spurenLoeschen();
    // Other Kennungen do nothing here.
    default:
        return;
    }
}
