#pragma once

#include "core/zustand.h"
#include "meldungsaufzeichner.h"
#include "pipeline/berechnen.h"
#include "ui/fenster_verbindung.h"

#include <array>
#include <vector>

// Stands in for the main window towards a tool window: a state computed without any window,
// and a record of what the tool window asked for.
class FensterAttrappe : public FensterVerbindung {
  public:
    // Computes the triangle with these vertex texts, as "Zeichnen" would.
    bool dreieck(const char* xA, const char* yA, const char* xB, const char* yB, const char* xC,
                 const char* yC) {
        felder.xA = xA;
        felder.yA = yA;
        felder.xB = xB;
        felder.yB = yB;
        felder.xC = xC;
        felder.yC = yC;
        return EinlesenUndBerechnen(z, felder);
    }

    Zustand& zustand() override { return z; }
    char dezimal() const override { return felder.dezimal; }
    Meldungen& meldungen() override { return recorder; }
    void punktMarkieren(Punkt p) override { marken.push_back(p); }
    void eckenUebernehmen(const Punkt (&ecken)[3]) override {
        uebernommen.push_back({ecken[0], ecken[1], ecken[2]});
    }
    void zeichnen() override { ++zeichnungen; }
    const EtcWerte& etcWerte() override {
        ++etcRechnungen;
        werte = EtcBerechnen(z.dreieck);
        return werte;
    }

    Zustand z;
    Felder felder;
    MeldungsAufzeichner recorder;
    std::vector<Punkt> marken;
    std::vector<std::array<Punkt, 3>> uebernommen;
    int zeichnungen = 0;
    EtcWerte werte{};
    int etcRechnungen = 0;
};
