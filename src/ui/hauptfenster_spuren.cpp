#include "ui/hauptfenster.h"

#include "drawing/punktkurven.h"
#include "ui/etc_fenster.h"
#include "ui/spur_fenster.h"

#include <algorithm>

void Hauptfenster::setzeSpuren(const std::vector<std::string>& namen) {
    const bool weg = spuren_.setzeNamen(namen);
    if (spur_) spur_->setzeNamen(spuren_.namen());
    if (etc_) etc_->setzeSpurNummern(spuren_.etcNummern());
    // A trace switched off leaves the picture at once, as an unchecked centre does.
    if (weg && gezeichneteEcken_ && !ziehen_.aktiv()) {
        bild_->loeschen();
        Darstellen();
    }
}

// The ETC window's column "Spur" sets the traced centres; the other points stay.
void Hauptfenster::setzeEtcSpuren(const std::vector<int>& nummern) {
    std::vector<std::string> namen = spuren_.namen();
    namen.erase(std::remove_if(namen.begin(), namen.end(),
                               [](const std::string& n) { return n.compare(0, 2, "X(") == 0; }),
                namen.end());
    for (int n : nummern) namen.push_back(EtcKennung(n).toStdString());
    setzeSpuren(namen);
}

void Hauptfenster::spurenLoeschen() {
    if (ziehen_.aktiv()) return;
    const bool gezeigt = !spuren_.leer();
    spuren_.loeschen();
    if (gezeigt && gezeichneteEcken_) {
        bild_->loeschen();
        Darstellen();
    }
}

SpurFenster* Hauptfenster::spurFenster() const {
    return spur_.data();
}

void Hauptfenster::spurAufzeichnen() {
    if (spuren_.keine()) return;
    // The centres are computed once per step for all who show them; only for a traced X(n).
    spuren_.aufzeichnen(z_, spuren_.brauchtEtc() ? &etcWerte() : nullptr,
                        BildausschnittVon(ansicht_));
}
