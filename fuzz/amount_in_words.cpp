// Amounts written out in words on documents and receipts.
#include "FuzzSupport.h"

#include "documents/data/ImporteEnLetras.h"
#include "platform/vb/VbError.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString all = fuzzsupport::text(data, size);
    const qsizetype bar = all.indexOf(QLatin1Char('|'));
    const QString importe = bar < 0 ? all : all.left(bar);
    const QString moneda = bar < 0 ? QString() : all.mid(bar + 1);
    const int ancho = size > 0 ? int(data[0] % 80) : 0;
    try {
        docdata::ImporteEnLetras(importe, 0);
        const QString ajustado = docdata::ImporteEnLetras(importe, ancho, moneda);
        (void)ajustado;
        docdata::NumeroEnLetras(importe);
    } catch (const vb::VbError&) {
    }
    return 0;
}
