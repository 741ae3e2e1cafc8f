/*
 * Prints through Qt in one of two ways: the main window rendered to fit one landscape page, or a
 * text in a fixed-pitch font over as many portrait pages as it needs. Both follow the same steps.
 * beginnen obtains a printer from the DruckerQuelle, sets A4 and the orientation, and begins a
 * painter on it. The caller then paints, and beenden ends the painter, which submits the job. If
 * any step fails, melden shows one message made of the common opening, the reason and the export
 * hint passed down as ausweg, and the function returns false.
 */
#include "ui/druck.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>
#include <QWidget>

DruckerQuelle standardDrucker() {
    // The default printer is looked up each time the returned function runs. It yields null when
    // the system names no default.
    return []() -> std::unique_ptr<QPrinter> {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return nullptr;
        return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    };
}

namespace {

// Translates at run time; the QT_TRANSLATE_NOOP markers only register the texts under the context
// "Druck".
QString text(const char* quelle) {
    return QCoreApplication::translate("Druck", quelle);
}

const char* const AUSWEG_BILD = QT_TRANSLATE_NOOP(
    "Druck", "Sie können die Zeichnung stattdessen über „Datei“ → „Bild exportieren…“ als PDF "
             "speichern.");
const char* const AUSWEG_DATEN = QT_TRANSLATE_NOOP(
    "Druck", "Sie können die Datenübersicht stattdessen im Hauptfenster über „Datei“ → "
             "„Datenübersicht exportieren…“ als Text oder CSV speichern.");

QString druckerName(const QPrinter& drucker) {
    return drucker.printerName().isEmpty()
               ? text(QT_TRANSLATE_NOOP("Druck", "Der Drucker"))
               : text(QT_TRANSLATE_NOOP("Druck", "Der Drucker „%1“")).arg(drucker.printerName());
}

// One message for the whole attempt: the first cause is the one that matters, the steps after it
// cannot succeed.
void melden(Meldungen& meldungen, const QString& grund, const char* ausweg) {
    const QString satz = QStringLiteral("%1 %2 %3").arg(text(MELDUNG_DRUCK), grund, text(ausweg));
    meldungen.zeigen(satz.toStdString());
}

// The printer on A4 in the given orientation, and a painter begun on it; else the message.
std::unique_ptr<QPrinter> beginnen(const DruckerQuelle& quelle, QPageLayout::Orientation lage,
                                   QPainter& maler, Meldungen& meldungen, const char* ausweg) {
    // An empty std::function is treated the same as a source that returns null: no printer.
    std::unique_ptr<QPrinter> drucker = quelle ? quelle() : nullptr;
    if (!drucker) {
        melden(meldungen, text(QT_TRANSLATE_NOOP("Druck", "Es ist kein Drucker eingerichtet.")),
               ausweg);
        return nullptr;
    }
    // A printer without A4 still prints: the content is scaled to its page.
    drucker->setPageSize(QPageSize(QPageSize::A4));
    drucker->setPageOrientation(lage);
    // An invalid printer and a painter that will not begin give the same "not ready" message,
    // naming the printer when it has a name.
    if (!drucker->isValid() || !maler.begin(drucker.get())) {
        melden(meldungen,
               text(QT_TRANSLATE_NOOP("Druck", "%1 ist nicht bereit.")).arg(druckerName(*drucker)),
               ausweg);
        return nullptr;
    }
    return drucker;
}

bool beenden(QPainter& maler, const QPrinter& drucker, Meldungen& meldungen, const char* ausweg) {
    // Ending the painter finishes the last page and hands the job over; false means the printer
    // did not take it.
    if (maler.end()) return true;
    melden(meldungen,
           text(QT_TRANSLATE_NOOP("Druck", "%1 hat den Druckauftrag nicht angenommen."))
               .arg(druckerName(drucker)),
           ausweg);
    return false;
}

} // namespace

bool Druck(QWidget& fenster, const DruckerQuelle& quelle, Meldungen& meldungen) {
    QPainter maler;
    const std::unique_ptr<QPrinter> drucker =
        beginnen(quelle, QPageLayout::Landscape, maler, meldungen, AUSWEG_BILD);
    if (!drucker) return false;
    // Painted as vectors at the printer's resolution, scaled to fit the page.
    const QRectF seite = drucker->pageLayout().paintRectPixels(drucker->resolution());
    const QSize groesse = fenster.size();
    // Taking the smaller ratio keeps the aspect ratio. For example, a page of 9000x6000 and a
    // window of 1000x800 give min(9, 7.5) = 7.5, so the height fits and the width is left with
    // spare room.
    const double faktor =
        std::min(seite.width() / groesse.width(), seite.height() / groesse.height());
    maler.scale(faktor, faktor);
    // Drawn from the painter's origin, over the whole widget including its children, through the
    // scaled painter.
    fenster.render(&maler, QPoint(), QRegion(), QWidget::DrawChildren);
    return beenden(maler, *drucker, meldungen, AUSWEG_BILD);
}

bool DruckProg(const QString& text, const DruckerQuelle& quelle, Meldungen& meldungen) {
    QPainter maler;
    const std::unique_ptr<QPrinter> drucker =
        beginnen(quelle, QPageLayout::Portrait, maler, meldungen, AUSWEG_DATEN);
    if (!drucker) return false;
    QFont schrift = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    schrift.setPointSizeF(8);
    maler.setFont(schrift);
    const QRectF seite = drucker->pageLayout().paintRectPixels(drucker->resolution());
    const double zeile = maler.fontMetrics().lineSpacing();
    // The first baseline is one line down, because drawText places the text's baseline at y.
    double y = zeile;
    // Lines are split only at '\n'; a line wider than the page is not wrapped.
    for (const QString& z : text.split(QLatin1Char('\n'))) {
        // The check runs before each line is drawn: once a baseline would fall below the page, a
        // new page starts with y back at the first baseline.
        if (y > seite.height()) {
            drucker->newPage();
            y = zeile;
        }
        maler.drawText(QPointF(0, y), z);
        y += zeile;
    }
    return beenden(maler, *drucker, meldungen, AUSWEG_DATEN);
}
