#include "berechnen.h"

#include "../constructions/konstruktionen.h"
#include "geometrie.h"
#include "zahlen.h"

#include <cmath>

namespace {

double lesen(std::string& feld) {
    return ZahlLesen(KommaPunkt(feld));
}

void ungueltig(Zustand& z) {
    z.lauf.Abbruch = true;
    z.lauf.Meldung = MELDUNG_KEIN_DREIECK;
    if (z.meldungen) z.meldungen->zeigen(z.lauf.Meldung);
}

// D = 4 * C.y^2, term by term in the classic order.
double Dwert(double a, double b, double c) {
    return 2 * a * a + 2 * b * b - std::pow(a, 4) / (c * c) + 2 * a * a * b * b / (c * c) -
           std::pow(b, 4) / (c * c) - c * c;
}

bool endlich(const Dreieck& d) {
    return definiert(d.A) && definiert(d.B) && definiert(d.C) && std::isfinite(d.a) &&
           std::isfinite(d.b) && std::isfinite(d.c);
}

// arccos in the classic form; only for -1 < x < 1.
double winkelAusKosinus(double x) {
    return deg(std::atan(-x / std::sqrt(-x * x + 1)) + 2 * std::atan(1.0));
}

} // namespace

void Einlesen(Zustand& z, Felder& f, bool hofstadterRGewaehlt) {
    Dreieck& d = z.dreieck;
    if (f.modus == Eingabemodus::Punkte) {
        for (std::string* feld : {&f.xA, &f.yA, &f.xB, &f.yB, &f.xC, &f.yC}) KommaPunkt(*feld);
        d.A.x = ZahlLesen(f.xA);
        d.A.y = ZahlLesen(f.yA);
        d.B.x = ZahlLesen(f.xB);
        d.B.y = ZahlLesen(f.yB);
        d.C.x = ZahlLesen(f.xC);
        d.C.y = ZahlLesen(f.yC);
    }
    if (f.modus == Eingabemodus::Seiten) {
        for (std::string* feld : {&f.aa, &f.bb, &f.cc}) KommaPunkt(*feld);
        d.c = ZahlLesen(f.cc);
        d.a = ZahlLesen(f.aa);
        d.b = ZahlLesen(f.bb);
    }
    if (f.modus == Eingabemodus::Winkel) {
        for (std::string* feld : {&f.Alpha, &f.Beta, &f.cc}) KommaPunkt(*feld);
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
    f.rHofWeiss = hofstadterRGewaehlt;
}

void Berechnen(Zustand& z, Felder& f) {
    Dreieck& d = z.dreieck;
    Laufwerte& l = z.lauf;
    auto text = [&](double v) { return ZahlText(v, f.dezimal); };

    if (f.modus == Eingabemodus::Punkte) {
        d.a = std::sqrt(std::pow(d.B.x - d.C.x, 2) + std::pow(d.B.y - d.C.y, 2));
        d.b = std::sqrt(std::pow(d.A.x - d.C.x, 2) + std::pow(d.A.y - d.C.y, 2));
        d.c = std::sqrt(std::pow(d.A.x - d.B.x, 2) + std::pow(d.A.y - d.B.y, 2));
        f.aa = text(d.a);
        f.bb = text(d.b);
        f.cc = text(d.c);
    }
    if (f.modus == Eingabemodus::Seiten) {
        const double D = Dwert(d.a, d.b, d.c);
        if (!(D > 0)) return ungueltig(z);
        d.C.x = (-d.a * d.a + d.b * d.b + d.c * d.c) / (d.c + d.c);
        d.C.y = 0.5 * std::sqrt(D);
        f.xC = text(d.C.x);
        f.yC = text(d.C.y);
    }
    if (f.modus == Eingabemodus::Winkel) {
        if (!(d.alpha + d.beta < 180)) return ungueltig(z);
        // Everything is formed before anything is written, so a rejected input changes nothing.
        const double gamma = 180 - (d.alpha + d.beta);
        const double b = (d.c / std::sin(rad(gamma))) * std::sin(rad(d.beta));
        const double a = (d.c / std::sin(rad(gamma))) * std::sin(rad(d.alpha));
        const double D = Dwert(a, b, d.c);
        if (!(D > 0) || d.c == 0) return ungueltig(z);
        d.gamma = gamma;
        d.b = b;
        d.a = a;
        f.Gamma = text(d.gamma);
        f.aa = text(d.a);
        f.bb = text(d.b);
        d.C.x = (-d.a * d.a + d.b * d.b + d.c * d.c) / (d.c + d.c);
        d.C.y = 0.5 * std::sqrt(D);
        f.xC = text(d.C.x);
        f.yC = text(d.C.y);
    }
    if (d.a == 0 || d.b == 0 || d.c == 0 || !endlich(d)) return ungueltig(z);

    if (f.modus != Eingabemodus::Winkel) {
        const double a = d.a, b = d.b, c = d.c;
        const double kosinus[3] = {(c * c + b * b - a * a) / ((c + c) * b),
                                   (a * a + c * c - b * b) / ((2 * a) * c),
                                   (a * a + b * b - c * c) / ((2 * a) * b)};
        double* winkel[3] = {&d.alpha, &d.beta, &d.gamma};
        for (int i = 0; i < 3; ++i) {
            // A cosine of +-1, or beyond through rounding, is a flat triangle.
            if (!(kosinus[i] > -1 && kosinus[i] < 1)) return ungueltig(z);
            *winkel[i] = winkelAusKosinus(kosinus[i]);
        }
        f.Alpha = text(d.alpha);
        f.Beta = text(d.beta);
        f.Gamma = text(d.gamma);
    }

    l.gammaRad = rad(d.gamma);
    l.betaRad = rad(d.beta);
    l.alphaRad = rad(d.alpha);
    const double u = (d.B.x - d.A.x) * (d.C.y - d.B.y) - (d.B.y - d.A.y) * (d.C.x - d.B.x);
    l.Umlauf = u > 0 ? 1 : (u < 0 ? -1 : 0);

    Ergebnisse& e = z.e;
    e.alleUndefiniert();

    UmkreisM(z);
    f.Mux = text(e.Mu.x);
    f.Muy = text(e.Mu.y);
    f.Ru = text(e.Ru);
    InkreisM(z);
    f.Mix = text(e.Mi.x);
    f.Miy = text(e.Mi.y);
    f.Ri = text(e.Ri);
    Schwerpunkt(z);
    f.Sx = text(e.S.x);
    f.Sy = text(e.S.y);
    HöhenS(z);
    f.Hx = text(e.H.x);
    f.Hy = text(e.H.y);
    Fläche(z);
    f.Area = text(e.Flaecheninhalt);
    Ankreise(z);
    FeuerbachK(z);
    FermatP1(z);

    // From 120 degrees on, the minimum of PA + PB + PC sits at the obtuse vertex.
    if (d.alpha >= 120)
        l.MinEntfernungssumme = d.b + d.c;
    else if (d.beta >= 120)
        l.MinEntfernungssumme = d.c + d.a;
    else if (d.gamma >= 120)
        l.MinEntfernungssumme = d.a + d.b;
    else
        setze(l.MinEntfernungssumme,
              abstand(e.Fp1, d.C) + abstand(e.Fp1, d.B) + abstand(e.Fp1, d.A));
    f.MinEntf = text(l.MinEntfernungssumme);

    FermatP2(z);
    setze(l.SummeFp2, abstand(e.Fp2, d.B) + abstand(e.Fp2, d.A) - abstand(e.Fp2, d.C));
    l.MinSummePAPBmPC = NaN;
    for (double kandidat : {l.SummeFp2, d.c - d.b, d.c - d.a})
        if (std::isfinite(kandidat) &&
            !(std::isfinite(l.MinSummePAPBmPC) && l.MinSummePAPBmPC <= kandidat))
            l.MinSummePAPBmPC = kandidat;

    LesterK(z);
    Nagel(z);
    Gergonne(z);
    ApolloniusK(z);
    Brocard(z);
    Lemoine(z);
    BrocardKreis(z);
    CosymmedD(z);
    TaylorKreis(z);
    KosinusKreis(z);
    IsoDynP(z);
    TangDreieck(z);
    ExeterPkt(z);
    Parrys(z);
    SpiekerZ(z);
    NaposPkte(z);
    MittenPunkt(z);
    SchifflerPkt(z);
    IsoPerimeter(z);
    ÄquiDetour(z);
    MorleyZentren(z);
    ApollTangentialKreis(z);
    AjimaMalfatti(z);
    ÄquiParallel(z);
    Hofstadters(z);
    if (!f.RHof.empty()) HofstadterR(z);
    AqIsoscel(z);
    YffCenter(z);
    SoddyKreise(z);
}

bool EinlesenUndBerechnen(Zustand& z, Felder& f, bool hofstadterRGewaehlt) {
    z.lauf.Abbruch = false;
    z.lauf.FehlerSchnitt = false;
    z.lauf.FehlerIsoDyn = false;
    z.lauf.FehlerFeuerbach = false;
    Einlesen(z, f, hofstadterRGewaehlt);
    Berechnen(z, f);
    return !z.lauf.Abbruch;
}
