#pragma once

namespace balances {

// Puts the module's dialogs in the report dispatcher's table: "RP_BALANCESS" shows Rp_BalanceSS
// modeless, "RP_BALANCES" Rp_Balances, and "RP_SALDOSMENSUALESA" and "RP_SALDOSMENSUALES"
// Rp_SaldosMensuales with adjusted balances on or off. The program calls it once at start-up;
// calling it again registers them anew.
void Instalar();

} // namespace balances
