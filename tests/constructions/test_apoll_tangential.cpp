/*
 * Checks the circle that encloses and touches the three excircles, with its touch points and the
 * Apollonius point: fixed values on the 3-4-5 right triangle, the equilateral case, and tangency
 * on every triangle from dreiecksfaelle.
 */
#include "constructions/konstruktionen.h"
#include "testdreiecke.h"

namespace {

TEST(ApollTangential, RechtwinkligesDreieck) {
    const Zustand z = rechne({0, 0}, {4, 0}, {0, 3});
    const Ergebnisse& e = z.e;
    // Expected values given to six decimals are compared at 1e-6, exact ones at 1e-12.
    const std::tuple<Punkt, Punkt, double> punkte[] = {
        {e.ApollPunkt, {0.490909, 0.775758}, 1e-6}, {e.ApoTKa, {7.476923, 11.815385}, 1e-6},
        {e.ApoTKb, {-3.986207, 1.765517}, 1e-6},    {e.ApoTKc, {1.944, -5.808}, 1e-12},
        {e.ApollTangKreis, {5.2, 2.85}, 1e-12},
    };
    for (const auto& [ist, soll, tol] : punkte) EXPECT_TRUE(nahe(ist, soll, 10, tol));
    EXPECT_TRUE(nahe(e.ApollTangRadius, 9.25, 10, 1e-12));
}

TEST(ApollTangential, GleichseitigUmDenSchwerpunkt) {
    const Zustand z = rechneSeiten(2, 2, 2);
    EXPECT_TRUE(nahe(z.e.ApollPunkt, z.e.S));
    EXPECT_TRUE(nahe(z.e.ApollTangKreis, z.e.S));
    // With side 2 the excircle radius is √3 and each excentre lies 4/√3 from the centre, so the
    // enclosing radius is 4/√3 + √3 = 7/√3.
    EXPECT_TRUE(nahe(z.e.ApollTangRadius, 7 / std::sqrt(3.0)));
}

// The circle encloses the three excircles and touches each at the point on the line from its
// vertex through the Apollonius point.
TEST(ApollTangential, BeruehrtDieDreiAnkreise) {
    for (const Dreiecksfall& f : dreiecksfaelle()) {
        SCOPED_TRACE(f.name);
        const Dreieck& d = f.z.dreieck;
        const Ergebnisse& e = f.z.e;
        const double L = f.skala;
        const std::tuple<Punkt, Punkt, double, Punkt> kreise[] = {
            {d.A, e.AnKa, e.AnRa, e.ApoTKa},
            {d.B, e.AnKb, e.AnRb, e.ApoTKb},
            {d.C, e.Ankc, e.AnRc, e.ApoTKc},
        };
        for (const auto& [V, K, r, T] : kreise) {
            EXPECT_TRUE(nahe(abstand(e.ApollTangKreis, K), e.ApollTangRadius - r, L));
            EXPECT_TRUE(nahe(abstand(T, K), r, L));
            EXPECT_TRUE(nahe(abstand(T, e.ApollTangKreis), e.ApollTangRadius, L));
            // Dividing the cross product by |TV|·L makes it dimensionless, so collinearity of V, T
            // and the Apollonius point is judged alike for any triangle size.
            EXPECT_TRUE(nahe(kreuz(T - V, e.ApollPunkt - V) / (abstand(T, V) * L), 0));
        }
    }
}

} // namespace
