#include "constructions/bausteine.h"
#include "constructions/konstruktionen.h"

#include <cmath>

namespace {

// Apex of the equilateral triangle over the side P-Q; seite = -1 outside, +1 inside (for U = +1).
Punkt spitze(Punkt P, Punkt Q, int U, double seite, double k) {
    return ueberMitte(P, Q, seite * U * k);
}

} // namespace

void FeuerbachK(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    setze(e.FeuerbachM, umkreismitte(e.Mb, e.Mc, e.Ma));
    setze(e.FeuerbachRadius, abstand(e.FeuerbachM, e.Ma));

    // The circles touch from inside, so the touching point is FeuerbachM + FeuerbachRadius times
    // the unit vector towards Mi. Formed from the sides (weights (b+c-a)(b-c)^2 ...), the same
    // point keeps its accuracy where Mi and FeuerbachM nearly coincide; in an equilateral
    // triangle they coincide and there is no such point.
    if (gleichseitig(d)) {
        e.FeuerbachPunkt = undefinierterPunkt();
    } else {
        const double wA = (d.b + d.c - d.a) * (d.b - d.c) * (d.b - d.c);
        const double wB = (d.c + d.a - d.b) * (d.c - d.a) * (d.c - d.a);
        const double wC = (d.a + d.b - d.c) * (d.a - d.b) * (d.a - d.b);
        const double n = wA + wB + wC;
        setze(e.FeuerbachPunkt, (wA * d.A + wB * d.B + wC * d.C) / n);
    }
    if (!definiert(e.FeuerbachPunkt)) z.lauf.FehlerFeuerbach = true;
    z.lauf.FehlerSchnitt = false;
}

void FermatP1(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    const int U = z.lauf.Umlauf;
    const double w32 = std::sqrt(3.0) / 2, w36 = std::sqrt(3.0) / 6;
    const Punkt apexA = spitze(d.B, d.C, U, -1, w32);
    const Punkt apexB = spitze(d.C, d.A, U, -1, w32);
    setze(e.Fp1, Geradenschnitt(d.A, apexA - d.A, d.B, apexB - d.B));

    // Computed for every triangle; only the drawing of the circles keeps the 120-degree test.
    setze(e.IsogonMa, spitze(d.B, d.C, U, -1, w36));
    setze(e.IsogonMb, spitze(d.C, d.A, U, -1, w36));
    setze(e.IsogonMc, spitze(d.A, d.B, U, -1, w36));
    setze(e.IsogonRb, abstand(e.IsogonMb, d.A));
    setze(e.IsogonRa, abstand(e.IsogonMa, d.B));
    setze(e.IsogonRc, abstand(e.IsogonMc, d.A));
}

void FermatP2(Zustand& z) {
    const Dreieck& d = z.dreieck;
    const int U = z.lauf.Umlauf;
    const double w32 = std::sqrt(3.0) / 2;
    // In an equilateral triangle the inner apexes fall on the opposite vertices: no lines.
    const Punkt uA = Richtung(d, d.A, spitze(d.B, d.C, U, +1, w32));
    const Punkt uB = Richtung(d, d.B, spitze(d.C, d.A, U, +1, w32));
    setze(z.e.Fp2, Geradenschnitt(d.A, uA, d.B, uB));
}

void LesterK(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    // With two equal sides Mu, FeuerbachM and both Fermat points lie on the axis: no circle.
    // Decided by the sides, since rounding leaves the four points a hair off that line.
    if (gleichschenklig(d)) {
        e.LesterM = undefinierterPunkt();
        e.LesterRadius = NaN;
        return;
    }
    const Punkt m1 = mitte(e.Mu, e.FeuerbachM);
    const Punkt u = senkrecht(e.Mu, e.FeuerbachM);
    const Punkt m2 = mitte(e.Fp1, e.Fp2);
    const Punkt v = senkrecht(e.Fp1, e.Fp2);
    setze(e.LesterM, Geradenschnitt(m1, u, m2, v));
    setze(e.LesterRadius, abstand(e.LesterM, e.FeuerbachM));
}

// The least sums over P run as steps of their own, each right after the Fermat point it uses.
void MinEntfernung(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Laufwerte& l = z.lauf;
    // From 120 degrees on, the minimum of PA + PB + PC sits at the obtuse vertex.
    if (d.alpha >= 120)
        l.MinEntfernungssumme = d.b + d.c;
    else if (d.beta >= 120)
        l.MinEntfernungssumme = d.c + d.a;
    else if (d.gamma >= 120)
        l.MinEntfernungssumme = d.a + d.b;
    else
        setze(l.MinEntfernungssumme,
              abstand(z.e.Fp1, d.C) + abstand(z.e.Fp1, d.B) + abstand(z.e.Fp1, d.A));
}

void MinDifferenz(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Laufwerte& l = z.lauf;
    const Punkt Fp2 = z.e.Fp2;
    setze(l.SummeFp2, abstand(Fp2, d.B) + abstand(Fp2, d.A) - abstand(Fp2, d.C));
    l.MinSummePAPBmPC = NaN;
    for (double kandidat : {l.SummeFp2, d.c - d.b, d.c - d.a})
        if (std::isfinite(kandidat) &&
            !(std::isfinite(l.MinSummePAPBmPC) && l.MinSummePAPBmPC <= kandidat))
            l.MinSummePAPBmPC = kandidat;
}
