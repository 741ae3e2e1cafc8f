#include "ui/anwendung.h"

#include "ortholux_version.h"

#include <QApplication>
#include <QIcon>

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
    QApplication::setWindowIcon(
        QIcon(QStringLiteral(":/icons/") + QString::fromLatin1(APP_ID) + QStringLiteral(".svg")));
}

QString versionsZeile() {
    return QStringLiteral("Ortholux " ORTHOLUX_VERSION);
}
