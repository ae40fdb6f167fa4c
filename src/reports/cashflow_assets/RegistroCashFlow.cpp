#include "reports/cashflow_assets/RegistroCashFlow.h"

#include "reports/cashflow_assets/RP_CASHFLOW.h"

#include "app/AbrirReporte.h"

namespace cashflow_assets {

void registerCashFlowReport()
{
    app::RegistrarReporte(QStringLiteral("Rp_CASHFLOW"), app::MostrarDialogo<RP_CASHFLOW>());
}

} // namespace cashflow_assets
