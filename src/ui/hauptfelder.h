#pragma once

// The text fields of the main window by handle, Hauptfeld::txtxA.

#include "ui/steuernamen.h"

// clang-format off
#define ORTHOLUX_HAUPTFELDER(X) \
    X(txtxA) X(txtyA) X(txtxB) X(txtyB) X(txtxC) X(txtyC) \
    X(txtaa) X(txtbb) X(txtcc) X(txtAlpha) X(txtBeta) X(txtGamma) \
    X(txtRu) X(txtMux) X(txtMuy) X(txtRi) X(txtMix) X(txtMiy) \
    X(txtSx) X(txtSy) X(txtHx) X(txtHy) X(txtArea) X(txtMinEntf) \
    X(txtRHof)
// clang-format on

ORTHOLUX_STEUERNAMEN(Hauptfeld, ORTHOLUX_HAUPTFELDER)
