#pragma once

// Where the windows and controls lie, as fractions: one place to read and change the layout.
// The main window's controls have their places in its tables, as a Platz below.

// A window centred on the screen, as fractions of the screen.
struct SchirmAnteil {
    double breite, hoehe;
};

inline constexpr SchirmAnteil HAUPTFENSTER_SCHIRM{0.9, 0.84375};
inline constexpr SchirmAnteil DATEN_SCHIRM{0.65, 0.65};
inline constexpr SchirmAnteil HINWEISE_SCHIRM{0.7, 0.7};
inline constexpr SchirmAnteil AUTOR_SCHIRM{0.25, 0.25};

// A control centred across its window, in fractions of the inner area. Its top lies at `oben`
// of the height, or, where `ueberBoden` is not 0, that many of its own heights above the bottom.
struct MittigerPlatz {
    double breite, hoehe, oben, ueberBoden;
};

inline constexpr MittigerPlatz HINWEISE_OK{0.1, 0.05, 0, 1.1};
inline constexpr MittigerPlatz HINWEISE_TEXT{0.98, 0.92, 0.02, 0};
inline constexpr MittigerPlatz AUTOR_OK{0.4, 0.2, 0, 1.2};

// The data overview's text fills the width and this part of the height.
inline constexpr double DATEN_TEXTHOEHE = 0.98;

// A line of the author window: bold at `punkte`, from `links` of the width, `abstand` font
// sizes below the line before (the first: below the top).
struct TextPlatz {
    double punkte, links, abstand;
};

inline constexpr TextPlatz AUTOR_ZEILEN[3] = {{18, 0.2, 2}, {12, 0.15, 1}, {10, 0.15, 0.5}};

// What a measure of a Platz counts.
enum class Bezug {
    Anteil,        // a fraction of the inner width across, of the inner height down
    Breite,        // a fraction of the inner width, also for a height
    Eigene,        // for a position: the control's own widths or heights from the left or top
    EigeneZurueck, // for a position: its own widths or heights back from the right or bottom
};

// A number and what it counts; a bare number is an Anteil.
struct Mass {
    constexpr Mass(double w, Bezug b = Bezug::Anteil) : wert(w), bezug(b) {}
    double wert;
    Bezug bezug;
};

// A control in an inner area, in its parent's coordinates; `mindestens` is its least width and
// height in pixels.
struct Platz {
    Mass links, oben, breite, hoehe;
    double mindestens = 0;
};
