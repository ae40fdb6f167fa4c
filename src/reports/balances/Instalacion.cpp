#include "reports/balances/Instalacion.h"

#include "reports/balances/Rp_BalanceSS.h"
#include "reports/balances/Rp_Balances.h"
#include "reports/balances/Rp_SaldosMensuales.h"

#include "app/AbrirReporte.h"

namespace balances {

void Instalar()
{
    app::RegistrarReporte(QStringLiteral("RP_BALANCESS"), app::MostrarDialogo<Rp_BalanceSS>());
    app::RegistrarReporte(QStringLiteral("RP_BALANCES"), app::MostrarDialogo<Rp_Balances>());
    app::RegistrarReporte(QStringLiteral("RP_SALDOSMENSUALESA"),
                          app::MostrarDialogo<Rp_SaldosMensuales>([](Rp_SaldosMensuales& d) { d.gSaldosAjustados = true; }));
    app::RegistrarReporte(QStringLiteral("RP_SALDOSMENSUALES"),
                          app::MostrarDialogo<Rp_SaldosMensuales>([](Rp_SaldosMensuales& d) { d.gSaldosAjustados = false; }));
}

} // namespace balances
