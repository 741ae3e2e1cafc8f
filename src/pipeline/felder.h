#pragma once

#include "core/zustand.h"

#include <string>

enum class Eingabemodus { Punkte, Seiten, Winkel };

// The texts of the main window's fields: what Einlesen reads and Berechnen writes back.
struct Felder {
    Eingabemodus modus = Eingabemodus::Punkte;
    std::string xA = "0", yA = "0", xB = "0", yB = "0", xC = "0", yC = "0";
    std::string aa = "0", bb = "0", cc = "0";
    std::string Alpha = "0", Beta = "0", Gamma = "0";
    std::string Ru = "0", Mux = "0", Muy = "0", Ri = "0", Mix = "0", Miy = "0";
    std::string Sx = "0", Sy = "0", Hx = "0", Hy = "0", Area = "0", MinEntf = "0";
    std::string RHof;
    bool rHofWeiss = false; // background of the r field: white while an r item is checked
    char dezimal = '.';     // the locale's decimal separator for the written values
};

// Writes what the last computation formed into the fields: after a rejection only the values
// formed from the input before it (z.lauf.stand), after a success also the angles and results.
void FelderSchreiben(const Zustand& z, Felder& f);
