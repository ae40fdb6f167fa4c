#pragma once

#include "reports/cashflow_assets/AnexoATabla.h"
#include "reports/common/ReportDialogFrame.h"

#include "platform/ado/Recordset.h"

#include <memory>

namespace rules {
class Lbc_Asiento;
}

namespace cashflow_assets {

// The statutory fixed-asset schedule (Annex A) of one fiscal period, in summary ("RP_HV767",
// one line per title account) or in detail for a range of fixed-asset accounts ("RP_HV773").
// Every print first fills the station's rows of AUX_ANEXOA, then compares the schedule with the
// journal, then prints; a fill that fails prints nothing. No toolbar action checks the boxes
// first: the print checks the period itself.
class Rp_AnexoA : public reports::ReportDialogFrame {
    Q_OBJECT
public:
    Rp_AnexoA();
    ~Rp_AnexoA() override;

    // The detailed schedule shows the account row and moves the report options down.
    void Redimensiona_Pantalla(bool& ConCuentas);
    // The period must exist (its description is shown beside it); an account, when given, must
    // exist by its code or its alternate code and stays as typed.
    void ValidarCampo(int Index, ui::TextBox* Texto, const CampoEnValidacion& c) override;
    // A right click offers the look-up of the box that last got the focus.
    void txtfields_MouseDown(int Index, int Button, int Shift, double X, double Y) override;
    void optTipo_Click(int Index);

    ui::Frame* frmEjercicio;
    ui::Frame* Frame1;
    ui::Label* lblDescPeriodo;
    ui::ControlArray<ui::Label> lblTitulo{this, QStringLiteral("lblTitulo")};
    ui::ControlArray<ui::OptionButton> optTipo{this, QStringLiteral("optTipo")};

    // The rows of the last fill.
    const AnexoATabla& tabla() const { return tabla_; }

protected:
    void MostrarConsulta() override;
    void ImprimirReporte() override;
    void AlCargar(EtapaCarga etapa) override;

private:
    bool Genera_Axiliar_AnexoA(QString& Periodo);

    std::unique_ptr<rules::Lbc_Asiento> asiento_;
    AnexoATabla tabla_;
    ado::Recordset rsCuenta_;
};

} // namespace cashflow_assets
