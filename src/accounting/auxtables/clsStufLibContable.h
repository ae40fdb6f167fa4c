#pragma once

#include <QString>

namespace auxtables {

// Fills the per-station work tables of the balance and ledger reports. Every fill replaces the
// station key's rows (app::gClaveEstacion) of its table in one transaction, so a fill that fails or
// is cancelled leaves the previous rows, and two stations never see each other's rows.
//
// Each fill lives in a file of its own: SaldosMensuales.cpp (AUX_SALDOSMENSUALES and the
// adjustment indexes), BalanceGral.cpp (AUX_BALANCEGRAL and the exchange rates), Mayores.cpp
// (AUX_MAYORES).
class clsStufLibContable {
public:
    clsStufLibContable();
    ~clsStufLibContable();
    clsStufLibContable(const clsStufLibContable&) = delete;
    clsStufLibContable& operator=(const clsStufLibContable&) = delete;
};

} // namespace auxtables
