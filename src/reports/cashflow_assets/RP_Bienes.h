#pragma once

#include "reports/common/ReportDialogFrame.h"

#include "platform/ado/Recordset.h"

namespace cashflow_assets {

// The list of fixed assets ("rp_hv762"), selected by internal code, ledger account and purchase
// date, sorted by code.
class RP_Bienes : public reports::ReportDialogFrame {
    Q_OBJECT
public:
    RP_Bienes();

    // Accounts by code or alternate code (replaced by the code), asset codes that exist, dates,
    // and a to-date not before the from-date.
    void ValidarCampo(int Index, ui::TextBox* Texto, const CampoEnValidacion& c) override;

    ui::Frame* Frame1;   // Cuenta Contable
    ui::Frame* Frame2;   // Nº de Control Interno
    ui::Frame* Frame3;   // Fecha de Compra

protected:
    void ImprimirReporte() override;

private:
    ado::Recordset rsCuenta_;
};

} // namespace cashflow_assets
