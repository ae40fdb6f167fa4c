#include "reports/ledger/RP_ASIENTOS.h"

#include "reports/ledger/PedidosLibros.h"

#include "accounting/rules/NumerosAsiento.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbStrings.h"

#include <QDate>

namespace ledger {

RP_ASIENTOS::RP_ASIENTOS() : DialogoLibro(QStringLiteral("RP_ASIENTOS"), QStringLiteral("Libro Diario"), 4995, 2700, 5055)
{
    // The dates open preset to the current fiscal year, not cleared.
    pasosCarga.limpiarCajas = false;

    Frame1 = AgregarMarco(QStringLiteral("Frame1"), QStringLiteral("Fecha"), 30, 960, 4935);
    ui::Label* l1 = AgregarEtiqueta(Frame1, QStringLiteral("Desde"), 120);
    ui::Label* l2 = AgregarEtiqueta(Frame1, QStringLiteral("Hasta"), 2520);
    ui::TextBox* t0 = AgregarCaja(0, Frame1, 840, 1215, QStringLiteral("FECHA"), QStringLiteral("FECHA_DESDE"), 10);
    ui::TextBox* t1 = AgregarCaja(1, Frame1, 3240, 1215, QStringLiteral("FECHA"), QStringLiteral("FECHA_HASTA"), 10);

    Frame2 = AgregarMarco(QStringLiteral("Frame2"), QStringLiteral("Número de Asiento"), 30, 1560, 4935);
    ui::Label* l3 = AgregarEtiqueta(Frame2, QStringLiteral("Desde"), 120);
    ui::Label* l4 = AgregarEtiqueta(Frame2, QStringLiteral("Hasta"), 2520);
    ui::TextBox* t2 = AgregarCaja(2, Frame2, 840, 1215, QString(), QStringLiteral("ASIENTO_DESDE"), 12);
    ui::TextBox* t3 = AgregarCaja(3, Frame2, 3240, 1215, QString(), QStringLiteral("ASIENTO_HASTA"), 12);

    Frame3 = AgregarMarco(QStringLiteral("Frame3"), QString(), 30, 2160, 4935, 465);
    AgregarExcluirProformas(Frame3, 135, 135);

    OrdenTabulacion({{t0, 0}, {t1, 1}, {t2, 2}, {t3, 3}, {chkExcProforma, 4}, {Frame1, 5}, {l1, 6}, {l2, 7},
                     {Frame2, 8}, {l3, 9}, {l4, 10}, {Frame3, 11}});
}

void RP_ASIENTOS::AlCargar(EtapaCarga etapa)
{
    if (etapa != EtapaCarga::TrasLimpiar)
        return;
    QString desde, hasta;
    FechasEjercicioActual(desde, hasta);
    Caja(QStringLiteral("FECHA_DESDE"))->Text(desde);
    Caja(QStringLiteral("FECHA_HASTA"))->Text(hasta);
    Caja(QStringLiteral("ASIENTO_DESDE"))->Text(QString());
    Caja(QStringLiteral("ASIENTO_HASTA"))->Text(QString());
    PrepararExcluirProformas();
}

RP_ASIENTOS::Sumas RP_ASIENTOS::SumasDelListado(const QString& fechaDesde, const QString& fechaHasta,
                                                 qint64 asientoDesde, qint64 asientoHasta, bool sinProformas)
{
    // Summed in ten-thousandths as whole numbers, so that the engine adds them exactly; the report
    // reads the journal as it stands, and so does this check.
    QString sql = QStringLiteral(
        "SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN CAST(ROUND(IMPORTE * 10000, 0) AS BIGINT) ELSE 0 END) AS DEBE, "
        "SUM(CASE WHEN [DEBE-HABER] = 'D' THEN 0 ELSE CAST(ROUND(IMPORTE * 10000, 0) AS BIGINT) END) AS HABER "
        "FROM MV_ASIENTOS WHERE ESRESUMEN = 0");
    QVariantList valores;
    if (!vb::Trim(fechaDesde).isEmpty()) {
        sql += QStringLiteral(" AND FECHA >= ?");
        valores << vb::CDate(vb::Trim(fechaDesde)).date();
    }
    if (!vb::Trim(fechaHasta).isEmpty()) {
        sql += QStringLiteral(" AND FECHA < ?");
        valores << vb::CDate(vb::Trim(fechaHasta)).date().addDays(1);
    }
    if (asientoDesde >= 0) {
        sql += QStringLiteral(" AND MES_OPERATIVO * 10000000 + [NUMERO ASIENTO] >= ?");
        valores << asientoDesde;
    }
    if (asientoHasta >= 0) {
        sql += QStringLiteral(" AND MES_OPERATIVO * 10000000 + [NUMERO ASIENTO] <= ?");
        valores << asientoHasta;
    }
    if (sinProformas)
        sql += QStringLiteral(" AND (TC IS NULL OR TC NOT IN ('FP', 'NCFP', 'NDFP', 'CBFP', 'FPC', 'NCCP', 'PGFP'))");
    Sumas sumas;
    ado::Recordset rs = data::gDB().gCnn.Execute(sql, valores);
    if (rs.State() != 0 && !rs.Eof()) {
        const QVariant d = rs.Fields(0).Value();
        const QVariant h = rs.Fields(1).Value();
        sumas.debe = vb::Currency::fromRaw(d.isNull() ? 0 : d.toLongLong());
        sumas.haber = vb::Currency::fromRaw(h.isNull() ? 0 : h.toLongLong());
    }
    if (rs.State() != 0)
        rs.Close();
    return sumas;
}

void RP_ASIENTOS::ImprimirReporte()
{
    const QString fechaDesde = Valor(QStringLiteral("FECHA_DESDE"));
    const QString fechaHasta = Valor(QStringLiteral("FECHA_HASTA"));
    const QString asientoDesde = Valor(QStringLiteral("ASIENTO_DESDE"));
    const QString asientoHasta = Valor(QStringLiteral("ASIENTO_HASTA"));
    const qint64 claveDesde = asientoDesde.isEmpty() ? -1 : ClaveAsiento(rules::FMTNroAsiento(asientoDesde));
    const qint64 claveHasta = asientoHasta.isEmpty() ? -1 : ClaveAsiento(rules::FMTNroAsiento(asientoHasta));
    const bool sinProformas = ExcluyeProformas();

    OpcionesAsientos o;
    o.fechaDesde = fechaDesde;
    o.fechaHasta = fechaHasta;
    o.asientoDesde = asientoDesde;
    o.asientoHasta = asientoHasta;
    o.claveDesde = claveDesde;
    o.claveHasta = claveHasta;
    o.sinProformas = sinProformas;
    o.formulaEmpresa = FormulaEmpresa();
    const reports::Seleccion seleccion = SeleccionAsientos(o);
    if (!TomarSeleccion(seleccion))
        return;

    const Sumas sumas = SumasDelListado(fechaDesde, fechaHasta, claveDesde, claveHasta, sinProformas);
    QString aviso;
    if (sumas.debe != sumas.haber)
        aviso = QStringLiteral("EL LISTADO NO BALANCEA: diferencia ")
                + vb::Format(sumas.debe - sumas.haber, QStringLiteral("#,##0.00"));

    Imprimir(PedidoAsientos(o, seleccion.formula, aviso));
}

} // namespace ledger
