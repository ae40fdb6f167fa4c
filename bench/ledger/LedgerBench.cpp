// The general ledger of a generated journal (db/generate-ledger, 24 months, 1,000 postable
// accounts): every account over both years, filled into AUX_MAYORES and printed through the
// report RP_MAYOR to a PDF. Reports the rows of the ledger per second for the fill, the layout,
// the PDF and the whole road, and the peak resident memory after each size, which must not grow
// with the ledger (lines are streamed into the table, and rows and pages out of it).
#include "accounting/auxtables/clsStufLibContable.h"
#include "LibroGenerado.h"

#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "platform/ado/EmbeddedDatabase.h"
#include "platform/ado/Recordset.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/SavedReport.h"
#include "platform/report/Sinks.h"
#include "platform/ui/ScriptedResponder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {

using banco::statusKb;

// The ledger of that many lines, made once, with the program's connection open on it.
bool abrirLibro(qint64 lineas, QString& nombre)
{
    nombre = QStringLiteral("MAYOR%1").arg(lineas);
    if (!banco::abrirLibroGenerado(nombre, lineas))
        return false;
    app::gClaveEstacion = QStringLiteral("BANCO|pruebas");
    return true;
}

void BM_LibroMayorAPdf(benchmark::State& state)
{
    const qint64 lineas = state.range(0);
    QString nombre;
    if (!abrirLibro(lineas, nombre)) {
        state.SkipWithError("the ledger could not be made");
        return;
    }
    ui::ScriptedResponder respuestas;
    respuestas.acceptAll();
    QTemporaryDir salida;
    auxtables::clsStufLibContable libro;
    double llenadoMs = 0, armadoMs = 0, pdfMs = 0;
    qint64 filas = 0;
    int paginas = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (!libro.GeneraAuxiliarMayores(QStringLiteral("01/01/2024"), QStringLiteral("31/12/2025"), QString(), QString(),
                                         false)) {
            state.SkipWithError("the fill did not finish");
            return;
        }
        llenadoMs = double(t.restart());

        report::PrintRequest pedido;
        pedido.report = QStringLiteral("RP_MAYOR");
        pedido.connect = QStringLiteral("DSN=") + nombre + QStringLiteral("; UID=sa; PWD=sa");
        pedido.sortFields = QStringList{QStringLiteral("+{RP_MAYOR.ID}")};
        pedido.selection = QStringLiteral("{RP_MAYOR.USUARIO} = 'BANCO|pruebas'");
        pedido.formulas << QStringLiteral("empresa = 'Banco de pruebas S.A.'")
                        << QStringLiteral("rangos = 'Cuentas: todas — Fechas: 01/01/2024 a 31/12/2025'");
        report::RunResult r = report::runReport(pedido, QStringLiteral(REPORTES_SOURCE_DIR "/resources/reports"));
        armadoMs = double(t.restart());
        filas = r.info.rowCount;
        paginas = r.info.pageCount;
        report::SavedReportReader lector(r.pages->path());
        report::writePdf(lector, salida.path() + QStringLiteral("/mayor.pdf"));
        pdfMs = double(t.elapsed());
    }
    if (!respuestas.boxes().empty()) {
        state.SkipWithError(respuestas.boxes().front().text.toUtf8().constData());
        return;
    }
    const double totalS = (llenadoMs + armadoMs + pdfMs) / 1000.0;
    state.counters["filas"] = double(filas);
    state.counters["paginas"] = double(paginas);
    state.counters["llenado_ms"] = llenadoMs;
    state.counters["armado_ms"] = armadoMs;
    state.counters["pdf_ms"] = pdfMs;
    state.counters["filas_por_s_llenado"] = llenadoMs > 0 ? double(filas) / (llenadoMs / 1000.0) : 0;
    state.counters["filas_por_s_armado"] = armadoMs > 0 ? double(filas) / (armadoMs / 1000.0) : 0;
    state.counters["filas_por_s_pdf"] = pdfMs > 0 ? double(filas) / (pdfMs / 1000.0) : 0;
    state.counters["filas_por_s_total"] = totalS > 0 ? double(filas) / totalS : 0;
    state.counters["rss_kb"] = double(statusKb("VmRSS:"));
    state.counters["pico_kb"] = double(statusKb("VmHWM:"));
}
BENCHMARK(BM_LibroMayorAPdf)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
