/*
 * Turns messages into text and delivers them either as modal Qt boxes or through MeldungsSammler,
 * which keeps a list without duplicates until weitergeben hands it to another Meldungen. Both
 * melden overrides translate a Meldung with MeldungsText and route it through zeigen, so each
 * class only decides how a text is shown.
 */
#include "ui/meldungsbox.h"

#include "text/meldungstext.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

void FensterMeldungen::melden(const Meldung& m) {
    zeigen(MeldungsText(m));
}

void MeldungsBox::zeigen(const std::string& text) {
    QMessageBox::information(eltern_, QApplication::applicationName(), QString::fromStdString(text),
                             QMessageBox::Ok);
}

// The answer is taken from which button object was clicked, not from exec's return value; Escape
// reaches abbrechen, and any other way out also ends as Abbrechen.
FensterMeldungen::Antwort MeldungsBox::fragen(const std::string& text) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(),
                    QString::fromStdString(text), QMessageBox::NoButton, eltern_);
    QPushButton* speichern = box.addButton(QCoreApplication::translate("MeldungsBox", "Speichern"),
                                           QMessageBox::AcceptRole);
    QPushButton* verwerfen = box.addButton(QCoreApplication::translate("MeldungsBox", "Verwerfen"),
                                           QMessageBox::DestructiveRole);
    QPushButton* abbrechen = box.addButton(QCoreApplication::translate("MeldungsBox", "Abbrechen"),
                                           QMessageBox::RejectRole);
    box.setDefaultButton(speichern);
    box.setEscapeButton(abbrechen);
    box.exec();
    if (box.clickedButton() == speichern) return Antwort::Speichern;
    if (box.clickedButton() == verwerfen) return Antwort::Verwerfen;
    return Antwort::Abbrechen;
}

void MeldungsSammler::zeigen(const std::string& text) {
    // A linear search keeps the order of first arrival and drops a repeated text.
    if (std::find(texte_.begin(), texte_.end(), text) == texte_.end()) texte_.push_back(text);
}

void MeldungsSammler::melden(const Meldung& m) {
    zeigen(MeldungsText(m));
}

void MeldungsSammler::weitergeben(Meldungen& ziel) {
    // Emptied first: a message box's event loop may start the next run.
    const std::vector<std::string> texte = std::move(texte_);
    // A moved-from vector is only guaranteed to be valid, so clear makes it certainly empty before
    // any text is passed on.
    texte_.clear();
    for (const std::string& t : texte) ziel.zeigen(t);
}
