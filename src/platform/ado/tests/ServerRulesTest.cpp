#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/SqliteFunctions.h"
#include "platform/ado/TsqlTranslator.h"
#include "support/db/TestDatabase.h"

#include "support/Printers.h"
#include "support/VbErrorNumber.h"

#include <gtest/gtest.h>


#include <ctime>
#include <functional>

using testsupport::vbErrorNumber;

using namespace ado;

namespace {

QStringList column(Recordset rs, int index = 0)
{
    QStringList out;
    while (!rs.Eof()) {
        out << rs.Fields(index).Value().toString();
        rs.MoveNext();
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Texts compared with numbers

struct NumberCase {
    const char* text;
    const char* type;
    bool ok;
    double value;
    long error;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << '\'' << c.text << "' as " << c.type; }

class TextToNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TextToNumber, ConvertsAsTheServerDoes)
{
    const NumberCase& c = GetParam();
    const TextNumber n = numberFromText(QString::fromUtf8(c.text), QString::fromLatin1(c.type));
    EXPECT_EQ(n.ok, c.ok);
    if (c.ok)
        EXPECT_EQ(n.integer ? double(n.whole) : n.real, c.value);
    else
        EXPECT_EQ(n.nativeError, c.error);
}

const NumberCase kNumbers[] = {
    {"5", "int", true, 5, 0},
    {"  -12 ", "int", true, -12, 0},
    {"+7", "int", true, 7, 0},
    {"", "int", true, 0, 0},
    {"   ", "int", true, 0, 0},
    {"12a", "int", false, 0, 245},
    {"1.5", "int", false, 0, 245},
    {"1 2", "int", false, 0, 245},
    {"-", "int", false, 0, 245},
    {"2147483647", "int", true, 2147483647, 0},
    {"2147483648", "int", false, 0, 248},
    {"2.50", "numeric", true, 2.5, 0},
    {".5", "numeric", true, 0.5, 0},
    {"", "numeric", false, 0, 8114},
    {"1e3", "numeric", false, 0, 8114},
    {"1e3", "float", true, 1000, 0},
    {"", "float", true, 0, 0},
    {"-2.5E-1", "float", true, -0.25, 0},
    {"abc", "float", false, 0, 8114},
    {"$1,234.56789", "money", true, 1234.5679, 0},
    {"-12.5", "money", true, -12.5, 0},
    {"", "money", true, 0, 0},
    {"12,50", "money", true, 1250, 0},   // the comma groups thousands to the server
    {"x", "money", false, 0, 235},
};

INSTANTIATE_TEST_SUITE_P(Cases, TextToNumber, ::testing::ValuesIn(kNumbers));

TEST(TextsAndNumbers, ATextComparedWithANumberIsConvertedAsTheServerDoes)
{
    const auto db = testdb::makeBareDatabase(QStringLiteral(
        "CREATE TABLE T (ID INTEGER PRIMARY KEY, PERIODO VARCHAR(4) COLLATE NOCASE, IMPORTE MONEY);"
        "INSERT INTO T (PERIODO, IMPORTE) VALUES (' 5', 1.5), ('5 ', 2), ('12', 12), ('05', 0.25);"));
    Connection cn = db.open();
    auto ids = [&](const QString& where) {
        return column(cn.Execute(QStringLiteral("SELECT ID FROM T WHERE ") + where + QStringLiteral(" ORDER BY ID"))).join(QLatin1Char(','));
    };
    EXPECT_EQ(ids(QStringLiteral("RTRIM(LTRIM(PERIODO)) = 5")), QStringLiteral("1,2,4"));
    EXPECT_EQ(ids(QStringLiteral("PERIODO = 5")), QStringLiteral("1,2,4"));
    EXPECT_EQ(ids(QStringLiteral("PERIODO > 6")), QStringLiteral("3"));   // as numbers: '12' after '5'
    EXPECT_EQ(ids(QStringLiteral("PERIODO BETWEEN 4 AND 6")), QStringLiteral("1,2,4"));
    EXPECT_EQ(ids(QStringLiteral("LTRIM(PERIODO) IN (12, 13)")), QStringLiteral("3"));
    EXPECT_EQ(ids(QStringLiteral("IMPORTE = '1.50'")), QStringLiteral("1"));
    EXPECT_EQ(ids(QStringLiteral("LEN(PERIODO) = '2'")), QStringLiteral("1,3,4"));
}

TEST(TextsAndNumbers, ATextThatIsNoNumberFailsWithTheServersError)
{
    const auto db = testdb::makeBareDatabase(QStringLiteral(
        "CREATE TABLE T (ID INTEGER PRIMARY KEY, PERIODO VARCHAR(4) COLLATE NOCASE);"
        "INSERT INTO T (PERIODO) VALUES ('5'), ('6'), ('x1'), ('5');"));
    Connection cn = db.open();
    EXPECT_EQ(vbErrorNumber([&] { cn.Execute(QStringLiteral("SELECT COUNT(*) FROM T WHERE RTRIM(PERIODO) = 5")); }),
              hresult::CannotConvertValue);
    ASSERT_EQ(cn.Errors().Count(), 1);
    EXPECT_EQ(cn.Errors()[0].NativeError, 245);
    EXPECT_EQ(cn.Errors()[0].SQLState, QStringLiteral("22018"));
    EXPECT_EQ(cn.Errors()[0].Description,
              QStringLiteral("Error de conversión al convertir el valor varchar 'x1' al tipo de datos int."));
    // A quoted text that is no number, compared with a number column.
    EXPECT_EQ(vbErrorNumber([&] { cn.Execute(QStringLiteral("SELECT * FROM T WHERE ID = 'uno'")); }),
              hresult::CannotConvertValue);
    EXPECT_EQ(cn.Errors()[0].NativeError, 245);

    // Rows read one by one: the row that fails stops the reading with the error, never as if the
    // rows had ended.
    Connection server;
    server.Open(db.connectionString);
    Recordset rs = server.Execute(QStringLiteral("SELECT ID FROM T WHERE PERIODO = 5 ORDER BY ID"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Fields(0).Value().toInt(), 1);
    EXPECT_EQ(vbErrorNumber([&] { rs.MoveNext(); }), hresult::CannotConvertValue);
    EXPECT_EQ(server.Errors()[0].NativeError, 245);
    EXPECT_TRUE(rs.Eof());
    // The same on a client cursor, which reads the rows as they are asked for too.
    EXPECT_EQ(
        vbErrorNumber([&] { column(cn.Execute(QStringLiteral("SELECT ID FROM T WHERE PERIODO = 5 ORDER BY ID"))); }),
        hresult::CannotConvertValue);
}

// ---------------------------------------------------------------------------------------------
// Texts compared under the server's rule, whatever gives them

TEST(TextRules, FunctionResultsCompareAsTheServerDoes)
{
    const auto db = testdb::makeBareDatabase(QString::fromUtf8(R"sql(
CREATE TABLE P (ID INTEGER PRIMARY KEY, NOMBRE VARCHAR(30) COLLATE NOCASE, APODO VARCHAR(30) COLLATE NOCASE);
INSERT INTO P (NOMBRE, APODO) VALUES (' juan ', NULL), ('Ñandú', 'ñandu'), ('PEDRO', 'Pedro'), ('álamo', 'x'), ('Juan', 'JUAN');
)sql"));
    Connection cn = db.open();
    auto ids = [&](const QString& where, const QVariantList& params = {}) {
        return column(cn.Execute(QStringLiteral("SELECT ID FROM P WHERE ") + where + QStringLiteral(" ORDER BY ID"), params))
            .join(QLatin1Char(','));
    };
    EXPECT_EQ(ids(QStringLiteral("LTRIM(RTRIM(NOMBRE)) = 'JUAN'")), QStringLiteral("1,5"));
    EXPECT_EQ(ids(QStringLiteral("LTRIM(RTRIM(NOMBRE)) = ?"), {QStringLiteral("JUAN")}), QStringLiteral("1,5"));
    EXPECT_EQ(ids(QString::fromUtf8("UPPER(NOMBRE) = 'ñandú'")), QStringLiteral("2"));
    EXPECT_EQ(ids(QStringLiteral("UPPER(NOMBRE) = 'nandu'")), QString());   // Ñ is not N, ú is not u
    EXPECT_EQ(ids(QStringLiteral("SUBSTRING(NOMBRE, 1, 3) = 'ped'")), QStringLiteral("3"));
    EXPECT_EQ(ids(QStringLiteral("LEFT(NOMBRE, 2) = 'ju' OR RIGHT(NOMBRE, 3) = 'DRO'")), QStringLiteral("3,5"));
    EXPECT_EQ(ids(QStringLiteral("ISNULL(APODO, 'JUAN') = 'juan'")), QStringLiteral("1,5"));
    EXPECT_EQ(ids(QStringLiteral("COALESCE(APODO, NOMBRE) = 'PEDRO'")), QStringLiteral("3"));
    EXPECT_EQ(ids(QStringLiteral("REPLACE(NOMBRE, ' ', '') = 'JUAN'")), QStringLiteral("1,5"));
    EXPECT_EQ(ids(QStringLiteral("RTRIM(NOMBRE) + '-' + APODO = 'juan-juan'")), QStringLiteral("5"));
    EXPECT_EQ(ids(QStringLiteral("CONVERT(VARCHAR(5), NOMBRE) = 'PEDRO'")), QStringLiteral("3"));
    EXPECT_EQ(ids(QStringLiteral("CAST(APODO AS VARCHAR(10)) IN ('JUAN', 'X')")), QStringLiteral("4,5"));
    EXPECT_EQ(ids(QStringLiteral("(SELECT TOP 1 APODO FROM P WHERE ID = 3) = 'PEDRO' AND ID = 3")), QStringLiteral("3"));
    EXPECT_EQ(ids(QStringLiteral("'abc' = 'ABC' AND ID = 1")), QStringLiteral("1"));
    EXPECT_EQ(ids(QString::fromUtf8("LOWER(NOMBRE) = 'ÁLAMO'")), QStringLiteral("4"));
    EXPECT_EQ(ids(QStringLiteral("LOWER(NOMBRE) = 'ALAMO'")), QString());   // accents count

    // Grouped, distinct and ordered under the same rule.
    EXPECT_EQ(cn.Execute(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT LTRIM(RTRIM(NOMBRE)) FROM P) x")).Fields(0).Value().toInt(), 4);
    Recordset groups = cn.Execute(QStringLiteral("SELECT LTRIM(RTRIM(NOMBRE)) AS N, COUNT(*) AS C FROM P GROUP BY LTRIM(RTRIM(NOMBRE)) ORDER BY N"));
    QStringList grouped;
    while (!groups.Eof()) {
        grouped << groups.Fields(0).Value().toString().toUpper() + QLatin1Char(':') + groups.Fields(1).Value().toString();
        groups.MoveNext();
    }
    EXPECT_EQ(grouped, (QStringList{"ÁLAMO:1", "JUAN:2", "ÑANDÚ:1", "PEDRO:1"}));
    EXPECT_EQ(column(cn.Execute(QStringLiteral("SELECT NOMBRE FROM P WHERE ID > 1 ORDER BY UPPER(NOMBRE)"))),
              (QStringList{"álamo", "Juan", "Ñandú", "PEDRO"}));
    Recordset ordered = cn.Execute(QStringLiteral("SELECT ID, LTRIM(NOMBRE) FROM P WHERE ID > 1 ORDER BY 2 DESC"));
    EXPECT_EQ(ordered.Fields(1).Name(), QStringLiteral("LTRIM(NOMBRE)"));   // named as before
    EXPECT_EQ(column(ordered), (QStringList{"3", "2", "5", "4"}));
    const QStringList joined = column(cn.Execute(QStringLiteral("SELECT UPPER(APODO) FROM P WHERE ID IN (3, 5) UNION SELECT 'juan' ORDER BY 1")));
    ASSERT_EQ(joined.size(), 2);   // "JUAN" and "juan" are one
    EXPECT_EQ(joined[0].toUpper(), QStringLiteral("JUAN"));
    EXPECT_EQ(joined[1], QStringLiteral("PEDRO"));
    EXPECT_EQ(cn.Execute(QStringLiteral("SELECT MAX(LTRIM(NOMBRE)) FROM P WHERE ID IN (3, 4)")).Fields(0).Value().toString(),
              QStringLiteral("PEDRO"));   // P after á, whatever the case
}

TEST(TextRules, UpperAndLowerChangeEveryLetter)
{
    const auto db = testdb::makeBareDatabase();
    Connection cn = db.open();
    Recordset rs = cn.Execute(QString::fromUtf8("SELECT UPPER('ñandú, çà'), LOWER('ÑANDÚ ÉSTE'), UPPER(NULL)"));
    EXPECT_EQ(rs.Fields(0).Value().toString(), QString::fromUtf8("ÑANDÚ, ÇÀ"));
    EXPECT_EQ(rs.Fields(1).Value().toString(), QString::fromUtf8("ñandú éste"));
    EXPECT_TRUE(rs.Fields(2).Value().isNull());
    Recordset right = cn.Execute(QString::fromUtf8("SELECT RIGHT('año', 2), RIGHT('ab', 5), RIGHT('ab', 0)"));
    EXPECT_EQ(right.Fields(0).Value().toString(), QString::fromUtf8("ño"));
    EXPECT_EQ(right.Fields(1).Value().toString(), QStringLiteral("ab"));
    EXPECT_EQ(right.Fields(2).Value().toString(), QString());
}

// ---------------------------------------------------------------------------------------------
// Dates on the days the local clock skips midnight

class ArgentinaTime {
public:
    ArgentinaTime() : before_(qgetenv("TZ"))
    {
        qputenv("TZ", "America/Argentina/Buenos_Aires");
        tzset();
    }
    ~ArgentinaTime()
    {
        if (before_.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", before_);
        tzset();
    }

private:
    QByteArray before_;
};

TEST(SkippedMidnight, ADateConvertedFromATextWithATimeIsStillThatDay)
{
    ArgentinaTime zone;   // the clocks went from 00:00 to 01:00 on 30/12/2007 and on 19/10/2008
    const TsqlTranslator translator;
    EXPECT_EQ(translator.translate(QStringLiteral("SELECT CONVERT(DATE, '30/12/2007 10:00', 103)")).text(),
              QStringLiteral("SELECT '2007-12-30'"));
    EXPECT_EQ(translator.translate(QStringLiteral("SELECT CAST('2008-10-19 23:59' AS DATE)")).text(),
              QStringLiteral("SELECT '2008-10-19'"));
}

// ---------------------------------------------------------------------------------------------
// Money summed as the server sums it

struct SumCase {
    const char* name;
    const char* sql;      // over the rows of M (V MONEY, R REAL, I INTEGER; a few NULL)
    const char* expected; // the value read back, as text; "NULL" for a Null
};

void PrintTo(const SumCase& c, std::ostream* os) { *os << c.name; }

class ExactSums : public ::testing::TestWithParam<SumCase> {};

TEST_P(ExactSums, AddMoneyToTheTenThousandthAndOtherValuesAsBefore)
{
    // Ten tenths of a peso and a ten-thousandth a thousand times, each with its negative: a
    // double sum ends near, never at, 1.1 and 0.
    QString rows = QStringLiteral("BEGIN;");
    for (int i = 0; i < 10; ++i)
        rows += QStringLiteral("INSERT INTO M (G, V, R, I) VALUES (1, 0.1, 0.1, 3);");
    for (int i = 0; i < 1000; ++i)
        rows += QStringLiteral("INSERT INTO M (G, V, R, I) VALUES (2, 0.0001, -0.0001, 9223372036854775807);");
    rows += QStringLiteral("INSERT INTO M (G, V, R, I) VALUES (3, 1234567.8901, 0.3333333333333333, NULL);"
                           "INSERT INTO M (G, V, R, I) VALUES (3, -1234567.8901, 0.6666666666666666, NULL);"
                           "INSERT INTO M (G, V, R, I) VALUES (4, NULL, NULL, NULL); COMMIT;");
    const auto db = testdb::makeBareDatabase(
        QStringLiteral("CREATE TABLE M (ID INTEGER PRIMARY KEY, G INTEGER, V MONEY, R REAL, I INTEGER);") + rows);
    Connection cn = db.open();
    const QString sql = QString::fromUtf8(GetParam().sql);
    const long error = vbErrorNumber([&] {
        const QVariant v = cn.Execute(sql).Fields(0).Value();
        EXPECT_EQ(v.isNull() ? QStringLiteral("NULL") : QString::number(v.toDouble(), 'g', 17),
                  QString::fromUtf8(GetParam().expected))
            << sql.toStdString();
    });
    if (QByteArray(GetParam().expected) == "error")
        EXPECT_NE(error, 0);
    else
        EXPECT_EQ(error, 0);
}

const SumCase kSums[] = {
    {"tenths", "SELECT SUM(V) - 1 FROM M WHERE G = 1", "0"},
    {"tenths as a real column", "SELECT SUM(R) FROM M WHERE G = 1", "1"},
    {"a thousand ten-thousandths", "SELECT SUM(V) FROM M WHERE G = 2", "0.10000000000000001"},
    {"every line with its negative", "SELECT SUM(V) + SUM(R) FROM M WHERE G = 2", "0"},
    {"large and cancelling", "SELECT SUM(V) FROM M WHERE G = 3", "0"},
    {"sums of sums", "SELECT SUM(S) FROM (SELECT G, SUM(V) AS S FROM M GROUP BY G) X", "1.1000000000000001"},
    {"a debit and credit split by CASE",
     "SELECT SUM(CASE WHEN G = 2 THEN V ELSE 0 END) - SUM(CASE WHEN G = 2 THEN -R ELSE 0 END) FROM M", "0"},
    {"thirds are no money: added as doubles", "SELECT SUM(R) FROM M WHERE G = 3", "1"},
    {"whole numbers stay whole", "SELECT SUM(I) FROM M WHERE G = 1", "30"},
    {"whole numbers overflow as SQLite's do", "SELECT SUM(I) FROM M WHERE G = 2", "error"},
    {"no rows", "SELECT SUM(V) FROM M WHERE G = 9", "NULL"},
    {"only Null", "SELECT SUM(V) FROM M WHERE G = 4", "NULL"},
    {"a running sum over a window",
     "SELECT MAX(S) FROM (SELECT SUM(V) OVER (ORDER BY ID ROWS BETWEEN 2 PRECEDING AND CURRENT ROW) AS S FROM M "
     "WHERE G = 1) X",
     "0.29999999999999999"},
};

INSTANTIATE_TEST_SUITE_P(ServerRules, ExactSums, ::testing::ValuesIn(kSums));

} // namespace
