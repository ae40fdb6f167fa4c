#pragma once

#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "lookup/AccesoConsultas.h"
#include "lookup/Coleccion.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Program.h"
#include "platform/ui/UiTesting.h"
#include "support/db/TestDatabase.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace lookuptest {

// The texts of a collection the look-up gave back (none for a missing one).
inline QStringList textos(const lookup::Coleccion& c)
{
    QStringList t;
    if (c)
        for (const QVariant& v : *c)
            t << v.toString();
    return t;
}

// Every statement the windows send, on its way to gDB.
class AccesoGrabado : public lookup::AccesoConsultas {
public:
    struct Sentencia {
        QString sql;
        QVariantList valores;
    };
    void AbrirRecordset(const QString& sql, const QVariantList& valores, ado::Recordset& rs) override
    {
        abiertas.push_back({sql, valores});
        real.AbrirRecordset(sql, valores, rs);
    }
    void CierraRecordset(ado::Recordset& rs) override { real.CierraRecordset(rs); }
    void EjecutaConsultaSQL(const QString& sql, const QVariantList& valores) override
    {
        ejecutadas.push_back({sql, valores});
        real.EjecutaConsultaSQL(sql, valores);
    }
    lookup::AccesoDB_Dll real{data::gDB()};
    std::vector<Sentencia> abiertas;
    std::vector<Sentencia> ejecutadas;
};

// The suite's schema with the test's rows, gDB connected to it, and the windows' statements
// recorded. Message boxes and modal windows are the test's to answer.
class LookupDb : public ::testing::Test {
protected:
    // Rows most tests need: a small chart of accounts, fixed assets and cost centres.
    static QString filasBase()
    {
        return QStringLiteral(
            "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CodigoOpcional, Titulo, TIPOVISTA) VALUES"
            " ('1', 'ACTIVO', NULL, 1, ''),"
            " ('1110101001', 'GARCIA Juan', 'GJ', 0, 'CL'),"
            " ('1110101002', 'Gomez Ana', NULL, 0, 'CL'),"
            " ('1110101003', 'GARDEL Carlos', NULL, 0, 'CL'),"
            " ('2110101001', 'Proveedor O''Brien', NULL, 0, 'PR');"
            "INSERT INTO MA_BIENES (CODIGO, DESCRIPCION, CUENTA_CONTABLE, FECHA_COMPRA, COSTO) VALUES"
            " (1, 'Camioneta', '1410101001', '2023-05-10', 1000),"
            " (2, 'Autoelevador', '1410101001', '2021-02-01', 2000),"
            " (3, 'Computadora', '1410301001', '2024-11-30', 300);");
    }

    void SetUp() override { abrir(filasBase()); }

    void abrir(const QString& filas)
    {
        cerrar();
        base = testdb::makeTestDatabase(filas);
        data::DB_Dll& db = data::gDB();
        db.gServidor = QStringLiteral("sqlite:");
        db.gDBName = base.name;
        db.gUsuario = QStringLiteral("sa");
        db.gUserPassWord = QStringLiteral("Secreta#1");
        db.gProveedor.clear();
        db.gLogErr = QDir(qEnvironmentVariable("REPORTES_HOME")).filePath("QXERR.LOG");
        data::gUsuarioLogeado = QStringLiteral("juan");
        db.OpenServerADODB(false, 3, QString(), false, true);
        ASSERT_TRUE(db.gOpenFlag);
        anterior = lookup::setAccesoConsultas(&grabado);
    }

    void TearDown() override
    {
        lookup::setAccesoConsultas(anterior);
        cerrar();
        ui::resetProgramEnd();
    }

    static void cerrar()
    {
        data::DB_Dll& db = data::gDB();
        try {
            if (db.gCnn.State() != 0)
                db.gCnn.Close();
        } catch (...) {
        }
        db.gConnString.clear();
        db.gOpenFlag = false;
    }

    // Runs SQL Server statements on a connection of the test's own, beside the program's.
    QVariant valor(const QString& sql)
    {
        ado::Connection cn = base.open();
        ado::Recordset rs = cn.Execute(sql);
        const QVariant v = rs.Eof() ? QVariant() : rs.Fields(0L).Value();
        rs.Close();
        cn.Close();
        return v;
    }
    QString escalar(const QString& sql) { return valor(sql).toString(); }
    void ejecutar(const QString& sql)
    {
        ado::Connection cn = base.open();
        cn.Execute(sql);
        cn.Close();
    }

    testdb::TestDatabase base;
    AccesoGrabado grabado;
    lookup::AccesoConsultas* anterior = nullptr;
    uitest::Boxes boxes;
};

} // namespace lookuptest
