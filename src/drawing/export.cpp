#include "drawing/export.h"

#include "drawing/darstellen.h"
#include "drawing/datei.h"
#include "drawing/grenzen.h"

#include <QBuffer>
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

// The view drawn k times as large: the world window kept, texts and marks grown as on a screen
// of k times the pixel density, lines as fine as one pixel of the larger picture.
Ansicht vergroessert(const Ansicht& v, double k, QSize groesse) {
    Ansicht w = v;
    w.BildBreite = static_cast<float>(groesse.width());
    w.BildHoehe = static_cast<int16_t>(groesse.height());
    w.Pixeldichte = v.Pixeldichte * k;
    return w;
}

QImage pngBild(const Zeichnung& zg, QSize pixel) {
    const Ansicht& v = zg.ansicht;
    const QSize eigen(static_cast<int>(v.BildBreite), v.BildHoehe);
    if (pixel == eigen) return BildRendern(zg);
    const double k =
        std::min(double(pixel.width()) / eigen.width(), double(pixel.height()) / eigen.height());
    const QSize innen(
        std::clamp(static_cast<int>(std::lround(eigen.width() * k)), 1, pixel.width()),
        std::clamp(static_cast<int>(std::lround(eigen.height() * k)), 1, pixel.height()));
    Zeichnung gross = zg;
    gross.ansicht = vergroessert(v, k, innen);
    const QImage grossBild = BildRendern(gross);
    if (innen == pixel) return grossBild;
    QImage bild(pixel, grossBild.format());
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.drawImage(
        QPoint((pixel.width() - innen.width()) / 2, (pixel.height() - innen.height()) / 2),
        grossBild);
    return bild;
}

bool pdfSchreiben(QIODevice& ausgabe, const Zeichnung& zg) {
    const Ansicht& v = zg.ansicht;
    QPdfWriter pdf(&ausgabe);
    pdf.setTitle("Ortholux");
    pdf.setCreator("Ortholux");
    // One picture pixel is one pixel at 96 dpi, so that pens and fonts keep their proportions.
    pdf.setResolution(96);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setPageSize(QPageSize(QSizeF(v.BildBreite * 72.0 / 96, v.BildHoehe * 72.0 / 96),
                              QPageSize::Point, QString(), QPageSize::ExactMatch));
    QPainter maler;
    if (!maler.begin(&pdf)) return false;
    Stift stift;
    {
        Zeichenflaeche f(maler, v.BildBreite, v.BildHoehe, stift);
        f.loeschen();
        Darstellen(f, zg);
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

QString BildExportieren(const QString& datei, BildFormat format, const Zeichnung& zg, QSize pixel) {
    const Ansicht& v = zg.ansicht;
    if (v.BildBreite < 1 || v.BildHoehe < 1)
        return QStringLiteral("„%1“: Es gibt noch kein Bild zum Exportieren.")
            .arg(dateiName(datei));
    if (format == BildFormat::Png && !BildGroesseMoeglich(pixel.width(), pixel.height()))
        return QStringLiteral("„%1“: Die Bildgröße %2 × %3 Pixel ist nicht möglich (höchstens "
                              "%4 je Seite und %5 Millionen Pixel).")
            .arg(dateiName(datei))
            .arg(pixel.width())
            .arg(pixel.height())
            .arg(BILD_MAX_SEITE)
            .arg(BILD_MAX_PIXEL / 1'000'000);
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
            return pdfSchreiben(ausgabe, zg);
        }
        return false;
    });
}
