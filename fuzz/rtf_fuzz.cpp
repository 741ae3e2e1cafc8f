// libFuzzer target for the RTF reader: any input must load without crash, hang or leak,
// and the resulting document must lay out.
#include "text/rtfleser.h"

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Fontconfig keeps allocations that it never frees; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Fonts and layout need an application object; it lives for the whole fuzzing run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rtf_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray rtf = QByteArray::fromRawData(reinterpret_cast<const char*>(daten),
                                                   static_cast<qsizetype>(groesse));
    QTextDocument dok;
    const bool istRtf = rtfLesen(rtf, dok);
    if (!istRtf && !dok.isEmpty()) std::abort();
    dok.setTextWidth(600);
    (void)dok.documentLayout()->documentSize();
    (void)dok.toPlainText();
    return 0;
}
