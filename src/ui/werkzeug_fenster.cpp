/*
 * Three small tool windows of the main window, each working through FensterVerbindung.
 * DreieckWechseln copies the vertices of a derived triangle from the current results as the new
 * triangle. PunktFenster sets a point by its coordinates and reports its distance sum to the
 * vertices. TriLinFenster converts trilinear coordinates into Cartesian ones and marks the point.
 * Controls are created in loops from static tables and found again by their object names, so the
 * enum passed to Name must match the name set at creation. Visible texts are set in texteSetzen
 * callbacks, and input fields are read through feldLesen, which also writes the comma repair back
 * into the field.
 */
#include "ui/werkzeug_fenster.h"

#include "core/geometrie.h"
#include "core/zahlen.h"
#include "text/meldungstext.h"
#include "ui/sprachwechsel.h"
#include "ui/stil.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <vector>

namespace {

// One derived triangle: its option, its untranslated label, and pointers to the three members of
// Ergebnisse that hold its vertices.
struct Wahl {
    DreieckWahl option;
    const char* label;
    Punkt Ergebnisse::*A;
    Punkt Ergebnisse::*B;
    Punkt Ergebnisse::*C;
};

// The row order here is the order of the radio buttons and labels. QT_TRANSLATE_NOOP only marks
// the labels for translation; tr translates them when the texts are set.
const Wahl WAHLEN[] = {
    {DreieckWahl::optMittD, QT_TRANSLATE_NOOP("DreieckWechseln", "   Mitten-Dreieck"),
     &Ergebnisse::Ma, &Ergebnisse::Mb, &Ergebnisse::Mc},
    {DreieckWahl::optAnkD, QT_TRANSLATE_NOOP("DreieckWechseln", "   AnkreisMp-Dreieck"),
     &Ergebnisse::AnKa, &Ergebnisse::AnKb, &Ergebnisse::Ankc},
    {DreieckWahl::optCsymD, QT_TRANSLATE_NOOP("DreieckWechseln", "   Cosymmedisches Dreieck"),
     &Ergebnisse::CoA, &Ergebnisse::CoB, &Ergebnisse::CoC},
    {DreieckWahl::optTangD, QT_TRANSLATE_NOOP("DreieckWechseln", "   Tangential-Dreieck"),
     &Ergebnisse::TangA, &Ergebnisse::TangB, &Ergebnisse::TangC},
    {DreieckWahl::optMorD, QT_TRANSLATE_NOOP("DreieckWechseln", "   Morley-Dreieck"),
     &Ergebnisse::MorleyA, &Ergebnisse::MorleyB, &Ergebnisse::MorleyC},
    {DreieckWahl::optKos1D, QT_TRANSLATE_NOOP("DreieckWechseln", "   1. Kosinus-Dreieck"),
     &Ergebnisse::KosinusPa, &Ergebnisse::KosinusPb, &Ergebnisse::KosinusPc},
    {DreieckWahl::optKos2D, QT_TRANSLATE_NOOP("DreieckWechseln", "   2. Kosinus-Dreieck"),
     &Ergebnisse::KosinusQa, &Ergebnisse::KosinusQb, &Ergebnisse::KosinusQc},
    {DreieckWahl::optHöfD, QT_TRANSLATE_NOOP("DreieckWechseln", "   Höhenfußpunkt-Dreieck"),
     &Ergebnisse::Ha, &Ergebnisse::Hb, &Ergebnisse::Hc},
    {DreieckWahl::optInkD, QT_TRANSLATE_NOOP("DreieckWechseln", "   Inkreis-Berührpunkt-Dreieck"),
     &Ergebnisse::Ika, &Ergebnisse::Ikb, &Ergebnisse::Ikc},
    {DreieckWahl::optAnkBD,
     QT_TRANSLATE_NOOP("DreieckWechseln", "   Ankreis-Berührpunkt-Dreieck (i)"),
     &Ergebnisse::AnKaBa, &Ergebnisse::AnKbBb, &Ergebnisse::AnkcBc},
    {DreieckWahl::optApoD, QT_TRANSLATE_NOOP("DreieckWechseln", "   ApolloniuskreisMp-Dreieck"),
     &Ergebnisse::ApollKa, &Ergebnisse::ApollKb, &Ergebnisse::ApollKc},
    {DreieckWahl::optHarmD,
     QT_TRANSLATE_NOOP("DreieckWechseln", "   Harmon.-Teilpunkt-Dreieck (i)"), &Ergebnisse::Tia,
     &Ergebnisse::Tib, &Ergebnisse::Tic},
    {DreieckWahl::optSymmD, QT_TRANSLATE_NOOP("DreieckWechseln", "   Symmedianpunkte-Dreieck"),
     &Ergebnisse::SymFa, &Ergebnisse::SymFb, &Ergebnisse::SymFc},
    {DreieckWahl::optApollD,
     QT_TRANSLATE_NOOP("DreieckWechseln", "   Apollonius-Tangential-Dreieck"), &Ergebnisse::ApoTKa,
     &Ergebnisse::ApoTKb, &Ergebnisse::ApoTKc},
    {DreieckWahl::optAjMalK, QT_TRANSLATE_NOOP("DreieckWechseln", "   Ajima-Malfatti-Kreis-Mp"),
     &Ergebnisse::AjMalKreisa, &Ergebnisse::AjMalKreisb, &Ergebnisse::AjMalKreisc},
    {DreieckWahl::optAjMalBer,
     QT_TRANSLATE_NOOP("DreieckWechseln", "   Ajima-Malfatti-Berührpunkte"),
     &Ergebnisse::AjMalBerPkta, &Ergebnisse::AjMalBerPktb, &Ergebnisse::AjMalBerPktc},
};

QLineEdit* neuesFeld(QWidget* eltern, const char* name, const QString& text, bool gesperrt) {
    auto* f = new QLineEdit(text, eltern);
    f->setObjectName(QString::fromUtf8(name));
    // gesperrt makes the field read-only, which also exempts it from the double-click clearing
    // below.
    f->setReadOnly(gesperrt);
    return f;
}

QPushButton* neuerKnopf(QWidget* eltern, const char* name) {
    auto* k = new QPushButton(eltern);
    k->setObjectName(QString::fromUtf8(name));
    return k;
}

// Kept untranslated; it is passed through tr when shown, so the hint follows the current language.
const char* const KEIN_DREIECK =
    QT_TRANSLATE_NOOP("DreieckWechseln", "Dieses Dreieck gibt es für das aktuelle Dreieck nicht.");

// Reads the number at the start of a field (ZahlLesen) and writes the comma repair back.
double feldLesen(QLineEdit* f) {
    std::string t = f->text().toStdString();
    // KommaPunkt rewrites t in place; when that changes the text, the field shows the repaired
    // form, so the user sees what was read.
    KommaPunkt(t);
    const QString repariert = QString::fromStdString(t);
    if (f->text() != repariert) feldSchreiben(f, repariert);
    return ZahlLesen(t);
}

// Without a window manager there is no close box: Esc closes the window.
void escSchliesst(QWidget* fenster) {
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), fenster);
    QObject::connect(esc, &QShortcut::activated, fenster, &QWidget::close);
}

// A double-click clears an input field; result fields are locked.
bool doppelklickLeert(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::MouseButtonDblClick) return false;
    auto* f = qobject_cast<QLineEdit*>(objekt);
    // Read-only result fields and other objects are left alone; false lets the event go on as
    // usual.
    if (!f || f->isReadOnly()) return false;
    f->clear();
    // True consumes the double-click, so the field does not also handle it itself.
    return true;
}

} // namespace

DreieckWechseln::DreieckWechseln(FensterVerbindung& haupt, QWidget* eltern)
    : QWidget(eltern, Qt::Window), haupt_(haupt) {
    setObjectName(QStringLiteral("frmDreiKop"));
    setAttribute(Qt::WA_DeleteOnClose);
    escSchliesst(this);
    auto* rahmen = new QGroupBox(this);
    auto* gitter = new QGridLayout(rahmen);
    auto* gruppe = new QButtonGroup(this);
    std::vector<QLabel*> labels;
    int zeile = 0;
    for (const Wahl& w : WAHLEN) {
        auto* opt = new QRadioButton(rahmen);
        // The radio button is named after its option; option() finds it again by this name, and
        // that is how cmdCopy_Click reads the choice.
        opt->setObjectName(QString::fromUtf8(Name(w.option)));
        gruppe->addButton(opt);
        auto* label = new QLabel(rahmen);
        // The label is made the button's buddy, so the label's mnemonic gives focus to its radio
        // button.
        label->setBuddy(opt);
        labels.push_back(label);
        gitter->addWidget(opt, zeile, 0);
        gitter->addWidget(label, zeile, 1);
        ++zeile;
    }
    auto* kopieren = neuerKnopf(this, "cmdCopy");
    auto* zeichnen = neuerKnopf(this, "cmdCopZei");
    connect(kopieren, &QPushButton::clicked, this, [this] { cmdCopy_Click(); });
    connect(zeichnen, &QPushButton::clicked, this, &DreieckWechseln::cmdCopZei_Click);
    hinweis_ = new QLabel(this);
    hinweis_->setObjectName(QStringLiteral("lblHinweis"));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(rahmen);
    spalte->addWidget(kopieren);
    spalte->addWidget(zeichnen);
    spalte->addWidget(hinweis_);
    texteSetzen(*this, [=] {
        setWindowTitle(tr("Dreieck wechseln"));
        rahmen->setTitle(tr("Welches Dreieck soll kopiert werden?"));
        // labels and WAHLEN share indices, since both were filled in the same loop.
        for (size_t i = 0; i < labels.size(); ++i) labels[i]->setText(tr(WAHLEN[i].label));
        kopieren->setText(tr("Kopieren"));
        zeichnen->setText(tr("kopieren + zeichnen"));
        // The hint has this one thing to say.
        if (!hinweis_->text().isEmpty()) hinweis_->setText(tr(KEIN_DREIECK));
    });
}

QRadioButton* DreieckWechseln::option(DreieckWahl w) const {
    // Null when no child has that name.
    return findChild<QRadioButton*>(QString::fromUtf8(Name(w)));
}

bool DreieckWechseln::cmdCopy_Click() {
    // An earlier hint is cleared first. Only the first checked option counts; with none checked,
    // nothing is copied and false is returned.
    hinweis_->clear();
    const Ergebnisse& e = haupt_.zustand().e;
    for (const Wahl& w : WAHLEN) {
        if (!option(w.option)->isChecked()) continue;
        // The member pointers pick the chosen triangle's three vertices out of the current
        // results.
        const Punkt ecken[3] = {e.*w.A, e.*w.B, e.*w.C};
        // Copying an undefined vertex would put a word into a number field.
        for (const Punkt& p : ecken)
            if (!definiert(p)) {
                hinweis_->setText(tr(KEIN_DREIECK));
                return false;
            }
        // Reached only when all three vertices are defined.
        haupt_.eckenUebernehmen(ecken);
        return true;
    }
    return false;
}

void DreieckWechseln::cmdCopZei_Click() {
    cmdCopy_Click();
    haupt_.zeichnen();
}

PunktFenster::PunktFenster(FensterVerbindung& haupt, QWidget* eltern)
    : QWidget(eltern, Qt::Window), haupt_(haupt) {
    setObjectName(QStringLiteral("frmPunkt"));
    setAttribute(Qt::WA_DeleteOnClose);
    escSchliesst(this);
    hintergrund(*this, QColor(0xE0, 0xE0, 0xE0));
    auto* gitter = new QGridLayout(this);
    // Each row holds a label, the field's name, its initial text and whether it is read-only; the
    // two sum labels are not marked for translation but still pass through tr.
    static const std::tuple<const char*, PunktFeld, const char*, bool> zeilen[] = {
        {QT_TRANSLATE_NOOP("PunktFenster", "x (Punkt)"), PunktFeld::txtxPunkt, "0", false},
        {QT_TRANSLATE_NOOP("PunktFenster", "y (Punkt)"), PunktFeld::txtyPunkt, "0", false},
        {" PA+PB+PC", PunktFeld::txtEntfS, "0", true},
        {"(PA+PB+PC)/ min", PunktFeld::txtProzent, "0%", true}};
    std::vector<QLabel*> labels;
    int zeile = 0;
    for (const auto& [label, name, text, gesperrt] : zeilen) {
        labels.push_back(new QLabel(this));
        gitter->addWidget(labels.back(), zeile, 0);
        QLineEdit* f = neuesFeld(this, Name(name), QString::fromUtf8(text), gesperrt);
        // The window filters the field's events so a double-click can clear it.
        f->installEventFilter(this);
        gitter->addWidget(f, zeile++, 1);
    }
    auto* uebern = neuerKnopf(this, "cmdÜbern");
    auto* ende = neuerKnopf(this, "cmdEndeP");
    connect(uebern, &QPushButton::clicked, this, &PunktFenster::cmdÜbern_Click);
    connect(ende, &QPushButton::clicked, this, &QWidget::close);
    gitter->addWidget(uebern, zeile, 0);
    gitter->addWidget(ende, zeile, 1);
    texteSetzen(*this, [=] {
        setWindowTitle(tr("Beliebigen Punkt setzen"));
        for (size_t i = 0; i < labels.size(); ++i) labels[i]->setText(tr(std::get<0>(zeilen[i])));
        uebern->setText(tr("Übernehmen"));
        ende->setText(tr("Ende"));
    });
}

QLineEdit* PunktFenster::feld(PunktFeld f) const {
    return findChild<QLineEdit*>(QString::fromUtf8(Name(f)));
}

bool PunktFenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (doppelklickLeert(objekt, ereignis)) return true;
    return QWidget::eventFilter(objekt, ereignis);
}

void PunktFenster::cmdÜbern_Click() {
    Zustand& z = haupt_.zustand();
    // A triangle side of 0 means no triangle has been computed yet; nothing is read or written
    // then.
    if (z.dreieck.a == 0) return;
    z.BelPunkt.x = feldLesen(feld(PunktFeld::txtxPunkt));
    z.BelPunkt.y = feldLesen(feld(PunktFeld::txtyPunkt));
    const Punkt P = z.BelPunkt;
    // Sum of the distances to the three vertices. Example: a right angle at C with CB = 3 and CA =
    // 4, and P at C: 0 + 3 + 4 = 7.
    const double s = abstand(P, z.dreieck.C) + abstand(P, z.dreieck.B) + abstand(P, z.dreieck.A);
    const char dezimal = haupt_.dezimal();
    feldSchreiben(feld(PunktFeld::txtEntfS), QString::fromStdString(ZahlText(s, dezimal)));
    // If the minimum is 0 or the sum is undefined, the ratio is not finite, and the undefined text
    // is shown instead of a percentage.
    const double verhaeltnis = s / z.lauf.MinEntfernungssumme;
    // Example: a ratio of 1.25 gives "125.000000%", and then the point is replaced by the chosen
    // decimal sign.
    QString prozent = std::isfinite(verhaeltnis)
                          ? QString::number(verhaeltnis * 100, 'f', 6) + QLatin1Char('%')
                          : KernText(UNDEFINIERT);
    prozent.replace(QLatin1Char('.'), QLatin1Char(dezimal));
    feldSchreiben(feld(PunktFeld::txtProzent), prozent);
    // The point is marked only when it is defined, but its coordinates and the sums are written in
    // any case.
    if (definiert(P)) haupt_.punktMarkieren(P);
}

TriLinFenster::TriLinFenster(FensterVerbindung& haupt, QWidget* eltern)
    : QWidget(eltern, Qt::Window), haupt_(haupt) {
    setObjectName(QStringLiteral("frmTriLin"));
    setAttribute(Qt::WA_DeleteOnClose);
    escSchliesst(this);
    hintergrund(*this, QColor(0xC0, 0xC0, 0xC0));
    setFont(schrift(13.5));

    auto* gitter = new QGridLayout(this);
    // Room for the title text painted at the top left.
    gitter->setRowMinimumHeight(0, 2 * fontMetrics().height());
    const TriLinFeld namen[3] = {TriLinFeld::txtTria, TriLinFeld::txtTrib, TriLinFeld::txtTric};
    const char* labels[3] = {"tri-a", "tri-b", "tri-c"};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromUtf8(labels[i]), this);
        label->setAlignment(Qt::AlignCenter);
        // The fields take columns 0, 2 and 4; the colons take 1 and 3.
        gitter->addWidget(label, 1, 2 * i);
        QLineEdit* f = neuesFeld(this, Name(namen[i]), QStringLiteral("1"), false);
        f->installEventFilter(this);
        gitter->addWidget(f, 2, 2 * i);
        if (i < 2) {
            // The colon between two coordinates: two short thick strokes, as in a : b : c.
            for (int zeile : {1, 2}) {
                auto* doppelpunkt = new QLabel(QStringLiteral(":"), this);
                doppelpunkt->setAlignment(Qt::AlignCenter);
                gitter->addWidget(doppelpunkt, zeile, 2 * i + 1);
            }
        }
    }
    const std::pair<const char*, TriLinFeld> ergebnisse[] = {{"x", TriLinFeld::txtxKoord},
                                                             {"y", TriLinFeld::txtyKoord}};
    int spalte = 0;
    for (const auto& [label, name] : ergebnisse) {
        gitter->addWidget(new QLabel(QString::fromUtf8(label), this), 3, spalte);
        QLineEdit* f = neuesFeld(this, Name(name), QString(), true);
        QPalette p = f->palette();
        // A yellow base sets the read-only result fields apart from the inputs.
        p.setColor(QPalette::Base, QColor(255, 255, 0));
        f->setPalette(p);
        gitter->addWidget(f, 4, spalte);
        // x goes in column 0 and y in column 2.
        spalte += 2;
    }
    auto* uebern = neuerKnopf(this, "cmdÜbernK");
    auto* ende = neuerKnopf(this, "cmdEndeTri");
    connect(uebern, &QPushButton::clicked, this, &TriLinFenster::cmdÜbernK_Click);
    connect(ende, &QPushButton::clicked, this, &QWidget::close);
    gitter->addWidget(uebern, 5, 0);
    // Ende sits in column 4, under tri-c.
    gitter->addWidget(ende, 5, 4);
    texteSetzen(*this, [=] {
        setWindowTitle(tr("Trilinear -> Kartesisch"));
        uebern->setText(tr("Übernehmen"));
        ende->setText(tr("Ende"));
        // The painted title.
        update();
    });
}

QLineEdit* TriLinFenster::feld(TriLinFeld f) const {
    return findChild<QLineEdit*>(QString::fromUtf8(Name(f)));
}

bool TriLinFenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (doppelklickLeert(objekt, ereignis)) return true;
    return QWidget::eventFilter(objekt, ereignis);
}

void TriLinFenster::paintEvent(QPaintEvent* ereignis) {
    QWidget::paintEvent(ereignis);
    QPainter maler(this);
    maler.setFont(font());
    // A baseline at ascent plus 4 keeps the text inside the reserved row 0; the leading spaces are
    // part of the translated text.
    maler.drawText(QPoint(0, fontMetrics().ascent() + 4), tr("      Trilineare Koordinaten: "));
}

void TriLinFenster::cmdÜbernK_Click() {
    Zustand& z = haupt_.zustand();
    if (z.dreieck.a == 0) return;
    const double a = feldLesen(feld(TriLinFeld::txtTria));
    const double b = feldLesen(feld(TriLinFeld::txtTrib));
    const double c = feldLesen(feld(TriLinFeld::txtTric));
    // One conversion: a point that does not exist is reported once and marked nowhere.
    Meldungen* vorher = z.meldungen;
    z.meldungen = &haupt_.meldungen();
    const Punkt p = TriKart(z, a, b, c);
    z.meldungen = vorher;
    // An undefined result clears both outputs and leaves BelPunkt and the mark as they were.
    if (!definiert(p)) {
        feld(TriLinFeld::txtxKoord)->clear();
        feld(TriLinFeld::txtyKoord)->clear();
        return;
    }
    // The converted point becomes BelPunkt, the same point that PunktFenster sets.
    z.BelPunkt = p;
    const char dezimal = haupt_.dezimal();
    feldSchreiben(feld(TriLinFeld::txtxKoord), QString::fromStdString(ZahlText(p.x, dezimal)));
    feldSchreiben(feld(TriLinFeld::txtyKoord), QString::fromStdString(ZahlText(p.y, dezimal)));
    haupt_.punktMarkieren(p);
}
