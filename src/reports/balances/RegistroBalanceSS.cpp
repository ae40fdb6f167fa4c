#include "reports/balances/RegistroBalanceSS.h"

#include "reports/balances/Rp_BalanceSS.h"

#include "app/AbrirReporte.h"

namespace balances {

void registerBalanceSSReport()
{
    app::RegistrarReporte(QStringLiteral("RP_BALANCESS"), app::MostrarDialogo<Rp_BalanceSS>());
}

} // namespace balances
