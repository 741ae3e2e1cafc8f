#include "konstruktionen.h"

// Not yet built: the results stay undefined.
void ApollTangentialKreis(Zustand&) {}
