#include "reports/balances/Rp_BalanceSS.h"

#include "reports/balances/PedidoBalanceSS.h"

#include "app/Acceso.h"
#include "app/Configuracion.h"
#include "app/FormulaSeleccion.h"
#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "data/SqlLiterals.h"
#include "platform/maker/Funciones.h"
#include "platform/report/DLL_Print.h"
#include "platform/ui/App.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Program.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbStrings.h"
#include "platform/vb/VbVariant.h"

namespace balances {

namespace {

const QString kTitulo = QStringLiteral("Balance de Sumas y Saldos");

using reports::TextoDe;

bool EsSi(const QString& valor)
{
    return vb::UCase(vb::Trim(valor)) == QLatin1String("SI");
}

// The blanks between an item's readable text and the code kept at its end.
const QString kSeparadorCodigo = QString(100, QLatin1Char(' '));

// The items of a list box, as the print reads them.
std::vector<ItemLista> Items(ui::ListBox* lista)
{
    std::vector<ItemLista> items;
    for (int i = 0; i < lista->ListCount(); ++i)
        items.push_back({lista->List(i), lista->Selected(i)});
    return items;
}

} // namespace

Rp_BalanceSS::Rp_BalanceSS()
    : ReportDialogFrame(QStringLiteral("Rp_BalanceSS"), kTitulo, 6420, 3720, 6480)
{
    validaAntesDe.pantalla = false;
    validaAntesDe.impresora = false;
    validaAntesDe.mensaje = false;
    pasosCarga.registrarAcceso = false;   // the dialog records the access after its own steps

    frmEjercicio = AgregarMarco(QStringLiteral("frmEjercicio"), QString(), 0, 930, 6405, 495);
    ui::Label* l5 = lblTitulo.Add(5, frmEjercicio);
    l5->Caption(QStringLiteral("Ejercicio"));
    l5->Move(900, 180, 855, 195);
    ui::TextBox* t0 = AgregarCaja(0, frmEjercicio, 1800, 615, QStringLiteral("MV_EJERCICIOS"), QStringLiteral("PERIODO"),
                                  0, 135);
    lblDescPeriodo = add<ui::Label>(QStringLiteral("lblDescPeríodo"), frmEjercicio);
    lblDescPeriodo->Caption(QStringLiteral("...."));
    lblDescPeriodo->Move(2580, 180, 2895, 195);
    lblDescPeriodo->FontName(QStringLiteral("Small Fonts"));

    static const char* const kMarcos[] = {"Fecha", "Cuenta"};
    for (int i = 0; i < 2; ++i) {
        ui::Frame* f = frmCuentas.Add(i);
        f->Caption(QString::fromUtf8(kMarcos[i]));
        f->Move(0, i == 0 ? 1425 : 1950, 6405, 555);
    }
    ui::Label* l2 = lblTitulo.Add(2, frmCuentas[0]);
    l2->Caption(QStringLiteral("Desde "));
    l2->Move(900, 240, 615, 195);
    ui::Label* l3 = lblTitulo.Add(3, frmCuentas[0]);
    l3->Caption(QStringLiteral("Hasta"));
    l3->Move(3200, 240, 615, 195);
    ui::TextBox* t1 = AgregarCaja(1, frmCuentas[0], 1800, 1215, QStringLiteral("FECHA"), QStringLiteral("FECHA_DESDE"),
                                  10, 195);
    ui::TextBox* t2 = AgregarCaja(2, frmCuentas[0], 4000, 1455, QStringLiteral("FECHA"), QStringLiteral("FECHA_Hasta"),
                                  10, 195);
    ui::Label* l0 = lblTitulo.Add(0, frmCuentas[1]);
    l0->Caption(QStringLiteral("Desde"));
    l0->Move(900, 240, 615, 195);
    ui::Label* l1 = lblTitulo.Add(1, frmCuentas[1]);
    l1->Caption(QStringLiteral("Hasta"));
    l1->Move(3200, 240, 615, 195);
    ui::TextBox* t3 = AgregarCaja(3, frmCuentas[1], 1800, 1215, QStringLiteral("MA_CUENTAS"),
                                  QStringLiteral("CUENTA_DESDE"), 15, 195);
    ui::TextBox* t4 = AgregarCaja(4, frmCuentas[1], 4000, 1455, QStringLiteral("MA_CUENTAS"),
                                  QStringLiteral("CUENTA_Hasta"), 15, 195);

    Frame3 = AgregarMarco(QStringLiteral("Frame3"), QString(), 0, 2445, 6405, 465);
    auto casilla = [this](const QString& nombre, const QString& caption, ui::Control* dentro, double left, double top,
                          double width) {
        ui::CheckBox* c = add<ui::CheckBox>(nombre, dentro);
        c->Caption(caption);
        c->Move(left, top, width, 255);
        return c;
    };
    chkExcProforma = casilla(QStringLiteral("chkExcProforma"), QStringLiteral("Excluir Proformas"), Frame3, 135, 135, 1680);
    chkExcCierre = casilla(QStringLiteral("chkExcCierre"), QStringLiteral("Excluir Ast. Cierre"), Frame3, 1830, 135, 1640);
    chkAperturaClientes = casilla(QStringLiteral("chkAperturaClientes"), QStringLiteral("Apertura de Clientes/Proveedores"),
                                  Frame3, 3480, 135, 2900);
    ChkMensual = casilla(QStringLiteral("ChkMensual"), QStringLiteral("Mostrar &Saldos Mensuales"), nullptr, 45, 2955, 2655);
    ChkSinMovimientos = casilla(QStringLiteral("ChkSinMovimientos"), QStringLiteral("&Incluir cuentas sin movimientos"),
                                nullptr, 2760, 2940, 3015);
    ChkSinMovimientos->Visible(false);
    ChkCCosto = casilla(QStringLiteral("ChkCCosto"), QStringLiteral("&Por Centro de Costo "), nullptr, 45, 3195, 2655);
    CmbMoneda = add<ui::ComboBox>(QStringLiteral("CmbMoneda"));
    CmbMoneda->Style(ui::vbComboDropdownList);
    // Wide enough for the currencies' names, which the list shows in full ("DÓLARES
    // ESTADOUNIDENSES"); its right edge stays where it was designed.
    CmbMoneda->Move(3000, 3240, 3375, 315);
    CmbMoneda->Visible(false);
    ChkUnidades = casilla(QStringLiteral("ChkUnidades"), QStringLiteral("&Por Unidad de Negocio"), nullptr, 45, 3435, 2655);

    lstCcosto = add<ui::ListBox>(QStringLiteral("lstCcosto"));
    lstCcosto->Style(ui::vbListBoxCheckbox);
    lstCcosto->Move(0, 3735, 6420, 960);
    frmUnidadDeNegocio = AgregarMarco(QStringLiteral("frmUnidadDeNegocio"), QStringLiteral("Unidades de Negocio"), 0,
                                      4710, 6405, 1620);
    lstUnidadNegocio = add<ui::ListBox>(QStringLiteral("lstUnidadNegocio"), frmUnidadDeNegocio);
    lstUnidadNegocio->Style(ui::vbListBoxCheckbox);
    lstUnidadNegocio->Move(120, 240, 6210, 1185);

    OrdenTabulacion({{t0, 0}, {t1, 1}, {t2, 2}, {t3, 3}, {t4, 4}, {frmCuentas[0], 5}, {frmCuentas[1], 8},
                     {frmEjercicio, 11}, {CmbMoneda, 14}, {ChkMensual, 15}, {ChkCCosto, 16}, {lstCcosto, 17},
                     {ChkSinMovimientos, 18}, {frmUnidadDeNegocio, 19}, {lstUnidadNegocio, 20}, {ChkUnidades, 21},
                     {Frame3, 22}, {chkExcCierre, 23}, {chkExcProforma, 24}, {chkAperturaClientes, 25}});

    ChkMensual->Click = [this] { ChkMensual_Click(); };
    ChkCCosto->Click = [this] { ChkCCosto_Click(); };
    ChkUnidades->Click = [this] { ChkUnidades_Click(); };
    CmbMoneda->KeyPress = [this](int& KeyAscii) { CmbMoneda_KeyPress(KeyAscii); };
}

Rp_BalanceSS::~Rp_BalanceSS() = default;

void Rp_BalanceSS::Reporte(const QString& NombreRep, const QStringList& Orden, const QString& Formula,
                           const QString& gConnString, const FormulaOpcional& TituloParametro,
                           const FormulaOpcional& TituloParametro1, const FormulaOpcional& TituloParametro2,
                           const FormulaOpcional& TituloParametro3, const FormulaOpcional& TituloParametro4,
                           const QString& SR1, const QString& SR2, const QString& SR3)
{
    impresion_.Reporte(NombreRep, Orden, Formula, gConnString, TituloParametro, TituloParametro1, TituloParametro2,
                       TituloParametro3, TituloParametro4, SR1, SR2, SR3);
}

// --- load and unload ------------------------------------------------------------------------

void Rp_BalanceSS::AlCargar(EtapaCarga etapa)
{
    if (etapa != EtapaCarga::TrasLimpiar)
        return;
    data::DB_Dll& db = data::gDB();
    const QString periodo = app::Cfg(QStringLiteral("periodo"));
    Caja(QStringLiteral("PERIODO"))->Text(periodo);
    lblDescPeriodo->Caption(TextoDe(db.DatosTabla(QStringLiteral("mv_ejercicios"), periodo, QStringLiteral("descripcion"),
                                                  QStringLiteral("periodo"), 3)));
    const QString ejercicio = Caja(QStringLiteral("PERIODO"))->Text();
    Caja(QStringLiteral("FECHA_DESDE"))
        ->Text(TextoDe(db.DatosTabla(QStringLiteral("MV_EJERCICIOS"), ejercicio, QStringLiteral("FECHA DESDE"),
                                     QStringLiteral("PERIODO"), 3)));
    Caja(QStringLiteral("FECHA_HASTA"))
        ->Text(TextoDe(db.DatosTabla(QStringLiteral("MV_EJERCICIOS"), ejercicio, QStringLiteral("FECHA HASTA"),
                                     QStringLiteral("PERIODO"), 3)));
    LlenarUnidades();
    // The currency list is offered where the company works in several currencies; without it
    // the print would name no currency at all.
    CargaMoneda();

    chkExcProforma->Visible(false);
    if (vb::Trim(app::gUsuarioLogeado).isEmpty()) {
        chkExcProforma->Visible(true);
    } else if (EsSi(app::Cfg(QStringLiteral("UsaFacturaProforma")))
               && db.ExisteEnTabla(QStringLiteral("TA_USUARIOS"), db.gUsuario, QStringLiteral("NOMBRE"), nullptr, 8,
                                   QStringLiteral("NOMBRE=") + data::ComillasSQL(app::gUsuarioLogeado)
                                       + QStringLiteral(" AND VERPROFORMA=1"))) {
        chkExcProforma->Visible(true);
    }
    app::ValidarAcceso(Caption(), false);
    maker::gFunciones().FormularioAbierto(this, QString());
}

void Rp_BalanceSS::Form_Unload(int& Cancel)
{
    (void)Cancel;
    vb::RunIgnoringErrors({
        [] { app::RegistrarEgreso(); },
        [this] { maker::gFunciones().FormularioAbierto(this, QString()); },
        [this] { Hide(); },
    });
    ui::EndProgram();
}

void Rp_BalanceSS::txtfields_MouseDown(int Index, int Button, int Shift, double X, double Y)
{
    (void)Index, (void)Shift, (void)X, (void)Y;
    if (Button == ui::vbRightButton)
        MostrarConsulta();
}

// --- lists and options ----------------------------------------------------------------------

void Rp_BalanceSS::LlenarUnidades()
{
    EjecutarPasos(QStringLiteral("LlenarUnidades"), {
        [this] {
            data::gDB().AbrirRecordset(QStringLiteral("select codigo, descripcion from V_TA_UNIDADNEGOCIO order by codigo"),
                                       rsListas_, &data::gDB().gCnn, 0, 1, -1, true);
        },
        [this] {
            if (rsListas_.State() == 0 || rsListas_.Eof())
                return;
            lstUnidadNegocio->Clear();
            const maker::Funciones& f = maker::gFunciones();
            while (!rsListas_.Eof()) {
                const QString codigo = TextoDe(f.ValorNoNulo(rsListas_.Fields(QStringLiteral("codigo")).Value()));
                const QString descripcion =
                    TextoDe(f.ValorNoNulo(rsListas_.Fields(QStringLiteral("descripcion")).Value()));
                lstUnidadNegocio->AddItem(vb::Trim(codigo) + QStringLiteral(" - ") + descripcion + kSeparadorCodigo
                                          + codigo);
                rsListas_.MoveNext();
            }
        },
        [this] { MarcarLista(lstUnidadNegocio, true); },
        [this] {
            // An empty list has no first item to make current.
            if (lstUnidadNegocio->ListCount() > 0)
                lstUnidadNegocio->ListIndex(0);
        },
        [this] {
            if (lstUnidadNegocio->ListCount() <= 1) {
                AltoHasta(FondoCentrosDeCosto());
                frmUnidadDeNegocio->Visible(false);
                ChkUnidades->Visible(false);
            } else if (ChkUnidades->Value() == ui::vbChecked) {
                AltoHasta(FondoUnidades());
                frmUnidadDeNegocio->Visible(true);
                ChkUnidades->Visible(true);
            }
        },
    });
}

void Rp_BalanceSS::CargaMoneda()
{
    const bool varias = EsSi(app::Cfg(QStringLiteral("UsaMultilesMonedas")));
    CmbMoneda->Visible(varias);
    CmbMoneda->Clear();
    if (varias) {
        ado::Recordset rs;
        data::gDB().AbrirRecordset(QStringLiteral("SELECT * FROM TA_MONEDAS ORDER BY CODIGO"), rs, &data::gDB().gCnn, 0,
                                   1, -1, true);
        if (rs.State() != 0 && !rs.Eof()) {
            while (!rs.Eof()) {
                CmbMoneda->AddItem(vb::UCase(vb::Trim(
                    TextoDe(maker::gFunciones().ValorNoNulo(rs.Fields(QStringLiteral("Descripcion")).Value())))));
                rs.MoveNext();
            }
            CmbMoneda->ListIndex(0);
        }
        data::gDB().CierraRecordset(rs);
    }
    CmbMoneda->Visible(varias);
}

void Rp_BalanceSS::CmbMoneda_KeyPress(int& KeyAscii)
{
    KeyAscii = 0;
}

void Rp_BalanceSS::ChkMensual_Click()
{
    if (ChkMensual->Value() != ui::vbChecked)
        return;
    ChkUnidades->Value(ui::vbUnchecked);
    ChkCCosto->Value(ui::vbUnchecked);
    chkExcProforma->Value(ui::vbUnchecked);
    chkExcCierre->Value(ui::vbUnchecked);
}

void Rp_BalanceSS::ChkCCosto_Click()
{
    if (ChkCCosto->Value() != ui::vbChecked) {
        lstCcosto->Clear();
        return;
    }
    data::DB_Dll& db = data::gDB();
    db.AbrirRecordset(QStringLiteral("SELECT CODIGO,DESCRIPCION FROM TA_CCOSTO ORDER BY CODIGO"), rsListas_, &db.gCnn, 0,
                      1, -1, true);
    lstCcosto->Clear();
    if (rsListas_.State() != 0) {
        while (!rsListas_.Eof()) {
            const QString codigo = vb::Trim(TextoDe(rsListas_.Fields(QStringLiteral("CODIGO")).Value()));
            const QVariant descripcion = rsListas_.Fields(QStringLiteral("DESCRIPCION")).Value();
            // A cost centre without a description shows only its code, kept at the end.
            const QString legible = vb::IsNull(descripcion)
                                        ? QString()
                                        : QStringLiteral("(") + codigo + QStringLiteral(")   ") + TextoDe(descripcion);
            lstCcosto->AddItem(legible + kSeparadorCodigo + codigo);
            lstCcosto->Selected(lstCcosto->NewIndex(), true);
            rsListas_.MoveNext();
        }
        db.CierraRecordset(rsListas_);
    }
    if (lstCcosto->ListCount() > 0)
        lstCcosto->ListIndex(0);
    ChkMensual->Value(ui::vbUnchecked);
    ChkUnidades->Value(ui::vbUnchecked);
    // With two or more business units the window keeps its designed size, which ends above
    // the list: the list the operator asked for must show.
    if (ScaleHeight() < FondoCentrosDeCosto()) {
        AltoHasta(FondoCentrosDeCosto());
        frmUnidadDeNegocio->Visible(false);
    }
}

void Rp_BalanceSS::ChkUnidades_Click()
{
    const int valor = ChkUnidades->Value();
    if (valor == ui::vbChecked) {
        AltoHasta(FondoUnidades());
        frmUnidadDeNegocio->Visible(true);
        ChkMensual->Value(ui::vbUnchecked);
        ChkCCosto->Value(ui::vbUnchecked);
    } else if (valor == ui::vbUnchecked) {
        AltoHasta(FondoCentrosDeCosto());
        frmUnidadDeNegocio->Visible(false);
    }
}

void Rp_BalanceSS::AltoHasta(double fondo)
{
    Height(fondo + 60 + (Height() - ScaleHeight()));
}

double Rp_BalanceSS::FondoCentrosDeCosto() const
{
    return lstCcosto->Top() + lstCcosto->Height();
}

double Rp_BalanceSS::FondoUnidades() const
{
    return frmUnidadDeNegocio->Top() + frmUnidadDeNegocio->Height();
}

// --- list helpers ---------------------------------------------------------------------------

int Rp_BalanceSS::ListaACodigos(ui::ListBox* lista, QStringList& codigos, int largo)
{
    const QStringList marcados = CodigosMarcados(Items(lista), largo);
    if (!marcados.isEmpty())
        codigos = marcados;
    return int(marcados.size());
}

QString Rp_BalanceSS::ArmarCondicion(const QString& campo, const QString& operador, const QStringList& valores,
                                     const QString& conector, const QString& comilla, bool incluirNulos)
{
    return balances::ArmarCondicion(campo, operador, valores, conector, comilla, incluirNulos);
}

void Rp_BalanceSS::MarcarLista(ui::ListBox* lista, bool marcar)
{
    for (int i = 0; i < lista->ListCount(); ++i)
        lista->Selected(i, marcar);
}

// --- look-up and validation -----------------------------------------------------------------

void Rp_BalanceSS::MostrarConsulta()
{
    ui::TextBox* caja = txtfields[IndiceActual];
    if (vb::Trim(caja->Tag()).isEmpty())
        return;
    const QString campo = vb::UCase(vb::Trim(caja->DataField()));
    if (campo == QLatin1String("PERIODO")) {
        caja->Text(ConsultarTabla(QStringLiteral("SELECT PERIODO,DESCRIPCION FROM MV_EJERCICIOS"),
                                  QStringLiteral("Periodo")));
        return;
    }
    if (campo == QLatin1String("CUENTA_DESDE") || campo == QLatin1String("CUENTA_HASTA")) {
        caja->Text(ConsultarTabla(QStringLiteral("MA_CUENTAS"), QStringLiteral("codigo")));
    } else if (campo == QLatin1String("FECHA_DESDE") || campo == QLatin1String("FECHA_HASTA")) {
        caja->Text(maker::gFunciones().ElegirFecha());
    } else {
        return;
    }
    int KeyCode = ui::vbKeyReturn;
    txtfields_KeyDown(IndiceActual, KeyCode, 0);
}

void Rp_BalanceSS::ValidarCampo(int Index, ui::TextBox* Texto, const CampoEnValidacion& c)
{
    const QString& texto = c.texto;
    const QString& campo = c.campo;
    QString desde;   // the from-date box, as a date read back as text
    data::DB_Dll& db = data::gDB();
    EjecutarPasos(QStringLiteral("Campo_Valida"), {
        [&]() -> vb::StepResult {
            if (campo != QLatin1String("PERIODO"))
                return vb::StepResult::Next;
            if (texto.isEmpty()) {
                Rechazar(Index, QStringLiteral("Debe informar un Periodo"));
                return vb::StepResult::Exit;
            }
            if (!db.ExisteEnTabla(QStringLiteral("MV_EJERCICIOS"), texto, QStringLiteral("PERIODO"), nullptr, 3,
                                  QString(), true)) {
                Rechazar(Index, QStringLiteral("El ejercicio informado no existe!!!"));
                return vb::StepResult::Exit;
            }
            lblDescPeriodo->Caption(TextoDe(db.DatosTabla(QStringLiteral("mv_ejercicios"), texto,
                                                          QStringLiteral("descripcion"), QStringLiteral("periodo"), 3)));
            if (!ValidandoTodo) {
                Caja(QStringLiteral("FECHA_DESDE"))
                    ->Text(TextoDe(db.DatosTabla(QStringLiteral("MV_EJERCICIOS"), texto, QStringLiteral("FECHA DESDE"),
                                                 QStringLiteral("PERIODO"), 3)));
                Caja(QStringLiteral("FECHA_HASTA"))
                    ->Text(TextoDe(db.DatosTabla(QStringLiteral("MV_EJERCICIOS"), texto, QStringLiteral("FECHA HASTA"),
                                                 QStringLiteral("PERIODO"), 3)));
            }
            return vb::StepResult::Exit;
        },
        [&]() -> vb::StepResult {
            if (campo != QLatin1String("CUENTA_DESDE") && campo != QLatin1String("CUENTA_HASTA"))
                return vb::StepResult::Next;
            // An account that is not found stays as typed.
            if (!texto.isEmpty())
                CuentaExistente(Texto, rsCuenta_);
            if (campo == QLatin1String("CUENTA_HASTA")) {
                const maker::Funciones& f = maker::gFunciones();
                const QString hasta = f.AlinearIzquierda(vb::Trim(Texto->Text()), 15);
                const QString de = f.AlinearIzquierda(Caja(QStringLiteral("CUENTA_DESDE"))->Text(), 15);
                if (vb::StrComp(hasta, de, vb::Compare::Text) < 0)
                    Rechazar(Index, QStringLiteral("Cuenta desde mayor a Cuenta Hasta"));
            }
            return vb::StepResult::Exit;
        },
        [&]() -> vb::StepResult {
            if (campo != QLatin1String("FECHA_DESDE"))
                return vb::StepResult::Next;
            if (texto.isEmpty())
                return vb::StepResult::Exit;
            // Only a whole day, month and year: the lenient reading takes "11/24/" for a date.
            if (!vb::ParseCompleteDate(texto)) {
                Rechazar(Index, QStringLiteral("La fecha ingresada no es correcta!!"));
                return vb::StepResult::Exit;
            }
            // Checked against the start of the exercise only; with no exercise to compare with,
            // the exercise box tells what is wrong.
            const QString ejercicio = Valor(QStringLiteral("PERIODO"));
            const QString inicio =
                ejercicio.isEmpty() ? QString()
                                    : TextoDe(db.DatosTabla(QStringLiteral("MV_EJERCICIOS"), ejercicio,
                                                            QStringLiteral("FECHA DESDE"), QStringLiteral("PERIODO"), 3));
            if (vb::IsDate(inicio) && vb::CDate(texto) < vb::CDate(inicio))
                Rechazar(Index, QStringLiteral("La fecha no pertenece al período"));
            return vb::StepResult::Exit;
        },
        [&]() -> vb::StepResult {
            if (campo != QLatin1String("FECHA_HASTA") || texto.isEmpty())
                return vb::StepResult::Exit;
            return vb::StepResult::Next;
        },
        // The to-date's own statements.
        [&] {
            const QString caja = Valor(QStringLiteral("FECHA_DESDE"));
            if (!caja.isEmpty()) {
                FechaDesde = vb::CDate(caja);
                desde = vb::CStr(FechaDesde);
            }
        },
        [&]() -> vb::StepResult {
            if (vb::ParseCompleteDate(texto))
                return vb::StepResult::Next;
            Rechazar(Index, QStringLiteral("La fecha ingresada no es correcta!!"));
            return vb::StepResult::Exit;
        },
        [&] {
            FechaHasta = vb::CDate(texto);
            if (!Valor(QStringLiteral("FECHA_DESDE")).isEmpty() && !desde.isEmpty() && FechaHasta < vb::CDate(desde))
                Rechazar(Index, QStringLiteral("La fecha desde es mayor que la fecha Hasta"));
        },
    });
}

// --- print ----------------------------------------------------------------------------------

void Rp_BalanceSS::ImprimirReporte()
{
    data::DB_Dll& db = data::gDB();
    report::DLL_Print& impresion = report::gDllPrint();

    // Who may not see proformas always gets the reports without them.
    if (!app::EsVerdadero(TextoDe(db.DatosTabla(QStringLiteral("TA_USUARIOS"), db.gUsuario,
                                                QStringLiteral("VerProforma"), QStringLiteral("nombre"), 8))))
        chkExcProforma->Value(ui::vbChecked);

    // The ranges as the boxes hold them before the validation.
    const QString cuentaDesde = Valor(QStringLiteral("CUENTA_DESDE"));
    const QString cuentaHasta = Valor(QStringLiteral("CUENTA_HASTA"));
    const QString fechaDesde = Valor(QStringLiteral("FECHA_DESDE"));
    const QString fechaHasta = Valor(QStringLiteral("FECHA_HASTA"));

    // Every box.
    {
        struct Validando {
            bool& flag;
            explicit Validando(bool& b) : flag(b) { flag = true; }
            ~Validando() { flag = false; }
        } validando(ValidandoTodo);
        for (ui::TextBox* caja : txtfields) {
            CampoValida(caja->Index(), caja);
            if (DatoInvalido)
                return;
        }
    }

    // The request, of what the boxes say.
    OpcionesBalanceSS o;
    o.cuentaDesde = cuentaDesde;
    o.cuentaHasta = cuentaHasta;
    o.fechaDesde = fechaDesde;
    o.fechaHasta = fechaHasta;
    o.fechaDesdeTecleada = Caja(QStringLiteral("fecha_desde"))->Text();
    o.fechaHastaTecleada = Caja(QStringLiteral("fecha_hasta"))->Text();
    o.periodo = Valor(QStringLiteral("PERIODO"));
    o.mensual = ChkMensual->Value();
    o.unidades = ChkUnidades->Value();
    o.centrosCosto = ChkCCosto->Value();
    o.sinProformas = chkExcProforma->Value();
    o.sinCierre = chkExcCierre->Value();
    o.aperturaClientes = chkAperturaClientes->Value();
    o.variasMonedas = EsSi(app::Cfg(QStringLiteral("UsaMultilesMonedas")));
    o.listaMonedasVisible = CmbMoneda->Visible();
    o.indiceMoneda = CmbMoneda->ListIndex();
    o.moneda = CmbMoneda->Text();
    o.itemsUnidades = Items(lstUnidadNegocio);
    o.itemsCentrosCosto = Items(lstCcosto);
    o.empresa = app::Cfg(QStringLiteral("NOMBRE"));
    o.tituloAplicacion = ui::App.Title();
    o.conexion = app::gConexionReportes;
    o.rangos = app::gRangos;
    const ResultadoBalanceSS r = ArmarPedidoBalanceSS(o);
    if (r.marcarUnidades)
        MarcarLista(lstUnidadNegocio, true);
    if (r.rangos)
        app::gRangos = *r.rangos;
    if (r.aviso)
        ui::MsgBox(r.aviso->texto, r.aviso->botones, r.aviso->titulo);
    if (!r.imprime)
        return;

    ui::DoEvents();

    // The parameters, the header's formula and the settings go onto the control, then the print.
    const reports::PedidoEnControl& p = r.pedido;
    ControlReporte& control = impresion_.control();
    for (int i = 0; i < int(p.parametros.size()); ++i)
        control.setIndexed(report::CrystalReport::ParameterFields, i, p.parametros[i]);
    for (int slot = 5; slot < int(p.formulas.size()); ++slot)
        if (const auto texto = p.formulaEn(slot))
            control.setIndexed(report::CrystalReport::Formulas, slot, *texto);
    for (const auto& [id, valor] : p.propiedades)
        control.setProperty(id, valor);
    Reporte(p.reporte, p.orden, p.formula, p.conexion, p.formulaEn(0), p.formulaEn(1), p.formulaEn(2), p.formulaEn(3),
            p.formulaEn(4), QString(), QString(), QString());

    // The file of "Mensaje" to the send dialog; a print that wrote no file has nothing to send.
    if (impresion.Destino() == impresion.DestinoArchivo() && impresion_.Impreso())
        EntregarArchivo();

    impresion.Finalizar(20);
    control.invoke(report::CrystalReport::Reset112);
}

} // namespace balances
