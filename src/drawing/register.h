#pragma once

// One registration per menu entry and result check box: its menu part and, for what it draws,
// its catalogue row. The menu bar and the drawing catalogue are both read from here.

#include "drawing/katalog.h"
#include "drawing/menue.h"

#include <optional>
#include <vector>

struct Registrierung {
    MenueEintrag eintrag;         // the six check boxes: only id and name
    std::optional<Posten> posten; // what it draws
    bool kaestchen = false;       // a result check box, not in the menu bar
};

// In menu order, the check boxes last.
const std::vector<Registrierung>& Register();
// The drawn entries in drawing order.
const std::vector<Kennung>& Zeichenfolge();
