#pragma once

#include "drawing/ansicht.h"

#include <QDialog>

class QLineEdit;

class Meldungen;

// frmZoom: the zoom factor for the next new drawing. It changes nothing itself: the window
// takes `zoom()` as a command once the dialog was accepted. A factor the rule refuses
// (Zoomfaktor) is said in a message, and the dialog stays open with the factor as before.
class ZoomFenster : public QDialog {
    Q_OBJECT

  public:
    ZoomFenster(float zoom, char dezimal, Meldungen& meldungen, QWidget* eltern = nullptr);
    QLineEdit* txtZoom() const { return txtZoom_; }
    void cmdZoomOK_Click();
    // The factor as OK read it; the one shown at the start before.
    float zoom() const { return zoom_; }

  private:
    float zoom_;
    Meldungen& meldungen_;
    QLineEdit* txtZoom_;
};
