#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace report {

enum class Align { Left, Center, Right };

// One text of a title, header or footer line: placeholders {@formula}, {page}, {pages}, {date},
// {time}, {report} and, in group lines, {value}.
struct LinePart {
    Align align = Align::Left;
    QString text;
};

struct TextLine {
    std::vector<LinePart> parts;
    bool bold = false;
    double size = 0;  // points; 0 = the report's font size
};

struct ColumnDef {
    QString table;   // as written in {table.column}; empty for a bare column of a query
    QString column;
    QString title;   // may hold {@formula}
    double width = 25;  // mm
    Align align = Align::Left;
    bool alignGiven = false;
    QString format;  // "#,##0.00", "0", "dd/mm/yyyy", ... ; empty: by value type
    bool total = false;
    bool wrap = true;
    bool bold = false;
};

struct GroupDef {
    QString table;
    QString column;
    TextLine header;  // {value} = the group's value
    TextLine footer;
    bool newPage = false;
};

// Rows the data brings as totals of its own (a stored procedure's last row): where the field
// holds the value.
struct TotalRowDef {
    QString table;
    QString column;
    QString value;
    bool given = false;
};

struct JoinDef {
    QString kind;   // "INNER" or "LEFT"
    QString table;
    QString on;     // condition in SQL form, "A.X = B.Y [AND ...]" over columns only
};

struct QueryParamDef {
    QString name;   // "@FECHAD"
    QString type;   // text, integer, number, date, condition
    QStringList columns;  // condition: the columns the condition may use
    QString defaultValue;
};

struct SourceDef {
    enum class Kind { None, Table, Query } kind = Kind::None;
    QString name;                // the table/view, or the name the query's fields go by
    std::vector<JoinDef> joins;
    QString sql;                 // Query: SQL Server syntax with @NAME parameters
    std::vector<QueryParamDef> params;
    QString where;               // a fixed condition, selection-formula syntax
};

struct PageDef {
    QString size = QStringLiteral("A4");
    bool landscape = false;
    double marginLeft = 15, marginTop = 12, marginRight = 12, marginBottom = 12;  // mm
};

struct ReportDefinition {
    QString code;
    QString path;
    QString title;
    PageDef page;
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double fontSize = 8.5;
    SourceDef source;
    std::vector<std::pair<QString, QVariant>> formulas;  // defaults
    std::vector<TextLine> titleLines;   // first page only, above the page header
    std::vector<TextLine> headerLines;  // every page
    std::vector<TextLine> footerLines;  // every page, at the bottom
    std::vector<ColumnDef> columns;
    std::vector<GroupDef> groups;
    QStringList order;                  // default sort, "+{t.f}"
    QStringList thenOrder;              // tie-breakers after the sort (the request's or `order`)
    TotalRowDef totalRow;               // data rows printed as totals
    TextLine summary;                   // the report's total line
    bool hasSummary = false;
    QString emptyText;                  // printed when there are no rows
};

// Reads a report file; throws vb::VbError (number 20504 and the report's name, the line and the
// reason) when the file cannot be read or is not a valid report.
ReportDefinition loadReportDefinition(const QString& path);
ReportDefinition parseReportDefinition(const QString& text, const QString& nameForMessages);

// The file of a report in the report folder: "<code>.rpt" looked up case-insensitively. A name
// that holds a folder separator or ends in ".rpt" is taken as a path and looked up the same way
// within its own folder. Empty when there is no such file.
QString findReportFile(const QString& folder, const QString& nameOrPath);

} // namespace report
