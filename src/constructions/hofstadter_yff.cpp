#include "konstruktionen.h"

// Not yet built: the results stay undefined.
void ÄquiParallel(Zustand&) {}
void Hofstadters(Zustand&) {}
void HofstadterR(Zustand&) {}
void AqIsoscel(Zustand&) {}
void YffCenter(Zustand&) {}
