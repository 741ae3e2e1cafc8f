/*
 * Small helpers for the look and layout of windows: a sans-serif font, a background fill, a
 * coloured dot icon, and the placing of windows and controls by fractions of a screen or of an
 * inner area. The placing functions turn the fractional measures from plaetze.h into pixel
 * rectangles and round only at the end, in setGeometry.
 */
#include "ui/stil.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QFont schrift(double punkte, bool fett) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

void hintergrund(QWidget& w, QColor farbe) {
    QPalette p = w.palette();
    p.setColor(QPalette::Window, farbe);
    w.setPalette(p);
    // Without auto fill, the palette's Window colour is not painted behind the widget.
    w.setAutoFillBackground(true);
}

QIcon Farbfleck(QRgb farbe, int groesse) {
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(farbe));
    // The one-pixel inset keeps the antialiased rim inside the pixmap.
    maler.drawEllipse(QRectF(1, 1, groesse - 2, groesse - 2));
    return QIcon(bild);
}

QRect mittig(const QRect& schirm, const SchirmAnteil& anteil) {
    const int b = static_cast<int>(anteil.breite * schirm.width());
    const int h = static_cast<int>(anteil.hoehe * schirm.height());
    // Example: screen 1920 by 1080 at origin, fractions 0.5 and 0.5: b = 960, h = 540, left edge
    // 480, top edge 270.
    return {schirm.x() + (schirm.width() - b) / 2, schirm.y() + (schirm.height() - h) / 2, b, h};
}

void mittigAufDemSchirm(QWidget& w, const SchirmAnteil& anteil) {
    // With no primary screen, the widget keeps its size and position.
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect r = mittig(schirm->geometry(), anteil);
        w.resize(r.size());
        w.move(r.topLeft());
    }
}

void feldSchreiben(QLineEdit* feld, const QString& text) {
    feld->setText(text);
    // setText leaves the cursor at the end, and the field scrolls to show the cursor.
    feld->setCursorPosition(0);
}

void platzieren(QWidget& w, const MittigerPlatz& platz, double breite, double hoehe) {
    const double b = platz.breite * breite, h = platz.hoehe * hoehe;
    // A nonzero ueberBoden puts the top that many of the control's own heights above the bottom;
    // otherwise oben is a fraction of the area height. Example: hoehe 600, h 60, ueberBoden 2
    // gives a top edge of 480.
    const double oben = platz.ueberBoden != 0 ? hoehe - platz.ueberBoden * h : platz.oben * hoehe;
    w.setGeometry(qRound((breite - b) / 2), qRound(oben), qRound(b), qRound(h));
}

void platzieren(QWidget& w, const Platz& platz, double breite, double hoehe) {
    const auto anteil = [&](Mass m, double ganz) {
        // A measure tied to Breite scales by the area width even when it is a height or a vertical
        // position.
        return m.wert * (m.bezug == Bezug::Breite ? breite : ganz);
    };
    // mindestens is a lower bound in pixels for both the width and the height.
    const double b = std::max(anteil(platz.breite, breite), platz.mindestens);
    const double h = std::max(anteil(platz.hoehe, hoehe), platz.mindestens);
    const auto lage = [&](Mass m, double ganz, double eigen) {
        switch (m.bezug) {
        case Bezug::Eigene:
            // Eigene counts in multiples of the control's own size; EigeneZurueck counts them back
            // from the far edge, e.g. area 800, own width 100, wert 1.5 gives 650.
            return m.wert * eigen;
        case Bezug::EigeneZurueck:
            return ganz - m.wert * eigen;
        case Bezug::Anteil:
        case Bezug::Breite:
            break;
        }
        // Anteil and Breite fall through to the same scaling as the sizes.
        return anteil(m, ganz);
    };
    w.setGeometry(qRound(lage(platz.links, breite, b)), qRound(lage(platz.oben, hoehe, h)),
                  qRound(b), qRound(h));
}
