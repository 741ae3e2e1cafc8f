#include "drawing/zusatzpunkte.h"

#include "core/meldung.h"

#include <QColor>
#include <QCoreApplication>

#include <cmath>

QRgb Zusatzfarbe(int n) {
    // Steps of the golden angle bring no two numbers of a few apart close in hue; two brightness
    // levels, alternating, set apart those that come close.
    const double grad = std::fmod(n * 137.507764, 360.0);
    return QColor::fromHsv(static_cast<int>(grad), 230, n % 2 == 0 ? 210 : 150).rgb();
}

Sprache UebersetzteSprache() {
    // Asked of the translation itself, as Qt asks it for the layout direction: this room does
    // not see which one the program installed.
    const QString kuerzel = QCoreApplication::translate(
        "Sprache", "de", "das Kürzel der Sprache, in die übersetzt wird (de, en)");
    return SpracheAusKuerzel(kuerzel.toStdString()).value_or(Sprache::Deutsch);
}

QString EtcAnzeigename(const EtcZentrum& z) {
    const bool deutsch = z.deutsch[0] && UebersetzteSprache() == Sprache::Deutsch;
    return QString::fromUtf8(deutsch ? z.deutsch : z.name);
}

QString EntdecktText(const std::string& deutsch) {
    const QString d = QString::fromStdString(deutsch);
    if (deutsch.empty() || UebersetzteSprache() == Sprache::Deutsch) return d;
    const QString t = QCoreApplication::translate(KERN_KONTEXT, deutsch.c_str());
    if (t != d) return t;
    // The centres' German names are not translated: the encyclopedia has names of its own.
    for (const EtcZentrum& z : EtcZentren())
        if (deutsch == z.deutsch) return QString::fromUtf8(z.name);
    return d;
}

QString EtcKennung(int nummer) {
    return QStringLiteral("X(%1)").arg(nummer);
}

Zusatzpunkte EtcZusatzpunkte(const EtcWerte& werte, const std::vector<int>& nummern) {
    Zusatzpunkte punkte;
    for (int n : nummern) {
        if (n < 1 || n > ETC_ANZAHL) continue;
        const EtcWert& w = werte[static_cast<size_t>(n - 1)];
        if (w.lage != EtcLage::Endlich || !definiert(w.p)) continue;
        const QString kennung = EtcKennung(n);
        punkte.push_back({w.p, kennung, Zusatzfarbe(n),
                          kennung + QLatin1Char(' ') +
                              EtcAnzeigename(EtcZentren()[static_cast<size_t>(n - 1)])});
    }
    return punkte;
}
