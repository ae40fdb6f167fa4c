#include "reports/cashflow_assets/PedidosCashFlow.h"

#include "reports/common/TextoRangos.h"

#include "platform/ui/MsgBox.h"
#include "platform/vb/VbStrings.h"

namespace cashflow_assets {

namespace {

// A text inside a formula's quotes, a quote of it doubled.
QString EnComillas(const QString& texto)
{
    QString t = texto;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return t;
}

} // namespace

PedidoCashFlow ArmarPedidoCashFlow(const OpcionesCashFlow& o)
{
    PedidoCashFlow r;
    reports::PedidoReporte& p = r.pedido;
    p.orden = QStringList{QString()};
    p.formulas = {QStringLiteral("eMPRESA = '") + o.empresa + QLatin1Char('\'')};
    const QString estructura = reports::DescribirValor(
        QStringLiteral("Estructura"), vb::Trim(o.nombre).isEmpty() ? o.codigo : o.codigo + QStringLiteral(" - ") + vb::Trim(o.nombre));
    const QString saldos = o.actualizar ? QStringLiteral("Saldos actualizados al imprimir")
                                        : QStringLiteral("Saldos de la última actualización");
    switch (o.reporte) {
    case 0:
        p.reporte = QStringLiteral("RP_HV758");
        p.seleccion = QStringLiteral("{MA_CASH-DETALLE.CODIGO_CASH} = '") + EnComillas(o.codigo) + QLatin1Char('\'');
        p.rangos = reports::UnirRangos({estructura, saldos});
        break;
    case 1:
        p.reporte = QStringLiteral("RP_HV771");
        p.rangos = reports::DescribirValor(QStringLiteral("Estructuras"), QString());
        break;
    case 2:
        // The hidden window's report control keeps the control list's selection; this print does
        // not go through it.
        r.seleccionControl = QStringLiteral("trimleft(trimright({MA_CASH_CONTROL.CODIGO_CASH})) = '")
                             + EnComillas(o.codigo) + QLatin1Char('\'');
        p.reporte = QStringLiteral("RP_HV772");
        // The control rows are those of the structure updated last, which this print may not update.
        p.rangos = o.actualizar ? reports::UnirRangos({estructura, saldos})
                                : QStringLiteral("Estructura: la de la última actualización de saldos");
        break;
    default:
        return r;
    }
    r.imprime = true;
    return r;
}

PedidoAnexoA ArmarPedidoAnexoA(const OpcionesAnexoA& o)
{
    PedidoAnexoA r;
    reports::PedidoReporte& p = r.pedido;
    p.orden = QStringList{QString()};
    p.formulas = {o.formulaEmpresa,
                  QStringLiteral("Periodo = 'Estado de Situación Patrimonial Al: ") + o.fechaHasta
                      + QStringLiteral(" Ejercicio ") + o.periodo + QLatin1Char('\''),
                  QStringLiteral("IGJ = ' Número de Registro en la I.G.J. : ") + vb::Trim(o.nroIGJ) + QLatin1Char('\'')};
    p.codigoFinal = 10;
    const QString estacion =
        QStringLiteral("TrimLeft(TrimRight({Aux_AnexoA.USUARIO})) = '") + EnComillas(o.claveEstacion) + QLatin1Char('\'');
    const QString ejercicio = QStringLiteral("Ejercicio: ") + o.periodo
                              + (o.fechaDesde.isEmpty() ? QString()
                                                        : QStringLiteral(" (") + o.fechaDesde + QStringLiteral(" a ")
                                                              + o.fechaHasta + QLatin1Char(')'));
    if (o.resumido) {
        p.reporte = QStringLiteral("RP_HV767");
        p.seleccion = estacion;
        p.rangos = reports::UnirRangos({ejercicio, QStringLiteral("Resumido por rubro")});
        return r;
    }
    p.rangos = reports::UnirRangos({ejercicio, reports::DescribirRango(QStringLiteral("Cuentas"), o.cuentaDesde, o.cuentaHasta),
                                    QStringLiteral("Detalle analítico")});
    r.rangos = {{o.cuentaDesde, o.cuentaHasta, QStringLiteral("{AUX_ANEXOA.CUENTA}"), 129, 0, QString()}};
    QString formula;
    QString error;
    app::ArmarFormulaSeleccion(r.rangos, formula, error);
    if (!error.isEmpty())
        r.aviso = reports::AvisoImpresion{error, ui::vbCritical, QStringLiteral("Aviso al Operador!!!")};
    if (!vb::Trim(formula).isEmpty())
        formula += QStringLiteral(" ") + QStringLiteral(" AND ");
    p.reporte = QStringLiteral("RP_HV773");
    p.seleccion = formula + estacion;
    return r;
}

} // namespace cashflow_assets
