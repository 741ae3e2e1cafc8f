#include "ui/druck.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>
#include <QWidget>

DruckerQuelle standardDrucker() {
    return []() -> std::unique_ptr<QPrinter> {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return nullptr;
        return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    };
}

namespace {

class Schritte {
  public:
    explicit Schritte(Meldungen& m) : m_(m) {}
    // A failed step is reported and the next one still runs.
    void operator()(bool gelungen) {
        if (!gelungen) m_.zeigen(MELDUNG_DRUCK);
    }

  private:
    Meldungen& m_;
};

} // namespace

void Druck(QWidget& fenster, const DruckerQuelle& quelle, Meldungen& meldungen) {
    Schritte schritt(meldungen);
    std::unique_ptr<QPrinter> drucker = quelle ? quelle() : nullptr;
    schritt(drucker && drucker->setPageSize(QPageSize(QPageSize::A4)));
    schritt(drucker && drucker->setPageOrientation(QPageLayout::Landscape));

    QWidget* inhalt = &fenster;
    QPainter maler;
    if (!drucker || !maler.begin(drucker.get())) {
        schritt(false);
        return;
    }
    // Painted as vectors at the printer's resolution, scaled to fit the page.
    const QRectF seite = drucker->pageLayout().paintRectPixels(drucker->resolution());
    const QSize groesse = inhalt->size();
    const double faktor =
        std::min(seite.width() / groesse.width(), seite.height() / groesse.height());
    maler.scale(faktor, faktor);
    inhalt->render(&maler, QPoint(), QRegion(), QWidget::DrawChildren);
    schritt(maler.end());
}

void DruckProg(const QString& text, const DruckerQuelle& quelle, Meldungen& meldungen) {
    Schritte schritt(meldungen);
    std::unique_ptr<QPrinter> drucker = quelle ? quelle() : nullptr;
    schritt(drucker && drucker->setPageSize(QPageSize(QPageSize::A4)));
    schritt(drucker && drucker->setPageOrientation(QPageLayout::Portrait));
    QFont schrift = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    schrift.setPointSizeF(8);
    schritt(drucker != nullptr);

    QPainter maler;
    const bool begonnen = drucker && maler.begin(drucker.get());
    if (begonnen) {
        maler.setFont(schrift);
        const QRectF seite = drucker->pageLayout().paintRectPixels(drucker->resolution());
        const double zeile = maler.fontMetrics().lineSpacing();
        double y = zeile;
        for (const QString& z : text.split(QLatin1Char('\n'))) {
            if (y > seite.height()) {
                drucker->newPage();
                y = zeile;
            }
            maler.drawText(QPointF(0, y), z);
            y += zeile;
        }
    }
    schritt(begonnen);
    schritt(begonnen && maler.end());
}
