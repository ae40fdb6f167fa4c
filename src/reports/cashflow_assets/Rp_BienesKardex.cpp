#include "reports/cashflow_assets/Rp_BienesKardex.h"

#include "reports/common/TextoRangos.h"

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
    if (!cuentaDesde.isEmpty() && !cuentaHasta.isEmpty())
        return QStringLiteral("tituloparametro= 'Desde Cta. Contable Nº") + cuentaDesde + QStringLiteral(" Hasta  Nº")
               + cuentaHasta + QLatin1Char('\'');
    if (!codigoDesde.isEmpty() && !codigoHasta.isEmpty())
        return QStringLiteral("tituloparametro= 'Desde Código Nº ") + codigoDesde + QStringLiteral(" Hasta Código Nº ")
               + codigoHasta + QLatin1Char('\'');
    return QStringLiteral("''");
}

void Rp_BienesKardex::ImprimirReporte()
{
    std::vector<app::RangoSeleccion>& rangos = app::gRangos;
    rangos.assign(4, app::RangoSeleccion{});
    const QString idDesde = Valor(QStringLiteral("id_desde"));
    const QString idHasta = Valor(QStringLiteral("id_hasta"));
    const QString cuentaDesde = Valor(QStringLiteral("cuenta_desde"));
    const QString cuentaHasta = Valor(QStringLiteral("cuenta_hasta"));
    const QString fechaDesde = Valor(QStringLiteral("fecha_desde"));
    const QString fechaHasta = Valor(QStringLiteral("fecha_hasta"));
    const QString novedadDesde = Valor(QStringLiteral("Novedad_Desde"));
    const QString novedadHasta = Valor(QStringLiteral("Novedad_hasta"));

    rangos[0] = {idDesde, idHasta, QStringLiteral("{ma_bienes.CODIGO}"), 5, 0, QString()};
    rangos[1] = {cuentaDesde, cuentaHasta, QStringLiteral("{ma_bienes.cuenta_contable}"), 129, 0, QString()};
    rangos[2] = {fechaDesde, fechaHasta, QStringLiteral("{ma_bienes.fecha_compra}"), 7, 0, QString()};
    rangos[3] = {novedadDesde, novedadHasta, QStringLiteral("{ma_bienes_novedades.id}"), 5, 0, QString()};

    QString seleccion;
    if (!ArmarSeleccion(rangos, seleccion))
        return;

    PedidoReporte pedido;
    pedido.reporte = QStringLiteral("rp_hv768");
    pedido.orden = QStringList{QStringLiteral("+{ma_bienes.codigo}")};
    pedido.seleccion = seleccion;
    pedido.formulas = {FormulaEmpresa(), FormulaTitulo(cuentaDesde, cuentaHasta, idDesde, idHasta)};
    pedido.rangos = reports::UnirRangos({reports::DescribirRango(QStringLiteral("Cuentas"), cuentaDesde, cuentaHasta),
                                         reports::DescribirRango(QStringLiteral("Nº de control"), idDesde, idHasta,
                                                                 reports::Genero::Masculino),
                                         reports::DescribirRango(QStringLiteral("Mejoras"), novedadDesde, novedadHasta),
                                         reports::DescribirRango(QStringLiteral("Fechas de compra"), fechaDesde, fechaHasta)});
    pedido.codigoFinal = 10;
    Imprimir(pedido);
}

} // namespace cashflow_assets
