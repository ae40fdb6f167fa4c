#pragma once

#include <QString>

#include <array>

namespace printing {

// One report file per copy: copy n is element n - 1.
using ArchivosCopia = std::array<QString, 4>;

// The report file of a document and its four per-copy files, from TA_REPORTES: the station's
// row (station key, "|", name) unless `IgnorarEstacion` holds a text, else the general row,
// with the fall-backs for payment-order settlements ("LiqOpg"), "R" delivery notes and
// electronic documents. `Nombre` comes back with the station prefix when the station's row was
// looked for. `IdComprobante` may be empty.
QString NombreReporte(QString& Nombre, const QString& IgnorarEstacion, ArchivosCopia& Archivos,
                      const QString& IdComprobante);

// One configured report file made into one that can be read: the configured file (a bare name
// gets the report folder and ".rpt"), else the file named after the document (`Codigo`), its
// type's file ("NCC-A" falls back to "NCC.RPT") or the purchase documents' "CpteCompras.RPT".
// When the file cannot be read the operator is told, and the document's own file in the report
// folder is taken in its place. The result is also left in `Archivo`.
QString ArchivoReporte(QString& Archivo, const QString& Codigo);

} // namespace printing
