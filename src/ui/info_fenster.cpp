#include "ui/info_fenster.h"

#include "ortholux_version.h"
#include "text/rtfleser.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextOption>
#include <QTextDocument>

namespace {

void mittigAufDemSchirm(QWidget* w, double anteil) {
    if (QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect r = schirm->geometry();
        const int b = static_cast<int>(anteil * r.width()),
                  h = static_cast<int>(anteil * r.height());
        w->resize(b, h);
        w->move(r.x() + (r.width() - b) / 2, r.y() + (r.height() - h) / 2);
    }
}

QFont fett(double punkte) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkte);
    f.setBold(true);
    return f;
}

void hintergrund(QWidget* w, QColor farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

QString hinweisePfad(const QString& programmOrdner) {
    const QDir ordner(programmOrdner);
    for (const char* relativ : {"Ortholux.rtf", "../share/ortholux/Ortholux.rtf"}) {
        const QString pfad = QDir::cleanPath(ordner.filePath(QString::fromLatin1(relativ)));
        if (QFileInfo::exists(pfad)) return pfad;
    }
    return QStringLiteral("Ortholux.rtf");
}

HinweiseFenster::HinweiseFenster(const QString& pfad, QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("frmHinweise"));
    setWindowTitle(QStringLiteral("Hinweise"));
    hintergrund(this, QColor(255, 192, 255));
    rtfHinweise_ = new QTextBrowser(this);
    rtfHinweise_->setObjectName(QStringLiteral("rtfHinweise"));
    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    rtfHinweise_->document()->setDefaultFont(arial);
    // Bullets use a tab to their hanging indent; the default stop of 80 pixels is far too wide.
    QTextOption option = rtfHinweise_->document()->defaultTextOption();
    option.setTabStopDistance(18);
    rtfHinweise_->document()->setDefaultTextOption(option);
    // A missing or unreadable document leaves the view empty, without a message.
    rtfDateiLaden(pfad, *rtfHinweise_->document());
    rtfHinweise_->moveCursor(QTextCursor::Start);
    cmdOK_ = new QPushButton(QStringLiteral("Ok"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setFont(fett(9.75));
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
    mittigAufDemSchirm(this, 0.7);
}

void HinweiseFenster::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    const double B = width(), H = height();
    const double kb = 0.1 * B, kh = 0.05 * H;
    cmdOK_->setGeometry(qRound((B - kb) / 2), qRound(H - 1.1 * kh), qRound(kb), qRound(kh));
    const double vb = 0.98 * B;
    rtfHinweise_->setGeometry(qRound((B - vb) / 2), qRound(0.02 * H), qRound(vb), qRound(0.92 * H));
}

const char* const AutorFenster::ZEILE1 = "ORTHOLUX";
const char* const AutorFenster::ZEILE2 = "© die Ortholux-Entwickler";
const char* const AutorFenster::ZEILE3 = "Version " ORTHOLUX_VERSION;

AutorFenster::AutorFenster(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("frmAutor"));
    setWindowTitle(QStringLiteral("Autor"));
    hintergrund(this, QColor(128, 128, 255));
    cmdRaus_ = new QPushButton(QStringLiteral("OK"), this);
    cmdRaus_->setObjectName(QStringLiteral("cmdRaus"));
    cmdRaus_->setFont(fett(13.5));
    QPalette p = cmdRaus_->palette();
    p.setColor(QPalette::Button, Qt::white);
    cmdRaus_->setPalette(p);
    connect(cmdRaus_, &QPushButton::clicked, this, &QDialog::accept);
    mittigAufDemSchirm(this, 0.25);
}

void AutorFenster::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    const double B = width(), H = height();
    const double kb = 0.4 * B, kh = 0.2 * H;
    cmdRaus_->setGeometry(qRound((B - kb) / 2), qRound(H - 1.2 * kh), qRound(kb), qRound(kh));
}

void AutorFenster::paintEvent(QPaintEvent* ereignis) {
    QDialog::paintEvent(ereignis);
    QPainter maler(this);
    maler.setPen(Qt::black);
    // Text positions are the top-left corners of the texts, in pixels; the painter wants the
    // baseline, hence the ascent.
    QFont gross = fett(18);
    maler.setFont(gross);
    const QFontMetrics m1(gross);
    const double y1 = 2 * gross.pointSizeF();
    maler.drawText(QPointF(0.2 * width(), y1 + m1.ascent()), QString::fromUtf8(ZEILE1));
    QFont klein = fett(12);
    maler.setFont(klein);
    const QFontMetrics m2(klein);
    const double y2 = y1 + m1.height() + klein.pointSizeF();
    maler.drawText(QPointF(0.15 * width(), y2 + m2.ascent()), QString::fromUtf8(ZEILE2));
    QFont version = fett(10);
    maler.setFont(version);
    const double y3 = y2 + m2.height() + 0.5 * version.pointSizeF();
    maler.drawText(QPointF(0.15 * width(), y3 + QFontMetrics(version).ascent()),
                   QString::fromUtf8(ZEILE3));
}
