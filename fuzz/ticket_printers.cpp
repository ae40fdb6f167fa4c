// The ticket printers' file (Comanderas.cfg): read, written back and read again.
#include "FuzzSupport.h"

#include "documents/printing/Comanderas.h"
#include "platform/vb/VbError.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray raw = fuzzsupport::bytes(data, size);
    const QString path = fuzzsupport::fileWith(QStringLiteral("Comanderas.cfg"), raw);
    try {
        const printing::ArchivoComanderas a = printing::LeerComanderas(path);
        const QString copia = QDir(qEnvironmentVariable("REPORTES_HOME")).filePath(QStringLiteral("Copia.cfg"));
        printing::GrabarComanderas(copia, a);
        const printing::ArchivoComanderas b = printing::LeerComanderas(copia);
        if (b.registros.size() != a.registros.size() || b.resto != a.resto)
            fuzzsupport::fail("the file written back reads otherwise");
        for (size_t i = 0; i < a.registros.size(); ++i)
            if (a.registros[i].ABytes() != b.registros[i].ABytes())
                fuzzsupport::fail("a record written back reads otherwise");
    } catch (const vb::VbError&) {
    }
    return 0;
}
