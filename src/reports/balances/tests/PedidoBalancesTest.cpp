// The balance sheet's request made of its options alone, without a window: the level width and
// the condition text the stored procedure gets, the formulas of every slot, the parameter that
// points the report at the station's rows of another currency.
#include "reports/balances/PedidoBalances.h"

#include "platform/report/CrystalReport.h"
#include "support/Printers.h"
#include "CondicionesEsperadas.h"

#include <gtest/gtest.h>

#include <functional>

using balances::ArmarPedidoBalances;
using balances::OpcionesBalances;

namespace {

using balancestest::kSinCierre;
using balancestest::kSinClientes;
const QString& kSinProformas = balancestest::kSinProformasGeneral;

// The whole exercise summarised at level 4, as the dialog opens, on a chart whose levels end at
// 1, 2, 3, 5, 7 and 10 characters.
OpcionesBalances Anio()
{
    OpcionesBalances o;
    o.fechaDesde = o.fechaDesdeTecleada = QStringLiteral("01/01/2025");
    o.fechaHasta = o.fechaHastaTecleada = QStringLiteral("31/12/2025");
    o.periodo = QStringLiteral("1");
    o.resumido = true;
    o.nivel = QStringLiteral("4");
    o.comprobantes = {{"Asiento manual (AS)", false}, {"Factura (venta) (FC)", false}, {"Nota de débito (ND)", false}};
    o.empresa = QStringLiteral(" Comercial Ejemplo S.R.L. ");
    o.claveEstacion = QStringLiteral(" EST01 ");
    o.largos = {1, 2, 3, 5, 7, 10};
    o.conexion = QStringLiteral("DSN=CONTAB; UID=u; PWD=p");
    return o;
}

struct Caso {
    const char* nombre;
    std::function<void(OpcionesBalances&)> opciones;
    QString digitos;     // @TDIGITOS
    QString where;       // @WHERE
    QString parametros;  // slot 7
    QString rangos;      // slot 8
};

TEST(PedidoBalances, ElNivelYLaCondicionSalenDeLasOpciones)
{
    const QString anio = QStringLiteral("Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — ");
    const Caso casos[] = {
        {"resumido al nivel 4", [](OpcionesBalances&) {}, "5", kSinClientes,
         "PARAMETROS = 'RESUMIDO DESDE 01/01/2025 HASTA 31/12/2025   '",
         anio + "Cuentas: todas — Resumido al nivel 4 — Moneda: PESOS — Comprobantes: todos"},
        {"cuentas, tipos y cierre",
         [](OpcionesBalances& o) {
             o.cuentaDesde = "1";
             o.cuentaHasta = "2";
             o.comprobantes[1].marcado = o.comprobantes[2].marcado = true;
             o.sinCierre = 1;
         },
         "10",
         " AND  CODIGO>='1'  AND CODIGO<='2'  AND  ( TC='FC'  OR TC='ND' )" + kSinClientes + kSinCierre,
         "PARAMETROS = 'RESUMIDO DESDE 01/01/2025 HASTA 31/12/2025   '",
         anio + "Cuentas: 1 a 2 — Todos los niveles — Moneda: PESOS — Comprobantes: FC, ND — Excluye asientos de cierre"},
        {"solo la cuenta hasta", [](OpcionesBalances& o) { o.cuentaHasta = " 2 "; }, "10",
         " AND  CODIGO<='2' " + kSinClientes, "PARAMETROS = 'RESUMIDO DESDE 01/01/2025 HASTA 31/12/2025   '",
         anio + "Cuentas: hasta 2 — Todos los niveles — Moneda: PESOS — Comprobantes: todos"},
        {"selectivo con cuentas",
         [](OpcionesBalances& o) {
             o.resumido = false;
             o.selectivo = true;
             o.codigos = "|1110101001|1130101001|";
             o.cuentaDesde = "9";   // the range is not the selective balance's
         },
         "10", " AND  (CODIGO = '1110101001'  OR CODIGO = '1130101001' )" + kSinClientes,
         "PARAMETROS = 'SELECTIVO DESDE 01/01/2025 HASTA 31/12/2025   '",
         anio + "Selectivo: 2 cuentas elegidas, todos los niveles — Moneda: PESOS — Comprobantes: todos"},
        {"selectivo sin cuentas", [](OpcionesBalances& o) { o.resumido = false; o.selectivo = true; o.nivel = "3"; },
         "3", kSinClientes, "PARAMETROS = 'SELECTIVO DESDE 01/01/2025 HASTA 31/12/2025   '",
         anio + "Selectivo sin cuentas elegidas: nivel 3 — Moneda: PESOS — Comprobantes: todos"},
        {"ningun tipo elegido, un nivel que no es", [](OpcionesBalances& o) { o.resumido = false; o.nivel = "7"; }, "0",
         kSinClientes, "PARAMETROS = ' DESDE 01/01/2025 HASTA 31/12/2025   '",
         anio + "Cuentas: todas — Resumido al nivel 7 — Moneda: PESOS — Comprobantes: todos"},
        {"el nivel se compara sin recortar", [](OpcionesBalances& o) { o.nivel = " 1"; }, "0", kSinClientes,
         "PARAMETROS = 'RESUMIDO DESDE 01/01/2025 HASTA 31/12/2025   '",
         anio + "Cuentas: todas — Resumido al nivel  1 — Moneda: PESOS — Comprobantes: todos"},
        {"sin proformas, con clientes, cajas grises",
         [](OpcionesBalances& o) {
             o.sinProformas = 2;
             o.aperturaClientes = 2;
             o.nivel = "6";
         },
         "10", kSinProformas, "PARAMETROS = 'RESUMIDO DESDE 01/01/2025 HASTA 31/12/2025   '",
         anio + "Cuentas: todas — Resumido al nivel 6 — Moneda: PESOS — Comprobantes: todos — Excluye proformas — "
                "Clientes y proveedores cuenta por cuenta"},
        {"comillas tecleadas quedan dentro de su valor",
         [](OpcionesBalances& o) {
             o.cuentaDesde = "1' OR '1'='1";
             o.comprobantes[0].texto = "Raro (A'B)";
             o.comprobantes[0].marcado = true;
         },
         "10", " AND  CODIGO>='1'' OR ''1''=''1'  AND  ( TC='A''B' )" + kSinClientes,
         "PARAMETROS = 'RESUMIDO DESDE 01/01/2025 HASTA 31/12/2025   '",
         anio + "Cuentas: desde 1' OR '1'='1 — Todos los niveles — Moneda: PESOS — Comprobantes: A'B"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        OpcionesBalances o = Anio();
        c.opciones(o);
        const reports::PedidoEnControl p = ArmarPedidoBalances(o);
        EXPECT_EQ(p.reporte, "RP_HV746_2_BYSTORE");
        EXPECT_EQ(p.formula, "");
        EXPECT_EQ(p.orden, QStringList{QString()});
        EXPECT_EQ(p.conexion, "DSN=CONTAB; UID=u; PWD=p");
        const QStringList parametros{"@FECHAD;01/01/2025;TRUE",
                                     "@FECHAH;31/12/2025;TRUE",
                                     "@TDIGITOS;" + c.digitos + ";TRUE",
                                     "@WHERE;" + c.where + ";TRUE",
                                     "@USUARIO;;TRUE",
                                     o.aperturaClientes ? "@APERTURA;1;TRUE" : "@APERTURA;0;TRUE"};
        EXPECT_EQ(p.parametros, parametros);
        const std::vector<std::optional<QString>> formulas{"empresa = 'Comercial Ejemplo S.R.L.'",
                                                           "NCapitulo = 1",
                                                           "NSubCapitulo = 2",
                                                           "NRubro = 3",
                                                           "NSubRubro = 5",
                                                           "nCuenta = 7",
                                                           "NUser = 10",
                                                           c.parametros,
                                                           "rangos = '" + c.rangos + "'"};
        EXPECT_EQ(p.formulas, formulas);
        const std::vector<std::pair<int, QVariant>> ajustes{{report::CrystalReport::PrintSetting124, true}};
        EXPECT_EQ(p.propiedades, ajustes);
    }
}

TEST(PedidoBalances, OtraMonedaLeeLasFilasDeLaEstacion)
{
    OpcionesBalances o = Anio();
    o.textoMoneda = QStringLiteral(" Moneda: Dólares");
    o.moneda = QStringLiteral("Dólares");
    o.monedaLocal = QStringLiteral("PESOS ARGENTINOS");
    reports::PedidoEnControl p = ArmarPedidoBalances(o);
    EXPECT_EQ(p.parametros.value(4), "@USUARIO;;TRUE");
    EXPECT_EQ(p.formulaEn(7), "PARAMETROS = 'RESUMIDO DESDE 01/01/2025 HASTA 31/12/2025  Moneda: Dólares  '");
    EXPECT_TRUE(p.formulaEn(8)->contains("— Moneda: PESOS ARGENTINOS —")) << p.formulaEn(8)->toStdString();

    o.enOtraMoneda = true;
    o.faltantes = QStringLiteral("Sin cotización: 2 líneas no incluidas");
    p = ArmarPedidoBalances(o);
    EXPECT_EQ(p.parametros.value(4), "@USUARIO;EST01;TRUE");
    EXPECT_EQ(p.formulaEn(8), "rangos = 'Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — Cuentas: todas — "
                              "Resumido al nivel 4 — Moneda: Dólares, cada línea a su cotización — Comprobantes: "
                              "todos — Sin cotización: 2 líneas no incluidas'");
}

TEST(PedidoBalances, ElCodigoDelComprobanteEsElDelUltimoParentesis)
{
    EXPECT_EQ(balances::CodigoDeComprobante("Factura (venta) (FC)"), "FC");
    EXPECT_EQ(balances::CodigoDeComprobante("Cobranza (CB"), "CB");
    EXPECT_EQ(balances::CodigoDeComprobante("Sin codigo"), "");
}

} // namespace
