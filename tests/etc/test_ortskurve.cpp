// Loci against their closed forms, at every scale and in both orientations; bad requests; the
// command line's CSV.
#include "etc/ortskurve.h"

#include "core/geometrie.h"
#include "pipeline/berechnen.h"
#include "test_hilfen.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One test triangle with a label for SCOPED_TRACE; `seite` is what every tolerance and the picture
// size are scaled by, so checks stay relative to the triangle's size.
struct Fall {
    std::string name;
    Dreieck d;
    double seite; // the longest side
};

// A scalene triangle, counter-clockwise and clockwise, at 1e-6, 1 and 1e6, away from the origin.
std::vector<Fall> faelle() {
    std::vector<Fall> f;
    for (double skala : {1e-6, 1.0, 1e6})
        for (bool uhrzeiger : {false, true}) {
            Dreieck d;
            // The shift by (2.5, 1.5) is scaled too, so at every scale the triangle sits the same
            // number of its own sizes away from the origin.
            d.A = Punkt{0.3, -0.2} * skala + Punkt{2.5, 1.5} * skala;
            d.B = Punkt{7.1, 0.4} * skala + Punkt{2.5, 1.5} * skala;
            d.C = Punkt{2.2, 5.3} * skala + Punkt{2.5, 1.5} * skala;
            // Swapping A and B reverses the orientation but keeps the same three vertices, so
            // `seite` is the same for both orientations of a scale.
            if (uhrzeiger) std::swap(d.A, d.B);
            const double seite =
                std::fmax(abstand(d.A, d.B), std::fmax(abstand(d.B, d.C), abstand(d.C, d.A)));
            // Scale is the outer loop and orientation the inner one, so index 2 is scale 1,
            // counter-clockwise; the tests that take `faelle()[2]` rely on this order.
            f.push_back({std::to_string(skala) + (uhrzeiger ? " im Uhrzeigersinn" : ""), d, seite});
        }
    return f;
}

// Reflects P in the line AB: F is the foot of the perpendicular, found by projecting P - A onto u,
// and the mirror point is F + (F - P). A and B must differ, or the projection divides by zero.
Punkt spiegeln(Punkt P, Punkt A, Punkt B) {
    const Punkt u = B - A;
    const Punkt F = A + (skalar(P - A, u) / skalar(u, u)) * u;
    return 2.0 * F - P;
}

// The picture: the triangle's surroundings, a thousand pixels wide.
Bildausschnitt bild(const Fall& f) {
    // The picture is a square 2r wide around the midpoint of AB, and pixelJeEinheit makes that
    // width 1000 pixels; at scale 1 the longest side is BC, about 6.93, so r is about 27.7 and
    // there are about 18 pixels per unit.
    const double r = 4 * f.seite;
    const Punkt m = mitte(f.d.A, f.d.B);
    return {m.x - r, m.x + r, m.y - r, m.y + r, 1000 / (2 * r)};
}

Ortsanfrage anfrage(const Fall& f, Bahnart art, std::vector<std::string> punkte) {
    Ortsanfrage a;
    a.dreieck = f.d;
    // Vertex 2 is C, the vertex the tests move along the path.
    a.ecke = 2;
    a.bahn.art = art;
    a.punkte = std::move(punkte);
    a.bild = bild(f);
    return a;
}

// The circumcircle of the triangle, from its definition.
void umkreis(const Dreieck& d, Punkt& M, double& R) {
    // Circumcentre relative to A from the perpendicular-bisector equations; n is zero for a
    // degenerate triangle. The sign of n flips with orientation just as the numerators do, so
    // clockwise triangles give the same centre.
    const Punkt b = d.B - d.A, c = d.C - d.A;
    const double n = 2 * kreuz(b, c);
    const Punkt u{(c.y * skalar(b, b) - b.y * skalar(c, c)) / n,
                  (b.x * skalar(c, c) - c.x * skalar(b, b)) / n};
    M = d.A + u;
    R = betrag(u);
}

// Runs the check on every sample of every piece and returns the count. An ASSERT inside the check
// only leaves the lambda, so later samples are still visited after a failure.
template <class F> int alleProben(const Ortskurve& k, F pruefen) {
    int n = 0;
    for (const auto& stueck : k.stuecke)
        for (const Ortsprobe& p : stueck) {
            pruefen(p);
            ++n;
        }
    return n;
}

TEST(Ortskurve, CAufDemUmkreis) {
    for (const Fall& f : faelle()) {
        SCOPED_TRACE(f.name);
        // With C on the circumcircle: H and X(4) run on the circumcircle mirrored in AB; S =
        // (A+B+C)/3 runs on a circle a third the size around Mc + (Mu - Mc)/3; FeuerbachM, half of
        // Mu + H, runs on a circle of radius R/2 about Mc.
        const Ortsanfrage a = anfrage(f, Bahnart::Umkreis, {"H", "X(4)", "S", "FeuerbachM"});
        const Ortskurven k = OrtskurvenBerechnen(a);
        ASSERT_EQ(k.fehler, Ortsfehler::Keiner) << k.meldung;
        ASSERT_EQ(k.kurven.size(), 4u);
        Punkt Mu;
        double R;
        umkreis(f.d, Mu, R);
        const Punkt Mc = mitte(f.d.A, f.d.B);
        const struct {
            Punkt M;
            double r;
        } kreise[] = {{spiegeln(Mu, f.d.A, f.d.B), R},
                      {spiegeln(Mu, f.d.A, f.d.B), R},
                      {Mc + (1.0 / 3) * (Mu - Mc), R / 3},
                      {Mc, R / 2}};
        const double tol = 1e-9 * f.seite;
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(k.kurven[i].punkt);
            // Starting below zero lets a first sample at t = 0 pass the strictly increasing check.
            double tVorher = -1;
            const int n = alleProben(k.kurven[i], [&](const Ortsprobe& p) {
                ASSERT_NEAR(abstand(p.p, kreise[i].M), kreise[i].r, tol) << "t = " << p.t;
                ASSERT_GT(p.t, tVorher);
                ASSERT_LE(p.t, 360);
                tVorher = p.t;
            });
            // At least 700 samples shows the coarse run was refined for the 1000-pixel picture.
            EXPECT_GE(n, 700);
            // Refined: no gap above two pixels within a piece, and the two places where C meets
            // A or B break the curve.
            for (const auto& stueck : k.kurven[i].stuecke)
                for (size_t j = 1; j < stueck.size(); ++j)
                    ASSERT_LE(abstand(stueck[j].p, stueck[j - 1].p) * a.bild.pixelJeEinheit, 2.0);
            // Two breaks cut one closed run into at most three pieces.
            EXPECT_LE(k.kurven[i].stuecke.size(), 3u);
        }
    }
}

TEST(Ortskurve, CAufDerParallelen) {
    for (const Fall& f : faelle()) {
        SCOPED_TRACE(f.name);
        const Ortskurven k =
            OrtskurvenBerechnen(anfrage(f, Bahnart::Parallele, {"S", "Mu", "X(3)"}));
        ASSERT_EQ(k.fehler, Ortsfehler::Keiner) << k.meldung;
        // A unit direction makes the cross and dot products signed distances in lengths,
        // comparable with `tol`.
        const Punkt u = (f.d.B - f.d.A) / abstand(f.d.A, f.d.B);
        const Punkt S0 = (1.0 / 3) * (f.d.A + f.d.B + f.d.C), Mc = mitte(f.d.A, f.d.B);
        const double tol = 1e-9 * f.seite;
        // S = (A+B+C)/3 moves a third of C's displacement, so with C on a parallel to AB it stays
        // on the parallel to AB through S0.
        EXPECT_GT(alleProben(k.kurven[0],
                             [&](const Ortsprobe& p) { ASSERT_NEAR(kreuz(p.p - S0, u), 0, tol); }),
                  700);
        for (int i : {1, 2})
            EXPECT_GT(alleProben(k.kurven[i],
                                 [&](const Ortsprobe& p) {
                                     // Mu and X(3) must stay on the perpendicular bisector of AB,
                                     // where the component along AB measured from Mc is zero.
                                     ASSERT_NEAR(skalar(p.p - Mc, u), 0, tol) << "t = " << p.t;
                                 }),
                      700);
    }
}

// A circle and a line of one's own carry the parameter as told: the angle, the multiple of the
// direction.
TEST(Ortskurve, EigeneBahnen) {
    const Fall f = faelle()[2];
    Ortsanfrage a = anfrage(f, Bahnart::Kreis, {"S"});
    a.bahn.mitte = f.d.C;
    a.bahn.radius = 0.5;
    // Eight steps on the circle give nine samples, 45 degrees apart, so sample 2 is t = 90.
    a.schritte = 8;
    // With zero pixels per unit the test expects no extra samples, exactly schritte + 1.
    a.bild.pixelJeEinheit = 0;
    Ortskurven k = OrtskurvenBerechnen(a);
    ASSERT_EQ(k.fehler, Ortsfehler::Keiner) << k.meldung;
    ASSERT_EQ(k.kurven[0].stuecke.size(), 1u);
    const auto& kreis = k.kurven[0].stuecke[0];
    ASSERT_EQ(kreis.size(), 9u);
    const Punkt S0 = (1.0 / 3) * (f.d.A + f.d.B + f.d.C);
    EXPECT_DOUBLE_EQ(kreis[2].t, 90);
    EXPECT_NEAR(kreis[2].p.x, S0.x, 1e-12);
    // At t = 90, C is C0 + (0, 0.5), and S moves by a third of that.
    EXPECT_NEAR(kreis[2].p.y, S0.y + 0.5 / 3, 1e-12);

    a.bahn.art = Bahnart::Gerade;
    a.bahn.punkt = f.d.C;
    // C = C0 + t·(0, 2), so S.y = S0.y + 2t/3 and S.x stays fixed.
    a.bahn.richtung = {0, 2};
    k = OrtskurvenBerechnen(a);
    ASSERT_EQ(k.fehler, Ortsfehler::Keiner) << k.meldung;
    for (const Ortsprobe& p : k.kurven[0].stuecke[0]) {
        EXPECT_NEAR(p.p.x, S0.x, 1e-12);
        EXPECT_NEAR(p.p.y, S0.y + 2 * p.t / 3, 1e-9);
        // Along this vertical path, each parameter keeps C within the picture's y range.
        EXPECT_GE(f.d.C.y + 2 * p.t, a.bild.yMin - 1e-9);
        EXPECT_LE(f.d.C.y + 2 * p.t, a.bild.yMax + 1e-9);
    }
}

// A locus through infinity breaks there instead of crossing the picture: where C crosses AB
// between A and B, Mu runs off along the bisector of AB and comes back from its other end.
TEST(Ortskurve, BruchImUnendlichen) {
    const Fall f = faelle()[2];
    Ortsanfrage a = anfrage(f, Bahnart::Gerade, {"Mu"});
    a.bahn.punkt = f.d.C;
    // (A + 2B)/3 lies between A and B, so the path crosses AB inside the segment, where the
    // triangle degenerates.
    a.bahn.richtung = (f.d.A + 2.0 * f.d.B) / 3.0 - f.d.C;
    const Ortskurven k = OrtskurvenBerechnen(a);
    ASSERT_EQ(k.fehler, Ortsfehler::Keiner) << k.meldung;
    // The crossing at infinity must split the locus into at least two pieces, each without jumps
    // over two pixels.
    ASSERT_GE(k.kurven[0].stuecke.size(), 2u);
    for (const auto& stueck : k.kurven[0].stuecke)
        for (size_t j = 1; j < stueck.size(); ++j)
            ASSERT_LE(abstand(stueck[j].p, stueck[j - 1].p) * a.bild.pixelJeEinheit, 2.0);
}

// The loci leave out the constructions after the last one their points need; every point must
// still be what the whole computation gives for that triangle, with r given or not.
TEST(Ortskurve, WieDieGanzeRechnung) {
    for (const bool mitR : {false, true}) {
        SCOPED_TRACE(mitR ? "mit r" : "ohne r");
        const std::vector<std::string> namen = Ortspunktnamen();
        ASSERT_GT(namen.size(), 140u);
        for (const Fall& f : faelle()) {
            SCOPED_TRACE(f.name);
            Ortsanfrage a = anfrage(f, Bahnart::Kreis, {});
            a.mitHofstadterR = mitR;
            // The same r goes into the request and into the reference state below, so both
            // computations use one value.
            a.dreieck.rHofst = 0.61;
            a.bahn.mitte = f.d.C;
            a.bahn.radius = 0.3 * f.seite;
            a.schritte = 12;
            // No refinement, so the samples fall exactly on t = 0, 30, ..., 360, and j can follow
            // the grid index by index.
            a.bild.pixelJeEinheit = 0;
            for (const std::string& name : namen) {
                a.punkte = {name};
                const Ortskurven k = OrtskurvenBerechnen(a);
                ASSERT_EQ(k.fehler, Ortsfehler::Keiner) << k.meldung;
                std::vector<Ortsprobe> proben;
                for (const auto& stueck : k.kurven[0].stuecke)
                    proben.insert(proben.end(), stueck.begin(), stueck.end());
                // j advances only where the full computation yields a defined point. The locus
                // must have skipped the same angles, and ASSERT_EQ on doubles requires
                // bit-identical results.
                size_t j = 0;
                for (int i = 0; i <= a.schritte; ++i) {
                    const double t = 360.0 * i / a.schritte;
                    Zustand z;
                    z.dreieck = f.d;
                    z.dreieck.rHofst = a.dreieck.rHofst;
                    z.dreieck.C =
                        a.bahn.mitte + a.bahn.radius * Punkt{std::cos(rad(t)), std::sin(rad(t))};
                    Rechnen(z, Eingabemodus::Punkte, mitR);
                    Punkt ganz = undefinierterPunkt();
                    // The first visitor picks out the point whose name matches; the second visitor
                    // ignores the numeric values.
                    z.e.fuerAlle(
                        [&](const char* n, Punkt& q) {
                            if (name == n) ganz = q;
                        },
                        [](const char*, double&) {});
                    if (z.lauf.Abbruch || !definiert(ganz)) continue;
                    ASSERT_LT(j, proben.size()) << name << " fehlt bei t = " << t;
                    ASSERT_EQ(proben[j].t, t) << name;
                    ASSERT_EQ(proben[j].p.x, ganz.x) << name << " bei t = " << t;
                    ASSERT_EQ(proben[j].p.y, ganz.y) << name << " bei t = " << t;
                    ++j;
                }
                // No extra samples may remain beyond those matched.
                EXPECT_EQ(j, proben.size()) << name;
            }
        }
    }
}

TEST(Ortskurve, FalscheAnfragen) {
    const Fall f = faelle()[2];
    const struct {
        const char* name;
        Bahnart art;
        double radius;
        Punkt richtung;
        std::vector<std::string> punkte;
        Ortsfehler fehler;
        const char* meldung;
    } faelleFalsch[] = {
        {"Radius 0", Bahnart::Kreis, 0, {}, {"H"}, Ortsfehler::Eingabe, "Radius"},
        {"negativer Radius", Bahnart::Kreis, -1, {}, {"H"}, Ortsfehler::Eingabe, "Radius"},
        {"Richtung 0", Bahnart::Gerade, 0, {0, 0}, {"H"}, Ortsfehler::Eingabe, "Richtung"},
        {"unbekannter Name", Bahnart::Umkreis, 0, {}, {"H", "Q"}, Ortsfehler::Eingabe, "„Q“"},
        {"X(0)", Bahnart::Umkreis, 0, {}, {"X(0)"}, Ortsfehler::Eingabe, "Unbekannter Punkt"},
        {"X(101)", Bahnart::Umkreis, 0, {}, {"X(101)"}, Ortsfehler::Eingabe, "Unbekannter"},
        {"X(04)", Bahnart::Umkreis, 0, {}, {"X(04)"}, Ortsfehler::Eingabe, "Unbekannter"},
        {"ein Vektor", Bahnart::Umkreis, 0, {}, {"SenkA"}, Ortsfehler::Eingabe, "Unbekannter"},
        {"keine Punkte", Bahnart::Umkreis, 0, {}, {}, Ortsfehler::Eingabe, "Keine Punkte"},
        {"C auf AB", Bahnart::Gerade, 0, f.d.B - f.d.A, {"H"}, Ortsfehler::KeinDreieck, "kein"},
    };
    // Each bad request must give the stated error kind, a message containing the fragment, and no
    // curves at all.
    for (const auto& ff : faelleFalsch) {
        SCOPED_TRACE(ff.name);
        Ortsanfrage a = anfrage(f, ff.art, ff.punkte);
        a.bahn.mitte = f.d.C;
        a.bahn.radius = ff.radius;
        // With direction B - A, the "C auf AB" path is the line AB itself, so no position of C
        // forms a triangle.
        a.bahn.punkt = f.d.A;
        a.bahn.richtung = ff.richtung;
        const Ortskurven k = OrtskurvenBerechnen(a);
        EXPECT_EQ(k.fehler, ff.fehler);
        EXPECT_NE(k.meldung.find(ff.meldung), std::string::npos) << k.meldung;
        EXPECT_TRUE(k.kurven.empty());
    }
    EXPECT_TRUE(IstOrtspunkt("FeuerbachM"));
    // X(100) counts as a locus point, while the requests for X(0) and X(101) above are rejected.
    EXPECT_TRUE(IstOrtspunkt("X(100)"));
    EXPECT_FALSE(IstOrtspunkt("ApollKaGerade"));
}

std::string cli(const std::string& args, int& status) {
    // The output includes stderr, so error messages can be searched in it.
    return befehlAusfuehren(std::string(ORTHOLUX_CLI) + " " + args, status);
}

TEST(OrtskurveCli, CsvUndFehler) {
    int status = -1;
    // Circumcircle: centre (2, 1), radius sqrt(5); H on its mirror image in AB.
    const std::string aus = cli(
        "ort --ecken 0 0 4 0 1 3 --ecke C --umkreis --punkte 'H,X(2)' --schritte 8 --csv", status);
    ASSERT_EQ(status, 0) << aus;
    std::istringstream zeilen(aus);
    std::string zeile;
    std::getline(zeilen, zeile);
    EXPECT_EQ(zeile, "punkt;t;x;y");
    std::getline(zeilen, zeile);
    // rfind with position 0 is a prefix test: the first data row is H at t = 0.
    EXPECT_EQ(zeile.rfind("H;0;", 0), 0u) << zeile;
    int h = 0, x2 = 0;
    while (std::getline(zeilen, zeile)) {
        std::istringstream felder(zeile);
        std::string name, t, x, y;
        std::getline(felder, name, ';');
        std::getline(felder, t, ';');
        std::getline(felder, x, ';');
        std::getline(felder, y, ';');
        // Fields are split on ';', and numbers must use a decimal point, never a comma.
        EXPECT_EQ(x.find(','), std::string::npos);
        if (name == "H") {
            ++h;
            // The circumcentre (2, 1) mirrored in AB, the x-axis, is (2, -1), hence y + 1.
            EXPECT_NEAR(std::hypot(std::stod(x) - 2, std::stod(y) + 1), std::sqrt(5), 1e-12)
                << zeile;
        } else {
            EXPECT_EQ(name, "X(2)");
            ++x2;
        }
    }
    // At least eight rows per point, not an exact count.
    EXPECT_GE(h, 8);
    EXPECT_GE(x2, 8);

    const struct {
        const char* args;
        int status;
        const char* meldung;
    } fehler[] = {
        {"--ecke C --punkte H --kreis 1 1 0", 2, "Radius"},
        {"--ecke C --punkte H --kreis 1 1 -2", 2, "Radius"},
        {"--ecke C --punkte H --gerade 0 0 0 0", 2, "Richtung"},
        {"--ecke C --punkte H,Q --umkreis", 2, "Unbekannter Punkt"},
        {"--ecke C --punkte H --gerade 0 0 1 0", 1, "keine Lage der Ecke"},
        {"--ecke D --punkte H --umkreis", 2, "--ecke"},
        {"--ecke C --punkte H --umkreis --schritte 0", 2, "Schritte"},
        {"--ecke C --punkte H --umkreis --parallele", 2, "nur eine Bahn"},
    };
    // Exit status 2 marks input errors. Status 1 marks a path on which C never forms a triangle:
    // `--gerade 0 0 1 0` is the x-axis, the line AB.
    for (const auto& f : fehler) {
        SCOPED_TRACE(f.args);
        const std::string text =
            cli(std::string("ort --ecken 0 0 4 0 1 3 --csv ") + f.args, status);
        EXPECT_EQ(status, f.status) << text;
        EXPECT_NE(text.find(f.meldung), std::string::npos) << text;
    }
}

} // namespace
