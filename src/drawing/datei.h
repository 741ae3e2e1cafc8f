#pragma once

// Files written whole or not at all, and why not, in the language of the translation.

#include <QIODevice>
#include <QString>

#include <functional>

// Writes through a temporary file beside `pfad` and replaces `pfad` only when `schreiben`
// returned true and everything reached the disk; otherwise the old file stays untouched, byte
// for byte, and no temporary file stays behind. A link is written through to its target; a
// target that is neither a regular file nor absent (a device, a pipe, a folder) is refused.
// Empty on success, else the message naming the file and the cause.
QString DateiSchreiben(const QString& pfad, const std::function<bool(QIODevice&)>& schreiben);

// An operating system's error number in words ("Zugriff verweigert").
QString SystemfehlerText(int fehler);

// The sentence for why a file could not be written: the cause QFileDevice reports,
// mapped to words for the common ones (no permission, folder missing, disk full).
QString SchreibfehlerText(const QString& datei, const QString& systemText);
