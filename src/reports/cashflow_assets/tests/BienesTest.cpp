// The fixed-asset list dialog on the demo company, and through it the frame every report dialog
// shares: layout, load, validation, look-ups, the toolbar's actions and the end of the program.
#include "reports/common/tests/DialogFixture.h"

#include "reports/cashflow_assets/RP_Bienes.h"

using cashflow_assets::RP_Bienes;

namespace {

class Bienes : public reportstest::DialogoReporteTest {};

TEST_F(Bienes, VentanaCajasYBarraComoElDiseno)
{
    RP_Bienes d;
    EXPECT_EQ(d.Caption(), "Reporte de Bienes de Uso");
    EXPECT_EQ(d.ScaleWidth(), 4995);
    EXPECT_EQ(d.ScaleHeight(), 2880);
    EXPECT_FALSE(d.MinButton());
    EXPECT_FALSE(d.MaxButton());
    EXPECT_TRUE(d.KeyPreview());
    EXPECT_EQ(d.Controls("SkinFramework1")->TypeName(), "SkinFramework");

    const reportstest::CajaEsperada esperadas[] = {
        {0, "Nº de Control Interno", 840, 975, "Ma_bienes", "Codigo_Desde", 0, 2},
        {1, "Nº de Control Interno", 3240, 975, "ma_bienes", "Codigo_Hasta", 0, 3},
        {2, "Cuenta Contable", 840, 1575, "ma_cuentas", "Cuenta_Desde", 15, 0},
        {3, "Cuenta Contable", 3240, 1575, "ma_cuentas", "Cuenta_Hasta", 15, 1},
        {4, "Fecha de Compra", 840, 1215, "Fecha", "Fecha_desde", 10, 4},
        {5, "Fecha de Compra", 3240, 1215, "Fecha", "Fecha_Hasta", 10, 5},
    };
    ASSERT_EQ(d.txtfields.Count(), 6);
    for (const reportstest::CajaEsperada& e : esperadas) {
        SCOPED_TRACE(e.campo);
        ui::TextBox* c = d.txtfields[e.indice];
        auto* marco = static_cast<ui::Frame*>(c->Container());
        ASSERT_NE(marco, nullptr);
        EXPECT_EQ(marco->Caption(), QString::fromUtf8(e.marco));
        EXPECT_EQ(marco->Width(), 4935);
        EXPECT_EQ(marco->Height(), 615);
        EXPECT_EQ(c->Left(), e.left);
        EXPECT_EQ(c->Width(), e.width);
        EXPECT_EQ(c->Height(), 285);
        EXPECT_EQ(c->Tag(), e.tag);
        EXPECT_EQ(c->DataField(), e.campo);
        EXPECT_EQ(c->MaxLength(), e.largo);
        EXPECT_EQ(c->TabIndex(), e.tab);
    }
    EXPECT_EQ(d.Frame1->Top(), 960);
    EXPECT_EQ(d.Frame2->Top(), 1560);
    EXPECT_EQ(d.Frame3->Top(), 2160);
    EXPECT_EQ(d.Frame1->TabIndex(), 6);
    EXPECT_EQ(d.Frame3->TabIndex(), 9);
    EXPECT_EQ(d.Frame2->TabIndex(), 12);

    // The toolbar: the five report items, shown and enabled; the printer item not checkable.
    EXPECT_EQ(d.TBarRep1->width(), 5055 / 15);
    EXPECT_EQ(d.TBarRep1->height(), 855 / 15);
    for (const char* clave : {"PANTALLA", "IMPRESORA", "COMPARTIR", "CONSULTAR", "CERRAR"}) {
        EXPECT_TRUE(d.TBarRep1->ItemVisible(clave)) << clave;
        EXPECT_TRUE(d.TBarRep1->ItemEnabled(clave)) << clave;
    }
    EXPECT_EQ(d.TBarRep1->Item(d.TBarRep1->FindItem("COMPARTIR")).Caption, "Mensaje");
    EXPECT_FALSE(d.TBarRep1->ImpresoraCheckable());
    EXPECT_FALSE(d.TBarRep1->ItemVisible("GRABAR"));
}

TEST_F(Bienes, LaCargaLimpiaLasCajasApagaConsultarYRegistraElIngreso)
{
    RP_Bienes d;
    d.txtfields[2]->Text("1210101001");
    d.Load();
    EXPECT_EQ(d.txtfields[2]->Text(), "");
    EXPECT_FALSE(d.TBarRep1->ConsultaEnabled().toBool());
    EXPECT_FALSE(d.Icon().isNull());
    const auto filas = Filas("SELECT id, Maquina, Usuario, Formulario, Tarea, Ingreso, EGRESO, NombreUsuario "
                             "FROM CONTROL_ACCESO WHERE Maquina = 'ESTACION1'");
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(app::gIdControlAcceso, filas[0][0].toString());
    EXPECT_EQ(filas[0][2].toString(), "OPERADOR");
    EXPECT_EQ(filas[0][3].toString(), "REPORTE DE BIENES DE USO");
    EXPECT_EQ(filas[0][4].toString(), "CONTABILIDAD - REPORTES CONTABLES");
    EXPECT_EQ(filas[0][5].toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(9, 7)));
    EXPECT_TRUE(filas[0][6].isNull());
    EXPECT_EQ(filas[0][7].toString(), "ADMIN");
}

TEST_F(Bienes, PantallaSinRangosListaTodosLosBienesPorCodigo)
{
    auto d = abrir<RP_Bienes>();
    pulsar(*d, "PANTALLA");
    EXPECT_EQ(d->ultimoPedido().reporte, "rp_hv762");
    EXPECT_EQ(d->ultimoPedido().seleccion, "");
    EXPECT_EQ(d->ultimoPedido().orden, QStringList{"+{ma_bienes.codigo}"});
    EXPECT_EQ(d->ultimoPedido().formulas, QVariantList{"empresa = 'Distribuidora del Plata S.A.'"});
    const QString texto = textoVistaPrevia("bienes-todos", "rp_hv762-first-page");
    EXPECT_TRUE(texto.contains("Distribuidora del Plata S.A.")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Listado de Bienes de Uso"));
    EXPECT_TRUE(texto.contains("Camioneta Toyota Hilux 2.8 TDI 4x2"));
    EXPECT_TRUE(texto.contains("30/06/2025"));   // the disposal of asset 2
    EXPECT_TRUE(texto.contains("42.430.000,00")) << texto.toStdString();
    reportstest::VerificarCadaPagina(ultimoPdf, {"Distribuidora del Plata S.A.", "Listado de Bienes de Uso",
                                                 QString::fromUtf8("Cuentas: todas — Nº de control: todos — Fechas de compra: todas")});
    EXPECT_FALSE(d->ocupado());
}

TEST_F(Bienes, RangosDeCodigoCuentaYFechaDanLaSeleccionYElOrden)
{
    auto d = abrir<RP_Bienes>();
    d->Caja("Codigo_Desde")->Text("3");
    d->Caja("Codigo_Hasta")->Text("7");
    d->Caja("Cuenta_Desde")->Text("1210102001");
    d->Caja("Cuenta_Hasta")->Text("1210105001");
    d->Caja("Fecha_desde")->Text("01/01/2022");
    d->Caja("Fecha_Hasta")->Text("31/12/2024");
    pulsar(*d, "PANTALLA");
    EXPECT_EQ(d->ultimoPedido().seleccion,
              "tonumber({ma_bienes.CODIGO}) >= 3  AND tonumber({ma_bienes.CODIGO}) <= 7  AND "
              "TrimLeft(TrimRight({ma_bienes.cuenta_contable})) >= '1210102001'  AND "
              "TrimLeft(TrimRight({ma_bienes.cuenta_contable})) <= '1210105001'  AND "
              "{ma_bienes.fecha_compra} >= Date(2022,1,1)  AND {ma_bienes.fecha_compra} <= Date(2024,12,31) ");
    EXPECT_EQ(d->ultimoPedido().orden, QStringList{"+{ma_bienes.codigo}"});
    const QString texto = textoVistaPrevia("bienes-rangos");
    EXPECT_EQ(d->ultimoPedido().rangos, QString::fromUtf8("Cuentas: 1210102001 a 1210105001 — Nº de control: 3 a 7 — "
                                                           "Fechas de compra: 01/01/2022 a 31/12/2024"));
    reportstest::VerificarCadaPagina(ultimoPdf, {"Distribuidora del Plata S.A.", "Listado de Bienes de Uso",
                                                 d->ultimoPedido().rangos});
    for (const char* fila : {"Autoelevador Toyota 2,5 t", "Mobiliario de oficinas", "Notebooks de administración",
                             "Servidor de datos y almacenamiento"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(fila))) << fila;
    // Asset 4 has the accounts and codes of the range but was bought in 2021.
    for (const char* fuera : {"Estanterías", "Camioneta", "Utilitario", "Cámara de frío", "Notebooks del depósito"})
        EXPECT_FALSE(texto.contains(QString::fromUtf8(fuera))) << fuera;
    EXPECT_TRUE(texto.contains("16.350.000,00")) << texto.toStdString();
    EXPECT_LT(texto.indexOf("Autoelevador"), texto.indexOf("Mobiliario"));
    EXPECT_LT(texto.indexOf("Mobiliario"), texto.indexOf("Servidor"));
}

struct Validacion {
    const char* campo;
    const char* tecleado;
    const char* mensaje;     // "" when the box is valid
    const char* queda;       // the box's text afterwards
};

TEST_F(Bienes, EnterValidaLaCajaYSoloUnaCajaValidaAvanza)
{
    const Validacion casos[] = {
        {"Codigo_Desde", "99", "Codigo Inexistente", "99"},
        {"Codigo_Hasta", "3", "", "3"},
        {"Cuenta_Desde", "999", "Cuenta Inexistente", "999"},
        {"Cuenta_Hasta", "1210103001", "", "1210103001"},
        // The alternate code of an account is replaced by its code.
        {"Cuenta_Desde", "caja", "", "1110101001"},
        // The date mask then empties a box that holds no date.
        {"Fecha_desde", "32012025", "La fecha ingresada no es correcta!!", ""},
        {"Fecha_desde", "15042025", "", "15/04/2025"},
        {"Fecha_Hasta", "01022024", "", "01/02/2024"},
        {"Fecha_desde", "01012024", "", "01/01/2024"},
        // The mask passes over the slashes: "1/1/24" leaves "11/24/", which is no whole date.
        {"Fecha_desde", "1/1/24", "La fecha ingresada no es correcta!!", ""},
        {"Fecha_Hasta", "1/1/24", "La fecha ingresada no es correcta!!", ""},
        {"Fecha_Hasta", "010124", "La fecha ingresada no es correcta!!", ""},
    };
    for (const Validacion& c : casos) {
        SCOPED_TRACE(c.campo + std::string(" ") + c.tecleado);
        auto d = abrir<RP_Bienes>();
        escribir(*d, c.campo, QString::fromUtf8(c.tecleado));
        if (*c.mensaje)
            boxes.answer(ui::vbOK);
        enter(*d, c.campo);
        EXPECT_EQ(d->Caja(c.campo)->Text(), QString::fromUtf8(c.queda));
        EXPECT_EQ(d->datoInvalido(), *c.mensaje != 0);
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

// A digit rubbed out leaves a blank in the date: it is no date any more.
TEST_F(Bienes, UnaFechaConUnDigitoBorradoNoEsFecha)
{
    auto d = abrir<RP_Bienes>();
    escribir(*d, "Fecha_desde", "31122024");
    ui::TextBox* caja = d->Caja("Fecha_desde");
    ASSERT_EQ(caja->Text(), "31/12/2024");
    caja->SelStart(2);
    uitest::keyClick(caja, Qt::Key_Backspace);
    ASSERT_EQ(caja->Text(), "3 /12/2024");
    boxes.answer(ui::vbOK);
    enter(*d, "Fecha_desde");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "La fecha ingresada no es correcta!!");
    EXPECT_EQ(caja->Text(), "");
    EXPECT_EQ(cajaConFoco(*d), "Fecha_desde");
}

// A date box left with an incomplete date prints nothing, by any road.
TEST_F(Bienes, UnaFechaIncompletaNoImprime)
{
    const QString salida = archivoNuevo("impresora-fecha.pdf");
    report::gDllPrint().setPrinterOutputFile(salida);
    auto d = abrir<RP_Bienes>();
    escribir(*d, "Fecha_desde", "1/1/24");
    ASSERT_EQ(d->Caja("Fecha_desde")->Text(), "11/24/    ");
    boxes.answer(ui::vbOK);
    pulsar(*d, "PANTALLA");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "La fecha ingresada no es correcta!!");
    EXPECT_EQ(report::openPreviewCount(), 0);
    EXPECT_TRUE(d->ultimoPedido().reporte.isEmpty());
    boxes.clear();

    // The printer does not validate the boxes: the selection's own check refuses the date.
    d->Caja("Fecha_desde")->Text("11/24/    ");
    boxes.answer(ui::vbOK);
    pulsar(*d, "IMPRESORA");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Fecha Desde Incorrecta , Campo : {ma_bienes.fecha_compra}");
    EXPECT_FALSE(QFileInfo::exists(salida));
    EXPECT_TRUE(d->ultimoPedido().reporte.isEmpty());
    EXPECT_FALSE(d->ocupado());
}

TEST_F(Bienes, FechaHastaSeComparaConLaDesdeSoloCuandoHayDesde)
{
    auto d = abrir<RP_Bienes>();
    d->Caja("Fecha_desde")->Text("01/06/2025");
    escribir(*d, "Fecha_Hasta", "01012025");
    boxes.answer(ui::vbOK);
    enter(*d, "Fecha_Hasta");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "La fecha desde es mayor que la fecha Hasta");
    EXPECT_EQ(cajaConFoco(*d), "Fecha_Hasta");

    // The from-date alone is accepted; with it empty the order is not checked.
    enter(*d, "Fecha_desde");
    d->Caja("Fecha_desde")->Text("");
    enter(*d, "Fecha_Hasta");
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_FALSE(d->datoInvalido());

    // Up neither validates nor moves.
    d->Caja("Codigo_Desde")->Text("99");
    d->Caja("Codigo_Desde")->SetFocus();
    QApplication::processEvents();
    uitest::keyClick(d->Caja("Codigo_Desde"), Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(Bienes, UnErrorAlValidarVaAlDialogoDeErrorYSusRespuestasSeCumplen)
{
    // The to-date is checked while the from-date box holds no date: converting it fails.
    auto d = abrir<RP_Bienes>();
    d->Caja("Fecha_desde")->Text("ayer");
    d->Caja("Fecha_Hasta")->Text("01/01/2025");

    // 5 goes on with the next statement: the to-date is a date and there is no order to check.
    boxes.answer(ui::vbIgnore);
    d->CampoValida(5, d->Caja("Fecha_Hasta"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("Rutina: Campo_Valida")) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().buttons, ui::vbAbortRetryIgnore);
    EXPECT_FALSE(d->datoInvalido());

    // 4 repeats the statement: once the box holds a date it goes through.
    boxes.answerWith([&](const ui::RecordedBox&) {
        d->Caja("Fecha_desde")->Text("01/06/2025");
        return ui::vbRetry;
    });
    boxes.answer(ui::vbOK);
    d->CampoValida(5, d->Caja("Fecha_Hasta"));
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.last().text, "La fecha desde es mayor que la fecha Hasta");
    EXPECT_TRUE(d->datoInvalido());
}

TEST_F(Bienes, PantallaSeDetieneEnLaPrimeraCajaInvalidaYNoImprime)
{
    auto d = abrir<RP_Bienes>();
    d->Caja("Fecha_desde")->Text("99/99/9999");
    d->Caja("Cuenta_Desde")->Text("999");
    d->Caja("Codigo_Hasta")->Text("77");
    boxes.answer(ui::vbOK);
    pulsar(*d, "PANTALLA");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Codigo Inexistente");
    EXPECT_EQ(cajaConFoco(*d), "Codigo_Hasta");
    EXPECT_EQ(report::openPreviewCount(), 0);
    EXPECT_TRUE(d->ultimoPedido().reporte.isEmpty());
    EXPECT_FALSE(d->ocupado());
}

TEST_F(Bienes, ImpresoraYMensajeConUnRangoMaloMuestranElArmadoYNoImprimen)
{
    const QString salida = archivoNuevo("impresora.pdf");
    report::gDllPrint().setPrinterOutputFile(salida);
    auto d = abrir<RP_Bienes>();
    d->Caja("Fecha_desde")->Text("01/06/2025");
    d->Caja("Fecha_Hasta")->Text("01/01/2025");
    for (const char* accion : {"IMPRESORA", "COMPARTIR"}) {
        SCOPED_TRACE(accion);
        boxes.answer(ui::vbOK);
        pulsar(*d, accion);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "Fecha Desde Mayor que Hasta , Campo : {ma_bienes.fecha_compra}");
        EXPECT_EQ(boxes.last().title, "Aviso al operador");
        EXPECT_EQ(boxes.last().icon, ui::vbCritical);
        boxes.clear();
    }
    EXPECT_FALSE(QFileInfo::exists(salida));
    EXPECT_TRUE(envios.empty());
    EXPECT_TRUE(d->ultimoPedido().reporte.isEmpty());
    EXPECT_FALSE(d->ocupado());
}

TEST_F(Bienes, ImpresoraImprimeSinValidarLasCajas)
{
    const QString salida = archivoNuevo("impresora.pdf");
    report::gDllPrint().setPrinterOutputFile(salida);
    auto d = abrir<RP_Bienes>();
    // A code no asset has is not checked by the printer action: the report selects nothing for it.
    d->Caja("Codigo_Desde")->Text("9");
    d->Caja("Codigo_Hasta")->Text("99");
    pulsar(*d, "IMPRESORA");
    EXPECT_EQ(boxes.count(), 0);
    const QString texto = testsupport::PdfText(salida);
    EXPECT_TRUE(texto.contains("Notebooks del depósito (3 u.)")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Camioneta"));
    EXPECT_TRUE(texto.contains("3.600.000,00"));
}

TEST_F(Bienes, MensajeImprimeAlArchivoTemporalYLoEntregaAlEnvioAntesDeTerminar)
{
    auto d = abrir<RP_Bienes>();
    d->Caja("Cuenta_Desde")->Text("1210105001");
    d->Caja("Cuenta_Hasta")->Text("1210105001");
    bool ocupadoDuranteElEnvio = false;
    int esperaDuranteElEnvio = 0;
    alEnviar = [&](const reports::EnvioReporte&) {
        ocupadoDuranteElEnvio = d->ocupado();
        esperaDuranteElEnvio = maker::Funciones::NivelEspera();
        // A click while the send dialog is open is ignored.
        pulsar(*d, "PANTALLA");
    };
    pulsar(*d, "COMPARTIR");
    ASSERT_EQ(envios.size(), 1u);
    EXPECT_EQ(envios[0].archAdjunto, app::gArchivoAdjunto);
    EXPECT_TRUE(envios[0].archAdjunto.endsWith(".RPT"));
    EXPECT_EQ(envios[0].asunto, "Reporte de Bienes de Uso");
    EXPECT_TRUE(envios[0].MostrarAntes);
    EXPECT_TRUE(ocupadoDuranteElEnvio);
    EXPECT_EQ(esperaDuranteElEnvio, 1);
    EXPECT_EQ(report::openPreviewCount(), 0);
    EXPECT_FALSE(d->ocupado());
    EXPECT_EQ(report::gDllPrint().Destino(), report::gDllPrint().DestinoArchivo());

    // The saved report carries the pages: it turns into a PDF without the database.
    const QString pdf = archivoNuevo("mensaje.pdf");
    report::exportSavedReport(envios[0].archAdjunto, pdf, report::kFormatPdf);
    const QString texto = testsupport::PdfText(pdf);
    EXPECT_TRUE(texto.contains("Notebooks de administración (6 u.)")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Servidor de datos y almacenamiento"));
    EXPECT_TRUE(texto.contains("9.110.000,00"));
    EXPECT_FALSE(texto.contains("Camioneta"));

    // After it the toolbar works again.
    alEnviar = nullptr;
    pulsar(*d, "PANTALLA");
    EXPECT_EQ(report::openPreviewCount(), 1);
}

TEST_F(Bienes, SinDialogoDeEnvioSeAvisaQueNoEstaDisponible)
{
    reports::InstalarEnvioReporte(nullptr);
    auto d = abrir<RP_Bienes>();
    boxes.answer(ui::vbOK);
    pulsar(*d, "COMPARTIR");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, reports::TextoEnvioNoDisponible());
    EXPECT_EQ(boxes.last().icon, ui::vbInformation);
    EXPECT_TRUE(QFileInfo(app::gArchivoAdjunto).size() > 0);
}

TEST_F(Bienes, UnaImpresionQueFallaOUnErrorDejanLaBarraLibre)
{
    auto d = abrir<RP_Bienes>();
    // The report runner has no report folder: it tells the operator and prints nothing.
    report::gDllPrint().pPathSistema.clear();
    boxes.answer(ui::vbOK);
    pulsar(*d, "COMPARTIR");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    EXPECT_TRUE(envios.empty());
    EXPECT_FALSE(d->ocupado());
    EXPECT_EQ(maker::Funciones::NivelEspera(), 0);

    // A bound that is no number stops the selection formula with a run-time error: it is shown,
    // and the busy flag and the wait state do not stay on.
    report::gDllPrint().pPathSistema = QStringLiteral(REPORTES_SOURCE_DIR "/resources/reports/");
    d->Caja("Codigo_Desde")->Text("1-2");
    boxes.answer(ui::vbOK);
    pulsar(*d, "IMPRESORA");
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.last().text.contains("13")) << boxes.last().text.toStdString();
    EXPECT_FALSE(d->ocupado());
    EXPECT_EQ(maker::Funciones::NivelEspera(), 0);

    d->Caja("Codigo_Desde")->Text("");
    pulsar(*d, "PANTALLA");
    EXPECT_EQ(report::openPreviewCount(), 1);
}

TEST_F(Bienes, ElNombreDeLaEmpresaConApostrofoLlegaEntero)
{
    Ejecutar("UPDATE TA_CONFIGURACION SET VALOR = 'D''Amico Hnos. S.A.' WHERE CLAVE = 'NOMBRE'");
    auto d = abrir<RP_Bienes>();
    pulsar(*d, "PANTALLA");
    EXPECT_EQ(d->ultimoPedido().formulas, QVariantList{"empresa = 'D'Amico Hnos. S.A.'"});
    EXPECT_TRUE(textoVistaPrevia("bienes-empresa").contains("D'Amico Hnos. S.A."));

    // Without the key the company is a single blank.
    Ejecutar("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'NOMBRE'");
    pulsar(*d, "PANTALLA");
    EXPECT_EQ(d->ultimoPedido().formulas, QVariantList{"empresa = ' '"});
}

TEST_F(Bienes, LasConsultasLlenanLaCajaYLaValidan)
{
    auto d = abrir<RP_Bienes>();
    uitest::Modals modals;

    // A right click on a box that does not hold the focus offers that box's look-up.
    d->Caja("Cuenta_Desde")->SetFocus();
    QApplication::processEvents();
    QStringList bienes;
    elegirEnConsulta(modals, "3", &bienes);
    uitest::click(d->Caja("Codigo_Hasta"), Qt::RightButton);
    QApplication::processEvents();
    EXPECT_EQ(bienes, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(d->Caja("Codigo_Hasta")->Text(), "3");
    EXPECT_EQ(cajaConFoco(*d), "Fecha_desde");
    EXPECT_FALSE(d->datoInvalido());

    // CONSULTAR (F5) offers only the fixed-asset accounts.
    d->Caja("Cuenta_Desde")->SetFocus();
    QApplication::processEvents();
    EXPECT_TRUE(d->TBarRep1->ConsultaEnabled().toBool());
    QStringList cuentas;
    elegirEnConsulta(modals, "1210103001", &cuentas);
    uitest::keyClick(d->Caja("Cuenta_Desde"), Qt::Key_F5);
    QApplication::processEvents();
    EXPECT_EQ(cuentas, (QStringList{"1210101001", "1210102001", "1210103001", "1210104001", "1210105001"}));
    EXPECT_EQ(d->Caja("Cuenta_Desde")->Text(), "1210103001");
    EXPECT_EQ(cajaConFoco(*d), "Cuenta_Hasta");

    // The calendar fills a date box.
    elegirFecha(modals, QDate(2025, 4, 15));
    uitest::click(d->Caja("Fecha_desde"), Qt::RightButton);
    QApplication::processEvents();
    EXPECT_EQ(d->Caja("Fecha_desde")->Text(), "15/04/2025");
    EXPECT_EQ(app::gFechaElegida, "15/04/2025");

    // A cancelled look-up empties the box, which is then valid.
    modals.expect<lookup::Lib_FrmCons3>([](lookup::Lib_FrmCons3& w) { w.cmdCancelar->Value(true); });
    uitest::click(d->Caja("Codigo_Hasta"), Qt::RightButton);
    QApplication::processEvents();
    EXPECT_EQ(d->Caja("Codigo_Hasta")->Text(), "");
    EXPECT_FALSE(d->datoInvalido());
    EXPECT_EQ(boxes.count(), 0);
}

struct Cierre {
    const char* como;
    std::function<void(RP_Bienes&)> cerrar;
};

TEST_F(Bienes, CerrarEscapeYLaCajaDeCierreSellanLaSalidaYTerminanElPrograma)
{
    const Cierre casos[] = {
        {"CERRAR", [](RP_Bienes& d) { pulsar(d, "CERRAR"); }},
        {"Esc", [](RP_Bienes& d) {
             uitest::keyClick(d.Caja("Cuenta_Desde"), Qt::Key_Escape);
             QApplication::processEvents();
         }},
        {"caja de cierre", [](RP_Bienes& d) {
             d.close();
             QApplication::processEvents();
         }},
    };
    for (const Cierre& c : casos) {
        SCOPED_TRACE(c.como);
        ui::resetProgramEnd();
        auto d = abrir<RP_Bienes>();
        const QString id = app::gIdControlAcceso;
        ASSERT_FALSE(id.isEmpty());
        maquina.advance(5 * 60 * 1000);
        try {
            c.cerrar(*d);
        } catch (const ui::ProgramEnd&) {
        }
        EXPECT_TRUE(ui::ProgramEnding());
        EXPECT_FALSE(d->isVisible());
        const auto filas = Filas("SELECT EGRESO FROM CONTROL_ACCESO WHERE id = " + id);
        ASSERT_EQ(filas.size(), 1);
        EXPECT_EQ(filas[0][0].toDateTime(), QDateTime(QDate(2024, 3, 5), maquina.clock.time().addSecs(-2)));
    }
}

TEST_F(Bienes, CapturaDelDialogo)
{
    copiarRecursosDelPrograma();
    auto d = abrir<RP_Bienes>();
    d->Caja("Cuenta_Desde")->Text("1210101001");
    d->Caja("Cuenta_Hasta")->Text("1210105001");
    d->Caja("Fecha_desde")->Text("01/01/2022");
    QApplication::processEvents();
    EXPECT_LE(d->BordeDerechoDeLaBarra(), d->ScaleWidth()) << "un botón de la barra queda cortado";
    const QImage imagen = d->grab().toImage();
    EXPECT_EQ(imagen.width(), 4995 / 15);
    EXPECT_TRUE(imagen.save(testsupport::ScreenshotsFolder() + "/RP_Bienes.png", "PNG"));
}

} // namespace
