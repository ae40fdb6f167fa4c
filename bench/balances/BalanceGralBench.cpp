// The balance sheet's work table (GeneraAuxiliarBalanceGral) over a generated ledger of 24 months
// and 1,000 postable accounts, in pesos and in dollars (every line converted at its day's rate),
// beside the floor: one plain GROUP BY of the same lines by account on the same engine, read to
// the end. Reports journal lines per second and the peak resident memory.
#include "LibroGenerado.h"
#include "accounting/auxtables/clsStufLibContable.h"

#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "platform/ado/EmbeddedDatabase.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/ScriptedResponder.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr qint64 kLineas = 1000000;

// The ledger, made once, with a dollar rate for every day it covers, and the program's
// connection open on it. With REPORTES_BENCH_DATOS naming a folder the ledger is kept there and
// used again by later runs (making it takes minutes).
bool abrirLibro()
{
    static bool hecho = false;
    const QString nombre = QStringLiteral("BALANCE%1").arg(kLineas);
    data::DB_Dll& db = data::gDB();
    const QString guardado = qEnvironmentVariable("REPORTES_BENCH_DATOS");
    const QString ruta = ado::embeddedDatabasePath(nombre, guardado);
    if (!hecho && !guardado.isEmpty() && QFileInfo::exists(ruta + QStringLiteral(".listo")))
        hecho = true;
    if (!hecho) {
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        QProcess p;
        p.start(QStringLiteral("python3"), {QStringLiteral(REPORTES_SOURCE_DIR "/db/generate-ledger"), ruta,
                                            QStringLiteral("--lines"), QString::number(kLineas), QStringLiteral("--force")});
        if (!p.waitForFinished(600000) || p.exitCode() != 0) {
            std::fprintf(stderr, "%s\n", p.readAllStandardError().constData());
            return false;
        }
    }
    if (db.gCnn.State() != 0)
        db.gCnn.Close();
    db.gServidor = QStringLiteral("sqlite:") + guardado;
    db.gDBName = nombre;
    db.gUsuario = QStringLiteral("sa");
    db.gUserPassWord = QStringLiteral("sa");
    db.OpenServerADODB(false, 3, QString(), false, false);
    if (!db.gOpenFlag)
        return false;
    db.gEsAdmin = true;
    if (!hecho) {
        db.gCnn.BeginTrans();
        db.gCnn.Execute(QStringLiteral("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('   1', 'Pesos'), "
                                       "('   2', 'Dólares')"));
        for (QDate d(2024, 1, 1); d <= QDate(2025, 12, 31); d = d.addDays(1))
            db.gCnn.Execute(QStringLiteral("INSERT INTO TA_COTIZACION (FECHA_HORA, MONEDA1, MONEDA2) VALUES (?, 1, ?)"),
                            QVariantList{QDateTime(d, QTime(10, 30)), 800.0 + d.dayOfYear() * 1.25});
        db.gCnn.CommitTrans();
        hecho = true;
        if (!guardado.isEmpty()) {
            QFile listo(ruta + QStringLiteral(".listo"));
            listo.open(QIODevice::WriteOnly);
        }
    }
    app::gClaveEstacion = QStringLiteral("BANCO|pruebas");
    return true;
}

void informar(benchmark::State& state)
{
    state.counters["lineas_por_s"] = benchmark::Counter(double(kLineas) * double(state.iterations()),
                                                        benchmark::Counter::kIsRate);
    state.counters["rss_pico_kb"] = double(banco::statusKb("VmHWM:"));
}

// The floor: the same lines added up by account, every row read.
void BM_PisoGroupBy(benchmark::State& state)
{
    if (!abrirLibro()) {
        state.SkipWithError("the ledger could not be made");
        return;
    }
    ado::Connection& cnn = data::gDB().gCnn;
    for (auto _ : state) {
        ado::Recordset rs = cnn.Execute(QStringLiteral("SELECT CUENTA, SUM(IMPORTE) FROM MV_ASIENTOS WHERE ESRESUMEN = 0 "
                                                       "AND FECHA >= ? AND FECHA < ? GROUP BY CUENTA"),
                                        QVariantList{QDate(2024, 1, 1), QDate(2026, 1, 1)});
        long filas = 0;
        for (; !rs.Eof(); rs.MoveNext())
            ++filas;
        benchmark::DoNotOptimize(filas);
    }
    informar(state);
}
BENCHMARK(BM_PisoGroupBy)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GeneraAuxiliarBalanceGral(benchmark::State& state)
{
    if (!abrirLibro()) {
        state.SkipWithError("the ledger could not be made");
        return;
    }
    const QString moneda = QString::number(state.range(0));
    ui::ScriptedResponder respuestas;
    respuestas.acceptAll();
    auxtables::clsStufLibContable aux;
    bool lleno = true;
    for (auto _ : state)
        lleno = aux.GeneraAuxiliarBalanceGral(QStringLiteral("01/01/2024"), QStringLiteral("31/12/2025"), QString(),
                                              QString(), QString(), moneda) && lleno;
    if (!lleno || !respuestas.boxes().empty()) {
        state.SkipWithError(respuestas.boxes().empty() ? "the fill failed"
                                                       : respuestas.boxes().front().text.toUtf8().constData());
        return;
    }
    state.counters["filas"] = double(aux.FilasBalanceGral().size());
    informar(state);
}
BENCHMARK(BM_GeneraAuxiliarBalanceGral)->ArgName("moneda")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
