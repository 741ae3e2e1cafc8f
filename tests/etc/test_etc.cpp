/*
 * Tests the table of triangle centres X(1) to X(ETC_ANZAHL). It covers the positions EtcBerechnen
 * gives and their kinds (finite, at infinity, undefined), the relation searches EtcGeradenSuchen,
 * EtcMittenSuchen, EtcIsogonalePaare and EtcGleichePunkte, and the etc subcommand of the command
 * line. Centres the program also keeps in Ergebnisse are compared with those fields directly.
 * Other centres are rebuilt from their geometric definitions by the small constructions at the
 * top, or checked through properties such as lying on the circumcircle or forming harmonic,
 * isogonal and isotomic pairs. The command line is run as a child process, and both its text and
 * its exit status are checked.
 */
#include "etc/etc.h"
#include "test_hilfen.h"
#include "testdreiecke.h"

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Row n of the table sits at index n - 1; X returns its position whatever its kind, so callers
// check endlich first where it matters.
Punkt X(const EtcWerte& w, int n) {
    return w[n - 1].p;
}

// True only for a finite position; rows at infinity and undefined rows both give false.
bool endlich(const EtcWerte& w, int n) {
    return w[n - 1].lage == EtcLage::Endlich;
}

// ---- independent constructions, written from the geometric definitions ----

Punkt schnitt(Punkt P, Punkt u, Punkt Q, Punkt v) {
    // Intersects P + t·u with Q + s·v using t = kreuz(Q - P, v) / kreuz(u, v). Example: P = (0,0),
    // u = (1,0), Q = (2,-1), v = (0,1) gives d = 1, t = 2 and the point (2,0).
    const double d = kreuz(u, v);
    // The parallel test is relative to the lengths of u and v, so it behaves the same at any
    // scale; parallel lines yield the undefined point.
    if (std::fabs(d) <= 1e-12 * betrag(u) * betrag(v)) return undefinierterPunkt();
    return P + (kreuz(Q - P, v) / d) * u;
}

// Orthogonal projection of P onto the line through Q and R; Q and R must differ, or r·r is zero.
Punkt fusspunkt(Punkt P, Punkt Q, Punkt R) {
    const Punkt r = R - Q;
    return Q + (skalar(P - Q, r) / skalar(r, r)) * r;
}

Punkt hoehenschnitt(Punkt P, Punkt Q, Punkt R) {
    // Uses H = A + B + C - 2·O, with O the circumcentre, instead of intersecting two altitudes.
    return P + Q + R - 2 * umkreismitte(P, Q, R);
}

Punkt schwerpunkt(Punkt P, Punkt Q, Punkt R) {
    return (P + Q + R) / 3;
}

// Weighted by the squares of the opposite sides.
Punkt symmedianpunkt(Punkt P, Punkt Q, Punkt R) {
    // p, q and r are the squared sides opposite P, Q and R, so the result is the barycentric point
    // a² : b² : c².
    const double p = skalar(Q - R, Q - R), q = skalar(R - P, R - P), r = skalar(P - Q, P - Q);
    return (p * P + q * Q + r * R) / (p + q + r);
}

Punkt inverse(Punkt P, Punkt M, double radius) {
    const Punkt d = P - M;
    // Inversion in the circle (M, radius): the image lies on the ray from M at distance radius² /
    // |P - M|. Example: M = (0,0), radius 2, P = (1,0) gives (4,0).
    return M + (radius * radius / skalar(d, d)) * d;
}

// The harmonic conjugate of P with respect to U and V.
Punkt harmonisch(Punkt P, Punkt U, Punkt V) {
    const Punkt d = V - U;
    // t is the position of P's projection on the segment from U to V, 0 at U and 1 at V; the
    // conjugate sits at t / (2t - 1).
    const double t = skalar(P - U, d) / skalar(d, d);
    // Example: t = 1/3 gives -1, one length UV beyond U. U and V map to themselves, while the
    // midpoint (t = 1/2) divides by zero because its conjugate lies at infinity.
    return U + (t / (2 * t - 1)) * d;
}

Punkt spiegeln(Punkt P, Punkt Z) {
    // Point reflection of P through Z.
    return 2 * Z - P;
}

// The three vertices of a derived triangle, in the order that corresponds to A, B and C.
struct Ecken {
    Punkt A, B, C;
};

Ecken hoehenfusspunkte(const Dreieck& d) {
    // The foot of each altitude: from A onto BC, from B onto CA, from C onto AB.
    return {fusspunkt(d.A, d.B, d.C), fusspunkt(d.B, d.C, d.A), fusspunkt(d.C, d.A, d.B)};
}

Ecken beruehrpunkteInkreis(const Dreieck& d) {
    // The incircle touches BC at distance s - b from B, CA at s - c from C and AB at s - a from A;
    // auf steps that length along the side. Example: a = 5, b = 4, c = 3 gives s = 6, so the point
    // on BC lies two fifths of the way from B to C.
    const double s = (d.a + d.b + d.c) / 2;
    auto auf = [](Punkt P, Punkt Q, double l, double gesamt) { return P + (l / gesamt) * (Q - P); };
    return {auf(d.B, d.C, s - d.b, d.a), auf(d.C, d.A, s - d.c, d.b), auf(d.A, d.B, s - d.a, d.c)};
}

// The perspector of the orthic triangle's own orthic triangle with ABC.
Punkt perspektorOrthischOrthisch(const Dreieck& d) {
    // Two lines suffice. One runs from A to the foot of h.A on h.B h.C, the other from B to the
    // foot of h.B on h.C h.A, and they meet at the perspector.
    const Ecken h = hoehenfusspunkte(d);
    const Punkt a2 = fusspunkt(h.A, h.B, h.C), b2 = fusspunkt(h.B, h.C, h.A);
    return schnitt(d.A, a2 - d.A, d.B, b2 - d.B);
}

Punkt ausBaryzentrisch(const Dreieck& d, double u, double v, double w) {
    // The weights are divided by their sum, so any multiple of them works, but the sum must not be
    // zero.
    return (u * d.A + v * d.B + w * d.C) / (u + v + w);
}

// One centre: its ETC number, a German description used in trace messages, and a function that
// builds the expected point from a computed Zustand.
struct Definition {
    int nummer;
    const char* wie;
    std::function<Punkt(const Zustand&)> bau;
};

// The centres the program does not compute, each from its definition.
const std::vector<Definition>& definitionen() {
    // A function-local static, so the list is built on the first call and returned by reference.
    // The Ergebnisse fields (Mi, Mu, Ru, Ri and so on) serve only as inputs to each construction.
    static const std::vector<Definition> d = {
        {12, "harmonisch zu X(11) bezüglich X(1), X(5)",
         [](const Zustand& z) { return harmonisch(z.e.FeuerbachPunkt, z.e.Mi, z.e.FeuerbachM); }},
        {20, "H an Mu gespiegelt", [](const Zustand& z) { return spiegeln(z.e.H, z.e.Mu); }},
        {23, "S am Umkreis invertiert",
         [](const Zustand& z) { return inverse(z.e.S, z.e.Mu, z.e.Ru); }},
        {24, "Perspektor mit dem Höhenfußpunktdreieck des Höhenfußpunktdreiecks",
         [](const Zustand& z) { return perspektorOrthischOrthisch(z.dreieck); }},
        {25, "Ähnlichkeitszentrum von Höhenfußpunkt- und Tangentialdreieck",
         [](const Zustand& z) {
             // The orthic and tangential triangles are homothetic, so joining two pairs of
             // corresponding vertices locates their centre.
             const Ecken h = hoehenfusspunkte(z.dreieck);
             return schnitt(h.A, z.e.TangA - h.A, h.B, z.e.TangB - h.B);
         }},
        {26, "Umkreismitte des Tangentialdreiecks",
         [](const Zustand& z) { return umkreismitte(z.e.TangA, z.e.TangB, z.e.TangC); }},
        {35, "harmonisch zu X(36) bezüglich X(1), X(3)",
         [](const Zustand& z) {
             // X(36) is rebuilt here as the inverse of the incentre, then conjugated harmonically
             // with respect to X(1) and X(3).
             return harmonisch(inverse(z.e.Mi, z.e.Mu, z.e.Ru), z.e.Mi, z.e.Mu);
         }},
        {36, "Mi am Umkreis invertiert",
         [](const Zustand& z) { return inverse(z.e.Mi, z.e.Mu, z.e.Ru); }},
        {39, "Mitte der Brocard-Punkte",
         [](const Zustand& z) { return mitte(z.e.BrocPre, z.e.BrocPli); }},
        {40, "Umkreismitte der Ankreismitten",
         [](const Zustand& z) { return umkreismitte(z.e.AnKa, z.e.AnKb, z.e.Ankc); }},
        {51, "Schwerpunkt des Höhenfußpunktdreiecks",
         [](const Zustand& z) {
             const Ecken h = hoehenfusspunkte(z.dreieck);
             return schwerpunkt(h.A, h.B, h.C);
         }},
        {52, "Höhenschnittpunkt des Höhenfußpunktdreiecks",
         [](const Zustand& z) {
             const Ecken h = hoehenfusspunkte(z.dreieck);
             return hoehenschnitt(h.A, h.B, h.C);
         }},
        {53, "Lemoine-Punkt des Höhenfußpunktdreiecks",
         [](const Zustand& z) {
             const Ecken h = hoehenfusspunkte(z.dreieck);
             return symmedianpunkt(h.A, h.B, h.C);
         }},
        {55, "inneres Ähnlichkeitszentrum von Umkreis und Inkreis",
         [](const Zustand& z) { return (z.e.Ru * z.e.Mi + z.e.Ri * z.e.Mu) / (z.e.Ru + z.e.Ri); }},
        {56, "äußeres Ähnlichkeitszentrum von Umkreis und Inkreis",
         [](const Zustand& z) { return (z.e.Ru * z.e.Mi - z.e.Ri * z.e.Mu) / (z.e.Ru - z.e.Ri); }},
        {65, "Höhenschnittpunkt des Berührpunktdreiecks",
         [](const Zustand& z) {
             // The contact triangle's vertices are the points where the incircle touches the
             // sides.
             const Ecken t = beruehrpunkteInkreis(z.dreieck);
             return hoehenschnitt(t.A, t.B, t.C);
         }},
        {68, "baryzentrisch tan 2A : tan 2B : tan 2C",
         [](const Zustand& z) {
             const Dreieck& d = z.dreieck;
             // The angles are in degrees and are converted by rad. The tangents may be negative,
             // because ausBaryzentrisch only divides by their sum.
             return ausBaryzentrisch(d, std::tan(2 * rad(d.alpha)), std::tan(2 * rad(d.beta)),
                                     std::tan(2 * rad(d.gamma)));
         }},
        {69, "Lemoine-Punkt des Antimittendreiecks",
         [](const Zustand& z) {
             const Dreieck& d = z.dreieck;
             // The antimedial triangle, with vertices B + C - A and so on; each vertex of ABC is
             // the midpoint of one of its sides.
             return symmedianpunkt(d.B + d.C - d.A, d.C + d.A - d.B, d.A + d.B - d.C);
         }},
        {80, "Mi am Feuerbach-Punkt gespiegelt",
         [](const Zustand& z) { return spiegeln(z.e.Mi, z.e.FeuerbachPunkt); }},
        {100, "Antikomplement des Feuerbach-Punkts",
         [](const Zustand& z) {
             const Dreieck& d = z.dreieck;
             // The anticomplement A + B + C - 2P is P mapped by the homothety at the centroid with
             // factor -2.
             return d.A + d.B + d.C - 2 * z.e.FeuerbachPunkt;
         }},
    };
    return d;
}

// Checks the table itself. Row n - 1 must carry number n and a non-empty English name that no
// other row repeats, and listed rows must carry the German spelling the program shows.
TEST(EtcTabelle, ZeilenFolgenDenNummernUndTragenNamen) {
    const auto& zeilen = EtcZentren();
    std::set<std::string> namen;
    for (int n = 1; n <= ETC_ANZAHL; ++n) {
        EXPECT_EQ(zeilen[n - 1].nummer, n);
        EXPECT_NE(std::string(zeilen[n - 1].name), "") << n;
        // set::insert returns false for a name already seen, which marks it as a duplicate.
        EXPECT_TRUE(namen.insert(zeilen[n - 1].name).second) << "doppelt: " << n;
    }
    // The program's own spellings.
    const std::pair<int, const char*> deutsch[] = {
        {1, "Inkreismittelpunkt"}, {2, "Schwerpunkt"},     {3, "Umkreismittelpunkt"},
        {4, "Höhenschnittpunkt"},  {6, "Lemoine-Punkt"},   {7, "Gergonne-Punkt"},
        {8, "Nagel-Punkt"},        {9, "Mittenpunkt"},     {10, "Spieker-Zentrum"},
        {11, "Feuerbach-Punkt"},   {13, "1. Fermatpunkt"}, {14, "2. Fermatpunkt"},
        {21, "Schiffler-Punkt"},   {22, "Exeter-Punkt"},   {20, "de-Longchamps-Punkt"},
    };
    for (const auto& [n, text] : deutsch) EXPECT_STREQ(zeilen[n - 1].deutsch, text) << n;
    // Row 20 also has its English name checked, at index 19.
    EXPECT_STREQ(zeilen[19].name, "DE LONGCHAMPS POINT");
}

// Every centre the program computes itself, on every test triangle in both orientations. The
// program's isodynamic and Napoleon points are a pair each, whose order follows the orientation.
TEST(EtcUebereinstimmung, GleichDenPunktenDesProgramms) {
    // One expected equality: an ETC number, a label for messages, and the Ergebnisse members, any
    // one of which must match.
    struct Fall {
        int nummer;
        const char* feld;
        std::vector<Punkt Ergebnisse::*> felder; // equal to one of them
    };
    const Fall faelle[] = {
        {1, "Mi", {&Ergebnisse::Mi}},
        {2, "S", {&Ergebnisse::S}},
        {3, "Mu", {&Ergebnisse::Mu}},
        {4, "H", {&Ergebnisse::H}},
        {5, "FeuerbachM", {&Ergebnisse::FeuerbachM}},
        {6, "LemoinePunkt", {&Ergebnisse::LemoinePunkt}},
        {6, "KosinusKreis", {&Ergebnisse::KosinusKreis}},
        {7, "Gergonne", {&Ergebnisse::Gergonne}},
        {8, "NagelPunkt", {&Ergebnisse::NagelPunkt}},
        {9, "MittenPunkt", {&Ergebnisse::MittenPunkt}},
        {10, "SpiekerZ", {&Ergebnisse::SpiekerZ}},
        {11, "FeuerbachPunkt", {&Ergebnisse::FeuerbachPunkt}},
        {13, "Fp1", {&Ergebnisse::Fp1}},
        {14, "Fp2", {&Ergebnisse::Fp2}},
        {15, "IsoDynP1/2", {&Ergebnisse::IsoDynP1, &Ergebnisse::IsoDynP2}},
        {16, "IsoDynP1/2", {&Ergebnisse::IsoDynP1, &Ergebnisse::IsoDynP2}},
        {17, "NapP1/2", {&Ergebnisse::NapP1, &Ergebnisse::NapP2}},
        {18, "NapP1/2", {&Ergebnisse::NapP1, &Ergebnisse::NapP2}},
        {21, "SchifflerPunkt", {&Ergebnisse::SchifflerPunkt}},
        {22, "ExeterPunkt", {&Ergebnisse::ExeterPunkt}},
    };
    for (const Dreiecksfall& f : dreiecksfaelle()) {
        const EtcWerte w = EtcBerechnen(f.z.dreieck);
        // Cases whose name contains "gleich" are exempt from the rule that the program must define
        // the point.
        const bool ungleichseitig = f.name.find("gleich") == std::string::npos;
        for (const Fall& c : faelle) {
            SCOPED_TRACE(f.name + ": X(" + std::to_string(c.nummer) + ") = " + c.feld);
            bool programm = false, gleich = false;
            for (auto feld : c.felder) {
                // A pointer to member, so this reads the chosen field from the case's precomputed
                // Ergebnisse.
                const Punkt p = f.z.e.*feld;
                if (!definiert(p)) continue;
                programm = true;
                // A match needs the ETC point to be finite and close to a defined program point.
                // Undefined fields are skipped, so a pair with one member missing can still match.
                gleich = gleich || (endlich(w, c.nummer) && nahe(X(w, c.nummer), p, f.skala));
            }
            // Outside the exempt cases, at least one listed field must be defined.
            EXPECT_TRUE(programm || !ungleichseitig);
            // The encyclopedia has no 2nd isodynamic point in the equilateral triangle.
            EXPECT_TRUE(gleich || !programm || (!ungleichseitig && !endlich(w, c.nummer)));
        }
    }
}

// The centres the program has no field for, against their geometric definitions.
TEST(EtcUebereinstimmung, GleichIhrenDefinitionen) {
    // For each ETC number, counts the triangle cases where the definition gave a usable point; it
    // is indexed by number, hence the extra slot.
    std::vector<int> gebaut(ETC_ANZAHL + 1, 0);
    for (const Dreiecksfall& f : dreiecksfaelle("", false)) {
        const EtcWerte w = EtcBerechnen(f.z.dreieck);
        for (const Definition& d : definitionen()) {
            SCOPED_TRACE(f.name + ": X(" + std::to_string(d.nummer) + ") " + d.wie);
            const Punkt soll = d.bau(f.z);
            // A right angle leaves the tangential and orthic constructions without a point.
            if (!definiert(soll) || betrag(soll - f.z.e.Mu) > 1e6 * f.skala) continue;
            ++gebaut[d.nummer];
            // Once the definition yields a point, the table must hold a finite one; ASSERT ends
            // this test at the first failure.
            ASSERT_TRUE(endlich(w, d.nummer));
            // The scale is at least |soll|, so points far out are compared relative to their size,
            // with tolerance 1e-9.
            EXPECT_TRUE(nahe(X(w, d.nummer), soll, std::fmax(f.skala, betrag(soll)), 1e-9));
        }
    }
    // Each definition must have been compared on at least six triangles, so no entry can pass by
    // being skipped everywhere.
    for (const Definition& d : definitionen()) EXPECT_GE(gebaut[d.nummer], 6) << d.nummer;
}

TEST(EtcUebereinstimmung, AufDemUmkreis) {
    // X(74), X(98), X(99) and X(100) lie on the circumcircle: each must be finite and at distance
    // Ru from Mu in every helper triangle.
    fuerAlleDreiecke([](const Zustand& z, double s) {
        const EtcWerte w = EtcBerechnen(z.dreieck);
        for (int n : {74, 98, 99, 100}) {
            ASSERT_TRUE(endlich(w, n)) << n;
            EXPECT_TRUE(nahe(abstand(X(w, n), z.e.Mu), z.e.Ru, s)) << n;
        }
    });
}

// The isogonal conjugate of the Euler line's infinite point: the parallels to the Euler line
// through the vertices, reflected in the angle bisectors, meet in X(74).
TEST(EtcUebereinstimmung, EulerFernpunktIsogonalKonjugiert) {
    fuerAlleDreiecke([](const Zustand& z, double s) {
        const Dreieck& d = z.dreieck;
        const EtcWerte w = EtcBerechnen(d);
        ASSERT_TRUE(endlich(w, 74));
        // Unit direction of the Euler line from the circumcentre to the orthocentre; H and Mu must
        // differ.
        const Punkt euler = (z.e.H - z.e.Mu) / abstand(z.e.H, z.e.Mu);
        const Punkt ecken[] = {d.A, d.B, d.C};
        for (int i = 0; i < 3; ++i) {
            const Punkt E = ecken[i], U = ecken[(i + 1) % 3], V = ecken[(i + 2) % 3];
            // The sum of the unit vectors along both sides from E, normalised on the next line,
            // points along E's internal angle bisector.
            Punkt h = (U - E) / abstand(U, E) + (V - E) / abstand(V, E);
            h = h / betrag(h);
            // Reflects the direction in the bisector: 2(e·h)h - e keeps the part along h and flips
            // the rest.
            const Punkt gespiegelt = 2 * skalar(euler, h) * h - euler;
            // The reflected direction must be parallel to the line from E to X(74), so their cross
            // product vanishes.
            EXPECT_TRUE(nahe(kreuz(gespiegelt, X(w, 74) - E), 0, s)) << "Ecke " << i;
        }
    });
}

// Harmonic pairs between rows that have formulas of their own.
TEST(EtcUebereinstimmung, HarmonischePaare) {
    // X(s) is the {X(u), X(v)}-harmonic conjugate of X(p).
    const int faelle[][4] = {{12, 1, 5, 11}, {35, 1, 3, 36}, {33, 1, 4, 34}, {44, 1, 9, 45}};
    fuerAlleDreiecke([&](const Zustand& z, double s) {
        const EtcWerte w = EtcBerechnen(z.dreieck);
        for (const auto& f : faelle) {
            if (!endlich(w, f[0]) || !endlich(w, f[3])) continue; // right angles
            // For the row {12, 1, 5, 11}, X(12) must equal harmonisch(X(11), X(1), X(5));
            // harmonisch expects its first point to lie on the line through the other two.
            EXPECT_TRUE(nahe(X(w, f[0]), harmonisch(X(w, f[3]), X(w, f[1]), X(w, f[2])), s))
                << "X(" << f[0] << ")";
        }
    });
}

// Reflecting the cevians in the angle bisectors (isogonal) or their feet in the side midpoints
// (isotomic) turns one centre into the other.
TEST(EtcUebereinstimmung, KonjugiertePaare) {
    // Pairs {p, q} where q is the isogonal conjugate of p; {1, 1} is the incentre, which is its
    // own conjugate.
    const std::pair<int, int> isogonal[] = {{1, 1},   {3, 4},   {2, 6},   {5, 54},  {9, 57},
                                            {10, 58}, {17, 61}, {19, 63}, {20, 64}, {21, 65},
                                            {22, 66}, {24, 68}, {26, 70}, {36, 80}, {40, 84},
                                            {43, 87}, {46, 90}, {47, 91}, {50, 94}, {53, 97}};
    // Pairs {p, q} where q is the isotomic conjugate of p.
    const std::pair<int, int> isotomisch[] = {{1, 75}, {6, 76}, {8, 7}, {9, 85}, {4, 69}, {10, 86}};
    fuerAlleDreiecke([&](const Zustand& z, double s) {
        const Dreieck& d = z.dreieck;
        const EtcWerte w = EtcBerechnen(d);
        const Punkt ecken[] = {d.A, d.B, d.C};
        auto einheit = [](Punkt v) { return v / betrag(v); };
        for (const auto& [p, q] : isogonal) {
            if (!endlich(w, p) || !endlich(w, q)) continue; // right angles
            // Two cevians already fix a point, so vertices A and B are enough.
            for (int i = 0; i < 2; ++i) {
                const Punkt E = ecken[i], U = ecken[(i + 1) % 3], V = ecken[(i + 2) % 3];
                // A right angle puts X(4), X(19), X(53) on its vertex: no line through it there.
                if (nahe(X(w, p), E, s) || nahe(X(w, q), E, s)) continue;
                // Unit bisector at E, built as in the test above.
                const Punkt h = einheit(einheit(U - E) + einheit(V - E));
                const Punkt u = X(w, p) - E, gespiegelt = 2 * skalar(u, h) * h - u;
                // Because the reflected direction is normalised, the cross product scales only
                // with the distance of X(q) from E.
                EXPECT_TRUE(nahe(kreuz(einheit(gespiegelt), X(w, q) - E), 0, s))
                    << "X(" << p << "), X(" << q << ") bei Ecke " << i;
            }
        }
        for (const auto& [p, q] : isotomisch) {
            for (int i = 0; i < 2; ++i) {
                const Punkt E = ecken[i], U = ecken[(i + 1) % 3], V = ecken[(i + 2) % 3];
                // Feet of the cevians from E through X(p) and through X(q) on the opposite side
                // line UV.
                const Punkt fp = schnitt(E, X(w, p) - E, U, V - U);
                const Punkt fq = schnitt(E, X(w, q) - E, U, V - U);
                if (!definiert(fp) || !definiert(fq)) continue; // the orthocentre on a vertex
                // Isotomic feet lie symmetric about the side's midpoint, so they add up to U + V.
                // Example: with U = (0,0) and V = (4,0), a foot at (1,0) requires the other at
                // (3,0).
                EXPECT_TRUE(nahe(fp + fq, U + V, s)) << "X(" << p << "), X(" << q << ")";
            }
        }
    });
}

// ---- where a centre lies ----

TEST(EtcLage, EulerFernpunktImUnendlichenUndNieNaN) {
    // In every helper triangle, X(30) (the Euler line's point at infinity) must be at infinity,
    // except in the equilateral one, where it is undefined. No finite centre may carry an
    // undefined position.
    for (const Dreiecksfall& f : dreiecksfaelle()) {
        SCOPED_TRACE(f.name);
        const EtcWerte w = EtcBerechnen(f.z.dreieck);
        const bool gleichseitig = f.name.find("gleichseitig") != std::string::npos;
        // w[29] is X(30).
        EXPECT_EQ(w[29].lage, gleichseitig ? EtcLage::Undefiniert : EtcLage::Unendlich);
        int endliche = 0;
        for (int n = 1; n <= ETC_ANZAHL; ++n) {
            if (!endlich(w, n)) continue;
            ++endliche;
            EXPECT_TRUE(definiert(X(w, n))) << n;
            // Every centre an equilateral triangle allows is its centre.
            EXPECT_TRUE(!gleichseitig || nahe(X(w, n), f.z.e.S, f.skala)) << n;
        }
        // Lower bounds on the number of finite centres: 80 in general, 20 in the equilateral case.
        EXPECT_GE(endliche, gleichseitig ? 20 : 80);
    }
}

// Isosceles and right-angled triangles leave no centre without a position (see the special
// cases); the equilateral one leaves these, given by its sides as in the window.
TEST(EtcLage, UndefiniertWoDasDreieckEsNichtErlaubt) {
    const EtcWerte w = EtcBerechnen(rechneSeiten(2, 2, 2).dreieck);
    const std::set<int> undefiniert = {11, 14, 16, 23, 30, 36, 44, 50, 59,
                                       67, 74, 80, 88, 94, 98, 99, 100};
    // The comparison runs both ways: exactly the listed numbers are undefined, and every other
    // centre is finite or at infinity.
    for (int n = 1; n <= ETC_ANZAHL; ++n)
        EXPECT_EQ(w[n - 1].lage == EtcLage::Undefiniert, undefiniert.count(n) == 1) << n;
    // Three collinear points form no triangle, so every row must be undefined.
    Dreieck flach;
    flach.A = {0, 0};
    flach.B = {1, 1};
    flach.C = {2, 2};
    for (const EtcWert& x : EtcBerechnen(flach)) EXPECT_EQ(x.lage, EtcLage::Undefiniert);
}

// The centres and the computation share one test of flatness: about its bound (twice the area
// 2e-14 of the longest side squared) the centres exist exactly where the computation finds a
// triangle, at any size and place.
TEST(EtcLage, FlachWieDieBerechnung) {
    const struct {
        double hoehe;
        bool dreieck;
    } faelle[] = {
        {1e-14, false}, {1.5e-14, false}, {1.9e-14, false}, {2.1e-14, true}, {3e-14, true}};
    // The base runs from O to O + (skala, 0), with the apex at height hoehe·skala over its
    // midpoint. Twice the area divided by the longest side squared is then hoehe, so 1.9e-14 stays
    // flat and 2.1e-14 is a triangle at every scale.
    for (const double skala : {1e-150, 1.0, 1e150})
        for (const auto& f : faelle) {
            // O moves with the scale, so position and size are tested together.
            const Punkt O{3 * skala, -skala};
            const Zustand z = rechne(O, O + skala * Punkt{1, 0}, O + skala * Punkt{0.5, f.hoehe});
            // Abbruch from the main computation and a finite X(1) must give the same verdict.
            EXPECT_EQ(!z.lauf.Abbruch, f.dreieck) << skala << " " << f.hoehe;
            EXPECT_EQ(EtcBerechnen(z.dreieck)[0].lage == EtcLage::Endlich, f.dreieck)
                << skala << " " << f.hoehe;
        }
}

// Scaling a triangle by 1e-200 or 1e200 must keep every centre's kind and, after dividing by the
// factor, its position.
TEST(EtcLage, WinzigeUndRiesigeDreiecke) {
    Dreieck einheit;
    einheit.A = {0.3, -0.2};
    einheit.B = {7.1, 0.4};
    einheit.C = {2.2, 5.3};
    const EtcWerte soll = EtcBerechnen(einheit);
    for (double k : {1e-200, 1e200}) {
        Dreieck d;
        d.A = k * einheit.A;
        d.B = k * einheit.B;
        d.C = k * einheit.C;
        const EtcWerte ist = EtcBerechnen(d);
        for (int n = 1; n <= ETC_ANZAHL; ++n) {
            ASSERT_EQ(ist[n - 1].lage, soll[n - 1].lage) << k << " X(" << n << ")";
            if (!endlich(soll, n)) continue;
            // 7 is about the unit triangle's longest side (B to C is 4.9·√2 ≈ 6.93), so near
            // centres are measured against the triangle's size and far ones against their own.
            const double skala = std::fmax(7.0, betrag(X(soll, n)));
            EXPECT_TRUE(nahe(X(ist, n) / k, X(soll, n), skala)) << k << " X(" << n << ")";
        }
    }
}

// ---- the relation search ----

bool ohneRechtenWinkel(const Dreiecksfall& f) {
    const Dreieck& d = f.z.dreieck;
    // The angles are in degrees; anything within 1e-6 of 90 counts as a right angle.
    for (double w : {d.alpha, d.beta, d.gamma})
        if (std::fabs(w - 90) < 1e-6) return false;
    return true;
}

// The first line that holds all these centres; a line only this triangle has comes after the
// general ones it holds, so those are looked for first.
const EtcGerade* geradeMit(const std::vector<EtcGerade>& geraden, std::vector<int> nummern) {
    // std::includes needs both ranges sorted ascending, so callers pass sorted numbers. The
    // returned pointer points into geraden and is valid only while that vector lives.
    for (bool nurHier : {false, true})
        for (const EtcGerade& g : geraden)
            if (g.nurHier == nurHier &&
                std::includes(g.nummern.begin(), g.nummern.end(), nummern.begin(), nummern.end()))
                return &g;
    return nullptr;
}

TEST(EtcBeziehungen, BekannteGeradenInAllgemeinenDreiecken) {
    struct Bekannt {
        const char* name;
        std::vector<int> nummern;
    };
    // The last two lines have no name, and an empty name is expected for them.
    const Bekannt bekannte[] = {
        {"Euler-Gerade", {2, 3, 4, 5, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
        {"Nagel-Gerade", {1, 2, 8, 10}},
        {"Brocard-Achse", {3, 6, 15, 16, 32, 39, 61, 62}},
        {"", {1, 3, 35, 36, 40, 46, 55, 56, 57, 65}},
        {"", {1, 5, 11, 12, 80}},
    };
    for (const Dreiecksfall& f : dreiecksfaelle("", false)) {
        // Right-angled cases are left out, since several centres fall on a vertex there.
        if (!ohneRechtenWinkel(f)) continue;
        SCOPED_TRACE(f.name);
        const std::vector<EtcGerade> geraden = EtcGeradenSuchen(f.z.dreieck);
        for (const Bekannt& b : bekannte) {
            const EtcGerade* g = geradeMit(geraden, b.nummern);
            ASSERT_NE(g, nullptr) << b.name;
            EXPECT_EQ(g->name, b.name);
            EXPECT_FALSE(g->nurHier);
        }
        // A triangle without special angles has no collinearity of its own, and each line is
        // listed once.
        const bool besonders = f.name.find("spitz") != std::string::npos; // 45° at B
        // Two centres fix a line, so two lines starting with the same pair of numbers would be one
        // line listed twice.
        std::set<std::pair<int, int>> paare;
        for (const EtcGerade& g : geraden) {
            EXPECT_TRUE(!g.nurHier || besonders);
            EXPECT_GE(g.nummern.size(), 3u);
            EXPECT_TRUE(std::is_sorted(g.nummern.begin(), g.nummern.end()));
            EXPECT_TRUE(paare.insert({g.nummern[0], g.nummern[1]}).second || besonders);
        }
    }
}

TEST(EtcBeziehungen, MittenUndIsogonalePaare) {
    for (const Dreiecksfall& f : dreiecksfaelle("", false)) {
        if (!ohneRechtenWinkel(f)) continue;
        SCOPED_TRACE(f.name);
        const std::vector<EtcMitte> mitten = EtcMittenSuchen(f.z.dreieck);
        // Each entry is {mitte, p, q}: X(mitte) is the midpoint of X(p) and X(q), for example X(5)
        // halfway between X(3) and X(4).
        const EtcMitte sollMitten[] = {{5, 3, 4},   {10, 1, 8}, {3, 1, 40},
                                       {11, 1, 80}, {3, 4, 20}, {3, 98, 99}};
        for (const EtcMitte& soll : sollMitten) {
            const auto it = std::find_if(mitten.begin(), mitten.end(), [&](const EtcMitte& x) {
                return x.mitte == soll.mitte && x.p == soll.p && x.q == soll.q;
            });
            ASSERT_NE(it, mitten.end()) << soll.mitte << " " << soll.p << " " << soll.q;
            EXPECT_FALSE(it->nurHier);
        }
        const std::vector<EtcPaar> paare = EtcIsogonalePaare(f.z.dreieck);
        // Isogonal pairs {p, q}; each must be found and marked general.
        for (const EtcPaar& soll : {EtcPaar{3, 4}, {1, 1}, {2, 6}, {5, 54}, {7, 55}}) {
            const auto it = std::find_if(paare.begin(), paare.end(), [&](const EtcPaar& x) {
                return x.p == soll.p && x.q == soll.q;
            });
            ASSERT_NE(it, paare.end()) << soll.p << " " << soll.q;
            EXPECT_FALSE(it->nurHier);
        }
    }
}

// An angle of 45° at B makes cos 2B vanish: X(24), X(47) and X(52) fall on the side line CA.
TEST(EtcBeziehungen, SonderwinkelNurInDiesemDreieck) {
    // Vertices (0,0), (7,0), (2,5) put 45° at B = (7,0). The second listing swaps B and C, which
    // reverses the orientation and moves that angle to C.
    for (const Zustand& z : {rechne({0, 0}, {7, 0}, {2, 5}), rechne({0, 0}, {2, 5}, {7, 0})}) {
        const std::vector<EtcGerade> geraden = EtcGeradenSuchen(z.dreieck);
        const EtcGerade* g = geradeMit(geraden, {24, 47, 52});
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->nurHier);
        EXPECT_EQ(g->name, "");
        // The Euler line must still be found, and as a general line.
        ASSERT_NE(geradeMit(geraden, {2, 3, 4}), nullptr);
        EXPECT_FALSE(geradeMit(geraden, {2, 3, 4})->nurHier);
    }
}

// In an isosceles triangle the axis holds many centres; that line is this triangle's alone,
// while the Euler line on it holds in every triangle.
TEST(EtcBeziehungen, SonderfallNurInDiesemDreieck) {
    // Apex (2,3) stands over the base (0,0)–(4,0); the second listing makes the apex A instead of
    // C.
    for (const Zustand& z : {rechne({0, 0}, {4, 0}, {2, 3}), rechne({2, 3}, {0, 0}, {4, 0})}) {
        const std::vector<EtcGerade> geraden = EtcGeradenSuchen(z.dreieck);
        const EtcGerade* achse = geradeMit(geraden, {1, 2, 3, 4, 6});
        ASSERT_NE(achse, nullptr);
        EXPECT_TRUE(achse->nurHier);
        EXPECT_EQ(achse->name, "");
        // geradeMit searches general lines first, so here it finds the Euler line rather than the
        // axis that also holds these centres; the two pointers must differ.
        const EtcGerade* euler = geradeMit(geraden, {2, 3, 4, 5, 20});
        ASSERT_NE(euler, nullptr);
        EXPECT_NE(euler, achse);
        EXPECT_EQ(euler->name, "Euler-Gerade");
        EXPECT_FALSE(euler->nurHier);
        const std::vector<EtcMitte> mitten = EtcMittenSuchen(z.dreieck);
        // At least one midpoint relation must be marked as special to this triangle.
        EXPECT_TRUE(
            std::any_of(mitten.begin(), mitten.end(), [](const EtcMitte& m) { return m.nurHier; }));
    }
}

// EtcGleichePunkte lists the program points that equal X(n); each expected pair must be present
// and marked general.
TEST(EtcBeziehungen, GleichePunkteDesProgramms) {
    const struct {
        int n;
        const char* kurz;
    } allgemein[] = {
        {1, "Mi"},           {2, "S"},
        {3, "Mu"},           {4, "H"},
        {5, "FeuerbachM"},   {6, "LemoinePunkt"},
        {6, "KosinusKreis"}, {8, "NagelPunkt"},
        {13, "Fp1"},         {22, "ExeterPunkt"},
    };
    for (const Dreiecksfall& f : dreiecksfaelle("", false)) {
        SCOPED_TRACE(f.name);
        for (const auto& soll : allgemein) {
            const auto gleiche = EtcGleichePunkte(soll.n, f.z);
            const auto it =
                std::find_if(gleiche.begin(), gleiche.end(),
                             [&](const EtcGleichheit& g) { return g.punkt == soll.kurz; });
            ASSERT_NE(it, gleiche.end()) << soll.n << " " << soll.kurz;
            EXPECT_FALSE(it->nurHier) << soll.n << " " << soll.kurz;
        }
        // Each Napoleon point is one of the program's pair in either orientation.
        for (int n : {17, 18}) EXPECT_EQ(EtcGleichePunkte(n, f.z).size(), 1u) << n;
    }
    // In the equilateral triangle the incentre is also the centroid, but only there.
    const Zustand gleichseitig = rechneSeiten(2, 2, 2);
    // In the equilateral triangle, X(1) must also match S, marked as special to this triangle and
    // carrying the German label.
    const auto gleiche = EtcGleichePunkte(1, gleichseitig);
    const auto S = std::find_if(gleiche.begin(), gleiche.end(),
                                [](const EtcGleichheit& g) { return g.punkt == "S"; });
    ASSERT_NE(S, gleiche.end());
    EXPECT_TRUE(S->nurHier);
    EXPECT_EQ(S->text, "Schwerpunkt");
}

// ---- the command line ----

std::string ausfuehren(const std::string& args, int& status) {
    // ORTHOLUX_CLI is a macro holding the program's path; status receives the exit code.
    return befehlAusfuehren(std::string(ORTHOLUX_CLI) + " " + args, status);
}

bool enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

// Runs the program with each argument list and checks substrings of its output; substrings ending
// in a newline match whole line endings.
TEST(EtcKommandozeile, ZentrenUndBeziehungen) {
    struct Fall {
        const char* args;
        std::vector<std::string> zeilen;     // each of them appears
        std::vector<std::string> nicht = {}; // none of them appears
    };
    // In the first case, the right triangle with legs 4 and 3 on the axes has inradius (3 + 4 - 5)
    // / 2 = 1, so the incentre is (1,1). The circumcentre is the hypotenuse midpoint (2, 1.5) and
    // the orthocentre is the right-angle vertex (0,0).
    const Fall faelle[] = {
        {"etc --ecken 0 0 4 0 0 3 --nummern 1-4",
         {"X(1)    INCENTER (Inkreismittelpunkt)   x = 1   y = 1\n",
          "X(3)    CIRCUMCENTER (Umkreismittelpunkt)   x = 2   y = 1.5\n",
          "X(4)    ORTHOCENTER (Höhenschnittpunkt)   x = 0   y = 0\n"},
         {"X(5)", "Geraden:"}},
        {"etc --seiten 5 4 3 --nummern 30,99 --csv",
         {"nummer;name;deutsch;x;y\n", "30;EULER INFINITY POINT;;im Unendlichen;\n",
          "99;STEINER POINT;Steiner-Punkt;"},
         {"X(1)"}},
        {"etc --ecken 0 0 4 0 2 3 --nummern 99",
         {"X(99)   STEINER POINT (Steiner-Punkt)   x = 2   y = 3\n"}},
        {"etc --seiten 2 2 2 --nummern 99",
         {"X(99)   STEINER POINT (Steiner-Punkt)   undefiniert\n"}},
        {"etc --ecken 0 0 7 0 2.3 4.1 --nummern 1-10,20-23 --beziehungen",
         {"Euler-Gerade: X(2), X(3), X(4), X(5), X(20), X(21), X(22), X(23)\n",
          "Nagel-Gerade: X(1), X(2), X(8), X(10)\n", "X(5) ist die Mitte von X(3) und X(4)\n",
          "X(3) und X(4)\n", "X(1) = Mi (Inkreismittelpunkt)\n"},
         {"nur in diesem Dreieck"}},
        {"etc --ecken 0 0 4 0 2 3 --nummern 1-6 --beziehungen",
         {"Gerade: X(1), X(2), X(3), X(4), X(5), X(6) (nur in diesem Dreieck)\n",
          "Euler-Gerade: X(2), X(3), X(4), X(5)\n"}},
        {"etc --ecken 0 0 7 0 2.3 4.1 --nummern 2-6 --beziehungen --csv",
         {"gerade;Euler-Gerade;X(2) X(3) X(4) X(5);\n", "mitte;;X(5) X(3) X(4);\n",
          "isogonal;;X(3) X(4);\n", "gleich;S;X(2);\n"}},
    };
    for (const Fall& f : faelle) {
        int status = -1;
        const std::string aus = ausfuehren(f.args, status);
        // Every listed call must succeed with exit status 0.
        EXPECT_EQ(status, 0) << f.args;
        for (const std::string& z : f.zeilen)
            EXPECT_TRUE(enthaelt(aus, z)) << f.args << "\n" << aus;
        for (const std::string& z : f.nicht)
            EXPECT_FALSE(enthaelt(aus, z)) << f.args << "\n" << aus;
    }
    // Wrong numbers are a usage error, no triangle a computation error.
    for (const char* args :
         {"etc --ecken 0 0 4 0 0 3 --nummern 0", "etc --ecken 0 0 4 0 0 3 --nummern 5-2",
          "etc --ecken 0 0 4 0 0 3 --nummern 101", "etc --ecken 0 0 4 0 0 3 --nummern 1,",
          "etc --ecken 0 0 4 0 0 3 --nummern", "etc --nummern 1-5", "etc --ecken 0 0 4"}) {
        // A bad --nummern (zero, a falling range, past the table, a trailing comma, no value) or
        // missing or incomplete --ecken must print a usage message containing "Aufruf" and exit
        // with 2.
        int status = -1;
        EXPECT_TRUE(enthaelt(ausfuehren(args, status), "Aufruf")) << args;
        EXPECT_EQ(status, 2) << args;
    }
    // Sides 1, 2, 3 are degenerate, because 1 + 2 = 3; this is a computation error with exit
    // status 1.
    int status = -1;
    EXPECT_TRUE(
        enthaelt(ausfuehren("etc --seiten 1 2 3", status), "Diese Seiten bilden kein Dreieck!"));
    EXPECT_EQ(status, 1);
}

// Near 1e6 fifteen digits hold only 1e-9; every printed coordinate reads back as the double the
// program computed (zero up to rounding printed as 0), at the origin, far out and tiny.
TEST(EtcKommandozeile, KoordinatenLesenSichZurueck) {
    // Shifts to the origin, to about (333333, -142857) and to (-2.5e8, 1e7), each at full size and
    // at a thousandth.
    const Punkt verschiebungen[] = {{0, 0}, {1e6 / 3, -1e6 / 7}, {-2.5e8, 1e7}};
    for (double mass : {1.0, 1e-3})
        for (Punkt v : verschiebungen) {
            const Punkt A = v + mass * Punkt{0.3, -0.2}, B = v + mass * Punkt{7.1, 0.4},
                        C = v + mass * Punkt{2.2, 5.3};
            const Zustand z = rechne(A, B, C);
            const EtcWerte w = EtcBerechnen(z.dreieck);
            // The longest side is passed to NullGerundet as the size against which near-zero
            // coordinates are printed as 0.
            const double seite = laengsteSeite(z.dreieck);
            int status = -1;
            // The vertices are written with genau, so the program and z start from the same input
            // values.
            const std::string aus =
                ausfuehren("etc --csv --ecken " + genau(A.x) + " " + genau(A.y) + " " + genau(B.x) +
                               " " + genau(B.y) + " " + genau(C.x) + " " + genau(C.y),
                           status);
            ASSERT_EQ(status, 0) << aus;
            std::stringstream zeilen(aus);
            std::string zeile;
            std::getline(zeilen, zeile); // the head
            int gelesen = 0;
            while (std::getline(zeilen, zeile)) {
                const int n = std::stoi(zeile);
                // The last two fields are x and y: y follows the last ';' and x lies between the
                // last two. Rows that are not finite are skipped before any parsing.
                const size_t y = zeile.rfind(';'), x = zeile.rfind(';', y - 1);
                if (w[n - 1].lage != EtcLage::Endlich) continue;
                // Exact equality: the printed text must read back as the very same double.
                EXPECT_EQ(ZahlLesen(zeile.substr(x + 1, y - x - 1)),
                          NullGerundet(w[n - 1].p.x, seite))
                    << zeile;
                EXPECT_EQ(ZahlLesen(zeile.substr(y + 1)), NullGerundet(w[n - 1].p.y, seite))
                    << zeile;
                ++gelesen;
            }
            // At least 90 finite rows must be read back for each triangle.
            EXPECT_GE(gelesen, 90);
        }
}

} // namespace
