#pragma once

#include "core/zustand.h"

#include <string>
#include <vector>

class QWidget;

// The window's messages, and its one question, before unsaved work would be lost.
class FensterMeldungen : public Meldungen {
  public:
    enum class Antwort { Speichern, Verwerfen, Abbrechen };
    // A question with the answers Speichern, Verwerfen and Abbrechen. Whoever cannot ask
    // cancels: nothing is lost and nothing closes.
    virtual Antwort fragen(const std::string& text) {
        (void)text;
        return Antwort::Abbrechen;
    }
    // In the language of the translation.
    void melden(const Meldung& m) override;
};

// Messages as a modal box with an OK button and the program's default title.
class MeldungsBox : public FensterMeldungen {
  public:
    explicit MeldungsBox(QWidget* eltern = nullptr) : eltern_(eltern) {}
    void zeigen(const std::string& text) override;
    Antwort fragen(const std::string& text) override;

  private:
    QWidget* eltern_;
};

// Holds the messages of one computation run, where a failing step may repeat the same text
// many times, and passes each distinct text on once, in the order it first came.
class MeldungsSammler : public Meldungen {
  public:
    void zeigen(const std::string& text) override;
    // Collected in the language of the translation.
    void melden(const Meldung& m) override;
    // Passes the collected texts on and starts empty again.
    void weitergeben(Meldungen& ziel);

  private:
    std::vector<std::string> texte_;
};
