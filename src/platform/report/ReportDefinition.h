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

// A field of the report's data source, as written in {table.column}.
struct FieldRef {
    QString table;
    QString column;
};

// An item of a block, placed in millimetres from the block's top-left corner (the left margin).
struct BlockItem {
    enum class Kind { Text, Box, Line, Image };
    Kind kind = Kind::Text;
    double x = 0, y = 0;  // Line: from (x, y) ...
    double w = 0, h = 0;  // ... to (x + w, y + h)
    double stroke = 0.5;  // points, boxes and lines
    Align align = Align::Left;
    bool bold = false;
    double size = 0;      // points; 0 = the report's font size
    bool ifData = false;  // Text: left out when every field it shows is empty
    FieldRef when;        // placed only when this field holds a value (no table: always)
    FieldRef unless;      // placed only when this field is empty (no table: always)
    QString text;         // Text: placeholders as in the lines, and {table.column} or {table.column:mask}
    FieldRef field;       // Image: the field that holds the picture (PNG, JPEG ...)
};

// A band of fixed height whose items stand where they are placed: the boxes, panels and pictures
// of a printed form.
struct Block {
    double height = 0;  // mm
    std::vector<BlockItem> items;
    bool isSet() const { return height > 0 || !items.empty(); }
};

struct ColumnDef {
    QString table;   // as written in {table.column}; empty for a bare column of a query
    QString column;
    std::vector<FieldRef> fallbacks;  // shown in order when the field is empty (ifempty)
    bool blankZero = false;           // a zero shows as nothing
    bool richText = false;            // the cell holds a rich-text fragment: its plain text is shown
    QString title;   // may hold {@formula}
    double width = 25;  // mm
    Align align = Align::Left;
    bool alignGiven = false;
    QString format;  // "#,##0.00", "0", "dd/mm/yyyy", ... ; empty: by value type
    bool total = false;
    bool totalZero = false;   // a total over no value reads 0 instead of staying empty
    // With `total {T.F}` the total line adds that field instead of the column's own values, so
    // that a listing of several levels can total only one of them.
    FieldRef totalField;
    // A balance rather than a flow: a group's total line shows the value of its last row (of its
    // innermost group's last rows, added up, when it holds groups), and so does the report's.
    bool closing = false;
    bool wrap = true;
    bool bold = false;
};

struct GroupDef {
    QString table;
    QString column;
    TextLine header;  // {value} = the group's value
    TextLine footer;
    Block headerBlock;  // below the header line
    Block footerBlock;  // below the footer line
    bool newPage = false;
    bool repeat = false;  // the header line heads again every page the group goes on to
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
    Block titleBlock;                   // first page, below the title lines
    Block headerBlock;                  // every page, below the header lines
    Block footerBlock;                  // every page, above the footer lines
    Block summaryBlock;                 // after the report's total line
    // Where the column titles go: on top of every page, below the header of the last group (and
    // again on a page that group goes on to), or nowhere.
    enum class ColumnHeader { Page, Group, None } columnHeader = ColumnHeader::Page;
    // The fields that the texts and pictures show ({table.column}), in the order first named:
    // they are read with every row. A text shows the row it stands beside: the page's first row
    // in titles and page headers and footers, the group's first row in a group header, its last
    // row in a group footer, the last row in the summary.
    std::vector<FieldRef> fields;
};

// Reads a report file; throws vb::VbError (number 20504 and the report's name, the line and the
// reason) when the file cannot be read or is not a valid report. `include "fragment"` takes the lines
// of another file of the same folder in its place (a name without a folder, found whatever its
// letter case), so that the reports of a family share their fragments.
ReportDefinition loadReportDefinition(const QString& path);
// `folder` is where included fragments are looked for; without it a text cannot include any.
ReportDefinition parseReportDefinition(const QString& text, const QString& nameForMessages, const QString& folder = {});

// The fields a text names as {table.column} or {table.column:mask}, added to `into` unless there.
void collectTextFields(const QString& text, std::vector<FieldRef>& into);
// Splits the inside of a placeholder "table.column:mask"; false when it names no field.
bool splitTextField(const QString& inside, FieldRef& field, QString& mask);

// The file of a report in the report folder: "<code>.rpt" looked up case-insensitively. A name
// that holds a folder separator or ends in ".rpt" is taken as a path and looked up the same way
// within its own folder. Empty when there is no such file.
QString findReportFile(const QString& folder, const QString& nameOrPath);

} // namespace report
