// A long listing through the whole print road: statement, layout, page store and PDF, once from
// generated rows and once from an embedded database through the ADO layer (the report connect
// string, a bound statement, rows read forward only). Reports rows per second and the resident
// memory after each size, which must not grow with the row count (rows and pages are streamed,
// never held).
#include "platform/ado/EmbeddedDatabase.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/Sinks.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

using namespace report;

namespace {

long residentKb()
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

class GeneratedCursor : public ReportCursor {
public:
    explicit GeneratedCursor(qint64 rows) : rows_(rows) {}
    bool next() override { return ++i_ <= rows_; }
    QVariant value(int c) const override
    {
        switch (c) {
        case 0: return QString("1.1.%1.%2").arg(i_ / 5000 + 1).arg(i_ % 97);
        case 1: return QString("Movimiento del libro diario número %1").arg(i_);
        case 2: return QDate(2024, 1, 1).addDays(int(i_ % 365)).toString(Qt::ISODate);
        case 3: return double(i_ % 100000) / 100.0;
        default: return QString("1.1.%1").arg(i_ / 5000 + 1);  // group
        }
    }

private:
    qint64 rows_, i_ = 0;
};

class GeneratedSource : public ReportDataSource {
public:
    explicit GeneratedSource(qint64 rows) : rows_(rows) {}
    QStringList columns(const QString&, const QVariantList&) override { return {"CUENTA", "DETALLE", "FECHA", "IMPORTE"}; }
    std::unique_ptr<ReportCursor> query(const QString&, const QVariantList&) override
    {
        return std::make_unique<GeneratedCursor>(rows_);
    }

private:
    qint64 rows_;
};

const char* kReport =
    "report BENCH\n"
    "source table MV_LIBRO\n"
    "title center bold size 12 \"{@empresa}\"\n"
    "header left \"Libro diario\" right \"Página {page} de {pages}\"\n"
    "column {MV_LIBRO.CUENTA} title \"Cuenta\" width 30\n"
    "column {MV_LIBRO.DETALLE} title \"Detalle\" width 75\n"
    "column {MV_LIBRO.FECHA} title \"Fecha\" width 25 format \"dd/mm/yyyy\"\n"
    "column {MV_LIBRO.IMPORTE} title \"Importe\" width 35 format \"#,##0.00\" total\n"
    "group {MV_LIBRO.CUENTA}\n"
    "groupfooter \"Total {value}\"\n";

void BM_ListingToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    QFile f(dir.path() + "/BENCH.rpt");
    f.open(QIODevice::WriteOnly);
    f.write(kReport);
    f.close();
    const qint64 rows = state.range(0);
    long rss = 0;
    double layoutMs = 0, pdfMs = 0;
    for (auto _ : state) {
        GeneratedSource src(rows);
        PrintRequest req;
        req.report = "BENCH";
        req.formulas << "empresa = 'Empresa Demo S.A.'";
        QElapsedTimer t;
        t.start();
        RunResult r = runReport(req, dir.path(), nullptr, &src);
        layoutMs = double(t.restart());
        SavedReportReader reader(r.pages->path());
        writePdf(reader, dir.path() + "/bench.pdf");
        pdfMs = double(t.elapsed());
        rss = residentKb();
    }
    state.counters["rows_per_s"] = benchmark::Counter(double(rows) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rss_kb"] = double(rss);
    state.counters["layout_ms"] = layoutMs;
    state.counters["pdf_ms"] = pdfMs;
}
// Real time: the PDF is drawn on worker threads, which the main thread's processor time leaves out.
BENCHMARK(BM_ListingToPdf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The PDF sink alone over the same laid-out pages: the runs drawn by libharu on worker threads
// (road 1) beside Qt's painter writing every page (road 0), the road taken before.
void BM_PdfSink(benchmark::State& state)
{
    QTemporaryDir dir;
    QFile f(dir.path() + "/BENCH.rpt");
    f.open(QIODevice::WriteOnly);
    f.write(kReport);
    f.close();
    const qint64 rows = state.range(0);
    const bool runs = state.range(1) != 0;
    GeneratedSource src(rows);
    PrintRequest req;
    req.report = "BENCH";
    req.formulas << "empresa = 'Empresa Demo S.A.'";
    RunResult r = runReport(req, dir.path(), nullptr, &src);
    SavedReportReader reader(r.pages->path());
    const long before = residentKb();
    long rss = 0;
    for (auto _ : state) {
        if (runs)
            writePdf(reader, dir.path() + "/bench.pdf");
        else
            writeQtPdf(reader, dir.path() + "/bench.pdf");
        rss = residentKb();
    }
    state.counters["rows_per_s"] = benchmark::Counter(double(rows) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["pages"] = double(r.info.pageCount);
    state.counters["rss_kb"] = double(rss);
    state.counters["rss_growth_kb"] = double(rss - before);
    state.counters["pdf_kb"] = double(QFileInfo(dir.path() + "/bench.pdf").size() / 1024);
}
BENCHMARK(BM_PdfSink)
    ->ArgNames({"rows", "runs"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// A journal of `rows` lines in "<folder>/BENCH.sqlite", ordered by account through its index.
void makeLedger(const QString& folder, qint64 rows)
{
    ado::createEmbeddedDatabase(
        folder + "/BENCH.sqlite",
        {QString("CREATE TABLE MV_LIBRO (NUMERO INTEGER PRIMARY KEY, CUENTA VARCHAR(20) COLLATE NOCASE, "
                 "DETALLE VARCHAR(60) COLLATE NOCASE, FECHA DATETIME, IMPORTE MONEY);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                 "INSERT INTO MV_LIBRO SELECT i, '1.1.' || (i / 5000 + 1), 'Movimiento del libro diario número ' || i, "
                 "date('2024-01-01', '+' || (i % 365) || ' days'), (i % 100000) / 100.0 FROM n;"
                 "CREATE INDEX IX_MV_LIBRO_CUENTA ON MV_LIBRO (CUENTA, NUMERO);")
             .arg(rows)});
}

void BM_ListingToPdfThroughAdo(benchmark::State& state)
{
    QTemporaryDir dir;
    QFile f(dir.path() + "/BENCH.rpt");
    f.open(QIODevice::WriteOnly);
    f.write(kReport);
    f.write("order +{MV_LIBRO.NUMERO}\n");
    f.close();
    const qint64 rows = state.range(0);
    makeLedger(dir.path(), rows);
    setEmbeddedDatabaseFolder(dir.path());
    long rss = 0;
    double layoutMs = 0, pdfMs = 0;
    for (auto _ : state) {
        PrintRequest req;
        req.report = "BENCH";
        req.connect = "DSN=BENCH; UID=bench; PWD=bench";
        req.selection = "{MV_LIBRO.IMPORTE} >= 0";
        req.formulas << "empresa = 'Empresa Demo S.A.'";
        QElapsedTimer t;
        t.start();
        RunResult r = runReport(req, dir.path());
        layoutMs = double(t.restart());
        if (r.info.rowCount != rows)
            state.SkipWithError("not every row was listed");
        SavedReportReader reader(r.pages->path());
        writePdf(reader, dir.path() + "/bench.pdf");
        pdfMs = double(t.elapsed());
        rss = residentKb();
    }
    setEmbeddedDatabaseFolder({});
    state.counters["rows_per_s"] = benchmark::Counter(double(rows) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rss_kb"] = double(rss);
    state.counters["layout_ms"] = layoutMs;
    state.counters["pdf_ms"] = pdfMs;
}
BENCHMARK(BM_ListingToPdfThroughAdo)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
