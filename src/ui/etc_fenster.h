#pragma once

#include "drawing/zusatzpunkte.h"
#include "etc/entdecken.h"
#include "etc/etc.h"
#include "ui/fenster_verbindung.h"
#include "ui/steuernamen.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QSplitter;
class QTableWidget;

#define ORTHOLUX_ETCTEILE(X)                                                                       \
    X(txtEtcSuche) X(lstEtc) X(txtEtcBeziehungen) X(cmdEtcKeine) X(cmdEndeEtc)
ORTHOLUX_STEUERNAMEN(EtcTeil, ORTHOLUX_ETCTEILE)

// What the search field asks for: a number ("20", "X(20)"), a range ("1-20", either way round)
// or part of a name, German or the encyclopedia's, in any case. Blank: every centre.
class EtcSuche {
  public:
    explicit EtcSuche(const QString& text);
    bool passt(const EtcZentrum& z) const;

  private:
    bool nachNummer_ = false; // a number or a range von_..bis_; else text_ in a name
    int von_ = 0, bis_ = 0;
    QString text_;
};

// The window "ETC-Punkte": the encyclopedia's centres of the current triangle with their
// coordinates, a search field, a check box per centre that draws it and one that lets it leave
// a trace, and the relations of the selected one.
class EtcFenster : public QWidget {
    Q_OBJECT

  public:
    EtcFenster(FensterVerbindung& haupt, const std::vector<int>& gewaehlt,
               QWidget* eltern = nullptr);

    QLineEdit* suche() const { return suche_; }
    QTableWidget* liste() const { return liste_; }
    QPlainTextEdit* beziehungen() const { return beziehungen_; }

    // The coordinates anew from the main window's state: after every drawing.
    void aktualisieren();
    // While a vertex is dragged the list follows every step, but the relations, which cost
    // several milliseconds, wait for the release.
    void ziehenBeginnt() { ziehtGerade_ = true; }
    void ziehenEndet() {
        ziehtGerade_ = false;
        aktualisieren();
    }
    // The checked numbers, ascending.
    std::vector<int> nummern() const;
    // Checks exactly these numbers; tells nobody.
    void setzeNummern(const std::vector<int>& nummern);
    // The centres that leave a trace (the column "Spur"), ascending; and set as above.
    std::vector<int> spurNummern() const;
    void setzeSpurNummern(const std::vector<int>& nummern);

    QSplitter* teiler() const { return teiler_; }

  signals:
    // The user checked or unchecked a centre.
    void nummernGeaendert();
    // The user checked or unchecked a centre's trace.
    void spurenGeaendert();
    // "Was gilt für X(n)?" from a row's context menu.
    void wasGiltGewuenscht(int nummer);

  protected:
    // Its size is kept for the next time it opens.
    void hideEvent(QHideEvent* ereignis) override;

  private:
    void filtern();
    void beziehungenZeigen();
    void kontextmenue(const QPoint& wo);

    FensterVerbindung& haupt_;
    QLineEdit* suche_;
    QTableWidget* liste_;
    QPlainTextEdit* beziehungen_;
    QSplitter* teiler_;
    EtcWerte werte_{};
    // The relations of the current triangle, found when first asked for.
    std::optional<Entdeckung> entdeckung_;
    Dreieck entdecktFuer_{};
    bool ziehtGerade_ = false;
    bool setzt_ = false;
};
