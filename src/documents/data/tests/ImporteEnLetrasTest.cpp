#include "documents/data/ImporteEnLetras.h"

#include "platform/vb/Regional.h"
#include "platform/vb/VbError.h"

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

// Past twelve digits the amount is worded in billones, up to the largest amount the money type
// holds (922.337.203.685.477,5807); beyond it, error 6.
TEST(ImporteEnLetras, BillonesUpToTheLargestMoneyAmount)
{
    vb::RegionalScope regional(vb::RegionalSettings::esAR());
    const Caso casos[] = {
        {"1000000000000", "un billón con 00/100"},
        {"1000000000001", "un billón un con 00/100"},
        {"1 000 001 000 000", "un billón un millón con 00/100"},
        {"1500000000000", "un billón quinientos mil millones con 00/100"},
        {"2000000000000", "dos billones con 00/100"},
        {"2000002500000", "dos billones dos millones quinientos mil con 00/100"},
        {"21000000000000,10", "veintiun billones con 10/100"},
        {"100000000000000", "cien billones con 00/100"},
        {"922337203685477,58",
         "novecientos veintidos billones trescientos treinta y siete mil doscientos tres millones seiscientos "
         "ochenta y cinco mil cuatrocientos setenta y siete con 58/100"},
        {"922337203685477,5807",
         "novecientos veintidos billones trescientos treinta y siete mil doscientos tres millones seiscientos "
         "ochenta y cinco mil cuatrocientos setenta y siete con 58/100"},
        {"-922337203685477,58",
         "menos novecientos veintidos billones trescientos treinta y siete mil doscientos tres millones "
         "seiscientos ochenta y cinco mil cuatrocientos setenta y siete con 58/100"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.importe);
        EXPECT_EQ(ImporteEnLetras(QString::fromUtf8(c.importe)), QString::fromUtf8(c.esperado));
    }
    for (const char* fuera : {"922337203685478", "922337203685477,59", "1000000000000000", "-922337203685478",
                              "99999999999999999999"}) {
        SCOPED_TRACE(fuera);
        try {
            ImporteEnLetras(QString::fromUtf8(fuera));
            ADD_FAILURE() << "no error";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.Number, 6);
        }
    }
    EXPECT_THROW(docdata::NumeroEnLetras(QStringLiteral("922337203685478")), vb::VbError);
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
