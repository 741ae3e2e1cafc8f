#pragma once

// Discovery: what the named points of a triangle share. Lines through three or more of them,
// circles through four or more, parallel and perpendicular lines, midpoints, isogonal pairs and
// places with several names; each also checked on further triangles, to tell what holds in every
// triangle from what holds in this one only. No Qt.
//
// The named points are the vertices A, B, C, the point fields of the results (Punktfelder) and
// X(1) .. X(ETC_ANZAHL). A relation is claimed for this triangle only when its points are within
// a tolerance of one line or circle that follows their spread and is at most 1e-10 of the longest
// side (1e-12 for a relation of this triangle only), and only from points farther apart than the
// tolerance can tell apart. Lines grow with the square of the number of places, circles with
// the cube; about 12 ms for the 225 places of a generic triangle.

#include "core/meldung.h"
#include "core/zustand.h"

#include <functional>
#include <string>
#include <vector>

// A relation holds in every triangle when it holds on this one and on this many further
// triangles: scalene, without special angles, turned like this one. A numerical check, no proof.
inline constexpr int ENTDECKEN_VERGLEICHE = 4;

// What an equilateral triangle is told instead of the many relations its symmetry gives it.
inline constexpr const char* ENTDECKEN_GLEICHSEITIG = KERN_TEXT(
    "Kern", "Im gleichseitigen Dreieck fallen alle Zentren mit dem Mittelpunkt zusammen.");

struct EntdeckenWahl {
    bool programmpunkte = true;  // the result fields as well as the vertices and X(n)
    bool mitHofstadterR = false; // the Hofstadter point of d.rHofst is computed
    bool geraden = true;
    bool kreise = true;
    bool lagen = true; // parallel and perpendicular lines
    bool mitten = true;
    bool paare = true; // isogonal conjugates
};

// One name of a place.
struct Punktname {
    std::string name; // "X(4)", a vertex "A", or a result field "H"
    std::string text; // German ("Höhenschnittpunkt"), "" where there is none
    // A field of a pair whose order follows the orientation or the computation (IsoDynP1,
    // NapP1 …): text names it by its definition, the same in both orientations.
    bool nachDefinition = false;
    bool nurHier = false; // equal to the place's first name in this triangle only
};

// Named points closer than the merge distance are one place.
struct EntdeckterOrt {
    Punkt p;                      // world coordinates
    std::vector<Punktname> namen; // X(n) ascending, then A, B, C, then the fields in order
    // Places closer than a relation's tolerance can tell apart share a cluster; a line needs
    // three clusters, a circle four.
    int haufen = 0;
    bool fern = false; // too far from the triangle to be placed on a line or circle reliably
};

// One point of a relation: a place, and those of its names the relation holds with (in every
// triangle, when it does so); at least one.
struct Glied {
    int ort = 0; // index into Entdeckung::orte
    std::vector<std::string> namen;
};

struct EntdeckteGerade {
    std::vector<Glied> glieder; // by ascending place
    std::string name;           // "Euler-Gerade", "Seite a" … or ""
    bool nurHier = false;
    Punkt punkt, richtung; // world coordinates; richtung has length 1
};

struct EntdeckterKreis {
    std::vector<Glied> glieder;
    std::string name; // "Umkreis", "Feuerbachkreis", "Lester-Kreis" … or ""
    bool nurHier = false;
    Punkt mitte; // world coordinates
    double radius = 0.0;
};

// Two lines of Entdeckung::geraden.
struct EntdeckteLage {
    int g = 0, h = 0;       // g < h
    bool senkrecht = false; // else parallel
    bool nurHier = false;
};

struct EntdeckteMitte {
    Glied mitte, p, q;
    bool nurHier = false;
};

// Isogonal conjugates; p.ort == q.ort: the point is its own.
struct EntdecktesPaar {
    Glied p, q;
    bool nurHier = false;
};

struct Entdeckung {
    bool dreieck = false; // false: no triangle, nothing found
    // Nothing that holds in this triangle only is listed: ENTDECKEN_GLEICHSEITIG says it.
    bool gleichseitig = false;
    std::vector<EntdeckterOrt> orte;
    std::vector<EntdeckteGerade> geraden; // the three sides ("Seite a" …) always among them
    std::vector<EntdeckterKreis> kreise;
    // Every pair; of lines that coincide here only one takes part.
    std::vector<EntdeckteLage> lagen;
    std::vector<EntdeckteMitte> mitten;
    std::vector<EntdecktesPaar> paare;
};

// Everything the named points of the triangle d.A, d.B, d.C (world coordinates) share.
Entdeckung Entdecken(const Dreieck& d, const EntdeckenWahl& wahl = {});

// The findings among the names `gewaehlt` accepts, for a list: each relation keeps its chosen
// names, and stays while it still has three places (a line; four for a circle) in distinct
// clusters and is no part of a relation kept that holds in every triangle. The sides stay (for
// the parallels), places keep all their names. Of lines parallel to each other only as many
// pairs stay as join them, of two directions at right angles one pair.
Entdeckung EntdeckungAuswaehlen(const Entdeckung& e,
                                const std::function<bool(const std::string&)>& gewaehlt);

// The place carrying this name, or -1.
int EntdeckterOrtVon(const Entdeckung& e, const std::string& name);

// The result fields that are points, not vectors, in the results' order.
struct Punktfeld {
    const char* name;
    Punkt Ergebnisse::*zeiger;
};
const std::vector<Punktfeld>& Punktfelder();
