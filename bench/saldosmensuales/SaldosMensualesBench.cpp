// The monthly balances fill (clsStufLibContable::GeneraAuxiliarSaldosMensuales) over a generated
// ledger of 24 months (db/generate-ledger) whose 1,000 postable accounts all take part in the
// adjustment, restated by an index series over the whole range: journal lines read per second
// and the peak resident memory of the fill. When hledger is installed the same journal is
// exported once in its format and `hledger balance -M` is timed over it, for comparison.
//
//     build/bench/saldosmensuales/saldosmensuales_bench
#include "accounting/auxtables/clsStufLibContable.h"
#include "LibroGenerado.h"

#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "platform/ado/EmbeddedDatabase.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/ScriptedResponder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {

using banco::statusKb;

QString carpetaDeTrabajo()
{
    static QTemporaryDir dir;
    return dir.path();
}

// The ledger of that many lines, made once, with the program's connection open on it; every
// postable account takes part, restated by an index for each month, 3 % a month.
bool abrirLibro(qint64 lineas)
{
    bool nuevo = false;
    if (!banco::abrirLibroGenerado(QStringLiteral("SALDOS%1").arg(lineas), lineas, 24, &nuevo))
        return false;
    if (nuevo)
        banco::prepararAjuste();
    return true;
}

QString exportarDiario(qint64 lineas)
{
    return banco::exportarDiarioHledger(carpetaDeTrabajo(), QStringLiteral("diario%1").arg(lineas));
}

void BM_GeneraAuxiliarSaldosMensuales(benchmark::State& state)
{
    const qint64 lineas = state.range(0);
    if (!abrirLibro(lineas)) {
        state.SkipWithError("the ledger could not be made");
        return;
    }
    app::gClaveEstacion = QStringLiteral("BANCO|pruebas");
    ui::ScriptedResponder respuestas;
    respuestas.acceptAll();
    auxtables::clsStufLibContable libro;
    double segundos = 0;
    long picoKb = 0;
    for (auto _ : state) {
        banco::reiniciarPico();
        QElapsedTimer reloj;
        reloj.start();
        const bool hecho = libro.GeneraAuxiliarSaldosMensuales(QStringLiteral("01/2024"), QStringLiteral("12/2025"), true, true);
        segundos = double(reloj.nsecsElapsed()) / 1e9;
        picoKb = statusKb("VmHWM:");
        if (!hecho) {
            state.SkipWithError("the fill failed");
            return;
        }
    }
    if (!respuestas.boxes().empty()) {
        state.SkipWithError(respuestas.boxes().front().text.toUtf8().constData());
        return;
    }
    ado::Recordset rs = data::gDB().gCnn.Execute(QStringLiteral("SELECT COUNT(*) FROM AUX_SALDOSMENSUALES"));
    state.counters["filas"] = rs.Fields(0).Value().toDouble();
    rs.Close();
    state.counters["lineas_por_s"] = double(lineas) / segundos;
    state.counters["pico_mb"] = double(picoKb) / 1024.0;
    state.counters["llenado_s"] = segundos;

    const QString hledger = QStandardPaths::findExecutable(QStringLiteral("hledger"));
    if (hledger.isEmpty()) {
        std::fprintf(stderr, "hledger is not installed: no comparison\n");
        return;
    }
    const QString diario = exportarDiario(lineas);
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer reloj;
    reloj.start();
    p.start(hledger, {QStringLiteral("-f"), diario, QStringLiteral("balance"), QStringLiteral("-M")});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        std::fprintf(stderr, "hledger failed: %s\n", p.readAllStandardError().constData());
        return;
    }
    const double hledgerSegundos = double(reloj.nsecsElapsed()) / 1e9;
    struct rusage uso {};
    getrusage(RUSAGE_CHILDREN, &uso);
    state.counters["hledger_s"] = hledgerSegundos;
    state.counters["hledger_pico_mb"] = double(uso.ru_maxrss) / 1024.0;
    state.counters["fraccion_de_hledger"] = segundos / hledgerSegundos;
}
BENCHMARK(BM_GeneraAuxiliarSaldosMensuales)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
