#pragma once

#include "platform/report/Layout.h"
#include "platform/report/ReportData.h"
#include "platform/report/SavedReport.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace report {

// Error numbers of the report runtime.
enum ReportError : long {
    kErrCancelled = 20000,     // the operator cancelled the print
    kErrReportFile = 20504,    // the report file is missing or not valid
    kErrFormula = 20515,       // a selection, sort, parameter or statement fault
    kErrOutput = 20530,        // the output file cannot be written
    kErrFormat = 20531,        // unknown export format
    kErrPrinter = 20540,       // the printer cannot be used
    kErrDataSource = 20599,    // the data source cannot be opened
};

// One print request as the dialogs build it.
struct PrintRequest {
    QString report;            // the report's code, or the path of its file
    QStringList sortFields;    // "+{t.f}" / "-{t.f}"; empty entries are skipped
    QString selection;         // selection formula
    QString connect;           // "DSN=..; UID=..; PWD=.."
    QStringList formulas;      // assignments, in order; a later one replaces an earlier one of the same name
    QStringList parameters;    // "@NAME;value;TRUE"
    QStringList subreports;    // names of sub-reports that get the same connection
};

struct RunResult {
    std::unique_ptr<SavedReportWriter> pages;  // the finished page store
    DocumentInfo info;
    QString reportFile;                        // empty when the plain listing stood in for it
    bool plainListing = false;
};

// Where the runtime writes what an operator or a programmer may need later: the missing report
// files and the failures. The program installs its log; by default it goes to Qt's warning output.
using ReportLog = std::function<void(const QString&)>;
void setReportLog(ReportLog log);
void reportLog(const QString& line);

// Builds the report's statement from the request, reads the rows and lays the pages out into a
// page store. Throws vb::VbError with one of the numbers above and a text naming the report.
// `folder` is the report folder; `measurer` may be null (the real fonts are used).
RunResult runReport(const PrintRequest& request, const QString& folder, TextMeasurer* measurer = nullptr,
                    ReportDataSource* source = nullptr);

// The statement a request gives, for tests and for the log: SQL and its bound values.
struct BuiltStatement {
    QString sql;
    QVariantList values;
    std::vector<int> columnIndex;  // result column of each report column
    std::vector<int> groupIndex;   // result column of each group field
    int totalRowIndex = -1;        // result column of the total rows' field, -1 for none
    std::vector<int> fieldIndex;   // result column of each field the texts and pictures show
    std::vector<std::vector<int>> fallbackIndex;  // per report column, its ifempty fields
};
BuiltStatement buildStatement(const ReportDefinition& def, const PrintRequest& request, const FormulaValues& formulas,
                              ReportDataSource& source);

// The definition that lists a table when its report file is missing.
ReportDefinition plainListingDefinition(const QString& reportName, const QString& table, const QStringList& columns,
                                        const FormulaValues& formulas);

} // namespace report
