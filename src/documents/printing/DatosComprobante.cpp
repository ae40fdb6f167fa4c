#include "documents/printing/DatosComprobante.h"

#include "documents/printing/Comun.h"

#include "app/Configuracion.h"
#include "app/ManejarError.h"
#include "data/DB_Dll.h"
#include "documents/data/GeneraAuxiliarComprobantes.h"
#include "documents/receipts/IMP_Recibos.h"
#include "platform/maker/Funciones.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbError.h"

namespace printing {

namespace {

// Refused when a transaction of the caller is open on the connection.
constexpr long kErrTransaccionAbierta = 3219;

} // namespace

bool EsCobranza(const QString& TC)
{
    const QString t = TC.trimmed();
    return Igual(t, QStringLiteral("CB")) || Igual(t, QStringLiteral("CBCT")) || Igual(t, QStringLiteral("CBFP"));
}

bool EsRecibo(const QString& TC)
{
    if (EsCobranza(TC))
        return true;
    for (const char* t : {"PG", "PGFP", "OPG", "IBR", "IVA", "GAN"})
        if (Igual(TC.trimmed(), QLatin1String(t)))
            return true;
    return false;
}

bool TransaccionAbierta()
{
    ado::Connection& cnn = data::gDB().gCnn;
    return cnn.State() != 0 && cnn.TransactionLevel() > 0;
}

bool PrepararDatosComprobante(const QString& TC, const QString& IdComprobante, const QString& Cuenta,
                              QStringList& FormulasDocumento)
{
    // The document is prepared outside any transaction: the operator may end the one that is
    // open and retry, or leave.
    vb::StepRunner fueraDeTransaccion([](const vb::VbError& e, int, const QString&) {
        return app::ManejarError(e, 18, QStringLiteral("PrepararDatosComprobante")) == vb::RetryStep ? vb::RetryStep
                                                                                                     : vb::LeaveRoutine;
    });
    const vb::RunOutcome espera = fueraDeTransaccion.Statement([&] {
        bool abierta = false;
        try {
            abierta = TransaccionAbierta();
        } catch (const vb::VbError&) {
            // A connection that cannot answer is the builder's to report.
        }
        if (abierta)
            throw vb::VbError(kErrTransaccionAbierta,
                              QStringLiteral("Hay una transacción abierta en la conexión: el comprobante ") + TC.trimmed()
                                  + QLatin1Char(' ') + IdComprobante.trimmed()
                                  + QStringLiteral(" no se puede preparar para imprimirlo."),
                              QStringLiteral("PrepararDatosComprobante"));
    });
    if (espera == vb::RunOutcome::Left)
        return false;

    const QString sucursal = IdComprobante.mid(0, 4);
    const QString numero = IdComprobante.mid(4, 8);
    const QString letra = IdComprobante.mid(12, 1);
    if (EsRecibo(TC)) {
        const maker::Funciones& f = maker::gFunciones();
        const qint32 copias = f.TextoAEntero(app::Cfg(QStringLiteral("CobranzasCopiasPorPagina")));
        const qint32 items = f.TextoAEntero(app::Cfg(QStringLiteral("CobranzasItems")));
        return receipts::GeneraAuxiliarRecibo_PagoCobranza(TC, sucursal, numero, letra,
                                                            EsCobranza(TC) ? QString() : Cuenta, FormulasDocumento,
                                                            copias, items);
    }
    QString tc = TC;
    return docdata::GeneraAuxiliarComprobantes(tc, sucursal, numero, letra, QStringLiteral("0"), 3);
}

} // namespace printing
