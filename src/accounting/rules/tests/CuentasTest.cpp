#include "AsientoFixture.h"

using namespace asientotest;
using rules::Lbc_Asiento;

namespace {

class Cuentas : public AsientoTest {
protected:
    QString filasIniciales() const override
    {
        return AsientoTest::filasIniciales() + R"SQL(
INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo, DADA_DE_BAJA, BLOQUEO, BIENES, AJUSTE)
  VALUES ('1', 'ACTIVO', 1, 0, 0, 0, 0);
INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo, DADA_DE_BAJA, BLOQUEO, BIENES, AJUSTE)
  VALUES ('1.1.01', 'Caja', 0, 0, 0, 0, 1);
INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo, DADA_DE_BAJA, BLOQUEO, BIENES, AJUSTE)
  VALUES ('1.2.01', 'Rodados', NULL, 0, 0, 1, NULL);
INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo, DADA_DE_BAJA, BLOQUEO) VALUES ('1.1.02', 'Baja', 0, 1, 0);
INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo, DADA_DE_BAJA, BLOQUEO) VALUES ('1.1.03', 'Bloqueada', 0, 0, 1);
INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo, DADA_DE_BAJA, BLOQUEO) VALUES ('1.1.04', 'Nulos', 0, NULL, NULL);
INSERT INTO MA_CUENTASADIC (Codigo, RazonSocial) VALUES ('2.1.01', 'Proveedor SA');
)SQL";
    }
};

TEST_F(Cuentas, Imputable)
{
    Lbc_Asiento a;
    EXPECT_TRUE(a.CuentaImputable("1.1.01"));
    EXPECT_TRUE(a.CuentaImputable("  1.1.01  "));
    EXPECT_TRUE(a.CuentaImputable(QString("1.1.") + QChar(0) + QString("01")));
    EXPECT_TRUE(a.CuentaImputable("1.2.01"));   // a NULL heading flag is no heading
    EXPECT_FALSE(a.CuentaImputable("1"));       // heading
    EXPECT_FALSE(a.CuentaImputable("1.1.02"));  // discontinued
    EXPECT_FALSE(a.CuentaImputable("1.1.03"));  // blocked
    EXPECT_FALSE(a.CuentaImputable("9.9.99"));
    EXPECT_FALSE(a.CuentaImputable("x' OR '1'='1"));
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(Cuentas, ExisteConSusDatos)
{
    Lbc_Asiento a;
    QVariant tipo, nombre, bienes, ajuste;
    EXPECT_TRUE(a.ExisteCuentas(" 1.2.01 ", &tipo, &nombre, &bienes, &ajuste));
    EXPECT_TRUE(tipo.isNull());   // as stored
    EXPECT_EQ(nombre.toString(), "Rodados");
    EXPECT_EQ(bienes.toInt(), 1);
    EXPECT_TRUE(ajuste.isNull());
    EXPECT_TRUE(a.ExisteCuentas("1", &tipo));
    EXPECT_TRUE(tipo.toBool());
    // Without outputs it only answers.
    EXPECT_TRUE(a.ExisteCuentas("1.1.01"));
    // NULL flags are not 1.
    EXPECT_TRUE(a.ExisteCuentas("1.1.04"));
    EXPECT_FALSE(a.ExisteCuentas("9.9.99"));
}

TEST_F(Cuentas, ExisteDeBajaOBloqueadaNoEscribeNada)
{
    Lbc_Asiento a;
    for (const char* codigo : {"1.1.02", "1.1.03"}) {
        QVariant tipo = "t", nombre = "n", bienes = "b", ajuste = "a";
        EXPECT_FALSE(a.ExisteCuentas(codigo, &tipo, &nombre, &bienes, &ajuste)) << codigo;
        EXPECT_EQ(tipo, QVariant("t"));
        EXPECT_EQ(nombre, QVariant("n"));
        EXPECT_EQ(bienes, QVariant("b"));
        EXPECT_EQ(ajuste, QVariant("a"));
    }
}

TEST_F(Cuentas, ExisteNoQuitaElNulo)
{
    Lbc_Asiento a;
    EXPECT_FALSE(a.ExisteCuentas(QString("1.1.") + QChar(0) + QString("01")));
}

TEST_F(Cuentas, DatosAdicionalesConElRecordsetCerrado)
{
    Lbc_Asiento a;
    ado::Recordset rs;
    EXPECT_TRUE(a.ExisteDatosAdicionales(" 2.1.01 ", rs));
    EXPECT_EQ(rs.State(), 0);
    EXPECT_FALSE(a.ExisteDatosAdicionales("1.1.01", rs));
    EXPECT_EQ(rs.State(), 0);
    // An open recordset given is closed first.
    data::gDB().AbrirRecordset(QStringLiteral("SELECT * FROM MA_CUENTAS"), rs, &data::gDB().gCnn, 0, 1, -1, true);
    ASSERT_NE(rs.State(), 0);
    EXPECT_TRUE(a.ExisteDatosAdicionales("2.1.01", rs));
    EXPECT_EQ(rs.State(), 0);
}

TEST_F(Cuentas, DigitoVerificador)
{
    Lbc_Asiento a;
    EXPECT_EQ(a.CalculoDV(QString("1234")), 50);
    EXPECT_EQ(a.CalculoDV(QString("1.01.001")), 17);
}

TEST_F(Cuentas, SiguienteBienDeUso)
{
    Lbc_Asiento a;
    EXPECT_EQ(a.UltimoIDBienDeUso(), "1");
    exec("INSERT INTO MA_BIENES (CODIGO, DESCRIPCION, FECHA_COMPRA, COSTO) VALUES (41, 'Auto', '2024-01-10', 100);"
         "INSERT INTO MA_BIENES (CODIGO, DESCRIPCION, FECHA_COMPRA, COSTO) VALUES ('0099', 'Camion', '2024-01-10', 100);"
         "INSERT INTO MA_BIENES (CODIGO, DESCRIPCION, FECHA_COMPRA, COSTO) VALUES (7, 'Silla', '2024-01-10', 1);");
    EXPECT_EQ(a.UltimoIDBienDeUso(), "100");
}

TEST_F(Cuentas, SiguienteNovedadDeUnBien)
{
    Lbc_Asiento a;
    exec("INSERT INTO MA_BIENES_NOVEDADES (CODIGO, ID, FECHA, COSTO) VALUES (41, 1, '2024-02-01', 5);"
         "INSERT INTO MA_BIENES_NOVEDADES (CODIGO, ID, FECHA, COSTO) VALUES (41, 3, '2024-03-01', 5);"
         "INSERT INTO MA_BIENES_NOVEDADES (CODIGO, ID, FECHA, COSTO) VALUES (42, 9, '2024-03-01', 5);");
    EXPECT_EQ(a.UltimoIDNovedadBienDeUso(" 41 "), "4");
    EXPECT_EQ(a.UltimoIDNovedadBienDeUso("7"), "1");
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(Cuentas, NovedadDeUnCodigoQueNoEsNumeroVaAlOperador)
{
    Lbc_Asiento a;
    cajas().answer(ui::vbAbort);
    EXPECT_EQ(a.UltimoIDNovedadBienDeUso("41 OR 1=1"), "");
    ASSERT_EQ(cajas().count(), 1);
    EXPECT_TRUE(cajas().last().title.contains("UltimoIdNovedadBienDeUso"));
}

} // namespace
