#pragma once

#include "core/zustand.h"

#include <string>

// The data overview: every computed value, one label per line, numbers in the sign-column form.
// hofstadterRPunkt: the menu item "Hofstadter-r-Punkt" is checked. Lines end with "\n".
std::string DatenText(const Zustand& z, bool hofstadterRPunkt);
