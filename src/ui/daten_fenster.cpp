/*
 * A window that deletes itself on close and shows, read-only and unwrapped, the data text of a
 * Zustand copied at construction. The callback given to texteSetzen sets the menu texts and
 * rebuilds the text from that copy, so a language change rewrites the same numbers. Drucken prints
 * exactly the stored datenText_ through DruckProg, and Ende closes the window. The text box is not
 * in a layout; resizeEvent places it.
 */
#include "ui/daten_fenster.h"

#include "drawing/kennung.h"
#include "text/datentext.h"
#include "ui/sprachwechsel.h"
#include "ui/stil.h"

#include <QMenuBar>
#include <QPlainTextEdit>

namespace {

// The window outlives the run whose messages went to z.meldungen.
Zustand ohneMeldungen(Zustand z) {
    z.meldungen = nullptr;
    return z;
}

} // namespace

DatenFenster::DatenFenster(const Zustand& z, bool hofstadterRPunkt, Meldungen& meldungen,
                           DruckerQuelle drucker, QWidget* eltern, int stellen)
    : QMainWindow(eltern), zustand_(ohneMeldungen(z)), hofstadterRPunkt_(hofstadterRPunkt),
      stellen_(stellen), meldungen_(meldungen), drucker_(std::move(drucker)) {
    setObjectName(QStringLiteral("frmDaten"));
    // With WA_DeleteOnClose, both Ende and the title-bar close button destroy the window, so no
    // caller may keep using a plain pointer to it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    hintergrund(*this, QColor(255, 255, 192));

    befehle_ = menuBar()->addMenu(QString());
    drucken_ = befehle_->addAction(QString());
    // The same control name as the main window's print switch.
    drucken_->setObjectName(QString::fromUtf8(Name(Kennung::mnuDrucken)));
    connect(drucken_, &QAction::triggered, this, &DatenFenster::mnuDrucken_Click);
    aus_ = befehle_->addAction(QString());
    aus_->setObjectName(QStringLiteral("mnuAus"));
    connect(aus_, &QAction::triggered, this, &DatenFenster::mnuAus_Click);

    auto* flaeche = new QWidget(this);
    setCentralWidget(flaeche);
    txtDaten_ = new QPlainTextEdit(flaeche);
    txtDaten_->setObjectName(QStringLiteral("txtDaten"));
    txtDaten_->setReadOnly(true);
    txtDaten_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtDaten_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDaten_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDaten_->setFont(schrift(8.25));
    mittigAufDemSchirm(*this, DATEN_SCHIRM);
    texteSetzen(*this, [this] {
        setWindowTitle(tr("Daten des Dreiecks"));
        befehle_->setTitle(tr("Befehle"));
        drucken_->setText(tr("Drucken"));
        aus_->setText(tr("Ende"));
        // Built from zustand_, the copy, so later computations in the main window do not change
        // it; stellen_ sets the significant digits.
        datenText_ = QString::fromStdString(::DatenText(zustand_, hofstadterRPunkt_, stellen_));
        txtDaten_->setPlainText(datenText_);
    });
}

void DatenFenster::resizeEvent(QResizeEvent* ereignis) {
    QMainWindow::resizeEvent(ereignis);
    const QWidget* innen = centralWidget();
    // The text box spans the central widget's full width and the share DATEN_TEXTHOEHE of its
    // height; the base resize runs first so the central widget already has its new size.
    txtDaten_->setGeometry(0, 0, innen->width(),
                           static_cast<int>(DATEN_TEXTHOEHE * innen->height()));
}

void DatenFenster::mnuDrucken_Click() {
    // Prints the text as last built, in the current language and with stellen_ digits, so the
    // print matches the screen.
    DruckProg(datenText_, drucker_, meldungen_);
}

void DatenFenster::mnuAus_Click() {
    close();
}
