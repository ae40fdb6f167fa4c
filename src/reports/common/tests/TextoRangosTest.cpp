#include "reports/common/TextoRangos.h"

#include <gtest/gtest.h>

using namespace reports;

TEST(TextoRangos, EachRangeInTheWordsOfTheHeader)
{
    struct Caso {
        const char* desde;
        const char* hasta;
        Genero genero;
        const char* texto;
    };
    const Caso casos[] = {
        {"1", "3999999999", Genero::Femenino, "Cuentas: 1 a 3999999999"},
        {" 1 ", "", Genero::Femenino, "Cuentas: desde 1"},
        {"", "39", Genero::Femenino, "Cuentas: hasta 39"},
        {"", "  ", Genero::Femenino, "Cuentas: todas"},
        {"", "", Genero::Masculino, "Cuentas: todos"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DescribirRango("Cuentas", c.desde, c.hasta, c.genero), QString::fromUtf8(c.texto));
    EXPECT_EQ(DescribirValor("Estructura", " 001 - Flujo "), "Estructura: 001 - Flujo");
    EXPECT_EQ(DescribirValor("Centros de costo", "", Genero::Masculino), "Centros de costo: todos");
}

TEST(TextoRangos, PartsJoinedAndCarriedByTheFormula)
{
    const QString texto = UnirRangos({"Cuentas: 1 a 39", "", "Fechas: 01/01/2025 a 31/12/2025", " ", "Excluye proformas"});
    EXPECT_EQ(texto, QString::fromUtf8("Cuentas: 1 a 39 — Fechas: 01/01/2025 a 31/12/2025 — Excluye proformas"));
    EXPECT_EQ(UnirRangos({}), "");
    // A quote stays text: the runner reads up to the last one. A line break would end the line.
    EXPECT_EQ(FormulaRangos("Estructura: 1 - D'Amico\nHnos."), "rangos = 'Estructura: 1 - D'Amico Hnos.'");
}
