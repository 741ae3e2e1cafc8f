#include "drawing/datei.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

bool nennt(const QString& systemText, int fehler) {
    const QString t = QString::fromLocal8Bit(std::strerror(fehler));
    return !t.isEmpty() && systemText.contains(t, Qt::CaseInsensitive);
}

// Hands every byte on to the file. Qt's file engine reports a write the disk took only in part
// as a success with fewer bytes, and some writers (the SVG generator's text stream) never look
// at that count; going on with the rest makes the disk say why it stopped.
class Durchreiche : public QIODevice {
  public:
    explicit Durchreiche(QFileDevice& ziel) : ziel_(ziel) { open(QIODevice::WriteOnly); }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override {
        qint64 fertig = 0;
        while (fertig < laenge) {
            const qint64 n = ziel_.write(daten + fertig, laenge - fertig);
            if (n <= 0) return -1;
            fertig += n;
        }
        return fertig;
    }

  private:
    QFileDevice& ziel_;
};

} // namespace

QString DateiSchreiben(const QString& pfad, const std::function<bool(QIODevice&)>& schreiben) {
    QSaveFile datei(pfad);
    // Unbuffered: a short write of Qt's own buffer would be reported without its cause.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SchreibfehlerText(pfad, datei.errorString());
    // Nothing may wait in a buffer when the errors are judged.
    Durchreiche ganz(datei);
    if (!schreiben(ganz) || !datei.flush() || datei.error() != QFileDevice::NoError) {
        const QString grund =
            datei.error() != QFileDevice::NoError ? datei.errorString() : QString();
        datei.cancelWriting();
        return SchreibfehlerText(pfad, grund);
    }
    if (!datei.commit()) return SchreibfehlerText(pfad, datei.errorString());
    return {};
}

QString SchreibfehlerText(const QString& datei, const QString& systemText) {
    const QString name = QFileInfo(datei).fileName();
    const auto satz = [&](const QString& grund) {
        return QStringLiteral("„%1“ kann nicht gespeichert werden: %2.").arg(name, grund);
    };
    if (nennt(systemText, EACCES) || nennt(systemText, EPERM) ||
        systemText.contains(QLatin1String("not writable"), Qt::CaseInsensitive))
        return satz(QStringLiteral("Keine Schreibberechtigung für den Ordner oder die Datei"));
    if (nennt(systemText, EROFS))
        return satz(QStringLiteral("Der Datenträger ist schreibgeschützt"));
    if (nennt(systemText, ENOSPC) || nennt(systemText, EDQUOT))
        return satz(QStringLiteral("Der Datenträger ist voll"));
    if (nennt(systemText, ENOENT) || nennt(systemText, ENOTDIR))
        return satz(QStringLiteral("Der Ordner existiert nicht"));
    if (nennt(systemText, EISDIR) ||
        systemText.contains(QLatin1String("refers to a directory"), Qt::CaseInsensitive))
        return satz(QStringLiteral("Unter diesem Namen gibt es schon einen Ordner"));
    if (systemText.isEmpty()) return satz(QStringLiteral("Die Datei ließ sich nicht schreiben"));
    return satz(QStringLiteral("Die Datei ließ sich nicht schreiben (%1)").arg(systemText));
}
