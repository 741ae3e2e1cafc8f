#include "pipeline/berechnen.h"

#include "constructions/konstruktionen.h"
#include "core/geometrie.h"
#include "core/rahmen.h"
#include "core/zahlen.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

double lesen(std::string& feld) {
    return ZahlLesen(KommaPunkt(feld));
}

void abbrechen(Zustand& z, const Meldung& meldung) {
    z.lauf.Abbruch = true;
    z.lauf.Meldung = Deutsch(meldung);
    if (z.meldungen) z.meldungen->melden(meldung);
}

void ungueltig(Zustand& z, Eingabemodus modus) {
    abbrechen(z, {MeldungKeinDreieck(modus)});
}

// A text that is no number is refused before anything is read: the state keeps the last
// results, and no triangle nobody typed is computed from a part of it.
bool zahlenPruefen(Zustand& z, const Felder& f) {
    const std::optional<Eingabefeld> feld = KeineZahl(f);
    if (!feld) return true;
    abbrechen(z, MeldungKeineZahl(f.*(*feld), Feldname(*feld)));
    return false;
}

// D = 4 * C.y^2, summed term by term in this order: the last digits of C.y depend on it.
double Dwert(double a, double b, double c) {
    return 2 * a * a + 2 * b * b - std::pow(a, 4) / (c * c) + 2 * a * a * b * b / (c * c) -
           std::pow(b, 4) / (c * c) - c * c;
}

// The angle between u and v in degrees, from cross and dot product: exact where the cosine
// law loses half its digits, near 0 and 180 degrees.
double winkel(Punkt u, Punkt v) {
    return deg(std::atan2(std::fabs(kreuz(u, v)), skalar(u, v)));
}

// The local results in world units: points moved and scaled, directions scaled, lengths
// scaled, areas by the square, angles and sums of unit vectors as they are.
void zurueck(const Rahmen& r, Zustand& z) {
    Ergebnisse& e = z.e;
    const Punkt senk[] = {e.SenkA, e.SenkB, e.SenkC};
    Punkt* const einheitssummen[] = {&e.WhA, &e.WhB, &e.WhC, &e.WhAusA, &e.WhAusB, &e.WhAusC};
    Punkt summen[6];
    for (int i = 0; i < 6; ++i) summen[i] = *einheitssummen[i];
    const double flaeche = e.Flaecheninhalt, omega = e.omega;

    e.fuerAlle([&](const char*, Punkt& p) { p = r.ort(p); },
               [&](const char*, double& w) { w = r.laenge(w); });
    e.SenkA = r.vektor(senk[0]);
    e.SenkB = r.vektor(senk[1]);
    e.SenkC = r.vektor(senk[2]);
    for (int i = 0; i < 6; ++i) *einheitssummen[i] = summen[i];
    e.Flaecheninhalt = r.flaeche(flaeche);
    e.omega = omega;

    Laufwerte& l = z.lauf;
    l.MinEntfernungssumme = r.laenge(l.MinEntfernungssumme);
    l.SummeFp2 = r.laenge(l.SummeFp2);
    l.MinSummePAPBmPC = r.laenge(l.MinSummePAPBmPC);
}

} // namespace

bool Einlesen(Zustand& z, Felder& f) {
    if (!zahlenPruefen(z, f)) return false;
    Dreieck& d = z.dreieck;
    for (Eingabefeld feld : Lesefelder(f.modus)) KommaPunkt(f.*feld);
    if (f.modus == Eingabemodus::Punkte) {
        d.A.x = ZahlLesen(f.xA);
        d.A.y = ZahlLesen(f.yA);
        d.B.x = ZahlLesen(f.xB);
        d.B.y = ZahlLesen(f.yB);
        d.C.x = ZahlLesen(f.xC);
        d.C.y = ZahlLesen(f.yC);
    }
    if (f.modus == Eingabemodus::Seiten) {
        d.c = ZahlLesen(f.cc);
        d.a = ZahlLesen(f.aa);
        d.b = ZahlLesen(f.bb);
    }
    if (f.modus == Eingabemodus::Winkel) {
        d.alpha = ZahlLesen(f.Alpha);
        d.beta = ZahlLesen(f.Beta);
        d.c = ZahlLesen(f.cc);
    }
    if (f.modus != Eingabemodus::Punkte) {
        d.A = {0, 0};
        d.B = {d.c, 0};
        f.xA = ZahlText(d.A.x, f.dezimal);
        f.yA = ZahlText(d.A.y, f.dezimal);
        f.xB = ZahlText(d.B.x, f.dezimal);
        f.yB = ZahlText(d.B.y, f.dezimal);
    }
    d.rHofst = lesen(f.RHof);
    return true;
}

void Rechnen(Zustand& z, Eingabemodus modus, bool mitHofstadterR, int konstruktionen) {
    Dreieck& d = z.dreieck;
    z.lauf.stand = Rechenstand::Nichts;

    // The triangle in its local frame; a, b, c and C are formed there and mapped out.
    Rahmen r;
    Dreieck lok;
    if (modus == Eingabemodus::Punkte) {
        r = Rahmen::VonEcken(d.A, d.B, d.C);
        const Punkt dB = d.B - d.A, dC = d.C - d.A;
        lok.A = {0, 0};
        lok.B = r.lokal(d.B);
        lok.C = r.lokal(d.C);
        lok.a = std::hypot(lok.B.x - lok.C.x, lok.B.y - lok.C.y);
        lok.b = std::hypot(lok.A.x - lok.C.x, lok.A.y - lok.C.y);
        lok.c = std::hypot(lok.A.x - lok.B.x, lok.A.y - lok.B.y);
        if (!definiert(dB) || !definiert(dC)) lok.a = lok.b = lok.c = NaN;
        d.a = std::ldexp(lok.a, r.k);
        d.b = std::ldexp(lok.b, r.k);
        d.c = std::ldexp(lok.c, r.k);
        z.lauf.stand = Rechenstand::Eingabe;
    }
    if (modus == Eingabemodus::Seiten) {
        if (!(d.a >= 0 && d.b >= 0 && d.c >= 0)) return ungueltig(z, modus);
        r.exponentSetzen(RahmenExponent({d.a, d.b, d.c}));
        lok.a = std::ldexp(d.a, -r.k);
        lok.b = std::ldexp(d.b, -r.k);
        lok.c = std::ldexp(d.c, -r.k);
        const double D = Dwert(lok.a, lok.b, lok.c);
        if (!(D > 0)) return ungueltig(z, modus);
        lok.C.x = (-lok.a * lok.a + lok.b * lok.b + lok.c * lok.c) / (lok.c + lok.c);
        lok.C.y = 0.5 * std::sqrt(D);
        d.C = r.ort(lok.C);
        z.lauf.stand = Rechenstand::Eingabe;
    }
    if (modus == Eingabemodus::Winkel) {
        if (!(d.alpha >= 0 && d.beta >= 0 && d.alpha + d.beta < 180)) return ungueltig(z, modus);
        // Everything is formed before anything is written, so a rejected input changes nothing.
        r.exponentSetzen(RahmenExponent({d.c}));
        lok.c = std::ldexp(d.c, -r.k);
        const double gamma = 180 - (d.alpha + d.beta);
        lok.b = (lok.c / std::sin(rad(gamma))) * std::sin(rad(d.beta));
        lok.a = (lok.c / std::sin(rad(gamma))) * std::sin(rad(d.alpha));
        const double D = Dwert(lok.a, lok.b, lok.c);
        if (!(D > 0) || !(d.c > 0)) return ungueltig(z, modus);
        d.gamma = gamma;
        d.b = std::ldexp(lok.b, r.k);
        d.a = std::ldexp(lok.a, r.k);
        lok.C.x = (-lok.a * lok.a + lok.b * lok.b + lok.c * lok.c) / (lok.c + lok.c);
        lok.C.y = 0.5 * std::sqrt(D);
        d.C = r.ort(lok.C);
        z.lauf.stand = Rechenstand::Eingabe;
    }
    if (modus != Eingabemodus::Punkte) lok.B = {lok.c, 0};

    const bool endlich = definiert(d.A) && definiert(d.B) && definiert(d.C) && std::isfinite(d.a) &&
                         std::isfinite(d.b) && std::isfinite(d.c);
    if (!endlich || lok.a == 0 || lok.b == 0 || lok.c == 0) return ungueltig(z, modus);
    // Points collinear within rounding form no triangle.
    const double umlauf = kreuz(lok.B - lok.A, lok.C - lok.B);
    if (Flach(umlauf, Max3(lok.a, lok.b, lok.c))) return ungueltig(z, modus);

    if (modus != Eingabemodus::Winkel) {
        d.alpha = winkel(lok.B - lok.A, lok.C - lok.A);
        d.beta = winkel(lok.C - lok.B, lok.A - lok.B);
        d.gamma = winkel(lok.A - lok.C, lok.B - lok.C);
    }
    lok.alpha = d.alpha;
    lok.beta = d.beta;
    lok.gamma = d.gamma;
    lok.rHofst = d.rHofst;

    Laufwerte& l = z.lauf;
    l.gammaRad = rad(d.gamma);
    l.betaRad = rad(d.beta);
    l.alphaRad = rad(d.alpha);
    l.Umlauf = umlauf > 0 ? 1 : (umlauf < 0 ? -1 : 0);
    // The constructions run on the state itself, the local triangle standing in for the world's.
    const Dreieck welt = d;
    d = lok;
    z.e.alleUndefiniert();
    l.mitHofstadterR = mitHofstadterR;
    int gelaufen = 0;
    for (const Konstruktion& k : LAUFFOLGE) {
        if (gelaufen++ == konstruktionen) break;
        k.lauf(z);
    }
    d = welt;
    zurueck(r, z);
    l.stand = Rechenstand::Fertig;
}

void Berechnen(Zustand& z, Felder& f) {
    Rechnen(z, f.modus, !f.RHof.empty());
    FelderSchreiben(z, f);
}

bool EinlesenUndBerechnen(Zustand& z, Felder& f) {
    // Refused before the run flags are cleared: the last results keep theirs.
    if (!zahlenPruefen(z, f)) return false;
    z.lauf.Abbruch = false;
    z.lauf.FehlerSchnitt = false;
    z.lauf.FehlerIsoDyn = false;
    z.lauf.FehlerFeuerbach = false;
    Einlesen(z, f);
    Berechnen(z, f);
    return !z.lauf.Abbruch;
}

const char* MeldungKeinDreieck(Eingabemodus modus) {
    switch (modus) {
    case Eingabemodus::Seiten:
        return KERN_TEXT("Kern", "Diese Seiten bilden kein Dreieck!");
    case Eingabemodus::Winkel:
        return KERN_TEXT("Kern", "Diese Winkel bilden kein Dreieck!");
    case Eingabemodus::Punkte:
        break;
    }
    return MELDUNG_KEIN_DREIECK;
}
