#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace ado {

// Dates travel to the embedded database as text in one canonical form, so that text order is time
// order and a date typed without a time equals a stored midnight: "YYYY-MM-DD" at midnight, else
// "YYYY-MM-DD HH:MM:SS".
QString canonicalDateText(const QDateTime& value);
QString canonicalDateText(const QDate& value);

// Reads what the embedded database stores in a date column: "YYYY-MM-DD", optionally followed by
// " HH:MM", " HH:MM:SS" or " HH:MM:SS.fff" (also with "T"). The result has no time zone meaning
// (local time); an empty optional when the text is not such a date.
std::optional<QDateTime> parseStoredDate(QStringView text);

// The order in which a server reads the day, month and year of a date literal.
enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// Reads a date literal the way SQL Server reads a quoted date under the given order: "31/12/2024",
// "31-12-2024" or "31.12.2024" (two-digit years before 50 are 20xx), ISO "2024-12-31" and
// "2024/12/31" whatever the order, and "20241231" when `compact` is allowed; each optionally
// followed by a time "HH:MM[:SS[.fff]]" with an optional AM/PM. Empty when the text is not a valid
// date.
std::optional<QDateTime> parseDateLiteral(QStringView text, DateOrder order, bool compact = true);

// The kinds of literal text a date literal can be written in, as far as deciding whether to read it.
bool looksLikeRegionalDate(QStringView text);
bool looksLikeIsoDate(QStringView text);

} // namespace ado
