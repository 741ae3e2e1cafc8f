// The main window on a screen of two device pixels per pixel: the picture is drawn at device
// pixels and shown pixel for pixel.
#include "drawing/bildpruefung.h"
#include "drawing/darstellen.h"
#include "drawing/farben.h"
#include "fenster_aufzeichner.h"
#include "ui/bildfeld.h"
#include "ui/hauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest>

#include <clocale>
#include <cmath>
#include <set>
#include <string>

namespace {

// The window at one size for every case, on the screen.
bool zeigen(Hauptfenster& w) {
    w.resize(1000, 700);
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

// Exactly these switches and check boxes, then a fresh drawing of the right triangle.
void zeichneNur(Hauptfenster& w, const std::set<Kennung>& an) {
    for (const MenueEintrag& e : Menueleiste())
        if (e.art == EintragArt::Schalter) w.aktion(e.id)->setChecked(an.count(e.id) > 0);
    for (Kennung k : ErgebnisKaestchen())
        w.findChild<QCheckBox*>(QString::fromUtf8(Name(k)))->setChecked(an.count(k) > 0);
    w.feld(Hauptfeld::txtxB)->setText(QStringLiteral("4"));
    w.feld(Hauptfeld::txtyC)->setText(QStringLiteral("3"));
    w.cmdNeu_Click();
    w.cmdZeichnen_Click();
}

// What the screen shows of the picture, in device pixels.
QImage gezeigt(Hauptfenster& w) {
    QImage b = w.picZ()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    b.setDevicePixelRatio(1);
    return b;
}

// Device rows of a column, within 8 of picture height y, more than half covered by colour c.
int zeilen(const QImage& b, double x, double y, QRgb c) {
    int n = 0;
    for (int d = -8; d <= 8; ++d)
        if (tinteNahe(b, x, y + d, c, 0) > 0.5) ++n;
    return n;
}

} // namespace

class TestPixeldichte : public QObject {
    Q_OBJECT

  private:
    FensterAufzeichner meldungen;

  private slots:
    void bildHatGeraetepixelUndWirdUnvergroessertGezeigt() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeigen(w));
        QCOMPARE(w.picZ()->devicePixelRatio(), 2.0);
        QCOMPARE(w.bild().bitmap().size(), w.picZ()->size() * 2);
        QCOMPARE(w.ansicht().BildBreite, static_cast<float>(w.bild().bitmap().width()));
        QCOMPARE(int(w.ansicht().BildHoehe), w.bild().bitmap().height());
        QCOMPARE(w.ansicht().Pixeldichte, 2.0);

        zeichneNur(w, {Kennung::mnuDreieck, Kennung::mnuEckText, Kennung::mnuTexte,
                       Kennung::mnuEulerG, Kennung::chkUmkreis});
        const QImage schirm = gezeigt(w);
        QCOMPARE(schirm.size(), w.bild().bitmap().size());
        QVERIFY(schirm == w.bild().bitmap());
        // The window draws what the export draws at that density.
        QVERIFY(w.bild().bitmap() == BildRendern({w.ansicht(), w.zustand(), w.auswahl()}));
    }

    // Pens count device pixels: a line of width 1 shows one device row thick, not two.
    void linienInGeraetepixeln() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeigen(w));
        const struct {
            std::set<Kennung> namen;
            double y;
            QRgb farbe;
            int dicke;
        } faelle[] = {
            {{Kennung::mnuGitter}, 1, pal(8), 1},
            {{Kennung::mnuAchsen}, 0, pal(0), 2},
            {{Kennung::mnuDreieck}, 0, pal(1), 2},
            {{Kennung::mnuGitter, Kennung::mnuDickeLinien}, 1, pal(8), 2},
            {{Kennung::mnuDreieck, Kennung::mnuDickeLinien}, 0, pal(1), 4},
        };
        for (const auto& f : faelle) {
            zeichneNur(w, f.namen);
            const Ansicht& v = w.ansicht();
            const QImage schirm = gezeigt(w);
            const double m = schirm.width() / v.BildBreite;
            QCOMPARE(zeilen(schirm, m * v.BildX(2.5), m * v.BildY(f.y), f.farbe), f.dicke);
        }
    }

    // A point mark keeps its size on the screen: 5 pixels are 10 device pixels.
    void markenBehaltenIhreGroesse() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeigen(w));
        zeichneNur(w, {});
        w.punktMarkieren({1, 1});
        const QImage schirm = gezeigt(w);
        const double m = schirm.width() / w.ansicht().BildBreite;
        const double x = m * w.ansicht().BildX(1), y = m * w.ansicht().BildY(1);
        double quer = 0;
        for (int d = -15; d <= 15; ++d) quer += tinteNahe(schirm, x + d, y, pal(0), 0);
        QVERIFY2(qAbs(quer - 10) < 1.2, qPrintable(QString::number(quer)));
    }

    // Texts keep their size on the screen: twice the device pixels of a picture at density 1.
    void texteBehaltenIhreGroesse() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeigen(w));
        zeichneNur(w, {Kennung::mnuEulerG});
        const QImage ohne = w.bild().bitmap();
        zeichneNur(w, {Kennung::mnuEulerG, Kennung::mnuTexte});
        const QRect hier = unterschiede(ohne, w.bild().bitmap());

        Ansicht einfach(w.picZ()->width(), static_cast<int16_t>(w.picZ()->height()));
        einfach.MinMax(w.zustand().dreieck);
        Auswahl a;
        a.setze(Kennung::mnuEulerG, true);
        const QImage ohne1 = BildRendern({einfach, w.zustand(), a});
        a.setze(Kennung::mnuTexte, true);
        const QRect dort = unterschiede(ohne1, BildRendern({einfach, w.zustand(), a}));
        QVERIFY(!hier.isEmpty() && !dort.isEmpty());
        QVERIFY2(qAbs(hier.width() - 2 * dort.width()) <= 6,
                 qPrintable(QStringLiteral("%1 / %2").arg(hier.width()).arg(dort.width())));
        QVERIFY(qAbs(hier.left() - 2 * dort.left()) <= 2);
        QVERIFY(qAbs(hier.top() - 2 * dort.top()) <= 3);
    }

    // The mouse zoom still answers to the buttons on the picture.
    void mauszoom() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeigen(w));
        zeichneNur(w, {Kennung::mnuDreieck});
        QTest::mouseClick(w.picZ(), Qt::LeftButton, {}, w.picZ()->rect().center());
        QCOMPARE(w.ansicht().Zoomfaktor, 2.0f);
        QCOMPARE(w.bild().bitmap().size(), w.picZ()->size() * 2);
    }

    // A vertex is grabbed where the screen shows it and follows the mouse by the logical
    // pixels moved; the wheel keeps the point under the cursor: device pixels are not
    // mistaken for the widget's.
    void ziehenUndRad() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeigen(w));
        zeichneNur(w, {Kennung::mnuDreieck});
        QWidget* pic = w.picZ();
        const Ansicht& v = w.ansicht();
        const int h = w.bild().bitmap().height();
        // B(4, 0) in widget pixels: half the device pixels, the rows counted from the top.
        const QPoint b(static_cast<int>(std::lround(v.BildX(4) / 2)),
                       static_cast<int>(std::lround((h - v.BildY(0)) / 2)));
        QTest::mousePress(pic, Qt::LeftButton, {}, b + QPoint(3, 3));
        QVERIFY(w.zieht());
        QMouseEvent zug(QEvent::MouseMove, QPointF(b + QPoint(23, -7)),
                        pic->mapToGlobal(QPointF(b + QPoint(23, -7))), Qt::NoButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(pic, &zug);
        QTest::mouseRelease(pic, Qt::LeftButton, {}, b + QPoint(23, -7));
        const double s = v.BildL(1) / 2; // widget pixels per world unit
        QVERIFY(qAbs(w.zustand().dreieck.B.x - (4 + 20 / s)) < 1e-9);
        QVERIFY(qAbs(w.zustand().dreieck.B.y - 10 / s) < 1e-9);

        const QPoint p(pic->width() / 3, pic->height() / 4);
        const double wx = v.WeltX(2.0 * p.x()), wy = v.WeltY(h - 2.0 * p.y());
        QWheelEvent rad(QPointF(p), pic->mapToGlobal(QPointF(p)), QPoint(), QPoint(0, 120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pic, &rad);
        QCOMPARE(v.Zoomfaktor, 0.5f);
        QVERIFY(qAbs(v.BildX(wx) - 2.0 * p.x()) < 1);
        QVERIFY(qAbs(v.BildY(wy) - (h - 2.0 * p.y())) < 1);
        QVERIFY(meldungen.texte.empty());
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    TestPixeldichte t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_pixeldichte.moc"
