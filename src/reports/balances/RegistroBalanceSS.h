#pragma once

namespace balances {

// Registers the trial balance with the report dispatcher: "RP_BALANCESS" shows Rp_BalanceSS
// modeless. Calling it again registers it anew.
void registerBalanceSSReport();

} // namespace balances
