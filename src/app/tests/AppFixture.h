#pragma once

#include "app/Globals.h"

#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "platform/ado/Faults.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Program.h"
#include "support/db/ProgramDatabase.h"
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
    testdb::resetProgramDatabase(data::gDB());
}

// A fresh database of the suite's schema, the program's connection open on it as the
// administrator ADMIN, a fixed machine (host "estacion1", user "operador", 05/03/2024 09:07:02)
// and a message-box responder that fails the test on any box it was not told of.
class ConBase : public testdb::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ReiniciarGlobales();
        ado::faults::clear();
        AbrirBase(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, Administrador, ADMINCENTRAL, VerProforma) VALUES "
                                 "('ADMIN', 1, 1, 1);")
                  + extraSql());
        app::gUsuarioLogeado.clear();
    }
    void TearDown() override
    {
        CerrarBase();
        ReiniciarGlobales();
        ui::resetProgramEnd();
    }
    virtual QString extraSql() const { return {}; }

    QVariant Valor(const QString& sql)
    {
        const auto f = Filas(sql);
        return f.isEmpty() || f.first().isEmpty() ? QVariant() : f.first().first();
    }
};

} // namespace apptest
