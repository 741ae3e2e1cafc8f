#include "konstruktionen.h"

// Not yet built: the results stay undefined.
void AjimaMalfatti(Zustand&) {}
Punkt InkreisMitte(Punkt, Punkt, Punkt) {
    return undefinierterPunkt();
}
