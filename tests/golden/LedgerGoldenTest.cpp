// The pages of the books: the chart of accounts, the journal (whole and without proformas), the
// ledger, the sales and purchases sub-journals and a voucher's journal entry, printed from the
// golden ledger and compared whole with their references.
#include "LibroGolden.h"

#include "reports/ledger/RP_ASIENTOS.h"
#include "reports/ledger/RP_SUBDIARIOS.h"
#include "reports/ledger/Rp_Mayor.h"
#include "reports/ledger/Rp_PlanCtas.h"

#include "documents/printing/AsientoComprobante.h"
#include "platform/report/PreviewWindow.h"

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

// A voucher's journal entry as the documents show it in the preview window: the plain layout, the
// till-roll one, and the one with the cost centres of its lines.
TEST_F(PaginasDeLibros, AsientoDeUnComprobante)
{
    struct Caso {
        const char* referencia;
        const char* tc;
        const char* sucursal;
        const char* numero;
        const char* mes;
        const char* asiento;
        bool centroCosto;
        bool formato80mm;
    };
    for (const Caso& c : {Caso{"Asientos", "FC", "0001", "00000001", "1", "2", false, false},
                          Caso{"Asientos_80mm", "FC", "0001", "00000001", "1", "2", false, true},
                          Caso{"AsientoCCosto-compra", "FCC", "0003", "00000120", "2", "2", true, false}}) {
        SCOPED_TRACE(c.referencia);
        printing::ImprimeAsiento(QString::fromLatin1(c.tc), QString::fromLatin1(c.sucursal), QString::fromLatin1(c.numero),
                                 QStringLiteral("A"), QString::fromLatin1(c.mes), QString::fromLatin1(c.asiento), 1,
                                 c.centroCosto, true, c.formato80mm);
        report::PreviewWindow* vista = report::lastPreview();
        ASSERT_NE(vista, nullptr) << report::gDllPrint().ultimoMensaje().toStdString();
        const QString texto = golden::TextoDePaginas(vista->savedReportFile());
        cerrarVistasPrevias();
        golden::CompararConReferencia(QString::fromLatin1(c.referencia), texto);
        EXPECT_EQ(boxes.count(), 0);
    }
}

} // namespace
