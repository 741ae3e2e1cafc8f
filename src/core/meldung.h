#pragma once

// Texts of the rooms without Qt. They are written in German, the language of the sources, and
// marked for the translation; the rooms above translate them.

#include <string>
#include <utility>
#include <vector>

// Marks a German source text for the translation, always in the context "Kern": lupdate reads
// it as QT_TRANSLATE_NOOP (ortholux_lupdate names it so). The text itself stays the German one.
#define KERN_TEXT(kontext, text) text
inline constexpr const char* KERN_KONTEXT = "Kern";

// A message with its values: `text` is marked with KERN_TEXT and holds %1, %2, ... for
// `werte`, which are not translated (what the user typed, a field's name).
struct Meldung {
    Meldung(const char* t, std::vector<std::string> w = {}) : text(t), werte(std::move(w)) {}
    const char* text;
    std::vector<std::string> werte;
};

// `text` with %1 to %9 replaced by `werte`, in one pass, so that a value holding "%2" stays as
// it is; a number beyond the values stays too.
std::string Einsetzen(const std::string& text, const std::vector<std::string>& werte);
// The message in German.
std::string Deutsch(const Meldung& m);
