// An electronic invoice built as the send dialog asks for it: every section's rows.

#include "ComprobantesFixture.h"

#include "platform/qr/CodigoQR.h"

#include <QImage>

namespace {

using doctest::kClave;

class FacturaTest : public doctest::Comprobantes {};

TEST_F(FacturaTest, RowsInPrintOrderWithTheDocumentWideTextsOnEveryRow)
{
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000012A")));
    const auto filas = FilasAux();
    EXPECT_EQ(Tipos(filas), (QStringList{"", "3", "M", "3", "IN", "IN", "ZZ", "3", "M", "3", "OC", "OC", ""}));
    for (const auto& f : filas) {
        EXPECT_EQ(Texto(f, "TC"), QStringLiteral("FC"));
        EXPECT_EQ(Texto(f, "IDCOMPROBANTE"), QStringLiteral("000100000012A"));
        EXPECT_EQ(f.value("IDCOMPLEMENTO").toInt(), 0);
        // The first header observation, apostrophe kept; the amount in words after one blank.
        EXPECT_EQ(Texto(f, "ENCABEZADO"), QStringLiteral("Sr. D'Angelo - Cuenta corriente"));
        EXPECT_EQ(Texto(f, "IMPORTEENLETRAS"), QStringLiteral(" doscientos cincuenta Pesos con 50/100"));
    }
    const auto titulos = DeTipo(filas, QStringLiteral("M"));
    ASSERT_EQ(titulos.size(), 2);
    EXPECT_EQ(Texto(titulos[0], "SECCION"), QStringLiteral("Insumos - Materiales Utilizados - Productos"));
    EXPECT_EQ(Texto(titulos[1], "SECCION"), QStringLiteral("Otros Conceptos - Observaciones - Comentarios"));
    for (const auto& f : DeTipo(filas, QStringLiteral("3")))
        EXPECT_TRUE(Nulo(f, "SECCION"));

    // Header and footer rows share the empty kind and differ by the column they fill.
    EXPECT_TRUE(Nulo(filas.first(), "PIEDEPAGINA"));
    EXPECT_EQ(Texto(filas.last(), "PIEDEPAGINA"), QStringLiteral("Gracias por su compra"));
}

TEST_F(FacturaTest, SupplyLinesWithTheirBatchSummary)
{
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000012A")));
    const auto lineas = DeTipo(FilasAux(), QStringLiteral("IN"));
    ASSERT_EQ(lineas.size(), 2);
    const auto& l = lineas[0];
    EXPECT_EQ(Texto(l, "COLUMNA1"), QStringLiteral("A001"));
    EXPECT_EQ(Texto(l, "COLUMNA2"), QStringLiteral("Caño 1/2 galv."));
    EXPECT_EQ(Texto(l, "COLUMNA3"), QStringLiteral("UN"));
    EXPECT_EQ(Texto(l, "COLUMNA4"), QStringLiteral("2,5"));
    EXPECT_EQ(Texto(l, "COLUMNA5"), QStringLiteral("100,00"));
    EXPECT_EQ(Texto(l, "COLUMNA6"), QStringLiteral("250,00"));
    EXPECT_EQ(Texto(l, "COLUMNA7"), QStringLiteral("82,64"));
    EXPECT_EQ(Texto(l, "COLUMNA8"), QStringLiteral("L1 L3"));
    EXPECT_EQ(Texto(l, "COLUMNA9"), QStringLiteral("102"));
    EXPECT_EQ(Texto(l, "COLUMNA10"), QStringLiteral("5"));
    EXPECT_EQ(Texto(l, "COLUMNA11"), QStringLiteral("1,25"));
    EXPECT_EQ(Texto(l, "COLUMNA12"), QStringLiteral("1,5"));
    EXPECT_EQ(Texto(l, "COLUMNA13"), QStringLiteral("2,5"));
    EXPECT_EQ(Texto(l, "COLUMNA14"), QStringLiteral("UN"));
    EXPECT_EQ(Texto(l, "COLUMNA15"), QStringLiteral("1"));
    EXPECT_EQ(Texto(l, "COLUMNA16"), QStringLiteral("Caño 1/2 galv.").leftJustified(50));
    EXPECT_EQ(Texto(l, "COLUMNA17"), QStringLiteral("21"));
    EXPECT_DOUBLE_EQ(l.value("CANTIDAD_ORIGEN").toDouble(), 3.0);
    EXPECT_EQ(Texto(l, "PIEDEPAGINA"), QStringLiteral("PROV-77"));

    // A line without batches, supplier code or origin quantity.
    const auto& t = lineas[1];
    EXPECT_EQ(Texto(t, "COLUMNA8"), QString());
    EXPECT_EQ(Texto(t, "COLUMNA12"), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(t.value("CANTIDAD_ORIGEN").toDouble(), 0.0);
    EXPECT_EQ(Texto(t, "PIEDEPAGINA"), QString());

    const auto lotes = DeTipo(FilasAux(), QStringLiteral("ZZ"));
    ASSERT_EQ(lotes.size(), 1);
    EXPECT_EQ(Texto(lotes[0], "SECCION"), QStringLiteral("L1 L3"));
}

TEST_F(FacturaTest, OtherConceptRows)
{
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000012A")));
    const auto oc = DeTipo(FilasAux(), QStringLiteral("OC"));
    ASSERT_EQ(oc.size(), 2);
    // Letter A: the amount without VAT in both amount columns.
    EXPECT_EQ(Texto(oc[0], "COLUMNA1"), QString());
    EXPECT_FALSE(Nulo(oc[0], "COLUMNA1"));
    EXPECT_EQ(Texto(oc[0], "COLUMNA2"), QStringLiteral("Flete 1/2 ida"));
    for (const char* c : {"COLUMNA3", "COLUMNA4", "COLUMNA5", "COLUMNA8"})
        EXPECT_EQ(Texto(oc[0], c), QStringLiteral("0")) << c;
    EXPECT_EQ(Texto(oc[0], "COLUMNA6"), QStringLiteral("100,00"));
    EXPECT_EQ(Texto(oc[0], "COLUMNA7"), QStringLiteral("100,00"));
    EXPECT_EQ(Texto(oc[0], "COLUMNA12"), QStringLiteral("04/03/2024"));
    EXPECT_EQ(Texto(oc[0], "COLUMNA13"), QStringLiteral("15"));
    EXPECT_EQ(Texto(oc[1], "COLUMNA2"), QStringLiteral("Seguro"));
    EXPECT_EQ(Texto(oc[1], "COLUMNA6"), QStringLiteral("0,00"));
    EXPECT_EQ(Texto(oc[1], "COLUMNA7"), QStringLiteral("0,00"));
    EXPECT_TRUE(Nulo(oc[1], "COLUMNA12"));
    EXPECT_TRUE(Nulo(oc[1], "COLUMNA13"));
}

TEST_F(FacturaTest, ZeroAmountsOfOtherConceptsLeftEmptyWhereTheInstallationAsks)
{
    Config(QStringLiteral("IgnoraImportesCeroEnOC"), QStringLiteral("si"));
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000012A")));
    const auto oc = DeTipo(FilasAux(), QStringLiteral("OC"));
    ASSERT_EQ(oc.size(), 2);
    EXPECT_EQ(Texto(oc[0], "COLUMNA6"), QStringLiteral("100,00"));
    EXPECT_EQ(Texto(oc[1], "COLUMNA6"), QString());
    EXPECT_FALSE(Nulo(oc[1], "COLUMNA6"));
    EXPECT_EQ(Texto(oc[1], "COLUMNA7"), QString());
}

TEST_F(FacturaTest, FiscalQrRecordHoldsTheImageOfTheVouchersData)
{
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000012A")));
    const auto qr = Filas(QStringLiteral("SELECT Usuario, TC, IdComprobante, QR_AFIP FROM AUX_MV_CPTEQR"));
    ASSERT_EQ(qr.size(), 1);
    EXPECT_EQ(qr[0][0].toString(), kClave);
    EXPECT_EQ(qr[0][1].toString(), QStringLiteral("FC"));
    EXPECT_EQ(qr[0][2].toString(), QStringLiteral("000100000012A"));

    qr::DatosQRFiscal d;
    d.version = 1;
    d.fecha = QStringLiteral("2024-03-05");
    d.cuit = QStringLiteral("30714825379");
    d.puntoVenta = 1;
    d.tipoComprobante = 1;
    d.numeroComprobante = 12;
    d.importe = QStringLiteral("000000000025050");
    d.moneda = QStringLiteral("PES");
    d.cotizacion = 1;
    d.tipoDocReceptor = 80;
    d.nroDocReceptor = QStringLiteral("20123456783");
    d.tipoCodAutorizacion = QStringLiteral("E");
    d.codAutorizacion = QStringLiteral("74123456789012");
    const qr::MatrizQR esperada = qr::CodificarQR(qr::TextoQRFiscal(d));

    // The stored image read back module by module gives the symbol of exactly that text.
    QImage img;
    ASSERT_TRUE(img.loadFromData(qr[0][3].toByteArray(), "PNG"));
    const int lado = img.width() / (esperada.ancho + 8);
    ASSERT_GT(lado, 0);
    ASSERT_EQ(img.width(), (esperada.ancho + 8) * lado);
    std::vector<bool> leidos;
    for (int y = 0; y < esperada.ancho; ++y)
        for (int x = 0; x < esperada.ancho; ++x)
            leidos.push_back(qGray(img.pixel((x + 4) * lado + lado / 2, (y + 4) * lado + lado / 2)) < 128);
    EXPECT_EQ(leidos, esperada.modulos);
}

TEST_F(FacturaTest, DocumentWithoutAuthorisationOrObservations)
{
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000013A")));
    const auto filas = FilasAux();
    // A blank CAE is no authorisation; without observations the header reads ".".
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AUX_MV_CPTEQR")).toInt(), 0);
    ASSERT_EQ(Tipos(filas), QStringList{""});
    EXPECT_EQ(Texto(filas[0], "ENCABEZADO"), QStringLiteral("."));
    EXPECT_EQ(Texto(filas[0], "IMPORTEENLETRAS"), QStringLiteral(" un mil Pesos con 00/100"));
}

TEST_F(FacturaTest, ProformaLinesShowTheVatAddedWhereTheInstallationAsks)
{
    base.exec(QStringLiteral(
        "INSERT INTO MV_CPTE (ID, TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CONDICIONIVA, MONEDA, IMPORTE) VALUES "
        "(50, 'FP', '000100000077A', 0, '2024-03-05', '1 ', '   1', 242);"
        "INSERT INTO MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, DESCRIPCION, IMPORTE, TOTAL, "
        "IMPORTE_S_IVA, ALICIVA) VALUES "
        "('FP', '000100000077A', 0, 'X1', 'Con IVA', 100, 200, 100, 21),"
        "('FP', '000100000077A', 0, 'X2', 'Neto distinto', 100, 200, 82.64, 21),"
        "('FP', '000100000077A', 0, 'X3', 'Sin alicuota', 100, 200, 100, 0),"
        "('FP', '000100000077A', 0, 'X5', 'Centavos', 10.05, 20.1, 10.05, 10.5),"
        "('FC', '000100000079A', 0, 'X4', 'Linea de factura', 100, 200, 100, 21);"
        "INSERT INTO MV_CPTE (ID, TC, IDCOMPROBANTE, IDCOMPLEMENTO, CONDICIONIVA, MONEDA, IMPORTE) VALUES "
        "(52, 'FC', '000100000079A', 0, '1', '   1', 242);"
        "INSERT INTO MV_CPTE (ID, TC, IDCOMPROBANTE, IDCOMPLEMENTO, CONDICIONIVA, MONEDA, IMPORTE) VALUES "
        "(53, 'FP', '000100000080A', 0, '5', '   1', 242);"
        "INSERT INTO MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, IMPORTE, TOTAL, IMPORTE_S_IVA, "
        "ALICIVA) VALUES ('FP', '000100000080A', 0, 'X6', 100, 200, 100, 21);"));
    struct Caso {
        const char* valor;
        QStringList col5;
        QStringList col6;
    } casos[] = {
        {"si", {"121,00", "100,00", "100,00", "11,11"}, {"242,00", "200,00", "200,00", "22,21"}},
        {"NO", {"100,00", "100,00", "100,00", "10,05"}, {"200,00", "200,00", "200,00", "20,10"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        Config(QStringLiteral("RobaIvaProforma"), QString::fromLatin1(c.valor));
        ASSERT_TRUE(Construir(QStringLiteral("FP"), QStringLiteral("000100000077A")));
        QStringList col5;
        QStringList col6;
        for (const auto& l : DeTipo(FilasAux(), QStringLiteral("IN"))) {
            col5 << Texto(l, "COLUMNA5");
            col6 << Texto(l, "COLUMNA6");
            EXPECT_NE(Texto(l, "COLUMNA7"), QString());
        }
        EXPECT_EQ(col5, c.col5);
        EXPECT_EQ(col6, c.col6);
    }
    // An invoice's line, and a pro-forma of a customer of another VAT condition, as stored.
    Config(QStringLiteral("RobaIvaProforma"), QStringLiteral("SI"));
    for (const char* otro : {"FC000100000079A", "FP000100000080A"}) {
        SCOPED_TRACE(otro);
        const QString t = QString::fromLatin1(otro);
        ASSERT_TRUE(Construir(t.left(2), t.mid(2)));
        const auto lineas = DeTipo(FilasAux(), QStringLiteral("IN"));
        ASSERT_EQ(lineas.size(), 1);
        EXPECT_EQ(Texto(lineas[0], "COLUMNA5"), QStringLiteral("100,00"));
        EXPECT_EQ(Texto(lineas[0], "COLUMNA6"), QStringLiteral("200,00"));
    }
}

TEST_F(FacturaTest, ProformaLineWithANullAmountGoesToTheErrorDialog)
{
    Config(QStringLiteral("RobaIvaProforma"), QStringLiteral("SI"));
    base.exec(QStringLiteral(
        "INSERT INTO MV_CPTE (ID, TC, IDCOMPROBANTE, IDCOMPLEMENTO, CONDICIONIVA, MONEDA, IMPORTE) VALUES "
        "(51, 'FP', '000100000078A', 0, '1', '   1', 10);"
        "INSERT INTO MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, IMPORTE, TOTAL, IMPORTE_S_IVA, "
        "ALICIVA) VALUES ('FP', '000100000078A', 0, 'X1', NULL, 10, 10, 21);"));
    boxes.answer(ui::vbIgnore);
    ASSERT_TRUE(Construir(QStringLiteral("FP"), QStringLiteral("000100000078A")));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error (94)")));
    EXPECT_TRUE(boxes.last().title.contains(QStringLiteral("GeneraAuxiliarComprobantes")));
    // Going on, the line is still written, with its amounts as stored.
    const auto lineas = DeTipo(FilasAux(), QStringLiteral("IN"));
    ASSERT_EQ(lineas.size(), 1);
    EXPECT_EQ(Texto(lineas[0], "COLUMNA6"), QStringLiteral("10,00"));
}

} // namespace
