#include "ui/hauptfenster.h"

#include "core/zahlen.h"
#include "ui/bildfeld.h"
#include "drawing/darstellen.h"
#include "drawing/treffer.h"
#include "drawing/farben.h"
#include "drawing/grenzen.h"
#include "ui/daten_fenster.h"
#include "ui/etc_fenster.h"
#include "ui/info_fenster.h"
#include "ui/meldungsbox.h"
#include "ui/steuernamen.h"
#include "ui/stil.h"
#include "ui/werkzeug_fenster.h"
#include "ui/zoom_fenster.h"

#include <QAction>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QFileInfo>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb WEISS = 0xFFFFFF, HELLGELB = 0xFFFFC0, HELLGRAU = 0xE0E0E0, GRAU = 0xC0C0C0;

// The twelve input fields: the mode opens some of them (white) and locks the others (light
// yellow); a double-click clears an open one. The others show results; txtRHof is cleared by a
// double-click too.
enum class FeldArt { Eingabe, Ergebnis, RFeld };
enum Modi : unsigned { KEINER = 0, PUNKTE = 1, SEITEN = 2, WINKEL = 4 };

struct FeldZeile {
    Hauptfeld id;
    std::string Felder::*text;
    bool gesperrt;
    QRgb hintergrund;
    FeldArt art;
    unsigned offenIn; // Eingabe: the modes that open it
    Platz platz;
};

using F = Hauptfeld;
using FA = FeldArt;

// Every text field, with its start lock state, background and place; in creation order.
const FeldZeile FELDER[] = {
    {F::txtxA, &Felder::xA, false, WEISS, FA::Eingabe, PUNKTE, {0.04, 0.06, 0.10, 0.04}},
    {F::txtyA, &Felder::yA, false, WEISS, FA::Eingabe, PUNKTE, {0.14, 0.06, 0.10, 0.04}},
    {F::txtxB, &Felder::xB, false, WEISS, FA::Eingabe, PUNKTE, {0.04, 0.11, 0.10, 0.04}},
    {F::txtyB, &Felder::yB, false, WEISS, FA::Eingabe, PUNKTE, {0.14, 0.11, 0.10, 0.04}},
    {F::txtxC, &Felder::xC, false, WEISS, FA::Eingabe, PUNKTE, {0.04, 0.16, 0.10, 0.04}},
    {F::txtyC, &Felder::yC, false, WEISS, FA::Eingabe, PUNKTE, {0.14, 0.16, 0.10, 0.04}},
    {F::txtaa, &Felder::aa, true, HELLGELB, FA::Eingabe, SEITEN, {0.09, 0.21, 0.15, 0.04}},
    {F::txtbb, &Felder::bb, true, HELLGELB, FA::Eingabe, SEITEN, {0.09, 0.26, 0.15, 0.04}},
    {F::txtcc, &Felder::cc, true, HELLGELB, FA::Eingabe, SEITEN | WINKEL, {0.09, 0.31, 0.15, 0.04}},
    {F::txtAlpha, &Felder::Alpha, true, HELLGELB, FA::Eingabe, WINKEL, {0.09, 0.36, 0.15, 0.04}},
    {F::txtBeta, &Felder::Beta, true, HELLGELB, FA::Eingabe, WINKEL, {0.09, 0.41, 0.15, 0.04}},
    {F::txtGamma, &Felder::Gamma, true, HELLGELB, FA::Eingabe, KEINER, {0.09, 0.46, 0.15, 0.04}},
    {F::txtRu, &Felder::Ru, true, HELLGRAU, FA::Ergebnis, KEINER, {0.14, 0.51, 0.10, 0.04}},
    {F::txtMux, &Felder::Mux, true, HELLGRAU, FA::Ergebnis, KEINER, {0.04, 0.56, 0.10, 0.04}},
    {F::txtMuy, &Felder::Muy, true, HELLGRAU, FA::Ergebnis, KEINER, {0.14, 0.56, 0.10, 0.04}},
    {F::txtRi, &Felder::Ri, true, HELLGRAU, FA::Ergebnis, KEINER, {0.14, 0.61, 0.10, 0.04}},
    {F::txtMix, &Felder::Mix, true, HELLGRAU, FA::Ergebnis, KEINER, {0.04, 0.66, 0.10, 0.04}},
    {F::txtMiy, &Felder::Miy, true, HELLGRAU, FA::Ergebnis, KEINER, {0.14, 0.66, 0.10, 0.04}},
    {F::txtSx, &Felder::Sx, true, HELLGRAU, FA::Ergebnis, KEINER, {0.04, 0.71, 0.10, 0.04}},
    {F::txtSy, &Felder::Sy, true, HELLGRAU, FA::Ergebnis, KEINER, {0.14, 0.71, 0.10, 0.04}},
    {F::txtHx, &Felder::Hx, true, HELLGRAU, FA::Ergebnis, KEINER, {0.04, 0.76, 0.10, 0.04}},
    {F::txtHy, &Felder::Hy, true, HELLGRAU, FA::Ergebnis, KEINER, {0.14, 0.76, 0.10, 0.04}},
    {F::txtArea, &Felder::Area, true, HELLGRAU, FA::Ergebnis, KEINER, {0.14, 0.81, 0.10, 0.04}},
    {F::txtMinEntf,
     &Felder::MinEntf,
     true,
     HELLGRAU,
     FA::Ergebnis,
     KEINER,
     {0.14, 0.86, 0.10, 0.06}},
    {F::txtRHof, &Felder::RHof, false, GRAU, FA::RFeld, KEINER, {0.38, 0.95, 0.10, 0.035}},
};

enum class Schrift { Gross, Klein, Normal };
// Kasten: a boxed label with centred text; Kopf: a column head on the dark window; Links: boxed,
// the text on the left.
enum class LabelArt { Kasten, Kopf, Links };

struct LabelZeile {
    const char* name;
    const char* text;
    QRgb farbe;
    Schrift schrift;
    LabelArt art;
    Platz platz;
};

using LA = LabelArt;

const LabelZeile LABELS[] = {
    {"lblxKoor", "x-Koordinate", 0xFFFFFF, Schrift::Normal, LA::Kopf, {0.04, 0.01, 0.10, 0.04}},
    {"lblyKoor", "y-Koordinate", 0xFFFFFF, Schrift::Normal, LA::Kopf, {0.14, 0.01, 0.10, 0.04}},
    {"lblA", "A", 0xFF8080, Schrift::Gross, LA::Kasten, {0.01, 0.06, 0.03, 0.04}},
    {"lblB", "B", 0xFF8080, Schrift::Gross, LA::Kasten, {0.01, 0.11, 0.03, 0.04}},
    {"lblC", "C", 0xFF8080, Schrift::Gross, LA::Kasten, {0.01, 0.16, 0.03, 0.04}},
    {"lblaa", "a", 0xFF80FF, Schrift::Gross, LA::Kasten, {0.01, 0.21, 0.08, 0.04}},
    {"lblbb", "b", 0xFF80FF, Schrift::Gross, LA::Kasten, {0.01, 0.26, 0.08, 0.04}},
    {"lblcc", "c", 0xFF80FF, Schrift::Gross, LA::Kasten, {0.01, 0.31, 0.08, 0.04}},
    {"lblAlpha", "Alpha ", 0x80FF80, Schrift::Gross, LA::Kasten, {0.01, 0.36, 0.08, 0.04}},
    {"lblBeta", "Beta ", 0x80FF80, Schrift::Gross, LA::Kasten, {0.01, 0.41, 0.08, 0.04}},
    {"lblGamma", "Gamma", 0x80FF80, Schrift::Gross, LA::Kasten, {0.01, 0.46, 0.08, 0.04}},
    {"lblRu", "Umkreisradius", 0xFF0000, Schrift::Klein, LA::Kasten, {0.01, 0.51, 0.13, 0.04}},
    {"lblMu", "Mu", 0xFF0000, Schrift::Klein, LA::Kasten, {0.01, 0.56, 0.03, 0.04}},
    {"lblRi", "Inkreisradius ", 0xFF00FF, Schrift::Klein, LA::Kasten, {0.01, 0.61, 0.13, 0.04}},
    {"lblMi", "Mi", 0xFF00FF, Schrift::Klein, LA::Kasten, {0.01, 0.66, 0.03, 0.04}},
    {"lblS", "S", 0x0000FF, Schrift::Gross, LA::Kasten, {0.01, 0.71, 0.03, 0.04}},
    {"lblH", "H", 0x00FF00, Schrift::Gross, LA::Kasten, {0.01, 0.76, 0.03, 0.04}},
    {"lblArea", "Flächeninhalt", 0xFFFFFF, Schrift::Klein, LA::Kasten, {0.01, 0.81, 0.13, 0.04}},
    {"lblMinEntf",
     "minimale Entfernungssumme",
     0xFFFFFF,
     Schrift::Normal,
     LA::Kasten,
     {0.01, 0.86, 0.13, 0.06}},
    {"lblRHof", " r (Hofst.) =", 0xFFFF00, Schrift::Klein, LA::Links, {0.28, 0.95, 0.10, 0.035}},
};

// The six check boxes at the ends of the result rows.
const std::pair<Kennung, Platz> KAESTCHEN[] = {
    {Kennung::chkUmkreis, {0.25, 0.51, 0.02, 0.04}}, {Kennung::chkMu, {0.25, 0.56, 0.02, 0.04}},
    {Kennung::chkInkreis, {0.25, 0.61, 0.02, 0.04}}, {Kennung::chkMi, {0.25, 0.66, 0.02, 0.04}},
    {Kennung::chkS, {0.25, 0.71, 0.02, 0.04}},       {Kennung::chkH, {0.25, 0.76, 0.02, 0.04}},
};

// The main window's other controls by handle; picZ names itself.
// clang-format off
#define ORTHOLUX_TEILE(X) \
    X(fraPkteSeit) X(optPkte) X(optSeit) X(optWink) X(picZ) X(VScrollZ) X(HScrollZ) \
    X(cmdZeichnen) X(cmdNeu) X(cmdEnde)
// clang-format on
ORTHOLUX_STEUERNAMEN(Teil, ORTHOLUX_TEILE)

using B = Bezug;

// The option buttons lie in their frame, beside their rows; at least their indicator's size, so
// they stay clickable. The horizontal scroll bar spans the picture and the vertical bar, as
// high as that one is wide. The buttons stand 1.1 of their own heights above the bottom.
const std::pair<Teil, Platz> TEILE[] = {
    {Teil::fraPkteSeit, {0.245, 0.05, 0.03, 0.45}},
    {Teil::optPkte, {0.005, 0.065, 0.02, 0.01, 16}},
    {Teil::optSeit, {0.005, 0.20, 0.02, 0.01, 16}},
    {Teil::optWink, {0.005, 0.34, 0.02, 0.01, 16}},
    {Teil::picZ, {0.28, 0, 0.70, 0.90}},
    {Teil::VScrollZ, {0.98, 0, 0.02, 0.90}},
    {Teil::HScrollZ, {0.28, 0.90, 0.72, {0.02, B::Breite}}},
    {Teil::cmdZeichnen, {{0.05, B::Eigene}, {1.1, B::EigeneZurueck}, 0.10, 0.05}},
    {Teil::cmdNeu, {{1.1, B::Eigene}, {1.1, B::EigeneZurueck}, 0.10, 0.05}},
    {Teil::cmdEnde, {{1.05, B::EigeneZurueck}, {1.1, B::EigeneZurueck}, 0.10, 0.05}},
};

void hintergrundSetzen(QWidget* w, QRgb farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor(farbe));
    p.setColor(QPalette::Window, QColor(farbe));
    // Dark backgrounds (blue, red, the window's grey) get white text.
    const QColor text =
        QColor(farbe).lightness() < 100 || farbe == 0x0000FF ? Qt::white : Qt::black;
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

Hauptfenster::Hauptfenster(Meldungen* meldungen, QWidget* eltern) : QMainWindow(eltern) {
    if (!meldungen) {
        eigeneMeldungen_ = std::make_unique<MeldungsBox>(this);
        meldungen = eigeneMeldungen_.get();
    }
    meldungen_ = meldungen;
    // A whole drag is one undo step.
    connect(this, &Hauptfenster::ziehenBegonnen, this, &Hauptfenster::schrittBeginnen);
    connect(this, &Hauptfenster::ziehenAbgeschlossen, this, &Hauptfenster::schrittBeenden);
    connect(this, &Hauptfenster::ziehenVerworfen, this, &Hauptfenster::schrittBeenden);
    const QString sep = QLocale::system().decimalPoint();
    f_.dezimal =
        sep.size() == 1 && sep[0].unicode() < 128 ? static_cast<char>(sep[0].unicode()) : '.';
    aufbauen();

    mittigAufDemSchirm(*this, HAUPTFENSTER_SCHIRM);
    // Gives the inner area its size now, so that the picture has its size before the window
    // is first shown.
    layout()->activate();
    anordnen();
    z_.lauf.NeuZeichnen = true;
    dokument_ = std::make_unique<DokumentSteuerung>(*this);
    setAcceptDrops(true);
}

Hauptfenster::~Hauptfenster() = default;

QRect Hauptfenster::startGeometrie(const QRect& schirm) {
    return mittig(schirm, HAUPTFENSTER_SCHIRM);
}

void Hauptfenster::aufbauen() {
    setWindowTitle(QStringLiteral(" ORTHOLUX"));
    setObjectName(QStringLiteral("frmTriang"));
    mitte_ = new QWidget(this);
    hintergrundSetzen(mitte_, 0x404040);
    setCentralWidget(mitte_);

    for (const LabelZeile& l : LABELS) {
        auto* label = new QLabel(QString::fromUtf8(l.text), mitte_);
        label->setObjectName(QString::fromLatin1(l.name));
        label->setFrameShape(QFrame::Box);
        label->setAlignment(l.art == LabelArt::Links ? Qt::AlignLeft | Qt::AlignVCenter
                                                     : Qt::AlignCenter);
        hintergrundSetzen(label, l.farbe);
        label->setWordWrap(true);
        if (l.schrift == Schrift::Gross) label->setFont(schrift(9.75, true));
        if (l.schrift == Schrift::Klein) label->setFont(schrift(8.25, true));
        if (l.art == LabelArt::Kopf) {
            // The column heads stand on the dark window: white text, no box.
            label->setAutoFillBackground(false);
            label->setFrameShape(QFrame::NoFrame);
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, Qt::white);
            label->setPalette(p);
        }
        plaetze_.emplace_back(label, l.platz);
    }

    for (const FeldZeile& z : FELDER) {
        auto* feld = new QLineEdit(QString::fromStdString(f_.*z.text), mitte_);
        feld->setObjectName(QString::fromLatin1(Name(z.id)));
        feld->setReadOnly(z.gesperrt);
        hintergrundSetzen(feld, z.hintergrund);
        feld->installEventFilter(this);
        felder_[z.id] = feld;
        plaetze_.emplace_back(feld, z.platz);
    }

    for (Kennung k : ErgebnisKaestchen()) {
        auto* box = new QCheckBox(mitte_);
        box->setObjectName(QString::fromUtf8(Name(k)));
        box->setChecked(true);
        checks_[k] = box;
    }
    for (const auto& [k, platz] : KAESTCHEN) plaetze_.emplace_back(checks_.at(k), platz);

    fraPkteSeit_ = new QGroupBox(mitte_);
    fraPkteSeit_->setObjectName(QString::fromLatin1(Name(Teil::fraPkteSeit)));
    hintergrundSetzen(fraPkteSeit_, 0x404040);
    optPkte_ = new QRadioButton(fraPkteSeit_);
    optPkte_->setObjectName(QString::fromLatin1(Name(Teil::optPkte)));
    optSeit_ = new QRadioButton(fraPkteSeit_);
    optSeit_->setObjectName(QString::fromLatin1(Name(Teil::optSeit)));
    optWink_ = new QRadioButton(fraPkteSeit_);
    optWink_->setObjectName(QString::fromLatin1(Name(Teil::optWink)));
    // The frame is dark: a light indicator, the chosen one with a dark dot and a yellow ring.
    const QString stil = QStringLiteral(
        "QRadioButton::indicator { width: 10px; height: 10px; border: 2px solid #A0A0A0;"
        " border-radius: 7px; background: #FFFFFF; }"
        "QRadioButton::indicator:checked { border: 2px solid #FFFF00; background: qradialgradient("
        "cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5, stop: 0 #000000, stop: 0.55 #000000,"
        " stop: 0.7 #FFFFFF, stop: 1 #FFFFFF); }"
        "QRadioButton:focus { outline: none; }");
    for (QRadioButton* opt : {optPkte_, optSeit_, optWink_}) opt->setStyleSheet(stil);
    optPkte_->setChecked(true);
    connect(optPkte_, &QRadioButton::clicked, this, &Hauptfenster::optPkte_Click);
    connect(optSeit_, &QRadioButton::clicked, this, &Hauptfenster::optSeit_Click);
    connect(optWink_, &QRadioButton::clicked, this, &Hauptfenster::optWink_Click);

    auto knopf = [&](Teil teil, const char* text, double punkte) {
        auto* k = new QPushButton(QString::fromUtf8(text), mitte_);
        k->setObjectName(QString::fromLatin1(Name(teil)));
        k->setFont(schrift(punkte, true));
        return k;
    };
    cmdZeichnen_ = knopf(Teil::cmdZeichnen, "Zeichnen", 9.75);
    cmdNeu_ = knopf(Teil::cmdNeu, "Neu", 9.75);
    cmdEnde_ = knopf(Teil::cmdEnde, "Ende", 13.5);
    connect(cmdZeichnen_, &QPushButton::clicked, this, &Hauptfenster::cmdZeichnen_Click);
    connect(cmdNeu_, &QPushButton::clicked, this, &Hauptfenster::cmdNeu_Click);
    connect(cmdEnde_, &QPushButton::clicked, this, &QWidget::close);

    picZ_ = new Bildfeld(mitte_);
    picZ_->mausGedrueckt = [this](QMouseEvent& e) { mausGedrueckt(e); };
    picZ_->mausBewegt = [this](QMouseEvent& e) { mausBewegt(e); };
    picZ_->mausLosgelassen = [this](QMouseEvent& e) { mausLosgelassen(e); };
    picZ_->radGedreht = [this](QWheelEvent& e) { radGedreht(e); };
    picZ_->hinweisText = [this](QPointF p) {
        return TrefferText(bild_->treffer().nahe(p.x(), p.y()), f_.dezimal);
    };
    picZ_->dichteGeaendert = [this] { bildAnpassen(); };

    for (QScrollBar** leiste : {&HScrollZ_, &VScrollZ_}) {
        *leiste = new QScrollBar(leiste == &HScrollZ_ ? Qt::Horizontal : Qt::Vertical, mitte_);
        (*leiste)->setRange(0, 200);
        (*leiste)->setPageStep(10);
        (*leiste)->setValue(100);
    }
    HScrollZ_->setObjectName(QString::fromLatin1(Name(Teil::HScrollZ)));
    VScrollZ_->setObjectName(QString::fromLatin1(Name(Teil::VScrollZ)));
    for (QScrollBar* leiste : {HScrollZ_, VScrollZ_})
        // A dragged thumb reports once, when released: one step per change.
        leiste->setTracking(false);
    connect(HScrollZ_, &QScrollBar::valueChanged, this, &Hauptfenster::HScrollZ_Change);
    connect(VScrollZ_, &QScrollBar::valueChanged, this, &Hauptfenster::VScrollZ_Change);

    for (const auto& [teil, platz] : TEILE)
        plaetze_.emplace_back(mitte_->findChild<QWidget*>(QString::fromLatin1(Name(teil))), platz);

    menueleisteAufbauen();
    verlaufZeigen();
}

// One loop over the menu table; every entry's action carries its control name.
void Hauptfenster::menueleisteAufbauen() {
    QMenu* aktuell = nullptr;
    for (const MenueEintrag& e : Menueleiste()) {
        const QString name = QString::fromStdString(e.name);
        const QString text = QString::fromStdString(e.text);
        if (e.art == EintragArt::Menue) {
            aktuell = menuBar()->addMenu(text);
            aktuell->setObjectName(name);
            menues_[e.id] = aktuell;
            continue;
        }
        if (e.art == EintragArt::Zuletzt) {
            QMenu* unter = aktuell->addMenu(text);
            unter->setObjectName(name);
            connect(unter, &QMenu::aboutToShow, this,
                    [this, unter] { dokument_->zuletztZeigen(*unter); });
            menues_[e.id] = unter;
            aktionen_[e.id] = unter->menuAction();
            continue;
        }
        QAction* a = aktuell->addAction(text);
        a->setObjectName(name);
        if (!e.kuerzel.empty())
            a->setShortcuts(QKeySequence::listFromString(QString::fromStdString(e.kuerzel)));
        if (e.art == EintragArt::Schalter) {
            a->setCheckable(true);
            a->setChecked(auswahl_.ist(e.id));
            connect(a, &QAction::toggled, this,
                    [this, k = e.id](bool an) { auswahl_.setze(k, an); });
        } else {
            connect(a, &QAction::triggered, this, [this, k = e.id] { menueKlick(k); });
        }
        aktionen_[e.id] = a;
    }
}

QAction* Hauptfenster::aktion(Kennung k) const {
    const auto it = aktionen_.find(k);
    return it == aktionen_.end() ? nullptr : it->second;
}

QMenu* Hauptfenster::menue(Kennung k) const {
    const auto it = menues_.find(k);
    return it == menues_.end() ? nullptr : it->second;
}

const Auswahl& Hauptfenster::auswahl() {
    // The six check boxes are read when the selection is needed.
    for (const auto& [k, box] : checks_) auswahl_.setze(k, box->isChecked());
    return auswahl_;
}

// Check marks and check boxes follow the selection after a command set many at once.
void Hauptfenster::auswahlZeigen() {
    // Each change is announced, and a listener may read the selection back from controls that
    // still show the old state; so the wanted state is kept apart until all show it.
    const Auswahl soll = auswahl_;
    for (const auto& [k, a] : aktionen_)
        if (a->isCheckable() && a->isChecked() != soll.ist(k)) a->setChecked(soll.ist(k));
    for (const auto& [k, box] : checks_) box->setChecked(soll.ist(k));
    auswahl_ = soll;
}

void Hauptfenster::menueKlick(Kennung k) {
    const MenueEintrag* e = MenueEintragVon(k);
    if (!e) return;
    switch (e->art) {
    case EintragArt::Schalter:
        aktionen_.at(k)->toggle();
        return;
    case EintragArt::AlleSetzen:
    case EintragArt::AlleLoeschen:
        auswahl();
        MenueKlick(k, auswahl_);
        auswahlZeigen();
        return;
    case EintragArt::Ende:
        close();
        return;
    case EintragArt::Rueckgaengig:
        rueckgaengig();
        return;
    case EintragArt::Wiederholen:
        wiederholen();
        return;
    case EintragArt::Oeffnen:
        dokument_->oeffnenFragen();
        return;
    case EintragArt::Speichern:
        dokument_->speichern();
        return;
    case EintragArt::SpeichernUnter:
        dokument_->speichernUnter();
        return;
    case EintragArt::BildExportieren:
        dokument_->bildExportieren();
        return;
    case EintragArt::DatenExportieren:
        dokument_->datenExportieren();
        return;
    case EintragArt::BildKopieren:
        dokument_->bildKopieren();
        return;
    case EintragArt::Zuletzt:
    case EintragArt::Menue:
        return;
    case EintragArt::Fenster:
        break;
    }
    switch (e->fenster) {
    case Fenster::DreieckWechseln:
        oeffneDreieckWechseln();
        break;
    case Fenster::Zoom:
        oeffneZoom();
        break;
    case Fenster::Punkt:
        oeffnePunkt();
        break;
    case Fenster::TriLin:
        oeffneTriLin();
        break;
    case Fenster::Daten:
        oeffneDaten();
        break;
    case Fenster::Hinweise:
        oeffneHinweise();
        break;
    case Fenster::Autor:
        oeffneAutor();
        break;
    case Fenster::Etc:
        oeffneEtc();
        break;
    case Fenster::Keins:
        break;
    }
}

// A window that is already open only comes forward.
template <class F> bool hervorholen(QPointer<F>& fenster) {
    if (!fenster) return false;
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    return true;
}

void Hauptfenster::oeffneDaten() {
    if (haken.daten) return haken.daten();
    if (hervorholen(daten_)) return;
    daten_ = new DatenFenster(z_, auswahl_.ist(Kennung::mnuHofRP), *meldungen_, drucker_, this);
    daten_->setWindowFlag(Qt::Window);
    daten_->show();
}

void Hauptfenster::werkzeugPlatzieren(QWidget& fenster) const {
    fenster.adjustSize();
    const QRect bild(picZ_->mapToGlobal(QPoint(0, 0)), picZ_->size());
    const int oben = mitte_->mapToGlobal(QPoint(0, 0)).y();
    // Before the first showing the frame is not known; it adds only a few pixels.
    const QSize rahmen = fenster.frameGeometry().size();
    QRect ziel(QPoint(std::max(bild.left(), bild.right() + 1 - rahmen.width()), oben), rahmen);
    // Beside the other tool windows that are open, so that none hides another: below one while
    // the picture is tall enough, else to its left.
    for (const QWidget* anderes :
         {static_cast<QWidget*>(wechseln_.data()), static_cast<QWidget*>(punkt_.data()),
          static_cast<QWidget*>(triLin_.data()), static_cast<QWidget*>(etc_.data())}) {
        if (!anderes || anderes == &fenster || !anderes->isVisible()) continue;
        const QRect r = anderes->frameGeometry();
        if (!r.intersects(ziel)) continue;
        if (r.bottom() + rahmen.height() <= bild.bottom())
            ziel.moveTop(r.bottom() + 1);
        else
            ziel.moveTopRight(QPoint(r.left() - 1, oben));
    }
    int x = std::max(bild.left(), ziel.left());
    int y = ziel.top();
    if (const QScreen* schirm = screen()) {
        // On the screen where that is possible, but never up over the menu bar.
        const QRect frei = schirm->availableGeometry();
        x = std::max(bild.left(), std::min(x, frei.right() + 1 - rahmen.width()));
        y = std::max(oben, std::min(y, frei.bottom() + 1 - rahmen.height()));
    }
    fenster.move(x, y);
}

void Hauptfenster::oeffneDreieckWechseln() {
    if (haken.dreieckWechseln) return haken.dreieckWechseln();
    optPkte_Click();
    if (hervorholen(wechseln_)) return;
    wechseln_ = new DreieckWechseln(*this, this);
    werkzeugPlatzieren(*wechseln_);
    wechseln_->show();
}

void Hauptfenster::oeffnePunkt() {
    if (haken.punkt) return haken.punkt();
    if (hervorholen(punkt_)) return;
    punkt_ = new PunktFenster(*this, this);
    werkzeugPlatzieren(*punkt_);
    punkt_->show();
}

void Hauptfenster::oeffneTriLin() {
    if (haken.triLin) return haken.triLin();
    if (hervorholen(triLin_)) return;
    triLin_ = new TriLinFenster(*this, this);
    werkzeugPlatzieren(*triLin_);
    triLin_->show();
}

void Hauptfenster::oeffneEtc() {
    if (haken.etc) return haken.etc();
    if (hervorholen(etc_)) return;
    etc_ = new EtcFenster(*this, etcNummern_, this);
    connect(this, &Hauptfenster::gezeichnet, etc_, &EtcFenster::aktualisieren);
    connect(this, &Hauptfenster::ziehenBegonnen, etc_, &EtcFenster::ziehenBeginnt);
    connect(this, &Hauptfenster::ziehenAbgeschlossen, etc_, &EtcFenster::ziehenEndet);
    // Esc puts back the picture of the press without drawing it anew.
    connect(this, &Hauptfenster::ziehenVerworfen, etc_, &EtcFenster::ziehenEndet);
    connect(etc_, &EtcFenster::nummernGeaendert, this,
            [this] { setzeEtcNummern(etc_->nummern()); });
    werkzeugPlatzieren(*etc_);
    etc_->show();
}

EtcFenster* Hauptfenster::etcFenster() const {
    return etc_.data();
}

Zusatzpunkte Hauptfenster::etcZusatz() const {
    return etcNummern_.empty() ? Zusatzpunkte{}
                               : EtcZusatzpunkte(EtcBerechnen(z_.dreieck), etcNummern_);
}

void Hauptfenster::setzeEtcNummern(std::vector<int> nummern) {
    nummern.erase(std::remove_if(nummern.begin(), nummern.end(),
                                 [](int n) { return n < 1 || n > ETC_ANZAHL; }),
                  nummern.end());
    std::sort(nummern.begin(), nummern.end());
    nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
    if (etc_) etc_->setzeNummern(nummern);
    if (nummern == etcNummern_) return;
    etcNummern_ = std::move(nummern);
    // An unchecked centre must leave the picture: drawn anew, as after panning.
    if (!gezeichneteEcken_) return;
    bild_->loeschen();
    Darstellen();
}

// Modal over the main window, but shown without a nested event loop.
static void modalZeigen(QDialog* d) {
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setModal(true);
    d->show();
}

void Hauptfenster::oeffneHinweise() {
    if (haken.hinweise) return haken.hinweise();
    modalZeigen(new HinweiseFenster(hinweisePfad(QCoreApplication::applicationDirPath()), this));
}

void Hauptfenster::oeffneAutor() {
    if (haken.autor) return haken.autor();
    modalZeigen(new AutorFenster(this));
}

void Hauptfenster::druckenFallsGewaehlt() {
    if (!auswahl_.ist(Kennung::mnuDrucken)) return;
    if (haken.drucken) return haken.drucken();
    Druck(*mitte_, drucker_, *meldungen_);
}

void Hauptfenster::oeffneZoom() {
    if (haken.zoom) return haken.zoom();
    ZoomFenster zoom(ansicht_, z_.lauf.NeuZeichnen, f_.dezimal, this);
    zoom.exec();
}

void Hauptfenster::anordnen() {
    for (const auto& [w, platz] : plaetze_)
        platzieren(*w, platz, mitte_->width(), mitte_->height());
    bildAnpassen();
}

// The picture takes the size of picZ in device pixels: at start-up, and again should the window
// change size or screen (it then shows the present drawing anew).
void Hauptfenster::bildAnpassen() {
    const double dichte = picZ_->devicePixelRatio();
    const int b = std::max(1, static_cast<int>(std::lround(picZ_->width() * dichte)));
    const int h =
        std::clamp(static_cast<int>(std::lround(picZ_->height() * dichte)), 1, BILD_MAX_SEITE);
    if (bild_ && bild_->bitmap().width() == b && bild_->bitmap().height() == h &&
        ansicht_.Pixeldichte == dichte)
        return;
    bild_ = std::make_unique<Bild>(b, h);
    gezeichneteEcken_.reset();
    ansicht_.BildBreite = static_cast<float>(b);
    ansicht_.BildHoehe = static_cast<int16_t>(h);
    ansicht_.Pixeldichte = dichte;
    picZ_->bildSetzen(bild_.get());
    if (ansicht_.WeltBreite != 0) Darstellen();
}

void Hauptfenster::resizeEvent(QResizeEvent* ereignis) {
    QMainWindow::resizeEvent(ereignis);
    anordnen();
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    if (!dokument_->schliessenErlaubt()) return ereignis->ignore();
    QMainWindow::closeEvent(ereignis);
}

void Hauptfenster::dragEnterEvent(QDragEnterEvent* ereignis) {
    if (DokumentSteuerung::istDokumentDrop(*ereignis->mimeData()))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

void Hauptfenster::dragMoveEvent(QDragMoveEvent* ereignis) {
    if (DokumentSteuerung::istDokumentDrop(*ereignis->mimeData()))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

void Hauptfenster::dropEvent(QDropEvent* ereignis) {
    const QString pfad = DokumentSteuerung::dokumentAusDrop(*ereignis->mimeData());
    if (pfad.isEmpty()) return ereignis->ignore();
    ereignis->acceptProposedAction();
    dokument_->oeffnen(pfad);
}

QLineEdit* Hauptfenster::feld(Hauptfeld f) const {
    return felder_.at(f);
}

void Hauptfenster::modusSetzen(Eingabemodus modus) {
    f_.modus = modus;
    const unsigned bit = modus == Eingabemodus::Punkte   ? PUNKTE
                         : modus == Eingabemodus::Seiten ? SEITEN
                                                         : WINKEL;
    for (const FeldZeile& z : FELDER) {
        if (z.art != FeldArt::Eingabe) continue;
        const bool eingabe = (z.offenIn & bit) != 0;
        QLineEdit* f = felder_.at(z.id);
        f->setReadOnly(!eingabe);
        hintergrundSetzen(f, eingabe ? WEISS : HELLGELB);
    }
}

void Hauptfenster::optPkte_Click() {
    optPkte_->setChecked(true);
    modusSetzen(Eingabemodus::Punkte);
}

void Hauptfenster::optSeit_Click() {
    optSeit_->setChecked(true);
    modusSetzen(Eingabemodus::Seiten);
}

void Hauptfenster::optWink_Click() {
    optWink_->setChecked(true);
    modusSetzen(Eingabemodus::Winkel);
    feldSchreiben(felder_.at(Hauptfeld::txtcc), QStringLiteral("10"));
}

bool Hauptfenster::istMenueKuerzel(const QKeyEvent& taste) const {
    const QKeySequence gedrueckt(taste.keyCombination());
    for (const auto& [_, a] : aktionen_)
        if (a->isEnabled() && a->shortcuts().contains(gedrueckt)) return true;
    return false;
}

bool Hauptfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ziehen_ && ereignis->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape) {
        ziehenAbbrechen();
        return true;
    }
    // A field claims keys such as Ctrl+E (end of line) before the menu sees them; left
    // unclaimed, the menu's shortcut wins.
    if (ereignis->type() == QEvent::ShortcutOverride &&
        istMenueKuerzel(*static_cast<QKeyEvent*>(ereignis))) {
        ereignis->ignore();
        return true;
    }
    // A document dropped on a field goes to the window, not into the field as text.
    if (ereignis->type() == QEvent::DragEnter || ereignis->type() == QEvent::DragMove ||
        ereignis->type() == QEvent::Drop) {
        auto* ziehen = static_cast<QDropEvent*>(ereignis);
        if (DokumentSteuerung::istDokumentDrop(*ziehen->mimeData())) {
            if (ereignis->type() == QEvent::Drop)
                dropEvent(ziehen);
            else
                ziehen->acceptProposedAction();
            return true;
        }
    }
    if (ereignis->type() == QEvent::MouseButtonDblClick) {
        for (const FeldZeile& z : FELDER) {
            if (z.art == FeldArt::Ergebnis || objekt != felder_.at(z.id)) continue;
            QLineEdit* f = felder_.at(z.id);
            // txtRHof is never locked.
            if (!f->isReadOnly()) f->clear();
            return true;
        }
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void Hauptfenster::felderLesen() {
    for (const FeldZeile& z : FELDER) f_.*z.text = felder_.at(z.id)->text().toStdString();
}

Felder Hauptfenster::feldTexte() const {
    Felder f = f_;
    for (const FeldZeile& z : FELDER) f.*z.text = felder_.at(z.id)->text().toStdString();
    return f;
}

void Hauptfenster::figurZeigen(const Felder& felder, const Auswahl& auswahl, float zoom) {
    QRadioButton* knopf = felder.modus == Eingabemodus::Punkte   ? optPkte_
                          : felder.modus == Eingabemodus::Seiten ? optSeit_
                                                                 : optWink_;
    knopf->setChecked(true);
    modusSetzen(felder.modus);
    for (const FeldZeile& z : FELDER) {
        if (z.art == FeldArt::Ergebnis) continue;
        QLineEdit* feld = felder_.at(z.id);
        const QString text = QString::fromStdString(felder.*z.text);
        if (feld->text() != text) feldSchreiben(feld, text);
    }
    auswahl_ = auswahl;
    auswahlZeigen();
    ansicht_.Zoomfaktor = zoom;
    cmdNeu_Click();
    // Opening a figure sends nothing to the printer, even with "Drucken" checked.
    zeichnenLauf(false);
}

void Hauptfenster::felderSchreiben() {
    for (const FeldZeile& z : FELDER) {
        QLineEdit* feld = felder_.at(z.id);
        const QString text = QString::fromStdString(f_.*z.text);
        if (feld->text() != text) feldSchreiben(feld, text);
    }
    hintergrundSetzen(felder_.at(Hauptfeld::txtRHof), f_.rHofWeiss ? WEISS : HELLGRAU);
}

bool Hauptfenster::hofstadterRGewaehlt() const {
    return HofstadterRGewaehlt(auswahl_);
}

bool Hauptfenster::berechnen() {
    return EinlesenUndBerechnen(z_, f_, hofstadterRGewaehlt());
}

void Hauptfenster::cmdZeichnen_Click() {
    zeichnenLauf(true);
}

void Hauptfenster::zeichnenLauf(bool drucken) {
    felderLesen();
    // A step may fail for many points in one run: each text is shown once, after the run.
    MeldungsSammler sammler;
    z_.meldungen = &sammler;
    const bool ok = berechnen();
    z_.meldungen = nullptr;
    felderSchreiben();
    if (ok) {
        if (z_.lauf.NeuZeichnen) ansicht_.MinMax(z_.dreieck);
        Darstellen();
        z_.lauf.NeuZeichnen = false;
        schrittMerken();
    }
    sammler.weitergeben(*meldungen_);
    if (ok && drucken) druckenFallsGewaehlt();
}

void Hauptfenster::Darstellen() {
    gezeichneteEcken_ = {{z_.dreieck.A, z_.dreieck.B, z_.dreieck.C}};
    {
        Zeichenflaeche f(*bild_);
        ::Darstellen(f,
                     {ansicht_, z_, auswahl(), !felder_.at(Hauptfeld::txtRHof)->text().isEmpty(),
                      etcZusatz()},
                     &bild_->treffer());
    }
    picZ_->update();
    emit gezeichnet();
}

void Hauptfenster::punktMarkieren(Punkt p) {
    {
        Zeichenflaeche f(*bild_);
        f.stiftBreite(Markenbreite(ansicht_, auswahl_));
        f.farbe(pal(0));
        f.setzePunkt(ansicht_.BildX(p.x), ansicht_.BildY(p.y));
    }
    picZ_->update();
}

void Hauptfenster::eckenUebernehmen(const Punkt (&ecken)[3]) {
    const Hauptfeld felder[6] = {Hauptfeld::txtxA, Hauptfeld::txtyA, Hauptfeld::txtxB,
                                 Hauptfeld::txtyB, Hauptfeld::txtxC, Hauptfeld::txtyC};
    for (int i = 0; i < 3; ++i) {
        feldSchreiben(feld(felder[2 * i]),
                      QString::fromStdString(ZahlText(ecken[i].x, f_.dezimal)));
        feldSchreiben(feld(felder[2 * i + 1]),
                      QString::fromStdString(ZahlText(ecken[i].y, f_.dezimal)));
    }
    schrittMerken();
}

void Hauptfenster::schrittMerken() {
    if (schrittLaeuft_) return;
    Felder stand = f_;
    for (const FeldZeile& z : FELDER) stand.*z.text = felder_.at(z.id)->text().toStdString();
    verlauf_.merken(stand);
    verlaufZeigen();
}

void Hauptfenster::schrittBeenden() {
    schrittLaeuft_ = false;
    schrittMerken();
}

void Hauptfenster::verlaufZeigen() {
    aktionen_.at(Kennung::mnuRückgängig)->setEnabled(verlauf_.kannZurueck());
    aktionen_.at(Kennung::mnuWiederholen)->setEnabled(verlauf_.kannVor());
}

void Hauptfenster::rueckgaengig() {
    if (schrittLaeuft_) return;
    if (const Felder* stand = verlauf_.zurueck()) standWiederherstellen(*stand);
}

void Hauptfenster::wiederholen() {
    if (schrittLaeuft_) return;
    if (const Felder* stand = verlauf_.vor()) standWiederherstellen(*stand);
}

// A copy: drawing refreshes the history's entry for this step.
void Hauptfenster::standWiederherstellen(Felder stand) {
    QRadioButton* knopf = stand.modus == Eingabemodus::Punkte   ? optPkte_
                          : stand.modus == Eingabemodus::Seiten ? optSeit_
                                                                : optWink_;
    knopf->setChecked(true);
    modusSetzen(stand.modus);
    for (const FeldZeile& z : FELDER) {
        QLineEdit* feld = felder_.at(z.id);
        const QString text = QString::fromStdString(stand.*z.text);
        if (feld->text() != text) feldSchreiben(feld, text);
    }
    // The picture shows the step alone, at the present view.
    bild_->loeschen();
    cmdZeichnen_Click();
    verlaufZeigen();
}

void Hauptfenster::cmdNeu_Click() {
    z_.lauf.NeuZeichnen = true;
    bild_->loeschen();
    gezeichneteEcken_.reset();
    picZ_->update();
}

void Hauptfenster::picZ_MouseDown(Qt::MouseButton taste) {
    const Maustaste t = taste == Qt::LeftButton    ? Maustaste::Links
                        : taste == Qt::RightButton ? Maustaste::Rechts
                                                   : Maustaste::Andere;
    if (!ansicht_.MausZoom(t)) return;
    z_.lauf.NeuZeichnen = true;
    bild_->loeschen();
    gezeichneteEcken_.reset();
    cmdZeichnen_Click();
    picZ_->update();
}

void Hauptfenster::schieben(Schieberichtung r, QScrollBar* leiste) {
    if (!ansicht_.Schieben(r, leiste->value(), z_.lauf.NeuZeichnen)) return;
    bild_->loeschen();
    Darstellen();
    // Raises the change once more, which only clears NeuZeichnen again.
    leiste->setValue(100);
}

void Hauptfenster::HScrollZ_Change() {
    schieben(Schieberichtung::Waagrecht, HScrollZ_);
}

void Hauptfenster::VScrollZ_Change() {
    schieben(Schieberichtung::Senkrecht, VScrollZ_);
}

namespace {

// The fields of each vertex, x and y.
constexpr std::string Felder::*ECKFELDER[3][2] = {
    {&Felder::xA, &Felder::yA}, {&Felder::xB, &Felder::yB}, {&Felder::xC, &Felder::yC}};

// A field's text that already reads as v stays as typed.
void eckfeldSetzen(std::string& text, double v, char dezimal) {
    std::string t = text;
    KommaPunkt(t);
    if (ZahlLesen(t) != v) text = ZahlText(v, dezimal);
}

} // namespace

int Hauptfenster::eckeBei(QPointF p) const {
    if (!gezeichneteEcken_) return -1;
    const double reichweite = 8 * picZ_->dichte();
    int beste = -1;
    double abstand = 0;
    for (int i = 0; i < 3; ++i) {
        const Punkt& e = (*gezeichneteEcken_)[i];
        const double d = std::hypot(ansicht_.BildX(e.x) - p.x(), ansicht_.BildY(e.y) - p.y());
        if (d <= reichweite && (beste < 0 || d < abstand)) beste = i, abstand = d;
    }
    return beste;
}

void Hauptfenster::mausGedrueckt(QMouseEvent& ereignis) {
    // Another button while dragging changes nothing.
    if (ziehen_) return;
    const QPointF p = picZ_->bildpunkt(ereignis.position());
    const int ecke = ereignis.button() == Qt::LeftButton ? eckeBei(p) : -1;
    if (ecke < 0) return picZ_MouseDown(ereignis.button());
    emit ziehenBegonnen();
    felderLesen();
    const std::array<Punkt, 3>& ecken = *gezeichneteEcken_;
    ziehen_ = Ziehen{ecke, ecken, p, f_, z_, bild_->bitmap(), bild_->stift(), false, ecken[ecke]};
    picZ_->setCursor(Qt::ClosedHandCursor);
    // Esc ends the drag wherever the focus is (see eventFilter).
    qApp->installEventFilter(this);
}

void Hauptfenster::mausBewegt(QMouseEvent& ereignis) {
    const QPointF p = picZ_->bildpunkt(ereignis.position());
    if (ziehen_) return ziehenSchritt(p, ereignis.modifiers().testFlag(Qt::ShiftModifier));
    if (ereignis.buttons() != Qt::NoButton) return;
    if (eckeBei(p) >= 0)
        picZ_->setCursor(Qt::OpenHandCursor);
    else
        picZ_->unsetCursor();
}

void Hauptfenster::mausLosgelassen(QMouseEvent& ereignis) {
    if (!ziehen_ || ereignis.button() != Qt::LeftButton) return;
    ziehenBeendet();
    if (eckeBei(picZ_->bildpunkt(ereignis.position())) < 0) picZ_->unsetCursor();
}

// One drag step is a run of "Zeichnen" without its messages, MinMax and printing; a position
// that forms no triangle leaves everything at the last valid one.
void Hauptfenster::ziehenSchritt(QPointF p, bool einrasten) {
    Ziehen& z = *ziehen_;
    const Punkt start = z.ecken[z.ecke];
    Punkt neu{start.x + ansicht_.WeltX(p.x()) - ansicht_.WeltX(z.griff.x()),
              start.y + ansicht_.WeltY(p.y()) - ansicht_.WeltY(z.griff.y())};
    if (einrasten) neu = {std::round(neu.x), std::round(neu.y)};
    if (!std::isfinite(neu.x) || !std::isfinite(neu.y)) return;
    if (neu.x == z.zuletzt.x && neu.y == z.zuletzt.y) return;
    z.zuletzt = neu;

    const Felder vorherF = f_;
    const Zustand vorherZ = z_;
    f_.modus = Eingabemodus::Punkte;
    for (int i = 0; i < 3; ++i) {
        const Punkt e = i == z.ecke ? neu : z.ecken[i];
        eckfeldSetzen(f_.*ECKFELDER[i][0], e.x, f_.dezimal);
        eckfeldSetzen(f_.*ECKFELDER[i][1], e.y, f_.dezimal);
    }
    Meldungen* meldungen = z_.meldungen;
    z_.meldungen = nullptr;
    const bool ok = berechnen();
    z_.meldungen = meldungen;
    if (!ok) {
        f_ = vorherF;
        z_ = vorherZ;
        return;
    }
    if (!optPkte_->isChecked()) optPkte_Click();
    felderSchreiben();
    z.veraendert = true;
    bild_->loeschen();
    Darstellen();
}

void Hauptfenster::ziehenBeendet() {
    if (!ziehen_) return;
    const bool veraendert = ziehen_->veraendert;
    ziehen_.reset();
    qApp->removeEventFilter(this);
    picZ_->setCursor(Qt::OpenHandCursor);
    if (veraendert)
        emit ziehenAbgeschlossen();
    else
        emit ziehenVerworfen();
}

void Hauptfenster::ziehenAbbrechen() {
    if (!ziehen_) return;
    Ziehen z = std::move(*ziehen_);
    ziehen_.reset();
    qApp->removeEventFilter(this);
    picZ_->unsetCursor();
    z_ = z.zustand;
    const Eingabemodus modus = z.felder.modus;
    QRadioButton* knopf = modus == Eingabemodus::Punkte   ? optPkte_
                          : modus == Eingabemodus::Seiten ? optSeit_
                                                          : optWink_;
    if (!knopf->isChecked()) {
        knopf->setChecked(true);
        modusSetzen(modus);
    }
    f_ = z.felder;
    felderSchreiben();
    if (z.bitmap.size() == bild_->bitmap().size()) {
        bild_->bitmap() = z.bitmap;
        bild_->stift() = z.stift;
        gezeichneteEcken_ = z.ecken;
        picZ_->update();
    } else {
        // The picture changed its size meanwhile: drawn anew.
        bild_->loeschen();
        Darstellen();
    }
    emit ziehenVerworfen();
}

void Hauptfenster::radGedreht(QWheelEvent& ereignis) {
    ereignis.accept();
    if (ziehen_ || !gezeichneteEcken_) return;
    // A fine wheel or a touchpad sends parts of a notch; a step per whole notch.
    radRest_ += ereignis.angleDelta().y();
    const int schritte = std::clamp(radRest_ / 120, -10, 10);
    radRest_ %= 120;
    if (schritte == 0) return;
    const QPointF p = picZ_->bildpunkt(ereignis.position());
    Dreieck d;
    d.A = (*gezeichneteEcken_)[0];
    d.B = (*gezeichneteEcken_)[1];
    d.C = (*gezeichneteEcken_)[2];
    bool geaendert = false;
    for (int i = 0; i < std::abs(schritte); ++i)
        geaendert = ansicht_.RadZoom(schritte > 0, d, p.x(), p.y()) || geaendert;
    if (!geaendert) return;
    // As after panning: a later "Zeichnen" keeps this view.
    z_.lauf.NeuZeichnen = false;
    bild_->loeschen();
    Darstellen();
}
