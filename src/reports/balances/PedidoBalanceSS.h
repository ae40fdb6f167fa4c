#pragma once

#include "reports/common/PedidoReporte.h"

#include "app/FormulaSeleccion.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace balances {

// The trial balance's list items: the readable part, blanks, the code at the end.
using reports::ItemLista;

// What the trial balance's print reads of its dialog. The check boxes keep their values
// (0 unchecked, 1 checked, 2 greyed): some options count a greyed box as ticked, some not.
struct OpcionesBalanceSS {
    // The ranges, trimmed, as the boxes held them before the validation.
    QString cuentaDesde, cuentaHasta, fechaDesde, fechaHasta;
    // The date boxes as typed, for the stored procedures' parameters.
    QString fechaDesdeTecleada, fechaHastaTecleada;
    QString periodo;   // the exercise box
    int mensual = 0, unidades = 0, centrosCosto = 0, sinProformas = 0, sinCierre = 0, aperturaClientes = 0;
    bool variasMonedas = false;        // the configuration's "UsaMultilesMonedas" is "SI"
    bool listaMonedasVisible = false;
    int indiceMoneda = -1;             // CmbMoneda's ListIndex
    QString moneda;                    // CmbMoneda's text
    std::vector<ItemLista> itemsUnidades, itemsCentrosCosto;   // lstUnidadNegocio, lstCcosto
    QString empresa;                   // the configuration's "NOMBRE"
    QString tituloAplicacion;
    QString conexion;                  // the report connection
    std::vector<app::RangoSeleccion> rangos;   // the shared ranges as this print finds them
};

// What the print does with them.
struct ResultadoBalanceSS {
    std::optional<reports::AvisoImpresion> aviso;   // shown; nothing is printed
    bool imprime = false;           // false without a notice: nothing to print, nothing to say
    bool marcarUnidades = false;    // no unit was ticked: the print ticks every one and covers them all
    // The shared ranges after the print, once it got as far as the selection formula.
    std::optional<std::vector<app::RangoSeleccion>> rangos;
    // The request: report, selection, the five formulas of the print and the header's in slot 5,
    // the stored procedures' parameters, the control's settings 124, 126 and 115.
    reports::PedidoEnControl pedido;
    QString where;                  // the condition text of the stored procedures (in @WHERE when they get it)
};

// The trial balance's request, from the date check to the report's final choice.
ResultadoBalanceSS ArmarPedidoBalanceSS(const OpcionesBalanceSS& o);

// The codes of the ticked items, each the last `largo` characters of the item made a code
// (Funciones.CodigoParaConsulta).
QStringList CodigosMarcados(const std::vector<ItemLista>& items, int largo);
// Field, operator and quoted value for each element, joined by the connector, with "field is
// null" at the end when asked; "1=1" for an empty list.
QString ArmarCondicion(const QString& campo, const QString& operador, const QStringList& valores,
                       const QString& conector, const QString& comilla, bool incluirNulos);
// A value written between single quotes in a condition text: a quote inside is doubled, so the
// value stays one literal whatever was typed.
QString EntreComillas(const QString& valor);

} // namespace balances
