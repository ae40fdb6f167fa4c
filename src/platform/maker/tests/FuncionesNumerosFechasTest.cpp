#include "platform/maker/Funciones.h"
#include "platform/vb/Regional.h"
#include "support/VbErrorNumber.h"

#include <QDate>
#include <gtest/gtest.h>

#include <limits>

using testsupport::vbErrorNumber;

using maker::Funciones;
using maker::gFunciones;

namespace {

vb::Currency raw(qint64 r)
{
    return vb::Currency::fromRaw(r);
}

// Puts the dialect back after each test.
class ConDialecto : public ::testing::Test {
protected:
    void TearDown() override { Funciones::EstablecerDialectoSQL(previo); }
    Funciones::DialectoSQL previo = Funciones::DialectoSQLActual();
};

} // namespace

TEST(TextoAMoneda, ReadsTheRegionalFormExactly)
{
    vb::RegionalScope ar(vb::RegionalSettings::esAR());
    struct { const char* text; qint64 raw; } cases[] = {
        {"", 0},
        {"   1", 10000},
        {"1.234,56", 12345600},
        {"1234,56", 12345600},
        {"1234.56", 12345600},          // "." is the decimal mark when there is no ","
        {"1.234.567", 12345670000},     // more than one "." can only be thousands
        {"-12,5", -125000},
        {"(12,5)", -125000},
        {"$ 1.234,50", 12345000},
        {"0,1", 1000},
        {"0,00005", 0},                 // halves to even
        {"0,00015", 2},
        {"0,000151", 2},
        {"2,00025", 20002},
        {"1,5E-03", 15},
        {"1E2", 1000000},
        {"922337203685477,5807", std::numeric_limits<qint64>::max()},
        {"-922337203685477,5808", std::numeric_limits<qint64>::min()},
        {"abc", 0},
        {"12abc", 0},
        {"1,2,3", 0},
        {"--1", 0},
        {",", 0},
        {"1..2", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gFunciones().TextoAMoneda(QString(c.text)), raw(c.raw)) << c.text;
    EXPECT_EQ(vbErrorNumber([] { gFunciones().TextoAMoneda(QString("922337203685477,5808")); }), 6);
    EXPECT_EQ(vbErrorNumber([] { gFunciones().TextoAMoneda(QString("1E20")); }), 6);
}

TEST(TextoAMoneda, FollowsTheRegionalSettingsInUse)
{
    vb::RegionalScope us(vb::RegionalSettings::enUS());
    EXPECT_EQ(gFunciones().TextoAMoneda(QString("1,234.56")), raw(12345600));
    EXPECT_EQ(gFunciones().TextoAMoneda(QString("0.5")), raw(5000));
}

TEST(TextoAMoneda, TakesNumbersHeldByAVariantDirectly)
{
    vb::RegionalScope ar(vb::RegionalSettings::esAR());
    EXPECT_EQ(gFunciones().TextoAMoneda(QVariant()), raw(0));
    EXPECT_EQ(gFunciones().TextoAMoneda(QVariant(QMetaType::fromType<double>())), raw(0));
    EXPECT_EQ(gFunciones().TextoAMoneda(QVariant(0.1)), raw(1000));
    EXPECT_EQ(gFunciones().TextoAMoneda(QVariant(1234.56)), raw(12345600));
    EXPECT_EQ(gFunciones().TextoAMoneda(QVariant(qlonglong(5))), raw(50000));
    EXPECT_EQ(gFunciones().TextoAMoneda(QVariant(true)), raw(-10000));
    EXPECT_EQ(gFunciones().TextoAMoneda(raw(123456).toVariant()), raw(123456));
    EXPECT_EQ(gFunciones().TextoAMoneda(QVariant(QString("1,5"))), raw(15000));
    EXPECT_EQ(gFunciones().TextoAMoneda(QVariant(QDate(2024, 1, 1))), raw(0));
}

TEST(TextoAEntero, RoundsHalvesToEvenWithinLong)
{
    vb::RegionalScope ar(vb::RegionalSettings::esAR());
    struct { const char* text; qint32 value; } cases[] = {
        {"", 0}, {"  12 ", 12}, {"2,5", 2}, {"3,5", 4}, {"2,50001", 3}, {"-2,5", -2},
        {"x", 0}, {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<qint32>::min()},
        {"1.000", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gFunciones().TextoAEntero(QString(c.text)), c.value) << c.text;
    EXPECT_EQ(vbErrorNumber([] { gFunciones().TextoAEntero(QString("2147483648")); }), 6);
    EXPECT_EQ(gFunciones().TextoAEntero(QVariant(2.5)), 2);
    EXPECT_EQ(gFunciones().TextoAEntero(QVariant(7)), 7);
    EXPECT_EQ(gFunciones().TextoAEntero(raw(35000).toVariant()), 4);
    EXPECT_EQ(gFunciones().TextoAEntero(QVariant(QMetaType::fromType<int>())), 0);
    EXPECT_EQ(vbErrorNumber([] { gFunciones().TextoAEntero(QVariant(1e12)); }), 6);
}

TEST(FechaFormula, WritesTheFormulaLanguagesDate)
{
    vb::RegionalScope ar(vb::RegionalSettings::esAR());
    EXPECT_EQ(gFunciones().FechaFormula(QString("31/12/2024")), "Date(2024,12,31)");
    EXPECT_EQ(gFunciones().FechaFormula(QString("01/02/2024")), "Date(2024,2,1)");
    EXPECT_EQ(gFunciones().FechaFormula(QDate(2023, 3, 5)), "Date(2023,3,5)");
    EXPECT_EQ(gFunciones().FechaFormula(QDateTime(QDate(2023, 3, 5), QTime(10, 0))), "Date(2023,3,5)");
    EXPECT_EQ(vbErrorNumber([] { gFunciones().FechaFormula(QString("31/02/2024")); }), 13);
    EXPECT_EQ(vbErrorNumber([] { gFunciones().FechaFormula(QString("")); }), 13);
    EXPECT_EQ(vbErrorNumber([] { gFunciones().FechaFormula(QVariant(QMetaType::fromType<QDate>())); }), 94);
}

TEST_F(ConDialecto, FechaSQLIsTheLiteralOfTheDatabaseInUse)
{
    vb::RegionalScope ar(vb::RegionalSettings::esAR());
    const QDateTime conHora(QDate(2024, 3, 5), QTime(9, 7, 2));
    struct { Funciones::DialectoSQL d; const char* fecha; const char* conHora; } cases[] = {
        {Funciones::DialectoSQL::SqlServer, "'20241231'", "'20240305 09:07:02'"},
        {Funciones::DialectoSQL::SQLite, "'2024-12-31'", "'2024-03-05 09:07:02'"},
        {Funciones::DialectoSQL::Oracle, "TO_DATE('31/12/2024','DD/MM/YYYY')",
         "TO_DATE('05/03/2024 09:07:02','DD/MM/YYYY HH24:MI:SS')"},
    };
    for (const auto& c : cases) {
        Funciones::EstablecerDialectoSQL(c.d);
        EXPECT_EQ(gFunciones().FechaSQL(QString("31/12/2024")), c.fecha);
        EXPECT_EQ(gFunciones().FechaSQL(QDate(2024, 12, 31)), c.fecha);
        EXPECT_EQ(gFunciones().FechaSQL(conHora), c.conHora);
    }
    // Another object of the class follows the same setting.
    Funciones::EstablecerDialectoSQL(Funciones::DialectoSQL::SqlServer);
    EXPECT_EQ(Funciones().FechaSQL(QString("01/01/2025")), "'20250101'");
    EXPECT_EQ(vbErrorNumber([] { gFunciones().FechaSQL(QString("1' OR '1'='1")); }), 13);
}
