/*
 * A dialog that shows the zoom factor as text with the given decimal mark. OK parses it with
 * ZoomAusText and either keeps the new factor and accepts, or shows the Zoomfaktor message and
 * leaves zoom_ unchanged.
 */
#include "ui/zoom_fenster.h"

#include "core/zustand.h"
#include "text/meldungstext.h"

#include <cstdio>
#include <string>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The factor is held in single precision: its general form has 7 significant digits.
std::string einfachText(float z, char dezimal) {
    char puffer[32];
    // %.7G drops trailing zeros and hides the float's binary error: 0.1f, stored as 0.1000000015,
    // shows as 0.1.
    std::snprintf(puffer, sizeof puffer, "%.7G", static_cast<double>(z));
    std::string t = puffer;
    for (char& c : t)
        if (c == '.') c = dezimal;
    return t;
}

} // namespace

ZoomFenster::ZoomFenster(float zoom, char dezimal, Meldungen& meldungen, QWidget* eltern)
    : QDialog(eltern), zoom_(zoom), meldungen_(meldungen) {
    setObjectName(QStringLiteral("frmZoom"));
    setWindowTitle(tr("Zeichnung"));
    auto* gitter = new QGridLayout(this);
    gitter->addWidget(new QLabel(tr("Zoomfaktor"), this), 0, 0);
    txtZoom_ = new QLineEdit(QString::fromStdString(einfachText(zoom, dezimal)), this);
    txtZoom_->setObjectName(QStringLiteral("txtZoom"));
    gitter->addWidget(txtZoom_, 0, 1);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdZoomOK"));
    ok->setDefault(true);
    gitter->addWidget(ok, 1, 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, &ZoomFenster::cmdZoomOK_Click);
}

void ZoomFenster::cmdZoomOK_Click() {
    std::string text = txtZoom_->text().toStdString();
    const std::optional<float> z = ZoomAusText(text);
    // The field takes the text back before either outcome, so a refused entry stays visible beside
    // the message.
    txtZoom_->setText(QString::fromStdString(text));
    if (!z) return meldungen_.zeigen(MeldungsText(MeldungZoomfaktor()));
    zoom_ = *z;
    accept();
}
