#pragma once

#include "ui/druck.h"

#include <QMainWindow>

class QPlainTextEdit;

// frmDaten: the data overview of the last computation, built once when the window opens.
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
    QString datenText_;
    QPlainTextEdit* txtDaten_;
    Meldungen& meldungen_;
    DruckerQuelle drucker_;
};
