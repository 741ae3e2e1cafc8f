/*
 * Records, for each chosen named point, the places it passes while a vertex is dragged. The places
 * are split into pieces, so the drawing joins only consecutive samples that were both defined and
 * not both off the picture. setzeNamen fixes which points are traced and in which order, and keeps
 * the samples of points that stay. neuerZug marks the start of a drag, aufzeichnen adds one sample
 * per trace for each computed state, and kurven hands the non-empty traces to the drawing. Each
 * Spur carries its previous sample and an open-piece flag from call to call, so neuerZug must come
 * before the first aufzeichnen of a drag to keep that sample from being joined to the last drag.
 */
#include "ui/spuren.h"

#include "drawing/punktkurven.h"
#include "drawing/zusatzpunkte.h"

#include <algorithm>

namespace {

// Bounds are inclusive: a point lying exactly on the edge of the picture counts as in view.
bool drin(Punkt p, const Bildausschnitt& b) {
    return p.x >= b.xMin && p.x <= b.xMax && p.y >= b.yMin && p.y <= b.yMax;
}

} // namespace

std::vector<std::string> Spurpunktnamen() {
    std::vector<std::string> namen = Ortspunktnamen();
    // The X(n) names follow the result fields from 1 up to ETC_ANZAHL, and setzeNamen orders the
    // traces by this sequence.
    for (int n = 1; n <= ETC_ANZAHL; ++n) namen.push_back(EtcKennung(n).toStdString());
    return namen;
}

std::vector<std::string> Spuren::namen() const {
    std::vector<std::string> n;
    for (const Spur& s : spuren_) n.push_back(s.name);
    return n;
}

bool Spuren::ist(const std::string& name) const {
    return std::any_of(spuren_.begin(), spuren_.end(),
                       [&](const Spur& s) { return s.name == name; });
}

bool Spuren::setzeNamen(const std::vector<std::string>& namen) {
    std::vector<Spur> neu;
    // bleibt[i] marks old trace i as carried over; every unmarked old trace counts as dropped in
    // the check below.
    std::vector<bool> bleibt(spuren_.size(), false);
    brauchtEtc_ = false;
    // In the order of the list, each once, whatever order they come in.
    for (const std::string& name : Spurpunktnamen()) {
        if (std::find(namen.begin(), namen.end(), name) == namen.end()) continue;
        const auto alt = std::find_if(spuren_.begin(), spuren_.end(),
                                      [&](const Spur& s) { return s.name == name; });
        if (alt != spuren_.end()) {
            bleibt[static_cast<std::size_t>(alt - spuren_.begin())] = true;
            // Moving keeps the old samples and colour; the slot is marked in bleibt first, so its
            // emptied leftover is never examined as a dropped trace.
            neu.push_back(std::move(*alt));
        } else {
            neu.emplace_back();
            neu.back().name = name;
            neu.back().farbe = Punktfarbe(name);
        }
        // Any name starting with "X(" sets brauchtEtc_, so the caller knows the recording needs
        // EtcWerte.
        brauchtEtc_ = brauchtEtc_ || name.compare(0, 2, "X(") == 0;
    }
    bool weg = false;
    for (std::size_t i = 0; i < spuren_.size(); ++i)
        weg = weg || (!bleibt[i] && !spuren_[i].stuecke.empty());
    spuren_ = std::move(neu);
    return weg;
}

std::vector<int> Spuren::etcNummern() const {
    std::vector<int> n;
    for (const Spur& s : spuren_)
        for (int k = 1; k <= ETC_ANZAHL; ++k)
            if (s.name == EtcKennung(k).toStdString()) n.push_back(k);
    return n;
}

void Spuren::neuerZug() {
    for (Spur& s : spuren_) {
        s.hatLetzten = false;
        s.offen = false;
    }
}

void Spuren::anhaengen(Spur& s, Punkt p, bool neuesStueck) {
    // Once MAX_PROBEN samples are stored, every later sample is ignored, including one that would
    // start a new piece.
    if (s.proben >= MAX_PROBEN) return;
    if (neuesStueck || s.stuecke.empty()) s.stuecke.emplace_back();
    s.stuecke.back().push_back(p);
    ++s.proben;
}

void Spuren::aufzeichnen(const Zustand& z, const EtcWerte* etc, const Bildausschnitt& sichtbar) {
    for (Spur& s : spuren_) {
        const Punkt p = OrtspunktLage(s.name, z, etc);
        // An undefined place breaks the trace: the next defined place cannot join to it and starts
        // a new piece.
        if (!definiert(p)) {
            s.hatLetzten = false;
            s.offen = false;
            continue;
        }
        const bool hier = drin(p, sichtbar);
        // Join when there is a previous sample and at least one of the two is in view. Example:
        // previous inside, current outside, so the segment out to the edge is drawn; if the next
        // sample is also outside, the else branch closes the piece.
        if (s.hatLetzten && (hier || s.letzterDrin)) {
            // A point standing still adds nothing.
            if (!s.offen) {
                // The previous place opens the new piece because it may never have been stored (it
                // was off the picture), so the line comes in from outside.
                anhaengen(s, s.letzter, true);
                s.offen = true;
            }
            if (p.x != s.letzter.x || p.y != s.letzter.y) anhaengen(s, p, false);
        } else if (hier) {
            // Reached only when there is no usable previous sample: the piece starts with this
            // point alone.
            anhaengen(s, p, true);
            s.offen = true;
        } else {
            s.offen = false;
        }
        // Kept whether or not it was appended, so the next sample can join to it.
        s.letzter = p;
        s.letzterDrin = hier;
        s.hatLetzten = true;
    }
}

void Spuren::loeschen() {
    for (Spur& s : spuren_) {
        s.stuecke.clear();
        s.proben = 0;
        s.hatLetzten = false;
        s.offen = false;
    }
}

bool Spuren::leer() const {
    return std::all_of(spuren_.begin(), spuren_.end(),
                       [](const Spur& s) { return s.stuecke.empty(); });
}

std::vector<Punktkurve> Spuren::kurven() const {
    std::vector<Punktkurve> k;
    for (const Spur& s : spuren_)
        if (!s.stuecke.empty()) k.push_back({QString::fromStdString(s.name), s.farbe, s.stuecke});
    return k;
}
