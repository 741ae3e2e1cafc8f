#pragma once

#include "drawing/export.h"

#include <QSize>
#include <QString>

#include <functional>
#include <optional>

// What a file dialog is asked for; each has its own filters.
enum class Dateiwahl { Oeffnen, Speichern, Bild, Daten };

// The test seam of the main window: a hook that is set runs instead of opening its window,
// printing, or asking in a dialog.
struct FensterHaken {
    std::function<void()> daten, dreieckWechseln, punkt, triLin, hinweise, autor, zoom, etc,
        ortskurve, spur;
    std::function<void()> drucken;
    // Instead of a file dialog: the chosen path, empty when cancelled.
    std::function<QString(Dateiwahl)> datei;
    // Instead of the PNG size dialog (`einfach`: the picture at 1x); none when cancelled.
    std::function<std::optional<QSize>(QSize einfach)> pngGroesse;
    // Instead of the PDF page dialog; none when cancelled.
    std::function<std::optional<PdfSeite>()> pdfSeite;
};
