#pragma once

#include <QString>
#include <QStringList>

namespace printing {

// The printable rows of one document, built for the station right before it is printed: a
// payment or collection receipt by the receipt builder ("CB", "CBCT", "CBFP" collections, with no
// account; "PG", "PGFP", "OPG", "IBR", "IVA", "GAN" payments, with the addressee's account and
// the copies per page and items of the settings "CobranzasCopiasPorPagina" and "CobranzasItems"),
// whose formula texts are appended to `FormulasDocumento` for the print; any other document by
// the document data builder (one document, complement 0, three heading rows).
//
// True when the rows are in place and the document may be printed. False when the builder was
// left by the operator or cancelled (the station's previous rows stay), and when a transaction is
// open on the program's connection: a builder writes the station's rows in a transaction of its
// own, and rows that the caller's transaction still holds are not there for the report, which
// reads through a connection of its own; the operator is told.
bool PrepararDatosComprobante(const QString& TC, const QString& IdComprobante, const QString& Cuenta,
                              QStringList& FormulasDocumento);

// Whether a receipt builder builds a document of that type, and whether it is a collection.
bool EsRecibo(const QString& TC);
bool EsCobranza(const QString& TC);

// True when a transaction is open on the program's connection (one the caller began).
bool TransaccionAbierta();

} // namespace printing
