#pragma once

#include "app/Globals.h"
#include "app/SentenciasSQL.h"
#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "platform/ado/Faults.h"
#include "platform/ui/Program.h"
#include "support/db/ProgramDatabase.h"
#include "support/db/TestDatabase.h"
#include "support/Printers.h"
#include "support/files/Files.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <ostream>

namespace doctest {

// The suite's schema plus the test's rows, the program's connection open on it as ADMIN, the
// machine "estacion1" of "operador" (station key "ESTACION1|operador"), es-AR, and a box
// responder that fails on any box the test did not expect.
class BaseDocumentos : public testdb::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ui::resetProgramEnd();
        ado::faults::clear();
        app::gCamposValores.clear();
        AbrirBase(
            (usarDemo() ? testdb::demoScript() : QString())
            + QStringLiteral("INSERT OR IGNORE INTO TA_USUARIOS (NOMBRE, Administrador, ADMINCENTRAL, VerProforma) "
                             "VALUES ('ADMIN', 1, 1, 1);")
            + extraSql());
    }
    void TearDown() override
    {
        CerrarBase();
        app::gCamposValores.clear();
        ui::resetProgramEnd();
    }
    virtual QString extraSql() const { return {}; }
    virtual bool usarDemo() const { return false; }

    void Config(const QString& clave, const QString& valor)
    {
        base.exec(QStringLiteral("INSERT OR REPLACE INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('%1', '%2')")
                      .arg(clave, valor));
    }
    QVariant Valor(const QString& sql)
    {
        const auto f = Filas(sql);
        return f.isEmpty() || f.first().isEmpty() ? QVariant() : f.first().first();
    }
};

} // namespace doctest
