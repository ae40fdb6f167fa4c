#pragma once

#include "platform/vb/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace auxtables {

// --- balance sheet (BalanceGral.cpp) ------------------------------------------------------------

// The journal lines a balance sheet leaves out besides the summary entries, as its dialog asks:
// only the voucher types listed (none listed: every type), without the proforma types, without
// the closing entries.
struct FiltroLineasBalance {
    QStringList tiposComprobante;
    bool sinProformas = false;
    bool sinCierre = false;
};

// A journal line that could not be converted into the balance's currency: its account and day
// have no rate of their own and TA_COTIZACION has none for that day.
struct CotizacionFaltante {
    QString cuenta;
    QDate fecha;
    int lineas = 0;
    friend bool operator==(const CotizacionFaltante&, const CotizacionFaltante&) = default;
};

// One row of AUX_BALANCEGRAL as a fill leaves it: the debit and credit totals on the column of
// the account's own level (1 CAPITULO ... 6 SUBCUENTA).
struct FilaBalanceGral {
    QString cuenta;
    int nivel = 0;
    vb::Currency debe;
    vb::Currency haber;
};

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

    // --- Monthly balances (SaldosMensuales.cpp) ----------------------------------------------
    //
    // AUX_SALDOSMENSUALES for the months PeriodoDesde to PeriodoHasta ("mm/yyyy"), of the accounts
    // that take part in the inflation adjustment: AJUSTE = 1 and BIENES = 0, leaving out every
    // account that is some account's CODIGO_DEPREC_ACUMULADA. The rule:
    //  - Movements: the journal lines from the first day of the fiscal year (MV_EJERCICIOS) that
    //    holds the from-month up to the to-month's last day, summary entries (ESRESUMEN = 1) left
    //    out, and the lines of the voucher types FP and CBFP left out unless `incluirProforma`.
    //    Opening and closing entries count, as in the trial balance. A from-month that no fiscal
    //    year holds starts the balances at that month.
    //  - Rows: for every such account and every month from the from-month to the to-month, once the
    //    account has had a movement in its fiscal year (months without movement after that
    //    included), two rows: "D" with the month's debits in Importe and "H" with its credits. Both
    //    carry the month's balance, so either row answers for the month. Cuenta the account, fecha
    //    the month's last day, Anio and Mes the month, Usuario the trimmed station key.
    //  - Saldo: debits - credits from the fiscal year's first month to the month's end.
    //  - SaldoAjustado (with `Ajustado`): Σ over the months k from the fiscal year's first month to
    //    the row's month of (net movement of k) × index(row's month) / index(k), rounded to the
    //    cent at each row, halves to the even cent. The index is INDICE1 of MA_INDAJUSTE. A row
    //    whose month has no index, or that would need the index of a month missing one in which
    //    the account moved, is left unrestated: SaldoAjustado = Saldo. Every month from the fiscal
    //    year's first to the to-month that lacks an index is listed to the operator at the end and
    //    written to the log "<hhmmss>.txt" of the temporary folder.
    //  - Diferencia = SaldoAjustado - Saldo. Without `Ajustado`, SaldoAjustado = Saldo and
    //    Diferencia = 0, and no index is read.
    //  - A range that runs into a later fiscal year starts the balances again at that year's first
    //    month; a month that no fiscal year holds goes on with the balance before it.
    // The months are summed in one grouped statement, the balances made in one pass and the rows
    // written in batches of one statement in one transaction. The operator can cancel through the
    // progress window; then, and when the fill fails, the station's previous rows stay and the
    // answer is false. On success gPeriodo becomes the fiscal period of the to-month's last day.
    bool GeneraAuxiliarSaldosMensuales(const QString& PeriodoDesde, const QString& PeriodoHasta, bool Ajustado,
                                       bool incluirProforma);
    // The restatement coefficient from the currency of one month into that of another:
    // index(destination) / index(origin) of MA_INDAJUSTE; nothing when either month has no index.
    std::optional<double> PorcentajeIndice(int anioOrigen, int mesOrigen, int anioDestino, int mesDestino);
    // Of the last fill of the monthly balances: the months without an index ("mm/yyyy") and the
    // log they were written to (empty when none was written).
    QStringList MesesSinIndice() const;
    QString ArchivoIndicesFaltantes() const;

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

    // --- balance sheet (BalanceGral.cpp) --------------------------------------------------------

    // The station's rows of AUX_BALANCEGRAL, made again from the journal lines (summary entries
    // left out) dated from Periodo_Desde to Periodo_Hasta ("dd/mm/yyyy"; blank leaves that end
    // open), of the accounts from Cuenta_Desde to Cuenta_Hasta (blank: open), or only of the codes
    // of CuentasSeleccionadas ("|1|11|111|") when it is not blank. Each account's debit and credit
    // totals go on its own row, in the columns of its level, and on the rows of its parents (the
    // code cut to every shorter level length), each in the columns of the parent's level. A code
    // whose length is no level's gets no row of its own; its parents still carry it.
    //
    // Moneda is the currency's place in TA_MONEDAS ("1" the local one). For "2" to "5" every line
    // is converted on its own into that currency (the ten-thousandths rounded half away from zero):
    // at the line's own rate when it is a line of that currency with a rate (not 1), else at the
    // rate of TA_COTIZACION for the line's day (the row of the day with the highest ID). A line
    // with neither is left out and reported to the operator by account and day (never taken at
    // 1); CotizacionesFaltantes() keeps the list. Any other number sums the amounts as they are.
    //
    // One transaction: a fill that fails or is stopped leaves the previous rows. Errors go to
    // the library's error dialog ("GeneraAuxiliarBalanceGral"): retry runs the fill again. True
    // when the rows are there.
    bool GeneraAuxiliarBalanceGral(const QString& Periodo_Desde, const QString& Periodo_Hasta,
                                   const QString& Cuenta_Desde, const QString& Cuenta_Hasta,
                                   const QString& CuentasSeleccionadas, const QString& Moneda,
                                   const FiltroLineasBalance& Filtro = {});

    // The rate of currency `Moneda` ("2" to "5") of the day of `Fecha` in TA_COTIZACION: the row
    // of that day with the highest ID; nothing when the day has none, or its rate is empty or not
    // above 0, or the currency has no column.
    std::optional<double> ObtieneCotizacion(const QDate& Fecha, const QString& Moneda);

    // The lines the last balance fill could not convert, by account and day.
    const std::vector<CotizacionFaltante>& CotizacionesFaltantes() const { return faltantesBalance_; }
    // The rows the last balance fill wrote, by account code.
    const std::vector<FilaBalanceGral>& FilasBalanceGral() const { return filasBalance_; }

private:
    struct EstadoSaldosMensuales;
    std::shared_ptr<EstadoSaldosMensuales> saldosMensuales_;

    // --- balance sheet (BalanceGral.cpp) --------------------------------------------------------
    void LlenarBalanceGral(const QString& desde, const QString& hasta, const QString& cuentaDesde,
                           const QString& cuentaHasta, const QString& seleccion, const QString& moneda,
                           const FiltroLineasBalance& filtro);
    void AvisarCotizacionesFaltantes() const;
    std::vector<CotizacionFaltante> faltantesBalance_;
    std::vector<FilaBalanceGral> filasBalance_;
};

} // namespace auxtables
