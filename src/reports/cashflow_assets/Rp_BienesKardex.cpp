#include "reports/cashflow_assets/Rp_BienesKardex.h"

#include "reports/cashflow_assets/PedidosBienes.h"

#include "platform/ui/Colors.h"
#include "platform/vb/VbStrings.h"

namespace cashflow_assets {

namespace {

const QString kTitulo = QStringLiteral("Reporte de Bienes de Uso - Ficha Kardex");

} // namespace

Rp_BienesKardex::Rp_BienesKardex() : ReportDialogFrame(QStringLiteral("Rp_BienesKardex"), kTitulo, 5310, 2970, 5535)
{
    validaAntesDe.impresora = true;

    Frame1 = AgregarMarco(QStringLiteral("Frame1"), QStringLiteral("Cuenta Contable"), 0, 960, 5295);
    AgregarEtiqueta(Frame1, QStringLiteral("Desde"), 120);
    AgregarEtiqueta(Frame1, QStringLiteral("Hasta"), 2760);
    ui::TextBox* t2 = AgregarCaja(2, Frame1, 840, 1815, QStringLiteral("ma_cuentas"), QStringLiteral("Cuenta_Desde"), 15);
    ui::TextBox* t3 = AgregarCaja(3, Frame1, 3360, 1815, QStringLiteral("ma_cuentas"), QStringLiteral("Cuenta_Hasta"), 15);

    Frame2 = AgregarMarco(QStringLiteral("Frame2"), QStringLiteral("Nº de Control Interno / Id. Mejoras"), 0, 1680, 5295);
    AgregarEtiqueta(Frame2, QStringLiteral("Desde:"), 120);
    AgregarEtiqueta(Frame2, QStringLiteral("Hasta:"), 2760);
    ui::TextBox* t0 = AgregarCaja(0, Frame2, 840, 975, QStringLiteral("ma_bienes"), QStringLiteral("Id_Desde"), 0);
    ui::TextBox* t7 = AgregarCaja(7, Frame2, 1920, 495, QString(), QStringLiteral("Novedad_Desde"), 0);
    ui::TextBox* t1 = AgregarCaja(1, Frame2, 3360, 975, QStringLiteral("ma_bienes"), QStringLiteral("Id_Hasta"), 0);
    ui::TextBox* t6 = AgregarCaja(6, Frame2, 4440, 495, QString(), QStringLiteral("Novedad_Hasta"), 0);
    // Each bound reads as code, dash, improvement number.
    for (ui::Label** linea : {&Line1, &Line2}) {
        *linea = add<ui::Label>(linea == &Line1 ? QStringLiteral("Line1") : QStringLiteral("Line2"), Frame2);
        (*linea)->BackStyle(1);
        (*linea)->BackColor(ui::vbWindowText);
    }
    Line1->Move(1808, 360, 120, 15);
    Line2->Move(4328, 360, 120, 15);

    Frame3 = AgregarMarco(QStringLiteral("Frame3"), QStringLiteral("Fecha"), 0, 2280, 5295);
    AgregarEtiqueta(Frame3, QStringLiteral("Desde:"), 120);
    AgregarEtiqueta(Frame3, QStringLiteral("Hasta:"), 2760);
    ui::TextBox* t4 = AgregarCaja(4, Frame3, 840, 1215, QStringLiteral("fecha"), QStringLiteral("Fecha_Desde"), 10);
    ui::TextBox* t5 = AgregarCaja(5, Frame3, 3360, 1215, QStringLiteral("fecha"), QStringLiteral("Fecha_Hasta"), 10);

    OrdenTabulacion({{t2, 0}, {t3, 1}, {t0, 2}, {t7, 3}, {t1, 4}, {t6, 5}, {t4, 6}, {t5, 7}});
}

void Rp_BienesKardex::AlCargar(EtapaCarga etapa)
{
    if (etapa == EtapaCarga::TrasLimpiar)
        Caption(kTitulo);
}

QString Rp_BienesKardex::SentenciaConsultaCuentas() const
{
    return QStringLiteral("SELECT Codigo,Descripcion,CODIGO_DEPREC_ACUMULADA as [C Deprec Acum],"
                          "CODIGO_DEPREC_EJERCICIO as [C Deprec Ejercicio] FROM MA_CUENTAS WHERE BIENES=1");
}

void Rp_BienesKardex::ValidarCampo(int Index, ui::TextBox* Texto, const CampoEnValidacion& c)
{
    ValidarCuentasCodigosYFechas(Index, Texto, c, rsCuenta_, false);
}

QString Rp_BienesKardex::FormulaTitulo(const QString& cuentaDesde, const QString& cuentaHasta,
                                       const QString& codigoDesde, const QString& codigoHasta)
{
    return FormulaTituloKardex(cuentaDesde, cuentaHasta, codigoDesde, codigoHasta);
}

void Rp_BienesKardex::ImprimirReporte()
{
    OpcionesBienes o;
    o.codigoDesde = Valor(QStringLiteral("id_desde"));
    o.codigoHasta = Valor(QStringLiteral("id_hasta"));
    o.cuentaDesde = Valor(QStringLiteral("cuenta_desde"));
    o.cuentaHasta = Valor(QStringLiteral("cuenta_hasta"));
    o.fechaDesde = Valor(QStringLiteral("fecha_desde"));
    o.fechaHasta = Valor(QStringLiteral("fecha_hasta"));
    o.novedadDesde = Valor(QStringLiteral("Novedad_Desde"));
    o.novedadHasta = Valor(QStringLiteral("Novedad_hasta"));
    o.formulaEmpresa = FormulaEmpresa();
    const reports::Seleccion seleccion = SeleccionBienesKardex(o);
    if (!TomarSeleccion(seleccion))
        return;
    Imprimir(PedidoBienesKardex(o, seleccion.formula));
}

} // namespace cashflow_assets
