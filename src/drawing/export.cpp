#include "drawing/export.h"

#include "drawing/darstellen.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace {

// Beyond this the picture would take gigabytes; the command line has the same bound.
constexpr long long MAX_PIXEL = 64'000'000;

QString dateiName(const QString& datei) {
    return QFileInfo(datei).fileName();
}

bool nennt(const QString& systemText, int fehler) {
    const QString t = QString::fromLocal8Bit(std::strerror(fehler));
    return !t.isEmpty() && systemText.contains(t, Qt::CaseInsensitive);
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
    QFile ausgabe(datei);
    if (!ausgabe.open(QIODevice::WriteOnly)) return false;
    return SvgSchreiben(ausgabe, zg) && ausgabe.error() == QFileDevice::NoError;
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

QString SchreibfehlerText(const QString& datei, const QString& systemText) {
    const QString name = dateiName(datei);
    const auto satz = [&](const QString& grund) {
        return QStringLiteral("„%1“ kann nicht gespeichert werden: %2.").arg(name, grund);
    };
    if (nennt(systemText, EACCES) || nennt(systemText, EPERM) ||
        systemText.contains(QLatin1String("not writable"), Qt::CaseInsensitive))
        return satz(QStringLiteral("Keine Schreibberechtigung für den Ordner oder die Datei"));
    if (nennt(systemText, EROFS))
        return satz(QStringLiteral("Der Datenträger ist schreibgeschützt"));
    if (nennt(systemText, ENOSPC) || nennt(systemText, EDQUOT))
        return satz(QStringLiteral("Der Datenträger ist voll"));
    if (nennt(systemText, ENOENT) || nennt(systemText, ENOTDIR))
        return satz(QStringLiteral("Der Ordner existiert nicht"));
    if (nennt(systemText, EISDIR) ||
        systemText.contains(QLatin1String("refers to a directory"), Qt::CaseInsensitive))
        return satz(QStringLiteral("Unter diesem Namen gibt es schon einen Ordner"));
    if (systemText.isEmpty()) return satz(QStringLiteral("Die Datei ließ sich nicht schreiben"));
    return satz(QStringLiteral("Die Datei ließ sich nicht schreiben (%1)").arg(systemText));
}

QString BildExportieren(const QString& datei, BildFormat format, const Zeichnung& zg, QSize pixel) {
    const Ansicht& v = zg.ansicht;
    if (v.BildBreite < 1 || v.BildHoehe < 1)
        return QStringLiteral("„%1“: Es gibt noch kein Bild zum Exportieren.")
            .arg(dateiName(datei));
    if (format == BildFormat::Png &&
        (pixel.width() < 1 || pixel.height() < 1 || pixel.height() > 32767 ||
         pixel.width() > 32767 ||
         static_cast<long long>(pixel.width()) * pixel.height() > MAX_PIXEL))
        return QStringLiteral("„%1“: Die Bildgröße %2 × %3 Pixel ist nicht möglich (höchstens "
                              "32767 je Seite und 64 Millionen Pixel).")
            .arg(dateiName(datei))
            .arg(pixel.width())
            .arg(pixel.height());
    QSaveFile ausgabe(datei);
    if (!ausgabe.open(QIODevice::WriteOnly)) return SchreibfehlerText(datei, ausgabe.errorString());
    bool ok = false;
    switch (format) {
    case BildFormat::Png:
        ok = pngBild(zg, pixel).save(&ausgabe, "PNG");
        break;
    case BildFormat::Svg:
        ok = SvgSchreiben(ausgabe, zg);
        break;
    case BildFormat::Pdf:
        ok = pdfSchreiben(ausgabe, zg);
        break;
    }
    if (!ok || ausgabe.error() != QFileDevice::NoError) {
        const QString grund =
            ausgabe.error() != QFileDevice::NoError ? ausgabe.errorString() : QString();
        ausgabe.cancelWriting();
        return SchreibfehlerText(datei, grund);
    }
    if (!ausgabe.commit()) return SchreibfehlerText(datei, ausgabe.errorString());
    return {};
}
