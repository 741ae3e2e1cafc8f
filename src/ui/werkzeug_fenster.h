#pragma once

#include "ui/fenster_verbindung.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;

// frmDreiKop: copies one of 16 derived triangles into the vertex fields.
class DreieckWechseln : public QWidget {
    Q_OBJECT

  public:
    explicit DreieckWechseln(FensterVerbindung& haupt, QWidget* eltern = nullptr);

    QRadioButton* option(const char* name) const;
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
    QLineEdit* feld(const char* name) const;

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
    QLineEdit* feld(const char* name) const;

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

  private:
    FensterVerbindung& haupt_;
};
