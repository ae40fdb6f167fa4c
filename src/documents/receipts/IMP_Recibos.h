#pragma once

#include <QString>
#include <QStringList>

namespace receipts {

// The printable data of one payment or collection receipt, as the receipt reports read it: the
// station key's rows of AUX_MV_CPTE are replaced by the receipt's rows (settled documents on the
// left, the journal lines through which the money moved on the right, counter-documents, filler
// rows up to `Items` unless it is -1, and a copy of them all for every further copy on the page),
// and the twelve formula assignments of its totals, amount in words, withholdings, concept and
// advance are appended to `Formulas` from element 1 on (element 0 stays as the caller left it;
// an empty list gets an empty element 0 first).
//
// `TC` is the receipt's voucher type as the caller has it ("CB", "CBCT", "CBFP" collections;
// "PG", "PGFP", "OPG", "IBR", "IVA", "GAN" payments); `Sucursal`, `Numero` and `Letra` are the
// 4 + 8 + 1 characters of its identifier; `Cuenta` the addressee's account of a payment, empty
// for a collection.
//
// Errors are answered by the operator through the central error dialog (retry, ignore, abort).
// The station's rows are replaced in one transaction: true when the build ran to its end and its
// rows are in place (also for a receipt with nothing to print, which leaves no rows and
// `Formulas` untouched); false when the operator ended it, and then the station's previous rows
// are still there and the receipt must not be printed. No error reaches the caller.
bool GeneraAuxiliarRecibo_PagoCobranza(const QString& TC, const QString& Sucursal, const QString& Numero,
                                       const QString& Letra, const QString& Cuenta, QStringList& Formulas,
                                       qint32 CopiasPorPagina, qint32 Items);

// The withholding accounts of a kind: the code as it was passed when the chart of accounts holds
// it with that payment medium ("RI" VAT, "RG" income tax, "RB" gross income, "RO" other), else an
// empty text; an empty code is not looked up. Errors go to the caller.
QString CuentaRetencionIVA(const QString& Cuenta);
QString CuentaRetencionGanancias(const QString& Cuenta);
QString CuentaRetencionIBrutos(const QString& Cuenta);
QString CuentaRetencionOtra(const QString& Cuenta);

} // namespace receipts
