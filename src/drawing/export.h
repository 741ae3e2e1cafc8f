#pragma once

// The picture written to a file as the window shows it: PNG at any size, SVG and PDF as vectors.

#include "drawing/zeichnung.h"

#include <QIODevice>
#include <QSize>
#include <QString>

#include <optional>

enum class BildFormat { Png, Svg, Pdf };

// The page of a PDF: the picture's own size, or A4 upright or across with the drawing fitted
// inside margins.
enum class PdfSeite { Bild, A4Hoch, A4Quer };

// From the file name's suffix (case-insensitive); nullopt for anything else.
std::optional<BildFormat> BildFormatAus(const QString& datei);

// Writes the drawing to datei: the same picture the window shows for its view (same world
// window, zoom, selection, extra points). PNG: `pixel` is the image size in pixels; at another
// size than the view's own the picture is drawn anew for it, the world window fitted as the
// window fits it, texts, marks and pens grown with the figure (2x: twice the view's size =
// crisp, the window's default). SVG and PDF: vectors, texts as text; the view's size, or for a
// PDF the A4 page `seite` asks for. Empty on success, else a message naming the file.
QString BildExportieren(const QString& datei, BildFormat format, const Zeichnung& zg, QSize pixel,
                        PdfSeite seite = PdfSeite::Bild);

// The drawing as SVG at the view's size, into a file or onto a device. False: not written.
bool SvgSchreiben(const QString& datei, const Zeichnung& zg);
bool SvgSchreiben(QIODevice& ausgabe, const Zeichnung& zg);
