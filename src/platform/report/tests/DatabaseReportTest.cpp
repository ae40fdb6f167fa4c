// Reports read through the ADO layer: the demo company's database (schema plus demo rows), the same
// report through a unixODBC data source, texts compared as the suite's server compares them, dates
// at the local midnights Argentina skipped, and failures that never show the password.
#include "platform/ado/Connection.h"
#include "platform/ado/EmbeddedDatabase.h"
#include "platform/ado/Recordset.h"
#include "platform/report/DLL_Print.h"
#include "platform/report/tests/RunnerFixture.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/SelectionFormula.h"
#include "platform/report/ValueFormat.h"
#include "platform/report/Sinks.h"
#include "platform/sys/Folders.h"
#include "platform/ui/ScriptedResponder.h"
#include "platform/vb/VbError.h"
#include "support/TimeZone.h"
#include "support/db/OdbcSources.h"
#include "support/db/TestDatabase.h"
#include "support/files/Pdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ctime>

using namespace report;

namespace {

const QString kDemo = QStringLiteral("DEMOREP");
const QString kPassword = QStringLiteral("clave-secreta");

QString demoFile() { return sys::programFolder() + QStringLiteral("/data/") + kDemo + QStringLiteral(".sqlite"); }

// Set before any test, since the driver manager may keep what it read. DEMOODBC is the demo
// database through the SQLite ODBC driver; ROTO names a driver that is not there.
class OdbcFiles : public ::testing::Environment {
public:
    void SetUp() override
    {
        testdb::useOdbcSources(QStringLiteral("[DEMOODBC]\nDriver=SQLite3\nDatabase=%1\nTimeout=2000\n\n"
                                              "[ROTO]\nDriver=/no/hay/tal/driver.so\n")
                                   .arg(demoFile()));
    }
};
const auto* const kOdbcFiles = ::testing::AddGlobalTestEnvironment(new OdbcFiles);

QString connectTo(const QString& dsn) { return QStringLiteral("DSN=%1; UID=contador; PWD=%2").arg(dsn, kPassword); }

class DatabaseReport : public reporttest::RunnerTest {
protected:
    static void SetUpTestSuite()
    {
        QFile demo(QStringLiteral(REPORTES_SOURCE_DIR "/db/demo.sql"));
        ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
        testdb::makeTestDatabase(QString::fromUtf8(demo.readAll()), kDemo);
        folder_ = new QTemporaryDir;
        QFile::copy(REPORTES_SOURCE_DIR "/resources/reports/RP_HV740.rpt", folder_->path() + "/RP_HV740.rpt");
        writeReport("CUENTAS.rpt", "source table MA_CUENTAS\n"
                                   "order +{MA_CUENTAS.CODIGO}\n"
                                   "column {MA_CUENTAS.CODIGO} title \"Código\" width 30\n"
                                   "column {MA_CUENTAS.DESCRIPCION} title \"Descripción\" width 90\n");
        writeReport("CTAS_PLATA.rpt", "source query CTAS\n"
                                      "param @LARGO integer default \"10\"\n"
                                      "sql\n"
                                      "  SELECT CODIGO, ISNULL(DESCRIPCION, '') AS DESCRIPCION FROM dbo.MA_CUENTAS with(nolock)\n"
                                      "  WHERE LEN(CODIGO) = @LARGO AND CHARINDEX('PLATA', DESCRIPCION) > 0\n"
                                      "end\n"
                                      "order +{CTAS.CODIGO}\n"
                                      "column {CTAS.CODIGO} width 30\n"
                                      "column {CTAS.DESCRIPCION} width 90\n");
    }
    static void TearDownTestSuite()
    {
        delete folder_;
        folder_ = nullptr;
    }

    static void writeReport(const QString& name, const QByteArray& text)
    {
        QFile f(folder_->path() + '/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // Prints to a PDF and gives its text; empty when the print failed.
    QString printPdf(const QString& report, const QStringList& sort, const QString& selection, const QString& connect,
                     const QVariantList& formulas = {})
    {
        const QString pdf = out_->path() + QStringLiteral("/%1.pdf").arg(++printed_);
        gDllPrint().AsignarPropiedad("PrintFileName", pdf);
        gDllPrint().AsignarPropiedad("PrintFileType", 31);
        if (!gDllPrint().Imprimir(report, sort, selection, connect, formulas)) {
            ADD_FAILURE() << gDllPrint().ultimoMensaje().toStdString();
            return {};
        }
        return testsupport::PdfText(pdf);
    }

    QString adjustmentIndexes(const QString& connect)
    {
        return printPdf("RP_HV740", {"+{MA_INDAJUSTE.Anio}", "+{MA_INDAJUSTE.MES}"}, "{MA_INDAJUSTE.Anio}= 2024", connect,
                        {"empresa = 'Distribuidora del Plata S.A.'", "INDICE1 = 'FACPCE'", "INDICE2 = ' '", "INDICE3 = ' '",
                         "INDICE4 = ' '"});
    }

    int printed_ = 0;
};

// The lines of a listing without the one that carries the time of the print.
QStringList withoutPrintTime(const QString& text)
{
    QStringList out;
    for (const QString& l : text.split('\n'))
        if (!l.contains("Emitido el"))
            out << l;
    return out;
}

TEST_F(DatabaseReport, AdjustmentIndexesOf2024OnTheDemoCompany)
{
    const QString text = adjustmentIndexes(connectTo(kDemo));
    EXPECT_TRUE(text.contains("Distribuidora del Plata S.A.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Índices de Ajuste por Inflación"));
    EXPECT_TRUE(text.contains("FACPCE"));
    EXPECT_TRUE(text.contains("Página 1 de 1"));
    QStringList months, first, last;
    for (const QString& l : text.split('\n')) {
        const auto m = QRegularExpression("^\\s*(\\d{4})\\s+(\\d+)\\s+([\\d.,]+)\\s*$").match(l);
        if (!m.hasMatch())
            continue;
        EXPECT_EQ(m.captured(1), "2024") << l.toStdString();
        months << m.captured(2);
        if (m.captured(2) == "1")
            first << m.captured(3);
        if (m.captured(2) == "12")
            last << m.captured(3);
    }
    EXPECT_EQ(months, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"})) << text.toStdString();
    EXPECT_EQ(first, QStringList{"4.261,5324"});
    EXPECT_EQ(last, QStringList{"7.694,0075"});
}

TEST_F(DatabaseReport, TheSameReportThroughAnOdbcDataSource)
{
    if (testdb::sqliteOdbcDriver().isEmpty())
        GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
    const QString embedded = adjustmentIndexes(connectTo(kDemo));
    const QString odbc = adjustmentIndexes(connectTo("DEMOODBC"));
    ASSERT_TRUE(odbc.contains("7.694,0075")) << odbc.toStdString();
    EXPECT_EQ(withoutPrintTime(odbc), withoutPrintTime(embedded));
}

TEST_F(DatabaseReport, TextsCompareAsTheServerDoes)
{
    // Letter case ignored also for accented letters and Ñ, accents counted, trailing blanks ignored.
    struct Case {
        QString selection;
        int rows;
    };
    const QString supplier = "{MA_CUENTAS.CODIGO} = '2110101008' and ";
    for (const Case& c : {Case{"{MA_CUENTAS.DESCRIPCION} = 'COMPAÑÍA ELÉCTRICA DEL PLATA S.A.'", 1},
                          Case{"{MA_CUENTAS.DESCRIPCION} = 'compañía eléctrica del plata s.a.   '", 1},
                          Case{"{MA_CUENTAS.DESCRIPCION} = 'COMPANIA ELECTRICA DEL PLATA S.A.'", 0},
                          Case{"{MA_CUENTAS.DESCRIPCION} like 'COMPAÑÍA*'", 1},
                          Case{"{MA_CUENTAS.DESCRIPCION} like 'compania*'", 0},
                          Case{supplier + "{MA_CUENTAS.DESCRIPCION} > 'COMPANIA'", 1},
                          Case{supplier + "{MA_CUENTAS.DESCRIPCION} < 'COMPAOIA'", 1},
                          Case{"{MA_CUENTAS.DESCRIPCION} in ['compañía eléctrica del plata s.a.', 'x']", 1}}) {
        FixedMeasurer m;
        PrintRequest req;
        req.report = "CUENTAS";
        req.connect = connectTo(kDemo);
        req.selection = c.selection;
        EXPECT_EQ(runReport(req, folder_->path(), &m).info.rowCount, c.rows) << c.selection.toStdString();
    }
    const QString text = printPdf("CUENTAS", {}, "{MA_CUENTAS.DESCRIPCION} = 'COMPAÑÍA ELÉCTRICA DEL PLATA S.A.'", connectTo(kDemo));
    EXPECT_TRUE(text.contains(QRegularExpression("2110101008\\s+Compañía Eléctrica del Plata S.A."))) << text.toStdString();
}

TEST_F(DatabaseReport, QueriesUseTheServersFunctions)
{
    // LEN, ISNULL and CHARINDEX (which ignores letter case, as the server's) in the report's own
    // statement, and a selection over its columns.
    const QString text = printPdf("CTAS_PLATA", {}, "{CTAS.DESCRIPCION} like '*ELÉCTRICA*'", connectTo(kDemo));
    EXPECT_TRUE(text.contains("Compañía Eléctrica del Plata S.A.")) << text.toStdString();
    FixedMeasurer m;
    PrintRequest req;
    req.report = "CTAS_PLATA";
    req.connect = connectTo(kDemo);
    req.parameters = {"@LARGO;10;TRUE"};
    const int tenDigits = runReport(req, folder_->path(), &m).info.rowCount;
    EXPECT_GE(tenDigits, 1);
    req.parameters = {"@LARGO;9;TRUE"};
    EXPECT_EQ(runReport(req, folder_->path(), &m).info.rowCount, 0);
    // A source over a connection the caller keeps open.
    ado::Connection cn = testdb::TestDatabase{kDemo, demoFile(), ado::embeddedConnectionString(kDemo)}.open();
    auto shared = adoDataSource(cn);
    req.parameters = {"@LARGO;10;TRUE"};
    EXPECT_EQ(runReport(req, folder_->path(), &m, shared.get()).info.rowCount, tenDigits);
    shared.reset();
    EXPECT_EQ(cn.State(), ado::adStateOpen);
}

TEST_F(DatabaseReport, AParameterNamedInACommentIsText)
{
    // The comment's apostrophe opens no literal, and the @LARGO it names takes no value.
    writeReport("CTAS_NOTAS.rpt", "source query CTAS\n"
                                  "param @LARGO integer default \"10\"\n"
                                  "sql\n"
                                  "  SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS -- the code's length, @LARGO\n"
                                  "  WHERE LEN(CODIGO) = @LARGO AND CHARINDEX('PLATA', DESCRIPCION) > 0\n"
                                  "end\n"
                                  "column {CTAS.CODIGO} width 30\n");
    FixedMeasurer m;
    PrintRequest req;
    req.report = "CTAS_NOTAS";
    req.connect = connectTo(kDemo);
    req.parameters = {"@LARGO;10;TRUE"};
    const int rows = runReport(req, folder_->path(), &m).info.rowCount;
    EXPECT_GE(rows, 1);
    req.report = "CTAS_PLATA";
    EXPECT_EQ(runReport(req, folder_->path(), &m).info.rowCount, rows);
}

// The row of totals a statement brings itself is known by its field's value and prints as the
// report's totals do; no other row does.
TEST_F(DatabaseReport, TheStatementsOwnTotalRowPrintsAsATotal)
{
    writeReport("RP_CONTOTAL.rpt", "source query R\n"
                                   "sql\n"
                                   "  SELECT CODIGO AS codigo, DESCRIPCION AS cuenta, 0 AS orden, 1 AS cantidad FROM MA_CUENTAS\n"
                                   "   WHERE LEN(CODIGO) = 1\n"
                                   "  UNION ALL\n"
                                   "  SELECT NULL, 'TOTALES', 1, COUNT(*) FROM MA_CUENTAS WHERE LEN(CODIGO) = 1\n"
                                   "end\n"
                                   "order +{R.orden} +{R.codigo}\n"
                                   "totalrow {R.orden} \"1\"\n"
                                   "column {R.codigo} width 30\n"
                                   "column {R.cuenta} width 90\n"
                                   "column {R.cantidad} width 20 format \"#,##0.##\"\n");
    FixedMeasurer m;
    PrintRequest req;
    req.report = "RP_CONTOTAL";
    req.connect = connectTo(kDemo);
    RunResult r = runReport(req, folder_->path(), &m);
    ASSERT_GE(r.info.rowCount, 2);
    SavedReportReader reader(r.pages->path());
    const Page page = reader.page(reader.pageCount() - 1);
    QStringList bold, plain;
    for (const PageText& t : page.texts)
        if (t.band == Band::Detail && t.column == 1)
            (t.font == 1 ? bold : plain) << t.text;
    EXPECT_EQ(bold, QStringList{"TOTALES"});
    EXPECT_FALSE(plain.isEmpty());
    EXPECT_FALSE(plain.contains("TOTALES"));
    // Whole quantities without decimals.
    for (const PageText& t : page.texts) {
        if (t.band == Band::Detail && t.column == 2) {
            EXPECT_FALSE(t.text.contains(',')) << t.text.toStdString();
        }
    }
}

TEST_F(DatabaseReport, DatesAtTheMidnightsTheClockSkipped)
{
    // Argentina moved its clocks from 00:00 to 01:00 on 30/12/2007 and on 19/10/2008.
    testsupport::TimeZoneScope zone("America/Argentina/Buenos_Aires");
    testdb::makeBareDatabase("CREATE TABLE MV_FECHAS (FECHA DATETIME, DETALLE VARCHAR(30) COLLATE NOCASE);"
                             "INSERT INTO MV_FECHAS VALUES ('2007-12-29', 'antes'), ('2007-12-30', 'cambio 2007'),"
                             " ('2007-12-30 01:30:00', 'cambio 2007 tarde'), ('2008-10-19', 'cambio 2008'), ('2008-10-20', 'despues');",
                             "FECHAS");
    writeReport("RP_FECHAS.rpt", "source table MV_FECHAS\n"
                                 "order +{MV_FECHAS.FECHA}\n"
                                 "column {MV_FECHAS.FECHA} title \"Fecha\" width 40 format \"dd/mm/yyyy hh:nn\"\n"
                                 "column {MV_FECHAS.DETALLE} title \"Detalle\" width 60\n");
    writeReport("RP_DESDE.rpt", "source query DESDE\n"
                                "param @DESDE date\n"
                                "sql\n"
                                "  SELECT FECHA, DETALLE FROM MV_FECHAS WHERE FECHA >= @DESDE\n"
                                "end\n"
                                "column {DESDE.DETALLE}\n");
    const QString all = printPdf("RP_FECHAS", {}, {}, connectTo("FECHAS"));
    EXPECT_TRUE(all.contains(QRegularExpression("30/12/2007 00:00\\s+cambio 2007\\n"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QRegularExpression("30/12/2007 01:30\\s+cambio 2007 tarde")));
    EXPECT_TRUE(all.contains(QRegularExpression("19/10/2008 00:00\\s+cambio 2008")));

    struct Case {
        QString selection;
        int rows;
    };
    for (const Case& c : {Case{"{MV_FECHAS.FECHA} = Date(2007,12,30)", 1}, Case{"{MV_FECHAS.FECHA} = DateTime(2007,12,30,0,0,0)", 1},
                          Case{"{MV_FECHAS.FECHA} = CDate('19/10/2008')", 1},
                          Case{"{MV_FECHAS.FECHA} >= Date(2007,12,30) and {MV_FECHAS.FECHA} < Date(2007,12,31)", 2},
                          Case{"{MV_FECHAS.FECHA} > DateTime(2007,12,30,0,30,0)", 3}}) {
        FixedMeasurer m;
        PrintRequest req;
        req.report = "RP_FECHAS";
        req.connect = connectTo("FECHAS");
        req.selection = c.selection;
        EXPECT_EQ(runReport(req, folder_->path(), &m).info.rowCount, c.rows) << c.selection.toStdString();
    }
    FixedMeasurer m;
    PrintRequest req;
    req.report = "RP_DESDE";
    req.connect = connectTo("FECHAS");
    req.parameters = {"@DESDE;19/10/2008;TRUE"};
    EXPECT_EQ(runReport(req, folder_->path(), &m).info.rowCount, 2);

    // The saved report keeps them for a later export.
    const QString saved = out_->path() + "/fechas.RPT";
    gDllPrint().AsignarPropiedad("PrintFileName", saved);
    gDllPrint().AsignarPropiedad("PrintFileType", 7);
    ASSERT_TRUE(gDllPrint().Imprimir("RP_FECHAS", {}, "{MV_FECHAS.FECHA} = Date(2008,10,19)", connectTo("FECHAS")));
    exportSavedReport(saved, out_->path() + "/fechas.pdf", 31);
    EXPECT_TRUE(testsupport::PdfText(out_->path() + "/fechas.pdf").contains("19/10/2008 00:00"));
}

TEST(SkippedMidnights, DatesOfAnySourcePrintAndBind)
{
    testsupport::TimeZoneScope zone("America/Argentina/Buenos_Aires");
    // What a source of the program's own may hand over: dates, plain local values at that
    // midnight (invalid as QDateTime, though their date is right) and ISO texts.
    struct Case {
        QVariant value;
        QString mask, text;
    };
    for (const Case& c : {Case{QDate(2007, 12, 30), "dd/mm/yyyy", "30/12/2007"},
                          Case{QDateTime(QDate(2008, 10, 19), QTime(0, 0)), "", "19/10/2008"},
                          Case{QDateTime(QDate(2008, 10, 19), QTime(0, 30)), "dd/mm/yyyy hh:nn", "19/10/2008 00:30"},
                          Case{QString("2007-12-30"), "dd/mm/yyyy", "30/12/2007"}, Case{QString("2007-12-30"), "", "30/12/2007"},
                          Case{QString("2008-10-19 00:15:00"), "", "19/10/2008 00:15:00"}})
        EXPECT_EQ(formatValue(c.value, c.mask), c.text) << c.value.toString().toStdString();

    const FieldResolver fields = [](const QString&, const QString& c) { return std::optional<QString>(c); };
    for (const QString& formula : {QString("{T.F} = Date(2007,12,30)"), QString("{T.F} = DateTime(2007,12,30,0,0,0)"),
                                   QString("{T.F} = CDate('30/12/2007')"), QString("{T.F} = DateTime('30/12/2007 00:00:00')")}) {
        const SqlFragment f = translateSelection(formula, fields);
        ASSERT_EQ(f.values.size(), 1) << formula.toStdString();
        const QVariant v = f.values[0];
        if (v.typeId() == QMetaType::QDateTime) {
            EXPECT_TRUE(v.toDateTime().isValid()) << formula.toStdString();
        }
        EXPECT_EQ(v.toDate(), QDate(2007, 12, 30)) << formula.toStdString();
    }
}

TEST_F(DatabaseReport, FailuresNeverShowThePassword)
{
    writeReport("RP_ROTO.rpt", "source query ROTA\n"
                               "sql\n"
                               "  SELECT NO_EXISTE FROM MA_CUENTAS\n"
                               "end\n"
                               "column {ROTA.NO_EXISTE}\n");
    struct Case {
        QString report, connect, fragment;
        long number;
    };
    for (const Case& c : {Case{"RP_HV740", connectTo("NOHAY"), "origen de datos NOHAY", 20599},
                          Case{"RP_HV740", connectTo("ROTO"), "origen de datos ROTO", 20599},
                          Case{"RP_HV740", QStringLiteral("DSN=ROTO; UID=contador; PWD={%1;x}").arg(kPassword), "origen de datos ROTO", 20599},
                          Case{"RP_ROTO", connectTo(kDemo), "Error al leer los datos del reporte", 20515}}) {
        ui::ScriptedResponder boxes;
        boxes.acceptAll();
        log_.clear();
        const QString pdf = out_->path() + "/roto.pdf";
        gDllPrint().AsignarPropiedad("PrintFileName", pdf);
        gDllPrint().AsignarPropiedad("PrintFileType", 31);
        EXPECT_FALSE(gDllPrint().Imprimir(c.report, {}, {}, c.connect));
        EXPECT_EQ(gDllPrint().ultimoError(), c.number) << c.connect.toStdString();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(c.fragment)) << boxes.last().text.toStdString();
        EXPECT_FALSE(boxes.last().text.contains(kPassword)) << boxes.last().text.toStdString();
        EXPECT_FALSE(gDllPrint().ultimoMensaje().contains(kPassword));
        ASSERT_FALSE(log_.isEmpty());
        for (const QString& l : log_)
            EXPECT_FALSE(l.contains(kPassword)) << l.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

} // namespace
