#pragma once

// Places the names beside points (vertices, extra points) so that they keep clear of one another,
// of the legends and of the picture's edges. Picture coordinates: origin bottom-left, y up; a
// cell is a QRectF whose y() is its lower edge.

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

struct Beschriftung {
    QPointF punkt;  // what the name belongs to
    QSizeF groesse; // of the text's cell
    QPointF ecke;   // the usual top-left corner of the cell, tried first
    double abstand; // between the point and the cell at the other positions
};

// The cell of a text whose top-left corner is at ecke.
QRectF Textzelle(QPointF ecke, QSizeF groesse);

// The cells, in the order given, each placed after the ones before it: the usual place first, then
// the eight compass positions at the label's distance, then two more rings of them further out.
// The first that overlaps no placed cell and no obstacle and lies inside the picture is taken,
// otherwise the one with the least overlap (the part outside the picture counting as overlap).
std::vector<QRectF> BeschriftungenPlatzieren(const std::vector<Beschriftung>& namen,
                                             const std::vector<QRectF>& hindernisse, QSizeF bild);
