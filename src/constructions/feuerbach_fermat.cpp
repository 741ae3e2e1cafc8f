#include "konstruktionen.h"

// Not yet built: the results stay undefined.
void FeuerbachK(Zustand&) {}
void FermatP1(Zustand&) {}
void FermatP2(Zustand&) {}
void LesterK(Zustand&) {}
