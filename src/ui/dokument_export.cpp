/*
 * Implements the export part of DokumentSteuerung and the two modal dialogs it uses, one for the
 * PNG pixel size and one for the PDF page. bildExportieren asks for a file, takes the format from
 * its name and asks for a page or a size when needed. It then hands the current Zeichnung to
 * BildExportieren. datenExportieren writes the data overview as text or CSV. Set window hooks in
 * fensterHaken answer these questions in place of the dialogs. Failures end as a message through
 * fehler, while cancelling any question stops silently.
 */
#include "ui/dokument_steuerung.h"

#include "drawing/datei.h"
#include "drawing/export.h"
#include "drawing/grenzen.h"
#include "text/datentext.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

std::optional<QSize> PngGroesseWaehlen(QSize einfach, QWidget* eltern) {
    // The dialog lives on the stack and owns every widget created with it as parent; their states
    // are read after exec, before all are destroyed on return.
    QDialog dialog(eltern);
    dialog.setWindowTitle(DokumentSteuerung::tr("PNG-Bild"));
    auto* gitter = new QGridLayout(&dialog);
    auto text = [](const QString& art, QSize s) {
        return DokumentSteuerung::tr("%1 (%2 × %3 Pixel)").arg(art).arg(s.width()).arg(s.height());
    };
    auto* einmal = new QRadioButton(text(QStringLiteral("1×"), einfach), &dialog);
    auto* zweimal = new QRadioButton(
        text(DokumentSteuerung::tr("2× – scharf auf Arbeitsblättern und Beamern"), einfach * 2),
        &dialog);
    auto* eigene = new QRadioButton(DokumentSteuerung::tr("Eigene Größe:"), &dialog);
    // 2× is preselected, so accepting at once exports at twice the 1× size.
    zweimal->setChecked(true);
    auto* breite = new QSpinBox(&dialog);
    auto* hoehe = new QSpinBox(&dialog);
    for (QSpinBox* s : {breite, hoehe}) {
        // The custom size is bounded to 1..BILD_MAX_SEITE per side; setValue clamps the 2×
        // starting values into that range.
        s->setRange(1, BILD_MAX_SEITE);
        s->setSuffix(DokumentSteuerung::tr(" Pixel"));
        s->setEnabled(false);
        // The spin boxes are enabled only while "Eigene Größe" is checked.
        QObject::connect(eigene, &QRadioButton::toggled, s, &QWidget::setEnabled);
    }
    breite->setValue(einfach.width() * 2);
    hoehe->setValue(einfach.height() * 2);
    gitter->addWidget(einmal, 0, 0, 1, 4);
    gitter->addWidget(zweimal, 1, 0, 1, 4);
    gitter->addWidget(eigene, 2, 0);
    gitter->addWidget(breite, 2, 1);
    gitter->addWidget(new QLabel(QStringLiteral("×"), &dialog), 2, 2);
    gitter->addWidget(hoehe, 2, 3);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(DokumentSteuerung::tr("Abbrechen"));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    gitter->addWidget(knoepfe, 3, 0, 1, 4);
    // Abbrechen, Escape or closing the dialog all reject it and give nullopt.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    if (einmal->isChecked()) return einfach;
    if (zweimal->isChecked()) return einfach * 2;
    return QSize(breite->value(), hoehe->value());
}

std::optional<PdfSeite> PdfSeiteWaehlen(QSizeF bildMm, QWidget* eltern) {
    QDialog dialog(eltern);
    dialog.setWindowTitle(DokumentSteuerung::tr("PDF-Seite"));
    auto* spalte = new QVBoxLayout(&dialog);
    // The order of this array is the order of the buttons, and the first entry, A4 across, is
    // preselected.
    const std::pair<PdfSeite, QString> seiten[] = {
        {PdfSeite::A4Quer, DokumentSteuerung::tr("A4 quer, die Zeichnung mit Rand eingepasst")},
        {PdfSeite::A4Hoch, DokumentSteuerung::tr("A4 hoch, die Zeichnung mit Rand eingepasst")},
        {PdfSeite::Bild, DokumentSteuerung::tr("So groß wie das Bild (%1 × %2 mm)")
                             .arg(std::lround(bildMm.width()))
                             .arg(std::lround(bildMm.height()))},
    };
    std::vector<std::pair<QRadioButton*, PdfSeite>> knoepfe;
    for (const auto& [seite, text] : seiten) {
        auto* k = new QRadioButton(text, &dialog);
        spalte->addWidget(k);
        knoepfe.emplace_back(k, seite);
    }
    knoepfe.front().first->setChecked(true);
    auto* leiste = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    leiste->button(QDialogButtonBox::Cancel)->setText(DokumentSteuerung::tr("Abbrechen"));
    QObject::connect(leiste, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(leiste, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    spalte->addWidget(leiste);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    for (const auto& [k, seite] : knoepfe)
        if (k->isChecked()) return seite;
    // Reached only if no button is checked, which the preselection and the mutually exclusive
    // radio buttons leave no way to do.
    return std::nullopt;
}

std::optional<PdfSeite> DokumentSteuerung::pdfSeiteFragen(QSizeF bildMm) {
    // A set pdfSeite hook answers without showing the dialog; the same holds for pngGroesse below.
    if (f_.fensterHaken().pdfSeite) return f_.fensterHaken().pdfSeite();
    return PdfSeiteWaehlen(bildMm, &w_);
}

std::optional<QSize> DokumentSteuerung::pngGroesseFragen(QSize einfach) {
    if (f_.fensterHaken().pngGroesse) return f_.fensterHaken().pngGroesse(einfach);
    return PngGroesseWaehlen(einfach, &w_);
}

// Beside the document, named as it is; else in the documents folder.
QString DokumentSteuerung::exportVorschlag(const QString& endung) const {
    // The export sits beside the document and has the document's name: for a document /tmp/x/a.b
    // plus ENDUNG and ".png", it yields /tmp/x/a.b.png, because completeBaseName drops only the
    // last suffix.
    if (!pfad_.isEmpty()) {
        const QFileInfo i(pfad_);
        return i.dir().filePath(i.completeBaseName() + endung);
    }
    // Without a document path, tr gives the default name in the current language.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(tr("Dreieck") + endung);
}

void DokumentSteuerung::bildExportieren() {
    const QString datei = dateiFragen(Dateiwahl::Bild, exportVorschlag(QStringLiteral(".png")));
    if (datei.isEmpty()) return;
    // The format comes from the name's ending; an unknown one is refused with a message naming the
    // file, before any question.
    const std::optional<BildFormat> format = BildFormatAus(datei);
    if (!format) {
        fehler(tr("„%1“ kann nicht exportiert werden: Bilder werden als .png, .svg oder .pdf "
                  "gespeichert.")
                   .arg(QFileInfo(datei).fileName()));
        return;
    }
    const Ansicht& v = ansicht_;
    // SVG keeps this size: the picture's own device pixels, the width cut to int.
    QSize pixel(static_cast<int>(v.BildBreite), v.BildHoehe);
    PdfSeite seite = PdfSeite::Bild;
    if (*format == BildFormat::Pdf) {
        // A picture pixel is written as a pixel at 96 dpi.
        const std::optional<PdfSeite> wahl =
            pdfSeiteFragen(QSizeF(v.BildBreite, v.BildHoehe) * (25.4 / 96));
        // Cancelling the page question cancels the whole export.
        if (!wahl) return;
        seite = *wahl;
    }
    if (*format == BildFormat::Png) {
        // 1x is the picture as laid out on the screen, whatever its pixel density.
        const QSize einfach(
            std::max(1, static_cast<int>(std::lround(v.BildBreite / v.Pixeldichte))),
            std::max(1, static_cast<int>(std::lround(v.BildHoehe / v.Pixeldichte))));
        const std::optional<QSize> groesse = pngGroesseFragen(einfach);
        if (!groesse) return;
        pixel = *groesse;
    }
    // An empty string from BildExportieren means success; anything else is the message shown.
    const QString f = BildExportieren(datei, *format, f_.zeichnung(), pixel, seite);
    if (!f.isEmpty()) fehler(f);
}

void DokumentSteuerung::datenExportieren() {
    const QString datei = dateiFragen(Dateiwahl::Daten, exportVorschlag(QStringLiteral(".txt")));
    if (datei.isEmpty()) return;
    // Only a .csv ending, in any letter case, chooses CSV; every other name gets the plain data
    // text.
    const bool csv = datei.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    // Whether mnuHofRP is selected in the figure sets the hofRP flag for both forms.
    const bool hofRP = f_.figur().auswahl.ist(Kennung::mnuHofRP);
    // A file for the user's spreadsheet: the German form, opened by a double click.
    const std::string text =
        csv ? DatenCsv(f_.zustand(), hofRP, CsvForm::Tabelle) : DatenText(f_.zustand(), hofRP);
    const QString f = DateiSchreiben(datei, [&](QIODevice& aus) {
        // The writer reports success only when every byte was written, so a short write returns
        // false to DateiSchreiben.
        return aus.write(text.data(), static_cast<qint64>(text.size())) ==
               static_cast<qint64>(text.size());
    });
    if (!f.isEmpty()) fehler(f);
}
