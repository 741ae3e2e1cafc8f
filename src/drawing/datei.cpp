#include "drawing/datei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool nennt(const QString& systemText, int fehler) {
    const QString t = QString::fromLocal8Bit(std::strerror(fehler));
    return !t.isEmpty() && systemText.contains(t, Qt::CaseInsensitive);
}

// Hands every byte on to the file and keeps the system's reason when it stops. Unbuffered, so
// that a full disk shows at the write that met it and nothing waits in a buffer.
class Ausgabe : public QIODevice {
  public:
    explicit Ausgabe(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    int fehler = 0;

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override {
        qint64 fertig = 0;
        while (fertig < laenge) {
            const ssize_t n = ::write(fd_, daten + fertig, static_cast<size_t>(laenge - fertig));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                fehler = n < 0 ? errno : ENOSPC;
                return -1;
            }
            fertig += n;
        }
        return fertig;
    }

  private:
    int fd_;
};

// Why a write failed: as the system says, the lack of permission in the words of saving.
QString schreibGrund(int fehler) {
    if (fehler == EACCES || fehler == EPERM)
        return QCoreApplication::translate(
            "Datei", "Keine Schreibberechtigung für den Ordner oder die Datei");
    return SystemfehlerText(fehler);
}

QString satz(const QString& datei, const QString& grund) {
    return QCoreApplication::translate("Datei", "„%1“ kann nicht gespeichert werden: %2.")
        .arg(QFileInfo(datei).fileName(), grund);
}

} // namespace

QString SystemfehlerText(int fehler) {
    switch (fehler) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("Datei", "Zugriff verweigert");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QCoreApplication::translate("Datei", "Auf dem Datenträger ist kein Platz mehr");
    case EROFS:
        return QCoreApplication::translate("Datei", "Der Datenträger ist schreibgeschützt");
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("Datei", "Der Ordner existiert nicht");
    case EISDIR:
        return QCoreApplication::translate("Datei",
                                           "Unter diesem Namen gibt es schon einen Ordner");
    case ENAMETOOLONG:
        return QCoreApplication::translate("Datei", "Der Name ist zu lang");
    case ELOOP:
        return QCoreApplication::translate("Datei", "Zu viele symbolische Verknüpfungen");
    case EIO:
        return QCoreApplication::translate("Datei", "Ein- oder Ausgabefehler des Datenträgers");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("Datei", "Zu viele offene Dateien");
    case ETXTBSY:
    case EBUSY:
        return QCoreApplication::translate("Datei", "Die Datei ist in Gebrauch");
    default:
        return QCoreApplication::translate("Datei", "Systemfehler %1").arg(fehler);
    }
}

QString DateiSchreiben(const QString& pfad, const std::function<bool(QIODevice&)>& schreiben) {
    // A link is followed to what it names; only a regular file, or none yet, is replaced: a
    // device or a pipe behind an output path must stay what it is.
    const QFileInfo info(pfad);
    const QString ziel = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
    const QFileInfo zielInfo(ziel);
    if (zielInfo.isDir())
        return satz(pfad, QCoreApplication::translate(
                              "Datei", "Unter diesem Namen gibt es schon einen Ordner"));
    if (zielInfo.exists() && !zielInfo.isFile())
        return satz(pfad, QCoreApplication::translate("Datei",
                                                      "Das Ziel ist keine gewöhnliche Datei (ein "
                                                      "Gerät oder eine Pipe), es wird nicht "
                                                      "überschrieben"));
    // One fixed name beside the file: a save killed half-way leaves it, the next save of the
    // same file takes it over, and a file of the user's is never mistaken for it.
    const QString temp = QDir(zielInfo.absolutePath())
                             .filePath(QStringLiteral(".%1.speichern").arg(zielInfo.fileName()));
    const QByteArray zielName = QFile::encodeName(ziel), tempName = QFile::encodeName(temp);
    ::unlink(tempName.constData());
    mode_t rechte = 0666;
    struct stat alt {};
    if (::stat(zielName.constData(), &alt) == 0) rechte = alt.st_mode & 07777;
    const int fd =
        ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, rechte);
    if (fd < 0) return satz(pfad, schreibGrund(errno));
    if (rechte != 0666) ::fchmod(fd, rechte);

    Ausgabe aus(fd);
    int fehler = 0;
    const bool geschrieben = schreiben(aus);
    fehler = aus.fehler;
    // The disk may refuse only when the data leaves the cache: synced before the old file goes.
    if (geschrieben && fehler == 0 && ::fsync(fd) != 0) fehler = errno;
    if (::close(fd) != 0 && fehler == 0) fehler = errno;
    if (!geschrieben || fehler != 0) {
        ::unlink(tempName.constData());
        return satz(pfad, fehler != 0 ? schreibGrund(fehler)
                                      : QCoreApplication::translate(
                                            "Datei", "Die Datei ließ sich nicht schreiben"));
    }
    if (::rename(tempName.constData(), zielName.constData()) != 0) {
        fehler = errno;
        ::unlink(tempName.constData());
        return satz(pfad, schreibGrund(fehler));
    }
    return {};
}

QString SchreibfehlerText(const QString& datei, const QString& systemText) {
    for (int fehler : {EACCES, EPERM, EROFS, ENOSPC, EDQUOT, ENOENT, ENOTDIR, EISDIR})
        if (nennt(systemText, fehler)) return satz(datei, schreibGrund(fehler));
    if (systemText.contains(QLatin1String("not writable"), Qt::CaseInsensitive))
        return satz(datei, schreibGrund(EACCES));
    if (systemText.contains(QLatin1String("refers to a directory"), Qt::CaseInsensitive))
        return satz(datei, SystemfehlerText(EISDIR));
    if (systemText.isEmpty())
        return satz(datei,
                    QCoreApplication::translate("Datei", "Die Datei ließ sich nicht schreiben"));
    return satz(datei,
                QCoreApplication::translate("Datei", "Die Datei ließ sich nicht schreiben (%1)")
                    .arg(systemText));
}
