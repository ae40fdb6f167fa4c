#include "app/IndicesAjuste.h"

#include "app/Configuracion.h"
#include "app/Globals.h"

#include "platform/report/DLL_Print.h"

namespace app {

PedidoIndicesAjuste ArmarPedidoIndicesAjuste(const QString& anio)
{
    PedidoIndicesAjuste p;
    p.reporte = QStringLiteral("RP_HV740");
    p.orden = QStringList{QStringLiteral("+{MA_INDAJUSTE.Anio}"), QStringLiteral("+{MA_INDAJUSTE.MES}")};
    p.seleccion = QStringLiteral("{MA_INDAJUSTE.Anio}= ") + anio;
    p.conexion = gConexionReportes;
    // The runner reads an assignment's text up to its last quote, so a quote inside stays text.
    p.formulas << QStringLiteral("empresa = '") + Cfg(QStringLiteral("NOMBRE")) + QLatin1Char('\'');
    for (int i = 1; i <= 4; ++i)
        p.formulas << QStringLiteral("INDICE%1 = '").arg(i) + Cfg(QStringLiteral("NOMBRE_INDICE%1").arg(i)) + QLatin1Char('\'');
    // What the listing holds, under its title on every page.
    p.formulas << QStringLiteral("rangos = 'Año: ") + (anio.trimmed().isEmpty() ? QStringLiteral("sin indicar") : anio.trimmed())
                      + QLatin1Char('\'');
    return p;
}

void ImprimirIndicesAjuste(const QString& anio)
{
    const PedidoIndicesAjuste p = ArmarPedidoIndicesAjuste(anio);
    report::DLL_Print& impresion = report::gDllPrint();
    impresion.Imprimir(p.reporte, p.orden, p.seleccion, p.conexion, p.formulas, QString(), QString(), QString());
    impresion.FinImpresion(6);
}

} // namespace app
