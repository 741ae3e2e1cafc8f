#pragma once

#include <string>

// The one spelling of a value that does not exist, wherever a number is shown.
inline constexpr const char* UNDEFINIERT = "undefiniert";

// Replaces the first comma by a point, in place, and returns the result.
std::string KommaPunkt(std::string& t);

// Reads the number at the start of a text: blanks skipped, sign, digits, one point, E or D
// exponent, &H / &O integers; stops at the first character that cannot continue; no number gives 0.
// Magnitudes beyond double give +-infinity.
double ZahlLesen(const std::string& t);

// General text form: up to 15 significant digits, no leading blank, the given decimal separator;
// "undefiniert" for a value that is not finite.
std::string ZahlText(double v, char dezimal = '.');

// Sign-column form: a blank before non-negative values, no 0 before the point, always a point;
// " undefiniert" for a value that is not finite.
std::string ZahlSpalte(double v);
