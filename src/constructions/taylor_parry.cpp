#include "constructions/bausteine.h"
#include "constructions/konstruktionen.h"
#include "core/toleranzen.h"

#include <cmath>

void TaylorKreis(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    setze(e.TaylorHca, lotfuss(e.Hc, d.C, d.B));
    setze(e.TaylorHcb, lotfuss(e.Hc, d.C, d.A));
    setze(e.TaylorHbc, lotfuss(e.Hb, d.A, d.B));
    setze(e.TaylorHba, lotfuss(e.Hb, d.C, d.B));
    setze(e.TaylorHac, lotfuss(e.Ha, d.A, d.B));
    setze(e.TaylorHab, lotfuss(e.Ha, d.A, d.C));

    const Punkt u = senkrecht(e.TaylorHca, e.TaylorHcb);
    const Punkt v = senkrecht(e.TaylorHbc, e.TaylorHba);
    // Near a right angle at A the two chords (nearly) coincide and their bisectors no longer fix
    // the centre; then the three Taylor points that span the largest triangle do.
    if (std::fabs(kreuz(u, v)) > toleranz::TAYLOR_SEHNEN * betrag(u) * betrag(v)) {
        setze(e.TaylorKreis, Geradenschnitt(mitte(e.TaylorHca, e.TaylorHcb), u,
                                            mitte(e.TaylorHba, e.TaylorHbc), v));
    } else {
        const Punkt p[6] = {e.TaylorHab, e.TaylorHac, e.TaylorHba,
                            e.TaylorHbc, e.TaylorHca, e.TaylorHcb};
        double groesste = 0;
        Punkt zentrum = undefinierterPunkt();
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                for (int k = j + 1; k < 6; ++k) {
                    const double f = std::fabs(kreuz(p[j] - p[i], p[k] - p[i]));
                    if (f > groesste) {
                        groesste = f;
                        zentrum = umkreismitte(p[i], p[j], p[k]);
                    }
                }
        setze(e.TaylorKreis, zentrum);
    }
    setze(e.TaylorRadius, abstand(e.TaylorKreis, e.TaylorHca));
}

void KosinusKreis(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    const Punkt K = e.LemoinePunkt;
    // The chord through K antiparallel to the side opposite V, i.e. perpendicular to V - Mu.
    auto punkt = [&](Punkt V, Punkt W) {
        return V - (V - W) * (skalar(V - e.Mu, V - K) / skalar(V - W, V - e.Mu));
    };
    setze(e.KosinusPc, punkt(d.A, d.B));
    setze(e.KosinusQb, punkt(d.A, d.C));
    setze(e.KosinusPa, punkt(d.B, d.C));
    setze(e.KosinusQc, punkt(d.B, d.A));
    setze(e.KosinusPb, punkt(d.C, d.A));
    setze(e.KosinusQa, punkt(d.C, d.B));
    // The chords bisect each other in K; centre and radius in closed form stay accurate in flat
    // triangles, where the chords are badly conditioned.
    setze(e.KosinusKreis, K);
    setze(e.KosinusRadius, d.a * d.b * d.c / (d.a * d.a + d.b * d.b + d.c * d.c));
}

void IsoDynP(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Laufwerte& l = z.lauf;
    Ergebnisse& e = z.e;
    // Decided by the sides, as the Apollonius circles are: near the tolerance the angles could
    // call a triangle scalene whose circles are all missing.
    if (gleichseitig(d)) {
        e.IsoDynP1 = e.Mi;
        e.IsoDynP2 = e.Mi;
    } else {
        // All three circles pass through both points. Leave out the one of the vertex whose two
        // sides are most nearly equal: in an isosceles corner it does not exist, near one it is
        // huge and fixes the points badly.
        auto ungleich = [](double p, double q) { return std::fabs(p - q) / std::fmax(p, q); };
        const double uA = ungleich(d.b, d.c), uB = ungleich(d.c, d.a), uC = ungleich(d.a, d.b);
        Punkt M1 = e.ApollKa, M2 = e.ApollKb;
        double r1 = e.Ra, r2 = e.Rb;
        if (uA <= uB && uA <= uC) {
            M1 = e.ApollKb, M2 = e.ApollKc, r1 = e.Rb, r2 = e.Rc;
        } else if (uB <= uC) {
            M1 = e.ApollKa, M2 = e.ApollKc, r1 = e.Ra, r2 = e.Rc;
        }
        // A failed intersection gives no points, never a partial one.
        const Schnittpunkte s = kreisSchnitt(M1, r1, M2, r2);
        if (s.anzahl > 0) {
            e.IsoDynP1 = s.P1;
            e.IsoDynP2 = s.P2;
        } else {
            e.IsoDynP1 = e.IsoDynP2 = undefinierterPunkt();
            l.FehlerSchnitt = true;
        }
    }
    if (l.FehlerSchnitt) l.FehlerIsoDyn = true;
    l.FehlerSchnitt = false;
}

void TangDreieck(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    // A right angle makes the tangents at the other two vertices parallel. Tested on the angle,
    // so that a right angle typed with rounded coordinates gives no vertex 1e15 sizes away.
    auto tangente = [&](Punkt& T, double winkel, Punkt P, Punkt Q) {
        if (fastGleich(winkel, 90))
            T = undefinierterPunkt();
        else
            setze(T, Geradenschnitt(P, senkrecht(e.Mu, P), Q, senkrecht(e.Mu, Q)));
    };
    tangente(e.TangA, d.alpha, d.B, d.C);
    tangente(e.TangB, d.beta, d.A, d.C);
    tangente(e.TangC, d.gamma, d.A, d.B);
}

void ExeterPkt(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    // Lines from each tangential vertex through the second meeting point of its median with the
    // circumcircle; a right angle sends one tangential vertex to infinity, so take two defined
    // ones. Each line is anchored at its circle point, which stays near the triangle.
    struct Linie {
        Punkt P, u;
    };
    Linie linien[3];
    int n = 0;
    const Punkt tang[3] = {e.TangA, e.TangB, e.TangC};
    const Punkt ecke[3] = {d.A, d.B, d.C};
    const Punkt mitten[3] = {e.Ma, e.Mb, e.Mc};
    for (int i = 0; i < 3 && n < 2; ++i) {
        if (!definiert(tang[i])) continue;
        const Punkt zweit = zweiterSchnitt(ecke[i], mitten[i], e.Mu, e.Ru);
        linien[n++] = {zweit, zweit - tang[i]};
    }
    if (n < 2) {
        e.ExeterPunkt = undefinierterPunkt();
        return;
    }
    setze(e.ExeterPunkt, Geradenschnitt(linien[0].P, linien[0].u, linien[1].P, linien[1].u));
}

void Parrys(Zustand& z) {
    const Dreieck& d = z.dreieck;
    Ergebnisse& e = z.e;
    const bool ab = fastGleich(d.a, d.b), bc = fastGleich(d.b, d.c), ca = fastGleich(d.c, d.a);
    if (ab || bc || ca) {
        // S and both isodynamic points lie on the axis: the circle degenerates into that line,
        // and its meeting points with the circumcircle are the apex and its antipode.
        e.ParryKreis = undefinierterPunkt();
        e.ParryRadius = NaN;
        if (gleichseitig(d)) {
            e.ParryP1 = e.ParryP2 = undefinierterPunkt();
            return;
        }
        const Punkt spitze = ab ? d.C : (bc ? d.A : d.B);
        const Punkt basis = ab ? e.Mc : (bc ? e.Ma : e.Mb);
        Punkt P1 = spitze;
        Punkt P2 = zweiterSchnitt(spitze, basis, e.Mu, e.Ru);
        wurzelOrdnung(P1, P2);
        setze(e.ParryP1, P1);
        setze(e.ParryP2, P2);
        return;
    }
    setze(e.ParryKreis, umkreismitte(e.S, e.IsoDynP1, e.IsoDynP2));
    setze(e.ParryRadius, abstand(e.ParryKreis, e.S));
    const Schnittpunkte s = kreisSchnitt(e.Mu, e.Ru, e.ParryKreis, e.ParryRadius);
    if (s.anzahl > 0) {
        e.ParryP1 = s.P1;
        e.ParryP2 = s.P2;
    } else {
        e.ParryP1 = e.ParryP2 = undefinierterPunkt();
        z.lauf.FehlerSchnitt = true;
    }
}
