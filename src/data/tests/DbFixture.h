#pragma once

#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "platform/sys/FakeServices.h"
#include "platform/ui/Program.h"
#include "platform/ui/UiTesting.h"
#include "support/db/ProgramDatabase.h"
#include "support/db/TestDatabase.h"

#include <gtest/gtest.h>

#include <QFile>

namespace datatest {

// Points an instance at a database, with the application user given.
inline void apuntar(data::DB_Dll& db, const testdb::TestDatabase& base)
{
    db.gServidor = base.server();
    db.gDBName = base.name;
    db.gUsuario = QStringLiteral("sa");
    db.gUserPassWord = QStringLiteral("Secreta#1");
    db.gProveedor.clear();
}

// Puts the shared instance back to a new one's state between tests.
inline void reiniciar(data::DB_Dll& db)
{
    testdb::resetProgramDatabase(db);
}

} // namespace datatest
