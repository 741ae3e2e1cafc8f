/*
 * Keeps the main window's loci (Ortskurven) in step with the figure. setzeOrtskurve checks a new
 * choice and, once a triangle is drawn, computes it before recording it as an undoable change.
 * ortskurvenRechnen recomputes only when the drawing asks for the curves. The cached ortsstand_
 * keeps the request it was built from, so an identical request reuses its curves, while any change
 * of vertices, r, settings or view computes them anew.
 */
#include "ui/hauptfenster.h"

#include "drawing/punktkurven.h"
#include "text/meldungstext.h"
#include "ui/ortskurve_fenster.h"

namespace {

// Exact comparison: any change of a coordinate, however small, makes the request a different one.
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

// Names the undo step: hiding when the new choice is off, otherwise changing or first drawing,
// depending on whether loci were already on.
QString schrittName(const Ortswahl& alt, const Ortswahl& neu) {
    if (!neu.an) return Hauptfenster::tr("Ortskurven ausblenden");
    return alt.an ? Hauptfenster::tr("Ortskurven ändern") : Hauptfenster::tr("Ortskurven zeichnen");
}

} // namespace

bool Hauptfenster::setzeOrtskurve(const Ortswahl& neu) {
    if (neu.an) {
        const bool dreieck = gezeichneteEcken_.has_value();
        Ortsanfrage a =
            OrtsanfrageFuer(z_.dreieck, rGegeben(), neu.ecke, neu.bahn, neu.punkte, ansicht_);
        // Before the first drawing there is no view to refine for.
        if (!dreieck) a.bild = {};
        if (const std::optional<Meldung> grund = OrtsEingabeMeldung(a)) {
            meldungen_->zeigen(MeldungsText(*grund));
            return false;
        }
        // Without a triangle the settings wait for the next "Zeichnen".
        if (dreieck) {
            const Ortskurven k = OrtskurvenBerechnen(a);
            if (k.fehler != Ortsfehler::Keiner) {
                meldungen_->zeigen(MeldungsText(k.grund));
                return false;
            }
            // The drawing that follows takes these.
            ortsstand_ = Ortsstand{std::move(a), Meldung(""), Punktkurven(k)};
        }
    }
    Figur f = figur_;
    f.ortskurve = neu;
    aendern(f, schrittName(figur_.ortskurve, neu), Aenderung::Ortskurve);
    return true;
}

void Hauptfenster::ortskurvenRechnen() {
    // Also taken when a is NaN, since the negated comparison is true for it; with the cache reset,
    // ortskurven hands back the empty list.
    if (!figur_.ortskurve.an || !(z_.dreieck.a > 0)) {
        ortsstand_.reset();
        return;
    }
    const Ortswahl& w = figur_.ortskurve;
    Ortsanfrage a = OrtsanfrageFuer(z_.dreieck, rGegeben(), w.ecke, w.bahn, w.punkte, ansicht_);
    if (ortsstand_ && gleicheAnfrage(ortsstand_->anfrage, a)) return;
    const Ortskurven k = OrtskurvenBerechnen(a);
    ortsstand_ = Ortsstand{std::move(a), k.grund, Punktkurven(k)};
}

Zeichnung Hauptfenster::zeichnung() {
    return {ansicht_, z_, figur_.auswahl, rGegeben(), etcZusatz(), spuren_.kurven(), ortskurven()};
}

const std::vector<Punktkurve>& Hauptfenster::ortskurven() {
    // Static, so the returned reference stays valid when no state exists.
    static const std::vector<Punktkurve> keine;
    ortskurvenRechnen();
    return ortsstand_ ? ortsstand_->kurven : keine;
}
