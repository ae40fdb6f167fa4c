#include "data/StatementRewriting.h"
#include "platform/vb/VbError.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace data;

namespace {

struct SinonimoCase {
    const char* name;
    bool esAdmin;
    bool confidencialidad;
    const char* programa;
    const char* sql;
    const char* expected;
};

class SinonimosTest : public ::testing::TestWithParam<SinonimoCase> {};

TEST_P(SinonimosTest, Rewrites)
{
    const SinonimoCase& c = GetParam();
    RestrictedContext ctx{c.esAdmin, c.confidencialidad, QString::fromUtf8(c.programa)};
    EXPECT_EQ(SS_TSinonimos(QString::fromUtf8(c.sql), ctx).toStdString(), std::string(c.expected));
}

const SinonimoCase kSinonimos[] = {
    {"admin_loses_prefix", true, false, "reportes", "SELECT * FROM @Admin_MA_CUENTAS WHERE A=1",
     "SELECT * FROM MA_CUENTAS WHERE A=1"},
    {"admin_reads_real_tables", true, true, "reportes", "SELECT * FROM MA_CUENTAS c",
     "SELECT * FROM MA_CUENTAS c"},
    {"alias_after_table", false, false, "reportes", "SELECT * FROM MA_CUENTAS c WHERE c.A=1",
     "SELECT * FROM SS_MA_CUENTAS c WHERE c.A=1"},
    {"last_word_counts_as_whole_name", false, false, "reportes", "SELECT * FROM MA_CUENTAS",
     "SELECT * FROM SS_MA_CUENTAS"},
    {"lower_case_gets_upper_view", false, false, "reportes", "select * from ma_cuentas where 1=1",
     "select * from SS_MA_CUENTAS where 1=1"},
    {"qualified_column", false, false, "reportes", "SELECT MA_CUENTAS.CODIGO FROM MA_CUENTAS",
     "SELECT SS_MA_CUENTAS.CODIGO FROM SS_MA_CUENTAS"},
    {"crystal_field", false, false, "reportes", "{MA_CUENTAS.CODIGO} = '1'",
     "{SS_MA_CUENTAS.CODIGO} = '1'"},
    {"brackets_line_breaks_tabs", false, false, "reportes",
     "SELECT *\r\nFROM\tMA_CUENTAS\nJOIN [V_TA_CAJAS] ON 1=1",
     "SELECT *\r\nFROM\tSS_MA_CUENTAS\nJOIN [SS_V_TA_CAJAS] ON 1=1"},
    {"comma_and_parenthesis", false, false, "reportes",
     "SELECT * FROM (V_TA_CAJAS),AC_CUENTASDIARIO WHERE 1=1",
     "SELECT * FROM (SS_V_TA_CAJAS),SS_AC_CUENTASDIARIO WHERE 1=1"},
    {"longer_names_untouched", false, false, "reportes",
     "SELECT * FROM MA_CUENTASX, XMA_CUENTAS, MA_CUENTAS_AUX",
     "SELECT * FROM MA_CUENTASX, XMA_CUENTAS, MA_CUENTAS_AUX"},
    {"cost_centre_view_name", false, false, "reportes",
     "SELECT * FROM AC_CUENTASDIARIO_CCOSTO a, AC_CUENTASDIARIO b",
     "SELECT * FROM SS_AC_CUENTAS_DIARIO_CCOSTO a, SS_AC_CUENTASDIARIO b"},
    {"journal_kept_when_not_confidential_others_rewritten", false, false, "reportes",
     "SELECT * FROM MV_ASIENTOS a INNER JOIN MA_CUENTAS c ON a.CUENTA = c.CODIGO",
     "SELECT * FROM MV_ASIENTOS a INNER JOIN SS_MA_CUENTAS c ON a.CUENTA = c.CODIGO"},
    {"journal_view_when_confidential", false, true, "reportes",
     "SELECT * FROM MV_ASIENTOS a INNER JOIN MA_CUENTAS c ON a.CUENTA = c.CODIGO",
     "SELECT * FROM SS_MV_ASIENTOS a INNER JOIN SS_MA_CUENTAS c ON a.CUENTA = c.CODIGO"},
    {"journal_exempt_prefix", false, true, "reportes", "SELECT * FROM @ADMIN_MV_ASIENTOS",
     "SELECT * FROM MV_ASIENTOS"},
    {"one_exempt_table_keeps_real_accounts", false, false, "reportes",
     "SELECT * FROM @Admin_V_TA_CAJAS v, MA_CUENTAS m",
     "SELECT * FROM V_TA_CAJAS v, MA_CUENTAS m"},
    {"exempt_accounts_lower_case_prefix", false, false, "reportes",
     "SELECT * FROM @admin_MA_CUENTAS m, V_TA_CAJAS v",
     "SELECT * FROM MA_CUENTAS m, SS_V_TA_CAJAS v"},
    {"prefix_inside_literal_is_data", false, false, "reportes",
     "SELECT * FROM MA_CUENTAS WHERE NOTA = '@Admin_x'",
     "SELECT * FROM SS_MA_CUENTAS WHERE NOTA = '@Admin_x'"},
    {"table_name_inside_literal_is_data", false, true, "reportes",
     "INSERT INTO AUX_ERR (TEXTO) SELECT 'sin MA_CUENTAS, ni MV_ASIENTOS' FROM MA_CUENTAS",
     "INSERT INTO AUX_ERR (TEXTO) SELECT 'sin MA_CUENTAS, ni MV_ASIENTOS' FROM SS_MA_CUENTAS"},
    {"exempt_statement_keeps_view_names_inside_literals", false, false, "reportes",
     "SELECT 'SS_MA_CUENTAS' FROM @Admin_MA_CUENTAS",
     "SELECT 'SS_MA_CUENTAS' FROM MA_CUENTAS"},
    {"deposits_and_families_apply_here", false, false, "reportes",
     "SELECT * FROM V_TA_DEPOSITO d, V_TA_FAMILIAS f",
     "SELECT * FROM SS_V_TA_DEPOSITO d, SS_V_TA_FAMILIAS f"},
    {"stock_program_keeps_deposits", false, false, "consultastock",
     "SELECT * FROM V_TA_DEPOSITO d, V_TA_FAMILIAS f",
     "SELECT * FROM V_TA_DEPOSITO d, SS_V_TA_FAMILIAS f"},
    {"transfer_program_keeps_families", false, false, "Transferencias",
     "SELECT * FROM V_TA_DEPOSITO d, V_TA_FAMILIAS f",
     "SELECT * FROM SS_V_TA_DEPOSITO d, V_TA_FAMILIAS f"},
};

INSTANTIATE_TEST_SUITE_P(Table, SinonimosTest, ::testing::ValuesIn(kSinonimos),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefijoAdmin, CountsOnlyOutsideLiterals)
{
    EXPECT_TRUE(ContienePrefijoAdmin("DELETE FROM @admin_MA_CUENTAS"));
    EXPECT_FALSE(ContienePrefijoAdmin("UPDATE T SET N = '@Admin_X'"));
    EXPECT_FALSE(ContienePrefijoAdmin("UPDATE T SET N = 'it''s @Admin_X'"));
    EXPECT_EQ(QuitarPrefijoAdmin("UPDATE @ADMIN_T SET N = 'a @Admin_ b'"),
              QString("UPDATE T SET N = 'a @Admin_ b'"));
}

TEST(Marcadores, CountedOnlyOutsideLiterals)
{
    struct Case {
        const char* sql;
        int marcadores;
    };
    for (const Case& c : {Case{"SELECT 1", 0}, Case{"SELECT * FROM T WHERE A = ? AND B LIKE ?", 2},
                          Case{"SELECT '?' FROM T WHERE A = ?", 1}, Case{"UPDATE T SET N = 'it''s ?' WHERE C = ?", 1},
                          Case{"INSERT INTO T VALUES (?,?,'? ?',?)", 3}, Case{"SELECT 'abierto ? sin cerrar", 0}}) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(ContarMarcadores(c.sql), c.marcadores);
    }
}

// The names are found as the statement's own tokens: an apostrophe in a comment opens no
// literal, and a name stands whole after "=", "." or before ";" as after a blank.
const SinonimoCase kSinonimosPorPalabras[] = {
    {"apostrophe_in_comment_opens_no_literal", false, false, "reportes",
     "SELECT * -- the accounts' view\r\nFROM MA_CUENTAS WHERE A = '1'",
     "SELECT * -- the accounts' view\r\nFROM SS_MA_CUENTAS WHERE A = '1'"},
    {"owner_before_the_name", false, false, "reportes", "SELECT * FROM dbo.MA_CUENTAS, [dbo].[V_TA_CAJAS]",
     "SELECT * FROM dbo.SS_MA_CUENTAS, [dbo].[SS_V_TA_CAJAS]"},
    {"qualified_column_after_equals", false, false, "reportes",
     "SELECT * FROM MV_ASIENTOS a, MA_CUENTAS WHERE a.CUENTA=MA_CUENTAS.CODIGO;",
     "SELECT * FROM MV_ASIENTOS a, SS_MA_CUENTAS WHERE a.CUENTA=SS_MA_CUENTAS.CODIGO;"},
    {"double_quoted_text_of_a_formula_untouched", false, false, "reportes",
     "{MA_CUENTAS.NOMBRE} = \"MA_CUENTAS\"", "{SS_MA_CUENTAS.NOMBRE} = \"MA_CUENTAS\""},
};

INSTANTIATE_TEST_SUITE_P(PorPalabras, SinonimosTest, ::testing::ValuesIn(kSinonimosPorPalabras),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Marcadores, AMarkerInAQuotedNameOrACommentIsText)
{
    EXPECT_EQ(ContarMarcadores("SELECT [a?] FROM T -- ?\r\nWHERE A = ? /* ? */"), 1);
    EXPECT_EQ(ContarMarcadores("SELECT * FROM T -- it's\nWHERE A = ? AND B = ?"), 2);
}

// ---------------------------------------------------------------------------------------------

const QString kOracle = QStringLiteral("Provider=OraOLEDB.Oracle.1;Data Source=CONTAB;User Id=u;Password=p;");

struct OracleCase {
    const char* name;
    const char* in;
    const char* out;
};

class OracleDiccTest : public ::testing::TestWithParam<OracleCase> {};

TEST_P(OracleDiccTest, Translates)
{
    OracleContext ctx;
    ctx.connString = kOracle;
    EXPECT_EQ(ORACLE_Dicc(QString::fromUtf8(GetParam().in), ctx).toStdString(),
              std::string(GetParam().out));
}

const OracleCase kOracleCases[] = {
    {"single_word_len", "len", "LENGTH"},
    {"single_word_other", "codigo", "codigo"},
    {"top_with_where_and_order",
     "SELECT TOP 5 * FROM T WHERE A=1 ORDER BY B",
     "SELECT   * FROM T WHERE A=1    AND ROWNUM <= 5  ORDER BY B"},
    {"top_without_where", "SELECT TOP 3 codigo FROM T",
     "SELECT   codigo FROM T  WHERE ROWNUM <= 3  "},
    {"top_with_group_by", "SELECT TOP 2 a, COUNT(*) FROM T GROUP BY a",
     "SELECT   a, COUNT(*) FROM T    WHERE ROWNUM <= 2  GROUP BY a "},
    {"len_with_blanks", "SELECT LEN(a), LEN  (b) FROM T", "SELECT LENGTH(a), LENGTH(b) FROM T"},
    {"brackets", "SELECT [a b] FROM [T]", "SELECT \"a b\" FROM \"T\""},
    {"date_literal", "SELECT * FROM T WHERE F >= '31/12/2024'",
     "SELECT * FROM T WHERE F >= TO_DATE('31/12/2024','DD/MM/YYYY')"},
    {"same_date_twice",
     "SELECT * FROM T WHERE F >= '1/2/2024' AND G <= '1/2/2024'",
     "SELECT * FROM T WHERE F >= TO_DATE('01/02/2024','DD/MM/YYYY') AND G <= "
     "TO_DATE('01/02/2024','DD/MM/YYYY')"},
    {"text_literal_unchanged", "SELECT * FROM T WHERE N = 'abc'", "SELECT * FROM T WHERE N = 'abc'"},
    {"empty_text_is_null", "SELECT * FROM T WHERE a = '' AND b=''",
     "SELECT * FROM T WHERE a  IS NULL  AND b IS NULL "},
    {"empty_text_before_where_untouched", "UPDATE T SET a = '' WHERE b=''",
     "UPDATE T SET a = '' WHERE b IS NULL "},
    {"convert_style_103", "SELECT CONVERT(NVARCHAR,F,103) FROM T",
     "SELECT TO_CHAR(F,'DD/MM/YYYY') FROM T"},
    {"plain_103_untouched", "SELECT * FROM T WHERE c = 103", "SELECT * FROM T WHERE c = 103"},
    {"functions",
     "SELECT Charindex('a',x), SUBSTRING(x,1,2), ISNULL(y,0), CONVERT(INT,z) FROM T",
     "SELECT InStr('a',x), SUBSTR(x,1,2), NVL(y,0), TO_NUMBER(z) FROM T"},
};

INSTANTIATE_TEST_SUITE_P(Table, OracleDiccTest, ::testing::ValuesIn(kOracleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The literals are the statement's own: an apostrophe in a comment opens none, and a date
// written with N is one literal.
const OracleCase kOracleLiterales[] = {
    {"apostrophe_in_comment", "SELECT * FROM T -- it's\r\nWHERE F >= '31/12/2024'",
     "SELECT * FROM T -- it's\r\nWHERE F >= TO_DATE('31/12/2024','DD/MM/YYYY')"},
    {"national_date_literal", "SELECT * FROM T WHERE F >= N'31/12/2024'",
     "SELECT * FROM T WHERE F >= TO_DATE('31/12/2024','DD/MM/YYYY')"},
};

INSTANTIATE_TEST_SUITE_P(Literales, OracleDiccTest, ::testing::ValuesIn(kOracleLiterales),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OracleDicc, SqlServerConnectionLeavesStatement)
{
    OracleContext ctx;
    ctx.connString = QStringLiteral("PROVIDER=SQLOLEDB;Server=s;Database =d;");
    const QString sql = QStringLiteral("SELECT TOP 5 ISNULL(a,0) FROM T WHERE F = '31/12/2024'");
    EXPECT_EQ(ORACLE_Dicc(sql, ctx), sql);
    EXPECT_EQ(ORACLE_Dicc("len", ctx), QString("len"));
}

TEST(OracleDicc, UnclosedQuoteRaises)
{
    OracleContext ctx;
    ctx.connString = kOracle;
    try {
        ORACLE_Dicc("SELECT * FROM T WHERE N = 'abc", ctx);
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 5);
    }
}

// ---------------------------------------------------------------------------------------------

class RecordingTarget : public OracleBatchTarget {
public:
    QStringList calls;
    QList<long> counts;   // rows affected by each execute, in order (1 when exhausted)
    int failAt = -1;      // execute number (0-based) that raises
    QList<long> errors;   // the connection's error collection
    int executes = 0;

    void beginTrans() override { calls << "BEGIN"; }
    void commitTrans() override { calls << "COMMIT"; }
    void rollbackTrans() override { calls << "ROLLBACK"; }
    long execute(const QString& s) override
    {
        if (executes == failAt) {
            ++executes;
            throw vb::VbError(-2147217900, "ORA-00942");
        }
        calls << "EXEC " + s;
        const long n = executes < counts.size() ? counts[executes] : 1;
        ++executes;
        return n;
    }
    int errorCount() override { return int(errors.size()); }
    long firstErrorNumber() override { return errors.isEmpty() ? 0 : errors.first(); }
    void clearErrors() override
    {
        calls << "CLEAR";
        errors.clear();
    }
};

std::function<QString(const QString&)> oracleTranslator()
{
    return [](const QString& s) {
        OracleContext ctx;
        ctx.connString = kOracle;
        return ORACLE_Dicc(s, ctx);
    };
}

struct GuionCase {
    const char* name;
    const char* batch;
    QStringList calls;
    long affected; // starting from 7
};

class GuionOracleTest : public ::testing::TestWithParam<GuionCase> {};

TEST_P(GuionOracleTest, RunsBatch)
{
    const GuionCase& c = GetParam();
    RecordingTarget t;
    t.counts = {3, 4};
    QString sql = QString::fromUtf8(c.batch);
    long affected = 7;
    EjecutarGuionOracle(sql, affected, t, oracleTranslator());
    EXPECT_EQ(t.calls, c.calls);
    EXPECT_EQ(affected, c.affected);
}

const GuionCase kGuiones[] = {
    {"transaction_insert_commit",
     "BEGIN TRANSACTION\r\nINSERT INTO T VALUES (1)\r\nCOMMIT TRANSACTION",
     {"BEGIN", "EXEC INSERT INTO T VALUES (1)", "COMMIT"}, 10},
    {"short_transaction_words", "begin trans INSERT INTO T VALUES (1) rollback trans",
     {"BEGIN", "EXEC INSERT INTO T VALUES (1)", "ROLLBACK"}, 10},
    {"two_inserts", "INSERT INTO T VALUES (1)\nINSERT INTO T VALUES (2)",
     {"EXEC INSERT INTO T VALUES (1)", "EXEC INSERT INTO T VALUES (2)"}, 14},
    {"guard_dropped_guarded_runs",
     "IF NOT EXISTS (SELECT * FROM T WHERE A=1) INSERT INTO T VALUES (1)",
     {"EXEC INSERT INTO T VALUES (1)"}, 10},
    {"lone_select_runs_nothing", "SELECT * FROM T", {}, 7},
    {"procedure_call_runs_nothing", "EXEC sp_algo 1", {}, 7},
    {"leading_blanks_belong_to_no_statement", "   \r\n  UPDATE T SET A = 1",
     {"EXEC UPDATE T SET A = 1"}, 10},
    {"nocount_and_go", "SET NOCOUNT ON\r\nGO\r\nUPDATE T SET A = 1\r\nGO\r\n",
     {"EXEC UPDATE T SET A = 1"}, 10},
    {"statements_translated", "UPDATE T SET A = ISNULL(B,0) WHERE F = '31/12/2024'",
     {"EXEC UPDATE T SET A = NVL(B,0) WHERE F = TO_DATE('31/12/2024','DD/MM/YYYY')"}, 10},
    {"keyword_inside_literal_is_data",
     "INSERT INTO T VALUES ('x DELETE FROM MA_CUENTAS --')",
     {"EXEC INSERT INTO T VALUES ('x DELETE FROM MA_CUENTAS --')"}, 10},
};

INSTANTIATE_TEST_SUITE_P(Table, GuionOracleTest, ::testing::ValuesIn(kGuiones),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GuionOracle, ConsumesBatchOrLeavesItNormalised)
{
    RecordingTarget t;
    long n = 0;
    QString sql = QStringLiteral("BEGIN TRANS\r\nINSERT INTO T VALUES (1)\r\nCOMMIT TRANS");
    EjecutarGuionOracle(sql, n, t, oracleTranslator());
    EXPECT_TRUE(sql.isEmpty());

    QString select = QStringLiteral("SELECT *\r\nFROM T");
    EjecutarGuionOracle(select, n, t, oracleTranslator());
    EXPECT_EQ(select, QString("SELECT * \nFROM T"));
}

TEST(GuionOracle, FirstFailureStopsBatch)
{
    RecordingTarget t;
    t.failAt = 1;
    long n = 0;
    QString sql = QStringLiteral("BEGIN TRANSACTION INSERT INTO A VALUES (1) INSERT INTO B VALUES (2) "
                                 "INSERT INTO C VALUES (3) COMMIT TRANSACTION");
    EXPECT_THROW(EjecutarGuionOracle(sql, n, t, oracleTranslator()), vb::VbError);
    // The transaction the batch began stays open; what ran stays run.
    EXPECT_EQ(t.calls, (QStringList{"BEGIN", "EXEC INSERT INTO A VALUES (1)"}));
    EXPECT_EQ(n, 1);
}

TEST(GuionOracle, ClearsLoneInformationalError)
{
    RecordingTarget t;
    t.errors = {265929};
    long n = 0;
    QString sql = QStringLiteral("UPDATE T SET A = 1");
    EjecutarGuionOracle(sql, n, t, oracleTranslator());
    EXPECT_EQ(t.calls.last(), QString("CLEAR"));

    RecordingTarget two;
    two.errors = {265929, 5};
    QString again = QStringLiteral("UPDATE T SET A = 1");
    EjecutarGuionOracle(again, n, two, oracleTranslator());
    EXPECT_FALSE(two.calls.contains("CLEAR"));
}

TEST(GuionOracle, FilterEmptiesServerOnlyStatements)
{
    QString a = QStringLiteral("set nocount on");
    EXPECT_TRUE(FiltrarSentenciaOracle(a).isEmpty());
    EXPECT_TRUE(a.isEmpty());
    QString b = QStringLiteral("IF NOT EXISTS (SELECT 1)");
    EXPECT_TRUE(FiltrarSentenciaOracle(b).isEmpty());
    QString c = QStringLiteral("INSERT INTO T VALUES (1)");
    EXPECT_EQ(FiltrarSentenciaOracle(c), c);
}

} // namespace
