#pragma once

#include "reports/common/ReportDialogFrame.h"

#include "platform/ui/BasicControls.h"
#include "platform/ui/ControlArray.h"

namespace cashflow_assets {

// The reports of one cash-flow structure: its balances by group, subgroup and account over its
// periods ("RP_HV758"), its structure ("RP_HV771"), or the control list of the journal lines
// behind the balances ("RP_HV772"). With "Actualizar los Saldos" ticked the balances and control
// rows are rebuilt first (ArmarSaldosCash).
class RP_CASHFLOW : public reports::ReportDialogFrame {
    Q_OBJECT
public:
    RP_CASHFLOW();

    // The structure code must not be blank; its name goes to lblDesc (empty for a code that no
    // structure has, which is accepted).
    void ValidarCampo(int Index, ui::TextBox* Texto, const CampoEnValidacion& c) override;

    // The check box takes part only in the reports that read the balances.
    void Option1_Click(int Index);
    void CmdGrafico_Click();

    ui::CommandButton* CmdGrafico = nullptr;
    ui::Frame* Frame1 = nullptr;
    ui::ControlArray<ui::Label> lblTitulo{this, QStringLiteral("lblTitulo")};
    ui::Label* lblDesc = nullptr;
    ui::ControlArray<ui::OptionButton> Option1{this, QStringLiteral("Option1")};
    ui::CheckBox* ChkActualizarSaldos = nullptr;
    ui::Frame* Frame2 = nullptr;
    ui::Label* Label2 = nullptr;
    ui::Label* Label1 = nullptr;

protected:
    // The structures of MA_CASH-FLOW, for the code box.
    void MostrarConsulta() override;
    // The chosen report, after the rebuild when it is asked for; without the wait state of the
    // frame's print.
    void ImprimirReporte() override;
};

} // namespace cashflow_assets
