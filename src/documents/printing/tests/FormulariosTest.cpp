// Every document type and letter the report-file choice can name finds a report file that ships,
// with no notice to the operator, and every such file prints the selection its type is printed
// with.

#include "documents/printing/tests/DemoFixture.h"

#include "documents/printing/AsientoComprobante.h"
#include "documents/printing/ReporteComprobante.h"
#include "platform/report/ReportDefinition.h"
#include "platform/sys/FileLookup.h"

#include <map>
#include <set>

namespace {

using printingtest::CarpetaPrograma;

// A file found whatever the letter case of its name, as the program looks for its files.
bool Existe(const QString& ruta) { return QFileInfo(sys::resolvePath(ruta)).isFile(); }

// The letters of the suite's voucher types.
const char kLetras[] = "ABCXEMR";

// The document types of the print job's cases, each with the report keys it is printed with.
struct Caso {
    const char* tc;
    std::vector<const char*> claves;  // empty: the type itself
};

const std::vector<Caso>& Casos()
{
    static const std::vector<Caso> casos = {
        // Ordinary sales and work documents, chosen by type and letter.
        {"OT", {"OT", "OT2"}}, {"PR", {}}, {"RM", {}}, {"FC", {}}, {"NC", {}}, {"NCFP", {}}, {"ND", {}}, {"FP", {}},
        {"NP", {}}, {"GF", {}}, {"TK", {}}, {"TKFC", {}}, {"REC", {}},
        // Production orders, consumption parts, goods received, kitchen and bar orders.
        {"OP", {}}, {"PE", {}}, {"IR", {}}, {"PEC", {}}, {"PECO", {}}, {"PEBA", {}}, {"PEBR", {}},
        // Third-party work orders and commission settlements.
        {"T3", {}}, {"LQ", {}},
        // Stock documents.
        {"STK5", {"STK5", "STK5CLIENTE"}}, {"STK7", {}},
        // Payment orders, payments and their settlements and withholding certificates.
        {"OPG", {"OPG", "LiqOPG", "RETIGAN", "RETIBR", "RETIVA", "RETSUSS"}},
        {"PG", {"PG", "LiqOPG", "RETIGAN", "RETIBR", "RETIVA", "RETSUSS"}},
        {"PGFP", {"PGFP", "LiqOPG", "RETIGAN"}},
        // Collections.
        {"CB", {}}, {"CBCT", {}}, {"CBFP", {}},
        // Work-order authorisations.
        {"AutOt", {}},
        // Purchase documents.
        {"RMC", {}}, {"OC", {}}, {"FCC", {}}, {"NCC", {}}, {"LNCC", {}}, {"NCCP", {}}, {"NDC", {}}, {"LNDC", {}},
        {"FPC", {}}, {"LQCO", {}},
        // Withholding certificates printed under their own key (a type no case names).
        {"IBR", {"RETIBR"}}, {"GAN", {"RETIGAN"}}, {"IVA", {"RETIVA", "RETSUSS"}},
    };
    return casos;
}

class FormulariosTest : public printingtest::PrintingTest {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        printingtest::CopiarReportes();
        grabador.reenviar = true;
    }
};

TEST_F(FormulariosTest, EveryTypeAndLetterOfTheChoiceFindsAShippedLayoutWithoutANotice)
{
    // The types whose case chooses by type and letter.
    static const char* const kPorLetra[] = {"OT",  "PR",  "RM",  "FC",   "NC",  "NCFP", "ND",   "FP",  "NP",  "GF",
                                            "TK",  "TKFC", "REC", "OP",  "STK5", "STK7", "OPG", "CB",  "CBCT", "CBFP",
                                            "RMC", "OC",  "FCC", "NCC",  "LNCC", "NCCP", "NDC", "LNDC", "FPC", "LQCO"};
    std::set<QString> archivos;
    for (const char* tipo : kPorLetra) {
        const Caso c{tipo, {}};
        for (const char* l = kLetras; *l; ++l) {
            const QString tc = QString::fromLatin1(c.tc);
            const QString clave = tc + QLatin1Char('-') + QLatin1Char(*l);
            SCOPED_TRACE(clave.toStdString());
            printing::ArchivosCopia copias;
            QString nombre = clave;
            const QString id = QStringLiteral("00010000000") + QStringLiteral("1") + QLatin1Char(*l);
            const QString r = printing::NombreReporte(nombre, QString(), copias, id);
            EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
            boxes.clear();
            EXPECT_TRUE(Existe(r)) << r.toStdString();
            for (const QString& a : copias)
                EXPECT_TRUE(Existe(a)) << a.toStdString();
            archivos.insert(QFileInfo(sys::resolvePath(r)).fileName());
        }
    }
    // The report names that the choice takes as they stand.
    for (const char* n : {"ParteConsumoPE", "IR-OC", "COMANDA", "COMANDA_COCINA", "COMANDA_BAR", "COMANDA_BAR2",
                          "RP_MV_3ros", "RP_Liq_Com", "STK5", "LiqOPG", "AutOT", "CpteCompras", "PG", "PGFP"}) {
        SCOPED_TRACE(n);
        printing::ArchivosCopia copias;
        QString nombre = QString::fromLatin1(n);
        const QString r = printing::NombreReporte(nombre, QString(), copias, QString());
        EXPECT_EQ(boxes.count(), 0);
        boxes.clear();
        EXPECT_TRUE(Existe(r)) << r.toStdString();
        EXPECT_EQ(QFileInfo(r).completeBaseName().toLower(), QString::fromLatin1(n).toLower());
        archivos.insert(QFileInfo(sys::resolvePath(r)).fileName());
    }
    // Every layout chosen reads, with the code of its file.
    for (const QString& a : archivos) {
        SCOPED_TRACE(a.toStdString());
        const report::ReportDefinition d = report::loadReportDefinition(CarpetaPrograma() + a);
        EXPECT_EQ(d.code.toLower(), QFileInfo(a).completeBaseName().toLower());
    }
}

TEST_F(FormulariosTest, EveryLayoutOfTheChoicePrintsTheSelectionItsTypeIsPrintedWith)
{
    // One print of every type and key, to a PDF file through the real report runner: a field the
    // layout lacks, a selection or sort it cannot take, or a form it cannot find would show a box.
    std::map<QString, QString> impresos;  // layout -> the type and key that printed it
    for (const Caso& c : Casos()) {
        std::vector<const char*> claves = c.claves;
        if (claves.empty())
            claves.push_back(c.tc);
        for (const char* clave : claves) {
            const QString tc = QString::fromLatin1(c.tc);
            SCOPED_TRACE(std::string(c.tc) + " " + clave);
            const QString pdf = CarpetaPrograma() + QStringLiteral("forma.pdf");
            grabador.impresiones.clear();
            printingtest::ImprimirComprobanteEnPdf(pdf, tc, QStringLiteral("000100000001X"), QString::fromLatin1(clave), {},
                                                   QString());
            EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
            boxes.clear();
            ASSERT_EQ(grabador.impresiones.size(), 1u);
            EXPECT_TRUE(QFileInfo::exists(pdf)) << report::gDllPrint().ultimoMensaje().toStdString();
            impresos[QFileInfo(grabador.impresiones[0].reporte).completeBaseName()] = tc + QLatin1Char(' ') + QLatin1String(clave);
            printingtest::Captura(pdf, QStringLiteral("vacio-") + QFileInfo(grabador.impresiones[0].reporte).completeBaseName());
        }
    }
    EXPECT_GE(impresos.size(), 30u);

    // The journal entry of an accounting voucher, with and without its cost centres.
    for (bool centros : {false, true}) {
        SCOPED_TRACE(centros);
        grabador.impresiones.clear();
        printing::ImprimeAsiento(QStringLiteral("AS"), QStringLiteral("0001"), QStringLiteral("00000001"), QStringLiteral("X"),
                                 QStringLiteral("1"), QStringLiteral("1"), 2, centros, true, false);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        boxes.clear();
        ASSERT_EQ(grabador.impresiones.size(), 1u);
        EXPECT_EQ(grabador.impresiones[0].reporte, centros ? QStringLiteral("AsientoCCosto") : QStringLiteral("Asientos"));
        EXPECT_NE(report::lastPreview(), nullptr) << report::gDllPrint().ultimoMensaje().toStdString();
        while (report::PreviewWindow* w = report::lastPreview())
            delete w;
    }
}

TEST_F(FormulariosTest, ThePayrollEntryByCostCentreTotalsEachCentre)
{
    Ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('5110101001', 'Sueldos y jornales');"
        "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('   1', 'Administración'), ('   2', 'Comercialización');"
        "INSERT INTO MV_ASIENTOS (ID, PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], FECHA, CUENTA, [DEBE-HABER], IMPORTE, "
        "DETALLE, TC, SUCURSAL, NUMERO, LETRA) VALUES "
        "(91, 2, 9, 120, '2025-09-30', '5110101001', 'D', 1000000, 'Sueldos 09/2025', 'AS', '0001', '00000120', 'X');"
        "INSERT INTO MV_ASIENTOSCCOSTO (IDASIENTO, PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], CUENTA, [DEBE-HABER], CCOSTO, "
        "PORCENTAJE, IMPORTE) VALUES (91, 2, 9, 120, '5110101001', 'D', '   1', 60, 600000),"
        "(91, 2, 9, 120, '5110101001', 'D', '   2', 40, 400000)"));
    const QString pdf = CarpetaPrograma() + QStringLiteral("sueldos.pdf");
    QFile::remove(pdf);
    report::DLL_Print& p = report::gDllPrint();
    p.AsignarPropiedad(QStringLiteral("PrintFileName"), pdf);
    p.AsignarPropiedad(QStringLiteral("PrintFileType"), 31);
    p.setDestino(p.DestinoArchivo());
    ASSERT_TRUE(p.Imprimir(QStringLiteral("AsientoSueldosCC"), {QString()}, QStringLiteral("{MV_ASIENTOS.TC} = 'AS'"),
                           app::gConexionReportes, QStringLiteral("EMPRESA = 'Distribuidora del Plata S.A.'")))
        << p.ultimoMensaje().toStdString();
    const QString texto = printingtest::Compacto(testsupport::PdfText(pdf));
    for (const char* esperado : {"Asiento de sueldos por centro de costo", "Asiento Nº 120 del 30/09/2025",
                                 "Centro de costo: Administración", "60,00 600.000,00", "Centro de costo: Comercialización",
                                 "40,00 400.000,00", "Total del asiento 1.000.000,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

} // namespace
