#include "etc/entdecken.h"

#include "core/rahmen.h"
#include "core/toleranzen.h"
#include "etc/etc.h"
#include "pipeline/berechnen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <set>
#include <tuple>
#include <utility>

const std::vector<Punktfeld>& Punktfelder() {
    static const std::vector<Punktfeld> felder = [] {
#define ORTHOLUX_P(n) Punktfeld{#n, &Ergebnisse::n},
#define ORTHOLUX_NICHTS(n)
        const Punktfeld alle[] = {
            ORTHOLUX_ERGEBNISSE(ORTHOLUX_P, ORTHOLUX_NICHTS, ORTHOLUX_NICHTS)};
#undef ORTHOLUX_P
#undef ORTHOLUX_NICHTS
        // The perpendiculars' directions and the sums of unit vectors are vectors, no places.
        const char* const vektoren[] = {"SenkA", "SenkB",  "SenkC",  "WhA",   "WhB",
                                        "WhC",   "WhAusA", "WhAusB", "WhAusC"};
        std::vector<Punktfeld> f;
        for (const Punktfeld& p : alle)
            if (std::none_of(std::begin(vektoren), std::end(vektoren),
                             [&](const char* v) { return std::strcmp(v, p.name) == 0; }))
                f.push_back(p);
        return f;
    }();
    return felder;
}

namespace {

// The tolerances of the discovery. L is the triangle's longest side.
namespace tol {
// Relative to L: named points this close are one place. Far above the rounding of the centres
// and fields (about 1e-15), far below any true distance of distinct points.
constexpr double VERSCHMELZEN = 1e-10;
// Relative to L: places this close are one cluster; a relation counts its points by clusters,
// and no candidate is formed from two points of one.
constexpr double HAUFEN = 1e-6;
// Relative to L: places farther than this from the centroid take part in no line or circle,
// and no circle is larger. Rounding grows with the square of the distance there.
constexpr double FERN = 100;
// A relation's points lie within this share of the relation's extent of its line or circle,
// and never farther than LINIE_MAX L. Down to LINIE_MIN L: the rounding of the points.
constexpr double LINIE = 1e-10;
constexpr double LINIE_MIN = 1e-12;
constexpr double LINIE_MAX = 1e-10;
// Relative to L: what holds in this triangle only holds within this, strictly. The relations of
// special triangles hold up to the points' rounding; those of nearly special ones (nearly
// isosceles, nearly equilateral) often come within 1e-10 and are no finding.
constexpr double STRENG = 1e-12;
// Relative to the longest side of a further triangle: a relation holds there. Those triangles
// are fixed and generic, so the bound can be looser than here.
constexpr double VERGLEICH = 1e-9;
// Relative to L (circles) or in the direction measure (lines): the cell of the candidate search.
constexpr double RASTER = 1e-6;
// Isogonal conjugates: relative to L and to the distance from the centroid, as the conjugate's
// rounding grows; barycentrics below this share of their sum put a point on a side line.
constexpr double ISOGONAL = 1e-9;
constexpr double AUF_SEITE = 1e-9;
// Relative to the larger: sides this close in length make the triangle isosceles.
constexpr double GLEICHE_SEITEN = toleranz::GLEICHE_LAENGE;
} // namespace tol

// Name ids: X(n) is n - 1, the vertices follow, then the fields of Punktfelder().
constexpr int ECKEN = ETC_ANZAHL;
constexpr int FELDER = ETC_ANZAHL + 3;

int namenAnzahl() {
    return FELDER + static_cast<int>(Punktfelder().size());
}

bool istZentrum(int id) {
    return id < ECKEN;
}

struct Feldtext {
    const char* feld;
    const char* text;
};

const Feldtext FELDTEXTE[] = {
    {"Mi", KERN_TEXT("Kern", "Inkreismittelpunkt")},
    {"S", KERN_TEXT("Kern", "Schwerpunkt")},
    {"Mu", KERN_TEXT("Kern", "Umkreismittelpunkt")},
    {"H", KERN_TEXT("Kern", "Höhenschnittpunkt")},
    {"Ma", KERN_TEXT("Kern", "Mitte der Seite a")},
    {"Mb", KERN_TEXT("Kern", "Mitte der Seite b")},
    {"Mc", KERN_TEXT("Kern", "Mitte der Seite c")},
    {"Ha", KERN_TEXT("Kern", "Höhenfußpunkt auf a")},
    {"Hb", KERN_TEXT("Kern", "Höhenfußpunkt auf b")},
    {"Hc", KERN_TEXT("Kern", "Höhenfußpunkt auf c")},
    {"FeuerbachM", KERN_TEXT("Kern", "Mittelpunkt des Feuerbachkreises")},
    {"LemoinePunkt", KERN_TEXT("Kern", "Lemoine-Punkt")},
    {"Gergonne", KERN_TEXT("Kern", "Gergonne-Punkt")},
    {"NagelPunkt", KERN_TEXT("Kern", "Nagel-Punkt")},
    {"MittenPunkt", KERN_TEXT("Kern", "Mittenpunkt")},
    {"SpiekerZ", KERN_TEXT("Kern", "Spieker-Zentrum")},
    {"FeuerbachPunkt", KERN_TEXT("Kern", "Feuerbach-Punkt")},
    {"Fp1", KERN_TEXT("Kern", "1. Fermatpunkt")},
    {"Fp2", KERN_TEXT("Kern", "2. Fermatpunkt")},
    {"IsoDynP1", KERN_TEXT("Kern", "Isodynamischer Punkt")},
    {"IsoDynP2", KERN_TEXT("Kern", "Isodynamischer Punkt")},
    {"NapP1", KERN_TEXT("Kern", "Napoleon-Punkt")},
    {"NapP2", KERN_TEXT("Kern", "Napoleon-Punkt")},
    {"SchifflerPunkt", KERN_TEXT("Kern", "Schiffler-Punkt")},
    {"ExeterPunkt", KERN_TEXT("Kern", "Exeter-Punkt")},
    {"KosinusKreis", KERN_TEXT("Kern", "Mittelpunkt des Kosinus-Kreises")},
    {"LemoineKreis", KERN_TEXT("Kern", "Mittelpunkt des Lemoine-Kreises")},
    {"BrocardKreis", KERN_TEXT("Kern", "Mittelpunkt des Brocard-Kreises")},
    {"TaylorKreis", KERN_TEXT("Kern", "Mittelpunkt des Taylor-Kreises")},
    {"ParryKreis", KERN_TEXT("Kern", "Mittelpunkt des Parry-Kreises")},
    {"LesterM", KERN_TEXT("Kern", "Mittelpunkt des Lester-Kreises")},
    {"IsoPeriPunkt", KERN_TEXT("Kern", "Isoperimetrischer Punkt")},
    {"AequiDetPunkt", KERN_TEXT("Kern", "Äquidetour-Punkt")},
    {"ApollPunkt", KERN_TEXT("Kern", "Apollonius-Punkt")},
    {"AequiParPunkt", KERN_TEXT("Kern", "Äqui-Parallelen-Punkt")},
    {"YffZentrum", KERN_TEXT("Kern", "Yff-Zentrum")},
    {"MorleyZ1", KERN_TEXT("Kern", "Morley-Punkt")},
    {"MorleyZ2", KERN_TEXT("Kern", "Morley-Punkt")},
    {"BrocPre", KERN_TEXT("Kern", "Brocard-Punkt")},
    {"BrocPli", KERN_TEXT("Kern", "Brocard-Punkt")},
};

// Each of these equals one of two centres, but which one follows the orientation (the Napoleon
// points) or the order the computation finds them in (the isodynamic points): they are named
// by the centre they equal.
const char* const PAARFELDER[] = {"IsoDynP1", "IsoDynP2", "NapP1", "NapP2"};

// These pairs come in the order the computation finds them, which changes from triangle to
// triangle: on the further triangles either of a pair may stand for this triangle's one.
const char* const UNGEORDNET[][2] = {{"IsoDynP1", "IsoDynP2"}, {"ParryP1", "ParryP2"}};

const char* const ECKENTEXTE[] = {KERN_TEXT("Kern", "Ecke A"), KERN_TEXT("Kern", "Ecke B"),
                                  KERN_TEXT("Kern", "Ecke C")};

struct Namenseintrag {
    std::string name, text;
    bool paar = false;
    int partner = -1; // the other of an unordered pair
};

const std::vector<Namenseintrag>& namenstabelle() {
    static const std::vector<Namenseintrag> t = [] {
        std::vector<Namenseintrag> n(static_cast<size_t>(namenAnzahl()));
        for (int i = 0; i < ETC_ANZAHL; ++i) {
            n[i].name = "X(" + std::to_string(i + 1) + ")";
            n[i].text = EtcZentren()[i].deutsch;
        }
        for (int i = 0; i < 3; ++i) {
            n[ECKEN + i].name = std::string(1, static_cast<char>('A' + i));
            n[ECKEN + i].text = ECKENTEXTE[i];
        }
        const auto& felder = Punktfelder();
        for (size_t i = 0; i < felder.size(); ++i) {
            Namenseintrag& e = n[FELDER + i];
            e.name = felder[i].name;
            for (const Feldtext& f : FELDTEXTE)
                if (e.name == f.feld) e.text = f.text;
            for (const char* p : PAARFELDER) e.paar = e.paar || e.name == p;
        }
        for (const auto& u : UNGEORDNET) {
            int a = -1, b = -1;
            for (size_t i = 0; i < n.size(); ++i) {
                if (n[i].name == u[0]) a = static_cast<int>(i);
                if (n[i].name == u[1]) b = static_cast<int>(i);
            }
            if (a >= 0 && b >= 0) {
                n[a].partner = b;
                n[b].partner = a;
            }
        }
        return n;
    }();
    return t;
}

// ---- one triangle's named points ----

// The named points of one triangle in its local frame (A at the origin, the longest side
// between 1/2 and 2), so that a triangle far out or tiny is searched like any other.
struct Lage {
    bool gueltig = false;
    Rahmen r;
    double L = 0;
    double seiten[3] = {}; // a, b, c
    Punkt S;
    std::vector<Punkt> pos; // by id; undefined where the point is undefined or at infinity

    bool fern(Punkt p) const { return abstand(p, S) > tol::FERN * L; }
    // Defined and near: a point a relation may use.
    bool nah(int id) const { return definiert(pos[id]) && !fern(pos[id]); }
};

Lage lageBerechnen(const Dreieck& welt, const EntdeckenWahl& w) {
    Lage l;
    l.r = Rahmen::VonEcken(welt.A, welt.B, welt.C);
    Zustand z;
    Dreieck& d = z.dreieck;
    d.B = l.r.lokal(welt.B);
    d.C = l.r.lokal(welt.C);
    d.rHofst = welt.rHofst;
    if (!definiert(welt.A) || !definiert(d.B) || !definiert(d.C)) return l;
    const EtcWerte etc = EtcBerechnen(d);
    if (etc[0].lage != EtcLage::Endlich) return l; // flat: no incentre
    if (w.programmpunkte) {
        Rechnen(z, Eingabemodus::Punkte, w.mitHofstadterR);
        if (z.lauf.Abbruch || z.lauf.stand != Rechenstand::Fertig) return l;
    }
    l.seiten[0] = abstand(d.B, d.C);
    l.seiten[1] = betrag(d.C);
    l.seiten[2] = betrag(d.B);
    l.L = std::max({l.seiten[0], l.seiten[1], l.seiten[2]});
    l.S = (d.A + d.B + d.C) / 3;
    l.pos.assign(static_cast<size_t>(namenAnzahl()), undefinierterPunkt());
    for (int n = 0; n < ETC_ANZAHL; ++n)
        if (etc[n].lage == EtcLage::Endlich) l.pos[n] = etc[n].p;
    l.pos[ECKEN] = d.A;
    l.pos[ECKEN + 1] = d.B;
    l.pos[ECKEN + 2] = d.C;
    if (w.programmpunkte) {
        const auto& felder = Punktfelder();
        for (size_t i = 0; i < felder.size(); ++i) {
            const Punkt p = z.e.*felder[i].zeiger;
            if (definiert(p)) l.pos[FELDER + i] = p;
        }
    }
    l.gueltig = true;
    return l;
}

// The further triangles, turned like this one: the Napoleon points change places with the
// orientation.
std::vector<Lage> vergleichsLagen(bool rechtsherum, const Dreieck& d, const EntdeckenWahl& w) {
    static const Punkt ecken[ENTDECKEN_VERGLEICHE][3] = {
        {{0, 0}, {7, 0}, {2.3, 4.1}},  // acute
        {{0, 0}, {6, 0}, {4.6, 1.9}},  // obtuse at C
        {{0, 0}, {5, 0}, {1.1, 3.3}},  // acute, nearly right at A
        {{0, 0}, {4, 0}, {-0.9, 2.6}}, // obtuse at A
    };
    std::vector<Lage> lagen;
    for (const auto& e : ecken) {
        Dreieck v;
        v.A = e[0];
        v.B = e[1];
        v.C = e[2];
        if (rechtsherum) {
            v.B.y = -v.B.y;
            v.C.y = -v.C.y;
        }
        v.rHofst = d.rHofst;
        lagen.push_back(lageBerechnen(v, w));
    }
    return lagen;
}

// ---- lines and circles through points ----

// A line (punkt, unit richtung) or a circle (mitte, radius) through a set of points.
struct Form {
    bool kreis = false;
    Punkt a;               // a point of the line, or the centre
    Punkt r;               // the unit direction of the line
    double R = 0;          // the radius
    double ausdehnung = 0; // the largest distance of the points it was fitted to

    double abweichung(Punkt X) const {
        return kreis ? std::fabs(abstand(X, a) - R) : std::fabs(kreuz(r, X - a));
    }
};

// The two points farthest apart, nearly: the farthest from the first, and the farthest from it.
std::pair<size_t, size_t> weitestePunkte(const std::vector<Punkt>& p) {
    auto weitester = [&](size_t von) {
        size_t w = von;
        double d = -1;
        for (size_t i = 0; i < p.size(); ++i)
            if (abstand(p[i], p[von]) > d) {
                d = abstand(p[i], p[von]);
                w = i;
            }
        return w;
    };
    const size_t i = weitester(0);
    return {i, weitester(i)};
}

bool kreisDurch(Punkt A, Punkt B, Punkt C, Form& f) {
    const Punkt u = B - A, v = C - A;
    const double n = 2 * kreuz(u, v);
    if (n == 0) return false;
    const double uu = skalar(u, u), vv = skalar(v, v);
    const Punkt m{(v.y * uu - u.y * vv) / n, (u.x * vv - v.x * uu) / n};
    f.kreis = true;
    f.a = A + m;
    f.R = betrag(m);
    return definiert(f.a) && std::isfinite(f.R);
}

// The line through the two points farthest apart, or the circle through them and the point
// farthest from their line: the best determined of its kind.
bool anpassen(const std::vector<Punkt>& p, bool kreis, Form& f) {
    if (p.size() < (kreis ? 3u : 2u)) return false;
    const auto [i, j] = weitestePunkte(p);
    f.ausdehnung = abstand(p[i], p[j]);
    if (!(f.ausdehnung > 0)) return false;
    if (!kreis) {
        f.kreis = false;
        f.a = p[i];
        f.r = (p[j] - p[i]) / f.ausdehnung;
        return true;
    }
    size_t k = i;
    double hoch = 0;
    for (size_t m = 0; m < p.size(); ++m) {
        const double h = std::fabs(kreuz(p[j] - p[i], p[m] - p[i]));
        if (h > hoch) {
            hoch = h;
            k = m;
        }
    }
    if (k == i) return false;
    const double ausdehnung = f.ausdehnung;
    if (!kreisDurch(p[i], p[j], p[k], f)) return false;
    f.ausdehnung = ausdehnung;
    return true;
}

double toleranzFuer(double ausdehnung, double L) {
    return std::clamp(tol::LINIE * ausdehnung, tol::LINIE_MIN * L, tol::LINIE_MAX * L);
}

// ---- this triangle's places ----

struct Ort {
    Punkt p; // local
    std::vector<int> ids;
    int haufen = 0;
    bool fern = false;
};

struct Hier {
    Lage lage;
    std::vector<Ort> orte;
    std::vector<int> ortVon;     // by id; -1: undefined here
    std::vector<int> teilnehmer; // the places near enough for lines and circles
    std::vector<int> vertreter;  // one place of each cluster among them: the candidates' points
};

void orteBilden(Hier& h) {
    const Lage& l = h.lage;
    const double nah = tol::VERSCHMELZEN * l.L;
    h.ortVon.assign(l.pos.size(), -1);
    for (int id = 0; id < static_cast<int>(l.pos.size()); ++id) {
        const Punkt p = l.pos[id];
        if (!definiert(p)) continue;
        int o = -1;
        for (size_t k = 0; k < h.orte.size() && o < 0; ++k)
            if (abstand(h.orte[k].p, p) <= nah) o = static_cast<int>(k);
        if (o < 0) {
            o = static_cast<int>(h.orte.size());
            h.orte.push_back({p, {}, o, l.fern(p)});
        }
        h.orte[o].ids.push_back(id);
        h.ortVon[id] = o;
    }
    // Clusters by single linkage: a place joins the cluster of any place close to it.
    const size_t n = h.orte.size();
    std::vector<int> wurzel(n);
    for (size_t i = 0; i < n; ++i) wurzel[i] = static_cast<int>(i);
    auto finden = [&](int i) {
        while (wurzel[i] != i) i = wurzel[i] = wurzel[wurzel[i]];
        return i;
    };
    const double haufen = tol::HAUFEN * l.L;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (abstand(h.orte[i].p, h.orte[j].p) <= haufen) {
                const int a = finden(static_cast<int>(i)), b = finden(static_cast<int>(j));
                wurzel[std::max(a, b)] = std::min(a, b);
            }
    for (size_t i = 0; i < n; ++i) {
        h.orte[i].haufen = finden(static_cast<int>(i));
        if (h.orte[i].fern) continue;
        h.teilnehmer.push_back(static_cast<int>(i));
        if (h.orte[i].haufen == static_cast<int>(i)) h.vertreter.push_back(static_cast<int>(i));
    }
}

int haufenZahl(const Hier& h, const std::vector<int>& orte) {
    std::vector<int> k;
    for (int o : orte) k.push_back(h.orte[o].haufen);
    std::sort(k.begin(), k.end());
    return static_cast<int>(std::unique(k.begin(), k.end()) - k.begin());
}

int mindestHaufen(bool kreis) {
    return kreis ? 4 : 3;
}

// A line or circle of this triangle, and the names it holds with.
struct Fund {
    bool kreis = false;
    std::vector<int> orte;             // ascending
    std::vector<std::vector<int>> ids; // per place
    bool nurHier = false;
    Form form;
    double toleranz = 0;
    std::string name;
};

// All places of the line or circle the candidate places lie on: within the tolerance of the
// form fitted to them, the tolerance following their extent. False when they fix no form, or
// lie in too few clusters.
bool pruefen(const Hier& h, bool kreis, std::vector<int> glieder, Fund& f) {
    const double L = h.lage.L;
    std::vector<Punkt> p;
    for (int runde = 0; runde < 4; ++runde) {
        p.clear();
        for (int o : glieder) p.push_back(h.orte[o].p);
        Form form;
        if (!anpassen(p, kreis, form)) return false;
        if (kreis && (form.R > tol::FERN * L || h.lage.fern(form.a))) return false;
        const double t = toleranzFuer(form.ausdehnung, L);
        std::vector<int> neu;
        for (int o : h.teilnehmer)
            if (form.abweichung(h.orte[o].p) <= t) neu.push_back(o);
        if (neu == glieder) {
            if (haufenZahl(h, glieder) < mindestHaufen(kreis)) return false;
            f.kreis = kreis;
            f.orte = std::move(glieder);
            f.form = form;
            f.toleranz = t;
            return true;
        }
        glieder = std::move(neu);
        if (glieder.size() < static_cast<size_t>(mindestHaufen(kreis))) return false;
    }
    return false;
}

// The candidate's points lie near one line or circle at all: most candidates that share a cell
// by chance fail here, before the search through all places.
bool naheAnForm(const Hier& h, bool kreis, std::initializer_list<int> orte) {
    Punkt p[4];
    size_t n = 0;
    for (int o : orte) p[n++] = h.orte[static_cast<size_t>(o)].p;
    Form f;
    if (!anpassen(std::vector<Punkt>(p, p + n), kreis, f)) return false;
    for (size_t k = 0; k < n; ++k)
        if (f.abweichung(p[k]) > 10 * tol::LINIE_MAX * h.lage.L) return false;
    return true;
}

// Which earlier value lies near a new one, for one anchor of the candidate search at a time:
// values within `breite` of each other are always found, values farther apart than three times
// that never. Cells of twice `breite`, each value looked for in its own and the nearer
// neighbouring cell; a small table of packed keys, emptied by a new stamp.
class Raster {
  public:
    Raster() : schluessel_(GROESSE, 0), werte_(GROESSE, -1) {}

    // With umlauf > 0 the values run round modulo umlauf (directions).
    void leeren(double breite, double umlauf = 0) {
        zelle_ = 2 * breite;
        umlauf_ = umlauf > 0 ? static_cast<int64_t>(std::ceil(umlauf / zelle_)) : 0;
        if (++stempel_ > STEMPEL) {
            std::fill(schluessel_.begin(), schluessel_.end(), 0);
            stempel_ = 1;
        }
    }

    // An earlier value's index near x, or -1; then x is kept under k.
    int eintragen(double x, int k) {
        const double z = x / zelle_;
        if (!(std::fabs(z) < GRENZE)) return -1;
        const double unten = std::floor(z);
        int64_t q = static_cast<int64_t>(unten);
        int64_t n = z - unten < 0.5 ? q - 1 : q + 1;
        if (umlauf_ > 0) {
            q = (q % umlauf_ + umlauf_) % umlauf_;
            n = (n % umlauf_ + umlauf_) % umlauf_;
        }
        size_t frei = 0;
        const int eigen = finden(q, frei);
        if (eigen >= 0) return eigen;
        schluessel_[frei] = packen(q);
        werte_[frei] = k;
        return finden(n, frei);
    }

  private:
    static constexpr size_t GROESSE = 2048; // a power of two, eight times the places at least
    static constexpr uint64_t STEMPEL = (1u << 24) - 1;
    static constexpr double GRENZE = 1 << 30;
    std::vector<uint64_t> schluessel_; // the cell (made positive) above, the stamp below
    std::vector<int> werte_;
    uint64_t stempel_ = 0;
    double zelle_ = 1;
    int64_t umlauf_ = 0;

    uint64_t packen(int64_t q) const {
        return (static_cast<uint64_t>(q + (int64_t{1} << 31)) << 24) | stempel_;
    }
    // The index kept under cell q; or -1, and the free slot q would go to.
    int finden(int64_t q, size_t& frei) const {
        const uint64_t s = packen(q);
        for (size_t i = static_cast<size_t>(((s >> 24) * 0x9E3779B97F4A7C15ull) >> 53);;
             i = (i + 1) & (GROESSE - 1)) {
            const uint64_t e = schluessel_[i];
            if ((e & STEMPEL) != stempel_) {
                frei = i;
                return -1;
            }
            if (e == s) return werte_[i];
        }
    }
};

// Lines: from every point, the directions to all others; three points on a line show as two
// directions in one cell. From one end of a line the others lie at least half its extent away,
// so there the directions are sharp.
std::vector<Fund> geradenSuchen(const Hier& h) {
    const std::vector<int>& v = h.vertreter;
    const size_t n = h.orte.size();
    std::vector<int> geradeVon(n * n, -1); // per pair of places: the line found through both
    std::vector<Fund> funde;
    Raster raster;
    for (int i : v) {
        raster.leeren(tol::RASTER, 2);
        for (int j : v) {
            if (j == i) continue;
            Punkt d = h.orte[j].p - h.orte[i].p;
            if (d.y < 0 || (d.y == 0 && d.x < 0)) d = -1 * d;
            // Falls from 1 to -1 as the direction turns through half a circle.
            const double richtung = d.x / (std::fabs(d.x) + std::fabs(d.y));
            const int k = raster.eintragen(richtung + 1, j);
            if (k < 0) continue;
            const int g = geradeVon[static_cast<size_t>(i) * n + k];
            if (g >= 0 && std::binary_search(funde[g].orte.begin(), funde[g].orte.end(), j))
                continue;
            if (!naheAnForm(h, false, {i, j, k})) continue;
            Fund f;
            std::vector<int> kandidat = {i, j, k};
            std::sort(kandidat.begin(), kandidat.end());
            if (!pruefen(h, false, kandidat, f)) continue;
            const int nummer = static_cast<int>(funde.size());
            for (int a : f.orte)
                for (int b : f.orte) geradeVon[static_cast<size_t>(a) * n + b] = nummer;
            funde.push_back(std::move(f));
        }
    }
    return funde;
}

// Circles: for every pair of points i < j, the centre of the circle through them and a third
// point k > j lies on their perpendicular bisector; two points k in one cell of that line are a
// candidate. The cell widens as the pair closes up, which blurs the bisector.
uint64_t bitsVon(double x) {
    uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// The centre offsets of the circles through P, P + (ux, uy) and P + (vx[c], vy[c]) for c from
// `von`, as t = 2 o / |u|, clamped to +-grenze and cut into cells of 2 / jeZelle: r1 holds the
// cell of a grid, r2 of one shifted by half a cell, both in their low mantissa bits (adding
// 1.5 * 2^52 rounds to an integer there). Without branches, for the vector unit.
void zellenBerechnen(size_t von, size_t bis, double ux, double uy, const double* vx,
                     const double* vy, const double* vv, double* t, double* r1, double* r2,
                     double jeZelle, double grenze) {
    constexpr double RUNDEN = 6755399441055744.0;
    for (size_t c = von; c < bis; ++c) {
        const double tc = (vv[c] - (ux * vx[c] + uy * vy[c])) / (ux * vy[c] - uy * vx[c]);
        t[c] = tc;
        const double z = std::min(std::max(tc, -grenze), grenze) * jeZelle;
        r1[c] = z + RUNDEN;
        r2[c] = (z + 0.5) + RUNDEN;
    }
}

std::vector<Fund> kreiseSuchen(const Hier& h) {
    const std::vector<int>& v = h.vertreter;
    const size_t n = v.size();
    const double L = h.lage.L;
    std::vector<Fund> funde;
    std::vector<std::vector<int>> kreiseAuf(h.orte.size()); // per place: the circles found on it
    // This runs for every triple of points, so it asks no hash: two values within half a cell
    // share a cell of one of the two grids, and a slot per low bits of a cell keeps the last
    // point there. A hit is rare and checked.
    constexpr uint64_t PLATZ = 8191;
    constexpr uint16_t BELEGT = 0x8000, NUMMER = 0x7fff;
    std::vector<uint16_t> platz1(PLATZ + 1, 0), platz2(PLATZ + 1, 0);
    std::vector<double> vx(n), vy(n), vv(n), t(n), r1(n), r2(n);
    for (size_t a = 0; a < n; ++a) {
        const Punkt P = h.orte[v[a]].p;
        for (size_t c = a + 1; c < n; ++c) {
            const Punkt w = h.orte[v[c]].p - P;
            vx[c] = w.x;
            vy[c] = w.y;
            vv[c] = w.x * w.x + w.y * w.y;
        }
        for (size_t b = a + 1; b < n; ++b) {
            const double lu = std::sqrt(vv[b]);
            // Two values of t within `breite` are one circle, nearly; the width grows as the
            // chord shrinks and its bisector blurs.
            const double breite = 2 * L * (tol::RASTER + 1e3 * tol::LINIE_MAX * L / lu) / lu;
            const double grenze = 2 * tol::FERN * L / lu;
            zellenBerechnen(b + 1, n, vx[b], vy[b], vx.data(), vy.data(), vv.data(), t.data(),
                            r1.data(), r2.data(), 1 / (2 * breite), grenze);
            for (size_t c = b + 1; c < n; ++c) {
                uint16_t& s1 = platz1[bitsVon(r1[c]) & PLATZ];
                uint16_t& s2 = platz2[bitsVon(r2[c]) & PLATZ];
                const size_t p1 = s1 & NUMMER, p2 = s2 & NUMMER;
                if (!(p1 | p2)) {
                    s1 = s2 = static_cast<uint16_t>(c);
                    continue;
                }
                const bool g1 = p1 && r1[p1] == r1[c], g2 = p2 && r2[p2] == r2[c];
                // A slot that held another cell is marked: only behind such a mark can a point
                // of this cell have been lost, and only then are all points looked through.
                const bool verdeckt = (s1 & BELEGT) || (s2 & BELEGT);
                s1 = static_cast<uint16_t>(c | (p1 && !g1 ? BELEGT : (s1 & BELEGT)));
                s2 = static_cast<uint16_t>(c | (p2 && !g2 ? BELEGT : (s2 & BELEGT)));
                if (!(std::fabs(t[c]) <= grenze)) continue;
                size_t k = g1 ? p1 : g2 ? p2 : 0;
                for (size_t m = b + 1; m < c && !k && verdeckt; ++m)
                    if (r1[m] == r1[c] || r2[m] == r2[c]) k = m;
                if (!k || !(std::fabs(t[k]) <= grenze)) continue;
                const int i = v[a], j = v[b], p = v[k], r = v[c];
                const std::vector<int>& auf = kreiseAuf[static_cast<size_t>(i)];
                const bool bekannt = std::any_of(auf.begin(), auf.end(), [&](int k) {
                    const std::vector<int>& o = funde[static_cast<size_t>(k)].orte;
                    return std::binary_search(o.begin(), o.end(), j) &&
                           std::binary_search(o.begin(), o.end(), p) &&
                           std::binary_search(o.begin(), o.end(), r);
                });
                if (bekannt || !naheAnForm(h, true, {i, j, p, r})) continue;
                Fund f;
                if (!pruefen(h, true, {i, j, p, r}, f)) continue;
                for (int o : f.orte)
                    kreiseAuf[static_cast<size_t>(o)].push_back(static_cast<int>(funde.size()));
                funde.push_back(std::move(f));
            }
            for (size_t c = b + 1; c < n; ++c)
                platz1[bitsVon(r1[c]) & PLATZ] = platz2[bitsVon(r2[c]) & PLATZ] = 0;
        }
    }
    return funde;
}

// A line may be found twice with tolerances a little apart, a circle likewise: two lines with
// two clusters in common are one, two circles with three. The larger stays.
void einmalig(const Hier& h, std::vector<Fund>& funde) {
    std::sort(funde.begin(), funde.end(), [](const Fund& a, const Fund& b) {
        return a.orte.size() != b.orte.size() ? a.orte.size() > b.orte.size() : a.orte < b.orte;
    });
    std::vector<Fund> bleiben;
    std::vector<std::vector<int>> aufOrt(h.orte.size()); // per place: the relations kept on it
    std::vector<int> geteilt;
    for (Fund& f : funde) {
        // Only relations sharing places can be one; count the places shared with each.
        geteilt.assign(bleiben.size(), 0);
        bool doppelt = false;
        for (int o : f.orte)
            for (int g : aufOrt[static_cast<size_t>(o)]) ++geteilt[static_cast<size_t>(g)];
        for (size_t g = 0; g < bleiben.size() && !doppelt; ++g) {
            if (geteilt[g] < (f.kreis ? 3 : 2)) continue;
            std::vector<int> gemeinsam;
            std::set_intersection(f.orte.begin(), f.orte.end(), bleiben[g].orte.begin(),
                                  bleiben[g].orte.end(), std::back_inserter(gemeinsam));
            doppelt = haufenZahl(h, gemeinsam) >= (f.kreis ? 3 : 2);
        }
        if (doppelt) continue;
        for (int o : f.orte)
            aufOrt[static_cast<size_t>(o)].push_back(static_cast<int>(bleiben.size()));
        bleiben.push_back(std::move(f));
    }
    funde = std::move(bleiben);
}

// ---- checking on the further triangles ----

// The points of ids on T, once for every way the unordered pairs among them may be assigned
// (mostly once); calls pruefe with each until it holds. False when a point is undefined or far.
template <class F> bool jeZuordnung(const Lage& T, const std::vector<int>& ids, F&& pruefe) {
    const auto& tabelle = namenstabelle();
    std::vector<int> paare;
    for (int id : ids)
        if (tabelle[id].partner >= 0 && tabelle[id].partner > id &&
            std::find(paare.begin(), paare.end(), id) == paare.end())
            paare.push_back(id);
    for (int id : ids)
        if (tabelle[id].partner >= 0 && tabelle[id].partner < id &&
            std::find(paare.begin(), paare.end(), tabelle[id].partner) == paare.end())
            paare.push_back(tabelle[id].partner);
    std::vector<Punkt> p(ids.size());
    for (unsigned wahl = 0; wahl < (1u << paare.size()); ++wahl) {
        bool da = true;
        for (size_t k = 0; k < ids.size() && da; ++k) {
            int id = ids[k];
            for (size_t j = 0; j < paare.size(); ++j)
                if ((wahl >> j & 1) && (id == paare[j] || id == tabelle[paare[j]].partner))
                    id = tabelle[id].partner;
            da = T.nah(id);
            p[k] = T.pos[id];
        }
        if (da && pruefe(static_cast<const std::vector<Punkt>&>(p))) return true;
    }
    return false;
}

bool formAuf(const Lage& T, bool kreis, const std::vector<int>& ids, Form& f) {
    return jeZuordnung(T, ids, [&](const std::vector<Punkt>& p) {
        if (!anpassen(p, kreis, f)) return false;
        if (f.ausdehnung <= tol::VERSCHMELZEN * T.L) return false;
        if (kreis && f.R > tol::FERN * T.L) return false;
        for (const Punkt& x : p)
            if (f.abweichung(x) > tol::VERGLEICH * T.L) return false;
        return true;
    });
}

// Where id may stand on T: its own point, and its partner's when it has one.
std::vector<Punkt> stellenAuf(const Lage& T, int id) {
    std::vector<Punkt> s;
    if (T.nah(id)) s.push_back(T.pos[id]);
    const int partner = namenstabelle()[id].partner;
    if (partner >= 0 && T.nah(partner)) s.push_back(T.pos[partner]);
    return s;
}

bool gleichAuf(const Lage& T, int a, int b) {
    for (Punkt p : stellenAuf(T, a))
        for (Punkt q : stellenAuf(T, b))
            if (abstand(p, q) <= tol::VERGLEICH * T.L) return true;
    return false;
}

// The largest subsets of ids, with enough clusters here, that lie on one line or circle of T.
std::vector<std::vector<int>> gruppenAuf(const Hier& h, const Lage& T, bool kreis,
                                         const std::vector<int>& ids) {
    std::vector<std::pair<int, Punkt>> nah; // a point of an unordered pair stands twice
    for (int id : ids)
        for (Punkt p : stellenAuf(T, id)) nah.push_back({id, p});
    const size_t m = nah.size();
    const double grenze = tol::VERGLEICH * T.L;
    std::set<std::vector<int>> gruppen;
    // Points already on a line (pairs) or on a circle of four or more (per circle): no line or
    // circle is fitted through them twice.
    std::vector<unsigned char> paarGedeckt(kreis ? 0 : m * m, 0);
    std::vector<std::vector<bool>> kreisGedeckt;
    auto aufnehmen = [&](const Form& f) {
        std::vector<size_t> treffer;
        for (size_t k = 0; k < m; ++k)
            if (f.abweichung(nah[k].second) <= grenze) treffer.push_back(k);
        if (!kreis)
            for (size_t x : treffer)
                for (size_t y : treffer) paarGedeckt[x * m + y] = 1;
        else if (treffer.size() >= 4) {
            std::vector<bool> auf(m, false);
            for (size_t x : treffer) auf[x] = true;
            kreisGedeckt.push_back(std::move(auf));
        }
        std::vector<int> g;
        for (size_t k : treffer) g.push_back(nah[k].first);
        std::sort(g.begin(), g.end());
        g.erase(std::unique(g.begin(), g.end()), g.end());
        std::vector<int> orte;
        for (int id : g) orte.push_back(h.ortVon[id]);
        if (haufenZahl(h, orte) >= mindestHaufen(kreis)) gruppen.insert(g);
    };
    // A line or circle is fixed by points of distinct places here: a place with many names
    // (the centre of an equilateral triangle) is no reason to try them all against each other.
    auto ort = [&](size_t i) { return h.ortVon[nah[i].first]; };
    for (size_t a = 0; a < m; ++a)
        for (size_t b = a + 1; b < m; ++b) {
            const Punkt A = nah[a].second, B = nah[b].second;
            if (ort(a) == ort(b) || abstand(A, B) <= tol::VERSCHMELZEN * T.L) continue;
            if (!kreis) {
                if (paarGedeckt[a * m + b]) continue;
                Form f;
                f.a = A;
                f.r = (B - A) / abstand(A, B);
                aufnehmen(f);
                continue;
            }
            for (size_t c = b + 1; c < m; ++c) {
                const Punkt C = nah[c].second;
                if (ort(c) == ort(a) || ort(c) == ort(b) ||
                    std::fabs(kreuz(B - A, C - A)) <= grenze * abstand(A, B))
                    continue;
                if (std::any_of(kreisGedeckt.begin(), kreisGedeckt.end(),
                                [&](const std::vector<bool>& k) { return k[a] && k[b] && k[c]; }))
                    continue;
                Form f;
                if (kreisDurch(A, B, C, f) && f.R <= tol::FERN * T.L) aufnehmen(f);
            }
        }
    std::vector<std::vector<int>> aus(gruppen.begin(), gruppen.end());
    std::vector<std::vector<int>> maximal;
    for (const std::vector<int>& g : aus)
        if (std::none_of(aus.begin(), aus.end(), [&](const std::vector<int>& o) {
                return o != g && std::includes(o.begin(), o.end(), g.begin(), g.end());
            }))
            maximal.push_back(g);
    return maximal;
}

std::vector<std::vector<int>> allgemeineTeile(const Hier& h, const std::vector<Lage>& V, bool kreis,
                                              const std::vector<int>& ids) {
    std::vector<std::vector<int>> gruppen = {ids};
    for (const Lage& T : V) {
        std::set<std::vector<int>> neu;
        for (const std::vector<int>& g : gruppen)
            for (std::vector<int>& t : gruppenAuf(h, T, kreis, g)) neu.insert(std::move(t));
        gruppen.clear();
        for (const std::vector<int>& g : neu)
            if (std::none_of(neu.begin(), neu.end(), [&](const std::vector<int>& o) {
                    return o != g && std::includes(o.begin(), o.end(), g.begin(), g.end());
                }))
                gruppen.push_back(g);
        if (gruppen.empty()) break;
    }
    return gruppen;
}

// A relation of the places of ids (sorted), with the names ids.
Fund teilFund(const Hier& h, bool kreis, const std::vector<int>& ids) {
    Fund f;
    f.kreis = kreis;
    for (int id : ids) f.orte.push_back(h.ortVon[id]);
    std::sort(f.orte.begin(), f.orte.end());
    f.orte.erase(std::unique(f.orte.begin(), f.orte.end()), f.orte.end());
    f.ids.resize(f.orte.size());
    for (int id : ids) {
        const size_t k = static_cast<size_t>(
            std::lower_bound(f.orte.begin(), f.orte.end(), h.ortVon[id]) - f.orte.begin());
        f.ids[k].push_back(id);
    }
    std::vector<Punkt> p;
    for (int o : f.orte) p.push_back(h.orte[o].p);
    anpassen(p, kreis, f.form);
    f.toleranz = toleranzFuer(f.form.ausdehnung, h.lage.L);
    return f;
}

// Whether each found relation holds on every further triangle, and with which names; a
// relation that does not is this triangle's, and the parts of it that do are added.
void allgemeinPruefen(const Hier& h, const std::vector<Lage>& V, std::vector<Fund>& funde) {
    std::vector<Fund> teile;
    for (Fund& f : funde) {
        std::vector<int> ersteNamen;
        for (int o : f.orte) ersteNamen.push_back(h.orte[o].ids[0]);
        std::vector<Form> formen(V.size());
        bool allgemein = true;
        for (size_t t = 0; t < V.size() && allgemein; ++t)
            allgemein = formAuf(V[t], f.kreis, ersteNamen, formen[t]);
        f.ids.assign(f.orte.size(), {});
        if (allgemein) {
            // The other names of each place that hold as well.
            for (size_t k = 0; k < f.orte.size(); ++k)
                for (int id : h.orte[f.orte[k]].ids) {
                    bool gilt = true;
                    for (size_t t = 0; t < V.size() && gilt; ++t) {
                        gilt = false;
                        for (Punkt p : stellenAuf(V[t], id))
                            gilt = gilt || formen[t].abweichung(p) <= tol::VERGLEICH * V[t].L;
                    }
                    if (gilt) f.ids[k].push_back(id);
                }
            continue;
        }
        std::vector<int> alle;
        for (int o : f.orte)
            for (int id : h.orte[o].ids) alle.push_back(id);
        std::sort(alle.begin(), alle.end());
        f.nurHier = true;
        for (const std::vector<int>& g : allgemeineTeile(h, V, f.kreis, alle)) {
            Fund teil = teilFund(h, f.kreis, g);
            if (teil.orte == f.orte) {
                f.nurHier = false;
                f.ids = teil.ids;
                break;
            }
            teile.push_back(std::move(teil));
        }
        if (f.nurHier)
            for (size_t k = 0; k < f.orte.size(); ++k) f.ids[k] = h.orte[f.orte[k]].ids;
    }
    // A part already found whole, or inside another general relation, is not listed again.
    for (Fund& t : teile) {
        bool schon = false;
        for (const Fund& f : funde)
            if (!f.nurHier &&
                std::includes(f.orte.begin(), f.orte.end(), t.orte.begin(), t.orte.end()))
                schon = true;
        if (!schon) funde.push_back(std::move(t));
    }
}

// A relation of this triangle only keeps the places within STRENG of it, and stays while they
// are enough and no part of a general relation.
void strengHalten(const Hier& h, std::vector<Fund>& funde) {
    const double grenze = tol::STRENG * h.lage.L;
    auto halten = [&](Fund& f) {
        for (int runde = 0; runde < 4; ++runde) {
            std::vector<Punkt> p;
            for (int o : f.orte) p.push_back(h.orte[o].p);
            Form form;
            if (!anpassen(p, f.kreis, form)) return false;
            std::vector<int> orte;
            std::vector<std::vector<int>> ids;
            for (size_t k = 0; k < f.orte.size(); ++k)
                if (form.abweichung(p[k]) <= grenze) {
                    orte.push_back(f.orte[k]);
                    ids.push_back(f.ids[k]);
                }
            if (haufenZahl(h, orte) < mindestHaufen(f.kreis)) return false;
            if (orte.size() == f.orte.size()) {
                f.form = form;
                return true;
            }
            f.orte = std::move(orte);
            f.ids = std::move(ids);
        }
        return false;
    };
    std::vector<Fund> bleiben;
    for (Fund& f : funde)
        if (!f.nurHier || halten(f)) bleiben.push_back(std::move(f));
    std::vector<bool> teil(bleiben.size(), false);
    for (size_t i = 0; i < bleiben.size(); ++i)
        for (const Fund& g : bleiben)
            if (bleiben[i].nurHier && !g.nurHier &&
                std::includes(g.orte.begin(), g.orte.end(), bleiben[i].orte.begin(),
                              bleiben[i].orte.end()))
                teil[i] = true;
    funde.clear();
    for (size_t i = 0; i < bleiben.size(); ++i)
        if (!teil[i]) funde.push_back(std::move(bleiben[i]));
}

// ---- names of lines and circles ----

struct Benennung {
    const char* name;
    std::vector<const char*> punkte; // two of them fix a line, three a circle
};

const std::vector<Benennung>& geradenNamen() {
    static const std::vector<Benennung> n = {
        {KERN_TEXT("Kern", "Seite a"), {"B", "C", "Ma", "Ha"}},
        {KERN_TEXT("Kern", "Seite b"), {"C", "A", "Mb", "Hb"}},
        {KERN_TEXT("Kern", "Seite c"), {"A", "B", "Mc", "Hc"}},
        {KERN_TEXT("Kern", "Euler-Gerade"),
         {"X(2)", "X(3)", "X(4)", "X(5)", "X(20)", "S", "Mu", "H", "FeuerbachM"}},
        {KERN_TEXT("Kern", "Nagel-Gerade"),
         {"X(1)", "X(2)", "X(8)", "X(10)", "Mi", "S", "NagelPunkt", "SpiekerZ"}},
        {KERN_TEXT("Kern", "Brocard-Achse"),
         {"X(3)", "X(6)", "X(15)", "X(16)", "X(32)", "X(39)", "Mu", "LemoinePunkt",
          "BrocardKreis"}},
        {KERN_TEXT("Kern", "Soddy-Gerade"), {"X(1)", "X(7)", "X(20)", "Mi", "Gergonne"}},
    };
    return n;
}

const std::vector<Benennung>& kreisNamen() {
    static const std::vector<Benennung> n = {
        {KERN_TEXT("Kern", "Umkreis"), {"A", "B", "C", "X(74)", "X(98)", "X(99)", "X(100)"}},
        {KERN_TEXT("Kern", "Feuerbachkreis"),
         {"Ma", "Mb", "Mc", "Ha", "Hb", "Hc", "X(11)", "FeuerbachPunkt"}},
        {KERN_TEXT("Kern", "Lester-Kreis"),
         {"X(3)", "X(5)", "X(13)", "X(14)", "Mu", "FeuerbachM", "Fp1", "Fp2"}},
        {KERN_TEXT("Kern", "Brocard-Kreis"),
         {"X(3)", "X(6)", "Mu", "LemoinePunkt", "BrocPre", "BrocPli"}},
        {KERN_TEXT("Kern", "Parry-Kreis"),
         {"X(2)", "X(15)", "X(16)", "X(23)", "S", "IsoDynP1", "IsoDynP2"}},
        {KERN_TEXT("Kern", "Inkreis"), {"Ika", "Ikb", "Ikc", "X(11)", "FeuerbachPunkt"}},
        {KERN_TEXT("Kern", "Ankreis a"), {"AnKaBa", "AnKaBb", "AnkaBc"}},
        {KERN_TEXT("Kern", "Ankreis b"), {"AnKbBa", "AnKbBb", "AnkbBc"}},
        {KERN_TEXT("Kern", "Ankreis c"), {"AnKcBa", "AnKcBb", "AnkcBc"}},
        {KERN_TEXT("Kern", "Lemoine-Kreis"),
         {"LemoinePab", "LemoinePac", "LemoinePba", "LemoinePbc", "LemoinePca", "LemoinePcb"}},
        {KERN_TEXT("Kern", "Kosinus-Kreis"),
         {"KosinusPa", "KosinusPb", "KosinusPc", "KosinusQa", "KosinusQb", "KosinusQc"}},
        {KERN_TEXT("Kern", "Taylor-Kreis"),
         {"TaylorHab", "TaylorHac", "TaylorHba", "TaylorHbc", "TaylorHca", "TaylorHcb"}},
        {KERN_TEXT("Kern", "Apollonius-Tangentialkreis"), {"ApoTKa", "ApoTKb", "ApoTKc"}},
    };
    return n;
}

// A general relation is named after the line or circle two (three) of its places fix.
void benennen(Fund& f) {
    if (f.nurHier) return;
    // Per name list, the ids of its points, sorted.
    auto ids = [](const std::vector<Benennung>& liste) {
        std::vector<std::vector<int>> aus;
        const auto& t = namenstabelle();
        for (const Benennung& b : liste) {
            std::vector<int> i;
            for (const char* p : b.punkte)
                for (size_t k = 0; k < t.size(); ++k)
                    if (t[k].name == p) i.push_back(static_cast<int>(k));
            std::sort(i.begin(), i.end());
            aus.push_back(std::move(i));
        }
        return aus;
    };
    static const std::vector<std::vector<int>> geraden = ids(geradenNamen());
    static const std::vector<std::vector<int>> kreise = ids(kreisNamen());
    const std::vector<Benennung>& liste = f.kreis ? kreisNamen() : geradenNamen();
    const std::vector<std::vector<int>>& punkte = f.kreis ? kreise : geraden;
    for (size_t b = 0; b < liste.size(); ++b) {
        int drin = 0;
        for (const std::vector<int>& namen : f.ids)
            if (std::any_of(namen.begin(), namen.end(), [&](int id) {
                    return std::binary_search(punkte[b].begin(), punkte[b].end(), id);
                }))
                ++drin;
        if (drin >= (f.kreis ? 3 : 2)) {
            f.name = liste[b].name;
            return;
        }
    }
}

// ---- parallels and right angles ----

std::vector<int> haufenVon(const Hier& h, const std::vector<int>& orte) {
    std::vector<int> k;
    for (int o : orte) k.push_back(h.orte[o].haufen);
    std::sort(k.begin(), k.end());
    k.erase(std::unique(k.begin(), k.end()), k.end());
    return k;
}

int gemeinsam(const std::vector<int>& x, const std::vector<int>& y) {
    int n = 0;
    for (size_t i = 0, j = 0; i < x.size() && j < y.size();) {
        if (x[i] == y[j]) {
            ++n;
            ++i;
            ++j;
        } else if (x[i] < y[j]) {
            ++i;
        } else {
            ++j;
        }
    }
    return n;
}

std::vector<int> alleIds(const Fund& f) {
    std::vector<int> ids;
    for (const std::vector<int>& i : f.ids) ids.insert(ids.end(), i.begin(), i.end());
    return ids;
}

struct Vereinigung {
    std::vector<int> wurzel;
    explicit Vereinigung(size_t n) : wurzel(n) {
        for (size_t i = 0; i < n; ++i) wurzel[i] = static_cast<int>(i);
    }
    int finden(int i) {
        while (wurzel[i] != i) i = wurzel[i] = wurzel[wurzel[i]];
        return i;
    }
    // False when both were joined already.
    bool verbinden(int a, int b) {
        a = finden(a);
        b = finden(b);
        if (a == b) return false;
        wurzel[std::max(a, b)] = std::min(a, b);
        return true;
    }
};

// Parallel and perpendicular lines. Lines that coincide here (the Euler and the Nagel line on
// the axis of an isosceles triangle) are one line for this.
std::vector<EntdeckteLage> lagenSuchen(const Hier& h, const std::vector<Lage>& V,
                                       const std::vector<Fund>& geraden) {
    const size_t n = geraden.size();
    const double L = h.lage.L;
    std::vector<std::vector<int>> haufen;
    std::vector<double> unschaerfe, streng; // of the direction, by the tolerance and strictly
    for (const Fund& g : geraden) {
        haufen.push_back(haufenVon(h, g.orte));
        unschaerfe.push_back(2 * g.toleranz / g.form.ausdehnung);
        streng.push_back(2 * tol::STRENG * L / g.form.ausdehnung);
    }
    Vereinigung gleich(n);
    for (size_t x = 0; x < n; ++x)
        for (size_t y = x + 1; y < n; ++y) {
            const Fund& g = geraden[x];
            const Fund& k = geraden[y];
            const bool eins =
                gemeinsam(haufen[x], haufen[y]) >= 2 ||
                (std::fabs(kreuz(g.form.r, k.form.r)) <= unschaerfe[x] + unschaerfe[y] &&
                 k.form.abweichung(g.form.a) <= g.toleranz + k.toleranz);
            if (eins) gleich.verbinden(static_cast<int>(x), static_cast<int>(y));
        }
    // Each such line by one of them: its general line, or the largest where several general
    // lines coincide only here.
    std::vector<int> vertreter(n, -1);
    for (size_t g = 0; g < n; ++g) {
        const int w = gleich.finden(static_cast<int>(g));
        int& v = vertreter[static_cast<size_t>(w)];
        auto rang = [&](int i) {
            return std::make_pair(!geraden[static_cast<size_t>(i)].nurHier,
                                  geraden[static_cast<size_t>(i)].orte.size());
        };
        if (v < 0 || rang(static_cast<int>(g)) > rang(v)) v = static_cast<int>(g);
    }
    std::vector<size_t> eigen;
    for (size_t g = 0; g < n; ++g) {
        const int w = gleich.finden(static_cast<int>(g));
        int allgemeine = 0;
        size_t groesste = g;
        for (size_t k = 0; k < n; ++k)
            if (gleich.finden(static_cast<int>(k)) == w) {
                allgemeine += !geraden[k].nurHier;
                if (geraden[k].orte.size() > geraden[groesste].orte.size()) groesste = k;
            }
        const size_t v =
            allgemeine > 1 ? groesste : static_cast<size_t>(vertreter[static_cast<size_t>(w)]);
        if (v == g) eigen.push_back(g);
    }
    std::vector<std::vector<Form>> richtungen(n);
    auto aufVergleich = [&](size_t g) -> const std::vector<Form>& {
        if (richtungen[g].empty()) {
            richtungen[g].resize(V.size());
            const std::vector<int> ids = alleIds(geraden[g]);
            for (size_t t = 0; t < V.size(); ++t)
                if (!formAuf(V[t], false, ids, richtungen[g][t])) richtungen[g][t].ausdehnung = 0;
        }
        return richtungen[g];
    };
    std::vector<EntdeckteLage> paare;
    for (size_t x = 0; x < eigen.size(); ++x)
        for (size_t y = x + 1; y < eigen.size(); ++y) {
            const size_t i = eigen[x], j = eigen[y];
            const Fund& g = geraden[i];
            const Fund& k = geraden[j];
            const double sinus = std::fabs(kreuz(g.form.r, k.form.r));
            const double kosinus = std::fabs(skalar(g.form.r, k.form.r));
            const bool parallel = sinus <= unschaerfe[i] + unschaerfe[j];
            const bool senkrecht = kosinus <= unschaerfe[i] + unschaerfe[j];
            if (!parallel && !senkrecht) continue;
            bool allgemein = !g.nurHier && !k.nurHier;
            if (allgemein) {
                const std::vector<Form>& a = aufVergleich(i);
                const std::vector<Form>& b = aufVergleich(j);
                for (size_t t = 0; t < V.size() && allgemein; ++t)
                    allgemein = a[t].ausdehnung > 0 && b[t].ausdehnung > 0 &&
                                (parallel ? std::fabs(kreuz(a[t].r, b[t].r))
                                          : std::fabs(skalar(a[t].r, b[t].r))) <= tol::VERGLEICH;
            }
            // What holds here only must hold strictly: near-symmetric triangles come close.
            if (!allgemein && (parallel ? sinus : kosinus) > streng[i] + streng[j]) continue;
            EntdeckteLage l;
            l.g = static_cast<int>(i);
            l.h = static_cast<int>(j);
            l.senkrecht = senkrecht;
            l.nurHier = !allgemein;
            paare.push_back(l);
        }
    return paare;
}

// ---- midpoints and isogonal pairs ----

// The places sorted by x, for looking up a place near a point.
struct Suche {
    // A grid of cells far wider than any radius asked for, hashed; the places of a cell
    // chained.
    static constexpr size_t GROESSE = 2048; // a power of two, eight times the places at least
    struct Fach {
        int64_t x = 0, y = 0;
        int erster = -1;
    };
    double zelle;
    std::vector<Fach> faecher;
    std::vector<int> weiter; // per place: the next place of its cell, or -1

    explicit Suche(const Hier& h)
        : zelle(tol::RASTER * h.lage.L), faecher(GROESSE), weiter(h.orte.size(), -1) {
        for (int o : h.teilnehmer) {
            const Punkt p = h.orte[static_cast<size_t>(o)].p;
            Fach& f = fach(std::floor(p.x / zelle), std::floor(p.y / zelle));
            weiter[static_cast<size_t>(o)] = f.erster;
            f.erster = o;
        }
    }

    Fach& fach(double x, double y) {
        const auto cx = static_cast<int64_t>(x), cy = static_cast<int64_t>(y);
        size_t i = streuen(cx, cy);
        while (faecher[i].erster >= 0 && (faecher[i].x != cx || faecher[i].y != cy))
            i = (i + 1) & (GROESSE - 1);
        faecher[i].x = cx;
        faecher[i].y = cy;
        return faecher[i];
    }
    static size_t streuen(int64_t x, int64_t y) {
        const uint64_t k = static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^
                           static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full;
        return static_cast<size_t>(k >> 53);
    }

    // f(place) for each place within r of p; points too far out for the grid find none.
    template <class F> void nahe(const Hier& h, Punkt p, double r, F&& f) const {
        const double x0 = std::floor((p.x - r) / zelle), x1 = std::floor((p.x + r) / zelle);
        const double y0 = std::floor((p.y - r) / zelle), y1 = std::floor((p.y + r) / zelle);
        if (!(std::fabs(x0) < 1e15 && std::fabs(y0) < 1e15) || x1 - x0 > 2 || y1 - y0 > 2) return;
        for (double x = x0; x <= x1; ++x)
            for (double y = y0; y <= y1; ++y) {
                const auto cx = static_cast<int64_t>(x), cy = static_cast<int64_t>(y);
                for (size_t i = streuen(cx, cy); faecher[i].erster >= 0;
                     i = (i + 1) & (GROESSE - 1)) {
                    if (faecher[i].x != cx || faecher[i].y != cy) continue;
                    for (int o = faecher[i].erster; o >= 0; o = weiter[static_cast<size_t>(o)])
                        if (abstand(h.orte[static_cast<size_t>(o)].p, p) <= r) f(o);
                    break;
                }
            }
    }
};

// The names of the places that hold together on every further triangle; empty when no choice
// does. pruefe(T, points) tells for the points of one choice on T.
template <class F>
std::vector<std::vector<int>> namenWahl(const Hier& h, const std::vector<Lage>& V,
                                        const std::vector<int>& orte, F&& pruefe) {
    std::vector<std::vector<int>> gewaehlt(orte.size());
    std::vector<size_t> stelle(orte.size(), 0);
    std::vector<int> ids(orte.size());
    bool eine = false;
    while (true) {
        for (size_t k = 0; k < orte.size(); ++k) ids[k] = h.orte[orte[k]].ids[stelle[k]];
        bool gilt = true;
        for (const Lage& T : V)
            if (gilt)
                gilt =
                    jeZuordnung(T, ids, [&](const std::vector<Punkt>& p) { return pruefe(T, p); });
        if (gilt) {
            eine = true;
            for (size_t k = 0; k < orte.size(); ++k)
                if (std::find(gewaehlt[k].begin(), gewaehlt[k].end(), ids[k]) == gewaehlt[k].end())
                    gewaehlt[k].push_back(ids[k]);
        }
        size_t k = 0;
        while (k < orte.size() && ++stelle[k] == h.orte[orte[k]].ids.size()) stelle[k++] = 0;
        if (k == orte.size()) break;
    }
    if (!eine) return {};
    for (std::vector<int>& g : gewaehlt) std::sort(g.begin(), g.end());
    return gewaehlt;
}

struct Dreierfund {
    std::vector<int> orte;
    std::vector<std::vector<int>> ids;
    bool nurHier = false;
};

std::vector<Dreierfund> mittenSuchen(const Hier& h, const std::vector<Lage>& V,
                                     const Suche& suche) {
    std::vector<Dreierfund> funde;
    const std::vector<int>& t = h.teilnehmer;
    for (size_t a = 0; a < t.size(); ++a)
        for (size_t b = a + 1; b < t.size(); ++b) {
            const Ort& P = h.orte[t[a]];
            const Ort& Q = h.orte[t[b]];
            if (P.haufen == Q.haufen) continue;
            const double r = toleranzFuer(abstand(P.p, Q.p), h.lage.L);
            suche.nahe(h, mitte(P.p, Q.p), r, [&](int m) {
                if (h.orte[m].haufen == P.haufen || h.orte[m].haufen == Q.haufen) return;
                Dreierfund f;
                f.orte = {m, t[a], t[b]};
                f.ids = namenWahl(h, V, f.orte, [](const Lage& T, const std::vector<Punkt>& x) {
                    return abstand(x[1], x[2]) > tol::VERSCHMELZEN * T.L &&
                           abstand(x[0], mitte(x[1], x[2])) <= tol::VERGLEICH * T.L;
                });
                f.nurHier = f.ids.empty();
                if (f.nurHier && abstand(h.orte[m].p, mitte(P.p, Q.p)) > tol::STRENG * h.lage.L)
                    return;
                if (f.nurHier)
                    for (int o : f.orte) f.ids.push_back(h.orte[o].ids);
                funde.push_back(std::move(f));
            });
        }
    return funde;
}

// The isogonal conjugate of P in the triangle of T (vertices ECKEN …), undefined on a side line.
Punkt isogonal(const Lage& T, Punkt P) {
    const Punkt A = T.pos[ECKEN], B = T.pos[ECKEN + 1], C = T.pos[ECKEN + 2];
    const double u = kreuz(B - P, C - P), v = kreuz(C - P, A - P), w = kreuz(A - P, B - P);
    const double summe = std::fabs(u) + std::fabs(v) + std::fabs(w);
    if (std::min({std::fabs(u), std::fabs(v), std::fabs(w)}) <= tol::AUF_SEITE * summe)
        return undefinierterPunkt();
    const double a2 = T.seiten[0] * T.seiten[0], b2 = T.seiten[1] * T.seiten[1],
                 c2 = T.seiten[2] * T.seiten[2];
    const double x = a2 * v * w, y = b2 * w * u, z = c2 * u * v;
    const double s = x + y + z;
    if (std::fabs(s) <= 1e-12 * (std::fabs(x) + std::fabs(y) + std::fabs(z)))
        return undefinierterPunkt();
    return (x * A + y * B + z * C) / s;
}

bool isogonalGleich(const Lage& T, Punkt P, Punkt Q, double L) {
    const Punkt K = isogonal(T, P);
    if (!definiert(K)) return false;
    return abstand(K, Q) <= tol::ISOGONAL * std::max(L, abstand(Q, T.S));
}

std::vector<Dreierfund> paareSuchen(const Hier& h, const std::vector<Lage>& V, const Suche& suche) {
    std::vector<Dreierfund> funde;
    for (int p : h.teilnehmer) {
        const Punkt K = isogonal(h.lage, h.orte[p].p);
        if (!definiert(K) || h.lage.fern(K)) continue;
        const double r = tol::ISOGONAL * std::max(h.lage.L, abstand(K, h.lage.S));
        suche.nahe(h, K, r, [&](int q) {
            if (q < p) return;
            Dreierfund f;
            f.orte = {p, q};
            f.ids = namenWahl(h, V, f.orte, [](const Lage& T, const std::vector<Punkt>& x) {
                return isogonalGleich(T, x[0], x[1], T.L);
            });
            f.nurHier = f.ids.empty();
            const double streng = tol::STRENG * std::max(h.lage.L, abstand(K, h.lage.S));
            if (f.nurHier && abstand(h.orte[q].p, K) > streng) return;
            if (f.nurHier)
                for (int o : f.orte) f.ids.push_back(h.orte[o].ids);
            funde.push_back(std::move(f));
        });
    }
    return funde;
}

// ---- symmetric triangles ----

// In an isosceles triangle any two pairs of mirror images lie on a circle: such circles, and any
// through fewer than three orbits of the mirror, are its symmetry, not a finding.
int spiegelBahnen(const Hier& h, const Suche& suche, const std::vector<int>& orte) {
    const Lage& l = h.lage;
    const Punkt ecke[3] = {l.pos[ECKEN], l.pos[ECKEN + 1], l.pos[ECKEN + 2]};
    int spitze = -1;
    for (int i = 0; i < 3; ++i) {
        const double s = l.seiten[(i + 1) % 3], t = l.seiten[(i + 2) % 3];
        if (std::fabs(s - t) <= tol::GLEICHE_SEITEN * std::max(s, t)) spitze = i;
    }
    if (spitze < 0) return static_cast<int>(orte.size());
    const Punkt P = ecke[spitze];
    const Punkt M = mitte(ecke[(spitze + 1) % 3], ecke[(spitze + 2) % 3]);
    const Punkt a = (M - P) / abstand(M, P);
    std::set<int> bahnen; // each by its smallest place
    for (int o : orte) {
        const Punkt X = h.orte[o].p;
        const Punkt Y = P + 2 * skalar(X - P, a) * a - (X - P);
        int bahn = o;
        suche.nahe(h, Y, tol::VERSCHMELZEN * l.L, [&](int q) { bahn = std::min(bahn, q); });
        bahnen.insert(bahn);
    }
    return static_cast<int>(bahnen.size());
}

bool gleichseitig(const Lage& l) {
    const double s = std::max({l.seiten[0], l.seiten[1], l.seiten[2]});
    const double t = std::min({l.seiten[0], l.seiten[1], l.seiten[2]});
    return s - t <= tol::GLEICHE_SEITEN * s;
}

// ---- into the result ----

std::vector<std::string> namenText(const std::vector<int>& ids) {
    std::vector<std::string> n;
    for (int id : ids) n.push_back(namenstabelle()[id].name);
    return n;
}

Glied glied(int ort, const std::vector<int>& ids) {
    return {ort, namenText(ids)};
}

// The points of a relation in the order of the names they hold with: X(n) ascending first.
std::vector<size_t> folge(const Fund& f) {
    std::vector<size_t> k(f.orte.size());
    for (size_t i = 0; i < k.size(); ++i) k[i] = i;
    std::sort(k.begin(), k.end(), [&](size_t a, size_t b) { return f.ids[a][0] < f.ids[b][0]; });
    return k;
}

std::vector<Glied> glieder(const Fund& f) {
    std::vector<Glied> g;
    for (size_t k : folge(f)) g.push_back(glied(f.orte[k], f.ids[k]));
    return g;
}

// In the order of their names, those of this triangle only after the general ones.
void ordnen(std::vector<Fund>& funde) {
    std::vector<std::pair<std::vector<int>, size_t>> schluessel;
    for (size_t i = 0; i < funde.size(); ++i) {
        std::vector<int> k;
        for (size_t j : folge(funde[i])) k.push_back(funde[i].ids[j][0]);
        k.push_back(funde[i].nurHier);
        schluessel.push_back({std::move(k), i});
    }
    std::sort(schluessel.begin(), schluessel.end());
    std::vector<Fund> aus;
    for (const auto& s : schluessel) aus.push_back(std::move(funde[s.second]));
    funde = std::move(aus);
}

} // namespace

Entdeckung Entdecken(const Dreieck& d, const EntdeckenWahl& wahl) {
    Entdeckung e;
    Hier h;
    h.lage = lageBerechnen(d, wahl);
    if (!h.lage.gueltig) return e;
    e.dreieck = true;
    e.gleichseitig = gleichseitig(h.lage);
    orteBilden(h);
    const Lage& l = h.lage;
    const bool rechtsherum = kreuz(l.pos[ECKEN + 1], l.pos[ECKEN + 2]) < 0;
    const std::vector<Lage> V = vergleichsLagen(rechtsherum, d, wahl);
    for (const Lage& T : V)
        if (!T.gueltig) return e; // cannot happen: the triangles are fixed

    // Places and their names; a name equal to the first one on every further triangle is so in
    // every triangle.
    const auto& tabelle = namenstabelle();
    for (const Ort& o : h.orte) {
        EntdeckterOrt ort;
        ort.p = l.r.ort(o.p);
        ort.haufen = o.haufen;
        ort.fern = o.fern;
        std::string zentrumText;
        for (int id : o.ids)
            if (istZentrum(id) && id >= 14 && id <= 17) zentrumText = tabelle[id].text;
        for (int id : o.ids) {
            Punktname n;
            n.name = tabelle[id].name;
            n.text = tabelle[id].text;
            n.nachDefinition = tabelle[id].paar;
            if (n.nachDefinition && !zentrumText.empty()) n.text = zentrumText;
            for (const Lage& T : V) n.nurHier = n.nurHier || !gleichAuf(T, id, o.ids[0]);
            ort.namen.push_back(std::move(n));
        }
        e.orte.push_back(std::move(ort));
    }

    const Suche suche(h);
    std::vector<Fund> geraden, kreise;
    if (wahl.geraden || wahl.lagen) geraden = geradenSuchen(h);
    if (wahl.kreise) kreise = kreiseSuchen(h);
    for (std::vector<Fund>* funde : {&geraden, &kreise}) {
        einmalig(h, *funde);
        allgemeinPruefen(h, V, *funde);
        strengHalten(h, *funde);
        for (Fund& f : *funde) benennen(f);
    }
    // The sides, for the parallels, even where no third point lies on them.
    const char* const seiten[] = {KERN_TEXT("Kern", "Seite a"), KERN_TEXT("Kern", "Seite b"),
                                  KERN_TEXT("Kern", "Seite c")};
    for (int s = 0; s < 3; ++s) {
        const bool da = std::any_of(geraden.begin(), geraden.end(),
                                    [&](const Fund& f) { return f.name == seiten[s]; });
        if (da) continue;
        Fund f = teilFund(h, false, {ECKEN + (s + 1) % 3, ECKEN + (s + 2) % 3});
        f.name = seiten[s];
        geraden.push_back(std::move(f));
    }
    if (e.gleichseitig) {
        for (std::vector<Fund>* funde : {&geraden, &kreise})
            funde->erase(std::remove_if(funde->begin(), funde->end(),
                                        [](const Fund& f) { return f.nurHier; }),
                         funde->end());
    } else {
        kreise.erase(std::remove_if(kreise.begin(), kreise.end(),
                                    [&](const Fund& f) {
                                        return f.nurHier && spiegelBahnen(h, suche, f.orte) < 3;
                                    }),
                     kreise.end());
    }
    ordnen(geraden);
    ordnen(kreise);

    if (wahl.lagen)
        for (EntdeckteLage& x : lagenSuchen(h, V, geraden))
            if (!x.nurHier || !e.gleichseitig) e.lagen.push_back(x);
    if (wahl.geraden || wahl.lagen)
        for (const Fund& f : geraden) {
            EntdeckteGerade g;
            g.glieder = glieder(f);
            g.name = f.name;
            g.nurHier = f.nurHier;
            g.punkt = l.r.ort(f.form.a);
            g.richtung = f.form.r;
            e.geraden.push_back(std::move(g));
        }
    for (const Fund& f : kreise) {
        EntdeckterKreis k;
        k.glieder = glieder(f);
        k.name = f.name;
        k.nurHier = f.nurHier;
        k.mitte = l.r.ort(f.form.a);
        k.radius = l.r.laenge(f.form.R);
        e.kreise.push_back(std::move(k));
    }
    if (wahl.mitten)
        for (const Dreierfund& f : mittenSuchen(h, V, suche)) {
            if (f.nurHier && e.gleichseitig) continue;
            EntdeckteMitte m;
            m.mitte = glied(f.orte[0], f.ids[0]);
            m.p = glied(f.orte[1], f.ids[1]);
            m.q = glied(f.orte[2], f.ids[2]);
            m.nurHier = f.nurHier;
            e.mitten.push_back(std::move(m));
        }
    if (wahl.paare)
        for (const Dreierfund& f : paareSuchen(h, V, suche)) {
            if (f.nurHier && e.gleichseitig) continue;
            EntdecktesPaar p;
            p.p = glied(f.orte[0], f.ids[0]);
            p.q = glied(f.orte[1], f.ids[1]);
            p.nurHier = f.nurHier;
            e.paare.push_back(std::move(p));
        }
    return e;
}

namespace {

// Of lines parallel to each other only as many pairs as join them (general ones first), of two
// directions at right angles one pair.
std::vector<EntdeckteLage> lagenVerdichten(std::vector<EntdeckteLage> paare, size_t geraden) {
    std::stable_sort(
        paare.begin(), paare.end(),
        [](const EntdeckteLage& a, const EntdeckteLage& b) { return a.nurHier < b.nurHier; });
    Vereinigung richtung(geraden);
    std::vector<EntdeckteLage> lagen;
    for (const EntdeckteLage& l : paare)
        if (!l.senkrecht && richtung.verbinden(l.g, l.h)) lagen.push_back(l);
    std::set<std::pair<int, int>> rechtwinklig;
    for (const EntdeckteLage& l : paare) {
        if (!l.senkrecht) continue;
        const int a = richtung.finden(l.g), b = richtung.finden(l.h);
        if (rechtwinklig.insert({std::min(a, b), std::max(a, b)}).second) lagen.push_back(l);
    }
    std::sort(lagen.begin(), lagen.end(), [](const EntdeckteLage& a, const EntdeckteLage& b) {
        return std::tie(a.senkrecht, a.g, a.h) < std::tie(b.senkrecht, b.g, b.h);
    });
    return lagen;
}

bool gliedWaehlen(Glied& g, const std::function<bool(const std::string&)>& gewaehlt) {
    g.namen.erase(std::remove_if(g.namen.begin(), g.namen.end(),
                                 [&](const std::string& n) { return !gewaehlt(n); }),
                  g.namen.end());
    return !g.namen.empty();
}

std::vector<int> gliedOrte(const std::vector<Glied>& g) {
    std::vector<int> o;
    for (const Glied& x : g) o.push_back(x.ort);
    return o;
}

// Relations (lines or circles) among the chosen names: as many clusters as they need, and no
// relation of this triangle only that is part of a general one kept. index: old to new.
template <class R>
std::vector<R> waehlen(const Entdeckung& e, const std::vector<R>& alle, int mindest,
                       const std::function<bool(const std::string&)>& gewaehlt,
                       std::vector<int>& index) {
    std::vector<R> aus;
    std::vector<int> vorlaeufig(alle.size(), -1);
    for (size_t i = 0; i < alle.size(); ++i) {
        R r = alle[i];
        std::vector<Glied> g;
        for (Glied x : r.glieder)
            if (gliedWaehlen(x, gewaehlt)) g.push_back(std::move(x));
        std::set<int> haufen;
        for (const Glied& x : g) haufen.insert(e.orte[x.ort].haufen);
        const bool seite = r.name.rfind("Seite ", 0) == 0;
        if (!seite && static_cast<int>(haufen.size()) < mindest) continue;
        r.glieder = std::move(g);
        vorlaeufig[i] = static_cast<int>(aus.size());
        aus.push_back(std::move(r));
    }
    std::vector<bool> bleibt(aus.size(), true);
    for (size_t i = 0; i < aus.size(); ++i) {
        if (!aus[i].nurHier) continue;
        const std::vector<int> o = gliedOrte(aus[i].glieder);
        for (size_t j = 0; j < aus.size(); ++j) {
            if (aus[j].nurHier) continue;
            const std::vector<int> a = gliedOrte(aus[j].glieder);
            if (std::includes(a.begin(), a.end(), o.begin(), o.end())) bleibt[i] = false;
        }
    }
    std::vector<R> ende;
    std::vector<int> neu(aus.size(), -1);
    for (size_t i = 0; i < aus.size(); ++i)
        if (bleibt[i]) {
            neu[i] = static_cast<int>(ende.size());
            ende.push_back(std::move(aus[i]));
        }
    index.assign(alle.size(), -1);
    for (size_t i = 0; i < alle.size(); ++i)
        if (vorlaeufig[i] >= 0) index[i] = neu[static_cast<size_t>(vorlaeufig[i])];
    return ende;
}

} // namespace

Entdeckung EntdeckungAuswaehlen(const Entdeckung& e,
                                const std::function<bool(const std::string&)>& gewaehlt) {
    Entdeckung a;
    a.dreieck = e.dreieck;
    a.gleichseitig = e.gleichseitig;
    a.orte = e.orte;
    std::vector<int> gIndex, kIndex;
    a.geraden = waehlen(e, e.geraden, 3, gewaehlt, gIndex);
    a.kreise = waehlen(e, e.kreise, 4, gewaehlt, kIndex);
    for (EntdeckteLage l : e.lagen) {
        l.g = gIndex[static_cast<size_t>(l.g)];
        l.h = gIndex[static_cast<size_t>(l.h)];
        if (l.g < 0 || l.h < 0) continue;
        if (l.g > l.h) std::swap(l.g, l.h);
        a.lagen.push_back(l);
    }
    a.lagen = lagenVerdichten(std::move(a.lagen), a.geraden.size());
    for (EntdeckteMitte m : e.mitten)
        if (gliedWaehlen(m.mitte, gewaehlt) && gliedWaehlen(m.p, gewaehlt) &&
            gliedWaehlen(m.q, gewaehlt))
            a.mitten.push_back(std::move(m));
    for (EntdecktesPaar p : e.paare)
        if (gliedWaehlen(p.p, gewaehlt) && gliedWaehlen(p.q, gewaehlt))
            a.paare.push_back(std::move(p));
    return a;
}

int EntdeckterOrtVon(const Entdeckung& e, const std::string& name) {
    for (size_t i = 0; i < e.orte.size(); ++i)
        for (const Punktname& n : e.orte[i].namen)
            if (n.name == name) return static_cast<int>(i);
    return -1;
}

// ---- the centres' relations, for the ETC window ----

namespace {

EntdeckenWahl nurZentren() {
    EntdeckenWahl w;
    w.programmpunkte = false;
    w.geraden = w.kreise = w.lagen = w.mitten = w.paare = false;
    return w;
}

bool istZentrumsname(const std::string& n) {
    return n.rfind("X(", 0) == 0;
}

std::vector<int> nummern(const Glied& g) {
    std::vector<int> n;
    for (const std::string& name : g.namen)
        if (istZentrumsname(name)) n.push_back(std::stoi(name.substr(2)));
    return n;
}

} // namespace

std::string PunktText(const std::string& kurz) {
    for (const Feldtext& f : FELDTEXTE)
        if (kurz == f.feld) return f.text;
    return "";
}

Dreieck EtcVergleichsdreieck() {
    Dreieck d;
    d.A = {0, 0};
    d.B = {7, 0};
    d.C = {2.3, 4.1};
    return d;
}

std::vector<EtcGerade> EtcGeradenSuchen(const Dreieck& d) {
    EntdeckenWahl w = nurZentren();
    w.geraden = true;
    const Entdeckung e = EntdeckungAuswaehlen(Entdecken(d, w), istZentrumsname);
    std::vector<EtcGerade> aus;
    for (const EntdeckteGerade& g : e.geraden) {
        if (g.glieder.size() < 3) continue; // a side
        EtcGerade x;
        for (const Glied& k : g.glieder)
            for (int n : nummern(k)) x.nummern.push_back(n);
        std::sort(x.nummern.begin(), x.nummern.end());
        x.name = g.name;
        x.nurHier = g.nurHier;
        aus.push_back(std::move(x));
    }
    return aus;
}

std::vector<EtcMitte> EtcMittenSuchen(const Dreieck& d) {
    EntdeckenWahl w = nurZentren();
    w.mitten = true;
    const Entdeckung e = EntdeckungAuswaehlen(Entdecken(d, w), istZentrumsname);
    std::vector<EtcMitte> aus;
    for (const EntdeckteMitte& m : e.mitten)
        for (int x : nummern(m.mitte))
            for (int p : nummern(m.p))
                for (int q : nummern(m.q))
                    aus.push_back({x, std::min(p, q), std::max(p, q), m.nurHier});
    std::sort(aus.begin(), aus.end(), [](const EtcMitte& a, const EtcMitte& b) {
        return std::tie(a.p, a.q, a.mitte) < std::tie(b.p, b.q, b.mitte);
    });
    return aus;
}

std::vector<EtcPaar> EtcIsogonalePaare(const Dreieck& d) {
    EntdeckenWahl w = nurZentren();
    w.paare = true;
    const Entdeckung e = EntdeckungAuswaehlen(Entdecken(d, w), istZentrumsname);
    std::vector<EtcPaar> aus;
    for (const EntdecktesPaar& x : e.paare)
        for (int p : nummern(x.p))
            for (int q : nummern(x.q)) aus.push_back({std::min(p, q), std::max(p, q), x.nurHier});
    std::sort(aus.begin(), aus.end(), [](const EtcPaar& a, const EtcPaar& b) {
        return std::tie(a.p, a.q) < std::tie(b.p, b.q);
    });
    aus.erase(
        std::unique(aus.begin(), aus.end(),
                    [](const EtcPaar& a, const EtcPaar& b) { return a.p == b.p && a.q == b.q; }),
        aus.end());
    return aus;
}

std::vector<EtcGleichheit> EtcGleichePunkte(int nummer, const Zustand& z) {
    std::vector<EtcGleichheit> aus;
    if (nummer < 1 || nummer > ETC_ANZAHL || z.lauf.stand != Rechenstand::Fertig) return aus;
    EntdeckenWahl w = nurZentren();
    w.programmpunkte = true;
    w.mitHofstadterR = z.lauf.mitHofstadterR;
    Hier h;
    h.lage = lageBerechnen(z.dreieck, w);
    if (!h.lage.gueltig) return aus;
    orteBilden(h);
    const int x = nummer - 1;
    const int ort = h.ortVon[x];
    if (ort < 0) return aus;
    const bool rechtsherum = kreuz(h.lage.pos[ECKEN + 1], h.lage.pos[ECKEN + 2]) < 0;
    const std::vector<Lage> V = vergleichsLagen(rechtsherum, z.dreieck, w);
    const auto& tabelle = namenstabelle();
    for (int id : h.orte[ort].ids) {
        if (istZentrum(id)) continue;
        EtcGleichheit g;
        g.punkt = tabelle[id].name;
        g.text = tabelle[id].text;
        if (tabelle[id].paar)
            for (int k : h.orte[ort].ids)
                if (k >= 14 && k <= 17) g.text = tabelle[k].text;
        for (const Lage& T : V) g.nurHier = g.nurHier || !gleichAuf(T, id, x);
        aus.push_back(std::move(g));
    }
    return aus;
}
