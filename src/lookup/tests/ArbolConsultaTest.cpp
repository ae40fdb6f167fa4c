#include "lookup/ArbolConsulta.h"

#include "platform/vb/VbError.h"

#include <gtest/gtest.h>

using namespace lookup;

namespace {

QStringList padres(const QList<NodoArbol>& nodos)
{
    QStringList r;
    for (const NodoArbol& n : nodos)
        r << n.clave + "<" + n.padre;
    return r;
}

QVariant nulo() { return QVariant(QMetaType::fromType<QString>()); }

} // namespace

TEST(TreeBuilders, AutomaticTreeHangsEachCodeUnderItsLongestPrefix)
{
    struct Caso {
        QList<QVariantList> filas;
        QStringList esperado;
    } casos[] = {
        {{{"1", "Activo"}, {"10", "Caja"}, {"2", "Pasivo"}}, {"A1<A", "A10<A1", "A2<A"}},
        {{{"01", "Bebidas"}, {"0101", "Gaseosas"}, {"0102", "Aguas"}, {"02", "Almacen"}, {"0201", "Harinas"}},
         {"A01<A", "A0101<A01", "A0102<A01", "A02<A", "A0201<A02"}},
        // Prefixes are compared ignoring case and need not be one level up.
        {{{"ab", "x"}, {"ABCDE", "y"}, {"abc", "z"}}, {"Aab<A", "AABCDE<Aab", "Aabc<Aab"}},
        // A child listed before its parent only finds what was placed before it.
        {{{"0101", "Gaseosas"}, {"01", "Bebidas"}}, {"A0101<A", "A01<A"}},
        // Whole numbers are codes too.
        {{{1, "Uno"}, {11, "Once"}}, {"A1<A", "A11<A1"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(padres(ArmarArbolAutomatico(c.filas)), c.esperado);
    EXPECT_EQ(ArmarArbolAutomatico({{"1", "Activo"}}).at(0).texto, "1 - Activo");
    EXPECT_EQ(ArmarArbolAutomatico({{"1", nulo()}}).at(0).texto, "1 - ");
}

TEST(TreeBuilders, FamiliesTreeTakesTheParentColumn)
{
    const QList<QVariantList> filas = {{"01", "Bebidas", nulo()},
                                       {"0101", "Gaseosas", "01"},
                                       {"0102", "Aguas", "01"},
                                       {"02", "Almacen", nulo()},
                                       {"0201", "Harinas", "02"}};
    EXPECT_EQ(padres(ArmarArbolFamilias(filas)),
              (QStringList{"A01<A", "A0101<A01", "A0102<A01", "A02<A", "A0201<A02"}));
    EXPECT_TRUE(SentenciaFamilias().startsWith("SELECT     TOP 100 PERCENT IdFamilia, Descripcion, (SELECT     TOP 1"));
    EXPECT_TRUE(SentenciaFamilias().endsWith("FROM dbo.V_TA_FAMILIAS b Where IdFamilia<>'' ORDER BY IdFamilia"));
}

TEST(TreeBuilders, ANullCodeCannotMakeAKey)
{
    try {
        ArmarArbolAutomatico({{nulo(), "x"}});
        ADD_FAILURE();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 94);
    }
    EXPECT_EQ(CodigoDeClave("A0101"), "0101");
    EXPECT_EQ(CodigoDeClave("A"), "");
}

TEST(TreeBuilders, SearchMatchesTheCodeOrTheDescriptionPart)
{
    struct {
        const char* texto;
        const char* buscado;
        bool coincide;
    } casos[] = {
        {"0101 - Gaseosas", "01", true},   {"0101 - Gaseosas", "gas", true}, {"0101 - Gaseosas", "Aguas", false},
        {"Consulta...", "c", true},        {"Consulta...", "", true},        {"12 - Bs.As.-Norte", "bs", true},
        {"12 - Bs.As.-Norte", "Norte", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NodoCoincide(c.texto, c.buscado), c.coincide) << c.texto << " / " << c.buscado;
}
