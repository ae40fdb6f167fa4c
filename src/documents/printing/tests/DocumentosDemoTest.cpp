// The demo company's documents built and printed with the layouts that ship, read back from the
// PDF as an operator reads them, and their fiscal QR read by an independent reader.

#include "documents/printing/tests/DemoFixture.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using printingtest::Compacto;
using printingtest::DemoTest;

void Contiene(const QString& texto, std::initializer_list<const char*> esperados)
{
    for (const char* e : esperados)
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << texto.toStdString();
}

// The voucher data the fiscal QR of a PDF carries (the tax authority's address, then the JSON in
// base64).
QJsonObject DatosQR(const QString& pdf)
{
    const QStringList codigos = printingtest::CodigosQR(pdf);
    EXPECT_EQ(codigos.size(), 1) << codigos.join('|').toStdString();
    if (codigos.isEmpty())
        return {};
    const QString prefijo = QStringLiteral("https://www.afip.gob.ar/fe/qr/?p=");
    EXPECT_TRUE(codigos[0].startsWith(prefijo)) << codigos[0].toStdString();
    return QJsonDocument::fromJson(QByteArray::fromBase64(codigos[0].mid(prefijo.size()).toLatin1())).object();
}

TEST_F(DemoTest, AnElectronicInvoiceShowsItsLinesTotalsAmountInWordsAndAuthorisation)
{
    const QString pdf = ImprimirPdf(QStringLiteral("FC"), QStringLiteral("000200000086A"));
    ASSERT_FALSE(pdf.isEmpty()) << report::gDllPrint().ultimoMensaje().toStdString();
    printingtest::Captura(pdf, QStringLiteral("FC-A"));
    const QString texto = Compacto(testsupport::PdfText(pdf));
    Contiene(texto, {"ORIGINAL", "Distribuidora del Plata S.A.", "FACTURA", "COD. 01", "Nº 0002-00000086",
                     "Fecha de emisión: 29/09/2025", "CUIT:30-71482537-9", "Ingresos Brutos: 901-548213-7",
                     "Señor(es): La Parrilla de Nico S.R.L.", "CUIT / Documento: 30716440520",
                     "Condición frente al IVA: IVA Responsable Inscripto",
                     // the lines, with the footer observation after them
                     "5001 Aceite de girasol 1,5 l caja x 12 49,00 CJ 40.980,66 21,00 2.008.052,34",
                     "5002 Yerba mate 1 kg caja x 10 43,00 CJ 48.176,67 21,00 2.071.596,81",
                     "4003 Manteca 200 g caja x 20 71,00 CJ 51.225,82 21,00 3.637.033,22", "Cuenta corriente a 30 días",
                     // totals and amount in words
                     "Importe neto $ 7.716.682,37", "IVA $ 1.620.503,30", "TOTAL $ 9.337.185,67",
                     "Son: nueve millones trescientos treinta y siete mil ciento ochenta y cinco Pesos",
                     // the authorisation
                     "Comprobante autorizado", "CAE Nº 75250929000413", "Fecha de vencimiento del CAE: 09/10/2025"});
    EXPECT_FALSE(texto.contains(QStringLiteral("Aceite de girasol 1,5 l caja x 12 49,00 CJ 40980,66")));

    const QJsonObject qr = DatosQR(pdf);
    EXPECT_EQ(qr.value("fecha").toString(), "2025-09-29");
    EXPECT_EQ(qr.value("cuit").toInteger(), 30714825379);
    EXPECT_EQ(qr.value("ptoVta").toInt(), 2);
    EXPECT_EQ(qr.value("tipoCmp").toInt(), 1);
    EXPECT_EQ(qr.value("nroCmp").toInt(), 86);
    EXPECT_DOUBLE_EQ(qr.value("importe").toDouble(), 9337185.67);
    EXPECT_EQ(qr.value("moneda").toString(), "PES");
    EXPECT_EQ(qr.value("nroDocRec").toInteger(), 30716440520);
    EXPECT_EQ(qr.value("codAut").toInteger(), 75250929000413);
}

TEST_F(DemoTest, ACreditNoteInDollarsShowsItsCurrencyRateBatchesAndAuthorisation)
{
    const QString pdf = ImprimirPdf(QStringLiteral("NC"), QStringLiteral("000100000008A"));
    ASSERT_FALSE(pdf.isEmpty()) << report::gDllPrint().ultimoMensaje().toStdString();
    printingtest::Captura(pdf, QStringLiteral("NC-A"));
    const QString texto = Compacto(testsupport::PdfText(pdf));
    Contiene(texto, {"NOTA DE CRÉDITO", "COD. 03", "Nº 0001-00000008", "Señor(es): Distribuidora Patagónica S.A.",
                     "Moneda: Dólares estadounidenses", "(cotización 1.378,33)",
                     "3001 Vino tinto Malbec 750 cc caja x 6 10,00 CJ 45,00 21,00 450,00",
                     "3002 Vino blanco Torrontés 750 cc caja x 6 6,00 CJ 38,50 21,00 231,00", "L2509",
                     "Importe neto u$s 681,00", "IVA u$s 143,01", "TOTAL u$s 824,01",
                     "ochocientos veinticuatro Dólares estadounidenses", "CAE Nº 75250929000414"});
    const QJsonObject qr = DatosQR(pdf);
    EXPECT_EQ(qr.value("tipoCmp").toInt(), 3);
    EXPECT_EQ(qr.value("nroCmp").toInt(), 8);
    EXPECT_DOUBLE_EQ(qr.value("importe").toDouble(), 824.01);
    EXPECT_DOUBLE_EQ(qr.value("ctz").toDouble(), 1378.33);
    EXPECT_EQ(qr.value("codAut").toInteger(), 75250929000414);
}

TEST_F(DemoTest, ACollectionWithWithholdingsShowsWhatItSettlesHowItWasPaidAndWhatWasWithheld)
{
    const QString pdf = ImprimirPdf(QStringLiteral("CB"), QStringLiteral("000100000004X"));
    ASSERT_FALSE(pdf.isEmpty()) << report::gDllPrint().ultimoMensaje().toStdString();
    printingtest::Captura(pdf, QStringLiteral("CB-X"));
    const QString texto = Compacto(testsupport::PdfText(pdf));
    Contiene(texto, {"RECIBO", "Nº 0001-00000004", "Fecha: 25/01/2024", "Recibimos de: Supermercados La Estrella S.A.",
                     "CUIT: 30-70845123-8", "Copia Nº 1", "Copia Nº 2", "11/12/2023 FC-000100000001A 17.124.463,74",
                     "Banco de la", "TRF7319316", "16.614.154,72",
                     "Son: Dieciseis Millones Seiscientos Catorce Mil Ciento Cincuenta Y Cuatro Pesos Con",
                     "IVA $ 297.965,67", "Ingresos brutos $ 212.343,35", "Valores recibidos $ 16.614.154,72"});
    // Both copies on the one page.
    EXPECT_EQ(texto.count(QStringLiteral("Recibimos de: Supermercados La Estrella S.A.")), 2);
    EXPECT_FALSE(texto.contains(QStringLiteral("Página 2")));
    EXPECT_TRUE(printingtest::CodigosQR(pdf).isEmpty());
}

TEST_F(DemoTest, EachFamilyOfDocumentsPrintsWithItsOwnLayout)
{
    const struct {
        const char* tc;
        const char* id;
        const char* cuenta;
        const char* captura;
        std::initializer_list<const char*> textos;
    } casos[] = {
        {"OPG", "000100000002X", "2110101008", "OPG-X",
         {"ORDEN DE PAGO", "Páguese a: Compañía Eléctrica del Plata S.A.", "FCC-001000011975A", "Valores entregados",
          "Recibí conforme"}},
        {"FC", "000200000001B", "", "FC-B", {"FACTURA", "COD. 06", "TOTAL $", "CAE Nº"}},
        {"OT", "000100000001X", "", "OT-X",
         {"ORDEN DE TRABAJO", "Detalles de Tareas a Realizar", "MP01 Mantenimiento preventivo de heladera exhibidora",
          "Limpieza de condensador y control de gas.", "01:30", "Conformidad del cliente"}},
        {"PR", "000100000001X", "", "PR-X",
         {"PRESUPUESTO", "Documento no válido como factura", "Vino tinto Malbec", "Otros Conceptos",
          "Flete a Neuquén (entrega en 72 hs.)", "Observaciones: Presupuesto válido por 10 días."}},
        {"RM", "000200000001R", "", "RM-R",
         {"REMITO", "Leche entera larga vida 1 l caja x 12 L0925 CJ 30,00", "Recibí conforme la mercadería detallada",
          "Comprobante de origen: NP 000200000001X"}},
        {"FP", "000100000001X", "", "FP-X", {"FACTURA PROFORMA", "Documento no válido como factura", "TOTAL $"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.captura);
        const QString pdf = ImprimirPdf(QString::fromLatin1(c.tc), QString::fromLatin1(c.id), QString::fromLatin1(c.cuenta));
        ASSERT_FALSE(pdf.isEmpty()) << report::gDllPrint().ultimoMensaje().toStdString();
        printingtest::Captura(pdf, QString::fromLatin1(c.captura));
        Contiene(Compacto(testsupport::PdfText(pdf)), c.textos);
        EXPECT_EQ(boxes.count(), 0);
    }
}

// Each layout of the choice with a document of the demo company, through the report runner as
// the print job hands it over.
TEST_F(DemoTest, EveryOtherLayoutPrintsADocumentOfTheDemo)
{
    const QString empresa = QStringLiteral("NombreEmpresa = 'Distribuidora del Plata S.A.'");
    const QString empresaRM = QStringLiteral("Empresa='Distribuidora del Plata S.A.'");
    const struct {
        const char* reporte;
        const char* seleccion;
        std::initializer_list<const char*> textos;
    } casos[] = {
        {"STK5", "{V_MV_STOCK.TC} = 'STK5' AND {V_MV_STOCK.IDCOMPROBANTE} = '000100000001X'",
         {"AJUSTE DE STOCK", "Distribuidora del Plata S.A.", "1001", "2.200,00"}},
        {"CpteCompras", "{C_MV_CPTE.IDCOMPROBANTE} = '000300002406A' AND {C_MV_CPTE.TC} = 'FCC'",
         {"COMPROBANTE DE COMPRA", "Proveedor: Embotelladora Andina del Sur S.A.", "4.132.921,60", "5.000.835,14"}},
        {"FCC", "{C_MV_CPTE.IDCOMPROBANTE} = '000300002406A' AND {C_MV_CPTE.TC} = 'FCC'", {"FACTURA DE COMPRA"}},
        {"RETIGAN", "{V_MV_CPTE.TC} = 'OPG'", {"CERTIFICADO DE RETENCIÓN", "IMPUESTO A LAS GANANCIAS", "Sujeto retenido"}},
        {"RP_MV_3ros", "({v_mv_cpte.tc} = 'OT')", {"ÓRDENES DE TRABAJO DE TERCEROS", "La Parrilla de Nico S.R.L."}},
        {"RP_Liq_Com", "{V_MV_CPTE.TC} = 'OT'", {"LIQUIDACIÓN DE COMISIONES", "Total del vendedor"}},
        {"OP", "{V_MV_CPTE.TC} = 'NP'", {"ORDEN DE PRODUCCIÓN", "Leche entera larga vida 1 l caja x 12", "30,00"}},
        {"COMANDA_COCINA", "{V_MV_CPTE.TC} = 'NP'", {"COCINA", "Pedido Nº 0002-00000001", "Yerba mate 1 kg caja x 10"}},
        {"AsientoCCosto", "{MV_ASIENTOS.TC} = 'AS' AND {MV_ASIENTOS.MES_OPERATIVO} = 9 AND {MV_ASIENTOS.PERIODO} = 2",
         {"Asiento contable con centros de costo", "Centro de costo"}},
        {"AsientoSueldosCC", "{MV_ASIENTOS.TC} = 'AS' AND {MV_ASIENTOS.MES_OPERATIVO} = 9 AND {MV_ASIENTOS.PERIODO} = 2",
         {"Asiento de sueldos por centro de costo", "Total del centro de costo"}},
    };
    report::DLL_Print& p = report::gDllPrint();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.reporte);
        const QString pdf = printingtest::CarpetaPrograma() + QLatin1String(c.reporte) + QStringLiteral(".pdf");
        QFile::remove(pdf);
        p.AsignarPropiedad(QStringLiteral("PrintFileName"), pdf);
        p.AsignarPropiedad(QStringLiteral("PrintFileType"), 31);
        p.setDestino(p.DestinoArchivo());
        p.AsignarFormulas({empresa, QStringLiteral("EMPRESA = 'Distribuidora del Plata S.A.'"), empresaRM,
                           QStringLiteral("CUIT= 'CUIT:30-71482537-9'")});
        const bool impreso = p.Imprimir(QString::fromLatin1(c.reporte), {QString()}, QString::fromUtf8(c.seleccion),
                                        app::gConexionReportes, QVariantList{});
        p.FinImpresion(30);
        ASSERT_TRUE(impreso) << p.ultimoMensaje().toStdString();
        printingtest::Captura(pdf, QString::fromLatin1(c.reporte));
        Contiene(Compacto(testsupport::PdfText(pdf)), c.textos);
    }
}

} // namespace
