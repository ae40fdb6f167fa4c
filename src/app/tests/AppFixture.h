#pragma once

#include "app/Globals.h"

#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "platform/ado/Faults.h"
#include "platform/ado/Recordset.h"
#include "platform/sys/FakeServices.h"
#include "platform/ui/Program.h"
#include "platform/ui/UiTesting.h"
#include "platform/vb/Regional.h"
#include "support/db/TestDatabase.h"

#include <QVariantList>

#include <gtest/gtest.h>

#include <memory>

namespace apptest {

// The program's state put back to that of a new process between tests.
inline void ReiniciarGlobales()
{
    app::gCmdMenu.clear();
    app::gCmdServer.clear();
    app::gCmdDbName.clear();
    app::gCmdUsuario.clear();
    app::gCmdPassword.clear();
    app::gUsuarioLogeado.clear();
    app::gConfidencialidad = false;
    app::gClaveEstacion.clear();
    app::gUsuarioAux.clear();
    app::gConexionReportes.clear();
    app::gPeriodo.clear();
    app::gIdControlAcceso.clear();
    data::gPasswordLogeado.clear();
}

inline void CerrarBase()
{
    data::DB_Dll& db = data::gDB();
    try {
        if (db.gCnn.State() != 0)
            db.gCnn.Close();
    } catch (...) {
    }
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

// A fresh database of the suite's schema, the program's connection open on it as the
// administrator ADMIN, a fixed machine (host "estacion1", user "operador", 05/03/2024 09:07:02)
// and a message-box responder that fails the test on any box it was not told of.
class ConBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ReiniciarGlobales();
        CerrarBase();
        ado::faults::clear();
        base = testdb::makeTestDatabase(
            QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, Administrador, ADMINCENTRAL, VerProforma) VALUES "
                           "('ADMIN', 1, 1, 1);")
            + extraSql());
        data::DB_Dll& db = data::gDB();
        db.gServidor = QStringLiteral("sqlite:");
        db.gDBName = base.name;
        db.gUsuario = QStringLiteral("sa");
        db.gUserPassWord = QStringLiteral("Clave#9");
        app::gUsuarioLogeado = QStringLiteral("ADMIN");
        db.OpenServerADODB(false, 3, QString(), true, true);
        ASSERT_TRUE(db.gOpenFlag);
        app::gUsuarioLogeado.clear();
        directo = base.open();
    }
    void TearDown() override
    {
        try {
            if (directo.State() != 0)
                directo.Close();
        } catch (...) {
        }
        CerrarBase();
        ReiniciarGlobales();
        ui::resetProgramEnd();
    }
    virtual QString extraSql() const { return {}; }

    // Runs a statement on a connection of the test's own.
    void Ejecutar(const QString& sql) { directo.Execute(sql); }
    // The rows of a query, each as its values.
    QList<QVariantList> Filas(const QString& sql)
    {
        ado::Recordset rs = directo.Execute(sql);
        QList<QVariantList> filas;
        while (rs.State() != 0 && !rs.Eof()) {
            QVariantList fila;
            for (long i = 0; i < rs.Fields().Count(); ++i)
                fila << rs.Fields(i).Value();
            filas << fila;
            rs.MoveNext();
        }
        return filas;
    }
    QVariant Valor(const QString& sql)
    {
        const auto f = Filas(sql);
        return f.isEmpty() || f.first().isEmpty() ? QVariant() : f.first().first();
    }

    vb::RegionalScope regional{vb::RegionalSettings::esAR()};
    sys::FakeServices maquina;
    sys::ScopedServices usarMaquina{maquina};
    uitest::Boxes boxes;
    testdb::TestDatabase base;
    ado::Connection directo;
};

} // namespace apptest
