#pragma once

// Files written whole or not at all, and why not, in German.

#include <QIODevice>
#include <QString>

#include <functional>

// Writes through a temporary file beside `pfad` and replaces `pfad` only when `schreiben`
// returned true and everything reached the disk; otherwise the old file stays untouched. Empty
// on success, else the German message naming the file and the cause.
QString DateiSchreiben(const QString& pfad, const std::function<bool(QIODevice&)>& schreiben);

// The German sentence for why a file could not be written: the cause QFileDevice reports,
// mapped to words for the common ones (no permission, folder missing, disk full).
QString SchreibfehlerText(const QString& datei, const QString& systemText);
