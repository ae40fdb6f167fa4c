#include "platform/vb/Regional.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbVariant.h"

#include "TestHelpers.h"

#include <QDateTime>

using namespace vb;

TEST(Val, ReadsTheLeadingNumberOnly)
{
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {"  12abc", 12},
        {"12,5", 12},                 // "," is not a decimal point for Val
        {"12.5", 12.5},
        {" 1615 198th Street N.E.", 1615198},   // blanks inside the number are skipped
        {"1 2\t3\n4", 1234},
        {"-5", -5},
        {"- 5", -5},
        {"+.5", 0.5},
        {".5e2", 50},
        {"1e3x", 1000},
        {"1D2", 100},
        {"1e", 1},
        {"1.2.3", 1.2},
        {"--5", 0},
        {"abc", 0},
        {"", 0},
        {"&H1F", 31},
        {"&HFFFF", -1},               // an Integer when it fits 16 bits
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&O17", 15},
        {"&17", 15},
        {"&HZ", 0},
        {"12%", 12},
        {"\r12", 0},                  // carriage returns are not skipped
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected) << c.text;
    EXPECT_VB_ERROR(Val("1e400"), 6);
    EXPECT_VB_ERROR(Val("&H100000000"), 6);
    EXPECT_VB_ERROR(Val(QVariant(QMetaType::fromType<QString>())), 94);
    EXPECT_DOUBLE_EQ(Val(QVariant(1.5)), 1);   // Val of a number reads its regional text "1,5"
}

TEST(CStr, NumbersUseTheRegionalDecimalAndFifteenDigits)
{
    EXPECT_EQ(CStr(1234.5), "1234,5");
    EXPECT_EQ(CStr(-0.5), "-0,5");
    EXPECT_EQ(CStr(0.1 + 0.2), "0,3");
    EXPECT_EQ(CStr(1.0 / 3.0), "0,333333333333333");
    EXPECT_EQ(CStr(123456789012345.0), "123456789012345");
    EXPECT_EQ(CStr(1e15), "1E+15");
    EXPECT_EQ(CStr(1.5e20), "1,5E+20");
    EXPECT_EQ(CStr(0.0001), "0,0001");
    EXPECT_EQ(CStr(0.00001), "1E-05");
    EXPECT_EQ(CStr(-0.0), "0");
    EXPECT_EQ(CStr(42), "42");
    EXPECT_EQ(CStr(qint64(-9007199254740993LL)), "-9007199254740993");
    EXPECT_EQ(CStr(0.1f), "0,1");
    EXPECT_EQ(CStr(Currency::fromRaw(15000)), "1,5");
    EXPECT_EQ(CStr(true), "Verdadero");
    EXPECT_EQ(CStr(false), "Falso");
    EXPECT_EQ(CStr(QVariant()), "");
    EXPECT_EQ(CStr("texto"), "texto");
    EXPECT_VB_ERROR(CStr(QVariant(QMetaType::fromType<double>())), 94);
    EXPECT_VB_ERROR(CStr(Null()), 94);

    RegionalScope us(RegionalSettings::enUS());
    EXPECT_EQ(CStr(1234.5), "1234.5");
    EXPECT_EQ(CStr(true), "True");
}

TEST(CStr, DatesShowTheTimeOnlyWhenNotMidnight)
{
    EXPECT_EQ(CStr(QDateTime(QDate(2024, 12, 31), QTime(0, 0))), "31/12/2024");
    EXPECT_EQ(CStr(QDate(2024, 1, 5)), "05/01/2024");
    EXPECT_EQ(CStr(QDateTime(QDate(2024, 12, 31), QTime(8, 5, 3))), "31/12/2024 08:05:03");
    EXPECT_EQ(CStr(QDateTime(QDate(1899, 12, 30), QTime(13, 30))), "13:30:00");
    EXPECT_EQ(CStr(QTime(0, 0)), "00:00:00");
}

TEST(WholeNumbers, RoundHalvesToEvenAndCheckRange)
{
    struct Case { QVariant in; qint32 expected; };
    const Case cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3},
        {"2,5", 2}, {"3,5", 4}, {"2,50001", 3}, {" 12 ", 12}, {"1.234", 1234},
        {"(5)", -5}, {"5-", -5}, {"$ 5", 5}, {"&HFF", 255}, {true, -1}, {false, 0},
        {QVariant(), 0}, {QVariant::fromValue(Currency::fromRaw(25000)), 2},
        {QVariant::fromValue(Currency::fromRaw(35000)), 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(c.in), c.expected) << c.in.toString().toStdString();
        EXPECT_EQ(CLng(c.in), c.expected) << c.in.toString().toStdString();
    }
    EXPECT_EQ(CInt(32767), 32767);
    EXPECT_EQ(CInt(-32768.4), -32768);
    EXPECT_EQ(CInt("&HFFFF"), -1);
    EXPECT_EQ(CLng("&HFFFF"), 65535);
    EXPECT_DOUBLE_EQ(CDbl("&HFFFF"), 65535);
    EXPECT_EQ(CByte("&HFF"), 255);
    EXPECT_EQ(CLng("&HFFFFFFFF"), -1);
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(CByte(255.4), 255);

    EXPECT_VB_ERROR(CInt(32767.5), 6);     // rounds to 32768
    EXPECT_VB_ERROR(CInt(-32769), 6);
    EXPECT_VB_ERROR(CInt("40000"), 6);
    EXPECT_VB_ERROR(CLng(2147483647.5), 6);
    EXPECT_VB_ERROR(CLng(1e300), 6);
    EXPECT_VB_ERROR(CByte(-1), 6);
    EXPECT_VB_ERROR(CByte(256), 6);
    EXPECT_VB_ERROR(CInt("abc"), 13);
    EXPECT_VB_ERROR(CInt(""), 13);
    EXPECT_VB_ERROR(CLng("1,2,3"), 13);
    EXPECT_VB_ERROR(CInt(QVariant(QMetaType::fromType<int>())), 94);
}

TEST(CDbl, ReadsRegionalTexts)
{
    EXPECT_DOUBLE_EQ(CDbl("1.234,5"), 1234.5);
    EXPECT_DOUBLE_EQ(CDbl("1.5"), 15);           // "." groups thousands in Argentina
    EXPECT_DOUBLE_EQ(CDbl("-1,5E3"), -1500);
    EXPECT_DOUBLE_EQ(CDbl(" ,5 "), 0.5);
    EXPECT_DOUBLE_EQ(CDbl(QDate(1900, 1, 1)), 2);
    EXPECT_DOUBLE_EQ(CDbl(true), -1);
    EXPECT_DOUBLE_EQ(CDbl(QVariant()), 0);
    EXPECT_FLOAT_EQ(CSng("0,1"), 0.1f);
    EXPECT_VB_ERROR(CDbl("1,5x"), 13);
    EXPECT_VB_ERROR(CDbl("."), 13);
    EXPECT_VB_ERROR(CDbl("1,5,5"), 13);
    EXPECT_VB_ERROR(CDbl("1e400"), 6);
    EXPECT_VB_ERROR(CSng(1e300), 6);

    RegionalScope us(RegionalSettings::enUS());
    EXPECT_DOUBLE_EQ(CDbl("1,234.5"), 1234.5);
}

TEST(CBool, NumbersAndNames)
{
    EXPECT_TRUE(CBool(-1));
    EXPECT_TRUE(CBool(0.5));
    EXPECT_FALSE(CBool(0));
    EXPECT_TRUE(CBool("Verdadero"));
    EXPECT_TRUE(CBool("true"));
    EXPECT_FALSE(CBool("FALSO"));
    EXPECT_FALSE(CBool("False"));
    EXPECT_TRUE(CBool("2"));
    EXPECT_FALSE(CBool("0,0"));
    EXPECT_FALSE(CBool(QVariant()));
    EXPECT_VB_ERROR(CBool("si"), 13);
    EXPECT_VB_ERROR(CBool(""), 13);
    EXPECT_VB_ERROR(CBool(Null()), 94);
}

TEST(IsNumeric, FollowsTheRegionalReading)
{
    struct Case { QVariant v; bool expected; };
    const Case cases[] = {
        {"1.234,5", true}, {" 12 ", true}, {"$ 5", true}, {"5 $", true}, {"-$ 5", true},
        {"(5)", true}, {"5-", true}, {"1E3", true}, {"1,5e-2", true}, {"&H1F", true},
        {",5", true}, {"1.", true},
        {"", false}, {" ", false}, {"abc", false}, {"12abc", false}, {"-", false}, {".", false},
        {",", false}, {"1,5,5", false}, {"(5", false}, {"--5", false}, {"1e", false},
        {"&H", false}, {"5 5", false},
        {12, true}, {1.5, true}, {true, true}, {QVariant(), true},
        {QVariant::fromValue(Currency::fromRaw(1)), true},
        {QDate(2024, 1, 1), false}, {Null(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNumeric(c.v), c.expected) << c.v.toString().toStdString();
}

// What the SQL literals, the QR data and the bar's comparisons take for a number held as one.
TEST(IsNumberType, OnlyValuesHeldAsNumbers)
{
    struct Case { QVariant v; bool expected; };
    const Case cases[] = {
        {QVariant::fromValue(short(1)), true}, {QVariant::fromValue(ushort(1)), true}, {12, true}, {12u, true},
        {QVariant::fromValue(12L), true}, {QVariant::fromValue(qint64(1) << 40), true},
        {QVariant::fromValue(quint64(1)), true}, {QVariant::fromValue(char('1')), true},
        {QVariant::fromValue(uchar(1)), true}, {1.5, true}, {QVariant::fromValue(1.5f), true},
        {true, false}, {QVariant::fromValue(Currency::fromRaw(1)), false}, {"12", false}, {QVariant(), false},
        {Null(), false}, {QDate(2024, 1, 1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNumberType(c.v), c.expected) << c.v.typeName() << " " << c.v.toString().toStdString();
}

TEST(CDate, ReadsRegionalAndIsoTexts)
{
    ClockScope clock(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
    struct Case { const char* text; QDateTime expected; };
    const Case cases[] = {
        {"31/12/2024", QDateTime(QDate(2024, 12, 31), QTime(0, 0))},
        {"1/2/24", QDateTime(QDate(2024, 2, 1), QTime(0, 0))},
        {"1/2/29", QDateTime(QDate(2029, 2, 1), QTime(0, 0))},
        {"1/2/30", QDateTime(QDate(1930, 2, 1), QTime(0, 0))},
        {"31-12-2024", QDateTime(QDate(2024, 12, 31), QTime(0, 0))},
        {"31.12.2024", QDateTime(QDate(2024, 12, 31), QTime(0, 0))},
        {"2024-12-31", QDateTime(QDate(2024, 12, 31), QTime(0, 0))},
        {"2024-12-31 10:20:30", QDateTime(QDate(2024, 12, 31), QTime(10, 20, 30))},
        {"31/12/2024 23:59", QDateTime(QDate(2024, 12, 31), QTime(23, 59))},
        {"31/12/2024 11:05 p.m.", QDateTime(QDate(2024, 12, 31), QTime(23, 5))},
        {"31/12/2024 12:00 am", QDateTime(QDate(2024, 12, 31), QTime(0, 0))},
        {"12/31/2024", QDateTime(QDate(2024, 12, 31), QTime(0, 0))},   // month first when day first cannot be
        {"31/12", QDateTime(QDate(2025, 12, 31), QTime(0, 0))},        // this year
        {"12/2024", QDateTime(QDate(2024, 12, 1), QTime(0, 0))},
        {"31 de diciembre de 2024", QDateTime(QDate(2024, 12, 31), QTime(0, 0))},
        {"martes, 31 de diciembre de 2024", QDateTime(QDate(2024, 12, 31), QTime(0, 0))},
        {"31-dic-24", QDateTime(QDate(2024, 12, 31), QTime(0, 0))},
        {"10:30", QDateTime(QDate(1899, 12, 30), QTime(10, 30))},
        {"  05/01/2024  ", QDateTime(QDate(2024, 1, 5), QTime(0, 0))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CDate(c.text), c.expected) << c.text;
        EXPECT_TRUE(IsDate(c.text)) << c.text;
    }
    for (const char* bad : {"", "abc", "31/13/2024", "32/12/2024", "29/02/2023", "45000", "2024",
                            "20241231", "25:00", "10:61", "31/12/2024 x", "1/2/3/4", "13/13"}) {
        EXPECT_VB_ERROR(CDate(bad), 13);
        EXPECT_FALSE(IsDate(bad)) << bad;
    }
}

TEST(CDate, NumbersAreDateSerials)
{
    EXPECT_EQ(CDate(0), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    EXPECT_EQ(CDate(45657.5), QDateTime(QDate(2024, 12, 31), QTime(12, 0)));
    EXPECT_EQ(CDate(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_EQ(CDate(QDate(2024, 2, 29)), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    EXPECT_FALSE(IsDate(45000));
    EXPECT_TRUE(IsDate(QDate(2024, 1, 1)));
    EXPECT_FALSE(IsDate(Null()));
    EXPECT_VB_ERROR(CDate(3e6), 6);
    EXPECT_VB_ERROR(CDate(Null()), 94);
}

TEST(Str, LeadingBlankAndPoint)
{
    EXPECT_EQ(Str(12), " 12");
    EXPECT_EQ(Str(-12), "-12");
    EXPECT_EQ(Str(1234.5), " 1234.5");
    EXPECT_EQ(Str(0.5), " .5");
    EXPECT_EQ(Str(-0.5), "-.5");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(1e-5), " 1E-05");
    EXPECT_EQ(Str(QVariant::fromValue(Currency::fromRaw(-15000))), "-1.5");
    EXPECT_VB_ERROR(Str(Null()), 94);
}

TEST(HexOct, TwoComplementWidths)
{
    EXPECT_EQ(Hex(255), "FF");
    EXPECT_EQ(Hex(-1), "FFFFFFFF");
    EXPECT_EQ(Hex(QVariant::fromValue<short>(-1)), "FFFF");
    EXPECT_EQ(Hex(2.5), "2");
    EXPECT_EQ(Hex(3.5), "4");
    EXPECT_EQ(Hex("255"), "FF");
    EXPECT_EQ(Oct(8), "10");
    EXPECT_EQ(Oct(-1), "37777777777");
    EXPECT_EQ(Hex(QVariant()), "0");
    EXPECT_VB_ERROR(Hex(1e10), 6);
    EXPECT_VB_ERROR(Hex(Null()), 94);
}

TEST(Rounding, FixIntRoundSgnAbs)
{
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(2.9), 2);
    EXPECT_EQ(Int(2.9), 2);
    struct Case { double v; int d; double expected; };
    const Case cases[] = {
        {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {0.125, 2, 0.12}, {0.375, 2, 0.38},
        {12.55, 1, 12.6}, {12.65, 1, 12.6}, {12.75, 1, 12.8}, {1.005, 2, 1}, {1234.5678, 2, 1234.57}, {2.6, 0, 3},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Round(c.v, c.d), c.expected) << c.v << " " << c.d;
    EXPECT_VB_ERROR(Round(1.5, -1), 5);
    EXPECT_EQ(Round(Currency::fromRaw(1250), 2), Currency::fromRaw(1200));
    EXPECT_EQ(Round(Currency::fromRaw(1350), 2), Currency::fromRaw(1400));
    EXPECT_EQ(Fix(Currency::fromRaw(-25000)), Currency::fromRaw(-20000));
    EXPECT_EQ(Int(Currency::fromRaw(-25000)), Currency::fromRaw(-30000));
    EXPECT_EQ(Sgn(-0.1), -1);
    EXPECT_EQ(Sgn(0.0), 0);
    EXPECT_EQ(Sgn(Currency::fromRaw(3)), 1);
    EXPECT_EQ(Abs(-2.5), 2.5);
    EXPECT_EQ(Abs(Currency::fromRaw(-3)), Currency::fromRaw(3));
}

TEST(Variants, NullEmptyVarTypeTypeName)
{
    const QVariant sqlNull(QMetaType::fromType<QString>());
    EXPECT_TRUE(IsNull(sqlNull));
    EXPECT_FALSE(IsEmpty(sqlNull));
    EXPECT_TRUE(IsEmpty(QVariant()));
    EXPECT_FALSE(IsNull(QVariant()));
    EXPECT_FALSE(IsNull(QVariant(QString())));   // an empty text is not Null
    EXPECT_TRUE(IsNull(Null()));

    struct Case { QVariant v; int type; const char* name; };
    const Case cases[] = {
        {QVariant(), 0, "Empty"}, {sqlNull, 1, "Null"}, {QVariant::fromValue<short>(1), 2, "Integer"},
        {1, 3, "Long"}, {1.5f, 4, "Single"}, {1.5, 5, "Double"},
        {QVariant::fromValue(Currency()), 6, "Currency"}, {QDateTime::currentDateTime(), 7, "Date"},
        {QDate(2024, 1, 1), 7, "Date"}, {"x", 8, "String"}, {true, 11, "Boolean"},
        {qint64(1), 14, "Decimal"}, {QVariant::fromValue<uchar>(1), 17, "Byte"},
        {QByteArray("a"), 8209, "Byte()"}, {QVariantList{1}, 8204, "Variant()"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VarType(c.v), c.type) << c.name;
        EXPECT_EQ(TypeName(c.v), c.name);
    }
}
