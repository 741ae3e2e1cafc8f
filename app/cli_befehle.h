#pragma once

#include "core/berechnen.h"

#include <string>
#include <vector>

// Shared pieces of ortholux-cli.
int nutzungsfehler(const std::string& grund);
// Reads one triangle or --r option at args[i] into f, advancing i past its values.
bool dreieckArgument(const std::vector<std::string>& args, size_t& i, Felder& f);
// Reads and computes; messages go to standard error. False: no triangle.
bool dreieckRechnen(Zustand& z, Felder& f, bool hofstadterR);

// `bild`: renders the drawing into a PNG or SVG file.
int bild(int argc, char** argv, const std::vector<std::string>& args);
