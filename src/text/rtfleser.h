#pragma once

class QByteArray;
class QString;
class QTextDocument;

// A small reader for the rich-text format (RTF 1.x): character formatting, fonts, colours,
// paragraphs, code pages and Unicode escapes; pictures, style sheets and other destinations are
// skipped. It accepts any input without crashing and with bounded work and memory.

// Fills `dok` with the document. Returns false (and leaves `dok` empty) when the data does not
// start as an RTF document; broken or truncated RTF is read as far as it goes and returns true.
bool rtfLesen(const QByteArray& rtf, QTextDocument& dok);

// Reads the file at `pfad` with rtfLesen. A missing, unreadable or oversized file leaves `dok`
// empty and returns false, without any message.
bool rtfDateiLaden(const QString& pfad, QTextDocument& dok);
