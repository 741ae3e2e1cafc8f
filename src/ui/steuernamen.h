#pragma once

// An enum of control names and its Name function, both from one list LISTE(X) of X(name):
// each name is written once, and a misspelt handle does not compile.
#define ORTHOLUX_STEUERNAMEN(Typ, LISTE)                                                           \
    enum class Typ : int { LISTE(ORTHOLUX_STEUERNAME_EINTRAG) };                                   \
    inline const char* Name(Typ t) {                                                               \
        static constexpr const char* namen[] = {LISTE(ORTHOLUX_STEUERNAME_TEXT)};                  \
        return namen[static_cast<int>(t)];                                                         \
    }
#define ORTHOLUX_STEUERNAME_EINTRAG(n) n,
#define ORTHOLUX_STEUERNAME_TEXT(n) #n,
