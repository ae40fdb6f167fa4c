#include "reports/cashflow_assets/RP_Bienes.h"

#include "reports/cashflow_assets/PedidosBienes.h"

#include "platform/vb/VbStrings.h"

namespace cashflow_assets {

RP_Bienes::RP_Bienes() : ReportDialogFrame(QStringLiteral("RP_Bienes"), QStringLiteral("Reporte de Bienes de Uso"), 4995, 2880, 5055)
{
    Frame1 = AgregarMarco(QStringLiteral("Frame1"), QStringLiteral("Cuenta Contable"), 30, 960, 4935);
    ui::Label* l1 = AgregarEtiqueta(Frame1, QStringLiteral("Desde"), 120);
    ui::Label* l2 = AgregarEtiqueta(Frame1, QStringLiteral("Hasta"), 2520);
    ui::TextBox* t2 = AgregarCaja(2, Frame1, 840, 1575, QStringLiteral("ma_cuentas"), QStringLiteral("Cuenta_Desde"), 15);
    ui::TextBox* t3 = AgregarCaja(3, Frame1, 3240, 1575, QStringLiteral("ma_cuentas"), QStringLiteral("Cuenta_Hasta"), 15);

    Frame2 = AgregarMarco(QStringLiteral("Frame2"), QStringLiteral("Nº de Control Interno"), 30, 1560, 4935);
    ui::Label* l3 = AgregarEtiqueta(Frame2, QStringLiteral("Desde"), 120);
    ui::Label* l4 = AgregarEtiqueta(Frame2, QStringLiteral("Hasta"), 2520);
    ui::TextBox* t0 = AgregarCaja(0, Frame2, 840, 975, QStringLiteral("Ma_bienes"), QStringLiteral("Codigo_Desde"), 0);
    ui::TextBox* t1 = AgregarCaja(1, Frame2, 3240, 975, QStringLiteral("ma_bienes"), QStringLiteral("Codigo_Hasta"), 0);

    Frame3 = AgregarMarco(QStringLiteral("Frame3"), QStringLiteral("Fecha de Compra"), 30, 2160, 4935);
    ui::Label* l5 = AgregarEtiqueta(Frame3, QStringLiteral("Desde"), 120);
    ui::Label* l6 = AgregarEtiqueta(Frame3, QStringLiteral("Hasta"), 2520);
    ui::TextBox* t4 = AgregarCaja(4, Frame3, 840, 1215, QStringLiteral("Fecha"), QStringLiteral("Fecha_desde"), 10);
    ui::TextBox* t5 = AgregarCaja(5, Frame3, 3240, 1215, QStringLiteral("Fecha"), QStringLiteral("Fecha_Hasta"), 10);

    OrdenTabulacion({{t2, 0}, {t3, 1}, {t0, 2}, {t1, 3}, {t4, 4}, {t5, 5}, {Frame1, 6}, {l1, 7}, {l2, 8},
                     {Frame3, 9}, {l5, 10}, {l6, 11}, {Frame2, 12}, {l3, 13}, {l4, 14}});
}

void RP_Bienes::ValidarCampo(int Index, ui::TextBox* Texto, const CampoEnValidacion& c)
{
    ValidarCuentasCodigosYFechas(Index, Texto, c, rsCuenta_, true);
}

void RP_Bienes::ImprimirReporte()
{
    OpcionesBienes o;
    o.codigoDesde = Valor(QStringLiteral("CODIGO_desde"));
    o.codigoHasta = Valor(QStringLiteral("CODIGO_hasta"));
    o.cuentaDesde = Valor(QStringLiteral("cuenta_desde"));
    o.cuentaHasta = Valor(QStringLiteral("cuenta_hasta"));
    o.fechaDesde = Valor(QStringLiteral("fecha_desde"));
    o.fechaHasta = Valor(QStringLiteral("fecha_hasta"));
    o.formulaEmpresa = FormulaEmpresa();
    const reports::Seleccion seleccion = SeleccionBienes(o);
    if (!TomarSeleccion(seleccion))
        return;
    Imprimir(PedidoBienes(o, seleccion.formula));
}

} // namespace cashflow_assets
