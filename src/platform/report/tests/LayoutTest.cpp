#include "platform/report/Layout.h"
#include "platform/report/ReportDefinition.h"
#include "platform/vb/VbError.h"

#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>

using namespace report;

namespace {

ReportDefinition fixture()
{
    return loadReportDefinition(QStringLiteral(TEST_DATA_DIR "/listado.rpt"));
}

struct Laid {
    DocumentInfo info;
    std::vector<Page> pages;
    std::vector<QString> textsOf(int page, Band band) const
    {
        std::vector<QString> out;
        for (const PageText& t : pages[size_t(page)].texts)
            if (t.band == band)
                out.push_back(resolvePageCount(t.text, info.pageCount));
        return out;
    }
};

Laid lay(const ReportDefinition& def, int rows, int perAccount, const QString& amount = QStringLiteral("0.10"))
{
    FormulaValues f;
    f.set("empresa", "Empresa Demo S.A.");
    f.set("PIE", "pie de página");
    FixedMeasurer m;
    Laid out;
    Layout layout(def, f, m, [&](Page&& p) { out.pages.push_back(std::move(p)); }, QDateTime(QDate(2024, 5, 2), QTime(9, 0)));
    for (int i = 0; i < rows; ++i) {
        const QString account = QStringLiteral("1.1.%1").arg(i / perAccount + 1);
        layout.addRow({account, QStringLiteral("Movimiento %1").arg(i + 1), QDate(2024, 1, 1).addDays(i), amount},
                      {account});
    }
    layout.finish();
    out.info = layout.info();
    return out;
}

TEST(Layout, BreaksPagesAndRepeatsHeaders)
{
    const Laid l = lay(fixture(), 150, 1000);
    ASSERT_GT(l.pages.size(), 2u);
    EXPECT_EQ(l.info.pageCount, int(l.pages.size()));
    EXPECT_EQ(l.info.rowCount, 150);
    // Title only on the first page; header, column titles and footer on every page.
    EXPECT_EQ(l.textsOf(0, Band::Title), std::vector<QString>{"Empresa Demo S.A."});
    EXPECT_TRUE(l.textsOf(1, Band::Title).empty());
    for (size_t p = 0; p < l.pages.size(); ++p) {
        const auto header = l.textsOf(int(p), Band::PageHeader);
        ASSERT_EQ(header.size(), 2u);
        EXPECT_EQ(header[1], QStringLiteral("Página %1 de %2").arg(p + 1).arg(l.pages.size()));
        EXPECT_EQ(l.textsOf(int(p), Band::ColumnHeader), (std::vector<QString>{"Cuenta", "Detalle", "Fecha", "Importe"}));
        EXPECT_EQ(l.textsOf(int(p), Band::PageFooter), std::vector<QString>{"pie de página"});
    }
    // Every row once, in order, and nothing printed below the footer line.
    int expected = 1;
    const double limit = l.info.pageSize.height() - 12 * 72 / 25.4;
    for (const Page& p : l.pages) {
        for (const PageText& t : p.texts) {
            EXPECT_LE(t.rect.bottom(), limit + 0.01);
            if (t.band == Band::Detail && t.column == 1) {
                EXPECT_EQ(t.text, QStringLiteral("Movimiento %1").arg(expected++));
            }
        }
    }
    EXPECT_EQ(expected, 151);
}

TEST(Layout, GroupTotalsAreExactAndRightAligned)
{
    // 0.10 a thousand times is 100,00 exactly, a sum that doubles get wrong.
    const Laid l = lay(fixture(), 3000, 1000);
    std::vector<QString> footers, totals;
    for (const Page& p : l.pages)
        for (const PageText& t : p.texts) {
            if (t.band == Band::GroupFooter && t.column < 0)
                footers.push_back(t.text);
            if ((t.band == Band::GroupFooter || t.band == Band::Summary) && t.column == 3) {
                totals.push_back(t.text);
                EXPECT_EQ(t.align, 2);
            }
            if (t.band == Band::Detail && t.column == 3) {
                EXPECT_EQ(t.text, "0,10");
                EXPECT_EQ(t.align, 2);
            }
        }
    EXPECT_EQ(footers, (std::vector<QString>{"Total cuenta 1.1.1", "Total cuenta 1.1.2", "Total cuenta 1.1.3"}));
    EXPECT_EQ(totals, (std::vector<QString>{"100,00", "100,00", "100,00", "300,00"}));
}

TEST(Layout, TotalOfAnotherFieldAddsOnlyTheRowsThatHoldIt)
{
    // A listing of two levels: the parents carry their children's sums, so the total adds the
    // parents alone, through a field that only their rows hold.
    const ReportDefinition d = parseReportDefinition(
        "source query NIVELES\n"
        "sql\n  SELECT 1\nend\n"
        "column {NIVELES.codigo}\n"
        "column {NIVELES.importe} format \"#,##0.00\" total {NIVELES.delnivel1}\n"
        "column {NIVELES.propio} format \"#,##0.00\" total\n",
        "RP_X");
    ASSERT_EQ(d.columns.size(), 3u);
    EXPECT_EQ(d.columns[1].totalField.table, "NIVELES");
    EXPECT_EQ(d.columns[1].totalField.column, "delnivel1");
    EXPECT_TRUE(d.columns[2].totalField.column.isEmpty());
    ASSERT_EQ(d.fields.size(), 1u);
    FormulaValues f;
    FixedMeasurer m;
    std::vector<Page> pages;
    Layout layout(d, f, m, [&](Page&& p) { pages.push_back(std::move(p)); });
    // codigo, importe, propio; the total field of the second column among the row's fields.
    layout.addRow({"1", "300.50", "1"}, {}, {"300.50"});
    layout.addRow({"11", "200.25", "1"}, {}, {QVariant()});
    layout.addRow({"12", "100.25", "1"}, {}, {QVariant()});
    layout.addRow({"2", "-300.50", "1"}, {}, {"-300.50"});
    layout.finish();
    std::vector<QString> totales;
    for (const Page& p : pages)
        for (const PageText& t : p.texts)
            if (t.band == Band::Summary && t.column >= 0)
                totales.push_back(t.text);
    EXPECT_EQ(totales, (std::vector<QString>{"0,00", "4,00"}));
}

// A group without a value in its total column: the total stays empty, or reads 0 where the
// column asks for it.
TEST(Layout, ATotalOverNoValueIsEmptyOrZero)
{
    for (const bool cero : {false, true}) {
        ReportDefinition def = fixture();
        def.columns[3].totalZero = cero;
        FormulaValues f;
        FixedMeasurer m;
        std::vector<Page> pages;
        Layout layout(def, f, m, [&](Page&& p) { pages.push_back(std::move(p)); }, QDateTime(QDate(2024, 5, 2), QTime(9, 0)));
        layout.addRow({QStringLiteral("1.1.1"), QStringLiteral("Sin importe"), QDate(2024, 1, 1), QVariant()},
                      {QStringLiteral("1.1.1")});
        layout.addRow({QStringLiteral("1.1.2"), QStringLiteral("Con importe"), QDate(2024, 1, 2), QStringLiteral("5")},
                      {QStringLiteral("1.1.2")});
        layout.finish();
        std::vector<QString> totals;
        for (const Page& p : pages)
            for (const PageText& t : p.texts)
                if ((t.band == Band::GroupFooter || t.band == Band::Summary) && t.column == 3)
                    totals.push_back(t.text);
        EXPECT_EQ(totals, (std::vector<QString>{cero ? "0,00" : "", "5,00", "5,00"})) << cero;
    }
    const ReportDefinition leido = loadReportDefinition(QStringLiteral(REPORTES_SOURCE_DIR "/resources/reports/rp_hv768.rpt"));
    EXPECT_TRUE(leido.columns.back().total);
    EXPECT_TRUE(leido.columns.back().totalZero);
}

TEST(Layout, AClosingColumnTotalsTheLastRowOfEachGroup)
{
    // A balance per row: the account's total line shows its last balance, the report's total the
    // closing balances of the accounts added up; the flow column beside it still sums its rows.
    ReportDefinition def = fixture();
    def.columns.push_back(def.columns[3]);
    def.columns.back().column = QStringLiteral("SALDO");
    def.columns.back().closing = true;
    FormulaValues f;
    FixedMeasurer m;
    std::vector<Page> pages;
    Layout layout(def, f, m, [&](Page&& p) { pages.push_back(std::move(p)); }, QDateTime(QDate(2024, 5, 2), QTime(9, 0)));
    const struct {
        const char* cuenta;
        const char* importe;
        const char* saldo;
    } filas[] = {{"1.1.1", "10.00", "110.00"}, {"1.1.1", "5.25", "115.25"}, {"1.1.2", "-3.00", "-3.00"},
                 {"1.1.2", "1.00", "-2.00"}, {"1.1.2", "0.50", "-1.50"}};
    for (const auto& r : filas)
        layout.addRow({QString::fromUtf8(r.cuenta), QStringLiteral("x"), QDate(2024, 1, 1), QString::fromUtf8(r.importe),
                       QString::fromUtf8(r.saldo)},
                      {QString::fromUtf8(r.cuenta)});
    layout.finish();
    std::vector<QString> importes, saldos;
    for (const Page& p : pages)
        for (const PageText& t : p.texts)
            if (t.band == Band::GroupFooter || t.band == Band::Summary)
                (t.column == 3 ? importes : t.column == 4 ? saldos : importes).push_back(t.column < 0 ? QString() : t.text);
    importes.erase(std::remove(importes.begin(), importes.end(), QString()), importes.end());
    EXPECT_EQ(importes, (std::vector<QString>{"15,25", "-1,50", "13,75"}));
    EXPECT_EQ(saldos, (std::vector<QString>{"115,25", "-1,50", "113,75"}));
}

TEST(Layout, GroupHeaderNeverAloneAtPageFoot)
{
    const Laid l = lay(fixture(), 400, 7);
    for (const Page& p : l.pages) {
        quint32 lastHeaderRow = 0;
        bool detailAfter = true;
        for (const PageText& t : p.texts) {
            if (t.band == Band::GroupHeader) {
                lastHeaderRow = t.row;
                detailAfter = false;
            } else if (t.band == Band::Detail && t.row > lastHeaderRow) {
                detailAfter = true;
            }
        }
        EXPECT_TRUE(detailAfter) << "page " << p.number;
    }
}

// A group marked "repeat" heads again every page it goes on to, below the column titles and
// above its first row there; one without it is headed once, where it starts.
TEST(Layout, ARepeatedGroupHeadsEveryPageItGoesOnTo)
{
    for (const bool repetir : {false, true}) {
        SCOPED_TRACE(repetir);
        ReportDefinition def = fixture();
        def.groups[0].repeat = repetir;
        // Three accounts of 70 rows: each one longer than a page.
        const Laid l = lay(def, 210, 70);
        ASSERT_GT(l.pages.size(), 3u);
        int encabezados = 0;
        for (size_t p = 0; p < l.pages.size(); ++p) {
            const Page& pagina = l.pages[p];
            QString primeraCuenta;   // the account of the page's first row
            double yEncabezado = -1, yTitulos = -1, yFila = -1;
            for (const PageText& t : pagina.texts) {
                if (t.band == Band::Detail && t.column == 0 && primeraCuenta.isEmpty()) {
                    primeraCuenta = t.text;
                    yFila = t.rect.top();
                }
                if (t.band == Band::ColumnHeader && yTitulos < 0)
                    yTitulos = t.rect.top();
                if (t.band == Band::GroupHeader)
                    ++encabezados;
            }
            ASSERT_FALSE(primeraCuenta.isEmpty());
            for (const PageText& t : pagina.texts)
                if (t.band == Band::GroupHeader && yEncabezado < 0 && t.text == "Cuenta " + primeraCuenta)
                    yEncabezado = t.rect.top();
            // The page's first row's account is named on the page (a continuing one only when
            // repeated), between the column titles and that row.
            if (repetir || p == 0) {
                EXPECT_GE(yEncabezado, 0) << "page " << p + 1;
                EXPECT_LT(yTitulos, yEncabezado);
                EXPECT_LT(yEncabezado, yFila);
            }
        }
        if (!repetir)
            EXPECT_EQ(encabezados, 3);
        else
            EXPECT_GT(encabezados, 3);
    }
}

TEST(Layout, LongTextWrapsAndTallRowsContinue)
{
    ReportDefinition def = fixture();
    FormulaValues f;
    FixedMeasurer m;
    std::vector<Page> pages;
    Layout layout(def, f, m, [&](Page&& p) { pages.push_back(std::move(p)); });
    const QString longText = QString("palabra ").repeated(400).trimmed();
    layout.addRow({"1", longText, QVariant(), "1"}, {"1"});
    layout.finish();
    ASSERT_GE(pages.size(), 2u);
    QString joined;
    for (const Page& p : pages)
        for (const PageText& t : p.texts)
            if (t.band == Band::Detail && t.column == 1)
                joined += (joined.isEmpty() ? "" : "\n") + t.text;
    EXPECT_EQ(joined.split('\n').join(' ').split(' ', Qt::SkipEmptyParts).size(), 400);
}

TEST(Layout, EmptyListingPrintsItsText)
{
    const Laid l = lay(fixture(), 0, 1);
    ASSERT_EQ(l.pages.size(), 1u);
    EXPECT_EQ(l.textsOf(0, Band::Empty), std::vector<QString>{"No hay datos para listar"});
    EXPECT_TRUE(l.textsOf(0, Band::Summary).empty());
}

TEST(Layout, WrapCutsWordsWiderThanTheCell)
{
    FixedMeasurer m;
    const FontSpec f{"x", 10, false};  // 5 points a character
    EXPECT_EQ(Layout::wrap("abc def ghi", 40, f, m), (QStringList{"abc def", "ghi"}));
    EXPECT_EQ(Layout::wrap("abcdefghijkl", 20, f, m), (QStringList{"abcd", "efgh", "ijkl"}));
    EXPECT_EQ(Layout::wrap("uno\ndos", 100, f, m), (QStringList{"uno", "dos"}));
}

// A total's label that does not fit before the first total column goes on a line of its own
// above the figures; one that fits stays on their line. Either way no label runs into a figure.
TEST(Layout, TotalLabelsNeverRunIntoTheirFigures)
{
    const ReportDefinition def = parseReportDefinition(
        "source table T\n"
        "group {T.UNIDAD}\n"
        "groupfooter bold \"Total de la unidad de negocio {value}\"\n"
        "column {T.FECHA} width 20 format \"dd/mm/yyyy\"\n"
        "column {T.DEBE} width 30 format \"#,##0.00\" total\n"
        "column {T.HABER} width 30 format \"#,##0.00\" total\n"
        "summary \"Total\"\n",
        "RP_U");
    FormulaValues f;
    FixedMeasurer m;
    std::vector<Page> pages;
    Layout layout(def, f, m, [&](Page&& p) { pages.push_back(std::move(p)); });
    for (int i = 0; i < 3; ++i)
        layout.addRow({QDate(2025, 3, 5), "500", "0"}, {"2 - Sucursal Norte"});
    layout.finish();
    ASSERT_EQ(pages.size(), 1u);
    std::vector<const PageText*> labels, figures;
    for (const PageText& t : pages[0].texts)
        if (t.band == Band::GroupFooter || t.band == Band::Summary)
            (t.column < 0 ? labels : figures).push_back(&t);
    ASSERT_EQ(labels.size(), 2u);
    ASSERT_EQ(figures.size(), 4u);
    const FontSpec bold{def.fontFamily, def.fontSize, true};
    for (const PageText* l : labels) {
        const QRectF drawn(l->rect.topLeft(), QSizeF(m.width(l->text, bold), l->rect.height()));
        for (const PageText* n : figures)
            EXPECT_FALSE(drawn.intersects(n->rect)) << l->text.toStdString();
    }
    // The long label above its figures, the short one beside them.
    EXPECT_LE(labels[0]->rect.bottom(), figures[0]->rect.top() + 0.01);
    EXPECT_NEAR(labels[1]->rect.top(), figures[2]->rect.top(), 0.01);
}

// A header line wider than the page (a long list of ranges) wraps within the page, and the
// column titles come below all of it.
TEST(Layout, LongHeaderLinesWrapWithinThePage)
{
    const ReportDefinition def = parseReportDefinition(
        "source table T\n"
        "header center \"{@rangos}\"\n"
        "column {T.A} title \"Cuenta\" width 30\n",
        "RP_H");
    FormulaValues f;
    QStringList units;
    for (int i = 1; i <= 40; ++i)
        units << QStringLiteral("%1 - Unidad de negocio %1").arg(i);
    f.set("rangos", "Unidades de negocio: " + units.join(", "));
    FixedMeasurer m;
    std::vector<Page> pages;
    Layout layout(def, f, m, [&](Page&& p) { pages.push_back(std::move(p)); });
    layout.addRow({"1"}, {});
    layout.finish();
    ASSERT_EQ(pages.size(), 1u);
    const PageText* header = nullptr;
    const PageText* column = nullptr;
    for (const PageText& t : pages[0].texts) {
        if (t.band == Band::PageHeader)
            header = &t;
        if (t.band == Band::ColumnHeader)
            column = &t;
    }
    ASSERT_NE(header, nullptr);
    ASSERT_NE(column, nullptr);
    const QStringList lines = header->text.split('\n');
    EXPECT_GT(lines.size(), 2);
    const FontSpec body{def.fontFamily, def.fontSize, false};
    const double width = pages[0].texts.empty() ? 0 : header->rect.width();
    for (const QString& line : lines)
        EXPECT_LE(m.width(line, body), width + 0.01) << line.toStdString();
    EXPECT_EQ(lines.join(' '), f.get("rangos")->toString());
    EXPECT_GE(column->rect.top(), header->rect.bottom());
}

// A row of totals that the data brings itself prints bold, its figures under a rule.
TEST(Layout, TotalRowsOfTheDataReadAsTotals)
{
    const ReportDefinition def = parseReportDefinition(
        "source query R\nsql\nSELECT 1\nend\n"
        "totalrow {R.orden} \"1\"\n"
        "column {R.cuenta} width 60\n"
        "column {R.debe} width 30 format \"#,##0.00\"\n",
        "RP_T");
    EXPECT_TRUE(def.totalRow.given);
    EXPECT_EQ(def.totalRow.column, "orden");
    EXPECT_EQ(def.totalRow.value, "1");
    FormulaValues f;
    FixedMeasurer m;
    std::vector<Page> pages;
    Layout layout(def, f, m, [&](Page&& p) { pages.push_back(std::move(p)); });
    layout.addRow({"ACTIVO", 100.0}, {});
    layout.addRow({"TOTALES", 100.0}, {}, {}, true);
    layout.finish();
    ASSERT_EQ(pages.size(), 1u);
    const PageText* plain = nullptr;
    const PageText* total = nullptr;
    for (const PageText& t : pages[0].texts)
        if (t.band == Band::Detail && t.column == 1)
            (plain ? total : plain) = &t;
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(plain->font, 0);
    EXPECT_EQ(total->font, 1);
    int rulesAbove = 0;
    for (const PageRule& r : pages[0].rules)
        rulesAbove += r.line.y1() > plain->rect.bottom() - 0.01 && r.line.y1() <= total->rect.top()
                      && r.line.x1() >= total->rect.left() - 0.01 && r.line.x2() <= total->rect.right() + 0.01;
    EXPECT_EQ(rulesAbove, 1);
}

TEST(ReportFile, ReadsTheFixture)
{
    const ReportDefinition d = fixture();
    EXPECT_EQ(d.code, "LISTADO");
    EXPECT_EQ(d.title, "Listado de prueba");
    EXPECT_EQ(d.source.kind, SourceDef::Kind::Table);
    EXPECT_EQ(d.source.name, "MV_PRUEBA");
    ASSERT_EQ(d.columns.size(), 4u);
    EXPECT_EQ(d.columns[3].format, "#,##0.00");
    EXPECT_TRUE(d.columns[3].total);
    ASSERT_EQ(d.groups.size(), 1u);
    EXPECT_EQ(d.groups[0].column, "CUENTA");
    ASSERT_EQ(d.headerLines.size(), 1u);
    EXPECT_EQ(d.headerLines[0].parts[1].align, Align::Right);
}

TEST(ReportFile, QuerySourceWithParameters)
{
    const ReportDefinition d = parseReportDefinition(
        "source query SALDOS\n"
        "param @FECHAD date\n"
        "param @WHERE condition columns CODIGO,TC,MA_CUENTAS.TIPOVISTA\n"
        "sql\n"
        "  SELECT CODIGO, SUM(IMPORTE) AS SALDO FROM MV_ASIENTOS WHERE FECHA >= @FECHAD @WHERE GROUP BY CODIGO\n"
        "end\n"
        "column {SALDOS.CODIGO}\n"
        "column {SALDOS.SALDO} format \"#,##0.00\" total\n",
        "RP_X");
    EXPECT_EQ(d.source.kind, SourceDef::Kind::Query);
    ASSERT_EQ(d.source.params.size(), 2u);
    EXPECT_EQ(d.source.params[1].columns, (QStringList{"CODIGO", "TC", "MA_CUENTAS.TIPOVISTA"}));
    EXPECT_TRUE(d.source.sql.contains("@FECHAD @WHERE"));
}

TEST(ReportFile, AJoinLineTakesAnyBlanksAroundOn)
{
    for (const char* line : {"join left MA_CUENTAS on MA_CUENTAS.CODIGO = T.CUENTA\n",
                             "join left MA_CUENTAS\ton\tMA_CUENTAS.CODIGO = T.CUENTA\n",
                             "join\tleft  MA_CUENTAS \t on  MA_CUENTAS.CODIGO = T.CUENTA\n",
                             "join left \"MA_CUENTAS on x\" ON MA_CUENTAS.CODIGO = T.CUENTA\n"}) {
        const ReportDefinition d =
            parseReportDefinition(QStringLiteral("source table T\n") + QString::fromUtf8(line) + QStringLiteral("column {T.A}\n"), "RP_X");
        ASSERT_EQ(d.source.joins.size(), 1u) << line;
        EXPECT_EQ(d.source.joins[0].kind, "LEFT") << line;
        EXPECT_TRUE(d.source.joins[0].table.startsWith("MA_CUENTAS")) << line;
        EXPECT_EQ(d.source.joins[0].on, "MA_CUENTAS.CODIGO = T.CUENTA") << line;
    }
}

TEST(ReportFile, FaultsNameTheReportAndTheLine)
{
    struct C { const char* text; const char* fragment; };
    for (const C& c : {C{"source table T\n", "no tiene columnas"},
                       C{"column {T.A}\n", "falta el origen"},
                       C{"source table T\ncolumn {T.A} widht 3\n", "línea 2"},
                       C{"source table T\ncolumn {T.A} width -3\n", "no es un número"},
                       C{"source query Q\nsql\nSELECT 1\n", "falta \"end\""},
                       C{"source table T\ncolumn {T.A} title \"abc\n", "comilla"},
                       C{"source table T\ngroupfooter \"x\"\ncolumn {T.A}\n", "sin group"}}) {
        try {
            parseReportDefinition(QString::fromUtf8(c.text), "RP_MAL");
            ADD_FAILURE() << c.text;
        } catch (const vb::VbError& e) {
            EXPECT_TRUE(e.Description.contains("RP_MAL")) << e.Description.toStdString();
            EXPECT_TRUE(e.Description.contains(QString::fromUtf8(c.fragment))) << e.Description.toStdString();
        }
    }
}

TEST(ReportFile, FoundWhateverTheLetterCase)
{
    EXPECT_TRUE(findReportFile(TEST_DATA_DIR, "listado").endsWith("listado.rpt"));
    EXPECT_TRUE(findReportFile(TEST_DATA_DIR, "LISTADO").endsWith("listado.rpt"));
    EXPECT_TRUE(findReportFile(TEST_DATA_DIR, "Listado.RPT").endsWith("listado.rpt"));
    EXPECT_TRUE(findReportFile("/nowhere", QStringLiteral(TEST_DATA_DIR "\\LISTADO.rpt").replace('/', '\\')).endsWith("listado.rpt"));
    EXPECT_TRUE(findReportFile(TEST_DATA_DIR, "NO_EXISTE").isEmpty());
}

} // namespace
