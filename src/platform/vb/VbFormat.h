#pragma once

#include "platform/vb/Currency.h"
#include "platform/vb/VbDate.h"

#include <QString>
#include <QVariant>

// VB's Format with the regional settings of Regional().
//
// Numbers: "0" digit or zero, "#" digit or nothing, "." the decimal point (written as the
// regional one: Format(1234.5, "#,##0.00") = "1.234,50" in Argentina), "," grouping between
// digit placeholders or, right before the point, a division by 1000; "%" percent; "E+0" "E-0"
// exponent; literal characters, "\x" and "quoted" text; up to four ";" sections (positive,
// negative, zero, Null). Halves round away from zero on the number's decimal digits, as VB's
// Format does (Format(2.5, "0") = "3").
// Dates: d dd ddd dddd ddddd dddddd, w ww, m mm mmm mmmm (minutes after h/hh), q, y yy yyyy,
// h hh n nn s ss, ttttt, c, AM/PM am/pm A/P a/p AMPM, "/" and ":" as the regional separators;
// letters in any case ("DD/MM/YY", "HH:MM", "yyyy-MM-dd").
// Texts: "@" character or blank, "&" character or nothing, "<" ">" case, "!" left to right.
// Named formats: "General Number", "Currency", "Fixed", "Standard", "Percent", "Scientific",
// "Yes/No", "True/False", "On/Off", "General Date", "Long Date", "Medium Date", "Short Date",
// "Long Time", "Medium Time", "Short Time".
// A numeric text is formatted as its number and a date text as its date; a text that is neither
// comes back as it is under a number or date mask. Format(Null) and Format(Empty) are "" (a
// Null with a fourth section gives that section).
namespace vb {

QString Format(const QVariant& value, const QString& mask = {},
               int firstDayOfWeek = vbSunday, int firstWeekOfYear = vbFirstJan1);
QString Format(const Currency& value, const QString& mask = {});

} // namespace vb
