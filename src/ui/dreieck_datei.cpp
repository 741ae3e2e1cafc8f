/*
 * Reads a triangle from text written like command-line options and enters it into the main window.
 * woerter splits the text into blank-separated words, dropping everything from '#' to the end of
 * each line. dreieckTextLesen matches those words against the table from angaben, and
 * dreieckDateiLesen adds a size-bounded file read in front of it. dreieckEintragen uses the same
 * table to put the collected texts into the named fields in order, so each option's value order
 * must follow its field list.
 */
#include "dreieck_datei.h"

#include "hauptfenster.h"

#include <QFile>
#include <QLineEdit>

#include <sstream>

namespace {

// A triangle needs a few dozen bytes; a larger file is not one.
constexpr qint64 MAX_BYTES = 64 * 1024;

// One triangle option: the word that starts it, the input mode it selects, and the fields its
// values fill. The length of the field list is also how many values the option takes.
struct Angabe {
    const char* option;
    Eingabemodus modus;
    std::vector<const char*> felder;
};

// A function-local static, built on the first call and shared by parsing and by entering the
// values.
const std::vector<Angabe>& angaben() {
    static const std::vector<Angabe> liste = {
        {"--ecken", Eingabemodus::Punkte, {"txtxA", "txtyA", "txtxB", "txtyB", "txtxC", "txtyC"}},
        {"--seiten", Eingabemodus::Seiten, {"txtaa", "txtbb", "txtcc"}},
        {"--winkel", Eingabemodus::Winkel, {"txtAlpha", "txtBeta", "txtcc"}},
    };
    return liste;
}

std::vector<std::string> woerter(const std::string& text) {
    std::vector<std::string> w;
    std::istringstream zeilen(text);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        // Only the part before the first '#' is split. A line without '#' stays whole, because
        // find returns npos and substr then takes everything.
        std::istringstream z(zeile.substr(0, zeile.find('#')));
        for (std::string wort; z >> wort;) w.push_back(wort);
    }
    return w;
}

} // namespace

bool dreieckTextLesen(const std::string& text, DreieckDatei& d, QString& fehler) {
    const std::vector<std::string> w = woerter(text);
    DreieckDatei neu;
    bool dreieck = false;
    for (size_t i = 0; i < w.size(); ++i) {
        const Angabe* angabe = nullptr;
        for (const Angabe& a : angaben())
            if (w[i] == a.option) angabe = &a;
        // Values expected: the option's field count, 1 for --r, and 0 for any other word, which is
        // how an unknown word is caught. For example, "--seiten 3 4 5" expects 3.
        const size_t anzahl = angabe ? angabe->felder.size() : w[i] == "--r" ? 1 : 0;
        if (anzahl == 0) {
            fehler = QStringLiteral("unbekannte Angabe „%1“").arg(QString::fromStdString(w[i]));
            return false;
        }
        std::vector<std::string> werte;
        for (size_t k = 1; k <= anzahl; ++k) {
            // A missing value or a word starting with "--" means too few values. For example,
            // "--seiten 3 4 --r 1" stops at "--r" with "erwartet 3 Zahlen", while "-5" is accepted
            // as a value.
            if (i + k >= w.size() || w[i + k].rfind("--", 0) == 0) {
                fehler = QStringLiteral("%1 erwartet %2 %3")
                             .arg(QString::fromStdString(w[i]))
                             .arg(anzahl)
                             .arg(anzahl == 1 ? QStringLiteral("Zahl") : QStringLiteral("Zahlen"));
                return false;
            }
            werte.push_back(w[i + k]);
        }
        // Skips the consumed values; the loop's ++i then lands on the next option.
        i += anzahl;
        if (angabe) {
            // A later triangle option replaces an earlier one, with its mode and values together;
            // a later --r likewise replaces an earlier one.
            neu.modus = angabe->modus;
            neu.werte = werte;
            dreieck = true;
        } else {
            neu.r = werte[0];
        }
    }
    if (!dreieck) {
        fehler = QStringLiteral("kein Dreieck (--ecken, --seiten oder --winkel) angegeben");
        return false;
    }
    // d is written only after the whole text parsed, so on any failure the caller's value stays
    // unchanged.
    d = neu;
    return true;
}

bool dreieckDateiLesen(const QString& pfad, DreieckDatei& d, QString& fehler) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(pfad);
        return false;
    }
    // Reading one byte past the limit tells an oversized file apart from one of exactly MAX_BYTES,
    // without asking for the file's size.
    const QByteArray inhalt = datei.read(MAX_BYTES + 1);
    if (inhalt.size() > MAX_BYTES) {
        fehler = QStringLiteral("Die Datei %1 ist zu groß für ein Dreieck.").arg(pfad);
        return false;
    }
    QString grund;
    if (!dreieckTextLesen(inhalt.toStdString(), d, grund)) {
        fehler = QStringLiteral("Die Datei %1 enthält kein Dreieck: %2.").arg(pfad, grund);
        return false;
    }
    return true;
}

void dreieckEintragen(Hauptfenster& w, const DreieckDatei& d) {
    // The mode is switched first, the way the option buttons do, before the fields of that mode
    // are filled.
    switch (d.modus) {
    case Eingabemodus::Punkte:
        w.optPkte_Click();
        break;
    case Eingabemodus::Seiten:
        w.optSeit_Click();
        break;
    case Eingabemodus::Winkel:
        w.optWink_Click();
        break;
    }
    // Only the table entry for d.modus is used; surplus values or fields are skipped by the double
    // bound on k.
    for (const Angabe& a : angaben())
        if (a.modus == d.modus)
            for (size_t k = 0; k < a.felder.size() && k < d.werte.size(); ++k)
                w.feld(a.felder[k])->setText(QString::fromStdString(d.werte[k]));
    // An absent --r leaves the field's current text in place.
    if (!d.r.empty()) w.feld("txtRHof")->setText(QString::fromStdString(d.r));
    w.cmdZeichnen_Click();
}
