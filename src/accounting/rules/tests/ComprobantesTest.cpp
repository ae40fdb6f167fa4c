#include "AsientoFixture.h"

using namespace asientotest;
using rules::Lbc_Asiento;

namespace {

class Comprobantes : public AsientoTest {
protected:
    QString filasIniciales() const override
    {
        return AsientoTest::filasIniciales() + R"SQL(
INSERT INTO TA_COMPROBANTES (CODIGO, DESCRIPCION, ModificaNumeracion, Letras, A_ULTIMO_NRO, A_NRO_DESDE, A_NRO_HASTA)
  VALUES ('FA', 'Factura', 1, 'AB', 125, 1, 99999999);
INSERT INTO TA_COMPROBANTES (CODIGO, DESCRIPCION, ModificaNumeracion, Letras) VALUES ('RC', 'Recibo', 0, 'X');
INSERT INTO TA_COMPROBANTES (CODIGO, DESCRIPCION, Letras, A_NRO_DESDE) VALUES ('XX', 'A con rango', 'AB', 1);
INSERT INTO TA_COMPROBANTES (CODIGO, DESCRIPCION, Letras, A_NRO_DESDE) VALUES ('YY', 'A con rango', 'BA', 1);
INSERT INTO TA_COMPROBANTES (CODIGO, DESCRIPCION, Letras) VALUES ('WW', 'Sin letras', '  ');
INSERT INTO TA_COMPROBANTES (CODIGO, DESCRIPCION, Letras, B_NRO_HASTA) VALUES ('NN', 'Nulo', 'B', NULL);
INSERT INTO TA_TALONARIOS (CODIGO, UNEGOCIO, TALONARIO, A_SUC_DEFAULT, A_ULTIMO_NRO, B_SUC_DEFAULT, B_ULTIMO_NRO)
  VALUES ('FA', '   1', 2, 1, 125, 4, 7);
INSERT INTO TA_TALONARIOS (CODIGO, UNEGOCIO, TALONARIO, A_SUC_DEFAULT, A_ULTIMO_NRO) VALUES ('FA', '   2', 1, 3, 50);
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (SUBDIARIO, TC) VALUES ('VEN', 'FA');
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (SUBDIARIO, TC) VALUES ('VEN', 'RC');
INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, FECHA, CUENTA, [DEBE-HABER], IMPORTE,
  TC, SUCURSAL, NUMERO, LETRA, CABCUENTA)
  VALUES (3, 3, 25, 'VEN', '2024-03-15', '1.1.01', 'D', 121, 'FA', '0001', '00000100', 'A', '2.1.01');
INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, FECHA, CUENTA, [DEBE-HABER], IMPORTE,
  TC, SUCURSAL, NUMERO, LETRA)
  VALUES (3, 3, 26, 'VEN', '2024-03-16', '1.1.01', 'D', 10, 'RC', '0001', '00000100', 'X');
INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, FECHA, CUENTA, [DEBE-HABER], IMPORTE,
  TC, SUCURSAL, NUMERO, LETRA, ESRESUMEN)
  VALUES (3, 3, 27, 'VEN', '2024-03-16', '1.1.01', 'D', 10, 'RC', '0001', '00000200', 'X', 1);
INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, FECHA, CUENTA, [DEBE-HABER], IMPORTE,
  TC, SUCURSAL, NUMERO, LETRA)
  VALUES (3, 4, 2, '', '2024-04-02', '1.1.02', 'H', 10, 'ND', '0002', '00000009', 'B');
)SQL";
    }

    // A receipt X 0001-numero already in the journal.
    void reciboRegistrado(const QString& numero)
    {
        exec(QStringLiteral("INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, FECHA, CUENTA, "
                            "[DEBE-HABER], IMPORTE, TC, SUCURSAL, NUMERO, LETRA) VALUES (3, 3, 30, 'VEN', '2024-03-20', "
                            "'1.1.01', 'D', 1, 'RC', '0001', '%1', 'X')")
                 .arg(numero));
    }
};

TEST_F(Comprobantes, DatosDelTalonarioDeLaUnidad)
{
    Lbc_Asiento a;
    QString suc, nro, letra = "A";
    a.DatosComprobante(" FA ", suc, nro, letra, "1");
    EXPECT_EQ(suc, "0001");
    EXPECT_EQ(nro, "00000125");   // the last number used, not the next
    EXPECT_EQ(letra, "A");
    EXPECT_EQ(app::gTalonario, 2);
}

TEST_F(Comprobantes, DatosDelTalonarioMasBajoSinUnidadOSinTalonarioEnEsaUnidad)
{
    Lbc_Asiento a;
    for (const QString& unidad : {QString(), QString("5")}) {
        QString suc, nro, letra = "A";
        a.DatosComprobante("FA", suc, nro, letra, unidad);
        EXPECT_EQ(suc, "0003") << unidad.toStdString();
        EXPECT_EQ(nro, "00000050");
        EXPECT_EQ(app::gTalonario, 1);
    }
}

TEST_F(Comprobantes, DatosConLetraMinusculaYConValoresNulos)
{
    Lbc_Asiento a;
    QString suc, nro, letra = "a";
    a.DatosComprobante("FA", suc, nro, letra, "1");
    EXPECT_EQ(letra, "a");
    EXPECT_EQ(suc, "0001");
    // Book 1 has no branch for B: a NULL reads as 0.
    letra = "B";
    a.DatosComprobante("FA", suc, nro, letra, "2");
    EXPECT_EQ(suc, "0000");
    EXPECT_EQ(nro, "00000000");
}

TEST_F(Comprobantes, DatosConUnaLetraQueNoEsDelConjuntoNoTocaNada)
{
    Lbc_Asiento a;
    for (const char* l : {"Q", "", "AB", "A'", " A"}) {
        QString suc = "s", nro = "n", letra = l;
        app::gTalonario = 77;
        a.DatosComprobante("FA", suc, nro, letra);
        EXPECT_EQ(suc, "s") << l;
        EXPECT_EQ(nro, "n");
        EXPECT_EQ(letra, QString(l));
        EXPECT_EQ(app::gTalonario, 77);
    }
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(Comprobantes, DatosDeUnTipoSinFilaVacianTodo)
{
    Lbc_Asiento a;
    QString suc = "s", nro = "n", letra = "A";
    app::gTalonario = 77;
    a.DatosComprobante("ZZ'Z", suc, nro, letra, "1");
    EXPECT_TRUE(suc.isEmpty());
    EXPECT_TRUE(nro.isEmpty());
    EXPECT_TRUE(letra.isEmpty());
    EXPECT_EQ(app::gTalonario, 0);
}

TEST_F(Comprobantes, LetraSegunLaCondicionDeLaEmpresa)
{
    Lbc_Asiento a;
    EXPECT_EQ(a.DeterminaLetra("1"), "Z");   // no CONDIVA
    exec("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('CONDIVA', '1')");
    EXPECT_EQ(a.DeterminaLetra("1"), "A");
    EXPECT_EQ(a.DeterminaLetra("3"), "B");
    exec("UPDATE TA_CONFIGURACION SET VALOR = '2' WHERE CLAVE = 'CONDIVA'");
    EXPECT_EQ(a.DeterminaLetra("3"), "C");
}

TEST_F(Comprobantes, ComprobanteLibre)
{
    Lbc_Asiento a;
    QString numero = "00000200", mensaje = "m";
    EXPECT_TRUE(a.ValidaComprobante("FA", "0001", numero, "A", mensaje));
    EXPECT_EQ(numero, "00000200");
    EXPECT_EQ(mensaje, "m");
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(Comprobantes, DuplicadoDeUnTipoQueGuardaSuNumeracion)
{
    Lbc_Asiento a;
    QString numero = "00000100", mensaje, mes, asiento, fecha, periodo;
    EXPECT_FALSE(a.ValidaComprobante("FA", "0001", numero, "A", mensaje, &mes, &asiento, &fecha, nullptr, &periodo));
    EXPECT_EQ(mensaje, "Comprobante registrado en el Asiento 3-25\r\n Para el subdiario: VEN");
    EXPECT_EQ(mes, "3");
    EXPECT_EQ(asiento, "25");
    EXPECT_EQ(fecha, "15/03/2024");
    EXPECT_EQ(periodo, "3");
    EXPECT_EQ(numero, "00000100");
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(Comprobantes, DuplicadoFueraDeLosSubdiarios)
{
    Lbc_Asiento a;
    QString numero = "00000009", mensaje;
    EXPECT_FALSE(a.ValidaComprobante("ND", "0002", numero, "B", mensaje));
    EXPECT_EQ(mensaje, "Comprobante registrado en el Asiento 4-2");
}

TEST_F(Comprobantes, LaFechaYLaCuentaAcotanLaBusqueda)
{
    Lbc_Asiento a;
    QString numero = "00000100", mensaje, fecha = "15/03/2024", cuenta = "9.9.99";
    EXPECT_TRUE(a.ValidaComprobante("FA", "0001", numero, "A", mensaje, nullptr, nullptr, &fecha, &cuenta));
    cuenta = "1.1.01";
    fecha = "01/01/2000";   // the date narrows only the first search
    QString mes;
    EXPECT_FALSE(a.ValidaComprobante("FA", "0001", numero, "A", mensaje, &mes, nullptr, &fecha, &cuenta));
    EXPECT_EQ(mes, "3");
    EXPECT_EQ(fecha, "15/03/2024");
}

TEST_F(Comprobantes, DuplicadoConNumeroSiguienteAceptado)
{
    Lbc_Asiento a;
    QString numero = "00000100", mensaje;
    cajas().answer(ui::vbYes);
    EXPECT_TRUE(a.ValidaComprobante("RC", "0001", numero, "X", mensaje));
    // The offered number keeps the stored width, so that it is looked up as it is stored.
    EXPECT_EQ(numero, "00000101");
    ASSERT_EQ(cajas().count(), 1);
    EXPECT_EQ(cajas().last().text, "El Comprobante Duplicado, el nuevo numero es: 0001-00000101X");
    EXPECT_EQ(cajas().last().buttons, ui::vbYesNo);
    EXPECT_EQ(cajas().last().icon, ui::vbExclamation);
    EXPECT_EQ(cajas().last().title, "Atencion");
}

TEST_F(Comprobantes, DuplicadoConNumeroSiguienteRechazado)
{
    Lbc_Asiento a;
    QString numero = "00000100", mensaje;
    cajas().answer(ui::vbNo);
    EXPECT_FALSE(a.ValidaComprobante("RC", "0001", numero, "X", mensaje));
    EXPECT_EQ(numero, "00000100");
    EXPECT_EQ(mensaje, "Comprobante duplicado");
}

TEST_F(Comprobantes, VariosNumerosOcupadosSeguidos)
{
    reciboRegistrado("00000101");
    Lbc_Asiento a;
    {
        QString numero = "00000100", mensaje, mes = "sin tocar";
        cajas().answer(ui::vbYes).answer(ui::vbYes);
        EXPECT_TRUE(a.ValidaComprobante("RC", "0001", numero, "X", mensaje, &mes));
        EXPECT_EQ(numero, "00000102");
        EXPECT_EQ(cajas().boxes()[1].text, "El Comprobante Duplicado, el nuevo numero es: 0001-00000102X");
        EXPECT_EQ(mes, "sin tocar");
    }
    {
        QString numero = "00000100", mensaje;
        cajas().answer(ui::vbYes).answer(ui::vbNo);
        EXPECT_FALSE(a.ValidaComprobante("RC", "0001", numero, "X", mensaje));
        EXPECT_EQ(numero, "00000101");
        EXPECT_EQ(mensaje, "Comprobante duplicado");
    }
}

TEST_F(Comprobantes, UnErrorDevuelveLosArgumentosComoEstaban)
{
    Lbc_Asiento a;
    QString numero = "00000100", mensaje = "antes";
    // After the offer is accepted the journal can no longer be read.
    cajas().answerWith([this](const ui::RecordedBox&) {
        exec("ALTER TABLE MV_ASIENTOS RENAME TO MV_ASIENTOS_OCULTA");
        return ui::vbYes;
    });
    // The data layer asks the operator about the failed search; leaving it ends the check.
    cajas().answer(ui::vbAbort);
    EXPECT_FALSE(a.ValidaComprobante("RC", "0001", numero, "X", mensaje));
    EXPECT_EQ(numero, "00000100");
    EXPECT_EQ(mensaje, "antes");
    EXPECT_EQ(cajas().count(), 2);
}

TEST_F(Comprobantes, UnaFechaQueNoEsFechaSeInformaYNoCambiaNada)
{
    Lbc_Asiento a;
    QString numero = "00000100", mensaje, fecha = "xx";
    cajas().answer(ui::vbOK);
    EXPECT_FALSE(a.ValidaComprobante("FA", "0001", numero, "A", mensaje, nullptr, nullptr, &fecha));
    EXPECT_EQ(fecha, "xx");
    EXPECT_EQ(cajas().count(), 1);
}

TEST_F(Comprobantes, ValoresConComillasNoRompenLaBusqueda)
{
    Lbc_Asiento a;
    QString numero = "0' OR '1'='1", mensaje;
    EXPECT_TRUE(a.ValidaComprobante("FA", "0001", numero, "A", mensaje));
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(Comprobantes, ComprobanteDeEntrada)
{
    Lbc_Asiento a;
    EXPECT_TRUE(a.ComprobanteEntrada("FCC"));
    EXPECT_TRUE(a.ComprobanteEntrada("NCCP"));
    EXPECT_FALSE(a.ComprobanteEntrada("FC"));
    EXPECT_FALSE(a.ComprobanteEntrada("PGFP"));
    // The last letter decides.
    EXPECT_TRUE(a.ComprobanteEntrada("XX"));
    EXPECT_FALSE(a.ComprobanteEntrada("YY"));
    // FA numbers A itself, but B (the last letter) has no numbers of its own.
    EXPECT_TRUE(a.ComprobanteEntrada("FA"));
    EXPECT_FALSE(a.ComprobanteEntrada("ZZ"));
    EXPECT_FALSE(a.ComprobanteEntrada("WW"));
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(Comprobantes, ComprobanteDeEntradaConNumeroNuloVaAlOperador)
{
    Lbc_Asiento a;
    cajas().answer(ui::vbAbort);
    EXPECT_FALSE(a.ComprobanteEntrada("NN"));
    ASSERT_EQ(cajas().count(), 1);
    EXPECT_TRUE(cajas().last().title.contains("ComprobanteEntrada"));
}

TEST_F(Comprobantes, ExisteEnElDiarioConYSinProveedor)
{
    Lbc_Asiento a;
    EXPECT_TRUE(a.ExisteEnMVAsientos(" FA ", "0001", "00000100", "A "));
    EXPECT_FALSE(a.ExisteEnMVAsientos("FA", "0001", "00000101", "A"));
    EXPECT_TRUE(a.ExisteEnMVAsientos("FA", "0001", "00000100", "A", QString(" 2.1.01 ")));
    EXPECT_FALSE(a.ExisteEnMVAsientos("FA", "0001", "00000100", "A", QString("2.1.02")));
    ado::Recordset rs;
    EXPECT_TRUE(a.ExisteEnMVAsientos("FA", "0001", "00000100", "A", {}, &rs));
    ASSERT_NE(rs.State(), 0);
    EXPECT_EQ(rs.Fields(QStringLiteral("NUMERO ASIENTO")).Value().toInt(), 25);
    rs.Close();
}

TEST_F(Comprobantes, ExisteEnUnAsientoSinContarResumenes)
{
    Lbc_Asiento a;
    EXPECT_TRUE(a.ExisteEnMVAsientos2("RC", "0001", "00000100", "X", {}, "26", "3", "3"));
    EXPECT_FALSE(a.ExisteEnMVAsientos2("RC", "0001", "00000100", "X", {}, "25", "3", "3"));
    EXPECT_FALSE(a.ExisteEnMVAsientos2("RC", "0001", "00000200", "X", {}, "27", "3", "3"));
    EXPECT_TRUE(a.ExisteEnMVAsientos2("FA", "0001", "00000100", "A", {}, " 25 ", " 3", "3", QString("2.1.01")));
    EXPECT_FALSE(a.ExisteEnMVAsientos2("FA", "0001", "00000100", "A", {}, "25", "3", "2", QString("2.1.01")));
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(Comprobantes, ExisteEnUnAsientoConNumerosQueNoSonNumeros)
{
    Lbc_Asiento a;
    cajas().answer(ui::vbAbort);
    EXPECT_FALSE(a.ExisteEnMVAsientos2("RC", "0001", "00000100", "X", {}, "26 OR 1=1", "3", "3"));
    ASSERT_EQ(cajas().count(), 1);
    EXPECT_TRUE(cajas().last().title.contains("ExisteEnMVAsientos2"));
}

} // namespace
