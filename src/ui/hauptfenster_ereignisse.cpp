/*
 * Handles the main window's own close, drag and drop events and filters events of the objects it
 * watches. Closing asks the document control first, and dropped documents are opened through it.
 * The filter checks in a fixed order: Esc during an active drag ends it, then menu shortcuts are
 * let through ahead of the fields, then a document dropped on a field is routed to the window,
 * then a double click on an input field clears it as one undo step.
 */
#include "ui/hauptfenster.h"

#include "ui/hauptfenster_tabellen.h"

#include <QAction>
#include <QCloseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    // When the document control refuses, the event is ignored and the window stays open; only
    // otherwise does the base class close it.
    if (!dokument_->schliessenErlaubt()) return ereignis->ignore();
    QMainWindow::closeEvent(ereignis);
}

void Hauptfenster::dragEnterEvent(QDragEnterEvent* ereignis) {
    // Enter and move are both accepted for documents, since Qt only delivers the drop after the
    // drag was accepted.
    if (DokumentSteuerung::istDokumentDrop(*ereignis->mimeData()))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

void Hauptfenster::dragMoveEvent(QDragMoveEvent* ereignis) {
    if (DokumentSteuerung::istDokumentDrop(*ereignis->mimeData()))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

void Hauptfenster::dropEvent(QDropEvent* ereignis) {
    const QString pfad = DokumentSteuerung::dokumentAusDrop(*ereignis->mimeData());
    // An empty path means the data held no document, so the drop is refused.
    if (pfad.isEmpty()) return ereignis->ignore();
    ereignis->acceptProposedAction();
    dokument_->oeffnen(pfad);
}

bool Hauptfenster::istMenueKuerzel(const QKeyEvent& taste) const {
    // The key and its modifiers become one sequence, compared with the shortcuts of enabled
    // actions only, so a disabled entry leaves the key to the field.
    const QKeySequence gedrueckt(taste.keyCombination());
    for (const auto& [_, a] : aktionen_)
        if (a->isEnabled() && a->shortcuts().contains(gedrueckt)) return true;
    return false;
}

bool Hauptfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Checked before anything else: Esc while dragging ends the drag and is consumed.
    if (ziehen_.aktiv() && ereignis->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape) {
        ziehenAbbrechen();
        return true;
    }
    // A field claims keys such as Ctrl+E (end of line) before the menu sees them; left
    // unclaimed, the menu's shortcut wins.
    if (ereignis->type() == QEvent::ShortcutOverride &&
        istMenueKuerzel(*static_cast<QKeyEvent*>(ereignis))) {
        // An ignored override event means the widget does not claim the key, so Qt passes it on as
        // the menu's shortcut.
        ereignis->ignore();
        return true;
    }
    // A document dropped on a field goes to the window, not into the field as text.
    if (ereignis->type() == QEvent::DragEnter || ereignis->type() == QEvent::DragMove ||
        ereignis->type() == QEvent::Drop) {
        auto* ziehen = static_cast<QDropEvent*>(ereignis);
        if (DokumentSteuerung::istDokumentDrop(*ziehen->mimeData())) {
            if (ereignis->type() == QEvent::Drop)
                dropEvent(ziehen);
            else
                ziehen->acceptProposedAction();
            return true;
        }
    }
    if (ereignis->type() == QEvent::MouseButtonDblClick) {
        for (const FeldZeile& z : FELDER) {
            // Only input fields count; result fields and other objects fall through to the base
            // class.
            if (z.art == FeldArt::Ergebnis || objekt != felder_.at(z.id)) continue;
            QLineEdit* f = felder_.at(z.id);
            // txtRHof is never locked. Cleared as the user would: one command.
            if (!f->isReadOnly()) {
                f->clear();
                eingabeUebernehmen();
            }
            // Consumed even when the field is read-only.
            return true;
        }
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}
