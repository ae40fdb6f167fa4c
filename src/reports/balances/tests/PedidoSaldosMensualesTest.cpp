// The monthly balances' request made of its options alone, without a window: the report of the
// plain or the adjusted balances, the station's rows, the months in the titles and the column
// titles of each report.
#include "reports/balances/PedidoSaldosMensuales.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

using balances::ArmarPedidoSaldosMensuales;
using balances::OpcionesSaldosMensuales;

namespace {

TEST(PedidoSaldosMensuales, ElReporteYSusTitulosSegunLosSaldos)
{
    struct Caso {
        bool ajustados, proformas;
        const char* reporte;
        const char* titulo3;
        QStringList agregadas;
    } casos[] = {
        {false, false, "RP_HV776", "titulo3='Débitos'",
         {"titulo4='Créditos'", "titulo5='Saldo'", "titulo6='Saldos Mensuales'", "proformas='No'"}},
        {false, true, "RP_HV776", "titulo3='Débitos'",
         {"titulo4='Créditos'", "titulo5='Saldo'", "titulo6='Saldos Mensuales'", "proformas='Sí'"}},
        {true, false, "RP_HV766", "titulo3='Antes del Ajuste'",
         {"titulo4='Saldos Ajustados'", "titulo5='Diferencias'", "titulo6='Saldos Mensuales Ajustados'",
          "proformas='No'"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.reporte + std::string(c.proformas ? " con proformas" : ""));
        OpcionesSaldosMensuales o;
        o.desde = QDateTime(QDate(2025, 3, 1), QTime());
        o.hasta = QDateTime(QDate(2025, 11, 1), QTime());
        o.ajustados = c.ajustados;
        o.incluirProforma = c.proformas;
        o.empresa = QStringLiteral("Comercial Ejemplo S.R.L.");
        o.claveEstacion = QStringLiteral(" EST'01 ");
        const balances::PedidoSaldosMensuales r = ArmarPedidoSaldosMensuales(o);
        EXPECT_EQ(r.periodoDesde, "03/2025");
        EXPECT_EQ(r.periodoHasta, "11/2025");
        EXPECT_EQ(r.pedido.reporte, QString::fromUtf8(c.reporte));
        EXPECT_EQ(r.pedido.orden, (QStringList{"+{aux_saldosmensuales.cuenta}", "+{aux_saldosmensuales.Anio}",
                                              "+{aux_saldosmensuales.mes}"}));
        EXPECT_EQ(r.pedido.seleccion, "TRIMLEFT(TRIMRIGHT({AUX_SALDOSMENSUALES.USUARIO}))='EST''01'");
        EXPECT_EQ(r.pedido.formulas,
                  (QVariantList{"empresa='Comercial Ejemplo S.R.L.'",
                                "tituloparametro='Desde Periodo 03/2025  -  Hasta Periodo 11/2025'", "titulo1='Mes'",
                                "titulo2='Año'", QString::fromUtf8(c.titulo3)}));
        EXPECT_EQ(r.pedido.codigoFinal, 20);
        EXPECT_EQ(r.agregadas, c.agregadas);
        EXPECT_EQ(r.formulasAgregadas, c.agregadas.mid(0, 3));
    }
}

} // namespace
