#pragma once

#include "reports/common/PedidoReporte.h"

#include <QString>

namespace cashflow_assets {

// The requests of the fixed-asset list, card and stock reports, made of what their dialogs read:
// the selection of the ranges first (a refused range stops the print; Seleccion::rangos goes to
// app::gRangos), then the request. No window takes part.

// The ranges of the list and the card dialogs (trimmed), and of the stock report.
struct OpcionesBienes {
    QString codigoDesde, codigoHasta;     // the asset's control number
    QString cuentaDesde, cuentaHasta;
    QString fechaDesde, fechaHasta;       // purchase dates
    QString novedadDesde, novedadHasta;   // improvement numbers, on the card
    QString formulaEmpresa;               // "empresa = '<NOMBRE>'"
};

// The list of fixed assets (rp_hv762).
reports::Seleccion SeleccionBienes(const OpcionesBienes& o);
reports::PedidoReporte PedidoBienes(const OpcionesBienes& o, const QString& seleccion);

// The card of each asset with its improvements (rp_hv768).
reports::Seleccion SeleccionBienesKardex(const OpcionesBienes& o);
reports::PedidoReporte PedidoBienesKardex(const OpcionesBienes& o, const QString& seleccion);
// The card's title formula: the account range when both ends are given, else the control numbers
// when both are, else "''".
QString FormulaTituloKardex(const QString& cuentaDesde, const QString& cuentaHasta, const QString& codigoDesde,
                            const QString& codigoHasta);

// The assets in service (no date of retirement, RP_HV765).
reports::Seleccion SeleccionBienesStock(const OpcionesBienes& o);
reports::PedidoReporte PedidoBienesStock(const OpcionesBienes& o, const QString& seleccion);

} // namespace cashflow_assets
