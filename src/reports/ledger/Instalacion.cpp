#include "reports/ledger/Instalacion.h"

#include "reports/ledger/RP_ASIENTOS.h"
#include "reports/ledger/RP_SUBDIARIOS.h"
#include "reports/ledger/Rp_Mayor.h"
#include "reports/ledger/Rp_PlanCtas.h"

#include "app/AbrirReporte.h"

namespace ledger {

void Instalar()
{
    app::RegistrarReporte(QStringLiteral("RP_PLANCTAS"), app::MostrarDialogo<Rp_PlanCtas>());
    app::RegistrarReporte(QStringLiteral("RP_ASIENTOS"), app::MostrarDialogo<RP_ASIENTOS>());
    app::RegistrarReporte(QStringLiteral("RP_MAYOR"), app::MostrarDialogo<Rp_Mayor>());
    app::RegistrarReporte(QStringLiteral("RP_SUBDIARIOS"), app::MostrarDialogo<RP_SUBDIARIOS>());
}

} // namespace ledger
