#pragma once

namespace balances {

// Puts the module's dialogs in the report dispatcher's table: "RP_BALANCESS" shows Rp_BalanceSS
// and "RP_BALANCES" Rp_Balances, modeless. The program calls it once at start-up; calling it
// again registers them anew.
void Instalar();

} // namespace balances
