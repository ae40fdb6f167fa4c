#include "platform/ado/Connection.h"
#include "platform/ado/EmbeddedDatabase.h"
#include "platform/ado/OdbcSupport.h"
#include "platform/ado/Recordset.h"

#include "support/Printers.h"
#include "support/VbErrorNumber.h"
#include "support/db/OdbcSources.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using testsupport::vbErrorNumber;

using namespace ado;

namespace {

const char* kDsn = "reportes_odbc";

QString dsnDatabase()
{
    return testdb::odbcFolder() + QStringLiteral("/por_odbc.sqlite");
}

// Set before any test runs, since the driver manager may keep what it read.
class OdbcFiles : public ::testing::Environment {
public:
    void SetUp() override
    {
        testdb::useOdbcSources(QStringLiteral("[%1]\nDriver=SQLite3\nDatabase=%2\nTimeout=2000\n")
                                   .arg(QString::fromLatin1(kDsn), dsnDatabase()));
    }
};

const auto* const kOdbcFiles = ::testing::AddGlobalTestEnvironment(new OdbcFiles);

class Odbc : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (testdb::sqliteOdbcDriver().isEmpty())
            GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
        ado::createEmbeddedDatabase(dsnDatabase(), {QStringLiteral(
            "CREATE TABLE CUENTAS (ID INTEGER PRIMARY KEY, CODIGO VARCHAR(20) NOT NULL UNIQUE, "
            "DESCRIPCION VARCHAR(60), NIVEL INTEGER, SALDO DOUBLE);"
            "INSERT INTO CUENTAS (CODIGO, DESCRIPCION, NIVEL, SALDO) VALUES ('1', 'ACTIVO', 1, 10.5), ('11', 'Caja', 2, 2.25);")});
        cn.setCursorLocation(adUseClient);
        cn.Open(QStringLiteral("DSN=%1; UID=ana; PWD=secreto").arg(QString::fromLatin1(kDsn)));
    }
    Connection cn;
};

TEST_F(Odbc, ADataSourceOfThatNameIsUsedThroughTheDriverManager)
{
    EXPECT_TRUE(odbcDataSourceExists(QString::fromLatin1(kDsn).toUpper()));
    EXPECT_FALSE(odbcDataSourceExists(QStringLiteral("no_hay_tal")));
    EXPECT_EQ(cn.State(), adStateOpen);
    EXPECT_TRUE(cn.EmbeddedPath().isEmpty());   // not the embedded provider
}

TEST_F(Odbc, PortableStatementsRun)
{
    long affected = 0;
    cn.Execute(QStringLiteral("INSERT INTO CUENTAS (CODIGO, DESCRIPCION, NIVEL, SALDO) VALUES (?, ?, ?, ?)"),
               {QStringLiteral("2"), QStringLiteral("D'Alessandro"), 1, 7.75}, &affected);
    EXPECT_EQ(affected, 1);
    cn.Execute(QStringLiteral("UPDATE CUENTAS SET NIVEL = NIVEL + 10 WHERE NIVEL = 1"), &affected);
    EXPECT_EQ(affected, 2);
    Recordset rs = cn.Execute(QStringLiteral("SELECT CODIGO, DESCRIPCION, NIVEL, SALDO FROM CUENTAS ORDER BY CODIGO"));
    EXPECT_EQ(rs.RecordCount(), 3);
    QStringList codes;
    while (!rs.Eof()) {
        codes << rs["codigo"].Value().toString();
        rs.MoveNext();
    }
    EXPECT_EQ(codes, (QStringList{"1", "11", "2"}));
    rs.MoveFirst();
    EXPECT_EQ(rs["NIVEL"].Value().toInt(), 11);
    EXPECT_EQ(rs["SALDO"].Value().toDouble(), 10.5);
    rs.MoveLast();
    EXPECT_EQ(rs["DESCRIPCION"].Value().toString(), QStringLiteral("D'Alessandro"));
    EXPECT_EQ(rs["NIVEL"].Type(), adInteger);
    EXPECT_EQ(rs["SALDO"].Type(), adDouble);
}

TEST_F(Odbc, TransactionsAndErrors)
{
    cn.BeginTrans();
    cn.Execute(QStringLiteral("DELETE FROM CUENTAS"));
    cn.RollbackTrans();
    EXPECT_EQ(cn.Execute(QStringLiteral("SELECT COUNT(*) FROM CUENTAS")).Fields(0).Value().toInt(), 2);
    EXPECT_NE(vbErrorNumber([&] { cn.Execute(QStringLiteral("SELECT * FROM NO_EXISTE")); }), 0);
    ASSERT_GE(cn.Errors().Count(), 1);
    EXPECT_FALSE(cn.Errors()[0].SQLState.isEmpty());
    EXPECT_TRUE(cn.Errors()[0].Description.contains(QLatin1String("NO_EXISTE")));
    EXPECT_NE(vbErrorNumber([&] { cn.Execute(QStringLiteral("INSERT INTO CUENTAS (CODIGO) VALUES ('1')")); }), 0);
    ASSERT_GE(cn.Errors().Count(), 1);
    // The next statement starts clean.
    cn.Execute(QStringLiteral("SELECT 1"));
    EXPECT_EQ(cn.Errors().Count(), 0);
}

TEST_F(Odbc, RecordsetEditsThroughTheDriver)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM CUENTAS WHERE CODIGO = '11'"), cn, adOpenKeyset, adLockOptimistic);
    rs["DESCRIPCION"] = QStringLiteral("Caja chica");
    rs.Update();
    rs.AddNew();
    rs["CODIGO"] = QStringLiteral("12");
    rs["NIVEL"] = 2;
    rs.Update();
    EXPECT_EQ(rs["ID"].Value().toInt(), 3);
    Recordset check = cn.Execute(QStringLiteral("SELECT DESCRIPCION FROM CUENTAS ORDER BY ID"));
    EXPECT_EQ(check.GetString(adClipString, -1, QStringLiteral(","), QStringLiteral(";"), QStringLiteral("-")),
              QStringLiteral("ACTIVO;Caja chica;-;"));
}

TEST_F(Odbc, ServerConnectionStringsGoToTheDriversOfTheSettings)
{
    // The SQLite ODBC driver standing in for the SQL Server driver: it reads its file from DATABASE.
    const ServerDrivers saved = serverDrivers();
    ServerDrivers drivers = saved;
    drivers.sqlServer = QStringLiteral("SQLite3");
    setServerDrivers(drivers);
    Connection server;
    server.Open(QStringLiteral("PROVIDER=SQLOLEDB;Server=servidor01;Database =%1;UId=ana;Pwd=ClaveDelServidor;Connect Timeout=5;")
                    .arg(dsnDatabase()));
    EXPECT_TRUE(server.EmbeddedPath().isEmpty());
    EXPECT_EQ(server.Execute(QStringLiteral("SELECT COUNT(*) FROM CUENTAS")).Fields(0).Value().toInt(), 2);
    // Statements go to a server as written: no translation on this path.
    EXPECT_NE(vbErrorNumber([&] { server.Execute(QStringLiteral("SELECT TOP 1 * FROM CUENTAS")); }), 0);
    server.Close();
    // The Oracle provider goes to the Oracle driver; one that is not installed says so, and no
    // password appears in what is reported.
    setServerDrivers(saved);
    Connection oracle;
    EXPECT_EQ(vbErrorNumber([&] {
                  oracle.Open(QStringLiteral("Provider=OraOLEDB.Oracle.1;Data Source=CONTA;User Id=ana;Password=OtraClave99;"));
              }),
              hresult::UnspecifiedError);
    ASSERT_GE(oracle.Errors().Count(), 1);
    EXPECT_TRUE(oracle.Errors()[0].Description.contains(QLatin1String("Oracle")));
    EXPECT_FALSE(oracle.Errors()[0].Description.contains(QLatin1String("OtraClave99")));
}

} // namespace
