#pragma once

#include "core/sprache.h"

#include <QString>

// The application's identity towards the desktop: name, organisation, version, the desktop
// entry's id (Wayland matches windows to their launcher by it), the window icon and the
// language. Call once after the QApplication exists.
void anwendungEinrichten();

// One line for --version, e.g. "Ortholux 1.0.0".
QString versionsZeile();

// The language stored in the settings (key "sprache", "de" or "en"), else the locale's. Needs no
// QApplication.
Sprache gewaehlteSprache();
// Installs the translations of `sprache`, ours and Qt's own, in place of the ones before; every
// widget gets a QEvent::LanguageChange.
void spracheAnwenden(Sprache sprache);
// The user's choice: kept in the settings and applied at once.
void spracheWaehlen(Sprache sprache);

inline constexpr const char* APP_ID = "de.ortholux.Ortholux";
