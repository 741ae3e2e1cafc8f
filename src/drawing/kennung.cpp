#include "drawing/kennung.h"

namespace {

constexpr const char* NAMEN[] = {
#define EINTRAG(n, ...) #n,
#define ZEICHNEN(n)
#include "drawing/eintraege.inc"
#undef EINTRAG
#undef ZEICHNEN
};

} // namespace

const char* Name(Kennung k) {
    return NAMEN[static_cast<int>(k)];
}

std::optional<Kennung> KennungNamens(std::string_view name) {
    for (int i = 0; i < KENNUNG_ANZAHL; ++i)
        if (std::string_view(NAMEN[i]) == name) return static_cast<Kennung>(i);
    return std::nullopt;
}
