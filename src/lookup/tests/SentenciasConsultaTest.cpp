#include "lookup/SentenciasConsulta.h"

#include <gtest/gtest.h>

using namespace lookup;

namespace {

MascaraConsulta mascara(const QString& tabla, const QString& columnas, const QString& criterio = {})
{
    MascaraConsulta m;
    m.Tabla = tabla;
    m.Columnas = columnas;
    m.Criterio = criterio;
    return m;
}

} // namespace

TEST(LookupStatements, ConditionAndRowLimit)
{
    EXPECT_EQ(EnvolverCondicion("TITULO = 0"), " (TITULO = 0) ");
    EXPECT_EQ(EnvolverCondicion("(A=1) OR (B=2)"), "(A=1) OR (B=2)");
    EXPECT_EQ(EnvolverCondicion(" A"), " A");
    EXPECT_EQ(EnvolverCondicion(""), "");
    EXPECT_EQ(EnvolverCondicion(" (A=1)"), " ( (A=1)) ");

    struct {
        const char* valor;
        int n;
    } limites[] = {{"250", 250}, {" 250 filas", 250}, {"abc", 1000}, {"0", 1000}, {" ", 1000},
                   {"2.5", 2},   {"3.5", 4},           {"-5", 1000},  {"99999999999", 1000}};
    for (const auto& c : limites)
        EXPECT_EQ(LimiteFilas(c.valor), c.n) << c.valor;
}

TEST(LookupStatements, AFinishedStatementTakesTheCallersCondition)
{
    struct Caso {
        const char* sql;
        const char* where; // as step 1 left it
        const char* sentencia;
        const char* whereDespues;
    } casos[] = {
        {"SELECT CODIGO FROM X", " (A=1) ", "SELECT CODIGO FROM X WHERE  (A=1) ", " WHERE  (A=1) "},
        {"SELECT CODIGO FROM X", " WHERE A=1", "SELECT CODIGO FROM X WHERE A=1", " WHERE A=1"},
        {"SELECT CODIGO FROM X", "  ", "SELECT CODIGO FROM X", "  "},
        {"select * from v_ma_articulos a join V_MA_ARTICULOS b", "",
         "select * from VT_MA_ARTICULOS a join VT_MA_ARTICULOS b", ""},
        {"V_SELECTOS", "", "V_SELECTOS", ""},
    };
    for (const Caso& c : casos) {
        QString where = c.where;
        EXPECT_TRUE(EsSentenciaTerminada(c.sql));
        EXPECT_EQ(SentenciaTerminada(c.sql, where), c.sentencia) << c.sql;
        EXPECT_EQ(where, c.whereDespues);
    }
    EXPECT_FALSE(EsSentenciaTerminada("MA_CUENTAS"));
}

TEST(LookupStatements, ADefinitionRecordGivesTopColumnsConditionAndOrder)
{
    struct Caso {
        MascaraConsulta m;
        int top;
        const char* campo;
        const char* where;
        const char* sentencia;
        const char* campoDespues;
    } casos[] = {
        {mascara("MA_CUENTAS", "CODIGO|DESCRIPCION"), 1000, "", "",
         "SELECT TOP 1000 CODIGO,DESCRIPCION FROM MA_CUENTAS  with(nolock)  ORDER BY CODIGO", "CODIGO"},
        {mascara("MA_CUENTAS", "CODIGO|DESCRIPCION"), 1000, "", " (TITULO = 0) ",
         "SELECT TOP 1000 CODIGO,DESCRIPCION FROM MA_CUENTAS  with(nolock)  WHERE  (TITULO = 0)  ORDER BY CODIGO",
         "CODIGO"},
        // The record's own condition wins over the caller's.
        {mascara("MA_CUENTAS", "CODIGO|DESCRIPCION", "BIENES = 1"), 250, "DESCRIPCION", " (TITULO = 0) ",
         "SELECT TOP 250 CODIGO,DESCRIPCION FROM MA_CUENTAS  with(nolock)  WHERE BIENES = 1 ORDER BY DESCRIPCION",
         "DESCRIPCION"},
        {mascara("VT_CLIENTES", "Codigo|Descripcion"), 1000, "", "",
         "SELECT TOP 1000 Codigo,Descripcion FROM VT_CLIENTES  with(nolock)  WHERE Dada_De_Baja = 0 ORDER BY Codigo",
         "Codigo"},
        {mascara("vt_proveedores", "Codigo|Descripcion"), 1000, "", " (X = 1) ",
         "SELECT TOP 1000 Codigo,Descripcion FROM vt_proveedores  with(nolock)  WHERE  (X = 1)  ORDER BY Codigo",
         "Codigo"},
        {mascara("V_MA_ARTICULOS", "IdArticulo|Descripcion"), 1000, "", "",
         "SELECT TOP 1000 IdArticulo,Descripcion FROM VT_MA_ARTICULOS  with(nolock)  WHERE SUSPENDIDO = 0 ORDER BY "
         "IdArticulo",
         "IdArticulo"},
        // Two leading separators leave no search column: no ordering, one blank before with(nolock).
        {mascara("T", "||A|B"), 1000, "", "", "SELECT TOP 1000 ,A,B FROM T with(nolock) ", ""},
        // A single column is enough when the caller names the search column.
        {mascara("T", "A"), 1000, "A", "", "SELECT TOP 1000 A FROM T  with(nolock)  ORDER BY A", "A"},
    };
    for (const Caso& c : casos) {
        QString campo = c.campo;
        const SentenciaMascara s = SentenciaDesdeMascara(c.m, c.top, campo, c.where);
        EXPECT_FALSE(s.faltaCampoBusqueda);
        EXPECT_EQ(s.sentencia, c.sentencia);
        EXPECT_EQ(campo, c.campoDespues);
    }
    for (const char* columnas : {"CODIGO", "", "|"}) {
        QString campo;
        EXPECT_TRUE(SentenciaDesdeMascara(mascara("T", columnas), 1000, campo, "").faltaCampoBusqueda) << columnas;
        EXPECT_EQ(campo, "");
    }
}

TEST(LookupStatements, BuiltInColumnsFromFixedListsOrTheTablesFields)
{
    struct Caso {
        const char* sql;
        QStringList campos;
        const char* campo;
        const char* where;
        const char* sentencia;
        const char* campoDespues;
    } casos[] = {
        {"V_TA_STATUS", {}, "", "",
         "SELECT TOP 1000 Descripcion,Tipo,CodigoEstado FROM V_TA_STATUS  ORDER BY CodigoEstado", "CodigoEstado"},
        {"v_ta_unidad", {}, "", " (X = 1) ",
         "SELECT TOP 1000 Descripcion,IdUnidad FROM v_ta_unidad WHERE   (X = 1)  ORDER BY IdUnidad", "IdUnidad"},
        {"V_TA_DEPOSITO", {}, "", "", "SELECT TOP 1000 Descripcion,Unidad,IdDeposito FROM V_TA_DEPOSITO  ORDER BY IdDeposito",
         "IdDeposito"},
        // Fields are listed from the last kept to the first, quoted; a descriptive field wins the search.
        {"X_PRECIOS", {"ID", "CODIGO", "DESCRIPCION", "PRECIO"}, "", "",
         "SELECT TOP 1000 [PRECIO],[DESCRIPCION],[CODIGO] FROM X_PRECIOS  ORDER BY [DESCRIPCION]", "DESCRIPCION"},
        {"v_mv_mutuales", {"ID", "NOMBRE"}, "", "", "SELECT TOP 1000 [NOMBRE],[ID] FROM v_mv_mutuales  ORDER BY [NOMBRE]",
         "NOMBRE"},
        {"V_MV_TROPA_STOCK", {"CODIGO", "ID"}, "", "",
         "SELECT TOP 1000 [ID],[CODIGO] FROM V_MV_TROPA_STOCK  ORDER BY [ID]", "ID"},
        {"T", {"FECHAHORA_GRABACION", "FECHA DESDE", "FECHAHORA_MODIFICACION", "x]y"}, "", "",
         "SELECT TOP 1000 [x]]y],[FECHA DESDE] FROM T  ORDER BY [FECHA DESDE]", "FECHA DESDE"},
        // No field kept: all columns, and the caller's search column stays.
        {"T", {"ID"}, "CODIGO", "", "SELECT TOP 1000  *  FROM T  ORDER BY CODIGO", "CODIGO"},
    };
    for (const Caso& c : casos) {
        const ColumnasIncorporadas cols = ElegirColumnasIncorporadas(c.sql, c.campos, c.campo);
        EXPECT_EQ(SentenciaIncorporada(c.sql, cols, 1000, c.where), c.sentencia) << c.sql;
        EXPECT_EQ(cols.campoBusqueda, c.campoDespues) << c.sql;
    }
    EXPECT_TRUE(TieneColumnasFijas("v_ta_status"));
    EXPECT_FALSE(TieneColumnasFijas(" V_TA_STATUS"));
}

TEST(LookupStatements, TheWindowsKeyIsTheWordAfterFrom)
{
    EXPECT_EQ(ClaveDeSentencia("SELECT TOP 1000 Codigo FROM VT_CLIENTES  with(nolock)  ORDER BY Codigo"), "VT_CLIENTES");
    EXPECT_EQ(ClaveDeSentencia("select codigo,descripcion from MA_CUENTAS"), "MA_CUENTAS");
    EXPECT_EQ(ClaveDeSentencia("SELECT CODIGO,NOMBRE FROM [MA_CASH-FLOW] "), "[MA_CASH-FLOW]");
    EXPECT_EQ(ClaveDeSentencia("SELECT 1"), "");
}

TEST(LookupStatements, NarrowingBindsTheTypedTextAndKeepsTheTail)
{
    struct Caso {
        const char* sql;
        const char* campo;
        const char* texto;
        bool usaLike;
        const char* sentencia;
        const char* valor;
    } casos[] = {
        {"SELECT NOMBRE FROM T ORDER BY NOMBRE ", "NOMBRE", "juan perez", true,
         "SELECT NOMBRE FROM T  where [NOMBRE] like ? ORDER BY NOMBRE ", "%juan%perez%"},
        {"SELECT NOMBRE FROM T ORDER BY NOMBRE ", "NOMBRE", "jua*", false,
         "SELECT NOMBRE FROM T  where [NOMBRE] like ? ORDER BY NOMBRE ", "jua%%"},
        {"SELECT A FROM T WHERE B = 1 ", "A", "x", false, "SELECT A FROM T WHERE B = 1  and [A] like ? ", "x%"},
        {"SELECT A, COUNT(*) FROM T GROUP BY A ORDER BY A ", "A", "x", false,
         "SELECT A, COUNT(*) FROM T  where [A] like ? GROUP BY A ORDER BY A ", "x%"},
        {"SELECT * FROM V_MA_ARTICULOS, STK_MA_ARTICULOS WHERE v_ma_articulos.ID = stk_ma_articulos.ID ",
         "Descripcion", "co", false,
         "SELECT * FROM V_MA_ARTICULOS, STK_MA_ARTICULOS WHERE v_ma_articulos.ID = stk_ma_articulos.ID  and "
         "v_ma_articulos.[Descripcion] like ? ",
         "co%"},
        // What is typed never reaches the text, whatever it holds.
        {"SELECT A FROM T ", "A", "x' OR '1'='1", false, "SELECT A FROM T  where [A] like ? ", "x' OR '1'='1%"},
    };
    for (const Caso& c : casos) {
        const Estrechamiento e = EstrecharSentencia(c.sql, c.sql, c.campo, c.texto, c.usaLike);
        EXPECT_EQ(e.sql, c.sentencia) << c.sql;
        EXPECT_EQ(e.valor.toString(), c.valor);
        EXPECT_EQ(e.sqlCuerpo, e.sql);
        EXPECT_EQ(ContarMarcadores(e.sql), 1);
    }
    // A second narrowing goes into the statement of the first, with " and ".
    const Estrechamiento uno = EstrecharSentencia("SELECT A,B FROM T ORDER BY A ", "SELECT A,B FROM T ORDER BY A ", "A", "x", false);
    const Estrechamiento dos = EstrecharSentencia(uno.sql, uno.sqlCuerpo, "B", "y", false);
    EXPECT_EQ(dos.sql, "SELECT A,B FROM T  where [A] like ?  and [B] like ? ORDER BY A ");
    EXPECT_EQ(ContarMarcadores(dos.sql), 2);
}

TEST(LookupStatements, OrderingByADateColumnAndTheTreeFilter)
{
    bool ordenada = false;
    EXPECT_EQ(OrdenarSentenciaPorFecha("SELECT * FROM T ", "FechaEmision", &ordenada), "SELECT * FROM T  order by [FechaEmision]");
    EXPECT_TRUE(ordenada);
    EXPECT_EQ(OrdenarSentenciaPorFecha("SELECT * FROM T ", "fechahorafinromaneo"),
              "SELECT * FROM T  order by [fechahorafinromaneo] desc ");
    EXPECT_EQ(OrdenarSentenciaPorFecha("SELECT * FROM T ORDER BY A", "Fecha", &ordenada), "SELECT * FROM T ORDER BY A");
    EXPECT_FALSE(ordenada);

    FiltroArbol f = FiltrarArbol("SELECT CODIGO, DESCRIPCION FROM TA_CCOSTO ORDER BY CODIGO", "log");
    EXPECT_EQ(f.sql, "SELECT CODIGO, DESCRIPCION FROM TA_CCOSTO  where Descripcion like ? ORDER BY CODIGO");
    EXPECT_EQ(f.valor.toString(), "%log%");
    f = FiltrarArbol("SELECT CODIGO, DESCRIPCION FROM TA_CCOSTO WHERE CODIGO <> ''", "a'b");
    EXPECT_EQ(f.sql, "SELECT CODIGO, DESCRIPCION FROM TA_CCOSTO WHERE CODIGO <> '' and Descripcion like ? ");
    EXPECT_EQ(f.valor.toString(), "%a'b%");
    EXPECT_EQ(ContarMarcadores("SELECT '?' , [a?], ? FROM T WHERE X = ?"), 2);
}

TEST(LookupStatements, ClausesAreTheOuterQuerysOwnWords)
{
    // A WHERE inside a derived table is not the outer query's, and ORDER BY may take any blanks.
    const FiltroArbol f = FiltrarArbol(
        "SELECT CODIGO, DESCRIPCION FROM (SELECT * FROM TA_CCOSTO WHERE NIVEL = 1) c ORDER  BY CODIGO", "x");
    EXPECT_EQ(f.sql, "SELECT CODIGO, DESCRIPCION FROM (SELECT * FROM TA_CCOSTO WHERE NIVEL = 1) c  where Descripcion "
                     "like ? ORDER  BY CODIGO");
    // Words inside a literal, or inside a longer name, are no clause.
    const Estrechamiento e = EstrecharSentencia("SELECT NOMBRE FROM T WHERE NOTA <> 'order by' ",
                                                "SELECT NOMBRE FROM T WHERE NOTA <> 'order by' ", "NOMBRE", "x", false);
    EXPECT_EQ(e.sql, "SELECT NOMBRE FROM T WHERE NOTA <> 'order by'  and [NOMBRE] like ? ");
    EXPECT_EQ(e.sqlCola, "");
    EXPECT_EQ(OrdenarSentenciaPorFecha("SELECT * FROM ORDERS ", "Fecha"), "SELECT * FROM ORDERS  order by [Fecha]");
    EXPECT_EQ(ClaveDeSentencia("SELECT desde_from, 'from x' FROM VT_CLIENTES WHERE 1=1"), "VT_CLIENTES");
    EXPECT_EQ(ContarMarcadores("SELECT * FROM T -- ?\nWHERE A = ?"), 1);
    // A caller's condition whose only "where" is text gets its WHERE.
    QString where = QStringLiteral("NOTA <> 'nowhere'");
    EXPECT_EQ(SentenciaTerminada("SELECT CODIGO FROM X", where), "SELECT CODIGO FROM X WHERE NOTA <> 'nowhere'");
    EXPECT_FALSE(TieneOrden("SELECT * FROM (SELECT TOP 5 * FROM T ORDER BY A) x"));
    EXPECT_TRUE(TieneOrden("SELECT * FROM T order\r\nby A"));
}
