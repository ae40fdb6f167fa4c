// The pages of the cash-flow reports (the balances of the structure rebuilt from the journal, the
// structure itself, the control list of the rebuild) and of the fixed-asset reports (the register,
// the card with its improvement, the stock by account, the schedule "Anexo A" summed up and in
// detail), printed from the golden ledger and compared whole with their references.
#include "LibroGolden.h"

#include "reports/cashflow_assets/RP_Bienes.h"
#include "reports/cashflow_assets/RP_CASHFLOW.h"
#include "reports/cashflow_assets/Rp_AnexoA.h"
#include "reports/cashflow_assets/Rp_BienesKardex.h"
#include "reports/cashflow_assets/Rp_BienesStock.h"

namespace {

using cashflow_assets::RP_Bienes;
using cashflow_assets::RP_CASHFLOW;
using cashflow_assets::Rp_AnexoA;
using cashflow_assets::Rp_BienesKardex;
using cashflow_assets::Rp_BienesStock;

class PaginasDeCajaYBienes : public golden::PaginasDeReporte {};

TEST_F(PaginasDeCajaYBienes, CashFlow)
{
    struct Caso {
        const char* referencia;
        int opcion;
        bool actualizar;
    };
    // The balances first, rebuilt from the journal: the control list shows that rebuild.
    for (const Caso& c : {Caso{"RP_HV758", 0, true}, Caso{"RP_HV771", 1, false}, Caso{"RP_HV772", 2, false}}) {
        SCOPED_TRACE(c.referencia);
        auto d = abrir<RP_CASHFLOW>();
        d->Caja("CODIGO")->Text(QStringLiteral("1"));
        d->Option1[c.opcion]->Value(true);
        d->ChkActualizarSaldos->Value(c.actualizar ? ui::vbChecked : ui::vbUnchecked);
        Comparar(*d, QString::fromLatin1(c.referencia));
        d->closeForEnd();
    }
}

TEST_F(PaginasDeCajaYBienes, BienesDeUso)
{
    {
        auto d = abrir<RP_Bienes>();
        Comparar(*d, QStringLiteral("rp_hv762"));
        d->closeForEnd();
    }
    {
        auto d = abrir<Rp_BienesKardex>();
        Comparar(*d, QStringLiteral("rp_hv768"));
        d->closeForEnd();
    }
    {
        auto d = abrir<Rp_BienesStock>();
        Comparar(*d, QStringLiteral("RP_HV765"));
        d->closeForEnd();
    }
}

TEST_F(PaginasDeCajaYBienes, AnexoA)
{
    for (const bool detalle : {false, true}) {
        SCOPED_TRACE(detalle);
        auto d = abrir<Rp_AnexoA>();
        d->optTipo[detalle ? 1 : 0]->Value(true);
        Comparar(*d, detalle ? QStringLiteral("RP_HV773") : QStringLiteral("RP_HV767"));
        d->closeForEnd();
    }
}

} // namespace
