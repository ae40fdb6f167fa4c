#include "reports/ledger/PedidosLibros.h"

#include "platform/vb/VbStrings.h"

namespace ledger {

QString TextoRango(const QString& titulo, const QString& desde, const QString& hasta, const QString& sinLimites)
{
    const QString d = vb::Trim(desde);
    const QString h = vb::Trim(hasta);
    QString rango;
    if (!d.isEmpty() && !h.isEmpty())
        rango = d + QStringLiteral(" a ") + h;
    else if (!d.isEmpty())
        rango = QStringLiteral("desde ") + d;
    else if (!h.isEmpty())
        rango = QStringLiteral("hasta ") + h;
    else
        rango = sinLimites;
    return titulo + QStringLiteral(": ") + rango;
}

QString UnirTextos(const QStringList& partes)
{
    return partes.join(QStringLiteral(" — "));
}

QString FormulaRangos(const QString& texto)
{
    // The report reads the value up to the last quote, so a quote inside arrives as it is.
    return QStringLiteral("rangos = '") + texto + QLatin1Char('\'');
}

QString LiteralFormula(const QString& texto)
{
    QString t = texto;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString TextoProformas(bool excluidas)
{
    return excluidas ? QStringLiteral("Proformas excluidas") : QStringLiteral("Proformas incluidas");
}

reports::PedidoReporte PedidoMayor(const OpcionesMayor& o)
{
    reports::PedidoReporte pedido;
    pedido.reporte = QStringLiteral("RP_MAYOR");
    pedido.orden = QStringList{QStringLiteral("+{RP_MAYOR.ID}")};
    pedido.seleccion = QStringLiteral("{RP_MAYOR.USUARIO} = ") + LiteralFormula(vb::Trim(o.claveEstacion));
    pedido.formulas = {o.formulaEmpresa,
                       FormulaRangos(UnirTextos({TextoRango(QStringLiteral("Cuentas"), o.cuentaDesde, o.cuentaHasta,
                                                            QStringLiteral("todas")),
                                                 TextoRango(QStringLiteral("Fechas"), o.fechaDesde, o.fechaHasta,
                                                            QStringLiteral("todas")),
                                                 TextoProformas(o.sinProformas)}))};
    return pedido;
}

reports::Seleccion SeleccionAsientos(const OpcionesAsientos& o)
{
    std::vector<app::RangoSeleccion> rangos(2);
    rangos[0] = {o.fechaDesde, o.fechaHasta, QStringLiteral("{RP_ASIENTOS.fecha}"), 7, 0, QString()};
    rangos[1] = {o.claveDesde < 0 ? QString() : QString::number(o.claveDesde),
                 o.claveHasta < 0 ? QString() : QString::number(o.claveHasta), QStringLiteral("{RP_ASIENTOS.numero}"),
                 20, 0, QString()};
    reports::Seleccion s = reports::SeleccionDeRangos(std::move(rangos));
    if (!s.aviso && o.sinProformas)
        s.formula += (vb::Trim(s.formula).isEmpty() ? QString() : QStringLiteral(" AND "))
                     + QStringLiteral("{RP_ASIENTOS.proforma} = 0");
    return s;
}

reports::PedidoReporte PedidoAsientos(const OpcionesAsientos& o, const QString& seleccion, const QString& aviso)
{
    reports::PedidoReporte pedido;
    pedido.reporte = QStringLiteral("RP_ASIENTOS");
    pedido.orden = QStringList{QStringLiteral("+{RP_ASIENTOS.orden}"), QStringLiteral("+{RP_ASIENTOS.ID}")};
    pedido.seleccion = seleccion;
    pedido.formulas = {o.formulaEmpresa,
                       FormulaRangos(UnirTextos({TextoRango(QStringLiteral("Fechas"), o.fechaDesde, o.fechaHasta,
                                                            QStringLiteral("todas")),
                                                 TextoRango(QStringLiteral("Asientos"), o.asientoDesde, o.asientoHasta,
                                                            QStringLiteral("todos")),
                                                 TextoProformas(o.sinProformas)})),
                       QStringLiteral("aviso = '") + aviso + QLatin1Char('\'')};
    return pedido;
}

reports::Seleccion SeleccionSubdiarios(const OpcionesSubdiarios& o)
{
    std::vector<app::RangoSeleccion> rangos(1);
    rangos[0] = {o.fechaDesde, o.fechaHasta, QStringLiteral("{RP_SUBDIARIOS.fecha}"), 7, 0, QString()};
    reports::Seleccion s = reports::SeleccionDeRangos(std::move(rangos));
    // The rows of the signed-on user, as the fill writes them.
    if (!s.aviso)
        s.formula = QStringLiteral("TrimLeft(TrimRight({RP_SUBDIARIOS.Usuario})) = ") + LiteralFormula(vb::Trim(o.usuario))
                    + (vb::Trim(s.formula).isEmpty() ? QString() : QStringLiteral(" AND ") + s.formula);
    return s;
}

reports::PedidoReporte PedidoSubdiarios(const OpcionesSubdiarios& o, const QString& seleccion, const QString& nombre)
{
    const bool compras = o.subdiario == QLatin1String("CO");
    const QString titulo = vb::Trim(nombre).isEmpty()
                               ? (compras ? QStringLiteral("Subdiario de Compras") : QStringLiteral("Subdiario de Ventas"))
                               : vb::Trim(nombre);
    reports::PedidoReporte pedido;
    pedido.reporte = QStringLiteral("RP_SUBDIARIOS");
    pedido.orden = QStringList{QStringLiteral("+{RP_SUBDIARIOS.Periodo}"), QStringLiteral("+{RP_SUBDIARIOS.Mes_Operativo}"),
                               QStringLiteral("+{RP_SUBDIARIOS.numeroasiento}"), QStringLiteral("+{RP_SUBDIARIOS.ID}")};
    pedido.seleccion = seleccion;
    pedido.formulas = {o.formulaEmpresa,
                       FormulaRangos(UnirTextos({QStringLiteral("Subdiario: ")
                                                     + (compras ? QStringLiteral("Compras") : QStringLiteral("Ventas")),
                                                 TextoRango(QStringLiteral("Fechas"), o.fechaDesde, o.fechaHasta,
                                                            QStringLiteral("todas")),
                                                 QStringLiteral("Usuario: ") + vb::Trim(o.usuario)})),
                       QStringLiteral("subdiario = '") + titulo + QLatin1Char('\'')};
    return pedido;
}

QStringList ParametrosSubdiarios(const OpcionesSubdiarios& o)
{
    return {QStringLiteral("@SUBDIARIO;") + o.subdiario + QStringLiteral(";TRUE")};
}

reports::Seleccion SeleccionPlanCtas(const OpcionesPlanCtas& o)
{
    std::vector<app::RangoSeleccion> rangos(1);
    rangos[0] = {o.cuentaDesde, o.cuentaHasta, QStringLiteral("{RP_PLANCTAS.codigo}"), 129, 0, QString()};
    return reports::SeleccionDeRangos(std::move(rangos));
}

reports::PedidoReporte PedidoPlanCtas(const OpcionesPlanCtas& o, const QString& seleccion)
{
    reports::PedidoReporte pedido;
    pedido.reporte = QStringLiteral("RP_PLANCTAS");
    pedido.orden = QStringList{QStringLiteral("+{RP_PLANCTAS.codigo}")};
    pedido.seleccion = seleccion;
    pedido.formulas = {o.formulaEmpresa, FormulaRangos(TextoRango(QStringLiteral("Cuentas"), o.cuentaDesde,
                                                                  o.cuentaHasta, QStringLiteral("todas")))};
    return pedido;
}

QStringList ParametrosPlanCtas(const std::array<int, 6>& largos)
{
    QStringList parametros;
    for (int n = 0; n < 6; ++n)
        parametros << QStringLiteral("@L%1;%2;TRUE").arg(n + 1).arg(largos[size_t(n)]);
    return parametros;
}

} // namespace ledger
