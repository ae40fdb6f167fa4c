#include "reports/cashflow_assets/RegistroAnexoA.h"

#include "reports/cashflow_assets/Rp_AnexoA.h"

#include "app/AbrirReporte.h"

namespace cashflow_assets {

void registerAnexoAReport()
{
    app::RegistrarReporte(QStringLiteral("RP_ANEXOA"), app::MostrarDialogo<Rp_AnexoA>());
}

} // namespace cashflow_assets
