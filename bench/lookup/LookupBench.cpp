// The account look-up of the report dialogs over a chart of 50,000 accounts, with the row limit
// raised so that every account is listed: how long the list window takes to be on screen with
// its rows, and how long a narrowing (F5 in a search box) takes to answer.

#include "data/DB_Dll.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/Lib_FrmCons3.h"
#include "platform/ado/EmbeddedDatabase.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kCuentas = 50000;

QString esquema()
{
    QFile f(QStringLiteral(REPORTES_SOURCE_DIR "/db/schema.sql"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool prepararBase()
{
    const QString ruta = ado::embeddedDatabasePath(QStringLiteral("BENCH"));
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    const QString cuentas = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
        " INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CodigoOpcional, Titulo, TIPOVISTA)"
        " SELECT printf('1%09d', i), 'Cuenta de prueba ' || i, 'C' || (i % 97), 0, 'CL' FROM n;"
        "INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('TOPCONSART', '%1');")
                                .arg(kCuentas);
    try {
        ado::createEmbeddedDatabase(ruta, {esquema(), cuentas});
    } catch (...) {
        return false;
    }
    data::DB_Dll& db = data::gDB();
    db.gServidor = QStringLiteral("sqlite:");
    db.gDBName = QStringLiteral("BENCH");
    db.gUsuario = QStringLiteral("sa");
    db.gUserPassWord = QStringLiteral("sa");
    db.OpenServerADODB(false, 3, QString(), false, false);
    return db.gOpenFlag;
}

// Opening: from the call of ConsultaSearch to the window shown with its rows.
void BM_AbrirConsultaCuentas(benchmark::State& state)
{
    lookup::Lib_ClsCons3 consulta;
    consulta.gUsarMascarasConsultas = true;
    consulta.gRutaMascaraConsultas = QStringLiteral(CONSULTAS_QXM);
    int filas = 0;
    for (auto _ : state) {
        QElapsedTimer reloj;
        double segundos = 0;
        const ui::ModalHook anterior = ui::setModalHook([&](ui::Form& f) {
            segundos = double(reloj.nsecsElapsed()) / 1e9;
            auto& w = static_cast<lookup::Lib_FrmCons3&>(f);
            filas = w.ListView1->ListItems().Count();
            w.cmdCancelar->Value(true);
        });
        consulta.CampoDevuelto = QStringLiteral("CODIGO");
        reloj.start();
        consulta.ConsultaSearch(QStringLiteral("MA_CUENTAS"));
        ui::setModalHook(anterior);
        state.SetIterationTime(segundos);
    }
    state.counters["filas"] = filas;
}
BENCHMARK(BM_AbrirConsultaCuentas)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Narrowing: F5 with a text in the description's box, over the window listing every account.
void BM_EstrecharCuentas(benchmark::State& state)
{
    lookup::Lib_FrmCons3 w;
    w.Sql = QStringLiteral("SELECT TOP %1 CODIGO,DESCRIPCION,CodigoOpcional,TIPOVISTA FROM MA_CUENTAS  with(nolock)  "
                           "ORDER BY CODIGO")
                .arg(kCuentas);
    w.Load();
    int filas = 0;
    int cual = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.CmdNueva_Click();
        w.CmbSearch[1]->Text(QStringLiteral("cuenta de prueba %1").arg(4000 + (cual++ % 900)));
        state.ResumeTiming();
        int f5 = ui::vbKeyF5;
        w.CmbSearch_KeyDown(1, f5, 0);
        filas = w.ListView1->ListItems().Count();
    }
    state.counters["filas"] = filas;
}
BENCHMARK(BM_EstrecharCuentas)->Unit(benchmark::kMillisecond)->Iterations(10);

// Typing in a search box: the first row whose description starts with the text, over every row.
void BM_BuscarAlEscribir(benchmark::State& state)
{
    lookup::Lib_FrmCons3 w;
    w.Sql = QStringLiteral("SELECT TOP %1 CODIGO,DESCRIPCION FROM MA_CUENTAS ORDER BY CODIGO").arg(kCuentas);
    w.Load();
    int cual = 0;
    for (auto _ : state)
        w.CmbSearch[1]->Text(QStringLiteral("Cuenta de prueba %1").arg(40000 + (cual++ % 9000)));
}
BENCHMARK(BM_BuscarAlEscribir)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("REPORTES_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    if (!prepararBase()) {
        std::fprintf(stderr, "lookup_bench: the benchmark database could not be made\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
