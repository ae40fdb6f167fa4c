#include "documents/data/ImporteEnLetras.h"

#include "platform/vb/Regional.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using docdata::ImporteEnLetras;

struct Caso {
    const char* importe;
    const char* esperado;
};

TEST(ImporteEnLetras, AmountsWithoutCurrencyWord)
{
    vb::RegionalScope regional(vb::RegionalSettings::esAR());
    const Caso casos[] = {
        {"0", "cero con 00/100"},
        {"0,50", "cero con 50/100"},
        {"", "cero con 00/100"},
        {"abc", "cero con 00/100"},
        {"1", "un con 00/100"},
        {"10", "diez con 00/100"},
        {"11", "once con 00/100"},
        {"15", "quince con 00/100"},
        {"16", "dieciseis con 00/100"},
        {"20", "veinte con 00/100"},
        {"21", "veintiun con 00/100"},
        {"31", "treinta y un con 00/100"},
        {"99", "noventa y nueve con 00/100"},
        {"100", "cien con 00/100"},
        {"101", "ciento un con 00/100"},
        {"115", "ciento quince con 00/100"},
        {"200", "doscientos con 00/100"},
        {"1000", "un mil con 00/100"},
        {"1001", "un mil un con 00/100"},
        {"21000", "veintiun mil con 00/100"},
        {"100000", "cien mil con 00/100"},
        {"1000000", "un millón con 00/100"},
        {"1 500 000", "un millón quinientos mil con 00/100"},
        {"2 000 000", "dos millones con 00/100"},
        {"2 001 001", "dos millones un mil un con 00/100"},
        {"1 000 000 000", "un mil millones con 00/100"},
        {"1000500000", "un mil millones quinientos mil con 00/100"},
        {"1234,5", "un mil doscientos treinta y cuatro con 50/100"},
        {"1234,05", "un mil doscientos treinta y cuatro con 05/100"},
        {"1234,567", "un mil doscientos treinta y cuatro con 56/100"},
        {"1 234,50", "un mil doscientos treinta y cuatro con 50/100"},
        {"1234,00", "un mil doscientos treinta y cuatro"},
        {"1234,", "un mil doscientos treinta y cuatro"},
        {"1234", "un mil doscientos treinta y cuatro con 00/100"},
        {"-1234,50", "menos un mil doscientos treinta y cuatro con 50/100"},
        {"-0,50", "cero con 50/100"},
        {"999999999999",
         "novecientos noventa y nueve mil novecientos noventa y nueve millones novecientos noventa y nueve mil "
         "novecientos noventa y nueve con 00/100"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.importe);
        EXPECT_EQ(ImporteEnLetras(QString::fromUtf8(c.importe)), QString::fromUtf8(c.esperado));
    }
}

TEST(ImporteEnLetras, CurrencyWordGoesTrimmedBeforeTheCents)
{
    vb::RegionalScope regional(vb::RegionalSettings::esAR());
    EXPECT_EQ(ImporteEnLetras(QStringLiteral("1234,5"), 0, QStringLiteral("Pesos")),
              QStringLiteral("un mil doscientos treinta y cuatro Pesos con 50/100"));
    EXPECT_EQ(ImporteEnLetras(QStringLiteral("1234,5"), 0, QStringLiteral(" Pesos "), QStringLiteral("Centavos")),
              QStringLiteral("un mil doscientos treinta y cuatro Pesos con 50/100"));
    EXPECT_EQ(ImporteEnLetras(QStringLiteral("1234"), 0, QStringLiteral("Pesos")),
              QStringLiteral("un mil doscientos treinta y cuatro Pesos con 00/100"));
    EXPECT_EQ(ImporteEnLetras(QStringLiteral("250,5"), 0, QStringLiteral("Dolares")),
              QStringLiteral("doscientos cincuenta Dolares con 50/100"));
    // Present but empty: two blanks before the cents, none left at the end without them.
    EXPECT_EQ(ImporteEnLetras(QStringLiteral("3,10"), 0, QString()), QStringLiteral("tres  con 10/100"));
    EXPECT_EQ(ImporteEnLetras(QStringLiteral("3,00"), 0, QString()), QStringLiteral("tres"));
}

TEST(ImporteEnLetras, WidthPadsOrCutsBeforeTheZeroCentsAreAppended)
{
    vb::RegionalScope regional(vb::RegionalSettings::esAR());
    EXPECT_EQ(ImporteEnLetras(QStringLiteral("3,10"), 20), QStringLiteral("tres con 10/100     "));
    EXPECT_EQ(ImporteEnLetras(QStringLiteral("1234,5"), 6), QStringLiteral("un mil"));
    EXPECT_EQ(ImporteEnLetras(QStringLiteral("3"), 6), QStringLiteral("tres   con 00/100"));
}

TEST(ImporteEnLetras, DecimalSeparatorOfTheWorkstation)
{
    vb::RegionalScope regional(vb::RegionalSettings::enUS());
    EXPECT_EQ(ImporteEnLetras(QStringLiteral("1234.5")), QStringLiteral("un mil doscientos treinta y cuatro con 50/100"));
}

TEST(ImporteEnLetras, WordsOfWholeNumbers)
{
    vb::RegionalScope regional(vb::RegionalSettings::esAR());
    EXPECT_EQ(docdata::NumeroEnLetras(QStringLiteral("0")), QStringLiteral("cero"));
    EXPECT_EQ(docdata::NumeroEnLetras(QStringLiteral("-1")), QStringLiteral("menos un"));
    EXPECT_EQ(docdata::NumeroEnLetras(QStringLiteral("1.234")), QStringLiteral("un mil doscientos treinta y cuatro"));
    EXPECT_EQ(docdata::NumeroEnLetras(QStringLiteral("1999999")),
              QStringLiteral("un millón novecientos noventa y nueve mil novecientos noventa y nueve"));
}

TEST(ImporteEnLetras, ApostropheTest)
{
    EXPECT_TRUE(docdata::TieneApostrofe(QStringLiteral("D'Angelo")));
    EXPECT_FALSE(docdata::TieneApostrofe(QStringLiteral("Dangelo")));
    EXPECT_FALSE(docdata::TieneApostrofe(QString()));
}

} // namespace
