#pragma once

#include "core/zustand.h"

class QWidget;

// Messages as a modal box with an OK button and the program's default title.
class MeldungsBox : public Meldungen {
  public:
    explicit MeldungsBox(QWidget* eltern = nullptr) : eltern_(eltern) {}
    void zeigen(const std::string& text) override;

  private:
    QWidget* eltern_;
};
