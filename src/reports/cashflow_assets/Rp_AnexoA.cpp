#include "reports/cashflow_assets/Rp_AnexoA.h"

#include "reports/cashflow_assets/PedidosCashFlow.h"

#include "reports/cashflow_assets/AnexoAVerificacion.h"

#include "accounting/rules/Lbc_Asiento.h"
#include "app/Configuracion.h"
#include "app/ConsultasContables.h"
#include "app/Dll_Texto.h"
#include "app/FormulaSeleccion.h"
#include "app/Globals.h"
#include "controls/TBarRep.h"
#include "data/DB_Dll.h"
#include "platform/maker/Funciones.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbStrings.h"

namespace cashflow_assets {

namespace {

const QString kTitulo = QStringLiteral("Anexo \"A\" de Bienes de Uso");

} // namespace

Rp_AnexoA::Rp_AnexoA() : ReportDialogFrame(QStringLiteral("Rp_AnexoA"), kTitulo, 6060, 2400, 6255)
{
    validaAntesDe.pantalla = false;
    validaAntesDe.impresora = false;
    validaAntesDe.mensaje = false;
    // The bar starts a little left of the window's inner area.
    TBarRep1->move(ui::PixelsFromTwips(-120), 0);

    frmEjercicio = AgregarMarco(QStringLiteral("frmEjercicio"), QString(), 0, 960, 6015, 615);
    ui::Label* l5 = lblTitulo.Add(5, frmEjercicio);
    l5->Caption(QStringLiteral("Ejercicio"));
    l5->Move(120, 240, 1215, 255);
    ui::TextBox* t0 = AgregarCaja(0, frmEjercicio, 1320, 855, QStringLiteral("MV_EJERCICIOS"), QStringLiteral("PERIODO"), 0);
    lblDescPeriodo = add<ui::Label>(QStringLiteral("lblDescPeríodo"), frmEjercicio);
    lblDescPeriodo->Caption(QStringLiteral("...."));
    lblDescPeriodo->Move(2280, 240, 3615, 255);
    lblDescPeriodo->FontSize(6.75);
    ui::Label* l0 = lblTitulo.Add(0, frmEjercicio);
    l0->Caption(QStringLiteral("Cuenta Desde"));
    l0->Move(120, 720, 1215, 255);
    ui::TextBox* t1 = AgregarCaja(1, frmEjercicio, 1440, 1455, QStringLiteral("MA_CUENTAS"), QStringLiteral("Cuenta_Desde"),
                                  0, 720);
    ui::Label* l1 = lblTitulo.Add(1, frmEjercicio);
    l1->Caption(QStringLiteral("Cuenta Hasta"));
    l1->Move(3000, 720, 1215, 255);
    ui::TextBox* t2 = AgregarCaja(2, frmEjercicio, 4320, 1455, QStringLiteral("MA_CUENTAS"), QStringLiteral("Cuenta_Hasta"),
                                  0, 720);

    Frame1 = AgregarMarco(QStringLiteral("Frame1"), QString(), 0, 1680, 6015, 615);
    ui::OptionButton* o0 = optTipo.Add(0, Frame1);
    o0->Caption(QStringLiteral("Anexo \"A\""));
    o0->Move(240, 240, 1575, 255);
    ui::OptionButton* o1 = optTipo.Add(1, Frame1);
    o1->Caption(QStringLiteral("Anexo \"A\"  Detalle Analítico"));
    o1->Move(2760, 240, 2535, 255);
    o0->Value(true);
    optTipo.Click = [this](int Index) { optTipo_Click(Index); };

    OrdenTabulacion({{t0, 0}, {frmEjercicio, 1}, {l5, 2}, {lblDescPeriodo, 3}, {Frame1, 4}, {o0, 5}, {o1, 6},
                     {t1, 7}, {l0, 8}, {t2, 9}, {l1, 10}});
}

Rp_AnexoA::~Rp_AnexoA() = default;

void Rp_AnexoA::AlCargar(EtapaCarga etapa)
{
    if (etapa == EtapaCarga::TrasLimpiar)
        Caja(QStringLiteral("PERIODO"))->Text(app::gPeriodo);
}

void Rp_AnexoA::optTipo_Click(int Index)
{
    bool conCuentas = Index == 1;
    Redimensiona_Pantalla(conCuentas);
}

void Rp_AnexoA::Redimensiona_Pantalla(bool& ConCuentas)
{
    if (ConCuentas) {
        frmEjercicio->Height(1095);
        Height(2985);
        Frame1->Top(1920);
        Caja(QStringLiteral("Cuenta_Desde"))->SetFocus();
    } else {
        frmEjercicio->Height(615);
        Height(2535);
        Frame1->Top(1440);
    }
}

void Rp_AnexoA::txtfields_MouseDown(int Index, int Button, int Shift, double X, double Y)
{
    (void)Index, (void)Shift, (void)X, (void)Y;
    if (Button == ui::vbRightButton)
        MostrarConsulta();
}

void Rp_AnexoA::MostrarConsulta()
{
    ui::TextBox* caja = txtfields[IndiceActual];
    if (vb::Trim(caja->Tag()).isEmpty())
        return;
    const QString campo = vb::UCase(caja->DataField());
    if (campo == QLatin1String("PERIODO"))
        caja->Text(ConsultarTabla(QStringLiteral("SELECT PERIODO,DESCRIPCION FROM MV_EJERCICIOS"), QStringLiteral("PERIODO")));
    else if (campo == QLatin1String("CUENTA_DESDE") || campo == QLatin1String("CUENTA_HASTA"))
        caja->Text(ConsultarTabla(QStringLiteral("SELECT CODIGO,DESCRIPCION FROM MA_CUENTAS WHERE Bienes = 1"),
                                  QStringLiteral("CODIGO")));
    else
        return;
    int KeyCode = ui::vbKeyReturn;
    txtfields_KeyDown(IndiceActual, KeyCode, 0);
}

void Rp_AnexoA::ValidarCampo(int Index, ui::TextBox*, const CampoEnValidacion& c)
{
    const QString& texto = c.texto;
    const QString& campo = c.campo;
    EjecutarPasos(QStringLiteral("Campo_Valida"), {
        [&]() -> vb::StepResult {
            if (campo != QLatin1String("PERIODO"))
                return vb::StepResult::Next;
            if (texto.isEmpty()) {
                Rechazar(Index, QStringLiteral("Debe ingresar el período a consultar"));
                return vb::StepResult::Exit;
            }
            data::DB_Dll& db = data::gDB();
            const QString hallado = vb::CStr(maker::gFunciones().ValorNoNulo(db.DatosTabla(
                QStringLiteral("MV_EJERCICIOS"), texto, QStringLiteral("PERIODO"), QStringLiteral("PERIODO"), 3, QString(),
                true, false)));
            if (hallado.isEmpty()) {
                lblDescPeriodo->Caption(QString());
                Rechazar(Index, QStringLiteral("El Período ingresado no existe"));
                return vb::StepResult::Exit;
            }
            lblDescPeriodo->Caption(vb::CStr(maker::gFunciones().ValorNoNulo(
                db.DatosTabla(QStringLiteral("MV_EJERCICIOS"), texto, QStringLiteral("DESCRIPCION"),
                              QStringLiteral("PERIODO"), 3, QString(), true, false))));
            return vb::StepResult::Exit;
        },
        [&] {
            if (campo != QLatin1String("CUENTA_DESDE") && campo != QLatin1String("CUENTA_HASTA"))
                return;
            if (texto.isEmpty())
                return;
            // The box keeps what was typed: an alternate code is not replaced by the code.
            QString codigo = texto;
            bool porAlternativo = false;
            if (!app::BuscarCuenta(codigo, rsCuenta_, true, porAlternativo))
                Rechazar(Index, QStringLiteral("La cuenta informada no existe"));
        },
    });
}

bool Rp_AnexoA::Genera_Axiliar_AnexoA(QString& Periodo)
{
    return tabla_.Generar(Periodo);
}

void Rp_AnexoA::ImprimirReporte()
{
    if (!asiento_)
        asiento_ = std::make_unique<rules::Lbc_Asiento>();
    const QString periodo = vb::Trim(txtfields[0]->Text());
    QString fechaDesde;
    QString fechaHasta;
    // An empty or unreadable period is left to the box's own check, which says what is wrong.
    if (vb::IsNumeric(periodo))
        asiento_->EjercicioRango(fechaDesde, fechaHasta, periodo);
    const int indicePeriodo = app::gTexto().ClsID(QStringLiteral("PERIODO"), txtfields);
    CampoValida(indicePeriodo, txtfields[indicePeriodo]);
    if (DatoInvalido) {
        DatoInvalido = false;
        return;
    }

    OpcionesAnexoA o;
    o.periodo = periodo;
    o.fechaDesde = fechaDesde;
    o.fechaHasta = fechaHasta;
    o.formulaEmpresa = FormulaEmpresa();
    o.nroIGJ = app::Cfg(QStringLiteral("NroIGJ"));

    QString periodoFill = periodo;
    // The schedule is printed only from a complete fill.
    if (!Genera_Axiliar_AnexoA(periodoFill))
        return;
    VerificarAnexoA(maker::gFunciones().TextoAEntero(txtfields[0]->Text()));

    o.resumido = optTipo[0]->Value();
    o.cuentaDesde = Valor(QStringLiteral("CUENTA_DESDE"));
    o.cuentaHasta = Valor(QStringLiteral("CUENTA_HASTA"));
    o.claveEstacion = app::gClaveEstacion;
    const PedidoAnexoA r = ArmarPedidoAnexoA(o);
    if (r.aviso)
        ui::MsgBox(r.aviso->texto, r.aviso->botones, r.aviso->titulo);
    const PedidoReporte& pedido = r.pedido;

    TrabajoImpresion trabajo(pedido.codigoFinal);
    EnviarPedido(pedido);
    trabajo.Finalizar();
}

} // namespace cashflow_assets
