#include "drawing/kennung.h"

namespace {

#define ORTHOLUX_KENNUNG_TEXT(n) #n,
constexpr const char* NAMEN[] = {ORTHOLUX_KENNUNGEN(ORTHOLUX_KENNUNG_TEXT)};
#undef ORTHOLUX_KENNUNG_TEXT

} // namespace

const char* Name(Kennung k) {
    return NAMEN[static_cast<int>(k)];
}

std::optional<Kennung> KennungNamens(std::string_view name) {
    for (int i = 0; i < KENNUNG_ANZAHL; ++i)
        if (std::string_view(NAMEN[i]) == name) return static_cast<Kennung>(i);
    return std::nullopt;
}
