// The monthly balances dialog on the demo company, driven offscreen: design, load with the
// fiscal year's months, the year checks, the messages of Aceptar (nothing printed after any of
// them), both reports to the preview and to PDF, the send dialog, and the dispatcher's two codes.
#include "BalancesFixture.h"

#include "reports/balances/Instalacion.h"
#include "reports/balances/Rp_SaldosMensuales.h"

#include "app/AbrirReporte.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbFormat.h"

using balances::Rp_SaldosMensuales;
using balancestest::Renglon;

namespace {

class SaldosMensualesDialogo : public balancestest::Base {
protected:
    // Mid-May of the demo's open year unless a test moves the clock.
    vb::ClockScope reloj{QDateTime(QDate(2025, 5, 15), QTime(10, 30))};

    int filasDeLaEstacion()
    {
        return Filas(QStringLiteral("SELECT ID FROM AUX_SALDOSMENSUALES WHERE Usuario = 'ESTACION1|operador'")).size();
    }
    static void pedir(Rp_SaldosMensuales& d, const char* mesDesde, const char* anioDesde, const char* mesHasta,
                      const char* anioHasta)
    {
        d.CmbMeses->Text(QString::fromUtf8(mesDesde));
        d.Caja("anio")->Text(QString::fromUtf8(anioDesde));
        d.CmbMesesHasta->Text(QString::fromUtf8(mesHasta));
        d.Caja("aniohasta")->Text(QString::fromUtf8(anioHasta));
    }
};

TEST_F(SaldosMensualesDialogo, VentanaYControlesComoElDiseno)
{
    Rp_SaldosMensuales d;
    EXPECT_EQ(d.Caption(), "Saldos Mensuales");
    EXPECT_EQ(d.ScaleWidth(), 4410);
    EXPECT_EQ(d.ScaleHeight(), 2745);
    EXPECT_FALSE(d.MinButton());
    EXPECT_FALSE(d.MaxButton());
    EXPECT_TRUE(d.KeyPreview());
    const reportstest::CajaEsperada cajas[] = {
        {0, "Periodo Desde", 2760, 975, "fecha", "anio", 4, 2},
        {1, "Periodo Hasta", 2760, 975, "fecha", "anioHasta", 4, 6},
    };
    ASSERT_EQ(d.txtfields.Count(), 2);
    reportstest::verificarCajasEnMarcos(d.txtfields, cajas, 4215);
    for (ui::ComboBox* c : {d.CmbMeses, d.CmbMesesHasta}) {
        EXPECT_EQ(c->Style(), ui::vbComboDropdown);
        EXPECT_EQ(c->Left(), 600);
        EXPECT_EQ(c->Top(), 240);
        EXPECT_EQ(c->Width(), 1575);
    }
    EXPECT_EQ(static_cast<ui::Frame*>(d.CmbMeses->Container())->Caption(), "Periodo Desde");
    EXPECT_EQ(d.CmbMeses->TabIndex(), 1);
    EXPECT_EQ(d.CmbMesesHasta->TabIndex(), 7);
    EXPECT_EQ(d.FrameDesde->Top(), 840);
    EXPECT_EQ(d.FrameHasta->Top(), 1680);
    EXPECT_EQ(d.chkIncluirProforma->Caption(), "Incluir Proforma");
    EXPECT_EQ(d.chkIncluirProforma->TabIndex(), 10);
    EXPECT_EQ(d.Label1->Caption(), "Mes:");
    EXPECT_EQ(d.Label3->Caption(), "Año:");
}

TEST_F(SaldosMensualesDialogo, LaCargaProponeLosMesesDelEjercicio)
{
    struct Caso {
        QDate hoy;
        bool ajustado;
        const char* caption;
        const char* mesHasta;
        const char* anioHasta;
    } casos[] = {
        {QDate(2025, 5, 15), false, "Saldos Mensuales", "Abril", "2025"},
        {QDate(2025, 1, 10), true, "Saldos Mensuales Ajustados", "Diciembre", "2025"},
        // Today outside the fiscal year: its last year.
        {QDate(2026, 3, 2), false, "Saldos Mensuales", "Febrero", "2025"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caption);
        vb::ClockScope otroDia(QDateTime(c.hoy, QTime(9, 0)));
        Rp_SaldosMensuales d;
        d.gSaldosAjustados = c.ajustado;
        uitest::showActive(d);
        EXPECT_EQ(d.Caption(), c.caption);
        EXPECT_EQ(d.anioDesde(), "2025");
        EXPECT_EQ(d.anioHasta(), "2025");
        EXPECT_EQ(d.mesDesde(), 1);
        EXPECT_EQ(d.CmbMeses->ListCount(), 12);
        EXPECT_EQ(d.CmbMeses->List(8), "Septiembre");
        EXPECT_EQ(d.CmbMeses->Text(), "Enero");
        EXPECT_EQ(d.CmbMesesHasta->Text(), c.mesHasta);
        EXPECT_EQ(d.Caja("anio")->Text(), "2025");
        EXPECT_EQ(d.Caja("aniohasta")->Text(), c.anioHasta);
        EXPECT_FALSE(d.TBarRep1->ConsultaEnabled().toBool());
        d.closeForEnd();
    }
    // No access record: the dialog writes nothing to the access log.
    EXPECT_EQ(Filas(QStringLiteral("SELECT ID FROM CONTROL_ACCESO")).size(), 2);
}

TEST_F(SaldosMensualesDialogo, LosAniosSeValidanConEnterYElFocoNoSeMueve)
{
    auto d = abrir<Rp_SaldosMensuales>();
    struct Caso {
        const char* campo;
        const char* anio;
        const char* texto;
        const char* mensaje;   // "" when valid
    } casos[] = {
        {"anio", "2025", "20x5", "El campo debe ser Numérico"},
        {"anio", "2025", "2024", "Año Desde, Debe estar dentro del rango del ejercicio activo!"},
        {"anio", "2025", "2025", ""},
        {"aniohasta", "2025", "2026", "Año Hasta, Debe estar dentro del rango del ejercicio activo!"},
        {"aniohasta", "2025", "", "El campo debe ser Numérico"},
        {"aniohasta", "2026", "2025", "Año Hasta inferior a Desde!"},
        {"aniohasta", "2025", "2025", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.campo << " " << c.texto);
        d->Caja("anio")->Text(QString::fromUtf8(c.anio));
        d->Caja(c.campo)->Text(QString::fromUtf8(c.texto));
        if (*c.mensaje)
            boxes.answer(ui::vbOK);
        enter(*d, c.campo);
        if (*c.mensaje) {
            ASSERT_TRUE(unAvisoAlOperador(QString::fromUtf8(c.mensaje)));
            EXPECT_TRUE(d->datoInvalido());
        } else {
            EXPECT_EQ(boxes.count(), 0);
            EXPECT_FALSE(d->datoInvalido());
        }
        EXPECT_EQ(d->Caja(c.campo)->Text(), QString::fromUtf8(c.texto));
        EXPECT_EQ(cajaConFoco(*d), d->Caja(c.campo)->DataField());
        boxes.clear();
    }
}

TEST_F(SaldosMensualesDialogo, LosMensajesDeAceptarNoImprimenNada)
{
    struct Caso {
        bool ajustado;
        const char* mesDesde;
        const char* anioDesde;
        const char* mesHasta;
        const char* anioHasta;
        const char* mensaje;
    } casos[] = {
        {false, "Marzo", "2025", "Febrero", "2025", "Periodo Desde Mayor que Hasta!"},
        {false, "Enero", "2020", "Marzo", "2020", "No estan cargados los Indices para el Año 2020"},
        {true, "Enero", "2025", "Enero", "2026", "No estan cargados los Indices para el Año 2026"},
        {true, "Diciembre", "2024", "Enero", "2025", "El Periodo Hasta no pertenece al rango del Ejercicio"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        auto d = abrir<Rp_SaldosMensuales>();
        d->gSaldosAjustados = c.ajustado;
        pedir(*d, c.mesDesde, c.anioDesde, c.mesHasta, c.anioHasta);
        boxes.answer(ui::vbOK);
        pulsar(*d, QStringLiteral("PANTALLA"));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(boxes.last().icon, 0);
        EXPECT_EQ(boxes.last().buttons, ui::vbOKOnly);
        EXPECT_EQ(report::lastPreview(), nullptr);
        EXPECT_EQ(filasDeLaEstacion(), 0);
        EXPECT_TRUE(d->ultimoPedido().reporte.isEmpty());
        EXPECT_FALSE(d->ocupado());
        boxes.clear();
        d->closeForEnd();
    }
    // A from-month that no fiscal year holds: nothing at all.
    auto d = abrir<Rp_SaldosMensuales>();
    Ejecutar(QStringLiteral("INSERT INTO MA_INDAJUSTE (ANIO, MES, INDICE1) VALUES (2026, 1, 9000)"));
    pedir(*d, "Enero", "2026", "Enero", "2026");
    pulsar(*d, QStringLiteral("PANTALLA"));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(report::lastPreview(), nullptr);
    EXPECT_EQ(filasDeLaEstacion(), 0);
}

TEST_F(SaldosMensualesDialogo, ElPedidoDeCadaVarianteYSuReporteEnPantalla)
{
    copiarRecursosDelPrograma();
    struct Caso {
        bool ajustado;
        bool proforma;
        const char* reporte;
        const char* titulo3;
        QStringList agregadas;
        const char* encabezado;   // the column titles as the page shows them
        const char* captura;
    } casos[] = {
        {false, false, "RP_HV776", "titulo3='Débitos'",
         {"titulo4='Créditos'", "titulo5='Saldo'", "titulo6='Saldos Mensuales'"}, "Mes Año Débitos Créditos Saldo",
         "RP_HV776-first-page"},
        {true, true, "RP_HV766", "titulo3='Antes del Ajuste'",
         {"titulo4='Saldos Ajustados'", "titulo5='Diferencias'", "titulo6='Saldos Mensuales Ajustados'"},
         "Mes Año Antes del Ajuste Saldos Ajustados Diferencias", "RP_HV766-first-page"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.reporte);
        auto d = abrir<Rp_SaldosMensuales>();
        d->gSaldosAjustados = c.ajustado;
        pedir(*d, "Enero", "2025", "Marzo", "2025");
        d->chkIncluirProforma->Value(c.proforma ? ui::vbChecked : ui::vbUnchecked);
        app::gPeriodo = QStringLiteral("1");
        pulsar(*d, QStringLiteral("PANTALLA"));
        EXPECT_EQ(boxes.count(), 0);
        const reports::ReportDialogFrame::PedidoReporte& p = d->ultimoPedido();
        EXPECT_EQ(p.reporte, c.reporte);
        EXPECT_EQ(p.orden, (QStringList{"+{aux_saldosmensuales.cuenta}", "+{aux_saldosmensuales.Anio}",
                                        "+{aux_saldosmensuales.mes}"}));
        EXPECT_EQ(p.seleccion, "TRIMLEFT(TRIMRIGHT({AUX_SALDOSMENSUALES.USUARIO}))='ESTACION1|operador'");
        EXPECT_EQ(p.formulas, (QVariantList{"empresa='Distribuidora del Plata S.A.'",
                                            "tituloparametro='Desde Periodo 01/2025  -  Hasta Periodo 03/2025'",
                                            "titulo1='Mes'", "titulo2='Año'", QString::fromUtf8(c.titulo3)}));
        EXPECT_EQ(p.codigoFinal, 20);
        EXPECT_EQ(d->formulasAgregadas(), c.agregadas);
        EXPECT_EQ(app::gPeriodo, "2");
        EXPECT_GT(filasDeLaEstacion(), 0);

        const QString texto = textoVistaPrevia(QString::fromUtf8(c.reporte), QString::fromUtf8(c.captura));
        EXPECT_FALSE(Renglon(texto, QStringLiteral("Distribuidora del Plata S.A.")).isEmpty()) << texto.toStdString();
        const QString titulo = c.ajustado ? QStringLiteral("Saldos Mensuales Ajustados") : QStringLiteral("Saldos Mensuales");
        EXPECT_EQ(Renglon(texto, titulo), titulo) << texto.toStdString();
        EXPECT_TRUE(Renglon(texto, QStringLiteral("Desde Periodo 01/2025 - Hasta Periodo 03/2025"))
                        .contains(c.proforma ? QStringLiteral("Incluye proformas: Sí") : QStringLiteral("Incluye proformas: No")))
            << texto.toStdString();
        EXPECT_EQ(Renglon(texto, QStringLiteral("Mes ")), QString::fromUtf8(c.encabezado));
        EXPECT_FALSE(Renglon(texto, QStringLiteral("1150101001 Mercaderías de reventa")).isEmpty()) << texto.toStdString();
        EXPECT_FALSE(Renglon(texto, QStringLiteral("Marzo 2025")).isEmpty());
        EXPECT_FALSE(Renglon(texto, QStringLiteral("Total de la cuenta")).isEmpty());
        report::PreviewWindow* w = report::lastPreview();
        ASSERT_NE(w, nullptr);
        cerrarVistasPrevias();
        d->closeForEnd();
    }
}

// The account's total line: the plain report adds up the months' debits and credits and shows
// the balance of the last month; the adjusted one shows the last month's three balances.
TEST_F(SaldosMensualesDialogo, ElTotalDeLaCuentaEsElSaldoDelUltimoMes)
{
    for (bool ajustado : {false, true}) {
        SCOPED_TRACE(ajustado);
        auto d = abrir<Rp_SaldosMensuales>();
        d->gSaldosAjustados = ajustado;
        pedir(*d, "Febrero", "2025", "Marzo", "2025");
        report::gDllPrint().setDestino(2);
        const QString pdf = archivoNuevo(QStringLiteral("saldos-%1.pdf").arg(ajustado));
        report::gDllPrint().AsignarPropiedad(QStringLiteral("PrintFileName"), pdf);
        report::gDllPrint().AsignarPropiedad(QStringLiteral("PrintFileType"), 31);
        d->Aceptar();
        ASSERT_TRUE(QFileInfo::exists(pdf));
        const QList<QVariantList> filas = Filas(QStringLiteral(
            "SELECT [Debe-Haber], Mes, Importe, Saldo, SaldoAjustado, Diferencia FROM AUX_SALDOSMENSUALES "
            "WHERE Usuario = 'ESTACION1|operador' AND Cuenta = '1150101001' ORDER BY Mes, [Debe-Haber]"));
        ASSERT_EQ(filas.size(), 4);
        auto importe = [](const QVariant& v) { return vb::Format(vb::CCur(v), QStringLiteral("#,##0.00")); };
        QStringList esperado{QStringLiteral("Total de la cuenta")};
        if (!ajustado)
            esperado << importe(vb::CCur(filas[0][2]) + vb::CCur(filas[2][2]))
                     << importe(vb::CCur(filas[1][2]) + vb::CCur(filas[3][2])) << importe(filas[3][3]);
        else
            esperado << importe(filas[3][3]) << importe(filas[3][4]) << importe(filas[3][5]);
        const QString texto = testsupport::PdfText(pdf);
        // The first total line belongs to the first account, 1150101001.
        EXPECT_EQ(Renglon(texto, QStringLiteral("Total de la cuenta")), esperado.join(QLatin1Char(' ')))
            << texto.toStdString();
        EXPECT_NE(filas[3][5].toDouble(), ajustado ? 0.0 : 1.0);
        d->closeForEnd();
    }
}

TEST_F(SaldosMensualesDialogo, MensajeEntregaElReporteAlEnvio)
{
    auto d = abrir<Rp_SaldosMensuales>();
    d->gSaldosAjustados = true;
    pedir(*d, "Enero", "2025", "Febrero", "2025");
    pulsar(*d, QStringLiteral("COMPARTIR"));
    ASSERT_EQ(envios.size(), 1u);
    EXPECT_EQ(envios[0].asunto, d->Caption());
    EXPECT_TRUE(envios[0].MostrarAntes);
    EXPECT_TRUE(QFileInfo::exists(envios[0].archAdjunto)) << envios[0].archAdjunto.toStdString();
    EXPECT_EQ(d->ultimoPedido().reporte, "RP_HV766");
}

TEST_F(SaldosMensualesDialogo, ConsultarNoHaceNadaYElMesDesdeSoloSeEligeDeLaLista)
{
    auto d = abrir<Rp_SaldosMensuales>();
    pulsar(*d, QStringLiteral("CONSULTAR"));
    int f5 = ui::vbKeyF5;
    d->Form_KeyDown(f5, 0);
    QApplication::processEvents();
    EXPECT_EQ(boxes.count(), 0);
    d->CmbMeses->SetFocus();
    QApplication::processEvents();
    uitest::typeText(d->CmbMeses, QStringLiteral("xyz"));
    EXPECT_EQ(d->CmbMeses->Text(), "Enero");
    int tecla = 'a';
    d->CmbMeses_KeyPress(tecla);
    EXPECT_EQ(tecla, 0);
    tecla = ui::vbKeyReturn;
    d->CmbMeses_KeyPress(tecla);
    EXPECT_EQ(tecla, ui::vbKeyReturn);
    // The to-month list takes what is typed.
    d->CmbMesesHasta->Text(QStringLiteral("Agosto"));
    EXPECT_EQ(d->CmbMesesHasta->Text(), "Agosto");
}

TEST_F(SaldosMensualesDialogo, LosDosCodigosDelMenuAbrenElDialogoConSuVariante)
{
    app::QuitarRegistroReporte();
    balances::Instalar();
    for (const char* codigo : {"RP_SALDOSMENSUALESA", "RP_SALDOSMENSUALES"}) {
        SCOPED_TRACE(codigo);
        EXPECT_TRUE(app::ReporteRegistrado(QString::fromUtf8(codigo)));
        app::AbrirReporte(QStringLiteral(" %1 ").arg(QString::fromUtf8(codigo)).toLower());
        QApplication::processEvents();
        Rp_SaldosMensuales* d = app::DialogoReporte<Rp_SaldosMensuales>().get();
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(d->IsModal());
        const bool ajustado = QString::fromUtf8(codigo).endsWith(QLatin1Char('A'));
        EXPECT_EQ(d->gSaldosAjustados, ajustado);
        EXPECT_EQ(d->Caption(), ajustado ? "Saldos Mensuales Ajustados" : "Saldos Mensuales");
        d->closeForEnd();
        app::DialogoReporte<Rp_SaldosMensuales>().reset();
    }
}

TEST_F(SaldosMensualesDialogo, CapturaDelDialogo)
{
    copiarRecursosDelPrograma();
    auto d = abrir<Rp_SaldosMensuales>();
    QApplication::processEvents();
    EXPECT_LE(d->BordeDerechoDeLaBarra(), d->ScaleWidth()) << "un botón de la barra queda cortado";
    EXPECT_TRUE(d->grab().save(testsupport::ScreenshotsFolder() + "/Rp_SaldosMensuales.png", "PNG"));
}

} // namespace
