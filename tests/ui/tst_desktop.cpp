/*
 * Checks the desktop side of the program with QtTest. One part finds the explanation RTF for a
 * language in a build folder, in an installation and in the working folder. Another checks that
 * the author window paints its version line, by counting dark bands of pixels. A third checks the
 * application setup: name, version, desktop file name, German Qt texts and the window icon. main
 * builds the QApplication and sets the numeric locale back to C before running the tests, and init
 * clears the recorded texts before each one.
 */
#include "fenster_aufzeichner.h"
#include "ui/anwendung.h"
#include "ui/hauptfenster.h"
#include "ui/info_fenster.h"

#include "ortholux_version.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <algorithm>
#include <clocale>
#include <cmath>

namespace {

// Creates the missing parent folders first. The result is true only if the file opened and every
// byte was written.
bool anlegen(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

// Rows above `bis` holding dark (text) pixels, counted as separate bands.
int textBaender(const QImage& bild, int bis) {
    int baender = 0;
    bool vorher = false;
    for (int y = 0; y < std::min(bis, bild.height()); ++y) {
        bool dunkel = false;
        for (int x = 0; x < bild.width() && !dunkel; ++x) dunkel = qGray(bild.pixel(x, y)) < 64;
        if (dunkel && !vorher) ++baender;
        vorher = dunkel;
    }
    return baender;
}

} // namespace

// Lets Eingabemodus be held in a QVariant, as QtTest data columns and signal arguments need.
Q_DECLARE_METATYPE(Eingabemodus)

class TestDesktop : public QObject {
    Q_OBJECT

  private:
    FensterAufzeichner meldungen;

  private slots:
    // QtTest calls init before every test function, so each test starts with no recorded texts.
    void init() { meldungen.texte.clear(); }

    // The explanations in the language are found from the program's folder in the build and in
    // an installation; without a document of their own, the German one stands in.
    void hinweisePfad_data() {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QString>("erwartet");
        const QString bauDe = QStringLiteral("bin/Ortholux.rtf"),
                      bauEn = QStringLiteral("bin/Ortholux_en.rtf"),
                      instDe = QStringLiteral("share/ortholux/Ortholux.rtf"),
                      instEn = QStringLiteral("share/ortholux/Ortholux_en.rtf");
        QTest::newRow("Bauordner") << false << QStringList{bauDe, bauEn} << bauDe;
        QTest::newRow("installiert") << false << QStringList{instDe, instEn} << instDe;
        // With copies both in the build layout and installed, the one in the build layout wins.
        QTest::newRow("daneben zuerst") << false << QStringList{bauDe, instDe} << bauDe;
        // With no file found, a bare relative name is returned and left to the working folder.
        QTest::newRow("Arbeitsordner") << false << QStringList{} << "Ortholux.rtf";
        QTest::newRow("englisch im Bauordner") << true << QStringList{bauDe, bauEn} << bauEn;
        QTest::newRow("englisch installiert") << true << QStringList{instDe, instEn} << instEn;
        // An installed English document beats a German one beside the program.
        QTest::newRow("englisch vor deutsch daneben")
            << true << QStringList{bauDe, instDe, instEn} << instEn;
        // Without any English document, the German one stands in.
        QTest::newRow("englisch fehlt") << true << QStringList{instDe} << instDe;
        QTest::newRow("englisch im Arbeitsordner") << true << QStringList{} << "Ortholux_en.rtf";
    }
    void hinweisePfad() {
        QFETCH(bool, englisch);
        QFETCH(QStringList, dateien);
        QFETCH(QString, erwartet);
        QTemporaryDir wurzel;
        QVERIFY(QDir(wurzel.path()).mkpath(QStringLiteral("bin")));
        for (const QString& datei : dateien) QVERIFY(anlegen(wurzel.filePath(datei), "{}"));
        const QString pfad = ::hinweisePfad(wurzel.filePath(QStringLiteral("bin")),
                                            englisch ? Sprache::Englisch : Sprache::Deutsch);
        // Expected paths with a slash are relative to the temporary root. A bare name is compared
        // as it stands.
        QCOMPARE(pfad, erwartet.contains(u'/') ? wurzel.filePath(erwartet) : erwartet);
    }

    void hinweiseImInstalliertenAufbau() {
        QTemporaryDir wurzel;
        // The test runs in the build folder, where the document lies.
        QVERIFY(QDir(wurzel.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(wurzel.path()).mkpath(QStringLiteral("share/ortholux")));
        QVERIFY(QFile::copy(QStringLiteral("Ortholux.rtf"),
                            wurzel.filePath(QStringLiteral("share/ortholux/Ortholux.rtf"))));
        // Elsewhere than the build folder, so only the installed copy can be found.
        const QString vorher = QDir::currentPath();
        // The working folder is changed so that the bare-name fallback cannot find the build copy.
        QVERIFY(QDir::setCurrent(wurzel.path()));
        HinweiseFenster h(::hinweisePfad(wurzel.filePath(QStringLiteral("bin"))));
        // The old folder is restored right after the window has read its file, so later tests run
        // where they started.
        QDir::setCurrent(vorher);
        QVERIFY(h.rtfHinweise()->toPlainText().contains(QStringLiteral("Feuerbach")));
    }

    // Run by the installation test with the prefix it installed into; skipped otherwise.
    void hinweiseInDerInstallation() {
        // The variable names the installation prefix. It is set only by the installation test.
        const QString prefix = qEnvironmentVariable("ORTHOLUX_INSTALLIERT");
        if (prefix.isEmpty()) QSKIP("nur im Installationstest");
        const QString bin = QDir(prefix).filePath(QStringLiteral("bin"));
        const QString erwartet =
            QDir(prefix).filePath(QStringLiteral("share/ortholux/Ortholux.rtf"));
        QCOMPARE(::hinweisePfad(bin, Sprache::Deutsch), erwartet);
        HinweiseFenster h(erwartet);
        QVERIFY(h.rtfHinweise()->toPlainText().contains(QStringLiteral("Feuerbachkreis")));
        HinweiseFenster englisch(::hinweisePfad(bin, Sprache::Englisch));
        QVERIFY(
            englisch.rtfHinweise()->toPlainText().contains(QStringLiteral("nine-point circle")));
    }

    // The third line is painted below the two credit lines, above the button.
    void autorZeigtDieVersion() {
        QCOMPARE(QString::fromUtf8(AutorFenster::ZEILE1), QStringLiteral("ORTHOLUX"));
        QCOMPARE(QString::fromUtf8(AutorFenster::ZEILE3),
                 QStringLiteral("Version " ORTHOLUX_VERSION));
        // The version must start with two dot-separated numbers, such as "1.2".
        QVERIFY(QString::fromLatin1(ORTHOLUX_VERSION).contains(QRegularExpression("^\\d+\\.\\d+")));
        AutorFenster a;
        // A fixed size makes the painted layout, and so the band count, the same on each run.
        a.resize(480, 270);
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        const auto* knopf = a.findChild<QPushButton*>(QStringLiteral("cmdRaus"));
        QVERIFY(knopf);
        // Only rows above the button are counted, so its label adds no band. Three bands mean the
        // two credit lines plus the version line.
        QCOMPARE(textBaender(a.grab().toImage(), knopf->y()), 3);
    }

    void anwendungKenntSichSelbst() {
        // Must run before the checks below, which read what it sets on the application.
        anwendungEinrichten();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Ortholux"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(ORTHOLUX_VERSION));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("de.ortholux.Ortholux"));
        QCOMPARE(versionsZeile(), QStringLiteral("Ortholux " ORTHOLUX_VERSION));
        // Qt's file dialog and standard buttons in German.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"),
                 QStringLiteral("Datei&name:"));
        // The SVG from the resources, rendered: a missing resource or SVG plugin gives nothing.
        const QImage klein = QApplication::windowIcon().pixmap(16, 16).toImage();
        QCOMPARE(klein.size(), QSize(16, 16));
        // The left edge at mid-height of the 16×16 icon must be the dark grey 0x404040, and the
        // top centre pixel must be clearly red. An icon that failed to render would fail both
        // checks.
        QCOMPARE(QColor(klein.pixel(0, 8)), QColor(0x404040));
        const QColor kreis(klein.pixel(8, 1));
        QVERIFY2(kreis.red() > 2 * kreis.green(), qPrintable(kreis.name()));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The numeric locale is set back to C after QApplication has been built. Numbers then use a
    // decimal point whatever the environment's locale.
    std::setlocale(LC_NUMERIC, "C");
    TestDesktop t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_desktop.moc"
