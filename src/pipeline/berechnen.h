#pragma once

#include "core/zustand.h"
#include "pipeline/felder.h"

inline const char* const MELDUNG_KEIN_DREIECK =
    KERN_TEXT("Kern", "Diese Punkte bilden kein Dreieck!");
// What the input mode typed forms no triangle: the points, the sides or the angles. German,
// marked for the translation.
const char* MeldungKeinDreieck(Eingabemodus modus);

// Reads the fields the mode reads (Lesefelder), their first comma made a point in the text.
// False, with nothing read or changed but the message (z.lauf.Meldung, z.meldungen) and
// z.lauf.Abbruch, when one of them or the r field holds a text that is no number (KeineZahl).
bool Einlesen(Zustand& z, Felder& f);
// The computation alone: fills the state from the triangle Einlesen read, and nothing else.
// mitHofstadterR: the r field is filled. Messages go to z.meldungen (none: silent), the one way
// they travel.
// konstruktionen >= 0: only the first that many of LAUFFOLGE run, the later fields stay
// undefined (for callers that need early points of many triangles).
void Rechnen(Zustand& z, Eingabemodus modus, bool mitHofstadterR, int konstruktionen = -1);
// Rechnen, then FelderSchreiben.
void Berechnen(Zustand& z, Felder& f);

// Steps 1 to 3 of a press of "Zeichnen": clear the run flags, read, compute.
// Returns false when the input is no triangle, or holds a text that is no number; then the
// state keeps its results and run flags, and the fields stay as they were.
bool EinlesenUndBerechnen(Zustand& z, Felder& f);
