#include "drawing/darstellen.h"

#include "drawing/beschriftung.h"
#include "drawing/farben.h"
#include "drawing/katalog.h"
#include "drawing/menuetext.h"

#include "constructions/kurven.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

namespace {

class Lauf {
  public:
    Lauf(Zeichenflaeche& f, const Zeichnung& zg, Trefferliste* t)
        : f_(f), v_(zg.ansicht), z_(zg.zustand), a_(zg.auswahl), r_(zg.rGegeben),
          zusatz_(zg.zusatz), spuren_(zg.spuren), orte_(zg.ortskurven), d_(0.02 * v_.BildBreite),
          stift_(Stiftfaktor(a_)), text_(Textfaktor(v_, a_)), t_(t) {
        if (t_) t_->bild(v_.BildBreite, v_.BildHoehe, v_.Pixeldichte);
    }

    void alles() {
        // An empty world window (before the first computation) maps nothing, legends included.
        if (!std::isfinite(v_.BildL(1)) || v_.BildL(1) == 0) return;
        planen();
        f_.legendenErneuern(zellen_.legenden);
        gitter();
        achsen();
        dreieck();
        eckenBeschriften();
        verlaengern();
        for (const Posten& p : Katalog()) posten(p);
        if (a_.ist(Kennung::mnuPursuitR)) kurve(PursuitR);
        if (a_.ist(Kennung::mnuIsogonLa)) kurve(IsogonalKurvA);
        for (const Punktkurve& k : spuren_) punktkurve(k);
        for (const Punktkurve& k : orte_) punktkurve(k);
        for (size_t i = 0; i < orte_.size(); ++i) ortslegende(i);
        for (const Zusatzpunkt& p : zusatz_) zusatzpunkt(p);
    }

    // Where the legends go, and the names beside points placed clear of them and of each other.
    const Textzellen& planen();

  private:
    double X(double x) const { return v_.BildX(x); }
    double Y(double y) const { return v_.BildY(y); }
    double breite() const { return v_.BildBreite; }
    double hoehe() const { return v_.BildHoehe; }

    void stift(int breite) { f_.stiftBreite(breite * stift_); }
    // A size in points comes out in whole pixels at 96 dpi; that many pixels grow by the factor, so
    // that at a density of 2 a text covers exactly the screen it covered at 1.
    double punkte(double p) const { return std::round(p * 96 / 72) * text_ * 72 / 96; }
    void schrift(double p) { f_.schriftGroesse(punkte(p)); }
    void punkt(Punkt p) { f_.setzePunkt(X(p.x), Y(p.y)); }
    // A point mark, recorded under the current name.
    void marke(Punkt p) {
        punkt(p);
        if (t_) t_->punkt(name_, p, X(p.x), Y(p.y));
    }
    void linieZu(Punkt p) { f_.linieZu(X(p.x), Y(p.y)); }
    void strecke(Punkt p, Punkt q) {
        const double x1 = X(p.x), y1 = Y(p.y), x2 = X(q.x), y2 = Y(q.y);
        f_.linie(x1, y1, x2, y2);
        if (t_)
            t_->linie(name_, p, q, false, x1 / 2 + x2 / 2, y1 / 2 + y2 / 2, x1 / 2 - x2 / 2,
                      y1 / 2 - y2 / 2);
    }
    // The outline p, q, r as the pen draws it: from a dot at p.
    void umriss(Punkt p, Punkt q, Punkt r) {
        punkt(p);
        linieZu(q);
        linieZu(r);
        linieZu(p);
    }
    // A full line from m + h to m - h, the long half mapped as a length. It reaches beyond the
    // picture whatever the length of h: the bisector directions are sums of unit vectors, and
    // would end inside the picture of a large triangle. A zero half stays a point. Recorded as
    // the line through p and q.
    void mitteHalb(Punkt m, Punkt h, Punkt p, Punkt q) {
        const double mx = X(m.x), my = Y(m.y);
        double hx = v_.BildL(h.x), hy = v_.BildL(h.y);
        const double n = std::hypot(hx, hy);
        const double noetig =
            2 * (std::hypot(mx - breite() / 2, my - hoehe() / 2) + breite() + hoehe());
        if (n > 0 && n < noetig) {
            hx *= noetig / n;
            hy *= noetig / n;
        }
        f_.linieMitte(mx, my, hx, hy);
        if (t_) t_->linie(name_, p, q, true, mx, my, hx, hy);
    }
    // From p + k(p - q) to q + k(q - p).
    void verlaengert(Punkt p, Punkt q, long k) {
        mitteHalb(mitte(p, q), (static_cast<double>(k) + 0.5) * (p - q), p, q);
    }

    void gitter();
    bool gitterRichtung(bool senkrecht, bool einheit, bool zeichnen);
    void achsen();
    void dreieck();
    void eckenBeschriften();
    void verlaengern();
    void posten(const Posten& p);
    void strich(const Strich& s);
    void kreis(const Kreis& k);
    bool legendeGezeigt(const Posten& p) const;
    void legendenMessen();
    // 8 points, grown by the legends' own factor.
    void legendenSchrift() { f_.schriftGroesse(std::round(8.0 * 96 / 72) * legende_ * 72 / 96); }
    void legende(const Posten& p);
    // The top-left corner of the next name's cell.
    QPointF naechsterName() {
        const QRectF& r = zellen_.namen.at(naechster_++);
        return {r.left(), r.bottom()};
    }
    void kurve(void (*rechnen)(const Zustand&, Kurve&));
    void punktkurve(const Punktkurve& k);
    // Loci without a piece have no legend; the others stand in the right column from the bottom
    // up, the first locus highest, as the list names them.
    bool ortslegendeGezeigt(size_t i) const { return !orte_[i].stuecke.empty(); }
    int ortslegendenZeile(size_t i) const;
    QPointF ortslegendenPlatz(size_t i) const {
        return SlotPosition({'R', 'B', ortslegendenZeile(i)}, v_, legende_);
    }
    void ortslegende(size_t i);
    void zusatzpunkt(const Zusatzpunkt& p);

    Zeichenflaeche& f_;
    const Ansicht& v_;
    const Zustand& z_;
    const Auswahl& a_;
    bool r_;
    const Zusatzpunkte& zusatz_;
    const std::vector<Punktkurve>& spuren_;
    const std::vector<Punktkurve>& orte_;
    double d_;
    int stift_;
    double text_;
    Trefferliste* t_;
    QString name_; // of what is drawn now, for the hit list
    Textzellen zellen_;
    size_t naechster_ = 0; // the next of zellen_.namen
    double legende_ = 1;   // text factor of the legends (legendenMessen)
};

QString trefferText(const char* text) {
    return QCoreApplication::translate("Treffer", text);
}

QString eckenName(const QString& n) {
    return trefferText(QT_TRANSLATE_NOOP("Treffer", "Ecke %1")).arg(n);
}

// How the menu names an item; the result check boxes by the result they show.
QString objektName(Kennung k) {
    switch (k) {
    case Kennung::chkUmkreis:
        return trefferText(QT_TRANSLATE_NOOP("Treffer", "Umkreis"));
    case Kennung::chkMu:
        return trefferText(QT_TRANSLATE_NOOP("Treffer", "Umkreismittelpunkt"));
    case Kennung::chkInkreis:
        return trefferText(QT_TRANSLATE_NOOP("Treffer", "Inkreis"));
    case Kennung::chkMi:
        return trefferText(QT_TRANSLATE_NOOP("Treffer", "Inkreismittelpunkt"));
    case Kennung::chkS:
        return trefferText(QT_TRANSLATE_NOOP("Treffer", "Schwerpunkt"));
    case Kennung::chkH:
        return trefferText(QT_TRANSLATE_NOOP("Treffer", "Höhenschnittpunkt"));
    default:
        break;
    }
    const MenueEintrag* e = MenueEintragVon(k);
    return e ? MenueText(*e).trimmed() : QString();
}

QString einheitText(long long i) {
    return QString::fromStdString((i >= 0 ? " " : "") + std::to_string(i));
}

void Lauf::gitter() {
    if (!a_.ist(Kennung::mnuGitter)) return;
    stift(1);
    f_.farbe(pal(8));
    schrift(10);
    const bool einheit = a_.ist(Kennung::mnuEinheit);
    // Lines closer than a pixel may paint the whole picture grey; the numbers and lines of the
    // other direction would be grey on grey. Far from the origin the horizontal lines do so while
    // the vertical ones, in a picture wider than the world, leave a margin: filling the band and
    // printing its edge numbers first cost about as much as the rest of the drawing.
    if (gitterRichtung(false, einheit, false))
        gitterRichtung(false, einheit, true);
    else if (!gitterRichtung(true, einheit, true))
        gitterRichtung(false, einheit, true);
}

// The grid has a line at every whole number from Int(min) - 10 to Int(max) + 10; only the
// lines and numbers that can reach the picture are visited, so the cost stays bounded by the
// picture's size. Lines closer than a pixel cover every pixel column between the first and the
// last one: that band is filled at once, and only numbers reaching out of it are printed.
// True when the lines of this direction cover the whole picture; without zeichnen, only that is
// found out.
bool Lauf::gitterRichtung(bool senkrecht, bool einheit, bool zeichnen) {
    const double wMin = senkrecht ? v_.xMin : v_.yMin, wMax = senkrecht ? v_.xMax : v_.yMax;
    const double ausdehnung = senkrecht ? breite() : hoehe();
    const double s = v_.BildL(1);
    const double lo0 = std::floor(wMin) - 10, hi0 = std::floor(wMax) + 10;
    constexpr double GRENZE = 4503599627370496.0; // 2^52: beyond, whole numbers are not exact
    if (!std::isfinite(s) || s == 0 || !(std::fabs(lo0) < GRENZE) || !(std::fabs(hi0) < GRENZE) ||
        hi0 < lo0)
        return false;
    auto pos = [&](double w) { return senkrecht ? X(w) : Y(w); };
    auto welt = [&](double p) { return senkrecht ? v_.WeltX(p) : v_.WeltY(p); };

    // Bounds of a number's cell, generous on purpose: no glyph is wider or a line taller than
    // the font's pixel size and twice that.
    const double em = Zeichenflaeche::schrift(punkte(10)).pixelSize();
    const double textHoehe = 2 * em;
    const double textBreite =
        em * einheitText(static_cast<long long>(std::min(lo0, -std::fabs(hi0)))).size();
    const double rand = 2 * d_ + textBreite + textHoehe + 2;
    const double w1 = welt(-rand), w2 = welt(ausdehnung + rand);
    const double lo = std::max(lo0, std::ceil(std::min(w1, w2)));
    const double hi = std::min(hi0, std::floor(std::max(w1, w2)));
    if (!(lo <= hi)) return false;

    // Where a number of this line sits: its top-left corner.
    // A number under a vertical line is centred on it by its digits and sign; the blank before a
    // positive number stays aside.
    const double leer = senkrecht ? f_.textGroesse(QStringLiteral(" ")).width() : 0;
    auto nummer = [&](double i) {
        const QString t = einheitText(static_cast<long long>(i));
        const double x = senkrecht ? pos(i) - (f_.textGroesse(t).width() + (i >= 0 ? leer : 0)) / 2
                                   : X(0) - 2 * d_;
        f_.textPosition(x, senkrecht ? Y(0) - d_ : pos(i));
        f_.text(t);
    };
    auto linie = [&](double p) {
        if (senkrecht)
            f_.linie(p, 0, p, hoehe());
        else
            f_.linie(0, p, breite(), p);
    };

    if (std::fabs(s) >= 1) {
        if (!zeichnen) return false;
        for (double i = lo; i <= hi; ++i) {
            const double p = pos(i);
            if (p >= -1 && p <= ausdehnung + 1) linie(p);
            if (einheit) nummer(i);
        }
        return false;
    }
    // The band of pixel rows or columns that the lines from lo0 to hi0 hit (as in the surface,
    // a line lands on the pixel that holds it).
    const double pa = std::min(pos(lo0), pos(hi0)), pb = std::max(pos(lo0), pos(hi0));
    double b0 = std::floor(pa), b1 = std::floor(pb) + 1;
    if (!senkrecht) {
        b0 = hoehe() - std::floor(hoehe() - pa) - 1;
        b1 = hoehe() - std::floor(hoehe() - pb);
    }
    b0 = std::max(0.0, b0);
    b1 = std::min(ausdehnung, b1);
    if (!zeichnen) return b0 <= 0 && b1 >= ausdehnung;
    if (b0 < b1) {
        if (senkrecht)
            f_.flaeche(b0, 0, b1, hoehe());
        else
            f_.flaeche(0, b0, breite(), b1);
    }
    const bool ganz = b0 <= 0 && b1 >= ausdehnung;
    if (!einheit || ganz) return ganz;
    // A number inside the band is grey on grey; only those reaching out of it can show.
    const double quer = senkrecht ? textBreite : textHoehe;
    const double start = std::max(-rand, std::min(pos(lo), pos(hi)));
    const double ende = std::min(ausdehnung + rand, std::max(pos(lo), pos(hi)));
    for (double p = std::floor(start); p <= ende; ++p) {
        const double t0 = senkrecht ? p - quer / 2 : p - quer, t1 = t0 + quer;
        if (std::max(t0, 0.0) >= b0 && std::min(t1, ausdehnung) <= b1) continue;
        const double i = std::clamp(std::round(welt(p)), lo, hi);
        nummer(i);
    }
    return false;
}

void Lauf::achsen() {
    if (!a_.ist(Kennung::mnuAchsen)) return;
    stift(2);
    f_.farbe(pal(0));
    f_.linie(0, Y(0), breite(), Y(0));
    f_.linie(X(0), 0, X(0), hoehe());
}

void Lauf::dreieck() {
    if (!a_.ist(Kennung::mnuDreieck)) return;
    const Dreieck& d = z_.dreieck;
    stift(2);
    f_.farbe(pal(1));
    umriss(d.A, d.B, d.C);
    if (!t_) return;
    const std::pair<const char*, Punkt> ecken[] = {{"A", d.A}, {"B", d.B}, {"C", d.C}};
    for (const auto& [n, p] : ecken)
        t_->punkt(eckenName(QString::fromLatin1(n)), p, X(p.x), Y(p.y));
    const std::tuple<const char*, Punkt, Punkt> seiten[] = {
        {"a", d.B, d.C}, {"b", d.C, d.A}, {"c", d.A, d.B}};
    for (const auto& [n, p, q] : seiten) {
        name_ = trefferText(QT_TRANSLATE_NOOP("Treffer", "Seite %1")).arg(n);
        const double x1 = X(p.x), y1 = Y(p.y), x2 = X(q.x), y2 = Y(q.y);
        t_->linie(name_, p, q, false, x1 / 2 + x2 / 2, y1 / 2 + y2 / 2, x1 / 2 - x2 / 2,
                  y1 / 2 - y2 / 2);
    }
}

void Lauf::eckenBeschriften() {
    if (!a_.ist(Kennung::mnuEckText)) return;
    f_.farbe(pal(8));
    schrift(10);
    for (const char* n : {"A", "B", "C"}) {
        const QPointF e = naechsterName();
        f_.textPosition(e.x(), e.y());
        f_.text(n);
    }
}

void Lauf::verlaengern() {
    if (!a_.ist(Kennung::mnuVerlängern)) return;
    const Dreieck& d = z_.dreieck;
    const long k = kPlus1(v_.Zoomfaktor, 10);
    stift(2);
    f_.farbe(pal(1));
    name_ = trefferText(QT_TRANSLATE_NOOP("Treffer", "Seite a (verlängert)"));
    verlaengert(d.C, d.B, k);
    name_ = trefferText(QT_TRANSLATE_NOOP("Treffer", "Seite b (verlängert)"));
    verlaengert(d.A, d.C, k);
    name_ = trefferText(QT_TRANSLATE_NOOP("Treffer", "Seite c (verlängert)"));
    verlaengert(d.A, d.B, k);
}

void Lauf::strich(const Strich& s) {
    const Punkt p = s.p.wert(z_), q = s.q.wert(z_);
    const double k = static_cast<double>(vielfaches(s.k, v_.Zoomfaktor));
    switch (s.art) {
    case StrichArt::Strecke:
        strecke(p, q);
        break;
    case StrichArt::Richtung:
        mitteHalb(p, k * q, p, p + q);
        break;
    case StrichArt::Differenz:
        mitteHalb(p, k * (p - q), p, q);
        break;
    case StrichArt::Verlaengert:
        verlaengert(p, q, static_cast<long>(k));
        break;
    }
}

void Lauf::posten(const Posten& p) {
    if (!a_.ist(p.id) || !gilt(p.bedingung, z_, r_)) return;
    if (t_) name_ = objektName(p.id);
    f_.farbe(p.farbe);
    switch (p.form) {
    case Form::Linien:
        stift(1);
        for (const Strich& s : p.striche) strich(s);
        break;
    case Form::Dreieck: {
        stift(2);
        const Punkt e[3] = {p.elemente[0].p.wert(z_), p.elemente[1].p.wert(z_),
                            p.elemente[2].p.wert(z_)};
        umriss(e[0], e[1], e[2]);
        for (int i = 0; t_ && i < 3; ++i) {
            const Punkt q = e[i], r = e[(i + 1) % 3];
            // Drawn already: only the record.
            const double x1 = X(q.x), y1 = Y(q.y), x2 = X(r.x), y2 = Y(r.y);
            t_->linie(name_, q, r, false, x1 / 2 + x2 / 2, y1 / 2 + y2 / 2, x1 / 2 - x2 / 2,
                      y1 / 2 - y2 / 2);
        }
        break;
    }
    case Form::Kreise:
        stift(1);
        for (const Element& e : p.elemente)
            if (gilt(e.bedingung, z_, r_)) kreis(e.kreis.wert(z_));
        break;
    case Form::Marken: {
        f_.stiftBreite(Markenbreite(v_, a_));
        bool kreise = false, einKreis = false;
        for (const Element& e : p.elemente) {
            if (!gilt(e.bedingung, z_, r_)) continue;
            if (!e.kreis.gesetzt()) {
                marke(e.p.wert(z_));
                continue;
            }
            kreise = true;
            const Kreis k = e.kreis.wert(z_);
            if (!k.istKreis()) continue;
            einKreis = true;
            marke(k.mitte());
        }
        // Centres given by circles, none of which is one: the legend stays away too.
        if (kreise && !einKreis) return;
        break;
    }
    }
    legende(p);
}

// A line in place of a circle runs through the picture like an extended side.
void Lauf::kreis(const Kreis& k) {
    if (k.istKreis()) {
        const Punkt m = k.mitte();
        const double x = X(m.x), y = Y(m.y), r = v_.BildL(k.radius());
        f_.kreis(x, y, r);
        if (t_) t_->kreis(name_, m, k.radius(), x, y, r);
    } else if (k.istGerade()) {
        verlaengert(k.gerade().P, k.gerade().Q, kPlus1(v_.Zoomfaktor, 10));
    }
}

// Legends grow with the texts only as far as the picture keeps them apart: a column's rows from
// the top and from the bottom must not meet, nor a column's widest legend reach the next column.
// They never shrink below the size of thin lines.
void Lauf::legendenMessen() {
    legende_ = text_;
    if (text_ <= v_.Pixeldichte) return;
    int oben[3] = {0, 0, 0}, unten[3] = {0, 0, 0};
    double breit[3] = {0, 0, 0};
    legendenSchrift();
    for (const Posten& p : Katalog()) {
        if (!legendeGezeigt(p)) continue;
        const int s = p.slot.spalte == 'L' ? 0 : p.slot.spalte == 'M' ? 1 : 2;
        int& zeilen = p.slot.familie == 'T' ? oben[s] : unten[s];
        zeilen = std::max(zeilen, p.slot.n + 1);
        breit[s] = std::max(breit[s], f_.textGroesse(LegendenText(p)).width());
    }
    for (size_t i = 0; i < orte_.size(); ++i) {
        if (!ortslegendeGezeigt(i)) continue;
        unten[2] = std::max(unten[2], ortslegendenZeile(i) + 1);
        breit[2] = std::max(breit[2], f_.textGroesse(orte_[i].name).width());
    }
    double f = text_;
    const double luecke = 5 * v_.Pixeldichte;
    const double start[4] = {0, SlotPosition({'M', 'T', 0}, v_).x(),
                             SlotPosition({'R', 'T', 0}, v_).x(), breite()};
    for (int s = 0; s < 3; ++s) {
        if (oben[s] + unten[s] == 0) continue;
        f = std::min(f, hoehe() / (13.0 * (oben[s] + unten[s]) + 1));
        // Widths grow with the factor; the left column also starts 5 of it in.
        const double proEins = breit[s] / text_ + (s == 0 ? 5 : 0);
        f = std::min(f, (start[s + 1] - start[s] - luecke) / proEins);
    }
    legende_ = std::max(f, v_.Pixeldichte);
}

// Mirrors posten(): a row of marks given by circles, none of which is one, shows no legend.
bool Lauf::legendeGezeigt(const Posten& p) const {
    if (!a_.ist(p.id) || !gilt(p.bedingung, z_, r_)) return false;
    if (!a_.ist(Kennung::mnuTexte) || p.legende.empty() || !p.slot.spalte) return false;
    if (!gilt(p.textBedingung, z_, r_)) return false;
    if (p.form != Form::Marken) return true;
    bool kreise = false;
    for (const Element& e : p.elemente) {
        if (!gilt(e.bedingung, z_, r_) || !e.kreis.gesetzt()) continue;
        if (e.kreis.wert(z_).istKreis()) return true;
        kreise = true;
    }
    return !kreise;
}

const Textzellen& Lauf::planen() {
    zellen_ = {};
    naechster_ = 0;
    legendenMessen();
    legendenSchrift();
    for (const Posten& p : Katalog()) {
        if (!legendeGezeigt(p)) continue;
        const QRectF z =
            Textzelle(SlotPosition(p.slot, v_, legende_), f_.textGroesse(LegendenText(p)));
        // Items that share a legend write it once on one place.
        if (std::find(zellen_.legenden.begin(), zellen_.legenden.end(), z) ==
            zellen_.legenden.end())
            zellen_.legenden.push_back(z);
    }
    for (size_t i = 0; i < orte_.size(); ++i)
        if (ortslegendeGezeigt(i))
            zellen_.legenden.push_back(
                Textzelle(ortslegendenPlatz(i), f_.textGroesse(orte_[i].name)));
    std::vector<Beschriftung> namen;
    schrift(10);
    if (a_.ist(Kennung::mnuEckText)) {
        const Dreieck& d = z_.dreieck;
        const std::tuple<const char*, Punkt, double, double> ecken[] = {
            {"A", d.A, -d_, 0}, {"B", d.B, d_, 0}, {"C", d.C, 0, 2 * d_}};
        for (const auto& [n, p, dx, dy] : ecken)
            namen.push_back({{X(p.x), Y(p.y)}, f_.textGroesse(n), {X(p.x) + dx, Y(p.y) + dy}, d_});
    }
    const double em = Zeichenflaeche::schrift(punkte(10)).pixelSize();
    const double abstand = Markenbreite(v_, a_) / 2.0 + 2 * stift_;
    for (const Zusatzpunkt& p : zusatz_) {
        if (!definiert(p.p) || p.text.isEmpty()) continue;
        const double x = X(p.p.x), y = Y(p.p.y);
        namen.push_back({{x, y}, f_.textGroesse(p.text), {x + abstand, y + 0.8 * em}, abstand});
    }
    zellen_.namen = BeschriftungenPlatzieren(namen, zellen_.legenden, {breite(), hoehe()});
    return zellen_;
}

void Lauf::legende(const Posten& p) {
    if (!legendeGezeigt(p)) return;
    f_.farbe(p.textFarbe);
    legendenSchrift();
    const QPointF pos = SlotPosition(p.slot, v_, legende_);
    f_.textPosition(pos.x(), pos.y());
    f_.text(LegendenText(p));
}

void Lauf::kurve(void (*rechnen)(const Zustand&, Kurve&)) {
    Kurve k;
    rechnen(z_, k);
    stift(k.stiftbreite);
    f_.farbe(k.paletteIndex >= 0 ? pal(k.paletteIndex) : qRgb(k.rot, k.gruen, k.blau));
    std::vector<QPointF> punkte;
    punkte.reserve(k.punkte.size());
    for (const Punkt& p : k.punkte) punkte.emplace_back(X(p.x), Y(p.y));
    f_.setzePunkte(punkte);
}

// Joined within each piece, a little wider than the catalogue's lines: the curves are what the
// picture is about.
void Lauf::punktkurve(const Punktkurve& k) {
    stift(2);
    f_.farbe(k.farbe);
    // X() and Y() to the bit, with the mapping worked out once for thousands of points.
    const double s = v_.BildL(1), dx = X(v_.xMin), dy = Y(v_.yMin);
    std::vector<QPointF> zug;
    for (const std::vector<Punkt>& stueck : k.stuecke) {
        zug.clear();
        zug.reserve(stueck.size());
        for (const Punkt& p : stueck)
            zug.emplace_back((p.x - v_.xMin) * s + dx, (p.y - v_.yMin) * s + dy);
        f_.linienzug(zug);
    }
}

int Lauf::ortslegendenZeile(size_t i) const {
    int zeile = 1;
    for (size_t k = i + 1; k < orte_.size(); ++k) zeile += ortslegendeGezeigt(k);
    return zeile;
}

void Lauf::ortslegende(size_t i) {
    if (!ortslegendeGezeigt(i)) return;
    f_.farbe(AufWeissLesbar(orte_[i].farbe));
    legendenSchrift();
    const QPointF pos = ortslegendenPlatz(i);
    f_.textPosition(pos.x(), pos.y());
    f_.text(orte_[i].name);
}

// The label stands where planen() put it: at first choice right of the mark, in the size of the
// vertex labels, its baseline about at the point's height.
void Lauf::zusatzpunkt(const Zusatzpunkt& p) {
    if (!definiert(p.p)) return;
    const int breite = Markenbreite(v_, a_);
    f_.farbe(p.farbe);
    f_.stiftBreite(breite);
    name_ = p.name.isEmpty() ? p.text : p.name;
    marke(p.p);
    if (p.text.isEmpty()) return;
    schrift(10);
    const QPointF e = naechsterName();
    f_.textPosition(e.x(), e.y());
    f_.text(p.text);
}

} // namespace

QPointF SlotPosition(const Slot& s, const Ansicht& v, double textfaktor) {
    const float b = v.BildBreite;
    const double x = s.spalte == 'L'   ? 5.0 * textfaktor
                     : s.spalte == 'M' ? std::floor(2 * b / 5)
                                       : std::floor(b - b / 5);
    const double y =
        s.familie == 'T' ? v.BildHoehe - (1 + 13 * s.n) * textfaktor : 13.0 * s.n * textfaktor;
    return {x, y};
}

int Stiftfaktor(const Auswahl& a) {
    return a.ist(Kennung::mnuDickeLinien) ? 2 : 1;
}

int Markenbreite(const Ansicht& v, const Auswahl& a) {
    return static_cast<int>(std::lround(5 * v.Pixeldichte)) * Stiftfaktor(a);
}

double Textfaktor(const Ansicht& v, const Auswahl& a) {
    return v.Pixeldichte * (a.ist(Kennung::mnuDickeLinien) ? 1.5 : 1.0);
}

void Darstellen(Zeichenflaeche& f, const Zeichnung& zg, Trefferliste* treffer) {
    Lauf(f, zg, treffer).alles();
}

Textzellen TextzellenPlanen(Zeichenflaeche& f, const Zeichnung& zg) {
    return Lauf(f, zg, nullptr).planen();
}

QImage BildRendern(const Zeichnung& zg) {
    Bild bild(static_cast<int>(zg.ansicht.BildBreite), zg.ansicht.BildHoehe);
    {
        Zeichenflaeche f(bild);
        Darstellen(f, zg);
    }
    return bild.bitmap();
}

QChar EckeDesTreffers(const QString& name) {
    for (const QChar n : {u'A', u'B', u'C'})
        if (name == eckenName(QString(n))) return n;
    return QChar();
}
