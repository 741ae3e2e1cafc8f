// `ortholux-cli etc`: the encyclopedia's centres of a triangle, and the lines they lie on.
#include "cli_befehle.h"

#include "core/geometrie.h"
#include "core/zahlen.h"
#include "etc/entdecken.h"
#include "etc/etc.h"
#include "drawing/zusatzpunkte.h"
#include "text/meldungstext.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace {

// Written as it stands in CSV and translated for text output.
const char* const IM_UNENDLICHEN = QT_TRANSLATE_NOOP("Kommandozeile", "im Unendlichen");

// "7", "1-20" or a comma list of both; every number from 1 to ETC_ANZAHL.
bool nummernLesen(const std::string& t, std::vector<bool>& gewaehlt) {
    // Clears every entry first, so a second --nummern replaces the first instead of adding to it.
    std::fill(gewaehlt.begin(), gewaehlt.end(), false);
    std::stringstream s(t);
    std::string teil;
    bool eine = false;
    auto zahl = [](const std::string& z, int& n) {
        // At most four digits, so std::stoi cannot overflow; the range 1 to ETC_ANZAHL is checked
        // after.
        if (z.empty() || z.size() > 4 || z.find_first_not_of("0123456789") != std::string::npos)
            return false;
        n = std::stoi(z);
        return n >= 1 && n <= ETC_ANZAHL;
    };
    // "1,2,5-9" selects 1, 2 and 5 to 9. "9-5" fails on bis < von, and "5-" or "1,,2" fail on an
    // empty part.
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
        // gewaehlt has ETC_ANZAHL + 1 entries, so index n is X(n).
        for (int n = von; n <= bis; ++n) gewaehlt[n] = true;
        eine = true;
    }
    // getline yields no empty piece after a final comma, so "1,2," is caught here; an empty text
    // yields no piece and eine stays false.
    return eine && (t.empty() || t.back() != ',');
}

// In the CSV as it is in every language, so that a script reads it whatever the locale.
std::string lageText(const EtcWert& w, bool csv) {
    // CSV gets the untranslated source strings; text output gets them translated.
    if (csv) return w.lage == EtcLage::Unendlich ? IM_UNENDLICHEN : UNDEFINIERT;
    return w.lage == EtcLage::Unendlich ? uebersetzt(IM_UNENDLICHEN)
                                        : KernText(UNDEFINIERT).toStdString();
}

// A name or text of the discovery in the language of the output.
std::string entdeckt(const std::string& deutsch) {
    return EntdecktText(deutsch).toStdString();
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
            // A finite centre fills x and y. Otherwise the location text stands in the x column,
            // and the added ";" leaves y empty so every row keeps five columns.
            std::cout << n << ";" << z.name << ";" << z.deutsch << ";"
                      << (endlich ? zahl(w.p.x) + ";" + zahl(w.p.y) : lageText(w, true) + ";")
                      << "\n";
            continue;
        }
        std::string name = z.name;
        // The German name only in German; the encyclopedia's own name is English.
        if (*z.deutsch && UebersetzteSprache() == Sprache::Deutsch)
            name += std::string(" (") + z.deutsch + ")";
        std::string nummer = "X(" + std::to_string(n) + ")";
        // Pads to eight characters so the names line up: "X(100)" gets two spaces.
        nummer.resize(8, ' ');
        std::cout << nummer << name;
        if (endlich)
            std::cout << "   x = " << zahl(w.p.x) << "   y = " << zahl(w.p.y) << "\n";
        else
            std::cout << "   " << lageText(w, false) << "\n";
    }
}

const char* const NUR_HIER = QT_TRANSLATE_NOOP("Kommandozeile", "nur in diesem Dreieck");

// A relation's points, each by its first name: "X(2), X(3), X(4)" or with trenner " ".
std::string gliederText(const std::vector<Glied>& glieder, const char* trenner) {
    std::string t;
    // Relies on every Glied having at least one name.
    for (const Glied& g : glieder) {
        if (!t.empty()) t += trenner;
        t += g.namen.front();
    }
    return t;
}

std::string geradenText(const EntdeckteGerade& g) {
    // An unnamed line is described by its first two points.
    if (!g.name.empty()) return entdeckt(g.name);
    return uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile", "Gerade durch %1 und %2"),
                      {g.glieder[0].namen.front(), g.glieder[1].namen.front()});
}

// One line of a section: text, or in CSV art;name;punkte;hinweis, the CSV in every language as in
// German.
void zeile(bool csv, const std::string& art, const std::string& name, const std::string& punkte,
           const std::string& text, bool nurHier) {
    // The CSV hint column holds the untranslated text; text output adds the translated hint in
    // parentheses.
    if (csv)
        std::cout << art << ";" << name << ";" << punkte << ";" << (nurHier ? NUR_HIER : "")
                  << "\n";
    else
        std::cout << text << (nurHier ? " (" + uebersetzt(NUR_HIER) + ")" : "") << "\n";
}

// The relations among the chosen centres (and with alle the program's own points): lines,
// circles, parallels, right angles, midpoints, isogonal pairs and equal places. A section with
// nothing in it is left out.
void beziehungenSchreiben(const Zustand& z, const std::vector<bool>& gewaehlt, bool alle,
                          bool csv) {
    // Without the program's points the relations are sought among the centres (and vertices)
    // alone, so that a line of theirs stands for itself; the equal places still know all names.
    EntdeckenWahl wahl;
    wahl.mitHofstadterR = z.lauf.mitHofstadterR;
    wahl.programmpunkte = alle;
    auto waehlen = [&](const std::string& name) {
        // Names that are not X(n) count only with alle. For "X(12)" the substring is "12)", and
        // std::stoi reads 12 and stops at the ")".
        if (name.rfind("X(", 0) != 0) return alle;
        return static_cast<bool>(gewaehlt[static_cast<size_t>(std::stoi(name.substr(2)))]);
    };
    const Entdeckung e = EntdeckungAuswaehlen(Entdecken(z.dreieck, wahl), waehlen);
    // Without a triangle nothing is written.
    if (!e.dreieck) return;
    EntdeckenWahl namen = wahl;
    namen.programmpunkte = true;
    namen.geraden = namen.kreise = namen.lagen = namen.mitten = namen.paare = false;
    // Without alle, a second search with only the program's points and no relation kinds gathers
    // every name of each place for the equal-places section; with alle the first search already
    // has them.
    const Entdeckung orte = alle ? e : Entdecken(z.dreieck, namen);
    auto kopf = [&](const char* titel, bool leer) {
        // Headings appear only in text output, and only over a section that has lines.
        if (!csv && !leer) std::cout << "\n" << uebersetzt(titel) << "\n";
    };
    if (!csv)
        std::cout << "\n"
                  << uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile",
                                                  "Ohne Zusatz gilt eine Beziehung in jedem "
                                                  "Dreieck: geprüft an diesem und %1 weiteren "
                                                  "Dreiecken."),
                                {std::to_string(ENTDECKEN_VERGLEICHE)})
                  << "\n";
    if (e.gleichseitig) {
        if (csv)
            std::cout << "hinweis;;;" << ENTDECKEN_GLEICHSEITIG << "\n";
        else
            std::cout << KernText(ENTDECKEN_GLEICHSEITIG).toStdString() << "\n";
    }
    std::vector<const EntdeckteGerade*> geraden;
    for (const EntdeckteGerade& g : e.geraden)
        if (g.glieder.size() >= 3) geraden.push_back(&g);
    kopf(QT_TRANSLATE_NOOP("Kommandozeile", "Geraden:"), geraden.empty());
    for (const EntdeckteGerade* g : geraden)
        zeile(csv, "gerade", g->name, gliederText(g->glieder, " "),
              (g->name.empty() ? uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile", "Gerade"))
                               : entdeckt(g->name)) +
                  ": " + gliederText(g->glieder, ", "),
              g->nurHier);
    kopf(QT_TRANSLATE_NOOP("Kommandozeile", "Kreise:"), e.kreise.empty());
    for (const EntdeckterKreis& k : e.kreise)
        zeile(csv, "kreis", k.name, gliederText(k.glieder, " "),
              (k.name.empty() ? uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile", "Kreis"))
                              : entdeckt(k.name)) +
                  ": " + gliederText(k.glieder, ", "),
              k.nurHier);
    // Two passes, parallels first and then perpendiculars, each under its own heading.
    for (bool senkrecht : {false, true}) {
        std::vector<const EntdeckteLage*> lagen;
        for (const EntdeckteLage& l : e.lagen)
            if (l.senkrecht == senkrecht) lagen.push_back(&l);
        kopf(senkrecht ? QT_TRANSLATE_NOOP("Kommandozeile", "Senkrechte:")
                       : QT_TRANSLATE_NOOP("Kommandozeile", "Parallelen:"),
             lagen.empty());
        for (const EntdeckteLage* l : lagen) {
            // Indexes into all of e.geraden, two-point lines included; that is why geradenText
            // names unnamed ones by their points.
            const EntdeckteGerade& g = e.geraden[static_cast<size_t>(l->g)];
            const EntdeckteGerade& h = e.geraden[static_cast<size_t>(l->h)];
            zeile(csv, senkrecht ? "senkrecht" : "parallel", g.name + "|" + h.name,
                  gliederText(g.glieder, " ") + "|" + gliederText(h.glieder, " "),
                  geradenText(g) + (senkrecht ? " ⊥ " : " ∥ ") + geradenText(h), l->nurHier);
        }
    }
    kopf(QT_TRANSLATE_NOOP("Kommandozeile", "Mitten:"), e.mitten.empty());
    for (const EntdeckteMitte& m : e.mitten) {
        const std::string& x = m.mitte.namen.front();
        const std::string& p = m.p.namen.front();
        const std::string& q = m.q.namen.front();
        zeile(csv, "mitte", "", x + " " + p + " " + q,
              uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile", "%1 ist die Mitte von %2 und %3"),
                         {x, p, q}),
              m.nurHier);
    }
    kopf(QT_TRANSLATE_NOOP("Kommandozeile", "Isogonal konjugiert:"), e.paare.empty());
    for (const EntdecktesPaar& p : e.paare) {
        const std::string& a = p.p.namen.front();
        const std::string& b = p.q.namen.front();
        // A point conjugate to itself lists a single name in the CSV.
        const bool selbst = p.p.ort == p.q.ort;
        zeile(csv, "isogonal", "", selbst ? a : a + " " + b,
              selbst ? uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile", "%1 zu sich selbst"), {a})
                     : uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile", "%1 und %2"), {a, b}),
              p.nurHier);
    }
    // Equal places: the first chosen name of a place equals each of its other names. In an
    // equilateral triangle the sentence above says it for the centres.
    std::vector<std::string> gleiche;
    for (const EntdeckterOrt& o : orte.orte) {
        const auto erster = std::find_if(o.namen.begin(), o.namen.end(),
                                         [&](const Punktname& n) { return waehlen(n.name); });
        if (erster == o.namen.end()) continue;
        for (const Punktname& n : o.namen) {
            // Skips the chosen name itself and, in an equilateral triangle, names that coincide
            // only there.
            if (&n == &*erster || (e.gleichseitig && n.nurHier)) continue;
            std::string text = erster->name + " = ";
            if (n.nachDefinition)
                text += entdeckt(n.text);
            else
                text += n.name + (n.text.empty() || n.name.rfind("X(", 0) == 0 || n.name.size() == 1
                                      ? ""
                                      : " (" + entdeckt(n.text) + ")");
            if (csv)
                gleiche.push_back("gleich;" + n.name + ";" + erster->name + ";" +
                                  (n.nurHier ? NUR_HIER : ""));
            else
                gleiche.push_back(text + (n.nurHier ? " (" + uebersetzt(NUR_HIER) + ")" : ""));
        }
    }
    // Collected first so the heading knows whether the section is empty.
    kopf(QT_TRANSLATE_NOOP("Kommandozeile", "Gleiche Punkte:"), gleiche.empty());
    for (const std::string& g : gleiche) std::cout << g << "\n";
}

} // namespace

int etc(const std::vector<std::string>& args) {
    std::optional<Figur> dok;
    if (const int status = dokumentAusArgumenten(args, dok)) return status;
    Felder f;
    if (dok) static_cast<Eingabetexte&>(f) = dok->eingabe;
    bool dreieck = dok.has_value(), beziehungen = false, csv = false, allePunkte = false;
    // Every centre is selected until --nummern says otherwise.
    std::vector<bool> gewaehlt(ETC_ANZAHL + 1, true);
    // Index 0 is unused, so gewaehlt[n] matches X(n).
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
        if (args[i] == "--punkte") {
            // --punkte must be followed by alle or zentren; it affects only the relations written
            // with --beziehungen.
            if (i + 1 >= args.size() || (args[i + 1] != "alle" && args[i + 1] != "zentren"))
                return nutzungsfehler(uebersetzt(
                    QT_TRANSLATE_NOOP("Kommandozeile", "--punkte erwartet alle oder zentren")));
            allePunkte = args[++i] == "alle";
            continue;
        }
        if (args[i] == "--nummern") {
            if (i + 1 >= args.size() || !nummernLesen(args[i + 1], gewaehlt))
                return nutzungsfehler(
                    uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile", "--nummern erwartet Nummern von "
                                                                  "1 bis %1 wie 7, 1-20 oder "
                                                                  "1,2,5-9"),
                               {std::to_string(ETC_ANZAHL)}));
            ++i;
            continue;
        }
        const bool istDreieck = args[i] != "--r";
        std::string grund;
        if (!dreieckArgument(args, i, f, grund)) return nutzungsfehler(grund);
        dreieck = dreieck || istDreieck;
    }
    if (!dreieck)
        return nutzungsfehler(
            uebersetzt(QT_TRANSLATE_NOOP("Kommandozeile", "kein Dreieck angegeben")));
    Zustand z;
    if (!dreieckRechnen(z, f)) return 1;
    const Dreieck& d = z.dreieck;
    // The longest side is the scale against which near-zero coordinates are rounded.
    zentrenSchreiben(EtcBerechnen(d), Max3(d.a, d.b, d.c), gewaehlt, csv);
    // Relations are written after the list of centres.
    if (beziehungen) beziehungenSchreiben(z, gewaehlt, allePunkte, csv);
    return 0;
}
