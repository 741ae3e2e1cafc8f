/*
 * Reads and writes the figure as a JSON document. DokumentLaden opens a path, checks what it is,
 * reads a bounded number of bytes and passes them to DokumentLesen. DokumentLesen screens size,
 * byte order mark, emptiness, binary content and JSON syntax, then lets a Leser walk the keys in a
 * fixed order, stopping at the first fault and resetting the figure when one occurs. DokumentText
 * lays the file out by hand using the same tables that map modes, paths and fields to keys.
 * DokumentSpeichern applies the reader's limits first (text length, ortswahlFehler), so every file
 * it writes opens again.
 */
#include "dokument/dokument.h"

#include "drawing/ansicht.h"
#include "drawing/datei.h"
#include "etc/etc.h"
#include "text/meldungstext.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The twelve input fields in the order of the window, by their key in "felder".
struct FeldSchluessel {
    // Key under "felder"; it is whatever Feldname gives for the field.
    const char* name;
    // Member pointer into the input record, applied as d.eingabe.*text both when reading and when
    // writing, so both directions reach the same field.
    Eingabefeld text;
};
// Built once from AlleEingabefelder, so the key order in a written file follows that enumeration.
const std::vector<FeldSchluessel> FELDER = [] {
    std::vector<FeldSchluessel> t;
    for (Eingabefeld f : AlleEingabefelder()) t.push_back({Feldname(f), f});
    return t;
}();

struct ModusName {
    Eingabemodus modus;
    const char* name;
};
// Serves both directions: the reader matches a string to a mode, and DokumentText writes the name
// of the matching mode. A mode missing here would leave "eingabe" out of the file.
const std::array<ModusName, 3> MODI = {{
    {Eingabemodus::Punkte, "ecken"},
    {Eingabemodus::Seiten, "seiten"},
    {Eingabemodus::Winkel, "winkel"},
}};

struct BahnName {
    Bahnart art;
    const char* name;
};
// The same two-way table for the path kind under "ortskurve.bahn".
const std::array<BahnName, 4> BAHNEN = {{
    {Bahnart::Umkreis, "umkreis"},
    {Bahnart::Kreis, "kreis"},
    {Bahnart::Parallele, "parallele"},
    {Bahnart::Gerade, "gerade"},
}};

// Every refusal to read goes through this: the file name plus the reason.
QString nichtLesbar(const QString& name, const QString& grund) {
    return QCoreApplication::translate("Dokument", "„%1“ kann nicht geöffnet werden: %2")
        .arg(name, grund);
}

QString schluessel(const QString& k) {
    return QCoreApplication::translate("Dokument", "„%1“").arg(k);
}

// Characters, not UTF-16 units: a character beyond the first plane takes two.
qsizetype zeichenZahl(const QString& t) {
    // Each character beyond the first plane is a surrogate pair with exactly one low surrogate, so
    // subtracting those gives characters. Example: "a😀" has size 3 and one low surrogate, which
    // gives 2.
    return t.size() - std::count_if(t.begin(), t.end(), [](QChar c) { return c.isLowSurrogate(); });
}

// What makes loci settings unusable, the same for reading and for saving (a file the reader
// refuses would not open again); empty when nothing does.
QString ortswahlFehler(const Ortswahl& w) {
    // Builds the quoted key name "ortskurve.<k>" that the messages use.
    const auto wo = [](const char* k) { return schluessel(QStringLiteral("ortskurve.") + k); };
    // The corner is an index 0..2, written and read as "A".."C".
    if (w.ecke < 0 || w.ecke > 2)
        return QCoreApplication::translate("Dokument", "%1 muss „A“, „B“ oder „C“ sein.")
            .arg(wo("ecke"));
    const Bahn& b = w.bahn;
    // All three points are checked whatever the path kind, since the settings keep them for every
    // kind.
    const std::pair<const char*, Punkt> paare[] = {
        {"mitte", b.mitte}, {"punkt", b.punkt}, {"richtung", b.richtung}};
    for (const auto& [k, p] : paare)
        if (!definiert(p))
            return QCoreApplication::translate("Dokument", "%1 muss zwei Zahlen enthalten.")
                .arg(wo(k));
    if (!std::isfinite(b.radius))
        return QCoreApplication::translate("Dokument", "%1 muss eine Zahl sein.").arg(wo("radius"));
    // The radius is already finite here, so this refuses only 0 and negative radii, and only for a
    // free circle.
    if (b.art == Bahnart::Kreis && !(b.radius > 0))
        return QCoreApplication::translate("Dokument", "%1 muss größer als 0 sein.")
            .arg(wo("radius"));
    // A zero direction is refused only for a line; the other kinds do not use it.
    if (b.art == Bahnart::Gerade && b.richtung.x == 0 && b.richtung.y == 0)
        return QCoreApplication::translate(
                   "Dokument", "%1 darf nicht [0, 0] sein: Die Gerade braucht eine Richtung.")
            .arg(wo("richtung"));
    // Each name must be a known locus point and must not repeat.
    for (size_t i = 0; i < w.punkte.size(); ++i) {
        const std::string& n = w.punkte[i];
        if (!IstOrtspunkt(n))
            return QCoreApplication::translate(
                       "Dokument", "%1 nennt den unbekannten Punkt „%2“; erlaubt sind die Punkte "
                                   "der Datenübersicht (wie H, S, Mu, FeuerbachM) und X(1) bis "
                                   "X(%3).")
                .arg(wo("punkte"), QString::fromStdString(n))
                .arg(ETC_ANZAHL);
        // Compares only with the entries before i, so the message names the second occurrence. The
        // cost grows with the square of the list length.
        if (std::find(w.punkte.begin(), w.punkte.begin() + static_cast<std::ptrdiff_t>(i), n) !=
            w.punkte.begin() + static_cast<std::ptrdiff_t>(i))
            return QCoreApplication::translate("Dokument", "%1 nennt „%2“ zweimal.")
                .arg(wo("punkte"), QString::fromStdString(n));
    }
    // An empty list is accepted while the loci are switched off.
    if (w.an && w.punkte.empty())
        return QCoreApplication::translate(
                   "Dokument", "%1 nennt keinen Punkt, die Ortskurven sind aber eingeschaltet.")
            .arg(wo("punkte"));
    return {};
}

// Not text: NUL or other control bytes, or no valid UTF-8.
bool binaer(const QByteArray& daten) {
    // Any control byte other than tab, LF or CR counts as binary.
    for (const char c : daten) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') return true;
    }
    // The whole array is decoded once; hasError afterwards reports invalid UTF-8 anywhere in it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(daten);
    return utf8.hasError();
}

// The text ends inside a string or an unclosed object or list: the file was cut short.
bool abgeschnitten(const QByteArray& daten) {
    // Tracks strings and bracket depth outside strings. A backslash makes the next character skip,
    // so \" does not end a string. Examples: {"a": [1, ends at depth 2, and {"a": "x ends inside a
    // string; both count as cut short.
    bool inText = false, maskiert = false;
    long tiefe = 0;
    for (const char c : daten) {
        if (inText) {
            if (maskiert)
                maskiert = false;
            else if (c == '\\')
                maskiert = true;
            else if (c == '"')
                inText = false;
        } else if (c == '"')
            inText = true;
        else if (c == '{' || c == '[')
            ++tiefe;
        else if (c == '}' || c == ']')
            --tiefe;
    }
    // A negative depth (more closers than openers) is not reported as cut short.
    return inText || tiefe > 0;
}

// Reads the keys of one document; the first fault ends it with its message.
class Leser {
  public:
    // Holds references, so the object, name and result must outlive the reader; DokumentLesen
    // builds and uses it within one expression.
    Leser(const QJsonObject& o, const QString& name, DokumentLesung& l)
        : o_(o), name_(name), l_(l) {}

    // Format and version are checked before anything else, so a file from a newer version is
    // refused before its keys are judged. Every other key is optional, and an absent key keeps the
    // default of the Figur.
    bool lesen() {
        Figur& d = l_.figur;
        const QJsonValue format = o_.value("format");
        if (!format.isString() || format.toString() != QLatin1String("ortholux"))
            return fehler(QCoreApplication::translate(
                "Dokument",
                "Die Datei ist kein Ortholux-Dokument („format“ ist nicht „ortholux“)."));
        const QJsonValue version = o_.value("version");
        if (version.isUndefined())
            return fehler(QCoreApplication::translate("Dokument", "Die Angabe „version“ fehlt."));
        // JSON numbers arrive as doubles: 2 passes, while 2.5, 0 and -1 are refused.
        if (!ganzeZahl(version) || version.toDouble() < 1)
            return fehler(QCoreApplication::translate("Dokument",
                                                      "„version“ muss eine ganze Zahl ab 1 sein."));
        // Compared as doubles; the message prints the file's version with up to 15 digits.
        if (version.toDouble() > DOKUMENT_VERSION)
            return fehler(QCoreApplication::translate(
                              "Dokument", "Die Datei wurde mit einer neueren Version gespeichert "
                                          "(Dateiversion %1; dieses Ortholux liest Version %2).")
                              .arg(QString::number(version.toDouble(), 'g', 15))
                              .arg(DOKUMENT_VERSION));

        // A value that is not a string matches no entry and gets the same message as an unknown
        // name.
        if (const QJsonValue e = o_.value("eingabe"); !e.isUndefined()) {
            std::optional<Eingabemodus> modus;
            for (const ModusName& m : MODI)
                if (e.isString() && e.toString() == QLatin1String(m.name)) modus = m.modus;
            if (!modus)
                return fehler(QCoreApplication::translate(
                    "Dokument", "„eingabe“ muss „ecken“, „seiten“ oder „winkel“ sein."));
            d.eingabe.modus = *modus;
        }

        // Only the keys in FELDER are looked up, so any other key inside "felder" is ignored.
        if (const QJsonValue f = o_.value("felder"); !f.isUndefined()) {
            if (!f.isObject())
                return fehler(QCoreApplication::translate(
                    "Dokument", "„felder“ muss eine Sammlung von Texten sein."));
            const QJsonObject felder = f.toObject();
            for (const FeldSchluessel& k : FELDER)
                if (!text(felder.value(k.name), QStringLiteral("felder.") + k.name,
                          d.eingabe.*k.text))
                    return false;
        }
        // "r" sits at the top level, not inside "felder", and is read with the same text rules.
        if (!text(o_.value("r"), QStringLiteral("r"), d.eingabe.RHof)) return false;

        // When present, "auswahl" replaces the whole selection, and only the names it lists are
        // set. Unknown names become hints, not faults.
        if (const QJsonValue a = o_.value("auswahl"); !a.isUndefined()) {
            if (!a.isArray()) return fehler(liste(QStringLiteral("auswahl")));
            d.auswahl = Auswahl();
            for (const QJsonValue& n : a.toArray()) {
                std::string s;
                if (!n.isString()) return fehler(liste(QStringLiteral("auswahl")));
                if (!text(n, QStringLiteral("auswahl"), s)) return false;
                if (IstAuswahlName(s)) {
                    d.auswahl.setze(s, true);
                    continue;
                }
                // Named up to a few; a file full of them must not make a message of megabytes.
                if (++unbekannt <= UNBEKANNT_GENANNT)
                    l_.hinweise << QCoreApplication::translate(
                                       "Dokument", "„%1“: Das Steuerelement „%2“ ist unbekannt "
                                                   "und wird übergangen.")
                                       .arg(name_, n.toString());
            }
            if (unbekannt > UNBEKANNT_GENANNT)
                l_.hinweise << QCoreApplication::translate("Dokument", "… und %1 weitere")
                                   .arg(gruppiert(unbekannt - UNBEKANNT_GENANNT));
        }

        // The value must be a number that Zoomfaktor accepts; the message is the shared zoom
        // message for the key.
        if (const QJsonValue z = o_.value("zoom"); !z.isUndefined()) {
            if (!z.isDouble() || !Zoomfaktor(z.toDouble()))
                return fehler(QString::fromStdString(
                    MeldungsText(MeldungZoom(schluessel(QStringLiteral("zoom")).toStdString()))));
            d.zoom = z.toDouble();
        }

        // Numbers are appended, then sorted and deduplicated: [3, 1, 3] becomes [1, 3].
        if (const QJsonValue e = o_.value("etc"); !e.isUndefined()) {
            const QString falsch =
                QCoreApplication::translate("Dokument", "„etc“ muss eine Liste ganzer Zahlen von 1 "
                                                        "bis %1 sein.")
                    .arg(ETC_ANZAHL);
            if (!e.isArray()) return fehler(falsch);
            for (const QJsonValue& n : e.toArray()) {
                if (!ganzeZahl(n) || n.toDouble() < 1 || n.toDouble() > ETC_ANZAHL)
                    return fehler(falsch);
                d.etc.push_back(static_cast<int>(n.toDouble()));
            }
            std::sort(d.etc.begin(), d.etc.end());
            d.etc.erase(std::unique(d.etc.begin(), d.etc.end()), d.etc.end());
        }

        // "ortskurve" comes last, and its result becomes the result of the whole reading.
        if (const QJsonValue o = o_.value("ortskurve"); !o.isUndefined())
            return ortskurve(o, d.ortskurve);
        return true;
    }

  private:
    static constexpr long UNBEKANNT_GENANNT = 5;
    long unbekannt = 0;

    // 199995 as "199 995".
    static QString gruppiert(long n) {
        QString t = QString::number(n);
        for (qsizetype i = t.size() - 3; i > 0; i -= 3) t.insert(i, QLatin1Char(' '));
        return t;
    }

    // Always returns false, so a caller can write return fehler(...). Reading stops at the first
    // fault, so that fault is the message kept.
    bool fehler(const QString& grund) {
        l_.fehler = nichtLesbar(name_, grund);
        return false;
    }

    // An optional number; -0 is read as 0, which is how it is written.
    bool zahl(const QJsonObject& o, const char* k, double& ziel) {
        const QJsonValue v = o.value(k);
        if (v.isUndefined()) return true;
        if (!v.isDouble() || !std::isfinite(v.toDouble()))
            return fehler(
                QCoreApplication::translate("Dokument", "„ortskurve.%1“ muss eine Zahl sein.")
                    .arg(k));
        ziel = v.toDouble() + 0.0;
        return true;
    }

    // An optional point as [x, y].
    bool paar(const QJsonObject& o, const char* k, Punkt& ziel) {
        const QJsonValue v = o.value(k);
        if (v.isUndefined()) return true;
        // toArray on a value that is not an array gives an empty array; the isArray test decides
        // anyway.
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.size() != 2 || !a[0].isDouble() || !a[1].isDouble() ||
            !std::isfinite(a[0].toDouble()) || !std::isfinite(a[1].toDouble()))
            return fehler(
                QCoreApplication::translate(
                    "Dokument", "„ortskurve.%1“ muss zwei Zahlen wie [1.5, -2] enthalten.")
                    .arg(k));
        ziel = {a[0].toDouble() + 0.0, a[1].toDouble() + 0.0};
        return true;
    }

    // The loci settings, taken only when all of them are right.
    bool ortskurve(const QJsonValue& v, Ortswahl& ziel) {
        if (!v.isObject())
            return fehler(QCoreApplication::translate(
                "Dokument", "„ortskurve“ muss eine Sammlung von Angaben sein."));
        const QJsonObject o = v.toObject();
        Ortswahl w;
        if (const QJsonValue an = o.value("an"); !an.isUndefined()) {
            if (!an.isBool())
                return fehler(QCoreApplication::translate(
                    "Dokument", "„ortskurve.an“ muss true oder false sein."));
            w.an = an.toBool();
        }
        if (const QJsonValue e = o.value("ecke"); !e.isUndefined()) {
            // Exactly one UTF-16 unit from A to C; "a", "AB" and a non-string are all refused.
            const QString t = e.toString();
            if (!e.isString() || t.size() != 1 || t[0] < QLatin1Char('A') ||
                t[0] > QLatin1Char('C'))
                return fehler(QCoreApplication::translate(
                    "Dokument", "„ortskurve.ecke“ muss „A“, „B“ oder „C“ sein."));
            // 'A' gives 0, 'B' gives 1, 'C' gives 2, the index ortswahlFehler expects.
            w.ecke = t[0].unicode() - 'A';
        }
        if (const QJsonValue b = o.value("bahn"); !b.isUndefined()) {
            const BahnName* art = nullptr;
            for (const BahnName& n : BAHNEN)
                if (b.isString() && b.toString() == QLatin1String(n.name)) art = &n;
            if (!art)
                return fehler(QCoreApplication::translate(
                    "Dokument", "„ortskurve.bahn“ muss „umkreis“, „kreis“, "
                                "„parallele“ oder „gerade“ sein."));
            w.bahn.art = art->art;
        }
        // Short-circuits: the first bad key sets the message and the later keys are not read.
        if (!paar(o, "mitte", w.bahn.mitte) || !zahl(o, "radius", w.bahn.radius) ||
            !paar(o, "punkt", w.bahn.punkt) || !paar(o, "richtung", w.bahn.richtung))
            return false;
        if (const QJsonValue p = o.value("punkte"); !p.isUndefined()) {
            if (!p.isArray()) return fehler(liste(QStringLiteral("ortskurve.punkte")));
            for (const QJsonValue& n : p.toArray()) {
                std::string s;
                if (!n.isString()) return fehler(liste(QStringLiteral("ortskurve.punkte")));
                if (!text(n, QStringLiteral("ortskurve.punkte"), s)) return false;
                w.punkte.push_back(s);
            }
        }
        // The same check that DokumentSpeichern runs, so reading and saving agree on what is
        // valid.
        if (const QString grund = ortswahlFehler(w); !grund.isEmpty()) return fehler(grund);
        ziel = w;
        return true;
    }

    static QString liste(const QString& k) {
        return QCoreApplication::translate("Dokument", "%1 muss eine Liste von Namen sein.")
            .arg(schluessel(k));
    }

    static bool ganzeZahl(const QJsonValue& v) {
        const double w = v.toDouble();
        return v.isDouble() && std::isfinite(w) && std::floor(w) == w;
    }

    // An optional text; absent leaves ziel as it is.
    bool text(const QJsonValue& v, const QString& k, std::string& ziel) {
        if (v.isUndefined()) return true;
        if (!v.isString())
            return fehler(QCoreApplication::translate("Dokument", "%1 muss ein Text sein.")
                              .arg(schluessel(k)));
        const QString t = v.toString();
        if (zeichenZahl(t) > DOKUMENT_MAX_TEXT)
            return fehler(
                QCoreApplication::translate("Dokument", "Der Text in %1 ist länger als %2 Zeichen.")
                    .arg(schluessel(k))
                    .arg(DOKUMENT_MAX_TEXT));
        ziel = t.toStdString();
        return true;
    }

    // References, not copies; see the constructor.
    const QJsonObject& o_;
    const QString& name_;
    DokumentLesung& l_;
};

// One value as compact JSON, for the hand-laid layout of the file.
QByteArray json(const QJsonValue& v) {
    // Wrapping the value in an array lets QJsonDocument serialise any single value, even a bare
    // number or string. The brackets are then cut off: 1.5 becomes "[1.5]", then "1.5".
    QByteArray t = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    // Qt's reader drops a raw U+FEFF inside a string; escaped it reads back.
    t.replace("\xEF\xBB\xBF", "\\ufeff");
    return t.mid(1, t.size() - 2);
}

// The text exactly: QString::fromStdString would drop a leading U+FEFF as a byte order mark.
QString utf8(const std::string& t) {
    // ConvertInitialBom keeps a leading U+FEFF as a character instead of dropping it.
    QStringDecoder d(QStringDecoder::Utf8,
                     QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return d.decode(QByteArrayView(t.data(), static_cast<qsizetype>(t.size())));
}

// Messages name only the last path component.
QString dateiName(const QString& pfad) {
    return QFileInfo(pfad).fileName();
}

} // namespace

// Each cheap check runs before the parser so that each problem gets its own message. On any
// refusal the result carries only the message and a default figure.
DokumentLesung DokumentLesen(const QByteArray& daten, const QString& name) {
    DokumentLesung l;
    const auto grund = [&](const QString& g) {
        l.fehler = nichtLesbar(name, g);
        return l;
    };
    // The size is checked before the bytes are copied.
    if (daten.size() > DOKUMENT_MAX_BYTES)
        return grund(QCoreApplication::translate("Dokument", "Die Datei ist größer als 1 MB."));
    QByteArray text = daten;
    // A leading UTF-8 byte order mark is removed. Parser positions then count from the byte after
    // it.
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    // A file of blanks only is reported as empty, not as invalid JSON.
    if (text.trimmed().isEmpty())
        return grund(QCoreApplication::translate("Dokument", "Die Datei ist leer."));
    // Runs before parsing, so a binary file is named as such rather than given a JSON error
    // position.
    if (binaer(text))
        return grund(QCoreApplication::translate(
            "Dokument", "Die Datei enthält Binärdaten, sie ist kein Ortholux-Dokument."));
    QJsonParseError fehler;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &fehler);
    if (fehler.error != QJsonParseError::NoError) {
        // The cut-short message is given only to text that starts like an object and ends inside a
        // string or an open bracket.
        if (text.trimmed().startsWith('{') && abgeschnitten(text))
            return grund(QCoreApplication::translate(
                "Dokument", "Die Datei ist unvollständig, sie bricht mitten im "
                            "Inhalt ab."));
        // The parser's offset counts from 0; the message counts from 1.
        return grund(QCoreApplication::translate(
                         "Dokument", "Der Inhalt ist kein gültiges JSON (Fehler bei Zeichen %1).")
                         .arg(fehler.offset + 1));
    }
    if (!doc.isObject())
        return grund(QCoreApplication::translate(
            "Dokument", "Die Datei ist kein Ortholux-Dokument (kein JSON-Objekt)."));
    const QJsonObject o = doc.object();
    // The reader fills l.figur, l.fehler and l.hinweise directly.
    l.ok = Leser(o, name, l).lesen();
    // A failed reading does not hand back a half-read figure; hints already collected stay.
    if (!l.ok) l.figur = Figur{};
    return l;
}

DokumentLesung DokumentLaden(const QString& pfad) {
    const QString name = dateiName(pfad);
    DokumentLesung l;
    const auto grund = [&](const QString& g) {
        l.fehler = nichtLesbar(name, g);
        return l;
    };
    // Opened without waiting, then asked what it is: a pipe or a device would never end.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved at once, before anything else can change it.
        const int e = errno;
        if (e == ENOENT)
            return grund(QCoreApplication::translate("Dokument", "Die Datei existiert nicht."));
        if (e == EACCES || e == EPERM)
            return grund(QCoreApplication::translate("Dokument", "Keine Leseberechtigung."));
        return grund(
            QCoreApplication::translate("Dokument", "Die Datei lässt sich nicht lesen (%1).")
                .arg(SystemfehlerText(e)));
    }
    // Closes the descriptor on every return after a successful open.
    struct Schliessen {
        int fd;
        ~Schliessen() { ::close(fd); }
    } schliessen{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return grund(
            QCoreApplication::translate("Dokument", "Die Datei lässt sich nicht lesen (%1).")
                .arg(SystemfehlerText(errno)));
    if (S_ISDIR(info.st_mode))
        return grund(QCoreApplication::translate("Dokument", "Das ist ein Ordner, keine Datei."));
    // Only regular files go on; devices, sockets and pipes are refused here.
    if (!S_ISREG(info.st_mode))
        return grund(QCoreApplication::translate(
            "Dokument", "Das ist keine gewöhnliche Datei (ein Gerät oder eine Pipe)."));
    // Refused unread.
    if (info.st_size > DOKUMENT_MAX_BYTES)
        return grund(QCoreApplication::translate("Dokument", "Die Datei ist größer als 1 MB."));
    // In pieces of a buffer of known size, which the fortified read() can check.
    QByteArray daten;
    // A 64 KiB buffer on the stack.
    char stueck[65536];
    // Reads at most one byte more than the limit. That is enough for DokumentLesen to see an
    // oversized file, even one that grew after fstat.
    while (daten.size() <= DOKUMENT_MAX_BYTES) {
        const auto rest = static_cast<size_t>(DOKUMENT_MAX_BYTES + 1 - daten.size());
        const ssize_t n = ::read(fd, stueck, std::min(sizeof stueck, rest));
        // Interrupted or not-ready reads are retried at once.
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0)
            return grund(
                QCoreApplication::translate("Dokument", "Die Datei lässt sich nicht lesen (%1).")
                    .arg(SystemfehlerText(errno)));
        // 0 is end of file.
        if (n == 0) break;
        daten.append(stueck, static_cast<qsizetype>(n));
    }
    // The file name, not the path, goes with the bytes into every message.
    return DokumentLesen(daten, name);
}

// Keys come in a fixed order with two-space indents. "zoom" is written without a trailing comma,
// so the optional "etc" and "ortskurve" each begin with ",\n".
QByteArray DokumentText(const Figur& d) {
    QByteArray t = "{\n";
    t += "  \"format\": \"ortholux\",\n";
    t += "  \"version\": " + QByteArray::number(DOKUMENT_VERSION) + ",\n";
    // Written only for a mode listed in MODI.
    for (const ModusName& m : MODI)
        if (m.modus == d.eingabe.modus)
            t += "  \"eingabe\": " + json(QString::fromLatin1(m.name)) + ",\n";
    t += "  \"felder\": {\n";
    for (size_t i = 0; i < FELDER.size(); ++i) {
        t += "    " + json(QString::fromLatin1(FELDER[i].name)) + ": " +
             json(utf8(d.eingabe.*FELDER[i].text));
        // The last field gets no comma.
        t += i + 1 < FELDER.size() ? ",\n" : "\n";
    }
    t += "  },\n";
    t += "  \"r\": " + json(utf8(d.eingabe.RHof)) + ",\n";
    QByteArrayList namen;
    // Only the selected controls are listed, by their names.
    for (Kennung k : d.auswahl.gesetzt()) namen << json(QString::fromUtf8(Name(k)));
    t += "  \"auswahl\": [" + namen.join(", ") + "],\n";
    t += "  \"zoom\": " + json(d.zoom);
    if (!d.etc.empty()) {
        QByteArrayList nummern;
        for (int n : d.etc) nummern << QByteArray::number(n);
        t += ",\n  \"etc\": [" + nummern.join(", ") + "]";
    }
    // Only when set: documents without loci stay as they were written before there were any.
    if (d.ortskurve != Ortswahl{}) {
        const Ortswahl& w = d.ortskurve;
        const auto paar = [](Punkt p) {
            // Adding 0.0 writes -0 as 0, as the reader reads it.
            return "[" + json(p.x + 0.0) + ", " + json(p.y + 0.0) + "]";
        };
        t += ",\n  \"ortskurve\": {\n";
        t += "    \"an\": " + QByteArray(w.an ? "true" : "false") + ",\n";
        // Maps the index back to its letter, the reverse of the reader's t[0] - 'A'.
        t += "    \"ecke\": " + json(QString(QChar('A' + w.ecke))) + ",\n";
        for (const BahnName& n : BAHNEN)
            if (n.art == w.bahn.art)
                t += "    \"bahn\": " + json(QString::fromLatin1(n.name)) + ",\n";
        // The values of the other paths too, when there are any: the window keeps them.
        if (w.bahn.art == Bahnart::Kreis || w.bahn.mitte.x != 0 || w.bahn.mitte.y != 0 ||
            w.bahn.radius != 0) {
            // Written when the path is a free circle or when a value is not zero. When all are
            // zero on another path kind, both keys are left out.
            t += "    \"mitte\": " + paar(w.bahn.mitte) + ",\n";
            t += "    \"radius\": " + json(w.bahn.radius + 0.0) + ",\n";
        }
        if (w.bahn.art == Bahnart::Gerade || w.bahn.punkt.x != 0 || w.bahn.punkt.y != 0 ||
            w.bahn.richtung.x != 0 || w.bahn.richtung.y != 0) {
            // The same rule for the line's point and direction.
            t += "    \"punkt\": " + paar(w.bahn.punkt) + ",\n";
            t += "    \"richtung\": " + paar(w.bahn.richtung) + ",\n";
        }
        QByteArrayList namen;
        for (const std::string& n : w.punkte) namen << json(utf8(n));
        // "punkte" always closes the object, so it carries no comma.
        t += "    \"punkte\": [" + namen.join(", ") + "]\n  }";
    }
    t += "\n}\n";
    return t;
}

// Refusals return their message before anything is written. Otherwise the result is what
// DateiSchreiben returns.
QString DokumentSpeichern(const Figur& d, const QString& pfad) {
    // A text the reader refuses would give a file that cannot be opened again.
    std::vector<std::pair<QString, const std::string*>> texte;
    // The same twelve fields and "r" that the reader limits. They are measured after utf8, so a
    // leading U+FEFF counts as a character, just as it does once read back.
    for (const FeldSchluessel& k : FELDER)
        texte.emplace_back(QStringLiteral("felder.") + k.name, &(d.eingabe.*k.text));
    texte.emplace_back(QStringLiteral("r"), &d.eingabe.RHof);
    for (const auto& [k, t] : texte)
        if (zeichenZahl(utf8(*t)) > DOKUMENT_MAX_TEXT)
            return QCoreApplication::translate(
                       "Dokument",
                       "„%1“ kann nicht gespeichert werden: Der Text in %2 ist länger als "
                       "%3 Zeichen.")
                .arg(dateiName(pfad), schluessel(k))
                .arg(DOKUMENT_MAX_TEXT);
    // Settings that would be refused on reading are refused here, so the saved file would not fail
    // to open.
    if (const QString grund = ortswahlFehler(d.ortskurve); !grund.isEmpty())
        return QCoreApplication::translate("Dokument", "„%1“ kann nicht gespeichert werden: %2")
            .arg(dateiName(pfad), grund);
    // The text is built only after every check has passed.
    const QByteArray text = DokumentText(d);
    // The writer reports success only when every byte was written.
    return DateiSchreiben(pfad, [&](QIODevice& datei) { return datei.write(text) == text.size(); });
}
