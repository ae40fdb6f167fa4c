#pragma once

#include "reports/ledger/DialogoLibro.h"

namespace ledger {

// The chart of accounts ("RP_PLANCTAS") of an account range: every account once, in code order,
// its name indented by its level (the level widths of the configuration), with its level and
// whether it takes entries. The range opens preset to the first and the last account.
class Rp_PlanCtas : public DialogoLibro {
    Q_OBJECT
public:
    Rp_PlanCtas();

    ui::Frame* Frame1 = nullptr;   // Cuenta

protected:
    void AlCargar(EtapaCarga etapa) override;
    void ImprimirReporte() override;
};

} // namespace ledger
