#include "pipeline/felder.h"

#include "core/zahlen.h"

void FelderSchreiben(const Zustand& z, Felder& f) {
    const Dreieck& d = z.dreieck;
    auto text = [&](double v) { return ZahlText(v, f.dezimal); };
    if (z.lauf.stand == Rechenstand::Nichts) return;
    if (f.modus == Eingabemodus::Punkte) {
        f.aa = text(d.a);
        f.bb = text(d.b);
        f.cc = text(d.c);
    }
    if (f.modus == Eingabemodus::Winkel) {
        f.Gamma = text(d.gamma);
        f.aa = text(d.a);
        f.bb = text(d.b);
    }
    if (f.modus != Eingabemodus::Punkte) {
        f.xC = text(d.C.x);
        f.yC = text(d.C.y);
    }
    if (z.lauf.stand != Rechenstand::Fertig) return;
    if (f.modus != Eingabemodus::Winkel) {
        f.Alpha = text(d.alpha);
        f.Beta = text(d.beta);
        f.Gamma = text(d.gamma);
    }
    const Ergebnisse& e = z.e;
    f.Mux = text(e.Mu.x);
    f.Muy = text(e.Mu.y);
    f.Ru = text(e.Ru);
    f.Mix = text(e.Mi.x);
    f.Miy = text(e.Mi.y);
    f.Ri = text(e.Ri);
    f.Sx = text(e.S.x);
    f.Sy = text(e.S.y);
    f.Hx = text(e.H.x);
    f.Hy = text(e.H.y);
    f.Area = text(e.Flaecheninhalt);
    f.MinEntf = text(z.lauf.MinEntfernungssumme);
}
