#pragma once

#include "core/zustand.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

inline const char* const MELDUNG_DRUCK = "Die Form kann nicht gedruckt werden.";

// Hands out the printer to print on; nullptr when there is none. The program asks the system's
// default printer, tests hand in a PDF file.
using DruckerQuelle = std::function<std::unique_ptr<QPrinter>()>;
DruckerQuelle standardDrucker();

// Prints an image of the window's client area (controls and picture) on one A4 landscape page.
// Each failing step shows the message and printing goes on with the next step.
void Druck(QWidget& fenster, const DruckerQuelle& quelle, Meldungen& meldungen);

// Prints a text on A4 portrait in an 8-point font, breaking it into pages; failing steps as above.
void DruckProg(const QString& text, const DruckerQuelle& quelle, Meldungen& meldungen);
