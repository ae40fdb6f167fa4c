#include "platform/ado/TsqlTranslator.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace ado;

namespace {

// A few tables as the suite declares them.
class FakeColumns : public ColumnTypes {
public:
    FakeColumns()
    {
        add("MV_ASIENTOS", {{"FECHA", "DATETIME"}, {"CUENTA", "VARCHAR(20)"}, {"IMPORTE", "MONEY"},
                            {"DEBE-HABER", "CHAR(1)"}, {"PERIODO", "INT"}, {"TC", "VARCHAR(4)"},
                            {"DESCRIPCION", "VARCHAR(60)"}, {"ESRESUMEN", "BIT"}});
        add("MA_CUENTAS", {{"CODIGO", "VARCHAR(20)"}, {"DESCRIPCION", "VARCHAR(60)"}, {"NIVEL", "INT"}});
        add("MV_EJERCICIOS", {{"PERIODO", "INT"}, {"FECHA DESDE", "DATETIME"}, {"FECHA HASTA", "DATETIME"}});
        add("AUX_MV_CPTE", {{"ID", "INTEGER"}, {"USUARIO", "VARCHAR(50)"}, {"COLUMNA1", "VARCHAR(100)"},
                            {"FECHA", "DATETIME"}});
        add("TA_COTIZACION", {{"ID", "INTEGER"}, {"FECHA_HORA", "DATETIME"}, {"MONEDA", "VARCHAR(3)"}});
        add("V_TA_FAMILIAS", {{"IDFAMILIA", "VARCHAR(10)"}, {"DESCRIPCION", "VARCHAR(50)"}});
    }

    SqlType columnType(const QString& table, const QString& column) const override
    {
        return tables_.value(table.toUpper()).value(column.toUpper(), SqlType::Unknown);
    }
    SqlType columnTypeInAnyTable(const QString& column) const override
    {
        SqlType found = SqlType::Unknown;
        for (const auto& cols : tables_) {
            const auto it = cols.find(column.toUpper());
            if (it == cols.end())
                continue;
            if (found != SqlType::Unknown && found != *it)
                return SqlType::Unknown;
            found = *it;
        }
        return found;
    }

private:
    void add(const char* table, std::initializer_list<std::pair<const char*, const char*>> cols)
    {
        auto& t = tables_[QString::fromLatin1(table)];
        for (const auto& [name, type] : cols)
            t.insert(QString::fromLatin1(name), sqlTypeFromDeclaration(QString::fromLatin1(type)));
    }
    QHash<QString, QHash<QString, SqlType>> tables_;
};

struct Case {
    const char* rule;
    const char* input;
    const char* expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.rule; }

class TranslatorRules : public ::testing::TestWithParam<Case> {
protected:
    FakeColumns columns;
};

TEST_P(TranslatorRules, TranslatesStatement)
{
    const Case& c = GetParam();
    const TsqlTranslator translator(&columns);
    const SqlTranslation t = translator.translate(QString::fromUtf8(c.input));
    EXPECT_TRUE(t.understood);
    EXPECT_EQ(t.text().toStdString(), std::string(c.expected)) << c.input;
}

const Case kRules[] = {
    // TOP
    {"top_n", "SELECT TOP 1 * FROM MA_CUENTAS WHERE CODIGO = 'x'", "SELECT * FROM MA_CUENTAS WHERE CODIGO = 'x' LIMIT 1"},
    {"top_two_blanks", "SELECT TOP 1  * FROM MA_CUENTAS", "SELECT * FROM MA_CUENTAS LIMIT 1"},
    {"top_lower_case", "select top 1 * from AUX_ERR", "select * from AUX_ERR LIMIT 1"},
    {"top_zero", "SELECT TOP 0 * FROM AUX_MV_CPTEQR", "SELECT * FROM AUX_MV_CPTEQR LIMIT 0"},
    {"top_parenthesised", "SELECT TOP (5) CODIGO FROM MA_CUENTAS ORDER BY CODIGO",
     "SELECT CODIGO FROM MA_CUENTAS ORDER BY CODIGO LIMIT 5"},
    {"top_distinct", "SELECT DISTINCT TOP 3 CUENTA FROM MV_ASIENTOS", "SELECT DISTINCT CUENTA FROM MV_ASIENTOS LIMIT 3"},
    {"top_100_percent", "SELECT TOP 100 PERCENT IdFamilia FROM V_TA_FAMILIAS ORDER BY IdFamilia",
     "SELECT IdFamilia FROM V_TA_FAMILIAS ORDER BY IdFamilia"},
    {"top_in_subquery",
     "SELECT a.CODIGO, (SELECT TOP 1 b.IDFAMILIA FROM V_TA_FAMILIAS b WHERE b.IDFAMILIA < a.CODIGO ORDER BY b.IDFAMILIA DESC) AS [relative] FROM MA_CUENTAS a",
     "SELECT a.CODIGO, (SELECT b.IDFAMILIA FROM V_TA_FAMILIAS b WHERE b.IDFAMILIA < a.CODIGO ORDER BY b.IDFAMILIA DESC LIMIT 1) AS \"relative\" FROM MA_CUENTAS a"},
    {"top_in_insert_select", "INSERT INTO T (A) SELECT TOP 2 CODIGO FROM MA_CUENTAS",
     "INSERT INTO T (A) SELECT CODIGO FROM MA_CUENTAS LIMIT 2"},
    {"top_word_in_literal_untouched", "SELECT * FROM MA_CUENTAS WHERE DESCRIPCION = 'TOP 5'",
     "SELECT * FROM MA_CUENTAS WHERE DESCRIPCION = 'TOP 5'"},
    // Table hints
    {"nolock_joined", "SELECT * FROM MV_ASIENTOS WITH(NOLOCK) WHERE TC = 'FC'", "SELECT * FROM MV_ASIENTOS WHERE TC = 'FC'"},
    {"nolock_spaced", "SELECT * FROM TA_CUENTASIVA with ( nolock )  WHERE 1=1", "SELECT * FROM TA_CUENTASIVA  WHERE 1=1"},
    {"nolock_bare", "SELECT * FROM MA_CUENTAS (NOLOCK) WHERE CODIGO='1'", "SELECT * FROM MA_CUENTAS WHERE CODIGO='1'"},
    {"nolock_several_hints", "SELECT * FROM MA_CUENTAS WITH (NOLOCK, READUNCOMMITTED)", "SELECT * FROM MA_CUENTAS"},
    {"nolock_with_alias", "SELECT * FROM MV_ASIENTOS a with(nolock) INNER JOIN MA_CUENTAS b with(nolock) ON a.CUENTA = b.CODIGO",
     "SELECT * FROM MV_ASIENTOS a INNER JOIN MA_CUENTAS b ON a.CUENTA = b.CODIGO"},
    // Owner prefix
    {"dbo_table", "SELECT * FROM dbo.MA_CUENTAS", "SELECT * FROM MA_CUENTAS"},
    {"dbo_function", "SELECT * FROM TA_COTIZACION WHERE DBO.FN_SOLO_FECHA(FECHA_HORA) = '31/12/2024'",
     "SELECT * FROM TA_COTIZACION WHERE FN_SOLO_FECHA(FECHA_HORA) = '2024-12-31'"},
    {"dbo_bracketed", "SELECT * FROM [dbo].[MA_CASH-FLOW]", "SELECT * FROM \"MA_CASH-FLOW\""},
    // DELETE without FROM
    {"delete_where", "DELETE AUX_ANEXOA WHERE USUARIO = 'PC|juan'", "DELETE FROM AUX_ANEXOA WHERE USUARIO = 'PC|juan'"},
    {"delete_bare", "Delete MA_CASH_CONTROL", "Delete FROM MA_CASH_CONTROL"},
    {"delete_with_from", "DELETE FROM MA_CUENTAS WHERE CODIGO = '1'", "DELETE FROM MA_CUENTAS WHERE CODIGO = '1'"},
    {"truncate", "TRUNCATE TABLE AUX_ERR", "DELETE FROM AUX_ERR"},
    // Functions
    {"isnull", "SELECT ISNULL(IMPORTE, 0) FROM MV_ASIENTOS", "SELECT IFNULL(IMPORTE, 0) FROM MV_ASIENTOS"},
    {"len_ignores_trailing_blanks", "SELECT * FROM MA_CUENTAS WHERE Len(Codigo) <= 3",
     "SELECT * FROM MA_CUENTAS WHERE length(rtrim(Codigo)) <= 3"},
    {"len_nested", "SELECT Len(LTrim(RTrim(a.IdFamilia))) FROM V_TA_FAMILIAS a",
     "SELECT length(rtrim(LTrim(RTrim(a.IdFamilia)))) FROM V_TA_FAMILIAS a"},
    {"substring", "SELECT SUBSTRING(CUENTA,1,3) FROM MV_ASIENTOS", "SELECT substr(CUENTA,1,3) FROM MV_ASIENTOS"},
    {"charindex_registered", "SELECT CHARINDEX('-', CODIGO) FROM MA_CUENTAS", "SELECT CHARINDEX('-', CODIGO) FROM MA_CUENTAS"},
    {"month_year_day", "SELECT * FROM MV_ASIENTOS WHERE MONTH(FECHA) = 3 AND YEAR(FECHA) = 2024 AND DAY(FECHA)=1",
     "SELECT * FROM MV_ASIENTOS WHERE CAST(strftime('%m', FECHA) AS INTEGER) = 3 AND CAST(strftime('%Y', FECHA) AS INTEGER) = 2024 AND CAST(strftime('%d', FECHA) AS INTEGER)=1"},
    {"getdate_registered", "select getDate() as fecha", "select getDate() as fecha"},
    {"identity", "SELECT @@IDENTITY AS ID FROM AUX_MV_CPTE", "SELECT last_identity() AS ID FROM AUX_MV_CPTE"},
    {"scope_identity", "SELECT SCOPE_IDENTITY()", "SELECT last_identity()"},
    // CONVERT and CAST
    {"convert_date_103", "SELECT CONVERT(NVARCHAR, FECHA, 103) FROM MV_ASIENTOS",
     "SELECT substr(strftime('%d/%m/%Y', FECHA), 1, 30) FROM MV_ASIENTOS"},
    {"convert_varchar_10_103", "SELECT CONVERT(VARCHAR(10), FECHA, 103) AS F FROM MV_ASIENTOS",
     "SELECT substr(strftime('%d/%m/%Y', FECHA), 1, 10) AS F FROM MV_ASIENTOS"},
    {"convert_112", "SELECT CONVERT(CHAR(8), FECHA, 112) FROM MV_ASIENTOS",
     "SELECT printf('%!-8.8s', strftime('%Y%m%d', FECHA)) FROM MV_ASIENTOS"},
    {"convert_101", "SELECT CONVERT(VARCHAR(10), FECHA, 101) FROM MV_ASIENTOS",
     "SELECT substr(strftime('%m/%d/%Y', FECHA), 1, 10) FROM MV_ASIENTOS"},
    {"convert_int", "SELECT CONVERT(INT, CUENTA) FROM MV_ASIENTOS", "SELECT CAST(CUENTA AS INTEGER) FROM MV_ASIENTOS"},
    {"convert_money_text_two_decimals", "SELECT CONVERT(VARCHAR, IMPORTE) FROM MV_ASIENTOS",
     "SELECT substr(printf('%.2f', IMPORTE), 1, 30) FROM MV_ASIENTOS"},
    {"convert_to_money", "SELECT CONVERT(MONEY, '12.34567')", "SELECT round(CAST('12.34567' AS REAL), 4)"},
    {"convert_datetime_literal_103", "SELECT * FROM MV_ASIENTOS WHERE FECHA >= CONVERT(DATETIME, '01/02/2024', 103)",
     "SELECT * FROM MV_ASIENTOS WHERE FECHA >= '2024-02-01'"},
    {"convert_datetime_literal_112", "SELECT * FROM MV_ASIENTOS WHERE FECHA < CONVERT(DATETIME, '20240201 10:30', 112)",
     "SELECT * FROM MV_ASIENTOS WHERE FECHA < '2024-02-01 10:30:00'"},
    {"convert_date_column", "SELECT CONVERT(DATE, FECHA) FROM MV_ASIENTOS", "SELECT date(FECHA) FROM MV_ASIENTOS"},
    {"cast_varchar", "SELECT CAST(PERIODO AS VARCHAR(4)) FROM MV_ASIENTOS",
     "SELECT substr(CAST(PERIODO AS TEXT), 1, 4) FROM MV_ASIENTOS"},
    {"cast_datetime_literal", "SELECT CAST('31/12/2024' AS DATETIME)", "SELECT '2024-12-31'"},
    // + between texts
    {"plus_literals", "SELECT 'a' + 'b'", "SELECT 'a' || 'b'"},
    {"plus_text_columns", "SELECT CODIGO + ' - ' + DESCRIPCION FROM MA_CUENTAS",
     "SELECT CODIGO || ' - ' || DESCRIPCION FROM MA_CUENTAS"},
    {"plus_numbers_stays", "SELECT IMPORTE + 1, NIVEL + PERIODO FROM MV_ASIENTOS, MA_CUENTAS",
     "SELECT IMPORTE + 1, NIVEL + PERIODO FROM MV_ASIENTOS, MA_CUENTAS"},
    {"plus_qualified_columns", "SELECT a.CUENTA + b.DESCRIPCION FROM MV_ASIENTOS a INNER JOIN MA_CUENTAS b ON a.CUENTA = b.CODIGO",
     "SELECT a.CUENTA || b.DESCRIPCION FROM MV_ASIENTOS a INNER JOIN MA_CUENTAS b ON a.CUENTA = b.CODIGO"},
    {"plus_function_results", "SELECT RTRIM(CODIGO) + LTRIM(DESCRIPCION) FROM MA_CUENTAS",
     "SELECT RTRIM(CODIGO) || LTRIM(DESCRIPCION) FROM MA_CUENTAS"},
    {"plus_parameter_and_text", "SELECT * FROM MA_CUENTAS WHERE CODIGO LIKE ? + '%'",
     "SELECT * FROM MA_CUENTAS WHERE CODIGO LIKE ? || '%'"},
    {"plus_text_and_number_stays", "SELECT CODIGO + 1 FROM MA_CUENTAS", "SELECT CODIGO + 1 FROM MA_CUENTAS"},
    {"plus_inside_literal_untouched", "SELECT 'a + b' + CODIGO FROM MA_CUENTAS", "SELECT 'a + b' || CODIGO FROM MA_CUENTAS"},
    {"plus_convert_result", "SELECT 'Al ' + CONVERT(VARCHAR(10), FECHA, 103) FROM MV_ASIENTOS",
     "SELECT 'Al ' || substr(strftime('%d/%m/%Y', FECHA), 1, 10) FROM MV_ASIENTOS"},
    // Dates
    {"regional_date_on_date_column", "SELECT * FROM MV_ASIENTOS WHERE FECHA >= '01/02/2024' AND FECHA <= '29/02/2024'",
     "SELECT * FROM MV_ASIENTOS WHERE FECHA >= '2024-02-01' AND FECHA <= '2024-02-29'"},
    {"regional_date_with_time", "SELECT * FROM MV_ASIENTOS WHERE FECHA < '01/02/2024 13:05:09'",
     "SELECT * FROM MV_ASIENTOS WHERE FECHA < '2024-02-01 13:05:09'"},
    {"regional_midnight_is_date_only", "SELECT * FROM MV_ASIENTOS WHERE FECHA = '01/02/2024 00:00:00'",
     "SELECT * FROM MV_ASIENTOS WHERE FECHA = '2024-02-01'"},
    {"regional_date_literal_first", "SELECT * FROM MV_ASIENTOS WHERE '31/12/2024' >= FECHA",
     "SELECT * FROM MV_ASIENTOS WHERE '2024-12-31' >= FECHA"},
    {"regional_date_bracket_column", "select * from mv_ejercicios where  [fecha desde] <= '15/03/2024'",
     "select * from mv_ejercicios where  \"fecha desde\" <= '2024-03-15'"},
    {"regional_date_qualified", "SELECT * FROM MV_ASIENTOS WHERE MV_ASIENTOS.FECHA >= '1/3/2024'",
     "SELECT * FROM MV_ASIENTOS WHERE MV_ASIENTOS.FECHA >= '2024-03-01'"},
    {"regional_date_between", "SELECT * FROM MV_ASIENTOS WHERE FECHA BETWEEN '01/01/2024' AND '31/01/2024'",
     "SELECT * FROM MV_ASIENTOS WHERE FECHA BETWEEN '2024-01-01' AND '2024-01-31'"},
    {"regional_date_in_list", "SELECT * FROM MV_ASIENTOS WHERE FECHA IN ('01/01/2024', '02/01/2024')",
     "SELECT * FROM MV_ASIENTOS WHERE FECHA IN ('2024-01-01', '2024-01-02')"},
    {"date_text_in_text_column_untouched", "UPDATE AUX_MV_CPTE SET COLUMNA1 = '31/12/2024' WHERE USUARIO = 'x'",
     "UPDATE AUX_MV_CPTE SET COLUMNA1 = '31/12/2024' WHERE USUARIO = 'x'"},
    {"date_in_update_set", "UPDATE AUX_MV_CPTE SET FECHA = '31/12/2024' WHERE ID = 3",
     "UPDATE AUX_MV_CPTE SET FECHA = '2024-12-31' WHERE ID = 3"},
    {"date_in_insert_values", "INSERT INTO AUX_MV_CPTE (USUARIO, FECHA, COLUMNA1) VALUES ('x', '31/12/2024', '31/12/2024')",
     "INSERT INTO AUX_MV_CPTE (USUARIO, FECHA, COLUMNA1) VALUES ('x', '2024-12-31', '31/12/2024')"},
    {"compact_date_on_date_column", "SELECT * FROM MV_ASIENTOS WHERE FECHA <= '20241231'",
     "SELECT * FROM MV_ASIENTOS WHERE FECHA <= '2024-12-31'"},
    {"compact_digits_on_text_column_untouched", "SELECT * FROM MA_CUENTAS WHERE CODIGO = '20241231'",
     "SELECT * FROM MA_CUENTAS WHERE CODIGO = '20241231'"},
    {"iso_with_midnight_canonical", "SELECT * FROM MV_ASIENTOS WHERE FECHA >= '2024-12-31 00:00:00.000'",
     "SELECT * FROM MV_ASIENTOS WHERE FECHA >= '2024-12-31'"},
    {"hash_date", "SELECT TOP 1 * FROM MV_ASIENTOS with(nolock)  WHERE FECHA = #31/12/2024# ",
     "SELECT * FROM MV_ASIENTOS  WHERE FECHA = '2024-12-31' LIMIT 1"},
    {"not_a_date_untouched", "SELECT * FROM MV_ASIENTOS WHERE FECHA = '31/02/2024'",
     "SELECT * FROM MV_ASIENTOS WHERE FECHA = '31/02/2024'"},
    {"two_digit_year", "SELECT * FROM MV_ASIENTOS WHERE FECHA = '05/06/24'",
     "SELECT * FROM MV_ASIENTOS WHERE FECHA = '2024-06-05'"},
    // Literals and names
    {"n_literal", "SELECT * FROM MA_CUENTAS WHERE DESCRIPCION = N'Año'", "SELECT * FROM MA_CUENTAS WHERE DESCRIPCION = 'Año'"},
    {"brackets", "SELECT [NUMERO ASIENTO], [DEBE-HABER] FROM [MV_ASIENTOS]",
     "SELECT \"NUMERO ASIENTO\", \"DEBE-HABER\" FROM \"MV_ASIENTOS\""},
    {"literal_with_keywords_untouched", "INSERT INTO AUX_ERR (Sql) VALUES ('SELECT TOP 1 * FROM dbo.X WITH(NOLOCK) WHERE ISNULL(a, '''') + ''b''')",
     "INSERT INTO AUX_ERR (Sql) VALUES ('SELECT TOP 1 * FROM dbo.X WITH(NOLOCK) WHERE ISNULL(a, '''') + ''b''')"},
    {"comment_untouched", "SELECT 1 -- TOP 5 dbo.x\nFROM T /* with(nolock) */", "SELECT 1 -- TOP 5 dbo.x\nFROM T"},
    // Schema changes
    {"alter_add_default", "ALTER TABLE dbo.MA_CUENTAS ADD Nuevo VARCHAR(10) Not Null  CONSTRAINT DF_MA_CUENTAS_Nuevo DEFAULT ('')",
     "ALTER TABLE MA_CUENTAS ADD Nuevo VARCHAR(10) COLLATE NOCASE Not Null  CONSTRAINT DF_MA_CUENTAS_Nuevo DEFAULT ''"},
    {"alter_add_nullable_number", "ALTER TABLE dbo.MA_CUENTAS ADD Orden INT Null ", "ALTER TABLE MA_CUENTAS ADD Orden INT Null"},
    {"alter_add_double_parenthesis", "ALTER TABLE MA_CUENTAS ADD Saldo MONEY NOT NULL DEFAULT ((0))",
     "ALTER TABLE MA_CUENTAS ADD Saldo MONEY NOT NULL DEFAULT 0"},
    {"alter_add_two_columns", "ALTER TABLE MA_CUENTAS ADD A INT NULL, B NVARCHAR(5) NULL",
     "ALTER TABLE MA_CUENTAS ADD A INT NULL\nALTER TABLE MA_CUENTAS ADD B NVARCHAR(5) COLLATE NOCASE NULL"},
    // Batches
    {"set_nocount_dropped", "SET NOCOUNT ON\nINSERT INTO T (A) VALUES (1)\nSET NOCOUNT OFF", "INSERT INTO T (A) VALUES (1)"},
    {"go_separates", "DELETE FROM T\nGO\nINSERT INTO T (A) VALUES (1)\nGO", "DELETE FROM T\nINSERT INTO T (A) VALUES (1)"},
    {"go_inline", "DELETE FROM T GO INSERT INTO T (A) VALUES (1)", "DELETE FROM T\nINSERT INTO T (A) VALUES (1)"},
    {"statements_without_semicolons", "INSERT INTO T (A) VALUES (1) INSERT INTO T (A) VALUES (2) UPDATE T SET A = 3 WHERE A = 1",
     "INSERT INTO T (A) VALUES (1)\nINSERT INTO T (A) VALUES (2)\nUPDATE T SET A = 3 WHERE A = 1"},
    {"comment_ends_at_carriage_return", "BEGIN TRANSACTION \r-- alta\rINSERT INTO T (A) VALUES (1)\r", "BEGIN\nINSERT INTO T (A) VALUES (1)"},
    {"go_after_carriage_return", "DELETE FROM T\rGO\rINSERT INTO T (A) VALUES (1)", "DELETE FROM T\nINSERT INTO T (A) VALUES (1)"},
    {"go_as_a_column_name", "SELECT GO FROM T", "SELECT GO FROM T"},
    {"semicolons", "DELETE FROM T; SELECT 1;", "DELETE FROM T\nSELECT 1"},
    {"insert_select_one_statement", "INSERT INTO AUX_BALANCEGRAL (CUENTA,USUARIO)SELECT CODIGO,'x' From MA_CUENTAS",
     "INSERT INTO AUX_BALANCEGRAL (CUENTA,USUARIO)SELECT CODIGO,'x' From MA_CUENTAS"},
    {"union_one_statement", "SELECT 1 UNION ALL SELECT 2", "SELECT 1 UNION ALL SELECT 2"},
    {"transaction_words", "BEGIN TRANSACTION \r\r\rINSERT INTO T (A) VALUES (1)\rCOMMIT TRANSACTION",
     "BEGIN\nINSERT INTO T (A) VALUES (1)\nCOMMIT"},
    {"transaction_short_words", "BEGIN TRAN\nDELETE T\nROLLBACK TRAN\nCOMMIT", "BEGIN\nDELETE FROM T\nROLLBACK\nCOMMIT"},
    {"if_not_exists", "IF NOT EXISTS (SELECT TOP 1 * FROM T WHERE A = 1) INSERT INTO T (A) VALUES (1)",
     "IF NOT (SELECT CASE WHEN NOT EXISTS (SELECT * FROM T WHERE A = 1 LIMIT 1) THEN 1 ELSE 0 END) GOTO 2\nINSERT INTO T (A) VALUES (1)"},
    {"if_exists_else_blocks",
     "IF EXISTS(SELECT * FROM T) BEGIN DELETE T UPDATE U SET A = 1 END ELSE BEGIN INSERT INTO T (A) VALUES (1) END SELECT 2",
     "IF NOT (SELECT CASE WHEN EXISTS(SELECT * FROM T) THEN 1 ELSE 0 END) GOTO 4\nDELETE FROM T\nUPDATE U SET A = 1\nGOTO 5\nINSERT INTO T (A) VALUES (1)\nSELECT 2"},
    {"case_end_inside_statement", "SELECT CASE WHEN [DEBE-HABER] = 'D' THEN 1 ELSE -1 END FROM MV_ASIENTOS DELETE FROM T",
     "SELECT CASE WHEN \"DEBE-HABER\" = 'D' THEN 1 ELSE -1 END FROM MV_ASIENTOS\nDELETE FROM T"},
    {"common_table_one_statement", "WITH n(i) AS (SELECT 1) SELECT i FROM n", "WITH n(i) AS (SELECT 1) SELECT i FROM n"},
    // Texts compared as the server compares them: a function's result, a concatenation, a CASE or
    // a sub-query has no collation in SQLite, which then compares bytes.
    {"collate_trimmed_text", "SELECT * FROM MA_CUENTAS WHERE LTRIM(RTRIM(DESCRIPCION)) = 'JUAN'",
     "SELECT * FROM MA_CUENTAS WHERE LTRIM(RTRIM(DESCRIPCION)) COLLATE NOCASE = 'JUAN'"},
    {"collate_lookup_of_a_trimmed_field", "SELECT TOP 1 * FROM ta_usuarios with(nolock)  WHERE LTRIM(RTRIM([Codigo])) ='JUAN' ",
     "SELECT * FROM ta_usuarios  WHERE LTRIM(RTRIM(\"Codigo\")) COLLATE NOCASE ='JUAN' LIMIT 1"},
    {"collate_trim_and_parameter", "SELECT * FROM MA_CUENTAS WHERE TRIM(CODIGO) = ?",
     "SELECT * FROM MA_CUENTAS WHERE TRIM(CODIGO) COLLATE NOCASE = ?"},
    {"collate_substring", "SELECT * FROM MA_CUENTAS WHERE SUBSTRING(CODIGO, 1, 2) <> 'ab'",
     "SELECT * FROM MA_CUENTAS WHERE substr(CODIGO, 1, 2) COLLATE NOCASE <> 'ab'"},
    {"collate_left_right", "SELECT * FROM MA_CUENTAS WHERE LEFT(CODIGO, 2) = 'ab' AND RIGHT(CODIGO, 1) > 'z'",
     "SELECT * FROM MA_CUENTAS WHERE substr(CODIGO, 1, 2) COLLATE NOCASE = 'ab' AND right_text(CODIGO, 1) COLLATE NOCASE > 'z'"},
    {"collate_replace_upper_lower", "SELECT * FROM MA_CUENTAS WHERE REPLACE(CODIGO, '.', '') = 'x1' OR UPPER(DESCRIPCION) = 'caja' OR LOWER(DESCRIPCION) = 'CAJA'",
     "SELECT * FROM MA_CUENTAS WHERE REPLACE(CODIGO, '.', '') COLLATE NOCASE = 'x1' OR UPPER(DESCRIPCION) COLLATE NOCASE = 'caja' OR LOWER(DESCRIPCION) COLLATE NOCASE = 'CAJA'"},
    {"collate_isnull_on_text", "SELECT * FROM MA_CUENTAS WHERE ISNULL(DESCRIPCION, '') = 'Caja'",
     "SELECT * FROM MA_CUENTAS WHERE IFNULL(DESCRIPCION, '') COLLATE NOCASE = 'Caja'"},
    {"collate_coalesce_on_text", "SELECT * FROM MA_CUENTAS WHERE COALESCE(DESCRIPCION, CODIGO) = 'caja'",
     "SELECT * FROM MA_CUENTAS WHERE COALESCE(DESCRIPCION, CODIGO) COLLATE NOCASE = 'caja'"},
    {"collate_not_for_isnull_on_number", "SELECT * FROM MA_CUENTAS WHERE ISNULL(NIVEL, 0) = 1",
     "SELECT * FROM MA_CUENTAS WHERE IFNULL(NIVEL, 0) = 1"},
    {"collate_convert_to_text", "SELECT * FROM MV_ASIENTOS WHERE CONVERT(VARCHAR(10), FECHA, 103) = '31/12/2024'",
     "SELECT * FROM MV_ASIENTOS WHERE substr(strftime('%d/%m/%Y', FECHA), 1, 10) COLLATE NOCASE = '31/12/2024'"},
    {"collate_cast_to_text", "SELECT * FROM MA_CUENTAS WHERE CAST(NIVEL AS NVARCHAR(5)) = 'x'",
     "SELECT * FROM MA_CUENTAS WHERE substr(CAST(NIVEL AS TEXT), 1, 5) COLLATE NOCASE = 'x'"},
    {"collate_concatenation", "SELECT * FROM MA_CUENTAS WHERE CODIGO + ' ' + DESCRIPCION = '1 activo'",
     "SELECT * FROM MA_CUENTAS WHERE (CODIGO || ' ' || DESCRIPCION) COLLATE NOCASE = '1 activo'"},
    {"collate_function_on_the_right", "SELECT * FROM MA_CUENTAS WHERE 'JUAN' = LTRIM(DESCRIPCION)",
     "SELECT * FROM MA_CUENTAS WHERE 'JUAN' = LTRIM(DESCRIPCION) COLLATE NOCASE"},
    {"collate_both_sides_once", "SELECT * FROM MA_CUENTAS a, MV_ASIENTOS b WHERE RTRIM(a.CODIGO) = RTRIM(b.CUENTA)",
     "SELECT * FROM MA_CUENTAS a, MV_ASIENTOS b WHERE RTRIM(a.CODIGO) COLLATE NOCASE = RTRIM(b.CUENTA)"},
    {"collate_literals", "SELECT CASE WHEN 'a' = 'A' THEN 1 ELSE 0 END", "SELECT CASE WHEN 'a' COLLATE NOCASE = 'A' THEN 1 ELSE 0 END"},
    {"collate_literal_and_parameter", "SELECT * FROM MA_CUENTAS WHERE ? <> 'x'", "SELECT * FROM MA_CUENTAS WHERE ? <> 'x' COLLATE NOCASE"},
    {"collate_in_list", "SELECT * FROM MV_ASIENTOS WHERE UPPER(TC) IN ('fc', 'nc')",
     "SELECT * FROM MV_ASIENTOS WHERE UPPER(TC) COLLATE NOCASE IN ('fc', 'nc')"},
    {"collate_between", "SELECT * FROM MA_CUENTAS WHERE LTRIM(CODIGO) BETWEEN 'a' AND 'b'",
     "SELECT * FROM MA_CUENTAS WHERE LTRIM(CODIGO) COLLATE NOCASE BETWEEN 'a' AND 'b'"},
    {"collate_scalar_subquery", "SELECT * FROM MV_ASIENTOS WHERE (SELECT TOP 1 DESCRIPCION FROM MA_CUENTAS) = 'caja'",
     "SELECT * FROM MV_ASIENTOS WHERE (SELECT DESCRIPCION FROM MA_CUENTAS LIMIT 1) COLLATE NOCASE = 'caja'"},
    {"collate_case_result", "SELECT * FROM MA_CUENTAS WHERE CASE WHEN NIVEL = 1 THEN CODIGO ELSE DESCRIPCION END = 'x'",
     "SELECT * FROM MA_CUENTAS WHERE CASE WHEN NIVEL = 1 THEN CODIGO ELSE DESCRIPCION END COLLATE NOCASE = 'x'"},
    {"collate_case_operand", "SELECT CASE LTRIM(TC) WHEN 'fc' THEN 1 END FROM MV_ASIENTOS",
     "SELECT CASE LTRIM(TC) COLLATE NOCASE WHEN 'fc' THEN 1 END FROM MV_ASIENTOS"},
    {"collate_order_by", "SELECT CODIGO FROM MA_CUENTAS ORDER BY LTRIM(DESCRIPCION) DESC, CODIGO",
     "SELECT CODIGO FROM MA_CUENTAS ORDER BY LTRIM(DESCRIPCION) COLLATE NOCASE DESC, CODIGO"},
    {"collate_group_by", "SELECT UPPER(TC), COUNT(*) FROM MV_ASIENTOS GROUP BY UPPER(TC) HAVING COUNT(*) > 1",
     "SELECT UPPER(TC), COUNT(*) FROM MV_ASIENTOS GROUP BY UPPER(TC) COLLATE NOCASE HAVING COUNT(*) > 1"},
    {"collate_order_by_alias", "SELECT LTRIM(DESCRIPCION) AS D, CODIGO + 'x' FROM MA_CUENTAS ORDER BY D",
     "SELECT LTRIM(DESCRIPCION) COLLATE NOCASE AS D, CODIGO || 'x' FROM MA_CUENTAS ORDER BY D"},
    {"collate_order_by_number_keeps_the_name", "SELECT CODIGO, LTRIM(DESCRIPCION) FROM MA_CUENTAS ORDER BY 2",
     "SELECT CODIGO, LTRIM(DESCRIPCION) COLLATE NOCASE AS \"LTRIM(DESCRIPCION)\" FROM MA_CUENTAS ORDER BY 2"},
    {"collate_distinct", "SELECT DISTINCT RTRIM(CODIGO) + '-', NIVEL FROM MA_CUENTAS",
     "SELECT DISTINCT (RTRIM(CODIGO) || '-') COLLATE NOCASE AS \"RTRIM(CODIGO) || '-'\", NIVEL FROM MA_CUENTAS"},
    {"collate_union", "SELECT UPPER(CODIGO) AS C FROM MA_CUENTAS UNION SELECT TC FROM MV_ASIENTOS",
     "SELECT UPPER(CODIGO) COLLATE NOCASE AS C FROM MA_CUENTAS UNION SELECT TC FROM MV_ASIENTOS"},
    {"collate_derived_table", "SELECT * FROM (SELECT LTRIM(CODIGO) AS C FROM MA_CUENTAS) x WHERE x.C = 'a'",
     "SELECT * FROM (SELECT LTRIM(CODIGO) COLLATE NOCASE AS C FROM MA_CUENTAS) x WHERE x.C = 'a'"},
    {"collate_in_subquery", "SELECT * FROM MA_CUENTAS WHERE CODIGO IN (SELECT LTRIM(CUENTA) FROM MV_ASIENTOS)",
     "SELECT * FROM MA_CUENTAS WHERE CODIGO IN (SELECT LTRIM(CUENTA) COLLATE NOCASE AS \"LTRIM(CUENTA)\" FROM MV_ASIENTOS)"},
    {"collate_max_and_count_distinct", "SELECT MAX(LTRIM(DESCRIPCION)), COUNT(DISTINCT UPPER(CODIGO)) FROM MA_CUENTAS",
     "SELECT MAX(LTRIM(DESCRIPCION) COLLATE NOCASE), COUNT(DISTINCT UPPER(CODIGO) COLLATE NOCASE) FROM MA_CUENTAS"},
    {"collate_not_in_a_plain_select_list", "SELECT LTRIM(CODIGO), UPPER(DESCRIPCION) AS D FROM MA_CUENTAS",
     "SELECT LTRIM(CODIGO), UPPER(DESCRIPCION) AS D FROM MA_CUENTAS"},
    {"collate_not_in_update_set", "UPDATE MA_CUENTAS SET DESCRIPCION = UPPER(DESCRIPCION) WHERE LTRIM(CODIGO) = 'a'",
     "UPDATE MA_CUENTAS SET DESCRIPCION = UPPER(DESCRIPCION) WHERE LTRIM(CODIGO) COLLATE NOCASE = 'a'"},
    {"collate_not_for_like", "SELECT * FROM MA_CUENTAS WHERE LTRIM(CODIGO) LIKE 'a%'",
     "SELECT * FROM MA_CUENTAS WHERE LTRIM(CODIGO) LIKE 'a%'"},
    // Texts compared with numbers: converted as the server converts them.
    {"number_text_function", "SELECT * FROM MV_ASIENTOS WHERE RTRIM(LTRIM(PERIODO)) = 5",
     "SELECT * FROM MV_ASIENTOS WHERE to_number(RTRIM(LTRIM(PERIODO)), 'int') = 5"},
    {"number_text_column", "SELECT * FROM MA_CUENTAS WHERE CODIGO >= 11", "SELECT * FROM MA_CUENTAS WHERE to_number(CODIGO, 'int') >= 11"},
    {"number_text_column_and_number_column", "SELECT * FROM MV_ASIENTOS a INNER JOIN MA_CUENTAS b ON b.CODIGO = a.PERIODO",
     "SELECT * FROM MV_ASIENTOS a INNER JOIN MA_CUENTAS b ON to_number(b.CODIGO, 'int') = a.PERIODO"},
    {"number_number_first", "SELECT * FROM MA_CUENTAS WHERE -1 < CODIGO", "SELECT * FROM MA_CUENTAS WHERE -1 < to_number(CODIGO, 'int')"},
    {"number_decimal_literal", "SELECT * FROM MV_ASIENTOS WHERE TC < 2.5", "SELECT * FROM MV_ASIENTOS WHERE to_number(TC, 'numeric') < 2.5"},
    {"number_float_literal", "SELECT * FROM MV_ASIENTOS WHERE TC = 1e3", "SELECT * FROM MV_ASIENTOS WHERE to_number(TC, 'float') = 1e3"},
    {"number_money_column", "SELECT * FROM MV_ASIENTOS WHERE LTRIM(TC) <> IMPORTE",
     "SELECT * FROM MV_ASIENTOS WHERE to_number(LTRIM(TC), 'money') <> IMPORTE"},
    {"number_quoted_int", "SELECT * FROM MV_ASIENTOS WHERE PERIODO = ' 5 '", "SELECT * FROM MV_ASIENTOS WHERE PERIODO = 5"},
    {"number_quoted_money", "SELECT * FROM MV_ASIENTOS WHERE IMPORTE = '$1,234.50'", "SELECT * FROM MV_ASIENTOS WHERE IMPORTE = 1234.5"},
    {"number_empty_text_is_zero", "SELECT * FROM MA_CUENTAS WHERE NIVEL = ''", "SELECT * FROM MA_CUENTAS WHERE NIVEL = 0"},
    {"number_quoted_no_number_fails_when_run", "SELECT * FROM MV_ASIENTOS WHERE PERIODO = N'abc'",
     "SELECT * FROM MV_ASIENTOS WHERE PERIODO = to_number('abc', 'int')"},
    {"number_function_result", "SELECT * FROM MV_ASIENTOS WHERE MONTH(FECHA) = '03' AND LEN(CUENTA) > '2'",
     "SELECT * FROM MV_ASIENTOS WHERE CAST(strftime('%m', FECHA) AS INTEGER) = 3 AND length(rtrim(CUENTA)) > 2"},
    {"number_in_list", "SELECT * FROM MV_ASIENTOS WHERE LTRIM(TC) IN (1, 2) OR PERIODO NOT IN ('1', '2')",
     "SELECT * FROM MV_ASIENTOS WHERE to_number(LTRIM(TC), 'int') IN (1, 2) OR PERIODO NOT IN (1, 2)"},
    {"number_between", "SELECT * FROM MA_CUENTAS WHERE CODIGO BETWEEN 1 AND 5",
     "SELECT * FROM MA_CUENTAS WHERE to_number(CODIGO, 'int') BETWEEN 1 AND 5"},
    {"number_not_in_update_set", "UPDATE MA_CUENTAS SET DESCRIPCION = 5, NIVEL = '2' WHERE CODIGO = 1",
     "UPDATE MA_CUENTAS SET DESCRIPCION = 5, NIVEL = '2' WHERE to_number(CODIGO, 'int') = 1"},
    {"number_not_for_parameters", "SELECT * FROM MA_CUENTAS WHERE CODIGO = ? AND NIVEL = ?",
     "SELECT * FROM MA_CUENTAS WHERE CODIGO = ? AND NIVEL = ?"},
    {"number_not_for_texts_of_unknown_columns", "SELECT * FROM OTRA WHERE X = 1 AND LTRIM(Y) = Z",
     "SELECT * FROM OTRA WHERE X = 1 AND LTRIM(Y) = Z"},
    {"sqlite_native_untouched", "SELECT * FROM MA_CUENTAS ORDER BY CODIGO LIMIT 5 OFFSET 2",
     "SELECT * FROM MA_CUENTAS ORDER BY CODIGO LIMIT 5 OFFSET 2"},
};

INSTANTIATE_TEST_SUITE_P(Rules, TranslatorRules, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.rule); });

TEST(Translator, BalanceStatementOfTheReports)
{
    // The statement that fills the balance work table, as the balance report writes it.
    FakeColumns columns;
    const TsqlTranslator translator(&columns);
    const QString sql = QStringLiteral(
        "INSERT INTO AUX_BALANCEGRAL (CUENTA,COLUMNA1,USUARIO)"
        "SELECT  CODIGO,ISNULL( (SELECT  SUM( IMPORTE * CASE WHEN [DEBE-HABER] = 'D' THEN 1 ELSE -1 END) "
        "From MV_ASIENTOS  WHERE  SUBSTRING(MA_CUENTAS.CODIGO, 1, LEN(MA_CUENTAS.CODIGO)) = "
        "SUBSTRING(MV_ASIENTOS.CUENTA, 1, LEN(MA_CUENTAS.CODIGO)) AND "
        "MV_ASIENTOS.FECHA >= '01/01/2024' AND MV_ASIENTOS.FECHA <= '31/12/2024' AND MV_ASIENTOS.EsResumen = 0), 0) AS SALDO,'PC|ana'"
        "From dbo.MA_CUENTAS Where Len(Codigo) <= 3 and not exists(select cuenta from aux_balancegral where usuario = 'PC|ana')");
    const SqlTranslation t = translator.translate(sql);
    ASSERT_EQ(t.steps.size(), 1);
    EXPECT_EQ(t.steps[0].sql,
              QStringLiteral(
                  "INSERT INTO AUX_BALANCEGRAL (CUENTA,COLUMNA1,USUARIO)"
                  "SELECT  CODIGO,IFNULL( (SELECT  SUM( IMPORTE * CASE WHEN \"DEBE-HABER\" = 'D' THEN 1 ELSE -1 END) "
                  "From MV_ASIENTOS  WHERE  substr(MA_CUENTAS.CODIGO, 1, length(rtrim(MA_CUENTAS.CODIGO))) COLLATE NOCASE = "
                  "substr(MV_ASIENTOS.CUENTA, 1, length(rtrim(MA_CUENTAS.CODIGO))) AND "
                  "MV_ASIENTOS.FECHA >= '2024-01-01' AND MV_ASIENTOS.FECHA <= '2024-12-31' AND MV_ASIENTOS.EsResumen = 0), 0) AS SALDO,'PC|ana'"
                  "From MA_CUENTAS Where length(rtrim(Codigo)) <= 3 and not exists(select cuenta from aux_balancegral where usuario = 'PC|ana')"));
}

TEST(Translator, FamilyTreeStatementOfTheLookups)
{
    // Parent families by a sub-query with TOP 1 and ORDER BY, under TOP 100 PERCENT.
    FakeColumns columns;
    const TsqlTranslator translator(&columns);
    const QString sql = QStringLiteral(
        "SELECT     TOP 100 PERCENT IdFamilia, Descripcion, (SELECT     TOP 1 idfamilia FROM v_ta_familias a  "
        " Where a.IdFamilia < b.IdFamilia And (Len(LTrim(RTrim(a.IdFamilia))) < Len(LTrim(RTrim(b.IdFamilia)))) "
        " ORDER BY idfamilia DESC) AS [relative] FROM dbo.V_TA_FAMILIAS b Where IdFamilia<>'' ORDER BY IdFamilia");
    EXPECT_EQ(translator.translate(sql).text(),
              QStringLiteral(
                  "SELECT     IdFamilia, Descripcion, (SELECT     idfamilia FROM v_ta_familias a  "
                  " Where a.IdFamilia < b.IdFamilia And (length(rtrim(LTrim(RTrim(a.IdFamilia)))) < length(rtrim(LTrim(RTrim(b.IdFamilia))))) "
                  " ORDER BY idfamilia DESC LIMIT 1) AS \"relative\" FROM V_TA_FAMILIAS b Where IdFamilia<>'' ORDER BY IdFamilia"));
}

TEST(Translator, ParametersAreCountedPerStatement)
{
    const TsqlTranslator translator;
    const SqlTranslation t = translator.translate(
        QStringLiteral("IF NOT EXISTS (SELECT * FROM T WHERE A = ?) INSERT INTO T (A, B) VALUES (?, ?) UPDATE T SET B = ? WHERE A = '?'"));
    ASSERT_EQ(t.steps.size(), 3);
    EXPECT_EQ(t.parameterCount, 4);
    EXPECT_EQ(t.steps[0].firstParameter, 0);
    EXPECT_EQ(t.steps[0].parameterCount, 1);
    EXPECT_EQ(t.steps[1].firstParameter, 1);
    EXPECT_EQ(t.steps[1].parameterCount, 2);
    EXPECT_EQ(t.steps[2].firstParameter, 3);
    EXPECT_EQ(t.steps[2].parameterCount, 1);
}

TEST(Translator, QueriesKnowTheTypesOfTheirColumns)
{
    FakeColumns columns;
    const TsqlTranslator translator(&columns);
    const SqlTranslation t = translator.translate(QStringLiteral(
        "SELECT SUM(a.IMPORTE) AS TOTAL, a.CUENTA + 'x', MAX(FECHA), COUNT(*), (SELECT TOP 1 DESCRIPCION FROM MA_CUENTAS) "
        "FROM MV_ASIENTOS a GROUP BY a.CUENTA"));
    ASSERT_EQ(t.steps.size(), 1);
    EXPECT_EQ(t.steps[0].columnTypes,
              (QVector<SqlType>{SqlType::Money, SqlType::Text, SqlType::Date, SqlType::Integer, SqlType::Text}));
    EXPECT_TRUE(translator.translate(QStringLiteral("SELECT a.*, 1 FROM MV_ASIENTOS a")).steps[0].columnTypes.isEmpty());
}

TEST(Translator, StepsKnowQueriesAndSchemaChanges)
{
    const TsqlTranslator translator;
    const SqlTranslation t = translator.translate(
        QStringLiteral("SELECT 1 CREATE TABLE X (A INT) SELECT A INTO Y FROM X DROP TABLE X"));
    ASSERT_EQ(t.steps.size(), 4);
    EXPECT_TRUE(t.steps[0].isQuery);
    EXPECT_FALSE(t.steps[0].isDdl);
    EXPECT_TRUE(t.steps[1].isDdl);
    EXPECT_FALSE(t.steps[2].isQuery);
    EXPECT_TRUE(t.steps[3].isDdl);
}

TEST(Translator, UnreadableTextGoesThroughAsWritten)
{
    const TsqlTranslator translator;
    for (const char* sql : {"SELECT * FROM T WHERE A = 'open", "SELECT (1 FROM T", "SELECT 1) FROM T", "IF EXISTS"}) {
        const SqlTranslation t = translator.translate(QString::fromLatin1(sql));
        EXPECT_FALSE(t.understood) << sql;
        ASSERT_EQ(t.steps.size(), 1);
        EXPECT_EQ(t.steps[0].sql, QString::fromLatin1(sql));
    }
}

TEST(Translator, UnsupportedFormsAreLeftForSqliteToRefuse)
{
    const TsqlTranslator translator;
    EXPECT_EQ(translator.translate(QStringLiteral("SELECT TOP 10 PERCENT * FROM T")).text(),
              QStringLiteral("SELECT TOP 10 PERCENT * FROM T"));
    EXPECT_EQ(translator.translate(QStringLiteral("SELECT TOP (?) * FROM T")).text(),
              QStringLiteral("SELECT TOP (?) * FROM T"));
}

TEST(DeclaredTypes, MapToTheTypesTheRulesUse)
{
    EXPECT_EQ(sqlTypeFromDeclaration(QStringLiteral("VARCHAR(50)")), SqlType::Text);
    EXPECT_EQ(sqlTypeFromDeclaration(QStringLiteral("nchar(1)")), SqlType::Text);
    EXPECT_EQ(sqlTypeFromDeclaration(QStringLiteral("TEXT")), SqlType::Text);
    EXPECT_EQ(sqlTypeFromDeclaration(QStringLiteral("DATETIME")), SqlType::Date);
    EXPECT_EQ(sqlTypeFromDeclaration(QStringLiteral("DATE")), SqlType::Date);
    EXPECT_EQ(sqlTypeFromDeclaration(QStringLiteral("MONEY")), SqlType::Money);
    EXPECT_EQ(sqlTypeFromDeclaration(QStringLiteral("DECIMAL(18,4)")), SqlType::Real);
    EXPECT_EQ(sqlTypeFromDeclaration(QStringLiteral("INTEGER")), SqlType::Integer);
    EXPECT_EQ(sqlTypeFromDeclaration(QStringLiteral("BIT")), SqlType::Integer);
    EXPECT_EQ(sqlTypeFromDeclaration(QString()), SqlType::Unknown);
}

} // namespace
