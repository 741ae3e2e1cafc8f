#pragma once

#include "core/zustand.h"

#include <string>

// The data overview: every computed value, one label per line, numbers in the sign-column form;
// a value that is zero up to rounding is 0 (NullGerundet), here and in DatenCsv.
// hofstadterRPunkt: the menu item "Hofstadter-r-Punkt" is checked. Lines end with "\n".
std::string DatenText(const Zustand& z, bool hofstadterRPunkt);

// The same values as DatenText for spreadsheets: one line per value, "name;x;y" for a point and
// "name;value" for a scalar, numbers with a decimal point, UTF-8, lines ending with "\n".
std::string DatenCsv(const Zustand& z, bool hofstadterRPunkt);
