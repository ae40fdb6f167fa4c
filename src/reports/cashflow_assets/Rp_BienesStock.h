#pragma once

#include "reports/common/ReportDialogFrame.h"

#include "platform/ado/Recordset.h"

namespace cashflow_assets {

// The control list of the fixed assets in service ("RP_HV765"): the assets without a write-off
// date, selected by internal code, ledger account and purchase date. No toolbar action checks
// the boxes first; the look-up is chosen by the box's field key.
class Rp_BienesStock : public reports::ReportDialogFrame {
    Q_OBJECT
public:
    Rp_BienesStock();

    // Accounts that exist (replaced by their code) and a to-account not before the from-account;
    // dates and codes are left to the selection formula.
    void ValidarCampo(int Index, ui::TextBox* Texto, const CampoEnValidacion& c) override;
    // A right click offers the look-up of the box that last got the focus.
    void txtfields_MouseDown(int Index, int Button, int Shift, double X, double Y) override;

    ui::Frame* Frame1;   // Cuenta Contable
    ui::Frame* Frame2;   // Nº Control Interno
    ui::Frame* Frame3;   // Fecha

protected:
    void MostrarConsulta() override;
    void ImprimirReporte() override;
    void AlCargar(EtapaCarga etapa) override;

private:
    ado::Recordset rsCuenta_;
};

} // namespace cashflow_assets
