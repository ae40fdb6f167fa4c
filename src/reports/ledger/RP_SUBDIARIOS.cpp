#include "reports/ledger/RP_SUBDIARIOS.h"

#include "reports/ledger/PedidosLibros.h"

#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "platform/report/DLL_Print.h"
#include "platform/vb/VbStrings.h"

namespace ledger {

RP_SUBDIARIOS::RP_SUBDIARIOS()
    : DialogoLibro(QStringLiteral("RP_SUBDIARIOS"), QStringLiteral("Subdiarios de Compras y Ventas"), 4995, 2250, 5055)
{
    Frame1 = AgregarMarco(QStringLiteral("Frame1"), QStringLiteral("Subdiario"), 30, 960, 4935);
    optVentas = add<ui::OptionButton>(QStringLiteral("optVentas"), Frame1);
    optVentas->Caption(QStringLiteral("Ventas"));
    optVentas->Move(840, 240, 1575, 255);
    optCompras = add<ui::OptionButton>(QStringLiteral("optCompras"), Frame1);
    optCompras->Caption(QStringLiteral("Compras"));
    optCompras->Move(3240, 240, 1575, 255);
    optVentas->Value(true);

    Frame2 = AgregarMarco(QStringLiteral("Frame2"), QStringLiteral("Fecha"), 30, 1560, 4935);
    ui::Label* l1 = AgregarEtiqueta(Frame2, QStringLiteral("Desde"), 120);
    ui::Label* l2 = AgregarEtiqueta(Frame2, QStringLiteral("Hasta"), 2520);
    ui::TextBox* t0 = AgregarCaja(0, Frame2, 840, 1215, QStringLiteral("FECHA"), QStringLiteral("FECHA_DESDE"), 10);
    ui::TextBox* t1 = AgregarCaja(1, Frame2, 3240, 1215, QStringLiteral("FECHA"), QStringLiteral("FECHA_HASTA"), 10);

    OrdenTabulacion({{t0, 0}, {t1, 1}, {optVentas, 2}, {optCompras, 3}, {Frame1, 4}, {Frame2, 5}, {l1, 6}, {l2, 7}});
}

QString RP_SUBDIARIOS::Subdiario() const
{
    return optCompras->Value() ? QStringLiteral("CO") : QStringLiteral("VE");
}

void RP_SUBDIARIOS::ImprimirReporte()
{
    const QString fechaDesde = Valor(QStringLiteral("FECHA_DESDE"));
    const QString fechaHasta = Valor(QStringLiteral("FECHA_HASTA"));
    const QString subdiario = Subdiario();

    OpcionesSubdiarios o;
    o.fechaDesde = fechaDesde;
    o.fechaHasta = fechaHasta;
    o.subdiario = subdiario;
    o.usuario = app::gUsuarioLogeado;
    o.formulaEmpresa = FormulaEmpresa();
    const reports::Seleccion seleccion = SeleccionSubdiarios(o);
    if (!TomarSeleccion(seleccion))
        return;

    const QString nombre = vb::Trim(TextoDe(data::gDB().DatosTabla(QStringLiteral("MA_SUBDIARIOS"), subdiario,
                                                             QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO"), 8)));
    report::gDllPrint().setParameterFields(ParametrosSubdiarios(o));
    Imprimir(PedidoSubdiarios(o, seleccion.formula, nombre));
}

} // namespace ledger
