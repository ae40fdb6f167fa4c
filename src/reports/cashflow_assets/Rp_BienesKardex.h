#pragma once

#include "reports/common/ReportDialogFrame.h"

#include "platform/ado/Recordset.h"

namespace cashflow_assets {

// The card of fixed assets ("rp_hv768"): each asset with its improvements, selected by internal
// code, improvement number, ledger account and purchase date.
class Rp_BienesKardex : public reports::ReportDialogFrame {
    Q_OBJECT
public:
    Rp_BienesKardex();

    // Accounts and dates as in the list; asset codes and improvement numbers are not looked up.
    void ValidarCampo(int Index, ui::TextBox* Texto, const CampoEnValidacion& c) override;

    ui::Frame* Frame1;   // Cuenta Contable
    ui::Frame* Frame2;   // Nº de Control Interno / Id. Mejoras
    ui::Frame* Frame3;   // Fecha
    ui::Label* Line1;    // the dash between the from-code and its improvement number
    ui::Label* Line2;    // the dash between the to-code and its improvement number

    // The title formula of the print: the account range when both bounds are given, else the
    // code range when both are given, else "''".
    static QString FormulaTitulo(const QString& cuentaDesde, const QString& cuentaHasta, const QString& codigoDesde,
                                 const QString& codigoHasta);

protected:
    void ImprimirReporte() override;
    void AlCargar(EtapaCarga etapa) override;
    QString SentenciaConsultaCuentas() const override;

private:
    ado::Recordset rsCuenta_;
};

} // namespace cashflow_assets
