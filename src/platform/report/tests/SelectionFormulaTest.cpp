#include "platform/report/SelectionFormula.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

using namespace report;

namespace {

// Fields the dialogs write, as a report data source would expose them.
std::optional<QString> knownField(const QString& table, const QString& column)
{
    static const QStringList fields = {
        "MA_BIENES.CODIGO", "MA_BIENES.CUENTA_CONTABLE", "MA_BIENES.FECHA_COMPRA", "MA_BIENES.FECHA_BAJA",
        "MA_CUENTAS.CODIGO", "MV_ASIENTOS.CUENTA", "MV_ASIENTOS.FECHA", "MV_ASIENTOS.MES_OPERATIVO",
        "MV_ASIENTOS.NUMERO ASIENTO", "MA_CASH-DETALLE.CODIGO_CASH", "AUX_ANEXOA.USUARIO", "MA_INDAJUSTE.Anio",
        "V_MV_CPTE.TC", "V_MV_CPTE.IDCOMPROBANTE", "V_MV_CPTE.IDCOMPLEMENTO", "AUX_MV_CPTE.USUARIO",
        "VE_SALDOSCTAFH.fecha", "VE_SALDOSCTAFH.UnidadNegocio", "VE_SALDOSCTAFH.codigo",
    };
    for (const QString& f : fields) {
        const int dot = f.lastIndexOf('.');
        if (f.left(dot).compare(table, Qt::CaseInsensitive) == 0 && f.mid(dot + 1).compare(column, Qt::CaseInsensitive) == 0)
            return quoteIdentifier(f.left(dot)) + '.' + quoteIdentifier(f.mid(dot + 1));
    }
    return std::nullopt;
}

struct Case {
    const char* formula;
    const char* sql;
    QVariantList values;
};

class Translates : public ::testing::TestWithParam<Case> {};

TEST_P(Translates, ToBoundSql)
{
    const Case& c = GetParam();
    const SqlFragment f = translateSelection(QString::fromUtf8(c.formula), knownField);
    EXPECT_EQ(f.sql, QString::fromUtf8(c.sql)) << c.formula;
    EXPECT_EQ(f.values, c.values) << c.formula;
}

INSTANTIATE_TEST_SUITE_P(
    Constructs, Translates,
    ::testing::Values(
        Case{"{MA_INDAJUSTE.Anio}= 2024", "([MA_INDAJUSTE].[Anio] = ?)", {qlonglong(2024)}},
        Case{"{ma_indajuste.anio} <> 0", "([MA_INDAJUSTE].[Anio] <> ?)", {qlonglong(0)}},
        Case{"{MA_CUENTAS.CODIGO} < 'B' or {MA_CUENTAS.CODIGO} >= \"X\"",
             "(([MA_CUENTAS].[CODIGO] < ?) OR ([MA_CUENTAS].[CODIGO] >= ?))", {"B", "X"}},
        Case{"{MA_CUENTAS.CODIGO} > 'O''Brien' AND {MA_CUENTAS.CODIGO} <= 'Z'",
             "(([MA_CUENTAS].[CODIGO] > ?) AND ([MA_CUENTAS].[CODIGO] <= ?))", {"O'Brien", "Z"}},
        Case{"NOT ({MA_CUENTAS.CODIGO} = '1')", "(NOT ([MA_CUENTAS].[CODIGO] = ?))", {"1"}},
        Case{"not isnull({MA_BIENES.FECHA_BAJA})", "(NOT ([MA_BIENES].[FECHA_BAJA] IS NULL))", {}},
        Case{"{MV_ASIENTOS.FECHA} >= Date(2024,1,31) ", "([MV_ASIENTOS].[FECHA] >= ?)", {QDate(2024, 1, 31)}},
        Case{"{MV_ASIENTOS.FECHA} < DateTime(2024, 2, 1, 10, 30, 0)", "([MV_ASIENTOS].[FECHA] < ?)",
             {QDateTime(QDate(2024, 2, 1), QTime(10, 30))}},
        Case{"{MV_ASIENTOS.FECHA} = CDate('01/03/2024')", "([MV_ASIENTOS].[FECHA] = ?)", {QDate(2024, 3, 1)}},
        Case{"TrimLeft(TrimRight({MA_CUENTAS.CODIGO})) LIKE '11*'", "(LTRIM(RTRIM([MA_CUENTAS].[CODIGO])) LIKE ? ESCAPE '\\')", {"11%"}},
        Case{"{MA_CUENTAS.CODIGO} like '1?_5%'", "([MA_CUENTAS].[CODIGO] LIKE ? ESCAPE '\\')", {"1_\\_5\\%"}},
        Case{"{MA_CUENTAS.CODIGO} not like 'A*'", "([MA_CUENTAS].[CODIGO] NOT LIKE ? ESCAPE '\\')", {"A%"}},
        Case{"Trim({MA_CUENTAS.CODIGO}) = UpperCase('ab')", "(LTRIM(RTRIM([MA_CUENTAS].[CODIGO])) = UPPER(?))", {"ab"}},
        Case{"tonumber({ma_bienes.CODIGO}) >= 10.5", "(CAST([MA_BIENES].[CODIGO] AS FLOAT) >= ?)", {10.5}},
        Case{"{MA_BIENES.CODIGO} in [1, 2, -3]", "([MA_BIENES].[CODIGO] IN (?, ?, ?))", {qlonglong(1), qlonglong(2), qlonglong(-3)}},
        Case{"{MV_ASIENTOS.NUMERO ASIENTO} = 12", "([MV_ASIENTOS].[NUMERO ASIENTO] = ?)", {qlonglong(12)}},
        Case{"{MA_CASH-DETALLE.CODIGO_CASH} = 'C1'", "([MA_CASH-DETALLE].[CODIGO_CASH] = ?)", {"C1"}},
        Case{"({V_MV_CPTE.TC} = 'OT') and ({V_MV_CPTE.IDCOMPROBANTE} = '0001' )",
             "(([V_MV_CPTE].[TC] = ?) AND ([V_MV_CPTE].[IDCOMPROBANTE] = ?))", {"OT", "0001"}}));

// The formulas that the selection builder and the dialogs produce, with their exact blanks.
INSTANTIATE_TEST_SUITE_P(
    BuilderOutput, Translates,
    ::testing::Values(
        Case{"tonumber({ma_bienes.CODIGO}) >= 10  AND tonumber({ma_bienes.CODIGO}) <= 20  AND {ma_bienes.fecha_compra} >= Date(2024,03,01) ",
             "(((CAST([MA_BIENES].[CODIGO] AS FLOAT) >= ?) AND (CAST([MA_BIENES].[CODIGO] AS FLOAT) <= ?)) AND ([MA_BIENES].[FECHA_COMPRA] >= ?))",
             {qlonglong(10), qlonglong(20), QDate(2024, 3, 1)}},
        Case{"TrimLeft(TrimRight({MA_CUENTAS.CODIGO})) LIKE '11*'  AND TrimLeft(TrimRight({MA_CUENTAS.CODIGO})) <= '12' ",
             "((LTRIM(RTRIM([MA_CUENTAS].[CODIGO])) LIKE ? ESCAPE '\\') AND (LTRIM(RTRIM([MA_CUENTAS].[CODIGO])) <= ?))", {"11%", "12"}},
        Case{"{MV_ASIENTOS.CUENTA} <= '2999' ", "([MV_ASIENTOS].[CUENTA] <= ?)", {"2999"}},
        Case{"{MV_ASIENTOS.FECHA} >= Date(2024,01,01)  AND {MV_ASIENTOS.FECHA} <= Date(2024,01,31)  or {MV_ASIENTOS.MES_OPERATIVO} >= 3 ",
             "((([MV_ASIENTOS].[FECHA] >= ?) AND ([MV_ASIENTOS].[FECHA] <= ?)) OR ([MV_ASIENTOS].[MES_OPERATIVO] >= ?))",
             {QDate(2024, 1, 1), QDate(2024, 1, 31), qlonglong(3)}},
        Case{"{MA_BIENES.CODIGO} LIKE '1*'  and isnull({MA_BIENES.FECHA_BAJA})",
             "(([MA_BIENES].[CODIGO] LIKE ? ESCAPE '\\') AND ([MA_BIENES].[FECHA_BAJA] IS NULL))", {"1%"}},
        Case{"TrimLeft(TrimRight({Aux_AnexoA.USUARIO})) = 'PC1|juan'", "(LTRIM(RTRIM([AUX_ANEXOA].[USUARIO])) = ?)", {"PC1|juan"}},
        Case{"TRIMLEFT(TRIMRIGHT({AUX_ANEXOA.USUARIO}))='PC1|juan'", "(LTRIM(RTRIM([AUX_ANEXOA].[USUARIO])) = ?)", {"PC1|juan"}},
        Case{" {V_MV_CPTE.TC} = '  FC' AND {V_MV_CPTE.IDCOMPROBANTE} = '000100000001A' AND {V_MV_CPTE.IDCOMPLEMENTO} = 0 AND {Aux_MV_CPte.USUARIO} = 'PC1|juan'",
             "(((([V_MV_CPTE].[TC] = ?) AND ([V_MV_CPTE].[IDCOMPROBANTE] = ?)) AND ([V_MV_CPTE].[IDCOMPLEMENTO] = ?)) AND ([AUX_MV_CPTE].[USUARIO] = ?))",
             {"  FC", "000100000001A", qlonglong(0), "PC1|juan"}},
        Case{"{VE_SALDOSCTAFH.codigo} <= '2'  and  ({VE_SALDOSCTAFH.fecha}  >=Date(2024,01,01) AND {VE_SALDOSCTAFH.fecha}  <=Date(2024,12,31))  AND ( {VE_SALDOSCTAFH.UnidadNegocio}  = '   1' OR {VE_SALDOSCTAFH.UnidadNegocio}  = '   2')",
             "((([VE_SALDOSCTAFH].[codigo] <= ?) AND (([VE_SALDOSCTAFH].[fecha] >= ?) AND ([VE_SALDOSCTAFH].[fecha] <= ?))) AND (([VE_SALDOSCTAFH].[UnidadNegocio] = ?) OR ([VE_SALDOSCTAFH].[UnidadNegocio] = ?)))",
             {"2", QDate(2024, 1, 1), QDate(2024, 12, 31), "   1", "   2"}}));

TEST(SelectionFormula, EmptyFormulaGivesNoCondition)
{
    EXPECT_TRUE(translateSelection("", knownField).isEmpty());
    EXPECT_TRUE(translateSelection("   ", knownField).isEmpty());
}

struct Bad {
    const char* formula;
    int position;
    const char* fragment;
};

class Refuses : public ::testing::TestWithParam<Bad> {};

TEST_P(Refuses, WithPositionAndReason)
{
    const Bad& b = GetParam();
    try {
        translateSelection(QString::fromUtf8(b.formula), knownField);
        FAIL() << "accepted: " << b.formula;
    } catch (const FormulaSyntaxError& e) {
        EXPECT_EQ(e.position(), b.position) << b.formula << " -> " << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(b.fragment))) << e.message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, Refuses,
    ::testing::Values(
        Bad{"{MA_CUENTAS.CODIGO} = 'abc", 23, "comilla de cierre"},
        Bad{"{MA_CUENTAS.CODIGO = 'a'", 1, "llave de cierre"},
        Bad{"({MA_CUENTAS.CODIGO} = 'a'", 27, "\")\""},
        Bad{"{MA_CUENTAS.CODIGO} = 'a' AND", 30, "se esperaba un campo"},
        Bad{"{MA_CUENTAS.CODIGO} = 'a' 'b'", 27, "sobra"},
        Bad{"{MA_CUENTAS.CODIGO} == 'a'", 22, "se esperaba un campo"},
        Bad{"{MA_CUENTAS.CODIGO} = Date(2024,13,1)", 23, "fecha incorrecta"},
        // Past the range of a whole number: refused before any conversion.
        Bad{"{MA_CUENTAS.CODIGO} = Date(9999999999,0,0)", 28, "número entero"},
        Bad{"{MA_CUENTAS.CODIGO} = Date(2024,1,99999999999999999999)", 35, "número entero"},
        Bad{"{MA_CUENTAS.CODIGO} = DateTime(2024,1,1,-9999999999,0,0)", 41, "número entero"},
        Bad{"{MA_CUENTAS.CODIGO} = Soundex('a')", 23, "función desconocida"},
        Bad{"{MA_CUENTAS.CODIGO}", 1, "comparación"},
        Bad{"CODIGO = 'a'", 1, "llaves"},
        Bad{"{CODIGO} = 'a'", 1, "{tabla.columna}"},
        Bad{"{MA_CUENTAS.CODIGO} = 'a' ; drop table x", 27, "carácter inesperado"}));

TEST(SelectionFormula, ANestingNoPersonWritesIsRefusedNotFollowed)
{
    // Found by the fuzz target: thousands of open parentheses ran the parser out of stack.
    for (const QString& f : {QString(20000, '(') + "{MA_CUENTAS.CODIGO} = 'a'", QString("not ").repeated(20000) + "{MA_CUENTAS.CODIGO} = 'a'",
                             QString("TrimLeft(").repeated(5000) + "{MA_CUENTAS.CODIGO}"}) {
        try {
            translateSelection(f, knownField);
            ADD_FAILURE() << "accepted";
        } catch (const FormulaSyntaxError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("niveles"))) << e.message().toStdString();
        }
    }
    // A deep formula of a person still reads.
    EXPECT_FALSE(translateSelection(QString(30, '(') + "{MA_CUENTAS.CODIGO} = 'a'" + QString(30, ')'), knownField).isEmpty());
}

TEST(SelectionFormula, UnknownFieldIsNamed)
{
    try {
        translateSelection("{MA_CUENTAS.CODIGO} = '1' and {MA_CUENTAS.NO_EXISTE} = 2", knownField);
        FAIL();
    } catch (const UnknownFieldError& e) {
        EXPECT_EQ(e.field(), "MA_CUENTAS.NO_EXISTE");
        EXPECT_EQ(e.position(), 31);
    }
}

TEST(SelectionFormula, FormulaValuesAreBound)
{
    const auto lookup = [](const QString& name) -> std::optional<QVariant> {
        if (name.compare("anio", Qt::CaseInsensitive) == 0)
            return QVariant(2024);
        return std::nullopt;
    };
    const SqlFragment f = translateSelection("{MA_INDAJUSTE.Anio} = {@Anio}", knownField, lookup);
    EXPECT_EQ(f.sql, "([MA_INDAJUSTE].[Anio] = ?)");
    EXPECT_EQ(f.values, QVariantList{2024});
    EXPECT_THROW(translateSelection("{MA_INDAJUSTE.Anio} = {@otro}", knownField, lookup), UnknownFieldError);
}

TEST(SelectionFormula, TablesOfFormulaInOrder)
{
    EXPECT_EQ(tablesOfFormula("{MA_BIENES.CODIGO} = 1 and {ma_bienes.x} = 2 or {MA_CASH-DETALLE.CODIGO_CASH} = {@a}"),
              (QStringList{"MA_BIENES", "MA_CASH-DETALLE"}));
}

// The WHERE texts that a few dialogs pass as a stored-procedure parameter are read in SQL form and
// rebuilt with bound values, so that a code typed in a box cannot change the statement.
TEST(SqlCondition, RebuildsTheDialogsWhereTexts)
{
    const auto cols = [](const QString& table, const QString& column) -> std::optional<QString> {
        static const QStringList allowed = {"CODIGO", "TC", "ESCIERRE", "UNEGOCIO", "MA_CUENTAS.TIPOVISTA", "MV_ASIENTOSCCOSTO.CCOSTO"};
        const QString name = table.isEmpty() ? column : table + '.' + column;
        for (const QString& a : allowed)
            if (a.compare(name, Qt::CaseInsensitive) == 0)
                return name.toUpper();
        return std::nullopt;
    };
    const QString where =
        " AND ( CODIGO>='1'  AND CODIGO<='2' ) AND  ( TC='FC'  OR TC='ND' ) and NOT ( TC = 'FP' OR TC = 'NCFP') "
        "and  ( NOT MA_CUENTAS.TIPOVISTA IN ('CL','PR') OR MA_CUENTAS.TIPOVISTA IS NULL) and  (ESCIERRE=0 OR ESCIERRE IS NULL) ";
    // The text starts with the joining AND: the caller strips it (see QueryParameters); here the body.
    const SqlFragment f = translateSelection(where.mid(5), cols, {}, ConditionDialect::Sql);
    EXPECT_EQ(f.values, (QVariantList{"1", "2", "FC", "ND", "FP", "NCFP", "CL", "PR", qlonglong(0)}));
    EXPECT_FALSE(f.sql.contains('\''));
    EXPECT_TRUE(f.sql.contains("MA_CUENTAS.TIPOVISTA IS NULL"));
    EXPECT_THROW(translateSelection("CODIGO = '1' OR 1=1; DELETE FROM MA_CUENTAS", cols, {}, ConditionDialect::Sql),
                 FormulaSyntaxError);
    EXPECT_THROW(translateSelection("PASSWORD = 'x'", cols, {}, ConditionDialect::Sql), UnknownFieldError);
}

// The translated conditions select the same rows on the embedded database as the formula means.
TEST(SelectionFormula, SelectsTheRightRowsOnSqlite)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE MA_CUENTAS (CODIGO TEXT COLLATE NOCASE, FECHA DATETIME, BAJA DATETIME)"));
        ASSERT_TRUE(q.exec("INSERT INTO MA_CUENTAS VALUES ('  11 ', '2024-01-31', NULL), ('1_2', '2024-02-01', NULL),"
                           " ('112', '2024-01-15', '2024-06-01'), ('2', '2023-12-31', NULL), ('1%9', '2024-01-01', NULL)"));
        const auto cols = [](const QString& t, const QString& c) -> std::optional<QString> {
            if (t.compare("MA_CUENTAS", Qt::CaseInsensitive) == 0)
                return quoteIdentifier(t) + '.' + quoteIdentifier(c.toUpper());
            return std::nullopt;
        };
        const auto run = [&](const QString& formula) {
            const SqlFragment f = translateSelection(formula, cols);
            QSqlQuery s(db);
            s.prepare("SELECT CODIGO FROM MA_CUENTAS WHERE " + f.sql + " ORDER BY CODIGO");
            for (const QVariant& v : f.values)
                s.addBindValue(v.typeId() == QMetaType::QDate ? QVariant(v.toDate().toString(Qt::ISODate)) : v);
            EXPECT_TRUE(s.exec()) << formula.toStdString();
            QStringList out;
            while (s.next())
                out << s.value(0).toString();
            return out;
        };
        EXPECT_EQ(run("TrimLeft(TrimRight({MA_CUENTAS.CODIGO})) = '11'"), QStringList{"  11 "});
        EXPECT_EQ(run("{MA_CUENTAS.CODIGO} LIKE '1_*'"), QStringList{"1_2"});
        EXPECT_EQ(run("{MA_CUENTAS.CODIGO} LIKE '1?9'"), (QStringList{"1%9"}));
        EXPECT_EQ(run("{MA_CUENTAS.FECHA} <= Date(2024,1,31) and {MA_CUENTAS.FECHA} >= Date(2024,1,1) and isnull({MA_CUENTAS.BAJA})"),
                  (QStringList{"  11 ", "1%9"}));
        EXPECT_EQ(run("tonumber({MA_CUENTAS.CODIGO}) > 100"), QStringList{"112"});
        EXPECT_EQ(run("{MA_CUENTAS.CODIGO} = 'x'' or ''1''=''1'"), QStringList{});
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace
