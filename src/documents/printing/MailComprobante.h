#pragma once

#include <QString>

namespace printing {

// Whom a document of that type goes to: the account's contacts marked for mailing (payments
// and collections, work orders "OT" with MAILOT, purchase orders "OC" with MAILOC), joined by
// ";", else the account's own address. Errors go to the caller.
QString ObtieneMailComprobante(const QString& TC, const QString& Cuenta);

// Writes the mail footer page "PiePag.htm" with the company name (as text: "<", "&" and quotes in
// it are escaped) into the temporary folder and gives its path in `Ruta` (left as it was when the
// operator leaves on an error).
void GeneraPiePag(QString& Ruta);

} // namespace printing
