#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace app {

// The print request of the adjustment-index report of one year.
struct PedidoIndicesAjuste {
    QString reporte;
    QStringList orden;
    QString seleccion;
    QString conexion;
    QVariantList formulas;
};
PedidoIndicesAjuste ArmarPedidoIndicesAjuste(const QString& anio);

// Prints the inflation-adjustment indexes of the year (report "RP_HV740") to the report runner's
// current destination; the runner tells the operator when the print fails.
void ImprimirIndicesAjuste(const QString& anio);

} // namespace app
