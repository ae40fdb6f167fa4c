#pragma once

#include "platform/vb/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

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
    // --- balance sheet (BalanceGral.cpp) --------------------------------------------------------
    void LlenarBalanceGral(const QString& desde, const QString& hasta, const QString& cuentaDesde,
                           const QString& cuentaHasta, const QString& seleccion, const QString& moneda,
                           const FiltroLineasBalance& filtro);
    void AvisarCotizacionesFaltantes() const;
    std::vector<CotizacionFaltante> faltantesBalance_;
    std::vector<FilaBalanceGral> filasBalance_;
};

} // namespace auxtables
