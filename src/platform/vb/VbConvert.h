#pragma once

#include "platform/vb/Currency.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

// VB's conversion functions over Variants (QVariant), with the regional settings of Regional().
// Errors: 94 for Null where VB refuses it, 13 for a value that is not of the kind asked for,
// 6 for a value out of the target's range.
namespace vb {

// Val: the leading number of a text, always with "." as the decimal point. Blanks, tabs and
// line feeds are skipped anywhere, also inside the number (" 1 2 3" is 123); "&H"/"&O"
// whole numbers ("&HFFFF" is -1, as VB's Integer); exponent E or D. No number gives 0.
// Error 6 when the number is beyond a Double.
double Val(const QString& text);
// Val of a variant reads CStr(value) (a Double 1,5 on a Spanish system reads 1). Error 94 for Null.
double Val(const QVariant& value);
inline double Val(const char* text) { return Val(QString::fromUtf8(text)); }

// CStr: numbers with the regional decimal separator and no grouping, up to 15 significant
// digits ("1E+15" beyond); Currency up to four decimals; dates in the regional short format
// with the time only when it is not midnight, and a time on day zero alone; Booleans as the
// regional "Verdadero"/"Falso". Empty gives "", Null error 94.
QString CStr(const QVariant& value);

// Whole-number conversions round halves to even (CInt(2.5) = 2, CInt(3.5) = 4).
qint16 CInt(const QVariant& value);
qint32 CLng(const QVariant& value);
quint8 CByte(const QVariant& value);
double CDbl(const QVariant& value);
float CSng(const QVariant& value);
Currency CCur(const QVariant& value);
// CBool: numbers are True when not 0; texts "True"/"False", the regional names or a number.
bool CBool(const QVariant& value);
// CDate: dates as they are, numbers as date serials, texts read as ParseDateText does.
QDateTime CDate(const QVariant& value);

// IsNumeric: a number, a Boolean, Empty, or a text the regional rules read as a number
// ("1.234,5", " 12 ", "$ 5", "(5)", "1E3", "&H1F"). Dates and Null are not.
bool IsNumeric(const QVariant& value);
// IsDate: a date, or a text that CDate reads. Numbers are not.
bool IsDate(const QVariant& value);

// Str: "." as the decimal point, a leading blank for values >= 0, no zero before the point
// (Str(0.5) = " .5", Str(-3) = "-3"). Error 94 for Null.
QString Str(const QVariant& value);

// Hex/Oct of a whole number; other numbers are rounded to a Long first. A value that is 16-bit
// (short) gives 16-bit two's complement for negatives, anything else 32-bit:
// Hex(255) = "FF", Hex(-1) = "FFFFFFFF", Hex(QVariant::fromValue<short>(-1)) = "FFFF".
QString Hex(const QVariant& value);
QString Oct(const QVariant& value);

// Fix truncates toward zero, Int goes down: Fix(-2.5) = -2, Int(-2.5) = -3.
double Fix(double value);
double Int(double value);
Currency Fix(const Currency& value);
Currency Int(const Currency& value);
// Round to `decimals` places, halves to even (Round(2.5) = 2, Round(0.125, 2) = 0.12). The
// Double is rounded as stored: Round(2.675, 2) = 2.67. Error 5 when decimals < 0.
double Round(double value, int decimals = 0);
Currency Round(const Currency& value, int decimals = 0);
int Sgn(double value);
int Sgn(const Currency& value);
double Abs(double value);
Currency Abs(const Currency& value);

} // namespace vb
