#pragma once

#include <QString>
#include <QVariant>

namespace docdata {

// Writes the printable rows of commercial documents of one type into the station's work tables
// AUX_MV_CPTE and AUX_MV_CPTEQR (station key "HOST|user"), in the order the document reports
// print them: per document the header row, the fiscal QR record of an electronic document, the
// task rows, the article and supply lines with their batch summary row, the lines of the origin
// order still pending preparation (delivery notes of retail installations), the other concepts
// and the footer row; then the amount in words and the header text on every row of the
// document.
//
// The documents: `ListaComprobantes` (identifiers between apostrophes, separated by commas)
// when it is not empty, else `ListaIds` (the V_MV_CPTE IDs, separated by commas) when it is not
// blank, else the range of identifiers from branch/number/letter "Desde" to "Hasta" (to the
// "Desde" document itself when the "Hasta" pieces are empty, every document of the type when
// all six are) and of complements from `ComplementoDesde` (a number) to `ComplementoHasta`.
// `FilasTitulo` rows open each line section, the section's title in the middle one. A task code
// in `IdTarea` limits the build to that task (its rows, or its time-log entries) and the
// document-wide texts. With `ConservarFilas` true the station's earlier rows stay.
//
// The station's rows are replaced in one transaction: the new rows are all there when the
// function returns true; when the operator leaves the build on an error, or cancels it, nothing
// of it stays, the rows of the previous build are kept and the result is false, and the
// document must not be printed. Run-time errors go to the central error dialog under
// "GeneraAuxiliarComprobantes" (retry, go on with the next statement, or leave); overflows (6)
// and error 401 are passed over.
//
// `TC` receives the document type in its normalised form, the one the reports select by.
//
// The send dialog builds one document:
//   QString tc = tipo;
//   GeneraAuxiliarComprobantes(tc, id.mid(0, 4), id.mid(4, 8), id.mid(12, 1), "0", 3);
bool GeneraAuxiliarComprobantes(QString& TC, const QString& SucursalDesde, const QString& NumeroDesde,
                                const QString& LetraDesde, const QString& ComplementoDesde, qint16 FilasTitulo,
                                const QString& SucursalHasta = {}, const QString& NumeroHasta = {},
                                const QString& LetraHasta = {}, const QString& ComplementoHasta = {},
                                const QString& ListaIds = {}, const QString& ListaComprobantes = {},
                                const QString& IdTarea = {}, const QVariant& ConservarFilas = false);

// Asks a running build to stop: at its next row it asks the operator "-Desea Cancelar el
// Proceso?"; Yes ends it as a failure (the previous rows stay), No lets it go on.
void SolicitarCancelacionComprobantes();

} // namespace docdata
