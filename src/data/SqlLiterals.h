#pragma once

#include <QString>
#include <QVariant>

namespace data {

// A value as the literal an INSERT or UPDATE needs, by a type marker: "@" an amount or number
// (Null is 0; "." decimal separator, at most four decimals, no quotes); "'" a text between single
// quotes (quotes inside doubled) or a date as the provider's own literal; any other marker the
// value as text without quotes. Null gives NULL with every marker but "@".
QVariant SQLValue(const QVariant& Valor, const QString& Tipo = QStringLiteral("'"));

// A value that holds a number (also a Currency), not a text of one.
bool EsValorNumerico(const QVariant& v);

// The one quoting helper for texts: the text between single quotes, each quote inside doubled,
// any NUL character dropped.
QString ComillasSQL(const QString& text);

// ADO field type codes by family. A code given as a text that holds a number counts as that
// number; an empty value counts as 0; any other text raises vb::VbError 13.
bool adodate(const QVariant& Qtype);
QString ADOComilla(const QVariant& Qtype);
bool ADOText(const QVariant& Qtype);
bool ADONumeric(const QVariant& Qtype);
bool ADOCurrency(const QVariant& Qtype);
bool ADOBoolean(const QVariant& Qtype);

// Parts of qualified object names.
QString stSTF(QString& rsName, int rnPart);
QString AddBrackets(const QString& rObjName);
QString StripConnect(const QString& rsTblName);
QString StripBrackets(const QString& rsObjName);
QString StripOwner(QString& rsTblName);
QString StripFileName(const QString& rsFileName);

// A text that SQL reads as a number: optional sign, digits with optional "." decimals, optional
// exponent, blanks around allowed.
bool EsNumeroSQL(const QString& text);

// The number with which a text begins ("." decimal point, blanks skipped), as plain text with "."
// as decimal separator: "12abc" gives 12, "abc" gives 0.
QString TextoNumero(const QString& text);
double ValNumero(const QString& text);

} // namespace data
