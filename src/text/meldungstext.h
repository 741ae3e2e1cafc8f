#pragma once

// The texts of the rooms without Qt (core/meldung.h) in the language of the installed
// translation.

#include "core/meldung.h"

#include <QString>

#include <string>

// A text marked with KERN_TEXT, such as UNDEFINIERT.
QString KernText(const char* text);
// A message, translated, its values put in as they are.
std::string MeldungsText(const Meldung& m);
