// The trial balance over a generated ledger of 100,000 balanced journal lines (db/generate-ledger):
// its totals are exact as numbers, not only as printed text (debit equal to credit, the balance
// and the carried balance exactly 0), and the figure of every chapter is the sum of its lines
// added up here in Currency, line by line, for a whole range and for one that carries a balance.
#include "platform/ado/Connection.h"
#include "platform/ado/EmbeddedDatabase.h"
#include "platform/ado/Recordset.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/SavedReport.h"
#include "platform/vb/Currency.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>

namespace {

const QString kBase = QStringLiteral("LIBRO100MIL");

struct Sumas {
    vb::Currency anterior, debe, haber;
};

class BalanceLibroGenerado : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString ruta = ado::embeddedDatabasePath(kBase);
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        QProcess p;
        p.start(QStringLiteral("python3"), {QStringLiteral(REPORTES_SOURCE_DIR "/db/generate-ledger"), ruta,
                                            QStringLiteral("--lines"), QStringLiteral("100000"), QStringLiteral("--force")});
        ASSERT_TRUE(p.waitForFinished(120000)) << "generate-ledger did not finish";
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }

    // Each chapter's carried balance, debits and credits, from the lines one by one: the lines
    // of the fiscal year of `desde` up to `hasta`, before `desde` carried.
    static std::map<QString, Sumas> PorCapitulo(const QDate& inicioEjercicio, const QDate& desde, const QDate& hasta)
    {
        ado::Connection cn;
        cn.Open(ado::embeddedConnectionString(kBase));
        ado::Recordset rs = cn.Execute(QStringLiteral("SELECT CUENTA, FECHA, [DEBE-HABER], IMPORTE FROM MV_ASIENTOS "
                                                      "WHERE ESRESUMEN = 0 AND FECHA >= ? AND FECHA <= ?"),
                                       QVariantList{inicioEjercicio, hasta});
        std::map<QString, Sumas> sumas;
        for (; !rs.Eof(); rs.MoveNext()) {
            Sumas& s = sumas[rs.Fields(0).Value().toString().left(1)];
            const vb::Currency importe = vb::Currency::fromVariant(rs.Fields(3).Value());
            const bool debe = rs.Fields(2).Value().toString() == QLatin1String("D");
            if (rs.Fields(1).Value().toDateTime().date() < desde)
                s.anterior += debe ? importe : -importe;
            else
                (debe ? s.debe : s.haber) += importe;
        }
        rs.Close();
        cn.Close();
        return sumas;
    }

    // The printed rows: per row, the raw value behind each column (code, account, carried
    // balance, debit, credit, balance).
    static std::vector<std::map<int, QVariant>> Filas(const QDate& desde, const QDate& hasta)
    {
        report::PrintRequest pedido;
        pedido.report = QStringLiteral("RP_HV743_2_BYSTORE");
        pedido.connect = QStringLiteral("DSN=") + kBase + QStringLiteral("; UID=sa; PWD=sa");
        pedido.parameters << QStringLiteral("@FECHAD;") + desde.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(";TRUE")
                          << QStringLiteral("@FECHAH;") + hasta.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(";TRUE")
                          << QStringLiteral("@WHERE;;TRUE") << QStringLiteral("@APERTURA;0;TRUE");
        pedido.formulas << QStringLiteral("Empresa = 'Empresa de prueba'");
        report::RunResult r = report::runReport(pedido, QStringLiteral(REPORTES_SOURCE_DIR "/resources/reports"));
        report::SavedReportReader lector(r.pages->path());
        std::vector<std::map<int, QVariant>> filas;
        for (int i = 0; i < lector.pageCount(); ++i) {
            quint32 actual = 0;
            for (const report::PageText& t : lector.page(i).texts) {
                // The totals row of the statement prints as the report's totals.
                if ((t.band != report::Band::Detail && t.band != report::Band::Summary) || t.column < 0)
                    continue;
                if (filas.empty() || t.row != actual) {
                    filas.emplace_back();
                    actual = t.row;
                }
                filas.back()[t.column] = t.column == 1 ? QVariant(t.text.trimmed()) : t.raw;
            }
        }
        return filas;
    }
};

TEST_F(BalanceLibroGenerado, LosTotalesSonExactosYCadaCapituloEsLaSumaDeSusLineas)
{
    struct Caso {
        const char* nombre;
        QDate inicio, desde, hasta;
    } casos[] = {
        {"both years", QDate(2024, 1, 1), QDate(2024, 1, 1), QDate(2025, 12, 31)},
        {"half a year with its carried balance", QDate(2025, 1, 1), QDate(2025, 7, 1), QDate(2025, 12, 31)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::vector<std::map<int, QVariant>> filas = Filas(c.desde, c.hasta);
        ASSERT_FALSE(filas.empty());
        const std::map<int, QVariant>& totales = filas.back();
        ASSERT_EQ(totales.count(1), 1u);
        ASSERT_EQ(totales.at(1).toString(), QStringLiteral("TOTALES"));
        for (int columna = 2; columna <= 5; ++columna)
            ASSERT_EQ(totales.count(columna), 1u) << columna;
        // As numbers: no remainder of floating point anywhere.
        EXPECT_EQ(totales.at(2).toDouble(), 0.0);
        EXPECT_GT(totales.at(3).toDouble(), 1e9);
        EXPECT_EQ(totales.at(3).toDouble(), totales.at(4).toDouble());
        EXPECT_EQ(totales.at(5).toDouble(), 0.0);
        EXPECT_FALSE(std::signbit(totales.at(5).toDouble()));

        const std::map<QString, Sumas> esperadas = PorCapitulo(c.inicio, c.desde, c.hasta);
        int capitulos = 0;
        for (const auto& fila : filas) {
            const QString codigo = fila.count(0) ? fila.at(0).toString() : QString();
            if (codigo.size() != 1)
                continue;
            ++capitulos;
            SCOPED_TRACE(codigo.toStdString());
            const Sumas& s = esperadas.at(codigo);
            EXPECT_EQ(vb::Currency::fromVariant(fila.at(2)).raw(), s.anterior.raw());
            EXPECT_EQ(vb::Currency::fromVariant(fila.at(3)).raw(), s.debe.raw());
            EXPECT_EQ(vb::Currency::fromVariant(fila.at(4)).raw(), s.haber.raw());
            EXPECT_EQ(vb::Currency::fromVariant(fila.at(5)).raw(), (s.anterior + s.debe - s.haber).raw());
            // The double behind each figure is the one nearest to its ten-thousandths.
            EXPECT_EQ(fila.at(3).toDouble(), s.debe.toDouble());
        }
        EXPECT_EQ(capitulos, int(esperadas.size()));
    }
}

} // namespace
