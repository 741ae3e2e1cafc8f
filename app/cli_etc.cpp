// `ortholux-cli etc`: the encyclopedia's centres of a triangle, and the lines they lie on.
#include "cli_befehle.h"

#include "core/geometrie.h"
#include "core/zahlen.h"
#include "etc/etc.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace {

const char* const IM_UNENDLICHEN = "im Unendlichen";

// "7", "1-20" or a comma list of both; every number from 1 to ETC_ANZAHL.
bool nummernLesen(const std::string& t, std::vector<bool>& gewaehlt) {
    std::fill(gewaehlt.begin(), gewaehlt.end(), false);
    std::stringstream s(t);
    std::string teil;
    bool eine = false;
    auto zahl = [](const std::string& z, int& n) {
        if (z.empty() || z.size() > 4 || z.find_first_not_of("0123456789") != std::string::npos)
            return false;
        n = std::stoi(z);
        return n >= 1 && n <= ETC_ANZAHL;
    };
    while (std::getline(s, teil, ',')) {
        const size_t strich = teil.find('-');
        int von = 0, bis = 0;
        if (strich == std::string::npos) {
            if (!zahl(teil, von)) return false;
            bis = von;
        } else if (!zahl(teil.substr(0, strich), von) || !zahl(teil.substr(strich + 1), bis) ||
                   bis < von) {
            return false;
        }
        for (int n = von; n <= bis; ++n) gewaehlt[n] = true;
        eine = true;
    }
    return eine && (t.empty() || t.back() != ',');
}

std::string nummernText(const std::vector<int>& nummern, const char* trenner) {
    std::string t;
    for (int n : nummern) {
        if (!t.empty()) t += trenner;
        t += "X(" + std::to_string(n) + ")";
    }
    return t;
}

std::string lageText(const EtcWert& w) {
    return w.lage == EtcLage::Unendlich ? IM_UNENDLICHEN : UNDEFINIERT;
}

// seite: the triangle's longest side, against which a coordinate is zero up to rounding.
void zentrenSchreiben(const EtcWerte& werte, double seite, const std::vector<bool>& gewaehlt,
                      bool csv) {
    const auto& zentren = EtcZentren();
    // Every digit the double holds: near 1e6 fifteen digits leave only 1e-9.
    auto zahl = [&](double v) { return ZahlTextGenau(NullGerundet(v, seite)); };
    if (csv) std::cout << "nummer;name;deutsch;x;y\n";
    for (int n = 1; n <= ETC_ANZAHL; ++n) {
        if (!gewaehlt[n]) continue;
        const EtcZentrum& z = zentren[n - 1];
        const EtcWert& w = werte[n - 1];
        const bool endlich = w.lage == EtcLage::Endlich;
        if (csv) {
            std::cout << n << ";" << z.name << ";" << z.deutsch << ";"
                      << (endlich ? zahl(w.p.x) + ";" + zahl(w.p.y) : lageText(w) + ";") << "\n";
            continue;
        }
        std::string name = z.name;
        if (*z.deutsch) name += std::string(" (") + z.deutsch + ")";
        std::string nummer = "X(" + std::to_string(n) + ")";
        nummer.resize(8, ' ');
        std::cout << nummer << name;
        if (endlich)
            std::cout << "   x = " << zahl(w.p.x) << "   y = " << zahl(w.p.y) << "\n";
        else
            std::cout << "   " << lageText(w) << "\n";
    }
}

// The relations among the chosen centres.
void beziehungenSchreiben(const Zustand& z, const std::vector<bool>& gewaehlt, bool csv) {
    const std::string nurHier = " (nur in diesem Dreieck)";
    auto alle = [&](std::initializer_list<int> nummern) {
        return std::all_of(nummern.begin(), nummern.end(), [&](int n) { return gewaehlt[n]; });
    };
    if (!csv) std::cout << "\nGeraden:\n";
    for (const EtcGerade& g : EtcGeradenSuchen(z.dreieck)) {
        std::vector<int> nummern;
        for (int n : g.nummern)
            if (gewaehlt[n]) nummern.push_back(n);
        if (nummern.size() < 3) continue;
        if (csv) {
            std::cout << "gerade;" << g.name << ";" << nummernText(nummern, " ") << ";"
                      << (g.nurHier ? "nur in diesem Dreieck" : "") << "\n";
            continue;
        }
        std::cout << (g.name.empty() ? "Gerade" : g.name) << ": " << nummernText(nummern, ", ")
                  << (g.nurHier ? nurHier : "") << "\n";
    }
    if (!csv) std::cout << "\nMitten:\n";
    for (const EtcMitte& m : EtcMittenSuchen(z.dreieck)) {
        if (!alle({m.mitte, m.p, m.q})) continue;
        const std::string text = "X(" + std::to_string(m.mitte) + ") ist die Mitte von X(" +
                                 std::to_string(m.p) + ") und X(" + std::to_string(m.q) + ")";
        std::cout << (csv ? "mitte;;" + nummernText({m.mitte, m.p, m.q}, " ") + ";" : text)
                  << (m.nurHier ? (csv ? "nur in diesem Dreieck" : nurHier) : "") << "\n";
    }
    if (!csv) std::cout << "\nIsogonal konjugiert:\n";
    for (const EtcPaar& p : EtcIsogonalePaare(z.dreieck)) {
        if (!alle({p.p, p.q})) continue;
        const std::string text = p.p == p.q ? "X(" + std::to_string(p.p) + ") zu sich selbst"
                                            : nummernText({p.p, p.q}, " und ");
        std::cout << (csv ? "isogonal;;" + nummernText({p.p, p.q}, " ") + ";" : text)
                  << (p.nurHier ? (csv ? "nur in diesem Dreieck" : nurHier) : "") << "\n";
    }
    if (!csv) std::cout << "\nGleich den Punkten des Programms:\n";
    for (int n = 1; n <= ETC_ANZAHL; ++n) {
        if (!gewaehlt[n]) continue;
        for (const EtcGleichheit& g : EtcGleichePunkte(n, z)) {
            if (csv)
                std::cout << "gleich;" << g.punkt << ";X(" << n << ");"
                          << (g.nurHier ? "nur in diesem Dreieck" : "") << "\n";
            else
                std::cout << "X(" << n << ") = " << g.punkt << " (" << g.text << ")"
                          << (g.nurHier ? nurHier : "") << "\n";
        }
    }
}

} // namespace

int etc(const std::vector<std::string>& args) {
    std::optional<Figur> dok;
    if (const int status = dokumentAusArgumenten(args, dok)) return status;
    Felder f;
    if (dok) static_cast<Eingabetexte&>(f) = dok->eingabe;
    bool dreieck = dok.has_value(), beziehungen = false, csv = false;
    std::vector<bool> gewaehlt(ETC_ANZAHL + 1, true);
    gewaehlt[0] = false;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--beziehungen") {
            beziehungen = true;
            continue;
        }
        if (args[i] == "--csv") {
            csv = true;
            continue;
        }
        if (args[i] == "--datei") {
            ++i;
            continue;
        }
        if (args[i] == "--nummern") {
            if (i + 1 >= args.size() || !nummernLesen(args[i + 1], gewaehlt))
                return nutzungsfehler("--nummern erwartet Nummern von 1 bis " +
                                      std::to_string(ETC_ANZAHL) + " wie 7, 1-20 oder 1,2,5-9");
            ++i;
            continue;
        }
        const bool istDreieck = args[i] != "--r";
        std::string grund;
        if (!dreieckArgument(args, i, f, grund)) return nutzungsfehler(grund);
        dreieck = dreieck || istDreieck;
    }
    if (!dreieck) return nutzungsfehler("kein Dreieck angegeben");
    Zustand z;
    if (!dreieckRechnen(z, f)) return 1;
    const Dreieck& d = z.dreieck;
    zentrenSchreiben(EtcBerechnen(d), Max3(d.a, d.b, d.c), gewaehlt, csv);
    if (beziehungen) beziehungenSchreiben(z, gewaehlt, csv);
    return 0;
}
