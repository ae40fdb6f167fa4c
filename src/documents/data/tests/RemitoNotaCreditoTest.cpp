// A delivery note made from an order, and an electronic credit note in dollars.

#include "ComprobantesFixture.h"

#include "platform/qr/CodigoQR.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class RemitoTest : public doctest::Comprobantes {};

TEST_F(RemitoTest, PendingLinesOfTheOriginOrderOnRetailInstallations)
{
    Config(QStringLiteral("RETAIL"), QStringLiteral("si"));
    ASSERT_TRUE(Construir(QStringLiteral("RM"), QStringLiteral("000100000050R")));
    const auto filas = FilasAux();
    EXPECT_EQ(Tipos(filas), (QStringList{"", "3", "M", "3", "IN", "3", "M", "3", "IN", "IN"}));
    const auto titulos = DeTipo(filas, QStringLiteral("M"));
    EXPECT_EQ(Texto(titulos[1], "SECCION"), QStringLiteral("Insumos - Materiales Utilizados - Productos (Sin Preparación)"));

    const auto lineas = DeTipo(filas, QStringLiteral("IN"));
    // The delivery note's own line, then the order's pending ones (P002 is prepared).
    EXPECT_EQ(Texto(lineas[0], "COLUMNA1"), QStringLiteral("A001"));
    const auto& p1 = lineas[1];
    EXPECT_EQ(Texto(p1, "TC"), QStringLiteral("RM"));
    EXPECT_EQ(Texto(p1, "IDCOMPROBANTE"), QStringLiteral("000100000050R"));
    EXPECT_EQ(Texto(p1, "COLUMNA1"), QStringLiteral("P001"));
    EXPECT_EQ(Texto(p1, "COLUMNA2"), QStringLiteral("Yerba Buena"));
    EXPECT_EQ(Texto(p1, "COLUMNA3"), QStringLiteral("KG"));
    EXPECT_EQ(Texto(p1, "COLUMNA4"), QStringLiteral("0"));
    EXPECT_EQ(Texto(p1, "COLUMNA5"), QStringLiteral("10,00"));
    EXPECT_EQ(Texto(p1, "COLUMNA6"), QStringLiteral("25,00"));
    EXPECT_EQ(Texto(p1, "COLUMNA7"), QStringLiteral("8,26"));
    EXPECT_EQ(Texto(p1, "COLUMNA8"), QStringLiteral("L1L2"));
    EXPECT_DOUBLE_EQ(p1.value("CANTIDAD_ORIGEN").toDouble(), 2.5);
    for (const char* c : {"COLUMNA16", "COLUMNA17", "PIEDEPAGINA"})
        EXPECT_TRUE(Nulo(p1, c)) << c;
    EXPECT_EQ(Texto(lineas[2], "COLUMNA1"), QStringLiteral("P003"));
    EXPECT_DOUBLE_EQ(lineas[2].value("CANTIDAD_ORIGEN").toDouble(), 4.0);
    // No batch summary row of the pending lines, and none of the note's own line without batches.
    EXPECT_TRUE(DeTipo(filas, QStringLiteral("ZZ")).isEmpty());
}

TEST_F(RemitoTest, HeadingAloneWhenNothingIsPending)
{
    Config(QStringLiteral("RETAIL"), QStringLiteral("SI"));
    base.exec(QStringLiteral("UPDATE MV_CPTEINSUMOS SET CANTIDADPREPARADA = CANTIDAD WHERE TC = 'NP'"));
    ASSERT_TRUE(Construir(QStringLiteral("RM"), QStringLiteral("000100000050R")));
    EXPECT_EQ(Tipos(FilasAux()), (QStringList{"", "3", "M", "3", "IN", "3", "M", "3"}));
}

TEST_F(RemitoTest, NoPendingSectionWithoutRetailOrWithoutAnOriginOrder)
{
    struct Caso {
        const char* nombre;
        const char* retail;
        const char* cambio;
    } casos[] = {
        {"setting missing", nullptr, ""},
        {"setting NO", "NO", ""},
        {"no origin", "si", "UPDATE MV_CPTE SET COMPROBANTEORIGEN = NULL WHERE ID = 20"},
        {"origin of another type", "si", "UPDATE MV_CPTE SET TCORIGEN = 'PR' WHERE ID = 20"},
        {"order without lines", "si", "UPDATE MV_CPTE SET COMPROBANTEORIGEN = '000100000999A' WHERE ID = 20"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.retail)
            Config(QStringLiteral("RETAIL"), QString::fromLatin1(c.retail));
        if (*c.cambio)
            base.exec(QString::fromLatin1(c.cambio));
        ASSERT_TRUE(Construir(QStringLiteral("RM"), QStringLiteral("000100000050R")));
        EXPECT_EQ(Tipos(FilasAux()), (QStringList{"", "3", "M", "3", "IN"}));
    }
}

class NotaCreditoTest : public doctest::Comprobantes {};

TEST_F(NotaCreditoTest, RowsOfACreditNoteInDollars)
{
    ASSERT_TRUE(Construir(QStringLiteral("NC"), QStringLiteral("000100000003B")));
    const auto filas = FilasAux();
    EXPECT_EQ(Tipos(filas), (QStringList{"", "3", "M", "3", "IN", "IN", "ZZ", "3", "M", "3", "OC", ""}));
    for (const auto& f : filas)
        EXPECT_EQ(Texto(f, "IMPORTEENLETRAS"),
                  QStringLiteral(" un mil doscientos diez Dolares con 75/100"));

    // Batches of credit notes: the identifiers without separators, quantities not looked at.
    const auto lineas = DeTipo(filas, QStringLiteral("IN"));
    EXPECT_EQ(Texto(lineas[0], "COLUMNA8"), QStringLiteral("AB"));
    EXPECT_EQ(Texto(lineas[1], "COLUMNA8"), QStringLiteral("AB"));
    EXPECT_EQ(Texto(DeTipo(filas, QStringLiteral("ZZ"))[0], "SECCION"), QStringLiteral("AB AB"));

    // Letter B: the amount with VAT in the first amount column.
    const auto oc = DeTipo(filas, QStringLiteral("OC"));
    EXPECT_EQ(Texto(oc[0], "COLUMNA2"), QStringLiteral("Devolución"));
    EXPECT_EQ(Texto(oc[0], "COLUMNA6"), QStringLiteral("0,00"));
    EXPECT_EQ(Texto(oc[0], "COLUMNA7"), QStringLiteral("100,00"));
    EXPECT_EQ(Texto(filas.last(), "PIEDEPAGINA"), QStringLiteral("Nota de crédito por devolución"));
}

TEST_F(NotaCreditoTest, ZeroAmountWithVatEmptyAndTheAmountWithoutVatShown)
{
    Config(QStringLiteral("IgnoraImportesCeroEnOC"), QStringLiteral("SI"));
    ASSERT_TRUE(Construir(QStringLiteral("NC"), QStringLiteral("000100000003B")));
    const auto oc = DeTipo(FilasAux(), QStringLiteral("OC"));
    ASSERT_EQ(oc.size(), 1);
    EXPECT_EQ(Texto(oc[0], "COLUMNA6"), QString());
    EXPECT_EQ(Texto(oc[0], "COLUMNA7"), QStringLiteral("100,00"));
}

// The modules of the stored QR image, read back.
std::vector<bool> modulosDe(const QByteArray& png, int ancho)
{
    QImage img;
    if (!img.loadFromData(png, "PNG"))
        return {};
    const int lado = img.width() / (ancho + 8);
    std::vector<bool> m;
    for (int y = 0; y < ancho; ++y)
        for (int x = 0; x < ancho; ++x)
            m.push_back(qGray(img.pixel((x + 4) * lado + lado / 2, (y + 4) * lado + lado / 2)) < 128);
    return m;
}

qr::DatosQRFiscal datosNotaCredito()
{
    qr::DatosQRFiscal d;
    d.version = 1;
    d.fecha = QStringLiteral("2024-03-05");
    d.cuit = QStringLiteral("30714825379");
    d.puntoVenta = 1;
    d.tipoComprobante = 8;
    d.numeroComprobante = 3;
    d.importe = QStringLiteral("000000000121075");
    d.moneda = QStringLiteral("DOL");
    d.cotizacion = QStringLiteral("0000000000855125000");
    d.tipoDocReceptor = 96;
    d.nroDocReceptor = QStringLiteral("30111222");
    d.tipoCodAutorizacion = QStringLiteral("E");
    d.codAutorizacion = QStringLiteral("74999999999999");
    return d;
}

TEST_F(NotaCreditoTest, QrInDollarsAtTheLastRateOfTheDay)
{
    ASSERT_TRUE(Construir(QStringLiteral("NC"), QStringLiteral("000100000003B")));
    const QVariant png = Valor(QStringLiteral("SELECT QR_AFIP FROM AUX_MV_CPTEQR"));
    const qr::MatrizQR esperada = qr::CodificarQR(qr::TextoQRFiscal(datosNotaCredito()));
    EXPECT_EQ(modulosDe(png.toByteArray(), esperada.ancho), esperada.modulos);
}

TEST_F(NotaCreditoTest, QrRateStaysOneWithoutARateThatDayAndCreditInvoicesHaveTheirCode)
{
    base.exec(QStringLiteral("UPDATE MV_CPTE SET FECHA = '2024-03-07', CODCPTEAFIP = 213, LETRA = 'C', "
                             "IDCOMPROBANTE = '000100000003C' WHERE ID = 40;"
                             "UPDATE MV_CPTE_ELECTRONICOS SET IDCOMPROBANTE = '000100000003C' WHERE TC = 'NC';"));
    ASSERT_TRUE(Construir(QStringLiteral("NC"), QStringLiteral("000100000003C")));
    qr::DatosQRFiscal d = datosNotaCredito();
    d.fecha = QStringLiteral("2024-03-07");
    d.cotizacion = 1;
    d.tipoComprobante = 213;
    const qr::MatrizQR esperada = qr::CodificarQR(qr::TextoQRFiscal(d));
    EXPECT_EQ(modulosDe(Valor(QStringLiteral("SELECT QR_AFIP FROM AUX_MV_CPTEQR")).toByteArray(), esperada.ancho),
              esperada.modulos);
}

// A document without a currency code is in the local currency: pesos at rate 1, no rate
// looked up, and the amount in words in pesos.
TEST_F(NotaCreditoTest, AnEmptyCurrencyIsTheLocalOne)
{
    for (const char* codigo : {"", "    ", "   1"}) {
        SCOPED_TRACE(codigo);
        base.exec(QStringLiteral("UPDATE MV_CPTE SET MONEDA = '%1' WHERE ID = 40").arg(QString::fromUtf8(codigo)));
        ASSERT_TRUE(Construir(QStringLiteral("NC"), QStringLiteral("000100000003B")));
        EXPECT_EQ(boxes.count(), 0);
        qr::DatosQRFiscal d = datosNotaCredito();
        d.moneda = QStringLiteral("PES");
        d.cotizacion = 1;
        const qr::MatrizQR esperada = qr::CodificarQR(qr::TextoQRFiscal(d));
        EXPECT_EQ(modulosDe(Valor(QStringLiteral("SELECT QR_AFIP FROM AUX_MV_CPTEQR")).toByteArray(), esperada.ancho),
                  esperada.modulos);
        EXPECT_TRUE(Texto(FilasAux().first(), "IMPORTEENLETRAS").contains(QStringLiteral(" Pesos con 75/100")))
            << Texto(FilasAux().first(), "IMPORTEENLETRAS").toStdString();
    }
}

// A foreign currency goes into the QR by its own code where the currencies table has one;
// the dollar, and a currency without a code, as "DOL".
TEST_F(NotaCreditoTest, AForeignCurrencyByItsOwnCode)
{
    base.exec(QStringLiteral("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION, CODIGOAFIP) VALUES ('   3', 'Euros', '060');"
                             "UPDATE TA_COTIZACION SET MONEDA3 = 930.25 WHERE ID = 2;"
                             "UPDATE MV_CPTE SET MONEDA = '   3' WHERE ID = 40"));
    ASSERT_TRUE(Construir(QStringLiteral("NC"), QStringLiteral("000100000003B")));
    EXPECT_EQ(boxes.count(), 0);
    qr::DatosQRFiscal d = datosNotaCredito();
    d.moneda = QStringLiteral("060");
    d.cotizacion = QStringLiteral("0000000000930250000");
    const qr::MatrizQR esperada = qr::CodificarQR(qr::TextoQRFiscal(d));
    EXPECT_EQ(modulosDe(Valor(QStringLiteral("SELECT QR_AFIP FROM AUX_MV_CPTEQR")).toByteArray(), esperada.ancho),
              esperada.modulos);
    EXPECT_TRUE(Texto(FilasAux().first(), "IMPORTEENLETRAS").contains(QStringLiteral(" Euros con 75/100")));

    // The dollar with its code written in the table.
    base.exec(QStringLiteral("UPDATE TA_MONEDAS SET CODIGOAFIP = 'DOL' WHERE CODIGO = '   2';"
                             "UPDATE MV_CPTE SET MONEDA = '   2' WHERE ID = 40"));
    ASSERT_TRUE(Construir(QStringLiteral("NC"), QStringLiteral("000100000003B")));
    const qr::MatrizQR dolares = qr::CodificarQR(qr::TextoQRFiscal(datosNotaCredito()));
    EXPECT_EQ(modulosDe(Valor(QStringLiteral("SELECT QR_AFIP FROM AUX_MV_CPTEQR")).toByteArray(), dolares.ancho),
              dolares.modulos);
}

// The QR image read by an outside reader (zbarimg), its JSON compared field by field with
// the tax authority's definition: a CAE is the authorisation kind "E".
TEST_F(NotaCreditoTest, TheQrReadByAnOutsideReaderHoldsTheVouchersJson)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        << "zbarimg (Debian zbar-tools) is needed: scripts/setup installs it";
    struct Caso {
        const char* tc;
        const char* id;
        QJsonObject json;
    };
    const Caso casos[] = {
        {"NC", "000100000003B",
         QJsonObject{{"ver", 1}, {"fecha", "2024-03-05"}, {"cuit", 30714825379.0}, {"ptoVta", 1}, {"tipoCmp", 8},
                     {"nroCmp", 3}, {"importe", 1210.75}, {"moneda", "DOL"}, {"ctz", 855.125}, {"tipoDocRec", 96},
                     {"nroDocRec", 30111222}, {"tipoCodAut", "E"}, {"codAut", 74999999999999.0}}},
        {"FC", "000100000012A",
         QJsonObject{{"ver", 1}, {"fecha", "2024-03-05"}, {"cuit", 30714825379.0}, {"ptoVta", 1}, {"tipoCmp", 1},
                     {"nroCmp", 12}, {"importe", 250.5}, {"moneda", "PES"}, {"ctz", 1}, {"tipoDocRec", 80},
                     {"nroDocRec", 20123456783.0}, {"tipoCodAut", "E"}, {"codAut", 74123456789012.0}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tc);
        ASSERT_TRUE(Construir(QString::fromLatin1(c.tc), QString::fromLatin1(c.id)));
        QTemporaryDir carpeta;
        const QString png = carpeta.filePath(QStringLiteral("qr.png"));
        QFile f(png);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Valor(QStringLiteral("SELECT QR_AFIP FROM AUX_MV_CPTEQR")).toByteArray());
        f.close();
        QProcess zbar;
        zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), png});
        ASSERT_TRUE(zbar.waitForFinished(30000));
        ASSERT_EQ(zbar.exitCode(), 0) << zbar.readAllStandardError().constData();
        const QString leido = QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
        const QString prefijo = QStringLiteral("https://www.afip.gob.ar/fe/qr/?p=");
        ASSERT_TRUE(leido.startsWith(prefijo)) << leido.toStdString();
        const QByteArray json = QByteArray::fromBase64(leido.mid(prefijo.size()).toLatin1());
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << json.constData();
        const QJsonObject o = doc.object();
        EXPECT_EQ(o.keys().size(), c.json.keys().size()) << json.constData();
        for (const QString& clave : c.json.keys()) {
            SCOPED_TRACE(clave.toStdString());
            ASSERT_TRUE(o.contains(clave)) << json.constData();
            EXPECT_EQ(o.value(clave).type(), c.json.value(clave).type()) << json.constData();
            EXPECT_EQ(o.value(clave), c.json.value(clave)) << json.constData();
        }
    }
}

TEST_F(NotaCreditoTest, TwoElectronicDocumentsGiveTwoRecords)
{
    base.exec(QStringLiteral("UPDATE MV_CPTE_ELECTRONICOS SET CAE = '74000000000013' WHERE IDCOMPROBANTE = '000100000013A'"));
    QString tc = QStringLiteral("FC");
    ASSERT_TRUE(docdata::GeneraAuxiliarComprobantes(tc, {}, {}, {}, QStringLiteral("0"), 3, {}, {}, {}, {}, {},
                                                    QStringLiteral("'000100000012A','000100000013A'")));
    const auto qr = Filas(QStringLiteral("SELECT IdComprobante FROM AUX_MV_CPTEQR ORDER BY ID"));
    ASSERT_EQ(qr.size(), 2);
    EXPECT_EQ(qr[0][0].toString(), QStringLiteral("000100000012A"));
    EXPECT_EQ(qr[1][0].toString(), QStringLiteral("000100000013A"));
}

} // namespace
