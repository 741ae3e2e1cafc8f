/*
 * Translates the German menu captions and catalogue legends at run time, each under its own
 * translation context.
 */
#include "drawing/menuetext.h"

#include "drawing/katalog.h"
#include "drawing/menue.h"

#include <QCoreApplication>

QString MenueText(const MenueEintrag& e) {
    return QCoreApplication::translate(MENUE_KONTEXT, e.text.c_str());
}

QString LegendenText(const Posten& p) {
    if (p.legende.empty()) return {};
    return QCoreApplication::translate(LEGENDEN_KONTEXT, p.legende.c_str());
}
