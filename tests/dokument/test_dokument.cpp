// The .ortholux file: what is written reads back, bad files are refused with a German message
// and change nothing, and a failed save leaves the old file as it was.
#include "dokument/dokument.h"
#include "etc/etc.h"
#include "test_dateien.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The name handed to DokumentLesen. Every refusal must begin with it in German quotes
// („Dreieck.ortholux“ …), as the loop in SchlechteDateien checks.
const QString NAME = QStringLiteral("Dreieck.ortholux");

// Returns the whole file, or the marker "<fehlt>" when the file cannot be opened. A missing file
// then never compares equal to an expected content, not even to an empty one.
QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// These ASSERTs stop only this helper, not the calling test, because a fatal gtest failure returns
// from the function it occurs in. The failure is still recorded.
void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(inhalt), inhalt.size());
}

// What a document keeps, field by field, so that a failure names the field.
void gleich(const Figur& ist, const Figur& soll, const char* fall) {
    const Eingabetexte &a = ist.eingabe, &b = soll.eingabe;
    EXPECT_EQ(a.modus, b.modus) << fall;
    // AlleEingabefelder yields pointers to members of Eingabetexte. a.*t therefore walks every
    // input text without naming each one.
    for (Eingabefeld t : AlleEingabefelder()) EXPECT_EQ(a.*t, b.*t) << fall;
    EXPECT_EQ(a.RHof, b.RHof) << fall;
    // auswahl and ortskurve are compared with == inside EXPECT_TRUE, so a failure here reports
    // only the case name, not the values.
    EXPECT_TRUE(ist.auswahl == soll.auswahl) << fall;
    EXPECT_EQ(ist.zoom, soll.zoom) << fall;
    EXPECT_EQ(ist.etc, soll.etc) << fall;
    EXPECT_TRUE(ist.ortskurve == soll.ortskurve) << fall;
}

// Each text is chosen to come back unchanged rather than normalised. The values include spaces
// around a decimal comma, "-0", an empty field, a tab, an escaped quote and backslash, and an
// umlaut.
Figur beispiel() {
    Figur d;
    d.eingabe.modus = Eingabemodus::Seiten;
    d.eingabe.xA = "  1,5 ";
    d.eingabe.yA = "-0";
    // The literal is split because a hex escape swallows every following hex digit. "\xBF1" would
    // be one escape, not \xBF followed by '1'.
    d.eingabe.yB = "\xEF\xBB\xBF"
                   "1"; // U+FEFF, which readers like to take for a byte order mark
    d.eingabe.aa = "7";
    d.eingabe.bb = "8e0";
    d.eingabe.cc = "Zehn \"zehn\" \\ ä";
    d.eingabe.Alpha = "";
    d.eingabe.Gamma = "4\t5";
    d.eingabe.RHof = "0.25";
    d.auswahl.setze(Kennung::mnuÄquiDetP, true);
    d.auswahl.setze(Kennung::mnuEulerG, true);
    d.auswahl.setze(Kennung::chkMi, false);
    // One third in float has no short decimal form, so the round trip fails unless zoom is written
    // with enough digits to read back the same bits.
    d.zoom = static_cast<float>(1.0 / 3);
    // The text check below expects this list to be written as [1, 20, 100].
    d.etc = {1, 20, ETC_ANZAHL};
    return d;
}

} // namespace

// Each figure is written to text and read back. It must then compare equal with no hints, and
// writing it again must give the same bytes.
TEST(Dokument, RundreiseUeberDenText) {
    Figur leer;
    leer.auswahl = Auswahl();
    Figur winkel;
    winkel.eingabe.modus = Eingabemodus::Winkel;
    winkel.eingabe.Alpha = "30";
    winkel.eingabe.Beta = "60";
    winkel.eingabe.cc = "10";
    winkel.zoom = 3;
    const struct {
        const char* name;
        Figur d;
    } faelle[] = {
        {"Start", Figur{}}, {"Beispiel", beispiel()}, {"ohne Auswahl", leer}, {"Winkel", winkel}};
    for (const auto& f : faelle) {
        const QByteArray text = DokumentText(f.d);
        const DokumentLesung l = DokumentLesen(text, NAME);
        ASSERT_TRUE(l.ok) << f.name << ": " << l.fehler.toStdString();
        EXPECT_TRUE(l.hinweise.isEmpty()) << f.name;
        gleich(l.figur, f.d, f.name);
        EXPECT_TRUE(l.figur == f.d) << f.name;
        // The "etc" key appears exactly when the figure has etc entries, and is left out
        // otherwise.
        EXPECT_EQ(text.contains("\"etc\""), !f.d.etc.empty()) << f.name;
        // Writing what was read must reproduce the text byte for byte. This pins down key order,
        // number formatting and escaping.
        EXPECT_EQ(DokumentText(l.figur), text) << f.name;
    }
    // The names as written, umlauts in UTF-8, in the keys of the issue.
    const QByteArray text = DokumentText(beispiel());
    for (const char* teil :
         {"\"format\": \"ortholux\"", "\"version\": 1", "\"eingabe\": \"seiten\"",
          "\"mnuÄquiDetP\"", "\"r\": \"0.25\"", "\"etc\": [1, 20, 100]", "\"xA\": \"  1,5 \""})
        EXPECT_TRUE(text.contains(teil)) << teil;
}

// A document without loci is written exactly as before there were any: no new key, version 1.
TEST(Dokument, OhneOrtskurveWieBisher) {
    // The whole text of a start document is fixed: two-space indent, key order, one line for the
    // selection list and a final newline.
    EXPECT_EQ(DokumentText(Figur{}).toStdString(),
              R"({
  "format": "ortholux",
  "version": 1,
  "eingabe": "ecken",
  "felder": {
    "xA": "0",
    "yA": "0",
    "xB": "0",
    "yB": "0",
    "xC": "0",
    "yC": "0",
    "aa": "0",
    "bb": "0",
    "cc": "0",
    "Alpha": "0",
    "Beta": "0",
    "Gamma": "0"
  },
  "r": "",
  "auswahl": ["mnuDreieck", "mnuEckText", "chkUmkreis", "chkMu", "chkInkreis", "chkMi", "chkS", "chkH"],
  "zoom": 1
}
)");
    // The example figure also leaves its loci at their defaults, so it too must produce no
    // ortskurve key.
    EXPECT_FALSE(DokumentText(beispiel()).contains("ortskurve"));
}

// The loci settings read back exactly, numbers to the last bit (-0 as 0), and the values of a
// path not chosen stay with them.
TEST(Dokument, OrtskurveRundreise) {
    // Four loci settings, each paired with a piece of the text it must produce.
    Ortswahl kreis;
    kreis.an = true;
    kreis.ecke = 0;
    kreis.bahn.art = Bahnart::Kreis;
    kreis.bahn.mitte = {0.1, -1.0 / 3};
    // 5e-324 is the smallest positive subnormal double. It must count as a radius above 0 and come
    // back with the same bits.
    kreis.bahn.radius = 5e-324;
    kreis.punkte = {"H", "X(20)", "FeuerbachM"};
    Ortswahl gerade;
    gerade.ecke = 1;
    gerade.bahn.art = Bahnart::Gerade;
    // The second coordinate exceeds the 64-bit integer range, so it must be written and read as a
    // double, not as an integer.
    gerade.bahn.punkt = {-1e300, 12345678901234567890.0};
    gerade.bahn.richtung = {0, -2.5e-7};
    // The radius belongs to the circle path, yet it is still written and read back while the path
    // is a line.
    gerade.bahn.radius = 7; // kept from a circle chosen before
    Ortswahl parallele;
    parallele.bahn.art = Bahnart::Parallele;
    parallele.punkte = {"S"};
    // Switched off with only the point list changed. "an": false must still be written, and the
    // list kept.
    Ortswahl aus; // switched off, nothing else changed
    aus.punkte = {"X(1)"};
    const struct {
        const char* name;
        Ortswahl w;
        const char* teil; // of the text
    } faelle[] = {
        {"Kreis", kreis, R"("mitte": [0.1, -0.3333333333333333],)"},
        {"Gerade", gerade, R"("richtung": [0, -2.5e-07],)"},
        {"Parallele", parallele, R"("bahn": "parallele",)"},
        {"ausgeschaltet", aus, R"("an": false,)"},
    };
    for (const auto& f : faelle) {
        Figur d = beispiel();
        d.ortskurve = f.w;
        const QByteArray text = DokumentText(d);
        EXPECT_TRUE(text.contains(f.teil)) << f.name << "\n" << text.toStdString();
        // Adding loci does not raise the version, so older readers of version 1 are not turned
        // away by the number.
        EXPECT_TRUE(text.contains("\"version\": 1,")) << f.name;
        const DokumentLesung l = DokumentLesen(text, NAME);
        ASSERT_TRUE(l.ok) << f.name << ": " << l.fehler.toStdString();
        gleich(l.figur, d, f.name);
        EXPECT_EQ(DokumentText(l.figur), text) << f.name;
    }
    // Without loci the example never writes circle keys such as "mitte".
    EXPECT_FALSE(DokumentText(beispiel()).contains("\"mitte\""));

    // Written by hand: keys left out take their defaults, -0 reads as 0.
    const DokumentLesung hand = DokumentLesen(
        R"({"format": "ortholux", "version": 1,
            "ortskurve": {"bahn": "gerade", "punkt": [-0, 1], "richtung": [1, 0]}})",
        NAME);
    ASSERT_TRUE(hand.ok) << hand.fehler.toStdString();
    EXPECT_FALSE(hand.figur.ortskurve.an);
    EXPECT_EQ(hand.figur.ortskurve.ecke, 2);
    // -0 in the file reads as +0, so the sign bit is clear.
    EXPECT_FALSE(std::signbit(hand.figur.ortskurve.bahn.punkt.x));
    EXPECT_TRUE(hand.figur.ortskurve.punkte.empty());
}

// Keys left out take what the window shows at start; keys it does not know are passed over.
TEST(Dokument, FehlendeUndUnbekannteSchluessel) {
    // A file holding only format and version reads as the start figure, with the start selection
    // and an empty r.
    const DokumentLesung knapp = DokumentLesen(R"({"format": "ortholux", "version": 1})", NAME);
    ASSERT_TRUE(knapp.ok) << knapp.fehler.toStdString();
    gleich(knapp.figur, Figur{}, "knapp");
    EXPECT_EQ(knapp.figur.eingabe.RHof, "");
    EXPECT_TRUE(knapp.figur.auswahl == Auswahl::Start());

    // Unknown keys inside felder and at top level are passed over with no hint. Unknown names in
    // auswahl each give one hint, in file order.
    const DokumentLesung fremd = DokumentLesen(
        R"({"format": "ortholux", "version": 1, "eingabe": "ecken",
            "felder": {"xA": "0", "yA": "0", "xB": "4", "yB": "0", "xC": "0", "yC": "3",
                       "neu": 5},
            "r": "", "auswahl": ["mnuEulerG", "mnuGibtEsNicht", "mnuDatei", "chkMi"],
            "zoom": 1, "farbe": {"x": [1, 2]}, "kommentar": "von morgen"})",
        NAME);
    ASSERT_TRUE(fremd.ok) << fremd.fehler.toStdString();
    EXPECT_EQ(fremd.figur.eingabe.xB, "4");
    EXPECT_EQ(fremd.figur.eingabe.yC, "3");
    // The expectation starts from an empty Auswahl. The listed names therefore replace the start
    // selection rather than adding to it.
    Auswahl erwartet;
    erwartet.setze(Kennung::mnuEulerG, true);
    erwartet.setze(Kennung::chkMi, true);
    EXPECT_TRUE(fremd.figur.auswahl == erwartet);
    ASSERT_EQ(fremd.hinweise.size(), 2);
    EXPECT_TRUE(fremd.hinweise[0].contains("„mnuGibtEsNicht“")) << fremd.hinweise[0].toStdString();
    EXPECT_TRUE(fremd.hinweise[1].contains("„mnuDatei“")) << fremd.hinweise[1].toStdString();
}

// Every bad input must be refused with ok false. The message starts with the quoted file name and
// contains the expected German phrase.
TEST(Dokument, SchlechteDateien) {
    const QByteArray gut = DokumentText(beispiel());
    // Builds a valid header and appends the given members and the closing brace. Each case changes
    // exactly one key.
    const auto mit = [](const char* rest) {
        return QByteArray(R"({"format": "ortholux", "version": 1, )") + rest + "}";
    };
    // One character over DOKUMENT_MAX_TEXT. The expected messages put that limit at 1000.
    const QByteArray lang(DOKUMENT_MAX_TEXT + 1, 'x');
    QByteArray gross = gut;
    // Spaces after the opening brace keep the JSON valid. The text is then refused for its size
    // alone, with the "größer als 1 MB" message.
    gross.insert(1, QByteArray(DOKUMENT_MAX_BYTES, ' '));
    // Each row pairs a name and the input bytes with a fragment of the expected message. The
    // binary rows give explicit lengths so embedded zero bytes stay in the array.
    const struct {
        const char* name;
        QByteArray daten;
        const char* meldung; // part of the message
    } faelle[] = {
        {"leer", "", "leer"},
        {"nur Leerraum", " \n\t", "leer"},
        {"kein JSON", "Hallo Welt", "kein gültiges JSON"},
        {"JSON-Liste", "[1, 2]", "kein Ortholux-Dokument"},
        {"JSON-Text", "\"ortholux\"", "kein gültiges JSON"},
        {"abgeschnitten in der Mitte", gut.left(gut.size() / 2), "unvollständig"},
        {"abgeschnitten am Schluss", gut.left(gut.size() - 3), "unvollständig"},
        {"abgeschnitten in einer Zahl", R"({"format": "ortholux", "version": 1)", "unvollständig"},
        {"Komma zu viel", mit(R"("zoom": 1,)"), "kein gültiges JSON"},
        {"fremdes Format", R"({"format": "geogebra", "version": 1})", "kein Ortholux-Dokument"},
        {"ohne Format", R"({"version": 1})", "kein Ortholux-Dokument"},
        {"ohne Version", R"({"format": "ortholux"})", "„version“ fehlt"},
        {"neuere Version", R"({"format": "ortholux", "version": 2})",
         "mit einer neueren Version gespeichert"},
        {"ferne Version", R"({"format": "ortholux", "version": 1e300})",
         "mit einer neueren Version gespeichert"},
        {"Version als Text", R"({"format": "ortholux", "version": "1"})", "„version“ muss"},
        {"Version gebrochen", R"({"format": "ortholux", "version": 0.5})", "„version“ muss"},
        {"Version 0", R"({"format": "ortholux", "version": 0})", "„version“ muss"},
        {"Eingabe unbekannt", mit(R"("eingabe": "kreis")"), "„eingabe“ muss"},
        {"Eingabe Zahl", mit(R"("eingabe": 1)"), "„eingabe“ muss"},
        {"Felder als Liste", mit(R"("felder": ["0"])"), "„felder“ muss"},
        {"Feld als Zahl", mit(R"("felder": {"yB": 4})"), "„felder.yB“ muss ein Text sein"},
        {"Feld null", mit(R"("felder": {"Gamma": null})"), "„felder.Gamma“ muss ein Text sein"},
        {"r als Zahl", mit(R"("r": 0.5)"), "„r“ muss ein Text sein"},
        {"Auswahl als Text", mit(R"("auswahl": "mnuEulerG")"), "„auswahl“ muss eine Liste"},
        {"Auswahl mit Zahl", mit(R"("auswahl": ["mnuEulerG", 3])"), "„auswahl“ muss eine Liste"},
        {"Feld zu lang", mit(("\"felder\": {\"xA\": \"" + lang + "\"}").constData()),
         "„felder.xA“ ist länger als 1000 Zeichen"},
        {"r zu lang", mit(("\"r\": \"" + lang + "\"").constData()), "„r“ ist länger als 1000"},
        {"Name zu lang", mit(("\"auswahl\": [\"" + lang + "\"]").constData()),
         "„auswahl“ ist länger als 1000"},
        {"Zoom als Text", mit(R"("zoom": "2")"), "„zoom“ muss"},
        {"Zoom 0", mit(R"("zoom": 0)"), "„zoom“ muss"},
        {"Zoom negativ", mit(R"("zoom": -2)"), "„zoom“ muss"},
        {"Zoom zu groß", mit(R"("zoom": 1e39)"), "„zoom“ muss"},
        {"Zoom zu klein", mit(R"("zoom": 1e-50)"), "„zoom“ muss"},
        {"Etc 0", mit(R"("etc": [0])"), "„etc“ muss"},
        {"Etc zu groß", mit(R"("etc": [101])"), "„etc“ muss"},
        {"Etc gebrochen", mit(R"("etc": [1.5])"), "„etc“ muss"},
        {"Etc als Text", mit(R"("etc": ["3"])"), "„etc“ muss"},
        {"Etc keine Liste", mit(R"("etc": 3)"), "„etc“ muss"},
        {"Ortskurve als Liste", mit(R"("ortskurve": [])"), "„ortskurve“ muss eine Sammlung"},
        {"Ortskurve an als Zahl", mit(R"("ortskurve": {"an": 1})"), "„ortskurve.an“ muss true"},
        {"Ecke D", mit(R"("ortskurve": {"ecke": "D"})"), "„ortskurve.ecke“ muss „A“"},
        {"Ecke als Zahl", mit(R"("ortskurve": {"ecke": 2})"), "„ortskurve.ecke“ muss „A“"},
        {"Bahn unbekannt", mit(R"("ortskurve": {"bahn": "ellipse"})"), "„ortskurve.bahn“ muss"},
        {"Radius 0", mit(R"("ortskurve": {"bahn": "kreis", "mitte": [0, 0], "radius": 0})"),
         "„ortskurve.radius“ muss größer als 0"},
        {"Radius negativ", mit(R"("ortskurve": {"bahn": "kreis", "radius": -1})"),
         "„ortskurve.radius“ muss größer als 0"},
        {"Radius fehlt", mit(R"("ortskurve": {"bahn": "kreis", "mitte": [1, 1]})"),
         "„ortskurve.radius“ muss größer als 0"},
        {"Radius als Text", mit(R"("ortskurve": {"radius": "2"})"),
         "„ortskurve.radius“ muss eine Zahl"},
        {"Radius null", mit(R"("ortskurve": {"bahn": "kreis", "radius": null})"),
         "„ortskurve.radius“ muss eine Zahl"},
        {"Richtung 0", mit(R"("ortskurve": {"bahn": "gerade", "richtung": [0, -0]})"),
         "„ortskurve.richtung“ darf nicht [0, 0] sein"},
        {"Richtung fehlt", mit(R"("ortskurve": {"bahn": "gerade", "punkt": [1, 2]})"),
         "„ortskurve.richtung“ darf nicht [0, 0] sein"},
        {"Mitte eine Zahl", mit(R"("ortskurve": {"mitte": [1]})"), "„ortskurve.mitte“ muss zwei"},
        {"Mitte drei Zahlen", mit(R"("ortskurve": {"mitte": [1, 2, 3]})"),
         "„ortskurve.mitte“ muss zwei"},
        {"Punkt als Text", mit(R"("ortskurve": {"punkt": ["1", "2"]})"),
         "„ortskurve.punkt“ muss zwei"},
        {"Richtung als Sammlung", mit(R"("ortskurve": {"richtung": {"x": 1, "y": 0}})"),
         "„ortskurve.richtung“ muss zwei"},
        {"Punkte als Text", mit(R"("ortskurve": {"punkte": "H"})"),
         "„ortskurve.punkte“ muss eine Liste"},
        {"Punkt unbekannt", mit(R"("ortskurve": {"punkte": ["H", "Q"]})"), "unbekannten Punkt „Q“"},
        {"Punkt X(101)", mit(R"x("ortskurve": {"punkte": ["X(101)"]})x"),
         "unbekannten Punkt „X(101)“"},
        {"Punkt als Zahl", mit(R"("ortskurve": {"punkte": [4]})"),
         "„ortskurve.punkte“ muss eine Liste"},
        {"Punkt doppelt", mit(R"("ortskurve": {"punkte": ["H", "S", "H"]})"),
         "„ortskurve.punkte“ nennt „H“ zweimal"},
        {"Punktname zu lang", mit(("\"ortskurve\": {\"punkte\": [\"" + lang + "\"]}").constData()),
         "„ortskurve.punkte“ ist länger als 1000"},
        {"an ohne Punkte", mit(R"("ortskurve": {"an": true, "punkte": []})"), "nennt keinen Punkt"},
        {"über 1 MB", gross, "größer als 1 MB"},
        {"PNG", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "Binärdaten"},
        {"Nullbytes", QByteArray("{\0\"format\"", 10), "Binärdaten"},
        {"kein UTF-8", mit("\"r\": \"\xff\xfe\""), "Binärdaten"},
    };
    // Each row is read on its own, and each must fail with the common prefix and its own fragment.
    for (const auto& f : faelle) {
        const DokumentLesung l = DokumentLesen(f.daten, NAME);
        EXPECT_FALSE(l.ok) << f.name;
        EXPECT_TRUE(l.fehler.startsWith("„Dreieck.ortholux“ kann nicht geöffnet werden: "))
            << f.name << ": " << l.fehler.toStdString();
        EXPECT_TRUE(l.fehler.contains(QString::fromUtf8(f.meldung)))
            << f.name << ": " << l.fehler.toStdString();
    }
    // The limits themselves are allowed.
    const QByteArray grenze(DOKUMENT_MAX_TEXT, 'y');
    // Exactly at each limit is accepted: a text of DOKUMENT_MAX_TEXT characters, an etc entry of
    // 100, and zoom 3.4e38, just below the float maximum. 1e39 is refused in the table.
    const DokumentLesung l = DokumentLesen(
        mit(("\"r\": \"" + grenze + "\", \"etc\": [1, 100], \"zoom\": 3.4e38").constData()), NAME);
    EXPECT_TRUE(l.ok) << l.fehler.toStdString();
    // The limit counts characters: a thousand that take two UTF-16 units each pass, one more not.
    QByteArray emoji;
    // Each emoji is 4 bytes in UTF-8 and two UTF-16 units. 1000 of them are 2000 units but 1000
    // characters, and they must pass.
    for (int i = 0; i < DOKUMENT_MAX_TEXT; ++i) emoji += "\xF0\x9F\x98\x80";
    const DokumentLesung tausend =
        DokumentLesen(mit(("\"felder\": {\"xA\": \"" + emoji + "\"}").constData()), NAME);
    EXPECT_TRUE(tausend.ok) << tausend.fehler.toStdString();
    const DokumentLesung mehr = DokumentLesen(
        mit(("\"felder\": {\"xA\": \"" + emoji + "\xF0\x9F\x98\x80\"}").constData()), NAME);
    // 1001 emoji is one character over the limit and is refused.
    EXPECT_FALSE(mehr.ok);
}

// A field the reader would refuse is not saved: the file would not open again. The old file
// stays as it was.
TEST(Dokument, ZuLangerTextWirdNichtGespeichert) {
    // First a good file is saved. Then each overlong field must make the save fail with a message,
    // and the file on disk must stay unchanged.
    QTemporaryDir dir;
    const QString pfad = dir.filePath("lang.ortholux");
    ASSERT_EQ(DokumentSpeichern(beispiel(), pfad), "");
    const QByteArray vorher = dateiLesen(pfad);
    // The loop covers a corner field, an angle field and r, since r is kept outside felder in the
    // text.
    for (Eingabefeld feld : {&Eingabetexte::xA, &Eingabetexte::Gamma, &Eingabetexte::RHof}) {
        Figur d = beispiel();
        // DOKUMENT_MAX_TEXT + 1 characters, the first length the reader refuses.
        d.eingabe.*feld = std::string(DOKUMENT_MAX_TEXT + 1, '7');
        const QString meldung = DokumentSpeichern(d, pfad);
        EXPECT_TRUE(
            meldung.startsWith("„lang.ortholux“ kann nicht gespeichert werden: Der Text in "))
            << meldung.toStdString();
        EXPECT_TRUE(meldung.contains("länger als 1000 Zeichen")) << meldung.toStdString();
        EXPECT_EQ(dateiLesen(pfad), vorher);
    }
}

// Loci settings the reader would refuse are not saved either, and the old file stays.
TEST(Dokument, FalscheOrtskurveWirdNichtGespeichert) {
    // A NaN radius, an unknown point name and a corner index beyond C. Each must be refused by the
    // save, with a message naming an ortskurve key.
    QTemporaryDir dir;
    const QString pfad = dir.filePath("ort.ortholux");
    ASSERT_EQ(DokumentSpeichern(beispiel(), pfad), "");
    const QByteArray vorher = dateiLesen(pfad);
    Ortswahl nan;
    nan.bahn.art = Bahnart::Kreis;
    // NaN fails any "greater than 0" comparison, so it must not pass the radius check.
    nan.bahn.radius = std::nan("");
    Ortswahl name;
    name.punkte = {"Hallo"};
    Ortswahl ecke;
    ecke.ecke = 3;
    for (const Ortswahl& w : {nan, name, ecke}) {
        Figur d = beispiel();
        d.ortskurve = w;
        const QString meldung = DokumentSpeichern(d, pfad);
        EXPECT_TRUE(meldung.startsWith("„ort.ortholux“ kann nicht gespeichert werden: „ortskurve."))
            << meldung.toStdString();
        EXPECT_EQ(dateiLesen(pfad), vorher);
    }
}

// Reading from disk: the name without its folder, large files refused before they are read.
TEST(Dokument, LadenVonDerPlatte) {
    // The space in the name checks that the path is used as given. The loaded figure and the bytes
    // on disk must match beispiel() and its text.
    QTemporaryDir dir;
    const QString pfad = dir.filePath("Aufgabe 3.ortholux");
    ASSERT_EQ(DokumentSpeichern(beispiel(), pfad), "");
    const DokumentLesung l = DokumentLaden(pfad);
    ASSERT_TRUE(l.ok) << l.fehler.toStdString();
    gleich(l.figur, beispiel(), "Platte");
    EXPECT_EQ(lesen(pfad), DokumentText(beispiel()));

    const QString gross = dir.filePath("gross.ortholux");
    // One byte over DOKUMENT_MAX_BYTES. The file is all spaces, so only the size can cause the
    // refusal.
    schreiben(gross, QByteArray(DOKUMENT_MAX_BYTES + 1, ' '));
    // Read through a pipe, the reader would wait for a writer forever.
    const QString pipe = dir.filePath("pipe.ortholux");
    // mkfifo creates a named pipe. Opening it for reading blocks until a writer appears, so the
    // loader has to refuse it by its kind before reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct {
        QString pfad;
        const char* meldung;
    } faelle[] = {
        {gross, "„gross.ortholux“ kann nicht geöffnet werden: Die Datei ist größer als 1 MB."},
        {dir.filePath("fehlt.ortholux"), "„fehlt.ortholux“ kann nicht geöffnet werden: Die "
                                         "Datei existiert nicht."},
        {dir.path(), "Ordner"},
        {pipe, "„pipe.ortholux“ kann nicht geöffnet werden: Das ist keine gewöhnliche Datei"},
        {QStringLiteral("/dev/null"), "keine gewöhnliche Datei"},
    };
    // No message may contain the temporary folder's path: only the file name is shown.
    for (const auto& f : faelle) {
        const DokumentLesung k = DokumentLaden(f.pfad);
        EXPECT_FALSE(k.ok);
        EXPECT_TRUE(k.fehler.contains(QString::fromUtf8(f.meldung))) << k.fehler.toStdString();
        EXPECT_FALSE(k.fehler.contains(dir.path())) << "names the folder";
    }
}

// A file full of unknown names opens at once with a message that names five and counts the rest.
TEST(Dokument, VieleUnbekannteNamen) {
    // 200000 extra names, of which only the first five differ. The reader must name u0 to u4 and
    // sum up the rest in one hint.
    QByteArray text = R"({"format": "ortholux", "version": 1, "auswahl": ["mnuEulerG")";
    for (int i = 0; i < 200000; ++i)
        text += i < 5 ? ",\"u" + QByteArray::number(i) + "\"" : ",\"x\"";
    text += "]}";
    ASSERT_LE(text.size(), DOKUMENT_MAX_BYTES);
    const DokumentLesung l = DokumentLesen(text, QStringLiteral("viele.ortholux"));
    ASSERT_TRUE(l.ok) << l.fehler.toStdString();
    EXPECT_TRUE(l.figur.auswahl.ist(Kennung::mnuEulerG));
    ASSERT_EQ(l.hinweise.size(), 6);
    EXPECT_TRUE(l.hinweise.front().contains("„u0“")) << l.hinweise.front().toStdString();
    EXPECT_TRUE(l.hinweise[4].contains("„u4“"));
    // 200000 − 5 = 199995, written with a space as the thousands separator.
    EXPECT_EQ(l.hinweise.back(), QStringLiteral("… und 199 995 weitere"));
}

// A save that cannot write leaves the old file byte for byte and no temporary file. The tests
// may run as root, whom file modes do not stop: the save then runs as an unprivileged user.
TEST(Dokument, MisslungenesSpeichernLaesstDieAlteDatei) {
    const QByteArray alt = "alter Inhalt\n";
    const struct {
        const char* name;
        mode_t dateiModus;
    } faelle[] = {{"Datei schreibgeschützt", 0644}, {"nur der Ordner schreibgeschützt", 0666}};
    for (const auto& f : faelle) {
        QTemporaryDir dir;
        const QString ordner = dir.filePath("blatt");
        ASSERT_TRUE(QDir().mkpath(ordner));
        const QString pfad = ordner + "/Dreieck.ortholux";
        schreiben(pfad, alt);
        ASSERT_EQ(chmod(QFile::encodeName(pfad).constData(), f.dateiModus), 0);
        // The temporary folder is opened to other users, so the unprivileged user can still reach
        // the file inside it.
        ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        ASSERT_EQ(chmod(QFile::encodeName(ordner).constData(), 0555), 0);
        const bool root = geteuid() == 0;
        if (root) {
            ASSERT_EQ(seteuid(65534), 0);
        }
        const QString meldung = DokumentSpeichern(beispiel(), pfad);
        if (root) {
            ASSERT_EQ(seteuid(0), 0);
        }
        // The folder is made writable again so QTemporaryDir can remove it. This has to come after
        // the return to root.
        chmod(QFile::encodeName(ordner).constData(), 0755);
        EXPECT_TRUE(meldung.startsWith("„Dreieck.ortholux“ kann nicht gespeichert werden: "))
            << f.name << ": " << meldung.toStdString();
        EXPECT_TRUE(meldung.contains("Schreibberechtigung"))
            << f.name << ": " << meldung.toStdString();
        EXPECT_EQ(lesen(pfad), alt) << f.name;
        // Counting hidden files too, only the old file may remain: no temporary file left behind.
        EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden).size(), 1) << f.name;
    }
    QTemporaryDir dir;
    // The parent folder does not exist. The message names the file without its folder and says the
    // folder is missing.
    const QString meldung = DokumentSpeichern(beispiel(), dir.filePath("fehlt/a.ortholux"));
    EXPECT_TRUE(meldung.contains("„a.ortholux“")) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains("Ordner existiert nicht")) << meldung.toStdString();
}
