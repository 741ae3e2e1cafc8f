/*
 * Builds the tool window for the encyclopedia's centres: a table with one row per centre, search
 * filtering, and a pane showing the selected centre's relations. Row index is always the centre
 * number minus one. aktualisieren refills the coordinate cells from the main window's state after
 * each drawing and then refreshes the relations. Relations are computed only on demand and cached
 * until the triangle's vertices change. The check columns emit signals only for user changes,
 * because setzeNummern and setzeSpurNummern raise setzt_ while they change boxes. EtcSuche turns
 * the search text into either a number range or a normalized name fragment.
 */
#include "ui/etc_fenster.h"

#include "text/meldungstext.h"

#include "ui/sprachwechsel.h"

#include "core/geometrie.h"
#include "core/zahlen.h"
#include "ui/stil.h"
#include "ui/was_gilt.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QVBoxLayout>
#include <QSplitter>
#include <QSettings>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Column indices; SPALTEN comes last, so it equals the number of columns.
enum Spalte { NUMMER, NAME, X, Y, SPUR, SPALTEN };

// Case, blanks and hyphens do not matter: "nagel punkt" finds "Nagel-Punkt".
QString vergleichbar(const QString& t) {
    // For example, "Nagel-Punkt" becomes "nagelpunkt". Only the ASCII blank and hyphen are
    // removed, not the en dash.
    QString s = t.toLower();
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('-'));
    return s;
}

} // namespace

EtcSuche::EtcSuche(const QString& text) {
    // A number may be written as the label is: "X(20)", "x20"; a range with a hyphen or a dash.
    static const QRegularExpression zahlen(
        QStringLiteral(R"(^\s*(?:x\s*\(?\s*)?(\d{1,9})\s*\)?\s*(?:([-–])\s*(?:(?:x\s*\(?\s*)?)"
                       R"((\d{1,9})\s*\)?)?\s*)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    // The pattern takes one number, optionally written with x and parentheses, then optionally '-'
    // or '–' and a second number that may still be missing. Text that does not fit, such as
    // "Nagel", is searched as a name.
    const QRegularExpressionMatch m = zahlen.match(text);
    if (m.hasMatch()) {
        von_ = m.captured(1).toInt();
        // "20-" while the range is being typed: from 20 on.
        bis_ = !m.captured(3).isEmpty()  ? m.captured(3).toInt()
               : m.captured(2).isEmpty() ? von_
                                         : std::numeric_limits<int>::max();
        // A reversed range such as "20-1" becomes 1..20.
        if (von_ > bis_) std::swap(von_, bis_);
        // "0" asks for no centre, not for every one.
        von_ = std::max(von_, 1);
        nachNummer_ = true;
        return;
    }
    text_ = vergleichbar(text);
}

bool EtcSuche::passt(const EtcZentrum& z) const {
    if (nachNummer_) return z.nummer >= von_ && z.nummer <= bis_;
    // Text that normalizes to nothing, such as blanks or hyphens only, matches every centre.
    if (text_.isEmpty()) return true;
    // Either name may match; z.deutsch may be an empty string.
    return vergleichbar(QString::fromUtf8(z.deutsch)).contains(text_) ||
           vergleichbar(QString::fromUtf8(z.name)).contains(text_);
}

namespace {
const QString GROESSE_SCHLUESSEL = QStringLiteral("etcFenster/groesse");
} // namespace

EtcFenster::EtcFenster(FensterVerbindung& haupt, const std::vector<int>& gewaehlt, QWidget* eltern)
    : QWidget(eltern, Qt::Window), haupt_(haupt) {
    setObjectName(QStringLiteral("frmEtc"));
    // Closing destroys the window. The size is still saved, because closing hides it first and
    // hideEvent runs then.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a window manager there is no close box.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    hintergrund(*this, QColor(0xE0, 0xE0, 0xE0));

    auto* gitter = new QGridLayout(this);
    auto* sucheText = new QLabel(this);
    suche_ = new QLineEdit(this);
    suche_->setObjectName(QString::fromLatin1(Name(EtcTeil::txtEtcSuche)));
    suche_->setClearButtonEnabled(true);
    sucheText->setBuddy(suche_);
    gitter->addWidget(sucheText, 0, 0);
    gitter->addWidget(suche_, 0, 1, 1, 2);

    // All rows are created up front. Because rows are addressed as nummer - 1 throughout, each
    // centre number must lie in 1..ETC_ANZAHL.
    liste_ = new QTableWidget(ETC_ANZAHL, SPALTEN, this);
    liste_->setObjectName(QString::fromLatin1(Name(EtcTeil::lstEtc)));
    liste_->verticalHeader()->hide();
    liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_->setAlternatingRowColors(true);
    liste_->setWordWrap(false);
    // The colour dot is two thirds of a text line high; for example, an 18 px line gives a 12 px
    // dot.
    const int fleck = fontMetrics().height() * 2 / 3;
    liste_->setIconSize(QSize(fleck, fleck));
    for (const EtcZentrum& z : EtcZentren()) {
        const int zeile = z.nummer - 1;
        auto* nummer =
            new QTableWidgetItem(Farbfleck(Zusatzfarbe(z.nummer), fleck), EtcKennung(z.nummer));
        // User-checkable without being editable, so the box still toggles under NoEditTriggers.
        nummer->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        nummer->setCheckState(Qt::Unchecked);
        liste_->setItem(zeile, NUMMER, nummer);
        auto* name = new QTableWidgetItem(EtcAnzeigename(z));
        // The whole name, and the encyclopedia's beside a German one.
        name->setToolTip(z.deutsch[0]
                             ? EtcAnzeigename(z) + QLatin1Char('\n') + QString::fromUtf8(z.name)
                             : EtcAnzeigename(z));
        liste_->setItem(zeile, NAME, name);
        // The x and y cells start empty; aktualisieren fills them.
        for (int s : {X, Y}) {
            auto* wert = new QTableWidgetItem;
            wert->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            liste_->setItem(zeile, s, wert);
        }
        auto* spur = new QTableWidgetItem;
        spur->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        spur->setCheckState(Qt::Unchecked);
        spur->setToolTip(QStringLiteral("%1 zieht eine Spur, während eine Ecke gezogen wird.")
                             .arg(EtcKennung(z.nummer)));
        liste_->setItem(zeile, SPUR, spur);
    }
    const QFontMetrics m = liste_->fontMetrics();
    liste_->verticalHeader()->setDefaultSectionSize(m.height() + 6);
    QHeaderView* kopf = liste_->horizontalHeader();
    // The widest label beside its check box and colour dot, whatever rows the search shows.
    kopf->setSectionResizeMode(NUMMER, QHeaderView::Fixed);
    // Sized for "X(100)" as the widest label, plus the dot, the check-box indicator and 24 px of
    // margin.
    liste_->setColumnWidth(NUMMER, m.horizontalAdvance(QStringLiteral("X(100)")) + fleck +
                                       style()->pixelMetric(QStyle::PM_IndicatorWidth) + 24);
    kopf->setSectionResizeMode(NAME, QHeaderView::Stretch);
    kopf->setSectionResizeMode(X, QHeaderView::Interactive);
    kopf->setSectionResizeMode(Y, QHeaderView::Interactive);
    // Room for 15 digits, a sign and a separator.
    const int zahl = m.horizontalAdvance(QStringLiteral("-0.00000000000000")) + 14;
    liste_->setColumnWidth(X, zahl);
    liste_->setColumnWidth(Y, zahl);
    kopf->setSectionResizeMode(SPUR, QHeaderView::Fixed);
    const int spur = std::max(m.horizontalAdvance(QStringLiteral("Spur")),
                              style()->pixelMetric(QStyle::PM_IndicatorWidth)) +
                     16;
    liste_->setColumnWidth(SPUR, spur);
    // Every name whole; a dozen rows, so that the window stays below the height of a small
    // screen.
    int name = 0;
    for (const EtcZentrum& z : EtcZentren())
        name = std::max(name, m.horizontalAdvance(EtcAnzeigename(z)));
    // The minimum width is the sum of the fixed columns, the longest name, both number columns and
    // 40 px of slack. The minimum height is twelve rows.
    liste_->setMinimumSize(liste_->columnWidth(NUMMER) + name + 2 * zahl + spur + 40,
                           12 * liste_->verticalHeader()->defaultSectionSize());

    beziehungen_ = new QPlainTextEdit(this);
    beziehungen_->setObjectName(QString::fromLatin1(Name(EtcTeil::txtEtcBeziehungen)));
    beziehungen_->setReadOnly(true);
    beziehungen_->setMinimumHeight(3 * fontMetrics().lineSpacing() + 8);
    // The relations pane can be made larger at the list's expense.
    auto* unten = new QWidget(this);
    auto* untenSpalte = new QVBoxLayout(unten);
    untenSpalte->setContentsMargins(0, 0, 0, 0);
    auto* beziehungenText = new QLabel(unten);
    untenSpalte->addWidget(beziehungenText);
    untenSpalte->addWidget(beziehungen_);
    teiler_ = new QSplitter(Qt::Vertical, this);
    teiler_->setObjectName(QStringLiteral("etcTeiler"));
    teiler_->setChildrenCollapsible(false);
    teiler_->addWidget(liste_);
    teiler_->addWidget(unten);
    // When the window grows, the list gains three parts of the extra height for each one part the
    // relations pane gains.
    teiler_->setStretchFactor(0, 3);
    teiler_->setStretchFactor(1, 1);
    gitter->addWidget(teiler_, 1, 0, 3, 3);

    auto* keine = new QPushButton(this);
    keine->setObjectName(QString::fromLatin1(Name(EtcTeil::cmdEtcKeine)));
    auto* ende = new QPushButton(this);
    ende->setObjectName(QString::fromLatin1(Name(EtcTeil::cmdEndeEtc)));
    gitter->addWidget(keine, 4, 0, 1, 2, Qt::AlignLeft);
    gitter->addWidget(ende, 4, 2, Qt::AlignRight);
    gitter->setColumnStretch(1, 1);
    texteSetzen(*this, [this, sucheText, beziehungenText, keine, ende] {
        setWindowTitle(tr("ETC-Punkte"));
        sucheText->setText(tr("Suche:"));
        suche_->setPlaceholderText(tr("Nummer, Bereich (1-20) oder Name"));
        liste_->setHorizontalHeaderLabels(
            {tr("Nr."), tr("Name"), QStringLiteral("x"), QStringLiteral("y"), tr("Spur")});
        beziehungen_->setPlaceholderText(
            tr("Eine Zeile wählen: hier stehen dann ihre Beziehungen."));
        beziehungenText->setText(tr("Beziehungen:"));
        keine->setText(tr("Keinen zeichnen"));
        ende->setText(tr("Ende"));
    });

    connect(suche_, &QLineEdit::textChanged, this, &EtcFenster::filtern);
    // Only NUMMER and SPUR are checkable, so only their changes emit. setzt_ silences the changes
    // made by the code itself.
    connect(liste_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (setzt_) return;
        if (item->column() == NUMMER) emit nummernGeaendert();
        if (item->column() == SPUR) emit spurenGeaendert();
    });
    connect(liste_, &QTableWidget::itemSelectionChanged, this, &EtcFenster::beziehungenZeigen);
    liste_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(liste_, &QWidget::customContextMenuRequested, this, &EtcFenster::kontextmenue);
    // setzeNummern is silent, so the signal is sent here, and only if any box was actually
    // checked.
    connect(keine, &QPushButton::clicked, this, [this] {
        if (nummern().empty()) return;
        setzeNummern({});
        emit nummernGeaendert();
    });
    connect(ende, &QPushButton::clicked, this, &QWidget::close);

    // Sets the starting boxes without a signal, then fills the coordinates and relations.
    setzeNummern(gewaehlt);
    aktualisieren();
    // As large as it was last time.
    const QSize groesse = QSettings().value(GROESSE_SCHLUESSEL).toSize();
    // Grown to at least the minimum size hint, so a size saved under a smaller font or layout
    // cannot cut off the content.
    if (groesse.isValid()) resize(groesse.expandedTo(minimumSizeHint()));
}

void EtcFenster::hideEvent(QHideEvent* ereignis) {
    // Saved on every hide, including the one that comes with closing.
    QSettings().setValue(GROESSE_SCHLUESSEL, size());
    QWidget::hideEvent(ereignis);
}

void EtcFenster::aktualisieren() {
    const Zustand& z = haupt_.zustand();
    // Before the first computation there is no triangle: empty cells, not "undefiniert".
    const bool dreieck = z.dreieck.a != 0;
    werte_ = dreieck ? haupt_.etcWerte() : EtcWerte{};
    // The cached relations are kept only while the vertices equal those they were found for.
    if (!GleicheEcken(z.dreieck, entdecktFuer_)) entdeckung_.reset();
    const char dezimal = haupt_.dezimal();
    // The longest side is passed to NullGerundet with every value shown.
    const double seite = Max3(z.dreieck.a, z.dreieck.b, z.dreieck.c);
    auto text = [&](double v) {
        return QString::fromStdString(ZahlText(NullGerundet(v, seite), dezimal));
    };
    for (int i = 0; i < ETC_ANZAHL; ++i) {
        const EtcWert& w = werte_[static_cast<size_t>(i)];
        QString x, y;
        if (dreieck && w.lage == EtcLage::Endlich) {
            x = text(w.p.x);
            y = text(w.p.y);
        } else if (dreieck) {
            // Without a triangle, both x and y stay empty. A point at infinity shows its text only
            // in the x column, and an undefined centre likewise.
            x = w.lage == EtcLage::Unendlich ? tr("im Unendlichen") : KernText(UNDEFINIERT);
        }
        // Unchanged cells stay untouched: a drag sends many drawings.
        if (liste_->item(i, X)->text() != x) liste_->item(i, X)->setText(x);
        if (liste_->item(i, Y)->text() != y) liste_->item(i, Y)->setText(y);
    }
    beziehungenZeigen();
}

std::vector<int> EtcFenster::nummern() const {
    std::vector<int> n;
    for (int i = 0; i < ETC_ANZAHL; ++i)
        if (liste_->item(i, NUMMER)->checkState() == Qt::Checked) n.push_back(i + 1);
    return n;
}

void EtcFenster::setzeNummern(const std::vector<int>& nummern) {
    setzt_ = true;
    for (int i = 0; i < ETC_ANZAHL; ++i) {
        // Each row looks for its own number, so duplicates and numbers outside 1..ETC_ANZAHL have
        // no effect.
        const bool an = std::find(nummern.begin(), nummern.end(), i + 1) != nummern.end();
        QTableWidgetItem* item = liste_->item(i, NUMMER);
        const Qt::CheckState soll = an ? Qt::Checked : Qt::Unchecked;
        if (item->checkState() != soll) item->setCheckState(soll);
    }
    setzt_ = false;
}

void EtcFenster::filtern() {
    const EtcSuche suche(suche_->text());
    // Only hides rows; boxes in hidden rows keep their state.
    for (const EtcZentrum& z : EtcZentren()) liste_->setRowHidden(z.nummer - 1, !suche.passt(z));
}

void EtcFenster::beziehungenZeigen() {
    const QList<QTableWidgetItem*> gewaehlt = liste_->selectedItems();
    const Zustand& z = haupt_.zustand();
    // With no selection or no triangle the pane is cleared, even during a drag.
    if (gewaehlt.isEmpty() || z.dreieck.a == 0) {
        beziehungen_->clear();
        return;
    }
    // During a drag the pane keeps its old text. ziehenEndet calls aktualisieren, which comes back
    // here.
    if (ziehtGerade_) return;
    // With single row selection, every selected item is in one row, so the first item gives the
    // number.
    const int nummer = gewaehlt.front()->row() + 1;
    const EtcLage lage = werte_[static_cast<size_t>(nummer - 1)].lage;
    QStringList saetze;
    if (lage == EtcLage::Unendlich) {
        saetze << tr("%1 liegt im Unendlichen.").arg(EtcKennung(nummer));
    } else {
        // Entdecken runs only on the first request for this triangle; later selections reuse the
        // result until aktualisieren resets it.
        if (!entdeckung_) {
            entdeckung_ = Entdecken(z.dreieck);
            entdecktFuer_ = z.dreieck;
        }
        saetze = BeziehungenVon(*entdeckung_, EtcKennung(nummer).toStdString()).saetze;
    }
    const QString text = saetze.join(QLatin1Char('\n'));
    // Writing only on a change leaves the pane alone when the same relations come again after a
    // drawing.
    if (beziehungen_->toPlainText() != text) beziehungen_->setPlainText(text);
}

void EtcFenster::kontextmenue(const QPoint& wo) {
    const QTableWidgetItem* item = liste_->itemAt(wo);
    // A right click outside any row opens no menu.
    if (!item) return;
    const int nummer = item->row() + 1;
    // Not exec(): the list goes on while the menu is open, and nothing waits for it.
    auto* menue = new QMenu(this);
    // The menu deletes itself once closed; the captured number picks the centre for the signal.
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->addAction(tr("Was gilt für %1?").arg(EtcKennung(nummer)), this,
                     [this, nummer] { emit wasGiltGewuenscht(nummer); });
    menue->popup(liste_->viewport()->mapToGlobal(wo));
}

std::vector<int> EtcFenster::spurNummern() const {
    std::vector<int> n;
    for (int i = 0; i < ETC_ANZAHL; ++i)
        if (liste_->item(i, SPUR)->checkState() == Qt::Checked) n.push_back(i + 1);
    return n;
}

void EtcFenster::setzeSpurNummern(const std::vector<int>& nummern) {
    setzt_ = true;
    for (int i = 0; i < ETC_ANZAHL; ++i) {
        const bool an = std::find(nummern.begin(), nummern.end(), i + 1) != nummern.end();
        QTableWidgetItem* item = liste_->item(i, SPUR);
        const Qt::CheckState soll = an ? Qt::Checked : Qt::Unchecked;
        if (item->checkState() != soll) item->setCheckState(soll);
    }
    setzt_ = false;
}
