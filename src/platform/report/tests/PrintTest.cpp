#include "platform/maker/DialogoComun.h"
#include "platform/report/CrystalReport.h"
#include "platform/report/DLL_Print.h"
#include "platform/report/tests/RunnerFixture.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Printing.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/Sinks.h"
#include "platform/sys/Folders.h"
#include "platform/ui/ScriptedResponder.h"
#include "platform/vb/VbError.h"
#include "support/files/Files.h"
#include "support/files/DiskNearlyFull.h"
#include "support/files/Pdf.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

using namespace report;

namespace {

const QString kConnect = QStringLiteral("DSN=CONTA; UID=JUAN; PWD=secreto");

// The first page of a PDF as <name>-1.png, for a person to look at.
void pdfToPng(const QString& pdf, const QString& name)
{
    testsupport::PdfPagePng(pdf, 1, testsupport::ScreenshotsFolder() + '/' + name + "-1", 60);
}

// A company database with a table of movements and a folder of report files.
class PrintTest : public reporttest::RunnerTest {
protected:
    static void SetUpTestSuite()
    {
        QDir().mkpath(sys::programFolder() + "/data");
        const QString file = sys::programFolder() + "/data/CONTA.sqlite";
        QFile::remove(file);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec("CREATE TABLE MV_PRUEBA (CUENTA TEXT COLLATE NOCASE, DETALLE TEXT COLLATE NOCASE, "
                               "FECHA DATETIME, IMPORTE MONEY)"));
            db.transaction();
            q.prepare("INSERT INTO MV_PRUEBA VALUES (?, ?, ?, ?)");
            for (int i = 0; i < 120; ++i) {
                q.addBindValue(QString("1.1.%1").arg(i / 40 + 1));
                q.addBindValue(QString("Movimiento número %1").arg(i + 1));
                q.addBindValue(QDate(2024, 1, 1).addDays(i).toString(Qt::ISODate));
                q.addBindValue(i == 0 ? 1234.56 : 0.1);
                q.exec();
            }
            db.commit();
            ASSERT_TRUE(q.exec("CREATE TABLE MA_INDAJUSTE (ANIO SMALLINT, MES SMALLINT, INDICE1 DECIMAL(18,4), INDICE2 DECIMAL(18,4), "
                               "INDICE3 DECIMAL(18,4), INDICE4 DECIMAL(18,4))"));
            for (int y : {2023, 2024})
                for (int m = 12; m >= 1; --m)
                    q.exec(QString("INSERT INTO MA_INDAJUSTE VALUES (%1, %2, %3, %4, NULL, NULL)").arg(y).arg(m).arg(100 + m + (y - 2023) * 12).arg(1.5 * m));
        }
        QSqlDatabase::removeDatabase("fixture");
        folder_ = new QTemporaryDir;
        QFile::copy(TEST_DATA_DIR "/listado.rpt", folder_->path() + "/LISTADO.RPT");
        QFile::copy(REPORTES_SOURCE_DIR "/resources/reports/RP_HV740.rpt", folder_->path() + "/RP_HV740.rpt");
    }
    static void TearDownTestSuite() { delete folder_; }

    bool printTo(const QString& file, int type, const QString& selection = {}, const QString& report = "listado")
    {
        gDllPrint().AsignarPropiedad("PrintFileName", file);
        gDllPrint().AsignarPropiedad("PrintFileType", type);
        return gDllPrint().Imprimir(report, {"+{MV_PRUEBA.FECHA}"}, selection, kConnect, "empresa = 'Empresa Demo S.A.'",
                                    "pie='Listado de prueba'");
    }

};

TEST_F(PrintTest, PdfShowsTheListingWithGroupsTotalsAndPageCount)
{
    const QString pdf = out_->path() + "/listado.pdf";
    ASSERT_TRUE(printTo(pdf, 31)) << gDllPrint().ultimoMensaje().toStdString();
    const QString text = testsupport::PdfText(pdf);
    pdfToPng(pdf, "listado");
    EXPECT_TRUE(text.contains("Empresa Demo S.A.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Cuenta 1.1.1"));
    EXPECT_TRUE(text.contains("Movimiento número 1 "));
    EXPECT_TRUE(text.contains("01/01/2024"));
    EXPECT_TRUE(text.contains("1.234,56"));
    EXPECT_TRUE(text.contains(QRegularExpression("Total cuenta 1.1.1\\s+1.238,46")));  // 1234,56 + 39 × 0,10
    EXPECT_TRUE(text.contains(QRegularExpression("Total general\\s+1.246,46")));
    EXPECT_TRUE(text.contains(QRegularExpression("Página 1 de (\\d+)")));
    const int pages = QRegularExpression("Página 1 de (\\d+)").match(text).captured(1).toInt();
    EXPECT_GE(pages, 2);
    EXPECT_TRUE(text.contains(QString("Página %1 de %1").arg(pages)));
    EXPECT_EQ(text.count("Listado de prueba"), pages);  // the footer formula on every page
    EXPECT_EQ(text.count("Detalle"), pages);            // column titles repeated
    EXPECT_TRUE(QFile::exists(testsupport::ScreenshotsFolder() + "/listado-1.png"));
}

TEST_F(PrintTest, SavedReportExportsToTheSamePdfWithoutTheDatabase)
{
    const QString direct = out_->path() + "/direct.pdf";
    const QString saved = out_->path() + "/140509.RPT";
    ASSERT_TRUE(printTo(direct, 31));
    ASSERT_TRUE(printTo(saved, 7));
    // The database is gone: the export needs only the saved report.
    const QString db = sys::programFolder() + "/data/CONTA.sqlite";
    ASSERT_TRUE(QFile::rename(db, db + ".off"));
    const QString exported = out_->path() + "/140509.PDF";
    exportSavedReport(saved, exported, 31);
    QFile::rename(db + ".off", db);
    EXPECT_EQ(testsupport::PdfText(exported), testsupport::PdfText(direct));
    EXPECT_THROW(exportSavedReport(out_->path() + "/missing.RPT", out_->path() + "/x.pdf", 31), vb::VbError);
    EXPECT_FALSE(QFile::exists(out_->path() + "/x.pdf"));
}

TEST_F(PrintTest, HtmlRtfAndSpreadsheetCarryTheData)
{
    const QString html = out_->path() + "/l.htm", rtf = out_->path() + "/l.rtf", xls = out_->path() + "/l.xls";
    ASSERT_TRUE(printTo(html, 22));
    ASSERT_TRUE(printTo(rtf, 15));
    ASSERT_TRUE(printTo(xls, 25));
    auto read = [](const QString& f) {
        QFile file(f);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    };
    const QString h = QString::fromUtf8(read(html));
    EXPECT_TRUE(h.contains("<td style=\"text-align:right\">1.234,56</td>"));
    EXPECT_TRUE(h.contains("Total cuenta 1.1.2"));
    EXPECT_EQ(h.count("<th"), 4);  // the column titles once, not once per page
    EXPECT_EQ(h.count("Movimiento número"), 120);
    const QByteArray r = read(rtf);
    EXPECT_TRUE(r.startsWith("{\\rtf1"));
    EXPECT_TRUE(r.contains("Movimiento n\\u250?mero 120"));
    EXPECT_TRUE(r.contains("1.246,46"));
    QXmlStreamReader x(read(xls));
    int numbers = 0, rows = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("Row"))
            ++rows;
        if (x.isStartElement() && x.name() == QLatin1String("Data") && x.attributes().value("ss:Type") == QLatin1String("Number"))
            ++numbers;
    }
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    EXPECT_GE(numbers, 120 + 4);
    EXPECT_GE(rows, 120);
}


TEST_F(PrintTest, AnExportThatCannotBeWrittenWholeFailsAndKeepsTheOlderFile)
{
    const QString saved = out_->path() + "/grande.RPT";
    ASSERT_TRUE(printTo(saved, 7));
    struct C {
        int format;
        const char* name;
    };
    for (const C& c : {C{kFormatRtf, "l.rtf"}, C{kFormatSpreadsheet, "l.xls"}, C{kFormatHtml, "l.htm"}, C{kFormatPdf, "l.pdf"},
                       C{kFormatSaved, "copia.rpt"}}) {
        SCOPED_TRACE(c.name);
        const QString destination = out_->path() + '/' + c.name;
        {
            QFile older(destination);
            ASSERT_TRUE(older.open(QIODevice::WriteOnly));
            older.write("el archivo de antes");
        }
        bool failed = false;
        {
            testsupport::DiskNearlyFull full(3000);
            try {
                exportSavedReport(saved, destination, c.format);
            } catch (const vb::VbError& e) {
                failed = true;
                EXPECT_TRUE(e.Description.contains(destination)) << e.Description.toStdString();
            }
        }
        EXPECT_TRUE(failed) << "a cut file was reported as written";
        QFile f(destination);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("el archivo de antes"));
        // Nothing of the failed attempt is left beside it.
        EXPECT_EQ(QDir(out_->path()).entryList(QDir::Files).filter(QString::fromLatin1(c.name)).size(), 1);
    }
}

TEST_F(PrintTest, BadInputGivesAClearMessageAndNoFile)
{
    struct C {
        QString selection, connect, file, report, fragment;
    };
    const QString dir = out_->path();
    for (const C& c : {C{"{MV_PRUEBA.NO_EXISTE} = 1", kConnect, dir + "/a.pdf", "listado", "no tiene el campo {MV_PRUEBA.NO_EXISTE}"},
                       C{"{MV_PRUEBA.CUENTA} = '1.1.1", kConnect, dir + "/b.pdf", "listado", "posición 22"},
                       C{"{MV_PRUEBA.CUENTA} = '1.1.1' and", kConnect, dir + "/c.pdf", "listado", "LISTADO"},
                       C{"", "DSN=NOEXISTE; UID=JUAN; PWD=secreto", dir + "/d.pdf", "listado", "origen de datos NOEXISTE"},
                       C{"", kConnect, "/no/such/folder/e.pdf", "listado", "/no/such/folder/e.pdf"},
                       C{"", kConnect, dir + "/f.pdf", "RP_SIN_ARCHIVO", "No se encontró el reporte RP_SIN_ARCHIVO"}}) {
        ui::ScriptedResponder boxes;
        boxes.acceptAll();
        gDllPrint().AsignarPropiedad("PrintFileName", c.file);
        gDllPrint().AsignarPropiedad("PrintFileType", 31);
        EXPECT_FALSE(gDllPrint().Imprimir(c.report, {}, c.selection, c.connect));
        ASSERT_EQ(boxes.count(), 1) << c.fragment.toStdString();
        EXPECT_TRUE(boxes.last().text.contains(c.fragment)) << boxes.last().text.toStdString();
        EXPECT_FALSE(boxes.last().text.contains("secreto"));
        EXPECT_EQ(boxes.last().icon, ui::vbCritical);
        EXPECT_EQ(boxes.last().title, "Aviso al operador");
        EXPECT_FALSE(QFile::exists(c.file));
    }
    EXPECT_TRUE(QDir(dir).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(PrintTest, MissingReportFileListsTheSelectedTable)
{
    const QString pdf = out_->path() + "/faltante.pdf";
    gDllPrint().AsignarPropiedad("PrintFileName", pdf);
    gDllPrint().AsignarPropiedad("PrintFileType", 31);
    ASSERT_TRUE(gDllPrint().Imprimir("RP_FALTANTE", {"+{MV_PRUEBA.FECHA}"}, "{MV_PRUEBA.CUENTA} = '1.1.3'", kConnect,
                                     "empresa = 'Empresa Demo S.A.'"));
    const QString text = testsupport::PdfText(pdf);
    EXPECT_TRUE(text.contains("RP_FALTANTE - MV_PRUEBA"));
    EXPECT_TRUE(text.contains("Empresa Demo S.A."));
    EXPECT_TRUE(text.contains("Movimiento número 81"));
    EXPECT_FALSE(text.contains("Movimiento número 80 "));
    ASSERT_FALSE(log_.isEmpty());
    EXPECT_TRUE(log_.last().contains("RP_FALTANTE"));
}

TEST_F(PrintTest, AdjustmentIndexReportOfOneYear)
{
    const QString pdf = out_->path() + "/indices.pdf";
    gDllPrint().AsignarPropiedad("PrintFileName", pdf);
    gDllPrint().AsignarPropiedad("PrintFileType", 31);
    ASSERT_TRUE(gDllPrint().Imprimir("RP_HV740", {"+{MA_INDAJUSTE.Anio}", "+{MA_INDAJUSTE.MES}"}, "{MA_INDAJUSTE.Anio}= 2023",
                                     kConnect, "empresa = 'Empresa Demo S.A.'", "INDICE1 = 'IPC'", "INDICE2 = 'IPIM'",
                                     "INDICE3 = ' '", "INDICE4 = ' '"))
        << gDllPrint().ultimoMensaje().toStdString();
    gDllPrint().FinImpresion(6);
    const QString text = testsupport::PdfText(pdf);
    pdfToPng(pdf, "RP_HV740");
    EXPECT_TRUE(text.contains("Empresa Demo S.A."));
    EXPECT_TRUE(text.contains("IPC"));
    EXPECT_TRUE(text.contains("IPIM"));
    EXPECT_FALSE(text.contains("2024"));
    // Months in order, January first.
    const QStringList lines = text.split('\n');
    QStringList months;
    for (const QString& l : lines) {
        const auto m = QRegularExpression("^\\s*2023\\s+(\\d+)\\s").match(l);
        if (m.hasMatch())
            months << m.captured(1);
    }
    EXPECT_EQ(months, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"})) << text.toStdString();
    EXPECT_TRUE(text.contains("101,0000")) << text.toStdString();

    // The year 0 prints the report with no rows.
    ASSERT_TRUE(gDllPrint().Imprimir("RP_HV740", {"+{MA_INDAJUSTE.Anio}", "+{MA_INDAJUSTE.MES}"}, "{MA_INDAJUSTE.Anio}= 0",
                                     kConnect, "empresa = 'Empresa Demo S.A.'"));
    EXPECT_FALSE(testsupport::PdfText(pdf).contains("2023"));
}

TEST_F(PrintTest, AssignedFormulasLastUntilTheEndOfTheJob)
{
    const QString pdf = out_->path() + "/f.pdf";
    gDllPrint().AsignarFormulas({"pie = 'pie asignado'", ""}, 0);
    gDllPrint().AsignarPropiedad("PrintFileName", pdf);
    gDllPrint().AsignarPropiedad("PrintFileType", "31");
    ASSERT_TRUE(gDllPrint().Imprimir("listado", {}, "{MV_PRUEBA.CUENTA} = '1.1.1'", kConnect, "empresa = 'E'"));
    EXPECT_TRUE(testsupport::PdfText(pdf).contains("pie asignado"));
    ASSERT_TRUE(gDllPrint().Imprimir("listado", {}, "{MV_PRUEBA.CUENTA} = '1.1.1'", kConnect, "empresa = 'E'"));
    EXPECT_TRUE(testsupport::PdfText(pdf).contains("pie asignado"));
    gDllPrint().FinImpresion(30);
    ASSERT_TRUE(gDllPrint().Imprimir("listado", {}, "{MV_PRUEBA.CUENTA} = '1.1.1'", kConnect, "empresa = 'E'"));
    EXPECT_FALSE(testsupport::PdfText(pdf).contains("pie asignado"));
}

TEST_F(PrintTest, PrinterDestinationWithCopiesAndRange)
{
    const QString pdf = out_->path() + "/impreso.pdf";
    gDllPrint().setDestino(gDllPrint().DestinoImpresora());
    gDllPrint().setPrinterOutputFile(pdf);
    gDllPrint().setPageRange(2, 2);
    ASSERT_TRUE(gDllPrint().Imprimir("listado", {}, "", kConnect, "empresa = 'E'")) << gDllPrint().ultimoMensaje().toStdString();
    const QString text = testsupport::PdfText(pdf);
    EXPECT_TRUE(text.contains("Página 2 de"));
    EXPECT_FALSE(text.contains("Página 1 de"));

    // The library's printer dialog proposes the job's settings and the system's printers; the
    // operator's page range is that print's.
    gDllPrint().PedirImpresora = true;
    maker::DialogosDePrueba dialogs;
    dialogs.imprimir("", 2, 1, 1).cancelarImpresora();
    ui::ScriptedResponder boxes;
    boxes.acceptAll();
    QFile::remove(pdf);
    ASSERT_TRUE(gDllPrint().Imprimir("listado", {}, "", kConnect, "empresa = 'E'")) << gDllPrint().ultimoMensaje().toStdString();
    ASSERT_EQ(dialogs.pedidosImpresora().size(), 1u);
    const maker::PedidoImpresora& asked = dialogs.pedidosImpresora()[0];
    EXPECT_EQ(asked.desdePagina, 2);
    EXPECT_EQ(asked.hastaPagina, 2);
    EXPECT_EQ(asked.copias, 1);
    EXPECT_EQ(asked.impresoras, QPrinterInfo::availablePrinterNames());
    const QString chosen = testsupport::PdfText(pdf);
    EXPECT_TRUE(chosen.contains("Página 1 de"));
    EXPECT_FALSE(chosen.contains("Página 2 de"));
    // Cancelled: nothing printed, no box.
    QFile::remove(pdf);
    EXPECT_FALSE(gDllPrint().Imprimir("listado", {}, "", kConnect));
    EXPECT_EQ(gDllPrint().ultimoError(), 20000);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(dialogs.pendientes(), 0);
    gDllPrint().setPrinterOutputFile({});
    gDllPrint().PedirImpresora = false;
}

TEST_F(PrintTest, PreviewWindowPagesThroughAndZooms)
{
    gDllPrint().setDestino(gDllPrint().DestinoVentana());
    ASSERT_TRUE(gDllPrint().Imprimir("listado", {}, "", kConnect, "empresa = 'Empresa Demo S.A.'"));
    PreviewWindow* w = lastPreview();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_GE(w->pageCount(), 2);
    EXPECT_EQ(w->currentPage(), 1);
    w->showPage(2);
    EXPECT_EQ(w->currentPage(), 2);
    w->showPage(99);
    EXPECT_EQ(w->currentPage(), w->pageCount());
    w->setZoom(2.0);
    const QImage big = w->renderPage(1, 2.0), small = w->renderPage(1, 1.0);
    EXPECT_NEAR(double(big.width()) / small.width(), 2.0, 0.01);
    w->showPage(1);
    w->setZoom(1.0);
    w->grab().save(testsupport::ScreenshotsFolder() + "/preview.png");
    const QString pdf = out_->path() + "/desde-vista.pdf";
    w->saveAsPdf(pdf);
    EXPECT_TRUE(testsupport::PdfText(pdf).contains("Empresa Demo S.A."));
    // Its print and save buttons ask through the library's common dialog.
    const QString printed = out_->path() + "/vista-impresa.pdf", saved = out_->path() + "/vista-guardada";
    gDllPrint().setPrinterOutputFile(printed);
    {
        maker::DialogosDePrueba dialogs;
        dialogs.imprimir("", 1, 2, 2).cancelarImpresora().elegir(saved).cancelarArchivo();
        w->printReport();
        w->printReport();
        w->saveAsPdfAsked();
        w->saveAsPdfAsked();
        EXPECT_EQ(dialogs.pendientes(), 0);
        ASSERT_EQ(dialogs.pedidosArchivo().size(), 2u);
        EXPECT_TRUE(dialogs.pedidosArchivo()[0].guardar);
        // The report's title and day, not its file's code, in the folder the user saves into.
        const QString day = QDate::currentDate().toString("dd-MM-yyyy");
        const QString first = dialogs.pedidosArchivo()[0].carpetaInicial;
        EXPECT_EQ(dialogs.pedidosArchivo()[0].nombreArchivo, QDir(first).filePath("Listado de prueba " + day + ".pdf"));
        // The folder saved into last is the one proposed next.
        EXPECT_EQ(dialogs.pedidosArchivo()[1].carpetaInicial, QFileInfo(saved).absolutePath());
        EXPECT_EQ(pdfFolder(), QFileInfo(saved).absolutePath());
    }
    gDllPrint().setPrinterOutputFile({});
    const QString page2 = testsupport::PdfText(printed);
    EXPECT_TRUE(page2.contains("Página 2 de"));
    EXPECT_FALSE(page2.contains("Página 1 de"));
    EXPECT_TRUE(testsupport::PdfText(saved + ".pdf").contains("Empresa Demo S.A."));
    w->close();
    QApplication::processEvents();
}

// The name proposed for a report's PDF comes from its title, which is the report file's text:
// it never names another folder, a hidden file or an option, whatever the title holds.
TEST(PdfName, TheTitleMadeASafeFileName)
{
    struct Case {
        const char* title;
        const char* name;
    };
    const Case cases[] = {
        {"Balance de Sumas y Saldos", "Balance de Sumas y Saldos"},
        {"Anexo \"A\" de Bienes de Uso", "Anexo A de Bienes de Uso"},
        {"Ventas 01/2025", "Ventas 01-2025"},
        {"../../etc/passwd", "etc-passwd"},
        {"..\\..\\config", "config"},
        {"  Cash-Flow:\tSaldos\n por Período  ", "Cash-Flow- Saldos por Período"},
        {"-rf *", "rf"},
        {"Fin.", "Fin"},
        {"???", "reporte"},
        {"", "reporte"},
    };
    for (const Case& c : cases) {
        const QString name = safeFileName(QString::fromUtf8(c.title));
        SCOPED_TRACE(c.title);
        EXPECT_FALSE(name.contains('/'));
        EXPECT_FALSE(name.contains('\\'));
        EXPECT_FALSE(name.startsWith('.'));
        EXPECT_FALSE(name.startsWith('-'));
        EXPECT_EQ(name, QString::fromUtf8(c.name));
    }
    EXPECT_LE(safeFileName(QString(400, QChar(0x00F1))).toUtf8().size(), 180);
    DocumentInfo info;
    info.code = "rp_hv762";
    info.title = "Reporte de Bienes de Uso";
    info.printed = QDateTime(QDate(2025, 12, 31), QTime(10, 0));
    EXPECT_EQ(suggestedPdfName(info), "Reporte de Bienes de Uso 31-12-2025.pdf");
    info.title.clear();
    EXPECT_EQ(suggestedPdfName(info), "rp_hv762 31-12-2025.pdf");
}

// The names stand for the dispatch numbers the dialogs were written against: a name that moved
// would drive another setting of the control.
TEST(CrystalReportIds, AreTheControlsDispatchNumbers)
{
    const std::pair<CrystalReport::Id, int> ids[] = {
        {CrystalReport::ReportFileName, 3},     {CrystalReport::PreviewSetting5, 5},
        {CrystalReport::OutputSetting12, 12},   {CrystalReport::SelectionFormula, 13},
        {CrystalReport::FormulaSetting14, 14},  {CrystalReport::CopiesToPrinter, 16},
        {CrystalReport::Action, 17},            {CrystalReport::Connect, 20},
        {CrystalReport::Destination, 24},       {CrystalReport::OutputSetting25, 25},
        {CrystalReport::Formulas, 29},          {CrystalReport::SortFields, 30},
        {CrystalReport::OutputSetting35, 35},   {CrystalReport::OutputSetting36, 36},
        {CrystalReport::OutputSetting37, 37},   {CrystalReport::OutputSetting38, 38},
        {CrystalReport::OutputSetting47, 47},   {CrystalReport::OutputSetting48, 48},
        {CrystalReport::OutputSetting49, 49},   {CrystalReport::PrinterStartPage, 50},
        {CrystalReport::PrinterStopPage, 51},   {CrystalReport::OutputSetting52, 52},
        {CrystalReport::OutputSetting53, 53},   {CrystalReport::PreviewSetting67, 67},
        {CrystalReport::ParameterFields, 81},   {CrystalReport::LogOnServer, 94},
        {CrystalReport::LogOnUser, 95},         {CrystalReport::LogOnPassword, 96},
        {CrystalReport::SubreportToChange, 108}, {CrystalReport::Reset112, 112},
        {CrystalReport::PrintSetting115, 115},  {CrystalReport::PrintSetting124, 124},
        {CrystalReport::PrintSetting126, 126},
    };
    for (const auto& [id, numero] : ids)
        EXPECT_EQ(int(id), numero);
}

TEST_F(PrintTest, ReportControlDrivenByNumber)
{
    CrystalReport c;
    const QString pdf = out_->path() + "/control.pdf";
    gDllPrint().AsignarPropiedad("PrintFileName", pdf);
    gDllPrint().AsignarPropiedad("PrintFileType", 31);
    c.setProperty(CrystalReport::Connect, kConnect);
    c.setProperty(CrystalReport::ReportFileName, folder_->path() + "/listado.rpt");
    c.setProperty(CrystalReport::SelectionFormula, "{MV_PRUEBA.CUENTA} = '1.1.2'");
    c.setIndexed(CrystalReport::Formulas, 0, "empresa = 'Control S.A.'");
    c.setIndexed(CrystalReport::Formulas, 3, "1");
    c.setIndexed(CrystalReport::SortFields, 0, "-{MV_PRUEBA.FECHA}");
    c.setProperty(CrystalReport::SubreportToChange, "sub1");
    c.setProperty(CrystalReport::Connect, "DSN=OTRA");
    c.setProperty(CrystalReport::SubreportToChange, "");
    EXPECT_EQ(c.connectOf(), kConnect);
    EXPECT_EQ(c.connectOf("sub1"), "DSN=OTRA");
    c.setProperty(CrystalReport::Destination, 2);  // the file destination writes the runner's file
    const QString text = testsupport::PdfText(pdf);
    EXPECT_TRUE(text.contains("Control S.A."));
    EXPECT_LT(text.indexOf("Movimiento número 80"), text.indexOf("Movimiento número 41"));
    // A fault reaches the caller as a run-time error.
    c.setProperty(CrystalReport::SelectionFormula, "{MV_PRUEBA.CUENTA = ");
    c.setProperty(CrystalReport::Destination, 0);
    try {
        c.setProperty(CrystalReport::Action, 1);
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 20515);
    }
}

} // namespace

namespace {

TEST_F(PrintTest, QuerySourceTakesTypedParametersAndARebuiltCondition)
{
    QFile f(folder_->path() + "/RP_SALDOS.rpt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("source query SALDOS\n"
            "param @DESDE date\n"
            "param @WHERE condition columns CUENTA,DETALLE\n"
            "sql\n"
            "  SELECT CUENTA, ISNULL(DETALLE, '') AS DETALLE, IMPORTE FROM dbo.MV_PRUEBA with(nolock)\n"
            "  WHERE FECHA >= @DESDE @WHERE\n"
            "end\n"
            "column {SALDOS.CUENTA}\n"
            "column {SALDOS.IMPORTE} format \"#,##0.00\" total\n");
    f.close();
    FixedMeasurer m;
    PrintRequest req;
    req.report = "rp_saldos";
    req.connect = kConnect;
    req.parameters = {"@DESDE;10/01/2024;TRUE", "@WHERE; AND ( CUENTA>='1.1.2'  AND CUENTA<='1.1.2' ) ;TRUE"};
    RunResult r = runReport(req, folder_->path(), &m);
    EXPECT_EQ(r.info.rowCount, 40);
    req.parameters = {"@DESDE;10/01/2024;TRUE", "@WHERE;;TRUE"};
    EXPECT_EQ(runReport(req, folder_->path(), &m).info.rowCount, 111);
    // A code typed as "x' OR '1'='1" stays a value; a text that is not a condition is refused.
    req.parameters = {"@DESDE;01/01/2024;TRUE", "@WHERE; AND CUENTA = 'x'' OR ''1''=''1' ;TRUE"};
    EXPECT_EQ(runReport(req, folder_->path(), &m).info.rowCount, 0);
    for (const QString& bad : {QString(" AND CUENTA = '1' ; DELETE FROM MV_PRUEBA"), QString(" AND IMPORTE > 0"),
                               QString(" AND (SELECT 1) = 1")}) {
        req.parameters = {"@DESDE;01/01/2024;TRUE", "@WHERE;" + bad + ";TRUE"};
        try {
            runReport(req, folder_->path(), &m);
            ADD_FAILURE() << bad.toStdString();
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.Number, 20515);
            EXPECT_TRUE(e.Description.contains("@WHERE")) << e.Description.toStdString();
        }
    }
    req.parameters = {"@DESDE;32/01/2024;TRUE"};
    EXPECT_THROW(runReport(req, folder_->path(), &m), vb::VbError);
}

} // namespace

namespace {

TEST_F(PrintTest, EmailDestinationHandsOverAPdf)
{
    QString file, subject;
    gDllPrint().setEmailHandler([&](const QString& f, const QString& s) {
        file = f;
        subject = s;
    });
    gDllPrint().setDestino(gDllPrint().DestinoEmail());
    gDllPrint().AsignarPropiedad("PrintFileName", QString());
    gDllPrint().AsignarPropiedad("PrintFileType", 0);
    ASSERT_TRUE(gDllPrint().Imprimir("listado", {}, "{MV_PRUEBA.CUENTA} = '1.1.1'", kConnect, "empresa = 'E'"));
    gDllPrint().setEmailHandler({});
    EXPECT_EQ(subject, "Listado de prueba");
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(testsupport::PdfText(file).contains("Movimiento número 40"));
    QFile::remove(file);
}

} // namespace

namespace {

TEST(PrinterList, TheRunnerGivesTheSystemsPrintersToTheCommonDialog)
{
    gDllPrint();
    maker::ProveedorImpresoras installed = maker::EstablecerProveedorImpresoras({});
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed().nombres, QPrinterInfo::availablePrinterNames());
    EXPECT_EQ(installed().predeterminada, QPrinterInfo::defaultPrinterName());
    // A list the program installed stays.
    maker::EstablecerProveedorImpresoras([] { return maker::ListaImpresoras{{"Oficina", "Depósito"}, "Depósito"}; });
    installPrinterList();
    EXPECT_EQ(maker::ImpresorasDisponibles().nombres, (QStringList{"Oficina", "Depósito"}));
    maker::EstablecerProveedorImpresoras(installed);
}

} // namespace
