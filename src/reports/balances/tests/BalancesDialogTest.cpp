// The balance sheet dialog on the demo company, driven offscreen: its design, the load, the two
// modes, the account list and its heading walk, the voucher types, the month completion of the
// date boxes, the validation of each box, the look-ups, the registration with the dispatcher;
// and the demo's balance sheet set against its trial balance and against itself level by level.
#include "BalancesFixture.h"

#include "reports/balances/Instalacion.h"
#include "reports/balances/Rp_BalanceSS.h"
#include "reports/balances/Rp_Balances.h"

#include "accounting/auxtables/clsStufLibContable.h"
#include "app/AbrirReporte.h"
#include "lookup/Lib_FrmCons3.h"
#include "platform/report/CrystalReport.h"
#include "platform/ui/App.h"
#include "platform/vb/Currency.h"
#include "platform/vb/VbStrings.h"

#include <QRegularExpression>

#include <map>

using balances::Rp_Balances;
using balancestest::Renglon;

namespace {

class DialogoBalanceGeneral : public balancestest::Base {
protected:
    void SetUp() override
    {
        balancestest::Base::SetUp();
        app::gPeriodo = QStringLiteral("2");
    }
    void TearDown() override
    {
        app::gPeriodo.clear();
        balancestest::Base::TearDown();
    }
    static int item(ui::ListBox* lista, const QString& codigo)
    {
        for (int i = 0; i < lista->ListCount(); ++i)
            if (vb::Trim(lista->List(i).left(15)) == codigo)
                return i;
        ADD_FAILURE() << "no account " << codigo.toStdString();
        return 0;
    }
    static QStringList marcadas(ui::ListBox* lista)
    {
        QStringList out;
        for (int i = 0; i < lista->ListCount(); ++i)
            if (lista->Selected(i))
                out << vb::Trim(lista->List(i).left(15));
        return out;
    }
};

TEST_F(DialogoBalanceGeneral, VentanaYControlesComoElDiseno)
{
    Rp_Balances d;
    EXPECT_EQ(d.Caption(), "Balance General de Saldos");
    EXPECT_EQ(d.ScaleWidth(), 6795);
    EXPECT_TRUE(d.KeyPreview());
    EXPECT_FALSE(d.MinButton());
    EXPECT_FALSE(d.MaxButton());
    const reportstest::CajaEsperada cajas[] = {
        {0, "Ejercicio", 1200, 615, "MV_EJERCICIOS", "PERIODO", 4, 0},
        {3, "Cuenta", 840, 1935, "MA_CUENTAS", "cuenta_desde", 15, 1},
        {4, "Cuenta", 3960, 1935, "MA_CUENTAS", "cuenta_hasta", 15, 2},
        {1, "Fecha", 840, 1215, "FECHA", "FECHA_DESDE", 10, 3},
        {2, "Fecha", 3960, 1215, "FECHA", "FECHA_HASTA", 10, 4},
    };
    ASSERT_EQ(d.txtfields.Count(), 5);
    reportstest::verificarCajasEnMarcos(d.txtfields, cajas, 6375);
    EXPECT_EQ(d.SSTab1->Tabs(), 2);
    EXPECT_EQ(d.SSTab1->TabCaption(0), "General");
    EXPECT_EQ(d.SSTab1->TabCaption(1), "Filtro Cptes");
    EXPECT_EQ(d.SSTab1->TabOrientation(), ui::ssTabOrientationRight);
    EXPECT_EQ(d.SSTab1->Width(), 6810);
    EXPECT_EQ(d.SSTab1->Height(), 2790);
    struct Marco {
        ui::Frame* f;
        const char* caption;
        double height;
    } marcos[] = {{d.frmEjercicio, "Ejercicio", 615}, {d.Frame1, "Cuenta", 615}, {d.frmCuentas, "Fecha", 615},
                  {d.Frame2, "", 465},                {d.Frame3, "", 465}};
    for (const Marco& m : marcos) {
        SCOPED_TRACE(m.caption);
        EXPECT_EQ(m.f->Caption(), m.caption);
        EXPECT_EQ(m.f->Width(), 6375);
        EXPECT_EQ(m.f->Height(), m.height);
        EXPECT_EQ(m.f->Container(), d.SSTab1);
    }
    EXPECT_EQ(d.lblTitulo[5]->Caption(), "Ejercicio Nº");
    EXPECT_EQ(d.lblTitulo[2]->Caption(), "Desde :");
    EXPECT_EQ(d.lblTitulo[3]->Caption(), "Hasta:");
    EXPECT_EQ(d.lblTitulo[0]->Caption(), "Nivel");
    EXPECT_EQ(d.Label1->Caption(), "Desde");
    EXPECT_EQ(d.Label2->Caption(), "Hasta");
    EXPECT_EQ(d.lblDescPeriodo->Name(), "lblDescPeríodo");
    EXPECT_EQ(d.optTipo[0]->Caption(), "Resumido. Nivel");
    EXPECT_EQ(d.optTipo[1]->Caption(), "Selectivo");
    ASSERT_EQ(d.CmbNivel->ListCount(), 6);
    EXPECT_EQ(d.CmbNivel->List(5), "6");
    EXPECT_EQ(d.CmbNivel->Style(), ui::vbComboDropdown);
    EXPECT_FALSE(d.CmbMoneda->Visible());
    EXPECT_EQ(d.chkExcCierre->Caption(), "Excluir Ast. Cierre");
    EXPECT_EQ(d.chkAperturaClientes->Caption(), "Apertura de Clientes/Proveedores");
    EXPECT_EQ(d.chkExcProforma->Caption(), "Excluir Proformas");
    EXPECT_EQ(d.Label14->Caption(), "Comprobantes Incluidos");
    EXPECT_EQ(d.CmdTodos->Caption(), "&Marcar/Desmarcar");
    EXPECT_EQ(d.LstCpte->Style(), ui::vbListBoxCheckbox);
    EXPECT_EQ(d.List1->Style(), ui::vbListBoxCheckbox);
    EXPECT_EQ(d.List1->FontName(), "Courier New");
    EXPECT_EQ(d.List1->Width(), 6780);
    EXPECT_EQ(d.List1->Height(), 1260);
    EXPECT_EQ(d.CmdDeseleccionarTodo->Caption(), "&Deseleccionar Todo");
    EXPECT_EQ(d.CmdDeseleccionarTodo->Height(), 270);
    EXPECT_EQ(d.List1->TabIndex(), 5);
    EXPECT_EQ(d.SSTab1->TabIndex(), 7);
    EXPECT_EQ(d.chkExcCierre->TabIndex(), 29);
}

TEST_F(DialogoBalanceGeneral, AlCargarProponeElEjercicioLasCuentasYLosComprobantes)
{
    auto d = abrir<Rp_Balances>();
    EXPECT_EQ(d->Caja("PERIODO")->Text(), "2");
    EXPECT_EQ(d->lblDescPeriodo->Caption(), "Ejercicio 2025");
    EXPECT_EQ(d->Caja("FECHA_DESDE")->Text(), "01/01/2025");
    EXPECT_EQ(d->Caja("FECHA_HASTA")->Text(), "31/12/2025");
    EXPECT_TRUE(d->optTipo[0]->Value());
    EXPECT_EQ(d->CmbNivel->Text(), "4");
    EXPECT_EQ(d->SSTab1->Tab(), 0);
    // The chart in code order, the code in 15 characters.
    ASSERT_EQ(d->List1->ListCount(), 185);
    EXPECT_EQ(d->List1->List(0), "1               - ACTIVO");
    EXPECT_EQ(d->List1->List(item(d->List1, "1110201001")),
              "1110201001      - Banco de la Nación Argentina cta. cte.");
    EXPECT_TRUE(marcadas(d->List1).isEmpty());
    // Every voucher type but the summary entries', none checked.
    ASSERT_EQ(d->LstCpte->ListCount(), 23);
    EXPECT_EQ(d->LstCpte->List(0), "Factura de Compra (FCC)");
    EXPECT_EQ(d->LstCpte->SelCount(), 0);
    // The demo uses several currencies.
    EXPECT_TRUE(d->CmbMoneda->Visible());
    ASSERT_EQ(d->CmbMoneda->ListCount(), 4);
    EXPECT_EQ(d->CmbMoneda->List(1), "DÓLARES ESTADOUNIDENSES");
    EXPECT_EQ(d->CmbMoneda->ListIndex(), 0);
    EXPECT_EQ(d->CmbMoneda->Text(), "PESOS");
    // ADMIN may see proformas and the configuration uses them.
    EXPECT_TRUE(d->chkExcProforma->Visible());
    EXPECT_EQ(boxes.count(), 0);
    const auto acceso = Filas("SELECT Tarea FROM CONTROL_ACCESO WHERE Maquina = 'ESTACION1'");
    EXPECT_EQ(acceso.size(), 1);

    // A user without the permission does not get the box.
    d.reset();
    app::gUsuarioLogeado = QStringLiteral("AUXILIAR");
    d = abrir<Rp_Balances>();
    EXPECT_FALSE(d->chkExcProforma->Visible());
}

TEST_F(DialogoBalanceGeneral, ConElEjercicioAnteriorAbiertoElDesdeEsSuApertura)
{
    Ejecutar("UPDATE MV_EJERCICIOS SET Cerrado = 0, Cierre = 0 WHERE PERIODO = 1");
    auto d = abrir<Rp_Balances>();
    EXPECT_EQ(boxes.count(), 0);   // nothing said at load
    EXPECT_EQ(d->Caja("FECHA_DESDE")->Text(), "01/01/2024");
    EXPECT_EQ(d->Caja("FECHA_HASTA")->Text(), "31/12/2025");

    // Enter on the exercise replaces typed dates and warns, and the box stays valid.
    d->Caja("FECHA_HASTA")->Text("30/06/2025");
    boxes.answer(ui::vbOK);
    enter(*d, "PERIODO");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Advertencia, el ejercicio anterior no esta cerrado, se tomará como fecha Desde, la "
                                 "fecha de apertura del Ejercicio Anterior");
    EXPECT_EQ(boxes.last().icon, ui::vbQuestion);
    EXPECT_EQ(boxes.last().buttons, ui::vbOKOnly);
    EXPECT_EQ(boxes.last().title, "Aviso al operador!!!");
    EXPECT_FALSE(d->datoInvalido());
    EXPECT_EQ(d->Caja("FECHA_DESDE")->Text(), "01/01/2024");
    EXPECT_EQ(d->Caja("FECHA_HASTA")->Text(), "31/12/2025");
    EXPECT_EQ(cajaConFoco(*d), "cuenta_desde");
}

TEST_F(DialogoBalanceGeneral, CadaCajaSeValidaAlPulsarEnter)
{
    struct Caso {
        const char* nombre;
        std::vector<std::pair<const char*, const char*>> cajas;   // field key, text
        const char* campo;                                         // where Enter is pressed
        const char* mensaje;                                       // nullptr: valid
        const char* siguiente;                                     // the box with the focus after it
        const char* queda;                                         // the box's text after it (nullptr: as typed)
    } casos[] = {
        {"ejercicio vacío", {{"PERIODO", ""}}, "PERIODO", "Debe ingresar el período a consultar", "PERIODO", nullptr},
        {"ejercicio que no existe", {{"PERIODO", "9"}}, "PERIODO", "El Período ingresado no existe", "PERIODO", nullptr},
        {"ejercicio que no es un número", {{"PERIODO", "x'"}}, "PERIODO", "El Período ingresado no existe", "PERIODO",
         nullptr},
        {"ejercicio anterior", {{"PERIODO", "1"}}, "PERIODO", nullptr, "cuenta_desde", nullptr},
        {"cuenta que no existe", {{"cuenta_desde", "999"}}, "cuenta_desde", "La cuenta ingresada no existe",
         "cuenta_desde", nullptr},
        {"cuenta por su código alternativo", {{"cuenta_desde", "bna"}}, "cuenta_desde", nullptr, "cuenta_hasta",
         "1110201001"},
        {"cuenta hasta vacía con desde", {{"cuenta_desde", "1110201001"}, {"cuenta_hasta", ""}}, "cuenta_hasta",
         "Cuenta desde mayor a Cuenta Hasta", "cuenta_hasta", nullptr},
        {"cuentas vacías", {{"cuenta_desde", ""}, {"cuenta_hasta", ""}}, "cuenta_hasta", nullptr, "FECHA_DESDE",
         nullptr},
        {"11 antes que 2", {{"cuenta_desde", "11"}, {"cuenta_hasta", "2"}}, "cuenta_hasta", nullptr, "FECHA_DESDE",
         nullptr},
        {"cuenta hasta menor", {{"cuenta_desde", "2"}, {"cuenta_hasta", "11"}}, "cuenta_hasta",
         "Cuenta desde mayor a Cuenta Hasta", "cuenta_hasta", nullptr},
        {"hasta antes del desde del ejercicio", {{"FECHA_HASTA", "31/12/2024"}}, "FECHA_HASTA",
         "El Periodo desde es mayor que Hasta", "FECHA_HASTA", nullptr},
        {"hasta igual al desde", {{"FECHA_HASTA", "01/01/2025"}}, "FECHA_HASTA", nullptr, "", nullptr},
        {"desde cualquiera", {{"FECHA_DESDE", "15/01/2019"}}, "FECHA_DESDE", nullptr, "FECHA_HASTA", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto d = abrir<Rp_Balances>();
        for (const auto& [campo, texto] : c.cajas)
            d->Caja(campo)->Text(QString::fromUtf8(texto));
        if (c.mensaje)
            boxes.answer(ui::vbOK);
        enter(*d, c.campo);
        if (c.mensaje) {
            ASSERT_TRUE(unAvisoAlOperador(QString::fromUtf8(c.mensaje)));
            EXPECT_TRUE(d->datoInvalido());
        } else {
            EXPECT_EQ(boxes.count(), 0);
            EXPECT_FALSE(d->datoInvalido());
        }
        EXPECT_EQ(cajaConFoco(*d), c.siguiente);
        if (c.queda) {
            EXPECT_EQ(d->Caja(c.campo)->Text(), c.queda);
        }
        boxes.clear();
    }
}

TEST_F(DialogoBalanceGeneral, ElDesdeValidadoEsContraElQueSeComparaElHasta)
{
    auto d = abrir<Rp_Balances>();
    d->Caja("FECHA_DESDE")->Text("01/03/2025");
    enter(*d, "FECHA_DESDE");
    d->Caja("FECHA_HASTA")->Text("28/02/2025");
    boxes.answer(ui::vbOK);
    enter(*d, "FECHA_HASTA");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "El Periodo desde es mayor que Hasta");

    // A from-date typed but not validated is not what the to-date is checked against.
    d->Caja("FECHA_DESDE")->Text("01/01/2025");
    boxes.answer(ui::vbOK);
    enter(*d, "FECHA_HASTA");
    EXPECT_EQ(boxes.count(), 2);
}

TEST_F(DialogoBalanceGeneral, UnaFechaIlegibleSeInformaYLaCajaConservaElFoco)
{
    struct Caso {
        const char* campo;
        const char* desde;
        const char* hasta;
    } casos[] = {
        {"FECHA_DESDE", "xx/yy", "31/12/2025"},
        {"FECHA_HASTA", "01/01/2025", "99/99/2025"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        auto d = abrir<Rp_Balances>();
        d->Caja("FECHA_DESDE")->Text(c.desde);
        d->Caja("FECHA_HASTA")->Text(c.hasta);
        boxes.answer(ui::vbOK);
        enter(*d, c.campo);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_FALSE(boxes.last().text.isEmpty());
        EXPECT_EQ(boxes.last().text, vb::ErrorDescription(13));
        EXPECT_EQ(boxes.last().title, "Aviso al operador...");
        EXPECT_TRUE(d->datoInvalido());
        EXPECT_EQ(cajaConFoco(*d), c.campo);
        boxes.clear();
    }
}

TEST_F(DialogoBalanceGeneral, ElModoCambiaElAltoYSelectivoVaciaLasCuentas)
{
    auto d = abrir<Rp_Balances>();
    EXPECT_NEAR(d->Height(), 3930, 80);
    d->Caja("cuenta_desde")->Text("1");
    d->Caja("cuenta_hasta")->Text("2");
    d->List1->Selected(item(d->List1, "1110201001"), true);
    d->optTipo[1]->Value(true);
    EXPECT_NEAR(d->Height(), 5580, 80);
    EXPECT_EQ(d->Caja("cuenta_desde")->Text(), "");
    EXPECT_EQ(d->Caja("cuenta_hasta")->Text(), "");
    // Nothing is disabled; going back neither restores the boxes nor unchecks the list.
    EXPECT_TRUE(d->CmbNivel->Enabled());
    EXPECT_TRUE(d->Caja("cuenta_desde")->Enabled());
    d->Caja("cuenta_desde")->Text("3");
    d->optTipo[0]->Value(true);
    EXPECT_NEAR(d->Height(), 3930, 80);
    EXPECT_EQ(d->Caja("cuenta_desde")->Text(), "3");
    EXPECT_EQ(marcadas(d->List1), QStringList{"1110201001"});
    EXPECT_EQ(d->CuentasSeleccionadas(), "|1110201001|");
}

TEST_F(DialogoBalanceGeneral, UnTituloMarcaYDesmarcaSusSubcuentas)
{
    auto d = abrir<Rp_Balances>();
    d->List1->Selected(item(d->List1, "11102"), true);
    const QStringList bancos{"11102",      "1110201",    "1110201001", "1110201002", "1110202", "1110202001"};
    EXPECT_EQ(marcadas(d->List1), bancos);
    EXPECT_EQ(d->CuentasSeleccionadas(), "|" + bancos.join("|") + "|");

    // A sub-heading unchecked takes its own accounts with it; a plain account changes alone.
    d->List1->Selected(item(d->List1, "1110202"), false);
    EXPECT_EQ(marcadas(d->List1), (QStringList{"11102", "1110201", "1110201001", "1110201002"}));
    d->List1->Selected(item(d->List1, "1110201002"), false);
    EXPECT_EQ(marcadas(d->List1), (QStringList{"11102", "1110201", "1110201001"}));

    // An account removed from the chart since the list was filled is no heading.
    Ejecutar("DELETE FROM MA_CUENTAS WHERE CODIGO = '11101'");
    d->List1->Selected(item(d->List1, "11101"), true);
    EXPECT_EQ(marcadas(d->List1), (QStringList{"11101", "11102", "1110201", "1110201001"}));

    d->CmdDeseleccionarTodo_Click();
    EXPECT_TRUE(marcadas(d->List1).isEmpty());
    EXPECT_EQ(d->CuentasSeleccionadas(), "");
}

TEST_F(DialogoBalanceGeneral, MarcarDesmarcarInvierteLosComprobantes)
{
    auto d = abrir<Rp_Balances>();
    d->LstCpte->Selected(0, true);
    d->LstCpte->Selected(3, true);
    d->LstCpte->ListIndex(5);
    d->CmdTodos_Click();
    EXPECT_EQ(d->LstCpte->SelCount(), 21);
    EXPECT_FALSE(d->LstCpte->Selected(0));
    EXPECT_FALSE(d->LstCpte->Selected(3));
    EXPECT_TRUE(d->LstCpte->Selected(1));
    EXPECT_EQ(d->LstCpte->ListIndex(), 5);
    d->LstCpte->Clear();
    d->CmdTodos_Click();
    EXPECT_EQ(d->LstCpte->ListCount(), 0);
}

TEST_F(DialogoBalanceGeneral, DosDigitosDeMesEnUnaFechaLlevanSuBarra)
{
    auto d = abrir<Rp_Balances>();
    ui::TextBox* desde = d->Caja("FECHA_DESDE");
    // The key-up of a date box completes the month; other boxes are left alone.
    int tecla = '2';
    desde->Text("12");
    d->txtfields_KeyUp(desde->Index(), tecla, 0);
    EXPECT_EQ(desde->Text(), "12/");
    EXPECT_EQ(desde->SelStart(), 3);
    d->Caja("cuenta_desde")->Text("12");
    d->txtfields_KeyUp(d->Caja("cuenta_desde")->Index(), tecla, 0);
    EXPECT_EQ(d->Caja("cuenta_desde")->Text(), "12");

    struct Caso {
        const char* texto;
        bool resultado;
        const char* queda;
    } casos[] = {{"05", true, "05/"}, {" 7 ", false, " 7 "}, {"123", false, "123"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        QString palabra = c.texto;
        desde->Text(palabra);
        EXPECT_EQ(d->FormateaPeriodoAnio(palabra, desde), c.resultado);
        EXPECT_EQ(desde->Text(), c.queda);
    }
    for (const char* mes : {"13", "00"}) {
        SCOPED_TRACE(mes);
        QString palabra = mes;
        desde->Text(palabra);
        boxes.answer(ui::vbOK);
        EXPECT_FALSE(d->FormateaPeriodoAnio(palabra, desde));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "Debe ingresar un mes");
        EXPECT_EQ(boxes.last().icon, 0);
        EXPECT_EQ(boxes.last().buttons, ui::vbOKOnly);
        EXPECT_EQ(desde->SelStart(), 0);
        EXPECT_EQ(desde->SelLength(), 2);
        EXPECT_EQ(desde->Text(), mes);
        boxes.clear();
    }
}

TEST_F(DialogoBalanceGeneral, LasConsultasSeEligenPorElCampoDeLaCaja)
{
    auto d = abrir<Rp_Balances>();
    uitest::Modals modals;
    // Only accounts that are not headings, validated and moved on.
    d->Caja("cuenta_desde")->SetFocus();
    QApplication::processEvents();
    EXPECT_TRUE(d->TBarRep1->ConsultaEnabled().toBool());
    QStringList cuentas;
    elegirEnConsulta(modals, "1110201001", &cuentas);
    pulsar(*d, "CONSULTAR");
    EXPECT_EQ(d->Caja("cuenta_desde")->Text(), "1110201001");
    EXPECT_EQ(app::gResultadoConsulta, "1110201001");
    EXPECT_EQ(cajaConFoco(*d), "cuenta_hasta");
    EXPECT_FALSE(cuentas.contains("11102"));
    EXPECT_TRUE(cuentas.contains("1110101001"));

    // A cancelled account look-up empties the box and validates nothing.
    d->Caja("cuenta_hasta")->Text("2");
    modals.expect<lookup::Lib_FrmCons3>([](lookup::Lib_FrmCons3& w) { w.Unload(); });
    uitest::click(d->Caja("cuenta_hasta"), Qt::RightButton);
    QApplication::processEvents();
    EXPECT_EQ(d->Caja("cuenta_hasta")->Text(), "");
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(cajaConFoco(*d), "cuenta_hasta");

    // The exercise: validated even when the look-up is cancelled.
    d->Caja("PERIODO")->SetFocus();
    QApplication::processEvents();
    modals.expect<lookup::Lib_FrmCons3>([](lookup::Lib_FrmCons3& w) { w.Unload(); });
    boxes.answer(ui::vbOK);
    uitest::click(d->Caja("PERIODO"), Qt::RightButton);
    QApplication::processEvents();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Debe ingresar el período a consultar");

    // A date from the calendar.
    d->Caja("FECHA_HASTA")->SetFocus();
    QApplication::processEvents();
    elegirFecha(modals, QDate(2025, 6, 30));
    uitest::click(d->Caja("FECHA_HASTA"), Qt::RightButton);
    QApplication::processEvents();
    EXPECT_EQ(d->Caja("FECHA_HASTA")->Text(), "30/06/2025");
    EXPECT_EQ(modals.shown().size(), 4);
}

TEST_F(DialogoBalanceGeneral, ElMenuAbreElDialogoYCerrarTerminaElPrograma)
{
    app::QuitarRegistroReporte();
    balances::Instalar();
    EXPECT_TRUE(app::ReporteRegistrado("RP_BALANCES"));
    EXPECT_TRUE(app::ReporteRegistrado("RP_BALANCESS"));
    app::AbrirReporte(QStringLiteral("rp_balances "));
    QApplication::processEvents();
    ASSERT_TRUE(app::DialogoReporte<Rp_Balances>().exists());
    Rp_Balances* d = app::DialogoReporte<Rp_Balances>().get();
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->IsModal());
    EXPECT_EQ(d->Caja("PERIODO")->Text(), "2");
    EXPECT_FALSE(app::DialogoReporte<balances::Rp_BalanceSS>().exists());
    pulsar(*d, "CERRAR");
    EXPECT_TRUE(ui::ProgramEnding());
    app::DialogoReporte<Rp_Balances>().reset();
}

// The rows of a printed balance: code, and the last three figures of its line.
std::map<QString, std::array<vb::Currency, 3>> FilasImpresas(const QString& texto, int cifras)
{
    std::map<QString, std::array<vb::Currency, 3>> filas;
    static const QRegularExpression codigo(QStringLiteral("^\\d+ "));
    for (const QString& linea : texto.split(QLatin1Char('\n'))) {
        const QString limpia = linea.simplified();
        if (!codigo.match(limpia).hasMatch())
            continue;
        const QStringList partes = limpia.split(QLatin1Char(' '));
        if (partes.size() < cifras + 2)
            continue;
        static const QRegularExpression importe(QStringLiteral("^-?[0-9.]+,[0-9][0-9]$"));
        std::array<vb::Currency, 3> v;
        bool cifrasCompletas = true;
        for (int i = 0; i < 3; ++i) {
            const QString t = partes[partes.size() - 3 + i];
            cifrasCompletas = cifrasCompletas && importe.match(t).hasMatch();
            if (cifrasCompletas)
                v[size_t(i)] = vb::Currency::parse(QString(t).remove(QLatin1Char('.')));
        }
        EXPECT_TRUE(cifrasCompletas) << linea.toStdString();
        if (cifrasCompletas)
            filas[partes[0]] = v;
    }
    return filas;
}

TEST_F(DialogoBalanceGeneral, ElBalanceDeLaDemoCoincideConElDeSumasYSaldosYCadaNivelSumaLosSuyos)
{
    // Every account of every level, customers and suppliers one by one, in both reports.
    auto sumas = abrir<balances::Rp_BalanceSS>();
    sumas->chkAperturaClientes->Value(1);
    pulsar(*sumas, "PANTALLA");
    const QString textoSumas = textoVistaPrevia("balance-sumas-demo");
    const auto deSumas = FilasImpresas(textoSumas, 4);
    // "TOTALES <previous> <debits> <credits> <balance>"
    const QStringList totalesSumas = Renglon(textoSumas, "TOTALES").split(' ');
    ASSERT_EQ(totalesSumas.size(), 5) << textoSumas.toStdString();
    cerrarVistasPrevias();
    sumas.reset();

    auto d = abrir<Rp_Balances>();
    d->CmbNivel->Text("6");
    d->chkAperturaClientes->Value(1);
    pulsar(*d, "PANTALLA");
    const QString texto = textoVistaPrevia("balance-general-demo", "RP_HV746_2_BYSTORE-demo");
    const auto general = FilasImpresas(texto, 3);
    // The same debits and credits in all, and a balance that nets to nothing.
    EXPECT_EQ(Renglon(texto, "Totales"), "Totales " + totalesSumas[2] + " " + totalesSumas[3] + " 0,00");
    ASSERT_GT(general.size(), 100u);

    int hojas = 0;
    for (const auto& [codigo, v] : deSumas) {
        if (codigo.size() != 10)
            continue;
        ++hojas;
        SCOPED_TRACE(codigo.toStdString());
        auto it = general.find(codigo);
        ASSERT_NE(it, general.end());
        // Debits, credits and balance.
        EXPECT_EQ(it->second, v);
    }
    EXPECT_GT(hojas, 50);

    // Each parent is the sum of the accounts of the next level under it.
    const int largos[] = {1, 2, 3, 5, 7, 10};
    for (const auto& [codigo, v] : general) {
        const int* nivel = std::find(std::begin(largos), std::end(largos), int(codigo.size()));
        ASSERT_NE(nivel, std::end(largos)) << codigo.toStdString();
        if (*nivel == 10)
            continue;
        std::array<vb::Currency, 3> suma{};
        int hijos = 0;
        for (const auto& [otro, w] : general)
            if (otro.size() == *(nivel + 1) && otro.startsWith(codigo)) {
                for (int i = 0; i < 3; ++i)
                    suma[size_t(i)] += w[size_t(i)];
                ++hijos;
            }
        SCOPED_TRACE(codigo.toStdString());
        EXPECT_GT(hijos, 0);
        EXPECT_EQ(suma, v);
    }
}

TEST_F(DialogoBalanceGeneral, LaDemoEnDolaresInformaLosDiasSinCotizacion)
{
    auto d = abrir<Rp_Balances>();
    d->CmbMoneda->ListIndex(1);
    boxes.answer(ui::vbOK);
    pulsar(*d, "PANTALLA");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("No hay cotización de la moneda para ")) << boxes.last().text.toStdString();
    // The opening entry of 01/01/2025, a holiday without a rate, is among the lines reported.
    ASSERT_NE(d->stufLibContable(), nullptr);
    bool apertura = false;
    for (const auxtables::CotizacionFaltante& f : d->stufLibContable()->CotizacionesFaltantes())
        apertura = apertura || f.fecha == QDate(2025, 1, 1);
    EXPECT_TRUE(apertura);
    const QString texto = textoVistaPrevia("balance-general-demo-dolares", "RP_HV746_2_BYSTORE-demo-dolares");
    EXPECT_TRUE(texto.simplified().contains("Moneda: DÓLARES ESTADOUNIDENSES, cada línea a su cotización"))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("líneas no incluidas"));
    EXPECT_FALSE(Renglon(texto, "Totales").isEmpty());
    EXPECT_FALSE(Renglon(texto, "1 ACTIVO").isEmpty());
}

TEST_F(DialogoBalanceGeneral, CapturaDelDialogo)
{
    copiarRecursosDelPrograma();
    auto d = abrir<Rp_Balances>();
    d->optTipo[1]->Value(true);
    d->List1->Selected(item(d->List1, "111"), true);
    d->List1->TopIndex(item(d->List1, "111"));
    d->CmbMoneda->ListIndex(1);
    QApplication::processEvents();
    EXPECT_LE(d->BordeDerechoDeLaBarra(), d->ScaleWidth()) << "un botón de la barra queda cortado";
    // The frames of the first tab were designed to the tab's inner width: none may run under the
    // tab strip, where the currency and the last check box would be cut.
    const QWidget* pagina = d->SSTab1->clientArea(0);
    for (ui::Frame* marco : {d->frmEjercicio, d->Frame1, d->frmCuentas, d->Frame2, d->Frame3})
        EXPECT_LE(marco->widget()->geometry().right(), pagina->width() - 1) << marco->Name().toStdString()
                                                                          << " queda bajo las solapas";
    EXPECT_TRUE(d->grab().save(testsupport::ScreenshotsFolder() + "/Rp_Balances.png", "PNG"));
    d->SSTab1->Tab(1);
    d->LstCpte->Selected(2, true);
    QApplication::processEvents();
    EXPECT_LE(d->BordeDerechoDeLaBarra(), d->ScaleWidth()) << "un botón de la barra queda cortado";
    EXPECT_TRUE(d->grab().save(testsupport::ScreenshotsFolder() + "/Rp_Balances-comprobantes.png", "PNG"));
}

} // namespace
