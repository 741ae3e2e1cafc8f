#include "ui/daten_fenster.h"

#include "drawing/kennung.h"
#include "text/datentext.h"
#include "ui/stil.h"

#include <QMenuBar>
#include <QPlainTextEdit>

DatenFenster::DatenFenster(const Zustand& z, bool hofstadterRPunkt, Meldungen& meldungen,
                           DruckerQuelle drucker, QWidget* eltern, int stellen)
    : QMainWindow(eltern), meldungen_(meldungen), drucker_(std::move(drucker)) {
    setObjectName(QStringLiteral("frmDaten"));
    setWindowTitle(QStringLiteral("Daten des Dreiecks"));
    setAttribute(Qt::WA_DeleteOnClose);
    hintergrund(*this, QColor(255, 255, 192));

    QMenu* befehle = menuBar()->addMenu(QStringLiteral("Befehle"));
    QAction* drucken = befehle->addAction(QStringLiteral("Drucken"));
    // The same control name as the main window's print switch.
    drucken->setObjectName(QString::fromUtf8(Name(Kennung::mnuDrucken)));
    connect(drucken, &QAction::triggered, this, &DatenFenster::mnuDrucken_Click);
    QAction* aus = befehle->addAction(QStringLiteral("Ende"));
    aus->setObjectName(QStringLiteral("mnuAus"));
    connect(aus, &QAction::triggered, this, &DatenFenster::mnuAus_Click);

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

    datenText_ = QString::fromStdString(::DatenText(z, hofstadterRPunkt, stellen));
    txtDaten_->setPlainText(datenText_);
}

void DatenFenster::resizeEvent(QResizeEvent* ereignis) {
    QMainWindow::resizeEvent(ereignis);
    const QWidget* innen = centralWidget();
    txtDaten_->setGeometry(0, 0, innen->width(),
                           static_cast<int>(DATEN_TEXTHOEHE * innen->height()));
}

void DatenFenster::mnuDrucken_Click() {
    DruckProg(datenText_, drucker_, meldungen_);
}

void DatenFenster::mnuAus_Click() {
    close();
}
