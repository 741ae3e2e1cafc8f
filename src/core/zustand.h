#pragma once

#include "core/figuren.h"
#include "core/meldung.h"
#include "core/punkt.h"

#include <string>

// Every result field, in the order the pipeline computes them.
// X(name) for points, Z(name) for scalars, G(name) for lines.
// clang-format off
#define ORTHOLUX_ERGEBNISSE(X, Z, G) \
    X(Ma) \
    X(Mb) \
    X(Mc) \
    X(SenkA) \
    X(SenkB) \
    X(SenkC) \
    X(Mu) \
    Z(Ru) \
    X(WhA) \
    X(WhB) \
    X(WhC) \
    X(Mi) \
    Z(Ri) \
    X(S) \
    X(H) \
    X(Ha) \
    X(Hb) \
    X(Hc) \
    Z(Flaecheninhalt) \
    X(WhAusA) \
    X(WhAusB) \
    X(WhAusC) \
    X(AnKa) \
    X(AnKb) \
    X(Ankc) \
    Z(AnRa) \
    Z(AnRb) \
    Z(AnRc) \
    X(FeuerbachM) \
    Z(FeuerbachRadius) \
    X(FeuerbachPunkt) \
    X(Fp1) \
    X(IsogonMa) \
    X(IsogonMb) \
    X(IsogonMc) \
    Z(IsogonRa) \
    Z(IsogonRb) \
    Z(IsogonRc) \
    X(Fp2) \
    X(LesterM) \
    Z(LesterRadius) \
    X(AnKaBa) \
    X(AnKaBb) \
    X(AnkaBc) \
    X(AnKbBa) \
    X(AnKbBb) \
    X(AnkbBc) \
    X(AnKcBa) \
    X(AnKcBb) \
    X(AnkcBc) \
    X(NagelPunkt) \
    X(Ika) \
    X(Ikb) \
    X(Ikc) \
    X(Gergonne) \
    X(Tia) \
    X(Tib) \
    X(Tic) \
    X(Taa) \
    X(Tab) \
    X(Tac) \
    X(ApollKa) \
    X(ApollKb) \
    X(ApollKc) \
    Z(Ra) \
    Z(Rb) \
    Z(Rc) \
    G(ApollKaGerade) \
    G(ApollKbGerade) \
    G(ApollKcGerade) \
    Z(omega) \
    X(BrocPre) \
    X(BrocPli) \
    X(SymFa) \
    X(SymFb) \
    X(SymFc) \
    X(LemoinePunkt) \
    X(LemoinePab) \
    X(LemoinePac) \
    X(LemoinePba) \
    X(LemoinePbc) \
    X(LemoinePca) \
    X(LemoinePcb) \
    X(LemoineKreis) \
    Z(LemoineRadius) \
    X(BrocardKreis) \
    Z(BrocardRadius) \
    X(CoA) \
    X(CoB) \
    X(CoC) \
    X(TaylorHab) \
    X(TaylorHac) \
    X(TaylorHba) \
    X(TaylorHbc) \
    X(TaylorHca) \
    X(TaylorHcb) \
    X(TaylorKreis) \
    Z(TaylorRadius) \
    X(KosinusPa) \
    X(KosinusPb) \
    X(KosinusPc) \
    X(KosinusQa) \
    X(KosinusQb) \
    X(KosinusQc) \
    X(KosinusKreis) \
    Z(KosinusRadius) \
    X(IsoDynP1) \
    X(IsoDynP2) \
    X(TangA) \
    X(TangB) \
    X(TangC) \
    X(ExeterPunkt) \
    X(ParryKreis) \
    Z(ParryRadius) \
    X(ParryP1) \
    X(ParryP2) \
    X(SpiekerZ) \
    X(NapP1) \
    X(NapP2) \
    X(MittenPunkt) \
    X(SchifflerPunkt) \
    X(IsoPeriPunkt) \
    Z(Perimeter) \
    X(AequiDetPunkt) \
    Z(Detour) \
    X(MorleyZ1) \
    X(MorleyZ2) \
    X(MorleyA) \
    X(MorleyB) \
    X(MorleyC) \
    Z(MorleySeitenlaenge) \
    X(ApollPunkt) \
    X(ApoTKa) \
    X(ApoTKb) \
    X(ApoTKc) \
    X(ApollTangKreis) \
    Z(ApollTangRadius) \
    X(AjMalP1) \
    X(AjMalP2) \
    X(AjMalBerPkta) \
    X(AjMalBerPktb) \
    X(AjMalBerPktc) \
    X(AjMalKreisa) \
    X(AjMalKreisb) \
    X(AjMalKreisc) \
    Z(AjMalaRadius) \
    Z(AjMalbRadius) \
    Z(AjMalcRadius) \
    X(AjMalBerPkta1) \
    X(AjMalBerPkta2) \
    X(AjMalBerPktb1) \
    X(AjMalBerPktb2) \
    X(AjMalBerPktc1) \
    X(AjMalBerPktc2) \
    X(AequiParPunkt) \
    X(AeqPab) \
    X(AeqPac) \
    X(AeqPba) \
    X(AeqPbc) \
    X(AeqPca) \
    X(AeqPcb) \
    Z(ParallelenLaenge) \
    X(HofstP0) \
    X(HofstP1) \
    X(HofstRa) \
    X(HofstRb) \
    X(HofstRc) \
    X(HofstRP) \
    X(AequiIsoscPunkt) \
    X(AeqIab) \
    X(AeqIac) \
    X(AeqIba) \
    X(AeqIbc) \
    X(AeqIca) \
    X(AeqIcb) \
    Z(AequiIsoscelenLaenge) \
    X(YffZentrum) \
    X(YffPab) \
    X(YffPac) \
    X(YffPba) \
    X(YffPbc) \
    X(YffPca) \
    X(YffPcb) \
    Z(AeussererSoddyRadius) \
    Z(InnererSoddyRadius) \
    X(SodaBera) \
    X(SodaBerb) \
    X(SodaBerc) \
    X(SodiBera) \
    X(SodiBerb) \
    X(SodiBerc)
// clang-format on

// The circles of the record: name, centre, radius.
// clang-format off
#define ORTHOLUX_KREISE(K) \
    K(Umkreis, Mu, Ru) \
    K(Inkreis, Mi, Ri) \
    K(AnkreisA, AnKa, AnRa) \
    K(AnkreisB, AnKb, AnRb) \
    K(AnkreisC, Ankc, AnRc) \
    K(Feuerbachkreis, FeuerbachM, FeuerbachRadius) \
    K(Lesterkreis, LesterM, LesterRadius) \
    K(Lemoinekreis, LemoineKreis, LemoineRadius) \
    K(Brocardkreis, BrocardKreis, BrocardRadius) \
    K(Taylorkreis, TaylorKreis, TaylorRadius) \
    K(Kosinuskreis, KosinusKreis, KosinusRadius) \
    K(Parrykreis, ParryKreis, ParryRadius) \
    K(IsogonalkreisA, IsogonMa, IsogonRa) \
    K(IsogonalkreisB, IsogonMb, IsogonRb) \
    K(IsogonalkreisC, IsogonMc, IsogonRc) \
    K(ApollTangentialkreis, ApollTangKreis, ApollTangRadius) \
    K(MalfattikreisA, AjMalKreisa, AjMalaRadius) \
    K(MalfattikreisB, AjMalKreisb, AjMalbRadius) \
    K(MalfattikreisC, AjMalKreisc, AjMalcRadius) \
    K(SoddykreisAussen, IsoPeriPunkt, AeussererSoddyRadius) \
    K(SoddykreisInnen, AequiDetPunkt, InnererSoddyRadius)
// clang-format on

// Everything the constructions compute. Starts at 0; a successful computation first marks every
// field undefined (NaN), so nothing of an earlier triangle survives.
struct Ergebnisse {
#define ORTHOLUX_P(n) Punkt n;
#define ORTHOLUX_Z(n) double n = 0.0;
#define ORTHOLUX_G(n) Gerade n;
    ORTHOLUX_ERGEBNISSE(ORTHOLUX_P, ORTHOLUX_Z, ORTHOLUX_G)
#undef ORTHOLUX_P
#undef ORTHOLUX_Z
#undef ORTHOLUX_G

    // The circles as values, each from its centre and radius above. Their names are written as
    // one word (Lemoinekreis), apart from the centre fields (LemoineKreis).
#define ORTHOLUX_K(n, M, r)                                                                        \
    Kreis n() const {                                                                              \
        return {M, r};                                                                             \
    }
    ORTHOLUX_KREISE(ORTHOLUX_K)
#undef ORTHOLUX_K
    // An Apollonius circle is the line ApolloniusK put in its place, when it put one there.
    Kreis ApolloniuskreisA() const {
        return apollonius(ApollKa, Ra, ApollKaGerade);
    }
    Kreis ApolloniuskreisB() const {
        return apollonius(ApollKb, Rb, ApollKbGerade);
    }
    Kreis ApolloniuskreisC() const {
        return apollonius(ApollKc, Rc, ApollKcGerade);
    }

    void alleUndefiniert() {
#define ORTHOLUX_P(n) n = undefinierterPunkt();
#define ORTHOLUX_Z(n) n = NaN;
#define ORTHOLUX_G(n) n = Gerade{};
        ORTHOLUX_ERGEBNISSE(ORTHOLUX_P, ORTHOLUX_Z, ORTHOLUX_G)
#undef ORTHOLUX_P
#undef ORTHOLUX_Z
#undef ORTHOLUX_G
    }

    // f(const char* name, Punkt&) for every point and for both points of every line,
    // g(const char* name, double&) for every scalar.
    template <class F, class G> void fuerAlle(F f, G g) {
#define ORTHOLUX_P(n) f(#n, n);
#define ORTHOLUX_Z(n) g(#n, n);
#define ORTHOLUX_G(n)                                                                              \
    f(#n, n.P);                                                                                    \
    f(#n, n.Q);
        ORTHOLUX_ERGEBNISSE(ORTHOLUX_P, ORTHOLUX_Z, ORTHOLUX_G)
#undef ORTHOLUX_P
#undef ORTHOLUX_Z
#undef ORTHOLUX_G
    }

  private:
    static Kreis apollonius(Punkt M, double r, const Gerade& g) {
        return g.gueltig() ? Kreis::alsGerade(g) : Kreis(M, r);
    }
};

struct Dreieck {
    Punkt A, B, C;
    double a = 0.0, b = 0.0, c = 0.0;
    double alpha = 0.0, beta = 0.0, gamma = 0.0;
    double rHofst = 0.0;
};

// How far the last computation came: nothing formed (rejected at once), the values derived
// from the input formed but then rejected, or the whole triangle computed.
enum class Rechenstand { Nichts, Eingabe, Fertig };

struct Laufwerte {
    double alphaRad = 0.0, betaRad = 0.0, gammaRad = 0.0;
    int Umlauf = 0;
    double MinEntfernungssumme = 0.0, SummeFp2 = 0.0, MinSummePAPBmPC = 0.0;
    bool Abbruch = false;
    bool FehlerSchnitt = false;
    bool FehlerFeuerbach = false;
    bool FehlerIsoDyn = false;
    bool mitHofstadterR = false; // the r field is filled: HofstadterR runs
    std::string Meldung;
    Rechenstand stand = Rechenstand::Nichts;
    // The trilinears last handed to TriKart.
    double TrilinA = 0.0, TrilinB = 0.0, TrilinC = 0.0;
};

// The one way messages reach the user: the windows show a message box, tests and the command
// line record or print them.
class Meldungen {
  public:
    virtual ~Meldungen() = default;
    virtual void zeigen(const std::string& text) = 0;
    // A message of the rooms without Qt: who can translate it shows it in the language of the
    // translation, everyone else in German.
    virtual void melden(const Meldung& m) { zeigen(Deutsch(m)); }
};

struct Zustand {
    Dreieck dreieck;
    Laufwerte lauf;
    Ergebnisse e;
    // The point the user marks in the "Punkt" and "Trilineare Koordinaten" windows.
    Punkt BelPunkt;
    Meldungen* meldungen = nullptr; // receives TriKart's message; none: silent
};

// The error trap of the constructions: a value that is not finite marks its target undefined.
inline void setze(double& ziel, double wert) {
    ziel = std::isfinite(wert) ? wert : NaN;
}
// A point with one undefined coordinate is undefined as a whole.
inline void setze(Punkt& ziel, Punkt wert) {
    ziel = definiert(wert) ? wert : undefinierterPunkt();
}
