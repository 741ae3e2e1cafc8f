#include "constructions/bausteine.h"
#include "constructions/konstruktionen.h"

#include <cmath>

void ApollTangentialKreis(Zustand& z) {
    const Dreieck& d = z.dreieck;
    const Laufwerte& l = z.lauf;
    Ergebnisse& e = z.e;
    const double al = l.alphaRad, be = l.betaRad, ga = l.gammaRad;
    setze(e.ApollPunkt, TriKart(z, std::pow(std::sin(al) * std::cos(be / 2 - ga / 2), 2),
                                std::pow(std::sin(be) * std::cos(ga / 2 - al / 2), 2),
                                std::pow(std::sin(ga) * std::cos(al / 2 - be / 2), 2)));
    setze(e.ApoTKa, zweiterSchnitt(d.A, e.ApollPunkt, e.AnKa, e.AnRa));
    setze(e.ApoTKb, zweiterSchnitt(d.B, e.ApollPunkt, e.AnKb, e.AnRb));
    setze(e.ApoTKc, zweiterSchnitt(d.C, e.ApollPunkt, e.Ankc, e.AnRc));
    setze(e.ApollTangKreis, umkreismitte(e.ApoTKa, e.ApoTKb, e.ApoTKc));
    setze(e.ApollTangRadius, abstand(e.ApollTangKreis, e.ApoTKa));
}
