// The fixed-asset card dialog: where it departs from the frame (the title formula, the
// improvement range, the printer action that validates, the boxes without a look-up).
#include "reports/common/tests/DialogFixture.h"

#include "reports/cashflow_assets/Rp_BienesKardex.h"

using cashflow_assets::Rp_BienesKardex;

namespace {

class BienesKardex : public reportstest::DialogoReporteTest {};

TEST_F(BienesKardex, VentanaYCajasComoElDiseno)
{
    Rp_BienesKardex d;
    EXPECT_EQ(d.Caption(), "Reporte de Bienes de Uso - Ficha Kardex");
    EXPECT_EQ(d.ScaleWidth(), 5310);
    EXPECT_EQ(d.ScaleHeight(), 2970);
    EXPECT_EQ(d.TBarRep1->width(), 5535 / 15);
    const reportstest::CajaEsperada esperadas[] = {
        {0, "Nº de Control Interno / Id. Mejoras", 840, 975, "ma_bienes", "Id_Desde", 0, 2},
        {1, "Nº de Control Interno / Id. Mejoras", 3360, 975, "ma_bienes", "Id_Hasta", 0, 4},
        {2, "Cuenta Contable", 840, 1815, "ma_cuentas", "Cuenta_Desde", 15, 0},
        {3, "Cuenta Contable", 3360, 1815, "ma_cuentas", "Cuenta_Hasta", 15, 1},
        {4, "Fecha", 840, 1215, "fecha", "Fecha_Desde", 10, 6},
        {5, "Fecha", 3360, 1215, "fecha", "Fecha_Hasta", 10, 7},
        {6, "Nº de Control Interno / Id. Mejoras", 4440, 495, "", "Novedad_Hasta", 0, 5},
        {7, "Nº de Control Interno / Id. Mejoras", 1920, 495, "", "Novedad_Desde", 0, 3},
    };
    ASSERT_EQ(d.txtfields.Count(), 8);
    reportstest::verificarCajasEnMarcos(d.txtfields, esperadas, 5295);
    EXPECT_EQ(d.Frame1->Top(), 960);
    EXPECT_EQ(d.Frame2->Top(), 1680);
    EXPECT_EQ(d.Frame3->Top(), 2280);
    // The dash between each code and its improvement number.
    EXPECT_EQ(d.Line1->Width(), 120);
    EXPECT_EQ(d.Line1->Top(), 360);
    EXPECT_GT(d.Line1->Left(), d.txtfields[0]->Left());
    EXPECT_LT(d.Line1->Left(), d.txtfields[7]->Left());
}

TEST_F(BienesKardex, ElIngresoLlevaElTituloDeLaFicha)
{
    auto d = abrir<Rp_BienesKardex>();
    const auto filas = Filas("SELECT Formulario FROM CONTROL_ACCESO WHERE id = " + app::gIdControlAcceso);
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0][0].toString(), "REPORTE DE BIENES DE USO - FICHA KARDEX");
}

struct Titulo {
    const char* caso;
    const char* cuentaDesde;
    const char* cuentaHasta;
    const char* idDesde;
    const char* idHasta;
    const char* titulo;
};

TEST_F(BienesKardex, ElTituloMuestraLasCuentasOLosCodigosSoloConAmbosLimites)
{
    const Titulo casos[] = {
        {"cuentas y códigos", "1210101001", "1210105001", "1", "9",
         "tituloparametro= 'Desde Cta. Contable Nº1210101001 Hasta  Nº1210105001'"},
        {"códigos con una cuenta vacía", "1210101001", "", "10", "20",
         "tituloparametro= 'Desde Código Nº 10 Hasta Código Nº 20'"},
        {"solo el código desde", "", "", "3", "", "''"},
        {"ningún límite", "", "", "", "", "''"},
    };
    for (const Titulo& c : casos) {
        SCOPED_TRACE(c.caso);
        auto d = abrir<Rp_BienesKardex>();
        d->Caja("Cuenta_Desde")->Text(c.cuentaDesde);
        d->Caja("Cuenta_Hasta")->Text(c.cuentaHasta);
        d->Caja("Id_Desde")->Text(c.idDesde);
        d->Caja("Id_Hasta")->Text(c.idHasta);
        pulsar(*d, "PANTALLA");
        ASSERT_EQ(d->ultimoPedido().formulas.size(), 2);
        EXPECT_EQ(d->ultimoPedido().formulas[0], "empresa = 'Distribuidora del Plata S.A.'");
        EXPECT_EQ(d->ultimoPedido().formulas[1].toString(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(d->ultimoPedido().reporte, "rp_hv768");
        EXPECT_EQ(d->ultimoPedido().orden, QStringList{"+{ma_bienes.codigo}"});
        cerrarVistasPrevias();
    }
}

TEST_F(BienesKardex, LaFichaListaCadaBienConSusMejorasYElTitulo)
{
    auto d = abrir<Rp_BienesKardex>();
    d->Caja("Cuenta_Desde")->Text("1210101001");
    d->Caja("Cuenta_Hasta")->Text("1210102001");
    d->Caja("Id_Desde")->Text("1");
    pulsar(*d, "PANTALLA");
    EXPECT_EQ(d->ultimoPedido().seleccion,
              "tonumber({ma_bienes.CODIGO}) >= 1  AND TrimLeft(TrimRight({ma_bienes.cuenta_contable})) >= '1210101001'  AND "
              "TrimLeft(TrimRight({ma_bienes.cuenta_contable})) <= '1210102001' ");
    const QString texto = textoVistaPrevia("kardex", "rp_hv768-first-page");
    EXPECT_TRUE(texto.contains("Ficha Kardex de Bienes de Uso")) << texto.toStdString();
    // The ranges in words under the title; the layout of the text puts single blanks between words.
    EXPECT_TRUE(texto.simplified().contains(QString::fromUtf8(
        "Cuentas: 1210101001 a 1210102001 — Nº de control: desde 1 — Mejoras: todas — Fechas de compra: todas")))
        << texto.toStdString();
    for (const char* fila : {"Bien de uso Nº 1", "Bien de uso Nº 2", "Bien de uso Nº 3", "Camioneta Toyota Hilux",
                             "Autoelevador Toyota 2,5 t", "Reparación integral y batería", "15/04/2025",
                             "Total de mejoras del bien Nº 3"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(fila))) << fila;
    EXPECT_FALSE(texto.contains("Estanterías"));
    EXPECT_TRUE(texto.contains("Total de mejoras"));
    EXPECT_TRUE(texto.contains("4.200.000,00"));
    reportstest::VerificarCadaPagina(ultimoPdf, {"Distribuidora del Plata S.A.", "Ficha Kardex de Bienes de Uso",
                                                 d->ultimoPedido().rangos});
}

// Every asset's card closes with the total of its improvements, 0,00 when it has none: no
// total line is left without its amount.
TEST_F(BienesKardex, CadaFichaCierraConElTotalDeSusMejoras)
{
    auto d = abrir<Rp_BienesKardex>();
    pulsar(*d, "PANTALLA");
    const QString texto = textoVistaPrevia("kardex-todos");
    QStringList totales;
    for (const QString& linea : texto.split(QLatin1Char('\n')))
        if (linea.contains(QStringLiteral("Total de mejoras del bien")))
            totales << linea.simplified();
    ASSERT_EQ(totales.size(), 9) << texto.toStdString();
    for (int bien = 1; bien <= 9; ++bien)
        EXPECT_EQ(totales[bien - 1], QStringLiteral("Total de mejoras del bien Nº %1 %2")
                                         .arg(bien)
                                         .arg(bien == 3 ? QStringLiteral("4.200.000,00") : QStringLiteral("0,00")));
}

TEST_F(BienesKardex, UnRangoDeMejorasSeleccionaPorElNumeroDeMejora)
{
    auto d = abrir<Rp_BienesKardex>();
    d->Caja("Novedad_Desde")->Text("1");
    d->Caja("Novedad_Hasta")->Text("1");
    pulsar(*d, "PANTALLA");
    EXPECT_EQ(d->ultimoPedido().seleccion,
              "tonumber({ma_bienes_novedades.id}) >= 1  AND tonumber({ma_bienes_novedades.id}) <= 1 ");
    EXPECT_EQ(d->ultimoPedido().formulas[1], "''");
    const QString texto = textoVistaPrevia("kardex-mejoras");
    EXPECT_TRUE(texto.contains("Autoelevador Toyota 2,5 t")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Camioneta"));
    EXPECT_TRUE(texto.simplified().contains(QString::fromUtf8("Mejoras: 1 a 1"))) << texto.toStdString();
}

TEST_F(BienesKardex, ImpresoraTambienValidaYUnaFechaHastaAnteriorNoImprime)
{
    const QString salida = archivoNuevo("kardex-impresora.pdf");
    report::gDllPrint().setPrinterOutputFile(salida);
    auto d = abrir<Rp_BienesKardex>();
    d->Caja("Fecha_Desde")->Text("01/06/2025");
    d->Caja("Fecha_Hasta")->Text("01/01/2025");
    boxes.answer(ui::vbOK);
    pulsar(*d, "IMPRESORA");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "La fecha desde es mayor que la fecha Hasta");
    EXPECT_EQ(boxes.last().title, "Aviso al operador...");
    EXPECT_EQ(cajaConFoco(*d), "Fecha_Hasta");
    EXPECT_FALSE(QFileInfo::exists(salida));

    // MENSAJE does not validate: the selection-formula builder's text is the only message.
    boxes.answer(ui::vbOK);
    pulsar(*d, "COMPARTIR");
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, "Fecha Desde Mayor que Hasta , Campo : {ma_bienes.fecha_compra}");
    EXPECT_TRUE(envios.empty());

    d->Caja("Fecha_Desde")->Text("01/01/2025");
    d->Caja("Fecha_Hasta")->Text("31/12/2025");
    pulsar(*d, "IMPRESORA");
    EXPECT_TRUE(testsupport::PdfText(salida).contains("Notebooks del depósito"));
}

TEST_F(BienesKardex, LasCajasDeMejorasNoTienenConsultaYLosCodigosNoSeBuscan)
{
    auto d = abrir<Rp_BienesKardex>();
    d->Caja("Novedad_Desde")->SetFocus();
    QApplication::processEvents();
    EXPECT_FALSE(d->TBarRep1->ConsultaEnabled().toBool());
    // Neither F5 nor a right click opens anything there (no modal window is expected).
    uitest::Modals modals;
    uitest::keyClick(d->Caja("Novedad_Desde"), Qt::Key_F5);
    uitest::click(d->Caja("Novedad_Desde"), Qt::RightButton);
    QApplication::processEvents();
    EXPECT_TRUE(modals.shown().isEmpty());

    d->Caja("Id_Desde")->SetFocus();
    QApplication::processEvents();
    EXPECT_TRUE(d->TBarRep1->ConsultaEnabled().toBool());

    // A code no asset has is accepted: the report simply selects nothing for it.
    escribir(*d, "Id_Desde", "99");
    enter(*d, "Id_Desde");
    EXPECT_FALSE(d->datoInvalido());
    EXPECT_EQ(cajaConFoco(*d), "Novedad_Desde");
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(BienesKardex, CapturaDelDialogo)
{
    copiarRecursosDelPrograma();
    auto d = abrir<Rp_BienesKardex>();
    d->Caja("Id_Desde")->Text("3");
    d->Caja("Novedad_Desde")->Text("1");
    QApplication::processEvents();
    EXPECT_LE(d->BordeDerechoDeLaBarra(), d->ScaleWidth()) << "un botón de la barra queda cortado";
    EXPECT_TRUE(d->grab().save(testsupport::ScreenshotsFolder() + "/Rp_BienesKardex.png", "PNG"));
}

} // namespace
