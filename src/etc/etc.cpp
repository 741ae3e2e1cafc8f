#include "etc/etc.h"

#include "core/rahmen.h"
#include "core/toleranzen.h"
#include "pipeline/berechnen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The triangle seen from one vertex: a is the side opposite it, A its angle, and b, c, B, C
// follow in the cyclic order. A row's coordinate function reads the first barycentric of its
// centre from this; the other two come from the turned views.
struct Sicht {
    double a, b, c;
    double a2, b2, c2;
    double SA, SB, SC; // (b² + c² - a²) / 2 and cyclic: Conway's notation
    double cA, cB, cC; // cosines of the angles
    double sA, sB, sC; // sines of the angles
};

using Formel = double (*)(const Sicht&);

// sin(W + d) from sin W and cos W, for d given by its sine and cosine.
double sinPlus(double s, double c, double sd, double cd) {
    return s * cd + c * sd;
}
const double WURZEL3_HALBE = std::sqrt(3.0) / 2;
double sinPlus60(double s, double c) {
    return sinPlus(s, c, WURZEL3_HALBE, 0.5);
}
double sinMinus60(double s, double c) {
    return sinPlus(s, c, -WURZEL3_HALBE, 0.5);
}
double sinPlus30(double s, double c) {
    return sinPlus(s, c, 0.5, WURZEL3_HALBE);
}
double sinMinus30(double s, double c) {
    return sinPlus(s, c, -0.5, WURZEL3_HALBE);
}
double cos2(double c) {
    return 2 * c * c - 1;
}

// How a row gets its barycentrics: from its own function, or from one or two other rows
// through one of the encyclopedia's standard operations.
enum class Art {
    Formel,
    Isogonal,       // a² / p
    Isotomisch,     // 1 / p
    Komplement,     // the image under the homothety at X(2), ratio -1/2
    Antikomplement, // the image under the homothety at X(2), ratio -2
    Linear,         // wp P + wq Q of the normalized points, wp + wq = 1
    Fern,           // the infinite point of the line PQ
    Cevapunkt,      // 1 / (p2 q3 + p3 q2)
    Kreuzpunkt,     // p1 q1 (p2 q3 + p3 q2)
    CevaKonjugiert, // P-Ceva conjugate of Q: q1 (-q1/p1 + q2/p2 + q3/p3)
    Produkt,        // the barycentric product p1 q1
};

struct Regel {
    Art art;
    Formel f;
    int p, q;
    double wp = 0, wq = 0;
};

constexpr Regel formel(Formel f) {
    return {Art::Formel, f, 0, 0};
}
constexpr Regel isogonal(int p) {
    return {Art::Isogonal, nullptr, p, 0};
}
constexpr Regel isotomisch(int p) {
    return {Art::Isotomisch, nullptr, p, 0};
}
constexpr Regel komplement(int p) {
    return {Art::Komplement, nullptr, p, 0};
}
constexpr Regel antikomplement(int p) {
    return {Art::Antikomplement, nullptr, p, 0};
}
constexpr Regel linear(int p, double wp, int q, double wq) {
    return {Art::Linear, nullptr, p, q, wp, wq};
}
constexpr Regel spiegelung(int p, int in) {
    return linear(p, -1, in, 2);
}
constexpr Regel mitte(int p, int q) {
    return linear(p, 0.5, q, 0.5);
}
constexpr Regel fern(int p, int q) {
    return {Art::Fern, nullptr, p, q};
}
constexpr Regel cevapunkt(int p, int q) {
    return {Art::Cevapunkt, nullptr, p, q};
}
constexpr Regel kreuzpunkt(int p, int q) {
    return {Art::Kreuzpunkt, nullptr, p, q};
}
constexpr Regel cevaKonjugiert(int p, int q) {
    return {Art::CevaKonjugiert, nullptr, p, q};
}
constexpr Regel produkt(int p, int q) {
    return {Art::Produkt, nullptr, p, q};
}

struct Zeile {
    EtcZentrum zentrum;
    Regel regel;
};

// Coordinates as the encyclopedia gives them: barycentrics directly, trilinears t as a * t.
// Quotients are cleared (all three coordinates times the product of the denominators), so
// that a row is undefined only where all three vanish. A rule is kept only where its input
// never falls on a vertex: a right angle at A puts X(4), X(19), X(24), X(33), X(34) on A, and a
// rule such as the isogonal conjugate or a cevapoint learns nothing from a vertex, so the
// rows built on those carry their own formula.
// clang-format off
const Zeile ZEILEN[ETC_ANZAHL] = {
    {{1, "INCENTER", "Inkreismittelpunkt"}, formel([](const Sicht& s) { return s.a; })},
    {{2, "CENTROID", "Schwerpunkt"}, formel([](const Sicht&) { return 1.0; })},
    {{3, "CIRCUMCENTER", "Umkreismittelpunkt"}, produkt(6, 69)},
    {{4, "ORTHOCENTER", "Höhenschnittpunkt"}, formel([](const Sicht& s) { return s.SB * s.SC; })},
    {{5, "NINE-POINT CENTER", "Mittelpunkt des Feuerbachkreises"}, mitte(3, 4)},
    {{6, "SYMMEDIAN POINT", "Lemoine-Punkt"}, formel([](const Sicht& s) { return s.a2; })},
    {{7, "GERGONNE POINT", "Gergonne-Punkt"}, isotomisch(8)},
    {{8, "NAGEL POINT", "Nagel-Punkt"}, formel([](const Sicht& s) { return s.b + s.c - s.a; })},
    {{9, "MITTENPUNKT", "Mittenpunkt"}, produkt(1, 8)},
    {{10, "SPIEKER CENTER", "Spieker-Zentrum"}, komplement(1)},
    {{11, "FEUERBACH POINT", "Feuerbach-Punkt"},
     formel([](const Sicht& s) { return (s.b + s.c - s.a) * (s.b - s.c) * (s.b - s.c); })},
    {{12, "{X(1),X(5)}-HARMONIC CONJUGATE OF X(11)", ""},
     formel([](const Sicht& s) { return (s.b + s.c) * (s.b + s.c) / (s.b + s.c - s.a); })},
    {{13, "1st ISOGONIC CENTER", "1. Fermatpunkt"},
     formel([](const Sicht& s) { return s.a * sinPlus60(s.sB, s.cB) * sinPlus60(s.sC, s.cC); })},
    {{14, "2nd ISOGONIC CENTER", "2. Fermatpunkt"},
     formel([](const Sicht& s) { return s.a * sinMinus60(s.sB, s.cB) * sinMinus60(s.sC, s.cC); })},
    {{15, "1st ISODYNAMIC POINT", "1. isodynamischer Punkt"},
     formel([](const Sicht& s) { return s.a * sinPlus60(s.sA, s.cA); })},
    {{16, "2nd ISODYNAMIC POINT", "2. isodynamischer Punkt"},
     formel([](const Sicht& s) { return s.a * sinMinus60(s.sA, s.cA); })},
    {{17, "1st NAPOLEON POINT", "1. Napoleon-Punkt"},
     formel([](const Sicht& s) { return s.a * sinPlus30(s.sB, s.cB) * sinPlus30(s.sC, s.cC); })},
    {{18, "2nd NAPOLEON POINT", "2. Napoleon-Punkt"},
     formel([](const Sicht& s) { return s.a * sinMinus30(s.sB, s.cB) * sinMinus30(s.sC, s.cC); })},
    {{19, "CLAWSON POINT", "Clawson-Punkt"}, produkt(1, 4)},
    {{20, "DE LONGCHAMPS POINT", "de-Longchamps-Punkt"}, spiegelung(4, 3)},
    {{21, "SCHIFFLER POINT", "Schiffler-Punkt"},
     formel([](const Sicht& s) { return s.a * (s.cC + s.cA) * (s.cA + s.cB); })},
    {{22, "EXETER POINT", "Exeter-Punkt"},
     formel([](const Sicht& s) { return s.a2 * (s.b2 * s.b2 + s.c2 * s.c2 - s.a2 * s.a2); })},
    {{23, "FAR-OUT POINT", ""},
     formel([](const Sicht& s) { return s.a2 * (s.b2 * s.b2 + s.c2 * s.c2 - s.a2 * s.a2 - s.b2 * s.c2); })},
    {{24, "PERSPECTOR OF ABC AND ORTHIC-OF-ORTHIC TRIANGLE", ""},
     formel([](const Sicht& s) { return s.a * cos2(s.cA) * s.cB * s.cC; })},
    {{25, "HOMOTHETIC CENTER OF ORTHIC AND TANGENTIAL TRIANGLES", ""}, produkt(6, 4)},
    {{26, "CIRCUMCENTER OF THE TANGENTIAL TRIANGLE", ""},
     formel([](const Sicht& s) {
         return s.a2 * (s.b2 * cos2(s.cB) + s.c2 * cos2(s.cC) - s.a2 * cos2(s.cA));
     })},
    {{27, "CEVAPOINT OF ORTHOCENTER AND CLAWSON CENTER", ""},
     formel([](const Sicht& s) { return (s.c + s.a) * (s.a + s.b) * s.SB * s.SC; })},
    {{28, "CEVAPOINT OF X(19) AND X(25)", ""},
     formel([](const Sicht& s) { return s.a * (s.c + s.a) * (s.a + s.b) * s.SB * s.SC; })},
    {{29, "CEVAPOINT OF INCENTER AND ORTHOCENTER", ""}, cevapunkt(1, 4)},
    {{30, "EULER INFINITY POINT", ""}, fern(3, 4)},
    {{31, "2nd POWER POINT", ""}, produkt(1, 6)},
    {{32, "3rd POWER POINT", ""}, produkt(6, 6)},
    {{33, "PERSPECTOR OF THE ORTHIC AND INTANGENTS TRIANGLES", ""},
     formel([](const Sicht& s) { return s.a * (1 + s.cA) * s.cB * s.cC; })},
    {{34, "X(4)-BETH CONJUGATE OF X(4)", ""},
     formel([](const Sicht& s) { return s.a * (s.cA - 1) * s.cB * s.cC; })},
    {{35, "{X(1),X(3)}-HARMONIC CONJUGATE OF X(36)", ""},
     formel([](const Sicht& s) { return s.a * (1 + 2 * s.cA); })},
    {{36, "INVERSE-IN-CIRCUMCIRCLE OF INCENTER", ""},
     formel([](const Sicht& s) { return s.a * (1 - 2 * s.cA); })},
    {{37, "CROSSPOINT OF INCENTER AND CENTROID", ""}, kreuzpunkt(1, 2)},
    {{38, "CROSSPOINT OF INCENTER AND X(75)", ""}, kreuzpunkt(1, 75)},
    {{39, "BROCARD MIDPOINT", "Brocard-Mittelpunkt"},
     formel([](const Sicht& s) { return s.a2 * (s.b2 + s.c2); })},
    {{40, "BEVAN POINT", "Bevan-Punkt"}, spiegelung(1, 3)},
    {{41, "X(6)-CEVA CONJUGATE OF X(31)", ""}, cevaKonjugiert(6, 31)},
    {{42, "CROSSPOINT OF INCENTER AND SYMMEDIAN POINT", ""}, kreuzpunkt(1, 6)},
    {{43, "X(6)-CEVA CONJUGATE OF X(1)", ""}, cevaKonjugiert(6, 1)},
    {{44, "{X(1),X(9)}-HARMONIC CONJUGATE OF X(45)", ""}, formel([](const Sicht& s) { return s.a * (s.b + s.c - 2 * s.a); })},
    {{45, "{X(1),X(9)}-HARMONIC CONJUGATE OF X(44)", ""}, formel([](const Sicht& s) { return s.a * (2 * s.b + 2 * s.c - s.a); })},
    {{46, "X(4)-CEVA CONJUGATE OF X(1)", ""},
     formel([](const Sicht& s) { return s.a * (s.cB + s.cC - s.cA); })},
    {{47, "X(110)-BETH CONJUGATE OF X(34)", ""}, formel([](const Sicht& s) { return s.a * cos2(s.cA); })},
    {{48, "CROSSPOINT OF X(1) AND X(63)", ""}, kreuzpunkt(1, 63)},
    {{49, "CENTER OF SINE-TRIPLE-ANGLE CIRCLE", ""},
     formel([](const Sicht& s) { return s.a * s.cA * (4 * s.cA * s.cA - 3); })},
    // sin 3A through the cosine, which the equilateral triangle makes exactly 1/2.
    {{50, "X(50) (TRILINEARS sin 3A : sin 3B : sin 3C)", ""},
     formel([](const Sicht& s) { return s.a * s.sA * (4 * s.cA * s.cA - 1); })},
    {{51, "CENTROID OF ORTHIC TRIANGLE", ""}, produkt(6, 5)},
    // The orthocentre of any triangle lies at 3 G - 2 O; the orthic triangle's circumcentre is X(5).
    {{52, "ORTHOCENTER OF ORTHIC TRIANGLE", ""}, linear(51, 3, 5, -2)},
    {{53, "SYMMEDIAN POINT OF ORTHIC TRIANGLE", ""}, produkt(4, 5)},
    {{54, "KOSNITA POINT", "Kosnita-Punkt"}, isogonal(5)},
    {{55, "INTERNAL CENTER OF SIMILITUDE OF CIRCUMCIRCLE AND INCIRCLE", ""}, produkt(6, 8)},
    {{56, "EXTERNAL CENTER OF SIMILITUDE OF CIRCUMCIRCLE AND INCIRCLE", ""}, produkt(6, 7)},
    {{57, "ISOGONAL CONJUGATE OF X(9)", ""}, isogonal(9)},
    {{58, "ISOGONAL CONJUGATE OF X(10)", ""}, isogonal(10)},
    {{59, "ISOGONAL CONJUGATE OF X(11)", ""}, isogonal(11)},
    {{60, "ISOGONAL CONJUGATE OF X(12)", ""}, isogonal(12)},
    {{61, "ISOGONAL CONJUGATE OF X(17)", ""},
     formel([](const Sicht& s) { return s.a * sinPlus30(s.sA, s.cA); })},
    {{62, "ISOGONAL CONJUGATE OF X(18)", ""},
     formel([](const Sicht& s) { return s.a * sinMinus30(s.sA, s.cA); })},
    {{63, "ISOGONAL CONJUGATE OF X(19)", ""}, formel([](const Sicht& s) { return s.a * s.SA; })},
    {{64, "ISOGONAL CONJUGATE OF X(20)", ""}, isogonal(20)},
    {{65, "ORTHOCENTER OF THE INTOUCH TRIANGLE", ""}, produkt(10, 57)},
    {{66, "ISOGONAL CONJUGATE OF X(22)", ""}, isogonal(22)},
    {{67, "ISOGONAL CONJUGATE OF X(23)", ""}, isogonal(23)},
    {{68, "PRASOLOV POINT", ""},
     formel([](const Sicht& s) { return s.a * s.cA * cos2(s.cB) * cos2(s.cC); })},
    {{69, "SYMMEDIAN POINT OF ANTICOMPLEMENTARY TRIANGLE", ""}, formel([](const Sicht& s) { return s.SA; })},
    {{70, "ISOGONAL CONJUGATE OF X(26)", ""}, isogonal(26)},
    {{71, "ISOGONAL CONJUGATE OF X(27)", ""},
     formel([](const Sicht& s) { return s.a2 * (s.b + s.c) * s.SA; })},
    {{72, "ISOGONAL CONJUGATE OF X(28)", ""},
     formel([](const Sicht& s) { return s.a * (s.b + s.c) * s.SA; })},
    {{73, "ISOGONAL CONJUGATE OF X(29)", ""},
     formel([](const Sicht& s) {
         return s.a2 * (s.b + s.c) * s.SA * (s.c + s.a - s.b) * (s.a + s.b - s.c);
     })},
    {{74, "ISOGONAL CONJUGATE OF EULER INFINITY POINT", ""}, isogonal(30)},
    {{75, "ISOTOMIC CONJUGATE OF INCENTER", ""}, isotomisch(1)},
    {{76, "3rd BROCARD POINT", "3. Brocard-Punkt"}, isotomisch(6)},
    {{77, "ISOGONAL CONJUGATE OF X(33)", ""},
     formel([](const Sicht& s) { return s.a * s.cA * (1 + s.cB) * (1 + s.cC); })},
    {{78, "ISOGONAL CONJUGATE OF X(34)", ""},
     formel([](const Sicht& s) { return s.a * s.cA * (1 - s.cB) * (1 - s.cC); })},
    {{79, "ISOGONAL CONJUGATE OF X(35)", ""}, isogonal(35)},
    {{80, "REFLECTION OF INCENTER IN FEUERBACH POINT", ""}, isogonal(36)},
    {{81, "CEVAPOINT OF INCENTER AND SYMMEDIAN POINT", ""}, cevapunkt(1, 6)},
    {{82, "ISOGONAL CONJUGATE OF X(38)", ""}, isogonal(38)},
    {{83, "ISOGONAL CONJUGATE OF X(39)", ""}, isogonal(39)},
    {{84, "ISOGONAL CONJUGATE OF X(40)", ""}, isogonal(40)},
    {{85, "ISOTOMIC CONJUGATE OF X(9)", ""}, isotomisch(9)},
    {{86, "CEVAPOINT OF CENTROID AND INCENTER", ""}, cevapunkt(2, 1)},
    {{87, "ISOGONAL CONJUGATE OF X(43)", ""}, isogonal(43)},
    {{88, "ISOGONAL CONJUGATE OF X(44)", ""}, isogonal(44)},
    {{89, "ISOGONAL CONJUGATE OF X(45)", ""}, isogonal(45)},
    {{90, "ISOGONAL CONJUGATE OF X(46)", ""},
     formel([](const Sicht& s) { return s.a * (s.cC + s.cA - s.cB) * (s.cA + s.cB - s.cC); })},
    {{91, "ISOGONAL CONJUGATE OF X(47)", ""}, isogonal(47)},
    {{92, "CEVAPOINT OF INCENTER AND CLAWSON CENTER", ""}, cevapunkt(1, 19)},
    {{93, "ISOGONAL CONJUGATE OF X(49)", ""}, isogonal(49)},
    {{94, "ISOGONAL CONJUGATE OF X(50)", ""}, isogonal(50)},
    {{95, "CEVAPOINT OF CENTROID AND CIRCUMCENTER", ""}, cevapunkt(2, 3)},
    {{96, "ISOGONAL CONJUGATE OF X(52)", ""}, isogonal(52)},
    {{97, "ISOGONAL CONJUGATE OF X(53)", ""},
     formel([](const Sicht& s) {
         const double S2 = s.SA * s.SB + s.SB * s.SC + s.SC * s.SA;
         return s.a2 * s.SA * (S2 + s.SC * s.SA) * (S2 + s.SA * s.SB);
     })},
    {{98, "TARRY POINT", "Tarry-Punkt"},
     formel([](const Sicht& s) {
         return (s.c2 * s.c2 + s.a2 * s.a2 - s.b2 * (s.c2 + s.a2)) *
                (s.a2 * s.a2 + s.b2 * s.b2 - s.c2 * (s.a2 + s.b2));
     })},
    {{99, "STEINER POINT", "Steiner-Punkt"},
     formel([](const Sicht& s) { return (s.c2 - s.a2) * (s.a2 - s.b2); })},
    {{100, "ANTICOMPLEMENT OF FEUERBACH POINT", ""}, antikomplement(11)},
};
// clang-format on

} // namespace

namespace {

// Tolerances of the centres and their relations, relative to the triangle's size (the local
// frame makes its longest side about 1).
namespace tol {
// Relative to the sum of the barycentrics' magnitudes: a sum this small is rounding of 0, and
// the centre lies at infinity.
constexpr double UNENDLICH = 1e-12;
// In an equilateral triangle every defined centre is the centroid: barycentrics that differ by
// more than this share are rounding noise of a centre the triangle does not allow.
constexpr double GLEICHSEITIG = 1e-6;
} // namespace tol

struct Bary {
    double u = NaN, v = NaN, w = NaN;
    double summe() const { return u + v + w; }
    double betrag() const { return std::fabs(u) + std::fabs(v) + std::fabs(w); }
    bool endlich() const { return std::isfinite(u) && std::isfinite(v) && std::isfinite(w); }
};

Bary mal(double k, const Bary& p) {
    return {k * p.u, k * p.v, k * p.w};
}
Bary plus(const Bary& p, const Bary& q) {
    return {p.u + q.u, p.v + q.v, p.w + q.w};
}

// The triangle in its local frame, A at the origin, which keeps 1e-200 and 1e+200 triangles in
// range.
struct Lokal {
    Rahmen r;
    Punkt B, C;
    Sicht sicht[3];
    bool gleichseitig = false;
    bool gueltig = false;
};

Lokal lokal(const Dreieck& d) {
    Lokal l;
    l.r = Rahmen::VonEcken(d.A, d.B, d.C);
    l.B = l.r.lokal(d.B);
    l.C = l.r.lokal(d.C);
    double s[3] = {abstand(l.B, l.C), betrag(l.C), betrag(l.B)};
    const double umlauf = kreuz(l.B, l.C);
    const double F = std::fabs(umlauf); // twice the area
    if (Flach(umlauf, std::fmax(s[0], std::fmax(s[1], s[2])))) return l;
    // Sides equal up to rounding are made equal, so that isosceles and equilateral triangles
    // typed with rounded coordinates give exact zeros where the formulas expect them.
    auto gleich = [](double x, double y) {
        return std::fabs(x - y) <= toleranz::GLEICHE_LAENGE * std::fmax(x, y);
    };
    // Three at once: pair by pair, the third averaging would part the first two again.
    if (gleich(s[0], s[1]) && gleich(s[1], s[2]) && gleich(s[2], s[0])) {
        s[0] = s[1] = s[2] = (s[0] + s[1] + s[2]) / 3;
    } else {
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3;
            if (gleich(s[i], s[j])) s[i] = s[j] = (s[i] + s[j]) / 2;
        }
    }
    l.gleichseitig = s[0] == s[1] && s[1] == s[2];
    double cosW[3], sinW[3];
    for (int i = 0; i < 3; ++i) {
        const double a = s[i], b = s[(i + 1) % 3], c = s[(i + 2) % 3];
        cosW[i] = (b * b + c * c - a * a) / (2 * b * c);
        // Exact 60 degrees in the equilateral triangle, so that sin(A - 60°) is exactly 0.
        sinW[i] = l.gleichseitig ? WURZEL3_HALBE : F / (b * c);
    }
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, n = (i + 2) % 3;
        Sicht& v = l.sicht[i];
        v.a = s[i];
        v.b = s[j];
        v.c = s[n];
        v.a2 = v.a * v.a;
        v.b2 = v.b * v.b;
        v.c2 = v.c * v.c;
        v.SA = (v.b2 + v.c2 - v.a2) / 2;
        v.SB = (v.c2 + v.a2 - v.b2) / 2;
        v.SC = (v.a2 + v.b2 - v.c2) / 2;
        v.cA = cosW[i];
        v.cB = cosW[j];
        v.cC = cosW[n];
        v.sA = sinW[i];
        v.sB = sinW[j];
        v.sC = sinW[n];
    }
    l.gueltig = true;
    return l;
}

// Each coordinate from the turned views: f(a, b, c) : f(b, c, a) : f(c, a, b).
Bary zyklisch(const Lokal& l, Formel f) {
    return {f(l.sicht[0]), f(l.sicht[1]), f(l.sicht[2])};
}

// Written without divisions (times p q r), so that a point on a side line goes to the opposite
// vertex and only a vertex has no conjugate.
Bary isogonalKonjugiert(const Lokal& l, const Bary& p) {
    return {l.sicht[0].a2 * p.v * p.w, l.sicht[1].a2 * p.w * p.u, l.sicht[2].a2 * p.u * p.v};
}

class Rechner {
  public:
    explicit Rechner(const Lokal& l) : l(l) {}

    const Bary& bary(int n) {
        if (!fertig[n - 1]) {
            werte[n - 1] = berechne(ZEILEN[n - 1].regel);
            fertig[n - 1] = true;
        }
        return werte[n - 1];
    }

  private:
    const Lokal& l;
    std::array<Bary, ETC_ANZAHL> werte{};
    std::array<bool, ETC_ANZAHL> fertig{};

    Bary berechne(const Regel& r) {
        switch (r.art) {
        case Art::Formel:
            return zyklisch(l, r.f);
        case Art::Isogonal:
            return isogonalKonjugiert(l, bary(r.p));
        case Art::Isotomisch: {
            const Bary p = bary(r.p);
            return {p.v * p.w, p.w * p.u, p.u * p.v};
        }
        case Art::Komplement: {
            const Bary p = bary(r.p);
            return {p.v + p.w, p.w + p.u, p.u + p.v};
        }
        case Art::Antikomplement: {
            const Bary p = bary(r.p);
            return {p.v + p.w - p.u, p.w + p.u - p.v, p.u + p.v - p.w};
        }
        case Art::Linear: {
            // wp P / sP + wq Q / sQ, times sP sQ so that it stays homogeneous.
            const Bary p = bary(r.p), q = bary(r.q);
            return plus(mal(r.wp * q.summe(), p), mal(r.wq * p.summe(), q));
        }
        case Art::Fern: {
            const Bary p = bary(r.p), q = bary(r.q);
            return plus(mal(q.summe(), p), mal(-p.summe(), q));
        }
        case Art::Cevapunkt: {
            const Bary p = bary(r.p), q = bary(r.q);
            const double du = p.v * q.w + p.w * q.v, dv = p.w * q.u + p.u * q.w,
                         dw = p.u * q.v + p.v * q.u;
            return {dv * dw, dw * du, du * dv};
        }
        case Art::Kreuzpunkt: {
            const Bary p = bary(r.p), q = bary(r.q);
            return {p.u * q.u * (p.v * q.w + p.w * q.v), p.v * q.v * (p.w * q.u + p.u * q.w),
                    p.w * q.w * (p.u * q.v + p.v * q.u)};
        }
        case Art::CevaKonjugiert: {
            // Times p1 p2 p3, which keeps it free of divisions.
            const Bary p = bary(r.p), q = bary(r.q);
            const double eu = q.u * p.v * p.w, ev = q.v * p.w * p.u, ew = q.w * p.u * p.v;
            return {q.u * (-eu + ev + ew), q.v * (eu - ev + ew), q.w * (eu + ev - ew)};
        }
        case Art::Produkt: {
            const Bary p = bary(r.p), q = bary(r.q);
            return {p.u * q.u, p.v * q.v, p.w * q.w};
        }
        }
        return {};
    }
};

// A centre in the local frame.
EtcWert lokalerPunkt(const Lokal& l, const Bary& p) {
    const double m = p.betrag();
    if (!p.endlich() || !(m > 0)) return {};
    if (l.gleichseitig) {
        const double hoch = std::fmax(p.u, std::fmax(p.v, p.w));
        const double tief = std::fmin(p.u, std::fmin(p.v, p.w));
        if (hoch - tief > tol::GLEICHSEITIG * m) return {};
    }
    const double s = p.summe();
    if (std::fabs(s) <= tol::UNENDLICH * m) return {EtcLage::Unendlich, {}};
    const Punkt q = (p.v / s) * l.B + (p.w / s) * l.C;
    if (!definiert(q)) return {};
    return {EtcLage::Endlich, q};
}

// All centres in the local frame, and their barycentrics.
struct LokaleWerte {
    Lokal l;
    std::array<Bary, ETC_ANZAHL> bary{};
    EtcWerte werte{};
};

LokaleWerte lokalBerechnen(const Dreieck& d) {
    LokaleWerte w;
    w.l = lokal(d);
    if (!w.l.gueltig) return w;
    Rechner r(w.l);
    for (int n = 1; n <= ETC_ANZAHL; ++n) {
        w.bary[n - 1] = r.bary(n);
        w.werte[n - 1] = lokalerPunkt(w.l, w.bary[n - 1]);
    }
    return w;
}

} // namespace

const std::array<EtcZentrum, ETC_ANZAHL>& EtcZentren() {
    static const std::array<EtcZentrum, ETC_ANZAHL> zeilen = [] {
        std::array<EtcZentrum, ETC_ANZAHL> a{};
        for (int i = 0; i < ETC_ANZAHL; ++i) a[i] = ZEILEN[i].zentrum;
        return a;
    }();
    return zeilen;
}

EtcWerte EtcBerechnen(const Dreieck& d) {
    LokaleWerte w = lokalBerechnen(d);
    for (EtcWert& x : w.werte)
        if (x.lage == EtcLage::Endlich) {
            x.p = w.l.r.ort(x.p);
            if (!definiert(x.p)) x = {};
        }
    return w.werte;
}
