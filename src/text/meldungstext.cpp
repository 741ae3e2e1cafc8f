/*
 * Looks up core texts in the KERN_KONTEXT translation context and passes a message's translated
 * text and values to Einsetzen.
 */
#include "text/meldungstext.h"

#include <QCoreApplication>

QString KernText(const char* text) {
    return QCoreApplication::translate(KERN_KONTEXT, text);
}

std::string MeldungsText(const Meldung& m) {
    return Einsetzen(KernText(m.text).toStdString(), m.werte);
}
