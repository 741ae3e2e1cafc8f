#pragma once

// The picture surface with a pen state that calls set and later calls use: width, colour,
// current point and font size. Coordinates are picture pixels with the origin
// at the bottom-left corner and y upward. Values that are not finite are left out and leave
// the current point undefined, so no line starts there; far lines and huge circles are clipped
// here before they reach the painter.

#include "drawing/raster.h"
#include "drawing/treffer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QRgb>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The pen state that lives as long as the picture: each drawing starts from what the last one
// left.
struct Stift {
    int breite = 1;
    QRgb farbe = qRgb(0, 0, 0);
    double x = 0.0, y = 0.0;         // current point; not finite: none
    double schrift = 8.25;           // font size in points
    double textX = 0.0, textY = 0.0; // top-left corner of the next text
    // Where the last drawing wrote its legends: the next one clears them first, so that legends
    // of another size or of items now off do not stay beneath the new ones.
    std::vector<QRectF> legenden;
};

// Texts once laid out and rendered, to be stamped onto raster pictures again and again.
struct Textspeicher {
    QHash<QString, Stempel> bilder;
    QHash<quint64, Stempel> punkte; // round dots by width, colour and half-pixel phase
    QHash<QString, QSizeF> masse;   // text cells by text and pixel size
};

class Bild;

class Zeichenflaeche {
  public:
    // Draws onto `geraet`, whose picture is breite x hoehe pixels. A text store, if given,
    // speeds up repeated texts on raster devices.
    Zeichenflaeche(QPaintDevice& geraet, double breite, double hoehe, Stift& stift,
                   Textspeicher* texte = nullptr, Helfer* helfer = nullptr);
    // Draws onto a persistent picture, with its pen state and text store. What is drawn there
    // appears in the picture when the surface ends.
    explicit Zeichenflaeche(Bild& bild);
    // Draws with a painter already active on some device (a printer page, say), in picture
    // coordinates under the painter's present transform; its state is restored at the end.
    Zeichenflaeche(QPainter& maler, double breite, double hoehe, Stift& stift);
    ~Zeichenflaeche();
    Zeichenflaeche(const Zeichenflaeche&) = delete;
    Zeichenflaeche& operator=(const Zeichenflaeche&) = delete;

    double breite() const { return breite_; }
    double hoehe() const { return hoehe_; }

    void stiftBreite(int b) { stift_.breite = b; }
    void farbe(QRgb f) { stift_.farbe = f; }
    void schriftGroesse(double punkte) { stift_.schrift = punkte; }
    void textPosition(double x, double y);

    // A dot of the pen's width; it becomes the current point.
    void setzePunkt(double x, double y);
    // Many dots at once, the last one becoming the current point.
    void setzePunkte(const std::vector<QPointF>& punkte);
    void linieZu(double x, double y);
    void linie(double x1, double y1, double x2, double y2);
    // The line from (mx + hx, my + hy) to (mx - hx, my - hy): full lines given by a point and a
    // long half, without the loss of precision of far ends.
    void linieMitte(double mx, double my, double hx, double hy);
    // The polyline through the points, joined, each segment cut to the picture; on a vector
    // device one path per visible run. A point that is not finite breaks it; one point alone is a
    // dot.
    void linienzug(const std::vector<QPointF>& punkte);
    // Fills a rectangle of the picture in the pen's colour.
    void flaeche(double x1, double y1, double x2, double y2);
    // Outline; width 1 by the pen's colour.
    void kreis(double x, double y, double r);
    // At the text position, in the pen's colour; the position moves to the next line.
    void text(const QString& t);
    void loeschen(QRgb farbe = qRgb(255, 255, 255));

    // The cell text() fills with t at the present font size: its advance and line height.
    QSizeF textGroesse(const QString& t);
    // Clears the legend cells of the last drawing (picture coordinates, y() the lower edge) to
    // white and keeps these ones for the next.
    void legendenErneuern(std::vector<QRectF> neu);

    // The plain sans-serif face used for every text of the picture.
    static QFont schrift(double punkte);

  private:
    QPointF geraet(double x, double y) const { return {x, hoehe_ - y}; }
    bool imRand(double x, double y, double rand) const;
    void strich(double mx, double my, double hx, double hy);
    void stiftSetzen(int breite);
    void schriftNachziehen();

    std::unique_ptr<QPainter> eigener_;
    QPainter& maler_;
    bool fremd_;
    double breite_, hoehe_;
    Stift& stift_;
    QFont font_;
    double schriftPunkte_;
    QFontMetricsF metrik_;
    Textspeicher* texte_;
    // Set when drawing straight into an opaque raster picture: lines, circles and small dots
    // then bypass the painter.
    std::optional<Raster> raster_;
    bool stiftGesetzt_ = false;
    int gesetzteBreite_ = 0;
    QRgb gesetzteFarbe_ = 0;
};

// A persistent picture: its bitmap, pen state and the record of what is on it keep their content
// until cleared.
class Bild {
  public:
    Bild(int breite, int hoehe);
    QImage& bitmap() { return bild_; }
    const QImage& bitmap() const { return bild_; }
    Stift& stift() { return stift_; }
    Textspeicher& texte() { return texte_; }
    // Filled by the drawings that are handed it (Darstellen); emptied with the picture.
    Trefferliste& treffer() { return treffer_; }
    const Trefferliste& treffer() const { return treffer_; }
    void loeschen();
    // The thread that draws half of a large picture; none for small ones or when no thread
    // can be started.
    Helfer* helfer();

  private:
    QImage bild_;
    Stift stift_;
    Textspeicher texte_;
    Trefferliste treffer_;
    std::unique_ptr<Helfer> helfer_;
};
