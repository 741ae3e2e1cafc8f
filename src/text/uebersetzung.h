#pragma once

#include "core/sprache.h"

class QTranslator;

// Loads the program's own translation for `sprache` into `t`, from the resources. False for
// German, the language of the sources, which needs none.
bool UebersetzungLaden(QTranslator& t, Sprache sprache);

// Installs the program's translation for `sprache` into the running QCoreApplication and, with
// `qtTexte`, Qt's own for its dialogs and buttons, replacing what an earlier call installed: the
// language can change while the program runs. Qt's texts are English by themselves.
void UebersetzungEinsetzen(Sprache sprache, bool qtTexte);

// The language of the last UebersetzungEinsetzen; German before the first.
Sprache EingesetzteSprache();
