#include "documents/printing/ReporteComprobante.h"
#include "documents/printing/tests/PrintingFixture.h"

namespace {

using printingtest::Archivo;
using printingtest::CarpetaPrograma;
using printingtest::kEstacion;

class ReporteComprobanteTest : public printingtest::PrintingTest {
protected:
    QString extraSql() const override
    {
        return printingtest::ConfiguracionEmpresa()
               + QStringLiteral("INSERT INTO TA_COMPROBANTES (CODIGO, DESCRIPCION, SISTEMA) VALUES "
                                "('FC', 'Factura', 'VENTAS'), ('FCC', 'Factura de compra', 'COMPRAS'),"
                                "('NCC', 'Nota de crédito de compra', 'COMPRAS'), ('RM', 'Remito', 'VENTAS');");
    }

    QString elegir(const QString& nombre, const QString& ignorar = {}, const QString& id = {})
    {
        QString n = nombre;
        archivos = {};
        return printing::NombreReporte(n, ignorar, archivos, id);
    }

    printing::ArchivosCopia archivos;
};

TEST_F(ReporteComprobanteTest, TheStationsRowWinsOverTheGeneralOne)
{
    const QString propio = Archivo(QStringLiteral("FC-A-caja1.rpt"));
    const QString general = Archivo(QStringLiteral("FC-A.rpt"));
    Archivo(QStringLiteral("FC-A-dup.rpt"));
    Ejecutar(QStringLiteral("INSERT INTO TA_REPORTES (NOMBRE, Archivo, Archivo2) VALUES ('ESTACION1|operador|FC-A', "
                            "'FC-A-caja1', NULL), ('FC-A', 'FC-A.rpt', 'FC-A-dup.RPT')"));

    // A station's row with only its first file: the other copies take the document's own file.
    QString nombre = QStringLiteral("FC-A");
    EXPECT_EQ(printing::NombreReporte(nombre, QString(), archivos, QString()), propio);
    EXPECT_EQ(nombre, kEstacion + QStringLiteral("|FC-A"));
    EXPECT_EQ(archivos, (printing::ArchivosCopia{propio, general, general, general}));

    // Another station reads the general row: empty copies repeat the copy before them.
    maquina.user = QStringLiteral("cajero2");
    EXPECT_EQ(elegir(QStringLiteral("FC-A")), general);
    EXPECT_EQ(archivos, (printing::ArchivosCopia{general, CarpetaPrograma() + QStringLiteral("FC-A-dup.RPT"),
                                                 CarpetaPrograma() + QStringLiteral("FC-A-dup.RPT"),
                                                 CarpetaPrograma() + QStringLiteral("FC-A-dup.RPT")}));

    // Skipping the station looks up the general row only, and takes it as the station's own.
    maquina.user = QStringLiteral("operador");
    nombre = QStringLiteral("FC-A");
    EXPECT_EQ(printing::NombreReporte(nombre, kEstacion, archivos, QString()), general);
    EXPECT_EQ(nombre, QStringLiteral("FC-A"));
    EXPECT_EQ(archivos[1], CarpetaPrograma() + QStringLiteral("FC-A-dup.RPT"));
    EXPECT_EQ(archivos[2], general);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ReporteComprobanteTest, AStationKeyWithAQuoteFindsItsRowAsItIs)
{
    maquina.user = QStringLiteral("o'neil");
    const QString propio = Archivo(QStringLiteral("propio.rpt"));
    Archivo(QStringLiteral("FC-A.rpt"));
    Ejecutar(QStringLiteral("INSERT INTO TA_REPORTES (NOMBRE, Archivo) VALUES ('ESTACION1|o''neil|FC-A', 'propio')"));
    EXPECT_EQ(elegir(QStringLiteral("FC-A")), propio);
}

TEST_F(ReporteComprobanteTest, WithoutARowTheDocumentsTypeAndPurchaseFilesStandIn)
{
    const QString ncc = Archivo(QStringLiteral("NCC.RPT"));
    EXPECT_EQ(elegir(QStringLiteral("NCC-A")), ncc);
    EXPECT_EQ(archivos, (printing::ArchivosCopia{ncc, ncc, ncc, ncc}));

    // A purchase type without a file of its own prints on the purchase documents' form.
    const QString compras = Archivo(QStringLiteral("CpteCompras.RPT"));
    EXPECT_EQ(elegir(QStringLiteral("FCC-A")), compras);
    // Its code alone is no type-letter name, but its type is a purchase type all the same.
    EXPECT_EQ(elegir(QStringLiteral("FCC")), compras);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ReporteComprobanteTest, NothingToPrintWithIsToldAndTheDocumentsOwnNameIsTaken)
{
    boxes.answer(ui::vbOK);
    QString archivo;
    EXPECT_EQ(printing::ArchivoReporte(archivo, QStringLiteral("XX-A")), CarpetaPrograma() + QStringLiteral("XX-A.rpt"));
    EXPECT_EQ(archivo, CarpetaPrograma() + QStringLiteral("XX-A.rpt"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, AvisoArchivo(CarpetaPrograma() + QStringLiteral(".rpt"), QStringLiteral("XX-A")));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Aviso al Operador"));
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    EXPECT_EQ(boxes.last().buttons, ui::vbOKOnly);
}

TEST_F(ReporteComprobanteTest, ConfiguredNamesAndPaths)
{
    const QString sub = Archivo(QStringLiteral("formas/Factura Nueva.rpt"));
    const QString base = Archivo(QStringLiteral("Factura.rpt"));
    struct Caso {
        QString configurado;
        QString esperado;
    };
    const Caso casos[] = {
        {QStringLiteral("Factura"), base},                                          // a bare name
        {QStringLiteral("factura.RPT"), CarpetaPrograma() + QStringLiteral("factura.RPT")},  // any letter case
        {sub, sub},                                                                 // a full path
        {QStringLiteral("formas\\Factura Nueva.rpt"), sub},                         // a Windows path of the folder
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.configurado.toStdString());
        QString a = c.configurado;
        EXPECT_EQ(printing::ArchivoReporte(a, QStringLiteral("FC-A")), c.esperado);
    }
    EXPECT_EQ(boxes.count(), 0);

    // A path that cannot be read here is told, and the document's own file taken.
    boxes.answer(ui::vbOK);
    QString otro = QStringLiteral("C:\\Sistema\\Formularios\\FC-A.rpt");
    EXPECT_EQ(printing::ArchivoReporte(otro, QStringLiteral("FC-A")), CarpetaPrograma() + QStringLiteral("FC-A.rpt"));
    EXPECT_EQ(boxes.last().text,
              AvisoArchivo(CarpetaPrograma() + QStringLiteral("C:/Sistema/Formularios/FC-A.rpt"), QStringLiteral("FC-A")));
}

TEST_F(ReporteComprobanteTest, PaymentSettlementsWithoutRowsOfTheirOwnUseThePaymentOrdersRow)
{
    const QString opg = Archivo(QStringLiteral("OPG-X.rpt"));
    const QString pg2 = Archivo(QStringLiteral("PG-X2.rpt"));
    Ejecutar(QStringLiteral("INSERT INTO TA_REPORTES (NOMBRE, Archivo, Archivo2) VALUES ('PG-X', 'PG-X2.rpt', NULL), "
                            "('OPG-X', 'OPG-X.rpt', 'PG-X2.rpt')"));
    boxes.acceptAll();
    EXPECT_EQ(elegir(QStringLiteral("LiqOPG")), opg);
    EXPECT_EQ(archivos[0], opg);
    EXPECT_EQ(archivos[1], pg2);
    // No copy of the entry before: an empty column is the default file.
    EXPECT_EQ(archivos[2], CarpetaPrograma() + QStringLiteral("LiqOPG.rpt"));
}

TEST_F(ReporteComprobanteTest, RDeliveryNotesTakeTheUnitsFormOrTheCompanys)
{
    const QString general = Archivo(QStringLiteral("RM-R.rpt"));
    const QString unidad = Archivo(QStringLiteral("unidad2/RM-R.rpt"));
    const QString empresa = Archivo(QStringLiteral("efactura/RM-R.rpt"));
    Ejecutar(QStringLiteral(
        "INSERT INTO TA_UNIDADNEGOCIO (CODIGO, RAZON_SOCIAL, CUIT, PDV, RUTA_REPORTE, USAEFC) VALUES "
        "('   2', 'Sucursal', '30-1', '0002', '%1', 0), ('   3', 'Otra', '30-2', '0003', '', 0);"
        "INSERT INTO MV_CPTE (TC, IDCOMPROBANTE, UNEGOCIO) VALUES ('RM', '000200000001R', '2'), ('RM', '000300000001R', '3');"
        "INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('RUTA_FORMULARIOS_EFACTURA', '%2');")
                 .arg(CarpetaPrograma() + QStringLiteral("unidad2"), CarpetaPrograma() + QStringLiteral("efactura")));

    // The unit's folder changes the copies only.
    EXPECT_EQ(elegir(QStringLiteral("RM-R"), QString(), QStringLiteral("000200000001R")), general);
    EXPECT_EQ(archivos, (printing::ArchivosCopia{unidad, unidad, unidad, unidad}));
    // A unit without a folder: the company's forms folder, for the result too.
    EXPECT_EQ(elegir(QStringLiteral("RM-R"), QString(), QStringLiteral("000300000001R")), empresa);
    EXPECT_EQ(archivos, (printing::ArchivosCopia{empresa, empresa, empresa, empresa}));
    // Not an "R" note: the ordinary choice.
    EXPECT_EQ(elegir(QStringLiteral("RM-R"), QString(), QStringLiteral("000300000001X")), general);
}

TEST_F(ReporteComprobanteTest, ElectronicDocumentsPrintOnTheFormsOfTheirPointOfSale)
{
    const QString comun = Archivo(QStringLiteral("FC-A.rpt"));
    const QString deUnidad = Archivo(QStringLiteral("pdv1/eFC-A.RPT"));
    const QString deEmpresa = Archivo(QStringLiteral("efactura/eFC-A.RPT"));
    Ejecutar(QStringLiteral(
        "INSERT INTO TA_UNIDADNEGOCIO (CODIGO, RAZON_SOCIAL, CUIT, PDV, RUTA_REPORTE, USAEFC) VALUES "
        "('   1', 'Casa Central', '30-1', '0001', '%1', 1), ('   2', 'Sucursal', '30-1', '0002', '%1', 0);"
        "INSERT INTO MV_CPTE_ELECTRONICOS (TC, IDCOMPROBANTE, CAE) VALUES ('FC', '000100000001A', '1'), "
        "('FC', '000200000001A', '2');")
                 .arg(CarpetaPrograma() + QStringLiteral("pdv1")));

    EXPECT_EQ(elegir(QStringLiteral("FC-A"), QString(), QStringLiteral("000100000001A")), deUnidad);
    EXPECT_EQ(archivos, (printing::ArchivosCopia{deUnidad, deUnidad, deUnidad, deUnidad}));
    // A unit without electronic forms and no company folder: the ordinary choice stands.
    EXPECT_EQ(elegir(QStringLiteral("FC-A"), QString(), QStringLiteral("000200000001A")), comun);
    Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('RUTA_FORMULARIOS_EFACTURA', '%1')")
                 .arg(CarpetaPrograma() + QStringLiteral("efactura")));
    EXPECT_EQ(elegir(QStringLiteral("FC-A"), QString(), QStringLiteral("000200000001A")), deEmpresa);
    // A document that is not electronic keeps its ordinary form.
    EXPECT_EQ(elegir(QStringLiteral("FC-A"), QString(), QStringLiteral("000100000002A")), comun);
}

} // namespace
