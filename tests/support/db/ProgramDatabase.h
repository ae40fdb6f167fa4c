#pragma once

// The program's own connection in tests: putting the data-access instance back between tests,
// opening it on a test database, and reading rows on a connection of the test's own. Header
// only: it reaches the data module, so only tests whose module links `data` include it.

#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/sys/FakeServices.h"
#include "platform/ui/UiTesting.h"
#include "platform/vb/Regional.h"
#include "support/db/TestDatabase.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QVariantList>

#include <gtest/gtest.h>

namespace testdb {

// Closes a connection whatever state it is in; a failing close is no concern of the test.
inline void closeQuietly(ado::Connection& cnn)
{
    try {
        if (cnn.State() != 0)
            cnn.Close();
    } catch (...) {
    }
}

// The data-access instance put back to a new one's state: its connection closed with no
// faults or errors left, no server, database, login, provider or error log named.
inline void resetProgramDatabase(data::DB_Dll& db)
{
    closeQuietly(db.gCnn);
    db.gCnn.ClearFaults();
    db.gCnn.Errors().Clear();
    db.gOpenFlag = false;
    db.gEsAdmin = false;
    db.gServidor.clear();
    db.gDBName.clear();
    db.gUsuario.clear();
    db.gUserPassWord.clear();
    db.gConnString.clear();
    db.gProveedor.clear();
    db.gLogErr.clear();
}

// The instance's connection opened on a test database of the program folder as the server
// login "sa" with the password given, for the application user ADMIN (checked as the
// administrator, so TA_USUARIOS must hold ADMIN). The test checks gOpenFlag.
inline void openAsAdmin(data::DB_Dll& db, const TestDatabase& base, const QString& password)
{
    db.gServidor = QStringLiteral("sqlite:");
    db.gDBName = base.name;
    db.gUsuario = QStringLiteral("sa");
    db.gUserPassWord = password;
    data::gUsuarioLogeado = QStringLiteral("ADMIN");
    db.OpenServerADODB(false, 3, QString(), true, true);
}

// The rows of a query, each as its values.
inline QList<QVariantList> rowsOf(ado::Connection& cnn, const QString& sql)
{
    ado::Recordset rs = cnn.Execute(sql);
    QList<QVariantList> rows;
    while (rs.State() != 0 && !rs.Eof()) {
        QVariantList row;
        for (long i = 0; i < rs.Fields().Count(); ++i)
            row << rs.Fields(i).Value();
        rows << row;
        rs.MoveNext();
    }
    return rows;
}

// What a test of the program on its database stands on: the regional settings of Argentina, a
// fixed machine, a message-box responder that fails the test on any box it was not told of, a
// test database and a connection of the test's own on it; the fixture makes both, and closes the
// connection (closeQuietly) where its tear-down needs it closed.
class ProgramDatabaseTest : public ::testing::Test {
protected:
    // A fresh database of the suite's schema and `sql` (SQLite's dialect), the program's connection
    // open on it as ADMIN (openAsAdmin) with its error log QXERR.LOG in the program folder, and the
    // test's own connection beside it. The data-access instance is put back to a new one's state
    // first. A database the program cannot open fails the test.
    void AbrirBase(const QString& sql)
    {
        data::DB_Dll& db = data::gDB();
        resetProgramDatabase(db);
        base = makeTestDatabase(sql);
        db.gLogErr = QDir(qEnvironmentVariable("REPORTES_HOME")).filePath(QStringLiteral("QXERR.LOG"));
        openAsAdmin(db, base, QStringLiteral("Clave#9"));
        ASSERT_TRUE(db.gOpenFlag);
        directo = base.open();
    }
    // Both connections closed and the instance put back, whatever state the test left them in.
    void CerrarBase()
    {
        closeQuietly(directo);
        resetProgramDatabase(data::gDB());
    }
    // Runs a statement on the test's own connection.
    void Ejecutar(const QString& sql) { directo.Execute(sql); }
    // The rows of a query on the test's own connection, each as its values.
    QList<QVariantList> Filas(const QString& sql) { return rowsOf(directo, sql); }

    vb::RegionalScope regional{vb::RegionalSettings::esAR()};
    sys::FakeServices maquina;
    sys::ScopedServices usarMaquina{maquina};
    uitest::Boxes boxes;
    TestDatabase base;
    ado::Connection directo;
};

} // namespace testdb
