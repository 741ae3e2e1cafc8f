#include "ui/meldungsbox.h"

#include <QApplication>
#include <QMessageBox>

#include <algorithm>

void MeldungsBox::zeigen(const std::string& text) {
    QMessageBox::information(eltern_, QApplication::applicationName(), QString::fromStdString(text),
                             QMessageBox::Ok);
}

void MeldungsSammler::zeigen(const std::string& text) {
    if (std::find(texte_.begin(), texte_.end(), text) == texte_.end()) texte_.push_back(text);
}

void MeldungsSammler::weitergeben(Meldungen& ziel) {
    // Emptied first: a message box's event loop may start the next run.
    const std::vector<std::string> texte = std::move(texte_);
    texte_.clear();
    for (const std::string& t : texte) ziel.zeigen(t);
}
