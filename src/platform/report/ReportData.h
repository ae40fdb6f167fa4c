#pragma once

#include "platform/ado/Connection.h"
#include "platform/report/RequestParts.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

namespace report {

// Rows of one statement, read forward once.
class ReportCursor {
public:
    virtual ~ReportCursor() = default;
    virtual bool next() = 0;
    virtual QVariant value(int column) const = 0;
};

// Where a report reads its data: statements in SQL Server syntax with "?" for bound values.
// VbError 20599 when the source cannot be reached, 20515 when a statement fails.
class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;
    // The names of the columns the statement returns (it is run so that it returns no rows).
    virtual QStringList columns(const QString& sql, const QVariantList& values) = 0;
    virtual std::unique_ptr<ReportCursor> query(const QString& sql, const QVariantList& values) = 0;
};

// Opens the data source that a report connect string names: the ADO one below unless a test or
// the program installs another opener.
using DataSourceFactory = std::function<std::unique_ptr<ReportDataSource>(const ConnectInfo&)>;
void setDataSourceFactory(DataSourceFactory factory);  // empty: back to the ADO one
std::unique_ptr<ReportDataSource> openDataSource(const ConnectInfo& connect);

// The folder of the embedded databases that report connect strings name: the program folder's
// "data" unless the program sets the folder of the database it opened.
void setEmbeddedDatabaseFolder(const QString& folder);
QString embeddedDatabaseFolder();

// "DSN=<db>; UID=..; PWD=.." opens an ADO connection: the unixODBC data source of that name when
// there is one (statements go to the server unchanged), else the embedded database
// "<folder>/<db>.sqlite" (statements translated, texts compared with SQL Server's rule). A
// "DRIVER={..}" string goes to that ODBC driver. Rows are read forward only, as they come.
std::unique_ptr<ReportDataSource> openDefaultDataSource(const ConnectInfo& connect);

// A data source over an ADO connection that is already open (shared, never closed here).
std::unique_ptr<ReportDataSource> adoDataSource(const ado::Connection& connection);

// A data source that hands every statement through `rewrite` before `inner` runs it: how the
// program points a restricted user's reports at the views that user may read.
using StatementRewrite = std::function<QString(const QString& sql)>;
std::unique_ptr<ReportDataSource> rewritingDataSource(std::unique_ptr<ReportDataSource> inner, StatementRewrite rewrite);

} // namespace report
