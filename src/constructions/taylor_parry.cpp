#include "konstruktionen.h"

// Not yet built: the results stay undefined.
void TaylorKreis(Zustand&) {}
void KosinusKreis(Zustand&) {}
void IsoDynP(Zustand&) {}
void TangDreieck(Zustand&) {}
void ExeterPkt(Zustand&) {}
void Parrys(Zustand&) {}
