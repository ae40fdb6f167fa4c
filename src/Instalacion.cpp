#include "Instalacion.h"

#include "reports/balances/Instalacion.h"
#include "reports/cashflow_assets/Instalacion.h"
#include "documents/data/GeneraAuxiliarComprobantes.h"
#include "documents/printing/ImprimirComprobante.h"
#include "reports/common/EnvioReporte.h"
#include "sending/InstalarEnvio.h"
#include "sending/LinksDocumento.h"

void InstalarModulos()
{
    balances::Instalar();
    cashflow_assets::Instalar();
    sending::InstalarEnvio();
    // A report dialog's "Mensaje" hands its printed file to the send dialog.
    reports::InstalarEnvioReporte([](const reports::EnvioReporte& envio) {
        sending::EnviarArchivo(envio.archAdjunto, envio.asunto, envio.MostrarAntes);
    });
    // The send dialog's document links print documents, which the document modules build.
    sending::comprobantesLink().GenerarDatos = [](QString& TC, const QString& Suc, const QString& Nro,
                                                  const QString& Letra) {
        docdata::GeneraAuxiliarComprobantes(TC, Suc, Nro, Letra, QStringLiteral("0"), 3);
    };
    sending::comprobantesLink().Imprimir = [](const QString& TC, const QString& IdComprobante, int& Destino) {
        QStringList orden;
        QString formula;
        bool contable = false;
        printing::ImprimirComprobante(TC, IdComprobante, QStringLiteral("0"), TC.trimmed(), orden, formula, {}, Destino,
                                      false, QString(), QString(), contable, true);
    };
}
