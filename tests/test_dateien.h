#pragma once

// File helpers of the tests that write documents and read back what the program wrote.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>

// The file's bytes; empty when it cannot be read.
inline QByteArray dateiLesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes `inhalt` as the file `name` in `ordner` and returns its path.
inline QString dateiAnlegen(const QTemporaryDir& ordner, const QString& name,
                            const QByteArray& inhalt) {
    const QString pfad = ordner.filePath(name);
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly)) f.write(inhalt);
    return pfad;
}

// A small tmpfs of its own, to fill a disk without touching anybody else's; mounting needs
// root (as in CI): where it is refused, `bereit()` is false and the test skips.
class KleinerDatentraeger {
  public:
    explicit KleinerDatentraeger(int kilobyte) {
        const QByteArray optionen = "size=" + QByteArray::number(kilobyte) + "k";
        bereit_ =
            ordner_.isValid() && ::mount("tmpfs", QFile::encodeName(ordner_.path()).constData(),
                                         "tmpfs", 0, optionen.constData()) == 0;
    }
    ~KleinerDatentraeger() {
        if (bereit_) ::umount2(QFile::encodeName(ordner_.path()).constData(), MNT_DETACH);
    }
    KleinerDatentraeger(const KleinerDatentraeger&) = delete;
    KleinerDatentraeger& operator=(const KleinerDatentraeger&) = delete;

    bool bereit() const { return bereit_; }
    QString pfad(const QString& name) const { return ordner_.filePath(name); }
    // Fills what is left but `rest` bytes.
    void fuellen(qint64 rest) const {
        QFile f(pfad(QStringLiteral("fuellung")));
        if (!f.open(QIODevice::WriteOnly)) return;
        const QByteArray block(4096, 'x');
        while (f.write(block) == block.size() && f.flush()) {
        }
        f.close();
        f.resize(f.size() - rest > 0 ? f.size() - rest : 0);
    }

  private:
    QTemporaryDir ordner_;
    bool bereit_ = false;
};
