// The cash-flow balance rebuild (ArmarSaldosCash) over a generated ledger of 24 months: a
// structure over the twelve months of the first year with 20 main cash accounts and 300 filed
// accounts in ten groups (half of them money out, a tenth of the accounts filed twice). Reports
// journal lines read per second, the control rows written and the resident memory, which must
// not grow with the ledger (each month is read as it comes).
#include "LibroGenerado.h"
#include "reports/cashflow_assets/CnCashRp.h"

#include "data/DB_Dll.h"
#include "platform/ado/EmbeddedDatabase.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/ScriptedResponder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// The ledger of that many lines, made once, with the program's connection open on it.
bool abrirLibro(qint64 lineas)
{
    if (!banco::abrirLibroGenerado(QStringLiteral("CASH%1").arg(lineas), lineas))
        return false;
    data::DB_Dll& db = data::gDB();

    // The structure, on the postable accounts of the generated chart.
    QStringList cuentas;
    ado::Recordset rs = db.gCnn.Execute(QStringLiteral("SELECT CODIGO FROM MA_CUENTAS WHERE Titulo = 0 ORDER BY CODIGO"));
    while (!rs.Eof()) {
        cuentas << rs.Fields(0).Value().toString();
        rs.MoveNext();
    }
    rs.Close();
    if (cuentas.size() < 320)
        return false;
    db.gCnn.Execute(QStringLiteral("DELETE FROM [MA_CASH-FLOW]; DELETE FROM MA_CASH_CTAS_PRINCIPALES; "
                                   "DELETE FROM [MA_CASH-DETALLE]; DELETE FROM MA_CASH_CONTROL"));
    QString periodos;
    QStringList columnas;
    for (int m = 1; m <= 12; ++m) {
        columnas << QStringLiteral("[Periodo %1]").arg(m);
        periodos += QStringLiteral(", '%1/2024'").arg(m, 2, 10, QLatin1Char('0'));
    }
    db.gCnn.Execute(QStringLiteral("INSERT INTO [MA_CASH-FLOW] (CODIGO, NOMBRE, %1) VALUES ('1', 'Banco de pruebas'%2)")
                        .arg(columnas.join(QStringLiteral(", ")), periodos));
    db.gCnn.BeginTrans();
    for (int i = 0; i < 20; ++i)
        db.gCnn.Execute(QStringLiteral("INSERT INTO MA_CASH_CTAS_PRINCIPALES (CODIGO_CASH, Cuenta) VALUES ('1', ?)"),
                        QVariantList{cuentas[i]});
    for (int i = 20; i < 320; ++i) {
        const int grupo = i % 10;
        const QString nombreGrupo = (grupo % 2 ? QStringLiteral("(-) Egresos %1") : QStringLiteral("Ingresos %1")).arg(grupo);
        const QString subgrupo = QStringLiteral("Subgrupo %1").arg(i % 3);
        db.gCnn.Execute(QStringLiteral("INSERT INTO [MA_CASH-DETALLE] (CODIGO_CASH, NOMBRE_GRUPO, NOMBRE_SUBGRUPO, "
                                       "CUENTA) VALUES ('1', ?, ?, ?)"),
                        QVariantList{nombreGrupo, subgrupo, cuentas[i]});
        if (i % 10 == 0)
            db.gCnn.Execute(QStringLiteral("INSERT INTO [MA_CASH-DETALLE] (CODIGO_CASH, NOMBRE_GRUPO, NOMBRE_SUBGRUPO, "
                                           "CUENTA) VALUES ('1', '(-) Egresos 9', ?, ?)"),
                            QVariantList{subgrupo, cuentas[i]});
    }
    db.gCnn.CommitTrans();
    return true;
}

void BM_ArmarSaldosCash(benchmark::State& state)
{
    const qint64 lineas = state.range(0);
    if (!abrirLibro(lineas)) {
        state.SkipWithError("the ledger could not be made");
        return;
    }
    ui::ScriptedResponder respuestas;
    respuestas.acceptAll();
    for (auto _ : state) {
        QString codigo = QStringLiteral("1");
        cashflow_assets::ArmarSaldosCash(codigo);
    }
    if (!respuestas.boxes().empty()) {
        state.SkipWithError(respuestas.boxes().front().text.toUtf8().constData());
        return;
    }
    ado::Recordset rs = data::gDB().gCnn.Execute(QStringLiteral("SELECT COUNT(*) FROM MA_CASH_CONTROL"));
    state.counters["filas_control"] = rs.Fields(0).Value().toDouble();
    rs.Close();
    // Half the ledger falls in the structure's months.
    state.counters["lineas_por_s"] =
        benchmark::Counter(double(lineas) / 2 * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rss_kb"] = double(banco::statusKb("VmRSS:"));
}
BENCHMARK(BM_ArmarSaldosCash)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
