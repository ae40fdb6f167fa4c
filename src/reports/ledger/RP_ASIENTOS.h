#pragma once

#include "reports/ledger/DialogoLibro.h"

#include "platform/vb/Currency.h"

namespace ledger {

// The general journal ("RP_ASIENTOS") of a date range and an entry-number range: every entry with
// its date, number, voucher and lines (account, name, detail, debit, credit) and its totals, and
// the totals of the listing, which say so when its debits and credits differ. As in the trial
// balance, the summary entries of the sub-journals are left out (their sub-journal entries are
// listed instead) and pro-forma vouchers go with "Excluir Proformas" or for a login that may not
// see them. The dates open preset to the current fiscal year.
class RP_ASIENTOS : public DialogoLibro {
    Q_OBJECT
public:
    RP_ASIENTOS();

    ui::Frame* Frame1 = nullptr;   // Fecha
    ui::Frame* Frame2 = nullptr;   // Número de Asiento
    ui::Frame* Frame3 = nullptr;   // options

    // The debits and credits of the lines a print of these ranges lists.
    struct Sumas {
        vb::Currency debe;
        vb::Currency haber;
    };
    static Sumas SumasDelListado(const QString& fechaDesde, const QString& fechaHasta, qint64 asientoDesde,
                                 qint64 asientoHasta, bool sinProformas);

protected:
    void AlCargar(EtapaCarga etapa) override;
    void ImprimirReporte() override;
};

} // namespace ledger
