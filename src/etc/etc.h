#pragma once

#include "core/zustand.h"

#include <array>
#include <string>
#include <vector>

// Centres X(1) to X(ETC_ANZAHL) of the Encyclopedia of Triangle Centers.
inline constexpr int ETC_ANZAHL = 100;

enum class EtcLage { Endlich, Unendlich, Undefiniert };

struct EtcWert {
    EtcLage lage = EtcLage::Undefiniert;
    Punkt p; // world coordinates; meaningful only when lage == Endlich
};

struct EtcZentrum {
    int nummer;
    const char* name;    // the encyclopedia's name, e.g. "DE LONGCHAMPS POINT"
    const char* deutsch; // German name where there is one ("Umkreismittelpunkt"), else ""
};

// The rows X(1) .. X(ETC_ANZAHL); row n-1 is X(n).
const std::array<EtcZentrum, ETC_ANZAHL>& EtcZentren();

// Index n-1 holds X(n).
using EtcWerte = std::array<EtcWert, ETC_ANZAHL>;

// All centres of the triangle d.A, d.B, d.C (world coordinates), computed in a local frame.
EtcWerte EtcBerechnen(const Dreieck& d);

// A line through three or more centres.
struct EtcGerade {
    std::vector<int> nummern; // ascending
    std::string name;         // "Euler-Gerade", "Nagel-Gerade", "Brocard-Achse" … or ""
    bool nurHier = false;     // fails on the generic comparison triangle
};

// The lines through three or more of the first ETC_ANZAHL centres of the triangle.
std::vector<EtcGerade> EtcGeradenSuchen(const Dreieck& d);

// One of the program's own named points that X(n) equals.
struct EtcGleichheit {
    std::string punkt; // the program's short name ("Mi", "S", "Mu", "H" …)
    std::string text;  // its German name ("Inkreismittelpunkt")
    bool nurHier = false;
};

// The German name of one of the program's named points ("Höhenschnittpunkt" for "H"); empty
// where it has none.
std::string PunktText(const std::string& kurz);

// The program's named points that X(nummer) equals on the computed state z.
std::vector<EtcGleichheit> EtcGleichePunkte(int nummer, const Zustand& z);

// X(mitte) is the midpoint of X(p) and X(q).
struct EtcMitte {
    int mitte, p, q;
    bool nurHier = false; // fails on the generic comparison triangle
};

// All midpoint relations among the finite centres of the triangle (p < q).
std::vector<EtcMitte> EtcMittenSuchen(const Dreieck& d);

// X(p) and X(q) are isogonal conjugates (p <= q; p == q: the centre is its own conjugate).
struct EtcPaar {
    int p, q;
    bool nurHier = false;
};

std::vector<EtcPaar> EtcIsogonalePaare(const Dreieck& d);

// The generic triangle every relation is checked on as well: scalene, no right angle.
Dreieck EtcVergleichsdreieck();
