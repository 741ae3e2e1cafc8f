/*
 * Checks the RTF reader: rtfLesen on byte strings, rtfDateiLaden on files, both filling a
 * QTextDocument. Data rows give RTF bytes, the text expected as blocks joined by newlines and,
 * optionally, formatting at one word. Broken inputs must be classified and must keep their
 * readable text, and file cases cover missing paths, directories and non-RTF content. The shipped
 * explanation documents are loaded once each into erklaerungsTexte_ and searched for every menu
 * term.
 */
#include "text/rtfleser.h"

#include <QColor>
#include <QFont>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {

// Blocks joined by '\n'; unlike toPlainText() this keeps U+2028 and no-break spaces as read.
QString blockText(const QTextDocument& dok) {
    // Walks each block in order; a block's text excludes its separator, so joining with newlines
    // restores paragraph breaks only.
    QStringList bloecke;
    for (QTextBlock b = dok.begin(); b.isValid(); b = b.next()) bloecke << b.text();
    return bloecke.join(u'\n');
}

QTextCharFormat formatVon(const QTextDocument& dok, const QString& wort) {
    // toRawText keeps one character per document position, so the index matches cursor positions;
    // an absent word gives an invalid format, which the caller rejects.
    const int stelle = dok.toRawText().indexOf(wort);
    if (stelle < 0) return {};
    // QTextCursor needs a non-const document; the cursor only reads here.
    QTextCursor c(const_cast<QTextDocument*>(&dok));
    // A cursor's char format is that of the character before it, so one past the start gives the
    // word's first character.
    c.setPosition(stelle + 1);
    return c.charFormat();
}

// Example: tiefe 2 gives {\rtf1 {{x}}y}.
QByteArray verschachtelt(int tiefe) {
    return "{\\rtf1 " + QByteArray(tiefe, '{') + "x" + QByteArray(tiefe, '}') + "y}";
}

} // namespace

class TestRtfLeser : public QObject {
    Q_OBJECT

  private slots:
    void lesen_data();
    void lesen();
    void kaputt_data();
    void kaputt();
    void dateien();
    void erklaerungen_data();
    void erklaerungen();

  private:
    // Plain text of each explanations file by file name, filled on the first row that needs it, so
    // each file is read once rather than once per term.
    QMap<QString, QString> erklaerungsTexte_;
};

// Each row: a document, the text it must yield, and the format expected at one word of it
// (-1 / 0 / empty: not checked; "keine" colour: no explicit colour).
void TestRtfLeser::lesen_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("wort");
    QTest::addColumn<int>("fett");
    QTest::addColumn<int>("kursiv");
    QTest::addColumn<int>("unterstrichen");
    QTest::addColumn<double>("punkte");
    QTest::addColumn<QString>("farbe");
    QTest::addColumn<QString>("schrift");

    // 12.0 here means a run without any size control word reads as 12 points.
    QTest::newRow("fett") << QByteArray("{\\rtf1 a \\b fett\\b0  b}") << "a fett b"
                          << "fett" << 1 << 0 << 0 << 12.0 << ""
                          << "";
    // \b0 must end bold; kursiv and unterstrichen are -1, so only boldness is checked.
    QTest::newRow("fett aus mit b0")
        << QByteArray("{\\rtf1 a \\b fett\\b0  normal}") << "a fett normal"
        << "normal" << 0 << -1 << -1 << 0.0 << ""
        << "";
    QTest::newRow("kursiv") << QByteArray("{\\rtf1 \\i schief\\i0}") << "schief"
                            << "schief" << 0 << 1 << 0 << 0.0 << ""
                            << "";
    QTest::newRow("unterstrichen")
        << QByteArray("{\\rtf1 \\ul unten\\ulnone  oben}") << "unten oben"
        << "unten" << -1 << -1 << 1 << 0.0 << ""
        << "";
    QTest::newRow("ulnone beendet")
        << QByteArray("{\\rtf1 \\ul unten\\ulnone  oben}") << "unten oben"
        << "oben" << -1 << -1 << 0 << 0.0 << ""
        << "";
    QTest::newRow("ul0 beendet") << QByteArray("{\\rtf1 \\ul unten\\ul0  oben}") << "unten oben"
                                 << "oben" << -1 << -1 << 0 << 0.0 << ""
                                 << "";
    // \plain resets bold, italic, underline and the size of 40 half-points back to the 12-point
    // default.
    QTest::newRow("plain setzt zurueck")
        << QByteArray("{\\rtf1 \\b\\i\\ul\\fs40 x\\plain  klar}") << "x klar"
        << "klar" << 0 << 0 << 0 << 12.0 << ""
        << "";
    // \fs counts half-points: 36 gives 18.0 and 21 gives 10.5.
    QTest::newRow("groesse halbe punkte") << QByteArray("{\\rtf1 \\fs36 gross}") << "gross"
                                          << "gross" << -1 << -1 << -1 << 18.0 << ""
                                          << "";
    QTest::newRow("groesse ungerade") << QByteArray("{\\rtf1 \\fs21 klein}") << "klein"
                                      << "klein" << -1 << -1 << -1 << 10.5 << ""
                                      << "";
    // Entry 0 of the colour table is empty, 1 is red, 2 is blue; \cf0 must leave no explicit
    // colour at all.
    const QByteArray farben("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                            "\\cf2 blau \\cf1 rot \\cf0 auto}");
    QTest::newRow("farbe blau") << farben << "blau rot auto"
                                << "blau" << -1 << -1 << -1 << 0.0 << "#0000ff"
                                << "";
    QTest::newRow("farbe rot") << farben << "blau rot auto"
                               << "rot" << -1 << -1 << -1 << 0.0 << "#ff0000"
                               << "";
    QTest::newRow("farbe auto") << farben << "blau rot auto"
                                << "auto" << -1 << -1 << -1 << 0.0 << "keine"
                                << "";
    // \cf7 points past a one-colour table; the reader sets no colour instead of failing.
    QTest::newRow("farbe ausserhalb der tabelle")
        << QByteArray("{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}\\cf7 x}") << "x"
        << "x" << -1 << -1 << -1 << 0.0 << "keine"
        << "";
    // Font entries in groups with a nested starred destination that must not leak into the name;
    // \deff0 makes font 0 apply before any \f.
    const QByteArray schriften("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                               "{\\f1\\froman{\\*\\panose 0203}Times New Roman;}}"
                               "Standard \\f1 Roman}");
    QTest::newRow("schrift aus tabelle") << schriften << "Standard Roman"
                                         << "Roman" << -1 << -1 << -1 << 0.0 << ""
                                         << "Times New Roman";
    QTest::newRow("standardschrift deff") << schriften << "Standard Roman"
                                          << "Standard" << -1 << -1 << -1 << 0.0 << ""
                                          << "Arial";
    // Entries without braces, each ended by a semicolon, must be read the same way.
    QTest::newRow("schrifttabelle ohne gruppen")
        << QByteArray("{\\rtf1{\\fonttbl\\f0 Arial;\\f1 Courier;}\\f1 mono}") << "mono"
        << "mono" << -1 << -1 << -1 << 0.0 << ""
        << "Courier";
    // Hex escapes decoded through code page 1252, to the expected text shown.
    QTest::newRow("umlaut hex") << QByteArray("{\\rtf1\\ansi\\ansicpg1252 Gr\\'fc\\'dfe, "
                                              "\\'c4\\'d6\\'dc\\'e4\\'f6 \\'80}")
                                << QString::fromUtf8("Grüße, ÄÖÜäö €") << "" << -1 << -1 << -1
                                << 0.0 << ""
                                << "";
    QTest::newRow("umlaut unicode")
        << QByteArray("{\\rtf1 K\\u228?se}") << QString::fromUtf8("Käse") << "" << -1 << -1 << -1
        << 0.0 << ""
        << "";
    QTest::newRow("unicode uc2") << QByteArray("{\\rtf1\\uc2 \\u8364xyz}")
                                 << QString::fromUtf8("€z") << "" << -1 << -1 << -1 << 0.0 << ""
                                 << "";
    QTest::newRow("unicode uc0") << QByteArray("{\\rtf1\\uc0 \\u8364 x}") << QString::fromUtf8("€x")
                                 << "" << -1 << -1 << -1 << 0.0 << ""
                                 << "";
    // A hex escape counts as one fallback character and is skipped whole.
    QTest::newRow("unicode fallback hex")
        << QByteArray("{\\rtf1 \\u228\\'e4x}") << QString::fromUtf8("äx") << "" << -1 << -1 << -1
        << 0.0 << ""
        << "";
    // Negative values are taken as 16-bit: -3913 + 65536 = 61623 = 0xF0B7.
    QTest::newRow("unicode negativ") << QByteArray("{\\rtf1 \\u-3913?}") << QString(QChar(0xF0B7))
                                     << "" << -1 << -1 << -1 << 0.0 << ""
                                     << "";
    // Two negative values form a surrogate pair: -10179 gives 0xD83D and -8704 gives 0xDE00, one
    // character beyond the 16-bit range.
    QTest::newRow("unicode ersatzpaar")
        << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << QString::fromUtf8("\xF0\x9F\x98\x80") << ""
        << -1 << -1 << -1 << 0.0 << ""
        << "";
    QTest::newRow("uc endet an gruppe")
        << QByteArray("{\\rtf1\\uc3 {\\u228 a}bc}") << QString::fromUtf8("äbc") << "" << -1 << -1
        << -1 << 0.0 << ""
        << "";
    // Code page 1251 is single-byte: each hex escape gives one character.
    QTest::newRow("codepage 1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'e4\\'e0}")
                                   << QString::fromUtf8("да") << "" << -1 << -1 << -1 << 0.0 << ""
                                   << "";
    // Code page 932 uses two bytes per character here: two hex escapes give one character.
    QTest::newRow("codepage 932 zwei bytes")
        << QByteArray("{\\rtf1\\ansicpg932 \\'82\\'a0}") << QString::fromUtf8("あ") << "" << -1
        << -1 << -1 << 0.0 << ""
        << "";
    // An unknown code page number falls back to a page where 0xE4 reads as ä.
    QTest::newRow("codepage unbekannt")
        << QByteArray("{\\rtf1\\ansicpg4711 \\'e4}") << QString::fromUtf8("ä") << "" << -1 << -1
        << -1 << 0.0 << ""
        << "";
    // Control symbols: \~ gives a no-break space, \- a soft hyphen, \_ a non-breaking hyphen, and
    // escaped braces and backslash stay literal.
    QTest::newRow("symbole") << QByteArray("{\\rtf1 a\\~b\\-c\\_d\\{\\}\\\\}")
                             << QString::fromUtf8("a\u00A0b\u00ADc\u2011d{}\\") << "" << -1 << -1
                             << -1 << 0.0 << ""
                             << "";
    // Named control words become typographic quotes, dashes and a bullet.
    QTest::newRow("benannte zeichen")
        << QByteArray("{\\rtf1 \\ldblquote x\\rdblquote\\endash "
                      "\\emdash\\bullet}")
        << QString::fromUtf8("“x”–—•") << "" << -1 << -1 << -1 << 0.0 << ""
        << "";
    // \par starts a new block, \line gives U+2028 within the block, and \tab a tab.
    QTest::newRow("par line tab") << QByteArray("{\\rtf1 eins\\par zwei\\line drei\\tab vier}")
                                  << QString::fromUtf8("eins\nzwei\u2028drei\tvier") << "" << -1
                                  << -1 << -1 << 0.0 << ""
                                  << "";
    // A backslash directly before a line break acts as \par.
    QTest::newRow("backslash zeilenende ist par")
        << QByteArray("{\\rtf1 eins\\\nzwei}") << "eins\nzwei"
        << "" << -1 << -1 << -1 << 0.0 << ""
        << "";
    // Raw line breaks in the source are not text, so a word split by them joins again.
    QTest::newRow("zeilenenden ignoriert") << QByteArray("{\\rtf1 ei\r\nns}") << "eins"
                                           << "" << -1 << -1 << -1 << 0.0 << ""
                                           << "";
    // Formats set inside a group end with it: c is bold and italic, d only bold, e neither.
    const QByteArray gruppen("{\\rtf1 a{\\b b{\\i c}d}e}");
    QTest::newRow("gruppe innen") << gruppen << "abcde"
                                  << "c" << 1 << 1 << -1 << 0.0 << ""
                                  << "";
    QTest::newRow("gruppe stellt kursiv zurueck") << gruppen << "abcde"
                                                  << "d" << 1 << 0 << -1 << 0.0 << ""
                                                  << "";
    QTest::newRow("gruppe stellt fett zurueck") << gruppen << "abcde"
                                                << "e" << 0 << 0 << -1 << 0.0 << ""
                                                << "";
    // Starred destinations, document info, stylesheet, header, footer and pictures are skipped;
    // only the body text remains.
    QTest::newRow("uebersprungene ziele")
        << QByteArray("{\\rtf1{\\*\\generator Writer 1.0;}{\\info{\\title Titel}{\\author Ich}}"
                      "{\\stylesheet{\\s0 Normal;}}{\\header Kopf}{\\footer Fuss}"
                      "{\\pict\\pngblip 89504e470d0a}{\\*\\unbekannt geheim}Hallo}")
        << "Hallo"
        << "" << -1 << -1 << -1 << 0.0 << ""
        << "";
    // \bin4 takes the next four bytes as data inside the picture, so "{", "}" and "\" open no
    // group and no control word there.
    QTest::newRow("bin in bild") << QByteArray("{\\rtf1{\\pict\\bin4 {}\\x}sichtbar}") << "sichtbar"
                                 << "" << -1 << -1 << -1 << 0.0 << ""
                                 << "";
    // A field's instruction is skipped and only its result shown.
    QTest::newRow("feld zeigt ergebnis")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Link}}}") << "Link"
        << "" << -1 << -1 << -1 << 0.0 << ""
        << "";
    // Text marked hidden with \v is dropped.
    QTest::newRow("versteckter text") << QByteArray("{\\rtf1 a{\\v unsichtbar}b}") << "ab"
                                      << "" << -1 << -1 << -1 << 0.0 << ""
                                      << "";
    // Unknown control words, with or without a (negative) parameter, vanish along with their
    // delimiting space.
    QTest::newRow("unbekannte woerter") << QByteArray("{\\rtf1\\foo\\bar12 x\\baz-3 y}") << "xy"
                                        << "" << -1 << -1 << -1 << 0.0 << ""
                                        << "";
}

void TestRtfLeser::lesen() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(QString, wort);
    QFETCH(int, fett);
    QFETCH(int, kursiv);
    QFETCH(int, unterstrichen);
    QFETCH(double, punkte);
    QFETCH(QString, farbe);
    QFETCH(QString, schrift);

    QTextDocument dok;
    // Every row here is valid RTF, so reading must succeed.
    QVERIFY(rtfLesen(rtf, dok));
    QCOMPARE(blockText(dok), text);
    if (wort.isEmpty()) return;
    const QTextCharFormat f = formatVon(dok, wort);
    QVERIFY2(f.isValid(), qPrintable(wort));
    // Bold means any weight at or above QFont::Bold.
    if (fett >= 0) QCOMPARE(f.fontWeight() >= QFont::Bold, fett == 1);
    if (kursiv >= 0) QCOMPARE(f.fontItalic(), kursiv == 1);
    if (unterstrichen >= 0) QCOMPARE(f.fontUnderline(), unterstrichen == 1);
    if (punkte > 0) QCOMPARE(f.fontPointSize(), punkte);
    // "keine" checks that no foreground brush was set at all, not merely black.
    if (farbe == "keine")
        QVERIFY(!f.hasProperty(QTextFormat::ForegroundBrush));
    else if (!farbe.isEmpty())
        QCOMPARE(f.foreground().color().name(), farbe);
    // Only the first family listed is compared.
    if (!schrift.isEmpty()) QCOMPARE(f.fontFamilies().toStringList().value(0), schrift);
}

// Broken and hostile inputs: each must return promptly with the stated result; where a text
// is given, the readable part before the damage must survive.
void TestRtfLeser::kaputt_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("istRtf");
    QTest::addColumn<QString>("text");

    // Not RTF: empty input, plain text, a lone brace, or a group starting with another control
    // word. Each returns false.
    QTest::newRow("leer") << QByteArray() << false << "";
    QTest::newRow("klartext") << QByteArray("Hallo Welt") << false << "";
    QTest::newRow("nur klammer") << QByteArray("{") << false << "";
    QTest::newRow("anderes steuerwort") << QByteArray("{\\pict x}") << false << "";
    // The header alone counts as RTF and yields empty text.
    QTest::newRow("nur kopf") << QByteArray("{\\rtf") << true << "";
    QTest::newRow("abgeschnitten") << QByteArray("{\\rtf1 Hallo \\b We") << true << "Hallo We";
    QTest::newRow("backslash am ende") << QByteArray("{\\rtf1 a\\") << true << "a";
    QTest::newRow("hex abgeschnitten") << QByteArray("{\\rtf1 a\\'e") << true << "a";
    // An invalid hex escape drops nothing: the letters after \' stay as text.
    QTest::newRow("hex ungueltig") << QByteArray("{\\rtf1 a\\'zzb}") << true << "azzb";
    // Text after the outermost group closes is not read.
    QTest::newRow("zu viele schliessende") << QByteArray("{\\rtf1 a}}}}b") << true << "a";
    QTest::newRow("nie geschlossen") << QByteArray("{\\rtf1{{{{a") << true << "a";
    // Parameters far beyond the int range must neither crash nor hang; a null QString skips the
    // text check.
    QTest::newRow("riesige parameter")
        << QByteArray("{\\rtf1\\fs99999999999999999999 a\\u99999999999 b\\li-99999999999 c"
                      "\\cf2147483647 d\\f-2147483648 e\\uc99999999\\u65 fgh}")
        << true << QString();
    // Single control words of 200000 digits or letters must still end, and the text after them
    // survives.
    QTest::newRow("endlose ziffern")
        << "{\\rtf1\\fs" + QByteArray(200000, '9') + " x}" << true << "x";
    QTest::newRow("endloses steuerwort")
        << "{\\rtf1\\" + QByteArray(200000, 'b') + " x}" << true << "x";
    // At 100000 levels x is not part of the text while at 50 it is; both depths must return
    // promptly.
    QTest::newRow("tiefe schachtelung") << verschachtelt(100000) << true << "y";
    QTest::newRow("maessige schachtelung") << verschachtelt(50) << true << "xy";
    // A binary length beyond the input stops at its end, consuming everything after it.
    QTest::newRow("bin ueber das ende")
        << QByteArray("{\\rtf1 a\\bin999999999 xyz}") << true << "a";
    // A negative \bin length reads nothing as binary.
    QTest::newRow("bin negativ") << QByteArray("{\\rtf1 a\\bin-5 b}") << true << "ab";
    // \* directly in the top group drops the rest of that group.
    QTest::newRow("stern oben") << QByteArray("{\\rtf1\\* a}") << true << "";
    // The array holds an embedded NUL byte; sizeof minus the terminator keeps it in the
    // QByteArray, and both raw and escaped NULs vanish from the text.
    static const char nullbytes[] = "{\\rtf1 a\0b\\'00c}";
    QTest::newRow("nullbytes") << QByteArray(nullbytes, sizeof(nullbytes) - 1) << true << "abc";
    // A lone high surrogate becomes U+FFFD and the following text stays.
    QTest::newRow("einzelnes ersatzzeichen")
        << QByteArray("{\\rtf1 \\u-10179?x}") << true << QString::fromUtf8("\uFFFDx");
    // -560 and -559 map to 0xFDD0 and 0xFDD1, and each must come out as U+FFFD.
    QTest::newRow("rahmenzeichen")
        << QByteArray("{\\rtf1 a\\u-560?\\u-559?b}") << true << QString::fromUtf8("a\uFFFD\uFFFDb");
    // 100000 empty colour entries with an index into them.
    QTest::newRow("grosse farbtabelle")
        << "{\\rtf1{\\colortbl" + QByteArray(100000, ';') + "}\\cf99999 x}" << true << "x";
    // 20000 font entries and a 100000-character font name must both be read without trouble.
    QTest::newRow("viele schriften")
        << "{\\rtf1{\\fonttbl" + QByteArray("\\f1 ").repeated(20000) + "}x}" << true << "x";
    QTest::newRow("langer schriftname")
        << "{\\rtf1{\\fonttbl\\f0 " + QByteArray(100000, 'N') + ";}\\f0 x}" << true << "x";
    // 20000 paragraphs; only a prompt return is checked.
    QTest::newRow("viele absaetze")
        << "{\\rtf1 " + QByteArray("\\par").repeated(20000) + "}" << true << QString();
}

void TestRtfLeser::kaputt() {
    QFETCH(QByteArray, rtf);
    QFETCH(bool, istRtf);
    QFETCH(QString, text);

    QTextDocument dok;
    // Earlier content proves the document is cleared or replaced in every case.
    dok.setPlainText("alter Inhalt");
    QCOMPARE(rtfLesen(rtf, dok), istRtf);
    // Rejected input must empty the document rather than leave the old text.
    if (!istRtf) QVERIFY(dok.isEmpty());
    if (!text.isNull()) QCOMPARE(blockText(dok), text);
}

void TestRtfLeser::dateien() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QTextDocument dok;

    // A missing file, a directory and a file without an RTF header each return false and empty the
    // document.
    dok.setPlainText("alt");
    QVERIFY(!rtfDateiLaden(ordner.filePath("fehlt.rtf"), dok));
    QVERIFY(dok.isEmpty());

    dok.setPlainText("alt");
    QVERIFY(!rtfDateiLaden(ordner.path(), dok));
    QVERIFY(dok.isEmpty());

    QFile kein(ordner.filePath("kein.rtf"));
    QVERIFY(kein.open(QIODevice::WriteOnly));
    kein.write("kein RTF");
    kein.close();
    dok.setPlainText("alt");
    QVERIFY(!rtfDateiLaden(kein.fileName(), dok));
    QVERIFY(dok.isEmpty());

    // A valid file is read as bytes, so its hex escapes decode through the code page.
    QFile gut(ordner.filePath("gut.rtf"));
    QVERIFY(gut.open(QIODevice::WriteOnly));
    gut.write("{\\rtf1\\ansi Gr\\'fc\\'dfe}");
    gut.close();
    QVERIFY(rtfDateiLaden(gut.fileName(), dok));
    QCOMPARE(dok.toPlainText(), QString::fromUtf8("Grüße"));
}

// The shipped explanations documents, German and English: each must load with this reader, leak
// no RTF syntax into the text, and explain every construction the menus offer.
void TestRtfLeser::erklaerungen_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("begriff");
    const char* begriffe[] = {"Umkreis",
                              "Mittelsenkrechte",
                              "Inkreis",
                              "Winkelhalbierende",
                              "Ankreis",
                              "Berührkreise",
                              "Schwerpunkt",
                              "Seitenhalbierende",
                              "Mitten-Dreieck",
                              "Höhen",
                              "Höhenfußpunkt-Dreieck",
                              "Eulersche Gerade",
                              "Feuerbachkreis",
                              "Feuerbach-Punkt",
                              "Fermat",
                              "Isogonal-Kreise",
                              "Napoleon",
                              "Lester-Kreis",
                              "Apollonius-Kreise",
                              "Harmonische Teilpunkte",
                              "Isodynamische Punkte",
                              "Nagel-Punkt",
                              "Gergonne-Punkt",
                              "Spieker-Zentrum",
                              "Mittenpunkt",
                              "Brocard-Punkt",
                              "Brocard-Winkel",
                              "Brocard-Gerade",
                              "Brocard-Kreis",
                              "Symmediane",
                              "Lemoine-Punkt",
                              "Lemoine-Kreis",
                              "Lemoine-Linien",
                              "Cosymmedisches Dreieck",
                              "Taylor-Kreis",
                              "Kosinus-Kreis",
                              "Kosinus-Dreieck",
                              "Tangential-Dreieck",
                              "Exeter-Punkt",
                              "Parry-Kreis",
                              "Parry-Punkte",
                              "Schiffler-Punkt",
                              "Isoperimetrischer Punkt",
                              "Äqui-Detour-Punkt",
                              "Soddy-Kreis",
                              "Morley-Dreieck",
                              "Morley-Zentrum",
                              "Apollonius-Tangentialkreis",
                              "Apollonius-Punkt",
                              "Ajima-Malfatti-Kreise",
                              "Ajima-Malfatti-Punkt",
                              "Äqui-Parallelen-Punkt",
                              "Hofstadter",
                              "Äqui-Isoscelen-Punkt",
                              "Yff-Zentrum",
                              "Verfolgung",
                              "Isogonal-Linien",
                              "Ankreis-MP-Dreieck",
                              "trilinear",
                              "Spuren und Ortskurven",
                              "Spuren löschen",
                              "Ortskurve…",
                              "Spiegelbild des Umkreises an AB",
                              "gilt in jedem Dreieck"};
    // Each German term becomes a row named after the term, checked against the German document.
    for (const char* b : begriffe)
        QTest::newRow(b) << QStringLiteral("Ortholux.rtf") << QString::fromUtf8(b);
    // The names as English textbooks give them.
    const char* englisch[] = {"circumcircle",
                              "perpendicular bisector",
                              "incircle",
                              "excircle",
                              "angle bisector",
                              "centroid",
                              "median",
                              "medial triangle",
                              "orthocentre",
                              "orthic triangle",
                              "Euler line",
                              "nine-point circle",
                              "Feuerbach point",
                              "Fermat point",
                              "Napoleon",
                              "Lester circle",
                              "circles of Apollonius",
                              "harmonic",
                              "isodynamic points",
                              "Nagel point",
                              "Gergonne point",
                              "Spieker centre",
                              "Mittenpunkt",
                              "Brocard points",
                              "Brocard angle",
                              "Brocard axis",
                              "Brocard circle",
                              "symmedian",
                              "Lemoine point",
                              "Lemoine circle",
                              "Cosymmedian triangle",
                              "Taylor circle",
                              "Cosine circle",
                              "tangential triangle",
                              "Exeter point",
                              "Parry circle",
                              "Parry points",
                              "Schiffler point",
                              "isoperimetric point",
                              "equal detour point",
                              "Soddy circle",
                              "Morley triangle",
                              "Morley centre",
                              "Apollonius tangent circle",
                              "Apollonius point",
                              "Ajima-Malfatti circles",
                              "Ajima-Malfatti point",
                              "Equal parallelians point",
                              "Hofstadter",
                              "isoscelizer",
                              "Yff centre of congruence",
                              "Pursuit",
                              "Isogonal lines",
                              "excentral triangle",
                              "trilinear",
                              "Traces and loci",
                              "Clear traces",
                              "Locus…",
                              "reflection of the circumcircle in AB",
                              "holds in every triangle",
                              "in this triangle only"};
    // English rows get an "en: " prefix so names stay distinct from German rows with the same
    // text, such as Napoleon or Hofstadter.
    for (const char* b : englisch)
        QTest::newRow(QByteArray("en: ") + b)
            << QStringLiteral("Ortholux_en.rtf") << QString::fromUtf8(b);
}

void TestRtfLeser::erklaerungen() {
    QFETCH(QString, datei);
    QFETCH(QString, begriff);
    // QFINDTESTDATA searches the usual test-data places; an empty path means the file is missing.
    if (!erklaerungsTexte_.contains(datei)) {
        const QString pfad = QFINDTESTDATA(QStringLiteral("../../resources/") + datei);
        QVERIFY2(!pfad.isEmpty(), qPrintable(datei + QStringLiteral(" not found")));
        QTextDocument dok;
        QVERIFY(rtfDateiLaden(pfad, dok));
        erklaerungsTexte_[datei] = dok.toPlainText();
    }
    const QString& text = erklaerungsTexte_[datei];
    // A backslash, a brace or a replacement character in the text would be RTF syntax or a failed
    // decoding showing through.
    QVERIFY(!text.contains(u'\\'));
    QVERIFY(!text.contains(u'{'));
    QVERIFY(!text.contains(u'}'));
    QVERIFY(!text.contains(QChar(0xFFFD)));
    QVERIFY2(text.contains(begriff), qPrintable(begriff));
}

QTEST_MAIN(TestRtfLeser)
#include "tst_rtfleser.moc"
