#pragma once

// Loci: one vertex runs along a path, and every named point leaves its curve. No Qt.

#include "core/meldung.h"
#include "core/zustand.h"
#include "etc/etc.h"

#include <optional>
#include <string>
#include <vector>

// The path of the moving vertex.
enum class Bahnart {
    Umkreis,   // the triangle's circumcircle
    Kreis,     // a circle by centre and radius
    Parallele, // the line through the vertex parallel to the opposite side
    Gerade     // a line by point and direction
};

struct Bahn {
    Bahnart art = Bahnart::Umkreis;
    Punkt mitte;         // Kreis
    double radius = 0.0; // Kreis
    Punkt punkt;         // Gerade
    Punkt richtung;      // Gerade

    bool operator==(const Bahn& o) const {
        return art == o.art && mitte.x == o.mitte.x && mitte.y == o.mitte.y && radius == o.radius &&
               punkt.x == o.punkt.x && punkt.y == o.punkt.y && richtung.x == o.richtung.x &&
               richtung.y == o.richtung.y;
    }
    bool operator!=(const Bahn& o) const { return !(*this == o); }
};

// What the picture shows of the world, and its scale.
struct Bildausschnitt {
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
    // 0: the uniform samples alone, broken only where a point is undefined
    double pixelJeEinheit = 0.0;
};

struct Ortsanfrage {
    Dreieck dreieck; // A, B, C in world coordinates, and rHofst
    bool mitHofstadterR = false;
    int ecke = 2; // 0: A, 1: B, 2: C
    Bahn bahn;
    // Names of the data overview's points (the result fields: H, S, Mu, FeuerbachM …) or X(n).
    std::vector<std::string> punkte;
    int schritte = 720; // uniform samples before refinement
    Bildausschnitt bild;
};

// t: the path parameter; on circles the angle in degrees from the positive x axis at the
// centre, on lines the multiple of the direction from the line's point.
struct Ortsprobe {
    double t;
    Punkt p;
};

// One locus, broken where its point is undefined, at infinity, or jumps.
struct Ortskurve {
    std::string punkt;
    std::vector<std::vector<Ortsprobe>> stuecke;
};

enum class Ortsfehler {
    Keiner,
    Eingabe,    // a radius <= 0, a zero direction, an unknown name …
    KeinDreieck // no sample forms a triangle
};

struct Ortskurven {
    Ortsfehler fehler = Ortsfehler::Keiner;
    Meldung grund{""};             // when fehler is set, for the translation
    std::string meldung;           // the same in German
    std::vector<Ortskurve> kurven; // in the order of Ortsanfrage::punkte; empty on an error
};

inline constexpr int ORTSKURVE_MAX_SCHRITTE = 1'000'000;

// What makes the request itself wrong (no or an unknown name, a radius <= 0, a zero direction,
// a step count out of range); nothing when nothing does. Checks no triangle.
std::optional<Meldung> OrtsEingabeMeldung(const Ortsanfrage& a);
// The same in German; empty when nothing is wrong.
std::string OrtsEingabeFehler(const Ortsanfrage& a);

// The loci of the request's points; nothing half-computed on an error.
Ortskurven OrtskurvenBerechnen(const Ortsanfrage& a);

// The result fields the loci accept, in the results' order (X(n) aside).
std::vector<std::string> Ortspunktnamen();

// A name the loci accept: a point field of the results or X(1) .. X(ETC_ANZAHL).
bool IstOrtspunkt(const std::string& name);

// Where the named point lies in the computed state z: a result field, or X(n) from etc (nullptr:
// not computed, so X(n) is undefined). Undefined also for an unknown name and at infinity.
Punkt OrtspunktLage(const std::string& name, const Zustand& z, const EtcWerte* etc);

// The result field of a name of Ortspunktnamen(); nullptr for X(n) and any other name.
Punkt Ergebnisse::*Ortspunktfeld(const std::string& name);
