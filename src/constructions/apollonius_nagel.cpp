#include "konstruktionen.h"

// Not yet built: the results stay undefined.
void Nagel(Zustand&) {}
void Gergonne(Zustand&) {}
void ApolloniusK(Zustand&) {}
