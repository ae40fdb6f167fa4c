// The balance sheet printed on the small ledger of BalancesFixture.h, added up by hand: the request
// the dialog loads on its report control (formula slots, parameter texts) and the figures of the
// printed page by level, in both modes, with the options, in another currency through the
// station's work table, to the window, the printer and the file that goes to the send dialog.
#include "BalancesFixture.h"

#include "reports/balances/Rp_Balances.h"

#include "accounting/auxtables/clsStufLibContable.h"
#include "platform/report/CrystalReport.h"
#include "platform/report/Sinks.h"
#include "platform/vb/Currency.h"
#include "platform/vb/VbStrings.h"
#include "CondicionesEsperadas.h"

using balances::Rp_Balances;
using balancestest::Renglon;

namespace {

using balancestest::kSinCierre;
using balancestest::kSinClientes;
const QString& kSinProformas = balancestest::kSinProformasGeneral;
const QString kEmpresa = QStringLiteral("empresa = 'Comercial Ejemplo S.R.L.'");

// Voucher types (one whose description has a parenthesis of its own) and, for the prints in
// another currency, two currencies with a rate of 100 pesos per dollar on every day of the
// ledger but 20/01, and on 15/01 a lower rate first and the one that counts later.
const char* const kComprobantes = R"SQL(
INSERT INTO TA_COMPROBANTES (CODIGO, DESCRIPCION, SISTEMA) VALUES
 ('AS', 'Asiento manual', '1'), ('FC', 'Factura (venta)', '2'), ('FCC', 'Factura de compra', '3'),
 ('FP', 'Factura proforma', '4'), ('CB', 'Cobranza', '5');
)SQL";
const char* const kMonedas = R"SQL(
UPDATE TA_CONFIGURACION SET VALOR = 'SI' WHERE CLAVE = 'USAMULTILESMONEDAS';
INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('   1', 'Pesos'), ('   2', 'Dólares');
INSERT INTO TA_COTIZACION (ID, FECHA_HORA, MONEDA1, MONEDA2) VALUES
 (1, '2025-01-02 10:30:00', 1, 100), (2, '2025-01-15 10:00:00', 1, 90), (3, '2025-01-15 16:00:00', 1, 100),
 (4, '2025-02-10 10:30:00', 1, 100), (5, '2025-02-15 10:30:00', 1, 100), (6, '2025-02-28 10:30:00', 1, 100),
 (7, '2025-03-05 10:30:00', 1, 100), (8, '2025-12-31 10:30:00', 1, 100);
)SQL";

struct Fila {
    const char* inicio;
    const char* linea;
};

class ImpresionBalanceGeneral : public balancestest::LibroChicoBase {
protected:
    QString filas() const override { return balancestest::LibroChico() + QString::fromUtf8(kComprobantes); }

    void SetUp() override
    {
        LibroChicoBase::SetUp();
        app::gPeriodo = QStringLiteral("1");
        d = abrir<Rp_Balances>();
    }
    void TearDown() override
    {
        d.reset();
        app::gPeriodo.clear();
        LibroChicoBase::TearDown();
    }

    QString parametro(int i) const { return d->CrystalReport1.indexed(report::CrystalReport::ParameterFields, i).toString(); }
    QString formula(int i) const { return d->CrystalReport1.indexed(report::CrystalReport::Formulas, i).toString(); }

    QString enPantalla(const QString& nombre, const QString& captura = {})
    {
        pulsar(*d, "PANTALLA");
        EXPECT_EQ(report::openPreviewCount(), 1);
        const QString texto = textoVistaPrevia(nombre, captura);
        cerrarVistasPrevias();
        return texto;
    }

    static void verificarFilas(const QString& texto, const std::vector<Fila>& filas)
    {
        for (const Fila& f : filas)
            EXPECT_EQ(Renglon(texto, QString::fromUtf8(f.inicio)), QString::fromUtf8(f.linea)) << texto.toStdString();
    }

public:
    // The item of List1 of an account, or of LstCpte of a voucher type.
    int item(ui::ListBox* lista, const QString& inicio) const
    {
        for (int i = 0; i < lista->ListCount(); ++i)
            if (vb::Trim(lista->List(i).left(15)) == inicio || lista->List(i).endsWith("(" + inicio + ")"))
                return i;
        ADD_FAILURE() << "no item " << inicio.toStdString();
        return 0;
    }

protected:
    std::unique_ptr<Rp_Balances> d;
};

TEST_F(ImpresionBalanceGeneral, ResumidoAlNivelCuatroConSusTotales)
{
    const QString texto = enPantalla("balance-general-nivel4", "RP_HV746_2_BYSTORE-first-page");
    EXPECT_EQ(d->CrystalReport1.property(report::CrystalReport::ReportFileName).toString(),
              QStringLiteral(REPORTES_SOURCE_DIR "/resources/reports/RP_HV746_2_BYSTORE.rpt"));
    EXPECT_EQ(d->CrystalReport1.property(report::CrystalReport::SelectionFormula).toString(), "");
    EXPECT_EQ(parametro(0), "@FECHAD;01/01/2025;TRUE");
    EXPECT_EQ(parametro(1), "@FECHAH;31/12/2025;TRUE");
    EXPECT_EQ(parametro(2), "@TDIGITOS;5;TRUE");
    EXPECT_EQ(parametro(3), "@WHERE;" + kSinClientes + ";TRUE");
    EXPECT_EQ(parametro(4), "@USUARIO;;TRUE");
    EXPECT_EQ(parametro(5), "@APERTURA;0;TRUE");
    const char* const formulas[] = {"empresa = 'Comercial Ejemplo S.R.L.'",
                                    "NCapitulo = 1",
                                    "NSubCapitulo = 2",
                                    "NRubro = 3",
                                    "NSubRubro = 5",
                                    "nCuenta = 7",
                                    "NUser = 10",
                                    "PARAMETROS = 'RESUMIDO DESDE 01/01/2025 HASTA 31/12/2025   '",
                                    "rangos = 'Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — "
                                    "Cuentas: todas — Resumido al nivel 4 — Moneda: PESOS — Comprobantes: todos'"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(formula(i), formulas[i]) << i;
    EXPECT_EQ(d->CrystalReport1.property(124), QVariant(true));
    verificarFilas(texto, {
        {"Ejercicio: 1", "Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — Cuentas: todas — Resumido al nivel 4 — "
                         "Moneda: PESOS — Comprobantes: todos"},
        {"1 ACTIVO", "1 ACTIVO 12.810,49 1.300,25 11.510,24"},
        {"11 ", "11 ACTIVO CORRIENTE 12.810,49 1.300,25 11.510,24"},
        {"111 ", "111 CAJA Y BANCOS 11.500,00 300,25 11.199,75"},
        {"11101 ", "11101 Caja 11.500,00 300,25 11.199,75"},
        {"11301 ", "11301 Deudores por ventas 1.310,49 1.000,00 310,49"},
        {"2 PASIVO", "2 PASIVO 0,00 450,00 -450,00"},
        {"31101 ", "31101 Capital 0,00 11.060,24 -11.060,24"},
        {"4 ", "4 RESULTADOS POSITIVOS 1.810,49 1.810,49 0,00"},
        {"5 ", "5 RESULTADOS NEGATIVOS 750,25 750,25 0,00"},
        {"Totales", "Totales 15.371,23 15.371,23 0,00"},
    });
    // Level 4 is the last one listed; the summary entry is nowhere.
    EXPECT_EQ(Renglon(texto, "1110101"), "");
    EXPECT_FALSE(texto.contains("7.777,77"));
    EXPECT_LT(texto.indexOf("ACTIVO CORRIENTE"), texto.indexOf("CRÉDITOS POR VENTAS"));
    EXPECT_LT(texto.indexOf("Gastos generales"), texto.indexOf("Totales"));
}

TEST_F(ImpresionBalanceGeneral, SelectivoConLasCuentasMarcadasEnTodosLosNiveles)
{
    d->optTipo[1]->Value(true);
    d->chkAperturaClientes->Value(ui::vbChecked);
    d->List1->Selected(item(d->List1, "1130101"), true);   // a heading: its account too
    d->List1->Selected(item(d->List1, "5"), true);
    const QString texto = enPantalla("balance-general-selectivo", "RP_HV746_2_BYSTORE-selectivo");
    EXPECT_EQ(parametro(2), "@TDIGITOS;10;TRUE");
    EXPECT_EQ(parametro(3), "@WHERE; AND  (CODIGO = '1130101'  OR CODIGO = '1130101001'  OR CODIGO = '5'  OR CODIGO = "
                            "'52'  OR CODIGO = '521'  OR CODIGO = '52101'  OR CODIGO = '5210101'  OR CODIGO = "
                            "'5210101001' );TRUE");
    EXPECT_EQ(parametro(5), "@APERTURA;1;TRUE");
    EXPECT_EQ(formula(7), "PARAMETROS = 'SELECTIVO DESDE 01/01/2025 HASTA 31/12/2025   '");
    EXPECT_EQ(formula(8), "rangos = 'Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — Selectivo: 8 cuentas elegidas, todos los niveles — Moneda: PESOS — "
                          "Comprobantes: todos — Clientes y proveedores cuenta por cuenta'");
    verificarFilas(texto, {
        {"1 ACTIVO", "1 ACTIVO 1.310,49 1.000,00 310,49"},
        {"1130101 ", "1130101 Clientes 1.310,49 1.000,00 310,49"},
        {"1130101001 ", "1130101001 Cliente Alfa S.A. 1.310,49 1.000,00 310,49"},
        {"5210101001 ", "5210101001 Gastos varios 750,25 750,25 0,00"},
        {"Totales", "Totales 2.060,74 1.750,25 310,49"},
    });
    EXPECT_EQ(Renglon(texto, "111 "), "");
    EXPECT_EQ(Renglon(texto, "2 PASIVO"), "");

    // No account checked: no account condition, and the level of CmbNivel.
    d->CmdDeseleccionarTodo_Click();
    d->CmbNivel->Text("2");
    const QString todas = enPantalla("balance-general-selectivo-vacio");
    EXPECT_EQ(parametro(2), "@TDIGITOS;2;TRUE");
    EXPECT_EQ(parametro(3), "@WHERE;;TRUE");
    verificarFilas(todas, {{"11 ", "11 ACTIVO CORRIENTE 12.810,49 1.300,25 11.510,24"},
                           {"Totales", "Totales 15.371,23 15.371,23 0,00"}});
    EXPECT_EQ(Renglon(todas, "111 "), "");
}

TEST_F(ImpresionBalanceGeneral, LasOpcionesCambianElTextoDeCondicionYLasSumas)
{
    struct Caso {
        const char* nombre;
        std::function<void(ImpresionBalanceGeneral&, Rp_Balances&)> preparar;
        QString tdigitos;
        QString where;
        std::vector<Fila> filas;
        const char* ausente;
        const char* opciones;
    } casos[] = {
        {"sin cierre", [](ImpresionBalanceGeneral&, Rp_Balances& b) { b.chkExcCierre->Value(1); }, "5",
         kSinClientes + kSinCierre,
         {{"4 ", "4 RESULTADOS POSITIVOS 0,00 1.810,49 -1.810,49"}, {"Totales", "Totales 13.560,74 13.560,74 0,00"}},
         nullptr, "Comprobantes: todos — Excluye asientos de cierre'"},
        {"sin proformas", [](ImpresionBalanceGeneral&, Rp_Balances& b) { b.chkExcProforma->Value(1); }, "5",
         kSinProformas + kSinClientes,
         {{"11301 ", "11301 Deudores por ventas 1.210,50 1.000,00 210,50"},
          {"Totales", "Totales 15.271,24 15.271,24 0,00"}},
         nullptr, "Comprobantes: todos — Excluye proformas'"},
        {"comprobantes",
         [](ImpresionBalanceGeneral& t, Rp_Balances& b) {
             b.LstCpte->Selected(t.item(b.LstCpte, "FC"), true);
             b.LstCpte->Selected(t.item(b.LstCpte, "FCC"), true);
         },
         "5", " AND  ( TC='FC'  OR TC='FCC' )" + kSinClientes,
         {{"1 ACTIVO", "1 ACTIVO 1.710,50 0,00 1.710,50"}, {"Totales", "Totales 2.160,50 2.160,50 0,00"}}, "3 ",
         "Comprobantes: FC, FCC'"},
        {"cuentas",
         [](ImpresionBalanceGeneral&, Rp_Balances& b) {
             b.Caja("cuenta_desde")->Text("1");
             b.Caja("cuenta_hasta")->Text("1999999999");
         },
         "10", " AND  CODIGO>='1'  AND CODIGO<='1999999999' " + kSinClientes,
         {{"1130101 ", "1130101 Clientes 1.310,49 1.000,00 310,49"},
          {"1110101001 ", "1110101001 Caja central 11.500,00 300,25 11.199,75"},
          {"Totales", "Totales 12.810,49 1.300,25 11.510,24"}},
         "1130101001", nullptr},
        {"hasta una cuenta al nivel 2",
         [](ImpresionBalanceGeneral&, Rp_Balances& b) {
             b.Caja("cuenta_hasta")->Text("1110101001");
             b.CmbNivel->Text("2");
         },
         "10", " AND  CODIGO<='1110101001' " + kSinClientes, {{"Totales", "Totales 11.500,00 300,25 11.199,75"}},
         "113 ", nullptr},
        {"un nivel que no es uno de los seis", [](ImpresionBalanceGeneral&, Rp_Balances& b) { b.CmbNivel->Text("7"); },
         "0", kSinClientes, {{"No hay movimientos", "No hay movimientos para listar"}}, "Totales", nullptr},
        {"un nivel con un blanco delante", [](ImpresionBalanceGeneral&, Rp_Balances& b) { b.CmbNivel->Text(" 4"); },
         "0", kSinClientes, {{"No hay movimientos", "No hay movimientos para listar"}}, "1 ACTIVO", nullptr},
        {"una comilla tecleada en la cuenta",
         [](ImpresionBalanceGeneral&, Rp_Balances& b) {
             b.Caja("cuenta_desde")->Text("9' OR CODIGO>='0");
             b.Caja("cuenta_hasta")->Text("9999999999");
         },
         "10", " AND  CODIGO>='9'' OR CODIGO>=''0'  AND CODIGO<='9999999999' " + kSinClientes,
         {{"No hay movimientos", "No hay movimientos para listar"}}, "Totales", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        d.reset();
        d = abrir<Rp_Balances>();
        c.preparar(*this, *d);
        const QString texto = enPantalla(QStringLiteral("balance-general-opcion"));
        EXPECT_EQ(parametro(2), "@TDIGITOS;" + c.tdigitos + ";TRUE");
        EXPECT_EQ(parametro(3), "@WHERE;" + c.where + ";TRUE");
        verificarFilas(texto, c.filas);
        if (c.ausente) {
            EXPECT_EQ(Renglon(texto, c.ausente), "") << texto.toStdString();
        }
        if (c.opciones) {
            EXPECT_TRUE(formula(8).endsWith(QString::fromUtf8(c.opciones))) << formula(8).toStdString();
        }
    }
}

TEST_F(ImpresionBalanceGeneral, QuienNoVeProformasRecibeElBalanceSinEllas)
{
    // The permission is the database login's row (the login "sa" here).
    Ejecutar("INSERT INTO TA_USUARIOS (NOMBRE, VerProforma) VALUES ('sa', 0)");
    const QString texto = enPantalla("balance-general-sin-permiso");
    EXPECT_EQ(d->chkExcProforma->Value(), 1);
    EXPECT_EQ(parametro(3), "@WHERE;" + kSinProformas + kSinClientes + ";TRUE");
    verificarFilas(texto, {{"Totales", "Totales 15.271,24 15.271,24 0,00"}});
}

TEST_F(ImpresionBalanceGeneral, ElPedidoLlegaAlControlEnOrdenYMensajeLoEnvia)
{
    using namespace balancestest::control;
    Grabador grabador;
    d->impresion().usarControl(&grabador);
    size_t alEnviarHabia = 0;
    alEnviar = [&](const reports::EnvioReporte&) { alEnviarHabia = grabador.llamadas.size(); };
    pulsar(*d, "COMPARTIR");
    const QString parametros = "PARAMETROS = 'RESUMIDO DESDE 01/01/2025 HASTA 31/12/2025   '";
    const std::vector<Llamada> esperadas =
        std::vector<Llamada>{
            I(Crystal::Formulas, 5, Str("nCuenta = 7")),
            I(Crystal::Formulas, 6, Str("NUser = 10")),
            I(Crystal::Formulas, 7, QVariant(parametros)),
            I(Crystal::ParameterFields, 0, Str("@FECHAD;01/01/2025;TRUE")),
            I(Crystal::ParameterFields, 1, Str("@FECHAH;31/12/2025;TRUE")),
            I(Crystal::ParameterFields, 2, Str("@TDIGITOS;5;TRUE")),
            I(Crystal::ParameterFields, 3, QVariant("@WHERE;" + kSinClientes + ";TRUE")),
            I(Crystal::ParameterFields, 4, Str("@USUARIO;;TRUE")),
            I(Crystal::ParameterFields, 5, Str("@APERTURA;0;TRUE")),
            I(Crystal::Formulas, 8,
              Str("rangos = 'Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — Cuentas: todas — Resumido al nivel 4 — "
                  "Moneda: PESOS — "
                  "Comprobantes: todos'")),
            P(Crystal::PrintSetting124, QVariant(true)),
            P(Crystal::Connect, QVariant(app::gConexionReportes)),
            P(Crystal::LogOnServer, QVariant(base.name)),
            P(Crystal::LogOnUser, Str("sa")),
            P(Crystal::LogOnPassword, Str("Clave#9")),
            P(Crystal::ReportFileName,
              QVariant(QStringLiteral(REPORTES_SOURCE_DIR "/resources/reports/RP_HV746_2_BYSTORE.rpt"))),
            P(Crystal::SelectionFormula, Str("")),
            I(Crystal::Formulas, 0, QVariant(kEmpresa)),
            I(Crystal::Formulas, 1, Str("NCapitulo = 1")),
            I(Crystal::Formulas, 2, Str("NSubCapitulo = 2")),
            I(Crystal::Formulas, 3, Str("NRubro = 3")),
            I(Crystal::Formulas, 4, Str("NSubRubro = 5")),
            I(Crystal::SortFields, 0, Str("")),
            P(Crystal::SubreportToChange, Str("")),
            P(Crystal::Destination, Lng(2))}
        + Limpieza() + std::vector<Llamada>{M(Crystal::Reset112)};
    EXPECT_EQ(grabador.llamadas, esperadas);
    ASSERT_EQ(envios.size(), 1u);
    EXPECT_EQ(envios[0].asunto, "Balance General de Saldos");
    EXPECT_TRUE(envios[0].MostrarAntes);
    EXPECT_EQ(envios[0].archAdjunto, app::gArchivoAdjunto);
    // The send dialog came after the run and before the control's closing call.
    EXPECT_EQ(alEnviarHabia, esperadas.size() - 1);
    EXPECT_FALSE(d->ocupado());
}

TEST_F(ImpresionBalanceGeneral, MensajeEImpresoraLlevanElMismoBalance)
{
    QString exportado;
    alEnviar = [&](const reports::EnvioReporte& e) {
        ASSERT_TRUE(QFileInfo::exists(e.archAdjunto));
        exportado = archivoNuevo("balance-general-enviado.pdf");
        report::exportSavedReport(e.archAdjunto, exportado, 31);
    };
    pulsar(*d, "COMPARTIR");
    ASSERT_EQ(envios.size(), 1u);
    EXPECT_EQ(report::openPreviewCount(), 0);
    verificarFilas(testsupport::PdfText(exportado), {{"Totales", "Totales 15.371,23 15.371,23 0,00"}});

    const QString pdf = archivoNuevo("balance-general-impreso.pdf");
    report::gDllPrint().setPrinterOutputFile(pdf);
    pulsar(*d, "IMPRESORA");
    report::gDllPrint().setPrinterOutputFile(QString());
    EXPECT_EQ(report::openPreviewCount(), 0);
    verificarFilas(testsupport::PdfText(pdf), {{"Totales", "Totales 15.371,23 15.371,23 0,00"}});
    EXPECT_EQ(envios.size(), 1u);
}

TEST_F(ImpresionBalanceGeneral, UnaFormulaQueNoEntraSeInformaYLaImpresionSigue)
{
    using namespace balancestest::control;
    Grabador grabador;
    grabador.fallar(Crystal::Formulas, 20515);
    d->impresion().usarControl(&grabador);
    boxes.answer(ui::vbOK);
    pulsar(*d, "PANTALLA");
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes()[0].title, "Aviso al operador - OtrasFormulas");
    EXPECT_EQ(boxes.boxes()[0].icon, ui::vbCritical);
    EXPECT_EQ(boxes.boxes()[0].text, "Falla del control");
    // The other two formulas of that call were not set; the print went on to the run.
    int formulas567 = 0;
    for (const Llamada& l : grabador.llamadas)
        if (l.id == Crystal::Formulas && l.indice >= 5 && l.indice <= 7)
            ++formulas567;
    EXPECT_EQ(formulas567, 0);
    EXPECT_EQ(grabador.llamadas.back(), M(Crystal::Reset112));
}

class BalanceEnOtraMoneda : public ImpresionBalanceGeneral {
protected:
    QString filas() const override
    {
        return ImpresionBalanceGeneral::filas() + QString::fromUtf8(kMonedas);
    }
};

TEST_F(BalanceEnOtraMoneda, LaSegundaMonedaSeLlenaEnLaTablaDeLaEstacionYElReporteLaLee)
{
    ASSERT_TRUE(d->CmbMoneda->Visible());
    ASSERT_EQ(d->CmbMoneda->ListCount(), 2);
    EXPECT_EQ(d->CmbMoneda->List(1), "DÓLARES");
    d->CmbMoneda->ListIndex(1);
    // The lines of 20/01 have no rate: they are reported and left out.
    boxes.answer(ui::vbOK);
    const QString texto = enPantalla("balance-general-dolares", "RP_HV746_2_BYSTORE-dolares");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("1110101001  20/01/2025")) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains("5210101001  20/01/2025"));
    ASSERT_NE(d->stufLibContable(), nullptr);
    EXPECT_EQ(d->stufLibContable()->CotizacionesFaltantes().size(), 2u);

    EXPECT_EQ(parametro(4), "@USUARIO;ESTACION1|operador;TRUE");
    EXPECT_EQ(formula(7), "PARAMETROS = 'RESUMIDO DESDE 01/01/2025 HASTA 31/12/2025  Moneda: DÓLARES  '");
    EXPECT_EQ(formula(8), "rangos = 'Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — Cuentas: todas — Resumido al nivel 4 — Moneda: DÓLARES, cada línea a "
                          "su cotización — Comprobantes: todos — Sin cotización: 2 líneas no incluidas'");
    verificarFilas(texto, {
        {"1 ACTIVO", "1 ACTIVO 128,10 10,00 118,10"},
        {"11101 ", "11101 Caja 115,00 0,00 115,00"},
        {"11301 ", "11301 Deudores por ventas 13,10 10,00 3,10"},
        {"2 PASIVO", "2 PASIVO 0,00 4,50 -4,50"},
        {"3 ", "3 PATRIMONIO NETO 0,00 110,60 -110,60"},
        {"4 ", "4 RESULTADOS POSITIVOS 18,10 18,10 0,00"},
        {"5 ", "5 RESULTADOS NEGATIVOS 4,50 7,50 -3,00"},
        {"Totales", "Totales 150,71 150,71 0,00"},
    });
    // The work table holds every level, exactly.
    const QList<QVariantList> capitulo = Filas("SELECT CAPITULO_D, CAPITULO_H FROM AUX_BALANCEGRAL WHERE USUARIO = "
                                               "'ESTACION1|operador' AND CUENTA = '1'");
    ASSERT_EQ(capitulo.size(), 1);
    EXPECT_EQ(vb::Currency::fromVariant(capitulo[0][0]).toString(), "128,1049");
    EXPECT_EQ(vb::Currency::fromVariant(capitulo[0][1]).toString(), "10");

    // Back in pesos: the work table is left alone and the report reads the journal again.
    d->CmbMoneda->ListIndex(0);
    const QString pesos = enPantalla("balance-general-pesos");
    EXPECT_EQ(parametro(4), "@USUARIO;;TRUE");
    EXPECT_EQ(formula(7), "PARAMETROS = 'RESUMIDO DESDE 01/01/2025 HASTA 31/12/2025  Moneda: PESOS  '");
    verificarFilas(pesos, {{"Totales", "Totales 15.371,23 15.371,23 0,00"}});
    EXPECT_EQ(Filas("SELECT CUENTA FROM AUX_BALANCEGRAL WHERE USUARIO = 'ESTACION1|operador'").size(), 34);
}

TEST_F(BalanceEnOtraMoneda, LasOpcionesSeAplicanTambienEnLaOtraMoneda)
{
    d->CmbMoneda->ListIndex(1);
    d->chkExcCierre->Value(1);
    d->chkExcProforma->Value(1);
    d->LstCpte->Selected(item(d->LstCpte, "FCC"), true);
    d->LstCpte->Selected(item(d->LstCpte, "FP"), true);
    const QString texto = enPantalla("balance-general-dolares-opciones");
    EXPECT_EQ(boxes.count(), 0);   // no line of 20/01 is of those types
    // The proforma left out, only the purchase of 15/02: 450,00 at 100.
    verificarFilas(texto, {{"2 PASIVO", "2 PASIVO 0,00 4,50 -4,50"},
                           {"5 ", "5 RESULTADOS NEGATIVOS 4,50 0,00 4,50"},
                           {"Totales", "Totales 4,50 4,50 0,00"}});
    EXPECT_EQ(Renglon(texto, "1 ACTIVO"), "");
}

TEST_F(BalanceEnOtraMoneda, UnaTablaDeMonedasVaciaEsLaMonedaLocal)
{
    d.reset();
    Ejecutar("DELETE FROM TA_MONEDAS");
    d = abrir<Rp_Balances>();
    EXPECT_TRUE(d->CmbMoneda->Visible());
    EXPECT_EQ(d->CmbMoneda->ListCount(), 0);
    EXPECT_EQ(d->CmbMoneda->ListIndex(), -1);
    const QString texto = enPantalla("balance-general-sin-monedas");
    EXPECT_EQ(d->stufLibContable(), nullptr);
    EXPECT_EQ(parametro(4), "@USUARIO;;TRUE");
    EXPECT_TRUE(formula(8).contains("Moneda: PESOS")) << formula(8).toStdString();
    verificarFilas(texto, {{"Totales", "Totales 15.371,23 15.371,23 0,00"}});
}

TEST_F(BalanceEnOtraMoneda, UnLlenadoQueFallaNoImprime)
{
    d->CmbMoneda->ListIndex(1);
    d->Caja("FECHA_DESDE")->Text("32/13/2025");
    boxes.answer(ui::vbCancel);
    pulsar(*d, "PANTALLA");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("GeneraAuxiliarBalanceGral")) << boxes.last().text.toStdString();
    EXPECT_EQ(report::openPreviewCount(), 0);
    EXPECT_FALSE(d->ocupado());
}

TEST_F(ImpresionBalanceGeneral, CreaAuxiliarBalance2006LlenaUnNivelPorSentencia)
{
    Ejecutar("INSERT INTO AUX_BALANCEGRAL (USUARIO, CUENTA, CAPITULO_D) VALUES ('ESTACION1|operador', 'X', 1), "
             "('OTRA|estacion', 'Y', 1)");
    d->CmbNivel->Text("3");
    d->CreaAuxiliarBalance2006("01/01/2025", "31/12/2025", "1", "2", "|1|");
    EXPECT_EQ(boxes.count(), 0);
    QStringList filas;
    for (const QVariantList& f : Filas("SELECT CUENTA, CAPITULO_D, SUBCAPITULO_D, RUBRO_D FROM AUX_BALANCEGRAL "
                                       "WHERE USUARIO = 'ESTACION1|operador' ORDER BY CUENTA")) {
        QStringList t{f[0].toString()};
        for (int i = 1; i < 4; ++i)
            t << (f[i].isNull() ? QStringLiteral("-") : vb::Currency::fromVariant(f[i]).toString());
        filas << t.join(' ');
    }
    EXPECT_EQ(filas, (QStringList{"1 11510,24 - -", "11 - 11510,24 -", "111 - - 11199,75", "113 - - 310,49",
                                  "2 -450 - -", "21 - -450 -", "211 - - -450", "3 -11060,24 - -", "31 - -11060,24 -",
                                  "311 - - -11060,24", "4 0 - -", "41 - 0 -", "411 - - 0", "5 0 - -", "52 - 0 -",
                                  "521 - - 0"}));
    EXPECT_EQ(Filas("SELECT CUENTA FROM AUX_BALANCEGRAL WHERE USUARIO = 'OTRA|estacion'").size(), 1);

    // A level outside 1 to 6 only empties the station's rows.
    d->CmbNivel->Text("7");
    d->CreaAuxiliarBalance2006("01/01/2025", "31/12/2025", "", "", "");
    EXPECT_EQ(Filas("SELECT CUENTA FROM AUX_BALANCEGRAL WHERE USUARIO = 'ESTACION1|operador'").size(), 0);
}

} // namespace
