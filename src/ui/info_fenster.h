#pragma once

#include "core/sprache.h"
#include "text/uebersetzung.h"

#include <QDialog>

class QPushButton;
class QTextBrowser;

// Where the explanations document lies for a program in `programmOrdner`: next to it (the build
// folder), else in ../share/ortholux (an installation), else the bare name, resolved against the
// working folder. German is Ortholux.rtf, English Ortholux_en.rtf; a language without its own
// document falls back to the German one.
QString hinweisePfad(const QString& programmOrdner, Sprache sprache = EingesetzteSprache());

// frmHinweise: the explanations document "Ortholux.rtf" from the program's working folder.
class HinweiseFenster : public QDialog {
    Q_OBJECT

  public:
    explicit HinweiseFenster(const QString& pfad = QStringLiteral("Ortholux.rtf"),
                             QWidget* eltern = nullptr);
    QTextBrowser* rtfHinweise() const { return rtfHinweise_; }

  protected:
    void resizeEvent(QResizeEvent* ereignis) override;

  private:
    QTextBrowser* rtfHinweise_;
    QPushButton* cmdOK_;
};

// frmAutor: two lines of credits and the version.
class AutorFenster : public QDialog {
    Q_OBJECT

  public:
    explicit AutorFenster(QWidget* eltern = nullptr);
    static const char* const ZEILE1;
    static const char* const ZEILE2;
    static const char* const ZEILE3;

  protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

  private:
    QPushButton* cmdRaus_;
};
