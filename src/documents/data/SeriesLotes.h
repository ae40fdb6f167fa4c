#pragma once

#include <QString>
#include <QStringList>

namespace docdata {

// Splits a list written with "|" between its entries (a leading "|" ignored, blanks around an
// entry dropped) into `lista`: the entries in order followed by one empty entry; a text with
// no entry gives one empty entry. Errors go to the data-access error dialog; an answer that
// leaves keeps the entries stored so far.
void Cuenta_Series_Y_Lotes(const QString& texto, QStringList& lista);

// The printable batch or serial text of a line: each identifier whose quantity (the entry of the
// same place in `cantidades`, read as an amount) is above 0, followed by one blank. The
// characters of code 255 are removed from `identificadores` itself. Errors go to the data-access
// error dialog; an answer that leaves gives an empty text.
QString Cuenta_Series_Lotes(QString& identificadores, const QString& cantidades);

} // namespace docdata
