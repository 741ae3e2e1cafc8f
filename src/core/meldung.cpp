#include "core/meldung.h"

std::string Einsetzen(const std::string& text, const std::vector<std::string>& werte) {
    std::string aus;
    for (size_t i = 0; i < text.size(); ++i) {
        const char z = i + 1 < text.size() ? text[i + 1] : '\0';
        const size_t n = z >= '1' && z <= '9' ? static_cast<size_t>(z - '0') : 0;
        if (text[i] == '%' && n >= 1 && n <= werte.size()) {
            aus += werte[n - 1];
            ++i;
        } else
            aus += text[i];
    }
    return aus;
}

std::string Deutsch(const Meldung& m) {
    return Einsetzen(m.text, m.werte);
}
