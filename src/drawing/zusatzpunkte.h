#pragma once

// Extra labelled points drawn over a picture, such as the encyclopedia centres a user picked.

#include "core/punkt.h"
#include "core/sprache.h"
#include "etc/etc.h"

#include <QRgb>
#include <QString>

#include <string>
#include <vector>

struct Zusatzpunkt {
    Punkt p;      // world coordinates; a point that is not finite is left out
    QString text; // the label beside the mark ("X(20)")
    QRgb farbe;
    QString name; // how the hit list calls it; empty: the label
};

using Zusatzpunkte = std::vector<Zusatzpunkt>;

// A colour of its own for the extra point numbered n (1, 2, …): strong enough on white, and the
// numbers next to each other far apart in hue, so that neighbouring centres are told apart.
QRgb Zusatzfarbe(int n);

// The language of the installed translation; German without one.
Sprache UebersetzteSprache();

// The name the list shows: in German the German one where the table has one, else, and in every
// other language, the encyclopedia's own.
QString EtcAnzeigename(const EtcZentrum& z);

// A German name of the discovery or the ETC table (a line, a circle, a point's text, marked with
// KERN_TEXT or a centre's German name) in the installed language: in German as it is; else its
// translation, and for a centre's German name the encyclopedia's own.
QString EntdecktText(const std::string& deutsch);

// The label of X(n) in the picture and in the list.
QString EtcKennung(int nummer);

// The checked centres that lie in the finite plane, each a mark with its label "X(n)" in its
// own colour; centres at infinity and undefined ones are left out.
Zusatzpunkte EtcZusatzpunkte(const EtcWerte& werte, const std::vector<int>& nummern);
