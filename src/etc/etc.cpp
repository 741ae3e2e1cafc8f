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
// Relative to the distances involved: three centres this close to one line are collinear, two
// this close are one point. Far above the rounding of the formulas (about 1e-13), far below
// any true distance of distinct centres in a generic triangle.
constexpr double KOLLINEAR = 1e-9;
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

namespace {

// Collinearity of three local points; the scale grows with the points' distance from the
// frame's origin, as their rounding does.
bool kollinear(Punkt P, Punkt Q, Punkt R) {
    const Punkt d1 = Q - P, d2 = R - P;
    const double skala = std::fmax(1.0, std::fmax(betrag(P), std::fmax(betrag(Q), betrag(R))));
    return std::fabs(kreuz(d1, d2)) <= tol::KOLLINEAR * (betrag(d1) + betrag(d2)) * skala;
}

bool gleicherOrt(Punkt P, Punkt Q) {
    const double skala = std::fmax(1.0, std::fmax(betrag(P), betrag(Q)));
    return abstand(P, Q) <= tol::KOLLINEAR * skala;
}

// Centres in one place make no line: the group needs three distinct places.
bool dreiOrte(const EtcWerte& w, const std::vector<int>& glieder) {
    Punkt orte[2];
    int n = 0;
    for (int k : glieder) {
        bool neu = true;
        for (int i = 0; i < n; ++i) neu = neu && !gleicherOrt(orte[i], w[k].p);
        if (!neu) continue;
        if (n == 2) return true;
        orte[n++] = w[k].p;
    }
    return false;
}

// The maximal groups of collinear finite centres in three or more places.
std::vector<std::vector<int>> geradenIn(const EtcWerte& w) {
    std::vector<std::vector<int>> geraden;
    std::array<std::array<bool, ETC_ANZAHL>, ETC_ANZAHL> erledigt{};
    std::array<double, ETC_ANZAHL> norm{};
    for (int i = 0; i < ETC_ANZAHL; ++i)
        norm[i] = w[i].lage == EtcLage::Endlich ? betrag(w[i].p) : NaN;
    std::vector<int> glieder;
    for (int i = 0; i < ETC_ANZAHL; ++i) {
        if (w[i].lage != EtcLage::Endlich) continue;
        for (int j = i + 1; j < ETC_ANZAHL; ++j) {
            if (w[j].lage != EtcLage::Endlich || erledigt[i][j]) continue;
            const Punkt P = w[i].p, d = w[j].p - P;
            const double laenge = betrag(d);
            const double sij = std::fmax(1.0, std::fmax(norm[i], norm[j]));
            if (laenge <= tol::KOLLINEAR * sij) continue; // one point: no direction
            glieder.clear();
            for (int k = 0; k < ETC_ANZAHL; ++k) {
                if (w[k].lage != EtcLage::Endlich) continue;
                if (k == i || k == j) {
                    glieder.push_back(k);
                    continue;
                }
                // |Pk - P| is bounded by the norms, which saves a root per test.
                const double skala = std::fmax(sij, norm[k]);
                const double grenze = tol::KOLLINEAR * (laenge + norm[k] + norm[i]) * skala;
                if (std::fabs(kreuz(d, w[k].p - P)) <= grenze) glieder.push_back(k);
            }
            if (glieder.size() < 3 || !dreiOrte(w, glieder)) continue;
            for (int x : glieder)
                for (int y : glieder) erledigt[x][y] = true;
            std::vector<int> nummern;
            for (int x : glieder) nummern.push_back(x + 1);
            geraden.push_back(std::move(nummern));
        }
    }
    return geraden;
}

bool enthaelt(const std::vector<int>& nummern, int n) {
    return std::binary_search(nummern.begin(), nummern.end(), n);
}

std::string geradenName(const std::vector<int>& nummern) {
    if (enthaelt(nummern, 2) && enthaelt(nummern, 3)) return "Euler-Gerade";
    if (enthaelt(nummern, 1) && enthaelt(nummern, 2)) return "Nagel-Gerade";
    if (enthaelt(nummern, 3) && enthaelt(nummern, 6)) return "Brocard-Achse";
    return "";
}

// All given centres are finite and collinear in w.
bool kollinearIn(const EtcWerte& w, const std::vector<int>& nummern) {
    int p = -1, q = -1;
    double weiteste = -1;
    for (int n : nummern)
        if (w[n - 1].lage != EtcLage::Endlich) return false;
    for (int x : nummern)
        for (int y : nummern) {
            const double e = abstand(w[x - 1].p, w[y - 1].p);
            if (e > weiteste) {
                weiteste = e;
                p = x;
                q = y;
            }
        }
    if (gleicherOrt(w[p - 1].p, w[q - 1].p)) return true;
    for (int n : nummern)
        if (!kollinear(w[p - 1].p, w[q - 1].p, w[n - 1].p)) return false;
    return true;
}

} // namespace

Dreieck EtcVergleichsdreieck() {
    Dreieck d;
    d.A = {0, 0};
    d.B = {7, 0};
    d.C = {2.3, 4.1};
    return d;
}

std::vector<EtcGerade> EtcGeradenSuchen(const Dreieck& d) {
    const LokaleWerte hier = lokalBerechnen(d);
    const LokaleWerte vergleich = lokalBerechnen(EtcVergleichsdreieck());
    std::vector<EtcGerade> ergebnis;
    std::vector<std::vector<int>> allgemeine;
    for (std::vector<int>& g : geradenIn(hier.werte)) {
        if (kollinearIn(vergleich.werte, g)) {
            allgemeine.push_back(g);
            ergebnis.push_back({g, geradenName(g), false});
        } else {
            ergebnis.push_back({g, "", true});
        }
    }
    // A line only this triangle has may hold lines every triangle has (the axis of an
    // isosceles triangle holds its Euler line); those are listed too.
    const std::vector<EtcGerade> nurHier = ergebnis;
    std::vector<std::vector<int>> vergleichsGeraden;
    bool vergleichsGeradenDa = false;
    for (const EtcGerade& g : nurHier) {
        if (!g.nurHier) continue;
        if (!vergleichsGeradenDa) {
            vergleichsGeraden = geradenIn(vergleich.werte);
            vergleichsGeradenDa = true;
        }
        for (const std::vector<int>& h : vergleichsGeraden) {
            std::vector<int> schnitt;
            std::set_intersection(g.nummern.begin(), g.nummern.end(), h.begin(), h.end(),
                                  std::back_inserter(schnitt));
            if (schnitt.size() < 3 ||
                std::find(allgemeine.begin(), allgemeine.end(), schnitt) != allgemeine.end())
                continue;
            allgemeine.push_back(schnitt);
            ergebnis.push_back({schnitt, geradenName(schnitt), false});
        }
    }
    return ergebnis;
}

std::vector<EtcMitte> EtcMittenSuchen(const Dreieck& d) {
    const LokaleWerte hier = lokalBerechnen(d);
    const LokaleWerte vergleich = lokalBerechnen(EtcVergleichsdreieck());
    const EtcWerte& w = hier.werte;
    const EtcWerte& v = vergleich.werte;
    auto istMitte = [](const EtcWerte& x, int m, int p, int q) {
        if (x[m].lage != EtcLage::Endlich || x[p].lage != EtcLage::Endlich ||
            x[q].lage != EtcLage::Endlich)
            return false;
        return gleicherOrt(x[m].p, mitte(x[p].p, x[q].p));
    };
    std::vector<EtcMitte> ergebnis;
    for (int p = 0; p < ETC_ANZAHL; ++p) {
        if (w[p].lage != EtcLage::Endlich) continue;
        for (int q = p + 1; q < ETC_ANZAHL; ++q) {
            if (w[q].lage != EtcLage::Endlich || gleicherOrt(w[p].p, w[q].p)) continue;
            for (int m = 0; m < ETC_ANZAHL; ++m)
                if (m != p && m != q && istMitte(w, m, p, q))
                    ergebnis.push_back({m + 1, p + 1, q + 1, !istMitte(v, m, p, q)});
        }
    }
    return ergebnis;
}

std::vector<EtcPaar> EtcIsogonalePaare(const Dreieck& d) {
    const LokaleWerte hier = lokalBerechnen(d);
    const LokaleWerte vergleich = lokalBerechnen(EtcVergleichsdreieck());
    // X(q) is the isogonal conjugate of X(p) in x.
    auto konjugiert = [](const LokaleWerte& x, int p, int q) {
        const EtcWert kw = lokalerPunkt(x.l, isogonalKonjugiert(x.l, x.bary[p]));
        return kw.lage == EtcLage::Endlich && x.werte[q].lage == EtcLage::Endlich &&
               gleicherOrt(kw.p, x.werte[q].p);
    };
    std::vector<EtcPaar> ergebnis;
    if (!hier.l.gueltig) return ergebnis;
    for (int p = 0; p < ETC_ANZAHL; ++p)
        for (int q = p; q < ETC_ANZAHL; ++q)
            if (konjugiert(hier, p, q))
                ergebnis.push_back({p + 1, q + 1, !konjugiert(vergleich, p, q)});
    return ergebnis;
}

namespace {

struct Benannt {
    const char* kurz;
    const char* text;
    Punkt Ergebnisse::*feld;
};

// The program's own named points a centre may equal.
const Benannt BENANNTE[] = {
    {"Mi", "Inkreismittelpunkt", &Ergebnisse::Mi},
    {"S", "Schwerpunkt", &Ergebnisse::S},
    {"Mu", "Umkreismittelpunkt", &Ergebnisse::Mu},
    {"H", "Höhenschnittpunkt", &Ergebnisse::H},
    {"FeuerbachM", "Mittelpunkt des Feuerbachkreises", &Ergebnisse::FeuerbachM},
    {"LemoinePunkt", "Lemoine-Punkt", &Ergebnisse::LemoinePunkt},
    {"Gergonne", "Gergonne-Punkt", &Ergebnisse::Gergonne},
    {"NagelPunkt", "Nagel-Punkt", &Ergebnisse::NagelPunkt},
    {"MittenPunkt", "Mittenpunkt", &Ergebnisse::MittenPunkt},
    {"SpiekerZ", "Spieker-Zentrum", &Ergebnisse::SpiekerZ},
    {"FeuerbachPunkt", "Feuerbach-Punkt", &Ergebnisse::FeuerbachPunkt},
    {"Fp1", "1. Fermatpunkt", &Ergebnisse::Fp1},
    {"Fp2", "2. Fermatpunkt", &Ergebnisse::Fp2},
    {"IsoDynP1", "Isodynamischer Punkt", &Ergebnisse::IsoDynP1},
    {"IsoDynP2", "Isodynamischer Punkt", &Ergebnisse::IsoDynP2},
    {"NapP1", "Napoleon-Punkt", &Ergebnisse::NapP1},
    {"NapP2", "Napoleon-Punkt", &Ergebnisse::NapP2},
    {"SchifflerPunkt", "Schiffler-Punkt", &Ergebnisse::SchifflerPunkt},
    {"ExeterPunkt", "Exeter-Punkt", &Ergebnisse::ExeterPunkt},
    {"KosinusKreis", "Mittelpunkt des Kosinus-Kreises", &Ergebnisse::KosinusKreis},
    {"LemoineKreis", "Mittelpunkt des Lemoine-Kreises", &Ergebnisse::LemoineKreis},
    {"BrocardKreis", "Mittelpunkt des Brocard-Kreises", &Ergebnisse::BrocardKreis},
    {"TaylorKreis", "Mittelpunkt des Taylor-Kreises", &Ergebnisse::TaylorKreis},
    {"ParryKreis", "Mittelpunkt des Parry-Kreises", &Ergebnisse::ParryKreis},
    {"LesterM", "Mittelpunkt des Lester-Kreises", &Ergebnisse::LesterM},
    {"IsoPeriPunkt", "Isoperimetrischer Punkt", &Ergebnisse::IsoPeriPunkt},
    {"AequiDetPunkt", "Äquidetour-Punkt", &Ergebnisse::AequiDetPunkt},
    {"ApollPunkt", "Apollonius-Punkt", &Ergebnisse::ApollPunkt},
    {"AequiParPunkt", "Äqui-Parallelen-Punkt", &Ergebnisse::AequiParPunkt},
    {"YffZentrum", "Yff-Zentrum", &Ergebnisse::YffZentrum},
    {"MorleyZ1", "Morley-Punkt", &Ergebnisse::MorleyZ1},
    {"MorleyZ2", "Morley-Punkt", &Ergebnisse::MorleyZ2},
};

double laengsteSeite(const Dreieck& d) {
    return std::fmax(abstand(d.A, d.B), std::fmax(abstand(d.B, d.C), abstand(d.C, d.A)));
}

bool gleich(const EtcWert& x, Punkt feld, const Dreieck& d) {
    if (x.lage != EtcLage::Endlich || !definiert(feld)) return false;
    const double skala = std::fmax(laengsteSeite(d), abstand(x.p, d.A));
    return abstand(x.p, feld) <= tol::KOLLINEAR * skala;
}

} // namespace

std::string PunktText(const std::string& kurz) {
    for (const Benannt& b : BENANNTE)
        if (kurz == b.kurz) return b.text;
    return "";
}

std::vector<EtcGleichheit> EtcGleichePunkte(int nummer, const Zustand& z) {
    std::vector<EtcGleichheit> ergebnis;
    if (nummer < 1 || nummer > ETC_ANZAHL || z.lauf.stand != Rechenstand::Fertig) return ergebnis;
    const EtcWert x = EtcBerechnen(z.dreieck)[nummer - 1];
    // Some of the program's points depend on the orientation (the Napoleon points change
    // places in a clockwise triangle), so the comparison triangle takes this one's.
    Zustand vergleich;
    vergleich.dreieck = EtcVergleichsdreieck();
    const Dreieck& d = z.dreieck;
    if (kreuz(d.B - d.A, d.C - d.A) < 0) std::swap(vergleich.dreieck.B, vergleich.dreieck.C);
    bool vergleichGerechnet = false;
    for (const Benannt& b : BENANNTE) {
        if (!gleich(x, z.e.*b.feld, z.dreieck)) continue;
        if (!vergleichGerechnet) {
            Rechnen(vergleich, Eingabemodus::Punkte, false);
            vergleichGerechnet = true;
        }
        const EtcWert xv = EtcBerechnen(vergleich.dreieck)[nummer - 1];
        ergebnis.push_back({b.kurz, b.text, !gleich(xv, vergleich.e.*b.feld, vergleich.dreieck)});
    }
    return ergebnis;
}
