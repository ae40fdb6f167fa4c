#include "reports/cashflow_assets/Rp_BienesStock.h"

#include "reports/cashflow_assets/PedidosBienes.h"

#include "data/DB_Dll.h"
#include "platform/maker/Funciones.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/VbStrings.h"

namespace cashflow_assets {

namespace {

const QString kTitulo = QStringLiteral("Control de Stock de Bienes de Uso");

} // namespace

Rp_BienesStock::Rp_BienesStock() : ReportDialogFrame(QStringLiteral("Rp_BienesStock"), kTitulo, 5355, 2775, 5415)
{
    validaAntesDe.pantalla = false;
    validaAntesDe.impresora = false;
    validaAntesDe.mensaje = false;

    Frame1 = AgregarMarco(QStringLiteral("Frame1"), QStringLiteral("Cuenta Contable"), 30, 960, 5295);
    AgregarEtiqueta(Frame1, QStringLiteral("Desde:"), 120);
    AgregarEtiqueta(Frame1, QStringLiteral("Hasta:"), 2760);
    ui::TextBox* t2 = AgregarCaja(2, Frame1, 840, 1815, QStringLiteral("ma_cuentas"), QStringLiteral("Cuenta_Desde"), 15);
    ui::TextBox* t3 = AgregarCaja(3, Frame1, 3360, 1815, QStringLiteral("ma_cuentas"), QStringLiteral("Cuenta_Hasta"), 15);

    Frame2 = AgregarMarco(QStringLiteral("Frame2"), QStringLiteral("Nº Control Interno"), 30, 1560, 5295);
    AgregarEtiqueta(Frame2, QStringLiteral("Desde:"), 120);
    AgregarEtiqueta(Frame2, QStringLiteral("Hasta:"), 2760);
    ui::TextBox* t0 = AgregarCaja(0, Frame2, 840, 1095, QStringLiteral("ma_bienes"), QStringLiteral("Id_Desde"), 0);
    ui::TextBox* t1 = AgregarCaja(1, Frame2, 3360, 1095, QStringLiteral("ma_bienes"), QStringLiteral("Id_Hasta"), 0);

    Frame3 = AgregarMarco(QStringLiteral("Frame3"), QStringLiteral("Fecha"), 30, 2160, 5295);
    AgregarEtiqueta(Frame3, QStringLiteral("Desde:"), 120);
    AgregarEtiqueta(Frame3, QStringLiteral("Hasta:"), 2760);
    ui::TextBox* t4 = AgregarCaja(4, Frame3, 840, 1215, QStringLiteral("fecha"), QStringLiteral("Fecha_Desde"), 10);
    ui::TextBox* t5 = AgregarCaja(5, Frame3, 3360, 1215, QStringLiteral("fecha"), QStringLiteral("Fecha_Hasta"), 10);

    OrdenTabulacion({{t2, 0}, {t3, 1}, {t0, 2}, {t1, 3}, {t4, 4}, {t5, 5}});
}

void Rp_BienesStock::AlCargar(EtapaCarga etapa)
{
    if (etapa == EtapaCarga::TrasAjustar)
        Caption(kTitulo);
}

void Rp_BienesStock::txtfields_MouseDown(int Index, int Button, int Shift, double X, double Y)
{
    (void)Index, (void)Shift, (void)X, (void)Y;
    if (Button == ui::vbRightButton)
        MostrarConsulta();
}

void Rp_BienesStock::MostrarConsulta()
{
    ui::TextBox* caja = nullptr;
    QString campo;
    bool ofrecida = false;
    auto ofrecer = [&](const QString& valor) {
        caja->Text(valor);
        ofrecida = true;
    };
    vb::RunSteps(
        [](const vb::VbError& e, int, const QString&) {
            // 405 is passed over, as the look-up has always done.
            if (e.Number == 405)
                return int(vb::NextStep);
            return maker::gFunciones().DialogoError(e, QStringLiteral("Campo_Valida"));
        },
        {
            [&]() -> vb::StepResult {
                caja = txtfields[IndiceActual];
                return vb::Trim(caja->Tag()).isEmpty() ? vb::StepResult::Exit : vb::StepResult::Next;
            },
            [&] { campo = vb::UCase(vb::Trim(caja->DataField())); },
            [&] {
                if (campo == QLatin1String("CUENTA_DESDE") || campo == QLatin1String("CUENTA_HASTA"))
                    ofrecer(vb::Trim(ConsultarTabla(
                        QStringLiteral("SELECT Codigo,Descripcion,CODIGO_DEPREC_ACUMULADA as [C Deprec Acum],"
                                       "CODIGO_DEPREC_EJERCICIO as [C Deprec Ejercicio] FROM MA_CUENTAS WHERE BIENES=1"),
                        QStringLiteral("Codigo"))));
                else if (campo == QLatin1String("ID_DESDE") || campo == QLatin1String("ID_HASTA"))
                    ofrecer(ConsultarTabla(vb::Trim(caja->Tag()), QStringLiteral("Codigo")));
                else if (campo == QLatin1String("FECHA_DESDE") || campo == QLatin1String("FECHA_HASTA"))
                    ofrecer(ConsultarFecha());
            },
            [&] {
                if (!ofrecida)
                    return;
                int KeyCode = ui::vbKeyReturn;
                txtfields_KeyDown(IndiceActual, KeyCode, 0);
            },
        });
}

void Rp_BienesStock::ValidarCampo(int Index, ui::TextBox* Texto, const CampoEnValidacion& c)
{
    const QString& texto = c.texto;
    const QString& campo = c.campo;
    EjecutarPasos(QStringLiteral("Campo_Valida"), {
        [&]() -> vb::StepResult {
            if (campo != QLatin1String("CUENTA_DESDE") && campo != QLatin1String("CUENTA_HASTA"))
                return vb::StepResult::Exit;
            if (texto.isEmpty())
                return vb::StepResult::Next;
            if (CuentaExistente(Texto, rsCuenta_))
                return vb::StepResult::Next;
            Rechazar(Index, QStringLiteral("La cuenta ingresada no existe"));
            return vb::StepResult::Exit;
        },
        [&]() -> vb::StepResult {
            if (campo != QLatin1String("CUENTA_HASTA"))
                return vb::StepResult::Exit;
            // Both codes as the accounts' fixed-width texts: a blank to-account sorts first.
            const maker::Funciones& f = maker::gFunciones();
            const QString desde = f.AlinearIzquierda(Caja(QStringLiteral("CUENTA_DESDE"))->Text(), 15);
            const QString hasta = f.AlinearIzquierda(Texto->Text(), 15);
            if (vb::StrComp(hasta, desde, vb::Compare::Text) < 0)
                Rechazar(Index, QStringLiteral("Cuenta desde mayor a Cuenta Hasta"));
            return vb::StepResult::Next;
        },
    });
}

void Rp_BienesStock::ImprimirReporte()
{
    OpcionesBienes o;
    o.codigoDesde = Valor(QStringLiteral("id_desde"));
    o.codigoHasta = Valor(QStringLiteral("id_hasta"));
    o.cuentaDesde = Valor(QStringLiteral("cuenta_desde"));
    o.cuentaHasta = Valor(QStringLiteral("cuenta_hasta"));
    o.fechaDesde = Valor(QStringLiteral("FECHA_DESDE"));
    o.fechaHasta = Valor(QStringLiteral("FECHA_HASTA"));
    const reports::Seleccion seleccion = SeleccionBienesStock(o);
    if (!TomarSeleccion(seleccion))
        return;

    Espera espera;
    TrabajoImpresion trabajo(20);
    const QString empresa = FormulaEmpresa();
    ado::Recordset rs;
    data::gDB().AbrirRecordset(QStringLiteral("SELECT * FROM ma_bienes"), rs, &data::gDB().gCnn, 0, 1, -1, true);
    // The whole table, not the selection: a selection that matches nothing still prints.
    if (rs.State() == 0) {
        // The read failed and the data-access class has told the operator why.
    } else if (rs.Bof()) {
        data::gDB().CierraRecordset(rs);
        ui::MsgBox(QStringLiteral("No hay datos para listar!!!"), ui::vbInformation, QStringLiteral("Aviso al operador!!!"));
    } else {
        data::gDB().CierraRecordset(rs);
        o.formulaEmpresa = empresa;
        EnviarPedido(PedidoBienesStock(o, seleccion.formula));
    }
    trabajo.Finalizar();
    espera.Terminar();
}

} // namespace cashflow_assets
