#include "ui/stil.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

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
    w.setAutoFillBackground(true);
}

QRect mittig(const QRect& schirm, const SchirmAnteil& anteil) {
    const int b = static_cast<int>(anteil.breite * schirm.width());
    const int h = static_cast<int>(anteil.hoehe * schirm.height());
    return {schirm.x() + (schirm.width() - b) / 2, schirm.y() + (schirm.height() - h) / 2, b, h};
}

void mittigAufDemSchirm(QWidget& w, const SchirmAnteil& anteil) {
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
    const double oben = platz.ueberBoden != 0 ? hoehe - platz.ueberBoden * h : platz.oben * hoehe;
    w.setGeometry(qRound((breite - b) / 2), qRound(oben), qRound(b), qRound(h));
}
