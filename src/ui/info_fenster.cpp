/*
 * Builds the two information dialogs: a notes window showing an RTF document and an author window
 * painting three fixed lines. hinweisePfad picks the notes file. For a language other than German
 * it tries the language-specific file first, then the plain one, each beside the program folder
 * and under ../share/ortholux/. Both dialogs place their children by relative places on every
 * resize, so the layout follows the dialog's size.
 */
#include "ui/info_fenster.h"

#include "ortholux_version.h"
#include "text/rtfleser.h"
#include "ui/stil.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextOption>
#include <QTextDocument>

QString hinweisePfad(const QString& programmOrdner, Sprache sprache) {
    const QDir ordner(programmOrdner);
    QStringList namen{QStringLiteral("Ortholux.rtf")};
    // Example: for a language whose code is xx the candidates become Ortholux_xx.rtf, then
    // Ortholux.rtf.
    if (sprache != Sprache::Deutsch)
        namen.prepend(
            QStringLiteral("Ortholux_%1.rtf").arg(QString::fromLatin1(SpracheKuerzel(sprache))));
    for (const QString& name : namen)
        for (const QString& relativ : {name, QStringLiteral("../share/ortholux/") + name}) {
            const QString pfad = QDir::cleanPath(ordner.filePath(relativ));
            if (QFileInfo::exists(pfad)) return pfad;
        }
    // When no candidate exists, the bare name of the first one is returned, so the caller always
    // gets a path.
    return namen.front();
}

HinweiseFenster::HinweiseFenster(const QString& pfad, QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("frmHinweise"));
    setWindowTitle(tr("Hinweise"));
    hintergrund(*this, QColor(255, 192, 255));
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
    // Opens the view at the top of the loaded document rather than where loading left the cursor.
    rtfHinweise_->moveCursor(QTextCursor::Start);
    cmdOK_ = new QPushButton(tr("Ok"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setFont(schrift(9.75));
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
    // The dialog's size and centred place come from HINWEISE_SCHIRM, before any resize event lays
    // out its children.
    mittigAufDemSchirm(*this, HINWEISE_SCHIRM);
}

void HinweiseFenster::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    platzieren(*cmdOK_, HINWEISE_OK, width(), height());
    platzieren(*rtfHinweise_, HINWEISE_TEXT, width(), height());
}

const char* const AutorFenster::ZEILE1 = "ORTHOLUX";
// Only marked here; the text is translated in paintEvent, where every line passes through tr.
const char* const AutorFenster::ZEILE2 =
    QT_TRANSLATE_NOOP("AutorFenster", "© die Ortholux-Entwickler");
// ORTHOLUX_VERSION must be a string literal for this concatenation to compile.
const char* const AutorFenster::ZEILE3 = "Version " ORTHOLUX_VERSION;

AutorFenster::AutorFenster(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("frmAutor"));
    setWindowTitle(tr("Autor"));
    hintergrund(*this, QColor(128, 128, 255));
    cmdRaus_ = new QPushButton(tr("OK"), this);
    cmdRaus_->setObjectName(QStringLiteral("cmdRaus"));
    cmdRaus_->setFont(schrift(13.5));
    QPalette p = cmdRaus_->palette();
    p.setColor(QPalette::Button, Qt::white);
    cmdRaus_->setPalette(p);
    connect(cmdRaus_, &QPushButton::clicked, this, &QDialog::accept);
    mittigAufDemSchirm(*this, AUTOR_SCHIRM);
}

void AutorFenster::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    platzieren(*cmdRaus_, AUTOR_OK, width(), height());
}

void AutorFenster::paintEvent(QPaintEvent* ereignis) {
    QDialog::paintEvent(ereignis);
    QPainter maler(this);
    maler.setPen(Qt::black);
    // Text positions are the top-left corners of the texts, in pixels, each line below where the
    // one before left the cursor; the painter wants the baseline, hence the ascent.
    const char* const zeilen[3] = {ZEILE1, ZEILE2, ZEILE3};
    // Example: a first line with abstand 0.5 at 12 points gets its top at 6; if it is 15 pixels
    // high, a second line with abstand 1 at 10 points gets its top at 6 + 15 + 10 = 31.
    double y = 0, vorige = 0;
    for (int i = 0; i < 3; ++i) {
        const TextPlatz& platz = AUTOR_ZEILEN[i];
        const QFont f = schrift(platz.punkte);
        maler.setFont(f);
        const QFontMetrics m(f);
        y = y + vorige + platz.abstand * f.pointSizeF();
        // The left edge is a fraction of the dialog's width, so the text moves with a resize.
        maler.drawText(QPointF(platz.links * width(), y + m.ascent()), tr(zeilen[i]));
        vorige = m.height();
    }
}
