#include "reports/ledger/Rp_Mayor.h"

#include "reports/ledger/PedidosLibros.h"

#include "app/Globals.h"
#include "platform/vb/VbStrings.h"

namespace ledger {

Rp_Mayor::Rp_Mayor() : DialogoLibro(QStringLiteral("Rp_Mayor"), QStringLiteral("Libro Mayor"), 4995, 2700, 5055)
{
    pasosCarga.icono = false;

    Frame1 = AgregarMarco(QStringLiteral("Frame1"), QStringLiteral("Cuenta"), 30, 960, 4935);
    ui::Label* l1 = AgregarEtiqueta(Frame1, QStringLiteral("Desde"), 120);
    ui::Label* l2 = AgregarEtiqueta(Frame1, QStringLiteral("Hasta"), 2520);
    ui::TextBox* t0 = AgregarCaja(0, Frame1, 840, 1575, QStringLiteral("MA_CUENTAS"), QStringLiteral("CUENTA_DESDE"), 15);
    ui::TextBox* t1 = AgregarCaja(1, Frame1, 3240, 1575, QStringLiteral("MA_CUENTAS"), QStringLiteral("CUENTA_HASTA"), 15);

    Frame2 = AgregarMarco(QStringLiteral("Frame2"), QStringLiteral("Fecha"), 30, 1560, 4935);
    ui::Label* l3 = AgregarEtiqueta(Frame2, QStringLiteral("Desde"), 120);
    ui::Label* l4 = AgregarEtiqueta(Frame2, QStringLiteral("Hasta"), 2520);
    ui::TextBox* t2 = AgregarCaja(2, Frame2, 840, 1215, QStringLiteral("FECHA"), QStringLiteral("FECHA_DESDE"), 10);
    ui::TextBox* t3 = AgregarCaja(3, Frame2, 3240, 1215, QStringLiteral("FECHA"), QStringLiteral("FECHA_HASTA"), 10);

    Frame3 = AgregarMarco(QStringLiteral("Frame3"), QString(), 30, 2160, 4935, 465);
    AgregarExcluirProformas(Frame3, 135, 135);

    OrdenTabulacion({{t0, 0}, {t1, 1}, {t2, 2}, {t3, 3}, {chkExcProforma, 4}, {Frame1, 5}, {l1, 6}, {l2, 7},
                     {Frame2, 8}, {l3, 9}, {l4, 10}, {Frame3, 11}});
}

Rp_Mayor::~Rp_Mayor() = default;

void Rp_Mayor::AlCargar(EtapaCarga etapa)
{
    if (etapa == EtapaCarga::TrasLimpiar)
        PrepararExcluirProformas();
}

void Rp_Mayor::ImprimirReporte()
{
    const QString cuentaDesde = Valor(QStringLiteral("CUENTA_DESDE"));
    const QString cuentaHasta = Valor(QStringLiteral("CUENTA_HASTA"));
    const QString fechaDesde = Valor(QStringLiteral("FECHA_DESDE"));
    const QString fechaHasta = Valor(QStringLiteral("FECHA_HASTA"));
    // The carried balance needs a first day, and the ledger a last one.
    if (!RangoDeFechasInformado())
        return;
    const bool sinProformas = ExcluyeProformas();

    if (!libro_)
        libro_ = std::make_unique<auxtables::clsStufLibContable>();
    // A fill that failed has told the operator why, and one he stopped needs no word.
    if (!libro_->GeneraAuxiliarMayores(fechaDesde, fechaHasta, cuentaDesde, cuentaHasta, sinProformas))
        return;

    OpcionesMayor o;
    o.cuentaDesde = cuentaDesde;
    o.cuentaHasta = cuentaHasta;
    o.fechaDesde = fechaDesde;
    o.fechaHasta = fechaHasta;
    o.sinProformas = sinProformas;
    o.claveEstacion = app::gClaveEstacion;
    o.formulaEmpresa = FormulaEmpresa();
    const PedidoReporte pedido = PedidoMayor(o);
    Imprimir(pedido);
}

} // namespace ledger
