// The requests of the fixed-asset list, card and stock reports made of their options alone,
// without a window: the selection of each report's ranges, the notice of a refused range, the
// sort, the formulas and the ranges in words.
#include "reports/cashflow_assets/PedidosBienes.h"

#include "platform/ui/MsgBox.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace cashflow_assets;

namespace {

const QString kEmpresa = QStringLiteral("empresa = 'Comercial Ejemplo S.R.L.'");

OpcionesBienes Rangos()
{
    OpcionesBienes o;
    o.codigoDesde = "10";
    o.codigoHasta = "20";
    o.cuentaDesde = "1210101001";
    o.cuentaHasta = "1210105001";
    o.fechaDesde = "01/01/2022";
    o.formulaEmpresa = kEmpresa;
    return o;
}

TEST(PedidosBienes, CadaReporteEligeSusRangos)
{
    const OpcionesBienes o = Rangos();

    reports::Seleccion s = SeleccionBienes(o);
    EXPECT_FALSE(s.aviso);
    ASSERT_EQ(s.rangos.size(), 3u);
    EXPECT_EQ(s.rangos[0].Campo, "{ma_bienes.CODIGO}");
    EXPECT_EQ(s.rangos[0].Tipo, 5);
    EXPECT_EQ(s.rangos[1].Tipo, 129);
    EXPECT_EQ(s.rangos[2].Tipo, 7);
    EXPECT_TRUE(s.formula.contains("{ma_bienes.fecha_compra} >= Date(2022,1,1)")) << s.formula.toStdString();
    reports::PedidoReporte p = PedidoBienes(o, s.formula);
    EXPECT_EQ(p.reporte, "rp_hv762");
    EXPECT_EQ(p.orden, QStringList{"+{ma_bienes.codigo}"});
    EXPECT_EQ(p.seleccion, s.formula);
    EXPECT_EQ(p.formulas, QVariantList{kEmpresa});
    EXPECT_EQ(p.rangos, "Cuentas: 1210101001 a 1210105001 — Nº de control: 10 a 20 — Fechas de compra: desde 01/01/2022");
    EXPECT_EQ(p.codigoFinal, 10);

    s = SeleccionBienesKardex(o);
    ASSERT_EQ(s.rangos.size(), 4u);
    EXPECT_EQ(s.rangos[3].Campo, "{ma_bienes_novedades.id}");
    p = PedidoBienesKardex(o, s.formula);
    EXPECT_EQ(p.reporte, "rp_hv768");
    EXPECT_EQ(p.formulas,
              (QVariantList{kEmpresa, "tituloparametro= 'Desde Cta. Contable Nº1210101001 Hasta  Nº1210105001'"}));
    EXPECT_EQ(p.rangos, "Cuentas: 1210101001 a 1210105001 — Nº de control: 10 a 20 — Mejoras: todas — "
                        "Fechas de compra: desde 01/01/2022");

    s = SeleccionBienesStock(o);
    EXPECT_EQ(s.rangos[0].Campo, "{MA_BIENES.CODIGO}");
    EXPECT_EQ(s.rangos[0].Tipo, 20);
    EXPECT_TRUE(s.formula.endsWith(" and isnull({MA_BIENES.FECHA_BAJA})")) << s.formula.toStdString();
    p = PedidoBienesStock(o, s.formula);
    EXPECT_EQ(p.reporte, "RP_HV765");
    EXPECT_EQ(p.orden, QStringList{QString()});
    EXPECT_EQ(p.codigoFinal, 20);
    EXPECT_TRUE(p.rangos.endsWith("— Sólo bienes en servicio (sin fecha de baja)")) << p.rangos.toStdString();

    // Without ranges the stock report still leaves out what was retired.
    EXPECT_EQ(SeleccionBienesStock(OpcionesBienes{}).formula, "isnull({MA_BIENES.FECHA_BAJA})");
}

TEST(PedidosBienes, ElTituloDeLaFichaYUnRangoRechazado)
{
    EXPECT_EQ(FormulaTituloKardex("", "", "10", "20"), "tituloparametro= 'Desde Código Nº 10 Hasta Código Nº 20'");
    EXPECT_EQ(FormulaTituloKardex("1", "", "10", ""), "''");

    OpcionesBienes o = Rangos();
    o.fechaDesde = "31/12/2022";
    o.fechaHasta = "01/01/2022";
    for (const reports::Seleccion& s : {SeleccionBienes(o), SeleccionBienesKardex(o), SeleccionBienesStock(o)}) {
        ASSERT_TRUE(s.aviso);
        EXPECT_EQ(s.aviso->botones, ui::vbCritical);
        EXPECT_EQ(s.aviso->titulo, "Aviso al operador");
        EXPECT_TRUE(s.aviso->texto.startsWith("Fecha Desde Mayor que Hasta")) << s.aviso->texto.toStdString();
        EXPECT_EQ(s.formula, "");   // not even the service condition
    }
}

} // namespace
