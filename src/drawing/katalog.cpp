#include "drawing/katalog.h"

#include "drawing/ansicht.h"
#include "core/geometrie.h"

namespace {

Punkt ecke(const Dreieck& d, int i) {
    return i == 0 ? d.A : i == 1 ? d.B : d.C;
}

Punkt einfach(Punkt Ergebnisse::*feld, int i, const Zustand& z) {
    return feld ? z.e.*feld : ecke(z.dreieck, i);
}

} // namespace

Punkt Quelle::wert(const Zustand& z) const {
    const Punkt p = einfach(feld, ecke, z);
    if (!mitte) return p;
    return ::mitte(p, einfach(feld2, ecke2, z));
}

Quelle Feld(Punkt Ergebnisse::*f) {
    Quelle q;
    q.feld = f;
    return q;
}

Quelle Ecke(int i) {
    Quelle q;
    q.ecke = i;
    return q;
}

Quelle Mitte(Quelle p, Quelle q) {
    Quelle m = p;
    m.feld2 = q.feld;
    m.ecke2 = q.ecke;
    m.mitte = true;
    return m;
}

Kreis KreisQuelle::wert(const Zustand& z) const {
    if (feld) return (z.e.*feld)();
    const Dreieck& d = z.dreieck;
    const double s = (d.a + d.b + d.c) / 2;
    return {einfach(nullptr, ecke, z), s - (ecke == 0 ? d.a : ecke == 1 ? d.b : d.c)};
}

KreisQuelle KreisFeld(Kreis (Ergebnisse::*f)() const) {
    KreisQuelle k;
    k.feld = f;
    return k;
}

KreisQuelle Eckkreis(int i) {
    KreisQuelle k;
    k.ecke = i;
    return k;
}

long vielfaches(Vielfaches k, float zoom) {
    switch (k) {
    case Vielfaches::k10:
        return kPlus1(zoom, 10);
    case Vielfaches::k25:
        return kPlus1(zoom, 25);
    case Vielfaches::k50:
        return kPlus1(zoom, 50);
    case Vielfaches::k100:
        return kMal(zoom, 100);
    }
    return 0;
}

bool gilt(Bedingung b, const Zustand& z, bool rGegeben) {
    const Dreieck& d = z.dreieck;
    switch (b) {
    case Bedingung::Immer:
        return true;
    case Bedingung::RFeldGefuellt:
        return rGegeben;
    case Bedingung::WinkelUnter120:
        return Max3(d.alpha, d.beta, d.gamma) < 120;
    case Bedingung::KeinFehlerIsoDyn:
        return !z.lauf.FehlerIsoDyn;
    case Bedingung::KeinFehlerFeuerbach:
        return !z.lauf.FehlerFeuerbach;
    case Bedingung::AussenHarmonisch:
        return (d.A.x - d.B.x) * z.e.WhAusC.x + (d.A.y - d.B.y) * z.e.WhAusC.y != 0;
    }
    return false;
}
