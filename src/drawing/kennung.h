#pragma once

// The handles of every menu, menu entry and result check box, in menu order with the check boxes
// last, one for each registration in drawing/eintraege.inc. Code names an entry by its handle,
// Kennung::mnuEulerG, and a misspelt handle does not compile. Names read from outside go through
// KennungNamens.

#include <optional>
#include <string_view>

enum class Kennung : int {
#define EINTRAG(n, ...) n,
#define ZEICHNEN(n)
#include "drawing/eintraege.inc"
#undef EINTRAG
#undef ZEICHNEN
};

inline constexpr int KENNUNG_ANZAHL = 0
#define EINTRAG(n, ...) +1
#define ZEICHNEN(n)
#include "drawing/eintraege.inc"
#undef EINTRAG
#undef ZEICHNEN
    ;

// The control name of a handle.
const char* Name(Kennung k);
// The handle of a control name; none for an unknown name.
std::optional<Kennung> KennungNamens(std::string_view name);
