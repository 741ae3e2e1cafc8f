// The language a locale asks for, and the short names of the settings and the command line.
#include "core/sprache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct Fall {
    const char* name;
    std::map<std::string, std::string> umgebung;
    Sprache soll;
};

TEST(Sprache, AusDerUmgebungWieGettext) {
    const Sprache de = Sprache::Deutsch, en = Sprache::Englisch;
    const Fall faelle[] = {
        {"nichts gesetzt", {}, de},
        {"C", {{"LANG", "C"}}, de},
        {"C.UTF-8", {{"LANG", "C.UTF-8"}}, de},
        {"POSIX", {{"LC_ALL", "POSIX"}}, de},
        {"deutsch", {{"LANG", "de_DE.UTF-8"}}, de},
        {"Schweiz mit Zusatz", {{"LANG", "de_CH.UTF-8@euro"}}, de},
        {"nur de", {{"LANG", "de"}}, de},
        {"englisch", {{"LANG", "en_US.UTF-8"}}, en},
        {"britisch", {{"LANG", "en_GB"}}, en},
        {"französisch", {{"LANG", "fr_FR.UTF-8"}}, en},
        {"dänisch ist nicht deutsch", {{"LANG", "da_DK.UTF-8"}}, en},
        {"LC_ALL vor LANG", {{"LC_ALL", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, en},
        {"LC_MESSAGES vor LANG", {{"LC_MESSAGES", "de_AT.UTF-8"}, {"LANG", "en_US.UTF-8"}}, de},
        {"LC_ALL vor LC_MESSAGES", {{"LC_ALL", "de_DE"}, {"LC_MESSAGES", "en_US"}}, de},
        {"leer gilt als nicht gesetzt", {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, en},
        {"LANGUAGE vor der Locale", {{"LANGUAGE", "de"}, {"LANG", "en_US.UTF-8"}}, de},
        {"LANGUAGE, erster Eintrag", {{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, en},
        {"LANGUAGE, leere Einträge", {{"LANGUAGE", "::de:en"}, {"LANG", "en_US.UTF-8"}}, de},
        {"LANGUAGE ganz leer", {{"LANGUAGE", ":"}, {"LANG", "en_US.UTF-8"}}, en},
        // gettext ignores LANGUAGE in the C locale.
        {"LANGUAGE in C", {{"LANGUAGE", "en"}, {"LANG", "C.UTF-8"}}, de},
        {"LANGUAGE ohne Locale", {{"LANGUAGE", "en"}}, de},
    };
    for (const Fall& f : faelle) {
        const auto umgebung = [&f](const char* name) -> const char* {
            const auto it = f.umgebung.find(name);
            return it == f.umgebung.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(SpracheAusUmgebung(umgebung), f.soll) << f.name;
    }
}

TEST(Sprache, KuerzelHinUndZurueck) {
    for (Sprache s : {Sprache::Deutsch, Sprache::Englisch})
        EXPECT_EQ(SpracheAusKuerzel(SpracheKuerzel(s)), s);
    for (const char* falsch : {"", "DE", "en_US", "fr", "deutsch"})
        EXPECT_FALSE(SpracheAusKuerzel(falsch)) << falsch;
}

} // namespace
