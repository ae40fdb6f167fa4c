// The balances at the engine's speed, beside hledger. Over generated ledgers of 100,000 and
// 1,000,000 journal lines (db/generate-ledger: 1,000 postable accounts, 24 months), three rounds,
// each taking every measure once per ledger in turn so that a change in the machine's load falls
// on all of them alike:
//
//   balance       the trial balance's statement (RP_HV743_2_BYSTORE over both years): the time
//                 inside the data source, from the statement to its last row
//   balance-pdf   the same report to a PDF: statement, layout and PDF
//   mensuales     the monthly balances fill (GeneraAuxiliarSaldosMensuales, 24 months, adjusted)
//   hledger       `hledger balance` over the same journal (when hledger is installed)
//   hledger-M     `hledger balance -M`
//   group-by      one plain GROUP BY by account of the lines the trial balance reads (no summary
//                 entries, both years), adding their amounts as they are
//
// then the best time of each, the ratios the balances are judged by and the peak resident memory.
//
//     build/bench/balances/balances_bench [--lineas 100000,1000000] [--rondas 3] [--solo balance,group-by]
//                                         [--reportes FOLDER]
//
// --solo takes only the measures named; --reportes reads the report files of another folder (an
// earlier version of them, to compare).
#include "LibroGenerado.h"

#include "accounting/auxtables/clsStufLibContable.h"
#include "app/Globals.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/RequestParts.h"
#include "platform/report/SavedReport.h"
#include "platform/report/Sinks.h"
#include "platform/ui/ScriptedResponder.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// Time spent inside the data source (the statement and the reading of its rows).
class Cronometrada : public report::ReportDataSource {
public:
    Cronometrada(std::unique_ptr<report::ReportDataSource> fuente, qint64& ns) : fuente_(std::move(fuente)), ns_(ns) {}
    QStringList columns(const QString& sql, const QVariantList& v) override
    {
        QElapsedTimer t;
        t.start();
        QStringList c = fuente_->columns(sql, v);
        ns_ += t.nsecsElapsed();
        return c;
    }
    std::unique_ptr<report::ReportCursor> query(const QString& sql, const QVariantList& v) override
    {
        QElapsedTimer t;
        t.start();
        auto c = std::make_unique<Cursor>(fuente_->query(sql, v), ns_);
        ns_ += t.nsecsElapsed();
        return c;
    }

private:
    class Cursor : public report::ReportCursor {
    public:
        Cursor(std::unique_ptr<report::ReportCursor> c, qint64& ns) : c_(std::move(c)), ns_(ns) {}
        bool next() override
        {
            QElapsedTimer t;
            t.start();
            const bool hay = c_->next();
            ns_ += t.nsecsElapsed();
            return hay;
        }
        QVariant value(int i) const override { return c_->value(i); }

    private:
        std::unique_ptr<report::ReportCursor> c_;
        qint64& ns_;
    };
    std::unique_ptr<report::ReportDataSource> fuente_;
    qint64& ns_;
};

report::PrintRequest pedidoBalance(const QString& base)
{
    report::PrintRequest p;
    p.report = QStringLiteral("RP_HV743_2_BYSTORE");
    p.connect = QStringLiteral("DSN=") + base + QStringLiteral("; UID=sa; PWD=sa");
    p.parameters << QStringLiteral("@FECHAD;01/01/2024;TRUE") << QStringLiteral("@FECHAH;31/12/2025;TRUE")
                 << QStringLiteral("@WHERE;;TRUE") << QStringLiteral("@APERTURA;0;TRUE");
    p.formulas << QStringLiteral("Empresa = 'Banco de pruebas S.A.'")
               << QStringLiteral("Ordenado = ' Fecha : 01/01/2024 - 31/12/2025 Cuenta :  -  ()'");
    return p;
}

QString kCarpetaReportes = QStringLiteral(REPORTES_SOURCE_DIR "/resources/reports");

struct Medida {
    explicit Medida(const char* n) : nombre(n) {}
    const char* nombre;
    std::map<qint64, std::vector<double>> segundos;   // by ledger size
    std::map<qint64, long> picoKb;
};

double mejor(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("REPORTES_HOME", home.path().toUtf8());
    QApplication app(argc, argv);

    std::vector<qint64> tamanios{100000, 1000000};
    int rondas = 3;
    QStringList solo;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--lineas")) {
            tamanios.clear();
            for (const QString& n : args[i + 1].split(','))
                tamanios.push_back(n.toLongLong());
        } else if (args[i] == QLatin1String("--rondas")) {
            rondas = std::max(1, args[i + 1].toInt());
        } else if (args[i] == QLatin1String("--solo")) {
            solo = args[i + 1].split(',');
        } else if (args[i] == QLatin1String("--reportes")) {
            kCarpetaReportes = args[i + 1];
        }
    }

    ui::ScriptedResponder respuestas;
    respuestas.acceptAll();
    app::gClaveEstacion = QStringLiteral("BANCO|pruebas");
    const QString hledger = QStandardPaths::findExecutable(QStringLiteral("hledger"));
    std::map<qint64, QString> diarios;
    for (qint64 n : tamanios) {
        const QString base = QStringLiteral("BALANCE%1").arg(n);
        bool nuevo = false;
        std::fprintf(stderr, "ledger of %lld lines...\n", static_cast<long long>(n));
        if (!banco::abrirLibroGenerado(base, n, 24, &nuevo)) {
            std::fprintf(stderr, "the ledger of %lld lines could not be made\n", static_cast<long long>(n));
            return 1;
        }
        if (nuevo)
            banco::prepararAjuste();
        if (!hledger.isEmpty() && (solo.isEmpty() || solo.contains(QLatin1String("hledger"))
                                   || solo.contains(QLatin1String("hledger-M"))))
            diarios[n] = banco::exportarDiarioHledger(home.path(), base);
    }
    if (hledger.isEmpty())
        std::fprintf(stderr, "hledger is not installed: no comparison\n");

    Medida balance("balance"), pdf("balance-pdf"), mensuales("mensuales"), hl("hledger"), hlm("hledger-M"),
        grupo("group-by");
    std::map<qint64, long> filasBalance;
    auxtables::clsStufLibContable libro;

    // f gives false when the work failed; it may set `propio` to the seconds of the part that
    // counts, when that is not the whole call.
    double propio = -1;
    auto medir = [&solo, &propio](Medida& m, qint64 n, const std::function<bool()>& f) {
        if (!solo.isEmpty() && !solo.contains(QLatin1String(m.nombre)))
            return;
        banco::reiniciarPico();
        propio = -1;
        QElapsedTimer t;
        t.start();
        const bool ok = f();
        const double s = propio >= 0 ? propio : double(t.nsecsElapsed()) / 1e9;
        if (!ok) {
            std::printf("  %-12s failed\n", m.nombre);
            return;
        }
        m.segundos[n].push_back(s);
        m.picoKb[n] = std::max(m.picoKb[n], banco::statusKb("VmHWM:"));
        std::printf("  %-12s %9.3f s\n", m.nombre, s);
        std::fflush(stdout);
    };
    auto correrHledger = [&](qint64 n, bool mensual) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        QStringList a{QStringLiteral("-f"), diarios[n], QStringLiteral("balance")};
        if (mensual)
            a << QStringLiteral("-M");
        p.start(hledger, a);
        return p.waitForFinished(-1) && p.exitCode() == 0;
    };

    for (int r = 1; r <= rondas; ++r) {
        for (qint64 n : tamanios) {
            const QString base = QStringLiteral("BALANCE%1").arg(n);
            std::printf("round %d, %lld journal lines\n", r, static_cast<long long>(n));
            if (!banco::abrirLibroGenerado(base, n))
                return 1;
            report::setEmbeddedDatabaseFolder({});
            const report::PrintRequest pedido = pedidoBalance(base);

            medir(balance, n, [&] {
                qint64 ns = 0;
                Cronometrada fuente(report::openDataSource(report::parseConnectString(pedido.connect)), ns);
                report::RunResult res = report::runReport(pedido, kCarpetaReportes, nullptr, &fuente);
                filasBalance[n] = res.info.rowCount;
                propio = double(ns) / 1e9;
                return res.info.rowCount > 0;
            });
            medir(pdf, n, [&] {
                report::RunResult res = report::runReport(pedido, kCarpetaReportes);
                report::SavedReportReader lector(res.pages->path());
                report::writePdf(lector, home.path() + QStringLiteral("/balance.pdf"));
                return res.info.rowCount > 0;
            });
            medir(mensuales, n, [&] {
                return libro.GeneraAuxiliarSaldosMensuales(QStringLiteral("01/2024"), QStringLiteral("12/2025"), true, true);
            });
            if (!hledger.isEmpty()) {
                medir(hl, n, [&] { return correrHledger(n, false); });
                medir(hlm, n, [&] { return correrHledger(n, true); });
            }
            medir(grupo, n, [&] {
                // The lines the trial balance adds up, grouped by account and added as they are.
                ado::Recordset rs = data::gDB().gCnn.Execute(
                    QStringLiteral("SELECT CUENTA, SUM(IMPORTE) FROM MV_ASIENTOS WHERE ESRESUMEN = 0 AND FECHA >= ? "
                                   "AND FECHA <= ? GROUP BY CUENTA"),
                    QVariantList{QDate(2024, 1, 1), QDate(2025, 12, 31)});
                qint64 filas = 0;
                for (; !rs.Eof(); rs.MoveNext())
                    filas += rs.Fields(1).Value().isValid() ? 1 : 0;
                return filas > 0;
            });
        }
    }
    if (!respuestas.boxes().empty())
        std::printf("message box: %s\n", respuestas.boxes().front().text.toUtf8().constData());

    std::printf("\nbest of %d rounds, seconds (peak resident MB)\n", rondas);
    std::printf("%-12s", "lines");
    for (qint64 n : tamanios)
        std::printf(" %20lld", static_cast<long long>(n));
    std::printf("\n");
    for (Medida* m : {&balance, &pdf, &mensuales, &hl, &hlm, &grupo}) {
        if (m->segundos.empty())
            continue;
        std::printf("%-12s", m->nombre);
        for (qint64 n : tamanios)
            std::printf(" %10.3f (%6.1f MB)", mejor(m->segundos[n]), double(m->picoKb[n]) / 1024.0);
        std::printf("\n");
    }
    std::printf("\nratios (goal at 1,000,000 lines)\n");
    for (qint64 n : tamanios) {
        const double g = mejor(grupo.segundos[n]);
        std::printf("%lld lines: trial balance %ld rows; statement / group-by %.2f (<= 2)", static_cast<long long>(n),
                    filasBalance[n], g > 0 ? mejor(balance.segundos[n]) / g : 0);
        if (!hl.segundos[n].empty())
            std::printf("; balance-pdf / hledger %.3f (<= 0.1); mensuales / hledger-M %.3f",
                        mejor(pdf.segundos[n]) / mejor(hl.segundos[n]), mejor(mensuales.segundos[n]) / mejor(hlm.segundos[n]));
        std::printf("\n");
    }
    std::printf("peak resident memory of the whole run: %.1f MB\n", double(banco::statusKb("VmHWM:")) / 1024.0);
    return 0;
}
