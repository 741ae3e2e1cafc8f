// libFuzzer target for the number reader, the whole computation and the data overview.
// Input: one control byte, then the field texts separated by newlines. The control byte's
// low bits pick the input mode; the six texts go to the fields of that mode (vertex mode: xA to
// yC; side mode: a, b, c; angle mode: Alpha, Beta, c), the seventh is the r field.
#include "pipeline/berechnen.h"
#include "etc/etc.h"
#include "text/datentext.h"
#include "core/zahlen.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// The written general form reads back to the value within its 15 significant digits.
void zahlPruefen(const std::string& text) {
    std::string t = text;
    const double v = ZahlLesen(KommaPunkt(t));
    if (std::isnan(v)) std::abort();
    for (const char dezimal : {'.', ','}) {
        std::string geschrieben = ZahlText(v, dezimal);
        if (geschrieben.empty()) std::abort();
        const double zurueck = ZahlLesen(KommaPunkt(geschrieben));
        if (std::isinf(v) ? zurueck != 0 || geschrieben != "undefiniert"
                          : std::fabs(zurueck - v) > 1e-14 * std::fabs(v) + 5e-324)
            std::abort();
    }
    if (ZahlSpalte(v).empty()) std::abort();
    // What the program writes into a field, its strict check takes as a number again.
    if (std::isfinite(v) && (!IstZahl(ZahlText(v, '.')) || !Lesbar(ZahlText(v, ',')))) std::abort();
    // What the strict check takes as a decimal number, the reader reads whole, as strtod does.
    if (IstZahl(t) && t.find('&') == std::string::npos) {
        std::string c = t;
        for (char& ch : c)
            if (ch == 'D' || ch == 'd') ch = 'E';
        const double w = std::strtod(c.c_str(), nullptr);
        if (!(w == v || std::fabs(w - v) <= 1e-15 * std::fabs(v) + 1e-300)) std::abort();
    }
}

// Compares the construction results bit by bit, undefined values included.
bool gleich(const Ergebnisse& a, const Ergebnisse& b) {
    return std::memcmp(&a, &b, sizeof(Ergebnisse)) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    if (groesse == 0) return 0;
    const uint8_t steuer = daten[0];
    std::vector<std::string> texte(1);
    for (size_t i = 1; i < groesse; ++i) {
        if (daten[i] == '\n' && texte.size() < 7)
            texte.emplace_back();
        else
            texte.back().push_back(static_cast<char>(daten[i]));
    }
    texte.resize(7);
    for (const std::string& t : texte) zahlPruefen(t);

    Felder f;
    f.modus = steuer % 3 == 0   ? Eingabemodus::Punkte
              : steuer % 3 == 1 ? Eingabemodus::Seiten
                                : Eingabemodus::Winkel;
    f.dezimal = (steuer & 0x10) ? ',' : '.';
    const bool hofstadterRPunkt = steuer & 0x40;
    std::string* const ziele[3][6] = {{&f.xA, &f.yA, &f.xB, &f.yB, &f.xC, &f.yC},
                                      {&f.aa, &f.bb, &f.cc, &f.xA, &f.yA, &f.xB},
                                      {&f.Alpha, &f.Beta, &f.cc, &f.xA, &f.yA, &f.xB}};
    for (int i = 0; i < 6; ++i) *ziele[steuer % 3][i] = texte[i];
    f.RHof = texte[6];

    // A computed triangle first: a rejected input must leave its results as they were.
    Zustand z;
    Felder vorher;
    vorher.xB = "4";
    vorher.yC = "3";
    vorher.RHof = "0.5";
    if (!EinlesenUndBerechnen(z, vorher)) std::abort();
    const Ergebnisse alt = z.e;

    // A text that is no number is refused with its field's message and nothing read.
    const Felder getippt = f;
    const std::optional<Eingabefeld> keineZahl = KeineZahl(f);
    const bool ok = EinlesenUndBerechnen(z, f);
    if (ok == z.lauf.Abbruch) std::abort();
    if (!ok && !gleich(alt, z.e)) std::abort();
    const std::string meldung = keineZahl
                                    ? KeineZahlMeldung(getippt.*(*keineZahl), Feldname(*keineZahl))
                                    : MeldungKeinDreieck(f.modus);
    if (!ok && z.lauf.Meldung != meldung) std::abort();
    if (keineZahl && (ok || !(static_cast<const Eingabetexte&>(f) == getippt))) std::abort();

    const std::string text = DatenText(z, hofstadterRPunkt);
    if (text.empty() || text.back() != '\n') std::abort();

    // The encyclopedia's centres of the same triangle: a finite one is a point, never NaN.
    if (ok) {
        const EtcWerte werte = EtcBerechnen(z.dreieck);
        for (const EtcWert& w : werte)
            if (w.lage == EtcLage::Endlich && !(std::isfinite(w.p.x) && std::isfinite(w.p.y)))
                std::abort();
        // The line search costs milliseconds: only inputs whose first byte has bit 0x80 and its
        // three low bits clear run it.
        if (steuer & 0x80 && (steuer & 0x07) == 0) EtcGeradenSuchen(z.dreieck);
    }
    return 0;
}
