#pragma once

#include "ui/meldungsbox.h"

#include <string>
#include <vector>

// Stands in for the window's message boxes: records messages and questions, and gives the
// scripted answer, so no test ever waits on a dialog.
class FensterAufzeichner : public FensterMeldungen {
  public:
    void zeigen(const std::string& text) override { texte.push_back(text); }
    Antwort fragen(const std::string& text) override {
        gefragt.push_back(text);
        return antwort;
    }
    std::vector<std::string> texte;
    std::vector<std::string> gefragt;
    Antwort antwort = Antwort::Abbrechen;
};
