#include "meldungsaufzeichner.h"
#include "ui/hauptfenster.h"
#include "core/geometrie.h"
#include "ui/meldungsbox.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <set>

#include <clocale>

// Three trilinear points that do not exist, as a construction may meet them in one run.
class MitFehlschlag : public Hauptfenster {
  public:
    using Hauptfenster::Hauptfenster;

  protected:
    bool berechnen() override {
        const bool ok = Hauptfenster::berechnen();
        if (ok)
            for (int i = 0; i < 3; ++i) TriKart(zustand(), 0, 0, 0);
        return ok;
    }
};

class TestHauptfenster : public QObject {
    Q_OBJECT

  private:
    MeldungsAufzeichner meldungen;

    static void setze(Hauptfenster& w, std::initializer_list<std::pair<Hauptfeld, const char*>> t) {
        for (const auto& [name, text] : t) w.feld(name)->setText(QString::fromUtf8(text));
    }
    static QString text(Hauptfenster& w, Hauptfeld name) { return w.feld(name)->text(); }
    static void klicke(Hauptfenster& w, const char* name) {
        auto* knopf = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
        QVERIFY(knopf);
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(4, 4));
    }
    static void doppelklick(Hauptfenster& w, Hauptfeld name) {
        QTest::mouseDClick(w.feld(name), Qt::LeftButton);
    }
    static void ecken(Hauptfenster& w, const char* xA, const char* yA, const char* xB,
                      const char* yB, const char* xC, const char* yC) {
        setze(w, {{Hauptfeld::txtxA, xA},
                  {Hauptfeld::txtyA, yA},
                  {Hauptfeld::txtxB, xB},
                  {Hauptfeld::txtyB, yB},
                  {Hauptfeld::txtxC, xC},
                  {Hauptfeld::txtyC, yC}});
    }

  private slots:
    void init() { meldungen.texte.clear(); }

    void startzustand() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral(" ORTHOLUX"));
        QVERIFY(w.findChild<QRadioButton*>("optPkte")->isChecked());
        QVERIFY(!w.feld(Hauptfeld::txtxA)->isReadOnly());
        QVERIFY(w.feld(Hauptfeld::txtaa)->isReadOnly());
        QCOMPARE(text(w, Hauptfeld::txtRHof), QString());
        QCOMPARE(text(w, Hauptfeld::txtRu), QStringLiteral("0"));
        QVERIFY(w.zustand().lauf.NeuZeichnen);
    }

    void startgeometrieAufDemSchirm() {
        // 921.6 x 648 on a 1024 x 768 screen, centred.
        QCOMPARE(Hauptfenster::startGeometrie(QRect(0, 0, 1024, 768)), QRect(51, 60, 921, 648));
        QCOMPARE(Hauptfenster::startGeometrie(QRect(1920, 0, 1600, 900)),
                 QRect(1920 + 80, 70, 1440, 759));
    }

    void eckenZeichnenFuelltErgebnisfelder() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        setze(w, {{Hauptfeld::txtxB, "4"}, {Hauptfeld::txtyC, "3"}});
        klicke(w, "cmdZeichnen");
        QVERIFY(meldungen.texte.empty());
        const std::pair<Hauptfeld, double> soll[] = {
            {Hauptfeld::txtaa, 5},   {Hauptfeld::txtbb, 3},    {Hauptfeld::txtcc, 4},
            {Hauptfeld::txtRu, 2.5}, {Hauptfeld::txtMux, 2},   {Hauptfeld::txtMuy, 1.5},
            {Hauptfeld::txtRi, 1},   {Hauptfeld::txtMix, 1},   {Hauptfeld::txtSy, 1},
            {Hauptfeld::txtArea, 6}, {Hauptfeld::txtAlpha, 90}};
        for (const auto& [name, wert] : soll)
            QVERIFY2(qAbs(QLocale::system().toDouble(text(w, name)) - wert) < 1e-9, Name(name));
    }

    void kommaWirdRepariertUndZurueckgeschrieben() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        setze(w, {{Hauptfeld::txtxB, "4,5"}, {Hauptfeld::txtyC, "2,5,1"}});
        klicke(w, "cmdZeichnen");
        QCOMPARE(text(w, Hauptfeld::txtxB), QStringLiteral("4.5"));
        QCOMPARE(text(w, Hauptfeld::txtyC), QStringLiteral("2.5,1"));
        QCOMPARE(w.zustand().dreieck.C.y, 2.5);
    }

    void seitenmodusSchreibtEckenZurueck() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        klicke(w, "optSeit");
        QVERIFY(w.feld(Hauptfeld::txtxA)->isReadOnly());
        QVERIFY(!w.feld(Hauptfeld::txtaa)->isReadOnly());
        setze(w, {{Hauptfeld::txtaa, "5"}, {Hauptfeld::txtbb, "3"}, {Hauptfeld::txtcc, "4"}});
        klicke(w, "cmdZeichnen");
        const std::pair<Hauptfeld, const char*> soll[] = {
            {Hauptfeld::txtxA, "0"}, {Hauptfeld::txtyA, "0"}, {Hauptfeld::txtxB, "4"},
            {Hauptfeld::txtyB, "0"}, {Hauptfeld::txtxC, "0"}, {Hauptfeld::txtyC, "3"}};
        for (const auto& [name, wert] : soll) QCOMPARE(text(w, name), QString::fromLatin1(wert));
    }

    // Each mode opens exactly its input fields (white) and locks the others (light yellow), back
    // and forth; the r field and the result fields stay as they are.
    void modusOeffnetGenauSeineFelder() {
        using H = Hauptfeld;
        const H eingaben[] = {H::txtxA, H::txtyA, H::txtxB, H::txtyB,    H::txtxC,   H::txtyC,
                              H::txtaa, H::txtbb, H::txtcc, H::txtAlpha, H::txtBeta, H::txtGamma};
        const std::pair<const char*, std::set<H>> faelle[] = {
            {"optSeit", {H::txtaa, H::txtbb, H::txtcc}},
            {"optWink", {H::txtcc, H::txtAlpha, H::txtBeta}},
            {"optPkte", {H::txtxA, H::txtyA, H::txtxB, H::txtyB, H::txtxC, H::txtyC}},
            {"optWink", {H::txtcc, H::txtAlpha, H::txtBeta}},
        };
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const auto& [knopf, offen] : faelle) {
            klicke(w, knopf);
            for (H f : eingaben) {
                const bool soll = offen.count(f) > 0;
                const QString was = QString::fromLatin1(knopf) + QLatin1Char(' ') + Name(f);
                QVERIFY2(w.feld(f)->isReadOnly() != soll, qPrintable(was));
                QVERIFY2(w.feld(f)->palette().color(QPalette::Base) ==
                             QColor(soll ? 0xFFFFFF : 0xFFFFC0),
                         qPrintable(was));
            }
            QVERIFY(!w.feld(H::txtRHof)->isReadOnly());
            QVERIFY(w.feld(H::txtRu)->isReadOnly());
        }
    }

    void winkelmodusSetztCAufZehn() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        setze(w, {{Hauptfeld::txtcc, "7"}});
        klicke(w, "optWink");
        QCOMPARE(text(w, Hauptfeld::txtcc), QStringLiteral("10"));
        QVERIFY(!w.feld(Hauptfeld::txtAlpha)->isReadOnly());
        QVERIFY(w.feld(Hauptfeld::txtGamma)->isReadOnly());
        setze(w, {{Hauptfeld::txtAlpha, "60"}, {Hauptfeld::txtBeta, "60"}});
        klicke(w, "cmdZeichnen");
        QVERIFY(meldungen.texte.empty());
        QVERIFY(qAbs(w.zustand().dreieck.C.y - 8.660254) < 1e-6);
        QVERIFY(qAbs(w.zustand().dreieck.gamma - 60) < 1e-9);
    }

    void ungueltigesDreieckBehaeltAlteErgebnisse() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        setze(w, {{Hauptfeld::txtxB, "4"}, {Hauptfeld::txtyC, "3"}});
        klicke(w, "cmdZeichnen");
        const QString ru = text(w, Hauptfeld::txtRu);
        setze(w, {{Hauptfeld::txtxC, "2"}, {Hauptfeld::txtyC, "0"}});
        klicke(w, "cmdZeichnen");
        QCOMPARE(meldungen.texte.size(), size_t(1));
        QCOMPARE(meldungen.texte[0], std::string("Diese Punkte bilden kein Dreieck!"));
        QCOMPARE(text(w, Hauptfeld::txtRu), ru);
        QCOMPARE(w.zustand().e.Ru, 2.5);
    }

    void doppelklickLeertNurOffeneFelder() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        setze(w, {{Hauptfeld::txtxA, "3"}, {Hauptfeld::txtRHof, "0.5"}});
        doppelklick(w, Hauptfeld::txtxA);
        QCOMPARE(text(w, Hauptfeld::txtxA), QString());
        doppelklick(w, Hauptfeld::txtGamma);
        QCOMPARE(text(w, Hauptfeld::txtGamma), QStringLiteral("0"));
        doppelklick(w, Hauptfeld::txtaa);
        QCOMPARE(text(w, Hauptfeld::txtaa), QStringLiteral("0"));
        doppelklick(w, Hauptfeld::txtRHof);
        QCOMPARE(text(w, Hauptfeld::txtRHof), QString());
    }

    // A long negative result must show its sign and leading digits, not its end.
    void geschriebeneFelderZeigenIhrenAnfang() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ecken(w, "-10.3", "-20.7", "-3.1", "-2.2", "-15.9", "-4.4");
        klicke(w, "cmdZeichnen");
        QVERIFY(text(w, Hauptfeld::txtMux).startsWith(QLatin1Char('-')));
        const Hauptfeld eingaben[] = {Hauptfeld::txtxA,  Hauptfeld::txtyA, Hauptfeld::txtxB,
                                      Hauptfeld::txtyB,  Hauptfeld::txtxC, Hauptfeld::txtyC,
                                      Hauptfeld::txtRHof};
        for (QLineEdit* f : w.centralWidget()->findChildren<QLineEdit*>()) {
            if (std::find_if(std::begin(eingaben), std::end(eingaben),
                             [&](Hauptfeld n) { return f == w.feld(n); }) != std::end(eingaben))
                continue;
            QVERIFY2(f->cursorPosition() == 0, qPrintable(f->objectName()));
        }
        // The comma repair writes into an input field: that field shows its start as well.
        setze(w, {{Hauptfeld::txtxA, "-10,333333333333333"}});
        klicke(w, "cmdZeichnen");
        QCOMPARE(w.feld(Hauptfeld::txtxA)->cursorPosition(), 0);
    }

    // Line edits claim their end-of-line key (Ctrl+E on X11) for themselves; the menu's "Ende"
    // must win wherever the focus is. The platform's own end-of-line key as the shortcut shows
    // the same conflict where Ctrl+E is no end of line.
    void endeKuerzelWirktImTextfeld() {
        Hauptfenster w(&meldungen);
        auto zeigen = [&] {
            w.show();
            w.activateWindow();
            return QTest::qWaitForWindowActive(&w);
        };
        QVERIFY(zeigen());
        QList<QKeySequence> kuerzel{QKeySequence(Qt::CTRL | Qt::Key_E)};
        kuerzel += QKeySequence::keyBindings(QKeySequence::MoveToEndOfLine);
        for (const QKeySequence& k : kuerzel)
            for (Hauptfeld name : {Hauptfeld::txtxA, Hauptfeld::txtRu}) {
                w.aktion(Kennung::mnuEnde)->setShortcut(k);
                QLineEdit* f = w.feld(name);
                f->setFocus();
                QVERIFY(f->hasFocus());
                QTest::keySequence(f, k);
                QVERIFY2(!w.isVisible(), qPrintable(k.toString() + QLatin1Char(' ') + Name(name)));
                QVERIFY(zeigen());
            }
        // Keys that are no menu shortcut still edit the field.
        w.aktion(Kennung::mnuEnde)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
        QLineEdit* f = w.feld(Hauptfeld::txtxA);
        f->setFocus();
        f->setText(QStringLiteral("12"));
        f->setCursorPosition(0);
        QTest::keyClick(f, Qt::Key_Right);
        QCOMPARE(f->cursorPosition(), 1);
        QVERIFY(w.isVisible());
    }

    // The mode buttons on the dark frame: a light indicator, the chosen one with a dark dot.
    void eingabemodusKnoepfeSindSichtbar() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* rahmen = w.findChild<QGroupBox*>(QStringLiteral("fraPkteSeit"));
        QVERIFY(rahmen);
        for (const char* gewaehlt : {"optPkte", "optSeit", "optWink"}) {
            klicke(w, gewaehlt);
            const QImage bild = rahmen->grab().toImage();
            // The frame itself stays dark.
            QVERIFY(bild.pixelColor(bild.width() / 2, bild.height() - 4).lightness() < 80);
            for (const char* name : {"optPkte", "optSeit", "optWink"}) {
                auto* knopf = w.findChild<QRadioButton*>(QString::fromLatin1(name));
                QStyleOptionButton opt;
                opt.initFrom(knopf);
                const QRect anzeiger =
                    knopf->style()
                        ->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, knopf)
                        .translated(knopf->pos());
                QVERIFY2(rahmen->rect().contains(anzeiger), name);
                int hellste = 0;
                for (int y = anzeiger.top(); y <= anzeiger.bottom(); ++y)
                    for (int x = anzeiger.left(); x <= anzeiger.right(); ++x)
                        hellste = std::max(hellste, bild.pixelColor(x, y).lightness());
                const int mitte = bild.pixelColor(anzeiger.center()).lightness();
                const bool soll = std::string(name) == gewaehlt;
                QCOMPARE(knopf->isChecked(), soll);
                QVERIFY2(hellste > 200, name);
                QVERIFY2(soll ? mitte < 60 : mitte > 200, name);
            }
        }
    }

    // A step that fails for several points raises the same message many times in one run.
    void jedeMeldungEinmalJeLauf() {
        MitFehlschlag w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const std::vector<std::string> einmal{"Keinen Punkt mit diesen trilinearen Koordinaten "
                                              "gefunden!"};
        for (int lauf = 0; lauf < 2; ++lauf) {
            meldungen.texte.clear();
            ecken(w, "0", "0", "4", "0", "0", "3");
            klicke(w, "cmdZeichnen");
            QCOMPARE(meldungen.texte, einmal);
        }
        meldungen.texte.clear();
        ecken(w, "0", "0", "1", "1", "2", "2");
        klicke(w, "cmdZeichnen");
        QCOMPARE(meldungen.texte, std::vector<std::string>{"Diese Punkte bilden kein Dreieck!"});
    }

    void sammlerGibtJedenTextEinmalWeiter() {
        MeldungsSammler sammler;
        for (const char* t : {"x", "y", "x", "x", "z", "y"}) sammler.zeigen(t);
        sammler.weitergeben(meldungen);
        QCOMPARE(meldungen.texte, (std::vector<std::string>{"x", "y", "z"}));
        // Passed on means done: the next run starts empty.
        sammler.weitergeben(meldungen);
        QCOMPARE(meldungen.texte.size(), size_t(3));
    }

    void seltsameEingabenStuerzenNichtAb() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const char* texte[] = {"1e400", "&HFFFFFFFFFFFF", "-", "abc", "1e-400", "+", "1e308"};
        for (const char* t : texte) {
            setze(w, {{Hauptfeld::txtxA, "0"},
                      {Hauptfeld::txtyA, "0"},
                      {Hauptfeld::txtxB, t},
                      {Hauptfeld::txtyB, "0"},
                      {Hauptfeld::txtxC, "0"},
                      {Hauptfeld::txtyC, t}});
            klicke(w, "cmdZeichnen");
        }
        QString tausend(1000, QLatin1Char('7'));
        w.feld(Hauptfeld::txtxB)->setText(tausend);
        klicke(w, "cmdZeichnen");
        QVERIFY(!meldungen.texte.empty());
        for (const auto& t : meldungen.texte)
            QCOMPARE(t, std::string("Diese Punkte bilden kein Dreieck!"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    TestHauptfenster t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_hauptfenster.moc"
