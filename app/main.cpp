#include "ui/hauptfenster.h"

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    if (!plattform && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "Ortholux braucht einen Bildschirm: weder DISPLAY noch "
                             "WAYLAND_DISPLAY ist gesetzt.\n");
        return 1;
    }
    QApplication app(argc, argv);
    // Qt switches LC_NUMERIC to the user's locale; the C library must keep reading "2.5".
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Ortholux"));
    Hauptfenster fenster;
    fenster.show();
    return app.exec();
}
