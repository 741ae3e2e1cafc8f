#pragma once

// The menu table's captions and the catalogue's legends in the language of the installed
// translation. The table keeps them German: documents and the command line know entries by their
// control names, and the German picture must not change.

#include <QString>

struct MenueEintrag;
struct Posten;

// Marked in drawing/eintraege.inc with these contexts.
inline constexpr const char* MENUE_KONTEXT = "Menue";
inline constexpr const char* LEGENDEN_KONTEXT = "Legende";

// The caption as the menu shows it, its leading and trailing blanks kept.
QString MenueText(const MenueEintrag& e);
// The legend the picture writes beside the item; empty if it has none.
QString LegendenText(const Posten& p);
