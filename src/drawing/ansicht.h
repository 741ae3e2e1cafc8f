#pragma once

// The window onto the world: its bounds, the mapping to picture pixels, zoom and panning.
// No Qt.

#include "core/zustand.h"
#include "pipeline/felder.h"

#include <cstdint>
#include <optional>
#include <string>

enum class Maustaste { Links, Rechts, Andere };
enum class Schieberichtung { Waagrecht, Senkrecht };

struct Ansicht {
    float BildBreite = 0.0f;
    int16_t BildHoehe = 0;
    float Zoomfaktor = 1.0f;
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
    double WeltBreite = 0.0, WeltHoehe = 0.0;
    // Device pixels per pixel of the screen's layout. BildBreite and BildHoehe count device
    // pixels, and so does everything drawn; only texts grow by this factor to keep their size.
    double Pixeldichte = 1.0;

    Ansicht() = default;
    Ansicht(float breite, int16_t hoehe) : BildBreite(breite), BildHoehe(hoehe) {}

    // World bounds from the three vertices and the zoom factor.
    void MinMax(const Dreieck& d);

    // World to picture (origin bottom-left, y up). A zero-size world window gives values that
    // are not finite; the drawing leaves such values out.
    double BildX(double x) const;
    double BildY(double y) const;
    double BildL(double d) const;
    // The inverse of BildX and BildY.
    double WeltX(double bx) const;
    double WeltY(double by) const;

    // One step of the mouse ladder. False: the button changes nothing (no redraw).
    bool MausZoom(Maustaste taste);
    // One step of the same ladder by the wheel (naeher: the smaller factor, a larger figure),
    // with the window MinMax gives for the new factor, moved so that the world point under
    // picture point (bx, by) stays there. False, and nothing changed, where no window maps.
    bool RadZoom(bool naeher, const Dreieck& d, double bx, double by);

    // A scroll bar moved to `wert` (0..200, rest 100): pans by exactly one step. Clears
    // neuZeichnen as every change does. True: the picture must be cleared and redrawn.
    bool Schieben(Schieberichtung r, int wert, bool& neuZeichnen);

  private:
    // Scale and the two offsets of the mapping.
    struct Abbildung {
        double s, dx, dy;
    };
    Abbildung abbildung() const;
};

// What keeps a picture from showing the triangle, as a message for the translation; none when
// nothing does. The input: a coordinate or side the mode reads beyond BILD_MAX_ZAHL, checked
// before computing.
std::optional<Meldung> MeldungZeichenHindernis(const Eingabetexte& eingabe);
// The view of a computed triangle: numbers that overflow its window, a window too small for its
// mapping to be represented, or a whole triangle smaller than one pixel.
std::optional<Meldung> MeldungZeichenHindernis(const Ansicht& v, const Dreieck& d);
// The same in German; empty when nothing keeps the picture from it.
std::string ZeichenHindernis(const Eingabetexte& eingabe);
std::string ZeichenHindernis(const Ansicht& v, const Dreieck& d);

// The one rule for a zoom factor, wherever one comes from (the dialog, a document, the command
// line): a positive number that single precision holds, up to its largest, 3.4E+38. None:
// negative, 0 also in single precision, or not finite there.
std::optional<float> Zoomfaktor(double z);
// Why a factor was refused, `wer` naming where it came from: "<wer> muss eine positive Zahl bis
// 3.4E+38 sein."
Meldung MeldungZoom(const std::string& wer);
// The same for the factor typed in the window: "Der Zoomfaktor muss ...".
Meldung MeldungZoomfaktor();
// MeldungZoom in German.
std::string ZoomMeldung(const std::string& wer);

// The zoom dialog's text to a factor, after its first comma became a point (written back):
// 0, empty, or a text without a number at its start give 1; else Zoomfaktor of the number.
std::optional<float> ZoomAusText(std::string& text);

// Integer multiples for the full lines: (Zoomfaktor + 1) * n, rounded halves to even.
long kPlus1(float zoom, int n);
// n * Zoomfaktor, rounded halves to even.
long kMal(float zoom, int n);
