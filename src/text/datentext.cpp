#include "text/datentext.h"

#include "core/zahlen.h"

#include <cmath>

namespace {

class Text {
  public:
    Text& operator<<(const char* s) {
        t_ += s;
        return *this;
    }
    Text& operator<<(double v) {
        t_ += ZahlSpalte(v);
        return *this;
    }
    Text& pr(const char* label, Punkt p) {
        t_ += label;
        t_ += ZahlSpalte(p.x);
        t_ += " | ";
        t_ += ZahlSpalte(p.y);
        t_ += ")";
        return *this;
    }
    // One line per labelled point.
    Text& zeilen(std::initializer_list<std::pair<const char*, Punkt>> punkte) {
        for (const auto& [label, p] : punkte) pr(label, p).nl();
        return *this;
    }
    Text& nl() { return *this << "\n"; }
    std::string str() const { return t_; }

  private:
    std::string t_;
};

} // namespace

std::string DatenText(const Zustand& z, bool hofstadterRPunkt) {
    const Dreieck& d = z.dreieck;
    const Laufwerte& l = z.lauf;
    const Ergebnisse& e = z.e;
    // A vertex's distance to the opposite side: the same as to the foot of the altitude, without
    // the cancellation of two far-away points or the overflow of their squares.
    auto hoehe = [](Punkt P, Punkt Q, Punkt R, double seite) {
        return std::fabs(kreuz((R - Q) / seite, P - Q));
    };
    const double ha = hoehe(d.A, d.B, d.C, d.a), hb = hoehe(d.B, d.C, d.A, d.b),
                 hc = hoehe(d.C, d.A, d.B, d.c);

    Text t;
    t << "DATEN DES DREIECKS:";
    t.nl().nl();
    t << "Ecken, Seiten, Winkel, Fächeninhalt:";
    t.nl();
    t.pr("   A (", d.A).pr("     B (", d.B).pr("     C (", d.C).nl();
    t << "   a = " << d.a << "         b = " << d.b << "         c = " << d.c;
    t.nl();
    t << "   alpha = " << d.alpha << "°"
      << "         beta = " << d.beta << "°"
      << "         gamma = " << d.gamma << "°";
    t.nl();
    t << "   Umfang = " << d.a + d.b + d.c;
    t.nl();
    t << "   Flächeninhalt = " << e.Flaecheninhalt;
    t.nl().nl();
    t << "Seitenmitten, Um- und Inkreis:";
    t.nl();
    t.zeilen({{"   Ma (", e.Ma}, {"   Mb (", e.Mb}, {"   Mc (", e.Mc}});
    t.pr("   Mu (", e.Mu) << "     Ru = " << e.Ru;
    t.nl();
    t.pr("   Mi (", e.Mi) << "     Ri = " << e.Ri;
    t.nl().nl();
    t << "Berührpunkte des Inkreises, Gergonnepunkt:";
    t.nl();
    t.zeilen({{"   Ika (", e.Ika}, {"   Ikb (", e.Ikb}, {"   Ikc (", e.Ikc}});
    t.pr("   Gergonne (", e.Gergonne).nl().nl();
    t << "Ankreise (M,r):";
    t.nl();
    t.pr("   AnKa (", e.AnKa) << "   AnRa = " << e.AnRa;
    t.nl();
    t.pr("   AnKb (", e.AnKb) << "   AnRb = " << e.AnRb;
    t.nl();
    t.pr("   Ankc (", e.Ankc) << "   AnRc = " << e.AnRc;
    t.nl().nl();
    t << "Berührpunkte der Ankreise (M,r), Nagelpunkt:";
    t.nl();
    t.zeilen({{"   AnKaBa (", e.AnKaBa},
              {"   AnKaBb (", e.AnKaBb},
              {"   AnkaBc (", e.AnkaBc},
              {"   AnKbBa (", e.AnKbBa},
              {"   AnKbBb (", e.AnKbBb},
              {"   AnkbBc (", e.AnkbBc},
              {"   AnKcBa (", e.AnKcBa},
              {"   AnKcBb (", e.AnKcBb},
              {"   AnkcBc (", e.AnkcBc}});
    t.pr("   Nagel-Punkt (", e.NagelPunkt).nl().nl();
    t << "Schwerpunkt, Orthozentrum, Höhenfußpunkte, Höhen:";
    t.nl();
    t.zeilen({{"   S (", e.S},
              {"   H (", e.H},
              {"   Ha (", e.Ha},
              {"   Hb (", e.Hb},
              {"   Hc (", e.Hc}});
    t << "   ha = " << ha << "   hb = " << hb << "   hc = " << hc;
    t.nl().nl();
    t << "1. und 2. Fermatpunkt:";
    t.nl();
    t.pr("   Fp1 (", e.Fp1).pr("   Fp2 (", e.Fp2).nl();
    t << "   minmimale Entfernungssumme = " << l.MinEntfernungssumme;
    t.nl();
    t << "   Summe Fp2A+Fp2B-Fp2C = " << l.SummeFp2;
    t.nl();
    t << "   minimale Summe PA+PB-PC = " << l.MinSummePAPBmPC
      << "   (P ist entweder Fp2 oder A oder B)";
    t.nl().nl();
    t << "Feuerbach- und Lesterkreis:";
    t.nl();
    t.pr("   FeuerbachM (", e.FeuerbachM) << "   FeuerbachRadius = " << e.FeuerbachRadius;
    t.nl();
    t.pr("   LesterM (", e.LesterM) << "         LesterRadius = " << e.LesterRadius;
    t.nl();
    // Lines whose values cannot be formed for this triangle are left out.
    if (definiert(e.FeuerbachPunkt)) t.pr("   FeuerbachPunkt (", e.FeuerbachPunkt).nl();
    t.nl();
    const bool kreisA = definiert(e.ApollKa) && definiert(e.Ra);
    const bool kreisB = definiert(e.ApollKb) && definiert(e.Rb);
    const bool kreisC = definiert(e.ApollKc) && definiert(e.Rc);
    if (kreisA || kreisB || kreisC) {
        t << "Apolloniuskreise:";
        t.nl();
        if (kreisA) t.pr("   ApollKa (", e.ApollKa) << "    Ra= " << e.Ra, t.nl();
        if (kreisB) t.pr("   ApollKb (", e.ApollKb) << "    Rb= " << e.Rb, t.nl();
        if (kreisC) t.pr("   ApollKc (", e.ApollKc) << "    Rc= " << e.Rc, t.nl();
        t.nl();
    }
    t << "Harmonische Teilpunkte:";
    t.nl();
    t.zeilen({{"   Tia (", e.Tia}, {"   Tib (", e.Tib}, {"   Tic (", e.Tic}});
    if (definiert(e.Taa)) t.pr("   Taa (", e.Taa).nl();
    if (definiert(e.Tab)) t.pr("   Tab (", e.Tab).nl();
    if (definiert(e.Tac)) t.pr("   Tac (", e.Tac).nl();
    t.nl();
    t << "Isodynamische Punkte:";
    t.nl();
    t.pr(" IsoDynP1 (", e.IsoDynP1).nl();
    t.pr(" IsoDynP2 (", e.IsoDynP2).nl().nl();
    t << "Brocard-Winkel und -Punkte:";
    t.nl();
    t << " omega = " << e.omega << "°";
    t.nl();
    t.pr(" BrocP(re) (", e.BrocPre).nl();
    t.pr(" BrocP(li) (", e.BrocPli).nl().nl();
    t << "Lemoine-Punkt(e) und -Kreis:";
    t.nl();
    t << " LemoineKreis(" << e.LemoineKreis.x << " | " << e.LemoineKreis.y
      << ")   , LemoineRadius = " << e.LemoineRadius;
    t.nl();
    t.pr(" LemoinePunkt(", e.LemoinePunkt).nl();
    t.zeilen({{" LemoineP(||a->b)(", e.LemoinePab},
              {" LemoineP(||a->c)(", e.LemoinePac},
              {" LemoineP(||b->a)(", e.LemoinePba},
              {" LemoineP(||b->c)(", e.LemoinePbc},
              {" LemoineP(||c->a)(", e.LemoinePca},
              {" LemoineP(||c->b)(", e.LemoinePcb}});
    t.nl();
    t << "Brocard-Kreis:";
    t.nl();
    t << " BrocardKreis(" << e.BrocardKreis.x << " | " << e.BrocardKreis.y
      << ")   , BrocardRadius = " << e.BrocardRadius;
    t.nl().nl();
    t << "Taylor-Kreis und -Punkte:";
    t.nl();
    t << " TaylorKreis(" << e.TaylorKreis.x << " | " << e.TaylorKreis.y
      << ")   , TaylorRadius = " << e.TaylorRadius;
    t.nl();
    t.zeilen({{"   Taylor(Ha->b) (", e.TaylorHab},
              {"   Taylor(Ha->c) (", e.TaylorHac},
              {"   Taylor(Hb->a) (", e.TaylorHba},
              {"   Taylor(Hb->c) (", e.TaylorHbc},
              {"   Taylor(Hc->a) (", e.TaylorHca},
              {"   Taylor(Hc->b) (", e.TaylorHcb}});
    t.nl();
    t << "Kosinus-Kreis und -Punkte:";
    t.nl();
    t << " KosinusKreis(" << e.KosinusKreis.x << " | " << e.KosinusKreis.y
      << ")   , KosinusRadius = " << e.KosinusRadius;
    t.nl();
    t.zeilen({{"   KosinusPa (", e.KosinusPa},
              {"   KosinusPb (", e.KosinusPb},
              {"   KosinusPc (", e.KosinusPc},
              {"   KosinusQa (", e.KosinusQa},
              {"   KosinusQb (", e.KosinusQb},
              {"   KosinusQc (", e.KosinusQc}});
    t.nl();
    t << "Eckpunkte des Cosymmedischen Dreiecks:";
    t.nl();
    t.zeilen({{"   CoA (", e.CoA}, {"   CoB (", e.CoB}, {"   CoC (", e.CoC}});
    t.nl();
    t << "Eckpunkte des Tangential-Dreiecks:";
    t.nl();
    t.zeilen({{"   TangA (", e.TangA}, {"   TangB (", e.TangB}, {"   TangC (", e.TangC}});
    t.pr("   ExeterPunkt (", e.ExeterPunkt).nl().nl();
    t << "Parry-Kreis und -Punkte:";
    t.nl();
    t << " ParryKreis(" << e.ParryKreis.x << " | " << e.ParryKreis.y
      << ")   , ParryRadius = " << e.ParryRadius;
    t.nl();
    t.pr("   ParryP1 (", e.ParryP1).nl();
    t.pr("   ParryP2 (", e.ParryP2).nl().nl();
    t << "Spieker-Zentrum:";
    t.nl();
    t.pr(" SpiekerZ  (", e.SpiekerZ).nl().nl();
    t << "Napoleons Punkte:";
    t.nl();
    t.pr("   NapP1 (", e.NapP1).nl();
    t.pr("   NapP2 (", e.NapP2).nl().nl();
    t << "Mitten-Punkt:";
    t.nl();
    t.pr("   MittenPunkt (", e.MittenPunkt).nl().nl();
    t << "Schiffler-Punkt:";
    t.nl();
    t.pr("   SchifflerPunkt (", e.SchifflerPunkt).nl().nl();
    t << "Isoperimterischer-Punkt:";
    t.nl();
    t.pr("   IsoPeriPunkt (", e.IsoPeriPunkt).nl();
    t << "   Perimeter = " << e.Perimeter;
    t.nl().nl();
    t << "Äquidetour-Punkt:";
    t.nl();
    t.pr("   ÄquiDetPunkt (", e.AequiDetPunkt).nl();
    t << "   Detour = " << e.Detour;
    t.nl().nl();
    t << "Morley-Punkte:";
    t.nl();
    t.zeilen({{"   MorleyZ1 (", e.MorleyZ1},
              {"   MorleyZ2 (", e.MorleyZ2},
              {"   MorleyA (", e.MorleyA},
              {"   MorleyB (", e.MorleyB},
              {"   MorleyC (", e.MorleyC}});
    t << "   MorleySeitenlänge = " << e.MorleySeitenlaenge;
    t.nl().nl();
    t << "Ajima-Malfatti-Punkte:";
    t.nl();
    t.pr("   AjMalP1 (", e.AjMalP1).nl();
    t.pr("   AjMalP2 (", e.AjMalP2).nl().nl();
    t << "Ajima-Malfatti-Kreise:";
    t.nl();
    t.pr("   AjMalKreis-a (", e.AjMalKreisa).nl();
    t << "   AjMal-a-Radius = " << e.AjMalaRadius;
    t.nl();
    t.pr("   AjMalKreis-b (", e.AjMalKreisb).nl();
    t << "   AjMal-b-Radius = " << e.AjMalbRadius;
    t.nl();
    t.pr("   AjMalKreis-c (", e.AjMalKreisc).nl();
    t << "   AjMal-c-Radius = " << e.AjMalcRadius;
    t.nl().nl();
    t << "Ajima-Malfatti-Berührpunkte zwischen den Kreisen:";
    t.nl();
    t.zeilen({{"   AjMal-BerPkta (", e.AjMalBerPkta},
              {"   AjMal-BerPktb (", e.AjMalBerPktb},
              {"   AjMal-BerPktc (", e.AjMalBerPktc}});
    t.nl();
    t << "Ajima-Malfatti-Berührpunkte am Dreieck:";
    t.nl();
    t.zeilen({{"   AjMal-BerPkta1 (", e.AjMalBerPkta1},
              {"   AjMal-BerPkta2 (", e.AjMalBerPkta2},
              {"   AjMal-BerPktb1 (", e.AjMalBerPktb1},
              {"   AjMal-BerPktb2 (", e.AjMalBerPktb2},
              {"   AjMal-BerPktc1 (", e.AjMalBerPktc1},
              {"   AjMal-BerPktc2 (", e.AjMalBerPktc2}});
    t.nl();
    t << "Äqui-Parallelen-Punkt(e):";
    t.nl();
    t.pr("   ÄquiParPunkt (", e.AequiParPunkt).nl();
    t << "   Parallelen-Länge = " << e.ParallelenLaenge;
    t.nl();
    t.zeilen({{"   ÄqPa->b (", e.AeqPab},
              {"   ÄqPa->c (", e.AeqPac},
              {"   ÄqPb->a (", e.AeqPba},
              {"   ÄqPb->c (", e.AeqPbc},
              {"   ÄqPc->a (", e.AeqPca},
              {"   ÄqPc->b (", e.AeqPcb}});
    t.nl();
    t << "Hofstadters-0-1-Punkte:";
    t.nl();
    t.pr("   HofstP0 (", e.HofstP0).nl();
    t.pr("   HofstP1 (", e.HofstP1).nl().nl();
    if (hofstadterRPunkt) {
        t << "Hofstadters-r-Punkt:";
        t.nl();
        t.pr("   HofstRP (", e.HofstRP).nl();
        t << "   r(Hofst) = " << d.rHofst;
        t.nl().nl();
    }
    t << "Äqui-Isoscelen-Punkt(e):";
    t.nl();
    t.pr("   ÄquiIsoscPunkt (", e.AequiIsoscPunkt).nl();
    t << "   Äqui-Isoscelen-Länge = " << e.AequiIsoscelenLaenge;
    t.nl();
    t.zeilen({{"   ÄqPa->b (", e.AeqIab},
              {"   ÄqPa->c (", e.AeqIac},
              {"   ÄqPb->a (", e.AeqIba},
              {"   ÄqPb->c (", e.AeqIbc},
              {"   ÄqPc->a (", e.AeqIca},
              {"   ÄqPc->b (", e.AeqIcb}});
    t.nl();
    t << "Yff-Zentrum:";
    t.nl();
    t.pr("   YffZentrum (", e.YffZentrum).nl().nl();
    t << "Apollonius-Punkt, Apollonius-Tangentialkreis, -Berührpunkte:";
    t.nl();
    t.pr("   ApollPunkt (", e.ApollPunkt).nl();
    t.pr("   ApollTangKreis (", e.ApollTangKreis).nl();
    t << "   ApollTangRadius = " << e.ApollTangRadius;
    t.nl();
    t.zeilen({{"   ApoTKa (", e.ApoTKa}, {"   ApoTKb (", e.ApoTKb}, {"   ApoTKc (", e.ApoTKc}});
    t.nl();
    t << "Soddy-Berührkreise, Soddy-Berührpunkte:";
    t.nl();
    t.pr("   InnererSoddyKreis (", e.AequiDetPunkt)
        << "   InnererSoddyRadius = " << e.InnererSoddyRadius;
    t.nl();
    t.pr("   ÄußererSoddyKreis (", e.IsoPeriPunkt)
        << "   ÄußererSoddyRadius = " << e.AeussererSoddyRadius;
    t.nl();
    t.zeilen({{"   SodiBera (", e.SodiBera},
              {"   SodiBerb (", e.SodiBerb},
              {"   SodiBerc (", e.SodiBerc},
              {"   SodaBera (", e.SodaBera},
              {"   SodaBerb (", e.SodaBerb},
              {"   SodaBerc (", e.SodaBerc}});
    t.nl();
    return t.str();
}
