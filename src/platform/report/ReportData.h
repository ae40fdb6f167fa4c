#pragma once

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

// Opens the data source that a report connect string names. The program installs one built on
// its database layer; the default one below is used until then.
using DataSourceFactory = std::function<std::unique_ptr<ReportDataSource>(const ConnectInfo&)>;
void setDataSourceFactory(DataSourceFactory factory);  // empty: back to the default
std::unique_ptr<ReportDataSource> openDataSource(const ConnectInfo& connect);

// The default: the unixODBC data source of the DSN's name when there is one, else the embedded
// database "<folder>/<DSN>.sqlite" (folder: the program folder's "data", or the one set here).
void setEmbeddedDatabaseFolder(const QString& folder);
QString embeddedDatabaseFolder();
std::unique_ptr<ReportDataSource> openDefaultDataSource(const ConnectInfo& connect);

// A data source over an open Qt SQL connection (its name), for the default and for tests.
std::unique_ptr<ReportDataSource> qtSqlDataSource(const QString& connectionName);

// True when unixODBC knows a data source of that name.
bool odbcDataSourceExists(const QString& dsn);

} // namespace report
