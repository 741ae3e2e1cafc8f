#pragma once

#include "dokument/figur.h"
#include "ui/steuernamen.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class Meldungen;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// clang-format off
#define ORTHOLUX_ORTTEILE(X) \
    X(optOrtA) X(optOrtB) X(optOrtC) \
    X(optOrtUmkreis) X(optOrtKreis) X(optOrtParallele) X(optOrtGerade) \
    X(txtOrtMx) X(txtOrtMy) X(txtOrtRadius) X(txtOrtPx) X(txtOrtPy) X(txtOrtDx) X(txtOrtDy) \
    X(txtOrtSuche) X(lstOrt) X(cmdOrtKeine) X(cmdOrtZeichnen) X(cmdOrtAus) X(cmdEndeOrt)
// clang-format on
ORTHOLUX_STEUERNAMEN(OrtTeil, ORTHOLUX_ORTTEILE)

// The window "Ortskurve": the moving vertex, its path, and a searchable check list of the
// points whose loci are drawn (the data overview's points, then X(1) .. X(100)). It changes
// nothing itself: "Zeichnen" hands the settings its controls show to the main window, which
// takes them as one command or refuses them with a message; `zeigen` shows the figure's.
class OrtskurveFenster : public QWidget {
    Q_OBJECT

  public:
    OrtskurveFenster(Meldungen& meldungen, char dezimal, const Ortswahl& wahl,
                     QWidget* eltern = nullptr);

    // Shows the figure's settings; tells nobody. The number fields of the paths not chosen keep
    // what they hold, so that switching the path back finds them as typed.
    void zeigen(const Ortswahl& wahl);
    // The settings the controls show, switched on; none, after a message, where a number field
    // of the chosen path holds no number.
    std::optional<Ortswahl> lesen();
    void cmdOrtZeichnen_Click();
    void cmdOrtAus_Click();

    QRadioButton* option(OrtTeil t) const;
    QLineEdit* feld(OrtTeil t) const;
    QPushButton* knopf(OrtTeil t) const;
    QListWidget* liste() const { return liste_; }
    // The checked names, in the list's order.
    std::vector<std::string> punkte() const;
    // Checks exactly these names.
    void setzePunkte(const std::vector<std::string>& namen);

  signals:
    // "Zeichnen" with settings that read.
    void gewaehlt(const Ortswahl& wahl);
    // "Ausblenden".
    void ausgeblendet();

  private:
    void bahnfelderFreigeben();
    void filtern();

    Meldungen& meldungen_;
    char dezimal_;
    QListWidget* liste_;
};
