#include "meldungsbox.h"

#include <QApplication>
#include <QMessageBox>

void MeldungsBox::zeigen(const std::string& text) {
    QMessageBox::information(eltern_, QApplication::applicationName(), QString::fromStdString(text),
                             QMessageBox::Ok);
}
