#pragma once

#include "ui/druck.h"

#include <QMainWindow>

class QAction;
class QMenu;
class QPlainTextEdit;

// frmDaten: the data overview of the last computation, as it was when the window opened; a
// change of the language writes the same numbers in the new one.
class DatenFenster : public QMainWindow {
    Q_OBJECT

  public:
    // `stellen`: the significant digits the window shows (printing prints what it shows).
    DatenFenster(const Zustand& z, bool hofstadterRPunkt, Meldungen& meldungen,
                 DruckerQuelle drucker, QWidget* eltern = nullptr, int stellen = 15);

    const QString& DatenText() const { return datenText_; }
    QPlainTextEdit* txtDaten() const { return txtDaten_; }

    void mnuDrucken_Click();
    void mnuAus_Click();

  protected:
    void resizeEvent(QResizeEvent* ereignis) override;

  private:
    const Zustand zustand_;
    const bool hofstadterRPunkt_;
    const int stellen_;
    QString datenText_;
    QMenu* befehle_;
    QAction *drucken_, *aus_;
    QPlainTextEdit* txtDaten_;
    Meldungen& meldungen_;
    DruckerQuelle drucker_;
};
