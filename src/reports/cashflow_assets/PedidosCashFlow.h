#pragma once

#include "reports/common/PedidoReporte.h"

#include <QString>

#include <optional>

namespace cashflow_assets {

// The requests of the cash-flow and the Annex A dialogs, made of what the dialogs read once the
// balances or the schedule's work table are filled. No window takes part.

// The cash-flow report: 0 the flow of one structure, 1 the list of structures, 2 its control rows.
struct OpcionesCashFlow {
    int reporte = -1;         // the option chosen; none: nothing is printed
    QString codigo;           // the structure's code, trimmed
    QString nombre;           // its name beside the box (lblDesc)
    bool actualizar = false;  // the balances were brought up to date before the print
    QString empresa;          // the configuration's "NOMBRE"
};
struct PedidoCashFlow {
    bool imprime = false;
    reports::PedidoReporte pedido;
    // The control rows' selection for the hidden window's report control (report 2 only).
    std::optional<QString> seleccionControl;
};
PedidoCashFlow ArmarPedidoCashFlow(const OpcionesCashFlow& o);

// The fixed-asset schedule (Annex A), summarised by heading or in detail by account.
struct OpcionesAnexoA {
    QString periodo;                    // the exercise, trimmed
    QString fechaDesde, fechaHasta;     // its dates, empty when unknown
    bool resumido = false;              // optTipo(0)
    QString cuentaDesde, cuentaHasta;   // trimmed, for the detail
    QString formulaEmpresa;             // "empresa = '<NOMBRE>'"
    QString nroIGJ;                     // the configuration's "NroIGJ"
    QString claveEstacion;
};
struct PedidoAnexoA {
    reports::PedidoReporte pedido;
    // A refused account range: told, and the detail prints every account of the station.
    std::optional<reports::AvisoImpresion> aviso;
    std::vector<app::RangoSeleccion> rangos;   // the detail's range (not the shared ranges)
};
PedidoAnexoA ArmarPedidoAnexoA(const OpcionesAnexoA& o);

} // namespace cashflow_assets
