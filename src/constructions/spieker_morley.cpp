#include "konstruktionen.h"

// Not yet built: the results stay undefined.
void SpiekerZ(Zustand&) {}
void NaposPkte(Zustand&) {}
void MittenPunkt(Zustand&) {}
void SchifflerPkt(Zustand&) {}
void IsoPerimeter(Zustand&) {}
void ÄquiDetour(Zustand&) {}
void MorleyZentren(Zustand&) {}
