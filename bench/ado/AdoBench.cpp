// Reading a large ledger through the ADO layer against plain QSqlQuery, and the translation cache.
//
//   ado_bench [--rows=N] [--rounds=R] [google benchmark flags]
//
// The journal (1,000,000 lines by default) is made once in a temporary program folder. At the
// end the run reads it R times (7 by default) through plain QSqlQuery and through the layer,
// alternately, and prints the ratio of the layer's time to QSqlQuery's (target: 1.5 at most).

#include "platform/ado/Connection.h"
#include "platform/ado/EmbeddedDatabase.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/TsqlTranslator.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>

namespace {

long gRows = 1000000;
int gRounds = 7;
QString gConnectionString;
QString gPath;

const char* kSelect = "SELECT ID, FECHA, CUENTA, DESCRIPCION, IMPORTE, \"DEBE-HABER\", PERIODO, \"NUMERO ASIENTO\" FROM MV_ASIENTOS";

void makeLedger()
{
    const QString script = QStringLiteral(R"sql(
CREATE TABLE MV_ASIENTOS (ID INTEGER PRIMARY KEY, FECHA DATETIME, CUENTA VARCHAR(20) COLLATE NOCASE,
  DESCRIPCION VARCHAR(60) COLLATE NOCASE, IMPORTE MONEY, "DEBE-HABER" CHAR(1) COLLATE NOCASE, PERIODO INT,
  "NUMERO ASIENTO" INT);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)
INSERT INTO MV_ASIENTOS (FECHA, CUENTA, DESCRIPCION, IMPORTE, "DEBE-HABER", PERIODO, "NUMERO ASIENTO")
SELECT date('2023-01-01', '+' || ((i / 40) % 730) || ' days'),
       printf('%d%02d%03d', 1 + i % 5, i % 17, i % 211),
       'Asiento de prueba número ' || (i / 4),
       round((i % 100000) * 1.37 + 0.01, 2),
       CASE WHEN i % 2 = 0 THEN 'D' ELSE 'H' END,
       2023 + (i / 500000),
       i / 4
FROM n;
)sql").arg(gRows);
    ado::createEmbeddedDatabase(gPath, {script});
}

QSqlDatabase plainDatabase()
{
    if (!QSqlDatabase::contains(QStringLiteral("plain"))) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        db.setDatabaseName(gPath);
        db.open();
    }
    return QSqlDatabase::database(QStringLiteral("plain"));
}

qint64 readPlain()
{
    QSqlQuery q(plainDatabase());
    q.setForwardOnly(true);
    q.exec(QString::fromLatin1(kSelect));
    qint64 rows = 0;
    while (q.next()) {
        for (int i = 0; i < 8; ++i) {
            QVariant v = q.value(i);
            benchmark::DoNotOptimize(v);
        }
        ++rows;
    }
    return rows;
}

qint64 readThroughAdo(ado::Connection& cn)
{
    ado::Recordset rs = cn.Execute(QString::fromLatin1(kSelect));
    qint64 rows = 0;
    ado::Fields& fields = rs.Fields();
    while (!rs.Eof()) {
        for (long i = 0; i < 8; ++i) {
            QVariant v = fields[i].Value();
            benchmark::DoNotOptimize(v);
        }
        rs.MoveNext();
        ++rows;
    }
    return rows;
}

void PlainQSqlQuery(benchmark::State& state)
{
    for (auto _ : state)
        if (readPlain() != gRows)
            state.SkipWithError("wrong row count");
    state.SetItemsProcessed(state.iterations() * gRows);
}

void ReadThroughAdo(benchmark::State& state, long cursorLocation)
{
    ado::Connection cn;
    cn.setCursorLocation(cursorLocation);
    cn.Open(gConnectionString);
    for (auto _ : state)
        if (readThroughAdo(cn) != gRows)
            state.SkipWithError("wrong row count");
    state.SetItemsProcessed(state.iterations() * gRows);
}

void AdoForwardOnly(benchmark::State& state) { ReadThroughAdo(state, ado::adUseServer); }
void AdoClientCursor(benchmark::State& state) { ReadThroughAdo(state, ado::adUseClient); }

// Reading by field name, as most of the program does.
void AdoForwardOnlyByName(benchmark::State& state)
{
    ado::Connection cn;
    cn.Open(gConnectionString);
    const QString names[] = {QStringLiteral("ID"), QStringLiteral("FECHA"), QStringLiteral("CUENTA"),
                             QStringLiteral("DESCRIPCION"), QStringLiteral("IMPORTE"), QStringLiteral("DEBE-HABER"),
                             QStringLiteral("PERIODO"), QStringLiteral("NUMERO ASIENTO")};
    for (auto _ : state) {
        ado::Recordset rs = cn.Execute(QString::fromLatin1(kSelect));
        while (!rs.Eof()) {
            for (const QString& name : names) {
                QVariant v = rs.Fields(name).Value();
                benchmark::DoNotOptimize(v);
            }
            rs.MoveNext();
        }
    }
    state.SetItemsProcessed(state.iterations() * gRows);
}

const char* kReportStatement =
    "SELECT TOP 1 a.CUENTA + ' - ' + a.DESCRIPCION AS TEXTO, ISNULL(a.IMPORTE, 0) AS IMPORTE, "
    "CONVERT(VARCHAR(10), a.FECHA, 103) AS FECHA FROM dbo.MV_ASIENTOS a WITH(NOLOCK) "
    "WHERE a.FECHA >= '01/01/2023' AND a.FECHA <= '31/12/2023' AND LEN(a.CUENTA) > 3 AND a.ID = %1 ORDER BY a.ID";

// Translating a statement every time, as without the cache.
void TranslateEveryTime(benchmark::State& state)
{
    const ado::TsqlTranslator translator;
    const QString sql = QString::fromLatin1(kReportStatement).arg(7);
    for (auto _ : state) {
        ado::SqlTranslation t = translator.translate(sql);
        benchmark::DoNotOptimize(t);
    }
}

// The same statement run again: its translation comes from the connection's cache.
void ExecuteRepeatedStatement(benchmark::State& state)
{
    ado::Connection cn;
    cn.Open(gConnectionString);
    const QString sql = QString::fromLatin1(kReportStatement).arg(7);
    for (auto _ : state) {
        ado::Recordset rs = cn.Execute(sql);
        benchmark::DoNotOptimize(rs.Eof());
    }
}

// A different text every time: translated each time.
void ExecuteChangingStatement(benchmark::State& state)
{
    ado::Connection cn;
    cn.Open(gConnectionString);
    long id = 0;
    for (auto _ : state) {
        ado::Recordset rs = cn.Execute(QString::fromLatin1(kReportStatement).arg(++id % gRows + 1));
        benchmark::DoNotOptimize(rs.Eof());
    }
}

// The two reads one after the other, several times: a busy machine slows both alike.
void compareInterleaved(int rounds)
{
    ado::Connection cn;
    cn.setCursorLocation(ado::adUseServer);
    cn.Open(gConnectionString);
    std::vector<double> plain, layer;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        readPlain();
        plain.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        readThroughAdo(cn);
        layer.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::vector<double> ratios;
    for (int i = 0; i < rounds; ++i)
        ratios.push_back(layer[size_t(i)] / plain[size_t(i)]);
    std::sort(ratios.begin(), ratios.end());
    const double best = *std::min_element(layer.begin(), layer.end()) / *std::min_element(plain.begin(), plain.end());
    std::printf("\nForward-only read of %ld rows, %d interleaved rounds: QSqlQuery best %.0f ms, layer best %.0f ms\n"
                "ratio of the best runs %.2f, median ratio %.2f (target 1.50 at most)\n",
                gRows, rounds, *std::min_element(plain.begin(), plain.end()), *std::min_element(layer.begin(), layer.end()),
                best, ratios[ratios.size() / 2]);
}

} // namespace

BENCHMARK(PlainQSqlQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(AdoForwardOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(AdoClientCursor)->Unit(benchmark::kMillisecond);
BENCHMARK(AdoForwardOnlyByName)->Unit(benchmark::kMillisecond);
BENCHMARK(TranslateEveryTime)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExecuteRepeatedStatement)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExecuteChangingStatement)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rows=", 7) == 0)
            gRows = std::atol(argv[i] + 7);
        else if (std::strncmp(argv[i], "--rounds=", 9) == 0)
            gRounds = std::atoi(argv[i] + 9);
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    QCoreApplication app(count, args.data());
    QTemporaryDir home;
    qputenv("REPORTES_HOME", home.path().toUtf8());
    gPath = ado::embeddedDatabasePath(QStringLiteral("Diario"));
    gConnectionString = ado::embeddedConnectionString(QStringLiteral("Diario"));
    makeLedger();

    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    compareInterleaved(gRounds);
    benchmark::Shutdown();
    return 0;
}
