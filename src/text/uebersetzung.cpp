/*
 * Keeps at most one program translator and one Qt translator installed in the running application.
 * Each UebersetzungEinsetzen first removes and deletes both, then records the language for
 * EingesetzteSprache and loads the new ones. German gets no program translation. Qt's German texts
 * are loaded only for German, and only with qtTexte.
 */
#include "text/uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace {

// Owned by the application: a new application starts without them.
QPointer<QTranslator> eigene, qt;
Sprache eingesetzt = Sprache::Deutsch;

// The QPointer is null when nothing was installed, or when the application that owned the
// translator has already deleted it; then there is nothing to remove.
void entfernen(QPointer<QTranslator>& t) {
    if (!t) return;
    QCoreApplication::removeTranslator(t);
    delete t;
}

} // namespace

bool UebersetzungLaden(QTranslator& t, Sprache sprache) {
    if (sprache == Sprache::Deutsch) return false;
    return t.load(
        QStringLiteral(":/i18n/ortholux_%1.qm").arg(QString::fromLatin1(SpracheKuerzel(sprache))));
}

void UebersetzungEinsetzen(Sprache sprache, bool qtTexte) {
    entfernen(eigene);
    entfernen(qt);
    eingesetzt = sprache;
    QCoreApplication* app = QCoreApplication::instance();
    // The translator is parented to the application. The unique_ptr deletes it if loading or
    // installing fails, and release hands it over only on success.
    auto neu = std::make_unique<QTranslator>(app);
    if (UebersetzungLaden(*neu, sprache) && QCoreApplication::installTranslator(neu.get()))
        eigene = neu.release();
    if (!qtTexte || sprache != Sprache::Deutsch) return;
    // Without the package of Qt's translations its dialogs stay English.
    neu = std::make_unique<QTranslator>(app);
    if (neu->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                  QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(neu.get()))
        qt = neu.release();
}

Sprache EingesetzteSprache() {
    return eingesetzt;
}
