#pragma once

#include "ui/fenster_verbindung.h"
#include "ui/steuernamen.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;

// The triangles of frmDreiKop, in the order of the window.
// clang-format off
#define ORTHOLUX_DREIECKWAHLEN(X) \
    X(optMittD) \
    X(optAnkD) \
    X(optCsymD) \
    X(optTangD) \
    X(optMorD) \
    X(optKos1D) \
    X(optKos2D) \
    X(optHöfD) \
    X(optInkD) \
    X(optAnkBD) \
    X(optApoD) \
    X(optHarmD) \
    X(optSymmD) \
    X(optApollD) \
    X(optAjMalK) \
    X(optAjMalBer)
// clang-format on
ORTHOLUX_STEUERNAMEN(DreieckWahl, ORTHOLUX_DREIECKWAHLEN)
#define ORTHOLUX_PUNKTFELDER(X) X(txtxPunkt) X(txtyPunkt) X(txtEntfS) X(txtProzent)
ORTHOLUX_STEUERNAMEN(PunktFeld, ORTHOLUX_PUNKTFELDER)
#define ORTHOLUX_TRILINFELDER(X) X(txtTria) X(txtTrib) X(txtTric) X(txtxKoord) X(txtyKoord)
ORTHOLUX_STEUERNAMEN(TriLinFeld, ORTHOLUX_TRILINFELDER)

// frmDreiKop: copies one of 16 derived triangles into the vertex fields.
class DreieckWechseln : public QWidget {
    Q_OBJECT

  public:
    explicit DreieckWechseln(FensterVerbindung& haupt, QWidget* eltern = nullptr);

    QRadioButton* option(DreieckWahl w) const;
    QLabel* hinweis() const { return hinweis_; }
    // False when nothing was copied (no option chosen, or the triangle does not exist).
    bool cmdCopy_Click();
    void cmdCopZei_Click();

  private:
    FensterVerbindung& haupt_;
    QLabel* hinweis_;
};

// frmPunkt: any point by its coordinates, with its distance sum.
class PunktFenster : public QWidget {
    Q_OBJECT

  public:
    explicit PunktFenster(FensterVerbindung& haupt, QWidget* eltern = nullptr);
    void cmdÜbern_Click();
    QLineEdit* feld(PunktFeld f) const;

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    FensterVerbindung& haupt_;
};

// frmTriLin: a point by trilinear coordinates.
class TriLinFenster : public QWidget {
    Q_OBJECT

  public:
    explicit TriLinFenster(FensterVerbindung& haupt, QWidget* eltern = nullptr);
    void cmdÜbernK_Click();
    QLineEdit* feld(TriLinFeld f) const;

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

  private:
    FensterVerbindung& haupt_;
};
