#pragma once

#include <functional>
#include <optional>
#include <string>

// The program's languages. German is the language of the sources and the default.
enum class Sprache { Deutsch, Englisch };

// Looks up an environment variable: its value, or nullptr when it is not set.
using Umgebung = std::function<const char*(const char*)>;

// The language the locale asks for, read as gettext reads it: the first set of LC_ALL,
// LC_MESSAGES and LANG names the locale; unless that is C or POSIX, the first entry of LANGUAGE
// goes before it. German for de and de_*, for C, POSIX and no locale at all; English for every
// other.
Sprache SpracheAusUmgebung(const Umgebung& umgebung);
// The same from the process's environment.
Sprache SpracheAusUmgebung();

// "de" and "en", the short names of the settings and of --sprache; nothing for any other text.
std::optional<Sprache> SpracheAusKuerzel(const std::string& kuerzel);
const char* SpracheKuerzel(Sprache sprache);
