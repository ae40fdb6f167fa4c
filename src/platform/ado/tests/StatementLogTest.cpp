#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/StatementLog.h"
#include "support/db/TestDatabase.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace ado;

namespace {

TEST(StatementLog, ObserverSeesTheFinalTextAndTheValuesApart)
{
    const auto db = testdb::makeBareDatabase(QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, N VARCHAR(40) COLLATE NOCASE);"));
    Connection cn;
    cn.setCursorLocation(adUseClient);
    cn.Open(db.connectionString + QStringLiteral("Password=Secreto99;"));
    StatementRecorder recorder;
    const QString attempt = QStringLiteral("x'); DELETE FROM T; --");
    cn.Execute(QStringLiteral("INSERT INTO T (N) VALUES (?)"), {attempt});
    cn.Execute(QStringLiteral("SELECT TOP 1 * FROM dbo.T WITH(NOLOCK) WHERE LTRIM(N) = 'Secreto99'"));
    cn.BeginTrans();
    cn.Execute(QStringLiteral("UPDATE T SET N = ? WHERE ID = ?"), {QStringLiteral("clave Secreto99"), 1});
    cn.RollbackTrans();
    const auto seen = recorder.statements();
    ASSERT_EQ(seen.size(), 5);
    // The value travelled bound: one statement, its text with the marker, the value listed apart.
    EXPECT_EQ(seen[0].sql, QStringLiteral("INSERT INTO T (N) VALUES (?)"));
    EXPECT_EQ(seen[0].params, QVariantList{attempt});
    EXPECT_EQ(seen[1].sql, QStringLiteral("SELECT * FROM T WHERE LTRIM(N) COLLATE NOCASE = '***' LIMIT 1"));
    EXPECT_EQ(recorder.texts().mid(2), (QStringList{"BEGIN IMMEDIATE", "UPDATE T SET N = ? WHERE ID = ?", "ROLLBACK"}));
    EXPECT_EQ(seen[3].params, (QVariantList{QStringLiteral("clave ***"), 1}));
    for (const auto& s : seen) {
        EXPECT_TRUE(s.connection.contains(QLatin1String("Password=***"))) << s.connection.toStdString();
        EXPECT_FALSE(s.connection.contains(QLatin1String("Secreto99")));
    }
    EXPECT_EQ(cn.Execute(QStringLiteral("SELECT COUNT(*) FROM T")).Fields(0).Value().toInt(), 1);
}

TEST(StatementLog, ARecorderPutsBackTheObserverBeforeIt)
{
    const auto db = testdb::makeBareDatabase();
    Connection cn = db.open();
    QStringList outer;
    setStatementObserver([&](const QString&, const QString& sql, const QVariantList&) { outer << sql; });
    {
        StatementRecorder inner;
        cn.Execute(QStringLiteral("SELECT 1"));
        EXPECT_EQ(inner.texts(), QStringList{QStringLiteral("SELECT 1")});
    }
    cn.Execute(QStringLiteral("SELECT 2"));
    EXPECT_EQ(outer, QStringList{QStringLiteral("SELECT 2")});
    setStatementObserver({});
    cn.Execute(QStringLiteral("SELECT 3"));
    EXPECT_EQ(outer.size(), 1);
}

TEST(StatementLog, TheDebugSettingWritesAFileOnlyTheUserReads)
{
    const auto db = testdb::makeBareDatabase();
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/sql.log");
    qputenv(kStatementLogVariable, file.toLocal8Bit());
    {
        Connection cn;
        cn.Open(QStringLiteral("PROVIDER=SQLOLEDB;Server=sqlite:;Database =%1;UId=ana;Pwd=OtraClave1;").arg(db.name));
        cn.Execute(QStringLiteral("SELECT ? AS A, 'OtraClave1' AS B"), {QStringLiteral("it's")});
    }
    qunsetenv(kStatementLogVariable);
    Connection after = db.open();   // the setting is read again on opening
    after.Execute(QStringLiteral("SELECT 'no debe verse'"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(QLatin1String("SELECT ? AS A, '***' AS B\n  ?1 = 'it''s'\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Pwd=***")));
    EXPECT_FALSE(text.contains(QLatin1String("OtraClave1")));
    EXPECT_FALSE(text.contains(QLatin1String("no debe verse")));
    EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

} // namespace
