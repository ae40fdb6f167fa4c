#include "platform/vb/Regional.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbVariant.h"

#include "TestHelpers.h"

#include <QDateTime>

using namespace vb;

TEST(Format, NumberMasksInArgentina)
{
    struct Case { QVariant v; const char* mask; const char* expected; };
    const Case cases[] = {
        {1234.5, "#,##0.00", "1.234,50"},
        {1234567.891, "#,##0.00", "1.234.567,89"},
        {-1234.5, "#,##0.00", "-1.234,50"},
        {0, "#,##0.00", "0,00"},
        {0.5, "#,##0.00", "0,50"},
        {999.995, "#,##0.00", "1.000,00"},
        {1234.5, "0.00", "1234,50"},
        {2.5, "0", "3"},                      // Format rounds halves away from zero
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0,13"},
        {2.675, "0.00", "2,68"},              // on the decimal digits, not the binary value
        {1.005, "0.00", "1,01"},
        {25.5, "#.#", "25,5"},
        {25, "#.#", "25,"},
        {0.5, "#.##", ",5"},
        {0, "#.##", ","},
        {0, "#", ""},
        {0, "#,##0", "0"},
        {1234567, "#,##0", "1.234.567"},
        {123, "00000000", "00000123"},
        {12345, "0000", "12345"},
        {7, "0000", "0007"},
        {-7, "0000", "-0007"},
        {5, "#####00", "05"},
        {5, ".", "5,"},
        {0, "0.00E+00", "0,00E+00"},
        {123, "#####00", "123"},
        {0.5, "#####.00", ",50"},
        {1.5, "#####.00", "1,50"},
        {1234.5, "###,###,###,###0.", "1.235,"},
        {1234.5, "############0.00", "1234,50"},
        {1234.5678, "###,###,###,###0.00", "1.234,57"},
        {0.5, "###,###,###,###.#0", ",50"},
        {1536.25, "###,###,###,###.#0", "1.536,25"},
        {12.5, "########0.00", "12,50"},
        {12.25, "########0.0", "12,3"},
        {3.5, "###0.00  ", "3,50  "},
        {0.256, "0.00%", "25,60%"},
        {0.5, "0%", "50%"},
        {1234567, "#,##0,", "1.235"},         // a comma before the point divides by a thousand
        {1234567, "0,,", "1"},
        {1234.5, "0.00E+00", "1,23E+03"},
        {0.00012, "0.0E-00", "1,2E-04"},
        {12345, "0.00E+0", "1,23E+4"},
        {99999, "0.0E+00", "1,0E+05"},
        {1234, "00-00", "12-34"},
        {123456, "00-00", "1234-56"},
        {5, "\\$0.00", "$5,00"},
        {5, "\"Total: \"0.00", "Total: 5,00"},
        {5, "0.00 \"kg\"", "5,00 kg"},
        {-5, "$0", "-$5"},
        {-0.001, "0.00", "0,00"},              // no sign on an amount that shows as zero
        {12, "0.0", "12,0"},
        {1e20, "0", "100000000000000000000"},
        {0.000001, "0.000000", "0,000001"},
        {true, "0", "-1"},
        {qint64(123456789012345678LL), "#,##0", "123.456.789.012.345.678"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.v, c.mask), c.expected) << c.v.toString().toStdString() << " / " << c.mask;
}

TEST(Format, SectionsForNegativeZeroAndNull)
{
    const char* mask = "#,##0.00;(#,##0.00);\"cero\";\"nulo\"";
    EXPECT_EQ(Format(1234.5, mask), "1.234,50");
    EXPECT_EQ(Format(-1234.5, mask), "(1.234,50)");
    EXPECT_EQ(Format(0, mask), "cero");
    EXPECT_EQ(Format(Null(), mask), "nulo");
    EXPECT_EQ(Format(QVariant(QMetaType::fromType<double>()), mask), "nulo");
    EXPECT_EQ(Format(-5, "0;"), "-5");             // empty negative section: the first, with a sign
    EXPECT_EQ(Format(0, "0;-0;"), "0");            // empty zero section: the first
    EXPECT_EQ(Format(-5, "0;0-"), "5-");
    EXPECT_EQ(Format(0, "0.00;-0.00;\\-"), "-");
}

TEST(Format, CurrencyValuesKeepTheirDigits)
{
    EXPECT_EQ(Format(Currency::parse("1234,5678"), "#,##0.00"), "1.234,57");
    EXPECT_EQ(Format(Currency::parse("0,005"), "0.00"), "0,01");
    EXPECT_EQ(Format(Currency::parse("922337203685477,5807"), "#,##0.0000"),
              "922.337.203.685.477,5807");
    EXPECT_EQ(Format(Currency::parse("-2,5")), "-2,5");
}

TEST(Format, NumericTextsAreFormattedAsNumbers)
{
    EXPECT_EQ(Format("1234,5", "#,##0.00"), "1.234,50");
    EXPECT_EQ(Format(" 12 ", "0000"), "0012");
    EXPECT_EQ(Format("abc", "0.00"), "abc");
    EXPECT_EQ(Format("", "0.00"), "");
}

TEST(Format, NamedFormats)
{
    EXPECT_EQ(Format(1234.5, "General Number"), "1234,5");
    EXPECT_EQ(Format(1234.5, "Fixed"), "1234,50");
    EXPECT_EQ(Format(1234.5, "Standard"), "1.234,50");
    EXPECT_EQ(Format(0.256, "Percent"), "25,60%");
    EXPECT_EQ(Format(1234.5, "Scientific"), "1,23E+03");
    EXPECT_EQ(Format(1234.5, "Currency"), "$ 1.234,50");
    EXPECT_EQ(Format(-1234.5, "Currency"), "-$ 1.234,50");
    EXPECT_EQ(Format(0, "Yes/No"), "No");
    EXPECT_EQ(Format(3, "Yes/No"), "Sí");
    EXPECT_EQ(Format(1, "True/False"), "Verdadero");
    EXPECT_EQ(Format(0, "On/Off"), "Desactivado");
    const QDateTime dt(QDate(2024, 12, 31), QTime(14, 5, 9));
    EXPECT_EQ(Format(dt, "General Date"), "31/12/2024 14:05:09");
    EXPECT_EQ(Format(dt, "Short Date"), "31/12/2024");
    EXPECT_EQ(Format(dt, "Long Date"), "martes, 31 de diciembre de 2024");
    EXPECT_EQ(Format(dt, "Medium Date"), "31-dic-24");
    EXPECT_EQ(Format(dt, "Long Time"), "14:05:09");
    EXPECT_EQ(Format(dt, "Short Time"), "14:05");
    EXPECT_EQ(Format(dt, "Medium Time"), "02:05 p.m.");
    EXPECT_EQ(Format(dt, "short date"), "31/12/2024");
}

TEST(Format, DateMasks)
{
    const QDateTime dt(QDate(2024, 3, 5), QTime(8, 7, 6));
    struct Case { const char* mask; const char* expected; };
    const Case cases[] = {
        {"dd/mm/yyyy", "05/03/2024"},
        {"d/m/yy", "5/3/24"},
        {"mm/yyyy", "03/2024"},
        {"hhmmss", "080706"},
        {"yyyymmdd", "20240305"},
        {"dd", "05"},
        {"mmmm", "marzo"},
        {"mmm", "mar"},
        {"hh:mm:ss", "08:07:06"},
        {"h:n:s", "8:7:6"},
        {"yyyy", "2024"},
        {"ddd", "mar"},
        {"dddd", "martes"},
        {"DD/MM/YY", "05/03/24"},
        {"HH:MM", "08:07"},
        {"yyyy-MM-dd", "2024-03-05"},
        {"dd/mm/yy hh:mm", "05/03/24 08:07"},
        {"dd/mm/yyyy hh:mm:ss", "05/03/2024 08:07:06"},
        {"mmmm \\de yyyy", "marzo de 2024"},
        {"mmmm \"de\" yyyy", "marzo de 2024"},
        {"q", "1"},
        {"y", "65"},
        {"w", "3"},
        {"ww", "10"},
        {"hh:mm AM/PM", "08:07 AM"},
        {"h:mm a/p", "8:07 a"},
        {"ddddd", "05/03/2024"},
        {"ttttt", "08:07:06"},
        {"c", "05/03/2024 08:07:06"},
        {"mm:ss", "03:06"},                  // "mm" is the month unless it follows an hour
        {"yyyymmdd_hhnnss", "20240305_080706"},
        {"DD/MM/YYYY", "05/03/2024"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(dt, c.mask), c.expected) << c.mask;
    EXPECT_EQ(Format(QDateTime(QDate(2024, 3, 5), QTime(20, 0)), "hh AM/PM"), "08 PM");
    EXPECT_EQ(Format(QDateTime(QDate(2024, 3, 5), QTime(0, 30)), "h:nn am/pm"), "12:30 am");
    EXPECT_EQ(Format(QDate(2024, 1, 1), "dd/mm/yyyy"), "01/01/2024");
}

TEST(Format, DatesFromNumbersAndTexts)
{
    EXPECT_EQ(Format(45000, "dd/mm/yyyy"), "15/03/2023");
    EXPECT_EQ(Format(45000.75, "dd/mm/yyyy hh:mm"), "15/03/2023 18:00");
    EXPECT_EQ(Format("31/12/2024", "yyyymmdd"), "20241231");
    EXPECT_EQ(Format("2024-12-31", "dd/mm/yyyy"), "31/12/2024");
    EXPECT_EQ(Format("no es fecha", "dd/mm/yyyy"), "no es fecha");
    EXPECT_EQ(Format(QDate(2024, 12, 31), "0"), "45657");
    EXPECT_EQ(Format(QDateTime(QDate(2024, 12, 31), QTime(0, 0))), "31/12/2024");
    EXPECT_EQ(Format(QDateTime(QDate(1899, 12, 30), QTime(10, 0))), "10:00:00");
}

TEST(Format, TextMasks)
{
    struct Case { const char* v; const char* mask; const char* expected; };
    const Case cases[] = {
        {"ab", "@@@@", "  ab"},
        {"ab", "!@@@@", "ab  "},
        {"ab", "&&&&", "ab"},
        {"abcdef", "@@@", "abcdef"},
        {"abcdef", "@@-@", "abcde-f"},
        {"1234", "@@-@@", "12-34"},
        {"Hola", ">", "HOLA"},
        {"Hola", "<", "hola"},
        {"Hola", ">@@@@@@", "  HOLA"},
        {"", "@;\"vacío\"", "vacío"},
        {"x", "\"[\"@\"]\"", "[x]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(QString::fromUtf8(c.v), QString::fromUtf8(c.mask)), QString::fromUtf8(c.expected))
            << c.v << " / " << c.mask;
}

TEST(Format, NullEmptyAndPlainValues)
{
    EXPECT_EQ(Format(Null()), "");
    EXPECT_EQ(Format(QVariant(QMetaType::fromType<QString>()), "0.00"), "");
    EXPECT_EQ(Format(QVariant(), "0.00"), "");
    EXPECT_EQ(Format(1234.5), "1234,5");
    EXPECT_EQ(Format("texto"), "texto");
    EXPECT_EQ(Format(true), "Verdadero");
    EXPECT_VB_ERROR(Format(1, "0", 8), 5);
}

TEST(Format, FollowsTheRegionalSettings)
{
    RegionalScope us(RegionalSettings::enUS());
    EXPECT_EQ(Format(1234.5, "#,##0.00"), "1,234.50");
    EXPECT_EQ(Format(QDate(2024, 3, 5), "Short Date"), "3/5/2024");
    EXPECT_EQ(Format(QDate(2024, 3, 5), "mmmm"), "March");
    EXPECT_EQ(Format(-1234.5, "Currency"), "($1,234.50)");
}
