// libFuzzer target for the document reader: any bytes must give either a document or a German
// message naming the file, never a crash; a document read must write back to itself.
#include "dokument/dokument.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char*>(daten),
                                                    static_cast<qsizetype>(groesse));
    const QString name = QStringLiteral("Dreieck.ortholux");
    const DokumentLesung l = DokumentLesen(text, name);
    if (!l.ok) {
        if (!l.fehler.startsWith(QStringLiteral("„Dreieck.ortholux“ kann nicht geöffnet werden: ")))
            std::abort();
        return 0;
    }
    if (!l.fehler.isEmpty()) std::abort();
    // What was read is written and read again unchanged.
    const QByteArray geschrieben = DokumentText(l.figur);
    const DokumentLesung wieder = DokumentLesen(geschrieben, name);
    if (!wieder.ok || !wieder.hinweise.isEmpty() || DokumentText(wieder.figur) != geschrieben)
        std::abort();
    if (!(wieder.figur == l.figur)) std::abort();
    return 0;
}
