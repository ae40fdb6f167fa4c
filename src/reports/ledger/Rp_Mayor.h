#pragma once

#include "reports/ledger/DialogoLibro.h"

#include "accounting/auxtables/clsStufLibContable.h"

#include <memory>

namespace ledger {

// The general ledger ("RP_MAYOR") of an account range and a date range: per account its balance
// carried in from the start of the fiscal year, its lines with the running balance and its
// totals. The work table AUX_MAYORES is filled for the station before each print; a fill that
// fails or is stopped prints nothing. The window sets no icon of its own.
class Rp_Mayor : public DialogoLibro {
    Q_OBJECT
public:
    Rp_Mayor();
    ~Rp_Mayor() override;

    ui::Frame* Frame1 = nullptr;   // Cuenta
    ui::Frame* Frame2 = nullptr;   // Fecha
    ui::Frame* Frame3 = nullptr;   // options

protected:
    void AlCargar(EtapaCarga etapa) override;
    void ImprimirReporte() override;

private:
    // The work-table builder, made on first use and kept while the dialog lives.
    std::unique_ptr<auxtables::clsStufLibContable> libro_;
};

} // namespace ledger
