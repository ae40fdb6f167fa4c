#pragma once

#include "reports/common/PedidoReporte.h"

#include "app/FormulaSeleccion.h"

#include <QString>
#include <QStringList>

#include <array>

namespace ledger {

// The requests of the chart of accounts, the journal, the ledger and the sub-journal, made of
// what their dialogs read: the selection of the ranges first (a refused range stops the print),
// then, once the dialog has what the database adds, the request. No window takes part. Each
// selection sets the shared ranges afresh (Seleccion::rangos goes to app::gRangos).

// "Cuentas: 1 a 3999999999", "Cuentas: desde 1", "Cuentas: hasta 3", "Cuentas: todas".
QString TextoRango(const QString& titulo, const QString& desde, const QString& hasta, const QString& sinLimites);
// The parts joined by " — ".
QString UnirTextos(const QStringList& partes);
// The formula that carries the ranges to the report's page header.
QString FormulaRangos(const QString& texto);
// A text as a literal of a selection formula, a quote inside doubled.
QString LiteralFormula(const QString& texto);
// "Proformas excluidas" or "Proformas incluidas".
QString TextoProformas(bool excluidas);

// The general ledger, from the station's rows of its work table.
struct OpcionesMayor {
    QString cuentaDesde, cuentaHasta, fechaDesde, fechaHasta;   // trimmed
    bool sinProformas = false;
    QString claveEstacion;
    QString formulaEmpresa;   // "empresa = '<NOMBRE>'"
};
reports::PedidoReporte PedidoMayor(const OpcionesMayor& o);

// The journal: entries by date and by their place in the fiscal year.
struct OpcionesAsientos {
    QString fechaDesde, fechaHasta, asientoDesde, asientoHasta;   // trimmed, the entries in display form
    qint64 claveDesde = -1, claveHasta = -1;                      // their places (ClaveAsiento); -1 none
    bool sinProformas = false;
    QString formulaEmpresa;
};
reports::Seleccion SeleccionAsientos(const OpcionesAsientos& o);
// `aviso`: what the page header warns of (a listing whose debits and credits differ), or empty.
reports::PedidoReporte PedidoAsientos(const OpcionesAsientos& o, const QString& seleccion, const QString& aviso);

// The sub-journal of purchases ("CO") or of sales, from the signed-on user's rows.
struct OpcionesSubdiarios {
    QString fechaDesde, fechaHasta;   // trimmed
    QString subdiario;                // its code
    QString usuario;                  // the signed-on user
    QString formulaEmpresa;
};
reports::Seleccion SeleccionSubdiarios(const OpcionesSubdiarios& o);
// `nombre`: the sub-journal's description (MA_SUBDIARIOS), blank when it has none.
reports::PedidoReporte PedidoSubdiarios(const OpcionesSubdiarios& o, const QString& seleccion, const QString& nombre);
// The stored procedure's parameter of the sub-journal.
QStringList ParametrosSubdiarios(const OpcionesSubdiarios& o);

// The chart of accounts of a range of codes, its levels as the configuration gives them.
struct OpcionesPlanCtas {
    QString cuentaDesde, cuentaHasta;   // trimmed
    QString formulaEmpresa;
};
reports::Seleccion SeleccionPlanCtas(const OpcionesPlanCtas& o);
reports::PedidoReporte PedidoPlanCtas(const OpcionesPlanCtas& o, const QString& seleccion);
// The code length down to each level (gLargoCapitulo .. gLargoSubcuenta) as "@L1;<n>;TRUE" ...
QStringList ParametrosPlanCtas(const std::array<int, 6>& largos);

} // namespace ledger
