#pragma once

#include <QString>
#include <QStringList>

namespace printing {

// Prints one commercial document whose printable rows are in AUX_MV_CPTE under the station key:
// an accounting voucher shows its journal entries instead (`EsContable` is set); any other
// document gets the company header formulas, its printer settings and copies, the selection,
// sort and report files of its type, the payment footer of invoices, the destination
// (`DestinoImpresion` -1 takes the printer settings' default and comes back with the one used),
// goes to a kitchen or bar ticket printer when its default destination says so, and then prints
// its copies with their forms and copy labels. `Orden` and `Formula` come back as the type's
// case left them.
//
//   TC                   document type ("FC", "OPG", "PEC", ...)
//   IdComprobante        branch (1-4), number (5-12), letter (13)
//   IdComplemento        complement number, "0"
//   ClaveReporte         the trimmed type, or a kind: "LiqOPG", "RETIGAN", "RETIBR", "RETIVA",
//                        "RETSUSS", "OT2", "STK5CLIENTE"
//   FormulasDocumento    the formula assignments of the document's data builder, appended in order
//   SinFiltroComprobante leave the document-id conditions out of the selection
//   FechaComprobante     the voucher's date, for accounting documents
//   ArchivoFormulario    "Todos" or empty: each copy with its own form; any other text: that
//                        report file, printed once ("Asientos con Centro de Costo" prints an
//                        accounting voucher's entries with their cost centres)
//   UnaCopia             a single copy whatever the settings say
//
// Errors are answered through the central error dialog (retry, ignore, abort).
void ImprimirComprobante(const QString& TC, const QString& IdComprobante, const QString& IdComplemento,
                         const QString& ClaveReporte, QStringList& Orden, QString& Formula,
                         const QStringList& FormulasDocumento, int& DestinoImpresion, bool SinFiltroComprobante,
                         const QString& FechaComprobante, const QString& ArchivoFormulario, bool& EsContable,
                         bool UnaCopia);

// The file name of the suite's deferred-document report program: only that program prints the
// documents whose default destination is "Controlador Fiscal:". Set by that program; empty here.
void EstablecerProgramaComprobantesDiferidos(const QString& nombreArchivo);

} // namespace printing
