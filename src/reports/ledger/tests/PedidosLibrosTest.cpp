// The requests of the ledger, journal, sub-journal and chart of accounts made of their options
// alone, without a window: the selection of the ranges (and the notice of a refused one), the sort
// list, the formulas and the runner's parameters.
#include "reports/ledger/PedidosLibros.h"

#include "platform/ui/MsgBox.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace ledger;

namespace {

const QString kEmpresa = QStringLiteral("empresa = 'Comercial Ejemplo S.R.L.'");
const QString kAnio =
    QStringLiteral("{RP_ASIENTOS.fecha} >= Date(2025,1,1)  AND {RP_ASIENTOS.fecha} <= Date(2025,12,31) ");

TEST(PedidosLibros, ElMayorLeeLasFilasDeLaEstacion)
{
    struct Caso {
        const char* nombre;
        OpcionesMayor o;
        const char* seleccion;
        const char* rangos;
    } casos[] = {
        {"sin rangos", {"", "", "", "", false, "ESTACION1|operador", kEmpresa}, "{RP_MAYOR.USUARIO} = 'ESTACION1|operador'",
         "rangos = 'Cuentas: todas — Fechas: todas — Proformas incluidas'"},
        {"rangos y sin proformas", {"1", "2", "01/01/2025", "", true, " O'Brien ", kEmpresa},
         "{RP_MAYOR.USUARIO} = 'O''Brien'", "rangos = 'Cuentas: 1 a 2 — Fechas: desde 01/01/2025 — Proformas excluidas'"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const reports::PedidoReporte p = PedidoMayor(c.o);
        EXPECT_EQ(p.reporte, "RP_MAYOR");
        EXPECT_EQ(p.orden, QStringList{"+{RP_MAYOR.ID}"});
        EXPECT_EQ(p.seleccion, QString::fromUtf8(c.seleccion));
        EXPECT_EQ(p.formulas, (QVariantList{kEmpresa, QString::fromUtf8(c.rangos)}));
        EXPECT_EQ(p.codigoFinal, 10);
    }
}

TEST(PedidosLibros, ElDiarioEligePorFechasYPorElLugarDelAsiento)
{
    struct Caso {
        const char* nombre;
        QString fechaDesde, fechaHasta;
        qint64 claveDesde, claveHasta;
        bool sinProformas;
        QString seleccion;   // empty with a notice
        const char* aviso;
    } casos[] = {
        {"el ejercicio", "01/01/2025", "31/12/2025", -1, -1, false, kAnio, nullptr},
        {"sin proformas", "01/01/2025", "31/12/2025", -1, -1, true, kAnio + " AND {RP_ASIENTOS.proforma} = 0", nullptr},
        {"solo proformas fuera", "", "", -1, -1, true, "{RP_ASIENTOS.proforma} = 0", nullptr},
        {"asientos", "", "", 30000001, 30000010, false,
         "{RP_ASIENTOS.numero} >= 30000001  AND {RP_ASIENTOS.numero} <= 30000010 ", nullptr},
        {"fechas al reves", "31/12/2025", "01/01/2025", -1, -1, true, "",
         "Fecha Desde Mayor que Hasta , Campo : {RP_ASIENTOS.fecha}"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        OpcionesAsientos o;
        o.fechaDesde = c.fechaDesde;
        o.fechaHasta = c.fechaHasta;
        o.claveDesde = c.claveDesde;
        o.claveHasta = c.claveHasta;
        o.sinProformas = c.sinProformas;
        const reports::Seleccion s = SeleccionAsientos(o);
        ASSERT_EQ(s.rangos.size(), 2u);
        EXPECT_EQ(s.rangos[1].Tipo, 20);
        EXPECT_EQ(s.formula, c.seleccion);
        if (c.aviso) {
            ASSERT_TRUE(s.aviso);
            EXPECT_EQ(*s.aviso, (reports::AvisoImpresion{c.aviso, ui::vbCritical, "Aviso al operador"}));
        } else {
            EXPECT_FALSE(s.aviso);
        }
    }

    OpcionesAsientos o;
    o.fechaDesde = "01/01/2025";
    o.asientoHasta = "03-0000010";
    o.sinProformas = true;
    o.formulaEmpresa = kEmpresa;
    const reports::PedidoReporte p = PedidoAsientos(o, "formula", "EL LISTADO NO BALANCEA: diferencia 0,01");
    EXPECT_EQ(p.reporte, "RP_ASIENTOS");
    EXPECT_EQ(p.orden, (QStringList{"+{RP_ASIENTOS.orden}", "+{RP_ASIENTOS.ID}"}));
    EXPECT_EQ(p.seleccion, "formula");
    EXPECT_EQ(p.formulas,
              (QVariantList{kEmpresa, "rangos = 'Fechas: desde 01/01/2025 — Asientos: hasta 03-0000010 — Proformas excluidas'",
                            "aviso = 'EL LISTADO NO BALANCEA: diferencia 0,01'"}));
}

TEST(PedidosLibros, ElSubdiarioEsDelUsuarioYDeSuTipo)
{
    OpcionesSubdiarios o;
    o.fechaDesde = "01/01/2025";
    o.fechaHasta = "31/01/2025";
    o.subdiario = "CO";
    o.usuario = " D'Angelo ";
    o.formulaEmpresa = kEmpresa;
    const reports::Seleccion s = SeleccionSubdiarios(o);
    EXPECT_FALSE(s.aviso);
    EXPECT_EQ(s.formula, "TrimLeft(TrimRight({RP_SUBDIARIOS.Usuario})) = 'D''Angelo' AND {RP_SUBDIARIOS.fecha} >= "
                         "Date(2025,1,1)  AND {RP_SUBDIARIOS.fecha} <= Date(2025,1,31) ");
    EXPECT_EQ(ParametrosSubdiarios(o), QStringList{"@SUBDIARIO;CO;TRUE"});

    struct Nombre {
        const char* subdiario;
        const char* nombre;
        const char* formula;
        const char* rangos;
    } nombres[] = {
        {"CO", "", "subdiario = 'Subdiario de Compras'", "Subdiario: Compras"},
        {"VE", "  ", "subdiario = 'Subdiario de Ventas'", "Subdiario: Ventas"},
        {"VE", " Ventas del mes ", "subdiario = 'Ventas del mes'", "Subdiario: Ventas"},
    };
    for (const Nombre& n : nombres) {
        SCOPED_TRACE(n.formula);
        o.subdiario = n.subdiario;
        const reports::PedidoReporte p = PedidoSubdiarios(o, "sel", n.nombre);
        EXPECT_EQ(p.reporte, "RP_SUBDIARIOS");
        EXPECT_EQ(p.seleccion, "sel");
        EXPECT_EQ(p.orden.size(), 4);
        EXPECT_EQ(p.formulas, (QVariantList{kEmpresa,
                                            QStringLiteral("rangos = '%1 — Fechas: 01/01/2025 a 31/01/2025 — Usuario: "
                                                           "D'Angelo'")
                                                .arg(QLatin1String(n.rangos)),
                                            n.formula}));
    }

    o.fechaDesde = "31/02/2025";   // no date
    EXPECT_TRUE(SeleccionSubdiarios(o).aviso);
}

TEST(PedidosLibros, ElPlanDeCuentasPorRangoYNiveles)
{
    OpcionesPlanCtas o;
    o.cuentaDesde = "1";
    o.cuentaHasta = "2";
    o.formulaEmpresa = kEmpresa;
    reports::Seleccion s = SeleccionPlanCtas(o);
    EXPECT_FALSE(s.aviso);
    EXPECT_EQ(s.formula, "TrimLeft(TrimRight({RP_PLANCTAS.codigo})) >= '1'  AND "
                         "TrimLeft(TrimRight({RP_PLANCTAS.codigo})) <= '2' ");
    const reports::PedidoReporte p = PedidoPlanCtas(o, s.formula);
    EXPECT_EQ(p.reporte, "RP_PLANCTAS");
    EXPECT_EQ(p.orden, QStringList{"+{RP_PLANCTAS.codigo}"});
    EXPECT_EQ(p.formulas, (QVariantList{kEmpresa, "rangos = 'Cuentas: 1 a 2'"}));
    EXPECT_EQ(ParametrosPlanCtas({1, 2, 3, 5, 7, 10}),
              (QStringList{"@L1;1;TRUE", "@L2;2;TRUE", "@L3;3;TRUE", "@L4;5;TRUE", "@L5;7;TRUE", "@L6;10;TRUE"}));

    o.cuentaDesde = "2";
    o.cuentaHasta = "1";
    s = SeleccionPlanCtas(o);
    ASSERT_TRUE(s.aviso);
    EXPECT_EQ(s.aviso->texto, "Desde Mayor que Hasta, Campo : {RP_PLANCTAS.codigo}");
    EXPECT_EQ(s.formula, "");
    ASSERT_EQ(s.rangos.size(), 1u);
    EXPECT_EQ(s.rangos[0].Desde, "2");
}

} // namespace
