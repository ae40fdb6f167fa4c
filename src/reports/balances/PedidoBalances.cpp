#include "reports/balances/PedidoBalances.h"

#include "reports/balances/PedidoBalanceSS.h"
#include "reports/common/TextoRangos.h"

#include "platform/report/CrystalReport.h"
#include "platform/vb/VbStrings.h"

namespace balances {

namespace {

const QString kReporte = QStringLiteral("RP_HV746_2_BYSTORE");
const QString kSinProformas = QStringLiteral(
    " and NOT ( TC = 'FP' OR TC = 'NCFP' OR TC = 'NDFP' OR TC = 'CBFP' OR TC = 'FPC' OR TC = 'NCCP' OR TC = 'PGFP')");
const QString kSinClientes =
    QStringLiteral(" and  ( NOT MA_CUENTAS.TIPOVISTA IN ('CL','PR','PE','MT','BN') OR MA_CUENTAS.TIPOVISTA IS NULL)");
const QString kSinCierre = QStringLiteral(" and  (ESCIERRE=0 OR ESCIERRE IS NULL) ");

QStringList Codigos(const QString& codigos)
{
    return codigos.split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

} // namespace

QString CodigoDeComprobante(const QString& item)
{
    const qsizetype abre = item.lastIndexOf(QLatin1Char('('));
    if (abre < 0)
        return QString();
    qsizetype cierra = item.indexOf(QLatin1Char(')'), abre + 1);
    if (cierra < 0)
        cierra = item.size();
    return item.mid(abre + 1, cierra - abre - 1);
}

reports::PedidoEnControl ArmarPedidoBalances(const OpcionesBalances& o)
{
    const auto& largos = o.largos;
    const QString tipo =
        o.resumido ? QStringLiteral("RESUMIDO") : (o.selectivo ? QStringLiteral("SELECTIVO") : QString());
    const QString empresa = QStringLiteral("empresa = '") + vb::Trim(o.empresa) + QLatin1Char('\'');

    // The accounts of the condition text.
    QString cuentas;
    if (o.selectivo) {
        for (const QString& c : Codigos(o.codigos))
            cuentas += (cuentas.isEmpty() ? QStringLiteral(" (CODIGO = '") : QStringLiteral(" OR CODIGO = '"))
                       + EntreComillas(c) + QStringLiteral("' ");
        if (!cuentas.isEmpty())
            cuentas += QLatin1Char(')');
    } else {
        if (!o.cuentaDesde.isEmpty())
            cuentas = QStringLiteral(" CODIGO>='") + EntreComillas(vb::Trim(o.cuentaDesde)) + QStringLiteral("' ");
        if (!o.cuentaHasta.isEmpty())
            cuentas += (cuentas.isEmpty() ? QStringLiteral(" CODIGO<='") : QStringLiteral(" AND CODIGO<='"))
                       + EntreComillas(vb::Trim(o.cuentaHasta)) + QStringLiteral("' ");
    }
    if (!cuentas.isEmpty())
        cuentas = QStringLiteral(" AND ") + cuentas;
    QString condicion = cuentas;

    // The level width; an account condition lists every level down to the accounts themselves.
    QString nivel = QStringLiteral("0");
    for (int i = 0; i < 6; ++i)
        if (o.nivel == QString::number(i + 1))
            nivel = QString::number(largos[size_t(i)]);
    if (!condicion.isEmpty())
        nivel = QString::number(largos[5]);

    // Voucher types, proformas, customers and suppliers, closing entries.
    QString tipos;
    QStringList codigosTipos;
    for (const reports::ItemLista& i : o.comprobantes) {
        if (!i.marcado)
            continue;
        tipos += (tipos.isEmpty() ? QStringLiteral(" TC='") : QStringLiteral(" OR TC='"))
                 + EntreComillas(CodigoDeComprobante(i.texto)) + QStringLiteral("' ");
        codigosTipos << vb::Trim(CodigoDeComprobante(i.texto));
    }
    if (!tipos.isEmpty())
        condicion += QStringLiteral(" AND ") + QStringLiteral(" (") + tipos + QStringLiteral(")");
    if (o.sinProformas != 0)
        condicion += kSinProformas;
    if (o.aperturaClientes == 0)
        condicion += kSinClientes;
    if (o.sinCierre != 0)
        condicion += kSinCierre;

    // What the balance was asked for, in words, under the title of every page.
    QStringList partes{QStringLiteral("Ejercicio: ") + o.periodo,
                       reports::DescribirRango(QStringLiteral("Fechas"), o.fechaDesde, o.fechaHasta)};
    if (o.selectivo) {
        const int elegidas = int(Codigos(o.codigos).size());
        partes << (elegidas > 0 ? QStringLiteral("Selectivo: %1 cuentas elegidas, todos los niveles").arg(elegidas)
                                : QStringLiteral("Selectivo sin cuentas elegidas: nivel ") + o.nivel);
    } else if (!o.cuentaDesde.isEmpty() || !o.cuentaHasta.isEmpty()) {
        partes << reports::DescribirRango(QStringLiteral("Cuentas"), o.cuentaDesde, o.cuentaHasta)
               << QStringLiteral("Todos los niveles");
    } else {
        partes << QStringLiteral("Cuentas: todas") << QStringLiteral("Resumido al nivel ") + o.nivel;
    }
    const QString nombreMoneda = o.enOtraMoneda ? o.moneda + QStringLiteral(", cada línea a su cotización")
                                                : (o.monedaLocal.isEmpty() ? QStringLiteral("PESOS") : o.monedaLocal);
    partes << QStringLiteral("Moneda: ") + nombreMoneda;
    partes << reports::DescribirValor(QStringLiteral("Comprobantes"), codigosTipos.join(QStringLiteral(", ")),
                                      reports::Genero::Masculino);
    if (o.sinProformas != 0)
        partes << QStringLiteral("Excluye proformas");
    if (o.sinCierre != 0)
        partes << QStringLiteral("Excluye asientos de cierre");
    if (o.aperturaClientes != 0)
        partes << QStringLiteral("Clientes y proveedores cuenta por cuenta");
    partes << o.faltantes;

    reports::PedidoEnControl p;
    p.reporte = kReporte;
    p.conexion = o.conexion;
    p.formulas = {empresa,
                  QStringLiteral("NCapitulo = ") + QString::number(largos[0]),
                  QStringLiteral("NSubCapitulo = ") + QString::number(largos[1]),
                  QStringLiteral("NRubro = ") + QString::number(largos[2]),
                  QStringLiteral("NSubRubro = ") + QString::number(largos[3]),
                  QStringLiteral("nCuenta = ") + QString::number(largos[4]),
                  QStringLiteral("NUser = ") + QString::number(largos[5]),
                  QStringLiteral("PARAMETROS = '") + tipo + QStringLiteral(" DESDE ") + o.fechaDesde
                      + QStringLiteral(" HASTA ") + o.fechaHasta + QLatin1Char(' ') + o.textoMoneda
                      + QStringLiteral("  '"),
                  reports::FormulaRangos(reports::UnirRangos(partes))};
    // Where the report finds a balance filled in another currency: the station's rows.
    p.parametros = {QStringLiteral("@FECHAD;") + o.fechaDesdeTecleada + QStringLiteral(";TRUE"),
                    QStringLiteral("@FECHAH;") + o.fechaHastaTecleada + QStringLiteral(";TRUE"),
                    QStringLiteral("@TDIGITOS;") + nivel + QStringLiteral(";TRUE"),
                    QStringLiteral("@WHERE;") + condicion + QStringLiteral(";TRUE"),
                    QStringLiteral("@USUARIO;") + (o.enOtraMoneda ? vb::Trim(o.claveEstacion) : QString())
                        + QStringLiteral(";TRUE"),
                    QStringLiteral("@APERTURA;") + (o.aperturaClientes != 0 ? QStringLiteral("1") : QStringLiteral("0"))
                        + QStringLiteral(";TRUE")};
    p.propiedades = {{report::CrystalReport::PrintSetting124, true}};
    return p;
}

} // namespace balances
