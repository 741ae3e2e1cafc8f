#include "ui/hauptfenster.h"

#include "core/zahlen.h"
#include "drawing/darstellen.h"
#include "drawing/farben.h"
#include "drawing/grenzen.h"
#include "drawing/treffer.h"
#include "pipeline/berechnen.h"
#include "text/meldungstext.h"
#include "text/uebersetzung.h"
#include "ui/bildfeld.h"
#include "ui/hauptfenster_tabellen.h"
#include "ui/meldungsbox.h"
#include "ui/sprachwechsel.h"
#include "ui/stil.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QFontMetrics>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::size_t HINWEIS_ZEILEN = 8;
// The smallest font a field shrinks to for a long value, in points.
constexpr double KLEINSTE_SCHRIFT = 5;

void hintergrundSetzen(QWidget* w, QRgb farbe) {
    // Runs for every field at each step of a drag: a palette set anew repaints.
    if (w->autoFillBackground() && w->palette().color(QPalette::Base) == QColor(farbe) &&
        w->palette().color(QPalette::Window) == QColor(farbe))
        return;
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

Hauptfenster::Hauptfenster(FensterMeldungen* meldungen, QWidget* eltern)
    : QMainWindow(eltern), ziehen_(*this) {
    if (!meldungen) {
        eigeneMeldungen_ = std::make_unique<MeldungsBox>(this);
        meldungen = eigeneMeldungen_.get();
    }
    meldungen_ = meldungen;
    // At least 200 steps back.
    stapel_.setUndoLimit(200);
    f_.dezimal = DezimalZeichen(EingesetzteSprache());
    static_cast<Eingabetexte&>(f_) = figur_.eingabe;
    aufbauen();

    mittigAufDemSchirm(*this, HAUPTFENSTER_SCHIRM);
    // Gives the inner area its size now, so that the picture has its size before the window
    // is first shown.
    layout()->activate();
    anordnen();
    dokument_ = std::make_unique<DokumentSteuerung>(*this, *this, ansicht_);
    setAcceptDrops(true);
}

Hauptfenster::~Hauptfenster() {
    // The children go after the members: what they still report (a field losing its focus)
    // must not reach them.
    for (QObject* kind : findChildren<QObject*>()) disconnect(kind, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
}

QRect Hauptfenster::startGeometrie(const QRect& schirm) {
    return mittig(schirm, HAUPTFENSTER_SCHIRM);
}

void Hauptfenster::aufbauen() {
    setObjectName(QStringLiteral("frmTriang"));
    // What a menu entry does, and what the mouse can do over the picture.
    statusBar()->setObjectName(QStringLiteral("statusZeile"));
    // As high from the start as with a message: a message must not change the picture's size.
    statusBar()->setFixedHeight(QFontMetrics(statusBar()->font()).height() + 8);
    mitte_ = new QWidget(this);
    hintergrundSetzen(mitte_, 0x404040);
    setCentralWidget(mitte_);

    std::vector<std::pair<QLabel*, const char*>> labels;
    for (const LabelZeile& l : LABELS) {
        auto* label = new QLabel(mitte_);
        labels.emplace_back(label, l.text);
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
        if (z.art == FeldArt::Ergebnis) continue;
        // The field tells what is typed into it; finished typing is a command.
        std::string Felder::*const text = z.text;
        connect(feld, &QLineEdit::textChanged, this, [this, text, feld](const QString& t) {
            if (!schreibt_) {
                f_.*text = t.toStdString();
                schriftEinpassen(*feld);
            }
            if (zahlMarke_ == static_cast<Eingabefeld>(text)) feldfarbenZeigen(f_.modus);
        });
        connect(feld, &QLineEdit::editingFinished, this, &Hauptfenster::eingabeUebernehmen);
        // Enter in an input field draws, as the button does.
        connect(feld, &QLineEdit::returnPressed, this, &Hauptfenster::cmdZeichnen_Click);
    }

    for (Kennung k : ErgebnisKaestchen()) {
        auto* box = new QCheckBox(mitte_);
        box->setObjectName(QString::fromUtf8(Name(k)));
        box->setChecked(figur_.auswahl.ist(k));
        checks_[k] = box;
        connect(box, &QCheckBox::toggled, this, [this, k](bool an) {
            if (schreibt_ || an == figur_.auswahl.ist(k)) return;
            Auswahl neu = figur_.auswahl;
            neu.setze(k, an);
            auswahlSetzen(neu, SchalterName(k, an));
        });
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

    auto knopf = [&](Teil teil, double punkte) {
        auto* k = new QPushButton(mitte_);
        k->setObjectName(QString::fromLatin1(Name(teil)));
        k->setFont(schrift(punkte, true));
        return k;
    };
    cmdZeichnen_ = knopf(Teil::cmdZeichnen, 9.75);
    cmdNeu_ = knopf(Teil::cmdNeu, 9.75);
    cmdEnde_ = knopf(Teil::cmdEnde, 13.5);
    connect(cmdZeichnen_, &QPushButton::clicked, this, &Hauptfenster::cmdZeichnen_Click);
    connect(cmdNeu_, &QPushButton::clicked, this, &Hauptfenster::cmdNeu_Click);
    connect(cmdEnde_, &QPushButton::clicked, this, &QWidget::close);

    picZ_ = new Bildfeld(mitte_);
    picZ_->mausGedrueckt = [this](QMouseEvent& e) { mausGedrueckt(e); };
    picZ_->mausBewegt = [this](QMouseEvent& e) { mausBewegt(e); };
    picZ_->mausLosgelassen = [this](QMouseEvent& e) { mausLosgelassen(e); };
    picZ_->radGedreht = [this](QWheelEvent& e) { radGedreht(e); };
    picZ_->hinweisText = [this](QPointF p) {
        std::vector<Treffer> t = bild_->treffer().nahe(p.x(), p.y());
        // A vertex under the mouse first, and never more than eight lines.
        std::stable_partition(t.begin(), t.end(), [](const Treffer& x) {
            return x.art == TrefferArt::Punkt && !EckeDesTreffers(x.name).isNull();
        });
        if (t.size() > HINWEIS_ZEILEN) t.resize(HINWEIS_ZEILEN);
        return TrefferText(t, f_.dezimal, f_.stellen);
    };
    picZ_->dichteGeaendert = [this] { bildAnpassen(); };
    picZ_->darueber = [this](QPainter& p) { hervorhebungZeichnen(p); };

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

    texteSetzen(*this, [this, labels] {
        for (const auto& [label, text] : labels) label->setText(tr(text));
        cmdZeichnen_->setText(tr("Zeichnen"));
        cmdNeu_->setText(tr("Neu"));
        cmdEnde_->setText(tr("Ende"));
        dezimalSetzen(DezimalZeichen(EingesetzteSprache()));
    });
}

// The numbers the program wrote take the language's separator, in the fields and in the
// figure alike; what the user typed stays as typed.
void Hauptfenster::dezimalSetzen(char dezimal) {
    const char alt = f_.dezimal;
    if (dezimal == alt) return;
    f_.dezimal = dezimal;
    auto tauschen = [&](std::string& t) { std::replace(t.begin(), t.end(), alt, dezimal); };
    for (const FeldZeile& z : FELDER) {
        if (z.art == FeldArt::Ergebnis) tauschen(f_.*z.text);
        if (z.art != FeldArt::Eingabe) continue;
        const auto text = static_cast<Eingabefeld>(z.text);
        for (Eingabetexte* e : {static_cast<Eingabetexte*>(&f_), &figur_.eingabe})
            if (!Liest(e->modus, text)) tauschen(e->*text);
    }
    felderSchreiben();
}

void Hauptfenster::eingabeZeigen() {
    static_cast<Eingabetexte&>(f_) = figur_.eingabe;
    modusZeigen(f_.modus);
    felderSchreiben();
}

void Hauptfenster::modusZeigen(Eingabemodus modus) {
    QRadioButton* knopf = modus == Eingabemodus::Punkte   ? optPkte_
                          : modus == Eingabemodus::Seiten ? optSeit_
                                                          : optWink_;
    if (!knopf->isChecked()) knopf->setChecked(true);
    for (const FeldZeile& z : FELDER) {
        if (z.art != FeldArt::Eingabe) continue;
        const bool eingabe = Liest(modus, static_cast<Eingabefeld>(z.text));
        QLineEdit* f = felder_.at(z.id);
        if (f->isReadOnly() != !eingabe) f->setReadOnly(!eingabe);
    }
    feldfarbenZeigen(modus);
}

void Hauptfenster::feldfarbenZeigen(Eingabemodus modus) {
    // The mark goes once its text reads as a number, or the mode no longer reads the field.
    if (zahlMarke_ && (Lesbar(f_.*(*zahlMarke_)) ||
                       (*zahlMarke_ != &Eingabetexte::RHof && !Liest(modus, *zahlMarke_))))
        zahlMarke_.reset();
    for (const FeldZeile& z : FELDER) {
        if (z.art == FeldArt::Ergebnis) continue;
        const auto text = static_cast<Eingabefeld>(z.text);
        QRgb farbe = z.art == FeldArt::RFeld ? (rWeiss_ ? WEISS : HELLGRAU)
                     : Liest(modus, text)    ? WEISS
                                             : HELLGELB;
        if (zahlMarke_ == text) farbe = FEHLERROT;
        hintergrundSetzen(felder_.at(z.id), farbe);
    }
}

void Hauptfenster::felderSchreiben() {
    schreibt_ = true;
    for (const FeldZeile& z : FELDER) {
        QLineEdit* feld = felder_.at(z.id);
        const QString text =
            f_.*z.text == UNDEFINIERT ? KernText(UNDEFINIERT) : QString::fromStdString(f_.*z.text);
        if (feld->text() == text) continue;
        feldSchreiben(feld, text);
        schriftEinpassen(*feld);
    }
    schreibt_ = false;
    feldfarbenZeigen(f_.modus);
}

// A value longer than its field, in a small window, is shown whole in a smaller font, down to
// a size that can still be read; where it fits the field keeps the window's font.
void Hauptfenster::schriftEinpassen(QLineEdit& feld) {
    const QFont voll = mitte_->font();
    QFont schrift = voll;
    const int platz = feld.contentsRect().width() - 8;
    for (double punkte = voll.pointSizeF(); punkte >= KLEINSTE_SCHRIFT; punkte -= 0.25) {
        schrift.setPointSizeF(punkte);
        if (QFontMetrics(schrift).horizontalAdvance(feld.text()) <= platz) break;
    }
    if (schrift != feld.font()) feld.setFont(schrift);
}

QLineEdit* Hauptfenster::feld(Hauptfeld f) const {
    return felder_.at(f);
}

Meldungen& Hauptfenster::meldungen() {
    return *meldungen_;
}

// Each option button is one command: the mode, and for angles the side c of 10.
void Hauptfenster::modusWaehlen(Eingabemodus modus, const QString& name) {
    Figur neu = figur_;
    neu.eingabe = f_;
    neu.eingabe.modus = modus;
    if (modus == Eingabemodus::Winkel) neu.eingabe.cc = "10";
    aendern(neu, name, Aenderung::Modus);
    modusZeigen(figur_.eingabe.modus);
}

void Hauptfenster::optPkte_Click() {
    modusWaehlen(Eingabemodus::Punkte, tr("Eingabe über Ecken"));
}

void Hauptfenster::optSeit_Click() {
    modusWaehlen(Eingabemodus::Seiten, tr("Eingabe über Seiten"));
}

void Hauptfenster::optWink_Click() {
    modusWaehlen(Eingabemodus::Winkel, tr("Eingabe über Winkel"));
}

void Hauptfenster::cmdZeichnen_Click() {
    zeichnenLauf(true);
}

void Hauptfenster::zeichnenLauf(bool drucken, bool melden) {
    eingabeUebernehmen();
    // A step may fail for many points in one run: each text is shown once, after the run.
    MeldungsSammler sammler;
    // Numbers beyond the picture's range are refused before the computation calls them flat.
    if (const std::optional<Meldung> grund = MeldungZeichenHindernis(f_)) {
        sammler.zeigen(MeldungsText(*grund));
        if (melden) sammler.weitergeben(*meldungen_);
        return;
    }
    z_.meldungen = &sammler;
    Felder f = f_;
    const bool ok = berechnen(f);
    z_.meldungen = nullptr;
    etcWerte_.reset();
    rWeiss_ = HofstadterRGewaehlt(figur_.auswahl);
    zahlMarke_ = ok ? std::nullopt : KeineZahl(f);
    f_ = f;
    felderSchreiben();
    // What the computation wrote into the fields the mode does not read follows from the
    // input: the figure keeps it, but it is no step of its own.
    figur_.eingabe = f_;
    bool gezeichnet = false;
    if (ok) {
        Ansicht neu = ansicht_;
        if (neuZeichnen_) neu.MinMax(z_.dreieck);
        // Never a blank picture for a triangle it cannot show: the reason instead, and no
        // picture of the previous triangle beside the new results.
        if (const std::optional<Meldung> grund = MeldungZeichenHindernis(neu, z_.dreieck)) {
            sammler.zeigen(MeldungsText(*grund));
            bildLeeren();
        } else {
            ansicht_ = neu;
            if (figur_.auswahl.ist(Kennung::mnuBildLöschen)) bild_->loeschen();
            Darstellen();
            neuZeichnen_ = false;
            gezeichnet = true;
            if (ortsstand_ && *ortsstand_->grund.text)
                sammler.zeigen(MeldungsText(ortsstand_->grund));
        }
    }
    if (melden) sammler.weitergeben(*meldungen_);
    if (gezeichnet && drucken) druckenFallsGewaehlt();
}

bool Hauptfenster::berechnen(Felder& f) {
    return EinlesenUndBerechnen(z_, f);
}

void Hauptfenster::Darstellen() {
    gezeichneteEcken_ = {{z_.dreieck.A, z_.dreieck.B, z_.dreieck.C}};
    bildBenutzt_ = true;
    {
        Zeichenflaeche f(*bild_);
        ::Darstellen(f, zeichnung(), &bild_->treffer());
    }
    picZ_->update();
    emit gezeichnet();
}

void Hauptfenster::punktMarkieren(Punkt p) {
    {
        Zeichenflaeche f(*bild_);
        f.stiftBreite(Markenbreite(ansicht_, figur_.auswahl));
        f.farbe(pal(0));
        f.setzePunkt(ansicht_.BildX(p.x), ansicht_.BildY(p.y));
    }
    picZ_->update();
}

const EtcWerte& Hauptfenster::etcWerte() {
    if (!etcWerte_) etcWerte_ = EtcBerechnen(z_.dreieck);
    return *etcWerte_;
}

Zusatzpunkte Hauptfenster::etcZusatz() {
    return figur_.etc.empty() ? Zusatzpunkte{} : EtcZusatzpunkte(etcWerte(), figur_.etc);
}

void Hauptfenster::bildLeeren() {
    bild_->loeschen();
    gezeichneteEcken_.reset();
    picZ_->update();
}

void Hauptfenster::cmdNeu_Click() {
    neuZeichnen_ = true;
    spuren_.loeschen();
    bildLeeren();
}

void Hauptfenster::anordnen() {
    for (const auto& [w, platz] : plaetze_)
        platzieren(*w, platz, mitte_->width(), mitte_->height());
    for (const auto& [id, feld] : felder_) schriftEinpassen(*feld);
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

void Hauptfenster::schieben(Schieberichtung r, QScrollBar* leiste) {
    if (!ansicht_.Schieben(r, leiste->value(), neuZeichnen_)) return;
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
