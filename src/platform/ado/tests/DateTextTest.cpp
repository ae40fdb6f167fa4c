#include "platform/ado/DateText.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace ado;

namespace {

TEST(DateText, CanonicalFormDropsAMidnightTime)
{
    EXPECT_EQ(canonicalDateText(QDateTime(QDate(2024, 2, 29), QTime(0, 0))), QStringLiteral("2024-02-29"));
    EXPECT_EQ(canonicalDateText(QDateTime(QDate(2024, 2, 29), QTime(0, 0, 1))), QStringLiteral("2024-02-29 00:00:01"));
    EXPECT_EQ(canonicalDateText(QDateTime(QDate(999, 1, 5), QTime(23, 59, 59))), QStringLiteral("0999-01-05 23:59:59"));
    EXPECT_EQ(canonicalDateText(QDate(2024, 12, 31)), QStringLiteral("2024-12-31"));
}

TEST(DateText, ReadsStoredDates)
{
    struct Row {
        const char* text;
        QDateTime expected;
    };
    const Row rows[] = {
        {"2024-12-31", QDateTime(QDate(2024, 12, 31), QTime(0, 0))},
        {"2024-12-31 10:20:30", QDateTime(QDate(2024, 12, 31), QTime(10, 20, 30))},
        {"2024-12-31T10:20", QDateTime(QDate(2024, 12, 31), QTime(10, 20))},
        {"2024-12-31 10:20:30.125", QDateTime(QDate(2024, 12, 31), QTime(10, 20, 30, 125))},
    };
    for (const Row& r : rows) {
        const auto value = parseStoredDate(QString::fromLatin1(r.text));
        ASSERT_TRUE(value.has_value()) << r.text;
        EXPECT_EQ(*value, r.expected) << r.text;
        EXPECT_EQ(value->timeSpec(), Qt::LocalTime);
    }
    for (const char* bad : {"2024-13-01", "2024-02-30", "31/12/2024", "2024-12-31x", "", "2024-12-31 25:00"})
        EXPECT_FALSE(parseStoredDate(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(DateText, ReadsLiteralsInTheServersOrder)
{
    const auto dmy = [](const char* s) { return parseDateLiteral(QString::fromLatin1(s), DateOrder::DayMonthYear); };
    EXPECT_EQ(dmy("01/02/2024")->date(), QDate(2024, 2, 1));
    EXPECT_EQ(dmy("1-2-2024")->date(), QDate(2024, 2, 1));
    EXPECT_EQ(dmy("1.2.24")->date(), QDate(2024, 2, 1));
    EXPECT_EQ(dmy("1/2/49")->date(), QDate(2049, 2, 1));
    EXPECT_EQ(dmy("1/2/50")->date(), QDate(1950, 2, 1));
    EXPECT_EQ(dmy("2024-02-01")->date(), QDate(2024, 2, 1));
    EXPECT_EQ(dmy("2024/02/01")->date(), QDate(2024, 2, 1));
    EXPECT_EQ(dmy("20240201")->date(), QDate(2024, 2, 1));
    EXPECT_EQ(dmy(" 01/02/2024 3:04 PM ")->time(), QTime(15, 4));
    EXPECT_EQ(dmy("01/02/2024 12:00 AM")->time(), QTime(0, 0));
    EXPECT_EQ(parseDateLiteral(QStringLiteral("01/02/2024"), DateOrder::MonthDayYear)->date(), QDate(2024, 1, 2));
    EXPECT_FALSE(parseDateLiteral(QStringLiteral("20240201"), DateOrder::DayMonthYear, false));
    for (const char* bad : {"31/02/2024", "13/13/2024", "1/2", "abc", "01/02/2024 13:00 PM", "01/02-2024", "2024-02-01 x"})
        EXPECT_FALSE(dmy(bad).has_value()) << bad;
}

} // namespace
