/*
 * Builds the trace window: a two-column table with one row per Spurpunktnamen entry, fixed at
 * construction in namen_, with the check box and colour spot in the first column and the display
 * name in the second. Row i always stands for namen_[i], so namen, setzeNamen, zeile and filtern
 * all work by index. setzt_ marks check changes made by code, so namenGeaendert is emitted only
 * for the user's clicks and for Keine Spur. The search hides rows through SpurSuchePasst.
 */
#include "ui/spur_fenster.h"

#include "drawing/punktkurven.h"
#include "drawing/zusatzpunkte.h"
#include "etc/etc.h"
#include "text/meldungstext.h"
#include "ui/etc_fenster.h"
#include "ui/spuren.h"
#include "ui/sprachwechsel.h"
#include "ui/stil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace {

enum Spalte { PUNKT, NAME, SPALTEN };

QString vergleichbar(const QString& t) {
    // Lower case with blanks and hyphens removed, so "Feuerbach-Punkt" and "feuerbach punkt" both
    // become "feuerbachpunkt".
    QString s = t.toLower();
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('-'));
    return s;
}

// The encyclopedia's row of "X(n)"; nullptr for another name.
const EtcZentrum* zentrum(const std::string& name) {
    // A linear search over all centres, comparing the name with each identifier's text.
    for (const EtcZentrum& z : EtcZentren())
        if (name == EtcKennung(z.nummer).toStdString()) return &z;
    return nullptr;
}

QString anzeigename(const std::string& name) {
    // ETC rows show the encyclopedia's name; all other names go through PunktText and KernText.
    if (const EtcZentrum* z = zentrum(name)) return EtcAnzeigename(*z);
    // The names are written for sentences; a list row begins with a capital.
    QString t = KernText(PunktText(name).c_str());
    // An empty text has no first character to raise.
    if (!t.isEmpty()) t[0] = t[0].toUpper();
    return t;
}

} // namespace

bool SpurSuchePasst(const QString& suche, const std::string& name) {
    // ETC rows are searched only through EtcSuche, never by the substring rule below.
    if (const EtcZentrum* z = zentrum(name)) return EtcSuche(suche).passt(*z);
    const QString gesucht = vergleichbar(suche);
    // An empty search leaves gesucht empty, which every string contains, so every row passes.
    return vergleichbar(QString::fromStdString(name)).contains(gesucht) ||
           vergleichbar(anzeigename(name)).contains(gesucht);
}

SpurFenster::SpurFenster(const std::vector<std::string>& gewaehlt, QWidget* eltern)
    : QWidget(eltern, Qt::Window), namen_(Spurpunktnamen()) {
    setObjectName(QStringLiteral("frmSpur"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a window manager there is no close box.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    hintergrund(*this, QColor(0xE0, 0xE0, 0xE0));

    auto* gitter = new QGridLayout(this);
    auto* hinweis = new QLabel(this);
    hinweis->setWordWrap(true);
    gitter->addWidget(hinweis, 0, 0, 1, 3);
    auto* sucheText = new QLabel(this);
    suche_ = new QLineEdit(this);
    suche_->setObjectName(QString::fromLatin1(Name(SpurTeil::txtSpurSuche)));
    suche_->setClearButtonEnabled(true);
    sucheText->setBuddy(suche_);
    gitter->addWidget(sucheText, 1, 0);
    gitter->addWidget(suche_, 1, 1, 1, 2);

    // The row count is fixed from namen_, and the table is never resized afterwards.
    liste_ = new QTableWidget(static_cast<int>(namen_.size()), SPALTEN, this);
    liste_->setObjectName(QString::fromLatin1(Name(SpurTeil::lstSpur)));
    liste_->verticalHeader()->hide();
    liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_->setAlternatingRowColors(true);
    liste_->setWordWrap(false);
    const int fleck = fontMetrics().height() * 2 / 3;
    liste_->setIconSize(QSize(fleck, fleck));
    const QFontMetrics m = liste_->fontMetrics();
    int breit = 0, nameBreit = 0;
    for (size_t i = 0; i < namen_.size(); ++i) {
        const QString kurz = QString::fromStdString(namen_[i]);
        auto* punkt = new QTableWidgetItem(Farbfleck(Punktfarbe(namen_[i]), fleck), kurz);
        punkt->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        punkt->setCheckState(Qt::Unchecked);
        liste_->setItem(static_cast<int>(i), PUNKT, punkt);
        const QString lang = anzeigename(namen_[i]);
        auto* name = new QTableWidgetItem(lang);
        name->setToolTip(lang);
        liste_->setItem(static_cast<int>(i), NAME, name);
        breit = std::max(breit, m.horizontalAdvance(kurz));
        nameBreit = std::max(nameBreit, m.horizontalAdvance(lang));
    }
    liste_->verticalHeader()->setDefaultSectionSize(m.height() + 6);
    QHeaderView* kopf = liste_->horizontalHeader();
    kopf->setSectionResizeMode(PUNKT, QHeaderView::Fixed);
    // The width is the widest short name plus the colour spot, the check indicator and 24 pixels
    // of margin.
    liste_->setColumnWidth(PUNKT,
                           breit + fleck + style()->pixelMetric(QStyle::PM_IndicatorWidth) + 24);
    kopf->setSectionResizeMode(NAME, QHeaderView::Stretch);
    // Long names are cut, with the whole one as tooltip; a dozen rows.
    liste_->setMinimumSize(liste_->columnWidth(PUNKT) + std::min(nameBreit, 22 * fleck) + 30,
                           12 * liste_->verticalHeader()->defaultSectionSize());
    gitter->addWidget(liste_, 2, 0, 1, 3);

    auto* keine = new QPushButton(this);
    keine->setObjectName(QString::fromLatin1(Name(SpurTeil::cmdSpurKeine)));
    auto* loeschen = new QPushButton(this);
    loeschen->setObjectName(QString::fromLatin1(Name(SpurTeil::cmdSpurenLoeschen)));
    auto* ende = new QPushButton(this);
    ende->setObjectName(QString::fromLatin1(Name(SpurTeil::cmdEndeSpur)));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(keine);
    knoepfe->addStretch(1);
    knoepfe->addWidget(loeschen);
    knoepfe->addWidget(ende);
    gitter->addLayout(knoepfe, 3, 0, 1, 3);
    gitter->setColumnStretch(1, 1);
    // Runs now and on each language change; the name cells are rewritten because anzeigename
    // depends on the language.
    texteSetzen(*this, [=] {
        setWindowTitle(tr("Spur"));
        hinweis->setText(
            tr("Die angehakten Punkte ziehen eine Spur, während eine Ecke gezogen wird."));
        sucheText->setText(tr("Suche:"));
        suche_->setPlaceholderText(tr("Name, Nummer oder Bereich (1-20)"));
        liste_->setHorizontalHeaderLabels({tr("Punkt"), tr("Name")});
        keine->setText(tr("Keine Spur"));
        loeschen->setText(tr("Spuren löschen"));
        ende->setText(tr("Ende"));
        for (size_t i = 0; i < namen_.size(); ++i) {
            QTableWidgetItem* name = liste_->item(static_cast<int>(i), NAME);
            name->setText(anzeigename(namen_[i]));
            name->setToolTip(name->text());
        }
    });

    connect(suche_, &QLineEdit::textChanged, this, &SpurFenster::filtern);
    connect(liste_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // itemChanged also fires for text changes in the name column and for setzeNamen's own
        // check changes; the column test and setzt_ filter both out.
        if (!setzt_ && item->column() == PUNKT) emit namenGeaendert();
    });
    connect(keine, &QPushButton::clicked, this, [this] {
        // With nothing checked there is no signal, so no one is told of a change that did not
        // happen.
        if (namen().empty()) return;
        setzeNamen({});
        emit namenGeaendert();
    });
    connect(loeschen, &QPushButton::clicked, this, &SpurFenster::spurenLoeschen);
    connect(ende, &QPushButton::clicked, this, &QWidget::close);

    // The first checks are set last and under setzt_, so construction emits nothing.
    setzeNamen(gewaehlt);
}

int SpurFenster::zeile(const std::string& name) const {
    const auto it = std::find(namen_.begin(), namen_.end(), name);
    // The index into namen_ is also the table row.
    return it == namen_.end() ? -1 : static_cast<int>(it - namen_.begin());
}

std::vector<std::string> SpurFenster::namen() const {
    std::vector<std::string> n;
    // Rows are walked in namen_ order, so the result follows the list, not the order setzeNamen
    // was given.
    for (size_t i = 0; i < namen_.size(); ++i)
        if (liste_->item(static_cast<int>(i), PUNKT)->checkState() == Qt::Checked)
            n.push_back(namen_[i]);
    return n;
}

void SpurFenster::setzeNamen(const std::vector<std::string>& namen) {
    // setzt_ stays true for the whole loop because each setCheckState emits itemChanged at once.
    setzt_ = true;
    for (size_t i = 0; i < namen_.size(); ++i) {
        const bool an = std::find(namen.begin(), namen.end(), namen_[i]) != namen.end();
        QTableWidgetItem* item = liste_->item(static_cast<int>(i), PUNKT);
        const Qt::CheckState soll = an ? Qt::Checked : Qt::Unchecked;
        if (item->checkState() != soll) item->setCheckState(soll);
    }
    setzt_ = false;
}

void SpurFenster::filtern() {
    const QString text = suche_->text();
    // Hiding rather than removing keeps row i equal to namen_[i] and keeps the checks on hidden
    // rows.
    for (size_t i = 0; i < namen_.size(); ++i)
        liste_->setRowHidden(static_cast<int>(i), !SpurSuchePasst(text, namen_[i]));
}
