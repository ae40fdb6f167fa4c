#pragma once

#include "accounting/rules/Lbc_Asiento.h"

#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/ScriptedResponder.h"
#include "platform/vb/VbError.h"
#include "support/VbErrorNumber.h"
#include "support/db/ProgramDatabase.h"
#include "support/db/TestDatabase.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <sqlite3.h>

#include <functional>
#include <memory>

#include <ostream>

// Texts in the failure messages of the tests, as text.

namespace asientotest {

// A fresh database of the suite's schema with the test's rows, the shared connection on it and
// a responder that answers (and records) every message box.
class AsientoTest : public ::testing::Test {
protected:
    // The settings every test starts with; a test adds rows of its own with exec().
    virtual QString filasIniciales() const
    {
        return QStringLiteral("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('PERIODO', '3');");
    }

    void SetUp() override
    {
        cajas_ = std::make_unique<ui::ScriptedResponder>();
        cajas_->setFailureHandler([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
        base_ = testdb::makeTestDatabase(filasIniciales());
        data::DB_Dll& db = data::gDB();
        db.OpenServerADODB(false, 3, base_.connectionString, false, true);
        ASSERT_TRUE(db.gOpenFlag) << cajas_->texts().join("\n").toStdString();
        ASSERT_NE(db.gCnn.State(), 0);
        cajas_->clear();
        data::gUsuarioLogeado = QStringLiteral("ANA");
        rules::testing::ReiniciarAsientoCompartido();
    }

    void TearDown() override
    {
        cajas_.reset();
        rules::testing::ReiniciarAsientoCompartido();
        data::DB_Dll& db = data::gDB();
        testdb::closeQuietly(db.gCnn);
        db.gCnn.ClearFaults();
        db.gOpenFlag = false;
        db.gConnString.clear();
        data::gUsuarioLogeado.clear();
        data::gConfidencialidad = false;
        app::gTalonario = 0;
    }

    // Runs statements on the test's database (SQLite's dialect).
    void exec(const QString& sql)
    {
        ado::Connection cn = base_.open();
        cn.Execute(sql);
        cn.Close();
    }

    // Runs SQLite's own statements (triggers and the like) on the file, untranslated.
    void execDirecto(const QString& sql)
    {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(base_.path.toUtf8().constData(), &h), SQLITE_OK);
        char* err = nullptr;
        const int rc = sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &err);
        EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(h);
    }

    // The rows of a query, each as its columns' texts joined by "|" (NULL as "<null>").
    QStringList filas(const QString& sql)
    {
        ado::Connection cn = base_.open();
        ado::Recordset rs = cn.Execute(sql);
        QStringList out;
        while (rs.State() != 0 && !rs.Eof()) {
            QStringList cols;
            for (long i = 0; i < rs.Fields().Count(); ++i) {
                const QVariant v = rs.Fields(i).Value();
                cols << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
            out << cols.join(QLatin1Char('|'));
            rs.MoveNext();
        }
        cn.Close();
        return out;
    }

    QString valor(const QString& sql)
    {
        const QStringList f = filas(sql);
        return f.isEmpty() ? QString() : f.first();
    }

    ui::ScriptedResponder& cajas() { return *cajas_; }

    testdb::TestDatabase base_;
    std::unique_ptr<ui::ScriptedResponder> cajas_;
};

// The fiscal periods 1 to 5, one per calendar year from 2021, all of them open.
inline QString CincoEjercicios()
{
    QString sql;
    for (int p = 1; p <= 5; ++p)
        sql += QStringLiteral("INSERT INTO MV_EJERCICIOS (PERIODO, DESCRIPCION, [FECHA DESDE], [FECHA HASTA], Cerrado, "
                              "Cancelacion, Cierre) VALUES (%1, 'Ejercicio %2', '%2-01-01', '%2-12-31', 0, 0, 0);")
                   .arg(p)
                   .arg(2020 + p);
    return sql;
}

using testsupport::vbErrorNumber;

} // namespace asientotest
