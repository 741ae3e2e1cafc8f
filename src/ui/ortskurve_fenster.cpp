/*
 * Builds the locus window from static tables, then finds every control again by its object name,
 * the Name of an OrtTeil, through option, feld and knopf. BAHNEN gives one radio option per kind
 * of path, and FELDZEILEN gives the number fields under each option; wertIn maps a field to the
 * number it edits in a Bahn, so zeigen writes and lesen reads through the same table. The check
 * list holds the Ortspunktnamen rows first and then the ETC centres, each row keeping its point
 * name under Qt::UserRole. The window only emits gewaehlt or ausgeblendet, and texteSetzen
 * rewrites its texts on a language change.
 */
#include "ui/ortskurve_fenster.h"

#include "core/zahlen.h"
#include "drawing/punktkurven.h"
#include "drawing/zusatzpunkte.h"
#include "pipeline/felder.h"
#include "text/meldungstext.h"
#include "ui/etc_fenster.h"
#include "ui/sprachwechsel.h"
#include "ui/stil.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Index i here is the vertex number stored in Ortswahl::ecke, 0 for A up to 2 for C; the
// constructor builds the button labels from the same index.
constexpr OrtTeil ECKEN[3] = {OrtTeil::optOrtA, OrtTeil::optOrtB, OrtTeil::optOrtC};

struct Bahnwahl {
    Bahnart art;
    OrtTeil option;
    const char* text;
};

// The order of the entries is the order of the options in the window; QT_TRANSLATE_NOOP only marks
// the texts, and tr translates them when the texteSetzen lambda runs.
const Bahnwahl BAHNEN[] = {
    {Bahnart::Umkreis, OrtTeil::optOrtUmkreis, QT_TRANSLATE_NOOP("OrtskurveFenster", "Umkreis")},
    {Bahnart::Kreis, OrtTeil::optOrtKreis, QT_TRANSLATE_NOOP("OrtskurveFenster", "Kreis")},
    {Bahnart::Parallele, OrtTeil::optOrtParallele,
     QT_TRANSLATE_NOOP("OrtskurveFenster", "Parallele zur Gegenseite")},
    {Bahnart::Gerade, OrtTeil::optOrtGerade, QT_TRANSLATE_NOOP("OrtskurveFenster", "Gerade")},
};

// Chooses the Bahn member that a coordinate field belongs to: the M fields give the centre, the P
// fields give the point, and every other field gives the direction; wertIn deals with the radius
// before it asks.
Punkt Bahn::*punktVon(OrtTeil t) {
    switch (t) {
    case OrtTeil::txtOrtMx:
    case OrtTeil::txtOrtMy:
        return &Bahn::mitte;
    case OrtTeil::txtOrtPx:
    case OrtTeil::txtOrtPy:
        return &Bahn::punkt;
    default:
        return &Bahn::richtung;
    }
}

struct Feldzeile {
    OrtTeil teil;
    Bahnart art;
    const char* label; // also the field's name in a message
    const char* start; // the text before any figure had such a path
};

// In the order of the window; the Kreis fields, then the Gerade ones.
const Feldzeile FELDZEILEN[] = {
    {OrtTeil::txtOrtMx, Bahnart::Kreis, QT_TRANSLATE_NOOP("OrtskurveFenster", "Mittelpunkt x"),
     "0"},
    {OrtTeil::txtOrtMy, Bahnart::Kreis, QT_TRANSLATE_NOOP("OrtskurveFenster", "Mittelpunkt y"),
     "0"},
    {OrtTeil::txtOrtRadius, Bahnart::Kreis, QT_TRANSLATE_NOOP("OrtskurveFenster", "Radius"), "1"},
    {OrtTeil::txtOrtPx, Bahnart::Gerade, QT_TRANSLATE_NOOP("OrtskurveFenster", "Punkt x"), "0"},
    {OrtTeil::txtOrtPy, Bahnart::Gerade, QT_TRANSLATE_NOOP("OrtskurveFenster", "Punkt y"), "0"},
    {OrtTeil::txtOrtDx, Bahnart::Gerade, QT_TRANSLATE_NOOP("OrtskurveFenster", "Richtung dx"), "1"},
    {OrtTeil::txtOrtDy, Bahnart::Gerade, QT_TRANSLATE_NOOP("OrtskurveFenster", "Richtung dy"), "0"},
};

// Where a field's number lives in a path.
double& wertIn(Bahn& b, OrtTeil t) {
    // The fields ending in x map to .x and all others to .y; for example, txtOrtDy falls to the
    // default, punktVon returns &Bahn::richtung, and the result is b.richtung.y.
    switch (t) {
    case OrtTeil::txtOrtRadius:
        return b.radius;
    case OrtTeil::txtOrtMx:
    case OrtTeil::txtOrtPx:
    case OrtTeil::txtOrtDx:
        return (b.*punktVon(t)).x;
    default:
        return (b.*punktVon(t)).y;
    }
}

// The search matches the data overview's points by name, as a centre without a number.
EtcZentrum alsZentrum(const std::string& name) {
    // With number 0 and an empty third member, only the name gives EtcSuche anything to match.
    return {0, name.c_str(), ""};
}

} // namespace

OrtskurveFenster::OrtskurveFenster(Meldungen& meldungen, char dezimal, const Ortswahl& wahl,
                                   QWidget* eltern)
    : QWidget(eltern, Qt::Window), meldungen_(meldungen), dezimal_(dezimal) {
    setObjectName(QStringLiteral("frmOrtskurve"));
    // The window deletes itself when closed, so a pointer to it kept elsewhere is no longer valid
    // after close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a window manager there is no close box.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    hintergrund(*this, QColor(0xE0, 0xE0, 0xE0));
    auto* spalte = new QVBoxLayout(this);

    auto* ecken = new QGroupBox(this);
    auto* eckenZeile = new QHBoxLayout(ecken);
    auto* eckenGruppe = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        // The button for vertex i is labelled 'A'+i and named after ECKEN[i], the name that
        // option() later looks it up by.
        auto* opt = new QRadioButton(QString(QChar(u'A' + i)), ecken);
        opt->setObjectName(QString::fromLatin1(Name(ECKEN[i])));
        eckenGruppe->addButton(opt);
        eckenZeile->addWidget(opt);
    }
    eckenZeile->addStretch(1);
    spalte->addWidget(ecken);

    auto* bahn = new QGroupBox(this);
    auto* gitter = new QGridLayout(bahn);
    auto* bahnGruppe = new QButtonGroup(this);
    int zeile = 0;
    // Each widget is paired with its untranslated text so the texteSetzen lambda can translate it
    // again; the push buttons below are added to optionen as well.
    std::vector<std::pair<QAbstractButton*, const char*>> optionen;
    std::vector<std::pair<QLabel*, const char*>> labels;
    for (const Bahnwahl& b : BAHNEN) {
        auto* opt = new QRadioButton(bahn);
        optionen.emplace_back(opt, b.text);
        opt->setObjectName(QString::fromLatin1(Name(b.option)));
        bahnGruppe->addButton(opt);
        // toggled fires for both the option turned off and the one turned on, so the fields are
        // enabled again twice per switch.
        connect(opt, &QRadioButton::toggled, this, &OrtskurveFenster::bahnfelderFreigeben);
        gitter->addWidget(opt, zeile, 0, 1, 5);
        // The fields of a path in the rows below its option, two to a row.
        int feldNr = 0;
        for (const Feldzeile& f : FELDZEILEN) {
            if (f.art != b.art) continue;
            auto* label = new QLabel(bahn);
            labels.emplace_back(label, f.label);
            auto* feld = new QLineEdit(QString::fromLatin1(f.start), bahn);
            feld->setObjectName(QString::fromLatin1(Name(f.teil)));
            // Enter draws, as in the main window's fields.
            connect(feld, &QLineEdit::returnPressed, this, &OrtskurveFenster::cmdOrtZeichnen_Click);
            label->setBuddy(feld);
            // Field k of a path goes to row zeile+1+k/2, with its label in column 1 or 3 and the
            // edit box beside it; for Gerade, k=0..3 land at (zeile+1,1), (zeile+1,3), (zeile+2,1)
            // and (zeile+2,3).
            const int z = zeile + 1 + feldNr / 2, s = 1 + 2 * (feldNr % 2);
            gitter->addWidget(label, z, s);
            gitter->addWidget(feld, z, s + 1);
            ++feldNr;
        }
        // The next option starts below this option's row and its field rows: Umkreis has no
        // fields, so zeile grows by 1, while Kreis with 3 fields grows it by 1+2=3.
        zeile += 1 + (feldNr + 1) / 2;
    }
    // The fields stand indented under their option.
    gitter->setColumnMinimumWidth(0, 2 * fontMetrics().averageCharWidth());
    // Columns 2 and 4 hold the edit boxes and take up the spare width.
    gitter->setColumnStretch(2, 1);
    gitter->setColumnStretch(4, 1);
    spalte->addWidget(bahn);

    auto* punkte = new QGroupBox(this);
    auto* punkteSpalte = new QGridLayout(punkte);
    auto* sucheText = new QLabel(punkte);
    auto* suche = new QLineEdit(punkte);
    suche->setObjectName(QString::fromLatin1(Name(OrtTeil::txtOrtSuche)));
    suche->setClearButtonEnabled(true);
    sucheText->setBuddy(suche);
    punkteSpalte->addWidget(sucheText, 0, 0);
    punkteSpalte->addWidget(suche, 0, 1);
    liste_ = new QListWidget(punkte);
    liste_->setObjectName(QString::fromLatin1(Name(OrtTeil::lstOrt)));
    // Each row with the colour its locus is drawn in.
    const int fleck = fontMetrics().height() * 2 / 3;
    liste_->setIconSize(QSize(fleck, fleck));
    // The point name is stored in UserRole apart from the shown text, because an ETC row shows an
    // identifier plus a name that changes with the language.
    auto eintragen = [this, fleck](const QString& text, const std::string& name) {
        auto* item = new QListWidgetItem(Farbfleck(Punktfarbe(name), fleck), text, liste_);
        item->setData(Qt::UserRole, QString::fromStdString(name));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    };
    // The order matters: filtern and the texteSetzen lambda expect the Ortspunktnamen rows first
    // and the ETC centres in the remaining rows.
    for (const std::string& name : Ortspunktnamen()) eintragen(QString::fromStdString(name), name);
    for (const EtcZentrum& z : EtcZentren())
        eintragen(EtcKennung(z.nummer) + QStringLiteral("  ") + EtcAnzeigename(z),
                  EtcKennung(z.nummer).toStdString());
    liste_->setMinimumHeight(12 * liste_->fontMetrics().height());
    punkteSpalte->addWidget(liste_, 1, 0, 1, 2);
    spalte->addWidget(punkte, 1);

    auto* knoepfe = new QHBoxLayout;
    const std::pair<OrtTeil, const char*> knopfTexte[] = {
        {OrtTeil::cmdOrtKeine, QT_TR_NOOP("Keine Punkte")},
        {OrtTeil::cmdOrtZeichnen, QT_TR_NOOP("Zeichnen")},
        {OrtTeil::cmdOrtAus, QT_TR_NOOP("Ausblenden")},
        {OrtTeil::cmdEndeOrt, QT_TR_NOOP("Ende")}};
    for (const auto& [teil, text] : knopfTexte) {
        auto* k = new QPushButton(this);
        // The push buttons share the retranslation loop through optionen; tr looks up their
        // QT_TR_NOOP texts in this class's context.
        optionen.emplace_back(k, text);
        k->setObjectName(QString::fromLatin1(Name(teil)));
        knoepfe->addWidget(k);
        // The stretch after the first button pushes the other three to the right.
        if (teil == OrtTeil::cmdOrtKeine) knoepfe->addStretch(1);
    }
    spalte->addLayout(knoepfe);

    connect(suche, &QLineEdit::textChanged, this, &OrtskurveFenster::filtern);
    // An empty list unchecks every row.
    connect(knopf(OrtTeil::cmdOrtKeine), &QPushButton::clicked, this, [this] { setzePunkte({}); });
    connect(knopf(OrtTeil::cmdOrtZeichnen), &QPushButton::clicked, this,
            &OrtskurveFenster::cmdOrtZeichnen_Click);
    connect(knopf(OrtTeil::cmdOrtAus), &QPushButton::clicked, this,
            &OrtskurveFenster::cmdOrtAus_Click);
    connect(knopf(OrtTeil::cmdEndeOrt), &QPushButton::clicked, this, &QWidget::close);
    // As the default button, Zeichnen answers Enter pressed anywhere in the window.
    knopf(OrtTeil::cmdOrtZeichnen)->setDefault(true);

    // The index of the first ETC row, computed once after the list is filled; it relies on the
    // list keeping exactly the rows added above.
    const int etcAb = liste_->count() - static_cast<int>(EtcZentren().size());
    texteSetzen(*this, [=] {
        setWindowTitle(tr("Ortskurve"));
        ecken->setTitle(tr("Bewegte Ecke"));
        bahn->setTitle(tr("Bahn der Ecke"));
        punkte->setTitle(tr("Punkte"));
        sucheText->setText(tr("Suche:"));
        suche->setPlaceholderText(tr("Name, Nummer oder Bereich (1-20)"));
        for (const auto& [k, text] : optionen) k->setText(tr(text));
        for (const auto& [l, text] : labels) l->setText(tr(text));
        // The centres' names are those of the language.
        for (size_t i = 0; i < EtcZentren().size(); ++i) {
            const EtcZentrum& z = EtcZentren()[i];
            liste_->item(etcAb + static_cast<int>(i))
                ->setText(EtcKennung(z.nummer) + QStringLiteral("  ") + EtcAnzeigename(z));
        }
    });

    // The controls are filled last, once they all exist, because zeigen finds them by name.
    zeigen(wahl);
}

QRadioButton* OrtskurveFenster::option(OrtTeil t) const {
    return findChild<QRadioButton*>(QString::fromLatin1(Name(t)));
}

QLineEdit* OrtskurveFenster::feld(OrtTeil t) const {
    return findChild<QLineEdit*>(QString::fromLatin1(Name(t)));
}

QPushButton* OrtskurveFenster::knopf(OrtTeil t) const {
    return findChild<QPushButton*>(QString::fromLatin1(Name(t)));
}

void OrtskurveFenster::zeigen(const Ortswahl& wahl) {
    // An ecke outside 0..2 leaves the vertex options as they were, and a path kind missing from
    // BAHNEN leaves the path options as they were.
    if (wahl.ecke >= 0 && wahl.ecke < 3) option(ECKEN[wahl.ecke])->setChecked(true);
    for (const Bahnwahl& b : BAHNEN)
        if (b.art == wahl.bahn.art) option(b.option)->setChecked(true);
    // A copy, because wertIn needs a Bahn it can change.
    Bahn bahn = wahl.bahn;
    for (const Feldzeile& f : FELDZEILEN)
        if (f.art == wahl.bahn.art)
            feldSchreiben(feld(f.teil),
                          QString::fromStdString(ZahlText(wertIn(bahn, f.teil), dezimal_)));
    setzePunkte(wahl.punkte);
    // Ausblenden is enabled only while the figure's locus is switched on.
    knopf(OrtTeil::cmdOrtAus)->setEnabled(wahl.an);
    // Called directly because setChecked emits toggled only when the state actually changes.
    bahnfelderFreigeben();
}

std::optional<Ortswahl> OrtskurveFenster::lesen() {
    // If no option is checked, w.ecke and w.bahn.art keep Ortswahl's defaults.
    Ortswahl w;
    w.an = true;
    for (int i = 0; i < 3; ++i)
        if (option(ECKEN[i])->isChecked()) w.ecke = i;
    for (const Bahnwahl& b : BAHNEN)
        if (option(b.option)->isChecked()) w.bahn.art = b.art;
    // Only the chosen path's numbers: a figure keeps no values that draw nothing.
    for (const Feldzeile& f : FELDZEILEN) {
        if (f.art != w.bahn.art) continue;
        QLineEdit* fe = feld(f.teil);
        std::string text = fe->text().toStdString();
        // Fields are checked in table order; the first unreadable one stops the reading, takes the
        // focus and is named in the message by its translated label.
        if (!Lesbar(text)) {
            meldungen_.zeigen(MeldungsText(MeldungKeineZahl(text, tr(f.label).toStdString())));
            fe->setFocus();
            return std::nullopt;
        }
        // The comma repaired, as the main window's fields show it.
        KommaPunkt(text);
        wertIn(w.bahn, f.teil) = ZahlLesen(text);
    }
    w.punkte = punkte();
    return w;
}

void OrtskurveFenster::cmdOrtZeichnen_Click() {
    if (const std::optional<Ortswahl> w = lesen()) emit gewaehlt(*w);
}

void OrtskurveFenster::cmdOrtAus_Click() {
    emit ausgeblendet();
}

std::vector<std::string> OrtskurveFenster::punkte() const {
    std::vector<std::string> namen;
    for (int i = 0; i < liste_->count(); ++i)
        if (liste_->item(i)->checkState() == Qt::Checked)
            namen.push_back(liste_->item(i)->data(Qt::UserRole).toString().toStdString());
    return namen;
}

void OrtskurveFenster::setzePunkte(const std::vector<std::string>& namen) {
    for (int i = 0; i < liste_->count(); ++i) {
        QListWidgetItem* item = liste_->item(i);
        const std::string name = item->data(Qt::UserRole).toString().toStdString();
        const bool an = std::find(namen.begin(), namen.end(), name) != namen.end();
        const Qt::CheckState soll = an ? Qt::Checked : Qt::Unchecked;
        // Only rows whose state differs are touched; names not in the list are ignored, and
        // duplicates in namen have no extra effect.
        if (item->checkState() != soll) item->setCheckState(soll);
    }
}

void OrtskurveFenster::bahnfelderFreigeben() {
    for (const Feldzeile& f : FELDZEILEN)
        for (const Bahnwahl& b : BAHNEN)
            if (b.art == f.art) feld(f.teil)->setEnabled(option(b.option)->isChecked());
}

void OrtskurveFenster::filtern() {
    const EtcSuche suche(feld(OrtTeil::txtOrtSuche)->text());
    const std::vector<std::string> namen = Ortspunktnamen();
    for (int i = 0; i < liste_->count(); ++i) {
        // Rows past the Ortspunktnamen count are ETC centres at index i minus that count; with 5
        // names, row 7 is EtcZentren()[2]. Ortspunktnamen is read again here and must have the
        // size the list was filled with.
        const bool etc = i >= static_cast<int>(namen.size());
        const bool passt = etc ? suche.passt(EtcZentren()[static_cast<size_t>(i) - namen.size()])
                               : suche.passt(alsZentrum(namen[static_cast<size_t>(i)]));
        liste_->item(i)->setHidden(!passt);
    }
}
