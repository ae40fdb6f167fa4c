#include "reports/ledger/Rp_PlanCtas.h"

#include "reports/ledger/PedidosLibros.h"

#include "app/ConsultasContables.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/report/DLL_Print.h"
#include "platform/vb/VbStrings.h"

namespace ledger {

Rp_PlanCtas::Rp_PlanCtas() : DialogoLibro(QStringLiteral("Rp_PlanCtas"), QStringLiteral("Plan de Cuentas"), 4995, 1680, 5055)
{
    // The range opens preset, not cleared.
    pasosCarga.limpiarCajas = false;

    Frame1 = AgregarMarco(QStringLiteral("Frame1"), QStringLiteral("Cuenta"), 30, 960, 4935);
    ui::Label* l1 = AgregarEtiqueta(Frame1, QStringLiteral("Desde"), 120);
    ui::Label* l2 = AgregarEtiqueta(Frame1, QStringLiteral("Hasta"), 2520);
    ui::TextBox* t0 = AgregarCaja(0, Frame1, 840, 1575, QStringLiteral("MA_CUENTAS"), QStringLiteral("CUENTA_DESDE"), 15);
    ui::TextBox* t1 = AgregarCaja(1, Frame1, 3240, 1575, QStringLiteral("MA_CUENTAS"), QStringLiteral("CUENTA_HASTA"), 15);
    OrdenTabulacion({{t0, 0}, {t1, 1}, {Frame1, 2}, {l1, 3}, {l2, 4}});
}

void Rp_PlanCtas::AlCargar(EtapaCarga etapa)
{
    if (etapa != EtapaCarga::TrasLimpiar)
        return;
    ado::Recordset rs;
    data::DB_Dll& db = data::gDB();
    db.AbrirRecordset(QStringLiteral("SELECT MIN(CODIGO) AS DESDE, MAX(CODIGO) AS HASTA FROM MA_CUENTAS"), rs);
    QString desde, hasta;
    if (rs.State() != 0 && !rs.Eof()) {
        desde = vb::Trim(TextoDe(rs.Fields(QStringLiteral("DESDE")).Value()));
        hasta = vb::Trim(TextoDe(rs.Fields(QStringLiteral("HASTA")).Value()));
    }
    db.CierraRecordset(rs);
    Caja(QStringLiteral("CUENTA_DESDE"))->Text(desde);
    Caja(QStringLiteral("CUENTA_HASTA"))->Text(hasta);
}

void Rp_PlanCtas::ImprimirReporte()
{
    const QString desde = Valor(QStringLiteral("CUENTA_DESDE"));
    const QString hasta = Valor(QStringLiteral("CUENTA_HASTA"));

    OpcionesPlanCtas o;
    o.cuentaDesde = desde;
    o.cuentaHasta = hasta;
    o.formulaEmpresa = FormulaEmpresa();
    const reports::Seleccion seleccion = SeleccionPlanCtas(o);
    if (!TomarSeleccion(seleccion))
        return;

    // The levels as the configuration gives them at this moment.
    app::CargarDigitosNiveles();
    app::CargarLargosNiveles();
    report::gDllPrint().setParameterFields(ParametrosPlanCtas({app::gLargoCapitulo, app::gLargoSubcapitulo,
                                                               app::gLargoRubro, app::gLargoSubrubro,
                                                               app::gLargoCuenta, app::gLargoSubcuenta}));
    Imprimir(PedidoPlanCtas(o, seleccion.formula));
}

} // namespace ledger
