#include "platform/ado/Catalog.h"
#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ConnectionString.h"
#include "platform/ado/EmbeddedDatabase.h"
#include "platform/ado/Recordset.h"
#include "platform/sys/FakeServices.h"
#include "platform/sys/Folders.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Regional.h"
#include "support/db/TestDatabase.h"

#include "support/Printers.h"
#include "support/VbErrorNumber.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ctime>

using testsupport::vbErrorNumber;

using namespace ado;

namespace {

const char* kTables = R"sql(
CREATE TABLE MA_CUENTAS (CODIGO VARCHAR(20) NOT NULL COLLATE NOCASE PRIMARY KEY, DESCRIPCION VARCHAR(60) COLLATE NOCASE, NIVEL INT);
CREATE TABLE MV_ASIENTOS (ID INTEGER PRIMARY KEY, CUENTA VARCHAR(20) COLLATE NOCASE, FECHA DATETIME, IMPORTE MONEY,
                          "DEBE-HABER" CHAR(1) COLLATE NOCASE, "NUMERO ASIENTO" INT);
CREATE VIEW V_CUENTAS AS SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS;
INSERT INTO MA_CUENTAS VALUES ('1', 'ACTIVO', 1), ('11', 'Caja', 2), ('2', 'PASIVO', 1);
)sql";

QString errorText(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.Description;
    }
    return {};
}

TEST(ConnectionState, OpenCloseAndTheirErrors)
{
    const auto db = testdb::makeBareDatabase(QString::fromLatin1(kTables));
    Connection cn;
    EXPECT_EQ(cn.State(), adStateClosed);
    EXPECT_EQ(vbErrorNumber([&] { cn.Close(); }), adErrObjectClosed);
    EXPECT_EQ(vbErrorNumber([&] { cn.Execute(QStringLiteral("SELECT 1")); }), adErrInvalidConnection);
    EXPECT_EQ(vbErrorNumber([&] { cn.BeginTrans(); }), adErrObjectClosed);
    cn.Open(db.connectionString);
    EXPECT_EQ(cn.State(), adStateOpen);
    EXPECT_EQ(cn.DefaultDatabase(), db.name);
    EXPECT_EQ(vbErrorNumber([&] { cn.Open(db.connectionString); }), adErrObjectOpen);
    EXPECT_EQ(vbErrorNumber([&] { cn.setConnectionString(QStringLiteral("x")); }), adErrObjectOpen);
    // A copy is the same connection.
    Connection same = cn;
    same.Close();
    EXPECT_EQ(cn.State(), adStateClosed);
    // Closed and opened again from its own connection string.
    cn.Open();
    EXPECT_EQ(cn.State(), adStateOpen);
}

TEST(ConnectionStrings, TheFormsTheProgramWrites)
{
    const auto db = testdb::makeBareDatabase(QString::fromLatin1(kTables), QStringLiteral("Contable"));
    QTemporaryDir other;
    const QString copy = other.path() + QStringLiteral("/Otra.sqlite");
    ASSERT_TRUE(QFile::copy(db.path, copy));
    const QString jetFile = other.path() + QStringLiteral("/base.mdb");
    ASSERT_TRUE(QFile::copy(db.path, jetFile));
    const QString folder = other.path();
    const QString rows[] = {
        QStringLiteral("PROVIDER=SQLOLEDB;Server=sqlite:;Database =Contable;UId=Contable;Pwd=Contable;Connect Timeout=5;"),
        QStringLiteral("Provider=SQLOLEDB.1;Data Source=sqlite:;Initial Catalog=CONTABLE;User Id=x;Password=y"),
        QStringLiteral("PROVIDER=SQLOLEDB;Server=sqlite:%1;Database =otra;UId=;Pwd=;").arg(folder),
        QStringLiteral("DSN=Contable; UID=ana; PWD=clave"),
        QStringLiteral("PROVIDER=Microsoft.Jet.OLEDB.4.0;Data Source =%1;User Id=Admin;Password=;").arg(jetFile),
    };
    for (const QString& text : rows) {
        Connection cn;
        cn.Open(text);
        Recordset rs = cn.Execute(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS"));
        EXPECT_EQ(rs.Fields(0).Value().toInt(), 3) << text.toStdString();
        EXPECT_FALSE(cn.EmbeddedPath().isEmpty());
    }
}

TEST(ConnectionStrings, RefusedOnesSayWhy)
{
    QTemporaryDir dir;
    QFile access(dir.path() + QStringLiteral("/vieja.mdb"));
    ASSERT_TRUE(access.open(QIODevice::WriteOnly));
    access.write(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20));
    access.close();
    struct Row {
        QString text;
        long native;
        const char* state;
    };
    const Row rows[] = {
        {QStringLiteral("PROVIDER=SQLOLEDB;Server=sqlite:;Database =NoExiste;UId=;Pwd=;"), 4060, "42000"},
        {QStringLiteral("PROVIDER=SQLOLEDB;Server=sqlite:;Database =../secreto;UId=;Pwd=;"), 4060, "42000"},
        {QStringLiteral("PROVIDER=SQLOLEDB;Server=sqlite:;Database =;UId=;Pwd=;"), 4060, "42000"},
        {QStringLiteral("PROVIDER=Microsoft.Jet.OLEDB.4.0;Data Source =%1/falta.mdb;").arg(dir.path()), 0, "3024"},
        {QStringLiteral("PROVIDER=Microsoft.Jet.OLEDB.4.0;Data Source =%1;").arg(access.fileName()), 0, "3051"},
    };
    for (const Row& r : rows) {
        Connection cn;
        EXPECT_EQ(vbErrorNumber([&] { cn.Open(r.text); }), hresult::UnspecifiedError) << r.text.toStdString();
        ASSERT_GE(cn.Errors().Count(), 1);
        EXPECT_EQ(cn.Errors()[0].NativeError, r.native);
        EXPECT_EQ(cn.Errors()[0].SQLState, QString::fromLatin1(r.state));
        EXPECT_EQ(cn.State(), adStateClosed);
    }
    EXPECT_FALSE(QFile::exists(sys::programFolder() + QStringLiteral("/data/NoExiste.sqlite")));
    Connection cn;
    EXPECT_EQ(vbErrorNumber([&] { cn.Open(QStringLiteral("Provider=Nada.1;Data Source=x")); }), adErrProviderNotFound);
}

TEST(ConnectionStrings, PasswordsAreMasked)
{
    EXPECT_EQ(maskConnectionString(QStringLiteral("PROVIDER=SQLOLEDB;Server=s;Database =d;UId=u;Pwd=secreto;Connect Timeout=5;")),
              QStringLiteral("PROVIDER=SQLOLEDB;Server=s;Database =d;UId=u;Pwd=***;Connect Timeout=5;"));
    EXPECT_EQ(maskConnectionString(QStringLiteral("Provider=OraOLEDB.Oracle.1;Data Source=x;User Id=u;Password=a;b;")),
              QStringLiteral("Provider=OraOLEDB.Oracle.1;Data Source=x;User Id=u;Password=***;b;"));
    EXPECT_EQ(maskConnectionString(QStringLiteral("DSN=x; UID=u; PWD={a;b}")), QStringLiteral("DSN=x; UID=u; PWD=***"));
    EXPECT_EQ(maskConnectionString(QStringLiteral("a=1; Jet OLEDB:Database Password=z;")),
              QStringLiteral("a=1; Jet OLEDB:Database Password=***;"));
    // A server that cannot be reached: the password appears nowhere in what is reported.
    Connection cn;
    const QString text = errorText([&] {
        cn.Open(QStringLiteral("Driver={Controlador Inexistente};Server=nada;UID=ana;PWD=ClaveSecreta77;"));
    });
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains(QLatin1String("ClaveSecreta77")));
    for (const Error& e : cn.Errors())
        EXPECT_FALSE(e.Description.contains(QLatin1String("ClaveSecreta77")));
}

TEST(ConnectionStrings, AnEmbeddedFolderWithSeparatorsAndQuotesReadsBack)
{
    QTemporaryDir base;
    for (const QString& name : {QStringLiteral("a;b"), QStringLiteral("x=1;y=2"), QStringLiteral("it's \"here\""),
                                QStringLiteral("{llaves}"), QStringLiteral("normal")}) {
        const QString folder = base.path() + QLatin1Char('/') + name;
        ASSERT_TRUE(QDir().mkpath(folder));
        createEmbeddedDatabase(embeddedDatabasePath(QStringLiteral("Base"), folder), {QStringLiteral("CREATE TABLE T (A INT);")});
        const QString text = embeddedConnectionString(QStringLiteral("Base"), folder);
        EXPECT_EQ(ConnectionString(text).value({"Server"}), QStringLiteral("sqlite:") + folder) << text.toStdString();
        EXPECT_EQ(ConnectionString(text).value({"Database"}), QStringLiteral("Base"));
        Connection cn;
        cn.Open(text);
        EXPECT_EQ(QFileInfo(cn.EmbeddedPath()).absolutePath(), folder);
    }
    // Nothing to quote: the form the program has always written.
    EXPECT_EQ(embeddedConnectionString(QStringLiteral("Contable")),
              QStringLiteral("PROVIDER=SQLOLEDB;Server=sqlite:;Database =Contable;UId=;Pwd=;"));
    EXPECT_EQ(connectionStringValue(QStringLiteral("a\"b;c")), QStringLiteral("\"a\"\"b;c\""));
}

TEST(Execute, RowsAffectedAndBatches)
{
    const auto db = testdb::makeBareDatabase(QString::fromLatin1(kTables));
    Connection cn = db.open();
    long affected = 0;
    Recordset none = cn.Execute(QStringLiteral("UPDATE MA_CUENTAS SET NIVEL = NIVEL + 1 WHERE NIVEL = 1"), &affected);
    EXPECT_EQ(affected, 2);
    EXPECT_EQ(none.State(), adStateClosed);
    cn.Execute(QStringLiteral("SET NOCOUNT ON\r\nINSERT INTO MA_CUENTAS (CODIGO) VALUES ('3')\r\n"
                              "INSERT INTO MA_CUENTAS (CODIGO) VALUES ('4') DELETE MA_CUENTAS WHERE CODIGO = '4'"),
               &affected);
    EXPECT_EQ(affected, 3);
    // The first result set of a batch is the one given back.
    Recordset rs = cn.Execute(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO) VALUES ('5') SELECT CODIGO FROM MA_CUENTAS WHERE CODIGO = '5'"));
    ASSERT_EQ(rs.State(), adStateOpen);
    EXPECT_EQ(rs.Fields(QStringLiteral("codigo")).Value().toString(), QStringLiteral("5"));
    // IF NOT EXISTS guards the statement after it.
    const QString guarded = QStringLiteral("IF NOT EXISTS (SELECT * FROM MA_CUENTAS WHERE CODIGO = '6') "
                                           "INSERT INTO MA_CUENTAS (CODIGO) VALUES ('6')");
    cn.Execute(guarded, &affected);
    EXPECT_EQ(affected, 1);
    cn.Execute(guarded, &affected);
    EXPECT_EQ(affected, -1);
    // A table named with adCmdTable.
    EXPECT_EQ(cn.Execute(QStringLiteral("MA_CUENTAS"), nullptr, adCmdTable).RecordCount(), 6);
}

TEST(Transactions, BegunInOneExecuteEndInAnother)
{
    const auto db = testdb::makeBareDatabase(QString::fromLatin1(kTables));
    Connection cn = db.open();
    auto count = [&] { return cn.Execute(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS")).Fields(0).Value().toInt(); };
    // As the statement builder sends it: no COMMIT in the batch.
    cn.Execute(QStringLiteral("BEGIN TRANSACTION \r\r\rINSERT INTO MA_CUENTAS (CODIGO) VALUES ('7')\r"));
    EXPECT_EQ(count(), 4);
    cn.Execute(QStringLiteral("ROLLBACK TRANSACTION"));
    EXPECT_EQ(count(), 3);
    cn.Execute(QStringLiteral("BEGIN TRANSACTION \r\rINSERT INTO MA_CUENTAS (CODIGO) VALUES ('7')\r"));
    cn.Execute(QStringLiteral("COMMIT TRANSACTION"));
    EXPECT_EQ(count(), 4);
    // A second connection sees only what was committed.
    Connection other = db.open();
    EXPECT_EQ(cn.BeginTrans(), 1);
    cn.Execute(QStringLiteral("DELETE MA_CUENTAS WHERE CODIGO = '7'"));
    EXPECT_EQ(other.Execute(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS")).Fields(0).Value().toInt(), 4);
    cn.RollbackTrans();
    EXPECT_EQ(count(), 4);
    cn.BeginTrans();
    cn.Execute(QStringLiteral("DELETE MA_CUENTAS WHERE CODIGO = '7'"));
    cn.CommitTrans();
    EXPECT_EQ(other.Execute(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS")).Fields(0).Value().toInt(), 3);
    EXPECT_EQ(vbErrorNumber([&] { cn.CommitTrans(); }), hresult::NoTransaction);
    EXPECT_EQ(vbErrorNumber([&] { cn.Execute(QStringLiteral("COMMIT TRANSACTION")); }), hresult::ErrorsInCommand);
    EXPECT_EQ(cn.Errors()[0].NativeError, 3902);
}

TEST(Errors, ProviderErrorsWithTheNumbersTheProgramTests)
{
    const auto db = testdb::makeBareDatabase(QString::fromLatin1(kTables));
    Connection cn = db.open();
    EXPECT_EQ(vbErrorNumber([&] { cn.Execute(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO) VALUES ('caja ')")); }),
              0);
    // The key exists already: SQL Server's 2627, then the statement's end.
    EXPECT_EQ(vbErrorNumber([&] { cn.Execute(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO) VALUES ('1')")); }),
              hresult::IntegrityViolation);
    ASSERT_EQ(cn.Errors().Count(), 2);
    EXPECT_EQ(cn.Errors()[0].NativeError, 2627);
    EXPECT_EQ(cn.Errors()[0].SQLState, QStringLiteral("23000"));
    EXPECT_EQ(cn.Errors()[1].NativeError, 3621);
    EXPECT_EQ(vbErrorNumber([&] { cn.Errors().Item(2); }), adErrItemNotFound);
    // The next statement starts with an empty collection.
    cn.Execute(QStringLiteral("SELECT 1"));
    EXPECT_EQ(cn.Errors().Count(), 0);
    EXPECT_EQ(vbErrorNumber([&] { cn.Execute(QStringLiteral("SELECT * FROM NO_HAY")); }), hresult::TableNotFound);
    EXPECT_EQ(cn.Errors()[0].NativeError, 208);
    EXPECT_TRUE(cn.Errors()[0].Description.contains(QLatin1String("no such table")));
    cn.Errors().Clear();
    EXPECT_EQ(cn.Errors().Count(), 0);
    // What the translator does not read goes to SQLite as written, and SQLite says what is wrong.
    EXPECT_EQ(vbErrorNumber([&] { cn.Execute(QStringLiteral("SELECT 'sin cerrar FROM MA_CUENTAS")); }),
              hresult::ErrorsInCommand);
    EXPECT_TRUE(cn.Errors()[0].Description.contains(QLatin1String("unrecognized token")));
    EXPECT_EQ(
        vbErrorNumber([&] { cn.Execute(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, NIVEL) VALUES (NULL, 1)")); }),
        hresult::IntegrityViolation);
    EXPECT_EQ(cn.Errors()[0].NativeError, 515);
}

TEST(Faults, InjectedFailuresCarryTheServersNumbers)
{
    const auto db = testdb::makeBareDatabase(QString::fromLatin1(kTables));
    struct Row {
        Fault fault;
        long number;
        long native;
        const char* state;
        long count;
    };
    const Row rows[] = {
        {Fault::LostConnection, hresult::UnspecifiedError, 11, "08S01", 1},
        {Fault::Timeout, hresult::Timeout, 0, "HYT00", 1},
        {Fault::DuplicateKey, hresult::IntegrityViolation, 2627, "23000", 2},
        {Fault::Truncation, hresult::DataOverflow, 8152, "22001", 2},
    };
    Connection cn = db.open();
    for (const Row& r : rows) {
        cn.InjectFault(r.fault, 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(vbErrorNumber([&] { cn.Execute(QStringLiteral("SELECT 1")); }), r.number);
            ASSERT_EQ(cn.Errors().Count(), r.count);
            EXPECT_EQ(cn.Errors()[0].NativeError, r.native);
            EXPECT_EQ(cn.Errors()[0].SQLState, QString::fromLatin1(r.state));
        }
        EXPECT_EQ(vbErrorNumber([&] { cn.Execute(QStringLiteral("SELECT 1")); }), 0);
    }
    // The server's side of a lost connection: the open transaction is gone.
    cn.BeginTrans();
    cn.Execute(QStringLiteral("DELETE FROM MA_CUENTAS"));
    cn.InjectFault(Fault::LostConnection);
    EXPECT_EQ(vbErrorNumber([&] { cn.Execute(QStringLiteral("SELECT 1")); }), hresult::UnspecifiedError);
    EXPECT_EQ(cn.State(), adStateOpen);   // as ADO shows it: the program closes and reopens
    EXPECT_EQ(cn.Execute(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS")).Fields(0).Value().toInt(), 3);
    // A server away for two attempts.
    cn.Close();
    cn.InjectOpenFailures(2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(vbErrorNumber([&] { cn.Open(); }), hresult::UnspecifiedError);
        EXPECT_EQ(cn.Errors()[0].NativeError, 17);
        EXPECT_EQ(cn.State(), adStateClosed);
    }
    cn.Open();
    EXPECT_EQ(cn.State(), adStateOpen);
    // For connections the code under test opens itself.
    faults::injectStatements(Fault::Truncation);
    Connection fresh = db.open();
    EXPECT_EQ(vbErrorNumber([&] { fresh.Execute(QStringLiteral("SELECT 1")); }), hresult::DataOverflow);
    faults::injectOpenFailures(1);
    Connection unreachable;
    EXPECT_EQ(vbErrorNumber([&] { unreachable.Open(db.connectionString); }), hresult::UnspecifiedError);
    faults::clear();
}

TEST(Timeouts, AStatementRunningPastTheCommandTimeoutIsStopped)
{
    const auto db = testdb::makeBareDatabase();
    Connection cn = db.open();
    cn.setCommandTimeout(1);
    const QString slow = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT COUNT(*) FROM n WHERE i < 0");
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    EXPECT_EQ(vbErrorNumber([&] { cn.Execute(slow); }), hresult::Timeout);
    EXPECT_LT(QDateTime::currentMSecsSinceEpoch() - started, 5000);
    EXPECT_EQ(cn.Errors()[0].SQLState, QStringLiteral("HYT00"));
    EXPECT_EQ(cn.Execute(QStringLiteral("SELECT 2")).Fields(0).Value().toInt(), 2);
}

TEST(Timeouts, WaitingForAnotherConnectionsLockEndsAtTheCommandTimeout)
{
    const auto db = testdb::makeBareDatabase(QString::fromLatin1(kTables));
    Connection holder = db.open();
    Connection waiter = db.open();
    holder.BeginTrans();
    holder.Execute(QStringLiteral("UPDATE MA_CUENTAS SET NIVEL = 9"));
    waiter.setCommandTimeout(1);
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    EXPECT_EQ(vbErrorNumber([&] { waiter.Execute(QStringLiteral("UPDATE MA_CUENTAS SET NIVEL = 8")); }),
              hresult::Timeout);
    const qint64 waited = QDateTime::currentMSecsSinceEpoch() - started;
    EXPECT_GE(waited, 900);
    EXPECT_LT(waited, 5000);
    EXPECT_EQ(waiter.Errors()[0].SQLState, QStringLiteral("HYT00"));
    // Readers are not kept waiting, and see what was committed.
    EXPECT_EQ(waiter.Execute(QStringLiteral("SELECT MAX(NIVEL) FROM MA_CUENTAS")).Fields(0).Value().toInt(), 2);
    holder.CommitTrans();
    waiter.Execute(QStringLiteral("UPDATE MA_CUENTAS SET NIVEL = 8"));
}

TEST(Schema, OpenSchemaAndCatalog)
{
    const auto db = testdb::makeBareDatabase(QString::fromLatin1(kTables));
    Connection cn = db.open();
    Recordset tables = cn.OpenSchema(adSchemaTables);
    QStringList found;
    while (!tables.Eof()) {
        found << tables[QStringLiteral("TABLE_NAME")].Value().toString() + QLatin1Char(':')
                + tables[QStringLiteral("TABLE_TYPE")].Value().toString();
        EXPECT_EQ(tables[QStringLiteral("TABLE_CATALOG")].Value().toString(), db.name);
        tables.MoveNext();
    }
    EXPECT_TRUE(found.contains(QStringLiteral("MA_CUENTAS:TABLE")));
    EXPECT_TRUE(found.contains(QStringLiteral("V_CUENTAS:VIEW")));
    Recordset one = cn.OpenSchema(adSchemaTables, {QVariant(), QVariant(), QStringLiteral("ma_cuentas")});
    EXPECT_EQ(one.RecordCount(), 1);
    Recordset columns = cn.OpenSchema(adSchemaColumns, {db.name, QVariant(), QStringLiteral("MV_ASIENTOS")});
    QStringList names;
    while (!columns.Eof()) {
        names << columns[QStringLiteral("COLUMN_NAME")].Value().toString();
        if (columns[QStringLiteral("COLUMN_NAME")].Value().toString() == QLatin1String("IMPORTE")) {
            EXPECT_EQ(columns[QStringLiteral("DATA_TYPE")].Value().toInt(), adCurrency);
        }
        columns.MoveNext();
    }
    EXPECT_EQ(names, (QStringList{"ID", "CUENTA", "FECHA", "IMPORTE", "DEBE-HABER", "NUMERO ASIENTO"}));
    EXPECT_EQ(cn.OpenSchema(adSchemaColumns, {QStringLiteral("OtraBase"), QVariant(), QStringLiteral("MV_ASIENTOS")}).RecordCount(), 0);

    Catalog cat;
    cat.setActiveConnection(cn);
    const Table& t = cat.Tables()[QStringLiteral("mv_asientos")];
    EXPECT_EQ(t.Type(), QStringLiteral("TABLE"));
    EXPECT_EQ(t.Columns().Count(), 6);
    EXPECT_EQ(t.Columns()[1].Name(), QStringLiteral("CUENTA"));
    EXPECT_EQ(t.Columns()[1].Type(), adVarChar);
    EXPECT_EQ(t.Columns()[1].DefinedSize(), 20);
    EXPECT_EQ(t.Columns()[QStringLiteral("FECHA")].Type(), adDBTimeStamp);
    EXPECT_EQ(vbErrorNumber([&] { cat.Tables()[QStringLiteral("NADA")]; }), adErrItemNotFound);
}

TEST(DefaultDatabase, OnlyTheOpenDatabase)
{
    const auto db = testdb::makeBareDatabase();
    Connection cn = db.open();
    cn.setDefaultDatabase(db.name.toUpper());
    EXPECT_EQ(vbErrorNumber([&] { cn.setDefaultDatabase(QStringLiteral("otra")); }), hresult::ErrorsInCommand);
    EXPECT_EQ(cn.Errors()[0].NativeError, 911);
}

TEST(SqlServerRules, TextsCompareAsTheServerDoes)
{
    const auto db = testdb::makeBareDatabase(QString::fromUtf8(R"sql(
CREATE TABLE T (ID INTEGER PRIMARY KEY, NOMBRE VARCHAR(30) COLLATE NOCASE);
CREATE INDEX T_NOMBRE ON T (NOMBRE);
INSERT INTO T (NOMBRE) VALUES ('Ñandú'), ('nandu'), ('Oso'), ('álamo'), ('ALAMO'), ('muñoz '), ('Zorro');
)sql"));
    Connection cn = db.open();
    auto ids = [&](const QString& where) {
        QStringList out;
        Recordset rs = cn.Execute(QStringLiteral("SELECT ID FROM T WHERE ") + where + QStringLiteral(" ORDER BY ID"));
        while (!rs.Eof()) {
            out << rs.Fields(0).Value().toString();
            rs.MoveNext();
        }
        return out.join(QLatin1Char(','));
    };
    EXPECT_EQ(ids(QStringLiteral("NOMBRE = 'ÑANDÚ'")), QStringLiteral("1"));   // case ignored, also for Ñ and Ú
    EXPECT_EQ(ids(QStringLiteral("NOMBRE = 'NANDU'")), QStringLiteral("2"));   // N is not Ñ, u is not ú
    EXPECT_EQ(ids(QStringLiteral("NOMBRE = 'alamo'")), QStringLiteral("5"));   // accents count
    EXPECT_EQ(ids(QStringLiteral("NOMBRE = 'MUÑOZ'")), QStringLiteral("6"));   // trailing blanks ignored
    EXPECT_EQ(ids(QStringLiteral("NOMBRE LIKE 'mu%'")), QStringLiteral("6"));
    EXPECT_EQ(ids(QStringLiteral("NOMBRE LIKE '%Ñ%'")), QStringLiteral("1,6"));
    EXPECT_EQ(ids(QStringLiteral("NOMBRE LIKE '[a-n]%'")), QStringLiteral("2,4,5,6"));   // á in, Ñ out
    EXPECT_EQ(ids(QStringLiteral("CHARINDEX('ÑA', NOMBRE) = 1")), QStringLiteral("1"));
    QStringList order;
    Recordset rs = cn.Execute(QStringLiteral("SELECT NOMBRE FROM T ORDER BY NOMBRE"));
    while (!rs.Eof()) {
        order << rs.Fields(0).Value().toString().trimmed();
        rs.MoveNext();
    }
    EXPECT_EQ(order, (QStringList{"ALAMO", "álamo", "muñoz", "nandu", "Ñandú", "Oso", "Zorro"}));
}

TEST(SqlServerRules, AFileMadeByAnotherToolGetsItsTextIndexesInTheProgramsOrder)
{
    // Made as the sqlite3 shell makes it: SQLite's own NOCASE orders the index.
    const auto db = testdb::makeBareDatabase();
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(db.path).constData(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw, "PRAGMA application_id = 0;"
                                    "CREATE TABLE T (NOMBRE VARCHAR(20) COLLATE NOCASE);"
                                    "CREATE UNIQUE INDEX T_NOMBRE ON T (NOMBRE);"
                                    "INSERT INTO T VALUES ('Ñandú'), ('Oso'), ('nandu'), ('zeta'), ('ábaco'), ('ABACO'), "
                                    "('Émile'), ('emilio'), ('Úrsula'), ('ubre');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    Connection cn = db.open();
    EXPECT_EQ(cn.Execute(QStringLiteral("PRAGMA integrity_check")).Fields(0).Value().toString(), QStringLiteral("ok"));
    for (const char* name : {"ÑANDÚ", "oso", "NANDU", "ÁBACO", "abaco ", "émile", "ÚRSULA"})
        EXPECT_EQ(cn.Execute(QStringLiteral("SELECT COUNT(*) FROM T WHERE NOMBRE = ?"), {QString::fromUtf8(name)}).Fields(0).Value().toInt(), 1)
            << name;
    EXPECT_EQ(vbErrorNumber([&] { cn.Execute(QStringLiteral("INSERT INTO T VALUES ('ñANDÚ')")); }),
              hresult::IntegrityViolation);
}

TEST(SqlServerRules, FunctionsTheStatementsCall)
{
    const auto db = testdb::makeBareDatabase(QString::fromUtf8(R"sql(
CREATE TABLE TA_COTIZACION (ID INTEGER PRIMARY KEY, FECHA_HORA DATETIME, MONEDA VARCHAR(3), VALOR MONEY);
INSERT INTO TA_COTIZACION (FECHA_HORA, MONEDA, VALOR) VALUES ('2024-03-05 10:00:00', 'DOL', 850.5),
  ('2024-03-05 16:30:00', 'DOL', 851.25), ('2024-03-06', 'DOL', 852);
CREATE TABLE MV_ASIENTOS (PERIODO VARCHAR(4), FECHA DATETIME);
INSERT INTO MV_ASIENTOS VALUES (' 12 ', '2024-01-31'), ('12a', '2024-02-01'), ('7', '2024-03-01');
)sql"));
    Connection cn = db.open();
    Recordset rs = cn.Execute(QStringLiteral(
        "SELECT * FROM TA_COTIZACION WITH(NOLOCK) WHERE DBO.FN_SOLO_FECHA(FECHA_HORA) = '05/03/2024' AND ID = "
        "(SELECT MAX(ID) AS ELID FROM TA_COTIZACION WHERE DBO.FN_SOLO_FECHA(FECHA_HORA) = '05/03/2024' )"));
    EXPECT_EQ(rs[QStringLiteral("VALOR")].Value().toDouble(), 851.25);
    EXPECT_EQ(cn.Execute(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE VAL(PERIODO) = 12")).Fields(0).Value().toInt(), 2);
    EXPECT_EQ(cn.Execute(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE MONTH(FECHA) = 2 AND YEAR(FECHA) = 2024")).Fields(0).Value().toInt(), 1);
    EXPECT_EQ(cn.Execute(QStringLiteral("SELECT CONVERT(VARCHAR(10), FECHA, 103) FROM MV_ASIENTOS WHERE PERIODO = '7'")).Fields(0).Value().toString(),
              QStringLiteral("01/03/2024"));
    EXPECT_EQ(cn.Execute(QStringLiteral("SELECT LEN('ab  '), ISNULL(NULL, 'x') + 'y'")).Fields(1).Value().toString(), QStringLiteral("xy"));
    // GETDATE reads the program's clock.
    sys::FakeServices fake;
    sys::ScopedServices scope(fake);
    fake.clock = QDateTime(QDate(2024, 7, 9), QTime(0, 0));
    Recordset now = cn.Execute(QStringLiteral("select getDate() as fecha"));
    EXPECT_EQ(now[0].Type(), adDBTimeStamp);   // a date, as the server gives it
    EXPECT_EQ(now[0].Value(), QVariant(QDateTime(QDate(2024, 7, 9), QTime(0, 0))));
    fake.clock = QDateTime(QDate(2024, 7, 9), QTime(13, 4, 5));
    EXPECT_EQ(cn.Execute(QStringLiteral("select getDate() as fecha")).Fields(0).Value(),
              QVariant(QDateTime(QDate(2024, 7, 9), QTime(13, 4, 5))));
    // A sum of money is money, at its four decimals; a maximum of dates is a date.
    Recordset sums = cn.Execute(QStringLiteral("SELECT SUM(VALOR) * 1, SUM(VALOR), MAX(FECHA_HORA), COUNT(*) FROM TA_COTIZACION"));
    EXPECT_EQ(sums[1].Type(), adCurrency);
    EXPECT_EQ(sums[1].Value(), QVariant(2553.75));
    EXPECT_EQ(sums[2].Value(), QVariant(QDateTime(QDate(2024, 3, 6), QTime(0, 0))));
    EXPECT_EQ(sums[3].Value(), QVariant(3));
}

TEST(Parameters, OutsideValuesTravelBound)
{
    const auto db = testdb::makeBareDatabase(QString::fromUtf8(R"sql(
CREATE TABLE P (ID INTEGER PRIMARY KEY, TEXTO VARCHAR(40) COLLATE NOCASE, NUMERO INT, IMPORTE MONEY, FECHA DATETIME, OTRA DATETIME);
)sql"));
    Connection cn = db.open();
    Command cmd;
    cmd.setActiveConnection(cn);
    cmd.setCommandText(QStringLiteral("INSERT INTO P (TEXTO, NUMERO, IMPORTE, FECHA, OTRA) VALUES (?, ?, ?, ?, ?)"));
    cmd.Parameters().Append(cmd.CreateParameter(QStringLiteral("texto"), adVarChar, adParamInput, 40, QStringLiteral("O'Brien'); DROP TABLE P; --")));
    cmd.Parameters().Append(cmd.CreateParameter(QStringLiteral("numero"), adInteger, adParamInput, 0, 42));
    cmd.Parameters().Append(cmd.CreateParameter(QStringLiteral("importe"), adCurrency, adParamInput, 0, 1234.56789));
    cmd.Parameters().Append(cmd.CreateParameter(QStringLiteral("fecha"), adDBTimeStamp, adParamInput, 0, QDate(2024, 12, 31)));
    cmd.Parameters().Append(cmd.CreateParameter(QStringLiteral("otra"), adDBTimeStamp, adParamInput, 0,
                                                QDateTime(QDate(2024, 12, 31), QTime(8, 30))));
    long affected = 0;
    cmd.Execute(&affected);
    EXPECT_EQ(affected, 1);
    EXPECT_EQ(vbErrorNumber([&] { cmd.Parameters().Append(cmd.CreateParameter(QStringLiteral("TEXTO"))); }),
              adErrObjectInCollection);
    // Null and an empty text are different things.
    cn.Execute(QStringLiteral("INSERT INTO P (TEXTO, NUMERO) VALUES (?, ?)"), {QString(), QVariant(QMetaType::fromType<int>())});
    Recordset rs = cn.Execute(QStringLiteral("SELECT TEXTO, NUMERO, IMPORTE, typeof(FECHA), FECHA, OTRA FROM P ORDER BY ID"));
    EXPECT_EQ(rs[0].Value().toString(), QStringLiteral("O'Brien'); DROP TABLE P; --"));
    EXPECT_EQ(rs[1].Value().toInt(), 42);
    EXPECT_EQ(rs[2].Value().toDouble(), 1234.5679);
    EXPECT_EQ(rs[3].Value().toString(), QStringLiteral("text"));
    EXPECT_EQ(rs[4].Value().toDateTime(), QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
    EXPECT_EQ(rs[5].Value().toDateTime(), QDateTime(QDate(2024, 12, 31), QTime(8, 30)));
    rs.MoveNext();
    EXPECT_FALSE(rs[0].Value().isNull());
    EXPECT_EQ(rs[0].Value().toString(), QString());
    EXPECT_TRUE(rs[1].Value().isNull());
    // A date parameter compares with a date written without a time as the same day.
    EXPECT_EQ(cn.Execute(QStringLiteral("SELECT COUNT(*) FROM P WHERE FECHA = ?"), {QDateTime(QDate(2024, 12, 31), QTime(0, 0))})
                  .Fields(0).Value().toInt(), 1);
    EXPECT_EQ(vbErrorNumber([&] { cn.Execute(QStringLiteral("SELECT * FROM P WHERE ID = ?")); }),
              hresult::ParameterMissing);
}

TEST(Parameters, CurrencyAndRegionalTexts)
{
    const auto db = testdb::makeBareDatabase(QStringLiteral("CREATE TABLE P (IMPORTE MONEY, FECHA DATETIME);"));
    Connection cn = db.open();
    Command cmd;
    cmd.setActiveConnection(cn);
    cmd.setCommandText(QStringLiteral("INSERT INTO P (IMPORTE, FECHA) VALUES (?, ?)"));
    cmd.Parameters().Append(cmd.CreateParameter(QStringLiteral("i"), adCurrency, adParamInput, 0,
                                                vb::Currency::parse(QStringLiteral("1234,5678")).toVariant()));
    cmd.Parameters().Append(cmd.CreateParameter(QStringLiteral("f"), adDBTimeStamp, adParamInput, 0, QStringLiteral("31/12/2024")));
    cmd.Execute();
    cmd.Parameters()[0] = QStringLiteral("0,00005");   // a regional text; Currency keeps four decimals, halves to even
    cmd.Parameters()[1] = QDate(2024, 1, 2);
    cmd.Execute();
    Recordset rs = cn.Execute(QStringLiteral("SELECT IMPORTE, FECHA FROM P ORDER BY FECHA DESC"));
    EXPECT_EQ(rs[0].Value().toDouble(), 1234.5678);
    EXPECT_EQ(rs[1].Value().toDateTime(), QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
    rs.MoveNext();
    EXPECT_EQ(rs[0].Value().toDouble(), 0.0);
}

TEST(SqlServerRules, QuotedDatesAreReadInTheRegionalOrder)
{
    const auto db = testdb::makeBareDatabase(QStringLiteral("CREATE TABLE P (FECHA DATETIME); INSERT INTO P VALUES ('2024-03-04');"));
    Connection cn = db.open();
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM P WHERE FECHA = '03/04/2024'");
    EXPECT_EQ(cn.Execute(sql).Fields(0).Value().toInt(), 0);   // 3 April on Argentina's settings
    vb::RegionalScope us(vb::RegionalSettings::enUS());
    EXPECT_EQ(cn.Execute(sql).Fields(0).Value().toInt(), 1);   // March 4 on a US workstation
}

TEST(Dates, AMidnightTheLocalClockSkipsIsStillThatDay)
{
    // Argentina moved its clocks from 00:00 to 01:00 on 30 December 2007.
    const QByteArray before = qgetenv("TZ");
    qputenv("TZ", "America/Argentina/Buenos_Aires");
    tzset();
    const auto db = testdb::makeBareDatabase(QStringLiteral("CREATE TABLE P (FECHA DATETIME, DIA DATE); INSERT INTO P VALUES ('2007-12-30', '2007-12-30');"));
    Connection cn = db.open();
    Recordset rs = cn.Execute(QStringLiteral("SELECT FECHA, DIA FROM P WHERE FECHA = ?"), {QDate(2007, 12, 30)});
    ASSERT_FALSE(rs.Eof());
    for (int i = 0; i < 2; ++i) {
        const QDateTime value = rs[i].Value().toDateTime();
        EXPECT_TRUE(value.isValid());
        EXPECT_EQ(value.date(), QDate(2007, 12, 30));
    }
    if (before.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", before);
    tzset();
}

} // namespace
