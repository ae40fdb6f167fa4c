#include "reports/cashflow_assets/Instalacion.h"

#include "reports/cashflow_assets/RP_Bienes.h"
#include "reports/cashflow_assets/RP_CASHFLOW.h"
#include "reports/cashflow_assets/Rp_AnexoA.h"
#include "reports/cashflow_assets/Rp_BienesKardex.h"
#include "reports/cashflow_assets/Rp_BienesStock.h"

#include "app/AbrirReporte.h"

namespace cashflow_assets {

void Instalar()
{
    app::RegistrarReporte(QStringLiteral("RP_ANEXOA"), app::MostrarDialogo<Rp_AnexoA>());
    app::RegistrarReporte(QStringLiteral("RP_BIENES"), app::MostrarDialogo<RP_Bienes>());
    app::RegistrarReporte(QStringLiteral("RP_BIENESKARDEX"), app::MostrarDialogo<Rp_BienesKardex>());
    app::RegistrarReporte(QStringLiteral("RP_BIENESSTOCK"), app::MostrarDialogo<Rp_BienesStock>());
    app::RegistrarReporte(QStringLiteral("Rp_CASHFLOW"), app::MostrarDialogo<RP_CASHFLOW>());
}

} // namespace cashflow_assets
