#pragma once

#include "core/geometrie.h"
#include "core/zustand.h"

// The construction procedures in the order the pipeline runs them. Each reads the triangle and
// the results before it and writes only its own fields (undefined where it cannot form them).

// Classical centres
void UmkreisM(Zustand& z);
void InkreisM(Zustand& z);
void Schwerpunkt(Zustand& z);
void HöhenS(Zustand& z);
void Fläche(Zustand& z);
void Ankreise(Zustand& z);

// Nine-point circle, Fermat points, Lester circle
void FeuerbachK(Zustand& z);
void FermatP1(Zustand& z);
void FermatP2(Zustand& z);
void LesterK(Zustand& z);

// Apollonius circles, Nagel and Gergonne points
void Nagel(Zustand& z);
void Gergonne(Zustand& z);
void ApolloniusK(Zustand& z);

// Brocard and Lemoine family
void Brocard(Zustand& z);
void Lemoine(Zustand& z);
void BrocardKreis(Zustand& z);
void CosymmedD(Zustand& z);

// Taylor and cosine circles, isodynamic points, tangential triangle, Exeter and Parry points
void TaylorKreis(Zustand& z);
void KosinusKreis(Zustand& z);
void IsoDynP(Zustand& z);
void TangDreieck(Zustand& z);
void ExeterPkt(Zustand& z);
void Parrys(Zustand& z);

// Spieker, Napoleon, Mittenpunkt, Schiffler, isoperimetric, equal-detour, Morley
void SpiekerZ(Zustand& z);
void NaposPkte(Zustand& z);
void MittenPunkt(Zustand& z);
void SchifflerPkt(Zustand& z);
void IsoPerimeter(Zustand& z);
void ÄquiDetour(Zustand& z);
void MorleyZentren(Zustand& z);

// Apollonius tangential circle
void ApollTangentialKreis(Zustand& z);

// Ajima-Malfatti circles
Punkt InkreisMitte(Punkt P, Punkt Q, Punkt R);
void AjimaMalfatti(Zustand& z);

// Equal parallelians, Hofstadter points, equi-isosceles point, Yff centre
void ÄquiParallel(Zustand& z);
void Hofstadters(Zustand& z);
void HofstadterR(Zustand& z);
void AqIsoscel(Zustand& z);
void YffCenter(Zustand& z);

// Soddy circles
void SoddyKreise(Zustand& z);
