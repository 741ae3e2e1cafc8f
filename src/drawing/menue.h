#pragma once

// The menu bar as data, and the selection state it holds. No Qt: the window builds its menus
// from this table, the drawing and the command line read the same selection.

#include "drawing/kennung.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

enum class EintragArt {
    Menue,        // starts a menu of the bar; the entries below belong to it
    Schalter,     // check mark that toggles on click
    Fenster,      // opens a window
    AlleSetzen,   // checks a fixed list
    AlleLoeschen, // unchecks a fixed list
    Ende,         // closes the main window
    Rueckgaengig, // undoes the last change of the figure
    Wiederholen,  // redoes it
    Befehl,       // a command the window carries out itself, known by its Kennung
    Untermenue,   // a submenu the window fills when it opens
};

enum class Fenster {
    Keins,
    DreieckWechseln,
    Zoom,
    Punkt,
    TriLin,
    Daten,
    Hinweise,
    Autor,
    Etc,
    Ortskurve,
    Spur
};

struct MenueEintrag {
    Kennung id = Kennung::mnuLayout;
    std::string name; // control name, that of id
    std::string text; // caption, blanks included
    EintragArt art = EintragArt::Schalter;
    bool start = false; // switches: checked at start
    // Key sequences in portable text form, several separated by "; " ("Ctrl+Y; Ctrl+Shift+Z");
    // empty if none.
    std::string kuerzel;
    Fenster fenster = Fenster::Keins;
    // Select-all and reset commands: the menus whose switches they set, and further entries.
    std::vector<Kennung> menues;
    std::vector<Kennung> weitere;
};

// Every menu and entry in the order of the bar.
const std::vector<MenueEintrag>& Menueleiste();
// nullptr if there is no entry of that name (the six check boxes are no menu entries).
const MenueEintrag* MenueEintragNamens(std::string_view name);
const MenueEintrag* MenueEintragVon(Kennung k);
// The switches of one menu, in menu order.
std::vector<Kennung> SchalterDesMenues(Kennung menue);
// Exactly the entries a select-all or reset command sets.
std::vector<Kennung> Befehlsliste(const MenueEintrag& befehl);

// The six check boxes at the end of the main window's result rows; part of the selection.
const std::vector<Kennung>& ErgebnisKaestchen();

// The four Hofstadter-r entries that make the r field white.
bool HofstadterRGewaehlt(const class Auswahl& a);

// The selection: the checked switches and check boxes. By name only for names from outside;
// an unknown name is never set.
class Auswahl {
  public:
    // Only "Dreieck sichtbar ?", "Ecken beschriften?" and the six check boxes.
    static Auswahl Start();

    bool ist(Kennung k) const { return gesetzt_.count(k) > 0; }
    void setze(Kennung k, bool an);
    void umschalten(Kennung k) { setze(k, !ist(k)); }
    bool ist(std::string_view name) const;
    void setze(std::string_view name, bool an);
    const std::set<Kennung>& gesetzt() const { return gesetzt_; }

    bool operator==(const Auswahl& o) const { return gesetzt_ == o.gesetzt_; }

  private:
    std::set<Kennung> gesetzt_;
};

// A switch or one of the six check boxes.
bool IstAuswahl(Kennung k);
bool IstAuswahlName(std::string_view name);

// Applies a click: a switch toggles, a select-all or reset command sets its list. Returns false
// for entries that change no selection (menus, window commands, "Ende") and unknown names.
bool MenueKlick(Kennung k, Auswahl& a);
bool MenueKlick(std::string_view name, Auswahl& a);
