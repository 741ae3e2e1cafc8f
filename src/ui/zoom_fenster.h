#pragma once

#include "drawing/ansicht.h"

#include <QDialog>

class QLineEdit;

// frmZoom: the zoom factor for the next new drawing.
class ZoomFenster : public QDialog {
    Q_OBJECT

  public:
    ZoomFenster(Ansicht& ansicht, bool& neuZeichnen, char dezimal, QWidget* eltern = nullptr);
    QLineEdit* txtZoom() const { return txtZoom_; }
    void cmdZoomOK_Click();

  private:
    Ansicht& ansicht_;
    bool& neuZeichnen_;
    QLineEdit* txtZoom_;
};
