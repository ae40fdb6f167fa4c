#include "reports/balances/Rp_Balances.h"

#include "reports/balances/PedidoBalances.h"

#include "accounting/auxtables/clsStufLibContable.h"
#include "accounting/rules/Lbc_Asiento.h"
#include "app/Acceso.h"
#include "app/Configuracion.h"
#include "app/ConsultasContables.h"
#include "app/Dll_Texto.h"
#include "app/FrmEmergente.h"
#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "data/SqlLiterals.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/maker/Funciones.h"
#include "platform/maker/VentanaProgreso.h"
#include "platform/report/DLL_Print.h"
#include "platform/ui/App.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbStrings.h"
#include "platform/vb/VbVariant.h"

#include "controls/TBarRep.h"

namespace balances {

namespace {

const QString kTitulo = QStringLiteral("Balance General de Saldos");

using reports::TextoDe;

bool EsSi(const QString& valor)
{
    return vb::UCase(vb::Trim(valor)) == QLatin1String("SI");
}

bool Marcada(const ui::CheckBox* c)
{
    return c->Value() != ui::vbUnchecked;
}

// The code of an item of List1: its first 15 characters, trimmed.
QString CodigoDeItem(const QString& item)
{
    return vb::Trim(item.left(15));
}

// The formula texts of slots `desde` to `hasta` of a request.
QStringList Formulas(const reports::PedidoEnControl& p, int desde, int hasta)
{
    QStringList textos;
    for (int i = desde; i <= hasta; ++i)
        textos << p.formulaEn(i).value_or(QString());
    return textos;
}

} // namespace

Rp_Balances::Rp_Balances()
    : ReportDialogFrame(QStringLiteral("Rp_Balances"), kTitulo, 6795, 5355, 6795)
{
    validaAntesDe.pantalla = false;
    validaAntesDe.impresora = false;
    validaAntesDe.mensaje = false;
    pasosCarga.registrarAcceso = false;   // the dialog records the access among its own steps

    SSTab1 = add<ui::SSTab>(QStringLiteral("SSTab1"));
    SSTab1->Tabs(2);
    SSTab1->TabCaption(0, QStringLiteral("General"));
    SSTab1->TabCaption(1, QStringLiteral("Filtro Cptes"));
    SSTab1->TabOrientation(ui::ssTabOrientationRight);
    SSTab1->Move(0, 900, 6810, 2790);

    auto marco = [this](const QString& nombre, const QString& caption, double top, double height) {
        ui::Frame* f = add<ui::Frame>(nombre, SSTab1, 0);
        f->Caption(caption);
        f->Move(0, top, 6375, height);
        return f;
    };
    auto etiqueta = [this](ui::Label* l, const QString& caption, double left, double top, double width) {
        l->Caption(caption);
        l->Move(left, top, width, 195);
        return l;
    };

    frmEjercicio = marco(QStringLiteral("frmEjercicio"), QStringLiteral("Ejercicio"), 0, 615);
    etiqueta(lblTitulo.Add(5, frmEjercicio), QStringLiteral("Ejercicio Nº"), 120, 270, 975);
    ui::TextBox* t0 = AgregarCaja(0, frmEjercicio, 1200, 615, QStringLiteral("MV_EJERCICIOS"), QStringLiteral("PERIODO"), 4);
    lblDescPeriodo = etiqueta(add<ui::Label>(QStringLiteral("lblDescPeríodo"), frmEjercicio), QStringLiteral("...."),
                              2040, 270, 4215);

    Frame1 = marco(QStringLiteral("Frame1"), QStringLiteral("Cuenta"), 615, 615);
    Label1 = etiqueta(add<ui::Label>(QStringLiteral("Label1"), Frame1), QStringLiteral("Desde"), 120, 270, 615);
    ui::TextBox* t3 = AgregarCaja(3, Frame1, 840, 1935, QStringLiteral("MA_CUENTAS"), QStringLiteral("cuenta_desde"), 15);
    Label2 = etiqueta(add<ui::Label>(QStringLiteral("Label2"), Frame1), QStringLiteral("Hasta"), 3240, 270, 615);
    ui::TextBox* t4 = AgregarCaja(4, Frame1, 3960, 1935, QStringLiteral("MA_CUENTAS"), QStringLiteral("cuenta_hasta"), 15);

    frmCuentas = marco(QStringLiteral("frmCuentas"), QStringLiteral("Fecha"), 1230, 615);
    etiqueta(lblTitulo.Add(2, frmCuentas), QStringLiteral("Desde :"), 120, 270, 705);
    ui::TextBox* t1 = AgregarCaja(1, frmCuentas, 840, 1215, QStringLiteral("FECHA"), QStringLiteral("FECHA_DESDE"), 10);
    etiqueta(lblTitulo.Add(3, frmCuentas), QStringLiteral("Hasta:"), 3240, 270, 615);
    ui::TextBox* t2 = AgregarCaja(2, frmCuentas, 3960, 1215, QStringLiteral("FECHA"), QStringLiteral("FECHA_HASTA"), 10);

    Frame2 = marco(QStringLiteral("Frame2"), QString(), 1845, 465);
    ui::OptionButton* o0 = optTipo.Add(0, Frame2);
    o0->Caption(QStringLiteral("Resumido. Nivel"));
    o0->Move(60, 150, 1830, 255);
    // The option's caption already names the level; the label stays, out of sight, under the
    // option so that the combo box reads as the option's own.
    etiqueta(lblTitulo.Add(0, Frame2), QStringLiteral("Nivel"), 1200, 180, 420)->Visible(false);
    CmbNivel = add<ui::ComboBox>(QStringLiteral("CmbNivel"), Frame2);
    CmbNivel->Style(ui::vbComboDropdown);
    CmbNivel->Move(1920, 105, 600, 315);
    for (const char* n : {"1", "2", "3", "4", "5", "6"})
        CmbNivel->AddItem(QLatin1String(n));
    ui::OptionButton* o1 = optTipo.Add(1, Frame2);
    o1->Caption(QStringLiteral("Selectivo"));
    o1->Move(2700, 150, 1200, 255);
    CmbMoneda = add<ui::ComboBox>(QStringLiteral("CmbMoneda"), Frame2);
    CmbMoneda->Style(ui::vbComboDropdownList);
    CmbMoneda->Move(3915, 105, 2400, 315);
    CmbMoneda->Visible(false);

    Frame3 = marco(QStringLiteral("Frame3"), QString(), 2310, 465);
    auto casilla = [this](const QString& nombre, const QString& caption, double left, double width) {
        ui::CheckBox* c = add<ui::CheckBox>(nombre, Frame3);
        c->Caption(caption);
        c->Move(left, 150, width, 255);
        // The three captions share one row of the frame; a point less keeps them whole.
        c->FontSize(7.5);
        return c;
    };
    chkExcCierre = casilla(QStringLiteral("chkExcCierre"), QStringLiteral("Excluir Ast. Cierre"), 60, 1740);
    chkAperturaClientes = casilla(QStringLiteral("chkAperturaClientes"),
                                  QStringLiteral("Apertura de Clientes/Proveedores"), 1830, 2835);
    chkExcProforma = casilla(QStringLiteral("chkExcProforma"), QStringLiteral("Excluir Proformas"), 4680, 1680);

    Label14 = add<ui::Label>(QStringLiteral("Label14"), SSTab1, 1);
    Label14->Caption(QStringLiteral("Comprobantes Incluidos"));
    Label14->Move(120, 165, 2775, 195);
    CmdTodos = add<ui::CommandButton>(QStringLiteral("CmdTodos"), SSTab1, 1);
    CmdTodos->Caption(QStringLiteral("&Marcar/Desmarcar"));
    CmdTodos->Move(4395, 60, 1860, 330);
    LstCpte = add<ui::ListBox>(QStringLiteral("LstCpte"), SSTab1, 1);
    LstCpte->Style(ui::vbListBoxCheckbox);
    LstCpte->Move(120, 450, 6135, 2220);

    List1 = add<ui::ListBox>(QStringLiteral("List1"));
    List1->Style(ui::vbListBoxCheckbox);
    List1->FontName(QStringLiteral("Courier New"));
    List1->Move(0, 3720, 6780, 1260);
    CmdDeseleccionarTodo = add<ui::CommandButton>(QStringLiteral("CmdDeseleccionarTodo"));
    CmdDeseleccionarTodo->Caption(QStringLiteral("&Deseleccionar Todo"));
    CmdDeseleccionarTodo->Move(4680, 4995, 2100, 270);

    OrdenTabulacion({{t0, 0},          {t3, 1},         {t4, 2},          {t1, 3},         {t2, 4},
                     {List1, 5},       {CmdDeseleccionarTodo, 6},         {SSTab1, 7},     {frmEjercicio, 8},
                     {Frame1, 11},     {frmCuentas, 14}, {Frame2, 17},    {o0, 18},        {CmbNivel, 19},
                     {CmbMoneda, 20},  {o1, 21},        {LstCpte, 23},    {CmdTodos, 25},  {Frame3, 26},
                     {chkExcProforma, 27}, {chkAperturaClientes, 28},     {chkExcCierre, 29}});

    txtfields.KeyUp = [this](int Index, int& KeyCode, int Shift) { txtfields_KeyUp(Index, KeyCode, Shift); };
    optTipo.Click = [this](int Index) { optTipo_Click(Index); };
    List1->ItemCheck = [this](int Item) { List1_ItemCheck(Item); };
    List1->MouseDown = [this](int Button, int Shift, double X, double Y) { List1_MouseDown(Button, Shift, X, Y); };
    CmdTodos->Click = [this] { CmdTodos_Click(); };
    CmdDeseleccionarTodo->Click = [this] { CmdDeseleccionarTodo_Click(); };
    CmbMoneda->KeyPress = [this](int& KeyAscii) { CmbMoneda_KeyPress(KeyAscii); };
}

Rp_Balances::~Rp_Balances() = default;

void Rp_Balances::Reporte(const QString& NombreRep, const QStringList& Orden, const QString& Formula,
                          const QString& gConnString, const FormulaOpcional& TituloParametro,
                          const FormulaOpcional& TituloParametro1, const FormulaOpcional& TituloParametro2,
                          const FormulaOpcional& TituloParametro3, const FormulaOpcional& TituloParametro4,
                          const QString& SR1, const QString& SR2, const QString& SR3)
{
    impresion_.Reporte(NombreRep, Orden, Formula, gConnString, TituloParametro, TituloParametro1, TituloParametro2,
                       TituloParametro3, TituloParametro4, SR1, SR2, SR3);
}

// --- load -----------------------------------------------------------------------------------

void Rp_Balances::AlCargar(EtapaCarga etapa)
{
    if (etapa != EtapaCarga::TrasLimpiar)
        return;
    data::DB_Dll& db = data::gDB();
    // Every step runs even when one before it failed.
    vb::RunIgnoringErrors({
        [&] { Caja(QStringLiteral("PERIODO"))->Text(app::gPeriodo); },
        [&] {
            lblDescPeriodo->Caption(TextoDe(db.DatosTabla(QStringLiteral("MV_EJERCICIOS"), app::gPeriodo,
                                                          QStringLiteral("DESCRIPCION"), QStringLiteral("PERIODO"), 3)));
        },
        [&] {
            const QString ejercicio = Caja(QStringLiteral("PERIODO"))->Text();
            FechaDesde = TextoDe(db.DatosTabla(QStringLiteral("MV_EJERCICIOS"), ejercicio, QStringLiteral("FECHA DESDE"),
                                               QStringLiteral("PERIODO"), 3));
            FechaHasta = TextoDe(db.DatosTabla(QStringLiteral("MV_EJERCICIOS"), ejercicio, QStringLiteral("FECHA HASTA"),
                                               QStringLiteral("PERIODO"), 3));
            Caja(QStringLiteral("FECHA_DESDE"))->Text(FechaDesde);
            Caja(QStringLiteral("FECHA_HASTA"))->Text(FechaHasta);
        },
        [&] {
            QString periodo = app::gPeriodo;
            if (!rules::gAsiento().EjercicioAnteriorCerrado(periodo)) {
                rules::gAsiento().EjercicioRango(FechaDesde, FechaHasta, vb::Val(app::gPeriodo) - 1);
                Caja(QStringLiteral("FECHA_DESDE"))->Text(FechaDesde);
            }
        },
        [&] { optTipo[0]->Value(true); },
        [&] { CmbNivel->Text(QStringLiteral("4")); },
        [&] { CargarCuentas(); },
        [&] { CargaMoneda(); },
        [&] { app::ValidarAcceso(Caption(), false); },
        [&] {
            QString filtro = QStringLiteral("*");
            app::CargarCptes(LstCpte, filtro);
        },
        [&] { chkExcProforma->Visible(false); },
        [&] {
            if (EsSi(app::Cfg(QStringLiteral("UsaFacturaProforma")))
                && db.ExisteEnTabla(QStringLiteral("TA_USUARIOS"), app::gUsuarioLogeado, QStringLiteral("NOMBRE"), nullptr,
                                    8,
                                    QStringLiteral("NOMBRE=") + data::ComillasSQL(app::gUsuarioLogeado)
                                        + QStringLiteral(" AND VERPROFORMA=1"),
                                    true))
                chkExcProforma->Visible(true);
        },
        [&] { SSTab1->Tab(0); },
    });
}

// --- lists and options ----------------------------------------------------------------------

void Rp_Balances::CargaMoneda()
{
    const bool usa = EsSi(app::Cfg(QStringLiteral("UsaMultilesMonedas")));
    CmbMoneda->Visible(usa);
    CmbMoneda->Clear();
    if (usa) {
        ado::Recordset rs;
        data::gDB().AbrirRecordset(QStringLiteral("SELECT * FROM TA_MONEDAS ORDER BY CODIGO"), rs, &data::gDB().gCnn, 0,
                                   1, -1, true);
        if (rs.State() != 0 && !rs.Eof()) {
            for (; !rs.Eof(); rs.MoveNext())
                CmbMoneda->AddItem(vb::UCase(vb::Trim(TextoDe(rs.Fields(QStringLiteral("Descripcion")).Value()))));
            CmbMoneda->ListIndex(0);
            CmbMoneda->Text(CmbMoneda->List(0));
        }
        if (rs.State() != 0)
            rs.Close();
    }
    CmbMoneda->Visible(usa);
}

void Rp_Balances::CargarCuentas()
{
    List1->Clear();
    ado::Recordset rs;
    data::gDB().AbrirRecordset(QStringLiteral("SELECT * FROM MA_CUENTAS order by codigo"), rs, &data::gDB().gCnn, 0, 1, -1,
                               true);
    const maker::Funciones& f = maker::gFunciones();
    for (; rs.State() != 0 && !rs.Eof(); rs.MoveNext()) {
        const QString codigo = vb::Trim(TextoDe(f.ValorNoNulo(rs.Fields(QStringLiteral("Codigo")).Value())));
        const QString descripcion = vb::Trim(TextoDe(f.ValorNoNulo(rs.Fields(QStringLiteral("Descripcion")).Value())));
        List1->AddItem(f.AlinearIzquierda(codigo, 15) + QStringLiteral(" - ") + descripcion);
    }
    if (rs.State() != 0)
        rs.Close();
}

QString Rp_Balances::CuentasSeleccionadas()
{
    QString resultado;
    if (List1->SelCount() <= 0)
        return resultado;
    for (int i = 0; i < List1->ListCount(); ++i)
        if (List1->Selected(i))
            resultado += CodigoDeItem(List1->List(i)) + QLatin1Char('|');
    if (!resultado.endsWith(QLatin1Char('|')))
        resultado += QLatin1Char('|');
    if (!resultado.startsWith(QLatin1Char('|')))
        resultado.prepend(QLatin1Char('|'));
    return resultado;
}

void Rp_Balances::optTipo_Click(int Index)
{
    (void)Index;
    const double alto = ui::TwipsFromPixels(TBarRep1->height()) + 60 + frmEjercicio->Height() + 120 + Frame1->Height()
                        + frmCuentas->Height() + 120 + Frame2->Height() + Frame3->Height();
    if (optTipo[0]->Value()) {
        Height(alto);
    } else if (optTipo[1]->Value()) {
        Height(alto + 120 + List1->Height() + CmdDeseleccionarTodo->Height());
        Caja(QStringLiteral("cuenta_desde"))->Text(QString());
        Caja(QStringLiteral("cuenta_hasta"))->Text(QString());
    }
}

void Rp_Balances::List1_ItemCheck(int Item)
{
    const QString codigo = CodigoDeItem(List1->List(Item));
    bool titulo = false;
    // An account no longer in the chart counts as one that is not a heading.
    if (data::gDB().ExisteEnTabla(QStringLiteral("MA_CUENTAS"), codigo, QStringLiteral("codigo"), &LrcsCuenta, 8,
                                  QString(), true)
        && LrcsCuenta.State() != 0 && !LrcsCuenta.Eof()) {
        const QVariant v = LrcsCuenta.Fields(QStringLiteral("Titulo")).Value();
        titulo = v.isValid() && !v.isNull() && vb::CBool(v);
    }
    if (!titulo || codigo.isEmpty())
        return;
    const bool marcado = List1->Selected(Item);
    for (int i = Item; i < List1->ListCount(); ++i) {
        const QString otro = CodigoDeItem(List1->List(i));
        if (otro.left(codigo.size()).compare(codigo, Qt::CaseInsensitive) != 0)
            break;
        // Each change raises this handler again, so a sub-heading passes the state on.
        List1->Selected(i, marcado);
    }
}

void Rp_Balances::CmdTodos_Click()
{
    vb::RunIgnoringErrors({[&] {
        const int actual = LstCpte->ListIndex();
        for (int i = 0; i < LstCpte->ListCount(); ++i)
            LstCpte->Selected(i, !LstCpte->Selected(i));
        LstCpte->ListIndex(actual);
    }});
}

void Rp_Balances::CmdDeseleccionarTodo_Click()
{
    for (int i = 0; i < List1->ListCount(); ++i)
        List1->Selected(i, false);
}

void Rp_Balances::CmbMoneda_KeyPress(int& KeyAscii)
{
    KeyAscii = 0;
}

// --- boxes ----------------------------------------------------------------------------------

void Rp_Balances::txtfields_GotFocus(int Index)
{
    ReportDialogFrame::txtfields_GotFocus(Index);
    app::gTexto().ClsEnfoque(txtfields[Index], true);
}

void Rp_Balances::txtfields_KeyUp(int Index, int& KeyCode, int Shift)
{
    (void)KeyCode, (void)Shift;
    ui::TextBox* caja = txtfields[Index];
    const QString campo = vb::UCase(caja->DataField());
    if (campo != QLatin1String("FECHA_DESDE") && campo != QLatin1String("FECHA_HASTA"))
        return;
    QString texto = caja->Text();
    FormateaPeriodoAnio(texto, caja);
}

bool Rp_Balances::FormateaPeriodoAnio(QString& Palabra, ui::TextBox* Texto)
{
    const QString dos = vb::Trim(Palabra);
    if (dos.size() != 2)
        return false;
    const double mes = vb::Val(dos);
    if (mes <= 0 || mes >= 13) {
        ui::MsgBox(QStringLiteral("Debe ingresar un mes"), ui::vbOKOnly, ui::App.Title());
        Texto->SelStart(0);
        Texto->SelLength(2);
        return false;
    }
    Palabra = dos + QLatin1Char('/');
    Texto->Text(Palabra);
    Texto->SelStart(int(Palabra.size()));
    return true;
}

void Rp_Balances::txtfields_MouseDown(int Index, int Button, int Shift, double X, double Y)
{
    (void)Index, (void)Shift, (void)X, (void)Y;
    if (Button == ui::vbRightButton)
        MostrarConsulta();
}

void Rp_Balances::MostrarConsulta()
{
    ui::TextBox* caja = txtfields[IndiceActual];
    if (vb::Trim(caja->Tag()).isEmpty())
        return;
    const QString campo = vb::UCase(vb::Trim(caja->DataField()));
    int KeyCode = ui::vbKeyReturn;
    if (campo == QLatin1String("CUENTA_DESDE") || campo == QLatin1String("CUENTA_HASTA")) {
        lookup::Lib_ClsCons3& consulta = lookup::gConsulta();
        consulta.CampoDevuelto = QStringLiteral("CODIGO");
        QString clave, campoBusqueda, opcional, porDefecto;
        QString filtro = QStringLiteral("TITULO = 0");
        bool arbol = false;
        consulta.ConsultaSearch(QStringLiteral("MA_CUENTAS"), nullptr, &clave, &campoBusqueda, &filtro, &opcional,
                                &arbol, &porDefecto);
        app::gResultadoConsulta = TextoDe(consulta.ValorDevuelto);
        caja->Text(app::gResultadoConsulta);
        if (!vb::Trim(app::gResultadoConsulta).isEmpty())
            txtfields_KeyDown(IndiceActual, KeyCode, 0);
    } else if (campo == QLatin1String("PERIODO")) {
        caja->Text(ConsultarTabla(QStringLiteral("SELECT PERIODO,DESCRIPCION FROM MV_EJERCICIOS"),
                                  QStringLiteral("PERIODO")));
        txtfields_KeyDown(IndiceActual, KeyCode, 0);
    } else if (campo == QLatin1String("FECHA_DESDE") || campo == QLatin1String("FECHA_HASTA")) {
        caja->Text(ConsultarFecha());
        txtfields_KeyDown(IndiceActual, KeyCode, 0);
    }
}

void Rp_Balances::ValidarCampo(int Index, ui::TextBox* Texto, const CampoEnValidacion& c)
{
    data::DB_Dll& db = data::gDB();
    try {
        QString valor = c.texto;
        const QString& campo = c.campo;
        if (campo == QLatin1String("PERIODO")) {
            if (valor.isEmpty()) {
                Rechazar(Index, QStringLiteral("Debe ingresar el período a consultar"));
                return;
            }
            if (vb::Trim(TextoDe(db.DatosTabla(QStringLiteral("MV_EJERCICIOS"), valor, QStringLiteral("PERIODO"),
                                               QStringLiteral("PERIODO"), 3)))
                    .isEmpty()) {
                lblDescPeriodo->Caption(QString());
                Rechazar(Index, QStringLiteral("El Período ingresado no existe"));
                return;
            }
            lblDescPeriodo->Caption(TextoDe(db.DatosTabla(QStringLiteral("MV_EJERCICIOS"), valor,
                                                          QStringLiteral("DESCRIPCION"), QStringLiteral("PERIODO"), 3)));
            const QString ejercicio = Caja(QStringLiteral("PERIODO"))->Text();
            FechaDesde = TextoDe(db.DatosTabla(QStringLiteral("MV_EJERCICIOS"), ejercicio, QStringLiteral("FECHA DESDE"),
                                               QStringLiteral("PERIODO"), 3));
            FechaHasta = TextoDe(db.DatosTabla(QStringLiteral("MV_EJERCICIOS"), ejercicio, QStringLiteral("FECHA HASTA"),
                                               QStringLiteral("PERIODO"), 3));
            Caja(QStringLiteral("FECHA_DESDE"))->Text(FechaDesde);
            Caja(QStringLiteral("FECHA_HASTA"))->Text(FechaHasta);
            if (!rules::gAsiento().EjercicioAnteriorCerrado(valor)) {
                rules::gAsiento().EjercicioRango(FechaDesde, FechaHasta, vb::Val(valor) - 1);
                Caja(QStringLiteral("FECHA_DESDE"))->Text(FechaDesde);
                ui::MsgBox(QStringLiteral("Advertencia, el ejercicio anterior no esta cerrado, se tomará como fecha "
                                          "Desde, la fecha de apertura del Ejercicio Anterior"),
                           ui::vbQuestion + ui::vbOKOnly, QStringLiteral("Aviso al operador!!!"));
            }
        } else if (campo == QLatin1String("FECHA_DESDE")) {
            if (!valor.isEmpty())
                FechaDesde = vb::CStr(vb::CDate(valor));
        } else if (campo == QLatin1String("FECHA_HASTA")) {
            if (!valor.isEmpty() && vb::CDate(FechaDesde) > vb::CDate(valor))
                Rechazar(Index, QStringLiteral("El Periodo desde es mayor que Hasta"));
        } else if (campo == QLatin1String("CUENTA_DESDE") || campo == QLatin1String("CUENTA_HASTA")) {
            if (!valor.isEmpty()) {
                bool porAlternativo = false;
                if (!app::BuscarCuenta(valor, LrcsCuenta, true, porAlternativo)) {
                    Rechazar(Index, QStringLiteral("La cuenta ingresada no existe"));
                    return;
                }
                valor = TextoDe(LrcsCuenta.Fields(QStringLiteral("Codigo")).Value());
                Texto->Text(valor);
            }
            if (campo == QLatin1String("CUENTA_HASTA")) {
                const maker::Funciones& f = maker::gFunciones();
                const QString hasta = f.AlinearIzquierda(valor, 15);
                const QString desde = f.AlinearIzquierda(Caja(QStringLiteral("CUENTA_DESDE"))->Text(), 15);
                if (vb::StrComp(hasta, desde, vb::Compare::Text) < 0)
                    Rechazar(Index, QStringLiteral("Cuenta desde mayor a Cuenta Hasta"));
            }
        }
    } catch (const vb::VbError& error) {
        // What went wrong is told, and the box keeps the focus: a date that cannot be read is
        // not passed on as valid.
        Rechazar(Index, error.Description);
    }
}

// --- saved account selections ---------------------------------------------------------------

void Rp_Balances::List1_MouseDown(int Button, int Shift, double X, double Y)
{
    (void)Shift, (void)X, (void)Y;
    if (Button != ui::vbRightButton)
        return;
    ArchivoResumenes archivo;
    auto informar = [&archivo](const vb::VbError& error) {
        ui::MsgBox(QStringLiteral("No se pudo usar el archivo de resúmenes ") + archivo.Ruta() + QStringLiteral(":\n")
                       + error.Description,
                   ui::vbCritical, QStringLiteral("Aviso al operador"));
    };
    try {
        archivo.Abrir();
        ArmarMenuResumenes(archivo);
    } catch (const vb::VbError& error) {
        informar(error);
        return;
    }
    app::FrmEmergente* emergente = app::Emergente();
    emergente->PRespuesta.clear();
    PopupMenu(emergente->MNU_EmergenteII);
    const QString respuesta = emergente->PRespuesta;
    const QString nombre = respuesta.mid(9);
    try {
        if (respuesta.isEmpty()) {
        } else if (respuesta.startsWith(QLatin1String("Cargar - "), Qt::CaseInsensitive)) {
            AplicarResumen(archivo, nombre);
        } else if (respuesta.startsWith(QLatin1String("Grabar - "), Qt::CaseInsensitive)) {
            GrabarResumen(archivo, nombre);
        } else if (respuesta.startsWith(QLatin1String("Borrar - "), Qt::CaseInsensitive)) {
            BlanquearResumen(archivo, nombre);
        } else if (respuesta.compare(QLatin1String("GrabarNuevoMenu"), Qt::CaseInsensitive) == 0) {
            const QString nuevo = ui::InputBox(QStringLiteral("Ingrese un nombre para el Resumen Seleccinado"), QString(),
                                               QString());
            if (!vb::Trim(nuevo).isEmpty())
                GrabarResumen(archivo, nuevo);
        }
    } catch (const vb::VbError& error) {
        informar(error);
    }
}

void Rp_Balances::ArmarMenuResumenes(ArchivoResumenes& archivo)
{
    app::FrmEmergente* emergente = app::Emergente();
    ui::ControlArray<ui::Menu>* listas[] = {&emergente->MNU_CargarResumenes, &emergente->MNU_ResumenesAnteriores,
                                            &emergente->MNU_BorrarResumen};
    // Item 0 always starts as the placeholder: a name deleted since the last click is not
    // offered again.
    for (ui::ControlArray<ui::Menu>* lista : listas) {
        for (int i = lista->UBound(); i >= 1; --i)
            if (lista->Exists(i))
                lista->Unload(i);
        (*lista)[0]->Caption(QStringLiteral("..."));
        (*lista)[0]->Tag(QString());
    }
    int usados = 0;
    const qint64 cantidad = archivo.Cantidad();
    for (qint64 n = 1; n <= cantidad; ++n) {
        RegistroResumen_ = archivo.Leer(n);
        const QString nombre = vb::Trim(RegistroResumen_.NombreResumen);
        if (nombre.isEmpty())
            continue;
        for (ui::ControlArray<ui::Menu>* lista : listas) {
            ui::Menu* item = usados == 0 ? (*lista)[0] : lista->Load(usados);
            item->Visible(true);
            item->Caption(nombre);
            item->Tag(nombre);
        }
        ++usados;
    }
}

Rp_Balances::Busqueda Rp_Balances::BuscarResumen(ArchivoResumenes& archivo, const QString& nombre)
{
    Busqueda b;
    const QString buscado = NombreComoSeGuarda(nombre);
    const qint64 cantidad = archivo.Cantidad();
    for (qint64 n = 1; n <= cantidad; ++n) {
        RegistroResumen_ = archivo.Leer(n);
        if (vb::Trim(RegistroResumen_.NombreResumen).compare(buscado, Qt::CaseInsensitive) == 0) {
            b.encontrado = true;
            b.numero = n;
            break;
        }
    }
    return b;
}

void Rp_Balances::AplicarResumen(ArchivoResumenes& archivo, const QString& nombre)
{
    // The placeholder "..." names no selection; a free record is not one either.
    if (NombreComoSeGuarda(nombre).isEmpty())
        return;
    const Busqueda b = BuscarResumen(archivo, nombre);
    if (!b.encontrado)
        return;
    RegistroResumen_ = archivo.Leer(b.numero);
    const QString cuentas = RegistroResumen_.CuentasResumen;
    for (int i = 0; i < List1->ListCount(); ++i) {
        const QString marca = QLatin1Char('|') + CodigoDeItem(List1->List(i)) + QLatin1Char('|');
        List1->Selected(i, cuentas.contains(marca, Qt::CaseInsensitive));
    }
}

void Rp_Balances::GrabarResumen(ArchivoResumenes& archivo, const QString& nombre)
{
    const QString guardado = NombreComoSeGuarda(nombre);
    if (guardado.isEmpty())
        return;
    const Busqueda b = BuscarResumen(archivo, guardado);
    if (b.encontrado)
        RegistroResumen_ = archivo.Leer(b.numero);
    RegistroResumen registro;
    registro.NombreResumen = guardado.leftJustified(RegistroResumen::kLargoNombre, QLatin1Char(' '), true);
    registro.CuentasResumen =
        vb::Trim(CuentasSeleccionadas()).leftJustified(RegistroResumen::kLargoCuentas, QLatin1Char(' '), true);
    registro.FinDeLinea = QStringLiteral("\r\n");
    if (b.encontrado)
        archivo.Escribir(b.numero, registro);
    else
        archivo.Agregar(registro);
    RegistroResumen_ = registro;
    CmdDeseleccionarTodo_Click();
}

void Rp_Balances::BlanquearResumen(ArchivoResumenes& archivo, const QString& nombre)
{
    if (NombreComoSeGuarda(nombre).isEmpty())
        return;
    const Busqueda b = BuscarResumen(archivo, nombre);
    if (!b.encontrado)
        return;
    if (ui::MsgBox(QStringLiteral("¿Realmente desea eliminar el Resumenseleccionado?"), ui::vbYesNo + ui::vbQuestion,
                   QStringLiteral("Aviso al Operador!!!"))
        != ui::vbYes)
        return;
    RegistroResumen_ = archivo.Leer(b.numero);
    RegistroResumen libre;
    archivo.Escribir(b.numero, libre);
    RegistroResumen_ = libre;
    CmdDeseleccionarTodo_Click();
}

// --- print ----------------------------------------------------------------------------------

void Rp_Balances::OtrasFormulas(const QStringList& Formulas, int PosInicial)
{
    int slot = PosInicial;
    try {
        for (const QString& f : Formulas) {
            impresion_.control().setIndexed(report::CrystalReport::Formulas, slot, f);
            ++slot;
        }
    } catch (const vb::VbError& error) {
        ui::MsgBox(error.Description, ui::vbCritical, QStringLiteral("Aviso al operador - OtrasFormulas"));
    }
}

void Rp_Balances::ImprimirReporte()
{
    data::DB_Dll& db = data::gDB();
    report::DLL_Print& impresion = report::gDllPrint();
    ControlReporte& control = impresion_.control();

    QString codigos;
    QString moneda;
    QString textoMoneda;
    QString faltantes;
    reports::PedidoEnControl pedido;
    // The first currency's name: the list's first item, else the first row of TA_MONEDAS.
    auto monedaLocal = [&] {
        QString nombre = CmbMoneda->ListCount() > 0 ? CmbMoneda->List(0) : QString();
        if (nombre.isEmpty()) {
            ado::Recordset rs;
            db.AbrirRecordset(QStringLiteral("SELECT TOP 1 DESCRIPCION FROM TA_MONEDAS ORDER BY CODIGO"), rs, &db.gCnn, 0,
                              1, -1, true);
            if (rs.State() != 0 && !rs.Eof())
                nombre = vb::UCase(vb::Trim(TextoDe(rs.Fields(0).Value())));
            if (rs.State() != 0)
                rs.Close();
        }
        return nombre;
    };
    bool lleno = false;
    std::optional<Espera> espera;

    const auto pasos = {
        // Who may not see proformas always gets the balance without them.
        vb::RoutineStep([&] {
            if (!app::EsVerdadero(TextoDe(db.DatosTabla(QStringLiteral("TA_USUARIOS"), db.gUsuario,
                                                        QStringLiteral("VerProforma"), QStringLiteral("nombre"), 8))))
                chkExcProforma->Value(ui::vbChecked);
        }),
        vb::RoutineStep([&] {
            app::CargarDigitosNiveles();
            app::CargarLargosNiveles();
        }),
        vb::RoutineStep([&] {
            ImpFechaDesde = Valor(QStringLiteral("FECHA_DESDE"));
            ImpFechaHasta = Valor(QStringLiteral("FECHA_HASTA"));
            ImpCuentaDesde = Valor(QStringLiteral("cuenta_DESDE"));
            ImpCuentaHasta = Valor(QStringLiteral("cuenta_hasta"));
        }),
        vb::RoutineStep([&] { espera.emplace(); }),
        vb::RoutineStep([&] { codigos = optTipo[1]->Value() ? CuentasSeleccionadas() : QString(); }),
        vb::RoutineStep([&] {
            textoMoneda.clear();
            if (EsSi(app::Cfg(QStringLiteral("UsaMultilesMonedas")))) {
                if (CmbMoneda->Visible()) {
                    moneda = vb::Trim(QString::number(CmbMoneda->ListIndex() + 1));
                    textoMoneda = QStringLiteral(" Moneda: ") + CmbMoneda->Text();
                }
            } else {
                moneda = QStringLiteral("1");
            }
        }),
        // Another currency: the balance is filled in it into the station's rows, which the
        // report then reads. The local currency (also "0", an empty currency list) and any
        // currency without rates of its own print from the journal itself.
        vb::RoutineStep([&]() -> vb::StepResult {
            bool ok = false;
            const int n = moneda.toInt(&ok);
            if (!ok || n < 2 || n > 5)
                return vb::StepResult::Next;
            if (!StufLibContable)
                StufLibContable = std::make_unique<auxtables::clsStufLibContable>();
            auxtables::FiltroLineasBalance filtro;
            for (int i = 0; i < LstCpte->ListCount(); ++i)
                if (LstCpte->Selected(i))
                    filtro.tiposComprobante << CodigoDeComprobante(LstCpte->List(i));
            filtro.sinProformas = Marcada(chkExcProforma);
            filtro.sinCierre = Marcada(chkExcCierre);
            // The account range belongs to the summarised balance, as in the journal's report.
            const bool resumido = !optTipo[1]->Value();
            if (!StufLibContable->GeneraAuxiliarBalanceGral(ImpFechaDesde, ImpFechaHasta,
                                                            resumido ? ImpCuentaDesde : QString(),
                                                            resumido ? ImpCuentaHasta : QString(), codigos, moneda,
                                                            filtro))
                return vb::StepResult::Exit;   // told already; the report would show old rows
            lleno = true;
            int lineas = 0;
            for (const auxtables::CotizacionFaltante& f : StufLibContable->CotizacionesFaltantes())
                lineas += f.lineas;
            if (lineas > 0)
                faltantes = QStringLiteral("Sin cotización: %1 líneas no incluidas").arg(lineas);
            return vb::StepResult::Next;
        }),
        // The request, of what the dialog says.
        vb::RoutineStep([&] {
            OpcionesBalances o;
            o.fechaDesde = ImpFechaDesde;
            o.fechaHasta = ImpFechaHasta;
            o.cuentaDesde = ImpCuentaDesde;
            o.cuentaHasta = ImpCuentaHasta;
            o.fechaDesdeTecleada = txtfields[1]->Text();
            o.fechaHastaTecleada = txtfields[2]->Text();
            o.periodo = Valor(QStringLiteral("PERIODO"));
            o.resumido = optTipo[0]->Value();
            o.selectivo = optTipo[1]->Value();
            o.codigos = codigos;
            o.nivel = CmbNivel->Text();
            for (int i = 0; i < LstCpte->ListCount(); ++i)
                o.comprobantes.push_back({LstCpte->List(i), LstCpte->Selected(i)});
            o.sinProformas = chkExcProforma->Value();
            o.aperturaClientes = chkAperturaClientes->Value();
            o.sinCierre = chkExcCierre->Value();
            o.textoMoneda = textoMoneda;
            o.moneda = CmbMoneda->Text();
            o.enOtraMoneda = lleno;
            o.monedaLocal = lleno ? QString() : monedaLocal();
            o.faltantes = faltantes;
            o.claveEstacion = app::gClaveEstacion;
            o.empresa = app::Cfg(QStringLiteral("NOMBRE"));
            o.largos = {app::gLargoCapitulo, app::gLargoSubcapitulo, app::gLargoRubro,
                        app::gLargoSubrubro, app::gLargoCuenta,      app::gLargoSubcuenta};
            o.conexion = app::gConexionReportes;
            pedido = ArmarPedidoBalances(o);
        }),
        vb::RoutineStep([&] {
            if (espera)
                espera->Terminar();
        }),
        // The request onto the control: formulas 5 to 7, the parameters, the header's formula,
        // the setting, then the print with formulas 0 to 4.
        vb::RoutineStep([&] { OtrasFormulas(Formulas(pedido, 5, 7), 5); }),
        vb::RoutineStep([&] {
            for (int i = 0; i < 2; ++i)
                control.setIndexed(report::CrystalReport::ParameterFields, i, pedido.parametros.value(i));
        }),
        vb::RoutineStep([&] {
            for (int i = 2; i < int(pedido.parametros.size()); ++i)
                control.setIndexed(report::CrystalReport::ParameterFields, i, pedido.parametros[i]);
        }),
        vb::RoutineStep([&] { OtrasFormulas(Formulas(pedido, 8, 8), 8); }),
        vb::RoutineStep([&] {
            for (const auto& [id, valor] : pedido.propiedades)
                control.setProperty(id, valor);
        }),
        vb::RoutineStep([&] {
            Reporte(pedido.reporte, pedido.orden, pedido.formula, pedido.conexion, pedido.formulaEn(0),
                    pedido.formulaEn(1), pedido.formulaEn(2), pedido.formulaEn(3), pedido.formulaEn(4), QString(),
                    QString(), QString());
        }),
        // The file of "Mensaje" to the send dialog; a print that wrote no file has nothing to send.
        vb::RoutineStep([&] {
            if (impresion.Destino() == impresion.DestinoArchivo() && impresion_.Impreso())
                EntregarArchivo();
        }),
        vb::RoutineStep([&] {
            if (espera)
                espera->Terminar();
        }),
        vb::RoutineStep([&] { control.invoke(report::CrystalReport::Reset112); }),
    };
    vb::RunSteps([](const vb::VbError& e, int, const QString&) { return maker::gFunciones().DialogoError(e); }, pasos);
}

// --- the set-based filler no window calls ----------------------------------------------------

void Rp_Balances::CreaAuxiliarBalance2006(const QString& Fhd, const QString& FhH, const QString& Cuenta_Desde,
                                          const QString& Cuenta_Hasta, const QString& CuentasSeleccionadas)
{
    (void)Cuenta_Desde, (void)Cuenta_Hasta, (void)CuentasSeleccionadas;
    data::DB_Dll& db = data::gDB();
    const QString clave = vb::Trim(app::gClaveEstacion);
    auto borrar = [&] {
        db.gCnn.Errors().Clear();
        db.gCnn.Execute(QStringLiteral("DELETE Aux_BalanceGral WHERE USUARIO = ?"), QVariantList{clave}, nullptr, -1);
    };
    auto primerError = [&] { return db.gCnn.Errors().Count() > 0 ? db.gCnn.Errors().Item(0).Description : QString(); };
    maker::VentanaProgreso& progreso = maker::gProgreso();
    try {
        try {
            borrar();
        } catch (const vb::VbError& error) {
            ui::MsgBox(error.Description, ui::vbOKOnly, ui::App.Title());
            borrar();
            return;
        }
        const double n = vb::Val(CmbNivel->Text());
        if (n > 6 || n < 1)
            return;
        app::CargarDigitosNiveles();
        app::CargarLargosNiveles();
        // The dates as the database's own dates: what was typed never becomes statement text.
        const QVariantList fechas{vb::CDate(Fhd), vb::CDate(FhH)};
        progreso.Abrir(QStringLiteral("Generando Balance..."), true);
        static const char* const columnas[] = {"CAPITULO_D", "SUBCAPITULO_D", "RUBRO_D",
                                               "SUBRUBRO_D", "CUENTA_D",      "SUBCUENTA_D"};
        const qint16 largos[] = {app::gLargoCapitulo, app::gLargoSubcapitulo, app::gLargoRubro,
                                 app::gLargoSubrubro, app::gLargoCuenta,      app::gLargoSubcuenta};
        for (int i = 1; i <= int(n); ++i) {
            bool detener = false;
            progreso.Avanzar(detener, QStringLiteral("Espere por favor..."),
                             QString::number(i) + QStringLiteral(" de ") + QString::number(int(n)));
            if (detener) {
                borrar();
                progreso.Cerrar();
                return;
            }
            const QString sql =
                QStringLiteral("INSERT INTO AUX_BALANCEGRAL (CUENTA,") + QLatin1String(columnas[i - 1])
                + QStringLiteral(",USUARIO)SELECT  CODIGO,ISNULL( (SELECT  SUM( IMPORTE * CASE WHEN [DEBE-HABER] = 'D' "
                                 "THEN 1 ELSE -1 END) From MV_ASIENTOS  WHERE  SUBSTRING(MA_CUENTAS.CODIGO, 1, "
                                 "LEN(MA_CUENTAS.CODIGO)) = SUBSTRING(MV_ASIENTOS.CUENTA, 1, LEN(MA_CUENTAS.CODIGO)) AND "
                                 "MV_ASIENTOS.FECHA >= ? AND MV_ASIENTOS.FECHA <= ? AND MV_ASIENTOS.EsResumen = 0), 0) "
                                 "AS SALDO, ? From dbo.MA_CUENTAS Where Len(Codigo) <= ")
                + QString::number(largos[i - 1])
                + QStringLiteral(" and not exists(select cuenta from aux_balancegral where usuario = ? and cuenta = "
                                 "ma_cuentas.codigo)");
            db.gCnn.Errors().Clear();
            db.EjecutaConsultaSQL(sql, fechas + QVariantList{clave, clave}, nullptr, nullptr);
            if (db.gCnn.Errors().Count() > 0) {
                const QString texto = primerError();
                progreso.Cerrar();
                ui::MsgBox(texto, ui::vbOKOnly, ui::App.Title());
                borrar();
                return;
            }
        }
        progreso.Cerrar();
    } catch (const vb::VbError& error) {
        progreso.Cerrar();
        ui::MsgBox(error.Description, ui::vbOKOnly, ui::App.Title());
    }
}

} // namespace balances
