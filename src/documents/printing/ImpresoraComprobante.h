#pragma once

#include <QString>

namespace printing {

// The printer, copies, lines and default destination of a document type and letter for this
// workstation, from TA_CONFIG_IMP_CPTE: the station's row, else the row for every station.
// A blank `Usuario` means this station and comes back holding its key. Without a row the
// printer is empty and the copies 0; the lines and the destination keep what they held.
void ObtieneImpresoraComprobante(const QString& TC, const QString& Letra, QString& Impresora, int& CantCopias,
                                 int& CantLineas, QString& DestinoDefault, QString& Usuario);

// The company name and tax id of a document's header: its business unit's when the unit has a
// tax id, else the configuration's ("NOMBRE", "cuit"). Errors go to the caller.
void DatosUnidadNegocio(const QString& UNegocio, QString& Nombre, QString& Cuit);

} // namespace printing
