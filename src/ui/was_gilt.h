#pragma once

#include "etc/entdecken.h"
#include "ui/fenster_verbindung.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QPlainTextEdit;

// What the discovery says about one named point, in sentences for the relations pane and the
// window "Was gilt für …?".
struct Beziehungen {
    // Each sentence marked "gilt in jedem Dreieck" or "nur in diesem Dreieck"; what holds in
    // every triangle first, the named lines and circles before the others; last a note on how
    // that was checked.
    QStringList saetze;
    // Indices into Entdeckung::geraden and ::kreise of the relations the point takes part in.
    std::vector<int> geraden, kreise;
};
Beziehungen BeziehungenVon(const Entdeckung& e, const std::string& wer);

// The same vertices: a drawing that changed only what is shown keeps the discovery, which costs
// up to 100 ms on special triangles.
bool GleicheEcken(const Dreieck& d, const Dreieck& e);

// The name a hit in the picture stands for: "X(4)" for the mark "X(4) Höhenschnittpunkt", "A"
// for "Ecke A", else the name of the place at p whose text is the hit's ("H" for
// "Höhenschnittpunkt"); "" where no place is there.
std::string NameDesTreffers(const Entdeckung& e, const QString& treffer, Punkt p);

// "Was gilt für X(n)?": the relations of one named point of the current triangle. Not modal;
// while it is open the main window draws the lines and circles it names highlighted.
class WasGiltFenster : public QWidget {
    Q_OBJECT

  public:
    explicit WasGiltFenster(FensterVerbindung& haupt, QWidget* eltern = nullptr);

    // The point named `name` ("X(4)", "A", "H") or, with a name from the picture's hit list,
    // the point hit at p.
    void zeigen(const std::string& name);
    void zeigenTreffer(const QString& treffer, Punkt p);
    const std::string& name() const { return name_; }
    QPlainTextEdit* text() const { return text_; }

    // The discovery anew where the triangle changed; after every drawing.
    void aktualisieren();
    // While a vertex is dragged the highlight waits for the release.
    void ziehenBeginnt();
    void ziehenEndet();

    // What to highlight now: world lines (a point and a unit direction) and circles.
    struct Gerade {
        Punkt punkt, richtung;
    };
    struct Kreis {
        Punkt mitte;
        double radius;
    };
    std::vector<Gerade> hervorgehobeneGeraden() const;
    std::vector<Kreis> hervorgehobeneKreise() const;

  signals:
    // The highlight changed: the picture is painted anew.
    void hervorhebungGeaendert();

  private:
    const Entdeckung& entdeckung();
    void schreiben();

    FensterVerbindung& haupt_;
    QPlainTextEdit* text_;
    std::string name_;
    std::optional<Entdeckung> e_;
    Dreieck fuer_{}; // the triangle e_ was found for
    Beziehungen b_;
    bool ziehtGerade_ = false;
};
