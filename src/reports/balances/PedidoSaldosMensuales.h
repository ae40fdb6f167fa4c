#pragma once

#include "reports/common/PedidoReporte.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace balances {

// What the monthly balances' print reads of its dialog once the months are checked.
struct OpcionesSaldosMensuales {
    QDateTime desde, hasta;        // the first days of the from- and to-month
    bool ajustados = false;        // the adjusted balances (gSaldosAjustados)
    bool incluirProforma = false;  // chkIncluirProforma not unchecked
    QString empresa;               // the configuration's "nombre"
    QString claveEstacion;
};

// The request, and the months as the work table's fill takes them.
struct PedidoSaldosMensuales {
    QString periodoDesde, periodoHasta;   // "mm/yyyy"
    reports::PedidoReporte pedido;        // the report, its sort, the station's rows, formulas 0 to 4
    QStringList formulasAgregadas;        // the column titles of slots 5 to 7
    QStringList agregadas;                // what goes onto the runner from slot 5: those and "proformas"
};
PedidoSaldosMensuales ArmarPedidoSaldosMensuales(const OpcionesSaldosMensuales& o);

} // namespace balances
