/*
 * Keeps a world window around the triangle and maps it onto picture pixels. MinMax sets the bounds
 * from the vertices and Zoomfaktor, abbildung derives one scale and two centring offsets from
 * those bounds and the picture size, and every conversion between world and picture goes through
 * it. MausZoom and RadZoom change Zoomfaktor, and RadZoom then calls MinMax and shifts the bounds;
 * Schieben only shifts them. The remaining functions check inputs, computed views and zoom factors
 * for numbers the picture cannot show.
 */
#include "drawing/ansicht.h"

#include "drawing/grenzen.h"

#include "core/geometrie.h"
#include "core/zahlen.h"

#include <algorithm>
#include <cmath>
#include <limits>

void Ansicht::MinMax(const Dreieck& d) {
    xMin = Min3(d.A.x, d.B.x, d.C.x);
    xMax = Max3(d.A.x, d.B.x, d.C.x);
    yMin = Min3(d.A.y, d.B.y, d.C.y);
    yMax = Max3(d.A.y, d.B.y, d.C.y);
    // The upper bound is widened first, and the lower one then uses the new extent: x from 0 to 10
    // at factor 1 gives xMax 11, then xMin 0 - 0.1 * 11 = -1.1.
    if (Zoomfaktor >= 1) {
        const double m = 0.1 * Zoomfaktor;
        xMax = xMax + m * (xMax - xMin);
        xMin = xMin - m * (xMax - xMin);
        yMax = yMax + m * (yMax - yMin);
        yMin = yMin - m * (yMax - yMin);
    } else {
        // The same order when shrinking: factor 0.5 on 0..10 gives k 0.25, xMax 7.5, then xMin 0 +
        // 0.25 * 7.5 = 1.875.
        const float k = (1 - Zoomfaktor) / 2;
        xMax = xMax - k * (xMax - xMin);
        xMin = xMin + k * (xMax - xMin);
        yMax = yMax - k * (yMax - yMin);
        yMin = yMin + k * (yMax - yMin);
    }
    WeltBreite = xMax - xMin;
    WeltHoehe = yMax - yMin;
}

Ansicht::Abbildung Ansicht::abbildung() const {
    // The mapping divides by both extents; an empty window maps nothing.
    if (WeltBreite == 0 || WeltHoehe == 0 || BildHoehe == 0) return {NaN, NaN, NaN};
    const double bb = BildBreite, bh = BildHoehe;
    // The direction that fills the picture sets the scale, and the other is centred: a world 10 by
    // 5 in a picture 200 by 200 has 2 > 1, so s = 200 / 10 = 20 and dy = (200 - 100) / 2 = 50.
    if (WeltBreite / WeltHoehe <= bb / bh) {
        const double s = bh / WeltHoehe;
        return {s, (bb - WeltBreite * s) / 2, 0.0};
    }
    const double s = bb / WeltBreite;
    return {s, 0.0, (bh - WeltHoehe * s) / 2};
}

double Ansicht::BildX(double x) const {
    const Abbildung a = abbildung();
    return (x - xMin) * a.s + a.dx;
}

double Ansicht::BildY(double y) const {
    const Abbildung a = abbildung();
    return (y - yMin) * a.s + a.dy;
}

double Ansicht::BildL(double d) const {
    return d * abbildung().s;
}

double Ansicht::WeltX(double bx) const {
    const Abbildung a = abbildung();
    return (bx - a.dx) / a.s + xMin;
}

double Ansicht::WeltY(double by) const {
    const Abbildung a = abbildung();
    return (by - a.dy) / a.s + yMin;
}

// The ladder by example: Links takes 1 to 2 and 0.5 to 0.5 / 0.5 = 1, Rechts takes 1 to 1 / 2 and
// 0.5 to 0.5 / 1.5 = 1/3.
bool Ansicht::MausZoom(Maustaste taste) {
    // Worked out in double and stored once in single precision, so that the rungs 1/3, 1/2, 1,
    // 2 of the ladder are met exactly.
    const double z = Zoomfaktor;
    float neu;
    if (taste == Maustaste::Links)
        neu = static_cast<float>(z >= 1 ? z + 1 : z / (1 - z));
    else if (taste == Maustaste::Rechts)
        neu = static_cast<float>(z > 1 ? z - 1 : z / (z + 1));
    else
        return false;
    // A factor reached from a negative one can divide by zero; keep the old one then.
    if (std::isfinite(neu) && neu != 0) Zoomfaktor = neu;
    return true;
}

bool Ansicht::RadZoom(bool naeher, const Dreieck& d, double bx, double by) {
    // The world point under the cursor before zooming; after MinMax the bounds move by how far
    // that point drifted, so that WeltX(bx) gives wx again.
    const double wx = WeltX(bx), wy = WeltY(by);
    if (!std::isfinite(wx) || !std::isfinite(wy)) return false;
    const Ansicht vorher = *this;
    MausZoom(naeher ? Maustaste::Rechts : Maustaste::Links);
    MinMax(d);
    const double sx = wx - WeltX(bx), sy = wy - WeltY(by);
    // The copy taken before zooming restores factor and bounds together.
    if (!std::isfinite(sx) || !std::isfinite(sy)) {
        *this = vorher;
        return false;
    }
    xMin += sx;
    xMax += sx;
    yMin += sy;
    yMax += sy;
    return true;
}

bool Ansicht::Schieben(Schieberichtung r, int wert, bool& neuZeichnen) {
    neuZeichnen = false;
    // 100 is the bar's rest position. Otherwise both bounds move by a fortieth of the extent, so
    // WeltBreite and WeltHoehe stay valid.
    if (wert == 100) return false;
    double& lo = r == Schieberichtung::Waagrecht ? xMin : yMin;
    double& hi = r == Schieberichtung::Waagrecht ? xMax : yMax;
    const double t = (hi - lo) / 40;
    if (wert > 100) {
        lo = lo + t;
        hi = hi + t;
    } else {
        lo = lo - t;
        hi = hi - t;
    }
    return true;
}

std::optional<Meldung> MeldungZeichenHindernis(const Eingabetexte& eingabe) {
    for (Eingabefeld feld : Lesefelder(eingabe.modus)) {
        // Angles beyond any bound are no triangle, which the computation says.
        if (feld == &Eingabetexte::Alpha || feld == &Eingabetexte::Beta) continue;
        std::string text = eingabe.*feld;
        if (std::fabs(ZahlLesen(KommaPunkt(text))) > BILD_MAX_ZAHL)
            return Meldung{KERN_TEXT("Kern", "Die Zahl „%1“ ist zu groß zum Zeichnen: Ecken und "
                                             "Seiten dürfen dem Betrag nach höchstens %2 sein."),
                           {eingabe.*feld, ZahlText(BILD_MAX_ZAHL)}};
    }
    return std::nullopt;
}

std::optional<Meldung> MeldungZeichenHindernis(const Ansicht& v, const Dreieck& d) {
    // A picture without pixels has nothing to be kept from.
    if (v.BildBreite < 1 || v.BildHoehe < 1) return std::nullopt;
    const Meldung zuGross{KERN_TEXT("Kern", "Das Dreieck kann nicht gezeichnet werden: seine "
                                            "Zahlen sind für den Bildausschnitt zu groß.")};
    const Meldung zuKlein{KERN_TEXT("Kern", "Das Dreieck kann nicht gezeichnet werden: seine "
                                            "Zahlen sind für den Bildausschnitt zu klein.")};
    const bool ecken = definiert(d.A) && definiert(d.B) && definiert(d.C);
    const double groesse = std::max(Max3(d.A.x, d.B.x, d.C.x) - Min3(d.A.x, d.B.x, d.C.x),
                                    Max3(d.A.y, d.B.y, d.C.y) - Min3(d.A.y, d.B.y, d.C.y));
    const bool fenster = std::isfinite(v.xMin) && std::isfinite(v.xMax) && std::isfinite(v.yMin) &&
                         std::isfinite(v.yMax) && std::isfinite(v.WeltBreite) &&
                         std::isfinite(v.WeltHoehe);
    if (!ecken || !std::isfinite(groesse) || !fenster) {
        // Which end of the range: vertices lost to underflow leave only the sides to tell.
        const double mass = ecken && std::isfinite(groesse) ? groesse : Max3(d.a, d.b, d.c);
        return mass < 1 ? zuKlein : zuGross;
    }
    // Negated comparisons also catch NaN extents.
    if (!(v.WeltBreite > 0 && v.WeltHoehe > 0) && std::isnormal(groesse))
        return Meldung{KERN_TEXT("Kern", "Das Dreieck kann nicht gezeichnet werden: der "
                                         "Zoomfaktor lässt keinen Bildausschnitt übrig.")};
    // Pixels per world unit: beyond double for a window of a few 1e-308.
    const double s = v.BildL(1);
    if (!std::isnormal(v.WeltBreite) || !std::isnormal(v.WeltHoehe) || !std::isfinite(s) ||
        !(s > 0))
        return zuKlein;
    // Also true when the length is NaN, so such a triangle is refused as well.
    if (!(v.BildL(groesse) >= 1))
        return Meldung{KERN_TEXT(
            "Kern", "Das Dreieck kann nicht gezeichnet werden: im Bild wäre es kleiner als ein "
                    "Pixel.")};
    return std::nullopt;
}

std::string ZeichenHindernis(const Eingabetexte& eingabe) {
    const std::optional<Meldung> m = MeldungZeichenHindernis(eingabe);
    return m ? Deutsch(*m) : std::string();
}

std::string ZeichenHindernis(const Ansicht& v, const Dreieck& d) {
    const std::optional<Meldung> m = MeldungZeichenHindernis(v, d);
    return m ? Deutsch(*m) : std::string();
}

std::optional<float> Zoomfaktor(double z) {
    // The negated test also refuses NaN.
    if (!(z > 0 && z <= std::numeric_limits<float>::max())) return std::nullopt;
    const auto f = static_cast<float>(z);
    // A tiny positive double can still round to zero in single precision: 1e-50 passes the first
    // test and is refused here.
    if (f == 0) return std::nullopt;
    return f;
}

Meldung MeldungZoom(const std::string& wer) {
    return {KERN_TEXT("Kern", "%1 muss eine positive Zahl bis 3.4E+38 sein."), {wer}};
}

Meldung MeldungZoomfaktor() {
    return {KERN_TEXT("Kern", "Der Zoomfaktor muss eine positive Zahl bis 3.4E+38 sein.")};
}

std::string ZoomMeldung(const std::string& wer) {
    return Deutsch(MeldungZoom(wer));
}

std::optional<float> ZoomAusText(std::string& text) {
    KommaPunkt(text);
    const double z = ZahlLesen(text);
    // A read of 0 gives the neutral factor 1 instead of a refusal.
    if (z == 0) return 1.0f;
    return Zoomfaktor(z);
}

namespace {

// Far beyond any picture, and still an exact integer.
long runden(float v) {
    constexpr float GRENZE = 1e15f;
    // NaN gives 0, infinities and anything from 1e15 on give plus or minus 1e15; below that lrint
    // rounds, with halves to even under the default rounding mode.
    if (!(std::fabs(v) < GRENZE))
        return std::isnan(v) ? 0 : v > 0 ? 1000000000000000L : -1000000000000000L;
    return std::lrint(v);
}

} // namespace

long kPlus1(float zoom, int n) {
    // Zoom 1.5 and n 3: 2.5 * 3 = 7.5, rounded to 8.
    return runden((zoom + 1) * static_cast<float>(n));
}

long kMal(float zoom, int n) {
    // n 3 and zoom 1.5: 4.5, rounded to 4.
    return runden(static_cast<float>(n) * zoom);
}
