// The trial balance dialog on the demo company, driven offscreen: its design, the load, the
// option boxes and lists, the validation of each box, the look-ups, the currency list, the
// registration with the dispatcher and the close.
#include "BalancesFixture.h"

#include "reports/balances/Instalacion.h"
#include "reports/balances/Rp_BalanceSS.h"

#include "app/AbrirReporte.h"
#include "platform/report/CrystalReport.h"
#include "platform/ui/App.h"

#include <QComboBox>
#include <QListWidget>

using balances::Rp_BalanceSS;
using balancestest::Renglon;

namespace {

const QString kBlancos = QString(100, QLatin1Char(' '));

class DialogoBalance : public balancestest::Base {
protected:
    QString parametro(Rp_BalanceSS& d, int i) const
    {
        return d.CrystalReport1.indexed(report::CrystalReport::ParameterFields, i).toString();
    }
    QString formula(Rp_BalanceSS& d, int i) const
    {
        return d.CrystalReport1.indexed(report::CrystalReport::Formulas, i).toString();
    }
};

TEST_F(DialogoBalance, VentanaYControlesComoElDiseno)
{
    Rp_BalanceSS d;
    EXPECT_EQ(d.Caption(), "Balance de Sumas y Saldos");
    EXPECT_EQ(d.ScaleWidth(), 6420);
    EXPECT_EQ(d.ScaleHeight(), 3720);
    EXPECT_TRUE(d.KeyPreview());
    struct Caja {
        int indice;
        const char* marco;
        double left, width;
        const char* tag;
        const char* campo;
        int largo, tab;
    } cajas[] = {
        {0, "", 1800, 615, "MV_EJERCICIOS", "PERIODO", 0, 0},
        {1, "Fecha", 1800, 1215, "FECHA", "FECHA_DESDE", 10, 1},
        {2, "Fecha", 4000, 1455, "FECHA", "FECHA_Hasta", 10, 2},
        {3, "Cuenta", 1800, 1215, "MA_CUENTAS", "CUENTA_DESDE", 15, 3},
        {4, "Cuenta", 4000, 1455, "MA_CUENTAS", "CUENTA_Hasta", 15, 4},
    };
    ASSERT_EQ(d.txtfields.Count(), 5);
    for (const Caja& c : cajas) {
        SCOPED_TRACE(c.campo);
        ui::TextBox* t = d.txtfields[c.indice];
        EXPECT_EQ(static_cast<ui::Frame*>(t->Container())->Caption(), c.marco);
        EXPECT_EQ(t->Left(), c.left);
        EXPECT_EQ(t->Width(), c.width);
        EXPECT_EQ(t->Tag(), c.tag);
        EXPECT_EQ(t->DataField(), c.campo);
        EXPECT_EQ(t->MaxLength(), c.largo);
        EXPECT_EQ(t->TabIndex(), c.tab);
    }
    EXPECT_EQ(d.frmEjercicio->Top(), 930);
    EXPECT_EQ(d.frmCuentas[0]->Top(), 1425);
    EXPECT_EQ(d.frmCuentas[1]->Top(), 1950);
    EXPECT_EQ(d.Frame3->Top(), 2445);
    EXPECT_EQ(d.lblTitulo[5]->Caption(), "Ejercicio");
    EXPECT_EQ(d.lblDescPeriodo->Name(), "lblDescPeríodo");
    struct Casilla {
        ui::CheckBox* c;
        const char* caption;
        double left, top;
        bool enFrame3;
    } casillas[] = {
        {d.chkExcProforma, "Excluir Proformas", 135, 135, true},
        {d.chkExcCierre, "Excluir Ast. Cierre", 1830, 135, true},
        {d.chkAperturaClientes, "Apertura de Clientes/Proveedores", 3480, 135, true},
        {d.ChkMensual, "Mostrar &Saldos Mensuales", 45, 2955, false},
        {d.ChkSinMovimientos, "&Incluir cuentas sin movimientos", 2760, 2940, false},
        {d.ChkCCosto, "&Por Centro de Costo ", 45, 3195, false},
        {d.ChkUnidades, "&Por Unidad de Negocio", 45, 3435, false},
    };
    for (const Casilla& c : casillas) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.c->Caption(), c.caption);
        EXPECT_EQ(c.c->Left(), c.left);
        EXPECT_EQ(c.c->Top(), c.top);
        EXPECT_EQ(c.c->Value(), 0);
        EXPECT_EQ(c.c->Container() == d.Frame3, c.enFrame3);
    }
    EXPECT_FALSE(d.ChkSinMovimientos->Visible());
    EXPECT_FALSE(d.CmbMoneda->Visible());
    EXPECT_EQ(d.CmbMoneda->Style(), ui::vbComboDropdownList);
    EXPECT_EQ(d.lstCcosto->Top(), 3735);
    EXPECT_EQ(d.lstCcosto->Height(), 960);
    EXPECT_EQ(d.lstCcosto->Style(), ui::vbListBoxCheckbox);
    EXPECT_EQ(d.frmUnidadDeNegocio->Caption(), "Unidades de Negocio");
    EXPECT_EQ(d.frmUnidadDeNegocio->Top(), 4710);
    EXPECT_EQ(d.frmUnidadDeNegocio->Height(), 1620);
    EXPECT_EQ(d.lstUnidadNegocio->Container(), d.frmUnidadDeNegocio);
}

TEST_F(DialogoBalance, AlCargarProponeElEjercicioActualYLasUnidades)
{
    auto d = abrir<Rp_BalanceSS>();
    EXPECT_EQ(d->Caja("PERIODO")->Text(), "2");
    EXPECT_EQ(d->lblDescPeriodo->Caption(), "Ejercicio 2025");
    EXPECT_EQ(d->Caja("FECHA_DESDE")->Text(), "01/01/2025");
    EXPECT_EQ(d->Caja("FECHA_HASTA")->Text(), "31/12/2025");
    EXPECT_EQ(d->Caja("CUENTA_DESDE")->Text(), "");
    ASSERT_EQ(d->lstUnidadNegocio->ListCount(), 2);
    EXPECT_EQ(d->lstUnidadNegocio->List(0), "1 - Casa Central" + kBlancos + "   1");
    EXPECT_EQ(d->lstUnidadNegocio->List(1), "2 - Sucursal Rosario" + kBlancos + "   2");
    EXPECT_TRUE(d->lstUnidadNegocio->Selected(0));
    EXPECT_TRUE(d->lstUnidadNegocio->Selected(1));
    EXPECT_EQ(d->lstUnidadNegocio->ListIndex(), 0);
    // Two units: the window keeps its designed size until the units box is checked.
    EXPECT_EQ(d->ScaleHeight(), 3720);
    EXPECT_TRUE(d->ChkUnidades->Visible());
    EXPECT_TRUE(d->chkExcProforma->Visible());
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM CONTROL_ACCESO WHERE Maquina = 'ESTACION1'")[0][0].toInt(), 1);
}

TEST_F(DialogoBalance, LaCasillaDeProformasSegunElUsuarioYLaConfiguracion)
{
    struct Caso {
        const char* usuario;
        const char* usaProforma;
        bool visible;
    } casos[] = {
        {"ADMIN", "SI", true},
        {"AUXILIAR", "SI", false},
        {"  ", "NO", true},
        {"ADMIN", "NO", false},
        {"x' OR '1'='1", "SI", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usuario);
        Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '%1' WHERE CLAVE = 'USAFACTURAPROFORMA'")
                     .arg(c.usaProforma));
        app::gUsuarioLogeado = QString::fromUtf8(c.usuario);
        auto d = abrir<Rp_BalanceSS>();
        EXPECT_EQ(d->chkExcProforma->Visible(), c.visible);
    }
}

TEST_F(DialogoBalance, LasOpcionesSeExcluyenYAjustanLaVentana)
{
    auto d = abrir<Rp_BalanceSS>();
    // The client area reaches the units frame, or only the cost-centre list (the Part's outer
    // heights 6730 and 5110 less the frame of the window system).
    const double conUnidades = d->frmUnidadDeNegocio->Top() + d->frmUnidadDeNegocio->Height() + 60;
    const double conCentros = d->lstCcosto->Top() + d->lstCcosto->Height() + 60;
    d->ChkUnidades->Value(1);
    EXPECT_NEAR(d->ScaleHeight(), conUnidades, 15);
    EXPECT_TRUE(d->frmUnidadDeNegocio->Visible());

    // The cost centres uncheck the units, whose handler shrinks the window to the cost-centre list.
    d->ChkCCosto->Value(1);
    EXPECT_EQ(d->ChkUnidades->Value(), 0);
    EXPECT_NEAR(d->ScaleHeight(), conCentros, 15);
    EXPECT_FALSE(d->frmUnidadDeNegocio->Visible());
    ASSERT_EQ(d->lstCcosto->ListCount(), 3);
    EXPECT_EQ(d->lstCcosto->List(0), "(1)   Administración" + kBlancos + "1");
    EXPECT_EQ(d->lstCcosto->List(2), "(3)   Logística y depósito" + kBlancos + "3");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(d->lstCcosto->Selected(i)) << i;
    EXPECT_EQ(d->lstCcosto->ListIndex(), 0);

    // The units again empty the cost-centre list.
    d->ChkUnidades->Value(1);
    EXPECT_EQ(d->ChkCCosto->Value(), 0);
    EXPECT_EQ(d->lstCcosto->ListCount(), 0);
    EXPECT_NEAR(d->ScaleHeight(), conUnidades, 15);

    // Monthly clears the exclusions and the other options.
    d->chkExcProforma->Value(1);
    d->chkExcCierre->Value(1);
    d->chkAperturaClientes->Value(1);
    d->ChkMensual->Value(1);
    EXPECT_EQ(d->ChkUnidades->Value(), 0);
    EXPECT_EQ(d->ChkCCosto->Value(), 0);
    EXPECT_EQ(d->chkExcProforma->Value(), 0);
    EXPECT_EQ(d->chkExcCierre->Value(), 0);
    EXPECT_EQ(d->chkAperturaClientes->Value(), 1);
    EXPECT_NEAR(d->ScaleHeight(), conCentros, 15);

    // A greyed units box changes nothing.
    d->ChkUnidades->Value(2);
    EXPECT_NEAR(d->ScaleHeight(), conCentros, 15);
    EXPECT_EQ(d->ChkMensual->Value(), 1);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DialogoBalance, LosTresAyudantesDeListas)
{
    auto d = abrir<Rp_BalanceSS>();
    ui::ListBox* l = d->lstUnidadNegocio;
    QStringList codigos{"viejo"};
    Rp_BalanceSS::MarcarLista(l, false);
    EXPECT_EQ(Rp_BalanceSS::ListaACodigos(l, codigos, 4), 0);
    EXPECT_EQ(codigos, QStringList{"viejo"});
    l->Selected(1, true);
    EXPECT_EQ(Rp_BalanceSS::ListaACodigos(l, codigos, 4), 1);
    EXPECT_EQ(codigos, QStringList{"   2"});
    Rp_BalanceSS::MarcarLista(l, true);
    EXPECT_EQ(Rp_BalanceSS::ListaACodigos(l, codigos, 4), 2);
    EXPECT_EQ(codigos, (QStringList{"   1", "   2"}));

    struct Caso {
        QStringList valores;
        const char* conector;
        const char* comilla;
        bool nulos;
        const char* esperado;
    } casos[] = {
        {{"   1", "   2"}, " OR ", "'", false, " {T.U}  = '   1' OR  {T.U}  = '   2'"},
        {{"A"}, " OR ", "'", true, " {T.U}  = 'A' OR  {T.U}  is null "},
        {{"O'Brien"}, " AND ", "'", false, " {T.U}  = 'O''Brien'"},
        {{"7", "8"}, " , ", "", false, " {T.U}  = 7 ,  {T.U}  = 8"},
        {{}, " OR ", "'", true, "1=1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(Rp_BalanceSS::ArmarCondicion(" {T.U} ", " = ", c.valores, c.conector, c.comilla, c.nulos),
                  c.esperado);
    }
}

TEST_F(DialogoBalance, ConUnaUnidadONingunaLaVentanaMuestraLosCentrosDeCosto)
{
    for (const char* borrar : {"DELETE FROM TA_UNIDADNEGOCIO WHERE CODIGO = '   2';", "DELETE FROM TA_UNIDADNEGOCIO;"}) {
        SCOPED_TRACE(borrar);
        Ejecutar(QString::fromUtf8(borrar));
        auto d = abrir<Rp_BalanceSS>();
        // The client area ends just below the cost-centre list, whatever the frame.
        EXPECT_NEAR(d->ScaleHeight(), d->lstCcosto->Top() + d->lstCcosto->Height() + 60, 15);
        EXPECT_FALSE(d->frmUnidadDeNegocio->Visible());
        EXPECT_FALSE(d->ChkUnidades->Visible());
        // The cost-centre list shows and works.
        d->ChkCCosto->Value(1);
        EXPECT_EQ(d->lstCcosto->ListCount(), 3);
        EXPECT_EQ(boxes.count(), 0);
    }
}

TEST_F(DialogoBalance, CadaCajaSeValidaAlPulsarEnter)
{
    struct Caso {
        const char* nombre;
        std::vector<std::pair<const char*, const char*>> cajas;   // field key, text
        const char* campo;          // the box Enter is pressed in
        const char* mensaje;        // nullptr: valid
        const char* siguiente;      // the box with the focus after it
    } casos[] = {
        {"ejercicio vacío", {{"PERIODO", ""}}, "PERIODO", "Debe informar un Periodo", "PERIODO"},
        {"ejercicio que no existe", {{"PERIODO", "9"}}, "PERIODO", "El ejercicio informado no existe!!!", "PERIODO"},
        {"ejercicio anterior", {{"PERIODO", "1"}}, "PERIODO", nullptr, "FECHA_DESDE"},
        {"desde antes del ejercicio", {{"FECHA_DESDE", "31/12/2024"}}, "FECHA_DESDE",
         "La fecha no pertenece al período", "FECHA_DESDE"},
        {"desde después del ejercicio", {{"FECHA_DESDE", "15/01/2026"}}, "FECHA_DESDE", nullptr, "FECHA_Hasta"},
        {"desde imposible", {{"FECHA_DESDE", "31/02/2025"}}, "FECHA_DESDE", "La fecha ingresada no es correcta!!",
         "FECHA_DESDE"},
        {"hasta antes del desde", {{"FECHA_DESDE", "01/03/2025"}, {"FECHA_HASTA", "28/02/2025"}}, "FECHA_HASTA",
         "La fecha desde es mayor que la fecha Hasta", "FECHA_Hasta"},
        {"hasta sin desde", {{"FECHA_DESDE", ""}, {"FECHA_HASTA", "01/01/2020"}}, "FECHA_HASTA", nullptr,
         "CUENTA_DESDE"},
        {"hasta imposible", {{"FECHA_HASTA", "99/99/2025"}}, "FECHA_HASTA", "La fecha ingresada no es correcta!!",
         "FECHA_Hasta"},
        // What the mask leaves of "1/1/26" typed, and of a digit rubbed out: no whole date.
        {"desde incompleto", {{"FECHA_DESDE", "11/26/    "}}, "FECHA_DESDE", "La fecha ingresada no es correcta!!",
         "FECHA_DESDE"},
        {"hasta incompleto", {{"FECHA_HASTA", "3 /12/2025"}}, "FECHA_HASTA", "La fecha ingresada no es correcta!!",
         "FECHA_Hasta"},
        {"cuenta hasta vacía", {{"CUENTA_DESDE", "1110201001"}, {"CUENTA_HASTA", ""}}, "CUENTA_HASTA",
         "Cuenta desde mayor a Cuenta Hasta", "CUENTA_Hasta"},
        {"cuenta hasta menor", {{"CUENTA_DESDE", "2"}, {"CUENTA_HASTA", "1"}}, "CUENTA_HASTA",
         "Cuenta desde mayor a Cuenta Hasta", "CUENTA_Hasta"},
        {"cuenta que no existe", {{"CUENTA_DESDE", "999"}}, "CUENTA_DESDE", nullptr, "CUENTA_Hasta"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto d = abrir<Rp_BalanceSS>();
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
        boxes.clear();
    }
}

TEST_F(DialogoBalance, UnaFechaDesdeIlegibleLlegaAlDialogoDeErroresAlValidarLaHasta)
{
    for (int respuesta : {ui::vbIgnore, ui::vbAbort}) {
        SCOPED_TRACE(respuesta);
        auto d = abrir<Rp_BalanceSS>();
        d->Caja("FECHA_DESDE")->Text("xx/yy");
        d->Caja("FECHA_HASTA")->Text("31/03/2025");
        boxes.answer(respuesta);
        enter(*d, "FECHA_HASTA");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.startsWith("Ha ocurrido el siguiente error (13)")) << boxes.last().text.toStdString();
        EXPECT_TRUE(boxes.last().text.contains("Rutina: Campo_Valida"));
        EXPECT_EQ(boxes.last().buttons, ui::vbAbortRetryIgnore);
        // No order check without a from-date; the box is left valid either way.
        EXPECT_FALSE(d->datoInvalido());
        boxes.clear();
    }
}

TEST_F(DialogoBalance, ElEjercicioValidoTraeSuDescripcionYSusFechasYLaCuentaSuCodigo)
{
    auto d = abrir<Rp_BalanceSS>();
    d->Caja("PERIODO")->Text("1");
    enter(*d, "PERIODO");
    EXPECT_EQ(d->lblDescPeriodo->Caption(), "Ejercicio 2024");
    EXPECT_EQ(d->Caja("FECHA_DESDE")->Text(), "01/01/2024");
    EXPECT_EQ(d->Caja("FECHA_HASTA")->Text(), "31/12/2024");
    // An account typed by its alternate code is replaced by its code; an unknown one stays.
    d->Caja("CUENTA_DESDE")->Text("bna");
    enter(*d, "CUENTA_DESDE");
    EXPECT_EQ(d->Caja("CUENTA_DESDE")->Text(), "1110201001");
    d->Caja("CUENTA_HASTA")->Text("1999");
    enter(*d, "CUENTA_HASTA");
    EXPECT_EQ(d->Caja("CUENTA_HASTA")->Text(), "1999");
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DialogoBalance, AlImprimirSeValidaTodoSinPisarLasFechas)
{
    auto d = abrir<Rp_BalanceSS>();
    // The exercise changes without Enter: the print checks it but keeps the dates typed.
    d->Caja("PERIODO")->Text("1");
    d->Caja("FECHA_DESDE")->Text("01/03/2025");
    d->Caja("FECHA_HASTA")->Text("31/03/2025");
    // The accounts are read before the check, so the alternate code reaches the condition text.
    d->Caja("CUENTA_DESDE")->Text("bna");
    d->Caja("CUENTA_HASTA")->Text("bna");
    pulsar(*d, "PANTALLA");
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(d->validandoTodo());
    EXPECT_EQ(d->Caja("FECHA_DESDE")->Text(), "01/03/2025");
    EXPECT_EQ(d->lblDescPeriodo->Caption(), "Ejercicio 2024");
    EXPECT_EQ(d->Caja("CUENTA_DESDE")->Text(), "1110201001");
    EXPECT_EQ(parametro(*d, 0), "@FECHAD;01/03/2025;TRUE");
    EXPECT_EQ(parametro(*d, 2), "@WHERE; AND ( CODIGO>='bna'  AND CODIGO<='bna' );TRUE");
    EXPECT_EQ(formula(*d, 1), "Ordenado = ' Fecha : 01/03/2025 - 31/03/2025 Cuenta : bna - bna ( Moneda: PESOS)'");
    EXPECT_EQ(report::openPreviewCount(), 1);
}

TEST_F(DialogoBalance, UnaCajaInvalidaOSinFechasNoImprime)
{
    struct Caso {
        const char* campo;
        const char* texto;
        const char* mensaje;
        const char* titulo;
    } casos[] = {
        {"PERIODO", "", "Debe informar un Periodo", "Aviso al operador..."},
        {"FECHA_DESDE", "", "Debe informar un rango de fechas!!!", "Aviso al operador"},
        {"FECHA_HASTA", "", "Debe informar un rango de fechas!!!", "Aviso al operador"},
        {"FECHA_DESDE", "01/01/2019", "La fecha no pertenece al período", "Aviso al operador..."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        auto d = abrir<Rp_BalanceSS>();
        d->Caja(c.campo)->Text(c.texto);
        boxes.answer(ui::vbOK);
        pulsar(*d, "PANTALLA");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.mensaje);
        EXPECT_EQ(boxes.last().title, c.titulo);
        EXPECT_EQ(boxes.last().icon, ui::vbInformation);
        EXPECT_EQ(report::openPreviewCount(), 0);
        EXPECT_EQ(d->CrystalReport1.property(report::CrystalReport::ReportFileName), QVariant());
        EXPECT_FALSE(d->validandoTodo());
        EXPECT_FALSE(d->ocupado());
        boxes.clear();
    }
}

TEST_F(DialogoBalance, ElArmadoDeLaFormulaRechazaElRangoLeidoAntesDeValidar)
{
    // "bna" passes the box's check as account 1110201001, but the print reads the box before
    // that, and "bna" sorts after "2".
    ui::App.Title(QStringLiteral("Reportes"));
    struct Caso {
        bool mensual;
        const char* texto;
        int estilo;
        const char* titulo;
    } casos[] = {
        {false, "Desde Mayor que Hasta, Campo : {ve_saldosctafhAcum.codigo}", ui::vbOKOnly, "Reportes"},
        {true, "Desde Mayor que Hasta, Campo : {ve_saldosctafh.codigo}", ui::vbCritical, "Aviso al operador"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        auto d = abrir<Rp_BalanceSS>();
        d->ChkMensual->Value(c.mensual ? 1 : 0);
        d->Caja("CUENTA_DESDE")->Text("bna");
        d->Caja("CUENTA_HASTA")->Text("2");
        boxes.answer(ui::vbOK);
        pulsar(*d, "PANTALLA");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.texto);
        EXPECT_EQ(boxes.last().style, c.estilo);
        EXPECT_EQ(boxes.last().title, c.titulo);
        EXPECT_EQ(report::openPreviewCount(), 0);
        EXPECT_EQ(d->CrystalReport1.property(report::CrystalReport::ReportFileName), QVariant());
        boxes.clear();
    }
    ui::App.Title(QString());
}

TEST_F(DialogoBalance, LasConsultasSeEligenPorElCampoDeLaCaja)
{
    auto d = abrir<Rp_BalanceSS>();
    uitest::Modals modals;
    // The exercise: the box takes the value and nothing is checked until Enter.
    d->Caja("PERIODO")->SetFocus();
    QApplication::processEvents();
    EXPECT_TRUE(d->TBarRep1->ConsultaEnabled().toBool());
    QStringList ejercicios;
    elegirEnConsulta(modals, "1", &ejercicios);
    uitest::click(d->Caja("PERIODO"), Qt::RightButton);
    QApplication::processEvents();
    EXPECT_EQ(ejercicios, (QStringList{"1", "2"}));
    EXPECT_EQ(d->Caja("PERIODO")->Text(), "1");
    EXPECT_EQ(d->lblDescPeriodo->Caption(), "Ejercicio 2025");
    EXPECT_EQ(d->Caja("FECHA_DESDE")->Text(), "01/01/2025");
    EXPECT_EQ(cajaConFoco(*d), "PERIODO");

    // An account from the chart's look-up, validated as after Enter.
    d->Caja("CUENTA_DESDE")->SetFocus();
    QApplication::processEvents();
    elegirEnConsulta(modals, "1110201001");
    pulsar(*d, "CONSULTAR");
    EXPECT_EQ(d->Caja("CUENTA_DESDE")->Text(), "1110201001");
    EXPECT_EQ(cajaConFoco(*d), "CUENTA_Hasta");

    // A date from the calendar.
    d->Caja("FECHA_HASTA")->SetFocus();
    QApplication::processEvents();
    elegirFecha(modals, QDate(2025, 6, 30));
    uitest::click(d->Caja("FECHA_HASTA"), Qt::RightButton);
    QApplication::processEvents();
    EXPECT_EQ(d->Caja("FECHA_HASTA")->Text(), "30/06/2025");
    EXPECT_EQ(app::gFechaElegida, "");
    EXPECT_EQ(cajaConFoco(*d), "CUENTA_DESDE");
    EXPECT_EQ(boxes.count(), 0);

    // A box whose Tag is blank offers nothing.
    d->Caja("FECHA_HASTA")->Tag(" ");
    d->Caja("FECHA_HASTA")->SetFocus();
    QApplication::processEvents();
    EXPECT_FALSE(d->TBarRep1->ConsultaEnabled().toBool());
    uitest::click(d->Caja("FECHA_HASTA"), Qt::RightButton);
    QApplication::processEvents();
    EXPECT_EQ(modals.shown().size(), 3);
}

TEST_F(DialogoBalance, LaMonedaSeEligeEnLaListaQueCargaLaVentana)
{
    auto d = abrir<Rp_BalanceSS>();
    // The demo uses several currencies: the list is there from the start, on the first one.
    EXPECT_TRUE(d->CmbMoneda->Visible());
    ASSERT_EQ(d->CmbMoneda->ListCount(), 4);
    EXPECT_EQ(d->CmbMoneda->List(0), "PESOS");
    EXPECT_EQ(d->CmbMoneda->List(1), "DÓLARES ESTADOUNIDENSES");
    EXPECT_EQ(d->CmbMoneda->Text(), "PESOS");
    pulsar(*d, "PANTALLA");
    EXPECT_EQ(formula(*d, 3), "1");
    EXPECT_EQ(formula(*d, 1), "Ordenado = ' Fecha : 01/01/2025 - 31/12/2025 Cuenta :  -  ( Moneda: PESOS)'");
    cerrarVistasPrevias();

    int tecla = 'x';
    d->CmbMoneda_KeyPress(tecla);
    EXPECT_EQ(tecla, 0);
    d->CmbMoneda->ListIndex(2);
    pulsar(*d, "PANTALLA");
    EXPECT_EQ(formula(*d, 3), "3");
    EXPECT_EQ(formula(*d, 1), "Ordenado = ' Fecha : 01/01/2025 - 31/12/2025 Cuenta :  -  ( Moneda: EUROS)'");
    cerrarVistasPrevias();

    // Not configured: the list stays hidden and the first currency is printed.
    Ejecutar("UPDATE TA_CONFIGURACION SET VALOR = 'NO' WHERE CLAVE = 'USAMULTILESMONEDAS'");
    d->CargaMoneda();
    EXPECT_FALSE(d->CmbMoneda->Visible());
    EXPECT_EQ(d->CmbMoneda->ListCount(), 0);
    pulsar(*d, "PANTALLA");
    EXPECT_EQ(formula(*d, 3), "1");
}

// With the demo's two business units: the currency list, the cost-centre list and the units
// list each lie inside the window's client area when they are offered, and answer the operator.
TEST_F(DialogoBalance, LasListasYLaMonedaSeVenYSeUsan)
{
    auto d = abrir<Rp_BalanceSS>();
    ASSERT_EQ(d->lstUnidadNegocio->ListCount(), 2);
    auto dentro = [&](ui::Control* c) {
        QApplication::processEvents();
        QWidget* w = c->widget();
        const QRect r(w->mapTo(d.get(), QPoint(0, 0)), w->size());
        return w->isVisible() && d->rect().contains(r);
    };
    EXPECT_TRUE(dentro(d->CmbMoneda));
    // Every currency's name fits in the box.
    EXPECT_GE(d->CmbMoneda->comboBox()->width(), d->CmbMoneda->comboBox()->sizeHint().width());
    uitest::click(d->CmbMoneda);
    QApplication::processEvents();
    uitest::keyClick(d->CmbMoneda, Qt::Key_Down);
    uitest::keyClick(d->CmbMoneda, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(d->CmbMoneda->ListIndex(), 1);

    d->ChkCCosto->Value(1);
    ASSERT_EQ(d->lstCcosto->ListCount(), 3);
    EXPECT_TRUE(dentro(d->lstCcosto));
    EXPECT_FALSE(d->frmUnidadDeNegocio->widget()->isVisible());
    // A click on the tick of the first cost centre takes it out.
    QListWidget* lista = d->lstCcosto->listWidget();
    const QRect fila = lista->visualItemRect(lista->item(0));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, QPoint(fila.left() + 8, fila.center().y()));
    QApplication::processEvents();
    EXPECT_FALSE(d->lstCcosto->Selected(0));
    EXPECT_TRUE(d->lstCcosto->Selected(1));

    d->ChkUnidades->Value(1);
    EXPECT_TRUE(dentro(d->frmUnidadDeNegocio));
    EXPECT_TRUE(dentro(d->lstUnidadNegocio));
    EXPECT_TRUE(dentro(d->CmbMoneda));
    d->ChkUnidades->Value(0);
    d->ChkCCosto->Value(1);
    EXPECT_TRUE(dentro(d->lstCcosto));
    EXPECT_FALSE(d->frmUnidadDeNegocio->Visible());
    QApplication::processEvents();
    EXPECT_LE(d->BordeDerechoDeLaBarra(), d->ScaleWidth()) << "un botón de la barra queda cortado";
    EXPECT_TRUE(d->grab().save(testsupport::ScreenshotsFolder() + "/Rp_BalanceSS-centros.png", "PNG"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DialogoBalance, ElBalanceDeLaEmpresaDemoCuadra)
{
    auto d = abrir<Rp_BalanceSS>();
    pulsar(*d, "PANTALLA");
    const QString texto = textoVistaPrevia("balance-demo");
    EXPECT_EQ(Renglon(texto, "TOTALES"), "TOTALES 0,00 15.990.828.282,18 15.990.828.282,18 0,00") << texto.toStdString();
    // Pages after the first repeat the company, the title and what was asked for.
    EXPECT_GE(reportstest::VerificarCadaPagina(ultimoPdf, {"Distribuidora del Plata S.A.", "Balance de Sumas y Saldos",
                                                           "Ejercicio: 2 — Fechas: 01/01/2025 a 31/12/2025 — Cuentas: todas"}),
              2);
    EXPECT_TRUE(testsupport::PdfPagePng(ultimoPdf, testsupport::PdfPageCount(ultimoPdf),
                                        testsupport::ScreenshotsFolder() + "/RP_HV743_2_BYSTORE-last-page"));
    EXPECT_EQ(Renglon(texto, "1110201001 "),
              "1110201001 Banco de la Nación Argentina cta. cte. 0,00 2.304.982.939,19 2.235.561.760,46 69.421.178,73");
}

TEST_F(DialogoBalance, ElMenuAbreElDialogoYCerrarSellaLaSalida)
{
    app::QuitarRegistroReporte();
    balances::Instalar();
    EXPECT_TRUE(app::ReporteRegistrado("RP_BALANCESS"));
    app::AbrirReporte(QStringLiteral(" rp_balancess "));
    QApplication::processEvents();
    ASSERT_TRUE(app::DialogoReporte<Rp_BalanceSS>().exists());
    Rp_BalanceSS* d = app::DialogoReporte<Rp_BalanceSS>().get();
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->IsModal());
    EXPECT_EQ(d->Caja("PERIODO")->Text(), "2");

    pulsar(*d, "CERRAR");
    EXPECT_TRUE(ui::ProgramEnding());
    const auto filas = Filas("SELECT EGRESO FROM CONTROL_ACCESO WHERE Maquina = 'ESTACION1'");
    ASSERT_EQ(filas.size(), 1);
    EXPECT_FALSE(filas[0][0].isNull());
    app::DialogoReporte<Rp_BalanceSS>().reset();
}

TEST_F(DialogoBalance, CapturaDelDialogo)
{
    copiarRecursosDelPrograma();
    auto d = abrir<Rp_BalanceSS>();
    d->ChkUnidades->Value(1);
    d->lstUnidadNegocio->Selected(1, false);
    d->Caja("CUENTA_DESDE")->Text("1");
    d->Caja("CUENTA_HASTA")->Text("3999999999");
    QApplication::processEvents();
    EXPECT_LE(d->BordeDerechoDeLaBarra(), d->ScaleWidth()) << "un botón de la barra queda cortado";
    EXPECT_TRUE(d->grab().save(testsupport::ScreenshotsFolder() + "/Rp_BalanceSS.png", "PNG"));
}

} // namespace
