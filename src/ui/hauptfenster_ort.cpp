#include "ui/hauptfenster.h"

#include "drawing/farben.h"
#include "ui/ortskurve_fenster.h"

#include <algorithm>

namespace {

// STAND-IN until the drawing room builds requests and curves itself.
Ortsanfrage anfrageAus(const Dreieck& d, bool mitR, const Ortswahl& w, const Ansicht& v) {
    Ortsanfrage a;
    a.dreieck = d;
    a.mitHofstadterR = mitR;
    a.ecke = w.ecke;
    a.bahn = w.bahn;
    a.punkte = w.punkte;
    if (v.WeltBreite != 0) {
        const double x0 = v.WeltX(0), x1 = v.WeltX(v.BildBreite), y0 = v.WeltY(0),
                     y1 = v.WeltY(v.BildHoehe);
        a.bild = {std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1),
                  v.BildL(1)};
    }
    return a;
}

std::vector<Punktkurve> kurvenAus(const Ortskurven& k) {
    std::vector<Punktkurve> kurven;
    for (const Ortskurve& o : k.kurven) {
        Punktkurve p;
        p.name = QString::fromStdString(o.punkt);
        p.farbe = pal(4);
        for (const auto& stueck : o.stuecke) {
            std::vector<Punkt> s;
            for (const Ortsprobe& q : stueck) s.push_back(q.p);
            p.stuecke.push_back(std::move(s));
        }
        kurven.push_back(std::move(p));
    }
    return kurven;
}

bool gleich(const Punkt& p, const Punkt& q) {
    return p.x == q.x && p.y == q.y;
}

// Everything the loci depend on: the vertices and r, the settings, the view.
bool gleicheAnfrage(const Ortsanfrage& a, const Ortsanfrage& b) {
    const Dreieck &d = a.dreieck, &e = b.dreieck;
    const Bildausschnitt &s = a.bild, &t = b.bild;
    return gleich(d.A, e.A) && gleich(d.B, e.B) && gleich(d.C, e.C) && d.rHofst == e.rHofst &&
           a.mitHofstadterR == b.mitHofstadterR && a.ecke == b.ecke && a.bahn == b.bahn &&
           a.punkte == b.punkte && a.schritte == b.schritte && s.xMin == t.xMin &&
           s.xMax == t.xMax && s.yMin == t.yMin && s.yMax == t.yMax &&
           s.pixelJeEinheit == t.pixelJeEinheit;
}

QString schrittName(const Ortswahl& alt, const Ortswahl& neu) {
    if (!neu.an) return QStringLiteral("Ortskurven ausblenden");
    return alt.an ? QStringLiteral("Ortskurven ändern") : QStringLiteral("Ortskurven zeichnen");
}

} // namespace

bool Hauptfenster::setzeOrtskurve(const Ortswahl& neu) {
    if (neu.an) {
        const bool dreieck = gezeichneteEcken_.has_value();
        Ortsanfrage a = anfrageAus(z_.dreieck, rGegeben(), neu, dreieck ? ansicht_ : Ansicht());
        if (const std::string grund = OrtsEingabeFehler(a); !grund.empty()) {
            meldungen_->zeigen(grund);
            return false;
        }
        // Without a triangle the settings wait for the next "Zeichnen".
        if (dreieck) {
            const Ortskurven k = OrtskurvenBerechnen(a);
            if (k.fehler != Ortsfehler::Keiner) {
                meldungen_->zeigen(k.meldung);
                return false;
            }
            // The drawing that follows takes these.
            ortsstand_ = Ortsstand{std::move(a), {}, kurvenAus(k)};
        }
    }
    Figur f = figur_;
    f.ortskurve = neu;
    aendern(f, schrittName(figur_.ortskurve, neu), Aenderung::Ortskurve);
    return true;
}

void Hauptfenster::ortskurvenRechnen() {
    if (!figur_.ortskurve.an || !(z_.dreieck.a > 0)) {
        ortsstand_.reset();
        return;
    }
    Ortsanfrage a = anfrageAus(z_.dreieck, rGegeben(), figur_.ortskurve, ansicht_);
    if (ortsstand_ && gleicheAnfrage(ortsstand_->anfrage, a)) return;
    const Ortskurven k = OrtskurvenBerechnen(a);
    ortsstand_ = Ortsstand{std::move(a), k.meldung, kurvenAus(k)};
}

const std::vector<Punktkurve>& Hauptfenster::ortskurven() {
    static const std::vector<Punktkurve> keine;
    ortskurvenRechnen();
    return ortsstand_ ? ortsstand_->kurven : keine;
}
