#include "platform/report/RequestParts.h"
#include "platform/report/SelectionFormula.h"
#include "platform/report/ValueFormat.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace report;

TEST(FormulaAssignment, ReadsTheFormsTheDialogsWrite)
{
    struct C { const char* text; const char* name; QVariant value; };
    for (const C& c : {C{"empresa = 'Empresa Demo S.A.'", "empresa", "Empresa Demo S.A."},
                       C{"empresa='D'Amico S.A.'", "empresa", "D'Amico S.A."},
                       C{"Localidad= 'San Martín'", "Localidad", "San Martín"},
                       C{"Condicion IVA= 'IVA:Responsable Inscripto'", "Condicion IVA", "IVA:Responsable Inscripto"},
                       C{"Telefono= 'Telefono:4444-5555'", "Telefono", "Telefono:4444-5555"},
                       C{"tituloparametro= ''", "tituloparametro", ""},
                       C{"NCapitulo = 12", "NCapitulo", qlonglong(12)},
                       C{"tasa = 1.5", "tasa", 1.5},
                       C{"titulo = \"con comillas\"", "titulo", "con comillas"},
                       C{"1", "", qlonglong(1)},
                       C{"''", "", ""}}) {
        const auto a = parseFormulaAssignment(QString::fromUtf8(c.text));
        ASSERT_TRUE(a) << c.text;
        EXPECT_EQ(a->name, QString::fromUtf8(c.name)) << c.text;
        EXPECT_EQ(a->value, c.value) << c.text;
    }
    EXPECT_FALSE(parseFormulaAssignment("   "));
}

TEST(SortField, SignsAndFields)
{
    const auto a = parseSortField("+{MA_INDAJUSTE.Anio}");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->table, "MA_INDAJUSTE");
    EXPECT_EQ(a->column, "Anio");
    EXPECT_FALSE(a->descending);
    const auto d = parseSortField(" -{MV_ASIENTOS.NUMERO ASIENTO}");
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->descending);
    EXPECT_EQ(d->column, "NUMERO ASIENTO");
    EXPECT_FALSE(parseSortField(""));
    EXPECT_THROW(parseSortField("+MA_INDAJUSTE.Anio"), FormulaSyntaxError);
    EXPECT_THROW(parseSortField("+{Anio}"), FormulaSyntaxError);
}

TEST(ParameterField, NameValueFlag)
{
    const auto p = parseParameterField("@FECHAD;01/01/2024;TRUE");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name, "@FECHAD");
    EXPECT_EQ(p->value, "01/01/2024");
    EXPECT_TRUE(p->flag);
    const auto w = parseParameterField("@WHERE; AND ( CODIGO>='1;2' );TRUE");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->value, " AND ( CODIGO>='1;2' )");
    const auto e = parseParameterField("@WHERE;;TRUE");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->value, "");
    EXPECT_FALSE(parseParameterField("@X;1;FALSE")->flag);
}

TEST(ConnectString, ParsedMaskedAndCut)
{
    const ConnectInfo c = parseConnectString("DSN=CONTA; UID=JUAN; PWD=P");
    EXPECT_EQ(c.dsn, "CONTA");
    EXPECT_EQ(c.user, "JUAN");
    EXPECT_EQ(c.password, "P");
    EXPECT_EQ(parseConnectString("DSN=X;UID=u;PWD={a;b}").password, "a;b");
    EXPECT_EQ(maskConnectString("DSN=CONTA; UID=JUAN; PWD=secreto"), "DSN=CONTA; UID=JUAN; PWD=***");
    EXPECT_EQ(maskConnectString("dsn=a;pwd={x;y};uid=b"), "dsn=a;pwd=***;uid=b");
    const LogOnValues v = cutLogOnValues("DSN=CONTA; UID=JUAN; PWD=P");
    EXPECT_EQ(v.dataSource, "CONTA");
    EXPECT_EQ(v.user, "JUAN");
    EXPECT_EQ(v.password, "P");
    EXPECT_EQ(cutLogOnValues("DSN=CONTA; uid=ana maria; pwd=a=b").user, "ana maria");
    EXPECT_EQ(cutLogOnValues("DSN=CONTA; uid=ana maria; pwd=a=b").password, "a=b");
}

TEST(ValueFormat, RegionalNumbersDatesAndExactSums)
{
    EXPECT_EQ(formatNumber(1234567.891, "#,##0.00"), "1.234.567,89");
    EXPECT_EQ(formatNumber(-0.004, "#,##0.00"), "0,00");   // no "-0,00"
    EXPECT_EQ(formatNumber(0.015, "0.00"), "0,02");
    EXPECT_EQ(formatNumber(2.5, "0"), "3");
    EXPECT_EQ(formatNumber(1.23456, "0.0000"), "1,2346");
    EXPECT_EQ(formatNumber(1.5, ""), "1,5");
    EXPECT_EQ(formatValue(QVariant(QString("2024-01-31")), "dd/mm/yyyy"), "31/01/2024");
    EXPECT_EQ(formatValue(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), "dd/mm/yyyy hh:mm:ss"), "05/03/2024 14:07:09");
    EXPECT_EQ(formatValue(QDate(2024, 3, 5), "mm/yyyy"), "03/2024");
    EXPECT_EQ(formatValue(QVariant(QString("1234.5")), "#,##0.00"), "1.234,50");
    EXPECT_EQ(formatValue(QVariant(), "#,##0.00"), "");
    Amount sum;
    for (int i = 0; i < 10; ++i)
        sum += Amount::fromVariant(0.1);
    EXPECT_EQ(sum.units, 10000);
    EXPECT_EQ(Amount::fromVariant(QString("12345678901.2345")).units, 123456789012345LL);
    EXPECT_EQ(formatAmount(Amount::fromVariant(QString("-1234.5")), "#,##0.00"), "-1.234,50");
}

// A figure is rounded once, to the decimals the mask writes, halves away from zero, as VB's Format
// rounds and as the balance sheet's money prints on the server: a money value (a text of four
// decimals, as the driver gives a MONEY column, or an exact sum) and a Double alike.
TEST(ValueFormat, HalvesRoundAwayFromZero)
{
    struct Case {
        QVariant value;
        const char* mask;
        const char* text;
    };
    const Case cases[] = {
        {1.345, "#,##0.00", "1,35"},
        {-1.345, "#,##0.00", "-1,35"},
        {QString("2.6750"), "#,##0.00", "2,68"},     // money
        {QString("-1.3450"), "#,##0.00", "-1,35"},
        {2.675, "#,##0.00", "2,68"},                 // the double just below 2,675
        {0.125, "#,##0.00", "0,13"},
        {18.105, "#,##0.00", "18,11"},
        {18.105 - 19.45, "#,##0.00", "-1,35"},       // -1,34499999999999886 in floating point
        {-0.005, "#,##0.00", "-0,01"},
        {2.5, "0", "3"},
        {-2.5, "#,##0", "-3"},
        {0.03125, "0.0000", "0,0313"},               // an exact binary half at the fourth decimal
        {1.34499, "#,##0.00", "1,34"},               // rounded once, not through 1,3450
        {1.35499, "#,##0.00", "1,35"},
        {1234567.895, "#,##0.00", "1.234.567,90"},
        {QString("-0.0049"), "#,##0.00", "0,00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatValue(c.value, c.mask), c.text) << c.mask << " " << c.value.toString().toStdString();
    EXPECT_EQ(formatAmount(Amount{26750}, "#,##0.00"), "2,68");
    EXPECT_EQ(formatAmount(Amount{-13450}, "#,##0.00"), "-1,35");
    EXPECT_EQ(formatAmount(Amount{13449}, "#,##0.00"), "1,34");
    EXPECT_EQ(formatAmount(Amount{5}, "0.000"), "0,001");
}

// "#" decimals are written only when they are not zeros: whole quantities without decimals.
TEST(ValueFormat, OptionalDecimalsLeaveWholeQuantitiesWhole)
{
    struct Case {
        QVariant value;
        const char* mask;
        const char* text;
    };
    const Case cases[] = {
        {3.0, "#,##0.##", "3"},
        {1234.0, "#,##0.##", "1.234"},
        {2.5, "#,##0.##", "2,5"},
        {0.25, "#,##0.##", "0,25"},
        {0.125, "#,##0.##", "0,13"},     // halves away from zero, as the fixed decimals round
        {-4.0, "#,##0.##", "-4"},
        {QString("12.0000"), "#,##0.##", "12"},  // a DECIMAL column as the driver gives it
        {1.5, "0.0#", "1,5"},            // "0" decimals stay, "#" ones go
        {1.0, "0.0#", "1,0"},
        {1.25, "0.0#", "1,25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatValue(c.value, c.mask), c.text) << c.mask << " " << c.value.toString().toStdString();
    EXPECT_EQ(formatAmount(Amount::fromVariant(QString("8.0000")), "#,##0.##"), "8");
}
