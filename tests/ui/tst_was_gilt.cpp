// "Was gilt für X(n)?": the relations of one point, from a right click in the picture or a row
// of the ETC window, with its lines and circles highlighted while the window is open.
#include "fenster_aufzeichner.h"
#include "ui/bildfeld.h"
#include "ui/etc_fenster.h"
#include "ui/anwendung.h"
#include "ui/hauptfenster.h"
#include "ui/was_gilt.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QtTest>

#include <clocale>

namespace {

bool zeichne(Hauptfenster& w, const char* xB, const char* xC, const char* yC) {
    w.resize(1000, 700);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return false;
    w.feld(Hauptfeld::txtxB)->setText(QString::fromLatin1(xB));
    w.feld(Hauptfeld::txtxC)->setText(QString::fromLatin1(xC));
    w.feld(Hauptfeld::txtyC)->setText(QString::fromLatin1(yC));
    w.cmdZeichnen_Click();
    return true;
}

QPointF zeigeort(Hauptfenster& w, Punkt p) {
    const QImage& b = w.bild().bitmap();
    const double fx = double(b.width()) / w.picZ()->width();
    const double fy = double(b.height()) / w.picZ()->height();
    return {w.ansicht().BildX(p.x) / fx, (b.height() - w.ansicht().BildY(p.y)) / fy};
}

// Pixels where the widget shows something other than the picture: the highlight.
int hervorgehoben(Hauptfenster& w) {
    const QImage gezeigt = w.picZ()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage bild = w.bild().bitmap().convertToFormat(QImage::Format_RGB32);
    if (gezeigt.size() != bild.size()) return -1;
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += gezeigt.pixel(x, y) != bild.pixel(x, y);
    return n;
}

// A made-up finding: X(4) with other names, on a named and an unnamed line, the named one
// perpendicular to another, on a circle, a midpoint and isogonal conjugates.
Entdeckung erfundeneEntdeckung() {
    Entdeckung e;
    e.dreieck = true;
    auto ort = [&](std::vector<Punktname> namen) {
        e.orte.push_back({{}, std::move(namen), static_cast<int>(e.orte.size()), false});
    };
    ort({{"X(3)", "Umkreismittelpunkt", false, false}, {"Mu", "Umkreismittelpunkt"}});
    ort({{"X(4)", "", false, false}, {"H", "Höhenschnittpunkt"}, {"X(19)", "", false, true}});
    ort({{"X(5)", ""}});
    ort({{"X(13)", ""}});
    ort({{"X(14)", ""}});
    ort({{"X(6)", ""}});
    auto g = [](int o, std::string n) { return Glied{o, {std::move(n)}}; };
    e.geraden = {{{g(0, "X(3)"), g(1, "X(4)"), g(2, "X(5)")}, "Euler-Gerade", false, {}, {}},
                 {{g(1, "X(4)"), g(3, "X(13)"), g(5, "X(6)")}, "", true, {}, {}},
                 {{g(3, "X(13)"), g(4, "X(14)"), g(5, "X(6)")}, "Brocard-Achse", true, {}, {}}};
    e.kreise = {
        {{g(0, "X(3)"), g(2, "X(5)"), g(3, "X(13)"), g(4, "X(14)")}, "Lester-Kreis", false, {}, 1}};
    e.lagen = {{0, 2, true, true}};
    e.mitten = {{g(2, "X(5)"), g(0, "X(3)"), g(1, "X(4)"), false}};
    e.paare = {{g(0, "X(3)"), g(1, "X(4)"), false}, {g(5, "X(6)"), g(5, "X(6)"), true}};
    return e;
}

} // namespace

class TestWasGilt : public QObject {
    Q_OBJECT

  private:
    FensterAufzeichner meldungen;

  private slots:
    void init() { meldungen.texte.clear(); }

    // The sentences on a made-up finding: the datives of the names, the marks, the other
    // names of the place, a conjugate at the same place, the note on the check.
    void saetzeAusErfundenerEntdeckung() {
        Entdeckung e = erfundeneEntdeckung();
        const QString immer = QStringLiteral(" (gilt in jedem Dreieck)");
        const QString hier = QStringLiteral(" (nur in diesem Dreieck)");
        const QString geprueft =
            QStringLiteral("„Gilt in jedem Dreieck“: geprüft an diesem und 4 weiteren Dreiecken.");
        const struct {
            const char* wer;
            QStringList saetze;
        } faelle[] = {
            {"X(4)",
             {"X(4) = H (Höhenschnittpunkt)" + immer,
              "X(4) liegt auf der Euler-Geraden mit X(3), X(5)" + immer,
              "X(5) ist die Mitte von X(3) und X(4)" + immer,
              "X(4) ist isogonal konjugiert zu X(3)" + immer,
              "X(4) fällt hier zusammen mit X(19)" + hier,
              "X(4) liegt auf einer Geraden mit X(13), X(6)" + hier,
              "Die Euler-Gerade steht senkrecht auf der Brocard-Achse" + hier, geprueft}},
            {"X(13)",
             {"X(13) liegt auf dem Lester-Kreis mit X(3), X(5), X(14)" + immer,
              "X(13) liegt auf einer Geraden mit X(4), X(6)" + hier,
              "X(13) liegt auf der Brocard-Achse mit X(14), X(6)" + hier,
              "Die Brocard-Achse steht senkrecht auf der Euler-Geraden" + hier, geprueft}},
            {"X(6)",
             {"X(6) liegt auf einer Geraden mit X(4), X(13)" + hier,
              "X(6) liegt auf der Brocard-Achse mit X(13), X(14)" + hier,
              "Die Brocard-Achse steht senkrecht auf der Euler-Geraden" + hier,
              "X(6) ist zu sich selbst isogonal konjugiert" + hier}},
            {"H", {"H = X(4)" + immer, "H fällt hier zusammen mit X(19)" + hier, geprueft}},
            {"X(7)", {"X(7) gibt es in diesem Dreieck nicht."}},
        };
        for (const auto& f : faelle) QCOMPARE(BeziehungenVon(e, f.wer).saetze, f.saetze);
        // What is highlighted: the lines and circles named.
        const Beziehungen b = BeziehungenVon(e, "X(13)");
        QCOMPARE(b.geraden, (std::vector<int>{1, 2}));
        QCOMPARE(b.kreise, (std::vector<int>{0}));
        // The equilateral triangle: one sentence instead of the place's many names.
        e.gleichseitig = true;
        QCOMPARE(BeziehungenVon(e, "H").saetze,
                 (QStringList{"Im gleichseitigen Dreieck fallen alle Zentren mit dem Mittelpunkt "
                              "zusammen.",
                              "H = X(4)" + immer, geprueft}));
    }

    // In English the sentences are whole templates: no German case forms, the names translated.
    void saetzeAufEnglisch() {
        spracheAnwenden(Sprache::Englisch);
        const Beziehungen b = BeziehungenVon(erfundeneEntdeckung(), "X(4)");
        Entdeckung gleichseitig = erfundeneEntdeckung();
        gleichseitig.gleichseitig = true;
        const QStringList g = BeziehungenVon(gleichseitig, "H").saetze;
        // An unnamed line after "to": the German dative "Geraden durch" must not come through.
        Entdeckung parallel = erfundeneEntdeckung();
        parallel.lagen = {{0, 1, false, true}};
        const QStringList p = BeziehungenVon(parallel, "X(3)").saetze;
        spracheAnwenden(Sprache::Deutsch);
        const QString immer = QStringLiteral(" (holds in every triangle)");
        const QString hier = QStringLiteral(" (only in this triangle)");
        QCOMPARE(b.saetze.mid(0, 7),
                 (QStringList{"X(4) = H (orthocentre)" + immer,
                              "X(4) lies on the Euler line with X(3), X(5)" + immer,
                              "X(5) is the midpoint of X(3) and X(4)" + immer,
                              "X(4) is the isogonal conjugate of X(3)" + immer,
                              "X(4) coincides here with X(19)" + hier,
                              "X(4) lies on a line with X(13), X(6)" + hier,
                              "The Euler line is perpendicular to the Brocard axis" + hier}));
        QCOMPARE(
            g.front(),
            QStringLiteral("In an equilateral triangle all centres coincide with the centre."));
        QVERIFY2(
            p.contains("The Euler line is parallel to the line through X(4), X(13), X(6)" + hier),
            qPrintable(p.join('\n')));
        for (const QString& s : b.saetze + g + p)
            for (const char* wort : {"Gerade", "Kreis", "liegt", "gilt", "Dreieck"})
                QVERIFY2(!s.contains(QString::fromUtf8(wort)), qPrintable(s));
    }

    // Which name a hit in the picture stands for.
    void nameDesTreffers() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichne(w, "6", "1,5", "4"));
        const Zustand& z = w.zustand();
        const Entdeckung e = Entdecken(z.dreieck);
        const struct {
            const char* treffer;
            Punkt p;
            const char* name;
        } faelle[] = {
            {"X(4) Höhenschnittpunkt", z.e.H, "X(4)"},
            {"X(100) Anticomplement of Feuerbach point", {}, "X(100)"},
            {"Ecke B", z.dreieck.B, "B"},
            {"Höhenschnittpunkt", z.e.H, "H"},
            {"Schwerpunkt", z.e.S, "S"},
            // Named otherwise: the place's first name.
            {"Irgendwas", z.e.H + Punkt{1e-9, 0}, "X(4)"},
        };
        for (const auto& f : faelle)
            QCOMPARE(QString::fromStdString(NameDesTreffers(e, QString::fromUtf8(f.treffer), f.p)),
                     QString::fromUtf8(f.name));
    }

    // A right click on X(4)'s mark opens "Was gilt für X(4)?"; its lines and circles are
    // highlighted over the picture until it closes. Off every point the click zooms as before.
    void rechterKlickAufEinenPunkt() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichne(w, "6", "1,5", "4"));
        w.setzeEtcNummern({4});
        QCOMPARE(hervorgehoben(w), 0);
        const float zoom = w.ansicht().Zoomfaktor;
        QTest::mouseClick(w.picZ(), Qt::RightButton, {}, zeigeort(w, w.zustand().e.H).toPoint());
        WasGiltFenster* f = w.wasGiltFenster();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QCOMPARE(f->windowTitle(), QStringLiteral("Was gilt für X(4)?"));
        const QString text = f->text()->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("X(4) liegt auf der Euler-Geraden mit X(2), X(3), "
                                              "X(5)")),
                 qPrintable(text));
        QVERIFY(text.split(QLatin1Char('\n'))
                    .filter(QStringLiteral("Euler-Geraden"))
                    .front()
                    .endsWith(QStringLiteral("(gilt in jedem Dreieck)")));
        QCOMPARE(w.ansicht().Zoomfaktor, zoom);
        QVERIFY(hervorgehoben(w) > 2000);
        // The picture and its exports stay as they were.
        f->close();
        QTRY_VERIFY(!w.wasGiltFenster());
        QCOMPARE(hervorgehoben(w), 0);
        QTest::mouseClick(w.picZ(), Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(!w.wasGiltFenster());
        QVERIFY(w.ansicht().Zoomfaktor != zoom);
    }

    // A point of the data overview is named by its own name; the window follows the triangle.
    void punktDerUebersichtUndNeuesDreieck() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichne(w, "6", "1,5", "4"));
        w.wasGiltOeffnen("H");
        WasGiltFenster* f = w.wasGiltFenster();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Was gilt für H?"));
        QVERIFY(f->text()->toPlainText().startsWith(
            QStringLiteral("H = X(4) (Höhenschnittpunkt) (gilt in jedem Dreieck)")));
        // Equilateral: the one sentence.
        w.feld(Hauptfeld::txtxC)->setText(QStringLiteral("3"));
        w.feld(Hauptfeld::txtyC)->setText(QStringLiteral("5,196152422706632"));
        w.cmdZeichnen_Click();
        const QString text = f->text()->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("Im gleichseitigen Dreieck fallen alle Zentren mit "
                                                "dem Mittelpunkt zusammen.")),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("fällt hier zusammen")));
        f->close();
    }

    // The context menu of a row in the ETC window asks the same.
    void ausDemEtcFenster() {
        Hauptfenster w(&meldungen);
        QVERIFY(zeichne(w, "6", "1,5", "4"));
        w.menueKlick(Kennung::mnuEtcPunkte);
        EtcFenster* etc = w.etcFenster();
        QVERIFY(etc);
        QTableWidget* liste = etc->liste();
        liste->scrollToItem(liste->item(12, 0));
        const QPoint wo = liste->visualItemRect(liste->item(12, 1)).center();
        emit liste->customContextMenuRequested(wo);
        QMenu* menue = etc->findChild<QMenu*>();
        QVERIFY(menue);
        QCOMPARE(menue->actions().size(), 1);
        QCOMPARE(menue->actions().front()->text(), QStringLiteral("Was gilt für X(13)?"));
        menue->actions().front()->trigger();
        menue->close();
        WasGiltFenster* f = w.wasGiltFenster();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Was gilt für X(13)?"));
        QVERIFY(f->text()->toPlainText().contains(
            QStringLiteral("X(13) liegt auf dem Lester-Kreis mit X(3), X(5), X(14) (gilt in "
                           "jedem Dreieck)")));
        QVERIFY(hervorgehoben(w) > 2000);
        etc->close();
        f->close();
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    TestWasGilt t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_was_gilt.moc"
