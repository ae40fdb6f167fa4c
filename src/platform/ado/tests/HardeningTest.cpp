// Faults found by feeding the translator and the engine texts no caller writes on purpose, and
// by failing the engine under a fill: a character of the text never divides a statement, a jump
// never leaves the steps, a count too large is refused, a NUL never cuts a statement, a lasting
// failure of the file is never taken for a lost connection, a transaction waits for another
// station's writing, and an empty file is no database.
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/TransactionGuard.h"
#include "platform/ado/TsqlTranslator.h"
#include "support/db/TestDatabase.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

using namespace ado;

namespace {

const char* kTables = R"sql(
CREATE TABLE MA_CUENTAS (CODIGO VARCHAR(20) NOT NULL COLLATE NOCASE PRIMARY KEY, DESCRIPCION VARCHAR(60) COLLATE NOCASE);
CREATE TABLE AUX_FILAS (ID INTEGER PRIMARY KEY, USUARIO VARCHAR(50) COLLATE NOCASE, TEXTO VARCHAR(50) COLLATE NOCASE);
INSERT INTO MA_CUENTAS VALUES ('1', 'ACTIVO'), ('11', 'Caja'), ('2', 'PASIVO');
)sql";

vb::VbError errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::VbError& e) {
        return e;
    }
    return vb::VbError(0, QString());
}

bool jumpsInside(const SqlTranslation& t)
{
    for (const SqlStep& s : t.steps)
        if ((s.kind == SqlStep::Kind::Jump || s.kind == SqlStep::Kind::JumpUnless)
            && (s.target < 0 || s.target > int(t.steps.size())))
            return false;
    return true;
}

const QChar kUnit(0x1F);

TEST(TranslatorParts, AUnitSeparatorInsideTheTextNeverDividesAStatement)
{
    const TsqlTranslator translator;
    const QString u(kUnit);
    // In a literal, in a quoted name and in a comment: one statement each, the character kept.
    for (const QString& sql :
         {QStringLiteral("SELECT * FROM MA_CUENTAS WHERE CODIGO = 'a") + u + QStringLiteral("DELETE FROM MA_CUENTAS --'"),
          QStringLiteral("SELECT [a") + u + QStringLiteral("b] FROM MA_CUENTAS"),
          QStringLiteral("SELECT CODIGO FROM MA_CUENTAS /* x") + u + QStringLiteral("y */ WHERE CODIGO = '1'")}) {
        const SqlTranslation t = translator.translate(sql);
        ASSERT_EQ(t.steps.size(), 1) << t.text().toStdString();
        EXPECT_TRUE(t.steps[0].sql.contains(u)) << t.text().toStdString();
    }
    // The rewrite's own parts still make statements of their own, a separator in a default too.
    const SqlTranslation alter = translator.translate(QStringLiteral("ALTER TABLE MA_CUENTAS ADD A VARCHAR(5) DEFAULT ('x")
                                                      + u + QStringLiteral("y'), B INT NULL"));
    ASSERT_EQ(alter.steps.size(), 2) << alter.text().toStdString();
    EXPECT_EQ(alter.steps[0].sql, QStringLiteral("ALTER TABLE MA_CUENTAS ADD A VARCHAR(5) COLLATE NOCASE DEFAULT 'x") + u
                                      + QStringLiteral("y'"));
    EXPECT_EQ(alter.steps[1].sql, QStringLiteral("ALTER TABLE MA_CUENTAS ADD B INT NULL"));
}

TEST(TranslatorParts, EveryJumpOfAnIfLandsOnAStep)
{
    const TsqlTranslator translator;
    const QString u(kUnit);
    for (const QString& sql :
         {QStringLiteral("IF EXISTS (SELECT * FROM MA_CUENTAS WHERE CODIGO = 'a") + u
              + QStringLiteral("b') DELETE FROM MA_CUENTAS WHERE CODIGO = '1' ELSE SELECT 1"),
          QStringLiteral("IF 1 = 1 ALTER TABLE MA_CUENTAS ADD A INT NULL, B INT NULL ELSE SELECT '") + u + QStringLiteral("'"),
          QStringLiteral("IF NOT EXISTS (SELECT 1) BEGIN IF 1 = 0 SELECT 2 ELSE SELECT 3 END SELECT 4")}) {
        const SqlTranslation t = translator.translate(sql);
        EXPECT_TRUE(jumpsInside(t)) << t.text().toStdString();
    }
    // On the engine the condition with the separator is one query.
    const auto db = testdb::makeBareDatabase(QString::fromLatin1(kTables));
    Connection cn = db.open();
    cn.Execute(QStringLiteral("IF EXISTS (SELECT * FROM MA_CUENTAS WHERE CODIGO = 'a") + u
               + QStringLiteral("b') DELETE FROM MA_CUENTAS ELSE DELETE FROM MA_CUENTAS WHERE CODIGO = '2'"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS")), QStringLiteral("2"));
    // The looked-up statement of the measure runs as one statement that finds nothing.
    Recordset rs = cn.Execute(QStringLiteral("SELECT * FROM MA_CUENTAS WHERE CODIGO = 'a") + u
                              + QStringLiteral("DELETE FROM MA_CUENTAS --'"));
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS")), QStringLiteral("2"));
}

TEST(TranslatorTop, ACountPastTheLargestWholeNumberIsRefused)
{
    const TsqlTranslator translator;
    EXPECT_EQ(translator.translate(QStringLiteral("SELECT TOP 9223372036854775807 * FROM T")).text(),
              QStringLiteral("SELECT * FROM T LIMIT 9223372036854775807"));
    for (const char* sql : {"SELECT TOP 14444444444444444444 * FROM T", "SELECT TOP 9223372036854775808 * FROM T",
                            "SELECT TOP (1e300) * FROM T", "SELECT * FROM (SELECT TOP 99999999999999999999999 A FROM T) x"}) {
        const SqlTranslation t = translator.translate(QString::fromLatin1(sql));
        EXPECT_FALSE(t.refusal.isEmpty()) << sql;
        EXPECT_FALSE(t.text().contains(QLatin1String("LIMIT -"))) << sql;
    }
    const auto db = testdb::makeBareDatabase(QString::fromLatin1(kTables));
    Connection cn = db.open();
    const vb::VbError e = errorOf([&] { cn.Execute(QStringLiteral("SELECT TOP 14444444444444444444 * FROM MA_CUENTAS")); });
    EXPECT_EQ(e.Number, hresult::ErrorsInCommand);
    EXPECT_TRUE(e.Description.contains(QLatin1String("14444444444444444444"))) << e.Description.toStdString();
}

TEST(TranslatorTables, AWithThatNoHintFollowsIsReadPastSafely)
{
    // Found by the fuzz target: the reader of the FROM list took the parenthesis after WITH
    // for granted and read past the statement's end.
    const TsqlTranslator translator;
    for (const char* sql : {"SELECT * FROM MV_ASIENTOS with", "SELECT * FROM MV_ASIENTOS with;", "SELECT * FROM T a WITH, U",
                            "SELECT * FROM T with(nolock), U with"}) {
        const SqlTranslation t = translator.translate(QString::fromLatin1(sql));
        EXPECT_TRUE(jumpsInside(t)) << sql;
    }
    EXPECT_EQ(translator.translate(QStringLiteral("SELECT * FROM T with(nolock), U")).text(), QStringLiteral("SELECT * FROM T, U"));
}

TEST(EngineText, ANulInsideTheStatementIsRefusedNotCut)
{
    const auto db = testdb::makeBareDatabase(QString::fromLatin1(kTables));
    Connection cn = db.open();
    const QString sql = QStringLiteral("DELETE FROM MA_CUENTAS WHERE CODIGO = '1") + QChar(0) + QStringLiteral("' OR 1 = 1");
    const vb::VbError e = errorOf([&] { cn.Execute(sql); });
    EXPECT_EQ(e.Number, hresult::ErrorsInCommand);
    EXPECT_TRUE(e.Description.contains(QStringLiteral("carácter nulo"))) << e.Description.toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS")), QStringLiteral("3"));
}

TEST(EngineFailures, LastingFailuresHaveNumbersOfTheirOwn)
{
    const auto db = testdb::makeBareDatabase(QString::fromLatin1(kTables));
    Connection cn = db.open();
    struct Row {
        Fault fault;
        long number;
        const char* text;
    };
    for (const Row& r : {Row{Fault::DamagedPage, hresult::StorageCorrupt, "dañada"},
                         Row{Fault::DiskIoError, hresult::StorageReadFault, "entrada/salida"},
                         Row{Fault::DiskFull, hresult::StorageFull, "disco está lleno"}}) {
        cn.InjectFault(r.fault);
        const vb::VbError e = errorOf([&] { cn.Execute(QStringLiteral("SELECT 1")); });
        EXPECT_EQ(e.Number, r.number);
        EXPECT_NE(e.Number, hresult::UnspecifiedError);
        EXPECT_TRUE(e.Description.contains(QString::fromUtf8(r.text))) << e.Description.toStdString();
        ASSERT_EQ(cn.Errors().Count(), 1);
        EXPECT_NE(cn.Errors()[0].NativeError, 11);
        EXPECT_FALSE(cn.Errors()[0].SQLState.startsWith(QLatin1String("08")));
    }

    // A real full disk: the file may not grow past its pages.
    cn.Execute(QStringLiteral("INSERT INTO AUX_FILAS (USUARIO, TEXTO) VALUES ('A', 'x')"));
    Recordset pages = cn.Execute(QStringLiteral("SELECT page_count FROM pragma_page_count"));
    const int now = pages.Fields(0).Value().toInt();
    pages.Close();
    cn.Execute(QStringLiteral("PRAGMA max_page_count = %1").arg(now));
    const vb::VbError full = errorOf([&] {
        for (int i = 0; i < 2000; ++i)
            cn.Execute(QStringLiteral("INSERT INTO AUX_FILAS (USUARIO, TEXTO) VALUES ('B', '%1')")
                           .arg(QString(40, QLatin1Char('x'))));
    });
    EXPECT_EQ(full.Number, hresult::StorageFull) << full.Description.toStdString();
}

TEST(TransactionGuard_, KnowsATransactionTheServerEnded)
{
    const auto db = testdb::makeBareDatabase(QString::fromLatin1(kTables));
    Connection cn = db.open();
    {
        TransactionGuard t(cn);
        EXPECT_FALSE(t.Begun());
        t.Begin();
        EXPECT_TRUE(t.Intact());
        cn.Execute(QStringLiteral("DELETE FROM MA_CUENTAS"));
        cn.InjectFault(Fault::LostConnection);
        EXPECT_EQ(errorOf([&] { cn.Execute(QStringLiteral("SELECT 1")); }).Number, hresult::UnspecifiedError);
        EXPECT_TRUE(cn.FailureEndedTransaction());
        EXPECT_FALSE(t.Intact());
        // Another transaction begun on the connection is not the guard's.
        cn.BeginTrans();
        EXPECT_FALSE(t.Intact());
        EXPECT_THROW(t.Commit(), TransactionLost);
        cn.RollbackTrans();
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS")), QStringLiteral("3"));
    {
        // A reopened connection has no transaction of the guard either.
        TransactionGuard t(cn);
        t.Begin();
        cn.Execute(QStringLiteral("DELETE FROM MA_CUENTAS WHERE CODIGO = '2'"));
        cn.Close();
        cn.Open();
        EXPECT_FALSE(t.Intact());
        EXPECT_THROW(t.RequireIntact(), TransactionLost);
    }
    {
        TransactionGuard t(cn);
        t.Begin();
        cn.Execute(QStringLiteral("DELETE FROM MA_CUENTAS WHERE CODIGO = '2'"));
        t.Commit();
        EXPECT_FALSE(t.Begun());
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS")), QStringLiteral("2"));
    // Without the guard going away: rolled back.
    {
        TransactionGuard t(cn);
        t.Begin();
        cn.Execute(QStringLiteral("DELETE FROM MA_CUENTAS"));
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS")), QStringLiteral("2"));
    EXPECT_EQ(cn.TransactionId(), 0u);
}

// A fill called inside a transaction of its caller joins it, as BeginTrans does: its commit
// leaves the caller's transaction open, and its rollback, as the engine's, undoes the caller's
// work too.
TEST(TransactionGuard_, InsideTheCallersTransaction)
{
    const auto db = testdb::makeBareDatabase(QString::fromLatin1(kTables));
    Connection cn = db.open();
    cn.BeginTrans();
    cn.Execute(QStringLiteral("DELETE FROM MA_CUENTAS WHERE CODIGO = '1'"));
    const quint64 delLlamador = cn.TransactionId();
    {
        TransactionGuard t(cn);
        t.Begin();
        EXPECT_EQ(cn.TransactionLevel(), 2);
        EXPECT_EQ(cn.TransactionId(), delLlamador);
        cn.Execute(QStringLiteral("DELETE FROM MA_CUENTAS WHERE CODIGO = '2'"));
        t.Commit();
        EXPECT_FALSE(t.Begun());
    }
    EXPECT_EQ(cn.TransactionLevel(), 1);
    EXPECT_EQ(cn.TransactionId(), delLlamador);
    cn.CommitTrans();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS")), QStringLiteral("1"));

    cn.BeginTrans();
    cn.Execute(QStringLiteral("DELETE FROM MA_CUENTAS"));
    {
        TransactionGuard t(cn);
        t.Begin();
    }
    EXPECT_EQ(cn.TransactionLevel(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS")), QStringLiteral("1"));
}

TEST(CountedFaults, StrikeTheStatementAfterTheGivenNumber)
{
    const auto db = testdb::makeBareDatabase(QString::fromLatin1(kTables));
    Connection cn = db.open();
    cn.BeginTrans();
    faults::injectAfter(2, Fault::LostConnection);
    cn.Execute(QStringLiteral("SELECT 1"));
    cn.Execute(QStringLiteral("DELETE FROM MA_CUENTAS WHERE CODIGO = '1'"));
    // The commit is a statement too.
    EXPECT_EQ(errorOf([&] { cn.CommitTrans(); }).Number, hresult::UnspecifiedError);
    EXPECT_EQ(cn.TransactionId(), 0u);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS")), QStringLiteral("3"));
    faults::clear();
}

TEST(SecondStation, ATransactionWaitsForTheOtherStationsWriting)
{
    const auto db = testdb::makeBareDatabase(QString::fromLatin1(kTables));
    Connection cn = db.open();
    cn.setCommandTimeout(10);
    QElapsedTimer clock;
    {
        OtherStationWriting other(db.path, 1200);
        ASSERT_TRUE(other.holding());
        clock.start();
        // The fill reads before it writes: a transaction that took no lock when it began could
        // not wait for the other station's lock when its first write comes.
        cn.BeginTrans();
        cn.Execute(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS"));
        cn.Execute(QStringLiteral("DELETE FROM AUX_FILAS WHERE USUARIO = 'A'"));
        cn.Execute(QStringLiteral("INSERT INTO AUX_FILAS (USUARIO, TEXTO) VALUES ('A', 'nueva')"));
        cn.CommitTrans();
    }
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT TEXTO FROM AUX_FILAS WHERE USUARIO = 'A'")), QStringLiteral("nueva"));

    // A station that keeps writing past the time-out: a clear time-out at the beginning.
    cn.setCommandTimeout(1);
    OtherStationWriting longer(db.path, 1800);
    ASSERT_TRUE(longer.holding());
    const vb::VbError e = errorOf([&] { cn.BeginTrans(); });
    EXPECT_EQ(e.Number, hresult::Timeout);
    EXPECT_EQ(cn.TransactionId(), 0u);
}

TEST(EmptyFile, IsRefusedWhenItOpens)
{
    const auto db = testdb::makeBareDatabase(QString::fromLatin1(kTables));
    {
        QFile f(db.path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    for (const char* suffix : {"-wal", "-shm"})
        QFile::remove(db.path + QLatin1String(suffix));
    Connection cn;
    const vb::VbError e = errorOf([&] { cn.Open(db.connectionString); });
    EXPECT_NE(e.Number, 0);
    EXPECT_TRUE(e.Description.contains(QStringLiteral("vacío"))) << e.Description.toStdString();
    EXPECT_EQ(cn.State(), adStateClosed);
}

} // namespace
