#include "platform/ado/BatchInsert.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "support/db/TestDatabase.h"

#include <gtest/gtest.h>

using namespace ado;

namespace {

int Filas(Connection& cn)
{
    Recordset rs = cn.Execute(QStringLiteral("SELECT COUNT(*) FROM T"));
    return rs.Fields(0).Value().toInt();
}

TEST(BatchInsert, FullStatementsGoAtOnceAndTheRestAtFlush)
{
    const auto db = testdb::makeBareDatabase(QStringLiteral("CREATE TABLE T (N INTEGER, TEXTO VARCHAR(20), IMPORTE MONEY);"));
    Connection cn = db.open();
    BatchInsert lote(cn, QStringLiteral("INSERT INTO T (N, TEXTO, IMPORTE)"), 3, 10);
    for (int i = 0; i < 25; ++i) {
        lote.Add({i, i == 7 ? QStringLiteral("O'Higgins") : QStringLiteral("fila"),
                  i == 3 ? QVariant(QMetaType::fromType<double>()) : QVariant(i * 1.5)});
        EXPECT_EQ(Filas(cn), (i + 1) / 10 * 10) << "after row " << i;
    }
    lote.Flush();
    EXPECT_EQ(Filas(cn), 25);
    lote.Flush();
    EXPECT_EQ(Filas(cn), 25) << "a second flush writes nothing";

    Recordset rs = cn.Execute(QStringLiteral("SELECT TEXTO, IMPORTE FROM T WHERE N IN (3, 7, 24) ORDER BY N"));
    EXPECT_TRUE(rs.Fields(1).Value().isNull());
    rs.MoveNext();
    EXPECT_EQ(rs.Fields(0).Value().toString(), QStringLiteral("O'Higgins"));
    rs.MoveNext();
    EXPECT_DOUBLE_EQ(rs.Fields(1).Value().toDouble(), 36.0);
}

} // namespace
