// ortholux-cli bild: the same drawing as the window, headless, into PNG and SVG.
#include "drawing/darstellen.h"
#include "drawing/export.h"
#include "drawing/punktkurven.h"
#include "test_hilfen.h"
#include "test_dateien.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Returns the program path baked in through the ORTHOLUX_CLI macro; every test below skips itself
// when this path is empty, so the suite still runs where the command line program is not built.
QString cliPfad() {
    return QStringLiteral(ORTHOLUX_CLI);
}

// Runs the command line program directly with the argument list (no shell, so a path with blanks
// stays one argument), waits at most 30 seconds and returns its exit code. When fehler is given it
// receives all of stderr decoded as UTF-8, which the tests search for the German messages. The
// exit codes they expect are 0 for success, 1 for a figure that is refused and 2 for a usage
// error.
int starten(const QStringList& argumente, QString* fehler = nullptr) {
    QProcess p;
    p.start(cliPfad(), argumente);
    p.waitForFinished(30000);
    if (fehler) *fehler = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode();
}

// The PNG must equal, pixel for pixel, the picture rendered in this process from the same
// triangle, size and selection; the SVG is only checked for being an SVG that draws something.
TEST(CliBild, PngGleichDerZeichnungSvgGeschrieben) {
    if (cliPfad().isEmpty()) GTEST_SKIP() << "ortholux-cli not built";
    QTemporaryDir dir;
    const QString png = dir.filePath("a.png"), svg = dir.filePath("a.svg");
    // The --auswahl list is applied in order: a plain name switches an entry on, a leading minus
    // switches it off, and mnuAlleK acts as the menu command does.
    const QStringList dreieck = {"bild",      "--ecken", "0",         "0",
                                 "4",         "0",       "0",         "3",
                                 "--groesse", "640x400", "--auswahl", "mnuEulerG,-chkMi,mnuAlleK"};
    // The same arguments are written twice; only the extension of --ausgabe differs and picks the
    // format.
    ASSERT_EQ(starten(dreieck + QStringList{"--texte", "--ausgabe", png}), 0);
    ASSERT_EQ(starten(dreieck + QStringList{"--texte", "--ausgabe", svg}), 0);

    // Rebuilds the CLI's picture in-process: the view gets the same size and fits the triangle
    // through MinMax at the default zoom. The selection starts from Auswahl::Start, takes the
    // toggles in the order of the --auswahl list and adds mnuTexte for --texte, with the menu
    // click last as in that list.
    Zustand z = rechne({0, 0}, {4, 0}, {0, 3});
    Ansicht v(640, 400);
    v.MinMax(z.dreieck);
    Auswahl a = Auswahl::Start();
    for (Kennung n : {Kennung::mnuEulerG, Kennung::mnuTexte}) a.setze(n, true);
    a.setze(Kennung::chkMi, false);
    MenueKlick(Kennung::mnuAlleK, a);
    const QImage erwartet = BildRendern({v, z, a});
    // Loaded from disk, so a missing or unreadable file gives a null image and the size check
    // fails first.
    const QImage datei(png);
    ASSERT_EQ(datei.size(), QSize(640, 400));
    // Converted to RGB32 before comparing, since QImage equality also requires the same format,
    // not only the same pixels.
    EXPECT_EQ(datei.convertToFormat(QImage::Format_RGB32), erwartet);

    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.contains("<svg"));
    // Either the Euler line's legend text or at least one path element counts as drawn content.
    EXPECT_TRUE(inhalt.contains("Eulersche") || inhalt.contains("<path")) << "draws nothing";
}

// --dicke-linien draws as the window with "Dicke Linien" checked, and the usage names it.
TEST(CliBild, DickeLinien) {
    if (cliPfad().isEmpty()) GTEST_SKIP() << "ortholux-cli not built";
    QTemporaryDir dir;
    const QString png = dir.filePath("dick.png");
    // A 500x400 picture with only the Euler line, texts and thick lines.
    ASSERT_EQ(starten({"bild", "--ecken", "0", "0", "4", "0", "0", "3", "--groesse", "500x400",
                       "--texte", "--auswahl", "mnuEulerG", "--dicke-linien", "--ausgabe", png}),
              0);
    Zustand z = rechne({0, 0}, {4, 0}, {0, 3});
    Ansicht v(500, 400);
    v.MinMax(z.dreieck);
    Auswahl a = Auswahl::Start();
    for (Kennung n : {Kennung::mnuEulerG, Kennung::mnuTexte}) a.setze(n, true);
    // Rendered before the thick-line flag is set, so the inequality below proves that
    // --dicke-linien changed the drawing and did not merely match a thin picture.
    const QImage duenn = BildRendern({v, z, a});
    a.setze(Kennung::mnuDickeLinien, true);
    const QImage datei = QImage(png).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(datei, BildRendern({v, z, a}));
    EXPECT_NE(datei, duenn);

    QString fehler;
    // "bild" alone lacks the triangle and the output, a usage error (2) whose usage text must list
    // --dicke-linien.
    EXPECT_EQ(starten({"bild"}, &fehler), 2);
    EXPECT_TRUE(fehler.contains("--dicke-linien")) << fehler.toStdString();
}

// Each usage error exits with 2; the first one must also name the offending entry.
TEST(CliBild, NutzungsfehlerNennenDenGrund) {
    if (cliPfad().isEmpty()) GTEST_SKIP() << "ortholux-cli not built";
    QString fehler;
    const QStringList ecken = {"bild", "--ecken", "0", "0", "4", "0", "0", "3"};
    // One valid and one unknown name in --auswahl: the whole call fails, and the message names the
    // unknown one.
    EXPECT_EQ(starten(ecken + QStringList{"--auswahl", "mnuEulerG,mnuGibtEsNicht", "--ausgabe",
                                          "/tmp/x.png"},
                      &fehler),
              2);
    EXPECT_TRUE(fehler.contains("mnuGibtEsNicht")) << fehler.toStdString();
    // An extension with no known picture format.
    EXPECT_EQ(starten(ecken + QStringList{"--ausgabe", "/tmp/x.gif"}), 2);
    // A size with zero width.
    EXPECT_EQ(starten(ecken + QStringList{"--groesse", "0x5", "--ausgabe", "/tmp/x.png"}), 2);
    // An output without any triangle.
    EXPECT_EQ(starten({"bild", "--ausgabe", "/tmp/x.png"}), 2);
    // No triangle: the message, exit 1, no file.
    EXPECT_EQ(starten({"bild", "--ecken", "0", "0", "2", "0", "1", "0", "--ausgabe",
                       "/tmp/ortholux_kein_dreieck.png"},
                      &fehler),
              1);
    // The corners (0,0), (2,0) and (1,0) lie on one line, so the figure itself is refused with
    // exit 1 rather than a usage error, and the picture is never created.
    EXPECT_TRUE(fehler.contains("Diese Punkte bilden kein Dreieck!"));
    EXPECT_FALSE(QFileInfo::exists("/tmp/ortholux_kein_dreieck.png"));
}

// Where a number is due, an option is a usage error that names it; negative numbers, also in
// exponent and short decimal form, stay numbers.
TEST(CliBild, OptionStattZahl) {
    // Each case gives the expected exit code and a text that stderr must contain; an empty text
    // matches any stderr.
    if (cliPfad().isEmpty()) GTEST_SKIP() << "ortholux-cli not built";
    QTemporaryDir dir;
    const QString png = dir.filePath("a.png");
    struct Fall {
        QStringList argumente;
        int status;
        const char* genannt;
    };
    // The first case gives --ecken only five numbers, so the sixth slot meets --alles; the message
    // must name that option instead of treating it as a number. The last two cases carry "-.5",
    // "-1e5" and "-3", which must be read as coordinates.
    const Fall faelle[] = {
        {{"bild", "--ecken", "0", "0", "4", "0", "0", "--alles", "--ausgabe", png}, 2, "--alles"},
        {{"daten", "--ecken", "0", "0", "4", "0", "0", "--r", "2"}, 2, "--r"},
        {{"daten", "--seiten", "3", "--winkel", "4", "5"}, 2, "--winkel"},
        {{"daten", "--ecken", "0", "0", "4", "0", "0", "3", "--r", "--hofstadter-r-punkt"},
         2,
         "--hofstadter-r-punkt"},
        {{"bild", "--ecken", "0", "0", "4", "0", "0", "3", "--zoom", "--texte", "--ausgabe", png},
         2,
         "--texte"},
        {{"bild", "--ecken", "0", "0", "4", "0", "0", "3", "--groesse", "--alles", "--ausgabe",
          png},
         2,
         "--alles"},
        {{"bild", "--ecken", "-.5", "0", "4", "-1e5", "0", "-3", "--ausgabe", png}, 0, ""},
        {{"daten", "--ecken", "0", "0", "-4", "0", "0", "-3"}, 0, ""},
    };
    for (const Fall& f : faelle) {
        QString fehler;
        EXPECT_EQ(starten(f.argumente, &fehler), f.status) << f.argumente.join(' ').toStdString();
        EXPECT_TRUE(fehler.contains(f.genannt)) << fehler.toStdString();
        // A usage error must be reported as such, not masked by the later check that the numbers
        // form a triangle.
        if (f.status == 2) {
            EXPECT_FALSE(fehler.contains("kein Dreieck")) << fehler.toStdString();
        }
    }
}

// A triangle the picture cannot show is refused with the reason, exit 1 and no file, never
// written as a blank picture; numbers too large say so rather than "no triangle". The largest
// and smallest that can be shown are drawn.
TEST(CliBild, UnsichtbaresDreieckAbgelehnt) {
    // Each refusal gives exit 1, its reason and no file; the last three cases, extreme but
    // drawable, must give a non-blank 200x150 picture.
    if (cliPfad().isEmpty()) GTEST_SKIP() << "ortholux-cli not built";
    QTemporaryDir dir;
    const QString png = dir.filePath("a.png");
    const struct {
        const char* name;
        QStringList dreieck;
        // Tested through its first character: a non-empty reason means the case must be refused.
        const char* grund; // empty: drawn
    } faelle[] = {
        {"winzige Ecken",
         {"--ecken", "0", "0", "1e-308", "0", "0", "1e-308"},
         "seine Zahlen sind für den Bildausschnitt zu klein."},
        {"winzige Seiten",
         {"--seiten", "1e-308", "1e-308", "1e-308"},
         "seine Zahlen sind für den Bildausschnitt zu klein."},
        {"kleinste Seiten",
         {"--seiten", "5e-324", "5e-324", "5e-324"},
         "seine Zahlen sind für den Bildausschnitt zu klein."},
        {"Zahl zu groß",
         {"--ecken", "0", "0", "1e308", "0", "0", "3"},
         "Die Zahl „1e308“ ist zu groß zum Zeichnen"},
        {"Seite unendlich", {"--seiten", "3", "4", "1e400"}, "„1e400“ ist zu groß zum Zeichnen"},
        {"Zoom treibt über den Rand",
         {"--ecken", "0", "0", "1e300", "0", "0", "1e300", "--zoom", "1e10"},
         "seine Zahlen sind für den Bildausschnitt zu groß."},
        {"unter einem Pixel",
         {"--ecken", "0", "0", "4", "0", "0", "3", "--zoom", "1000"},
         "im Bild wäre es kleiner als ein Pixel."},
        {"groß", {"--ecken", "0", "0", "1e300", "0", "0", "1e300"}, ""},
        {"klein", {"--ecken", "0", "0", "1e-300", "0", "0", "1e-300"}, ""},
        {"gestreckt", {"--ecken", "0", "0", "1e12", "0", "0", "1"}, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Removed first because every case writes the same path, so the existence check sees only
        // this case's result.
        QFile::remove(png);
        QString fehler;
        // Each case shares the 200x150 size; the 4-3-5 triangle at zoom 1000 shrinks below one
        // pixel there.
        const int status = starten(QStringList{"bild"} + f.dreieck +
                                       QStringList{"--groesse", "200x150", "--ausgabe", png},
                                   &fehler);
        if (*f.grund) {
            EXPECT_EQ(status, 1);
            EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.grund))) << fehler.toStdString();
            EXPECT_FALSE(fehler.contains("kein Dreieck")) << fehler.toStdString();
            EXPECT_FALSE(QFileInfo::exists(png));
            continue;
        }
        EXPECT_EQ(status, 0) << fehler.toStdString();
        const QImage bild = QImage(png).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(bild.size(), QSize(200, 150));
        // Counts pixels that are not pure white; more than 150 of the 30000 must be coloured, so a
        // picture drawn empty fails even at the right size.
        int farbig = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                farbig += bild.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(farbig, 150) << "blank picture";
    }
}

// A value that is not wholly a number is a usage error naming it, as the window names a field;
// so are a zoom factor the rule refuses and a second triangle. No file is written.
TEST(CliBild, KeineZahlIstEinNutzungsfehler) {
    // Every case must exit with 2, print its reason to stderr, print nothing to stdout and leave
    // no picture behind.
    if (cliPfad().isEmpty()) GTEST_SKIP() << "ortholux-cli not built";
    QTemporaryDir dir;
    const QString png = dir.filePath("nie.png");
    const QStringList ecken = {"--ecken", "0", "0", "4", "0", "0", "3"};
    // --ausgabe comes before the corners here, so the checks also run when the output is named
    // first.
    const QStringList bild = QStringList{"bild", "--ausgabe", png} + ecken;
    struct Fall {
        QStringList argumente;
        const char* meldung;
    };
    // Each message quotes the whole rejected text and names the field it was given for: a
    // coordinate (xA, xC), a side (cc), an angle (Beta), r, or the option itself. Zoom values the
    // shared rule refuses get the rule's own message, and a second triangle or a repeated option
    // names the conflicting options.
    const Fall faelle[] = {
        {{"daten", "--ecken", "0", "0", "4", "0", "abc", "3"}, "„abc“ in xC ist keine Zahl."},
        {{"daten", "--ecken", "0", "0", "4", "0", "2.5.1", "3"}, "„2.5.1“ in xC ist keine Zahl."},
        {{"daten", "--ecken", "2x", "0", "4", "0", "0", "3"}, "„2x“ in xA ist keine Zahl."},
        {{"daten", "--seiten", "3", "4", "1/2"}, "„1/2“ in cc ist keine Zahl."},
        {{"etc", "--winkel", "30", "abc", "10"}, "„abc“ in Beta ist keine Zahl."},
        {QStringList{"daten"} + ecken + QStringList{"--r", "abc"}, "„abc“ in r ist keine Zahl."},
        {{"bild", "--ausgabe", png, "--seiten", "3", "4", "5,5,5"},
         "„5,5,5“ in cc ist keine Zahl."},
        {bild + QStringList{"--zoom", "abc"}, "„abc“ in --zoom ist keine Zahl."},
        {bild + QStringList{"--zoom", "2.5.1"}, "„2.5.1“ in --zoom ist keine Zahl."},
        {bild + QStringList{"--zoom", "2x"}, "„2x“ in --zoom ist keine Zahl."},
        {bild + QStringList{"--zoom", "-1"}, "--zoom muss eine positive Zahl bis 3.4E+38 sein."},
        {bild + QStringList{"--zoom", "1e39"}, "--zoom muss eine positive Zahl bis 3.4E+38 sein."},
        {bild + QStringList{"--groesse", "2x"}, "„2x“ in --groesse ist keine Größe"},
        {bild + QStringList{"--groesse", "2.5.1"}, "„2.5.1“ in --groesse ist keine Größe"},
        {bild + QStringList{"--groesse", "1/2x100"}, "„1/2x100“ in --groesse ist keine Größe"},
        {bild + QStringList{"--dichte", "abc"}, "„abc“ in --dichte ist keine Zahl."},
        {bild + QStringList{"--dichte", "1/2"}, "„1/2“ in --dichte ist keine Zahl."},
        {QStringList{"daten", "--seiten", "3", "4", "5"} + ecken, "--seiten und --ecken"},
        {QStringList{"etc", "--winkel", "30", "60", "10", "--seiten", "3", "4", "5"},
         "--winkel und --seiten"},
        {bild + ecken, "--ecken steht zweimal"},
    };
    // Uses QProcess directly rather than starten, because stdout must be read as well.
    for (const Fall& f : faelle) {
        QProcess p;
        p.start(cliPfad(), f.argumente);
        p.waitForFinished(30000);
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 2) << f.argumente.join(' ').toStdString();
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.meldung))) << fehler.toStdString();
        // A usage error must not print partial results before failing.
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty()) << f.argumente.join(' ').toStdString();
        EXPECT_FALSE(QFileInfo::exists(png)) << f.argumente.join(' ').toStdString();
    }
    // Blanks around a number, a decimal comma, and the dialog's 0 for a zoom of 1 are fine.
    EXPECT_EQ(starten({"daten", "--seiten", " 3 ", "4,0", "5"}), 0);
    // A zoom of "0" and a density of "2.0" are accepted and the picture is written to a separate
    // file, so the nie.png checks above stay meaningful.
    EXPECT_EQ(starten(QStringList{"bild", "--ausgabe", dir.filePath("ja.png"), "--zoom", "0",
                                  "--dichte", "2.0"} +
                      ecken),
              0);
}

// A picture above 64 million pixels is refused at once, saying the limit; one at the limit is
// drawn (as SVG, which needs no bitmap of that size), and so is a 6000x6000 PNG.
TEST(CliBild, GroesseHatEineGrenze) {
    // The limit is on width times height, so a picture can pass each side's bound yet be refused.
    if (cliPfad().isEmpty()) GTEST_SKIP() << "ortholux-cli not built";
    QTemporaryDir dir;
    const QStringList ecken = {"bild", "--ecken", "0", "0", "4", "0", "0", "3"};
    QString fehler;
    // 32767x32767 is about 1.07 billion pixels, 8001x8000 is 64,008,000 and 20000x3201 is
    // 64,020,000; each exceeds 64,000,000 by area, and the message must state that number.
    for (const char* groesse : {"32767x32767", "8001x8000", "20000x3201"}) {
        EXPECT_EQ(starten(ecken + QStringList{"--groesse", groesse, "--ausgabe",
                                              dir.filePath("gross.png")},
                          &fehler),
                  2)
            << groesse;
        EXPECT_TRUE(fehler.contains("64000000")) << fehler.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("gross.png")));
    }
    // 8000x8000 is exactly 64,000,000 pixels, the largest area allowed.
    EXPECT_EQ(starten(ecken + QStringList{"--groesse", "8000x8000", "--ausgabe",
                                          dir.filePath("grenze.svg")}),
              0);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("grenze.svg")));
    // 6000x6000 = 36,000,000 pixels, written as a real bitmap.
    EXPECT_EQ(starten(ecken + QStringList{"--groesse", "6000x6000", "--ausgabe",
                                          dir.filePath("gross.png")}),
              0);
    // QImageReader reports the size from the file header, so the 6000x6000 picture need not be
    // decoded to check it.
    EXPECT_EQ(QImageReader(dir.filePath("gross.png")).size(), QSize(6000, 6000));
}

} // namespace

namespace {

// A prepared figure as the window saves it.
const char* const DOKUMENT = R"({"format": "ortholux", "version": 1, "eingabe": "ecken",
    "felder": {"xA": "0", "yA": "0", "xB": "4", "yB": "0", "xC": "0", "yC": "3"}, "r": "",
    "auswahl": ["mnuDreieck", "mnuEckText", "mnuEulerG", "mnuTexte", "chkMi"], "zoom": 2})";

} // namespace

// `bild --datei` draws the document as the window's export does; options given besides it win,
// and --dichte 2 makes the window's default export of a view of --groesse.
TEST(CliBild, DokumentWieDerExportDesFensters) {
    // For each case the CLI's PNG is compared with the window's export function run on a view,
    // triangle, zoom, selection and density rebuilt from the case.
    if (cliPfad().isEmpty()) GTEST_SKIP() << "ortholux-cli not built";
    QTemporaryDir dir;
    // The blank in the file name travels as part of one argument.
    const QString dok = dateiAnlegen(dir, "Blatt 1.ortholux", DOKUMENT);
    // A default-constructed selection with exactly the five entries of the document's auswahl
    // array, not Auswahl::Start.
    Auswahl dokAuswahl;
    for (Kennung k : {Kennung::mnuDreieck, Kennung::mnuEckText, Kennung::mnuEulerG,
                      Kennung::mnuTexte, Kennung::chkMi})
        dokAuswahl.setze(k, true);
    // "-mnuEulerG --gitter" must turn the Euler line off and both the grid and the unit on,
    // starting from the document's selection.
    Auswahl ohneEuler = dokAuswahl;
    ohneEuler.setze(Kennung::mnuEulerG, false);
    ohneEuler.setze(Kennung::mnuGitter, true);
    ohneEuler.setze(Kennung::mnuEinheit, true);
    // dichte multiplies the 320x200 view into the exported pixel size; zoom and C replace the
    // document's values when the case overrides them.
    const struct {
        const char* name;
        QStringList argumente;
        Punkt c; // vertex C
        float zoom;
        Auswahl auswahl;
        int dichte;
    } faelle[] = {
        {"Dokument", {}, {0, 3}, 2, dokAuswahl, 1},
        {"doppelte Dichte", {"--dichte", "2"}, {0, 3}, 2, dokAuswahl, 2},
        {"Zoom", {"--zoom", "1"}, {0, 3}, 1, dokAuswahl, 1},
        {"Auswahl", {"--auswahl", "-mnuEulerG", "--gitter"}, {0, 3}, 2, ohneEuler, 1},
        {"Dreieck",
         {"--ecken", "0", "0", "4", "0", "1", "2", "--dichte", "2"},
         {1, 2},
         2,
         dokAuswahl,
         2},
    };
    for (const auto& f : faelle) {
        const QString png = dir.filePath("cli.png"), erwartet = dir.filePath("fenster.png");
        // The document's zoom 2 applies unless the case's arguments give another.
        ASSERT_EQ(
            starten(QStringList{"bild", "--datei", dok, "--groesse", "320x200", "--ausgabe", png} +
                    f.argumente),
            0)
            << f.name;
        Zustand z = rechne({0, 0}, {4, 0}, f.c);
        Ansicht v(320, 200);
        // Set before MinMax, because MinMax derives the world window from the zoom factor.
        v.Zoomfaktor = f.zoom;
        v.MinMax(z.dreieck);
        // BildExportieren returns an empty string on success; the view keeps 320x200 while the
        // file gets 320x200 times the density.
        ASSERT_EQ(BildExportieren(erwartet, BildFormat::Png, {v, z, f.auswahl},
                                  QSize(320, 200) * f.dichte),
                  "");
        const QImage bild = QImage(png).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(bild.size(), QSize(320, 200) * f.dichte) << f.name;
        EXPECT_EQ(bild, QImage(erwartet).convertToFormat(QImage::Format_RGB32)) << f.name;
    }
}

// The output extension is upper case, so format detection must ignore case.
TEST(CliBild, PdfUndSchlechtesDokument) {
    if (cliPfad().isEmpty()) GTEST_SKIP() << "ortholux-cli not built";
    QTemporaryDir dir;
    const QString dok = dateiAnlegen(dir, "a.ortholux", DOKUMENT);
    const QString pdf = dir.filePath("Blatt.PDF");
    ASSERT_EQ(starten({"bild", "--datei", dok, "--ausgabe", pdf}), 0);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.startsWith("%PDF-"));
    // The PDF must not embed a raster image; the drawing has to be vector content.
    EXPECT_FALSE(inhalt.contains("/Subtype /Image")) << "a raster picture inside";

    // A document claiming version 7 is refused with exit 1; the message quotes the file name and
    // says it was saved by a newer version.
    const QString schlecht =
        dateiAnlegen(dir, "Neu.ortholux", R"({"format": "ortholux", "version": 7, "zoom": 1})");
    const QString png = dir.filePath("nie.png");
    QString fehler;
    EXPECT_EQ(starten({"bild", "--datei", schlecht, "--ausgabe", png}, &fehler), 1);
    EXPECT_TRUE(fehler.contains("„Neu.ortholux“ kann nicht geöffnet werden: "))
        << fehler.toStdString();
    EXPECT_TRUE(fehler.contains("mit einer neueren Version gespeichert")) << fehler.toStdString();
    EXPECT_FALSE(QFileInfo::exists(png));
    // Density 3 is a usage error that names --dichte; 1 and 2 are what the tests above accept.
    EXPECT_EQ(starten({"bild", "--datei", dok, "--dichte", "3", "--ausgabe", png}, &fehler), 2);
    EXPECT_TRUE(fehler.contains("--dichte")) << fehler.toStdString();
    // --datei immediately followed by another option has no file name, a usage error.
    EXPECT_EQ(starten({"bild", "--datei", "--ausgabe", png}, &fehler), 2);
}

// --seite puts a PDF on A4 across or upright, or on a page the picture's size (the default);
// anything else, or a page for another format, is a usage error naming the option.
TEST(CliBild, PdfSeite) {
    // For a 640x400 picture the page is 480x300 points, three quarters of the pixel size; A4 is
    // 842x595 across and 595x842 upright.
    if (cliPfad().isEmpty()) GTEST_SKIP() << "ortholux-cli not built";
    QTemporaryDir dir;
    const QStringList dreieck = {"bild", "--ecken", "0", "0",         "4",
                                 "0",    "0",       "3", "--groesse", "640x400"};
    const struct {
        QStringList weitere;
        const char* datei;
        int status;
        double breite, hoehe; // points of the page
    } faelle[] = {
        {{}, "a.pdf", 0, 480, 300},
        {{"--seite", "bild"}, "a.pdf", 0, 480, 300},
        {{"--seite", "a4quer"}, "a.pdf", 0, 842, 595},
        {{"--seite", "a4"}, "a.pdf", 0, 595, 842},
        {{"--seite", "a5"}, "a.pdf", 2, 0, 0},
        {{"--seite", "a4"}, "a.png", 2, 0, 0},
    };
    // Each case deletes its file first, so a refused case cannot pass on a file left by an earlier
    // one.
    for (const auto& f : faelle) {
        const QString datei = dir.filePath(f.datei);
        QFile::remove(datei);
        QString fehler;
        ASSERT_EQ(starten(dreieck + f.weitere + QStringList{"--ausgabe", datei}, &fehler), f.status)
            << f.weitere.join(' ').toStdString() << fehler.toStdString();
        if (f.status != 0) {
            EXPECT_TRUE(fehler.contains("--seite")) << fehler.toStdString();
            EXPECT_FALSE(QFileInfo::exists(datei));
            continue;
        }
        // Reads the first MediaBox of the raw PDF bytes as Latin-1 and takes its width and height.
        const auto m = QRegularExpression("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")
                           .match(QString::fromLatin1(dateiLesen(datei)));
        ASSERT_TRUE(m.hasMatch());
        // Within one point, as A4 in points is not a whole number.
        EXPECT_NEAR(m.captured(1).toDouble(), f.breite, 1);
        EXPECT_NEAR(m.captured(2).toDouble(), f.hoehe, 1);
    }
}

// A wrong output or size is told what is wrong, not that the option is missing; Qt's note about
// its runtime folder does not reach stderr.
TEST(CliBild, AusgabeUndGroesseSagenWasFalschIst) {
    // Each case gives the expected exit code and a text stderr must contain; an empty text means
    // stderr must stay completely empty.
    if (cliPfad().isEmpty()) GTEST_SKIP() << "ortholux-cli not built";
    QTemporaryDir dir;
    const QStringList ecken = {"bild", "--ecken", "0", "0", "4", "0", "0", "3"};
    const struct {
        QStringList mehr;
        int status;
        const char* meldung; // empty: no output on stderr at all
    } faelle[] = {
        {{"--ausgabe", dir.filePath("x.gif")}, 2, "hat kein bekanntes Bildformat"},
        {{"--ausgabe", dir.path() + "/"}, 2, "ist ein Ordner"},
        {{"--ausgabe", dir.path()}, 2, "ist ein Ordner"},
        {{"--ausgabe", dir.filePath("a.png"), "--groesse", "100000x100000"},
         2,
         "höchstens 64 Millionen Pixel"},
        {{"--ausgabe", dir.filePath("a.png")}, 0, ""},
    };
    for (const auto& f : faelle) {
        QProcess p;
        // XDG_RUNTIME_DIR is removed from the child's environment, so Qt would print its note
        // about the runtime folder; the successful case then proves that note is kept off stderr.
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        p.setProcessEnvironment(umgebung);
        p.start(cliPfad(), ecken + f.mehr);
        // Unlike starten, a timeout here fails the test instead of reading an unfinished process.
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), f.status) << f.mehr.join(' ').toStdString();
        if (*f.meldung)
            EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.meldung))) << fehler.toStdString();
        else
            EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    }
}

namespace {

// The loci the window would draw for the view: the same request, the same curves.
std::vector<Punktkurve> orte(const Zustand& z, int ecke, const Bahn& bahn,
                             const std::vector<std::string>& punkte, const Ansicht& v) {
    // Builds the loci through the same three steps as the window: a request from the triangle,
    // vertex index, path, point names and view, the computed curves, and their conversion to
    // drawable point curves. The view matters, as the request is made for it.
    return Punktkurven(
        OrtskurvenBerechnen(OrtsanfrageFuer(z.dreieck, false, ecke, bahn, punkte, v)));
}

// A raw string with the delimiter x, because "X(20)" contains the sequence )" that would end a
// plain R"( literal early.
const char* const DOKUMENT_MIT_ORT = R"x({"format": "ortholux", "version": 1, "eingabe": "ecken",
    "felder": {"xA": "0", "yA": "0", "xB": "4", "yB": "0", "xC": "1", "yC": "3"}, "r": "",
    "auswahl": ["mnuDreieck", "mnuEckText"], "zoom": 0.5,
    "ortskurve": {"an": true, "ecke": "C", "bahn": "umkreis", "punkte": ["H", "X(20)"]}})x";

} // namespace

// `ort --ausgabe` draws the triangle as `bild` does and the loci over it, exactly as the window's
// drawing of them; a document's loci settings stand in for the options, and `bild` draws them
// too.
TEST(CliOrt, BildMitOrtskurven) {
    if (cliPfad().isEmpty()) GTEST_SKIP() << "ortholux-cli not built";
    QTemporaryDir dir;
    const QString png = dir.filePath("ort.png"), svg = dir.filePath("ort.svg");
    // Vertex C moves on the circumcircle while the loci of H and X(20) are traced.
    const QStringList ort = {"ort",     "--ecken",   "0",       "0",      "4",         "0",
                             "1",       "3",         "--ecke",  "C",      "--umkreis", "--punkte",
                             "H,X(20)", "--groesse", "640x400", "--texte"};
    QString fehler;
    ASSERT_EQ(starten(ort + QStringList{"--ausgabe", png}, &fehler), 0) << fehler.toStdString();
    ASSERT_EQ(starten(ort + QStringList{"--ausgabe", svg}, &fehler), 0) << fehler.toStdString();

    // Vertex index 2 stands for C, and Bahn{} is what this test pairs with --umkreis; one curve is
    // expected per listed point.
    const Zustand z = rechne({0, 0}, {4, 0}, {1, 3});
    Ansicht v(640, 400);
    v.MinMax(z.dreieck);
    Auswahl a = Auswahl::Start();
    a.setze(Kennung::mnuTexte, true);
    Zeichnung zg{v, z, a};
    zg.ortskurven = orte(z, 2, Bahn{}, {"H", "X(20)"}, v);
    ASSERT_EQ(zg.ortskurven.size(), 2u);
    const QImage erwartet = BildRendern(zg);
    const QImage ohne = BildRendern({v, z, a});
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), erwartet);
    // The picture without curves must differ, so the comparison above really covers the loci.
    EXPECT_NE(erwartet, ohne);
    // The SVG carries the curves as paths and the legends as text.
    const QByteArray inhalt = dateiLesen(svg);
    EXPECT_TRUE(inhalt.contains(">X(20)<")) << "no legend";
    EXPECT_TRUE(inhalt.contains("<path") || inhalt.contains("<polyline"));

    // The document's settings, and `bild` of the same document.
    const QString dok = dateiAnlegen(dir, "ort.ortholux", DOKUMENT_MIT_ORT);
    // The document gives the path, points and zoom 0.5, while only the size and output come from
    // options; `ort` and `bild` must both draw the same figure with loci.
    const QString ausDok = dir.filePath("dok.png"), ausBild = dir.filePath("bild.png");
    ASSERT_EQ(
        starten({"ort", "--datei", dok, "--groesse", "640x400", "--ausgabe", ausDok}, &fehler), 0)
        << fehler.toStdString();
    ASSERT_EQ(
        starten({"bild", "--datei", dok, "--groesse", "640x400", "--ausgabe", ausBild}, &fehler), 0)
        << fehler.toStdString();
    // Only the two entries in the document's auswahl; --texte is absent, so no legend texts are
    // expected.
    Auswahl dokAuswahl;
    dokAuswahl.setze(Kennung::mnuDreieck, true);
    dokAuswahl.setze(Kennung::mnuEckText, true);
    // The view is reused: the zoom changes first, then MinMax refits the window for 0.5.
    v.Zoomfaktor = 0.5f;
    v.MinMax(z.dreieck);
    Zeichnung dokZg{v, z, dokAuswahl};
    // The loci are recomputed for the refitted view, since the request depends on the view.
    dokZg.ortskurven = orte(z, 2, Bahn{}, {"H", "X(20)"}, v);
    const QImage dokBild = BildRendern(dokZg);
    EXPECT_EQ(QImage(ausDok).convertToFormat(QImage::Format_RGB32), dokBild);
    EXPECT_EQ(QImage(ausBild).convertToFormat(QImage::Format_RGB32), dokBild);

    // A path on which no position of C forms a triangle (the line through A and B): `bild`
    // draws the figure without the loci and says why, `ort` refuses and writes nothing.
    QByteArray ohneDreieck = DOKUMENT_MIT_ORT;
    // The path becomes the line through (0,0) in direction (1,0), which is the line AB, so C never
    // forms a triangle on it.
    ohneDreieck.replace(R"("bahn": "umkreis")",
                        R"("bahn": "gerade", "punkt": [0, 0], "richtung": [1, 0])");
    ohneDreieck.replace(R"("zoom": 0.5)", R"("zoom": 1)"); // AB in the picture
    const QString dok2 = dateiAnlegen(dir, "gerade.ortholux", ohneDreieck);
    const QString ohneOrt = dir.filePath("ohne.png"), nie = dir.filePath("nie.png");
    ASSERT_EQ(
        starten({"bild", "--datei", dok2, "--groesse", "640x400", "--ausgabe", ohneOrt}, &fehler),
        0);
    // `bild` still exits 0 and draws the figure; the reason the loci are left out goes to stderr.
    EXPECT_TRUE(fehler.contains("Die Ortskurven werden nicht gezeichnet: Auf dieser Bahn bildet "
                                "keine Lage der Ecke ein Dreieck."))
        << fehler.toStdString();
    // Refitted at zoom 1 to match the edited document, and rendered without loci.
    v.Zoomfaktor = 1;
    v.MinMax(z.dreieck);
    EXPECT_EQ(QImage(ohneOrt).convertToFormat(QImage::Format_RGB32),
              BildRendern({v, z, dokAuswahl}));
    // `ort` exists to draw loci, so the same document is refused with exit 1.
    EXPECT_EQ(starten({"ort", "--datei", dok2, "--ausgabe", nie}, &fehler), 1);
    EXPECT_TRUE(fehler.contains("keine Lage der Ecke")) << fehler.toStdString();
    EXPECT_FALSE(QFileInfo::exists(nie));
}

// Exactly one of --csv and --ausgabe; options of the picture file only with --ausgabe; bad paths
// and points are usage errors, a path on which no position forms a triangle exit 1: each with
// its reason, and no file is written.
TEST(CliOrt, FehlerSchreibenKeineDatei) {
    // Every case must leave nie.png absent, including those whose output path is a GIF or that
    // refuse the figure.
    if (cliPfad().isEmpty()) GTEST_SKIP() << "ortholux-cli not built";
    QTemporaryDir dir;
    const QString png = dir.filePath("nie.png");
    // Triangle (0,0), (4,0), (1,3), with C as the moving vertex.
    const QStringList basis = {"ort", "--ecken", "0", "0", "4", "0", "1", "3", "--ecke", "C"};
    const struct {
        QStringList mehr;
        int status;
        const char* meldung;
    } faelle[] = {
        {{"--umkreis", "--punkte", "H"}, 2, "mit --csv aus oder zeichnet sie mit --ausgabe"},
        {{"--umkreis", "--punkte", "H", "--csv", "--ausgabe", png}, 2, "schließen einander aus"},
        {{"--umkreis", "--punkte", "H", "--csv", "--dichte", "2"}, 2, "--dichte gilt nur mit"},
        {{"--umkreis", "--punkte", "H", "--csv", "--texte"}, 2, "--texte gilt nur mit"},
        {{"--kreis", "1", "1", "0", "--punkte", "H", "--ausgabe", png}, 2, "Radius"},
        {{"--gerade", "0", "0", "0", "0", "--punkte", "H", "--ausgabe", png}, 2, "Richtung"},
        {{"--umkreis", "--punkte", "H,Q", "--ausgabe", png}, 2, "Unbekannter Punkt „Q“"},
        {{"--umkreis", "--punkte", "H", "--ausgabe", dir.filePath("x.gif")}, 2, "Bildformat"},
        {{"--umkreis", "--punkte", "H", "--auswahl", "mnuNichts", "--ausgabe", png},
         2,
         "mnuNichts"},
        {{"--gerade", "0", "0", "1", "0", "--punkte", "H", "--ausgabe", png},
         1,
         "keine Lage der Ecke"},
        {{"--gerade", "0", "1e6", "1", "0", "--punkte", "H", "--ausgabe", png},
         1,
         "nicht durch das Bild"},
    };
    // Each case must give its exit code and a message containing its text.
    for (const auto& f : faelle) {
        QString fehler;
        EXPECT_EQ(starten(basis + f.mehr, &fehler), f.status) << f.mehr.join(' ').toStdString();
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.meldung))) << fehler.toStdString();
        EXPECT_FALSE(QFileInfo::exists(png)) << f.mehr.join(' ').toStdString();
    }
    // --groesse and --zoom say which picture the CSV is sampled for.
    QString fehler;
    // --groesse and --zoom are accepted with --csv, unlike --dichte and --texte above.
    EXPECT_EQ(starten(basis + QStringList{"--umkreis", "--punkte", "H", "--csv", "--groesse",
                                          "300x200", "--zoom", "2"},
                      &fehler),
              0)
        << fehler.toStdString();
}
