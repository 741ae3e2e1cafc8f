#include "test_hilfen_ui.h"
#include "ui/hauptfenster.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <clocale>

class TestHauptfenster : public QObject {
    Q_OBJECT

  private:
    MeldungsRecorder meldungen;

    static void setze(Hauptfenster& w,
                      std::initializer_list<std::pair<const char*, const char*>> t) {
        for (const auto& [name, text] : t) w.feld(name)->setText(QString::fromUtf8(text));
    }
    static QString text(Hauptfenster& w, const char* name) { return w.feld(name)->text(); }
    static void klicke(Hauptfenster& w, const char* name) {
        auto* knopf = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
        QVERIFY(knopf);
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(4, 4));
    }
    static void doppelklick(Hauptfenster& w, const char* name) {
        QTest::mouseDClick(w.feld(name), Qt::LeftButton);
    }

  private slots:
    void init() { meldungen.texte.clear(); }

    void startzustand() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral(" ORTHOLUX"));
        QVERIFY(w.findChild<QRadioButton*>("optPkte")->isChecked());
        QVERIFY(!w.feld("txtxA")->isReadOnly());
        QVERIFY(w.feld("txtaa")->isReadOnly());
        QCOMPARE(text(w, "txtRHof"), QString());
        QCOMPARE(text(w, "txtRu"), QStringLiteral("0"));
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
        setze(w, {{"txtxB", "4"}, {"txtyC", "3"}});
        klicke(w, "cmdZeichnen");
        QVERIFY(meldungen.texte.empty());
        const std::pair<const char*, double> soll[] = {
            {"txtaa", 5},  {"txtbb", 3},    {"txtcc", 4},    {"txtRu", 2.5},
            {"txtMux", 2}, {"txtMuy", 1.5}, {"txtRi", 1},    {"txtMix", 1},
            {"txtSy", 1},  {"txtArea", 6},  {"txtAlpha", 90}};
        for (const auto& [name, wert] : soll)
            QVERIFY2(qAbs(QLocale::system().toDouble(text(w, name)) - wert) < 1e-9, name);
    }

    void kommaWirdRepariertUndZurueckgeschrieben() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        setze(w, {{"txtxB", "4,5"}, {"txtyC", "2,5,1"}});
        klicke(w, "cmdZeichnen");
        QCOMPARE(text(w, "txtxB"), QStringLiteral("4.5"));
        QCOMPARE(text(w, "txtyC"), QStringLiteral("2.5,1"));
        QCOMPARE(w.zustand().dreieck.C.y, 2.5);
    }

    void seitenmodusSchreibtEckenZurueck() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        klicke(w, "optSeit");
        QVERIFY(w.feld("txtxA")->isReadOnly());
        QVERIFY(!w.feld("txtaa")->isReadOnly());
        setze(w, {{"txtaa", "5"}, {"txtbb", "3"}, {"txtcc", "4"}});
        klicke(w, "cmdZeichnen");
        const std::pair<const char*, const char*> soll[] = {{"txtxA", "0"}, {"txtyA", "0"},
                                                            {"txtxB", "4"}, {"txtyB", "0"},
                                                            {"txtxC", "0"}, {"txtyC", "3"}};
        for (const auto& [name, wert] : soll) QCOMPARE(text(w, name), QString::fromLatin1(wert));
    }

    void winkelmodusSetztCAufZehn() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        setze(w, {{"txtcc", "7"}});
        klicke(w, "optWink");
        QCOMPARE(text(w, "txtcc"), QStringLiteral("10"));
        QVERIFY(!w.feld("txtAlpha")->isReadOnly());
        QVERIFY(w.feld("txtGamma")->isReadOnly());
        setze(w, {{"txtAlpha", "60"}, {"txtBeta", "60"}});
        klicke(w, "cmdZeichnen");
        QVERIFY(meldungen.texte.empty());
        QVERIFY(qAbs(w.zustand().dreieck.C.y - 8.660254) < 1e-6);
        QVERIFY(qAbs(w.zustand().dreieck.gamma - 60) < 1e-9);
    }

    void ungueltigesDreieckBehaeltAlteErgebnisse() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        setze(w, {{"txtxB", "4"}, {"txtyC", "3"}});
        klicke(w, "cmdZeichnen");
        const QString ru = text(w, "txtRu");
        setze(w, {{"txtxC", "2"}, {"txtyC", "0"}});
        klicke(w, "cmdZeichnen");
        QCOMPARE(meldungen.texte.size(), size_t(1));
        QCOMPARE(meldungen.texte[0], std::string("Diese Punkte bilden kein Dreieck!"));
        QCOMPARE(text(w, "txtRu"), ru);
        QCOMPARE(w.zustand().e.Ru, 2.5);
    }

    void doppelklickLeertNurOffeneFelder() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        setze(w, {{"txtxA", "3"}, {"txtRHof", "0.5"}});
        doppelklick(w, "txtxA");
        QCOMPARE(text(w, "txtxA"), QString());
        doppelklick(w, "txtGamma");
        QCOMPARE(text(w, "txtGamma"), QStringLiteral("0"));
        doppelklick(w, "txtaa");
        QCOMPARE(text(w, "txtaa"), QStringLiteral("0"));
        doppelklick(w, "txtRHof");
        QCOMPARE(text(w, "txtRHof"), QString());
    }

    void seltsameEingabenStuerzenNichtAb() {
        Hauptfenster w(&meldungen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const char* texte[] = {"1e400", "&HFFFFFFFFFFFF", "-", "abc", "1e-400", "+", "1e308"};
        for (const char* t : texte) {
            setze(w, {{"txtxA", "0"},
                      {"txtyA", "0"},
                      {"txtxB", t},
                      {"txtyB", "0"},
                      {"txtxC", "0"},
                      {"txtyC", t}});
            klicke(w, "cmdZeichnen");
        }
        QString tausend(1000, QLatin1Char('7'));
        w.feld("txtxB")->setText(tausend);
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
