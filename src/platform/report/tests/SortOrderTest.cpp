// The sort of a report's rows: the groups, then the request's sort list (or the file's `order`
// when the request gives none), then the file's tie-breakers (`thenorder`).
#include "platform/report/ReportData.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportEngine.h"
#include "platform/vb/VbError.h"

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
