#include "cli_befehle.h"

int bild(int, char**, const std::vector<std::string>&) {
    return nutzungsfehler("der Befehl bild ist noch nicht verfügbar");
}
