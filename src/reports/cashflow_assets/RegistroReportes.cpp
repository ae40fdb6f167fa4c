#include "reports/cashflow_assets/RegistroReportes.h"

#include "reports/cashflow_assets/RP_Bienes.h"
#include "reports/cashflow_assets/Rp_BienesKardex.h"
#include "reports/cashflow_assets/Rp_BienesStock.h"

#include "app/AbrirReporte.h"

namespace cashflow_assets {

void registerCashflowAssetsReports()
{
    app::RegistrarReporte(QStringLiteral("RP_BIENES"), app::MostrarDialogo<RP_Bienes>());
    app::RegistrarReporte(QStringLiteral("RP_BIENESKARDEX"), app::MostrarDialogo<Rp_BienesKardex>());
    app::RegistrarReporte(QStringLiteral("RP_BIENESSTOCK"), app::MostrarDialogo<Rp_BienesStock>());
}

} // namespace cashflow_assets
