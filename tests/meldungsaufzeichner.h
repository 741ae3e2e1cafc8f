#pragma once

#include "core/zustand.h"

#include <string>
#include <vector>

// Stands in for the message box: records the messages, so no test ever waits on a dialog.
class MeldungsAufzeichner : public Meldungen {
  public:
    void zeigen(const std::string& text) override { texte.push_back(text); }
    std::vector<std::string> texte;
};
