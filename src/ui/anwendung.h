#pragma once

#include <QString>

// The application's identity towards the desktop: name, organisation, version, the desktop
// entry's id (Wayland matches windows to their launcher by it) and the window icon. Call once
// after the QApplication exists.
void anwendungEinrichten();

// One line for --version, e.g. "Ortholux 1.0.0".
QString versionsZeile();

inline constexpr const char* APP_ID = "de.ortholux.Ortholux";
