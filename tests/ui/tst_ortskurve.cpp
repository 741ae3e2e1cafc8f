// The window "Ortskurve" over the offscreen main window: loci set as one command, drawn on their
// closed-form curves, following a drag, undone, kept in a document, and bad input refused.
#include "core/geometrie.h"
#include "drawing/bildpruefung.h"
#include "fenster_aufzeichner.h"
#include "ui/bildfeld.h"
#include "ui/hauptfenster.h"
#include "ui/ortskurve_fenster.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <clocale>
#include <cmath>
#include <functional>

namespace {

constexpr double PI = 3.14159265358979323846;

// A triangle with no symmetry: A(0,0), B(6,0), C(1.5,4), the picture as in the drag tests.
bool zeichne(Hauptfenster& w) {
    w.resize(1000, 700 + w.statusBar()->height());
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return false;
    w.feld(Hauptfeld::txtxB)->setText(QStringLiteral("6"));
    w.feld(Hauptfeld::txtxC)->setText(QStringLiteral("1,5"));
    w.feld(Hauptfeld::txtyC)->setText(QStringLiteral("4"));
    w.cmdZeichnen_Click();
    return true;
}

OrtskurveFenster* oeffne(Hauptfenster& w) {
    w.menueKlick(Kennung::mnuOrtskurve);
    return w.ortskurveFenster();
}

void klick(OrtskurveFenster& f, OrtTeil t) {
    f.knopf(t)->click();
}

const Punktkurve* kurve(Hauptfenster& w, const char* name) {
    for (const Punktkurve& k : w.ortskurven())
        if (k.name == QString::fromLatin1(name)) return &k;
    return nullptr;
}

struct Kreis {
    Punkt m;
    double r;
};

// With A and B fixed and C on the circumcircle: H runs on the circumcircle reflected in AB,
// S on its image under the homothety about the midpoint of AB with ratio 1/3.
Kreis hKreis(const Zustand& z) {
    const Dreieck& d = z.dreieck;
    const Punkt u = d.B - d.A;
    const Punkt m = z.e.Mu - d.A;
    const double t = (m.x * u.x + m.y * u.y) / (u.x * u.x + u.y * u.y);
    const Punkt fuss = d.A + t * u;
    return {2 * fuss - z.e.Mu, z.e.Ru};
}
Kreis sKreis(const Zustand& z) {
    const Punkt mab = 0.5 * (z.dreieck.A + z.dreieck.B);
    return {mab + (1.0 / 3) * (z.e.Mu - mab), z.e.Ru / 3};
}

// Every point of the curve on the circle, relative to the longest side.
bool aufKreis(const Punktkurve& k, const Kreis& c, double seite) {
    size_t n = 0;
    for (const auto& stueck : k.stuecke)
        for (const Punkt& p : stueck) {
            if (std::fabs(abstand(p, c.m) - c.r) > 1e-9 * seite) return false;
            ++n;
        }
    return n > 100;
}

// The share of places on the circle, inside the picture, that show ink of the colour.
double tintenAnteil(Hauptfenster& w, const Kreis& c, QRgb farbe) {
    const Ansicht& v = w.ansicht();
    const QImage& b = w.bild().bitmap();
    int innen = 0, getroffen = 0;
    for (int i = 0; i < 360; i += 3) {
        const Punkt p = c.m + c.r * Punkt{std::cos(i * PI / 180), std::sin(i * PI / 180)};
        const double x = v.BildX(p.x), y = v.BildY(p.y);
        if (x < 6 || y < 6 || x > b.width() - 6 || y > b.height() - 6) continue;
        ++innen;
        if (tinteNahe(b, x, y, farbe, 2) > 0.5) ++getroffen;
    }
    return innen < 20 ? 0 : double(getroffen) / innen;
}

double seite(const Zustand& z) {
    return Max3(z.dreieck.a, z.dreieck.b, z.dreieck.c);
}

} // namespace

class TestOrtskurve : public QObject {
    Q_OBJECT

  private:
    FensterAufzeichner meldungen;

  private slots:
    void init() { meldungen.texte.clear(); }

    // "Ortskurve…" stands in the menu "Punkte" and opens one window, or runs its hook.
    void menueOeffnetDasFenster() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichne(w));
        QVERIFY(w.menue(Kennung::mnuPunkte)->actions().contains(w.aktion(Kennung::mnuOrtskurve)));
        QCOMPARE(w.aktion(Kennung::mnuOrtskurve)->text(), QStringLiteral("Ortskurve…"));
        OrtskurveFenster* f = oeffne(w);
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QCOMPARE(f->windowTitle(), QStringLiteral("Ortskurve"));
        QCOMPARE(oeffne(w), f);
        // The data overview's points, then every centre.
        QCOMPARE(f->liste()->count(), static_cast<int>(Ortspunktnamen().size()) + ETC_ANZAHL);
        QCOMPARE(f->liste()->item(f->liste()->count() - 1)->data(Qt::UserRole).toString(),
                 QStringLiteral("X(100)"));
        // The search finds by name and by number.
        f->feld(OrtTeil::txtOrtSuche)->setText(QStringLiteral("nagel"));
        QStringList sichtbar;
        for (int i = 0; i < f->liste()->count(); ++i)
            if (!f->liste()->item(i)->isHidden())
                sichtbar << f->liste()->item(i)->data(Qt::UserRole).toString();
        QVERIFY2(sichtbar.contains(QStringLiteral("NagelPunkt")), qPrintable(sichtbar.join(',')));
        QVERIFY2(sichtbar.contains(QStringLiteral("X(8)")), qPrintable(sichtbar.join(',')));
        QVERIFY(!sichtbar.contains(QStringLiteral("H")));
        f->close();
        QTRY_VERIFY(!w.ortskurveFenster());
        int geoeffnet = 0;
        w.haken.ortskurve = [&] { ++geoeffnet; };
        w.menueKlick(Kennung::mnuOrtskurve);
        QCOMPARE(geoeffnet, 1);
        QVERIFY(!w.ortskurveFenster());
    }

    // H and S for C on the circumcircle: one command, drawn on their closed-form circles; undo
    // takes them off the picture and the window shows the figure again, redo brings them back.
    void zeichnenUndRueckgaengig() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichne(w));
        const QImage ohne = w.bild().bitmap();
        const int schritte = w.stapel().count();
        OrtskurveFenster* f = oeffne(w);
        QVERIFY(!f->knopf(OrtTeil::cmdOrtAus)->isEnabled());
        f->option(OrtTeil::optOrtC)->setChecked(true);
        f->option(OrtTeil::optOrtUmkreis)->setChecked(true);
        f->setzePunkte({"H", "S"});
        klick(*f, OrtTeil::cmdOrtZeichnen);

        QCOMPARE(meldungen.texte, std::vector<std::string>{});
        Ortswahl soll;
        soll.an = true;
        soll.ecke = 2;
        soll.bahn.art = Bahnart::Umkreis;
        soll.punkte = {"S", "H"}; // in the list's order
        QVERIFY(w.figur().ortskurve == soll);
        QCOMPARE(w.stapel().count(), schritte + 1);
        QCOMPARE(w.stapel().undoText(), QStringLiteral("Ortskurven zeichnen"));
        QVERIFY(f->knopf(OrtTeil::cmdOrtAus)->isEnabled());

        const Zustand& z = w.zustand();
        const Punktkurve* h = kurve(w, "H");
        const Punktkurve* s = kurve(w, "S");
        QVERIFY(h && s);
        QVERIFY(aufKreis(*h, hKreis(z), seite(z)));
        QVERIFY(aufKreis(*s, sKreis(z), seite(z)));
        const QRgb hFarbe = h->farbe, sFarbe = s->farbe;
        QVERIFY2(tintenAnteil(w, hKreis(z), hFarbe) > 0.9,
                 qPrintable(QString::number(tintenAnteil(w, hKreis(z), hFarbe))));
        QVERIFY(tintenAnteil(w, sKreis(z), sFarbe) > 0.9);
        const QImage mit = w.bild().bitmap();

        w.rueckgaengig();
        QVERIFY(!w.figur().ortskurve.an);
        QVERIFY(w.ortskurven().empty());
        QVERIFY(w.bild().bitmap() == ohne);
        QVERIFY(!f->knopf(OrtTeil::cmdOrtAus)->isEnabled());
        // The window shows the figure's settings, not what was checked in it.
        QVERIFY(f->punkte().empty());

        w.wiederholen();
        QVERIFY(w.figur().ortskurve == soll);
        QVERIFY(w.bild().bitmap() == mit);
        QCOMPARE(f->punkte(), soll.punkte);

        // "Ausblenden" keeps the settings for the next time.
        klick(*f, OrtTeil::cmdOrtAus);
        QCOMPARE(w.stapel().undoText(), QStringLiteral("Ortskurven ausblenden"));
        Ortswahl aus = soll;
        aus.an = false;
        QVERIFY(w.figur().ortskurve == aus);
        QVERIFY(w.bild().bitmap() == ohne);
        QCOMPARE(f->punkte(), soll.punkte);
        QVERIFY(meldungen.texte.empty());
    }

    // The loci follow every step of a drag of B: at each drawing they lie on the closed-form
    // circles of the triangle drawn.
    void folgenDemZiehen() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichne(w));
        Ortswahl wahl;
        wahl.an = true;
        wahl.punkte = {"H"};
        QVERIFY(w.setzeOrtskurve(wahl));
        int gepruefte = 0;
        bool alleAufKreis = true;
        connect(&w, &Hauptfenster::gezeichnet, this, [&] {
            const Punktkurve* h = kurve(w, "H");
            alleAufKreis = alleAufKreis && h && aufKreis(*h, hKreis(w.zustand()), 10);
            ++gepruefte;
        });
        const Ansicht& v = w.ansicht();
        const QImage& b = w.bild().bitmap();
        const double fx = double(b.width()) / w.picZ()->width();
        const double fy = double(b.height()) / w.picZ()->height();
        const QPoint von(static_cast<int>(std::lround(v.BildX(6) / fx)),
                         static_cast<int>(std::lround((b.height() - v.BildY(0)) / fy)));
        QTest::mousePress(w.picZ(), Qt::LeftButton, {}, von);
        for (int i = 1; i <= 5; ++i) {
            const QPoint p = von + QPoint(8 * i, -5 * i);
            QMouseEvent e(QEvent::MouseMove, QPointF(p), w.picZ()->mapToGlobal(QPointF(p)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w.picZ(), &e);
        }
        QTest::mouseRelease(w.picZ(), Qt::LeftButton, {}, von + QPoint(40, -25));
        QVERIFY(w.zustand().dreieck.B.y > 0.1);
        QCOMPARE(gepruefte, 5);
        QVERIFY(alleAufKreis);
        QVERIFY(tintenAnteil(w, hKreis(w.zustand()), kurve(w, "H")->farbe) > 0.9);
    }

    // A path that leaves the picture of a new triangle draws nothing, and "Zeichnen" says why;
    // the settings stay for a triangle it runs through.
    void bahnAusserhalbDesBildes() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichne(w));
        Ortswahl wahl;
        wahl.an = true;
        wahl.bahn.art = Bahnart::Gerade;
        wahl.bahn.punkt = {0, 3};
        wahl.bahn.richtung = {1, 0};
        wahl.punkte = {"S"};
        QVERIFY(w.setzeOrtskurve(wahl));
        QCOMPARE(w.ortskurven().size(), size_t(1));
        for (auto [f, t] : {std::pair{Hauptfeld::txtxA, "100"},
                            {Hauptfeld::txtyA, "100"},
                            {Hauptfeld::txtxB, "106"},
                            {Hauptfeld::txtyB, "100"},
                            {Hauptfeld::txtxC, "101,5"},
                            {Hauptfeld::txtyC, "104"}})
            w.feld(f)->setText(QString::fromLatin1(t));
        w.cmdNeu_Click();
        w.cmdZeichnen_Click();
        QCOMPARE(meldungen.texte,
                 std::vector<std::string>{"Die Gerade der Bahn läuft nicht durch das Bild."});
        QVERIFY(w.ortskurven().empty());
        QVERIFY(w.figur().ortskurve == wahl);
    }

    // Saved through the save helper and opened in a fresh window: the same figure, the window
    // shows its settings, and the picture is the same pixel for pixel.
    void dokumentBehaeltDieOrtskurven() {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("ort.ortholux"));
        Hauptfenster w(&meldungen);
        w.dokument().einstellungsDatei = ordner.filePath(QStringLiteral("einstellungen.ini"));
        QVERIFY(zeichne(w));
        Ortswahl wahl;
        wahl.an = true;
        wahl.ecke = 1;
        wahl.bahn.art = Bahnart::Kreis;
        wahl.bahn.mitte = {5, 1.5};
        wahl.bahn.radius = 1.25;
        wahl.punkte = {"H", "FeuerbachM", "X(20)"};
        QVERIFY(w.setzeOrtskurve(wahl));
        QVERIFY(w.dokument().speichernNach(datei));

        Hauptfenster b(&meldungen);
        b.dokument().einstellungsDatei = w.dokument().einstellungsDatei;
        b.resize(w.size());
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        OrtskurveFenster* f = oeffne(b);
        QVERIFY(b.dokument().oeffnen(datei));
        QVERIFY(b.figur() == w.figur());
        QCOMPARE(b.ortskurven().size(), size_t(3));
        QVERIFY(b.bild().bitmap() == w.bild().bitmap());
        QVERIFY(f->option(OrtTeil::optOrtB)->isChecked());
        QVERIFY(f->option(OrtTeil::optOrtKreis)->isChecked());
        QCOMPARE(f->feld(OrtTeil::txtOrtRadius)->text().replace(',', '.'), QStringLiteral("1.25"));
        QCOMPARE(f->punkte(), wahl.punkte);
        // The export draws them too: at 1x the file is the picture.
        const QString png = ordner.filePath(QStringLiteral("ort.png"));
        b.haken.datei = [png](Dateiwahl) { return png; };
        b.haken.pngGroesse = [](QSize einfach) { return std::optional<QSize>(einfach); };
        b.menueKlick(Kennung::mnuBildExport);
        QVERIFY(QImage(png).convertToFormat(QImage::Format_RGB32) ==
                b.bild().bitmap().convertToFormat(QImage::Format_RGB32));
        QVERIFY(meldungen.texte.empty());
    }

    // Bad input: its message, and neither the figure, the history nor the picture changes.
    void schlechteEingabenAendernNichts() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichne(w));
        OrtskurveFenster* f = oeffne(w);
        // Loci already drawn, so that a refusal must leave them standing.
        f->setzePunkte({"H"});
        klick(*f, OrtTeil::cmdOrtZeichnen);
        QVERIFY(w.figur().ortskurve.an);
        using Eingabe = std::function<void(OrtskurveFenster&)>;
        auto kreis = [](const char* mx, const char* my, const char* r) {
            return [=](OrtskurveFenster& f) {
                f.option(OrtTeil::optOrtKreis)->setChecked(true);
                f.feld(OrtTeil::txtOrtMx)->setText(QString::fromUtf8(mx));
                f.feld(OrtTeil::txtOrtMy)->setText(QString::fromUtf8(my));
                f.feld(OrtTeil::txtOrtRadius)->setText(QString::fromUtf8(r));
            };
        };
        auto gerade = [](const char* px, const char* py, const char* dx, const char* dy) {
            return [=](OrtskurveFenster& f) {
                f.option(OrtTeil::optOrtGerade)->setChecked(true);
                f.feld(OrtTeil::txtOrtPx)->setText(QString::fromUtf8(px));
                f.feld(OrtTeil::txtOrtPy)->setText(QString::fromUtf8(py));
                f.feld(OrtTeil::txtOrtDx)->setText(QString::fromUtf8(dx));
                f.feld(OrtTeil::txtOrtDy)->setText(QString::fromUtf8(dy));
            };
        };
        const struct {
            const char* fall;
            Eingabe eingabe;
            const char* meldung;
        } faelle[] = {
            {"Radius 0", kreis("1", "1", "0"), "Der Radius der Kreisbahn muss größer als 0 sein."},
            {"Radius negativ", kreis("1", "1", "-2,5"),
             "Der Radius der Kreisbahn muss größer als 0 sein."},
            {"Radius keine Zahl", kreis("1", "1", "zwei"), "„zwei“ in Radius ist keine Zahl."},
            {"Mittelpunkt keine Zahl", kreis("1,5.2", "1", "1"),
             "„1,5.2“ in Mittelpunkt x ist keine Zahl."},
            {"Richtung 0", gerade("0", "3", "0", "0"),
             "Die Richtung der Geraden darf nicht 0 sein."},
            {"Richtung keine Zahl", gerade("0", "3", "1", "x"),
             "„x“ in Richtung dy ist keine Zahl."},
            // C on the line AB: no place forms a triangle.
            {"kein Dreieck", gerade("0", "0", "1", "0"),
             "Auf dieser Bahn bildet keine Lage der Ecke ein Dreieck."},
            {"kein Punkt", [](OrtskurveFenster& f) { f.setzePunkte({}); },
             "Keine Punkte für die Ortskurven."},
        };
        for (const auto& fall : faelle) {
            const Figur figur = w.figur();
            const int schritte = w.stapel().count();
            const QImage bild = w.bild().bitmap();
            meldungen.texte.clear();
            f->zeigen(figur.ortskurve);
            fall.eingabe(*f);
            klick(*f, OrtTeil::cmdOrtZeichnen);
            QVERIFY2(meldungen.texte == std::vector<std::string>{fall.meldung}, fall.fall);
            QVERIFY2(w.figur() == figur, fall.fall);
            QVERIFY2(w.stapel().count() == schritte, fall.fall);
            QVERIFY2(w.bild().bitmap() == bild, fall.fall);
        }
        // The same checks hold before any triangle is drawn, where no sample can be tried.
        Hauptfenster leer(&meldungen);
        meldungen.texte.clear();
        Ortswahl wahl;
        wahl.an = true;
        wahl.bahn.art = Bahnart::Kreis;
        wahl.punkte = {"H"};
        QVERIFY(!leer.setzeOrtskurve(wahl));
        QCOMPARE(meldungen.texte,
                 std::vector<std::string>{"Der Radius der Kreisbahn muss größer als 0 sein."});
        QVERIFY(leer.figur() == Figur());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    TestOrtskurve t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_ortskurve.moc"
