#include "drawing/punktkurven.h"

#include "drawing/farben.h"
#include "drawing/katalog.h"
#include "drawing/zusatzpunkte.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The colour of the first catalogue row that marks the field itself (not a midpoint, not a
// circle's centre); 0 when none does.
QRgb zeilenfarbe(Punkt Ergebnisse::*feld) {
    for (const Posten& p : Katalog()) {
        if (p.form != Form::Marken) continue;
        for (const Element& e : p.elemente)
            if (!e.kreis.gesetzt() && e.p.feld == feld && !e.p.mitte) return p.farbe;
    }
    return 0;
}

} // namespace

QRgb Punktfarbe(const std::string& name) {
    // Asked for every trace on every drag step: the catalogue is searched once.
    static const std::map<std::string, QRgb> farben = [] {
        std::map<std::string, QRgb> f;
        const std::vector<std::string> namen = Ortspunktnamen();
        for (size_t i = 0; i < namen.size(); ++i) {
            QRgb zeile = zeilenfarbe(Ortspunktfeld(namen[i]));
            // A yellow dot can be found on white, a thin yellow curve hardly: such colours take
            // the darker shade of their legends.
            if (zeile && Kontrast(zeile, qRgb(255, 255, 255)) < 1.2) zeile = AufWeissLesbar(zeile);
            // The hues of the extra points go on past the last centre's.
            f[namen[i]] = zeile ? zeile : Zusatzfarbe(ETC_ANZAHL + 1 + static_cast<int>(i));
        }
        return f;
    }();
    if (const auto it = farben.find(name); it != farben.end()) return it->second;
    if (IstOrtspunkt(name)) return Zusatzfarbe(std::stoi(name.substr(2)));
    return qRgb(64, 64, 64);
}

Bildausschnitt BildausschnittVon(const Ansicht& v) {
    const double x0 = v.WeltX(0), x1 = v.WeltX(v.BildBreite), y0 = v.WeltY(0),
                 y1 = v.WeltY(v.BildHoehe);
    return {std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1),
            std::fabs(v.BildL(1))};
}

Ortsanfrage OrtsanfrageFuer(const Dreieck& d, bool mitHofstadterR, int ecke, const Bahn& bahn,
                            const std::vector<std::string>& punkte, const Ansicht& v) {
    Ortsanfrage a;
    a.dreieck = d;
    a.mitHofstadterR = mitHofstadterR;
    a.ecke = ecke;
    a.bahn = bahn;
    a.punkte = punkte;
    a.bild = BildausschnittVon(v);
    return a;
}

std::vector<Punktkurve> Punktkurven(const Ortskurven& k) {
    std::vector<Punktkurve> kurven;
    if (k.fehler != Ortsfehler::Keiner) return kurven;
    kurven.reserve(k.kurven.size());
    for (const Ortskurve& o : k.kurven) {
        Punktkurve p{QString::fromStdString(o.punkt), Punktfarbe(o.punkt), {}};
        p.stuecke.reserve(o.stuecke.size());
        for (const auto& stueck : o.stuecke) {
            std::vector<Punkt> punkte;
            punkte.reserve(stueck.size());
            for (const Ortsprobe& s : stueck) punkte.push_back(s.p);
            p.stuecke.push_back(std::move(punkte));
        }
        kurven.push_back(std::move(p));
    }
    return kurven;
}
