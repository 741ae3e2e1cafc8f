#pragma once

#include "drawing/ansicht.h"

#include <QDialog>

class QLineEdit;

// frmZoom: the zoom factor for the next new drawing. It changes nothing itself: the window
// takes `zoom()` as a command once the dialog was accepted.
class ZoomFenster : public QDialog {
    Q_OBJECT

  public:
    ZoomFenster(float zoom, char dezimal, QWidget* eltern = nullptr);
    QLineEdit* txtZoom() const { return txtZoom_; }
    void cmdZoomOK_Click();
    // The factor as OK read it; the one shown at the start before.
    float zoom() const { return zoom_; }

  private:
    float zoom_;
    QLineEdit* txtZoom_;
};
