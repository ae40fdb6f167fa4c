#pragma once

#include <QString>

namespace docdata {

// A number written as text with the workstation's decimal separator turned into a run of
// digits without separator: the whole part (its leading numeral, 0 when it has none) with at
// least `ancho` digits, zeros in front and a "-" before them when negative, then exactly
// `decimales` decimal digits, cut, not rounded, or completed with zeros. A text with the other
// decimal mark counts as a whole number up to that mark. Nothing is cut from the whole part.
QString FmtNumeroFijo(const QString& texto, qint16 ancho, qint16 decimales);

// The tax authority's voucher-type code of a document type and letter: invoices (FC), debit
// notes (ND) and credit notes (NC) of letters A, B, C, M and E, and with `credito` the credit
// invoices of letters A, B and C (201 to 213). Any other document is 0.
qint16 CodigoComprobanteQR(const QString& TC, const QString& letra, const bool& credito);

// The tax authority's code of the buyer's identity-document kind: the document stores the code
// itself (80 CUIT, 86 CUIL, 96 DNI, 99 none ...), so its number is taken; the usual names
// ("CUIT", "DNI" ...) are mapped too. Anything else is 0.
qint16 CodigoDocumentoQR(const QString& documentotipo);

} // namespace docdata
