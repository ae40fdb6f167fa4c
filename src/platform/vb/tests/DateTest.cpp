#include "platform/vb/Regional.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbFormat.h"

#include <ctime>

#include "TestHelpers.h"
#include "support/TimeZone.h"

using namespace vb;

namespace {
QDateTime D(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0)
{
    return QDateTime(QDate(y, m, d), QTime(hh, mm, ss));
}
} // namespace

TEST(DateSerials, ConvertBothWays)
{
    struct Case { QDateTime dt; double serial; };
    const Case cases[] = {
        {D(1899, 12, 30), 0},
        {D(1900, 1, 1), 2},
        {D(2024, 12, 31), 45657},
        {D(2024, 12, 31, 12), 45657.5},
        {D(2024, 12, 31, 6), 45657.25},
        {D(1899, 12, 29, 6), -1.25},
        {D(1899, 12, 30, 18), 0.75},
        {D(100, 1, 1), -657434},
        {D(9999, 12, 31), 2958465},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(DateToSerial(c.dt), c.serial) << c.dt.toString().toStdString();
        EXPECT_EQ(SerialToDate(c.serial), c.dt) << c.serial;
    }
    EXPECT_DOUBLE_EQ(DateToSerial(QDate(2024, 12, 31)), 45657);
    EXPECT_VB_ERROR(SerialToDate(2958466), 6);
    EXPECT_VB_ERROR(SerialToDate(-657435), 6);
}

TEST(DateSerial, CarriesMonthsAndDaysAsVbDoes)
{
    EXPECT_EQ(DateSerial(2024, 12, 31), D(2024, 12, 31));
    EXPECT_EQ(DateSerial(2024, 13, 1), D(2025, 1, 1));
    EXPECT_EQ(DateSerial(2024, 0, 1), D(2023, 12, 1));
    EXPECT_EQ(DateSerial(2024, 3, 0), D(2024, 2, 29));
    EXPECT_EQ(DateSerial(2023, 3, 0), D(2023, 2, 28));
    EXPECT_EQ(DateSerial(2024, 1, 32), D(2024, 2, 1));
    EXPECT_EQ(DateSerial(2024, 1, -1), D(2023, 12, 30));
    EXPECT_EQ(DateSerial(2024, -13, 1), D(2022, 11, 1));
    EXPECT_EQ(DateSerial(24, 1, 1), D(2024, 1, 1));
    EXPECT_EQ(DateSerial(30, 1, 1), D(1930, 1, 1));
    EXPECT_VB_ERROR(DateSerial(10000, 1, 1), 5);
    EXPECT_VB_ERROR(DateSerial(-5, 1, 1), 5);

    EXPECT_EQ(TimeSerial(14, 30, 0), D(1899, 12, 30, 14, 30));
    EXPECT_EQ(TimeSerial(12 - 6, -15, 0), D(1899, 12, 30, 5, 45));
    EXPECT_EQ(TimeSerial(25, 0, 0), D(1899, 12, 31, 1));
    EXPECT_EQ(TimeSerial(0, 0, 3661), D(1899, 12, 30, 1, 1, 1));
}

TEST(DateAdd, IntervalsAndMonthEnds)
{
    struct Case { const char* iv; double n; QDateTime from; QDateTime expected; };
    const Case cases[] = {
        {"m", 1, D(2024, 1, 31), D(2024, 2, 29)},
        {"m", 1, D(2023, 1, 31), D(2023, 2, 28)},
        {"m", -1, D(2024, 3, 31), D(2024, 2, 29)},
        {"m", 12, D(2024, 5, 15, 10, 30), D(2025, 5, 15, 10, 30)},
        {"yyyy", 1, D(2024, 2, 29), D(2025, 2, 28)},
        {"q", 1, D(2024, 11, 30), D(2025, 2, 28)},
        {"d", 1, D(2024, 12, 31, 23), D(2025, 1, 1, 23)},
        {"y", -1, D(2024, 3, 1), D(2024, 2, 29)},
        {"w", 3, D(2024, 1, 1), D(2024, 1, 4)},
        {"ww", 2, D(2024, 1, 1), D(2024, 1, 15)},
        {"h", 25, D(2024, 1, 1, 0), D(2024, 1, 2, 1)},
        {"n", -1, D(2024, 1, 1), D(2023, 12, 31, 23, 59)},
        {"s", 86400, D(2024, 1, 1), D(2024, 1, 2)},
        {"D", 2, D(2024, 1, 1), D(2024, 1, 3)},
        {"d", 1.5, D(2024, 1, 1), D(2024, 1, 3)},   // rounded, halves to even
        {"d", 2.5, D(2024, 1, 1), D(2024, 1, 3)},
        {"d", -1, D(1899, 12, 30, 6), D(1899, 12, 29, 6)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateAdd(c.iv, c.n, c.from), c.expected) << c.iv << " " << c.n;
    EXPECT_EQ(DateAdd("m", 1, "31/01/2024"), D(2024, 2, 29));
    EXPECT_EQ(DateAdd("d", 1, QDate(2024, 2, 28)), D(2024, 2, 29));
    EXPECT_VB_ERROR(DateAdd("x", 1, D(2024, 1, 1)), 5);
    EXPECT_VB_ERROR(DateAdd("yyyy", 8000, D(2024, 1, 1)), 5);
    EXPECT_VB_ERROR(DateAdd("d", 1, "no es fecha"), 13);
}

TEST(DateDiff, CountsBoundaries)
{
    struct Case { const char* iv; QDateTime a; QDateTime b; qint64 expected; };
    const Case cases[] = {
        {"yyyy", D(2024, 12, 31), D(2025, 1, 1), 1},
        {"yyyy", D(2024, 1, 1), D(2024, 12, 31), 0},
        {"q", D(2024, 3, 31), D(2024, 4, 1), 1},
        {"m", D(2024, 1, 31), D(2024, 2, 1), 1},
        {"m", D(2024, 3, 15), D(2023, 1, 20), -14},
        {"d", D(2024, 1, 1, 23), D(2024, 1, 2, 1), 1},
        {"y", D(2024, 1, 1), D(2024, 12, 31), 365},
        {"d", D(2024, 1, 10), D(2024, 1, 1), -9},
        {"w", D(2024, 1, 1), D(2024, 1, 14), 1},
        {"w", D(2024, 1, 1), D(2024, 1, 15), 2},
        {"ww", D(2024, 1, 6), D(2024, 1, 7), 1},    // Saturday to Sunday crosses a week
        {"ww", D(2024, 1, 7), D(2024, 1, 13), 0},
        {"h", D(2024, 1, 1, 10, 59), D(2024, 1, 1, 11, 1), 1},
        {"n", D(2024, 1, 1, 10, 0, 59), D(2024, 1, 1, 10, 1, 0), 1},
        {"s", D(2024, 1, 1), D(2024, 1, 2), 86400},
        {"h", D(2024, 1, 1, 23), D(2024, 1, 2, 1), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateDiff(c.iv, c.a, c.b), c.expected) << c.iv << " " << c.a.toString().toStdString();
    EXPECT_EQ(DateDiff("ww", D(2024, 1, 7), D(2024, 1, 8), vbMonday), 1);
    EXPECT_VB_ERROR(DateDiff("x", D(2024, 1, 1), D(2024, 1, 2)), 5);
    EXPECT_VB_ERROR(DateDiff("d", D(2024, 1, 1), D(2024, 1, 2), 9), 5);
}

TEST(DateParts, PartsWeekdaysAndWeeks)
{
    const QDateTime dt = D(2024, 12, 31, 14, 5, 9);   // a Tuesday
    EXPECT_EQ(Year(dt), 2024);
    EXPECT_EQ(Month(dt), 12);
    EXPECT_EQ(Day(dt), 31);
    EXPECT_EQ(Hour(dt), 14);
    EXPECT_EQ(Minute(dt), 5);
    EXPECT_EQ(Second(dt), 9);
    EXPECT_EQ(Day("05/01/2024"), 5);
    EXPECT_EQ(Second(QDateTime(QDate(2024, 1, 1), QTime(0, 0, 1, 600))), 2);   // to the nearest second
    EXPECT_EQ(Weekday(dt), 3);
    EXPECT_EQ(Weekday(dt, vbMonday), 2);
    EXPECT_EQ(Weekday(dt, vbUseSystemDayOfWeek), 2);  // Monday in Argentina
    EXPECT_EQ(Weekday(D(2024, 12, 29)), 1);           // Sunday
    EXPECT_EQ(DatePart("q", dt), 4);
    EXPECT_EQ(DatePart("y", dt), 366);
    EXPECT_EQ(DatePart("w", dt), 3);
    EXPECT_EQ(DatePart("ww", D(2024, 1, 1)), 1);
    EXPECT_EQ(DatePart("ww", D(2024, 1, 7)), 2);      // the week starts on Sunday
    EXPECT_EQ(DatePart("ww", D(2024, 1, 7), vbMonday), 1);
    EXPECT_EQ(DatePart("ww", D(2021, 1, 1), vbMonday, vbFirstFourDays), 53);
    EXPECT_EQ(DatePart("ww", D(2021, 1, 4), vbMonday, vbFirstFourDays), 1);
    EXPECT_EQ(DatePart("ww", D(2023, 1, 1), vbSunday, vbFirstFullWeek), 1);
    EXPECT_EQ(DatePart("ww", D(2022, 1, 1), vbSunday, vbFirstFullWeek), 52);
    EXPECT_EQ(DatePart("h", dt), 14);
    EXPECT_VB_ERROR(Weekday(dt, 8), 5);
    EXPECT_VB_ERROR(Year(QVariant(QMetaType::fromType<QDateTime>())), 94);
}

TEST(DateNames, SpanishMonthAndDayNames)
{
    EXPECT_EQ(MonthName(1), "enero");
    EXPECT_EQ(MonthName(9), "septiembre");
    EXPECT_EQ(MonthName(12, true), "dic");
    EXPECT_EQ(WeekdayName(1, false, vbSunday), "domingo");
    EXPECT_EQ(WeekdayName(1), "lunes");                // the system's week starts on Monday
    EXPECT_EQ(WeekdayName(3, true, vbSunday), "mar");
    EXPECT_EQ(WeekdayName(7, false, vbMonday), "domingo");
    EXPECT_VB_ERROR(MonthName(13), 5);
    EXPECT_VB_ERROR(WeekdayName(0), 5);
}

TEST(Clock, NowDateTimeAndTimerFollowTheInstalledClock)
{
    {
        ClockScope clock(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58, 750)));
        EXPECT_EQ(Now(), D(2024, 12, 31, 23, 59, 58));
        EXPECT_EQ(Date(), D(2024, 12, 31));
        EXPECT_EQ(Time(), D(1899, 12, 30, 23, 59, 58));
        EXPECT_DOUBLE_EQ(Timer(), 86398.75);
        {
            int calls = 0;
            ClockScope inner([&] { ++calls; return D(2000, 1, 1, 12); });
            EXPECT_EQ(Now(), D(2000, 1, 1, 12));
            EXPECT_EQ(calls, 1);
        }
        EXPECT_EQ(Date(), D(2024, 12, 31));
    }
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    EXPECT_GE(Now(), before);
}

TEST(DateSerials, AMidnightThatTheLocalZoneSkipsIsStillADate)
{
    // Argentina moved its clocks from 00:00 to 01:00 on 30/12/2007.
    testsupport::TimeZoneScope zone("America/Argentina/Buenos_Aires");
    const QDateTime d = DateSerial(2007, 12, 30);
    ASSERT_TRUE(d.isValid());
    EXPECT_EQ(d.date(), QDate(2007, 12, 30));
    EXPECT_EQ(d.time(), QTime(0, 0));
    EXPECT_DOUBLE_EQ(DateToSerial(d), 39446);
    EXPECT_EQ(CStr(d), "30/12/2007");
    EXPECT_EQ(CStr(DateAdd("d", 1, DateSerial(2007, 12, 29))), "30/12/2007");
    EXPECT_EQ(CStr(CDate("30/12/2007")), "30/12/2007");
    EXPECT_EQ(Format(SerialToDate(39446), "dd/mm/yyyy hh:mm"), "30/12/2007 00:00");
    // A plain local QDateTime of that moment is invalid but keeps its wall clock.
    EXPECT_EQ(CStr(QDateTime(QDate(2007, 12, 30), QTime(0, 0))), "30/12/2007");
    EXPECT_TRUE(IsDate(QDateTime(QDate(2007, 12, 30), QTime(0, 30))));
    EXPECT_EQ(DateDiff("d", DateSerial(2007, 12, 29), d), 1);
    EXPECT_LT(DateSerial(2007, 12, 29), d);
    EXPECT_LT(d, MakeDateTime(QDate(2007, 12, 30), QTime(1, 30)));
}

// What a date box holds is a date only when day, month and year are all there, in the
// regional order: the guesses of CDate (the current year, a swapped day and month, a
// two-digit year) do not count.
TEST(CompleteDates, OnlyAWholeDayMonthAndYearInTheRegionalOrder)
{
    RegionalScope ar(RegionalSettings::esAR());
    const struct {
        const char* text;
        QDate date;
    } cases[] = {
        {"01/01/2024", QDate(2024, 1, 1)},
        {" 31/12/2024 ", QDate(2024, 12, 31)},
        {"1/2/2024", QDate(2024, 2, 1)},
        {"29/02/2024", QDate(2024, 2, 29)},
        {"11/24/    ", QDate()},      // "1/1/24" typed into the mask
        {"11/24/", QDate()},
        {"3 /12/2024", QDate()},      // a digit rubbed out
        {"01/01/24", QDate()},
        {"01/01/  24", QDate()},
        {"12/31/2024", QDate()},      // month-day order is not ours
        {"31/02/2024", QDate()},
        {"29/02/2023", QDate()},
        {"00/01/2024", QDate()},
        {"01/13/2024", QDate()},
        {"2024-01-01", QDate()},
        {"01/01/2024 10:00", QDate()},
        {"01-01-2024", QDate()},
        {"  /  /    ", QDate()},
        {"", QDate()},
        {"1/1/2024/1", QDate()},
        {"+1/01/2024", QDate()},
    };
    for (const auto& c : cases) {
        const std::optional<QDate> d = ParseCompleteDate(QString::fromUtf8(c.text));
        EXPECT_EQ(d.value_or(QDate()), c.date) << c.text;
        EXPECT_EQ(d.has_value(), c.date.isValid()) << c.text;
    }
    // The lenient reading does take some of these, which is why boxes must not use it.
    EXPECT_TRUE(IsDate(QVariant(QStringLiteral("11/24/    "))));

    RegionalScope us(RegionalSettings::enUS());
    EXPECT_EQ(ParseCompleteDate(QStringLiteral("12/31/2024")).value_or(QDate()), QDate(2024, 12, 31));
    EXPECT_FALSE(ParseCompleteDate(QStringLiteral("31/12/2024")).has_value());
}
