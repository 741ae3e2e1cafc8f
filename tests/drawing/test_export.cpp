// Export of the picture: PNG at the window's size or scaled, SVG and PDF as vectors.
#include "drawing/darstellen.h"
#include "drawing/datei.h"
#include "drawing/export.h"
#include "drawing/grenzen.h"
#include "test_hilfen.h"
#include "test_dateien.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

struct Figur {
    Zustand z = rechne({0, 0}, {4, 0}, {0, 3});
    Ansicht v{320, 200};
    Auswahl a = Auswahl::Start();
    Figur() {
        v.MinMax(z.dreieck);
        a.setze(Kennung::mnuEulerG, true);
        a.setze(Kennung::mnuTexte, true);
    }
    Zeichnung zeichnung() const { return {v, z, a}; }
};

// The content streams of a PDF, inflated: what QPdfWriter draws, as operators.
QByteArray pdfInhalt(const QByteArray& pdf) {
    QByteArray alles;
    qsizetype pos = 0;
    while ((pos = pdf.indexOf("/FlateDecode", pos)) >= 0) {
        pos = pdf.indexOf(">>\nstream\n", pos);
        if (pos < 0) break;
        const qsizetype anfang = pos + 10;
        const qsizetype ende = pdf.indexOf("endstream", anfang);
        if (ende < 0) break;
        QByteArray roh = pdf.mid(anfang, ende - anfang);
        // qUncompress wants the expected size in front; it grows the buffer when it is short.
        roh.prepend(QByteArray("\x00\x10\x00\x00", 4));
        alles += qUncompress(roh);
        pos = ende;
    }
    return alles;
}

} // namespace

TEST(Export, FormatAusDerEndung) {
    const struct {
        const char* datei;
        std::optional<BildFormat> format;
    } faelle[] = {
        {"a.png", BildFormat::Png},     {"/x/y/B.PNG", BildFormat::Png},
        {"bild.Svg", BildFormat::Svg},  {"blatt.pdf", BildFormat::Pdf},
        {"a.jpg", std::nullopt},        {"png", std::nullopt},
        {"a.png.txt", std::nullopt},    {"", std::nullopt},
        {"ordner.pdf/a", std::nullopt},
    };
    for (const auto& f : faelle) EXPECT_EQ(BildFormatAus(f.datei), f.format) << f.datei;
}

// The window's own size gives exactly the window's picture.
TEST(Export, PngInEigenerGroesseIstDasBildDesFensters) {
    Figur f;
    QTemporaryDir dir;
    const QString datei = dir.filePath("a.png");
    ASSERT_EQ(BildExportieren(datei, BildFormat::Png, f.zeichnung(), QSize(320, 200)), "");
    EXPECT_EQ(QImage(datei).convertToFormat(QImage::Format_RGB32), BildRendern(f.zeichnung()));
}

// Twice the size draws as a screen of twice the density does (fine lines, texts and marks
// twice as large), not the small picture blown up.
TEST(Export, PngVergroessertWieBeiDoppelterDichte) {
    Figur f;
    Ansicht doppelt = f.v;
    doppelt.BildBreite = 640;
    doppelt.BildHoehe = 400;
    doppelt.Pixeldichte = 2;
    QTemporaryDir dir;
    const QString datei = dir.filePath("b.png");
    ASSERT_EQ(BildExportieren(datei, BildFormat::Png, f.zeichnung(), QSize(640, 400)), "");
    EXPECT_EQ(QImage(datei).convertToFormat(QImage::Format_RGB32),
              BildRendern({doppelt, f.z, f.a}));
}

// A size of one's own in another aspect is drawn for that size: no white band beside the figure
// and no line ending at an invisible edge. The grid covers the picture to all four edges.
TEST(Export, PngEigeneGroesseOhneBand) {
    Figur f;
    f.a.setze(Kennung::mnuGitter, true);
    QTemporaryDir dir;
    const QString datei = dir.filePath("b.png");
    for (const QSize pixel : {QSize(640, 600), QSize(840, 400), QSize(1600, 200), QSize(90, 700)}) {
        SCOPED_TRACE(pixel.width());
        ASSERT_EQ(BildExportieren(datei, BildFormat::Png, f.zeichnung(), pixel), "");
        const QImage bild = QImage(datei).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(bild.size(), pixel);
        // Grid lines cross each outermost row and column of pixels.
        const QRect raender[] = {{0, 0, 1, pixel.height()},
                                 {pixel.width() - 1, 0, 1, pixel.height()},
                                 {0, 0, pixel.width(), 1},
                                 {0, pixel.height() - 1, pixel.width(), 1}};
        for (const QRect& r : raender) {
            int farbig = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    farbig += bild.pixel(x, y) != qRgb(255, 255, 255);
            EXPECT_GE(farbig, 2) << "white band at " << r.x() << "," << r.y();
        }
    }
}

TEST(Export, SvgUndPdfSindVektoren) {
    Figur f;
    QTemporaryDir dir;
    const QString svg = dir.filePath("a.svg"), pdf = dir.filePath("a.pdf");
    ASSERT_EQ(BildExportieren(svg, BildFormat::Svg, f.zeichnung(), {}), "");
    ASSERT_EQ(BildExportieren(pdf, BildFormat::Pdf, f.zeichnung(), {}), "");

    const QByteArray s = dateiLesen(svg);
    EXPECT_TRUE(s.startsWith("<?xml") && s.contains("<svg"));
    EXPECT_TRUE(s.contains("<path") || s.contains("<polyline") || s.contains("<line"));
    EXPECT_TRUE(s.contains("<text")) << "texts became pictures";
    EXPECT_TRUE(s.contains("Euler")) << "the legend is missing";
    EXPECT_FALSE(s.contains("<image")) << "a raster picture inside";

    const QByteArray p = dateiLesen(pdf);
    ASSERT_TRUE(p.startsWith("%PDF-"));
    EXPECT_FALSE(p.contains("/Subtype /Image")) << "a raster picture inside";
    const QByteArray inhalt = pdfInhalt(p);
    EXPECT_TRUE(QRegularExpression(" l\\n").match(QString::fromLatin1(inhalt)).hasMatch())
        << "no line segments";
    EXPECT_TRUE(inhalt.contains("BT")) << "no text objects";
    // The page has the picture's size: 320 x 200 pixels at 96 dpi are 240 x 150 points.
    EXPECT_TRUE(QRegularExpression("/MediaBox \\[0 0 240(\\.0*)? 150(\\.0*)?\\]")
                    .match(QString::fromLatin1(p))
                    .hasMatch());
}

// A PDF page the picture's size, or A4 upright or across; on A4 the drawing fills the page
// inside a margin.
TEST(Export, PdfSeiten) {
    Figur f;
    f.a.setze(Kennung::mnuGitter, true);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("a.pdf");
    const struct {
        PdfSeite seite;
        double breite, hoehe; // points
    } faelle[] = {
        {PdfSeite::Bild, 240, 150}, {PdfSeite::A4Hoch, 595, 842}, {PdfSeite::A4Quer, 842, 595}};
    for (const auto& fall : faelle) {
        ASSERT_EQ(BildExportieren(pdf, BildFormat::Pdf, f.zeichnung(), {}, fall.seite), "");
        const QByteArray p = dateiLesen(pdf);
        const auto m = QRegularExpression("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")
                           .match(QString::fromLatin1(p));
        ASSERT_TRUE(m.hasMatch());
        EXPECT_NEAR(m.captured(1).toDouble(), fall.breite, 1);
        EXPECT_NEAR(m.captured(2).toDouble(), fall.hoehe, 1);
        // The drawing's white area and where it starts: the page less 15 mm (42.5 points) each
        // side on A4, the whole page otherwise.
        const QString inhalt = QString::fromLatin1(pdfInhalt(p));
        const auto lage =
            QRegularExpression("0\\.75\\d* 0 0 -0\\.75\\d* ([0-9.]+) [0-9.]+ cm").match(inhalt);
        const auto flaeche =
            QRegularExpression("\\n0 0 ([0-9.]+) ([0-9.]+) re\\nf\\n").match(inhalt);
        ASSERT_TRUE(lage.hasMatch() && flaeche.hasMatch()) << inhalt.left(400).toStdString();
        const double rand = fall.seite == PdfSeite::Bild ? 0 : 42.5;
        EXPECT_NEAR(lage.captured(1).toDouble(), rand, 1);
        EXPECT_NEAR(flaeche.captured(1).toDouble() * 0.75, fall.breite - 2 * rand, 1.5);
        EXPECT_NEAR(flaeche.captured(2).toDouble() * 0.75, fall.hoehe - 2 * rand, 1.5);
        EXPECT_TRUE(inhalt.contains("BT")) << "no text objects";
    }
}

// A failed write names the file and the cause in German and leaves no file behind.
TEST(Export, SchreibfehlerNenntDateiUndGrund) {
    Figur f;
    QTemporaryDir dir;
    const QString datei = dir.filePath("fehlt/a.png");
    const QString text = BildExportieren(datei, BildFormat::Png, f.zeichnung(), QSize(320, 200));
    EXPECT_TRUE(text.contains("„a.png“")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ordner existiert nicht")) << text.toStdString();
    EXPECT_TRUE(BildExportieren(dir.filePath("x.png"), BildFormat::Png, f.zeichnung(), QSize(0, 10))
                    .contains("„x.png“"));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.png")));
}

// A PNG as large as the bounds allow is written, one pixel more is refused with the bounds named.
TEST(Export, PngGrenzen) {
    Figur f;
    QTemporaryDir dir;
    const QString datei = dir.filePath("a.png");
    const struct {
        QSize pixel;
        bool moeglich;
    } faelle[] = {
        {{BILD_MAX_SEITE, 2}, true},
        {{2, BILD_MAX_SEITE}, true},
        {{BILD_MAX_SEITE + 1, 2}, false},
        {{2, BILD_MAX_SEITE + 1}, false},
        {{8000, 8001}, false},
        {{0, 10}, false},
    };
    for (const auto& fall : faelle) {
        const QString text = BildExportieren(datei, BildFormat::Png, f.zeichnung(), fall.pixel);
        EXPECT_EQ(text.isEmpty(), fall.moeglich) << text.toStdString();
        if (!fall.moeglich) {
            EXPECT_TRUE(text.endsWith("(höchstens 32767 je Seite und 64 Millionen Pixel)."))
                << text.toStdString();
        }
    }
}

TEST(Export, SchreibfehlerAufDeutsch) {
    const auto sys = [](int e) { return QString::fromLocal8Bit(std::strerror(e)); };
    const struct {
        QString system;
        const char* grund;
    } faelle[] = {
        {sys(EACCES), "Keine Schreibberechtigung"},
        {sys(EPERM), "Keine Schreibberechtigung"},
        {"Existing file /a/b.ortholux is not writable", "Keine Schreibberechtigung"},
        {sys(ENOSPC), "Auf dem Datenträger ist kein Platz mehr"},
        {sys(ENOENT), "Ordner existiert nicht"},
        {sys(EROFS), "schreibgeschützt"},
        {"Filename refers to a directory", "schon einen Ordner"},
        {"Seltsamer Fehler 42", "(Seltsamer Fehler 42)"},
    };
    for (const auto& fall : faelle) {
        const QString t = SchreibfehlerText("/tmp/ordner/Dreieck.ortholux", fall.system);
        EXPECT_TRUE(t.startsWith("„Dreieck.ortholux“ kann nicht gespeichert werden: "))
            << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8(fall.grund))) << t.toStdString();
    }
}

// A file is replaced whole or not at all: what a failed writer wrote never reaches it, and no
// temporary file stays behind.
TEST(Export, DateiGanzOderGarNicht) {
    QTemporaryDir dir;
    const QString pfad = dateiAnlegen(dir, "a.txt", "alt");
    const auto schreiber = [](bool gelingt) {
        return [gelingt](QIODevice& d) { return d.write("neu, aber halb") == 14 && gelingt; };
    };
    const QString fehler = DateiSchreiben(pfad, schreiber(false));
    EXPECT_EQ(fehler,
              "„a.txt“ kann nicht gespeichert werden: Die Datei ließ sich nicht schreiben.");
    EXPECT_EQ(dateiLesen(pfad), "alt");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    EXPECT_EQ(DateiSchreiben(pfad, schreiber(true)), "");
    EXPECT_EQ(dateiLesen(pfad), "neu, aber halb");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A disk that takes only part of a write: every format reports it, and the old file stays. The
// limit on file size makes the kernel cut writes short as a full disk does.
TEST(Export, KurzesSchreibenWirdBemerkt) {
    Figur f;
    MenueKlick(Kennung::mnuAlles, f.a);
    f.a.setze(Kennung::mnuGitter, true);
    f.a.setze(Kennung::mnuEinheit, true);
    QTemporaryDir dir;
    constexpr rlim_t GRENZE = 8192;
    for (const char* name : {"a.png", "a.svg", "a.pdf"}) {
        const QString pfad = dateiAnlegen(dir, name, "alt");
        struct sigaction alt {};
        struct sigaction ignorieren {};
        ignorieren.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignorieren, &alt);
        rlimit vorher{};
        getrlimit(RLIMIT_FSIZE, &vorher);
        rlimit eng = vorher;
        eng.rlim_cur = GRENZE;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &eng), 0);
        const QString meldung =
            BildExportieren(pfad, *BildFormatAus(pfad), f.zeichnung(), QSize(640, 400));
        setrlimit(RLIMIT_FSIZE, &vorher);
        sigaction(SIGXFSZ, &alt, nullptr);
        EXPECT_TRUE(
            meldung.startsWith(QStringLiteral("„%1“ kann nicht gespeichert werden").arg(name)))
            << name << ": " << meldung.toStdString();
        EXPECT_EQ(dateiLesen(pfad), "alt") << name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << name;
        // Without the limit the same picture is larger than it.
        ASSERT_EQ(BildExportieren(pfad, *BildFormatAus(pfad), f.zeichnung(), QSize(640, 400)), "");
        EXPECT_GT(dateiLesen(pfad).size(), static_cast<qsizetype>(GRENZE)) << name;
        QFile::remove(pfad);
    }
}
