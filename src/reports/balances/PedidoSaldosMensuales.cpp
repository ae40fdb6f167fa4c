#include "reports/balances/PedidoSaldosMensuales.h"

#include "platform/vb/VbStrings.h"

namespace balances {

namespace {

// "mm/yyyy" of a date.
QString Periodo(const QDateTime& fecha)
{
    return QStringLiteral("%1/%2").arg(fecha.date().month(), 2, 10, QLatin1Char('0')).arg(fecha.date().year(), 4, 10,
                                                                                         QLatin1Char('0'));
}

// A text inside a formula's quotes: a quote of the text is doubled, so that it stays one literal.
QString EnFormula(const QString& texto)
{
    return QString(texto).replace(QLatin1Char('\''), QStringLiteral("''"));
}

} // namespace

PedidoSaldosMensuales ArmarPedidoSaldosMensuales(const OpcionesSaldosMensuales& o)
{
    PedidoSaldosMensuales r;
    r.periodoDesde = Periodo(o.desde);
    r.periodoHasta = Periodo(o.hasta);
    reports::PedidoReporte& p = r.pedido;
    p.reporte = o.ajustados ? QStringLiteral("RP_HV766") : QStringLiteral("RP_HV776");
    p.orden = QStringList{QStringLiteral("+{aux_saldosmensuales.cuenta}"), QStringLiteral("+{aux_saldosmensuales.Anio}"),
                          QStringLiteral("+{aux_saldosmensuales.mes}")};
    p.seleccion = QStringLiteral("TRIMLEFT(TRIMRIGHT({AUX_SALDOSMENSUALES.USUARIO}))='")
                  + EnFormula(vb::Trim(o.claveEstacion)) + QLatin1Char('\'');
    p.formulas = {QStringLiteral("empresa='") + o.empresa + QLatin1Char('\''),
                  QStringLiteral("tituloparametro='Desde Periodo ") + r.periodoDesde
                      + QStringLiteral("  -  Hasta Periodo ") + r.periodoHasta + QLatin1Char('\''),
                  QStringLiteral("titulo1='Mes'"), QStringLiteral("titulo2='Año'"),
                  o.ajustados ? QStringLiteral("titulo3='Antes del Ajuste'") : QStringLiteral("titulo3='Débitos'")};
    p.codigoFinal = 20;
    r.formulasAgregadas = o.ajustados ? QStringList{QStringLiteral("titulo4='Saldos Ajustados'"),
                                                    QStringLiteral("titulo5='Diferencias'"),
                                                    QStringLiteral("titulo6='Saldos Mensuales Ajustados'")}
                                      : QStringList{QStringLiteral("titulo4='Créditos'"), QStringLiteral("titulo5='Saldo'"),
                                                    QStringLiteral("titulo6='Saldos Mensuales'")};
    // The page header says whether the pro-forma vouchers count.
    r.agregadas = r.formulasAgregadas;
    r.agregadas << (o.incluirProforma ? QStringLiteral("proformas='Sí'") : QStringLiteral("proformas='No'"));
    return r;
}

} // namespace balances
