// The pages of the books: the chart of accounts, the journal (whole and without proformas), the
// ledger and the sales and purchases sub-journals, printed from the golden ledger and compared
// whole with their references.
#include "LibroGolden.h"

#include "reports/ledger/RP_ASIENTOS.h"
#include "reports/ledger/RP_SUBDIARIOS.h"
#include "reports/ledger/Rp_Mayor.h"
#include "reports/ledger/Rp_PlanCtas.h"

namespace {

using ledger::RP_ASIENTOS;
using ledger::RP_SUBDIARIOS;
using ledger::Rp_Mayor;
using ledger::Rp_PlanCtas;

class PaginasDeLibros : public golden::PaginasDeReporte {};

TEST_F(PaginasDeLibros, PlanDeCuentas)
{
    auto d = abrir<Rp_PlanCtas>();
    Comparar(*d, QStringLiteral("RP_PLANCTAS"));
}

TEST_F(PaginasDeLibros, LibroDiario)
{
    for (const bool sinProformas : {false, true}) {
        SCOPED_TRACE(sinProformas);
        auto d = abrir<RP_ASIENTOS>();
        d->chkExcProforma->Value(sinProformas ? ui::vbChecked : ui::vbUnchecked);
        Comparar(*d, sinProformas ? QStringLiteral("RP_ASIENTOS-sin-proformas") : QStringLiteral("RP_ASIENTOS"));
        d->closeForEnd();
    }
}

TEST_F(PaginasDeLibros, LibroMayor)
{
    struct Caso {
        const char* referencia;
        const char* desde;
        const char* hasta;
    };
    for (const Caso& c : {Caso{"RP_MAYOR", "01/01/2025", "31/12/2025"}, Caso{"RP_MAYOR-febrero", "01/02/2025", "28/02/2025"}}) {
        SCOPED_TRACE(c.referencia);
        auto d = abrir<Rp_Mayor>();
        d->Caja("FECHA_DESDE")->Text(QString::fromLatin1(c.desde));
        d->Caja("FECHA_HASTA")->Text(QString::fromLatin1(c.hasta));
        Comparar(*d, QString::fromLatin1(c.referencia));
        d->closeForEnd();
    }
}

TEST_F(PaginasDeLibros, Subdiarios)
{
    for (const bool ventas : {true, false}) {
        SCOPED_TRACE(ventas);
        auto d = abrir<RP_SUBDIARIOS>();
        (ventas ? d->optVentas : d->optCompras)->Value(true);
        d->Caja("FECHA_DESDE")->Text(QStringLiteral("01/01/2025"));
        d->Caja("FECHA_HASTA")->Text(QStringLiteral("31/03/2025"));
        Comparar(*d, ventas ? QStringLiteral("RP_SUBDIARIOS-ventas") : QStringLiteral("RP_SUBDIARIOS-compras"));
        d->closeForEnd();
    }
}

} // namespace
