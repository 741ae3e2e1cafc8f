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

// A circle of the record, or the circle around a vertex with radius s minus the opposite side
// (the three circles around the vertices that touch one another), formed while drawing.
struct KreisQuelle {
    Kreis (Ergebnisse::*feld)() const = nullptr;
    int ecke = -1;

    bool gesetzt() const { return feld || ecke >= 0; }
    Kreis wert(const Zustand& z) const;
};
KreisQuelle KreisFeld(Kreis (Ergebnisse::*f)() const);
KreisQuelle Eckkreis(int i);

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
    AussenHarmonisch, // outer bisector at C not perpendicular to AB
};

// Legend slot: column L, M or R; row Tn from the top or Bm from the bottom.
struct Slot {
    char spalte = 0; // 0: no legend
    char familie = 'T';
    int n = 0;
};

enum class Form { Linien, Dreieck, Kreise, Marken };

// One thing of a triangle, circle or point row: a point (vertex or mark), or a circle, and its
// own condition. A circle is drawn as what its value is: a circle, a line, or nothing. A mark
// given by a circle marks its centre only while it is a circle; a row of such marks prints its
// legend only when one of them is.
struct Element {
    Element() = default;
    Element(Quelle p_, KreisQuelle k = {}, Bedingung b = Bedingung::Immer)
        : p(p_), kreis(k), bedingung(b) {}
    Element(KreisQuelle k) : kreis(k) {}

    Quelle p;
    KreisQuelle kreis;
    Bedingung bedingung = Bedingung::Immer;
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
    // The legend's colour; registered as 0 for the item's colour. In Katalog() it is always set
    // and dark enough to read on white (AufWeissLesbar), while the lines keep `farbe`.
    QRgb textFarbe = 0;
};

// Every row in drawing order: lines, derived triangles, circles, centres, points.
const std::vector<Posten>& Katalog();

// rGegeben: the r field holds text (Zeichnung::rGegeben).
bool gilt(Bedingung b, const Zustand& z, bool rGegeben);
