// ortholux-cli bild: the same drawing as the window, headless, into PNG and SVG.
#include "drawing/darstellen.h"
#include "test_hilfen.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString cliPfad() {
    const QString p = QCoreApplication::applicationDirPath() + "/../ortholux-cli";
    return QFileInfo::exists(p) ? p : QString();
}

int starten(const QStringList& argumente, QString* fehler = nullptr) {
    QProcess p;
    p.start(cliPfad(), argumente);
    p.waitForFinished(30000);
    if (fehler) *fehler = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode();
}

TEST(CliBild, PngGleichDerZeichnungSvgGeschrieben) {
    if (cliPfad().isEmpty()) GTEST_SKIP() << "ortholux-cli not built";
    QTemporaryDir dir;
    const QString png = dir.filePath("a.png"), svg = dir.filePath("a.svg");
    const QStringList dreieck = {"bild",      "--ecken", "0",         "0",
                                 "4",         "0",       "0",         "3",
                                 "--groesse", "640x400", "--auswahl", "mnuEulerG,-chkMi,mnuAlleK"};
    ASSERT_EQ(starten(dreieck + QStringList{"--texte", "--ausgabe", png}), 0);
    ASSERT_EQ(starten(dreieck + QStringList{"--texte", "--ausgabe", svg}), 0);

    Zustand z = rechne({0, 0}, {4, 0}, {0, 3});
    Ansicht v(640, 400);
    v.MinMax(z.dreieck);
    Auswahl a = Auswahl::Start();
    for (const char* n : {"mnuEulerG", "mnuTexte"}) a.setze(n, true);
    a.setze("chkMi", false);
    MenueKlick("mnuAlleK", a);
    const QImage erwartet = BildRendern(v, z, a, true);
    const QImage datei(png);
    ASSERT_EQ(datei.size(), QSize(640, 400));
    EXPECT_EQ(datei.convertToFormat(QImage::Format_RGB32), erwartet);

    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.contains("<svg"));
    EXPECT_TRUE(inhalt.contains("Eulersche") || inhalt.contains("<path")) << "draws nothing";
}

TEST(CliBild, NutzungsfehlerNennenDenGrund) {
    if (cliPfad().isEmpty()) GTEST_SKIP() << "ortholux-cli not built";
    QString fehler;
    const QStringList ecken = {"bild", "--ecken", "0", "0", "4", "0", "0", "3"};
    EXPECT_EQ(starten(ecken + QStringList{"--auswahl", "mnuEulerG,mnuGibtEsNicht", "--ausgabe",
                                          "/tmp/x.png"},
                      &fehler),
              2);
    EXPECT_TRUE(fehler.contains("mnuGibtEsNicht")) << fehler.toStdString();
    EXPECT_EQ(starten(ecken + QStringList{"--ausgabe", "/tmp/x.gif"}), 2);
    EXPECT_EQ(starten(ecken + QStringList{"--groesse", "0x5", "--ausgabe", "/tmp/x.png"}), 2);
    EXPECT_EQ(starten({"bild", "--ausgabe", "/tmp/x.png"}), 2);
    // No triangle: the message, exit 1, no file.
    EXPECT_EQ(starten({"bild", "--ecken", "0", "0", "2", "0", "1", "0", "--ausgabe",
                       "/tmp/ortholux_kein_dreieck.png"},
                      &fehler),
              1);
    EXPECT_TRUE(fehler.contains("Diese Punkte bilden kein Dreieck!"));
    EXPECT_FALSE(QFileInfo::exists("/tmp/ortholux_kein_dreieck.png"));
}

} // namespace
