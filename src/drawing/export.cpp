#include "drawing/export.h"

#include "drawing/darstellen.h"
#include "drawing/datei.h"
#include "drawing/grenzen.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {

QString dateiName(const QString& datei) {
    return QFileInfo(datei).fileName();
}

// The view for a picture of breite x hoehe pixels: the same world window, fitted to the new size
// as the window fits it to its own, so that nothing is cut off and no band is left empty; texts
// and marks grown as on a screen of a higher pixel density, by the ratio of the two scales.
Ansicht fuerGroesse(const Ansicht& v, double breite, double hoehe) {
    Ansicht w = v;
    w.BildBreite = static_cast<float>(breite);
    w.BildHoehe = static_cast<int16_t>(hoehe);
    const double k = w.BildL(1) / v.BildL(1);
    w.Pixeldichte = v.Pixeldichte * (std::isfinite(k) && k > 0 ? k : 1.0);
    return w;
}

QImage pngBild(const Zeichnung& zg, QSize pixel) {
    const Ansicht& v = zg.ansicht;
    if (pixel == QSize(static_cast<int>(v.BildBreite), v.BildHoehe)) return BildRendern(zg);
    Zeichnung gross = zg;
    gross.ansicht = fuerGroesse(v, pixel.width(), pixel.height());
    return BildRendern(gross);
}

// An A4 page keeps this much white around the drawing, in millimetres.
constexpr double A4_RAND_MM = 15;

bool pdfSchreiben(QIODevice& ausgabe, const Zeichnung& zg, PdfSeite seite) {
    QPdfWriter pdf(&ausgabe);
    pdf.setTitle("Ortholux");
    pdf.setCreator("Ortholux");
    // One picture pixel is one pixel at 96 dpi, so that pens and fonts keep their proportions.
    pdf.setResolution(96);
    Zeichnung blatt = zg;
    const Ansicht& v = zg.ansicht;
    if (seite == PdfSeite::Bild) {
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setPageSize(QPageSize(QSizeF(v.BildBreite * 72.0 / 96, v.BildHoehe * 72.0 / 96),
                                  QPageSize::Point, QString(), QPageSize::ExactMatch));
    } else {
        const QMarginsF rand(A4_RAND_MM, A4_RAND_MM, A4_RAND_MM, A4_RAND_MM);
        if (!pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                           seite == PdfSeite::A4Quer ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait,
                                           rand, QPageLayout::Millimeter)))
            return false;
        // The painter starts at the margin; the drawing fills what lies inside it.
        const QRectF innen = pdf.pageLayout().paintRectPixels(96);
        blatt.ansicht = fuerGroesse(v, std::floor(innen.width()), std::floor(innen.height()));
    }
    QPainter maler;
    if (!maler.begin(&pdf)) return false;
    Stift stift;
    {
        const Ansicht& b = blatt.ansicht;
        Zeichenflaeche f(maler, b.BildBreite, b.BildHoehe, stift);
        f.loeschen();
        Darstellen(f, blatt);
    }
    return maler.end();
}

} // namespace

std::optional<BildFormat> BildFormatAus(const QString& datei) {
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (endung == QLatin1String("png")) return BildFormat::Png;
    if (endung == QLatin1String("svg")) return BildFormat::Svg;
    if (endung == QLatin1String("pdf")) return BildFormat::Pdf;
    return std::nullopt;
}

bool SvgSchreiben(const QString& datei, const Zeichnung& zg) {
    return DateiSchreiben(datei, [&](QIODevice& ausgabe) { return SvgSchreiben(ausgabe, zg); })
        .isEmpty();
}

bool SvgSchreiben(QIODevice& ausgabe, const Zeichnung& zg) {
    const Ansicht& v = zg.ansicht;
    QSvgGenerator svg;
    svg.setOutputDevice(&ausgabe);
    const QSize groesse(static_cast<int>(v.BildBreite), v.BildHoehe);
    svg.setSize(groesse);
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setResolution(96);
    svg.setTitle("Ortholux");
    Stift stift;
    {
        Zeichenflaeche f(svg, v.BildBreite, v.BildHoehe, stift);
        f.loeschen();
        Darstellen(f, zg);
    }
    return true;
}

QString BildExportieren(const QString& datei, BildFormat format, const Zeichnung& zg, QSize pixel,
                        PdfSeite seite) {
    const Ansicht& v = zg.ansicht;
    if (v.BildBreite < 1 || v.BildHoehe < 1)
        return QCoreApplication::translate("Export",
                                           "„%1“: Es gibt noch kein Bild zum Exportieren.")
            .arg(dateiName(datei));
    if (format == BildFormat::Png && !BildGroesseMoeglich(pixel.width(), pixel.height()))
        return QCoreApplication::translate("Export",
                                           "„%1“: Die Bildgröße %2 × %3 Pixel ist nicht möglich "
                                           "(höchstens %4 je Seite und %5 Millionen Pixel).")
            // In one pass: a file name holding "%2" stays as it is.
            .arg(dateiName(datei), QString::number(pixel.width()), QString::number(pixel.height()),
                 QString::number(BILD_MAX_SEITE), QString::number(BILD_MAX_PIXEL / 1'000'000));
    return DateiSchreiben(datei, [&](QIODevice& ausgabe) {
        switch (format) {
        case BildFormat::Png: {
            // Encoded in memory first: Qt's PNG writer loses memory when the device fails it.
            QByteArray png;
            QBuffer puffer(&png);
            return puffer.open(QIODevice::WriteOnly) && pngBild(zg, pixel).save(&puffer, "PNG") &&
                   ausgabe.write(png) == png.size();
        }
        case BildFormat::Svg:
            return SvgSchreiben(ausgabe, zg);
        case BildFormat::Pdf:
            return pdfSchreiben(ausgabe, zg, seite);
        }
        return false;
    });
}
