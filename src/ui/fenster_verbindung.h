#pragma once

#include "core/zustand.h"
#include "etc/etc.h"

// What the tool windows may ask of the main window, and nothing more: they see neither its
// fields nor its picture, so a test can stand in for it.
class FensterVerbindung {
  public:
    // The state of the last computation; the tool windows write the user's point and the
    // scratch trilinears into it.
    virtual Zustand& zustand() = 0;
    // The decimal separator the main window shows numbers with.
    virtual char dezimal() const = 0;
    virtual Meldungen& meldungen() = 0;
    // A black point mark in the picture; it goes with the next clearing.
    virtual void punktMarkieren(Punkt p) = 0;
    // Writes three vertices into the vertex fields, as the main window writes numbers.
    virtual void eckenUebernehmen(const Punkt (&ecken)[3]) = 0;
    // What the button "Zeichnen" does.
    virtual void zeichnen() = 0;
    // The encyclopedia's centres of the state's triangle, computed once for all who show them.
    virtual const EtcWerte& etcWerte() = 0;

  protected:
    ~FensterVerbindung() = default;
};
