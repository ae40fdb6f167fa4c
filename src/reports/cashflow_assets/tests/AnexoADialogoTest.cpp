// The Annex A dialog on the demo company: its design and two layouts, the checks of its boxes,
// the look-ups, the summary and detailed schedules with their selection and formulas, the check
// before the print, a failed fill, the file for sending and the dispatcher's code.
#include "reports/common/tests/DialogFixture.h"

#include "reports/cashflow_assets/Instalacion.h"
#include "reports/cashflow_assets/Rp_AnexoA.h"

#include "app/AbrirReporte.h"

#include <QRegularExpression>

using cashflow_assets::Rp_AnexoA;

namespace {

const QString kEstacion = QStringLiteral("TrimLeft(TrimRight({Aux_AnexoA.USUARIO})) = 'ESTACION1|operador'");

class AnexoADialogo : public reportstest::DialogoReporteTest {
protected:
    void SetUp() override
    {
        DialogoReporteTest::SetUp();
        app::gPeriodo = QStringLiteral("2");
    }

    static void elegirDetalle(Rp_AnexoA& d, bool detalle)
    {
        d.optTipo[detalle ? 1 : 0]->Value(true);
        QApplication::processEvents();
    }
    // A line of the PDF text: the words given, separated by any run of blanks.
    static bool tieneLinea(const QString& texto, const QStringList& partes)
    {
        QStringList escapadas;
        for (const QString& p : partes)
            escapadas << QRegularExpression::escape(p);
        return texto.contains(QRegularExpression(escapadas.join(QStringLiteral("\\s+"))));
    }
    int filasEstacion()
    {
        return Filas("SELECT COUNT(*) FROM AUX_ANEXOA WHERE USUARIO = 'ESTACION1|operador'")[0][0].toInt();
    }
};

TEST_F(AnexoADialogo, VentanaCajasYOpcionesComoElDiseno)
{
    Rp_AnexoA d;
    EXPECT_EQ(d.Caption(), "Anexo \"A\" de Bienes de Uso");
    EXPECT_EQ(d.ScaleWidth(), 6060);
    EXPECT_EQ(d.ScaleHeight(), 2400);
    EXPECT_FALSE(d.MinButton());
    EXPECT_FALSE(d.MaxButton());
    EXPECT_TRUE(d.KeyPreview());
    EXPECT_EQ(d.Controls("SkinFramework1")->TypeName(), "SkinFramework");
    EXPECT_EQ(d.TBarRep1->width(), 6255 / 15);
    EXPECT_EQ(d.TBarRep1->x(), -120 / 15);

    struct Caja {
        int indice;
        double left, top, width;
        const char* tag;
        const char* campo;
        int tab;
    };
    for (const Caja& e : {Caja{0, 1320, 240, 855, "MV_EJERCICIOS", "PERIODO", 0},
                          Caja{1, 1440, 720, 1455, "MA_CUENTAS", "Cuenta_Desde", 7},
                          Caja{2, 4320, 720, 1455, "MA_CUENTAS", "Cuenta_Hasta", 9}}) {
        SCOPED_TRACE(e.campo);
        ui::TextBox* c = d.txtfields[e.indice];
        EXPECT_EQ(c->Container(), d.frmEjercicio);
        EXPECT_EQ(c->Left(), e.left);
        EXPECT_EQ(c->Top(), e.top);
        EXPECT_EQ(c->Width(), e.width);
        EXPECT_EQ(c->Height(), 285);
        EXPECT_EQ(c->Tag(), e.tag);
        EXPECT_EQ(c->DataField(), e.campo);
        EXPECT_EQ(c->MaxLength(), 0);
        EXPECT_EQ(c->TabIndex(), e.tab);
    }
    struct Etiqueta {
        int indice;
        double left, top;
        const char* caption;
        int tab;
    };
    for (const Etiqueta& e : {Etiqueta{5, 120, 240, "Ejercicio", 2}, Etiqueta{0, 120, 720, "Cuenta Desde", 8},
                              Etiqueta{1, 3000, 720, "Cuenta Hasta", 10}}) {
        SCOPED_TRACE(e.caption);
        ui::Label* l = d.lblTitulo[e.indice];
        EXPECT_EQ(l->Caption(), e.caption);
        EXPECT_EQ(l->Left(), e.left);
        EXPECT_EQ(l->Top(), e.top);
        EXPECT_EQ(l->Width(), 1215);
        EXPECT_EQ(l->Height(), 255);
        EXPECT_EQ(l->TabIndex(), e.tab);
    }
    EXPECT_EQ(d.lblDescPeriodo->Name(), "lblDescPeríodo");
    EXPECT_EQ(d.lblDescPeriodo->Caption(), "....");
    EXPECT_EQ(d.lblDescPeriodo->Left(), 2280);
    EXPECT_EQ(d.lblDescPeriodo->Width(), 3615);
    EXPECT_EQ(d.frmEjercicio->Top(), 960);
    EXPECT_EQ(d.frmEjercicio->Width(), 6015);
    EXPECT_EQ(d.frmEjercicio->Height(), 615);
    EXPECT_EQ(d.frmEjercicio->TabIndex(), 1);
    EXPECT_EQ(d.Frame1->Top(), 1680);
    EXPECT_EQ(d.Frame1->TabIndex(), 4);
    EXPECT_EQ(d.optTipo[0]->Caption(), "Anexo \"A\"");
    EXPECT_EQ(d.optTipo[1]->Caption(), "Anexo \"A\"  Detalle Analítico");
    EXPECT_EQ(d.optTipo[0]->Left(), 240);
    EXPECT_EQ(d.optTipo[1]->Left(), 2760);
    EXPECT_EQ(d.optTipo[0]->TabIndex(), 5);
    EXPECT_EQ(d.optTipo[1]->TabIndex(), 6);
    EXPECT_TRUE(d.optTipo[0]->Value());
}

TEST_F(AnexoADialogo, AbreConElEjercicioActualYElAnexoResumido)
{
    auto d = abrir<Rp_AnexoA>();
    EXPECT_EQ(d->Caja("PERIODO")->Text(), "2");
    // The period is not checked at load: its description waits.
    EXPECT_EQ(d->lblDescPeriodo->Caption(), "....");
    EXPECT_TRUE(d->optTipo[0]->Value());
    EXPECT_EQ(d->frmEjercicio->Height(), 615);
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM CONTROL_ACCESO WHERE Maquina = 'ESTACION1' AND Formulario = "
                    "'ANEXO \"A\" DE BIENES DE USO'")[0][0]
                  .toInt(),
              1);
}

TEST_F(AnexoADialogo, ElDetalleMuestraLasCuentasYElResumenLasOcultaSinBorrarlas)
{
    auto d = abrir<Rp_AnexoA>();
    elegirDetalle(*d, true);
    EXPECT_EQ(d->Height(), 2985);
    EXPECT_EQ(d->frmEjercicio->Height(), 1095);
    EXPECT_EQ(d->Frame1->Top(), 1920);
    EXPECT_EQ(cajaConFoco(*d), "Cuenta_Desde");

    d->Caja("Cuenta_Desde")->Text("1210101001");
    d->Caja("PERIODO")->SetFocus();
    QApplication::processEvents();
    elegirDetalle(*d, false);
    EXPECT_EQ(d->Height(), 2535);
    EXPECT_EQ(d->frmEjercicio->Height(), 615);
    EXPECT_EQ(d->Frame1->Top(), 1440);
    EXPECT_EQ(d->Caja("Cuenta_Desde")->Text(), "1210101001");
    // The account row lies below the frame's edge.
    EXPECT_FALSE(d->frmEjercicio->widget()->rect().contains(d->Caja("Cuenta_Desde")->widget()->geometry()));
}

struct Validacion {
    const char* campo;
    const char* texto;
    const char* mensaje;        // "" when valid
    const char* descripcion;    // the period's description afterwards (nullptr: not looked at)
};

TEST_F(AnexoADialogo, EnterValidaElEjercicioYLasCuentas)
{
    const Validacion casos[] = {
        {"PERIODO", "", "Debe ingresar el período a consultar", "...."},
        {"PERIODO", "7", "El Período ingresado no existe", ""},
        {"PERIODO", "1", "", "Ejercicio 2024"},
        {"Cuenta_Desde", "999", "La cuenta informada no existe", nullptr},
        {"Cuenta_Hasta", "1210105001", "", nullptr},
        {"Cuenta_Desde", "", "", nullptr},
        // The alternate code is accepted and stays as typed.
        {"Cuenta_Hasta", "CAJA", "", nullptr},
    };
    for (const Validacion& c : casos) {
        SCOPED_TRACE(c.campo + std::string(" '") + c.texto + "'");
        auto d = abrir<Rp_AnexoA>();
        elegirDetalle(*d, true);
        d->Caja(c.campo)->Text(QString::fromUtf8(c.texto));
        if (*c.mensaje)
            boxes.answer(ui::vbOK);
        enter(*d, c.campo);
        EXPECT_EQ(d->datoInvalido(), *c.mensaje != 0);
        EXPECT_EQ(d->Caja(c.campo)->Text(), QString::fromUtf8(c.texto));
        if (c.descripcion) {
            EXPECT_EQ(d->lblDescPeriodo->Caption(), QString::fromUtf8(c.descripcion));
        }
        if (*c.mensaje) {
            ASSERT_TRUE(unAvisoAlOperador(QString::fromUtf8(c.mensaje)));
            EXPECT_EQ(cajaConFoco(*d), c.campo);
        } else {
            EXPECT_EQ(boxes.count(), 0);
            EXPECT_NE(cajaConFoco(*d), c.campo);
        }
        boxes.clear();
    }
}

TEST_F(AnexoADialogo, PantallaImprimeElResumenPorCuentaTitulo)
{
    auto d = abrir<Rp_AnexoA>();
    pulsar(*d, "PANTALLA");
    EXPECT_EQ(boxes.count(), 0);
    const auto& pedido = d->ultimoPedido();
    EXPECT_EQ(pedido.reporte, "RP_HV767");
    EXPECT_EQ(pedido.orden, QStringList{QString()});
    EXPECT_EQ(pedido.seleccion, kEstacion);
    EXPECT_EQ(pedido.formulas,
              (QVariantList{"empresa = 'Distribuidora del Plata S.A.'",
                            "Periodo = 'Estado de Situación Patrimonial Al: 31/12/2025 Ejercicio 2'",
                            "IGJ = ' Número de Registro en la I.G.J. : 1.812.345'"}));
    EXPECT_EQ(d->lblDescPeriodo->Caption(), "Ejercicio 2025");
    EXPECT_EQ(filasEstacion(), 10);

    const QString texto = textoVistaPrevia("anexoa-resumen", "RP_HV767-first-page");
    for (const char* linea : {"Distribuidora del Plata S.A.", "Anexo A - Bienes de Uso",
                              "Estado de Situación Patrimonial Al: 31/12/2025 Ejercicio 2",
                              "Número de Registro en la I.G.J. : 1.812.345"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(linea))) << linea << "\n" << texto.toStdString();
    // Start value, additions, disposals, end value, depreciation at the start, of the disposals,
    // of the year (the nine months booked) and at the end, net value: the car sold in June
    // leaves with its value and its depreciation.
    EXPECT_TRUE(tieneLinea(texto, {"1210101", "Rodados", "112.911.458,66", "0,00", "45.295.245,77", "67.616.212,89",
                                   "81.270.117,77", "27.177.147,46", "10.142.431,93", "64.235.402,24", "3.380.810,65"}))
        << texto.toStdString();
    // The forklift's repair of April is an addition of the year, depreciated with it.
    EXPECT_TRUE(tieneLinea(texto, {"1210102", "Maquinarias y equipos", "76.358.825,26", "4.200.000,00", "0,00",
                                   "80.558.825,26", "22.907.647,58", "0,00", "6.356.911,89", "29.264.559,47",
                                   "51.294.265,79"}));
    EXPECT_TRUE(tieneLinea(texto, {"1210105", "Equipos de computación", "12.550.440,08", "3.600.000,00", "0,00",
                                   "16.150.440,08", "6.893.322,48", "0,00", "4.037.610,02", "10.930.932,50",
                                   "5.219.507,58"}));
    EXPECT_TRUE(tieneLinea(texto, {"Totales", "247.678.976,60", "7.800.000,00", "45.295.245,77", "210.183.730,83",
                                   "124.013.521,83", "27.177.147,46", "23.976.322,78", "120.812.697,15",
                                   "89.371.033,68"}))
        << texto.toStdString();
    EXPECT_LT(texto.indexOf("Rodados"), texto.indexOf("Maquinarias"));
    reportstest::VerificarCadaPagina(ultimoPdf, {"Distribuidora del Plata S.A.", "Anexo A - Bienes de Uso",
                                                 QString::fromUtf8("Ejercicio: 2 (01/01/2025 a 31/12/2025) — Resumido por rubro")});
}

TEST_F(AnexoADialogo, ElDetalleSeleccionaLasCuentasDelRango)
{
    struct Caso {
        const char* desde;
        const char* hasta;
        const char* seleccion;   // before the station's test
        std::vector<const char*> estan;
        std::vector<const char*> noEstan;
    };
    const Caso casos[] = {
        {"", "", "", {"Camioneta Toyota Hilux", "Notebooks del depósito", "Estanterías metálicas", "Cuentas: todas"}, {}},
        {"1210103001", "", "TrimLeft(TrimRight({AUX_ANEXOA.CUENTA})) >= '1210103001'   AND ",
         {"Cámara de frío 40 m3", "Notebooks del depósito", "Cuentas: desde 1210103001"}, {"Camioneta", "Autoelevador"}},
        {"1210102001", "1210103001",
         "TrimLeft(TrimRight({AUX_ANEXOA.CUENTA})) >= '1210102001'  AND "
         "TrimLeft(TrimRight({AUX_ANEXOA.CUENTA})) <= '1210103001'   AND ",
         {"Autoelevador Toyota 2,5 t", "Estanterías metálicas", "Cuentas: 1210102001 a 1210103001"},
         {"Camioneta", "Mobiliario", "Servidor"}},
    };
    auto d = abrir<Rp_AnexoA>();
    elegirDetalle(*d, true);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.desde) + ".." + c.hasta);
        d->Caja("Cuenta_Desde")->Text(c.desde);
        d->Caja("Cuenta_Hasta")->Text(c.hasta);
        pulsar(*d, "PANTALLA");
        EXPECT_EQ(d->ultimoPedido().reporte, "RP_HV773");
        EXPECT_EQ(d->ultimoPedido().seleccion, QString::fromUtf8(c.seleccion) + kEstacion);
        const QString texto = textoVistaPrevia("anexoa-detalle");
        EXPECT_TRUE(texto.contains("Anexo A - Bienes de Uso - Detalle analítico")) << texto.toStdString();
        for (const char* s : c.estan)
            EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s << "\n" << texto.toStdString();
        for (const char* s : c.noEstan)
            EXPECT_FALSE(texto.contains(QString::fromUtf8(s))) << s;
        cerrarVistasPrevias();
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(AnexoADialogo, ElDetalleTotalizaCadaRubroYLosBienesVanConSusMejoras)
{
    auto d = abrir<Rp_AnexoA>();
    elegirDetalle(*d, true);
    pulsar(*d, "PANTALLA");
    const QString texto = textoVistaPrevia("anexoa-detalle-todo", "RP_HV773-first-page");
    // The asset with the depreciation of the nine months booked of the open year; an amount the
    // row does not have prints 0,00, as in the summary.
    EXPECT_TRUE(tieneLinea(texto, {"3", "Autoelevador Toyota 2,5 t", "76.358.825,26", "0,00", "0,00", "76.358.825,26",
                                   "22.907.647,58", "0,00", "5.726.911,89", "28.634.559,47", "47.724.265,79"}))
        << texto.toStdString();
    // The repair of April: an addition of the year, on a line of its own under its asset, with
    // its own depreciation.
    EXPECT_TRUE(tieneLinea(texto, {"3", "Autoelevador Toyota 2,5 t", "0,00", "4.200.000,00", "0,00", "4.200.000,00",
                                   "0,00", "0,00", "630.000,00", "630.000,00", "3.570.000,00"}));
    EXPECT_TRUE(tieneLinea(texto, {"Total 1210102 Maquinarias y equipos", "76.358.825,26", "4.200.000,00", "0,00",
                                   "80.558.825,26", "22.907.647,58", "0,00", "6.356.911,89", "29.264.559,47",
                                   "51.294.265,79"}));
    EXPECT_TRUE(tieneLinea(texto, {"Totales", "247.678.976,60"}));
    reportstest::VerificarCadaPagina(
        ultimoPdf, {"Distribuidora del Plata S.A.", "Anexo A - Bienes de Uso - Detalle analítico",
                    QString::fromUtf8("Ejercicio: 2 (01/01/2025 a 31/12/2025) — Cuentas: todas — Detalle analítico")});
}

TEST_F(AnexoADialogo, UnRangoRechazadoSeAvisaYSeImprimeTodo)
{
    auto d = abrir<Rp_AnexoA>();
    elegirDetalle(*d, true);
    d->Caja("Cuenta_Desde")->Text("1210105001");
    d->Caja("Cuenta_Hasta")->Text("1210101001");
    boxes.answer(ui::vbOK);
    pulsar(*d, "PANTALLA");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("{AUX_ANEXOA.CUENTA}")) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().title, "Aviso al Operador!!!");
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    EXPECT_EQ(d->ultimoPedido().seleccion, kEstacion);
    EXPECT_EQ(report::openPreviewCount(), 1);
}

TEST_F(AnexoADialogo, SinEjercicioValidoNoSeLlenaNiSeImprime)
{
    Ejecutar("INSERT INTO AUX_ANEXOA (USUARIO, CUENTA_TITULO, CUENTA, CODIGO, COLUMNA10) "
             "VALUES ('ESTACION1|operador', '1210101', '1210101001', 1, 5)");
    auto d = abrir<Rp_AnexoA>();

    d->Caja("PERIODO")->Text("");
    boxes.answer(ui::vbOK);
    pulsar(*d, "PANTALLA");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Debe ingresar el período a consultar");
    EXPECT_EQ(cajaConFoco(*d), "PERIODO");

    // A period that does not exist: the fiscal-year look-up says so, then the box.
    d->Caja("PERIODO")->Text("9");
    boxes.answer(ui::vbOK).answer(ui::vbOK);
    pulsar(*d, "IMPRESORA");
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_TRUE(boxes.texts()[1].startsWith("No se han creado Ejercicios!!!")) << boxes.texts()[1].toStdString();
    EXPECT_EQ(boxes.last().text, "El Período ingresado no existe");

    EXPECT_FALSE(d->datoInvalido());
    EXPECT_TRUE(d->ultimoPedido().reporte.isEmpty());
    EXPECT_EQ(report::openPreviewCount(), 0);
    EXPECT_EQ(filasEstacion(), 1);
    EXPECT_FALSE(d->ocupado());
}

TEST_F(AnexoADialogo, LaDiferenciaConLosLibrosSeAvisaAntesDelReporte)
{
    base.exec("INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], FECHA, CUENTA, [DEBE-HABER], IMPORTE) "
              "VALUES (2, 9, 9001, '2025-09-30', '1210104002', 'H', 0.01)");
    auto d = abrir<Rp_AnexoA>();
    int vistasAlPreguntar = -1;
    boxes.answerWith([&](const ui::RecordedBox&) {
        vistasAlPreguntar = report::openPreviewCount();
        return ui::vbNo;
    });
    pulsar(*d, "PANTALLA");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("Se han detectado diferencias")) << boxes.last().text.toStdString();
    EXPECT_EQ(vistasAlPreguntar, 0);
    EXPECT_EQ(report::openPreviewCount(), 1);
    EXPECT_EQ(d->ultimoPedido().reporte, "RP_HV767");
    const QString registro = QDir(qEnvironmentVariable("REPORTES_HOME"))
                                 .filePath("CN" + maquina.clock.toString("HHmmss") + ".LOG");
    EXPECT_TRUE(testsupport::ReadText(registro).contains("Cuenta Titulo 1210104 ($ 5392425,1) no coincide con el saldo "
                                                         "de la misma ($5392425,09)"));
    QFile::remove(registro);
}

TEST_F(AnexoADialogo, UnLlenadoQueFallaNoImprimeYDejaLasFilasAnteriores)
{
    Ejecutar("INSERT INTO AUX_ANEXOA (USUARIO, CUENTA_TITULO, CUENTA, CODIGO, COLUMNA10) "
             "VALUES ('ESTACION1|operador', '1210101', '1210101001', 1, 5)");
    base.exec("CREATE TRIGGER AUX_ANEXOA_RECHAZO BEFORE INSERT ON AUX_ANEXOA WHEN NEW.CODIGO = 9 "
              "BEGIN SELECT RAISE(ABORT, 'fila rechazada'); END");
    auto d = abrir<Rp_AnexoA>();
    boxes.answer(ui::vbCancel);
    pulsar(*d, "PANTALLA");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("Rutina: Genera_Axiliar_AnexoA"));
    EXPECT_EQ(report::openPreviewCount(), 0);
    EXPECT_TRUE(d->ultimoPedido().reporte.isEmpty());
    EXPECT_EQ(filasEstacion(), 1);
    EXPECT_FALSE(d->ocupado());
}

TEST_F(AnexoADialogo, LasConsultasTrabajanSobreLaUltimaCajaConFoco)
{
    auto d = abrir<Rp_AnexoA>();
    elegirDetalle(*d, true);
    uitest::Modals modals;

    // A right click that reaches an account box while the period box holds the focus (the
    // click does not move it): the period's look-up, for the period box.
    d->Caja("PERIODO")->SetFocus();
    QApplication::processEvents();
    QStringList periodos;
    elegirEnConsulta(modals, "1", &periodos);
    d->txtfields_MouseDown(2, ui::vbRightButton, 0, 10, 10);
    QApplication::processEvents();
    EXPECT_EQ(periodos, (QStringList{"1", "2"}));
    EXPECT_EQ(d->Caja("PERIODO")->Text(), "1");
    EXPECT_EQ(d->Caja("Cuenta_Hasta")->Text(), "");
    EXPECT_EQ(d->lblDescPeriodo->Caption(), "Ejercicio 2024");

    // CONSULTAR on an account box offers the fixed-asset accounts only.
    d->Caja("Cuenta_Desde")->SetFocus();
    QApplication::processEvents();
    EXPECT_TRUE(d->TBarRep1->ConsultaEnabled().toBool());
    QStringList cuentas;
    elegirEnConsulta(modals, "1210103001", &cuentas);
    pulsar(*d, "CONSULTAR");
    EXPECT_EQ(d->Caja("Cuenta_Desde")->Text(), "1210103001");
    EXPECT_FALSE(d->datoInvalido());
    EXPECT_EQ(cuentas, (QStringList{"1210101001", "1210102001", "1210103001", "1210104001", "1210105001"}));
}

TEST_F(AnexoADialogo, MensajeEntregaElAnexoEnUnArchivoConElTituloDeLaVentana)
{
    auto d = abrir<Rp_AnexoA>();
    pulsar(*d, "COMPARTIR");
    ASSERT_EQ(envios.size(), 1u);
    EXPECT_EQ(envios[0].asunto, "Anexo \"A\" de Bienes de Uso");
    EXPECT_TRUE(envios[0].archAdjunto.endsWith(".RPT"));
    EXPECT_EQ(report::openPreviewCount(), 0);
    const QString pdf = archivoNuevo("anexoa-mensaje.pdf");
    report::exportSavedReport(envios[0].archAdjunto, pdf, report::kFormatPdf);
    const QString texto = testsupport::PdfText(pdf);
    EXPECT_TRUE(tieneLinea(texto, {"1210104", "Muebles y útiles", "7.437.827,72"})) << texto.toStdString();
    EXPECT_FALSE(d->ocupado());
}

TEST_F(AnexoADialogo, ElCodigoDelMenuAbreElDialogoSinModo)
{
    app::QuitarRegistroReporte();
    cashflow_assets::Instalar();
    EXPECT_TRUE(app::ReporteRegistrado("RP_ANEXOA"));
    app::AbrirReporte(QStringLiteral(" rp_anexoa "));
    QApplication::processEvents();
    Rp_AnexoA* d = app::DialogoReporte<Rp_AnexoA>().get();
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->IsModal());
    EXPECT_EQ(d->Caja("PERIODO")->Text(), "2");
}

TEST_F(AnexoADialogo, CapturaDelDialogo)
{
    copiarRecursosDelPrograma();
    auto d = abrir<Rp_AnexoA>();
    elegirDetalle(*d, true);
    d->Caja("Cuenta_Desde")->Text("1210101001");
    d->Caja("PERIODO")->SetFocus();
    enter(*d, "PERIODO");
    QApplication::processEvents();
    EXPECT_LE(d->BordeDerechoDeLaBarra(), d->ScaleWidth()) << "un botón de la barra queda cortado";
    EXPECT_TRUE(d->grab().save(testsupport::ScreenshotsFolder() + "/Rp_AnexoA.png", "PNG"));
}

} // namespace
