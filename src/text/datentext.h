#pragma once

#include "core/zustand.h"

#include <string>

// The data overview: every computed value, one label per line, numbers in the sign-column form;
// a value that is zero up to rounding is 0 (NullGerundet), here and in DatenCsv.
// hofstadterRPunkt: the menu item "Hofstadter-r-Punkt" is checked. Lines end with "\n".
// `stellen`: significant digits, all 15 but in the window that shows fewer at the user's wish.
// The words in the language of the installed translation (QCoreApplication::translate), the
// numbers the same in every language.
std::string DatenText(const Zustand& z, bool hofstadterRPunkt, int stellen = 15);

// Where a CSV goes: scripts read a decimal point; a German spreadsheet opened by a double click
// wants a decimal comma and the UTF-8 byte order mark in front.
enum class CsvForm { Punkt, Tabelle };

// The same values as DatenText as CSV: the head "Abschnitt;Name;x;y;Wert", then one row per
// value with its section's title (without the colon) and its label, a point filling x and y, a
// length, angle or count filling Wert; separated by semicolons, UTF-8, lines ending with "\n".
// German in every language, so that scripts find the same names.
std::string DatenCsv(const Zustand& z, bool hofstadterRPunkt, CsvForm form = CsvForm::Punkt);
