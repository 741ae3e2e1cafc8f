#pragma once

#include "core/berechnen.h"
#include "core/zustand.h"

#include <QMainWindow>

#include <map>
#include <memory>
#include <string>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

// The main window frmTriang: input and result fields, the three buttons, the picture and its
// scroll bars.
class Hauptfenster : public QMainWindow {
    Q_OBJECT

  public:
    // meldungen: where messages go; none: message boxes over this window.
    explicit Hauptfenster(Meldungen* meldungen = nullptr, QWidget* eltern = nullptr);
    ~Hauptfenster() override;

    Zustand& zustand() { return z_; }
    const Felder& felder() const { return f_; }
    QLineEdit* feld(const std::string& name) const;

    void cmdZeichnen_Click();
    void cmdNeu_Click();
    void optPkte_Click();
    void optSeit_Click();
    void optWink_Click();

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

  private:
    void aufbauen();
    void anordnen();
    void modusSetzen(Eingabemodus modus);
    void felderLesen();
    void felderSchreiben();
    bool hofstadterRGewaehlt() const;

    Zustand z_;
    Felder f_;
    std::unique_ptr<Meldungen> eigeneMeldungen_;
    Meldungen* meldungen_;

    QWidget* mitte_ = nullptr;
    std::map<std::string, QLineEdit*> felder_;
    std::map<std::string, QLabel*> labels_;
    std::map<std::string, QCheckBox*> checks_;
    QGroupBox* fraPkteSeit_ = nullptr;
    QRadioButton* optPkte_ = nullptr;
    QRadioButton* optSeit_ = nullptr;
    QRadioButton* optWink_ = nullptr;
    QPushButton* cmdZeichnen_ = nullptr;
    QPushButton* cmdNeu_ = nullptr;
    QPushButton* cmdEnde_ = nullptr;
    QFrame* picZ_ = nullptr;
    QScrollBar* HScrollZ_ = nullptr;
    QScrollBar* VScrollZ_ = nullptr;
};
