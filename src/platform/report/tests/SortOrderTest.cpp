// The sort of a report's rows: the groups, then the request's sort list (or the file's `order`
// when the request gives none), then the file's tie-breakers (`thenorder`).
#include "platform/ado/Connection.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportEngine.h"
#include "platform/vb/VbError.h"
#include "support/db/TestDatabase.h"

#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace report;

namespace {

// The columns of a few tables; statements are never run.
class ColumnsOnly : public ReportDataSource {
public:
    QStringList columns(const QString& sql, const QVariantList&) override
    {
        const auto m = QRegularExpression(QStringLiteral("FROM \\[(\\w+)\\]$")).match(sql);
        return kTables.value(m.captured(1));
    }
    std::unique_ptr<ReportCursor> query(const QString&, const QVariantList&) override { return nullptr; }

private:
    const QMap<QString, QStringList> kTables{{"MV", {"CUENTA", "NUMERO", "FECHA"}}, {"DET", {"NUMERO", "FECHA", "ID"}}};
};

const char* const kListing = "source table MV\n"
                             "join left DET on DET.NUMERO = MV.NUMERO\n"
                             "group {MV.CUENTA}\n"
                             "column {MV.CUENTA}\n"
                             "column {DET.FECHA}\n"
                             "column {DET.ID}\n"
                             "order -{MV.FECHA}\n";

QString orderBy(const QString& definition, const QStringList& sort)
{
    ColumnsOnly source;
    PrintRequest request;
    request.report = "RP_ORDEN";
    request.sortFields = sort;
    const BuiltStatement st = buildStatement(parseReportDefinition(definition, "RP_ORDEN"), request, FormulaValues(), source);
    const int at = st.sql.indexOf(" ORDER BY ");
    return at < 0 ? QString() : st.sql.mid(at + 10);
}

struct SortCase {
    const char* what;
    QStringList sort;
    const char* thenorder;  // the directive's line, or nullptr for none
    const char* expected;
};

void PrintTo(const SortCase& c, std::ostream* os) { *os << c.what; }

class ReportSort : public ::testing::TestWithParam<SortCase> {};

} // namespace

TEST_P(ReportSort, GroupsThenTheSortThenTheTieBreakers)
{
    const SortCase& c = GetParam();
    QString definition = QString::fromUtf8(kListing);
    if (c.thenorder)
        definition += QString::fromUtf8(c.thenorder) + '\n';
    EXPECT_EQ(orderBy(definition, c.sort), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Statements, ReportSort,
    ::testing::Values(
        SortCase{"the request's sort, then the tie-breakers", {"+{mv.numero}"}, "thenorder +{DET.FECHA} -{DET.ID}",
                 "[MV].[CUENTA], [MV].[NUMERO], [DET].[FECHA], [DET].[ID] DESC"},
        SortCase{"no sort in the request: order, then the tie-breakers", {}, "thenorder +{DET.FECHA} -{DET.ID}",
                 "[MV].[CUENTA], [MV].[FECHA] DESC, [DET].[FECHA], [DET].[ID] DESC"},
        SortCase{"blank entries are no sort", {"", "  "}, "thenorder +{DET.FECHA}",
                 "[MV].[CUENTA], [MV].[FECHA] DESC, [DET].[FECHA]"},
        SortCase{"a tie-breaker the request sorts already keeps the request's direction", {"-{det.fecha}"},
                 "thenorder +{DET.FECHA} +{DET.ID}", "[MV].[CUENTA], [DET].[FECHA] DESC, [DET].[ID]"},
        SortCase{"a field sorts once, where it first comes", {"+{mv.cuenta}", "+{MV.NUMERO}", "-{mv.numero}"},
                 "thenorder {det.id}\nthenorder +{DET.ID} +{MV.CUENTA}", "[MV].[CUENTA], [MV].[NUMERO], [DET].[ID]"},
        SortCase{"without tie-breakers the request's sort replaces order", {"+{mv.numero}"}, nullptr,
                 "[MV].[CUENTA], [MV].[NUMERO]"}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return "case" + std::to_string(info.index); });

TEST(ReportSortFile, TieBreakersAreReadAndCheckedWithTheirLine)
{
    const ReportDefinition d = parseReportDefinition(QString::fromUtf8(kListing) + "thenorder +{DET.FECHA}\n"
                                                                                  "thenorder -{DET.ID}\n",
                                                     "RP_ORDEN");
    EXPECT_EQ(d.order, QStringList{"-{MV.FECHA}"});
    EXPECT_EQ(d.thenOrder, (QStringList{"+{DET.FECHA}", "-{DET.ID}"}));

    for (const char* line : {"thenorder\n", "thenorder +DET.ID\n", "thenorder +{DET}\n"}) {
        try {
            parseReportDefinition(QString::fromUtf8(kListing) + QString::fromUtf8(line), "RP_ORDEN");
            ADD_FAILURE() << line;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.Number, kErrReportFile);
            EXPECT_TRUE(e.Description.contains("RP_ORDEN")) << e.Description.toStdString();
            EXPECT_TRUE(e.Description.contains("línea 8")) << e.Description.toStdString();
        }
    }

    // A tie-breaker on a field the source does not have is named when the statement is built.
    try {
        orderBy(QString::fromUtf8(kListing) + "thenorder +{DET.IMPORTE}\n", {});
        ADD_FAILURE() << "unknown field accepted";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, kErrFormula);
        EXPECT_TRUE(e.Description.contains("{DET.IMPORTE}")) << e.Description.toStdString();
    }
}

// The fixed-asset card: the dialog sorts by asset only; within one asset the improvements come by
// date, and by number on the same date, whatever order the database reads the join in.
TEST(ReportSortFile, TheAssetCardListsImprovementsByDateThenNumber)
{
    const testdb::TestDatabase db = testdb::makeTestDatabase(
        "INSERT INTO MA_BIENES (CODIGO, DESCRIPCION, CUENTA_CONTABLE, FECHA_COMPRA, COSTO, PERIODO, VIDA_UTIL) VALUES "
        "(1, 'Autoelevador', '1210102001', '2022-09-05', 9600000, 1, 10), "
        "(2, 'Servidor', '1210105001', '2024-04-18', 3350000, 1, 3);\n"
        "INSERT INTO MA_BIENES_NOVEDADES (CODIGO, ID, FECHA, DESCRIPCION, COSTO) VALUES "
        "(2, 1, '2025-01-02', 'Discos', 100), "
        "(1, 1, '2025-04-15', 'Batería de tracción', 4200000), "
        "(1, 2, '2023-03-01', 'Horquillas', 300000), "
        "(1, 3, '2023-03-01', 'Cubiertas', 150000), "
        "(1, 4, '2024-07-20', 'Mástil', 800000);\n");
    ado::Connection connection = db.open();
    std::unique_ptr<ReportDataSource> source = adoDataSource(connection);
    const ReportDefinition card = loadReportDefinition(QStringLiteral(REPORTES_SOURCE_DIR "/resources/reports/rp_hv768.rpt"));
    PrintRequest request;
    request.report = "rp_hv768";
    request.sortFields = {"+{ma_bienes.codigo}"};
    const BuiltStatement st = buildStatement(card, request, FormulaValues(), *source);
    EXPECT_TRUE(st.sql.endsWith(" ORDER BY [MA_BIENES].[CODIGO], [MA_BIENES_NOVEDADES].[FECHA], [MA_BIENES_NOVEDADES].[ID]"))
        << st.sql.toStdString();

    int idColumn = -1;
    for (size_t i = 0; i < card.columns.size(); ++i)
        if (card.columns[i].table == "MA_BIENES_NOVEDADES" && card.columns[i].column == "ID")
            idColumn = st.columnIndex[i];
    ASSERT_GE(idColumn, 0);
    std::unique_ptr<ReportCursor> rows = source->query(st.sql, st.values);
    QStringList seen;
    while (rows->next())
        seen << QStringLiteral("%1/%2").arg(rows->value(st.groupIndex[0]).toString(), rows->value(idColumn).toString());
    EXPECT_EQ(seen.join(' '), "1/2 1/3 1/4 1/1 2/1");
}
