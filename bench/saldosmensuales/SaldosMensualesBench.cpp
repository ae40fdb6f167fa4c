// The monthly balances fill (clsStufLibContable::GeneraAuxiliarSaldosMensuales) over a generated
// ledger of 24 months (db/generate-ledger) whose 1,000 postable accounts all take part in the
// adjustment, restated by an index series over the whole range: journal lines read per second
// and the peak resident memory of the fill. When hledger is installed the same journal is
// exported once in its format and `hledger balance -M` is timed over it, for comparison.
//
//     build/bench/saldosmensuales/saldosmensuales_bench
#include "accounting/auxtables/clsStufLibContable.h"

#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "platform/ado/EmbeddedDatabase.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/ScriptedResponder.h"

#include <QApplication>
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

long statusKb(const char* key)
{
    std::ifstream f("/proc/self/status");
    std::string line;
    const std::string k(key);
    while (std::getline(f, line))
        if (line.rfind(k, 0) == 0)
            return std::stol(line.substr(k.size()));
    return 0;
}

// Forgets the peak so far, so that the next VmHWM is the fill's own.
void reiniciarPico()
{
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
}

QString carpetaDeTrabajo()
{
    static QTemporaryDir dir;
    return dir.path();
}

// The ledger of that many lines, made once, with the program's connection open on it.
bool abrirLibro(qint64 lineas)
{
    static std::map<qint64, bool> hechos;
    const QString nombre = QStringLiteral("SALDOS%1").arg(lineas);
    data::DB_Dll& db = data::gDB();
    if (db.gCnn.State() != 0)
        db.gCnn.Close();
    if (!hechos[lineas]) {
        const QString ruta = ado::embeddedDatabasePath(nombre);
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        QProcess p;
        p.start(QStringLiteral("python3"), {QStringLiteral(REPORTES_SOURCE_DIR "/db/generate-ledger"), ruta,
                                            QStringLiteral("--lines"), QString::number(lineas), QStringLiteral("--months"),
                                            QStringLiteral("24"), QStringLiteral("--force")});
        if (!p.waitForFinished(600000) || p.exitCode() != 0) {
            std::fprintf(stderr, "%s\n", p.readAllStandardError().constData());
            return false;
        }
    }
    db.gServidor = QStringLiteral("sqlite:");
    db.gDBName = nombre;
    db.gUsuario = QStringLiteral("sa");
    db.gUserPassWord = QStringLiteral("sa");
    db.OpenServerADODB(false, 3, QString(), false, false);
    if (!db.gOpenFlag)
        return false;
    db.gEsAdmin = true;
    if (!hechos[lineas]) {
        // Every postable account takes part; an index for each month, 3 % a month.
        db.gCnn.Execute(QStringLiteral("UPDATE MA_CUENTAS SET AJUSTE = 1 WHERE Titulo = 0"));
        db.gCnn.BeginTrans();
        for (int k = 0; k < 24; ++k)
            db.gCnn.Execute(QStringLiteral("INSERT INTO MA_INDAJUSTE (ANIO, MES, INDICE1) VALUES (?, ?, ?)"),
                            {2024 + k / 12, k % 12 + 1, std::round(100.0 * std::pow(1.03, k) * 10000) / 10000});
        db.gCnn.CommitTrans();
        hechos[lineas] = true;
    }
    return true;
}

// The ledger as an hledger journal: one transaction per entry, one posting per line.
QString exportarDiario(qint64 lineas)
{
    const QString ruta = carpetaDeTrabajo() + QStringLiteral("/diario%1.journal").arg(lineas);
    if (QFileInfo::exists(ruta))
        return ruta;
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    QTextStream out(&f);
    ado::Recordset rs = data::gDB().gCnn.Execute(QStringLiteral(
        "SELECT PERIODO, MES_OPERATIVO, TIPO_REG, [NUMERO ASIENTO], FECHA, CUENTA, [DEBE-HABER], IMPORTE "
        "FROM MV_ASIENTOS ORDER BY PERIODO, MES_OPERATIVO, TIPO_REG, [NUMERO ASIENTO], ID"));
    QString clave;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString actual = rs.Fields(0).Value().toString() + '|' + rs.Fields(1).Value().toString() + '|'
                               + rs.Fields(2).Value().toString() + '|' + rs.Fields(3).Value().toString();
        if (actual != clave) {
            clave = actual;
            out << '\n' << rs.Fields(4).Value().toDateTime().date().toString(Qt::ISODate) << " asiento " << actual << '\n';
        }
        const double importe = rs.Fields(7).Value().toDouble();
        const bool debe = rs.Fields(6).Value().toString().trimmed() == QLatin1String("D");
        out << "    " << rs.Fields(5).Value().toString().trimmed() << "  "
            << QString::number(debe ? importe : -importe, 'f', 2) << '\n';
    }
    return ruta;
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
        reiniciarPico();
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

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("REPORTES_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
