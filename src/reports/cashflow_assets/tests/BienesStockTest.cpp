// The stock control dialog of the assets in service: the write-off condition, the account order
// check, the look-up chosen by the field key, and the check of an empty asset table.
#include "reports/common/tests/DialogFixture.h"

#include "reports/cashflow_assets/Rp_BienesStock.h"

using cashflow_assets::Rp_BienesStock;

namespace {

class BienesStock : public reportstest::DialogoReporteTest {};

TEST_F(BienesStock, VentanaYCajasComoElDiseno)
{
    Rp_BienesStock d;
    EXPECT_EQ(d.Caption(), "Control de Stock de Bienes de Uso");
    EXPECT_EQ(d.ScaleWidth(), 5355);
    EXPECT_EQ(d.ScaleHeight(), 2775);
    EXPECT_EQ(d.TBarRep1->width(), 5415 / 15);
    const reportstest::CajaEsperada esperadas[] = {
        {0, "Nº Control Interno", 840, 1095, "ma_bienes", "Id_Desde", 0, 2},
        {1, "Nº Control Interno", 3360, 1095, "ma_bienes", "Id_Hasta", 0, 3},
        {2, "Cuenta Contable", 840, 1815, "ma_cuentas", "Cuenta_Desde", 15, 0},
        {3, "Cuenta Contable", 3360, 1815, "ma_cuentas", "Cuenta_Hasta", 15, 1},
        {4, "Fecha", 840, 1215, "fecha", "Fecha_Desde", 10, 4},
        {5, "Fecha", 3360, 1215, "fecha", "Fecha_Hasta", 10, 5},
    };
    ASSERT_EQ(d.txtfields.Count(), 6);
    reportstest::verificarCajasEnMarcos(d.txtfields, esperadas, 5295);
    EXPECT_EQ(d.Frame1->Top(), 960);
    EXPECT_EQ(d.Frame2->Top(), 1560);
    EXPECT_EQ(d.Frame3->Top(), 2160);
}

TEST_F(BienesStock, SinRangosListaLosBienesSinBajaAgrupadosPorCuenta)
{
    auto d = abrir<Rp_BienesStock>();
    pulsar(*d, "PANTALLA");
    EXPECT_EQ(d->ultimoPedido().reporte, "RP_HV765");
    EXPECT_EQ(d->ultimoPedido().seleccion, "isnull({MA_BIENES.FECHA_BAJA})");
    EXPECT_EQ(d->ultimoPedido().orden, QStringList{QString()});
    EXPECT_EQ(d->ultimoPedido().formulas, QVariantList{"empresa = 'Distribuidora del Plata S.A.'"});
    const QString texto = textoVistaPrevia("stock", "RP_HV765-first-page");
    EXPECT_TRUE(texto.contains("Control de Stock de Bienes de Uso")) << texto.toStdString();
    // Asset 2 was written off in June 2025.
    EXPECT_FALSE(texto.contains("Utilitario Renault Kangoo Express"));
    for (const char* fila : {"Camioneta Toyota Hilux", "Autoelevador Toyota 2,5 t", "Cámara de frío 40 m3",
                             "Notebooks del depósito (3 u.)", "Cuenta contable 1210105001",
                             "Total de la cuenta 1210103001"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(fila))) << fila;
    EXPECT_TRUE(texto.contains("38.450.000,00"));
    EXPECT_TRUE(texto.contains("14.250.000,00"));   // the installations: assets 4 and 8
    EXPECT_LT(texto.indexOf("Cámara de frío"), texto.indexOf("Mobiliario de oficinas"));
    reportstest::VerificarCadaPagina(ultimoPdf, {"Distribuidora del Plata S.A.", "Control de Stock de Bienes de Uso",
                                                 QString::fromUtf8("Cuentas: todas — Nº de control: todos — Fechas de compra: "
                                                                   "todas — Sólo bienes en servicio (sin fecha de baja)")});
    // Whole quantities without decimals.
    EXPECT_FALSE(texto.contains("1,00"));
}

TEST_F(BienesStock, LosRangosSeSumanALaCondicionDeBaja)
{
    auto d = abrir<Rp_BienesStock>();
    d->Caja("Id_Desde")->Text("3");
    d->Caja("Id_Hasta")->Text("8");
    d->Caja("Fecha_Hasta")->Text("31/12/2023");
    pulsar(*d, "PANTALLA");
    EXPECT_EQ(d->ultimoPedido().seleccion,
              "{MA_BIENES.CODIGO} >= 3  AND {MA_BIENES.CODIGO} <= 8  AND {MA_BIENES.FECHA_COMPRA} <= Date(2023,12,31)  "
              "and isnull({MA_BIENES.FECHA_BAJA})");
    const QString texto = textoVistaPrevia("stock-rangos");
    reportstest::VerificarCadaPagina(ultimoPdf, {QString::fromUtf8("Nº de control: 3 a 8 — Fechas de compra: hasta 31/12/2023")});
    for (const char* fila : {"Autoelevador", "Estanterías", "Mobiliario", "Notebooks de administración"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(fila))) << fila;
    for (const char* fuera : {"Camioneta", "Servidor", "Cámara"})
        EXPECT_FALSE(texto.contains(QString::fromUtf8(fuera))) << fuera;
}

TEST_F(BienesStock, LaCuentaHastaNoPuedeSerAnteriorALaDesde)
{
    auto d = abrir<Rp_BienesStock>();
    d->Caja("Cuenta_Desde")->Text("1210105001");
    escribir(*d, "Cuenta_Hasta", "1210101001");
    boxes.answer(ui::vbOK);
    enter(*d, "Cuenta_Hasta");
    ASSERT_TRUE(unAvisoAlOperador(QStringLiteral("Cuenta desde mayor a Cuenta Hasta")));
    EXPECT_EQ(cajaConFoco(*d), "Cuenta_Hasta");

    // An empty to-account sorts first, so a from-account alone refuses it...
    d->Caja("Cuenta_Hasta")->Text("");
    boxes.answer(ui::vbOK);
    enter(*d, "Cuenta_Hasta");
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, "Cuenta desde mayor a Cuenta Hasta");

    // ... while the toolbar does not validate and prints from that account upwards.
    pulsar(*d, "PANTALLA");
    EXPECT_EQ(d->ultimoPedido().seleccion,
              "TrimLeft(TrimRight({MA_BIENES.CUENTA_CONTABLE})) >= '1210105001'  and isnull({MA_BIENES.FECHA_BAJA})");
    const QString texto = textoVistaPrevia("stock-cuenta");
    EXPECT_TRUE(texto.contains("Servidor de datos")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Camioneta"));

    // A missing account; an alternate code is replaced by the account's code.
    boxes.answer(ui::vbOK);
    d->Caja("Cuenta_Desde")->Text("999");
    enter(*d, "Cuenta_Desde");
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.last().text, "La cuenta ingresada no existe");
    d->Caja("Cuenta_Desde")->Text("bna");
    enter(*d, "Cuenta_Desde");
    EXPECT_EQ(d->Caja("Cuenta_Desde")->Text(), "1110201001");
    EXPECT_EQ(boxes.count(), 3);
}

TEST_F(BienesStock, UnaComillaTecleadaNoAmpliaLaSeleccion)
{
    auto d = abrir<Rp_BienesStock>();
    d->Caja("Cuenta_Desde")->Text("x' or 'a'='a");
    pulsar(*d, "PANTALLA");
    EXPECT_EQ(d->ultimoPedido().seleccion,
              "TrimLeft(TrimRight({MA_BIENES.CUENTA_CONTABLE})) >= 'x'' or ''a''=''a'  and isnull({MA_BIENES.FECHA_BAJA})");
    const QString texto = textoVistaPrevia("stock-comilla");
    EXPECT_TRUE(texto.contains("No hay bienes de uso en servicio para listar")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Camioneta"));
}

TEST_F(BienesStock, UnaFechaImposiblePasaLaCajaYLaFrenaElArmado)
{
    auto d = abrir<Rp_BienesStock>();
    escribir(*d, "Fecha_Desde", "32012025");
    EXPECT_EQ(d->Caja("Fecha_Desde")->Text(), "32/01/2025");
    d->CampoValida(4, d->Caja("Fecha_Desde"));
    EXPECT_FALSE(d->datoInvalido());
    EXPECT_EQ(boxes.count(), 0);
    boxes.answer(ui::vbOK);
    pulsar(*d, "PANTALLA");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Fecha Desde Incorrecta , Campo : {MA_BIENES.FECHA_COMPRA}");
    EXPECT_EQ(boxes.last().title, "Aviso al operador");
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    EXPECT_EQ(report::openPreviewCount(), 0);
    EXPECT_TRUE(d->ultimoPedido().reporte.isEmpty());
}

TEST_F(BienesStock, LaConsultaSeEligePorElCampoDeLaCaja)
{
    auto d = abrir<Rp_BienesStock>();
    uitest::Modals modals;
    // A right click gives the box the focus first, so the look-up offered is the clicked box's.
    d->Caja("Cuenta_Desde")->SetFocus();
    QApplication::processEvents();
    QStringList cuentas;
    elegirEnConsulta(modals, "1210104001", &cuentas);
    uitest::click(d->Caja("Cuenta_Hasta"), Qt::RightButton);
    QApplication::processEvents();
    EXPECT_EQ(cuentas, (QStringList{"1210101001", "1210102001", "1210103001", "1210104001", "1210105001"}));
    EXPECT_EQ(d->Caja("Cuenta_Hasta")->Text(), "1210104001");
    EXPECT_EQ(d->Caja("Cuenta_Desde")->Text(), "");
    EXPECT_EQ(boxes.count(), 0);

    // The code look-up by the box's Tag, through CONSULTAR.
    d->Caja("Id_Desde")->SetFocus();
    QApplication::processEvents();
    elegirEnConsulta(modals, "8");
    pulsar(*d, "CONSULTAR");
    EXPECT_EQ(d->Caja("Id_Desde")->Text(), "8");
    EXPECT_EQ(cajaConFoco(*d), "Id_Hasta");

    // The calendar for the date boxes.
    elegirFecha(modals, QDate(2024, 12, 31));
    uitest::click(d->Caja("Fecha_Hasta"), Qt::RightButton);
    QApplication::processEvents();
    EXPECT_EQ(d->Caja("Fecha_Hasta")->Text(), "31/12/2024");

    // A box whose Tag is blank never opens a look-up, whatever its field key.
    d->Caja("Fecha_Hasta")->Tag("  ");
    d->Caja("Fecha_Hasta")->SetFocus();
    QApplication::processEvents();
    EXPECT_FALSE(d->TBarRep1->ConsultaEnabled().toBool());
    uitest::click(d->Caja("Fecha_Hasta"), Qt::RightButton);
    QApplication::processEvents();
    EXPECT_EQ(modals.shown().size(), 3);
}

class BienesStockSinBienes : public BienesStock {
protected:
    QString extraSql() const override
    {
        return QStringLiteral("DELETE FROM MV_CALCULO_BIENES; DELETE FROM MA_BIENES_NOVEDADES; DELETE FROM MA_BIENES;");
    }
};

TEST_F(BienesStockSinBienes, ConLaTablaVaciaNoHayNadaQueListarNiQueEnviar)
{
    auto d = abrir<Rp_BienesStock>();
    for (const char* accion : {"COMPARTIR", "PANTALLA"}) {
        SCOPED_TRACE(accion);
        boxes.answer(ui::vbOK);
        pulsar(*d, accion);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "No hay datos para listar!!!");
        EXPECT_EQ(boxes.last().title, "Aviso al operador!!!");
        EXPECT_EQ(boxes.last().icon, ui::vbInformation);
        boxes.clear();
    }
    EXPECT_TRUE(envios.empty());
    EXPECT_EQ(report::openPreviewCount(), 0);
    EXPECT_FALSE(d->ocupado());
}

TEST_F(BienesStock, CapturaDelDialogo)
{
    copiarRecursosDelPrograma();
    auto d = abrir<Rp_BienesStock>();
    d->Caja("Cuenta_Desde")->Text("1210101001");
    QApplication::processEvents();
    EXPECT_LE(d->BordeDerechoDeLaBarra(), d->ScaleWidth()) << "un botón de la barra queda cortado";
    EXPECT_TRUE(d->grab().save(testsupport::ScreenshotsFolder() + "/Rp_BienesStock.png", "PNG"));
}

} // namespace
