#pragma once

// unixODBC in tests: it reads its drivers and data sources from files the test binary writes in
// the program folder, never the machine's.

#include <QString>

namespace testdb {

// The SQLite ODBC driver of Debian's libsqliteodbc; empty when it is not installed.
QString sqliteOdbcDriver();

// The folder of the files.
QString odbcFolder();

// The driver "SQLite3" and the data sources given (odbc.ini text: "[NAME]\nDriver=SQLite3\n...").
// Once per test binary, before any connection: the driver manager keeps what it read first.
void useOdbcSources(const QString& odbcIni);

} // namespace testdb
