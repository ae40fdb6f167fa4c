#include "reports/cashflow_assets/PedidosBienes.h"

#include "reports/common/TextoRangos.h"

#include "platform/vb/VbStrings.h"

namespace cashflow_assets {

reports::Seleccion SeleccionBienes(const OpcionesBienes& o)
{
    return reports::SeleccionDeRangos({
        {o.codigoDesde, o.codigoHasta, QStringLiteral("{ma_bienes.CODIGO}"), 5, 0, QString()},
        {o.cuentaDesde, o.cuentaHasta, QStringLiteral("{ma_bienes.cuenta_contable}"), 129, 0, QString()},
        {o.fechaDesde, o.fechaHasta, QStringLiteral("{ma_bienes.fecha_compra}"), 7, 0, QString()},
    });
}

reports::PedidoReporte PedidoBienes(const OpcionesBienes& o, const QString& seleccion)
{
    reports::PedidoReporte pedido;
    pedido.reporte = QStringLiteral("rp_hv762");
    pedido.orden = QStringList{QStringLiteral("+{ma_bienes.codigo}")};
    pedido.seleccion = seleccion;
    pedido.formulas = {o.formulaEmpresa};
    pedido.rangos = reports::UnirRangos({reports::DescribirRango(QStringLiteral("Cuentas"), o.cuentaDesde, o.cuentaHasta),
                                         reports::DescribirRango(QStringLiteral("Nº de control"), o.codigoDesde,
                                                                 o.codigoHasta, reports::Genero::Masculino),
                                         reports::DescribirRango(QStringLiteral("Fechas de compra"), o.fechaDesde,
                                                                 o.fechaHasta)});
    pedido.codigoFinal = 10;
    return pedido;
}

reports::Seleccion SeleccionBienesKardex(const OpcionesBienes& o)
{
    return reports::SeleccionDeRangos({
        {o.codigoDesde, o.codigoHasta, QStringLiteral("{ma_bienes.CODIGO}"), 5, 0, QString()},
        {o.cuentaDesde, o.cuentaHasta, QStringLiteral("{ma_bienes.cuenta_contable}"), 129, 0, QString()},
        {o.fechaDesde, o.fechaHasta, QStringLiteral("{ma_bienes.fecha_compra}"), 7, 0, QString()},
        {o.novedadDesde, o.novedadHasta, QStringLiteral("{ma_bienes_novedades.id}"), 5, 0, QString()},
    });
}

QString FormulaTituloKardex(const QString& cuentaDesde, const QString& cuentaHasta, const QString& codigoDesde,
                            const QString& codigoHasta)
{
    if (!cuentaDesde.isEmpty() && !cuentaHasta.isEmpty())
        return QStringLiteral("tituloparametro= 'Desde Cta. Contable Nº") + cuentaDesde + QStringLiteral(" Hasta  Nº")
               + cuentaHasta + QLatin1Char('\'');
    if (!codigoDesde.isEmpty() && !codigoHasta.isEmpty())
        return QStringLiteral("tituloparametro= 'Desde Código Nº ") + codigoDesde + QStringLiteral(" Hasta Código Nº ")
               + codigoHasta + QLatin1Char('\'');
    return QStringLiteral("''");
}

reports::PedidoReporte PedidoBienesKardex(const OpcionesBienes& o, const QString& seleccion)
{
    reports::PedidoReporte pedido;
    pedido.reporte = QStringLiteral("rp_hv768");
    pedido.orden = QStringList{QStringLiteral("+{ma_bienes.codigo}")};
    pedido.seleccion = seleccion;
    pedido.formulas = {o.formulaEmpresa, FormulaTituloKardex(o.cuentaDesde, o.cuentaHasta, o.codigoDesde, o.codigoHasta)};
    pedido.rangos = reports::UnirRangos(
        {reports::DescribirRango(QStringLiteral("Cuentas"), o.cuentaDesde, o.cuentaHasta),
         reports::DescribirRango(QStringLiteral("Nº de control"), o.codigoDesde, o.codigoHasta, reports::Genero::Masculino),
         reports::DescribirRango(QStringLiteral("Mejoras"), o.novedadDesde, o.novedadHasta),
         reports::DescribirRango(QStringLiteral("Fechas de compra"), o.fechaDesde, o.fechaHasta)});
    pedido.codigoFinal = 10;
    return pedido;
}

reports::Seleccion SeleccionBienesStock(const OpcionesBienes& o)
{
    reports::Seleccion s = reports::SeleccionDeRangos({
        {o.codigoDesde, o.codigoHasta, QStringLiteral("{MA_BIENES.CODIGO}"), 20, 0, QString()},
        {o.cuentaDesde, o.cuentaHasta, QStringLiteral("{MA_BIENES.CUENTA_CONTABLE}"), 129, 0, QString()},
        {o.fechaDesde, o.fechaHasta, QStringLiteral("{MA_BIENES.FECHA_COMPRA}"), 7, 0, QString()},
    });
    // Only the assets still in service.
    if (!s.aviso) {
        if (vb::Trim(s.formula).isEmpty())
            s.formula = QStringLiteral("isnull({MA_BIENES.FECHA_BAJA})");
        else
            s.formula += QStringLiteral(" and isnull({MA_BIENES.FECHA_BAJA})");
    }
    return s;
}

reports::PedidoReporte PedidoBienesStock(const OpcionesBienes& o, const QString& seleccion)
{
    reports::PedidoReporte pedido;
    pedido.reporte = QStringLiteral("RP_HV765");
    pedido.orden = QStringList{QString()};
    pedido.seleccion = seleccion;
    pedido.formulas = {o.formulaEmpresa};
    pedido.rangos = reports::UnirRangos(
        {reports::DescribirRango(QStringLiteral("Cuentas"), o.cuentaDesde, o.cuentaHasta),
         reports::DescribirRango(QStringLiteral("Nº de control"), o.codigoDesde, o.codigoHasta, reports::Genero::Masculino),
         reports::DescribirRango(QStringLiteral("Fechas de compra"), o.fechaDesde, o.fechaHasta),
         QStringLiteral("Sólo bienes en servicio (sin fecha de baja)")});
    pedido.codigoFinal = 20;
    return pedido;
}

} // namespace cashflow_assets
