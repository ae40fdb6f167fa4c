#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

#include <functional>
#include <optional>

// VB's Date: a QDateTime with no time-zone meaning (local time); date-only values at midnight.
// Date arguments are Variants, as in VB: a QDateTime, a QDate, a QTime, a date serial or a text
// that CDate reads. Null raises error 94; a value that is no date raises 13.
namespace vb {

// firstdayofweek: 0 the regional setting, 1 Sunday .. 7 Saturday.
constexpr int vbUseSystemDayOfWeek = 0;
constexpr int vbSunday = 1;
constexpr int vbMonday = 2;
constexpr int vbTuesday = 3;
constexpr int vbWednesday = 4;
constexpr int vbThursday = 5;
constexpr int vbFriday = 6;
constexpr int vbSaturday = 7;
// firstweekofyear: 0 the regional setting, 1 the week of January 1, 2 the first week with four
// days in the new year, 3 the first full week.
constexpr int vbUseSystem = 0;
constexpr int vbFirstJan1 = 1;
constexpr int vbFirstFourDays = 2;
constexpr int vbFirstFullWeek = 3;

// The Double date serial: days since 1899-12-30, the time as the fraction. Before that day the
// fraction still counts forward from midnight (-1.25 is 1899-12-29 06:00), as in VB.
double DateToSerial(const QVariant& date);
double DateToSerial(const QDate& date, const QTime& time = QTime(0, 0));
// Error 6 outside VB's range (years 100 to 9999).
QDateTime SerialToDate(double serial);

// The QDateTime of a wall-clock date and time. Where the local zone skips that time (a
// daylight-saving change at midnight, as Argentina's of 30/12/2007 and 19/10/2008), a plain local
// QDateTime would be invalid; this one keeps the wall clock with the offset in force just
// before the change, so date(), time() and the order among local times stay right. Every date
// this layer returns is made here; callers that build dates from a date and a time should too.
QDateTime MakeDateTime(const QDate& date, const QTime& time = QTime(0, 0));

// A date at midnight / the time on VB's day zero (1899-12-30).
QDateTime ToVbDate(const QDate& date);
QDateTime ToVbTime(const QTime& time);

// DateSerial with VB's carry: month 13 is January of the next year, day 0 the last day of the
// month before; years 0..99 take the regional two-digit window. Error 5 outside years 100..9999.
QDateTime DateSerial(int year, int month, int day);
// TimeSerial with carry into days (25 hours is 1899-12-31 01:00).
QDateTime TimeSerial(int hour, int minute, int second);
QDateTime DateValue(const QVariant& value);   // the date part of CDate(value)
QDateTime TimeValue(const QVariant& value);   // the time part on day zero

// Intervals (any case): "yyyy" year, "q" quarter, "m" month, "y" day of year, "d" day,
// "w" weekday, "ww" week, "h" hour, "n" minute, "s" second. Error 5 for another text.
// DateAdd clamps to the end of the month (31/01 + 1 month = 29/02 in a leap year); number is
// rounded to a whole count. Error 5 when the result leaves years 100..9999.
QDateTime DateAdd(const QString& interval, double number, const QVariant& date);
// DateDiff counts the boundaries crossed ("d" between 23:00 and 01:00 the next day is 1;
// "yyyy" between 31/12 and 01/01 is 1); "w" is whole weeks of days, "ww" calendar weeks.
qint64 DateDiff(const QString& interval, const QVariant& date1, const QVariant& date2,
                int firstDayOfWeek = vbSunday, int firstWeekOfYear = vbFirstJan1);
int DatePart(const QString& interval, const QVariant& date, int firstDayOfWeek = vbSunday,
             int firstWeekOfYear = vbFirstJan1);

int Year(const QVariant& date);
int Month(const QVariant& date);
int Day(const QVariant& date);
int Weekday(const QVariant& date, int firstDayOfWeek = vbSunday);   // 1..7
int Hour(const QVariant& date);
int Minute(const QVariant& date);
int Second(const QVariant& date);

// Regional (Spanish) names: MonthName(1) = "enero", MonthName(1, true) = "ene". Error 5 outside
// 1..12 / 1..7.
QString MonthName(int month, bool abbreviate = false);
QString WeekdayName(int weekday, bool abbreviate = false,
                    int firstDayOfWeek = vbUseSystemDayOfWeek);

// The clock behind Now, Date, Time and Timer: the system clock unless a test or the
// application installs another.
using ClockSource = std::function<QDateTime()>;
void SetClock(ClockSource source);   // an empty function restores the system clock
// Installs a clock for the life of the scope: a fixed moment or a function.
class ClockScope {
public:
    explicit ClockScope(const QDateTime& fixed);
    explicit ClockScope(ClockSource source);
    ~ClockScope();
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

private:
    ClockSource previous_;
};

QDateTime Now();     // to the whole second, as VB's Now
QDateTime Date();    // today at midnight
QDateTime Time();    // the time of day on day zero
double Timer();      // seconds since midnight, with the milliseconds

// Reads a date text as CDate does (regional day-month order, two-digit years, ISO
// "yyyy-mm-dd", month names, times with optional a.m./p.m.); nothing when it is no date.
std::optional<QDateTime> ParseDateText(const QString& text);

// A date box's text read as a date only when it is a whole one: day, month and year in the
// regional order, joined by the regional date separator (or "/"), a four-digit year, at most
// two digits for the day and the month, and a day that the calendar has. Blanks around the
// text are ignored; a blank, a missing part or a two-digit year inside it gives nothing (where
// ParseDateText would guess the rest, as CDate does).
std::optional<QDate> ParseCompleteDate(const QString& text);

// The weekday of a date counted from firstDayOfWeek (1..7), for QDate.
int WeekdayOf(const QDate& date, int firstDayOfWeek);

} // namespace vb
