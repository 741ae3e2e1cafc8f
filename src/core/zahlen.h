#pragma once

#include "core/meldung.h"

#include <string>

// The one spelling of a value that does not exist, wherever a number is shown; the windows show
// it translated.
inline constexpr const char* UNDEFINIERT = KERN_TEXT("Kern", "undefiniert");

// Replaces the first comma by a point, in place, and returns the result.
std::string KommaPunkt(std::string& t);

// Reads the number at the start of a text: blanks skipped, sign, digits, one point, E or D
// exponent, &H / &O integers; stops at the first character that cannot continue; no number gives 0.
// Magnitudes beyond double give +-infinity.
double ZahlLesen(const std::string& t);

// The text is wholly one number as ZahlLesen reads it, blanks around it allowed: a sign, digits
// with at most one point, an E or D exponent with its digits, or an &H / &O integer. "2.5.1",
// "2x", "1/2", "1 2", "3E" and a text of blanks only are none.
bool IstZahl(const std::string& t);
// Empty or blanks only: a field left empty, which reads as 0.
bool IstLeer(const std::string& t);

// A value as it is shown: 0 where its size is below toleranz::NULL_ANZEIGE of `bezug` (the
// triangle's longest side for coordinates and lengths, its square for areas, 180 for angles),
// and -0 as 0; rounding noise such as -2.2E-16 is no value anyone computed.
double NullGerundet(double v, double bezug);

// General text form: up to 15 significant digits, no leading blank, the given decimal separator;
// "undefiniert" for a value that is not finite.
std::string ZahlText(double v, char dezimal = '.', int stellen = 15);

// ZahlText with as many significant digits as the value needs to read back as the same
// double: 15 where they suffice, else 16 or 17.
std::string ZahlTextGenau(double v, char dezimal = '.');

// Sign-column form: ZahlText with a blank before values that are not negative;
// " undefiniert" for a value that is not finite.
std::string ZahlSpalte(double v, int stellen = 15);
