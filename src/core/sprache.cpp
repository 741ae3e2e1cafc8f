#include "core/sprache.h"

#include <algorithm>
#include <cstdlib>

namespace {

// "de_DE.UTF-8@euro" -> "de"; "C.UTF-8" -> "C".
std::string sprachteil(const std::string& locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

bool istCLocale(const std::string& locale) {
    const std::string teil = sprachteil(locale);
    return teil.empty() || teil == "C" || teil == "POSIX";
}

Sprache sprachVon(const std::string& locale) {
    return istCLocale(locale) || sprachteil(locale) == "de" ? Sprache::Deutsch : Sprache::Englisch;
}

} // namespace

Sprache SpracheAusUmgebung(const Umgebung& umgebung) {
    const auto wert = [&](const char* name) {
        const char* w = umgebung(name);
        return std::string(w ? w : "");
    };
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = wert(name); !locale.empty()) break;
    // gettext leaves LANGUAGE aside in the C locale: a program there speaks its own language.
    if (istCLocale(locale)) return Sprache::Deutsch;
    const std::string liste = wert("LANGUAGE");
    for (size_t anfang = 0; anfang < liste.size();) {
        const size_t ende = std::min(liste.find(':', anfang), liste.size());
        if (ende > anfang) return sprachVon(liste.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return sprachVon(locale);
}

Sprache SpracheAusUmgebung() {
    return SpracheAusUmgebung([](const char* name) -> const char* { return std::getenv(name); });
}

std::optional<Sprache> SpracheAusKuerzel(const std::string& kuerzel) {
    if (kuerzel == "de") return Sprache::Deutsch;
    if (kuerzel == "en") return Sprache::Englisch;
    return std::nullopt;
}

const char* SpracheKuerzel(Sprache sprache) {
    return sprache == Sprache::Englisch ? "en" : "de";
}
