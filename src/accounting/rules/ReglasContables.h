#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The rules of the journal that need no database: account check numbers, month lengths, voucher
// letters and the texts that numbers take inside statements.
namespace rules {

// The check number of an account code (0 to 99). The characters are weighted 9, 7, 5, 3, 1, 9,
// 7, ... from the left, separators included; a decimal digit counts its value, any other
// character 0. The sum is cut to its two leading digits while it is above 99: "1234" gives 50,
// "1.01.001" gives 17. A number counts as its text; Null raises error 94.
qint16 CalculoDV(const QVariant& Cuenta);

// The last day of a month (28 to 31). Mes and Anio are texts of whole numbers ("02", "2024"); a
// two-digit year takes the regional century window. Error 13 when either is no whole number, the
// month is not 1 to 12 or the year is outside 100 to 9999.
qint16 UltimoDiaMes(const QString& Mes, const QString& Anio);

// The seven voucher letters.
inline const QString& LetrasComprobante()
{
    static const QString letras = QStringLiteral("ABCXEMR");
    return letras;
}

// True when the text is exactly one of the voucher letters, in either case.
bool EsLetraComprobante(const QString& letra);

// The name of a per-letter column of the voucher tables: the letter followed by the suffix
// ("A" + "_ULTIMO_NRO"). A letter that is not exactly one voucher letter raises error 3265 (no
// such column), so that no other text ever becomes part of a column name.
QString ColumnaLetra(const QString& letra, const QString& sufijo);

// The letter of an invoice from the company's VAT condition and the customer's: company 1
// gives "B" to customers above 2 and "A" to the others; a company without a condition "Z"; any
// other company "C". Numbers are read leniently (a leading number, 0 when there is none).
QString LetraSegunCondiciones(const QString& condicionEmpresa, const QString& condicionCliente);

// Voucher types whose direction is fixed: the purchase types are incoming (true), the company's
// own sales and pro-forma types are not (false); any other type gives nothing and is decided by
// its numbering.
std::optional<bool> EntradaPorTipoFijo(const QString& TC);

// The text of a number for a statement in which it stands unquoted. The value must be a number,
// or a text that the regional rules read as one; anything else (Empty, Null, "", "1; DROP")
// raises error 13 so that it never reaches the statement. The text has "." as decimal point and
// no grouping.
QString LiteralNumero(const QVariant& valor);
// The same for a value that must be a whole number; a fraction raises error 13 too.
QString LiteralEntero(const QVariant& valor);

// A flag column read as a Boolean: true, a number other than 0, or a text that reads so
// ("1", "True", "Verdadero", "-1"); Null, Empty and anything else are false.
bool FlagVerdadero(const QVariant& valor);

// The numbering setting of a voucher type, as a text of the system's language, reads false:
// "FALSO", "FALSE" or "0" in any case and with blanks around, or a Boolean false.
bool TextoDeFalso(const QVariant& valor);

} // namespace rules
