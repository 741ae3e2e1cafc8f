#pragma once

#include "ui/steuernamen.h"

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QLineEdit;
class QTableWidget;

#define ORTHOLUX_SPURTEILE(X)                                                                      \
    X(txtSpurSuche) X(lstSpur) X(cmdSpurKeine) X(cmdSpurenLoeschen) X(cmdEndeSpur)
ORTHOLUX_STEUERNAMEN(SpurTeil, ORTHOLUX_SPURTEILE)

// Whether a row of the trace list answers the search: a number or a range finds X(n) as in
// the ETC window; else part of the short name or of a German or the encyclopedia's name, in any
// case, blanks and hyphens aside. Blank: every row.
bool SpurSuchePasst(const QString& suche, const std::string& name);

// The window "Spur": every point a trace can follow, with a check box each, a search field, and
// a button that clears the traces. Not modal: the picture stays at hand for the drag.
class SpurFenster : public QWidget {
    Q_OBJECT

  public:
    explicit SpurFenster(const std::vector<std::string>& gewaehlt, QWidget* eltern = nullptr);

    QLineEdit* suche() const { return suche_; }
    QTableWidget* liste() const { return liste_; }
    // The row of a name; -1 for none.
    int zeile(const std::string& name) const;

    // The checked names, in the list's order.
    std::vector<std::string> namen() const;
    // Checks exactly these names; tells nobody.
    void setzeNamen(const std::vector<std::string>& namen);

  signals:
    // The user checked or unchecked a point.
    void namenGeaendert();
    // "Spuren löschen".
    void spurenLoeschen();

  private:
    void filtern();

    QLineEdit* suche_;
    QTableWidget* liste_;
    std::vector<std::string> namen_; // of the rows
    bool setzt_ = false;
};
