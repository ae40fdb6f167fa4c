#pragma once

#include <QString>

namespace ado {

// True when unixODBC knows a data source of that name (user or system, letter case ignored).
bool odbcDataSourceExists(const QString& name);

// The text with the password, where it occurs, written as "***".
QString hidePassword(const QString& text, const QString& password);

// The SQL state a driver manager's message stands for, for the open failures that QODBC reports
// without one.
QString sqlStateFromMessage(const QString& message);

} // namespace ado
