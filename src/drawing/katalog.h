#pragma once

// The drawing catalogue as data. Each row: the entry that selects it, what it draws from which
// stored results, its colour, legend and legend slot, and its extra condition. The rows are
// registered with their menu entries (drawing/register.h).

#include "core/zustand.h"
#include "drawing/kennung.h"

#include <QRgb>

#include <string>
#include <vector>

// A stored point, a vertex, or the midpoint of two of them formed while drawing.
struct Quelle {
    Punkt Ergebnisse::*feld = nullptr;
    int ecke = -1; // 0, 1, 2: A, B, C
    Punkt Ergebnisse::*feld2 = nullptr;
    int ecke2 = -1;
    bool mitte = false;

    Punkt wert(const Zustand& z) const;
};
Quelle Feld(Punkt Ergebnisse::*f);
Quelle Ecke(int i);
Quelle Mitte(Quelle p, Quelle q);

// A stored radius, or s minus the side opposite a vertex, formed while drawing.
struct Radius {
    double Ergebnisse::*feld = nullptr;
    int ecke = -1;

    double wert(const Zustand& z) const;
};

// Multiples for full lines.
enum class Vielfaches { k10, k25, k50, k100 };
long vielfaches(Vielfaches k, float zoom);

enum class StrichArt {
    Strecke,     // p to q
    Richtung,    // from p + k*q to p - k*q, q a direction
    Differenz,   // from p + k*(p - q) to p - k*(p - q)
    Verlaengert, // from p + k*(p - q) to q + k*(q - p)
};

struct Strich {
    Quelle p, q;
    StrichArt art = StrichArt::Strecke;
    Vielfaches k = Vielfaches::k10;
};

enum class Bedingung {
    Immer,
    RFeldGefuellt,  // the field txtRHof is not empty
    WinkelUnter120, // largest angle below 120 degrees
    KeinFehlerIsoDyn,
    KeinFehlerFeuerbach,
    ApollKaKreis, // the Apollonius circle through A is a circle, not a line
    ApollKbKreis,
    ApollKcKreis,
    AussenHarmonisch, // outer bisector at C not perpendicular to AB
    EinApolloniusMP,  // at least one Apollonius centre is marked
};

// Legend slot: column L, M or R; row Tn from the top or Bm from the bottom.
struct Slot {
    char spalte = 0; // 0: no legend
    char familie = 'T';
    int n = 0;
};

enum class Form { Linien, Dreieck, Kreise, Marken };

// One thing of a triangle, circle or point row: a point (vertex, centre or mark), a radius for
// circles, its own condition, and for circles the line drawn in its place when it fails.
struct Element {
    Element() = default;
    Element(Quelle p_, Radius r_ = {}, Bedingung b = Bedingung::Immer, bool ersatz = false,
            Quelle ep = {}, Quelle eq = {})
        : p(p_), r(r_), bedingung(b), ersatzLinie(ersatz), ersatzP(ep), ersatzQ(eq) {}

    Quelle p;
    Radius r;
    Bedingung bedingung = Bedingung::Immer;
    bool ersatzLinie = false;
    Quelle ersatzP, ersatzQ;
};

struct Posten {
    Kennung id = Kennung::mnuLayout;
    Form form = Form::Linien;
    std::vector<Strich> striche;   // Form::Linien
    std::vector<Element> elemente; // the other forms
    QRgb farbe = 0;
    std::string legende;
    Slot slot;
    Bedingung bedingung = Bedingung::Immer;
    Bedingung textBedingung = Bedingung::Immer;
    QRgb textFarbe = 0; // 0: the item's colour
};

// Every row in drawing order: lines, derived triangles, circles, centres, points.
const std::vector<Posten>& Katalog();

// rFeldLeer: the text of txtRHof is empty.
bool gilt(Bedingung b, const Zustand& z, bool rFeldLeer);
