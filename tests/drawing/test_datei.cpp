#include "drawing/datei.h"
#include "test_dateien.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const auto SCHREIBEN = [](const QByteArray& inhalt) {
    return [inhalt](QIODevice& d) { return d.write(inhalt) == inhalt.size(); };
};

QStringList alleDateien(const QString& ordner) {
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// A full disk: the old file stays byte for byte, the message says why in German, and nothing
// is left beside it.
TEST(Datei, VollerDatentraeger) {
    KleinerDatentraeger platte(64);
    if (!platte.bereit()) GTEST_SKIP() << "kein tmpfs (nicht als root)";
    const QString pfad = platte.pfad(QStringLiteral("Dreieck.ortholux"));
    ASSERT_EQ(DateiSchreiben(pfad, SCHREIBEN("alt")), "");
    platte.fuellen(512);
    const QString meldung = DateiSchreiben(pfad, SCHREIBEN(QByteArray(8192, 'n')));
    EXPECT_EQ(meldung.toStdString(), "„Dreieck.ortholux“ kann nicht gespeichert werden: Auf dem "
                                     "Datenträger ist kein Platz mehr.");
    EXPECT_EQ(dateiLesen(pfad), "alt");
    EXPECT_EQ(alleDateien(QFileInfo(pfad).path()),
              QStringList({QStringLiteral("Dreieck.ortholux"), QStringLiteral("fuellung")}));
}

// What an output path may name: a new or regular file is written, a link through to its
// target; a pipe or a folder is refused and stays what it is.
TEST(Datei, NurGewoehnlicheDateien) {
    QTemporaryDir dir;
    const QString datei = dateiAnlegen(dir, "a.txt", "alt");
    const QString link = dir.filePath("verweis.txt");
    ASSERT_EQ(::symlink("a.txt", QFile::encodeName(link).constData()), 0);
    const QString pipe = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString pipeLink = dir.filePath("zur_pipe");
    ASSERT_EQ(::symlink("pipe", QFile::encodeName(pipeLink).constData()), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner"));

    EXPECT_EQ(DateiSchreiben(dir.filePath("neu.txt"), SCHREIBEN("neu")), "");
    EXPECT_EQ(dateiLesen(dir.filePath("neu.txt")), "neu");
    EXPECT_EQ(DateiSchreiben(link, SCHREIBEN("durch")), "");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(dateiLesen(datei), "durch");
    for (const QString& ziel : {pipe, pipeLink}) {
        const QString m = DateiSchreiben(ziel, SCHREIBEN("nie"));
        EXPECT_TRUE(m.contains("keine gewöhnliche Datei")) << m.toStdString();
        struct stat s {};
        ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &s), 0);
        EXPECT_TRUE(S_ISFIFO(s.st_mode));
    }
    EXPECT_TRUE(DateiSchreiben(dir.filePath("ordner"), SCHREIBEN("nie")).contains("Ordner"));
    EXPECT_TRUE(QFileInfo(dir.filePath("ordner")).isDir());
}

// A save killed half-way left its temporary file; the next save of the same file takes it
// away, and the file keeps its permissions.
TEST(Datei, ResteEinesAbgebrochenenSpeicherns) {
    QTemporaryDir dir;
    const QString pfad = dateiAnlegen(dir, "Dreieck.ortholux", "alt");
    ASSERT_TRUE(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner));
    dateiAnlegen(dir, ".Dreieck.ortholux.speichern", "halb");
    ASSERT_EQ(DateiSchreiben(pfad, SCHREIBEN("neu")), "");
    EXPECT_EQ(dateiLesen(pfad), "neu");
    EXPECT_EQ(alleDateien(dir.path()), QStringList{QStringLiteral("Dreieck.ortholux")});
    struct stat s {};
    ASSERT_EQ(::stat(QFile::encodeName(pfad).constData(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0600u);
}

TEST(Datei, SystemfehlerAufDeutsch) {
    EXPECT_EQ(SystemfehlerText(EACCES), "Zugriff verweigert");
    EXPECT_EQ(SystemfehlerText(ENOSPC), "Auf dem Datenträger ist kein Platz mehr");
    EXPECT_EQ(SystemfehlerText(ENOENT), "Der Ordner existiert nicht");
}
