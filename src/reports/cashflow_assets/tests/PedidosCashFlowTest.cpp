// The requests of the cash-flow and the Annex A dialogs made of their options alone, without a
// window: the report of each option, the structure's or the station's rows, the formulas and the
// ranges in words.
#include "reports/cashflow_assets/PedidosCashFlow.h"

#include "platform/ui/MsgBox.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace cashflow_assets;

namespace {

TEST(PedidosCashFlow, CadaOpcionSuReporte)
{
    struct Caso {
        int reporte;
        bool actualizar;
        const char* nombre;
        const char* seleccion;
        const char* rangos;
        const char* control;   // the control rows' selection, report 2 only
    } casos[] = {
        {0, true, "RP_HV758", "{MA_CASH-DETALLE.CODIGO_CASH} = 'O''1'",
         "Estructura: O'1 - Flujo de fondos — Saldos actualizados al imprimir", nullptr},
        {0, false, "RP_HV758", "{MA_CASH-DETALLE.CODIGO_CASH} = 'O''1'",
         "Estructura: O'1 - Flujo de fondos — Saldos de la última actualización", nullptr},
        {1, true, "RP_HV771", "", "Estructuras: todas", nullptr},
        {2, true, "RP_HV772", "", "Estructura: O'1 - Flujo de fondos — Saldos actualizados al imprimir",
         "trimleft(trimright({MA_CASH_CONTROL.CODIGO_CASH})) = 'O''1'"},
        {2, false, "RP_HV772", "", "Estructura: la de la última actualización de saldos",
         "trimleft(trimright({MA_CASH_CONTROL.CODIGO_CASH})) = 'O''1'"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + (c.actualizar ? " actualizado" : ""));
        OpcionesCashFlow o;
        o.reporte = c.reporte;
        o.codigo = "O'1";
        o.nombre = " Flujo de fondos ";
        o.actualizar = c.actualizar;
        o.empresa = "Comercial Ejemplo S.R.L.";
        const PedidoCashFlow r = ArmarPedidoCashFlow(o);
        ASSERT_TRUE(r.imprime);
        EXPECT_EQ(r.pedido.reporte, QString::fromUtf8(c.nombre));
        EXPECT_EQ(r.pedido.orden, QStringList{QString()});
        EXPECT_EQ(r.pedido.seleccion, QString::fromUtf8(c.seleccion));
        EXPECT_EQ(r.pedido.formulas, QVariantList{"eMPRESA = 'Comercial Ejemplo S.R.L.'"});
        EXPECT_EQ(r.pedido.rangos, QString::fromUtf8(c.rangos));
        EXPECT_EQ(r.seleccionControl, c.control ? std::optional<QString>(QString::fromUtf8(c.control)) : std::nullopt);
    }
    EXPECT_FALSE(ArmarPedidoCashFlow(OpcionesCashFlow{}).imprime);

    OpcionesCashFlow sinNombre;
    sinNombre.reporte = 0;
    sinNombre.codigo = "001";
    EXPECT_EQ(ArmarPedidoCashFlow(sinNombre).pedido.rangos, "Estructura: 001 — Saldos de la última actualización");
}

TEST(PedidosCashFlow, ElAnexoAResumidoOPorCuenta)
{
    OpcionesAnexoA o;
    o.periodo = "3";
    o.fechaDesde = "01/01/2025";
    o.fechaHasta = "31/12/2025";
    o.resumido = true;
    o.formulaEmpresa = "empresa = 'Comercial Ejemplo S.R.L.'";
    o.nroIGJ = " 1234 ";
    o.claveEstacion = "EST'01";
    PedidoAnexoA r = ArmarPedidoAnexoA(o);
    EXPECT_EQ(r.pedido.reporte, "RP_HV767");
    EXPECT_EQ(r.pedido.seleccion, "TrimLeft(TrimRight({Aux_AnexoA.USUARIO})) = 'EST''01'");
    EXPECT_EQ(r.pedido.formulas,
              (QVariantList{"empresa = 'Comercial Ejemplo S.R.L.'",
                            "Periodo = 'Estado de Situación Patrimonial Al: 31/12/2025 Ejercicio 3'",
                            "IGJ = ' Número de Registro en la I.G.J. : 1234'"}));
    EXPECT_EQ(r.pedido.rangos, "Ejercicio: 3 (01/01/2025 a 31/12/2025) — Resumido por rubro");
    EXPECT_EQ(r.pedido.codigoFinal, 10);
    EXPECT_FALSE(r.aviso);

    o.resumido = false;
    o.fechaDesde.clear();
    o.cuentaDesde = "1";
    o.cuentaHasta = "2";
    r = ArmarPedidoAnexoA(o);
    EXPECT_EQ(r.pedido.reporte, "RP_HV773");
    EXPECT_EQ(r.pedido.seleccion, "TrimLeft(TrimRight({AUX_ANEXOA.CUENTA})) >= '1'  AND "
                                  "TrimLeft(TrimRight({AUX_ANEXOA.CUENTA})) <= '2'   AND "
                                  "TrimLeft(TrimRight({Aux_AnexoA.USUARIO})) = 'EST''01'");
    EXPECT_EQ(r.pedido.rangos, "Ejercicio: 3 — Cuentas: 1 a 2 — Detalle analítico");
    EXPECT_FALSE(r.aviso);

    // A refused range is told and the detail covers every account.
    o.cuentaDesde = "2";
    o.cuentaHasta = "1";
    r = ArmarPedidoAnexoA(o);
    ASSERT_TRUE(r.aviso);
    EXPECT_EQ(*r.aviso, (reports::AvisoImpresion{"Desde Mayor que Hasta, Campo : {AUX_ANEXOA.CUENTA}", ui::vbCritical,
                                                 "Aviso al Operador!!!"}));
    EXPECT_EQ(r.pedido.seleccion, "TrimLeft(TrimRight({Aux_AnexoA.USUARIO})) = 'EST''01'");
}

} // namespace
