#pragma once

// The monthly balances of AUX_SALDOSMENSUALES as a computation of their own, apart from the
// database, so that every figure can be checked against a hand-worked ledger. The rule is written
// down with clsStufLibContable::GeneraAuxiliarSaldosMensuales.

#include "platform/vb/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace auxtables {

// A calendar month as one number, so that months compare and step across years.
struct MesCalendario {
    int anio = 0;
    int mes = 0;   // 1..12

    int clave() const { return anio * 12 + (mes - 1); }
    static MesCalendario DeClave(int clave) { return {clave / 12, clave % 12 + 1}; }
    MesCalendario siguiente() const { return DeClave(clave() + 1); }
    QDate primerDia() const { return QDate(anio, mes, 1); }
    QDate ultimoDia() const { return primerDia().addMonths(1).addDays(-1); }
    // "mm/yyyy", as the operator reads a period.
    QString texto() const;

    friend bool operator==(const MesCalendario& a, const MesCalendario& b) { return a.clave() == b.clave(); }
    friend bool operator<(const MesCalendario& a, const MesCalendario& b) { return a.clave() < b.clave(); }
    friend bool operator<=(const MesCalendario& a, const MesCalendario& b) { return a.clave() <= b.clave(); }
};

// "mm/yyyy" (also "m/yyyy") split at its "/"; nothing when it is no month of a year.
std::optional<MesCalendario> LeerPeriodo(const QString& periodo);

// The debits and credits of one account in one month.
struct MovimientoMensual {
    QString cuenta;
    MesCalendario mes;
    vb::Currency debe;
    vb::Currency haber;
};

// The adjustment index of each month, in ten-thousandths (the four decimals the table keeps).
class IndicesAjuste {
public:
    void Agregar(const MesCalendario& mes, qint64 indiceDiezMilesimos);
    // Nothing for a month without an index, or whose index is not above zero.
    std::optional<qint64> Indice(const MesCalendario& mes) const;
    bool Vacio() const { return indices_.empty(); }

private:
    std::map<int, qint64> indices_;
};

// One row of the work table: the month's debits (D) or credits (H) with the account's balance at
// the month's end.
struct FilaSaldoMensual {
    QString cuenta;
    MesCalendario mes;
    QChar debeHaber;          // 'D' or 'H'
    vb::Currency importe;     // that side's sum for the month
    vb::Currency saldo;       // debits - credits from the fiscal year's start to the month's end
    vb::Currency saldoAjustado;
    vb::Currency diferencia;  // saldoAjustado - saldo
};

// What the computation needs to know of the months it runs over.
struct PlanMeses {
    MesCalendario primero;   // the first month whose movements count (the fiscal year's first)
    MesCalendario desde;     // the first month that gets rows
    MesCalendario hasta;     // the last month that gets rows
    // Months where the balance starts again from nothing (the first months of later fiscal
    // years, when the range runs into them).
    std::vector<MesCalendario> reinicios;
};

struct ResultadoSaldosMensuales {
    std::vector<FilaSaldoMensual> filas;
    // The months the restatement needed whose index is missing, in order ("mm/yyyy").
    QStringList mesesSinIndice;
};

// The rows of every account of `movimientos` (sorted by account and month) for the months of the
// plan. With `ajustado` false the balances are not restated and no index is looked at.
ResultadoSaldosMensuales CalcularSaldosMensuales(const std::vector<MovimientoMensual>& movimientos,
                                                 const PlanMeses& plan, const IndicesAjuste& indices, bool ajustado);

// A balance made of the months' net movements, restated into the currency of `destino`:
// Σ neto(k) × índice(destino) / índice(k), rounded to the cent (halves to the even cent, as VB
// rounds). Nothing when `destino`, or a month whose net movement is not zero, has no index.
std::optional<vb::Currency> Reexpresar(const std::vector<std::pair<MesCalendario, vb::Currency>>& netos,
                                       const MesCalendario& destino, const IndicesAjuste& indices);

} // namespace auxtables
