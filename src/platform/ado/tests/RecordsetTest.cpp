#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "support/db/TestDatabase.h"

#include "support/Printers.h"
#include "support/VbErrorNumber.h"

#include <gtest/gtest.h>

using testsupport::vbErrorNumber;

using namespace ado;

namespace {

const char* kSchema = R"sql(
CREATE TABLE TIPOS (
  ID INTEGER PRIMARY KEY,
  CODIGO CHAR(4) COLLATE NOCASE,
  NOMBRE VARCHAR(10) COLLATE NOCASE,
  NOTA NVARCHAR(20) COLLATE NOCASE,
  TEXTO TEXT COLLATE NOCASE,
  CHICO SMALLINT, ENTERO INT, GRANDE BIGINT, MARCA BIT,
  IMPORTE MONEY, TASA DECIMAL(9,3), CANTIDAD DECIMAL(10,0), REAL_ FLOAT,
  FECHA DATETIME, DIA DATE, "NUMERO ASIENTO" INT, "DEBE-HABER" CHAR(1) COLLATE NOCASE);
INSERT INTO TIPOS VALUES (1, 'AB', 'Caja', 'Ñandú', 'largo', 7, 123456, 9000000000, 1,
  1234.56789, 1.23456, 41.6, 0.5, '2024-12-31 10:20:30', '2024-02-29', 15, 'D');
INSERT INTO TIPOS (ID) VALUES (2);

CREATE TABLE MOV (ID INTEGER PRIMARY KEY, CUENTA VARCHAR(20) NOT NULL COLLATE NOCASE, IMPORTE MONEY DEFAULT 0,
                  USUARIO VARCHAR(30) COLLATE NOCASE);
CREATE UNIQUE INDEX MOV_CUENTA ON MOV (CUENTA);
INSERT INTO MOV (CUENTA, IMPORTE) VALUES ('1', 10), ('2', 20), ('3', 30), ('4', 40);

CREATE TABLE SINCLAVE (A VARCHAR(5) COLLATE NOCASE, B INT);
INSERT INTO SINCLAVE VALUES ('x', 1), ('y', 2), ('x', 3);

CREATE TABLE BASE (ID INTEGER PRIMARY KEY, NOMBRE VARCHAR(20) COLLATE NOCASE, ALTA DATETIME);
CREATE VIEW V_BASE AS SELECT ID, NOMBRE FROM BASE;
CREATE TRIGGER V_BASE_INSERT INSTEAD OF INSERT ON V_BASE
BEGIN
  INSERT INTO BASE (NOMBRE, ALTA) VALUES (NEW.NOMBRE, '2024-01-01');
END;
CREATE TRIGGER V_BASE_UPDATE INSTEAD OF UPDATE ON V_BASE
BEGIN
  UPDATE BASE SET NOMBRE = NEW.NOMBRE WHERE ID = OLD.ID;
END;
INSERT INTO BASE (ID, NOMBRE) VALUES (100, 'primero');
)sql";

class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = testdb::makeBareDatabase(QString::fromUtf8(kSchema));
        cn = db.open();
    }
    Recordset open(const QString& sql, long cursor = adOpenForwardOnly, long lock = adLockReadOnly)
    {
        Recordset rs;
        rs.Open(sql, cn, cursor, lock);
        return rs;
    }
    QStringList column(Recordset rs, const char* name)
    {
        QStringList out;
        while (!rs.Eof()) {
            out << rs[name].Value().toString();
            rs.MoveNext();
        }
        return out;
    }
    testdb::TestDatabase db;
    Connection cn;
};

TEST_F(RecordsetTest, FieldsDescribeTheirColumns)
{
    Recordset rs = open(QStringLiteral("SELECT * FROM TIPOS ORDER BY ID"));
    struct Row {
        const char* name;
        long type;
        long definedSize;
        int precision;
        int scale;
        QVariant value;
        long actualSize;
    };
    const Row rows[] = {
        {"ID", adInteger, 4, 10, 255, 1, 4},
        {"CODIGO", adChar, 4, 255, 255, QStringLiteral("AB  "), 4},   // CHAR is padded, as SQL Server stores it
        {"NOMBRE", adVarChar, 10, 255, 255, QStringLiteral("Caja"), 4},
        {"NOTA", adVarWChar, 20, 255, 255, QStringLiteral("Ñandú"), 10},
        {"TEXTO", adLongVarChar, 2147483647, 255, 255, QStringLiteral("largo"), 5},
        {"CHICO", adSmallInt, 2, 5, 255, 7, 2},
        {"ENTERO", adInteger, 4, 10, 255, 123456, 4},
        {"GRANDE", adBigInt, 8, 19, 255, qlonglong(9000000000), 8},
        {"MARCA", adBoolean, 2, 255, 255, true, 2},
        {"IMPORTE", adCurrency, 8, 19, 4, 1234.5679, 8},   // money at its four decimals
        {"TASA", adNumeric, 19, 9, 3, 1.235, 19},
        {"CANTIDAD", adNumeric, 19, 10, 0, qlonglong(42), 19},
        {"REAL_", adDouble, 8, 15, 255, 0.5, 8},
        {"FECHA", adDBTimeStamp, 16, 23, 3, QDateTime(QDate(2024, 12, 31), QTime(10, 20, 30)), 16},
        {"DIA", adDate, 8, 255, 255, QDateTime(QDate(2024, 2, 29), QTime(0, 0)), 8},
        {"NUMERO ASIENTO", adInteger, 4, 10, 255, 15, 4},
        {"DEBE-HABER", adChar, 1, 255, 255, QStringLiteral("D"), 1},
    };
    EXPECT_EQ(rs.Fields().Count(), long(std::size(rows)));
    for (const Row& r : rows) {
        Field& f = rs[r.name];
        EXPECT_EQ(f.Name(), QString::fromUtf8(r.name));
        EXPECT_EQ(f.Type(), r.type) << r.name;
        EXPECT_EQ(f.DefinedSize(), r.definedSize) << r.name;
        EXPECT_EQ(f.Precision(), r.precision) << r.name;
        EXPECT_EQ(f.NumericScale(), r.scale) << r.name;
        EXPECT_EQ(f.Value(), r.value) << r.name;
        EXPECT_EQ(f.Value().metaType(), r.value.metaType()) << r.name;
        EXPECT_EQ(f.ActualSize(), r.actualSize) << r.name;
    }
    EXPECT_EQ(rs["FECHA"].Value().toDateTime().timeSpec(), Qt::LocalTime);
    // SQL NULL: a null of the column's type.
    rs.MoveNext();
    for (const Row& r : rows) {
        if (QByteArray(r.name) == "ID")
            continue;
        EXPECT_TRUE(rs[r.name].Value().isNull()) << r.name;
        EXPECT_EQ(rs[r.name].Value().metaType(), r.value.metaType()) << r.name;
        EXPECT_EQ(rs[r.name].ActualSize(), 0) << r.name;
    }
}

TEST_F(RecordsetTest, FieldsByNameIgnoreCase)
{
    Recordset rs = open(QStringLiteral("SELECT [NUMERO ASIENTO], [DEBE-HABER], CODIGO AS [Código Cuenta] FROM TIPOS WHERE ID = 1"));
    EXPECT_EQ(rs["numero asiento"].Value().toInt(), 15);
    EXPECT_EQ(rs["Debe-Haber"].Value().toString(), QStringLiteral("D"));
    EXPECT_EQ(rs[QStringLiteral("CÓDIGO CUENTA")].Name(), QStringLiteral("Código Cuenta"));
    EXPECT_EQ(rs[2].Name(), QStringLiteral("Código Cuenta"));
    EXPECT_EQ(vbErrorNumber([&] { rs["NUMERO_ASIENTO"]; }), adErrItemNotFound);
    EXPECT_EQ(vbErrorNumber([&] { rs[3]; }), adErrItemNotFound);
    EXPECT_EQ(vbErrorNumber([&] { rs[-1]; }), adErrItemNotFound);
    rs.Close();
    EXPECT_EQ(vbErrorNumber([&] { rs["CODIGO"]; }), adErrObjectClosed);
}

TEST_F(RecordsetTest, EmptyResultsAndTheEnds)
{
    Recordset rs = open(QStringLiteral("SELECT * FROM MOV WHERE 1 = 0"));
    EXPECT_EQ(rs.State(), adStateOpen);
    EXPECT_TRUE(rs.Eof());
    EXPECT_TRUE(rs.Bof());
    EXPECT_EQ(rs.Fields().Count(), 4);   // an empty result still has its columns
    EXPECT_EQ(vbErrorNumber([&] { rs["CUENTA"].Value(); }), adErrNoCurrentRecord);
    EXPECT_EQ(vbErrorNumber([&] { rs.MoveNext(); }), adErrNoCurrentRecord);
    EXPECT_EQ(vbErrorNumber([&] { rs.MoveFirst(); }), adErrNoCurrentRecord);
    Recordset top0 = open(QStringLiteral("SELECT TOP 0 * FROM MOV"));
    EXPECT_TRUE(top0.Eof());
    EXPECT_EQ(top0["IMPORTE"].Type(), adCurrency);
    // Open twice, close twice.
    EXPECT_EQ(vbErrorNumber([&] { rs.Open(QStringLiteral("SELECT 1"), cn); }), adErrObjectOpen);
    rs.Close();
    EXPECT_EQ(vbErrorNumber([&] { rs.Close(); }), adErrObjectClosed);
    EXPECT_EQ(vbErrorNumber([&] { rs.Eof(); }), adErrObjectClosed);
    // A statement without rows leaves the recordset closed.
    rs.Open(QStringLiteral("UPDATE MOV SET USUARIO = 'x'"), cn);
    EXPECT_EQ(rs.State(), adStateClosed);
    Connection closed;
    EXPECT_EQ(vbErrorNumber([&] {
                  Recordset r;
                  r.Open(QStringLiteral("SELECT 1"), closed);
              }),
              adErrInvalidConnection);
}

TEST_F(RecordsetTest, ServerForwardOnlyCursorsStream)
{
    cn.setCursorLocation(adUseServer);
    Recordset rs = open(QStringLiteral("SELECT CUENTA FROM MOV ORDER BY CUENTA"));
    EXPECT_EQ(rs.CursorType(), adOpenForwardOnly);
    EXPECT_EQ(rs.RecordCount(), -1);
    EXPECT_EQ(rs["CUENTA"].Value().toString(), QStringLiteral("1"));
    rs.MoveNext();
    EXPECT_EQ(vbErrorNumber([&] { rs.MovePrevious(); }), hresult::CannotFetchBackwards);
    // MoveFirst runs the statement again.
    rs.MoveFirst();
    EXPECT_EQ(column(rs, "CUENTA"), (QStringList{"1", "2", "3", "4"}));
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(vbErrorNumber([&] { rs.MoveNext(); }), adErrNoCurrentRecord);
    Recordset last = open(QStringLiteral("SELECT CUENTA FROM MOV ORDER BY CUENTA"));
    last.MoveLast();
    EXPECT_EQ(last["CUENTA"].Value().toString(), QStringLiteral("4"));
}

TEST_F(RecordsetTest, ClientCursorsCountAndMoveBothWays)
{
    // The program opens its connection with client-side cursors: a forward-only request is static.
    Recordset rs = open(QStringLiteral("SELECT CUENTA FROM MOV ORDER BY CUENTA"));
    EXPECT_EQ(rs.CursorType(), adOpenStatic);
    EXPECT_EQ(rs.RecordCount(), 4);
    rs.MoveNext();
    rs.MoveNext();
    EXPECT_EQ(rs["CUENTA"].Value().toString(), QStringLiteral("3"));
    rs.MovePrevious();
    EXPECT_EQ(rs["CUENTA"].Value().toString(), QStringLiteral("2"));
    rs.MovePrevious();
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    EXPECT_FALSE(rs.Eof());
    EXPECT_EQ(vbErrorNumber([&] { rs.MovePrevious(); }), adErrNoCurrentRecord);
    rs.MoveLast();
    EXPECT_EQ(rs["CUENTA"].Value().toString(), QStringLiteral("4"));
    rs.MoveFirst();
    EXPECT_EQ(rs["CUENTA"].Value().toString(), QStringLiteral("1"));
    // Counting after the rows were read past: all of them, not the ones left.
    Recordset late = open(QStringLiteral("SELECT CUENTA FROM MOV ORDER BY CUENTA"));
    late.MoveNext();
    late.MoveNext();
    EXPECT_EQ(late.RecordCount(), 4);
    EXPECT_EQ(late["CUENTA"].Value().toString(), QStringLiteral("3"));
    late.MovePrevious();
    EXPECT_EQ(late["CUENTA"].Value().toString(), QStringLiteral("2"));
}

TEST_F(RecordsetTest, RowsStayThoseOfTheMomentOfOpening)
{
    Recordset rs = open(QStringLiteral("SELECT CUENTA, IMPORTE FROM MOV ORDER BY CUENTA"));
    rs.MoveNext();   // one row read past, three to come
    cn.Execute(QStringLiteral("UPDATE MOV SET IMPORTE = IMPORTE * 100"));
    cn.Execute(QStringLiteral("DELETE MOV WHERE CUENTA = '4'"));
    EXPECT_EQ(column(rs, "IMPORTE"), (QStringList{"20", "30", "40"}));
    EXPECT_EQ(rs.RecordCount(), 4);
    // Read to its end, then the table changes: going back finds the rows as they were.
    Recordset done = open(QStringLiteral("SELECT CUENTA FROM MOV ORDER BY CUENTA"));
    EXPECT_EQ(column(done, "CUENTA"), (QStringList{"1", "2", "3"}));
    cn.Execute(QStringLiteral("DELETE MOV WHERE CUENTA = '3'"));
    EXPECT_EQ(done.RecordCount(), 3);
    done.MoveFirst();
    EXPECT_EQ(column(done, "CUENTA"), (QStringList{"1", "2", "3"}));
    cn.Execute(QStringLiteral("INSERT INTO MOV (CUENTA, IMPORTE) VALUES ('3', 30)"));
    // A write to another table leaves a reading recordset as it is.
    Recordset reading = open(QStringLiteral("SELECT CUENTA FROM MOV ORDER BY CUENTA"));
    cn.Execute(QStringLiteral("INSERT INTO SINCLAVE VALUES ('z', 9)"));
    EXPECT_EQ(column(reading, "CUENTA"), (QStringList{"1", "2", "3"}));
    // A rollback ends every read still going on: the rows are kept.
    Recordset during = open(QStringLiteral("SELECT CUENTA FROM MOV ORDER BY CUENTA"));
    cn.BeginTrans();
    cn.Execute(QStringLiteral("DELETE MOV"));
    cn.RollbackTrans();
    EXPECT_EQ(column(during, "CUENTA"), (QStringList{"1", "2", "3"}));
}

TEST_F(RecordsetTest, ARecordsetOutlivesWhatMadeIt)
{
    Recordset kept;
    {
        Connection own = db.open();
        Recordset rs = own.Execute(QStringLiteral("SELECT CUENTA FROM MOV ORDER BY CUENTA"));
        kept = rs;
    }
    EXPECT_EQ(column(kept, "CUENTA"), (QStringList{"1", "2", "3", "4"}));
    // Closing the connection leaves a client-side recordset its rows.
    Recordset rs = open(QStringLiteral("SELECT CUENTA FROM MOV ORDER BY CUENTA"));
    rs.MoveNext();
    cn.Close();
    EXPECT_EQ(rs.RecordCount(), 4);
    EXPECT_EQ(column(rs, "CUENTA"), (QStringList{"2", "3", "4"}));
}

TEST_F(RecordsetTest, AddNewGivesTheNewRowItsIdentity)
{
    Recordset rs = open(QStringLiteral("select  top 1 * from MOV"), adOpenDynamic, adLockOptimistic);
    rs.AddNew();
    EXPECT_EQ(rs.EditMode(), adEditAdd);
    EXPECT_FALSE(rs.Eof());
    EXPECT_TRUE(rs["ID"].Value().isNull());
    rs["CUENTA"] = QStringLiteral("9");
    rs["USUARIO"].setValue(QStringLiteral("PC|ana"));
    rs.Update();
    EXPECT_EQ(rs.EditMode(), adEditNone);
    EXPECT_EQ(rs["ID"].Value().toInt(), 5);
    EXPECT_EQ(rs["CUENTA"].Value().toString(), QStringLiteral("9"));
    // The column's default fills what was not set.
    Recordset check = open(QStringLiteral("SELECT IMPORTE, USUARIO FROM MOV WHERE ID = 5"));
    EXPECT_EQ(check["IMPORTE"].Value().toDouble(), 0.0);
    EXPECT_EQ(check["USUARIO"].Value().toString(), QStringLiteral("PC|ana"));
    // The read-back of the program: the identity of the connection's last insert.
    EXPECT_EQ(cn.Execute(QStringLiteral("SELECT @@IDENTITY AS ID FROM MOV")).Fields(0).Value().toInt(), 5);
    // Through a view whose trigger writes the table: the identity the table gave.
    Recordset view = open(QStringLiteral("SELECT * FROM V_BASE"), adOpenKeyset, adLockOptimistic);
    view.AddNew(QStringList{QStringLiteral("NOMBRE")}, QVariantList{QStringLiteral("segundo")});
    EXPECT_EQ(view["ID"].Value().toInt(), 101);
    EXPECT_EQ(cn.Execute(QStringLiteral("SELECT @@IDENTITY")).Fields(0).Value().toInt(), 101);
    EXPECT_EQ(cn.Execute(QStringLiteral("SELECT ALTA FROM BASE WHERE ID = 101")).Fields(0).Value().toDateTime().date(), QDate(2024, 1, 1));
    // A statement on the view counts the rows its trigger wrote.
    long affected = 0;
    cn.Execute(QStringLiteral("INSERT INTO V_BASE (NOMBRE) VALUES ('tercero')"), &affected);
    EXPECT_EQ(affected, 1);
}

TEST_F(RecordsetTest, UpdateChangesTheCurrentRowOnly)
{
    Recordset rs = open(QStringLiteral("SELECT * FROM MOV WHERE ID = 2"), adOpenDynamic, adLockOptimistic);
    rs["IMPORTE"] = 25.5;
    EXPECT_EQ(rs.EditMode(), adEditInProgress);
    EXPECT_EQ(rs["IMPORTE"].Value().toDouble(), 25.5);
    EXPECT_EQ(rs["IMPORTE"].OriginalValue().toDouble(), 20.0);
    rs.Update();
    EXPECT_EQ(column(open(QStringLiteral("SELECT IMPORTE FROM MOV ORDER BY ID")), "IMPORTE"),
              (QStringList{"10", "25.5", "30", "40"}));
    // A table without a key: the row is found by all its values, and only it changes.
    Recordset nokey = open(QStringLiteral("SELECT * FROM SINCLAVE ORDER BY B"), adOpenStatic, adLockOptimistic);
    nokey["A"] = QStringLiteral("w");
    nokey.MoveNext();   // moving away stores the edit
    EXPECT_EQ(column(open(QStringLiteral("SELECT A FROM SINCLAVE ORDER BY B")), "A"), (QStringList{"w", "y", "x"}));
    // Two rows that look the same cannot be told apart: nothing changes and the update is refused.
    cn.Execute(QStringLiteral("INSERT INTO SINCLAVE VALUES ('y', 2)"));
    Recordset twins = open(QStringLiteral("SELECT * FROM SINCLAVE WHERE A = 'y'"), adOpenStatic, adLockOptimistic);
    twins["A"] = QStringLiteral("v");
    EXPECT_EQ(vbErrorNumber([&] { twins.Update(); }), hresult::RowNotFoundForUpdate);
    twins.CancelUpdate();
    EXPECT_EQ(cn.Execute(QStringLiteral("SELECT COUNT(*) FROM SINCLAVE WHERE A = 'y'")).Fields(0).Value().toInt(), 2);
    // Through a view with an update trigger.
    Recordset view = open(QStringLiteral("SELECT * FROM V_BASE WHERE ID = 100"), adOpenKeyset, adLockOptimistic);
    view.Update(QStringList{QStringLiteral("NOMBRE")}, QVariantList{QStringLiteral("cambiado")});
    EXPECT_EQ(cn.Execute(QStringLiteral("SELECT NOMBRE FROM BASE WHERE ID = 100")).Fields(0).Value().toString(), QStringLiteral("cambiado"));
}

TEST_F(RecordsetTest, EditsThatFail)
{
    Recordset ro = open(QStringLiteral("SELECT * FROM MOV"));
    EXPECT_EQ(vbErrorNumber([&] { ro["CUENTA"] = QStringLiteral("x"); }), adErrFeatureNotAvailable);
    EXPECT_EQ(vbErrorNumber([&] { ro.AddNew(); }), adErrFeatureNotAvailable);
    EXPECT_EQ(vbErrorNumber([&] { ro.Delete(); }), adErrFeatureNotAvailable);
    Recordset rs = open(QStringLiteral("SELECT * FROM MOV ORDER BY ID"), adOpenDynamic, adLockOptimistic);
    // Longer than the column: refused, as SQL Server would refuse to cut it.
    EXPECT_EQ(vbErrorNumber([&] { rs["CUENTA"] = QStringLiteral("123456789012345678901"); }), hresult::ErrorsOccurred);
    EXPECT_EQ(vbErrorNumber([&] { rs["IMPORTE"] = QStringLiteral("mucho"); }), hresult::ErrorsOccurred);
    rs["IMPORTE"] = QStringLiteral("12,5");   // a number in the regional form
    EXPECT_EQ(rs["IMPORTE"].Value().toDouble(), 12.5);
    rs.CancelUpdate();
    EXPECT_EQ(rs["IMPORTE"].Value().toDouble(), 10.0);
    // A duplicate key: the provider's error, and the row stays in edit.
    rs.AddNew();
    rs["CUENTA"] = QStringLiteral("1");
    EXPECT_EQ(vbErrorNumber([&] { rs.Update(); }), hresult::IntegrityViolation);
    EXPECT_EQ(cn.Errors()[0].NativeError, 2627);
    EXPECT_EQ(rs.EditMode(), adEditAdd);
    // Closing with an edit pending is refused until it is cancelled.
    EXPECT_EQ(vbErrorNumber([&] { rs.Close(); }), adErrIllegalOperation);
    rs.CancelUpdate();
    EXPECT_EQ(rs["CUENTA"].Value().toString(), QStringLiteral("1"));
    rs.Close();
    // A recordset over two tables has no one table to write.
    Recordset joined = open(QStringLiteral("SELECT * FROM MOV INNER JOIN SINCLAVE ON MOV.ID = SINCLAVE.B"), adOpenStatic, adLockOptimistic);
    joined["USUARIO"] = QStringLiteral("x");
    EXPECT_EQ(vbErrorNumber([&] { joined.Update(); }), hresult::UnspecifiedError);
    joined.CancelUpdate();
}

TEST_F(RecordsetTest, TheTableWrittenIsTheOneTheStatementReads)
{
    // A table named in a comment or a literal is no table the statement reads.
    Recordset rs = open(QStringLiteral("SELECT * -- FROM SINCLAVE\nFROM MOV /* , SINCLAVE */ "
                                       "WHERE CUENTA <> 'x, y JOIN z' AND ID = 3"),
                        adOpenDynamic, adLockOptimistic);
    rs["IMPORTE"] = 33;
    rs.Update();
    EXPECT_EQ(column(open(QStringLiteral("SELECT IMPORTE FROM MOV ORDER BY ID")), "IMPORTE"),
              (QStringList{"10", "20", "33", "40"}));
}

TEST_F(RecordsetTest, DeleteRemovesTheCurrentRow)
{
    Recordset rs = open(QStringLiteral("SELECT * FROM MOV ORDER BY ID"), adOpenKeyset, adLockOptimistic);
    rs.MoveNext();
    rs.Delete();
    EXPECT_EQ(vbErrorNumber([&] { rs["CUENTA"].Value(); }), -2147217885); // the deleted row stays current until a move
    rs.MoveNext();
    EXPECT_EQ(rs["CUENTA"].Value().toString(), QStringLiteral("3"));
    rs.MovePrevious();
    EXPECT_EQ(rs["CUENTA"].Value().toString(), QStringLiteral("1"));
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(column(open(QStringLiteral("SELECT CUENTA FROM MOV ORDER BY ID")), "CUENTA"), (QStringList{"1", "3", "4"}));
}

TEST_F(RecordsetTest, GetRowsAndGetString)
{
    Recordset rs = open(QStringLiteral("SELECT CUENTA, IMPORTE FROM MOV ORDER BY ID"));
    rs.MoveNext();
    const QList<QVariantList> rows = rs.GetRows(2);
    ASSERT_EQ(rows.size(), 2);   // by field, then by row
    EXPECT_EQ(rows[0], (QVariantList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(rows[1], (QVariantList{20.0, 30.0}));
    EXPECT_EQ(rs["CUENTA"].Value().toString(), QStringLiteral("4"));
    const QList<QVariantList> rest = rs.GetRows(adGetRowsRest, {QStringLiteral("importe")});
    EXPECT_EQ(rest, (QList<QVariantList>{{40.0}}));
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(vbErrorNumber([&] { rs.GetRows(); }), adErrNoCurrentRecord);

    cn.Execute(QStringLiteral("UPDATE MOV SET IMPORTE = 10.25 WHERE ID = 1"));
    Recordset text = open(QStringLiteral("SELECT CUENTA, IMPORTE, USUARIO, (SELECT FECHA FROM TIPOS WHERE ID = 1) AS F "
                                         "FROM MOV WHERE ID <= 2 ORDER BY ID"));
    EXPECT_EQ(text.GetString(adClipString, -1, QStringLiteral(";"), QStringLiteral("|"), QStringLiteral("(nulo)")),
              QStringLiteral("1;10,25;(nulo);31/12/2024 10:20:30|2;20;(nulo);31/12/2024 10:20:30|"));
    EXPECT_TRUE(text.Eof());
}

TEST_F(RecordsetTest, SourcesNamingATableOrAConnectionString)
{
    Recordset rs;
    rs.Open(QStringLiteral("MOV"), cn, adOpenStatic, adLockReadOnly);
    EXPECT_EQ(rs.RecordCount(), 4);
    rs.Close();
    rs.Open(QStringLiteral("[dbo].[SINCLAVE]"), cn);
    EXPECT_EQ(rs.Fields().Count(), 2);
    Recordset own;
    own.Open(QStringLiteral("SELECT COUNT(*) FROM MOV"), db.connectionString);
    EXPECT_EQ(own[0].Value().toInt(), 4);
    // A Command's values on a recordset.
    Command cmd;
    cmd.setActiveConnection(cn);
    cmd.setCommandText(QStringLiteral("SELECT * FROM MOV WHERE CUENTA = ? OR IMPORTE > ? ORDER BY ID"));
    cmd.Parameters().Append(cmd.CreateParameter(QStringLiteral("c"), adVarChar, adParamInput, 20, QStringLiteral("1")));
    cmd.Parameters().Append(cmd.CreateParameter(QStringLiteral("i"), adCurrency, adParamInput, 0, 35));
    Recordset byCommand;
    byCommand.Open(cmd, adOpenStatic, adLockOptimistic);
    EXPECT_EQ(column(byCommand, "CUENTA"), (QStringList{"1", "4"}));
    cmd.Parameters()[QStringLiteral("C")] = QStringLiteral("2");
    EXPECT_EQ(column(cmd.Execute(), "CUENTA"), (QStringList{"2", "4"}));
}

} // namespace
