// Where the centres lie in the triangles a teacher draws first: right-angled with legs on the
// axes, isosceles, equilateral, and next to them. The expected values come from a separate
// computation of the encyclopedia's definitions in 90-digit arithmetic, taken as the limit
// over randomly disturbed copies of each triangle; a centre has a position where all
// disturbed copies agree on it.
#include "etc/etc.h"
#include "test_hilfen.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Barycentrics normalized to the sum 1; a centre at infinity has the sum 0.
struct Soll {
    int nummer;
    // Weights of the vertices A, B and C as listed in the Grunddreieck. Because they sum to 1, the
    // point is u·A + v·B + w·C with no division.
    double u, v, w;
};

struct Grunddreieck {
    // A base triangle, with one letter per centre in lagen and exact positions in werte for the
    // centres worth comparing.
    const char* name;
    Punkt A, B, C;
    // X(1) first: E finite, U at infinity, X undefined, ? no position, but rounding of the
    // vertices may give one (two angles of 45 degrees are not exact in doubles).
    const char* lagen;
    // Only the centres listed here have their position compared; the equilateral triangle lists
    // none.
    std::vector<Soll> werte;
};

const std::vector<Grunddreieck>& grunddreiecke() {
    // A function-local static, built once; each long lagen string is two adjacent literals that
    // the compiler joins.
    static const std::vector<Grunddreieck> d = {
        {"rechtwinklig",
         {0, 0},
         {4, 0},
         {0, 3},
         "EEEEEEEEEEEEEEEEEEEEEEEEEUEEEUEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEUEUEUEEEEEEEEEEEEEEEEEEEEE"
         "EEEEEEEEEEE",
         {
             {1, 5.0 / 12, 1.0 / 4, 1.0 / 3},
             {2, 1.0 / 3, 1.0 / 3, 1.0 / 3},
             {3, 0, 1.0 / 2, 1.0 / 2},
             {4, 1, 0, 0},
             {5, 1.0 / 2, 1.0 / 4, 1.0 / 4},
             {6, 1.0 / 2, 9.0 / 50, 8.0 / 25},
             {7, 6.0 / 11, 2.0 / 11, 3.0 / 11},
             {8, 1.0 / 6, 1.0 / 2, 1.0 / 3},
             {9, 5.0 / 22, 9.0 / 22, 4.0 / 11},
             {10, 7.0 / 24, 3.0 / 8, 1.0 / 3},
             {11, 1.0 / 12, 1.0 / 4, 2.0 / 3},
             {12, 49.0 / 108, 1.0 / 4, 8.0 / 27},
             {13, 0.57566083097639308, 0.17394713352188855, 0.25039203550171837},
             {14, -0.32177482061369878, 0.2457419856490959, 1.0760328349646029},
             {15, 0.27301750707082076, 0.32526879547467472, 0.40171369745450453},
             {16, 2.9653244618410963, -1.3978076555783017, -0.56751680626279468},
             {17, 0.44191746152772846, 0.24969904616672585, 0.30838349230554569},
             {18, 0.14069123412444545, 0.61117051905066546, 0.24813824682488909},
             {19, 1, 0, 0},
             {20, -1, 1, 1},
             {21, 5.0 / 19, 7.0 / 19, 7.0 / 19},
             {22, -1, 1, 1},
             {23, 3, -1, -1},
             {24, 1, 0, 0},
             {25, 1, 0, 0},
             {26, 1, -1.0 / 2, -1.0 / 2},
             {27, 1, 0, 0},
             {28, 1, 0, 0},
             {29, 1, 0, 0},
             {30, -1, 1.0 / 2, 1.0 / 2},
             {31, 125.0 / 216, 1.0 / 8, 8.0 / 27},
             {32, 625.0 / 962, 81.0 / 962, 128.0 / 481},
             {33, 1, 0, 0},
             {34, 1, 0, 0},
             {35, 25.0 / 108, 13.0 / 36, 11.0 / 27},
             {36, 25.0 / 12, -3.0 / 4, -1.0 / 3},
             {37, 35.0 / 94, 27.0 / 94, 16.0 / 47},
             {38, 125.0 / 384, 41.0 / 128, 17.0 / 48},
             {39, 625.0 / 1538, 369.0 / 1538, 272.0 / 769},
             {40, -5.0 / 12, 3.0 / 4, 2.0 / 3},
             {41, 125.0 / 334, 81.0 / 334, 64.0 / 167},
             {42, 175.0 / 384, 27.0 / 128, 1.0 / 3},
             {43, 115.0 / 204, 7.0 / 68, 1.0 / 3},
             {44, 5.0 / 2, -3.0 / 2, 0},
             {45, 15.0 / 46, 15.0 / 46, 8.0 / 23},
             {46, 35.0 / 36, -1.0 / 12, 1.0 / 9},
             {47, 125.0 / 132, -7.0 / 44, 7.0 / 33},
             {48, 0, 3.0 / 7, 4.0 / 7},
             {49, 0, 11.0 / 50, 39.0 / 50},
             {50, 625.0 / 98, -351.0 / 98, -88.0 / 49},
             {51, 2.0 / 3, 3.0 / 25, 16.0 / 75},
             {52, 1, -7.0 / 50, 7.0 / 50},
             {53, 1, 0, 0},
             {54, 1.0 / 3, 6.0 / 25, 32.0 / 75},
             {55, 25.0 / 84, 9.0 / 28, 8.0 / 21},
             {56, 25.0 / 36, 1.0 / 12, 2.0 / 9},
             {57, 5.0 / 8, 1.0 / 8, 1.0 / 4},
             {58, 25.0 / 46, 7.0 / 46, 7.0 / 23},
             {59, 5.0 / 6, 1.0 / 10, 1.0 / 15},
             {60, 30.0 / 79, 98.0 / 395, 147.0 / 395},
             {61, 0.39150339622453403, 0.24943782641629822, 0.35905877735916775},
             {62, 0.69168551192104656, 0.057321272370530202, 0.25099321570842324},
             {63, 0, 4.0 / 7, 3.0 / 7},
             {64, -1, 9.0 / 25, 16.0 / 25},
             {65, 7.0 / 12, 3.0 / 20, 4.0 / 15},
             {66, -1, 9.0 / 25, 16.0 / 25},
             {67, -1.0 / 2, 27.0 / 50, 24.0 / 25},
             {68, 0, 1, -1},
             {69, 0, 16.0 / 25, 9.0 / 25},
             {70, -1, 18.0 / 25, 32.0 / 25},
             {71, 0, 9.0 / 17, 8.0 / 17},
             {72, 0, 3.0 / 5, 2.0 / 5},
             {73, 0, 3.0 / 7, 4.0 / 7},
             {74, -1, 18.0 / 25, 32.0 / 25},
             {75, 12.0 / 47, 20.0 / 47, 15.0 / 47},
             {76, 144.0 / 769, 400.0 / 769, 225.0 / 769},
             {77, 0, 8.0 / 17, 9.0 / 17},
             {78, 0, 2.0 / 3, 1.0 / 3},
             {79, 143.0 / 228, 11.0 / 76, 13.0 / 57},
             {80, -1.0 / 4, 1.0 / 4, 1},
             {81, 6.0 / 13, 14.0 / 65, 21.0 / 65},
             {82, 697.0 / 1362, 85.0 / 454, 205.0 / 681},
             {83, 1394.0 / 3269, 850.0 / 3269, 1025.0 / 3269},
             {84, 5.0 / 2, -1.0 / 2, -1},
             {85, 72.0 / 157, 40.0 / 157, 45.0 / 157},
             {86, 72.0 / 191, 56.0 / 191, 63.0 / 191},
             {87, 595.0 / 2412, 391.0 / 804, 161.0 / 603},
             {88, 0, 0, 1},
             {89, 25.0 / 49, 9.0 / 49, 15.0 / 49},
             {90, 5.0 / 12, -7.0 / 4, 7.0 / 3},
             {91, 7.0 / 12, -5.0 / 4, 5.0 / 3},
             {92, 1, 0, 0},
             {93, 1, 0, 0},
             {94, -429.0 / 821, 275.0 / 821, 975.0 / 821},
             {95, 1.0 / 5, 2.0 / 5, 2.0 / 5},
             {96, 1.0 / 3, -6.0 / 7, 32.0 / 21},
             {97, 0, 1.0 / 2, 1.0 / 2},
             {98, -144.0 / 193, 81.0 / 193, 256.0 / 193},
             {99, 144.0 / 193, 112.0 / 193, -63.0 / 193},
             {100, 5.0 / 6, 1.0 / 2, -1.0 / 3},
         }},
        {"gleichschenklig",
         {0, 0},
         {6, 0},
         {3, 4},
         "EEEEEEEEEEEEEEEEEEEEEEEEEEEEEUEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE"
         "EEEEEEEEEEE",
         {{11, 1.0 / 2, 1.0 / 2, 0},
          {59, 0, 0, 1},
          {74, 25.0 / 32, 25.0 / 32, -9.0 / 16},
          {98, 25.0 / 32, 25.0 / 32, -9.0 / 16},
          {99, 0, 0, 1},
          {100, 0, 0, 1}}},
        {"rechtwinkligGleichschenklig",
         {0, 0},
         {1, 0},
         {0, 1},
         "EEEEEEEEEEEEEEEEEEEEEEEEEUEEEUEEEEEEEEEEEEEEEEEEEUEEEEEEEEEEEEEUEUE?"
         "EEEEEEEEEEEEEEEEEEEEE??EEEE?EEEE",
         {{27, 1, 0, 0},
          {46, 1, 0, 0},
          {48, 0, 1.0 / 2, 1.0 / 2},
          {63, 0, 1.0 / 2, 1.0 / 2},
          {72, 0, 1.0 / 2, 1.0 / 2},
          {73, 0, 1.0 / 2, 1.0 / 2},
          {77, 0, 1.0 / 2, 1.0 / 2},
          {78, 0, 1.0 / 2, 1.0 / 2},
          {97, 0, 1.0 / 2, 1.0 / 2},
          {99, 1, 0, 0}}},
        {"gleichseitig",
         {0, 0},
         {2, 0},
         {1, std::sqrt(3.0)},
         "EEEEEEEEEEXEEXEXEEEEEEXEEEEEEXEEEEEXEEEEEEEXEEEEEXEEEEEEEEXEEEEEEEXEEEEEEXEEEEEXEEEEEEEXE"
         "EEEEXEEEXXX",
         {}},
        {"fastGleichschenklig",
         {0, 0},
         {10, 0},
         {5.000001, 7},
         "EEEEEEEEEEEEEEEEEEEEEEEEEEEEEUEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE"
         "EEEEEEEEEEE",
         {{99, 7.692310651959672e-7, -7.6923047347999071e-7, 0.99999999999940828}}},
        {"fastGleichseitig",
         {1.2, -0.7},
         {7.9, 1.3},
         {3.1, 6.2},
         "EEEEEEEEEEEEEEEEEEEEEEEEEEEEEUEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE"
         "EEEEEEEEEEE",
         {{99, 0.58563392536846437, 0.741590785928543, -0.32722471129700737}}},
    };
    return d;
}

// Each triangle also turned, mirrored (clockwise), moved far out, shrunk and grown.
struct Abbildung {
    // Applied in order: the x coordinate is mirrored when spiegel is -1, both coordinates are
    // scaled by mass, the point is rotated by drehung radians about the origin, and finally
    // shifted by verschiebung.
    const char* name;
    double drehung, spiegel, mass;
    Punkt verschiebung;
    Punkt operator()(Punkt p) const {
        // Example: " gespiegelt" maps (4,0) to (-4,0) and leaves (0,3) where it is, which reverses
        // the orientation.
        const Punkt q{spiegel * p.x * mass, p.y * mass};
        return Punkt{q.x * std::cos(drehung) - q.y * std::sin(drehung),
                     q.x * std::sin(drehung) + q.y * std::cos(drehung)} +
               verschiebung;
    }
};

// Nine placements, the first one the identity. The rotation angles are not multiples of a quarter
// turn, so rotated vertices are rounded, which is why U and ? allow slack. Shifts of 1e6 and sizes
// 1e-3 and 1e6 test position and scale.
const Abbildung ABBILDUNGEN[] = {
    {"", 0, 1, 1, {0, 0}},
    {" verschoben", 0, 1, 1, {1, 1}},
    {" gekippt", 0.7, 1, 1, {1.3, -0.4}},
    {" gespiegelt", 0, -1, 1, {0, 0}},
    {" gekippt gespiegelt", 2.1, -1, 1, {-0.6, 2.2}},
    {" weit", 0, 1, 1, {1e6, -1e6}},
    {" weit gekippt", 0.7, -1, 1, {1e6, 1e6}},
    {" winzig", 0.3, -1, 1e-3, {0.002, 0.001}},
    {" riesig", -0.4, 1, 1e6, {0, 0}},
};

// The longest side, which serves as the size for the distance tests.
double laengste(Punkt A, Punkt B, Punkt C) {
    return std::fmax(abstand(A, B), std::fmax(abstand(B, C), abstand(C, A)));
}

// Every centre with a position has one, in the right place, with the right angle or the
// apex at each vertex in turn.
TEST(EtcSonderfaelle, JedesZentrumMitOrtHatIhn) {
    // Covers every base triangle, every placement and each of three cyclic relabellings, with
    // vertex k becoming A. Every centre's kind is checked against lagen, and every listed position
    // against werte.
    for (const Grunddreieck& g : grunddreiecke()) {
        // One letter per centre is required, or indexing by n - 1 would read the wrong letter.
        ASSERT_EQ(std::string(g.lagen).size(), size_t(ETC_ANZAHL)) << g.name;
        for (const Abbildung& abb : ABBILDUNGEN)
            for (int k = 0; k < 3; ++k) {
                // ecken keeps the mapped vertices in their original order; only d is relabelled.
                const Punkt ecken[3] = {abb(g.A), abb(g.B), abb(g.C)};
                Dreieck d;
                d.A = ecken[k];
                d.B = ecken[(k + 1) % 3];
                d.C = ecken[(k + 2) % 3];
                const double seite = laengste(d.A, d.B, d.C);
                SCOPED_TRACE(std::string(g.name) + abb.name + ", Ecke " + "ABC"[k] + " vorn");
                const EtcWerte w = EtcBerechnen(d);
                for (int n = 1; n <= ETC_ANZAHL; ++n) {
                    const EtcWert& x = w[n - 1];
                    // A '?' has no case here, so it imposes nothing.
                    switch (g.lagen[n - 1]) {
                    case 'E':
                        EXPECT_EQ(x.lage, EtcLage::Endlich) << "X(" << n << ")";
                        break;
                    // The far-out test measures from the relabelled A against 1e6 times the
                    // longest side.
                    case 'U':
                        // Turned or moved vertices are rounded, and the right angle with them:
                        // the centre may come back from infinity, but only very far out.
                        EXPECT_TRUE(x.lage == EtcLage::Unendlich ||
                                    (x.lage == EtcLage::Endlich && abstand(x.p, d.A) > 1e6 * seite))
                            << "X(" << n << ")";
                        break;
                    case 'X':
                        EXPECT_EQ(x.lage, EtcLage::Undefiniert) << "X(" << n << ")";
                        break;
                    }
                }
                for (const Soll& s : g.werte) {
                    // Weights summing to zero describe a point at infinity, which lagen already
                    // covers; such rows are exact, such as {68, 0, 1, -1}.
                    if (s.u + s.v + s.w == 0) continue;
                    const double b[3] = {s.u, s.v, s.w};
                    // b[k] still belongs to ecken[k], so the sum is the same point for every k.
                    // The expected centre stays where it is while only the labels of d rotate.
                    const Punkt soll = b[k] * ecken[k] + b[(k + 1) % 3] * ecken[(k + 1) % 3] +
                                       b[(k + 2) % 3] * ecken[(k + 2) % 3];
                    const EtcWert& x = w[s.nummer - 1];
                    if (x.lage != EtcLage::Endlich) continue; // reported above
                    // The tolerance is 1e-9 of the longest side, or of the distance from A for
                    // centres far out.
                    const double skala = std::fmax(seite, abstand(soll, d.A));
                    EXPECT_LE(abstand(x.p, soll), 1e-9 * skala)
                        << "X(" << s.nummer << ") = (" << x.p.x << ", " << x.p.y << "), soll ("
                        << soll.x << ", " << soll.y << ")";
                }
            }
    }
}

} // namespace
