#pragma once

#include "reports/ledger/DialogoLibro.h"

namespace ledger {

// The sub-journal of sales or of purchases ("RP_SUBDIARIOS") of a date range, in two columns:
// the rows of AUX_SUBDIARIOS of the signed-on application user whose voucher type belongs to
// that sub-journal, with their totals. The table is filled elsewhere (Lbc_Asiento's
// GeneraAuxiliarSubdiarios); this dialog only reads it.
class RP_SUBDIARIOS : public DialogoLibro {
    Q_OBJECT
public:
    RP_SUBDIARIOS();

    ui::Frame* Frame1 = nullptr;   // Subdiario
    ui::Frame* Frame2 = nullptr;   // Fecha
    ui::OptionButton* optVentas = nullptr;
    ui::OptionButton* optCompras = nullptr;

    // The sub-journal chosen: "VE" sales, "CO" purchases.
    QString Subdiario() const;

protected:
    void ImprimirReporte() override;
};

} // namespace ledger
