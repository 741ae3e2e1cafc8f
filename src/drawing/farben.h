#pragma once

#include <QColor>

// The classic 16-colour palette, entry 0 black to 15 white.
QColor paletteFarbe(int index);
