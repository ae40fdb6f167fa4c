#include "Instalacion.h"

#include "reports/balances/Instalacion.h"
#include "reports/cashflow_assets/Instalacion.h"
#include "reports/common/EnvioReporte.h"
#include "reports/ledger/Instalacion.h"
#include "sending/InstalarEnvio.h"

void InstalarModulos()
{
    ledger::Instalar();
    balances::Instalar();
    cashflow_assets::Instalar();
    sending::InstalarEnvio();
    // A report dialog's "Mensaje" hands its printed file to the send dialog.
    reports::InstalarEnvioReporte([](const reports::EnvioReporte& envio) {
        sending::EnviarArchivo(envio.archAdjunto, envio.asunto, envio.MostrarAntes);
    });
}
