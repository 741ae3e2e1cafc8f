/*
 * Turns the result of Entdecken for the current triangle into sentences about one named point, and
 * shows them in a non-modal window that also tells the picture which of the found lines and
 * circles to highlight. BeziehungenVon gathers the place's other names, the lines and circles the
 * point lies on, parallels and perpendiculars, midpoints and isogonal pairs. It sorts each
 * sentence by whether it holds in every triangle and whether a named curve is involved.
 * WasGiltFenster caches the Entdeckung together with the triangle it was made for and recomputes
 * it only when a vertex moved; the indices in b_ point into that cache, so b_ is rebuilt whenever
 * e_ may have changed. While a vertex is dragged, the highlights are withheld and updates wait for
 * ziehenEndet.
 */
#include "ui/was_gilt.h"

#include "drawing/darstellen.h"
#include "drawing/zusatzpunkte.h"
#include "text/meldungstext.h"
#include "text/uebersetzung.h"

#include "ui/sprachwechsel.h"
#include "ui/stil.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

bool hat(const std::vector<std::string>& namen, const std::string& wer) {
    return std::find(namen.begin(), namen.end(), wer) != namen.end();
}

// True when any member has the name among its names, not only as its first one.
bool nimmtTeil(const std::vector<Glied>& glieder, const std::string& wer) {
    return std::any_of(glieder.begin(), glieder.end(),
                       [&](const Glied& g) { return hat(g.namen, wer); });
}

// A name of the discovery as shown: X(n) and the program's names stay, texts are translated.
QString t(const std::string& s) {
    return EntdecktText(s);
}

// The others of a relation, each by the first name it holds with.
QString andere(const std::vector<Glied>& glieder, const std::string& wer) {
    QStringList n;
    for (const Glied& g : glieder)
        if (!hat(g.namen, wer)) n << t(g.namen.front());
    return n.join(QStringLiteral(", "));
}

QString glied(const Glied& g, const std::string& wer) {
    // The member is shown as wer when it holds that name, so the point appears under the name it
    // was asked by.
    return t(hat(g.namen, wer) ? wer : g.namen.front());
}

// A line after "auf der", "zur": in German in the dative without its article ("Euler-Geraden",
// "Brocard-Achse", "Geraden durch X(1), X(2), X(8)"); the other languages have no case to put
// it in, and the templates carry what they need.
QString geradeDativ(const EntdeckteGerade& g) {
    const bool deutsch = EingesetzteSprache() == Sprache::Deutsch;
    // An unnamed line is described by the first names of all its members, the point itself
    // included.
    if (g.name.empty()) {
        QStringList n;
        for (const Glied& x : g.glieder) n << t(x.namen.front());
        const QString alle = n.join(QStringLiteral(", "));
        return deutsch ? QStringLiteral("Geraden durch %1").arg(alle)
                       : QCoreApplication::translate("Beziehungen", "Gerade durch %1").arg(alle);
    }
    QString n = t(g.name);
    // Only German takes the dative ending: "Euler-Gerade" becomes "Euler-Geraden"; names such as
    // "Brocard-Achse" stay as they are.
    if (deutsch && n.endsWith(QStringLiteral("Gerade"))) n += QLatin1Char('n');
    return n;
}

} // namespace

Beziehungen BeziehungenVon(const Entdeckung& e, const std::string& wer) {
    Beziehungen b;
    const QString x = t(wer);
    const int ort = EntdeckterOrtVon(e, wer);
    // No triangle, or no place carries the name: a single sentence, and no indices, so nothing is
    // highlighted.
    if (!e.dreieck || ort < 0) {
        b.saetze << QCoreApplication::translate("Beziehungen",
                                                "%1 gibt es in diesem Dreieck nicht.")
                        .arg(x);
        return b;
    }
    // What holds in every triangle first, the named lines and circles leading; what holds in
    // this one only comes last.
    QStringList immer, benannt, hier;
    // The place's other names lead.
    QStringList gleich;
    auto sagen = [&](const QString& s, bool nurHier, bool name = false, bool ort = false) {
        if (ort && !nurHier)
            gleich << s + QStringLiteral(" (") +
                          QCoreApplication::translate("Beziehungen", "gilt in jedem Dreieck") +
                          QLatin1Char(')');
        else if (nurHier)
            hier << s + QStringLiteral(" (") +
                        QCoreApplication::translate("Beziehungen", "nur in diesem Dreieck") +
                        QLatin1Char(')');
        else
            (name ? benannt : immer)
                << s + QStringLiteral(" (") +
                       QCoreApplication::translate("Beziehungen", "gilt in jedem Dreieck") +
                       QLatin1Char(')');
    };
    const EntdeckterOrt& o = e.orte[static_cast<size_t>(ort)];
    const Punktname* selbst = nullptr;
    // The point's own entry among the place's names; its nurHier flag decides, together with each
    // other name's flag, whether an equality holds generally.
    for (const Punktname& n : o.namen)
        if (n.name == wer) selbst = &n;
    QStringList zusammen;
    for (const Punktname& n : o.namen) {
        if (n.name == wer) continue;
        // Each name's mark compares it with the place's first name.
        if (!n.nurHier && !selbst->nurHier) {
            // The text is added in parentheses only when it exists and differs from the name.
            const bool text = !n.text.empty() && n.text != n.name;
            sagen(text ? QStringLiteral("%1 = %2 (%3)").arg(x, t(n.name), t(n.text))
                       : QStringLiteral("%1 = %2").arg(x, t(n.name)),
                  false, false, true);
        } else {
            zusammen << t(n.name);
        }
    }
    // In the equilateral triangle the one sentence says it for all.
    if (!zusammen.isEmpty() && !e.gleichseitig)
        sagen(QCoreApplication::translate("Beziehungen", "%1 fällt hier zusammen mit %2")
                  .arg(x, zusammen.join(QStringLiteral(", "))),
              true);
    for (size_t i = 0; i < e.geraden.size(); ++i) {
        const EntdeckteGerade& g = e.geraden[i];
        if (!nimmtTeil(g.glieder, wer)) continue;
        // The index is kept so the window can highlight this line; b.geraden follows the order of
        // e.geraden.
        b.geraden.push_back(static_cast<int>(i));
        sagen(g.name.empty()
                  ? QCoreApplication::translate("Beziehungen", "%1 liegt auf einer Geraden mit %2")
                        .arg(x, andere(g.glieder, wer))
                  : QCoreApplication::translate("Beziehungen", "%1 liegt auf der %2 mit %3")
                        .arg(x, geradeDativ(g), andere(g.glieder, wer)),
              g.nurHier, !g.name.empty());
    }
    for (size_t i = 0; i < e.kreise.size(); ++i) {
        const EntdeckterKreis& k = e.kreise[i];
        if (!nimmtTeil(k.glieder, wer)) continue;
        // As with the lines, the index into e.kreise is kept for the highlight.
        b.kreise.push_back(static_cast<int>(i));
        sagen(k.name.empty()
                  ? QCoreApplication::translate("Beziehungen", "%1 liegt auf einem Kreis mit %2")
                        .arg(x, andere(k.glieder, wer))
                  : QCoreApplication::translate("Beziehungen", "%1 liegt auf dem %2 mit %3")
                        .arg(x, t(k.name), andere(k.glieder, wer)),
              k.nurHier, !k.name.empty());
    }
    for (const EntdeckteLage& l : e.lagen) {
        // A parallel or perpendicular pair is reported only when the point lies on one of its two
        // lines; that line is named first.
        const bool g = std::find(b.geraden.begin(), b.geraden.end(), l.g) != b.geraden.end();
        const bool h = std::find(b.geraden.begin(), b.geraden.end(), l.h) != b.geraden.end();
        if (!g && !h) continue;
        // When the point lies on both lines, l.g is taken as its own and l.h as the other.
        const EntdeckteGerade& eigene = e.geraden[static_cast<size_t>(g ? l.g : l.h)];
        const EntdeckteGerade& fremde = e.geraden[static_cast<size_t>(g ? l.h : l.g)];
        // An unnamed own line is named by the point and its other members.
        const QString name =
            eigene.name.empty()
                ? QCoreApplication::translate("Beziehungen", "Gerade durch %1 und %2")
                      .arg(x, andere(eigene.glieder, wer))
                : t(eigene.name);
        sagen((l.senkrecht
                   ? QCoreApplication::translate("Beziehungen", "Die %1 steht senkrecht auf der %2")
                   : QCoreApplication::translate("Beziehungen", "Die %1 ist parallel zur %2"))
                  .arg(name, geradeDativ(fremde)),
              l.nurHier);
    }
    for (const EntdeckteMitte& m : e.mitten) {
        // Reported whether the point is the midpoint or one of the two ends.
        if (!hat(m.mitte.namen, wer) && !hat(m.p.namen, wer) && !hat(m.q.namen, wer)) continue;
        sagen(QCoreApplication::translate("Beziehungen", "%1 ist die Mitte von %2 und %3")
                  .arg(glied(m.mitte, wer), glied(m.p, wer), glied(m.q, wer)),
              m.nurHier);
    }
    for (const EntdecktesPaar& p : e.paare) {
        const bool vorn = hat(p.p.namen, wer);
        if (!vorn && !hat(p.q.namen, wer)) continue;
        const Glied& anderer = vorn ? p.q : p.p;
        // When the partner also holds the name, the point is its own isogonal conjugate.
        sagen(hat(anderer.namen, wer)
                  ? QCoreApplication::translate("Beziehungen",
                                                "%1 ist zu sich selbst isogonal konjugiert")
                        .arg(x)
                  : QCoreApplication::translate("Beziehungen", "%1 ist isogonal konjugiert zu %2")
                        .arg(x, t(anderer.namen.front())),
              p.nurHier);
    }
    // The equilateral note comes before all the sorted sentences.
    if (e.gleichseitig) b.saetze << KernText(ENTDECKEN_GLEICHSEITIG);
    b.saetze << gleich << benannt << immer << hier;
    if (b.saetze.isEmpty())
        b.saetze << QCoreApplication::translate(
                        "Beziehungen",
                        "%1 gleicht keinem benannten Punkt und steht in keiner gefundenen "
                        "Beziehung zu anderen Punkten.")
                        .arg(x);
    else if (!gleich.isEmpty() || !benannt.isEmpty() || !immer.isEmpty())
        b.saetze << QCoreApplication::translate(
                        "Beziehungen",
                        "„Gilt in jedem Dreieck“: geprüft an diesem und %1 weiteren Dreiecken.")
                        .arg(ENTDECKEN_VERGLEICHE);
    return b;
}

bool GleicheEcken(const Dreieck& d, const Dreieck& e) {
    return d.A.x == e.A.x && d.A.y == e.A.y && d.B.x == e.B.x && d.B.y == e.B.y && d.C.x == e.C.x &&
           d.C.y == e.C.y;
}

std::string NameDesTreffers(const Entdeckung& e, const QString& treffer, Punkt p) {
    // A hit starting with "X(" maps to its text up to and including the first ')', e.g. "X(4)".
    if (treffer.startsWith(QStringLiteral("X("))) {
        const int ende = treffer.indexOf(QLatin1Char(')'));
        if (ende > 0) return treffer.left(ende + 1).toStdString();
    }
    // A vertex hit becomes the single letter of the vertex.
    if (const QChar ecke = EckeDesTreffers(treffer); !ecke.isNull())
        return std::string(1, static_cast<char>(ecke.unicode()));
    int naechster = -1;
    double bester = std::numeric_limits<double>::infinity();
    // Otherwise the place nearest to p is taken, with no limit on distance; with no places at all
    // the result is empty.
    for (size_t i = 0; i < e.orte.size(); ++i) {
        const double d = abstand(e.orte[i].p, p);
        if (d < bester) {
            bester = d;
            naechster = static_cast<int>(i);
        }
    }
    if (naechster < 0) return {};
    const EntdeckterOrt& o = e.orte[static_cast<size_t>(naechster)];
    // A centre's text may be the field's ("Höhenschnittpunkt"): the field is meant, X(n) hits
    // carry their number.
    for (const Punktname& n : o.namen)
        if (n.name.rfind("X(", 0) != 0 && (q(n.text) == treffer || q(n.name) == treffer))
            return n.name;
    // No name other than an X(n) one matches the hit: the place's first name stands for it.
    return o.namen.front().name;
}

WasGiltFenster::WasGiltFenster(FensterVerbindung& haupt, QWidget* eltern)
    : QWidget(eltern, Qt::Window), haupt_(haupt) {
    setObjectName(QStringLiteral("frmWasGilt"));
    // The window is deleted when closed, so the main window must not keep using a pointer to it
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a window manager there is no close box.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    hintergrund(*this, QColor(0xE0, 0xE0, 0xE0));
    auto* spalte = new QVBoxLayout(this);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("txtWasGilt"));
    text_->setReadOnly(true);
    // Room for about 70 average characters and 12 lines in the window's font.
    text_->setMinimumSize(fontMetrics().averageCharWidth() * 70, fontMetrics().lineSpacing() * 12);
    spalte->addWidget(text_);
    auto* ende = new QPushButton(this);
    ende->setObjectName(QStringLiteral("cmdEndeWasGilt"));
    spalte->addWidget(ende, 0, Qt::AlignRight);
    connect(ende, &QPushButton::clicked, this, &QWidget::close);
    texteSetzen(*this, [this, ende] {
        ende->setText(tr("Ende"));
        schreiben();
    });
}

const Entdeckung& WasGiltFenster::entdeckung() {
    const Dreieck& d = haupt_.zustand().dreieck;
    // Recomputed only when nothing is cached or the vertices differ; the comparison is exact, so
    // any movement counts as a change.
    if (!e_ || !GleicheEcken(d, fuer_)) {
        // Before the first computation there is no triangle: nothing found.
        e_ = d.a != 0 ? Entdecken(d) : Entdeckung{};
        fuer_ = d;
    }
    return *e_;
}

void WasGiltFenster::zeigen(const std::string& name) {
    name_ = name;
    // entdeckung() may replace e_, so b_ is built afterwards, against the current cache.
    b_ = BeziehungenVon(entdeckung(), name_);
    schreiben();
    // The highlighted lines and circles come from b_, so the picture is repainted.
    emit hervorhebungGeaendert();
}

void WasGiltFenster::zeigenTreffer(const QString& treffer, Punkt p) {
    zeigen(NameDesTreffers(entdeckung(), treffer, p));
}

void WasGiltFenster::schreiben() {
    setWindowTitle(tr("Was gilt für %1?").arg(QString::fromStdString(name_)));
    // The sentences are made again, in the language now in force.
    if (e_) b_ = BeziehungenVon(*e_, name_);
    const QString t = b_.saetze.join(QLatin1Char('\n'));
    // The text is replaced only when it differs, so an unchanged text keeps its scroll position.
    if (text_->toPlainText() != t) text_->setPlainText(t);
}

void WasGiltFenster::aktualisieren() {
    // With no point chosen, or during a drag, nothing happens; ziehenEndet calls this again after
    // the release.
    if (ziehtGerade_ || name_.empty()) return;
    zeigen(name_);
}

void WasGiltFenster::ziehenBeginnt() {
    ziehtGerade_ = true;
    // Repainting now makes the withheld highlights disappear for the length of the drag.
    emit hervorhebungGeaendert();
}

void WasGiltFenster::ziehenEndet() {
    ziehtGerade_ = false;
    aktualisieren();
}

std::vector<WasGiltFenster::Gerade> WasGiltFenster::hervorgehobeneGeraden() const {
    std::vector<Gerade> g;
    // Empty while dragging or before any discovery, so no lines are drawn over a triangle in
    // motion.
    if (ziehtGerade_ || !e_) return g;
    for (int i : b_.geraden) {
        const EntdeckteGerade& x = e_->geraden[static_cast<size_t>(i)];
        g.push_back({x.punkt, x.richtung});
    }
    return g;
}

std::vector<WasGiltFenster::Kreis> WasGiltFenster::hervorgehobeneKreise() const {
    std::vector<Kreis> k;
    if (ziehtGerade_ || !e_) return k;
    for (int i : b_.kreise) {
        const EntdeckterKreis& x = e_->kreise[static_cast<size_t>(i)];
        k.push_back({x.mitte, x.radius});
    }
    return k;
}
