#pragma once

#include "reports/common/PedidoReporte.h"

#include <QString>

#include <array>
#include <vector>

namespace balances {

// What the balance sheet's print reads of its dialog, once the work table of another currency
// is filled. The check boxes keep their values (0 unchecked, 1 checked, 2 greyed).
struct OpcionesBalances {
    // The ranges, trimmed (ImpFechaDesde .. ImpCuentaHasta).
    QString fechaDesde, fechaHasta, cuentaDesde, cuentaHasta;
    // The date boxes as typed, for the stored procedure's parameters.
    QString fechaDesdeTecleada, fechaHastaTecleada;
    QString periodo;                  // the exercise box
    bool resumido = false;            // optTipo(0), "Resumido. Nivel"
    bool selectivo = false;           // optTipo(1), "Selectivo"
    QString codigos;                  // the checked accounts ("|1|2|"), only in "Selectivo"
    QString nivel;                    // CmbNivel's text
    std::vector<reports::ItemLista> comprobantes;   // LstCpte: "description (code)"
    int sinProformas = 0, aperturaClientes = 0, sinCierre = 0;
    QString textoMoneda;              // " Moneda: " and CmbMoneda's text when the list is in use, else empty
    QString moneda;                   // CmbMoneda's text
    QString monedaLocal;              // the first currency's name (empty: unknown)
    bool enOtraMoneda = false;        // the station's work table was filled in the chosen currency
    QString faltantes;                // what the fill left out for want of a rate
    QString claveEstacion;
    QString empresa;                  // the configuration's "NOMBRE"
    // The account-code lengths down to each level (gLargoCapitulo .. gLargoSubcuenta).
    std::array<int, 6> largos{};
    QString conexion;                 // the report connection
};

// The balance sheet's request: the report, no selection, formula slots 0 to 8 (0 to 4 go through
// the print, 5 to 7 and 8 onto the control before it), the six parameters, the setting 124.
reports::PedidoEnControl ArmarPedidoBalances(const OpcionesBalances& o);

// The voucher code of an item of LstCpte, written as the description, " (", the code and ")":
// the last parenthesis holds the code, also when the description has one of its own.
QString CodigoDeComprobante(const QString& item);

} // namespace balances
