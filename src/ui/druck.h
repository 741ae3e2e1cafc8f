#pragma once

#include "core/zustand.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// The start of every message of a failed print; the reason and the way out follow.
inline const char* const MELDUNG_DRUCK =
    QT_TRANSLATE_NOOP("Druck", "Die Form kann nicht gedruckt werden.");

// Hands out the printer to print on; nullptr when there is none. The program asks the system's
// default printer, tests hand in a PDF file.
using DruckerQuelle = std::function<std::unique_ptr<QPrinter>()>;
DruckerQuelle standardDrucker();

// Prints an image of the window's client area (controls and picture) on one A4 landscape page.
// A print that fails shows one message: why (no printer, printer not ready, job not taken) and
// that the picture can be exported as PDF instead. False: not printed.
bool Druck(QWidget& fenster, const DruckerQuelle& quelle, Meldungen& meldungen);

// Prints a text on A4 portrait in an 8-point font, breaking it into pages; a failure as above,
// the way out being the export of the data overview.
bool DruckProg(const QString& text, const DruckerQuelle& quelle, Meldungen& meldungen);
