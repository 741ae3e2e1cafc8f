#include "ui/anwendung.h"

#include "ortholux_version.h"
#include "text/uebersetzung.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>

// The resource file is compiled into a static library, whose initialiser the linker would drop.
static void ressourcenLaden() {
    Q_INIT_RESOURCE(ortholux);
}

void anwendungEinrichten() {
    ressourcenLaden();
    QCoreApplication::setApplicationName(QStringLiteral("Ortholux"));
    QCoreApplication::setOrganizationName(QStringLiteral("Ortholux"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("ortholux.de"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORTHOLUX_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(APP_ID));
    spracheAnwenden(gewaehlteSprache());
    QApplication::setWindowIcon(
        QIcon(QStringLiteral(":/icons/") + QString::fromLatin1(APP_ID) + QStringLiteral(".svg")));
}

QString versionsZeile() {
    return QStringLiteral("Ortholux " ORTHOLUX_VERSION);
}

namespace {

const QString SPRACHE_SCHLUESSEL = QStringLiteral("sprache");

// The names anwendungEinrichten gives, so that the choice is read before the application exists
// (for --help) from the same file.
QSettings einstellungen() {
    return QSettings(QStringLiteral("Ortholux"), QStringLiteral("Ortholux"));
}

} // namespace

Sprache gewaehlteSprache() {
    const QString kuerzel = einstellungen().value(SPRACHE_SCHLUESSEL).toString();
    return SpracheAusKuerzel(kuerzel.toStdString()).value_or(SpracheAusUmgebung());
}

void spracheAnwenden(Sprache sprache) {
    // Qt's dialogs (files, buttons) speak the program's language too.
    UebersetzungEinsetzen(sprache, true);
}

void spracheWaehlen(Sprache sprache) {
    einstellungen().setValue(SPRACHE_SCHLUESSEL, QString::fromLatin1(SpracheKuerzel(sprache)));
    spracheAnwenden(sprache);
}
