#pragma once

#include <QString>
#include <QStringList>

namespace ado {

// The file of the embedded database of that name: "<folder>/<name>.sqlite", the program folder's
// data/ when no folder is given, the name found whatever its letter case.
QString embeddedDatabasePath(const QString& name, const QString& folder = {});

// The connection string that opens it, in the form the program writes.
QString embeddedConnectionString(const QString& name, const QString& folder = {});

// Creates the database file (replacing one that is there) from scripts in SQLite's dialect. They
// run on a connection that compares texts as the program does, so that the indexes on text
// columns are built in the order the program reads them. Raises VbError with SQLite's message.
void createEmbeddedDatabase(const QString& path, const QStringList& scripts);

// Runs a script in SQLite's dialect on an existing database, the same way.
void runEmbeddedScript(const QString& path, const QString& script);

} // namespace ado
