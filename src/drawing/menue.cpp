/*
 * Looks up entries of the menu bar table by Kennung or by name, and turns clicks into changes of
 * an Auswahl. The name forms resolve through KennungNamens first; an unknown name gives nullptr or
 * false and changes nothing. A menu's switches are found in a single walk over the bar. Select-all
 * and reset commands take the switches of each menu they list, then their further entries, and set
 * all of them on or off.
 */
#include "drawing/menue.h"

#include <algorithm>

const MenueEintrag* MenueEintragVon(Kennung k) {
    for (const MenueEintrag& e : Menueleiste())
        if (e.id == k) return &e;
    return nullptr;
}

const MenueEintrag* MenueEintragNamens(std::string_view name) {
    const std::optional<Kennung> k = KennungNamens(name);
    return k ? MenueEintragVon(*k) : nullptr;
}

std::vector<Kennung> SchalterDesMenues(Kennung menue) {
    std::vector<Kennung> schalter;
    bool drin = false;
    for (const MenueEintrag& e : Menueleiste()) {
        // Each Menue entry decides anew whether the switches after it are collected. For the bar
        // M1, s1, M2, s2 and menue M2, the result is {s2}.
        if (e.art == EintragArt::Menue)
            drin = e.id == menue;
        else if (drin && e.art == EintragArt::Schalter)
            schalter.push_back(e.id);
    }
    return schalter;
}

std::vector<Kennung> Befehlsliste(const MenueEintrag& befehl) {
    std::vector<Kennung> liste;
    for (Kennung m : befehl.menues) {
        std::vector<Kennung> s = SchalterDesMenues(m);
        liste.insert(liste.end(), s.begin(), s.end());
    }
    liste.insert(liste.end(), befehl.weitere.begin(), befehl.weitere.end());
    return liste;
}

bool HofstadterRGewaehlt(const Auswahl& a) {
    return a.ist(Kennung::mnuHofDrei) || a.ist(Kennung::mnuHofRP) || a.ist(Kennung::mnuHofRG) ||
           a.ist(Kennung::mnuHofRGE);
}

Auswahl Auswahl::Start() {
    Auswahl a;
    for (const MenueEintrag& e : Menueleiste())
        if (e.art == EintragArt::Schalter && e.start) a.setze(e.id, true);
    // The check boxes are not in the menu table, so they are set here apart from the table's start
    // flags.
    for (Kennung k : ErgebnisKaestchen()) a.setze(k, true);
    return a;
}

void Auswahl::setze(Kennung k, bool an) {
    if (an)
        gesetzt_.insert(k);
    else
        gesetzt_.erase(k);
}

bool Auswahl::ist(std::string_view name) const {
    const std::optional<Kennung> k = KennungNamens(name);
    return k && ist(*k);
}

void Auswahl::setze(std::string_view name, bool an) {
    if (const std::optional<Kennung> k = KennungNamens(name)) setze(*k, an);
}

bool IstAuswahl(Kennung k) {
    // An entry in the table counts by its kind alone. Only a Kennung absent from the table is
    // looked for among the check boxes.
    if (const MenueEintrag* e = MenueEintragVon(k)) return e->art == EintragArt::Schalter;
    const auto& kaestchen = ErgebnisKaestchen();
    return std::find(kaestchen.begin(), kaestchen.end(), k) != kaestchen.end();
}

bool IstAuswahlName(std::string_view name) {
    const std::optional<Kennung> k = KennungNamens(name);
    return k && IstAuswahl(*k);
}

bool MenueKlick(Kennung k, Auswahl& a) {
    const MenueEintrag* e = MenueEintragVon(k);
    if (!e) return false;
    switch (e->art) {
    case EintragArt::Schalter:
        a.umschalten(k);
        return true;
    case EintragArt::AlleSetzen:
    case EintragArt::AlleLoeschen:
        for (Kennung n : Befehlsliste(*e)) a.setze(n, e->art == EintragArt::AlleSetzen);
        return true;
    default:
        return false;
    }
}

bool MenueKlick(std::string_view name, Auswahl& a) {
    const std::optional<Kennung> k = KennungNamens(name);
    return k && MenueKlick(*k, a);
}
