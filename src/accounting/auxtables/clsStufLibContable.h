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

    // --- AUX_MAYORES (Mayores.cpp) ----------------------------------------------------------
    // The general ledger of the accounts Cuenta_Desde to Cuenta_Hasta (blank: no bound) from
    // Fecha_Desde to Fecha_Hasta ("dd/mm/yyyy", both required): per account, first a row
    // "Saldo anterior" dated Fecha_Desde with the balance of its lines from the start of the fiscal
    // year that holds Fecha_Desde (opening entry included) up to the day before, then one row per
    // line of the range with its debit or credit and the running balance (SALDO; SALDOANTERIOR is
    // the account's carried balance on every row). Summary entries of the sub-journals are left out,
    // as in the trial balance, and so are pro-forma vouchers with ExcluirProformas. An account with
    // lines in the fiscal year up to Fecha_Hasta has rows even when none falls in the range.
    // The progress window can stop it. True when the station's rows are the new ones; false when
    // the operator stopped it or gave up after an error (the previous rows are then kept).
    bool GeneraAuxiliarMayores(const QString& Fecha_Desde, const QString& Fecha_Hasta, const QString& Cuenta_Desde,
                               const QString& Cuenta_Hasta, bool ExcluirProformas);
};

} // namespace auxtables
