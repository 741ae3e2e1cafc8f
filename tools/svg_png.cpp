// Build-time helper: renders an SVG into square PNGs, so the icon's bitmaps come from its one
// drawing instead of committed binaries. Not installed.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: svg_png EINGABE.svg GROESSE AUSGABE.png\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "svg_png: kein lesbares SVG: %s\n", argv[1]);
        return 1;
    }
    const int groesse = std::atoi(argv[2]);
    if (groesse < 1 || groesse > 4096) {
        std::fprintf(stderr, "svg_png: ungültige Größe: %s\n", argv[2]);
        return 2;
    }
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    {
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        svg.render(&maler);
    }
    if (!bild.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "svg_png: kann nicht schreiben: %s\n", argv[3]);
        return 1;
    }
    return 0;
}
