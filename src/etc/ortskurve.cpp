#include "etc/ortskurve.h"

#include "etc/entdecken.h"
#include "etc/etc.h"
#include "constructions/konstruktionen.h"
#include "core/geometrie.h"
#include "pipeline/berechnen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>

namespace {

// A locus is refined where two of its consecutive points lie farther apart than this, in
// pixels, down to a step of the moving vertex of SCHRITT_MIN pixels; a gap left at that step
// is a jump.
constexpr double LUECKE_MAX = 2.0;
constexpr double SCHRITT_MIN = 1.0 / 64;
// Refinement stops after this many samples per uniform one, so that a locus rushing about
// everywhere cannot stall the picture.
constexpr int VERFEINERUNG_MAX = 24;
constexpr double TEILE_MAX = 4;

constexpr int ALLE_KONSTRUKTIONEN = static_cast<int>(std::size(LAUFFOLGE));

// How many constructions of LAUFFOLGE each field of Punktfelder() needs: the fewest after which it
// holds the value of the whole run, on the comparison triangle in both orientations, with or
// without the r of the Hofstadter points. A field that stays undefined there needs them all.
std::vector<int> bedarfFinden(bool mitR) {
    const std::vector<Punktfeld>& felder = Punktfelder();
    const size_t n = felder.size();
    std::vector<int> b(n, 0);
    for (bool gespiegelt : {false, true}) {
        Zustand ganz;
        ganz.dreieck = EtcVergleichsdreieck();
        if (gespiegelt) std::swap(ganz.dreieck.B, ganz.dreieck.C);
        // Any r that makes no special case.
        if (mitR) ganz.dreieck.rHofst = 0.37;
        const Dreieck d = ganz.dreieck;
        Rechnen(ganz, Eingabemodus::Punkte, mitR);
        std::vector<bool> fertig(n, false);
        for (size_t i = 0; i < n; ++i)
            if (!definiert(ganz.e.*felder[i].zeiger)) {
                b[i] = ALLE_KONSTRUKTIONEN;
                fertig[i] = true;
            }
        for (int k = 0; k <= ALLE_KONSTRUKTIONEN; ++k) {
            Zustand teil;
            teil.dreieck = d;
            Rechnen(teil, Eingabemodus::Punkte, mitR, k);
            for (size_t i = 0; i < n; ++i) {
                const Punkt p = teil.e.*felder[i].zeiger, q = ganz.e.*felder[i].zeiger;
                if (fertig[i] || p.x != q.x || p.y != q.y) continue;
                b[i] = std::max(b[i], k);
                fertig[i] = true;
            }
        }
    }
    return b;
}

const std::vector<int>& konstruktionenJeFeld(bool mitR) {
    static const std::vector<int> ohne = bedarfFinden(false), mit = bedarfFinden(true);
    return mitR ? mit : ohne;
}

// Where one locus takes its point: a result field, or X(nummer).
struct Quelle {
    Punkt Ergebnisse::*feld = nullptr;
    int nummer = 0;
    int konstruktionen = 0;     // of LAUFFOLGE, that the field needs
    int konstruktionenMitR = 0; // the same when r is given
};

// "X(n)" with n from 1 to ETC_ANZAHL, written without leading zeros; 0 for any other text.
int etcNummer(const std::string& name) {
    if (name.size() < 4 || name.compare(0, 2, "X(") != 0 || name.back() != ')') return 0;
    const std::string ziffern = name.substr(2, name.size() - 3);
    if (ziffern.empty() || ziffern.size() > 3 || ziffern[0] == '0' ||
        ziffern.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int n = std::stoi(ziffern);
    return n <= ETC_ANZAHL ? n : 0;
}

// The index in Punktfelder() of a point field's name; -1 for any other name.
int feldIndex(const std::string& name) {
    const std::vector<Punktfeld>& felder = Punktfelder();
    for (size_t i = 0; i < felder.size(); ++i)
        if (name == felder[i].name) return static_cast<int>(i);
    return -1;
}

bool quelleFinden(const std::string& name, Quelle& q) {
    if ((q.nummer = etcNummer(name))) return true;
    const int i = feldIndex(name);
    if (i < 0) return false;
    q.feld = Punktfelder()[static_cast<size_t>(i)].zeiger;
    q.konstruktionen = konstruktionenJeFeld(false)[static_cast<size_t>(i)];
    q.konstruktionenMitR = konstruktionenJeFeld(true)[static_cast<size_t>(i)];
    return true;
}

// One place of the moving vertex and every locus's point there (undefined: NaN).
struct Probe {
    double t = 0.0;
    Punkt ecke;
    bool dreieck = false;
    std::vector<Punkt> werte;
};

class Rechner {
  public:
    Rechner(const Ortsanfrage& a, std::vector<Quelle> quellen, Punkt start, Punkt richtung,
            bool kreis, double radius)
        : a_(a), quellen_(std::move(quellen)), start_(start), richtung_(richtung), kreis_(kreis),
          radius_(radius) {
        for (const Quelle& q : quellen_) {
            etc_ = etc_ || q.nummer;
            konstruktionen_ = std::max(konstruktionen_,
                                       a.mitHofstadterR ? q.konstruktionenMitR : q.konstruktionen);
        }
        const Bildausschnitt& b = a.bild;
        const double w = b.xMax - b.xMin, h = b.yMax - b.yMin;
        mitBild_ = w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h);
        // Beyond the picture by its own size on every side nothing is drawn that refining
        // could improve.
        nahX0_ = b.xMin - w;
        nahX1_ = b.xMax + w;
        nahY0_ = b.yMin - h;
        nahY1_ = b.yMax + h;
    }

    Probe auswerten(double t) {
        Probe p;
        p.t = t;
        p.ecke = kreis_ ? start_ + radius_ * Punkt{std::cos(rad(t)), std::sin(rad(t))}
                        : start_ + t * richtung_;
        p.werte.assign(quellen_.size(), undefinierterPunkt());
        ++auswertungen;
        Zustand z;
        z.dreieck.A = a_.dreieck.A;
        z.dreieck.B = a_.dreieck.B;
        z.dreieck.C = a_.dreieck.C;
        (a_.ecke == 0 ? z.dreieck.A : a_.ecke == 1 ? z.dreieck.B : z.dreieck.C) = p.ecke;
        z.dreieck.rHofst = a_.dreieck.rHofst;
        // The constructions after the last one the loci need are left out: they cost most.
        Rechnen(z, Eingabemodus::Punkte, a_.mitHofstadterR, konstruktionen_);
        if (z.lauf.Abbruch || z.lauf.stand != Rechenstand::Fertig) return p;
        p.dreieck = true;
        EtcWerte etc;
        if (etc_) etc = EtcBerechnen(z.dreieck);
        for (size_t k = 0; k < quellen_.size(); ++k) {
            const Quelle& q = quellen_[k];
            if (q.nummer) {
                const EtcWert& w = etc[q.nummer - 1];
                if (w.lage == EtcLage::Endlich) p.werte[k] = w.p;
            } else {
                p.werte[k] = z.e.*q.feld;
            }
            if (!definiert(p.werte[k])) p.werte[k] = undefinierterPunkt();
        }
        return p;
    }

    bool nah(Punkt p) const {
        if (!definiert(p)) return false;
        if (!mitBild_) return true;
        return p.x >= nahX0_ && p.x <= nahX1_ && p.y >= nahY0_ && p.y <= nahY1_;
    }

    double pixel(double weltLaenge) const { return weltLaenge * a_.bild.pixelJeEinheit; }

    int auswertungen = 0;

  private:
    const Ortsanfrage& a_;
    std::vector<Quelle> quellen_;
    Punkt start_, richtung_;
    bool kreis_;
    double radius_;
    bool etc_ = false, mitBild_ = false;
    int konstruktionen_ = 0;
    double nahX0_ = 0, nahX1_ = 0, nahY0_ = 0, nahY1_ = 0;
};

// How many parts the interval between l and r wants: so many that the widest gap of a locus
// drawn near the picture would shrink to LUECKE_MAX if the locus ran evenly, two where a locus
// ends in between, at most TEILE_MAX (a jump is closed in on quickly); 1: none.
int teile(const Rechner& rechner, const Probe& l, const Probe& r) {
    double g = 1;
    for (size_t k = 0; k < l.werte.size(); ++k) {
        const Punkt p = l.werte[k], q = r.werte[k];
        if (!rechner.nah(p) && !rechner.nah(q)) continue;
        g = std::fmax(g, definiert(p) != definiert(q) ? 2.0
                                                      : rechner.pixel(abstand(p, q)) / LUECKE_MAX);
    }
    return g > 1 ? static_cast<int>(std::fmin(std::ceil(g), TEILE_MAX)) : 1;
}

// The samples strictly between l and r, in order of t, appended to aus (which holds neither).
void verfeinern(Rechner& rechner, const Probe& l, const Probe& r, int& rest,
                std::vector<Probe>& aus) {
    const double schritt = rechner.pixel(abstand(l.ecke, r.ecke));
    if (rest <= 0 || schritt <= SCHRITT_MIN) return;
    const int gewuenscht = teile(rechner, l, r);
    if (gewuenscht <= 1) return;
    // No part below the smallest step, but halves at least.
    const int n =
        static_cast<int>(std::fmin(gewuenscht, std::fmax(2.0, std::floor(schritt / SCHRITT_MIN))));
    std::vector<Probe> mitten;
    mitten.reserve(static_cast<size_t>(n) - 1);
    for (int j = 1; j < n; ++j) mitten.push_back(rechner.auswerten(l.t + (r.t - l.t) * j / n));
    rest -= n - 1;
    const Probe* links = &l;
    for (const Probe& m : mitten) {
        verfeinern(rechner, *links, m, rest, aus);
        aus.push_back(m);
        links = &m;
    }
    verfeinern(rechner, *links, r, rest, aus);
}

// The part of the line P + t*D inside the rectangle; false when it misses it.
bool klippen(Punkt P, Punkt D, const Bildausschnitt& b, double& t0, double& t1) {
    t0 = -std::numeric_limits<double>::infinity();
    t1 = std::numeric_limits<double>::infinity();
    const double p[2] = {P.x, P.y}, d[2] = {D.x, D.y}, lo[2] = {b.xMin, b.yMin},
                 hi[2] = {b.xMax, b.yMax};
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0) {
            if (p[k] < lo[k] || p[k] > hi[k]) return false;
            continue;
        }
        const double ta = (lo[k] - p[k]) / d[k], tb = (hi[k] - p[k]) / d[k];
        t0 = std::max(t0, std::min(ta, tb));
        t1 = std::min(t1, std::max(ta, tb));
    }
    return std::isfinite(t0) && std::isfinite(t1) && t0 < t1;
}

Ortskurven fehler(Ortsfehler art, const Meldung& grund) {
    Ortskurven k;
    k.fehler = art;
    k.grund = grund;
    k.meldung = Deutsch(grund);
    return k;
}

} // namespace

std::vector<std::string> Ortspunktnamen() {
    std::vector<std::string> namen;
    for (const Punktfeld& f : Punktfelder()) namen.push_back(f.name);
    return namen;
}

bool IstOrtspunkt(const std::string& name) {
    return etcNummer(name) || feldIndex(name) >= 0;
}

Punkt OrtspunktLage(const std::string& name, const Zustand& z, const EtcWerte* etc) {
    // Without what the loci need to know of each field, which takes a while to find out once.
    if (const int n = etcNummer(name)) {
        if (!etc) return undefinierterPunkt();
        const EtcWert& w = (*etc)[static_cast<size_t>(n - 1)];
        return w.lage == EtcLage::Endlich && definiert(w.p) ? w.p : undefinierterPunkt();
    }
    Punkt Ergebnisse::*const feld = Ortspunktfeld(name);
    if (!feld) return undefinierterPunkt();
    const Punkt p = z.e.*feld;
    return definiert(p) ? p : undefinierterPunkt();
}

Punkt Ergebnisse::*Ortspunktfeld(const std::string& name) {
    const int i = feldIndex(name);
    return i < 0 ? nullptr : Punktfelder()[static_cast<size_t>(i)].zeiger;
}

std::optional<Meldung> OrtsEingabeMeldung(const Ortsanfrage& a) {
    if (a.punkte.empty()) return Meldung{KERN_TEXT("Kern", "Keine Punkte für die Ortskurven.")};
    for (const std::string& name : a.punkte)
        if (!IstOrtspunkt(name))
            return Meldung{KERN_TEXT("Kern", "Unbekannter Punkt „%1“: erlaubt sind die Punkte der "
                                             "Datenübersicht (wie H, S, Mu, FeuerbachM) und X(1) "
                                             "bis X(%2)."),
                           {name, std::to_string(ETC_ANZAHL)}};
    if (a.ecke < 0 || a.ecke > 2)
        return Meldung{KERN_TEXT("Kern", "Die bewegte Ecke ist A, B oder C.")};
    if (a.schritte < 1 || a.schritte > ORTSKURVE_MAX_SCHRITTE)
        return Meldung{KERN_TEXT("Kern", "Die Zahl der Schritte liegt zwischen 1 und %1."),
                       {std::to_string(ORTSKURVE_MAX_SCHRITTE)}};
    const double pj = a.bild.pixelJeEinheit;
    if (!(pj >= 0) || !std::isfinite(pj))
        return Meldung{KERN_TEXT("Kern", "Der Maßstab des Bildes ist keine positive Zahl.")};
    const Bahn& b = a.bahn;
    if (b.art == Bahnart::Kreis) {
        if (!definiert(b.mitte))
            return Meldung{KERN_TEXT("Kern", "Der Mittelpunkt der Kreisbahn ist keine Zahl.")};
        if (!(b.radius > 0) || !std::isfinite(b.radius))
            return Meldung{KERN_TEXT("Kern", "Der Radius der Kreisbahn muss größer als 0 sein.")};
    }
    if (b.art == Bahnart::Gerade) {
        if (!definiert(b.punkt) || !definiert(b.richtung))
            return Meldung{KERN_TEXT("Kern", "Punkt und Richtung der Geraden müssen Zahlen sein.")};
        if (b.richtung.x == 0 && b.richtung.y == 0)
            return Meldung{KERN_TEXT("Kern", "Die Richtung der Geraden darf nicht 0 sein.")};
    }
    return std::nullopt;
}

std::string OrtsEingabeFehler(const Ortsanfrage& a) {
    const std::optional<Meldung> m = OrtsEingabeMeldung(a);
    return m ? Deutsch(*m) : std::string();
}

Ortskurven OrtskurvenBerechnen(const Ortsanfrage& a) {
    if (const std::optional<Meldung> grund = OrtsEingabeMeldung(a))
        return fehler(Ortsfehler::Eingabe, *grund);
    std::vector<Quelle> quellen(a.punkte.size());
    for (size_t k = 0; k < a.punkte.size(); ++k) quelleFinden(a.punkte[k], quellen[k]);

    const Punkt ecken[3] = {a.dreieck.A, a.dreieck.B, a.dreieck.C};
    const Punkt ecke = ecken[a.ecke];
    const Bahn& b = a.bahn;
    bool kreis = false;
    Punkt start, richtung;
    double radius = 0.0;
    switch (b.art) {
    case Bahnart::Umkreis: {
        Zustand z;
        z.dreieck = a.dreieck;
        Rechnen(z, Eingabemodus::Punkte, false);
        if (z.lauf.Abbruch || !definiert(z.e.Mu) || !(z.e.Ru > 0))
            return fehler(Ortsfehler::KeinDreieck,
                          {KERN_TEXT("Kern", "Ohne Dreieck gibt es keinen Umkreis als Bahn: Diese "
                                             "Punkte bilden kein Dreieck!")});
        kreis = true;
        start = z.e.Mu;
        radius = z.e.Ru;
        break;
    }
    case Bahnart::Kreis:
        kreis = true;
        start = b.mitte;
        radius = b.radius;
        break;
    case Bahnart::Parallele:
        start = ecke;
        richtung = ecken[(a.ecke + 2) % 3] - ecken[(a.ecke + 1) % 3];
        if (!definiert(start) || !definiert(richtung) || (richtung.x == 0 && richtung.y == 0))
            return fehler(Ortsfehler::KeinDreieck,
                          {KERN_TEXT("Kern", "Die Gegenseite der Ecke hat keine Richtung: Diese "
                                             "Punkte bilden kein Dreieck!")});
        break;
    case Bahnart::Gerade:
        start = b.punkt;
        richtung = b.richtung;
        break;
    }

    double t0 = 0, t1 = 360;
    if (!kreis && !klippen(start, richtung, a.bild, t0, t1))
        return fehler(Ortsfehler::KeinDreieck,
                      {KERN_TEXT("Kern", "Die Gerade der Bahn läuft nicht durch das Bild.")});

    Rechner rechner(a, std::move(quellen), start, richtung, kreis, radius);
    std::vector<Probe> proben;
    proben.reserve(static_cast<size_t>(a.schritte) + 1);
    for (int i = 0; i <= a.schritte; ++i) {
        // The ends exactly, so that a circle closes at 360.
        const double t = i == a.schritte ? t1 : t0 + (t1 - t0) * i / a.schritte;
        proben.push_back(rechner.auswerten(t));
    }
    if (std::none_of(proben.begin(), proben.end(), [](const Probe& p) { return p.dreieck; }))
        return fehler(
            Ortsfehler::KeinDreieck,
            {KERN_TEXT("Kern", "Auf dieser Bahn bildet keine Lage der Ecke ein Dreieck.")});

    // Refined: a gap of more than LUECKE_MAX pixels that remains is a jump. Left unrefined for
    // want of samples, it is joined.
    std::vector<Probe> fein;
    std::vector<bool> sprung; // per interval: a remaining gap breaks the curve
    if (a.bild.pixelJeEinheit > 0) {
        int rest = VERFEINERUNG_MAX * a.schritte;
        fein.reserve(proben.size() * 2);
        fein.push_back(proben[0]);
        size_t ohneSprung = 0; // from here on (by right end) nothing is a jump
        for (size_t i = 1; i < proben.size(); ++i) {
            const size_t vorher = fein.size();
            if (rest > 0) verfeinern(rechner, proben[i - 1], proben[i], rest, fein);
            if (rest <= 0 && !ohneSprung) ohneSprung = vorher;
            fein.push_back(proben[i]);
        }
        sprung.assign(fein.size(), true);
        if (ohneSprung)
            std::fill(sprung.begin() + static_cast<std::ptrdiff_t>(ohneSprung), sprung.end(),
                      false);
    } else {
        fein = std::move(proben);
        sprung.assign(fein.size(), false);
    }

    Ortskurven ergebnis;
    ergebnis.kurven.resize(a.punkte.size());
    for (size_t k = 0; k < a.punkte.size(); ++k) {
        Ortskurve& kurve = ergebnis.kurven[k];
        kurve.punkt = a.punkte[k];
        bool offen = false;
        for (size_t i = 0; i < fein.size(); ++i) {
            const Punkt p = fein[i].werte[k];
            if (!definiert(p)) {
                offen = false;
                continue;
            }
            if (offen && sprung[i] &&
                rechner.pixel(abstand(kurve.stuecke.back().back().p, p)) > LUECKE_MAX)
                offen = false;
            if (!offen) kurve.stuecke.emplace_back();
            kurve.stuecke.back().push_back({fein[i].t, p});
            offen = true;
        }
    }
    return ergebnis;
}
