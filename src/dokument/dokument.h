#pragma once

#include "dokument/figur.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

inline constexpr int DOKUMENT_VERSION = 1;
// Larger files are refused before they are parsed.
inline constexpr qint64 DOKUMENT_MAX_BYTES = 1024 * 1024;
// Longest text a field may hold.
inline constexpr int DOKUMENT_MAX_TEXT = 1000;

// What reading a document gave: on failure `fehler` is the message, in the installed language,
// naming the file and what is wrong, and `dok` is meaningless. `hinweise`: one line per skipped
// unknown control name.
struct DokumentLesung {
    bool ok = false;
    Figur figur;
    QString fehler;
    QStringList hinweise;
};

// Reads a document from its bytes; `name` is the file name the messages show.
DokumentLesung DokumentLesen(const QByteArray& daten, const QString& name);
// Opens and reads the file at `pfad`, refusing files over DOKUMENT_MAX_BYTES unread.
DokumentLesung DokumentLaden(const QString& pfad);
// The document as UTF-8 JSON.
QByteArray DokumentText(const Figur& d);
// Writes through a temporary file and replaces `pfad` only when all was written. Empty on
// success, else the message, in the installed language, naming the file and the cause; the old
// file is untouched.
QString DokumentSpeichern(const Figur& d, const QString& pfad);
