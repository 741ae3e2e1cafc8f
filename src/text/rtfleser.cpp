/*
 * Reads RTF bytes into a QTextDocument in one pass. Leser walks the bytes, keeping a stack of
 * group states: each '{' copies the parent's state and each '}' pops it. The current group's
 * destination sends text to the body, the font table, the colour table or nowhere. Bytes above
 * 0x7F are buffered and decoded with the active code page. The resulting characters collect in a
 * run that is inserted through one cursor whenever the character format changes, and paragraph
 * formatting is applied at each paragraph end. rtfLesen checks the "{\rtf" header, and
 * rtfDateiLaden caps the file size before reading.
 */
#include "text/rtfleser.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Limits that keep hostile input from costing unbounded memory or time.
constexpr int kMaxTiefe = 128;       // groups kept on the state stack
// Letters past this limit are still consumed, but the whole word is then ignored (zuLang in
// steuerung).
constexpr int kMaxWortLaenge = 32;   // letters of a control word (RTF allows 32)
// Further digits are consumed but not added, so the value stays below 10^10 and fits in qint64
// before it is clamped to int.
constexpr int kMaxZiffern = 10;      // digits of a parameter that count
constexpr int kMaxSchriften = 1024;  // entries of the font table
constexpr int kMaxFarben = 1024;     // entries of the colour table
constexpr int kMaxNamenLaenge = 256; // characters of a font name
constexpr int kMaxAuslassen = 64;    // fallback characters after \u
// A smaller \fs is raised to this, for example \fs2 becomes 4 half-points.
constexpr int kMinHalbpunkte = 4;    // Qt scales sub/superscript in whole points
constexpr int kMaxHalbpunkte = 1000;
// At 1440 twips per inch, 22 * 1440 = 31680.
constexpr int kMaxTwips = 31680; // 22 inches, for indents and spacing
// Checked in rtfDateiLaden before any byte is read; 64 * 1024 * 1024 bytes.
constexpr qint64 kMaxDateiGroesse = qint64(64) * 1024 * 1024;

// Where the current group's content goes. Ueberspringen drops everything, and groups opened inside
// inherit it because they copy the parent's state.
enum class Ziel { Text, Schrifttabelle, Farbtabelle, Ueberspringen };

// One group's state. It is copied from the parent on '{', so any change made inside a group
// disappears again at its '}'. The default size of 24 half-points is 12 pt.
struct Gruppe {
    Ziel ziel = Ziel::Text;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;
    bool versteckt = false;
    int hochTief = 0; // +1 superscript, -1 subscript
    int groesse = 24; // half-points
    int schrift = -1; // -1: the document's default font (\deff)
    int farbe = 0;
    int ucAnzahl = 1;
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    int einzugLinks = 0; // twips
    int einzugRechts = 0;
    int ersteZeile = 0;
    int abstandVor = 0;
    int abstandNach = 0;
};

// Action of a control word. Several names share one action, for example page, row and sect all end
// a paragraph like par.
enum class Wort {
    Unbekannt,
    Ueberspringen,
    Schrifttabelle,
    Farbtabelle,
    Par,
    Line,
    Tab,
    Cell,
    Fett,
    Kursiv,
    Unterstrichen,
    UnterstrichenAus,
    Durchgestrichen,
    Hoch,
    Tief,
    NormalHoehe,
    Versteckt,
    Plain,
    Pard,
    Groesse,
    Schrift,
    StandardSchrift,
    Farbe,
    Rot,
    Gruen,
    Blau,
    AnsiCpg,
    Ansi,
    Mac,
    Pc,
    Pca,
    Unicode,
    UcAnzahl,
    Bin,
    Links,
    Rechts,
    Mitte,
    Blocksatz,
    EinzugLinks,
    EinzugRechts,
    ErsteZeile,
    AbstandVor,
    AbstandNach,
    Zeichen, // a control word that stands for one character (see zeichenWort)
};

// zeichen is only read for Wort::Zeichen entries.
struct WortEintrag {
    std::string_view name;
    Wort wort;
    char16_t zeichen;
};

// Sorted by name for binary search.
constexpr std::array<WortEintrag, 104> kWoerter = {{
    {"annotation", Wort::Ueberspringen, 0},
    {"ansi", Wort::Ansi, 0},
    {"ansicpg", Wort::AnsiCpg, 0},
    {"atnauthor", Wort::Ueberspringen, 0},
    {"atnid", Wort::Ueberspringen, 0},
    {"author", Wort::Ueberspringen, 0},
    {"b", Wort::Fett, 0},
    {"bin", Wort::Bin, 0},
    {"bkmkend", Wort::Ueberspringen, 0},
    {"bkmkstart", Wort::Ueberspringen, 0},
    {"blue", Wort::Blau, 0},
    {"bullet", Wort::Zeichen, u'\u2022'},
    {"buptim", Wort::Ueberspringen, 0},
    {"cell", Wort::Cell, 0},
    {"cf", Wort::Farbe, 0},
    {"colorschememapping", Wort::Ueberspringen, 0},
    {"colortbl", Wort::Farbtabelle, 0},
    {"comment", Wort::Ueberspringen, 0},
    {"creatim", Wort::Ueberspringen, 0},
    {"datastore", Wort::Ueberspringen, 0},
    {"deff", Wort::StandardSchrift, 0},
    {"dn", Wort::Tief, 0},
    {"doccomm", Wort::Ueberspringen, 0},
    {"docvar", Wort::Ueberspringen, 0},
    {"emdash", Wort::Zeichen, u'\u2014'},
    {"emspace", Wort::Zeichen, u'\u2003'},
    {"endash", Wort::Zeichen, u'\u2013'},
    {"enspace", Wort::Zeichen, u'\u2002'},
    {"f", Wort::Schrift, 0},
    {"fi", Wort::ErsteZeile, 0},
    {"filetbl", Wort::Ueberspringen, 0},
    {"fldinst", Wort::Ueberspringen, 0},
    {"fonttbl", Wort::Schrifttabelle, 0},
    {"footer", Wort::Ueberspringen, 0},
    {"footerf", Wort::Ueberspringen, 0},
    {"footerl", Wort::Ueberspringen, 0},
    {"footerr", Wort::Ueberspringen, 0},
    {"footnote", Wort::Ueberspringen, 0},
    {"fs", Wort::Groesse, 0},
    {"ftncn", Wort::Ueberspringen, 0},
    {"ftnsep", Wort::Ueberspringen, 0},
    {"ftnsepc", Wort::Ueberspringen, 0},
    {"generator", Wort::Ueberspringen, 0},
    {"green", Wort::Gruen, 0},
    {"header", Wort::Ueberspringen, 0},
    {"headerf", Wort::Ueberspringen, 0},
    {"headerl", Wort::Ueberspringen, 0},
    {"headerr", Wort::Ueberspringen, 0},
    {"i", Wort::Kursiv, 0},
    {"info", Wort::Ueberspringen, 0},
    {"keywords", Wort::Ueberspringen, 0},
    {"latentstyles", Wort::Ueberspringen, 0},
    {"ldblquote", Wort::Zeichen, u'\u201C'},
    {"li", Wort::EinzugLinks, 0},
    {"line", Wort::Line, 0},
    {"listoverridetable", Wort::Ueberspringen, 0},
    {"listtable", Wort::Ueberspringen, 0},
    {"lquote", Wort::Zeichen, u'\u2018'},
    {"mac", Wort::Mac, 0},
    {"nonshppict", Wort::Ueberspringen, 0},
    {"nosupersub", Wort::NormalHoehe, 0},
    {"objdata", Wort::Ueberspringen, 0},
    {"object", Wort::Ueberspringen, 0},
    {"operator", Wort::Ueberspringen, 0},
    {"page", Wort::Par, 0},
    {"par", Wort::Par, 0},
    {"pard", Wort::Pard, 0},
    {"pc", Wort::Pc, 0},
    {"pca", Wort::Pca, 0},
    {"pict", Wort::Ueberspringen, 0},
    {"plain", Wort::Plain, 0},
    {"printim", Wort::Ueberspringen, 0},
    {"qc", Wort::Mitte, 0},
    {"qj", Wort::Blocksatz, 0},
    {"ql", Wort::Links, 0},
    {"qr", Wort::Rechts, 0},
    {"rdblquote", Wort::Zeichen, u'\u201D'},
    {"red", Wort::Rot, 0},
    {"revtbl", Wort::Ueberspringen, 0},
    {"revtim", Wort::Ueberspringen, 0},
    {"ri", Wort::EinzugRechts, 0},
    {"row", Wort::Par, 0},
    {"rquote", Wort::Zeichen, u'\u2019'},
    {"rsidtbl", Wort::Ueberspringen, 0},
    {"sa", Wort::AbstandNach, 0},
    {"sb", Wort::AbstandVor, 0},
    {"sect", Wort::Par, 0},
    {"strike", Wort::Durchgestrichen, 0},
    {"stylesheet", Wort::Ueberspringen, 0},
    {"sub", Wort::Tief, 0},
    {"subject", Wort::Ueberspringen, 0},
    {"super", Wort::Hoch, 0},
    {"tab", Wort::Tab, 0},
    {"themedata", Wort::Ueberspringen, 0},
    {"title", Wort::Ueberspringen, 0},
    {"u", Wort::Unicode, 0},
    {"uc", Wort::UcAnzahl, 0},
    {"ul", Wort::Unterstrichen, 0},
    {"uld", Wort::Unterstrichen, 0},
    {"uldb", Wort::Unterstrichen, 0},
    {"ulnone", Wort::UnterstrichenAus, 0},
    {"ulw", Wort::Unterstrichen, 0},
    {"up", Wort::Hoch, 0},
    {"v", Wort::Versteckt, 0},
}};

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char16_t, 32> kCp1252Oben = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Requires strictly ascending names, which also rejects duplicates. Only the first entry can then
// be empty, so checking the front is enough.
constexpr bool woerterSortiert() {
    for (size_t i = 1; i < kWoerter.size(); ++i)
        if (!(kWoerter[i - 1].name < kWoerter[i].name)) return false;
    return !kWoerter.front().name.empty();
}
// sucheWort's binary search depends on this order, so an entry added out of place stops the build.
static_assert(woerterSortiert(), "control words must be sorted and complete");

// lower_bound yields the first entry not less than name, and only an exact match counts. For "ul"
// it lands on "ul" itself, not "uld". An unknown word gives nullptr, which steuerWort treats as
// Unbekannt.
const WortEintrag* sucheWort(std::string_view name) {
    auto it = std::lower_bound(kWoerter.begin(), kWoerter.end(), name,
                               [](const WortEintrag& e, std::string_view n) { return e.name < n; });
    if (it != kWoerter.end() && it->name == name) return &*it;
    return nullptr;
}

// ASCII letters only, independent of locale, as RTF control words require.
bool istBuchstabe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

// Returns -1 for a non-hex byte, which ends the digits of a \'hh escape.
int hexWert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Holds a reference to the caller's bytes and one cursor into the document. It is constructed and
// then lesen is called once.
class Leser {
  public:
    // start points at the opening '{'. The cursor starts at the beginning of the document, which
    // rtfLesen has just cleared.
    Leser(const QByteArray& daten, qsizetype start, QTextDocument& dok)
        : daten_(daten), pos_(start), cursor_(&dok) {
        stapel_.reserve(16);
    }

    // Reads until the outermost group closes (fertig_), so bytes after it are ignored. Raw CR and
    // LF carry no meaning in RTF and are skipped. The last absatzEnde(false) formats the final
    // block without opening a new one, and the edit block groups all insertions.
    void lesen() {
        cursor_.beginEditBlock();
        const qsizetype n = daten_.size();
        while (pos_ < n && !fertig_) {
            const char c = daten_[pos_++];
            switch (c) {
            case '{':
                gruppeAuf();
                break;
            case '}':
                gruppeZu();
                break;
            case '\\':
                steuerung();
                break;
            case '\r':
            case '\n':
                break;
            default:
                textByte(static_cast<unsigned char>(c));
                break;
            }
        }
        absatzEnde(false);
        cursor_.endEditBlock();
    }

  private:
    // Callers check that the stack is not empty first, directly or through amLesen.
    Gruppe& g() { return stapel_.back(); }

    // False before the first '{', after the outermost '}' and inside groups beyond the depth
    // limit.
    bool amLesen() const { return !stapel_.empty() && ueberlauf_ == 0; }

    // One token of the fallback text after \u is dropped instead of read.
    bool verschlucken() {
        if (auslassen_ > 0) {
            --auslassen_;
            return true;
        }
        return false;
    }

    // Pending bytes are flushed first, so they decode and format with the state that was active
    // before the brace. A brace ends any fallback. Past kMaxTiefe only the counter grows, and
    // amLesen then ignores the content.
    void gruppeAuf() {
        bytesAusgeben();
        auslassen_ = 0;
        if (stapel_.empty()) {
            stapel_.push_back(Gruppe{});
        } else if (ueberlauf_ > 0 || static_cast<int>(stapel_.size()) >= kMaxTiefe) {
            ++ueberlauf_;
        } else {
            stapel_.push_back(stapel_.back());
        }
        // Forces zeichen to recompute the character format for the next character.
        formatGeaendert_ = true;
    }

    // Overflow levels are closed first, matching the opens that did not push. A font-table group
    // commits its last name here, because an entry can end with '}' instead of ';'.
    void gruppeZu() {
        bytesAusgeben();
        auslassen_ = 0;
        if (ueberlauf_ > 0) {
            --ueberlauf_;
            return;
        }
        if (stapel_.empty()) return;
        if (g().ziel == Ziel::Schrifttabelle) schriftEintragen();
        // Keeps the outermost state so the final absatzEnde can still read its paragraph format
        // once the stack is empty.
        if (stapel_.size() == 1) wurzel_ = stapel_.back();
        stapel_.pop_back();
        formatGeaendert_ = true;
        if (stapel_.empty()) fertig_ = true;
    }

    // A colour table only reacts to ';', which ends one entry. In the font table, ';' commits the
    // name collected so far. ASCII flushes pending high bytes before it is added, so the byte
    // order is kept. Bytes of 0x80 and above wait in offeneBytes_ for decoding.
    void textByte(unsigned char b) {
        if (!amLesen() || verschlucken()) return;
        const Ziel z = g().ziel;
        if (z == Ziel::Ueberspringen) return;
        if (z == Ziel::Farbtabelle) {
            if (b == ';') farbeEintragen();
            return;
        }
        if (z == Ziel::Schrifttabelle && b == ';') {
            bytesAusgeben();
            schriftEintragen();
            return;
        }
        if (b == '\t') {
            bytesAusgeben();
            zeichen(u'\t');
        } else if (b < 0x20) {
            // other control bytes carry no text
        } else if (b < 0x80) {
            bytesAusgeben();
            zeichen(char16_t(b));
        } else {
            offeneBytes_.append(char(b));
        }
    }

    // pos_ is at the byte after the backslash. A non-letter is a control symbol. For a word, all
    // its letters and digits are consumed, and one space delimiter is eaten, so "\fs24 Hallo"
    // yields fs with parameter 24 and the next text is "Hallo".
    void steuerung() {
        const qsizetype n = daten_.size();
        if (pos_ >= n) return;
        const char c = daten_[pos_];
        if (!istBuchstabe(c)) {
            ++pos_;
            steuerSymbol(c);
            return;
        }
        std::array<char, kMaxWortLaenge> wort{};
        int laenge = 0;
        bool zuLang = false;
        while (pos_ < n && istBuchstabe(daten_[pos_])) {
            if (laenge < kMaxWortLaenge)
                wort[static_cast<size_t>(laenge++)] = daten_[pos_];
            else
                zuLang = true;
            ++pos_;
        }
        bool hatParameter = false;
        bool negativ = false;
        qint64 wert = 0;
        // A '-' counts as a sign only before a digit, so "\fi-360" gives -360, while any other '-'
        // is left to be read as text.
        if (pos_ + 1 < n && daten_[pos_] == '-' && istZiffer(daten_[pos_ + 1])) {
            negativ = true;
            ++pos_;
        }
        int ziffern = 0;
        while (pos_ < n && istZiffer(daten_[pos_])) {
            if (ziffern++ < kMaxZiffern) wert = wert * 10 + (daten_[pos_] - '0');
            hatParameter = true;
            ++pos_;
        }
        if (pos_ < n && daten_[pos_] == ' ') ++pos_;
        // Ten digits can reach 9999999999, above int's range, so the value is clamped before the
        // cast. Its negation, -2147483647, also fits.
        wert = std::min<qint64>(wert, 2147483647);
        const int parameter = static_cast<int>(negativ ? -wert : wert);
        // An overlong word still uses up a fallback token but has no other effect.
        if (zuLang) {
            if (amLesen()) verschlucken();
            return;
        }
        steuerWort(std::string_view(wort.data(), static_cast<size_t>(laenge)), hatParameter,
                   parameter);
    }

    // The hex digits of \'hh are consumed before any check, so they never leak as text even when
    // the escape is ignored. An escape with fewer than two digits is dropped. The byte is buffered
    // instead of added, so a multi-byte code page sees its whole sequence.
    void steuerSymbol(char c) {
        if (c == '\'') {
            int wert = 0;
            int ziffern = 0;
            while (ziffern < 2 && pos_ < daten_.size() && hexWert(daten_[pos_]) >= 0) {
                wert = wert * 16 + hexWert(daten_[pos_++]);
                ++ziffern;
            }
            if (!amLesen() || verschlucken() || ziffern < 2) return;
            const Ziel z = g().ziel;
            if (z == Ziel::Text || z == Ziel::Schrifttabelle) offeneBytes_.append(char(wert));
            return;
        }
        if (!amLesen()) return;
        // \* is handled before verschlucken, so it does not use up a fallback token. It marks the
        // whole group as skipped.
        if (c == '*') {
            g().ziel = Ziel::Ueberspringen;
            return;
        }
        if (verschlucken()) return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            bytesAusgeben();
            if (g().ziel == Ziel::Text || g().ziel == Ziel::Schrifttabelle) zeichen(char16_t(c));
            break;
        case '~':
            bytesAusgeben();
            zeichen(u'\u00A0');
            break;
        case '-':
            bytesAusgeben();
            zeichen(u'\u00AD');
            break;
        case '_':
            bytesAusgeben();
            zeichen(u'\u2011');
            break;
        // A backslash followed by a raw line break ends a paragraph.
        case '\r':
        case '\n':
            absatzEnde(true);
            break;
        default:
            break;
        }
    }

    // \bin is handled before amLesen, because its payload must be skipped in every destination.
    // Otherwise binary bytes would be parsed as braces and control words. The count is clamped to
    // the bytes left, and a negative count skips nothing.
    void steuerWort(std::string_view name, bool hatParameter, int parameter) {
        const WortEintrag* eintrag = sucheWort(name);
        const Wort wort = eintrag ? eintrag->wort : Wort::Unbekannt;
        if (wort == Wort::Bin) {
            // binary data is skipped in any destination, also inside a \u fallback
            const qsizetype rest = daten_.size() - pos_;
            pos_ += std::clamp<qsizetype>(parameter, 0, rest);
            if (amLesen()) verschlucken();
            return;
        }
        if (!amLesen()) return;
        Gruppe& gr = g();
        if (gr.ziel == Ziel::Ueberspringen) return;
        if (verschlucken()) return;
        // Toggles such as \b switch on with no parameter or a nonzero one; \b0 switches off.
        const bool an = !hatParameter || parameter != 0;
        switch (wort) {
        case Wort::Unbekannt:
        case Wort::Bin:
            break;
        case Wort::Ueberspringen:
            bytesAusgeben();
            gr.ziel = Ziel::Ueberspringen;
            break;
        case Wort::Schrifttabelle:
            bytesAusgeben();
            gr.ziel = Ziel::Schrifttabelle;
            break;
        case Wort::Farbtabelle:
            bytesAusgeben();
            gr.ziel = Ziel::Farbtabelle;
            farbeNeu();
            break;
        case Wort::Par:
            absatzEnde(true);
            break;
        case Wort::Line:
            bytesAusgeben();
            zeichen(u'\u2028');
            break;
        case Wort::Tab:
        case Wort::Cell:
            bytesAusgeben();
            zeichen(u'\t');
            break;
        case Wort::Zeichen:
            bytesAusgeben();
            zeichen(eintrag->zeichen);
            break;
        case Wort::Unicode: {
            bytesAusgeben();
            const int code = parameter < 0 ? parameter + 65536 : parameter;
            zeichen(code >= 0 && code <= 0xFFFF ? char16_t(code) : u'\uFFFD');
            auslassen_ = gr.ucAnzahl;
            break;
        }
        case Wort::UcAnzahl:
            gr.ucAnzahl = std::clamp(parameter, 0, kMaxAuslassen);
            break;
        case Wort::Fett:
            setze(gr.fett, an);
            break;
        case Wort::Kursiv:
            setze(gr.kursiv, an);
            break;
        case Wort::Unterstrichen:
            setze(gr.unterstrichen, an);
            break;
        case Wort::UnterstrichenAus:
            setze(gr.unterstrichen, false);
            break;
        case Wort::Durchgestrichen:
            setze(gr.durchgestrichen, an);
            break;
        case Wort::Versteckt:
            setze(gr.versteckt, an);
            break;
        case Wort::Hoch:
            setze(gr.hochTief, (hatParameter && parameter == 0) ? 0 : 1);
            break;
        case Wort::Tief:
            setze(gr.hochTief, (hatParameter && parameter == 0) ? 0 : -1);
            break;
        case Wort::NormalHoehe:
            setze(gr.hochTief, 0);
            break;
        // Assigns directly instead of through setze, so it flushes and marks the format itself.
        // Paragraph properties and ucAnzahl stay as they are.
        case Wort::Plain:
            bytesAusgeben();
            gr.fett = gr.kursiv = gr.unterstrichen = gr.durchgestrichen = gr.versteckt = false;
            gr.hochTief = 0;
            gr.groesse = 24;
            gr.schrift = -1;
            gr.farbe = 0;
            formatGeaendert_ = true;
            break;
        // Nothing is flushed here, because paragraph properties are read only at absatzEnde. The
        // values in effect at the paragraph's end apply to the whole paragraph.
        case Wort::Pard:
            gr.ausrichtung = Qt::AlignLeft;
            gr.einzugLinks = gr.einzugRechts = gr.ersteZeile = 0;
            gr.abstandVor = gr.abstandNach = 0;
            break;
        // With no parameter or one of 0 or below, 24 half-points (12 pt) is used; \fs5000 becomes
        // 1000.
        case Wort::Groesse:
            setze(gr.groesse, hatParameter && parameter > 0
                                  ? std::clamp(parameter, kMinHalbpunkte, kMaxHalbpunkte)
                                  : 24);
            break;
        case Wort::Schrift:
            // Inside the font table, \fN starts a new entry: the previous name is committed before
            // N is remembered for the next one.
            if (gr.ziel == Ziel::Schrifttabelle) {
                bytesAusgeben();
                schriftEintragen();
                schriftNummer_ = parameter;
            } else {
                setze(gr.schrift, std::max(parameter, 0));
            }
            break;
        // Used for groups whose schrift is -1, that is, before any \f or after \plain.
        case Wort::StandardSchrift:
            standardSchrift_ = parameter;
            formatGeaendert_ = true;
            break;
        // Any index is stored; zeichenFormat ignores an index outside the colour table.
        case Wort::Farbe:
            setze(gr.farbe, parameter);
            break;
        case Wort::Rot:
            // Clamped to 0..255 and marks the current table entry as having an explicit colour.
            rot_ = std::clamp(parameter, 0, 255);
            farbeGesetzt_ = true;
            break;
        case Wort::Gruen:
            gruen_ = std::clamp(parameter, 0, 255);
            farbeGesetzt_ = true;
            break;
        case Wort::Blau:
            blau_ = std::clamp(parameter, 0, 255);
            farbeGesetzt_ = true;
            break;
        // Only this and the four charset words below change the code page used for bytes above
        // 0x7F.
        case Wort::AnsiCpg:
            codepageSetzen(parameter);
            break;
        case Wort::Ansi:
            codepageSetzen(1252);
            break;
        case Wort::Mac:
            codepageSetzen(10000);
            break;
        case Wort::Pc:
            codepageSetzen(437);
            break;
        case Wort::Pca:
            codepageSetzen(850);
            break;
        case Wort::Links:
            gr.ausrichtung = Qt::AlignLeft;
            break;
        case Wort::Rechts:
            gr.ausrichtung = Qt::AlignRight;
            break;
        case Wort::Mitte:
            gr.ausrichtung = Qt::AlignHCenter;
            break;
        case Wort::Blocksatz:
            gr.ausrichtung = Qt::AlignJustify;
            break;
        case Wort::EinzugLinks:
            gr.einzugLinks = std::clamp(parameter, 0, kMaxTwips);
            break;
        case Wort::EinzugRechts:
            gr.einzugRechts = std::clamp(parameter, 0, kMaxTwips);
            break;
        case Wort::ErsteZeile:
            // Unlike the other values, the first-line indent may be negative, as for a hanging
            // indent.
            gr.ersteZeile = std::clamp(parameter, -kMaxTwips, kMaxTwips);
            break;
        case Wort::AbstandVor:
            gr.abstandVor = std::clamp(parameter, 0, kMaxTwips);
            break;
        case Wort::AbstandNach:
            gr.abstandNach = std::clamp(parameter, 0, kMaxTwips);
            break;
        }
    }

    // Flushes and marks the format only on a real change, and flushes before assigning so pending
    // bytes keep the old format.
    template <typename T> void setze(T& ziel, T wert) {
        if (ziel == wert) return;
        bytesAusgeben();
        ziel = wert;
        formatGeaendert_ = true;
    }

    // Pending bytes are flushed with the old decoder first. 1252 uses the built-in table. For
    // other numbers it tries a Qt codec named "windows-N", then "cpN". An unknown or non-positive
    // code page leaves dekoder_ empty, which falls back to the built-in table.
    void codepageSetzen(int codepage) {
        if (codepage == codepage_) return;
        bytesAusgeben();
        codepage_ = codepage;
        dekoder_.reset();
        if (codepage == 1252) return;
        QByteArray name;
        if (codepage == 65001)
            name = "UTF-8";
        else if (codepage == 10000)
            name = "macintosh";
        else if (codepage > 0)
            name = "windows-" + QByteArray::number(codepage);
        if (name.isEmpty()) return;
        QStringDecoder d(name.constData(), QStringConverter::Flag::Stateless);
        if (!d.isValid() && codepage != 65001 && codepage != 10000)
            d = QStringDecoder(("cp" + QByteArray::number(codepage)).constData(),
                               QStringConverter::Flag::Stateless);
        if (d.isValid()) dekoder_.emplace(std::move(d));
    }

    // Bytes from \'hh escapes and raw 8-bit text are collected so that the multi-byte
    // code pages see whole characters.
    void bytesAusgeben() {
        // The whole run is decoded at once, and resetState keeps an incomplete sequence at its end
        // from joining the next run. Without a decoder, bytes 0x80..0x9F go through kCp1252Oben
        // and its zero entries are dropped, while all other bytes keep their value as code points.
        if (offeneBytes_.isEmpty()) return;
        QString s;
        if (dekoder_) {
            s = dekoder_->decode(offeneBytes_);
            dekoder_->resetState();
        } else {
            s.reserve(offeneBytes_.size());
            for (char c : std::as_const(offeneBytes_)) {
                const auto b = static_cast<unsigned char>(c);
                const char16_t z = (b >= 0x80 && b < 0xA0) ? kCp1252Oben[b - 0x80] : char16_t(b);
                if (z != 0) s.append(QChar(z));
            }
        }
        offeneBytes_.clear();
        for (QChar z : std::as_const(s)) zeichen(z.unicode());
    }

    // Font names are capped at kMaxNamenLaenge UTF-16 units. The format is recomputed only after a
    // flagged change, and the run is cut only when the result differs. For example, in "{\b x}{\b
    // y}" the groups change the flag, but "xy" stays one run.
    void zeichen(char16_t z) {
        if (stapel_.empty()) return;
        const Gruppe& gr = g();
        if (gr.ziel == Ziel::Schrifttabelle) {
            if (schriftName_.size() < kMaxNamenLaenge) schriftName_.append(QChar(z));
            return;
        }
        if (gr.ziel != Ziel::Text || gr.versteckt) return;
        if (formatGeaendert_) {
            QTextCharFormat f = zeichenFormat(gr);
            if (f != textFormat_) {
                textAusgeben();
                textFormat_ = f;
            }
            formatGeaendert_ = false;
        }
        text_.append(QChar(z));
    }

    // Size is in half-points, so 24 becomes 12 pt. A font number missing from the table, or one
    // with an empty name, leaves the family unset. An invalid colour entry, which comes from ';'
    // without components, keeps the default foreground.
    QTextCharFormat zeichenFormat(const Gruppe& gr) const {
        QTextCharFormat f;
        f.setFontWeight(gr.fett ? QFont::Bold : QFont::Normal);
        f.setFontItalic(gr.kursiv);
        f.setFontUnderline(gr.unterstrichen);
        f.setFontStrikeOut(gr.durchgestrichen);
        f.setFontPointSize(gr.groesse / 2.0);
        if (gr.hochTief != 0)
            f.setVerticalAlignment(gr.hochTief > 0 ? QTextCharFormat::AlignSuperScript
                                                   : QTextCharFormat::AlignSubScript);
        const auto name = schriften_.constFind(gr.schrift >= 0 ? gr.schrift : standardSchrift_);
        if (name != schriften_.constEnd() && !name->isEmpty()) f.setFontFamilies({*name});
        if (gr.farbe >= 0 && gr.farbe < static_cast<int>(farben_.size()) &&
            farben_[static_cast<size_t>(gr.farbe)].isValid())
            f.setForeground(farben_[static_cast<size_t>(gr.farbe)]);
        return f;
    }

    // 1440 twips per inch divided by 96 pixels per inch gives 15 twips per pixel, so \li720
    // becomes 48 px.
    QTextBlockFormat absatzFormat(const Gruppe& gr) const {
        QTextBlockFormat f;
        // twips to pixels at 96 dpi
        f.setAlignment(gr.ausrichtung);
        f.setLeftMargin(gr.einzugLinks / 15.0);
        f.setRightMargin(gr.einzugRechts / 15.0);
        f.setTextIndent(gr.ersteZeile / 15.0);
        f.setTopMargin(gr.abstandVor / 15.0);
        f.setBottomMargin(gr.abstandNach / 15.0);
        return f;
    }

    // Drops control characters and replaces lone surrogates and the noncharacters that
    // QTextDocument uses internally as frame markers.
    static QString saeubern(const QString& s) {
        QString ergebnis;
        ergebnis.reserve(s.size());
        const qsizetype n = s.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t z = s.at(i).unicode();
            if (QChar::isHighSurrogate(z) && i + 1 < n &&
                QChar::isLowSurrogate(s.at(i + 1).unicode())) {
                ergebnis.append(s.at(i));
                ergebnis.append(s.at(++i));
            } else if (QChar::isSurrogate(z) || (z >= 0xFDD0 && z <= 0xFDEF) || z >= 0xFFFE) {
                ergebnis.append(QChar(0xFFFD));
            } else if ((z >= 0x20 && z < 0x7F) || z >= 0xA0 || z == u'\t') {
                ergebnis.append(s.at(i));
            }
        }
        return ergebnis;
    }

    // Inserts the whole pending run with the one format it was collected under.
    void textAusgeben() {
        if (text_.isEmpty()) return;
        cursor_.insertText(saeubern(text_), textFormat_);
        text_.clear();
    }

    // A break requested outside the Text destination is ignored, so \par inside a font table or
    // skipped group does not split the text. The run is inserted before the block format is set,
    // so it belongs to this paragraph. An empty block, whose length of 1 is only its separator,
    // gets the group's character format since it has no text to carry one.
    void absatzEnde(bool neuerAbsatz) {
        bytesAusgeben();
        if (neuerAbsatz && (stapel_.empty() || g().ziel != Ziel::Text)) return;
        textAusgeben();
        const Gruppe gr = stapel_.empty() ? wurzel_ : g();
        cursor_.setBlockFormat(absatzFormat(gr));
        if (cursor_.block().length() <= 1) cursor_.setBlockCharFormat(zeichenFormat(gr));
        if (neuerAbsatz) cursor_.insertBlock();
    }

    // Needs a number from \f and a non-empty name. New numbers are accepted only below
    // kMaxSchriften, while an existing number can always be replaced. The collected name is
    // cleared in every case.
    void schriftEintragen() {
        if (schriftNummer_ >= 0 && !schriftName_.isEmpty() &&
            (schriften_.size() < kMaxSchriften || schriften_.contains(schriftNummer_))) {
            schriften_.insert(schriftNummer_, schriftName_.trimmed());
            formatGeaendert_ = true;
        }
        schriftName_.clear();
    }

    void farbeNeu() {
        rot_ = gruen_ = blau_ = 0;
        farbeGesetzt_ = false;
    }

    // Each ';' adds one entry in order, so \cf1 refers to the second. An entry without components
    // is an invalid QColor, which leaves the default colour. Past kMaxFarben, entries are dropped
    // but the components are still reset.
    void farbeEintragen() {
        if (farben_.size() < static_cast<size_t>(kMaxFarben))
            farben_.push_back(farbeGesetzt_ ? QColor(rot_, gruen_, blau_) : QColor());
        farbeNeu();
        formatGeaendert_ = true;
    }

    // The caller's byte array must outlive the reader.
    const QByteArray& daten_;
    qsizetype pos_;
    QTextCursor cursor_;
    std::vector<Gruppe> stapel_;
    Gruppe wurzel_;     // the outermost group's state once it is closed
    int ueberlauf_ = 0; // open groups beyond kMaxTiefe, read as skipped
    int auslassen_ = 0; // fallback tokens still to drop after \u
    bool fertig_ = false;

    // 1252 goes with an empty dekoder_, so the default needs no decoder.
    int codepage_ = 1252;
    std::optional<QStringDecoder> dekoder_; // empty: the built-in Windows-1252 table
    // High bytes and \'hh bytes waiting for bytesAusgeben.
    QByteArray offeneBytes_;

    // Characters not yet inserted, all in textFormat_.
    QString text_;
    QTextCharFormat textFormat_;
    // True at the start, so the first character computes its format.
    bool formatGeaendert_ = true;

    // Font number to name, filled from the font table.
    QHash<int, QString> schriften_;
    int standardSchrift_ = -1;
    // Number of the font-table entry being read; -1 until the first \f there.
    int schriftNummer_ = -1;
    QString schriftName_;

    std::vector<QColor> farben_;
    int rot_ = 0;
    int gruen_ = 0;
    int blau_ = 0;
    bool farbeGesetzt_ = false;
};

} // namespace

// The document is always cleared, so input without the "{\rtf" header after leading whitespace
// leaves it empty and returns false. Undo is switched off while reading, so loading records no
// undo steps, and the previous setting is restored afterwards.
bool rtfLesen(const QByteArray& rtf, QTextDocument& dok) {
    const bool undo = dok.isUndoRedoEnabled();
    dok.setUndoRedoEnabled(false);
    dok.clear();
    qsizetype start = 0;
    while (start < rtf.size() &&
           (rtf[start] == ' ' || rtf[start] == '\t' || rtf[start] == '\r' || rtf[start] == '\n'))
        ++start;
    const bool istRtf = rtf.mid(start, 5) == "{\\rtf";
    if (istRtf) Leser(rtf, start, dok).lesen();
    dok.setUndoRedoEnabled(undo);
    return istRtf;
}

// A file that cannot be opened, is larger than kMaxDateiGroesse or fails while reading leaves the
// document cleared and returns false.
bool rtfDateiLaden(const QString& pfad, QTextDocument& dok) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly) || datei.size() > kMaxDateiGroesse) {
        dok.clear();
        return false;
    }
    // No more than the file's size, which is within bounds: read(kMaxDateiGroesse) would
    // reserve all of it for every document.
    const QByteArray daten = datei.read(datei.size());
    if (datei.error() != QFileDevice::NoError) {
        dok.clear();
        return false;
    }
    return rtfLesen(daten, dok);
}
