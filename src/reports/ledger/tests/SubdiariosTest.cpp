// The sub-journal dialog on the demo company: it lists the rows the sub-journal build wrote for
// the signed-on user, of the sub-journal asked for, and adds them up.
#include "reports/ledger/tests/LedgerFixture.h"

#include "reports/ledger/RP_SUBDIARIOS.h"

#include "accounting/rules/Lbc_Asiento.h"
#include "support/Importe.h"

using ledger::RP_SUBDIARIOS;
using ledgertest::Renglon;

namespace {

// The columns of RP_SUBDIARIOS.rpt.
enum { cFecha, cAsiento, cComprobante, cConcepto, cCuentaDebe, cCuentaHaber, cDebe, cHaber };

using testsupport::Importe;

class Subdiarios : public ledgertest::LibroTest {
protected:
    void SetUp() override
    {
        LibroTest::SetUp();
        rules::testing::ReiniciarAsientoCompartido();
        // Another user's rows, which no print of ADMIN may show.
        Ejecutar("INSERT INTO AUX_SUBDIARIOS (Usuario, Periodo, Mes_Operativo, [numero asiento], fecha, TC, Sucursal, "
                 "Numero, Letra, cuenta_D, descripcion_D, importe_D, concepto) VALUES "
                 "('AUXILIAR', 2, 2, 1, '2025-02-03', 'FC', '0001', '00000099', 'A', '1130101001', 'Ajeno', 999, 'ajeno')");
    }
    void TearDown() override
    {
        rules::testing::ReiniciarAsientoCompartido();
        LibroTest::TearDown();
    }

    // The sub-journal build of the program's rules for ADMIN.
    void Generar(const QString& subdiario, QString desde, const QString& hasta)
    {
        rules::gAsiento().GeneraAuxiliarSubdiarios(desde, hasta, subdiario);
    }

    // The debits and credits of ADMIN's rows of the sub-journal's voucher types and dates.
    std::pair<vb::Currency, vb::Currency> Sumas(const QString& subdiario, const QString& condicion)
    {
        vb::Currency d, h;
        for (const QVariantList& f : Filas("SELECT importe_D, importe_H FROM AUX_SUBDIARIOS S WHERE Usuario = 'ADMIN' "
                                           "AND TC IN (SELECT TC FROM MA_SUBDIARIOSCOMPROBANTES WHERE SUBDIARIO = '"
                                           + subdiario + "') AND " + condicion)) {
            d += Importe(f[0]);
            h += Importe(f[1]);
        }
        return {d, h};
    }
};

TEST_F(Subdiarios, VentasDelUsuarioConSusTotales)
{
    Generar("VE", "01/01/2025", "31/03/2025");
    auto d = abrir<RP_SUBDIARIOS>();
    EXPECT_EQ(d->Caption(), "Subdiarios de Compras y Ventas");
    EXPECT_TRUE(d->optVentas->Value());
    EXPECT_EQ(d->Caja("FECHA_DESDE")->Text(), "");
    d->Caja("FECHA_DESDE")->Text("01/02/2025");
    d->Caja("FECHA_HASTA")->Text("28/02/2025");
    int paginas = 0;
    const std::vector<Renglon> renglones = ImprimirYLeer(*d, &paginas);
    EXPECT_EQ(d->ultimoPedido().seleccion,
              "TrimLeft(TrimRight({RP_SUBDIARIOS.Usuario})) = 'ADMIN' AND {RP_SUBDIARIOS.fecha} >= Date(2025,2,1)  AND "
              "{RP_SUBDIARIOS.fecha} <= Date(2025,2,28) ");

    vb::Currency debe, haber, totalDebe, totalHaber;
    int filas = 0;
    for (const Renglon& r : renglones) {
        if (r.banda == report::Band::Detail) {
            ++filas;
            SCOPED_TRACE(r.texto(cComprobante).toStdString());
            EXPECT_TRUE(r.texto(cFecha).endsWith("/02/2025")) << r.texto(cFecha).toStdString();
            EXPECT_TRUE(QRegularExpression("^02-\\d{7}$").match(r.texto(cAsiento)).hasMatch()) << r.texto(cAsiento).toStdString();
            EXPECT_NE(r.texto(cConcepto), "ajeno");
            debe += r.importe(cDebe);
            haber += r.importe(cHaber);
        } else if (r.banda == report::Band::Summary) {
            EXPECT_EQ(r.libre(), "Totales del subdiario");
            EXPECT_TRUE(r.negrita);
            totalDebe = r.importe(cDebe);
            totalHaber = r.importe(cHaber);
        }
    }
    EXPECT_EQ(filas, Filas("SELECT COUNT(*) FROM AUX_SUBDIARIOS WHERE Usuario = 'ADMIN' AND fecha >= '2025-02-01' "
                           "AND fecha <= '2025-02-28'")[0][0].toInt());
    ASSERT_GT(filas, 20);
    const auto [d2, h2] = Sumas("VE", "fecha >= '2025-02-01' AND fecha <= '2025-02-28'");
    EXPECT_EQ(debe, d2);
    EXPECT_EQ(haber, h2);
    EXPECT_EQ(totalDebe, debe);
    EXPECT_EQ(totalHaber, haber);
    EXPECT_EQ(totalDebe, totalHaber);

    const QString texto = TextoDelEnvio("subdiario-ventas", "RP_SUBDIARIOS-first-page");
    EXPECT_TRUE(texto.contains("Subdiario de Ventas")) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Subdiario: Ventas — Fechas: 01/02/2025 a 28/02/2025 — Usuario: ADMIN")));
    // The ranges under the title of every page.
    EXPECT_EQ(texto.count(QString::fromUtf8("Subdiario: Ventas — Fechas")), paginas);
}

TEST_F(Subdiarios, ComprasSoloLeeLaTablaYListaLoDeSuSubdiario)
{
    Generar("VE", "01/01/2025", "31/03/2025");
    auto d = abrir<RP_SUBDIARIOS>();
    d->optCompras->Value(true);
    EXPECT_EQ(d->Subdiario(), "CO");
    const int antes = Filas("SELECT COUNT(*) FROM AUX_SUBDIARIOS")[0][0].toInt();
    // The table holds the sales of ADMIN only: no purchase to list.
    std::vector<Renglon> renglones = ImprimirYLeer(*d);
    EXPECT_TRUE(ledgertest::DeLaBanda(renglones, report::Band::Detail).empty());
    EXPECT_FALSE(ledgertest::DeLaBanda(renglones, report::Band::Empty).empty());
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM AUX_SUBDIARIOS")[0][0].toInt(), antes);

    Generar("CO", "01/01/2025", "31/03/2025");
    renglones = ImprimirYLeer(*d);
    const auto detalle = ledgertest::DeLaBanda(renglones, report::Band::Detail);
    ASSERT_FALSE(detalle.empty());
    vb::Currency debe;
    for (const Renglon& r : detalle) {
        debe += r.importe(cDebe);
        EXPECT_TRUE(r.texto(cComprobante).startsWith("FCC ") || r.texto(cComprobante).startsWith("NCC ")
                    || r.texto(cComprobante).startsWith("NDC "))
            << r.texto(cComprobante).toStdString();
    }
    EXPECT_EQ(debe, Sumas("CO", "1 = 1").first);
    EXPECT_TRUE(TextoDelEnvio("subdiario-compras").contains("Subdiario de Compras"));
}

TEST_F(Subdiarios, CapturaDelDialogo)
{
    copiarRecursosDelPrograma();
    auto d = abrir<RP_SUBDIARIOS>();
    d->Caja("FECHA_DESDE")->Text("01/02/2025");
    d->Caja("FECHA_HASTA")->Text("28/02/2025");
    QApplication::processEvents();
    EXPECT_LE(d->BordeDerechoDeLaBarra(), d->ScaleWidth()) << "un botón de la barra queda cortado";
    const QImage imagen = d->grab().toImage();
    EXPECT_TRUE(imagen.save(testsupport::ScreenshotsFolder() + "/RP_SUBDIARIOS.png", "PNG"));
}

} // namespace
