#pragma once

#include "dokument/dokument.h"
#include "drawing/zeichnung.h"
#include "pipeline/berechnen.h"

#include <optional>

#include <string>
#include <vector>

// Shared pieces of ortholux-cli.
int nutzungsfehler(const std::string& grund);
// An option where a number is due ("--ecken 0 0 4 0 0 --alles"); negative numbers are numbers.
bool istOption(const std::string& arg);
// Reads one triangle or --r option at args[i] into f, advancing i past its values. False: not
// such an option, or its values are missing; then `grund` names the cause.
bool dreieckArgument(const std::vector<std::string>& args, size_t& i, Felder& f,
                     std::string& grund);
// Reads and computes; messages go to standard error. False: no triangle.
bool dreieckRechnen(Zustand& z, Felder& f);
// A triangle to be drawn: numbers beyond what a picture holds are refused first, then as
// dreieckRechnen. False: refused, the reason on standard error.
bool zeichenbarRechnen(Zustand& z, Felder& f);
// The reason on standard error; the exit status 1.
int abgelehnt(const std::string& grund);

// The document of `--datei F` among args, read before the other options so that they override
// it. 0: none, or read (skipped names reported on standard error); 1: not readable, its message
// on standard error; 2: usage error.
int dokumentAusArgumenten(const std::vector<std::string>& args, std::optional<Figur>& dok);

// What the picture options of `bild` ask for; `ort` takes them too.
struct Bildwunsch {
    std::string ausgabe, seite;
    int breite = 1600, hoehe = 900, dichte = 1;
    float zoom = 1;
    bool zoomGegeben = false;
    std::vector<std::string> auswahl;  // names of --auswahl, a leading minus clearing
    std::vector<std::string> schalter; // --alles, --gitter, --achsen, --texte, --dicke-linien
    std::vector<std::string> gegeben;  // every picture option read, in order
};
// Reads the picture option at args[i] and advances i past its value. 0: no picture option, or
// its value is missing; 1: read; else the status of a usage error, reported.
int bildOption(const std::vector<std::string>& args, size_t& i, Bildwunsch& w);
// With all options read: the picture's size, file, format and page are checked, and the
// selection is the document's (or the start's) as the options change it. 0, or the status of a
// usage error, reported.
int bildPruefen(const Bildwunsch& w, const std::optional<Figur>& dok, Auswahl& auswahl);
// The view the picture shows of the computed triangle; `hindernis` is why it cannot, if so.
Ansicht bildAnsicht(const Bildwunsch& w, const std::optional<Figur>& dok, const Dreieck& d,
                    std::string& hindernis);
// Writes the drawing to the file of --ausgabe, whole or not at all. 0, or 1 with the reason on
// standard error.
int bildSchreiben(int argc, char** argv, const Bildwunsch& w, const Zeichnung& zg);

// `bild`: renders the drawing into a PNG, SVG or PDF file.
int bild(int argc, char** argv, const std::vector<std::string>& args);
// `etc`: the encyclopedia's centres of a triangle, and with --beziehungen their relations.
int etc(const std::vector<std::string>& args);
// `ort`: the loci of named points while one vertex runs along a path, as CSV or drawn into a
// picture.
int ort(int argc, char** argv, const std::vector<std::string>& args);
