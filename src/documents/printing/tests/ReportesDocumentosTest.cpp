#include "documents/printing/AsientoComprobante.h"
#include "documents/printing/ImprimirComprobante.h"
#include "documents/printing/tests/DemoFixture.h"

#include "platform/report/ReportDefinition.h"

namespace {

using printingtest::CarpetaPrograma;

const char* const kArchivos[] = {"FC-A", "FC-B", "NC-A", "NC-B", "FP-X", "CB-X", "Asientos", "Asientos_80mm"};

QString Fuente(const char* nombre)
{
    return QStringLiteral(REPORTES_SOURCE_DIR "/resources/reports/") + QLatin1String(nombre) + QStringLiteral(".rpt");
}

TEST(ReportesDocumentos, EveryShippedDocumentLayoutReads)
{
    for (const char* nombre : kArchivos) {
        SCOPED_TRACE(nombre);
        const report::ReportDefinition d = report::loadReportDefinition(Fuente(nombre));
        EXPECT_EQ(d.code, QLatin1String(nombre));
        EXPECT_FALSE(d.columns.empty());
    }
}

class ReportesDocumentosTest : public printingtest::PrintingTest {
protected:
    void SetUp() override
    {
        printingtest::PrintingTest::SetUp();
        printingtest::CopiarReportes();
        pdf = CarpetaPrograma() + QStringLiteral("salida.pdf");
        QFile::remove(pdf);
        report::gDllPrint().AsignarPropiedad(QStringLiteral("PrintFileName"), pdf);
        report::gDllPrint().AsignarPropiedad(QStringLiteral("PrintFileType"), 31);
        grabador.reenviar = true;
    }

    QString pdf;
};

TEST_F(ReportesDocumentosTest, AJournalEntryListsItsLines)
{
    Ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('1110101001', 'Caja'), ('4110101001', 'Ventas');"
        "INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], FECHA, CUENTA, [DEBE-HABER], IMPORTE, DETALLE, "
        "TC, SUCURSAL, NUMERO, LETRA) VALUES "
        "(2, 4, 7, '2025-04-02', '1110101001', 'D', 1250.5, 'Cobro en efectivo', 'RN', '0001', '00000003', 'X'),"
        "(2, 4, 7, '2025-04-02', '4110101001', 'H', 1250.5, 'Venta mostrador', 'RN', '0001', '00000003', 'X'),"
        "(2, 4, 8, '2025-04-02', '4110101001', 'H', 99, 'Otro asiento', 'RN', '0001', '00000003', 'X')"));
    printing::ImprimeAsiento(QStringLiteral("RN"), QStringLiteral("0001"), QStringLiteral("00000003"), QStringLiteral("X"),
                             QStringLiteral("4"), QStringLiteral("7"), 2, false, true, false);
    report::PreviewWindow* vista = report::lastPreview();
    ASSERT_NE(vista, nullptr) << report::gDllPrint().ultimoMensaje().toStdString();
    vista->saveAsPdf(pdf);
    const QString texto = testsupport::PdfText(pdf);
    for (const char* esperado : {"Distribuidora del Plata S.A.", "Asiento Nº 7", "Fecha: 02/04/2025", "Cobro en efectivo",
                                 "Venta mostrador", "1.250,50"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Otro asiento")));
}

TEST_F(ReportesDocumentosTest, AReceiptShowsWhatItSettlesAndHowItWasPaid)
{
    Ejecutar(QStringLiteral(
        "INSERT INTO MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, NOMBRE) VALUES ('CB', '000100000090X', "
        "'0001', '00000090', 'X', '2025-03-10', 'Supermercados del Sur SA');"
        "INSERT INTO TA_REPORTES (NOMBRE, Archivo) VALUES ('CB-X', 'CB-X.rpt');"
        "INSERT INTO AUX_MV_CPTE (TC, USUARIO, TIPO, IDCOMPROBANTE, IDCOMPLEMENTO, COLUMNA1, COLUMNA2, COLUMNA9, COLUMNA11, "
        "COLUMNA3, COLUMNA4, COLUMNA8) VALUES "
        "('CB', 'ESTACION1|operador', '1', '000100000090X', 0, '01/03/2025', 'FC-000100000012A', '230,25', '0', '230,25', "
        "'Caja', '150,00'),"
        "('CB', 'ESTACION1|operador', '1', '000100000090X', 0, NULL, NULL, NULL, NULL, NULL, 'Visa', '80,25')"));
    QStringList orden;
    QString formula;
    int destino = report::gDllPrint().DestinoArchivo();
    bool contable = false;
    printing::ImprimirComprobante(QStringLiteral("CB"), QStringLiteral("000100000090X"), QStringLiteral("0"),
                                  QStringLiteral("CB"), orden, formula,
                                  {QStringLiteral("Prm_ImporteAplicado = '230.25'"), QStringLiteral("Prm_ImporteMP = '230,25'"),
                                   QStringLiteral("Prm_ImporteEnLetras = 'Doscientos Treinta Pesos Con 25/100'")},
                                  destino, false, QString(), QString(), contable, true);
    ASSERT_TRUE(QFileInfo::exists(pdf)) << report::gDllPrint().ultimoMensaje().toStdString();
    const QString texto = printingtest::Compacto(testsupport::PdfText(pdf));
    for (const char* esperado : {"RECIBO", "Nº 0001-00000090", "Fecha: 10/03/2025", "Recibimos de: Supermercados del Sur SA",
                                 "FC-000100000012A", "Caja", "Visa", "80,25", "Valores recibidos $ 230,25",
                                 "Son: Doscientos Treinta Pesos Con 25/100", "Copia Nº 1"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

} // namespace
