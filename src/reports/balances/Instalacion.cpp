#include "reports/balances/Instalacion.h"

#include "reports/balances/Rp_BalanceSS.h"
#include "reports/balances/Rp_Balances.h"

#include "app/AbrirReporte.h"

namespace balances {

void Instalar()
{
    app::RegistrarReporte(QStringLiteral("RP_BALANCESS"), app::MostrarDialogo<Rp_BalanceSS>());
    app::RegistrarReporte(QStringLiteral("RP_BALANCES"), app::MostrarDialogo<Rp_Balances>());
}

} // namespace balances
