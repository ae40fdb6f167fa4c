#pragma once

#include <QString>
#include <QVariant>

// Journal-entry numbers as users see and type them: the operative month in two digits, "-",
// and the number in seven digits ("03-0000125" is entry 125 of month 3). These conversions need
// no database; Lbc_Asiento offers them under the same names.
namespace rules {

// A number written as text in its shortest decimal form, with no leading blank: 125, not
// 0000125; a fraction takes the regional decimal separator, as VB's CStr writes it.
QString TextoDeNumero(double valor);

// The display form from an entry number and any date of its operative month. The number is
// converted strictly to a 32-bit integer (a fraction rounds to even): error 13 when it is no
// number or is Null, 6 beyond the 32-bit range. A number of more than seven digits keeps them all.
QString FormatDisplayNroAsiento(const QVariant& NroAsiento, const QVariant& fecha);

// The number part of a display form as a plain number text: "03-0000125" gives "125", "0000125"
// gives "125", "" and "03-" give "0". Never fails.
QString FormatNroAsiento(const QString& Nro_Con_Formato);

// The display form of a number as typed. The first two characters (after taking out every "-")
// are the month, the rest the number: "03125" and "03-125" give "03-0000125". A text with fewer
// than three characters left comes back unchanged.
QString FMTNroAsiento(const QString& NroAsiento);

// The display form without its separator ("-" unless CHar says otherwise): the numeric value
// of the month part followed by that of the number part, "03-0000125" giving "3125". A text
// without the separator stays as it is; an empty one gives "". Tipo 3 or 2 asks for the result
// as a 32-bit integer (error 13 when the text is no whole number); anything else, a text.
QVariant EliminaCarNroAsiento(const QString& QueAsiento, const QVariant& Tipo = {},
                              const QVariant& CHar = {});

} // namespace rules
