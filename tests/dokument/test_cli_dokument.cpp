// `ortholux-cli daten --datei`: the overview of a document is that of the same options, and an
// unreadable document ends with the window's message.
#include "dokument/dokument.h"
#include "test_dateien.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Lauf {
    int status = -1;
    QByteArray aus, fehler;
};

Lauf starten(const QStringList& argumente) {
    QProcess p;
    p.start(QStringLiteral(ORTHOLUX_CLI), argumente);
    p.waitForFinished(30000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

} // namespace

TEST(CliDokument, DatenWieDieOptionen) {
    QTemporaryDir dir;
    const struct {
        const char* name;
        const char* dokument;
        QStringList weitere; // given besides --datei
        QStringList gleich;  // the options that say the same
    } faelle[] = {
        {"Ecken",
         R"({"format": "ortholux", "version": 1, "felder": {"xA": "0", "yA": "0", "xB": "4",
             "yB": "0", "xC": "0", "yC": "3"}})",
         {},
         {"--ecken", "0", "0", "4", "0", "0", "3"}},
        {"Seiten mit Komma",
         R"({"format": "ortholux", "version": 1, "eingabe": "seiten",
             "felder": {"aa": "2,5", "bb": "3", "cc": "4", "xA": "9"}})",
         {},
         {"--seiten", "2,5", "3", "4"}},
        {"Hofstadter-r-Punkt gewählt",
         R"({"format": "ortholux", "version": 1, "felder": {"xA": "0", "yA": "0", "xB": "7",
             "yB": "0", "xC": "2", "yC": "5"}, "r": "0.5", "auswahl": ["mnuHofRP"]})",
         {},
         {"--ecken", "0", "0", "7", "0", "2", "5", "--r", "0.5", "--hofstadter-r-punkt"}},
        {"Optionen ändern das Dokument",
         R"({"format": "ortholux", "version": 1, "eingabe": "winkel",
             "felder": {"Alpha": "30", "Beta": "60", "cc": "10"}})",
         {"--seiten", "3", "4", "5"},
         {"--seiten", "3", "4", "5"}},
    };
    for (const auto& f : faelle) {
        const QString pfad = dateiAnlegen(dir, "f.ortholux", f.dokument);
        for (const QString& form :
             {QString(), QStringLiteral("--csv"), QStringLiteral("--csv-komma")}) {
            QStringList mitDatei = QStringList{"daten", "--datei", pfad} + f.weitere;
            QStringList ohne = QStringList{"daten"} + f.gleich;
            if (!form.isEmpty()) {
                mitDatei << form;
                ohne << form;
            }
            const Lauf a = starten(mitDatei), b = starten(ohne);
            EXPECT_EQ(a.status, 0) << f.name << a.fehler.toStdString();
            EXPECT_EQ(b.status, 0) << f.name;
            EXPECT_GT(a.aus.size(), 1000) << f.name;
            EXPECT_EQ(a.aus, b.aus) << f.name << " " << form.toStdString();
        }
    }
}

// `etc --datei` takes the document's triangle; without --nummern it lists all hundred centres,
// not only those the document draws, and options given besides it win.
TEST(CliDokument, EtcWieDieOptionen) {
    QTemporaryDir dir;
    const struct {
        const char* dokument;
        QStringList weitere; // given besides --datei
        QStringList gleich;  // the options that say the same
    } faelle[] = {
        {R"({"format": "ortholux", "version": 1, "felder": {"xA": "0", "yA": "0", "xB": "4",
             "yB": "0", "xC": "0", "yC": "3"}, "etc": [1, 2]})",
         {},
         {"--ecken", "0", "0", "4", "0", "0", "3"}},
        {R"({"format": "ortholux", "version": 1, "eingabe": "seiten",
             "felder": {"aa": "2,5", "bb": "3", "cc": "4"}})",
         {"--nummern", "1-5,99", "--csv"},
         {"--seiten", "2,5", "3", "4", "--nummern", "1-5,99", "--csv"}},
        {R"({"format": "ortholux", "version": 1, "eingabe": "winkel",
             "felder": {"Alpha": "30", "Beta": "60", "cc": "10"}})",
         {"--seiten", "3", "4", "5", "--beziehungen"},
         {"--seiten", "3", "4", "5", "--beziehungen"}},
    };
    for (const auto& f : faelle) {
        const QString pfad = dateiAnlegen(dir, "f.ortholux", f.dokument);
        const Lauf a = starten(QStringList{"etc", "--datei", pfad} + f.weitere),
                   b = starten(QStringList{"etc"} + f.gleich);
        EXPECT_EQ(a.status, 0) << f.dokument << a.fehler.toStdString();
        EXPECT_EQ(b.status, 0) << f.dokument;
        EXPECT_TRUE(a.aus.contains("CIRCUMCENTER")) << a.aus.toStdString();
        EXPECT_EQ(a.aus, b.aus) << f.dokument;
    }
    EXPECT_EQ(starten({"etc", "--datei", dir.filePath("f.ortholux"), "--datei"}).status, 2);
}

// --csv for scripts (decimal point), --csv-komma for spreadsheets (decimal comma, byte order
// mark); both begin with the head and name each row's section.
TEST(CliDokument, CsvStattText) {
    const QStringList dreieck = {"--ecken", "0", "0", "4", "0", "0", "3"};
    const Lauf text = starten(QStringList{"daten"} + dreieck);
    EXPECT_TRUE(text.aus.startsWith("DATEN DES DREIECKS:"));
    const QByteArray kopf =
        "Abschnitt;Name;x;y;Wert\nEcken, Seiten, Winkel, Flächeninhalt;A;0;0;\n";
    const struct {
        const char* option;
        QByteArray anfang, zeile;
    } faelle[] = {
        {"--csv", kopf, "\nEcken, Seiten, Winkel, Flächeninhalt;beta;;;36.869897645844\n"},
        {"--csv-komma", "\xEF\xBB\xBF" + kopf,
         "\nEcken, Seiten, Winkel, Flächeninhalt;beta;;;36,869897645844\n"},
    };
    for (const auto& f : faelle) {
        const Lauf csv = starten(QStringList{"daten", f.option} + dreieck);
        ASSERT_EQ(csv.status, 0) << f.option;
        EXPECT_TRUE(csv.aus.startsWith(f.anfang)) << csv.aus.left(120).data();
        EXPECT_TRUE(csv.aus.contains(f.zeile)) << f.option;
    }
    const Lauf beide = starten(QStringList{"daten", "--csv", "--csv-komma"} + dreieck);
    EXPECT_EQ(beide.status, 2);
    EXPECT_TRUE(beide.fehler.contains("--csv-komma")) << beide.fehler.data();
}

// The message is DokumentLaden's, the one the window shows; nothing goes to standard output.
TEST(CliDokument, SchlechtesDokument) {
    QTemporaryDir dir;
    const QString pfade[] = {
        dateiAnlegen(dir, "leer.ortholux", ""),
        dateiAnlegen(dir, "fremd.ortholux", R"({"format": "svg", "version": 1})"),
        dateiAnlegen(dir, "typ.ortholux", R"({"format": "ortholux", "version": 1, "zoom": "2"})"),
        dir.filePath("fehlt.ortholux"),
    };
    for (const QString& pfad : pfade)
        for (const char* befehl : {"daten", "etc"}) {
            const Lauf l = starten({befehl, "--datei", pfad});
            EXPECT_EQ(l.status, 1) << befehl << " " << pfad.toStdString();
            EXPECT_EQ(QString::fromUtf8(l.fehler), DokumentLaden(pfad).fehler + "\n");
            EXPECT_TRUE(l.aus.isEmpty());
        }
    // A field that holds no number opens, and the computation refuses it: exit 1 with the
    // window's message, as for any triangle that cannot be drawn.
    const Lauf text = starten(
        {"daten", "--datei",
         dateiAnlegen(dir, "text.ortholux",
                      R"({"format": "ortholux", "version": 1, "felder": {"xB": "4", "xC": "abc",
                       "yC": "3"}})")});
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(QString::fromUtf8(text.fehler), QStringLiteral("„abc“ in xC ist keine Zahl.\n"));
    EXPECT_TRUE(text.aus.isEmpty());
    // Unknown control names are reported and passed over.
    const Lauf l = starten(
        {"daten", "--datei",
         dateiAnlegen(dir, "alt.ortholux",
                      R"({"format": "ortholux", "version": 1, "felder": {"xB": "4", "yC": "3"},
                       "auswahl": ["mnuWeg"]})")});
    EXPECT_EQ(l.status, 0);
    EXPECT_TRUE(QString::fromUtf8(l.fehler).contains("„mnuWeg“")) << l.fehler.toStdString();
}
