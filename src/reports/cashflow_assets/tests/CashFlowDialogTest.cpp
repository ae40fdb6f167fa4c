// The cash-flow report dialog on the demo company: its design, the choice of report, the code
// box's validation and look-up, what each toolbar action hands to the report runner, when the
// balances are rebuilt first, the send action, and the dispatcher's menu code.
#include "CashFlowFixture.h"

#include "reports/cashflow_assets/RP_CASHFLOW.h"
#include "reports/cashflow_assets/Instalacion.h"

#include "app/AbrirReporte.h"
#include "app/FrmMdi.h"
#include "platform/maker/VentanaProgreso.h"

using cashflow_assets::RP_CASHFLOW;

namespace {

class DialogoCash : public cashflowtest::DemoCashFlow {
protected:
    int filasDeControl() { return Filas("SELECT COUNT(*) FROM MA_CASH_CONTROL")[0][0].toInt(); }
    // The fixture's one control row, of another structure, is gone once a rebuild ran.
    bool seReconstruyo() { return Filas("SELECT COUNT(*) FROM MA_CASH_CONTROL WHERE Codigo_Cash = '8'")[0][0].toInt() == 0; }
};

struct Lugar {
    const char* nombre;
    double left, top, width, height;
    int tab;
};

TEST_F(DialogoCash, VentanaYControlesComoElDiseno)
{
    RP_CASHFLOW d;
    EXPECT_EQ(d.Caption(), "Reportes de Cash-Flow");
    EXPECT_EQ(d.ScaleWidth(), 5910);
    EXPECT_EQ(d.ScaleHeight(), 3105);
    EXPECT_FALSE(d.MinButton());
    EXPECT_FALSE(d.MaxButton());
    EXPECT_TRUE(d.KeyPreview());
    EXPECT_EQ(d.Controls("SkinFramework1")->TypeName(), "SkinFramework");
    EXPECT_EQ(d.TBarRep1->geometry(), QRect(-8, 0, 6135 / 15, 855 / 15));
    for (const char* clave : {"PANTALLA", "IMPRESORA", "COMPARTIR", "CONSULTAR", "CERRAR"}) {
        EXPECT_TRUE(d.TBarRep1->ItemVisible(clave)) << clave;
        EXPECT_TRUE(d.TBarRep1->ItemEnabled(clave)) << clave;
    }
    EXPECT_FALSE(d.TBarRep1->ImpresoraCheckable());

    const Lugar lugares[] = {
        {"CmdGrafico", 5400, 120, 495, 495, 8},
        {"Frame1", 0, 960, 5895, 615, 1},
        {"lblTitulo", 120, 240, 1095, 255, 2},
        {"txtfields", 1200, 240, 855, 285, 0},
        {"lblDesc", 2160, 240, 3615, 375, 3},
        {"Option1(0)", 120, 1560, 1455, 375, 10},
        {"Option1(2)", 1680, 1560, 2295, 375, 11},
        {"Option1(1)", 4080, 1560, 1695, 375, 9},
        {"ChkActualizarSaldos", 120, 1920, 2055, 255, 4},
        {"Frame2", 0, 2160, 5895, 855, 5},
        {"Label2", 120, 240, 735, 255, 6},
        {"Label1", 720, 240, 4935, 495, 7},
    };
    const std::map<QString, ui::Control*> controles{
        {"CmdGrafico", d.CmdGrafico}, {"Frame1", d.Frame1}, {"lblTitulo", d.lblTitulo[0]},
        {"txtfields", d.txtfields[0]}, {"lblDesc", d.lblDesc}, {"Option1(0)", d.Option1[0]},
        {"Option1(2)", d.Option1[2]}, {"Option1(1)", d.Option1[1]}, {"ChkActualizarSaldos", d.ChkActualizarSaldos},
        {"Frame2", d.Frame2}, {"Label2", d.Label2}, {"Label1", d.Label1},
    };
    for (const Lugar& l : lugares) {
        SCOPED_TRACE(l.nombre);
        ui::Control* c = controles.at(l.nombre);
        EXPECT_EQ(c->Left(), l.left);
        EXPECT_EQ(c->Top(), l.top);
        EXPECT_EQ(c->Width(), l.width);
        EXPECT_EQ(c->Height(), l.height);
        EXPECT_EQ(c->TabIndex(), l.tab);
    }
    EXPECT_EQ(d.txtfields.Count(), 1);
    EXPECT_EQ(d.txtfields[0]->Container(), d.Frame1);
    EXPECT_EQ(d.txtfields[0]->Tag(), "MA_SUBDIARIOS");
    EXPECT_EQ(d.txtfields[0]->DataField(), "CODIGO");
    EXPECT_EQ(d.txtfields[0]->MaxLength(), 0);
    EXPECT_EQ(d.Label2->Container(), d.Frame2);
    EXPECT_EQ(d.Frame1->Caption(), "");
    EXPECT_EQ(d.lblTitulo[0]->Caption(), "Cash - Flow");
    EXPECT_TRUE(d.lblTitulo[0]->FontBold());
    EXPECT_EQ(d.lblDesc->Caption(), "...");
    EXPECT_EQ(d.Option1[0]->Caption(), "Imprimir Saldos");
    EXPECT_EQ(d.Option1[1]->Caption(), "Imprimir Estructura");
    EXPECT_EQ(d.Option1[2]->Caption(), "Imprimir Control de Saldos");
    EXPECT_EQ(d.ChkActualizarSaldos->Caption(), "Actualizar los Saldos");
    EXPECT_EQ(d.ChkActualizarSaldos->ToolTipText(), "Este proceso Actualiza el Saldo de los Subgrupos");
    EXPECT_EQ(d.Label2->Caption(), "NOTA:");
    EXPECT_TRUE(d.Label2->FontBold());
    EXPECT_EQ(d.Label1->Caption(), QString::fromUtf8(" Si no actualiza los saldos los valores a mostrar serán los "
                                                     "calculados la última vez que actualizó los mismos"));

    // Opened, nothing is preset: the box empty, the balances report chosen, the box unticked.
    d.txtfields[0]->Text("1");
    d.Load();
    EXPECT_EQ(d.txtfields[0]->Text(), "");
    EXPECT_EQ(d.lblDesc->Caption(), "");
    EXPECT_TRUE(d.Option1[0]->Value());
    EXPECT_FALSE(d.Option1[1]->Value());
    EXPECT_FALSE(d.Option1[2]->Value());
    EXPECT_EQ(d.ChkActualizarSaldos->Value(), ui::vbUnchecked);
    EXPECT_TRUE(d.ChkActualizarSaldos->Enabled());
    EXPECT_FALSE(d.TBarRep1->ConsultaEnabled().toBool());
    EXPECT_EQ(Filas("SELECT Formulario FROM CONTROL_ACCESO WHERE Maquina = 'ESTACION1'")[0][0].toString(),
              "REPORTES DE CASH-FLOW");
}

TEST_F(DialogoCash, ElCuadroSoloCuentaParaLosReportesDeSaldosYConservaSuMarca)
{
    auto d = abrir<RP_CASHFLOW>();
    d->ChkActualizarSaldos->Value(ui::vbChecked);
    uitest::click(d->Option1[1], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(d->Option1[1]->Value());
    EXPECT_FALSE(d->ChkActualizarSaldos->Enabled());
    EXPECT_EQ(d->ChkActualizarSaldos->Value(), ui::vbChecked);
    uitest::click(d->Option1[2], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(d->ChkActualizarSaldos->Enabled());
    d->Option1[1]->Value(true);
    EXPECT_FALSE(d->ChkActualizarSaldos->Enabled());
    d->Option1[0]->Value(true);
    EXPECT_TRUE(d->ChkActualizarSaldos->Enabled());

    // The picture button does nothing.
    d->Caja("CODIGO")->Text("9");
    uitest::click(d->CmdGrafico, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(d->Option1[0]->Value());
    EXPECT_EQ(d->ChkActualizarSaldos->Value(), ui::vbChecked);
    EXPECT_EQ(d->Caja("CODIGO")->Text(), "9");
    EXPECT_TRUE(d->ultimoPedido().reporte.isEmpty());
    EXPECT_FALSE(seReconstruyo());
}

struct Validacion {
    const char* tecleado;
    const char* queda;        // the box's text afterwards
    const char* mensaje;      // "" when valid
    const char* descripcion;  // lblDesc afterwards
};

TEST_F(DialogoCash, ElCodigoEnBlancoSeRechazaYUnCodigoSinEstructuraSeAcepta)
{
    const Validacion casos[] = {
        {"", "", "Debe ingresar un codigo de Cash-Flow", ""},
        {"1", "1", "", "Flujo de fondos 2025"},
        // Only digits reach the box.
        {"9x", "9", "", "Prueba 2026"},
        {"5", "5", "", ""},
    };
    for (const Validacion& c : casos) {
        SCOPED_TRACE(c.tecleado);
        auto d = abrir<RP_CASHFLOW>();
        d->lblDesc->Caption("...");
        escribir(*d, "CODIGO", QString::fromUtf8(c.tecleado));
        if (*c.mensaje)
            boxes.answer(ui::vbOK);
        enter(*d, "CODIGO");
        EXPECT_EQ(d->Caja("CODIGO")->Text(), c.queda);
        EXPECT_EQ(d->datoInvalido(), *c.mensaje != 0);
        if (*c.mensaje) {
            ASSERT_TRUE(unAvisoAlOperador(c.mensaje));
            EXPECT_EQ(cajaConFoco(*d), "CODIGO");
        } else {
            EXPECT_EQ(boxes.count(), 0);
            EXPECT_EQ(d->lblDesc->Caption(), QString::fromUtf8(c.descripcion));
        }
        boxes.clear();
    }
}

TEST_F(DialogoCash, LaConsultaOfreceLasEstructurasYValidaElCodigoElegido)
{
    auto d = abrir<RP_CASHFLOW>();
    uitest::Modals modals;
    QStringList filas;
    elegirEnConsulta(modals, "9", &filas);
    uitest::click(d->Caja("CODIGO"), Qt::RightButton);
    QApplication::processEvents();
    EXPECT_EQ(filas, (QStringList{"1", "9"}));
    EXPECT_EQ(d->Caja("CODIGO")->Text(), "9");
    EXPECT_EQ(d->lblDesc->Caption(), "Prueba 2026");
    EXPECT_TRUE(d->TBarRep1->ConsultaEnabled().toBool());

    // A cancelled look-up empties the box, which then fails as blank.
    modals.expect<lookup::Lib_FrmCons3>([](lookup::Lib_FrmCons3& w) { w.cmdCancelar->Value(true); });
    boxes.answer(ui::vbOK);
    d->Caja("CODIGO")->SetFocus();
    QApplication::processEvents();
    uitest::keyClick(d->Caja("CODIGO"), Qt::Key_F5);
    QApplication::processEvents();
    EXPECT_EQ(d->Caja("CODIGO")->Text(), "");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Debe ingresar un codigo de Cash-Flow");
}

TEST_F(DialogoCash, PantallaPideElCodigoEImprimeLosSaldosGuardadosDeEseCodigo)
{
    auto d = abrir<RP_CASHFLOW>();
    boxes.answer(ui::vbOK);
    pulsar(*d, "PANTALLA");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Debe ingresar un codigo de Cash-Flow");
    EXPECT_TRUE(d->ultimoPedido().reporte.isEmpty());
    EXPECT_EQ(report::openPreviewCount(), 0);

    // Unticked, the stored balances print: the stale 999 of structure 9 stays.
    d->Caja("CODIGO")->Text("9");
    pulsar(*d, "PANTALLA");
    EXPECT_EQ(d->ultimoPedido().reporte, "RP_HV758");
    EXPECT_EQ(d->ultimoPedido().orden, QStringList{QString()});
    EXPECT_EQ(d->ultimoPedido().seleccion, "{MA_CASH-DETALLE.CODIGO_CASH} = '9'");
    EXPECT_EQ(d->ultimoPedido().formulas, QVariantList{"eMPRESA = 'Distribuidora del Plata S.A.'"});
    EXPECT_FALSE(seReconstruyo());
    const QString texto = textoVistaPrevia("cash-sin-actualizar");
    EXPECT_TRUE(texto.contains("999,00")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Flujo de fondos 2025"));
    EXPECT_FALSE(d->ocupado());
}

struct Accion {
    const char* nombre;
    int opcion;
    bool marcado;
    const char* reporte;
    const char* seleccion;
    bool reconstruye;
};

TEST_F(DialogoCash, CadaReporteConSuSeleccionYLaActualizacionSoloCuandoCorresponde)
{
    const Accion casos[] = {
        {"saldos sin actualizar", 0, false, "RP_HV758", "{MA_CASH-DETALLE.CODIGO_CASH} = '9'", false},
        {"saldos actualizados", 0, true, "RP_HV758", "{MA_CASH-DETALLE.CODIGO_CASH} = '9'", true},
        {"estructura con la marca", 1, true, "RP_HV771", "", false},
        {"estructura sin la marca", 1, false, "RP_HV771", "", false},
        {"control sin actualizar", 2, false, "RP_HV772", "", false},
        {"control actualizado", 2, true, "RP_HV772", "", true},
    };
    const QString salida = archivoNuevo("cash-impresora.pdf");
    report::gDllPrint().setPrinterOutputFile(salida);
    for (const Accion& c : casos) {
        SCOPED_TRACE(c.nombre);
        Ejecutar("DELETE FROM MA_CASH_CONTROL");
        Ejecutar("INSERT INTO MA_CASH_CONTROL (Codigo_Cash, PERIODO, Importe) VALUES ('8', '01/2020', 5)");
        app::Mdi()->CrystalReport1.setProperty(report::CrystalReport::FormulaSetting14, QVariant());
        auto d = abrir<RP_CASHFLOW>();
        d->Caja("CODIGO")->Text("9");
        d->Option1[c.opcion]->Value(true);
        d->ChkActualizarSaldos->Value(c.marcado ? ui::vbChecked : ui::vbUnchecked);
        pulsar(*d, "IMPRESORA");
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(d->ultimoPedido().reporte, c.reporte);
        EXPECT_EQ(d->ultimoPedido().seleccion, c.seleccion);
        EXPECT_EQ(d->ultimoPedido().orden, QStringList{QString()});
        EXPECT_EQ(d->ultimoPedido().formulas, QVariantList{"eMPRESA = 'Distribuidora del Plata S.A.'"});
        EXPECT_EQ(seReconstruyo(), c.reconstruye);
        if (c.reconstruye) {
            EXPECT_EQ(filasDeControl(), 8);
        }
        EXPECT_EQ(app::Mdi()->CrystalReport1.property(report::CrystalReport::FormulaSetting14).toString(),
                  c.opcion == 2 ? "trimleft(trimright({MA_CASH_CONTROL.CODIGO_CASH})) = '9'" : "");
        EXPECT_FALSE(maker::gProgreso().Abierta());
        EXPECT_TRUE(QFileInfo::exists(salida));
        QFile::remove(salida);
    }
}

TEST_F(DialogoCash, ImpresoraYMensajeConElCodigoEnBlancoImprimenIgual)
{
    const QString salida = archivoNuevo("cash-blanco.pdf");
    report::gDllPrint().setPrinterOutputFile(salida);
    auto d = abrir<RP_CASHFLOW>();
    pulsar(*d, "IMPRESORA");
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(d->ultimoPedido().seleccion, "{MA_CASH-DETALLE.CODIGO_CASH} = ''");
    EXPECT_TRUE(testsupport::PdfText(salida).contains("No hay saldos de Cash-Flow para la estructura pedida"));

    int esperaDuranteElEnvio = -1;
    alEnviar = [&](const reports::EnvioReporte&) { esperaDuranteElEnvio = maker::Funciones::NivelEspera(); };
    d->Option1[1]->Value(true);
    pulsar(*d, "COMPARTIR");
    EXPECT_EQ(boxes.count(), 0);
    ASSERT_EQ(envios.size(), 1u);
    EXPECT_EQ(envios[0].asunto, "Reportes de Cash-Flow");
    EXPECT_EQ(envios[0].archAdjunto, app::gArchivoAdjunto);
    EXPECT_TRUE(envios[0].archAdjunto.endsWith(".RPT"));
    EXPECT_TRUE(envios[0].MostrarAntes);
    // This print holds no wait state of its own.
    EXPECT_EQ(esperaDuranteElEnvio, 0);
    EXPECT_EQ(d->ultimoPedido().reporte, "RP_HV771");
    const QString pdf = archivoNuevo("cash-mensaje.pdf");
    report::exportSavedReport(envios[0].archAdjunto, pdf, report::kFormatPdf);
    const QString texto = testsupport::PdfText(pdf);
    EXPECT_TRUE(texto.contains("Flujo de fondos 2025")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Prueba 2026"));
    EXPECT_FALSE(d->ocupado());
}

TEST_F(DialogoCash, ElMenuAbreElDialogoSinModo)
{
    app::QuitarRegistroReporte();
    cashflow_assets::Instalar();
    EXPECT_TRUE(app::ReporteRegistrado("Rp_CASHFLOW"));
    app::AbrirReporte(QStringLiteral(" RP_CASHFLOW "));
    QApplication::processEvents();
    ASSERT_TRUE(app::DialogoReporte<RP_CASHFLOW>().exists());
    RP_CASHFLOW* d = app::DialogoReporte<RP_CASHFLOW>().get();
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->IsModal());
    EXPECT_TRUE(d->Loaded());
    EXPECT_EQ(d->Caption(), "Reportes de Cash-Flow");
}

TEST_F(DialogoCash, CapturaDelDialogo)
{
    copiarRecursosDelPrograma();
    auto d = abrir<RP_CASHFLOW>();
    escribir(*d, "CODIGO", "1");
    enter(*d, "CODIGO");
    d->ChkActualizarSaldos->Value(ui::vbChecked);
    QApplication::processEvents();
    EXPECT_EQ(d->lblDesc->Caption(), "Flujo de fondos 2025");
    EXPECT_LE(d->BordeDerechoDeLaBarra(), d->ScaleWidth()) << "un botón de la barra queda cortado";
    const QImage imagen = d->grab().toImage();
    EXPECT_EQ(imagen.width(), 5910 / 15);
    EXPECT_TRUE(imagen.save(testsupport::ScreenshotsFolder() + "/RP_CASHFLOW.png", "PNG"));
}

} // namespace
