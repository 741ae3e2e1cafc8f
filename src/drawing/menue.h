#pragma once

// The menu bar as data, and the selection state it holds. No Qt: the window builds its menus
// from this table, the drawing and the command line read the same selection.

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
};

enum class Fenster { Keins, DreieckWechseln, Zoom, Punkt, TriLin, Daten, Hinweise, Autor };

struct MenueEintrag {
    std::string name; // control name
    std::string text; // caption, blanks included
    EintragArt art = EintragArt::Schalter;
    bool start = false;  // switches: checked at start
    std::string kuerzel; // key sequence in portable text form ("Ctrl+E"), empty if none
    Fenster fenster = Fenster::Keins;
    // Select-all and reset commands: the menus whose switches they set, and further entries.
    std::vector<std::string> menues;
    std::vector<std::string> weitere;
};

// Every menu and entry in the order of the bar.
const std::vector<MenueEintrag>& Menueleiste();
// nullptr if there is no entry of that name.
const MenueEintrag* MenueEintragNamens(std::string_view name);
// The switches of one menu, in menu order.
std::vector<std::string> SchalterDesMenues(std::string_view menue);
// Exactly the names a select-all or reset command sets.
std::vector<std::string> Befehlsliste(const MenueEintrag& befehl);

// The six check boxes at the end of the main window's result rows; part of the selection.
const std::vector<std::string>& ErgebnisKaestchen();

// The four Hofstadter-r entries that make the r field white.
bool HofstadterRGewaehlt(const class Auswahl& a);

// The selection: the names of the checked switches and check boxes.
class Auswahl {
  public:
    // Only "Dreieck sichtbar ?", "Ecken beschriften?" and the six check boxes.
    static Auswahl Start();

    bool ist(std::string_view name) const { return gesetzt_.find(name) != gesetzt_.end(); }
    void setze(std::string_view name, bool an);
    void umschalten(std::string_view name) { setze(name, !ist(name)); }
    const std::set<std::string, std::less<>>& namen() const { return gesetzt_; }

    bool operator==(const Auswahl& o) const { return gesetzt_ == o.gesetzt_; }

  private:
    std::set<std::string, std::less<>> gesetzt_;
};

// A switch name or one of the six check boxes.
bool IstAuswahlName(std::string_view name);

// Applies a click: a switch toggles, a select-all or reset command sets its list. Returns false
// for entries that change no selection (menus, window commands, "Ende") and unknown names.
bool MenueKlick(std::string_view name, Auswahl& a);
