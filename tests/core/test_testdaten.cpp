// The published data overviews, computed independently, against ortholux-cli daten.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Token {
    bool zahl;
    std::string text;
    double wert;
};

bool zahlBeginn(const std::string& z, size_t i) {
    if (i > 0) {
        const unsigned char vor = static_cast<unsigned char>(z[i - 1]);
        if (std::isalnum(vor) || vor == '.' || vor >= 0x80) return false;
    }
    const char c = z[i];
    const char n = i + 1 < z.size() ? z[i + 1] : '\0';
    if (std::isdigit(static_cast<unsigned char>(c))) return true;
    if (c == '.' && std::isdigit(static_cast<unsigned char>(n))) return true;
    if (c == '-' && (std::isdigit(static_cast<unsigned char>(n)) || n == '.')) return true;
    return false;
}

std::vector<Token> zerlegen(const std::string& zeile) {
    std::vector<Token> t;
    std::string text;
    for (size_t i = 0; i < zeile.size();) {
        if (zeile.compare(i, 11, "undefiniert") == 0) {
            if (!text.empty() && text.back() == ' ') text.pop_back();
            t.push_back({false, text, 0});
            text.clear();
            t.push_back({true, "undefiniert", NAN});
            i += 11;
            continue;
        }
        if (zahlBeginn(zeile, i)) {
            size_t j = i + 1;
            while (j < zeile.size() &&
                   (std::isdigit(static_cast<unsigned char>(zeile[j])) || zeile[j] == '.'))
                ++j;
            if (j < zeile.size() && zeile[j] == 'E' && j + 1 < zeile.size() &&
                (zeile[j + 1] == '-' || zeile[j + 1] == '+')) {
                j += 2;
                while (j < zeile.size() && std::isdigit(static_cast<unsigned char>(zeile[j]))) ++j;
            }
            // The sign column belongs to the number: " 0" and "-5E-17" differ by rounding only.
            if (zeile[i] != '-' && !text.empty() && text.back() == ' ') text.pop_back();
            t.push_back({false, text, 0});
            text.clear();
            const std::string zahl = zeile.substr(i, j - i);
            t.push_back({true, zahl, std::strtod(zahl.c_str(), nullptr)});
            i = j;
            continue;
        }
        text += zeile[i++];
    }
    t.push_back({false, text, 0});
    return t;
}

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream in(text);
    for (std::string zeile; std::getline(in, zeile);) z.push_back(zeile);
    return z;
}

std::string ausfuehren(const std::string& befehl) {
    std::string aus;
    FILE* p = popen(befehl.c_str(), "r");
    if (!p) return aus;
    char puffer[4096];
    size_t n;
    while ((n = fread(puffer, 1, sizeof puffer, p)) > 0) aus.append(puffer, n);
    pclose(p);
    return aus;
}

std::string lesen(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

double laengsteSeite(const std::vector<std::string>& soll) {
    for (const auto& z : soll)
        if (z.rfind("   a = ", 0) == 0) {
            double m = 0;
            for (const auto& t : zerlegen(z))
                if (t.zahl) m = std::fmax(m, std::fabs(t.wert));
            return m;
        }
    return 1;
}

class Testdaten : public ::testing::TestWithParam<std::string> {};

TEST_P(Testdaten, DatenuebersichtStimmtUeberein) {
    const fs::path ordner = ORTHOLUX_TESTDATEN;
    const std::string name = GetParam();
    std::string args = lesen(ordner / (name + ".args"));
    while (!args.empty() && std::isspace(static_cast<unsigned char>(args.back()))) args.pop_back();
    const auto soll = zeilen(lesen(ordner / (name + ".txt")));
    const auto ist = zeilen(ausfuehren(std::string(ORTHOLUX_CLI) + " " + args));
    const double toleranz = 1e-9 * std::fmax(1.0, laengsteSeite(soll));

    for (size_t i = 0; i < std::max(soll.size(), ist.size()); ++i) {
        const std::string sz = i < soll.size() ? soll[i] : "<keine Zeile>";
        const std::string iz = i < ist.size() ? ist[i] : "<keine Zeile>";
        const auto s = zerlegen(sz);
        const auto t = zerlegen(iz);
        bool gleich = s.size() == t.size();
        for (size_t k = 0; gleich && k < s.size(); ++k) {
            if (s[k].zahl != t[k].zahl)
                gleich = false;
            else if (!s[k].zahl)
                gleich = s[k].text == t[k].text;
            else
                gleich = (std::isnan(s[k].wert) && std::isnan(t[k].wert)) ||
                         std::fabs(s[k].wert - t[k].wert) <= toleranz;
        }
        if (!gleich) ADD_FAILURE() << "Zeile " << i + 1 << "\n soll: " << sz << "\n ist:  " << iz;
        // A missing or extra line shifts everything after it.
        if (!gleich && s.size() != t.size()) break;
    }
}

std::vector<std::string> faelle() {
    std::vector<std::string> n;
    std::error_code fehler;
    for (const auto& e : fs::directory_iterator(ORTHOLUX_TESTDATEN, fehler))
        if (e.path().extension() == ".args") n.push_back(e.path().stem().string());
    std::sort(n.begin(), n.end());
    return n;
}

INSTANTIATE_TEST_SUITE_P(Veroeffentlicht, Testdaten, ::testing::ValuesIn(faelle()),
                         [](const auto& info) { return info.param; });

} // namespace
