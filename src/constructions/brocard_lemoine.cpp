#include "konstruktionen.h"

// Not yet built: the results stay undefined.
void Brocard(Zustand&) {}
void Lemoine(Zustand&) {}
void BrocardKreis(Zustand&) {}
void CosymmedD(Zustand&) {}
