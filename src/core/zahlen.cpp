#include "core/zahlen.h"

#include <algorithm>

#include "core/toleranzen.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

std::string KommaPunkt(std::string& t) {
    const auto k = t.find(',');
    if (k != std::string::npos) t[k] = '.';
    return t;
}

namespace {

bool istBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

void blanksUeberspringen(const std::string& t, size_t& i) {
    while (i < t.size() && istBlank(t[i])) ++i;
}

// &H and &O integers: up to 16 bits they are signed 16-bit, up to 32 bits signed 32-bit.
double ganzzahlLesen(const std::string& t, size_t i, int basis) {
    uint64_t wert = 0;
    int stellen = 0;
    bool zuGross = false;
    for (; i < t.size(); ++i) {
        const char ch = t[i];
        int ziffer;
        if (ch >= '0' && ch <= '9')
            ziffer = ch - '0';
        else if (basis == 16 && ch >= 'a' && ch <= 'f')
            ziffer = ch - 'a' + 10;
        else if (basis == 16 && ch >= 'A' && ch <= 'F')
            ziffer = ch - 'A' + 10;
        else if (istBlank(ch))
            continue;
        else
            break;
        if (ziffer >= basis) break;
        if (wert == 0 && ziffer == 0) continue;
        if (wert > (uint64_t{0xFFFFFFFF} - ziffer) / basis)
            zuGross = true;
        else
            wert = wert * basis + ziffer;
        ++stellen;
    }
    if (zuGross) return std::numeric_limits<double>::infinity();
    if (wert <= 0xFFFF) return static_cast<double>(static_cast<int16_t>(wert));
    return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(wert)));
}

} // namespace

double ZahlLesen(const std::string& t) {
    size_t i = 0;
    blanksUeberspringen(t, i);
    if (i + 1 < t.size() && t[i] == '&') {
        const char art = t[i + 1];
        if (art == 'H' || art == 'h') return ganzzahlLesen(t, i + 2, 16);
        if (art == 'O' || art == 'o') return ganzzahlLesen(t, i + 2, 8);
        return 0.0;
    }
    bool negativ = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negativ = t[i] == '-';
        ++i;
    }
    // Significant digits only; the decimal exponent is tracked separately, so that a thousand
    // digits or a huge exponent cost nothing and never overflow an integer.
    std::string ziffern;
    long long exponent = 0;
    bool punkt = false, irgendeineZiffer = false;
    for (; i < t.size(); ++i) {
        const char ch = t[i];
        if (istBlank(ch)) continue;
        if (ch >= '0' && ch <= '9') {
            irgendeineZiffer = true;
            if (ziffern.empty() && ch == '0') {
                if (punkt) --exponent;
                continue;
            }
            if (ziffern.size() < 40) {
                ziffern.push_back(ch);
                if (punkt) --exponent;
            } else if (!punkt) {
                ++exponent;
            }
            continue;
        }
        if (ch == '.' && !punkt) {
            punkt = true;
            continue;
        }
        break;
    }
    if (irgendeineZiffer && i < t.size() &&
        (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        size_t j = i + 1;
        while (j < t.size() && istBlank(t[j])) ++j;
        bool expNegativ = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
            expNegativ = t[j] == '-';
            ++j;
        }
        long long e = 0;
        for (; j < t.size(); ++j) {
            if (istBlank(t[j])) continue;
            if (t[j] < '0' || t[j] > '9') break;
            if (e < 100000) e = e * 10 + (t[j] - '0');
        }
        exponent += expNegativ ? -e : e;
    }
    if (ziffern.empty()) return negativ ? -0.0 : 0.0;
    const long long groesse = exponent + static_cast<long long>(ziffern.size());
    double wert;
    if (groesse > 310) {
        wert = std::numeric_limits<double>::infinity();
    } else if (groesse < -330) {
        wert = 0.0;
    } else {
        const std::string text = ziffern + "e" + std::to_string(exponent);
        const auto r = std::from_chars(text.data(), text.data() + text.size(), wert);
        if (r.ec == std::errc::result_out_of_range)
            wert = groesse > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negativ ? -wert : wert;
}

namespace {

// %.15G with the C library's rules, independent of the C locale: exponent form below 1e-4 and
// from 1e15, trailing zeros dropped. Written into a buffer: this runs for every result field.
size_t allgemein(double v, char* puffer, size_t groesse, int stellen) {
    if (v == 0) {
        puffer[0] = '0';
        return 1;
    }
    const auto r = std::to_chars(puffer, puffer + groesse, v, std::chars_format::general, stellen);
    size_t n = static_cast<size_t>(r.ptr - puffer);
    char* e = static_cast<char*>(std::memchr(puffer, 'e', n));
    if (!e) return n;
    // "1e-16" becomes "1E-16", "1e+15" "1E+15", "1e-05" stays two-digit.
    *e = 'E';
    char* exp = e + 1;
    if (*exp != '-' && *exp != '+') {
        std::memmove(exp + 1, exp, static_cast<size_t>(puffer + n - exp));
        *exp = '+';
        ++n;
    }
    const size_t ziffern = static_cast<size_t>(puffer + n - (exp + 1));
    if (ziffern < 2) {
        std::memmove(exp + 2, exp + 1, ziffern);
        exp[1] = '0';
        ++n;
    }
    return n;
}

} // namespace

std::string ZahlText(double v, char dezimal, int stellen) {
    if (!std::isfinite(v)) return UNDEFINIERT;
    char puffer[40];
    const size_t n = allgemein(v, puffer, sizeof puffer, std::clamp(stellen, 1, 17));
    char* punkt = static_cast<char*>(std::memchr(puffer, '.', n));
    if (punkt) *punkt = dezimal;
    return std::string(puffer, n);
}

std::string ZahlTextGenau(double v, char dezimal) {
    if (!std::isfinite(v) || v == 0) return ZahlText(v, dezimal);
    // The shortest text that reads back, in exponent form, tells how many digits it takes.
    char puffer[40];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::scientific);
    const size_t n = static_cast<size_t>(r.ptr - puffer);
    const char* e = static_cast<const char*>(std::memchr(puffer, 'e', n));
    int stellen = 0;
    for (const char* c = puffer; c != e; ++c) stellen += *c >= '0' && *c <= '9';
    // Rounded to as many digits, a value next to a power of two may still miss; 17 never do.
    for (stellen = std::max(stellen, 15);; ++stellen) {
        std::string t = ZahlText(v, '.', stellen);
        double zurueck = 0;
        std::from_chars(t.data(), t.data() + t.size(), zurueck);
        if (zurueck == v || stellen >= 17) {
            if (const size_t punkt = t.find('.'); punkt != std::string::npos) t[punkt] = dezimal;
            return t;
        }
    }
}

std::string ZahlSpalte(double v, int stellen) {
    std::string t = ZahlText(v, '.', stellen);
    if (t[0] != '-') t.insert(t.begin(), ' ');
    return t;
}

namespace {

bool ziffer(char ch) {
    return ch >= '0' && ch <= '9';
}

bool hexZiffer(char ch) {
    return ziffer(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

bool oktalZiffer(char ch) {
    return ch >= '0' && ch <= '7';
}

} // namespace

bool IstZahl(const std::string& t) {
    size_t i = 0, ende = t.size();
    blanksUeberspringen(t, i);
    while (ende > i && istBlank(t[ende - 1])) --ende;
    // How many characters from i on pass, i moved past them.
    auto folge = [&](bool (*passt)(char)) {
        const size_t anfang = i;
        while (i < ende && passt(t[i])) ++i;
        return i - anfang;
    };
    if (i < ende && t[i] == '&') {
        if (i + 1 >= ende) return false;
        const char art = t[i + 1];
        i += 2;
        if (art == 'H' || art == 'h') return folge(hexZiffer) > 0 && i == ende;
        if (art == 'O' || art == 'o') return folge(oktalZiffer) > 0 && i == ende;
        return false;
    }
    if (i < ende && (t[i] == '+' || t[i] == '-')) ++i;
    size_t stellen = folge(ziffer);
    if (i < ende && t[i] == '.') {
        ++i;
        stellen += folge(ziffer);
    }
    if (stellen == 0) return false;
    if (i < ende && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        if (i < ende && (t[i] == '+' || t[i] == '-')) ++i;
        if (folge(ziffer) == 0) return false;
    }
    return i == ende;
}

bool IstLeer(const std::string& t) {
    size_t i = 0;
    blanksUeberspringen(t, i);
    return i == t.size();
}

double NullGerundet(double v, double bezug) {
    const bool klein =
        std::isfinite(bezug) && std::fabs(v) < toleranz::NULL_ANZEIGE * std::fabs(bezug);
    if (klein || v == 0) return 0.0;
    return v;
}
