// The trial balance printed on a small ledger added up by hand (BalancesFixture.h): the request
// the dialog loads on its report control (report, parameter texts, formulas, selection) and the
// figures of the printed page, for the plain, proforma-free, cost-centre, business-unit and
// monthly reports, to the window, the printer and the file that goes to the send dialog.
#include "BalancesFixture.h"

#include "reports/balances/Rp_BalanceSS.h"

#include "platform/report/CrystalReport.h"
#include "platform/report/Sinks.h"
#include "CondicionesEsperadas.h"

using balances::Rp_BalanceSS;
using balancestest::Renglon;

namespace {

const QString kEmpresa = QStringLiteral("Empresa = 'Comercial Ejemplo S.R.L.'");
const QString kOrdenadoAnio = QStringLiteral("Ordenado = ' Fecha : 01/01/2025 - 31/12/2025 Cuenta :  -  ()'");
using balancestest::kSinCierre;
const QString& kSinProformas = balancestest::kSinProformasSumas;

// A row of the printed page: the start of its line, and the whole line with blanks squeezed.
struct Fila {
    const char* inicio;
    const char* linea;
};

class ImpresionBalance : public balancestest::LibroChicoBase {
protected:
    // The dialog with the whole exercise in its boxes (as the load puts it).
    void SetUp() override
    {
        LibroChicoBase::SetUp();
        d = abrir<Rp_BalanceSS>();
    }
    void TearDown() override
    {
        d.reset();
        LibroChicoBase::TearDown();
    }

    QString parametro(int i) const { return d->CrystalReport1.indexed(report::CrystalReport::ParameterFields, i).toString(); }
    QString formula(int i) const { return d->CrystalReport1.indexed(report::CrystalReport::Formulas, i).toString(); }
    QString archivo() const { return d->CrystalReport1.property(report::CrystalReport::ReportFileName).toString(); }
    QString seleccion() const { return d->CrystalReport1.property(report::CrystalReport::SelectionFormula).toString(); }
    static QString enCarpeta(const char* reporte)
    {
        return QStringLiteral(REPORTES_SOURCE_DIR "/resources/reports/") + QLatin1String(reporte) + QStringLiteral(".rpt");
    }

    // PANTALLA, and the page text of the preview window it opened.
    QString enPantalla(const QString& nombre, const QString& captura = {})
    {
        pulsar(*d, "PANTALLA");
        EXPECT_EQ(report::openPreviewCount(), 1);
        const QString texto = textoVistaPrevia(nombre, captura);
        cerrarVistasPrevias();
        return texto;
    }

    static void verificarFilas(const QString& texto, std::initializer_list<Fila> filas)
    {
        for (const Fila& f : filas)
            EXPECT_EQ(Renglon(texto, QString::fromUtf8(f.inicio)), QString::fromUtf8(f.linea)) << texto.toStdString();
    }

    std::unique_ptr<Rp_BalanceSS> d;
};

TEST_F(ImpresionBalance, ElEjercicioPorNivelesConDebeIgualAHaber)
{
    const QString texto = enPantalla("balance-anual", "RP_HV743_2_BYSTORE-first-page");
    EXPECT_EQ(archivo(), enCarpeta("RP_HV743_2_BYSTORE"));
    EXPECT_EQ(seleccion(), "");
    EXPECT_EQ(parametro(0), "@FECHAD;01/01/2025;TRUE");
    EXPECT_EQ(parametro(1), "@FECHAH;31/12/2025;TRUE");
    EXPECT_EQ(parametro(2), "@WHERE;;TRUE");
    EXPECT_EQ(parametro(3), "@APERTURA;0;TRUE");
    EXPECT_EQ(formula(0), kEmpresa);
    EXPECT_EQ(formula(1), kOrdenadoAnio);
    EXPECT_EQ(formula(2), "");
    EXPECT_EQ(formula(3), "1");
    EXPECT_EQ(formula(4), "");
    EXPECT_EQ(d->CrystalReport1.indexed(report::CrystalReport::SortFields, 0).toString(), "");
    EXPECT_EQ(d->CrystalReport1.property(124), QVariant(true));
    EXPECT_EQ(d->CrystalReport1.property(126), QVariant(true));
    EXPECT_EQ(d->CrystalReport1.property(115), QVariant(false));
    EXPECT_EQ(d->CrystalReport1.connectOf(), app::gConexionReportes);

    EXPECT_TRUE(texto.contains("Comercial Ejemplo S.R.L.")) << texto.toStdString();
    // What it was asked for, in words, under the title.
    EXPECT_EQ(formula(5), "rangos = 'Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — Cuentas: todas'");
    EXPECT_TRUE(texto.simplified().contains("Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — Cuentas: todas"))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains("Cuenta : - ()"));
    verificarFilas(texto, {
        {"1 ACTIVO", "1 ACTIVO 0,00 12.810,49 1.300,25 11.510,24"},
        {"111 CAJA Y BANCOS", "111 CAJA Y BANCOS 0,00 11.500,00 300,25 11.199,75"},
        {"1110101001 ", "1110101001 Caja central 0,00 11.500,00 300,25 11.199,75"},
        {"1130101 ", "1130101 Clientes 0,00 1.310,49 1.000,00 310,49"},
        {"2110101 ", "2110101 Proveedores 0,00 0,00 450,00 -450,00"},
        {"3110101001 ", "3110101001 Capital suscripto 0,00 0,00 11.060,24 -11.060,24"},
        {"4110101001 ", "4110101001 Ventas 0,00 1.810,49 1.810,49 0,00"},
        {"5 RESULTADOS", "5 RESULTADOS NEGATIVOS 0,00 750,25 750,25 0,00"},
        {"TOTALES", "TOTALES 0,00 15.371,23 15.371,23 0,00"},
    });
    // Customers and suppliers only in their parent account; the summary entry nowhere.
    EXPECT_EQ(Renglon(texto, "1130101001"), "");
    EXPECT_EQ(Renglon(texto, "2110101001"), "");
    EXPECT_FALSE(texto.contains("7.777,77"));
    // Parents before their accounts, chapters in code order, totals last.
    EXPECT_LT(texto.indexOf("ACTIVO CORRIENTE"), texto.indexOf("Caja central"));
    EXPECT_LT(texto.indexOf("Caja central"), texto.indexOf("CRÉDITOS POR VENTAS"));
    EXPECT_LT(texto.indexOf("Gastos varios"), texto.indexOf("TOTALES"));
}

TEST_F(ImpresionBalance, ElSaldoAnteriorEsDelEjercicioHastaElDiaAnteriorAlDesde)
{
    d->Caja("FECHA_DESDE")->Text("01/02/2025");
    d->Caja("FECHA_HASTA")->Text("28/02/2025");
    const QString texto = enPantalla("balance-febrero");
    EXPECT_EQ(parametro(0), "@FECHAD;01/02/2025;TRUE");
    EXPECT_EQ(parametro(1), "@FECHAH;28/02/2025;TRUE");
    EXPECT_EQ(formula(1), "Ordenado = ' Fecha : 01/02/2025 - 28/02/2025 Cuenta :  -  ()'");
    verificarFilas(texto, {
        {"1110101001 ", "1110101001 Caja central 9.699,75 1.000,00 0,00 10.699,75"},
        {"1130101 ", "1130101 Clientes 1.210,50 99,99 1.000,00 310,49"},
        {"2110101 ", "2110101 Proveedores 0,00 0,00 450,00 -450,00"},
        {"3110101001 ", "3110101001 Capital suscripto -10.000,00 0,00 0,00 -10.000,00"},
        {"4110101001 ", "4110101001 Ventas -1.210,50 0,00 99,99 -1.310,49"},
        {"5210101001 ", "5210101001 Gastos varios 300,25 450,00 0,00 750,25"},
        {"TOTALES", "TOTALES 0,00 1.549,99 1.549,99 0,00"},
    });
}

TEST_F(ImpresionBalance, LasOpcionesCambianElTextoDeCondicionYLasSumas)
{
    struct Caso {
        const char* nombre;
        std::function<void(Rp_BalanceSS&)> preparar;
        const char* reporte;
        QString where;
        const char* apertura;
        std::vector<Fila> filas;
        const char* ausente;   // the start of a line the print must not have
    } casos[] = {
        {"apertura",
         [](Rp_BalanceSS& b) { b.chkAperturaClientes->Value(1); },
         "RP_HV743_2_BYSTORE", "", "@APERTURA;1;TRUE",
         {{"1130101001 ", "1130101001 Cliente Alfa S.A. 0,00 1.310,49 1.000,00 310,49"},
          {"2110101001 ", "2110101001 Proveedor Beta S.R.L. 0,00 0,00 450,00 -450,00"},
          {"TOTALES", "TOTALES 0,00 15.371,23 15.371,23 0,00"}},
         nullptr},
        {"sin proformas",
         [](Rp_BalanceSS& b) { b.chkExcProforma->Value(1); },
         "RP_HV743_2_BYSTORE_SPROF", kSinProformas, "@APERTURA;0;TRUE",
         {{"1130101 ", "1130101 Clientes 0,00 1.210,50 1.000,00 210,50"},
          {"TOTALES", "TOTALES 0,00 15.271,24 15.271,24 0,00"}},
         nullptr},
        {"sin cierre",
         [](Rp_BalanceSS& b) { b.chkExcCierre->Value(1); },
         "RP_HV743_2_BYSTORE", kSinCierre, "@APERTURA;0;TRUE",
         {{"4110101001 ", "4110101001 Ventas 0,00 0,00 1.810,49 -1.810,49"},
          {"5210101001 ", "5210101001 Gastos varios 0,00 750,25 0,00 750,25"},
          {"3110101001 ", "3110101001 Capital suscripto 0,00 0,00 10.000,00 -10.000,00"},
          {"TOTALES", "TOTALES 0,00 13.560,74 13.560,74 0,00"}},
         nullptr},
        {"cuentas",
         [](Rp_BalanceSS& b) {
             b.Caja("CUENTA_DESDE")->Text("1");
             b.Caja("CUENTA_HASTA")->Text("1999999999");
         },
         "RP_HV743_2_BYSTORE", " AND ( CODIGO>='1'  AND CODIGO<='1999999999' )", "@APERTURA;0;TRUE",
         {{"1 ACTIVO", "1 ACTIVO 0,00 12.810,49 1.300,25 11.510,24"},
          {"TOTALES", "TOTALES 0,00 12.810,49 1.300,25 11.510,24"}},
         "2 PASIVO"},
        {"hasta una cuenta",
         [](Rp_BalanceSS& b) {
             b.Caja("CUENTA_DESDE")->Text("");
             b.Caja("CUENTA_HASTA")->Text("1110101001");
         },
         "RP_HV743_2_BYSTORE", " AND ( CODIGO<='1110101001' )", "@APERTURA;0;TRUE",
         {{"TOTALES", "TOTALES 0,00 11.500,00 300,25 11.199,75"}},
         "113 "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        d.reset();
        app::gRangos.clear();
        d = abrir<Rp_BalanceSS>();
        c.preparar(*d);
        const QString texto = enPantalla(QStringLiteral("balance-opcion"));
        EXPECT_EQ(archivo(), enCarpeta(c.reporte));
        EXPECT_EQ(parametro(2), "@WHERE;" + c.where + ";TRUE");
        EXPECT_EQ(parametro(3), c.apertura);
        EXPECT_EQ(seleccion(), "");
        for (const Fila& f : c.filas)
            EXPECT_EQ(Renglon(texto, QString::fromUtf8(f.inicio)), QString::fromUtf8(f.linea)) << texto.toStdString();
        if (c.ausente) {
            EXPECT_EQ(Renglon(texto, c.ausente), "");
        }
    }
}

TEST_F(ImpresionBalance, UnaComillaTecleadaEnLaCuentaQuedaDentroDeSuValor)
{
    d->Caja("CUENTA_DESDE")->Text("9' OR CODIGO>='0");
    d->Caja("CUENTA_HASTA")->Text("9999999999");
    const QString texto = enPantalla("balance-comilla");
    EXPECT_EQ(parametro(2), "@WHERE; AND ( CODIGO>='9'' OR CODIGO>=''0'  AND CODIGO<='9999999999' );TRUE");
    // No account comes after the typed text: the quote did not open a condition of its own.
    EXPECT_TRUE(texto.contains("No hay movimientos para listar")) << texto.toStdString();
    EXPECT_EQ(Renglon(texto, "TOTALES"), "");
}

TEST_F(ImpresionBalance, PorCentroDeCostoConUnCentroDesmarcado)
{
    d->ChkCCosto->Value(1);
    ASSERT_EQ(d->lstCcosto->ListCount(), 2);
    d->lstCcosto->Selected(0, false);
    const QString texto = enPantalla("balance-ccosto", "rp_hv743_2cc-first-page");
    EXPECT_EQ(archivo(), enCarpeta("rp_hv743_2cc"));
    EXPECT_EQ(parametro(2), "@WHERE; AND ( MV_ASIENTOSCCOSTO.CCOSTO='   2' ) ;TRUE");
    EXPECT_EQ(parametro(3), "");   // no @APERTURA for the cost centres
    EXPECT_EQ(d->CrystalReport1.property(115), QVariant(false));
    EXPECT_TRUE(texto.simplified().contains("Centro de costo 2 - Ventas")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Administración"));
    verificarFilas(texto, {
        {"5 RESULTADOS", "5 RESULTADOS NEGATIVOS 0,00 550,00 0,00 550,00"},
        {"5210101001 ", "5210101001 Gastos varios 0,00 550,00 0,00 550,00"},
        {"TOTAL DEL CENTRO", "TOTAL DEL CENTRO DE COSTO 0,00 550,00 0,00 550,00"},
    });
    EXPECT_EQ(Renglon(texto, "1 ACTIVO"), "");

    // Every centre ticked: no condition, one page each.
    d->lstCcosto->Selected(0, true);
    const QString todos = enPantalla("balance-ccosto-todos");
    EXPECT_EQ(parametro(2), "@WHERE;;TRUE");
    const QString plano = todos.simplified();
    EXPECT_LT(plano.indexOf("Centro de costo 1 - Administración"),
              plano.indexOf("TOTAL DEL CENTRO DE COSTO 0,00 200,25 0,00 200,25"));
    EXPECT_LT(plano.indexOf("TOTAL DEL CENTRO DE COSTO 0,00 200,25 0,00 200,25"),
              plano.indexOf("Centro de costo 2 - Ventas"));
    EXPECT_GE(plano.indexOf("Centro de costo 1 - Administración"), 0) << todos.toStdString();
}

TEST_F(ImpresionBalance, PorUnidadDeNegocioConLaFormulaDeLaVista)
{
    d->ChkUnidades->Value(1);
    ASSERT_EQ(d->lstUnidadNegocio->ListCount(), 2);
    d->lstUnidadNegocio->Selected(0, false);
    const QString texto = enPantalla("balance-unidad", "rp_hv743_2Unidad-first-page");
    EXPECT_EQ(archivo(), enCarpeta("rp_hv743_2Unidad"));
    EXPECT_EQ(seleccion(), " ({VE_SALDOSCTAFH.fecha}  >=Date(2025,1,1) AND {VE_SALDOSCTAFH.fecha}  <=Date(2025,12,31))"
                           "  AND (  {VE_SALDOSCTAFH.UnidadNegocio}  = '   2')");
    EXPECT_EQ(parametro(0), "");   // the view reports take no parameters
    EXPECT_EQ(d->CrystalReport1.property(115), QVariant(true));
    EXPECT_TRUE(texto.simplified().contains("Unidad de negocio 2 - Sucursal Norte")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Casa Central"));
    verificarFilas(texto, {
        {"1110101001 Caja", "1110101001 Caja central"},
        {"05/03/2025", "05/03/2025 500,00 0,00 500,00"},
        {"Total de la unidad", "Total de la unidad de negocio 500,00 500,00 0,00"},
        {"Total general", "Total general 500,00 500,00 0,00"},
    });

    // None ticked covers every unit; an account range joins the formula.
    d->lstUnidadNegocio->Selected(1, false);
    d->Caja("CUENTA_DESDE")->Text("4");
    d->Caja("CUENTA_HASTA")->Text("4999999999");
    const QString todas = enPantalla("balance-unidades");
    EXPECT_EQ(seleccion(), "{VE_SALDOSCTAFH.codigo} >= '4'  AND {VE_SALDOSCTAFH.codigo} <= '4999999999'  and "
                           " ({VE_SALDOSCTAFH.fecha}  >=Date(2025,1,1) AND {VE_SALDOSCTAFH.fecha}  <=Date(2025,12,31))"
                           "  AND (  {VE_SALDOSCTAFH.UnidadNegocio}  = '   1' OR  {VE_SALDOSCTAFH.UnidadNegocio}  = '   2')");
    EXPECT_TRUE(d->lstUnidadNegocio->Selected(0));
    EXPECT_TRUE(d->lstUnidadNegocio->Selected(1));
    EXPECT_TRUE(todas.simplified().contains("Unidad de negocio 1 - Casa Central")) << todas.toStdString();
    verificarFilas(todas, {{"Total general", "Total general 1.810,49 1.810,49 0,00"}});
}

TEST_F(ImpresionBalance, MensualConLosTotalesDeCadaMes)
{
    d->ChkMensual->Value(1);
    const QString texto = enPantalla("balance-mensual", "rp_hv743a-first-page");
    EXPECT_EQ(archivo(), enCarpeta("rp_hv743a"));
    EXPECT_EQ(seleccion(), "{ve_saldosctafh.fecha} >= Date(2025,1,1)  AND {ve_saldosctafh.fecha} <= Date(2025,12,31) ");
    EXPECT_EQ(d->CrystalReport1.property(115), QVariant(true));
    EXPECT_EQ(formula(0), kEmpresa);
    const int caja = texto.indexOf("1110101001 Caja central");
    ASSERT_GE(caja, 0) << texto.toStdString();
    const QString deCaja = texto.mid(caja, texto.indexOf("1130101001") - caja);
    verificarFilas(deCaja, {
        {"Total del mes 2025-01", "Total del mes 2025-01 10.000,00 300,25 9.699,75"},
        {"Total del mes 2025-02", "Total del mes 2025-02 1.000,00 0,00 1.000,00"},
        {"Total del mes 2025-03", "Total del mes 2025-03 500,00 0,00 500,00"},
        {"Total de la cuenta", "Total de la cuenta 11.500,00 300,25 11.199,75"},
    });
    verificarFilas(texto, {{"Total general", "Total general 15.371,23 15.371,23 0,00"}});
    EXPECT_FALSE(texto.contains("7.777,77"));
}

// Each of the trial balance's reports says on every page, under the company and its title, what
// it was asked for, in words; a picture of each is left for a person to look at.
TEST_F(ImpresionBalance, CadaReporteDiceEnCadaPaginaLoQueSePidio)
{
    struct Caso {
        const char* reporte;
        std::function<void(Rp_BalanceSS&)> preparar;
        const char* titulo;
        const char* rangos;
    };
    const Caso casos[] = {
        {"RP_HV743_2_BYSTORE",
         [](Rp_BalanceSS& b) {
             b.Caja("CUENTA_DESDE")->Text("1");
             b.Caja("CUENTA_HASTA")->Text("3999999999");
         },
         "Balance de Sumas y Saldos", "Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — Cuentas: 1 a 3999999999"},
        {"RP_HV743_2_BYSTORE_SPROF",
         [](Rp_BalanceSS& b) {
             b.chkExcProforma->Value(1);
             b.chkExcCierre->Value(1);
         },
         "Balance de Sumas y Saldos",
         "Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — Cuentas: todas — Excluye proformas — Excluye asientos de cierre"},
        {"rp_hv743_2cc",
         [](Rp_BalanceSS& b) {
             b.ChkCCosto->Value(1);
             b.lstCcosto->Selected(0, false);
         },
         "Balance de Sumas y Saldos",
         "Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — Cuentas: todas — Centros de costo: (2) Ventas"},
        {"rp_hv743_2Unidad",
         [](Rp_BalanceSS& b) {
             b.ChkUnidades->Value(1);
             b.Caja("CUENTA_HASTA")->Text("4999999999");
         },
         "Balance de Sumas y Saldos por Unidad de Negocio",
         "Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — Cuentas: hasta 4999999999 — Unidades de negocio: todas"},
        {"rp_hv743a", [](Rp_BalanceSS& b) { b.ChkMensual->Value(1); }, "Balance de Sumas y Saldos Mensual",
         "Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — Cuentas: todas"},
        {"rp_hv743A_SPROF",
         [](Rp_BalanceSS& b) {
             b.ChkMensual->Value(1);
             b.chkExcProforma->Value(1);
         },
         "Balance de Sumas y Saldos sin Proformas",
         "Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — Cuentas: todas — Excluye proformas"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.reporte);
        d.reset();
        d = abrir<Rp_BalanceSS>();
        c.preparar(*d);
        enPantalla(QString::fromLatin1(c.reporte) + "-rangos");
        EXPECT_EQ(archivo(), enCarpeta(c.reporte));
        reportstest::VerificarCadaPagina(ultimoPdf, {"Comercial Ejemplo S.R.L.", QString::fromUtf8(c.titulo),
                                                     QString::fromUtf8(c.rangos)});
        EXPECT_TRUE(testsupport::PdfPagePng(ultimoPdf, 1,
                                            testsupport::ScreenshotsFolder() + QLatin1Char('/')
                                                + QString::fromLatin1(c.reporte) + "-rangos"));
    }
}

TEST_F(ImpresionBalance, QuienNoVeProformasRecibeLosReportesSinEllas)
{
    // The permission is the database login's row (the login "sa" here).
    Ejecutar("INSERT INTO TA_USUARIOS (NOMBRE, VerProforma) VALUES ('sa', 0)");
    const QString plano = enPantalla("balance-sin-permiso");
    EXPECT_EQ(d->chkExcProforma->Value(), 1);
    EXPECT_EQ(archivo(), enCarpeta("RP_HV743_2_BYSTORE_SPROF"));
    EXPECT_EQ(parametro(2), "@WHERE;" + kSinProformas + ";TRUE");
    verificarFilas(plano, {{"TOTALES", "TOTALES 0,00 15.271,24 15.271,24 0,00"}});

    d->ChkMensual->Value(1);   // clears the exclusion, which the print sets again
    const QString mensual = enPantalla("balance-mensual-sin-permiso");
    EXPECT_EQ(d->chkExcProforma->Value(), 1);
    EXPECT_EQ(archivo(), enCarpeta("rp_hv743A_SPROF"));
    verificarFilas(mensual, {{"Total general", "Total general 15.271,24 15.271,24 0,00"}});
    EXPECT_EQ(Renglon(mensual, "28/02/2025"), "") << mensual.toStdString();   // the proforma's day
}

TEST_F(ImpresionBalance, AImpresoraConLasPaginasYCopiasDelDialogo)
{
    const QString pdf = archivoNuevo("balance-impreso.pdf");
    report::gDllPrint().setPrinterOutputFile(pdf);
    pulsar(*d, "IMPRESORA");
    report::gDllPrint().setPrinterOutputFile(QString());
    EXPECT_EQ(report::openPreviewCount(), 0);
    verificarFilas(testsupport::PdfText(pdf), {{"TOTALES", "TOTALES 0,00 15.371,23 15.371,23 0,00"}});
    EXPECT_EQ(d->CrystalReport1.property(report::CrystalReport::CopiesToPrinter).toInt(), 1);
}

TEST_F(ImpresionBalance, MensajeEntregaElArchivoAlEnvioConElTituloDelDialogo)
{
    QString exportado;
    alEnviar = [&](const reports::EnvioReporte& e) {
        ASSERT_TRUE(QFileInfo::exists(e.archAdjunto));
        exportado = archivoNuevo("balance-enviado.pdf");
        report::exportSavedReport(e.archAdjunto, exportado, 31);
    };
    pulsar(*d, "COMPARTIR");
    ASSERT_EQ(envios.size(), 1u);
    EXPECT_EQ(envios[0].archAdjunto, app::gArchivoAdjunto);
    EXPECT_TRUE(envios[0].archAdjunto.endsWith(".RPT"));
    EXPECT_EQ(envios[0].asunto, "Balance de Sumas y Saldos");
    EXPECT_TRUE(envios[0].MostrarAntes);
    EXPECT_EQ(report::openPreviewCount(), 0);
    verificarFilas(testsupport::PdfText(exportado), {{"TOTALES", "TOTALES 0,00 15.371,23 15.371,23 0,00"}});
    EXPECT_FALSE(d->ocupado());
}

TEST_F(ImpresionBalance, ElPedidoEnteroLlegaAlControlEnOrdenYSeEnviaAntesDeCerrarElTrabajo)
{
    using namespace balancestest::control;
    Grabador grabador;
    d->impresion().usarControl(&grabador);
    size_t alEnviarHabia = 0;
    alEnviar = [&](const reports::EnvioReporte&) { alEnviarHabia = grabador.llamadas.size(); };
    d->chkAperturaClientes->Value(1);
    pulsar(*d, "COMPARTIR");
    const std::vector<Llamada> esperadas =
        std::vector<Llamada>{I(Crystal::ParameterFields, 0, Str("@FECHAD;01/01/2025;TRUE")),
                             I(Crystal::ParameterFields, 1, Str("@FECHAH;31/12/2025;TRUE")),
                             I(Crystal::ParameterFields, 2, Str("@WHERE;;TRUE")),
                             I(Crystal::ParameterFields, 3, Str("@APERTURA;1;TRUE")),
                             I(Crystal::Formulas, 5,
                               Str("rangos = 'Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — Cuentas: todas — "
                                   "Clientes y proveedores cuenta por cuenta'")),
                             P(Crystal::PrintSetting124, QVariant(true)),
                             P(Crystal::PrintSetting126, QVariant(true)),
                             P(Crystal::PrintSetting115, QVariant(false)),
                             P(Crystal::Connect, QVariant(app::gConexionReportes)),
                             P(Crystal::LogOnServer, QVariant(base.name)),
                             P(Crystal::LogOnUser, Str("sa")),
                             P(Crystal::LogOnPassword, Str("Clave#9")),
                             P(Crystal::ReportFileName, QVariant(enCarpeta("RP_HV743_2_BYSTORE"))),
                             P(Crystal::SelectionFormula, Str("")),
                             I(Crystal::Formulas, 0, QVariant(kEmpresa)),
                             I(Crystal::Formulas, 1, QVariant(kOrdenadoAnio)),
                             I(Crystal::Formulas, 2, Str("")),
                             I(Crystal::Formulas, 3, Str("1")),
                             I(Crystal::Formulas, 4, Str("")),
                             I(Crystal::SortFields, 0, Str("")),
                             P(Crystal::SubreportToChange, Str("")),
                             P(Crystal::Destination, Lng(2))}
        + Limpieza() + std::vector<Llamada>{M(Crystal::Reset112)};
    EXPECT_EQ(grabador.llamadas, esperadas);
    ASSERT_EQ(envios.size(), 1u);
    // The send dialog came after the run and before the end of the job.
    EXPECT_EQ(alEnviarHabia, esperadas.size() - 1);
}

TEST_F(ImpresionBalance, UnReporteQueFallaSeInformaYNoSeEnvia)
{
    // No report files in the report folder: the control's error reaches the operator.
    report::gDllPrint().pPathSistema = archivoNuevo("sin-reportes");
    QDir().mkpath(report::gDllPrint().pPathSistema);
    boxes.answer(ui::vbAbort);
    pulsar(*d, "COMPARTIR");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("Ha ocurrido el siguiente error: 20504 ")) << boxes.last().text.toStdString();
    EXPECT_TRUE(envios.empty());
    EXPECT_FALSE(d->ocupado());
}

} // namespace
