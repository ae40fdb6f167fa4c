// The trial balance's request made of its options alone, without a window: the report the options
// choose, its selection formula, the stored procedures' parameters and condition text, the
// formulas, the control's settings and the notices that stop the print.
#include "reports/balances/PedidoBalanceSS.h"

#include "platform/report/CrystalReport.h"
#include "platform/ui/MsgBox.h"
#include "support/Printers.h"
#include "CondicionesEsperadas.h"

#include <gtest/gtest.h>

#include <functional>

using balances::ArmarPedidoBalanceSS;
using balances::ItemLista;
using balances::OpcionesBalanceSS;
using balances::ResultadoBalanceSS;

namespace {

using balancestest::kSinCierre;
const QString& kSinProformas = balancestest::kSinProformasSumas;
const QString kFechas = QStringLiteral(
    " ({VE_SALDOSCTAFH.fecha}  >=Date(2025,1,1) AND {VE_SALDOSCTAFH.fecha}  <=Date(2025,12,31))");

// An item as the dialog's lists hold it: the readable text, 100 blanks, the code.
ItemLista Item(const QString& legible, const QString& codigo, bool marcado)
{
    return {legible + QString(100, QLatin1Char(' ')) + codigo, marcado};
}

// The whole exercise, no option ticked, as the dialog opens.
OpcionesBalanceSS Anio()
{
    OpcionesBalanceSS o;
    o.fechaDesde = o.fechaDesdeTecleada = QStringLiteral("01/01/2025");
    o.fechaHasta = o.fechaHastaTecleada = QStringLiteral("31/12/2025");
    o.periodo = QStringLiteral("1");
    o.empresa = QStringLiteral("Comercial Ejemplo S.R.L.");
    o.tituloAplicacion = QStringLiteral("Reportes");
    o.conexion = QStringLiteral("DSN=CONTAB; UID=u; PWD=p");
    o.itemsUnidades = {Item("1 - Casa Central", "1", true), Item("2 - Sucursal Norte", "2", true)};
    o.itemsCentrosCosto = {Item("Administración", "10", true), Item("Ventas", "20", true), Item("Depósito", "30", true)};
    return o;
}

QStringList Parametros(const QString& where, const char* apertura = "0")
{
    QStringList p{"@FECHAD;01/01/2025;TRUE", "@FECHAH;31/12/2025;TRUE", "@WHERE;" + where + ";TRUE"};
    if (apertura)
        p << QStringLiteral("@APERTURA;%1;TRUE").arg(QLatin1String(apertura));
    return p;
}

struct Caso {
    const char* nombre;
    std::function<void(OpcionesBalanceSS&)> opciones;
    QString reporte;
    QString formula;          // the selection formula
    QStringList parametros;   // the stored procedures' parameters, none for the view reports
    bool ajuste115;
};

TEST(PedidoBalanceSS, LasOpcionesEligenReporteSeleccionParametrosYAjustes)
{
    const Caso casos[] = {
        {"sin opciones", [](OpcionesBalanceSS&) {}, "RP_HV743_2_BYSTORE", "", Parametros(""), false},
        {"sin proformas", [](OpcionesBalanceSS& o) { o.sinProformas = 1; }, "RP_HV743_2_BYSTORE_SPROF", "",
         Parametros(kSinProformas), false},
        {"una caja gris excluye como una marcada", [](OpcionesBalanceSS& o) { o.sinProformas = 2; o.sinCierre = 2; },
         "RP_HV743_2_BYSTORE_SPROF", "", Parametros(kSinProformas + kSinCierre), false},
        {"clientes y proveedores cuenta por cuenta", [](OpcionesBalanceSS& o) { o.aperturaClientes = 1; },
         "RP_HV743_2_BYSTORE", "", Parametros("", "1"), false},
        {"rango de cuentas", [](OpcionesBalanceSS& o) { o.cuentaDesde = "1"; o.cuentaHasta = "2"; o.sinCierre = 1; },
         "RP_HV743_2_BYSTORE", "", Parametros(" AND ( CODIGO>='1'  AND CODIGO<='2' )" + kSinCierre), false},
        {"solo la cuenta hasta", [](OpcionesBalanceSS& o) { o.cuentaHasta = "2"; }, "RP_HV743_2_BYSTORE", "",
         Parametros(" AND ( CODIGO<='2' )"), false},
        {"una comilla tecleada queda dentro de su valor", [](OpcionesBalanceSS& o) { o.cuentaDesde = "1' OR '1'='1"; },
         "RP_HV743_2_BYSTORE", "", Parametros(" AND ( CODIGO>='1'' OR ''1''=''1' )"), false},
        {"centros de costo todos marcados", [](OpcionesBalanceSS& o) { o.centrosCosto = 1; o.aperturaClientes = 1; },
         "rp_hv743_2cc", "", Parametros("", nullptr), false},
        {"centros de costo con uno desmarcado, aun sin proformas",
         [](OpcionesBalanceSS& o) {
             o.centrosCosto = 1;
             o.sinProformas = 1;
             o.itemsCentrosCosto[1].marcado = false;
         },
         "rp_hv743_2cc", "",
         Parametros(" AND ( MV_ASIENTOSCCOSTO.CCOSTO='  10'  OR MV_ASIENTOSCCOSTO.CCOSTO='  30' ) " + kSinProformas,
                    nullptr),
         false},
        {"unidades de negocio, una", [](OpcionesBalanceSS& o) { o.unidades = 1; o.itemsUnidades[0].marcado = false; },
         "rp_hv743_2Unidad", kFechas + "  AND (  {VE_SALDOSCTAFH.UnidadNegocio}  = '   2')", {}, true},
        {"unidades con cuentas y sin proformas",
         [](OpcionesBalanceSS& o) {
             o.unidades = 1;
             o.sinProformas = 1;
             o.cuentaDesde = "4";
             o.cuentaHasta = "4999999999";
         },
         "rp_hv743A_SPROF",
         "{VE_SALDOSCTAFH.codigo} >= '4'  AND {VE_SALDOSCTAFH.codigo} <= '4999999999'  and " + kFechas
             + "  AND (  {VE_SALDOSCTAFH.UnidadNegocio}  = '   1' OR  {VE_SALDOSCTAFH.UnidadNegocio}  = '   2')",
         {}, true},
        {"mensual", [](OpcionesBalanceSS& o) { o.mensual = 1; }, "rp_hv743a",
         "{ve_saldosctafh.fecha} >= Date(2025,1,1)  AND {ve_saldosctafh.fecha} <= Date(2025,12,31) ", {}, true},
        {"mensual sin proformas ni cierre: la condicion no cuenta",
         [](OpcionesBalanceSS& o) { o.mensual = 1; o.sinProformas = 1; o.sinCierre = 1; }, "rp_hv743A_SPROF",
         "{ve_saldosctafh.fecha} >= Date(2025,1,1)  AND {ve_saldosctafh.fecha} <= Date(2025,12,31) ", {}, true},
        {"mensual con centros de costo", [](OpcionesBalanceSS& o) { o.mensual = 1; o.centrosCosto = 1; }, "rp_hv743a",
         "{ve_saldosctafh.fecha} >= Date(2025,1,1)  AND {ve_saldosctafh.fecha} <= Date(2025,12,31) ", {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        OpcionesBalanceSS o = Anio();
        c.opciones(o);
        const ResultadoBalanceSS r = ArmarPedidoBalanceSS(o);
        ASSERT_TRUE(r.imprime);
        EXPECT_FALSE(r.aviso);
        EXPECT_FALSE(r.marcarUnidades);
        EXPECT_EQ(r.pedido.reporte, c.reporte);
        EXPECT_EQ(r.pedido.formula, c.formula);
        EXPECT_EQ(r.pedido.parametros, c.parametros);
        EXPECT_EQ(r.pedido.orden, QStringList{QString()});
        EXPECT_EQ(r.pedido.conexion, "DSN=CONTAB; UID=u; PWD=p");
        const std::vector<std::pair<int, QVariant>> ajustes{{report::CrystalReport::PrintSetting124, true},
                                                            {report::CrystalReport::PrintSetting126, true},
                                                            {report::CrystalReport::PrintSetting115, c.ajuste115}};
        EXPECT_EQ(r.pedido.propiedades, ajustes);
        ASSERT_EQ(r.pedido.formulas.size(), 6u);
        EXPECT_EQ(r.pedido.formulaEn(0), "Empresa = 'Comercial Ejemplo S.R.L.'");
        EXPECT_EQ(r.pedido.formulaEn(2), "");
        EXPECT_EQ(r.pedido.formulaEn(4), "");
    }
}

TEST(PedidoBalanceSS, LaMonedaYLoPedidoVanEnLasFormulas)
{
    struct Moneda {
        const char* nombre;
        bool varias, visible;
        const char* moneda;     // slot 3
        const char* ordenado;   // slot 1
    } monedas[] = {
        {"una sola moneda", false, false, "1", "Ordenado = ' Fecha : 01/01/2025 - 31/12/2025 Cuenta :  -  ()'"},
        {"varias con la lista oculta", true, false, "", "Ordenado = ' Fecha : 01/01/2025 - 31/12/2025 Cuenta :  -  ()'"},
        {"varias con la lista a la vista", true, true, "2",
         "Ordenado = ' Fecha : 01/01/2025 - 31/12/2025 Cuenta :  -  ( Moneda: Dólares)'"},
    };
    for (const Moneda& m : monedas) {
        SCOPED_TRACE(m.nombre);
        OpcionesBalanceSS o = Anio();
        o.variasMonedas = m.varias;
        o.listaMonedasVisible = m.visible;
        o.indiceMoneda = 1;
        o.moneda = QStringLiteral("Dólares");
        const ResultadoBalanceSS r = ArmarPedidoBalanceSS(o);
        EXPECT_EQ(r.pedido.formulaEn(3), QString::fromUtf8(m.moneda));
        EXPECT_EQ(r.pedido.formulaEn(1), QString::fromUtf8(m.ordenado));
    }

    OpcionesBalanceSS o = Anio();
    EXPECT_EQ(ArmarPedidoBalanceSS(o).pedido.formulaEn(5),
              "rangos = 'Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — Cuentas: todas'");
    o.cuentaDesde = "1";
    o.centrosCosto = 1;
    o.itemsCentrosCosto[0].marcado = false;
    o.sinProformas = 1;
    o.sinCierre = 1;
    o.aperturaClientes = 1;   // not on the cost-centre report
    EXPECT_EQ(ArmarPedidoBalanceSS(o).pedido.formulaEn(5),
              "rangos = 'Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — Cuentas: desde 1 — "
              "Centros de costo: Ventas, Depósito — Excluye proformas — Excluye asientos de cierre'");
    o = Anio();
    o.aperturaClientes = 1;
    EXPECT_EQ(ArmarPedidoBalanceSS(o).pedido.formulaEn(5),
              "rangos = 'Ejercicio: 1 — Fechas: 01/01/2025 a 31/12/2025 — Cuentas: todas — "
              "Clientes y proveedores cuenta por cuenta'");
}

TEST(PedidoBalanceSS, SinUnidadMarcadaSeMarcanTodasYConLaListaVaciaNoSeImprime)
{
    OpcionesBalanceSS o = Anio();
    o.unidades = 1;
    for (ItemLista& i : o.itemsUnidades)
        i.marcado = false;
    ResultadoBalanceSS r = ArmarPedidoBalanceSS(o);
    ASSERT_TRUE(r.imprime);
    EXPECT_TRUE(r.marcarUnidades);
    EXPECT_EQ(r.pedido.formula,
              kFechas + "  AND (  {VE_SALDOSCTAFH.UnidadNegocio}  = '   1' OR  {VE_SALDOSCTAFH.UnidadNegocio}  = '   2')");
    EXPECT_EQ(r.where, "");   // every unit: no condition

    o.itemsUnidades.clear();
    r = ArmarPedidoBalanceSS(o);
    EXPECT_FALSE(r.imprime);
    EXPECT_FALSE(r.aviso);
    EXPECT_FALSE(r.rangos);
}

TEST(PedidoBalanceSS, LosAvisosQueDetienenLaImpresion)
{
    struct Aviso {
        const char* nombre;
        std::function<void(OpcionesBalanceSS&)> opciones;
        reports::AvisoImpresion aviso;
        bool tocaRangos;
    } casos[] = {
        {"sin fecha desde", [](OpcionesBalanceSS& o) { o.fechaDesde.clear(); },
         {"Debe informar un rango de fechas!!!", ui::vbInformation, "Aviso al operador"}, false},
        {"sin fecha hasta, aun mensual", [](OpcionesBalanceSS& o) { o.fechaHasta.clear(); o.mensual = 1; },
         {"Debe informar un rango de fechas!!!", ui::vbInformation, "Aviso al operador"}, false},
        {"cuentas al reves", [](OpcionesBalanceSS& o) { o.cuentaDesde = "2"; o.cuentaHasta = "1"; },
         {"Desde Mayor que Hasta, Campo : {ve_saldosctafhAcum.codigo}", ui::vbOKOnly, "Reportes"}, true},
        {"mensual con fechas al reves",
         [](OpcionesBalanceSS& o) {
             o.mensual = 1;
             o.fechaDesde = "31/12/2025";
             o.fechaHasta = "01/01/2025";
         },
         {"Fecha Desde Mayor que Hasta , Campo : {ve_saldosctafh.fecha}", ui::vbCritical, "Aviso al operador"}, true},
    };
    for (const Aviso& c : casos) {
        SCOPED_TRACE(c.nombre);
        OpcionesBalanceSS o = Anio();
        c.opciones(o);
        const ResultadoBalanceSS r = ArmarPedidoBalanceSS(o);
        EXPECT_FALSE(r.imprime);
        ASSERT_TRUE(r.aviso);
        EXPECT_EQ(r.aviso->texto, c.aviso.texto);
        EXPECT_EQ(r.aviso->botones, c.aviso.botones);
        EXPECT_EQ(r.aviso->titulo, c.aviso.titulo);
        EXPECT_EQ(bool(r.rangos), c.tocaRangos);
    }
}

TEST(PedidoBalanceSS, LosRangosCompartidosConservanLoQueEstaImpresionNoFija)
{
    OpcionesBalanceSS o = Anio();
    o.cuentaDesde = "1";
    o.rangos.resize(3);
    o.rangos[0].Conector = QStringLiteral("OR");
    o.rangos[0].SinTrim = 0;
    o.rangos[1].Campo = QStringLiteral("{otro.campo}");
    ResultadoBalanceSS r = ArmarPedidoBalanceSS(o);
    ASSERT_TRUE(r.rangos);
    ASSERT_EQ(r.rangos->size(), 1u);
    EXPECT_EQ((*r.rangos)[0].Campo, "{ve_saldosctafhAcum.codigo}");
    EXPECT_EQ((*r.rangos)[0].Desde, "1");
    EXPECT_EQ((*r.rangos)[0].Tipo, 129);
    EXPECT_EQ((*r.rangos)[0].SinTrim, -1);
    EXPECT_EQ((*r.rangos)[0].Conector, "OR");

    o.mensual = 1;
    r = ArmarPedidoBalanceSS(o);
    ASSERT_EQ(r.rangos->size(), 2u);
    EXPECT_EQ((*r.rangos)[0].Campo, "{ve_saldosctafh.fecha}");
    EXPECT_EQ((*r.rangos)[0].SinTrim, 0);   // not set by the monthly print
    EXPECT_EQ((*r.rangos)[1].Campo, "{ve_saldosctafh.codigo}");
}

} // namespace
