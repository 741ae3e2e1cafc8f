#include "text/uebersetzung.h"
#include "ui/anwendung.h"
#include "ui/hauptfenster.h"

#include <QApplication>
#include <QTimer>
#include <QTranslator>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* const NUTZUNG = QT_TRANSLATE_NOOP("Programm", "Aufruf: ortholux [DATEI.ortholux]\n"
                                                          "        ortholux --version | --help\n");

// Asked of the translation itself: before the application exists, none is installed.
std::string text(const char* quelle) {
    static QTranslator uebersetzung;
    static const bool geladen = UebersetzungLaden(uebersetzung, gewaehlteSprache());
    const QString t = geladen ? uebersetzung.translate("Programm", quelle) : QString();
    return (t.isEmpty() ? QString::fromUtf8(quelle) : t).toStdString();
}

int nutzungsfehler(const std::string& grund) {
    std::fprintf(stderr, "ortholux: %s\n%s", grund.c_str(), text(NUTZUNG).c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Answered before anything asks for a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s\n", versionsZeile().toUtf8().constData());
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(text(NUTZUNG).c_str(), stdout);
            return 0;
        }
    }
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    if (!plattform && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs(
            text(QT_TRANSLATE_NOOP("Programm", "Ortholux braucht einen Bildschirm: weder "
                                               "DISPLAY noch WAYLAND_DISPLAY ist gesetzt.\n"))
                .c_str(),
            stderr);
        return 1;
    }
    // Docks on X11 find the launcher through WM_CLASS, whose instance part Qt takes from here.
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME")) qputenv("RESOURCE_NAME", APP_ID);
    QApplication app(argc, argv);
    // Qt switches LC_NUMERIC to the user's locale; the C library must keep reading "2.5".
    std::setlocale(LC_NUMERIC, "C");
    anwendungEinrichten();

    // Qt has taken its own options out of argv; what remains is at most one document, which the
    // desktop entry hands over.
    QString datei;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-' && argv[i][1] != '\0')
            return nutzungsfehler(text(QT_TRANSLATE_NOOP("Programm", "unbekannte Option: ")) +
                                  argv[i]);
        if (!datei.isEmpty())
            return nutzungsfehler(
                text(QT_TRANSLATE_NOOP("Programm", "mehr als eine Datei angegeben")));
        datei = QString::fromLocal8Bit(argv[i]);
    }

    Hauptfenster fenster;
    fenster.show();
    // Once the window is up, so that a message about the file stands over it.
    if (!datei.isEmpty())
        QTimer::singleShot(0, &fenster, [&fenster, datei] { fenster.dokument().oeffnen(datei); });
    return app.exec();
}
