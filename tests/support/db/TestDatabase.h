#pragma once

#include "platform/ado/Connection.h"

#include <QString>

namespace testdb {

// An embedded database made for one test, in the program folder's data/ (REPORTES_HOME/data).
struct TestDatabase {
    QString name;               // the database name (the file is <name>.sqlite)
    QString path;               // the file
    QString connectionString;   // "PROVIDER=SQLOLEDB;Server=sqlite:;Database =<name>;..." as the program writes it

    // A new connection opened on it (client-side cursors, as the program opens its own).
    ado::Connection open() const;

    // The folder of the file, and the server a program's connection names to reach it there
    // ("sqlite:<folder>").
    QString folder() const;
    QString server() const;
    // Statements in SQLite's dialect run on the file itself, beside (and unseen by) the program's
    // connections: to set up rows, or to check what the program wrote. A failing statement fails
    // the test.
    void exec(const QString& sql) const;
    // The first column of the first row as text (empty without a row, or for NULL).
    QString scalar(const QString& sql) const;
};

// A fresh database from db/schema.sql of the source tree (an empty one while the schema is not
// there) followed by `extraSql` in SQLite's dialect (CREATE TABLE, INSERT ...). Each call gives a
// database of its own; a name may be asked for (it replaces a database of that name).
TestDatabase makeTestDatabase(const QString& extraSql = {}, const QString& name = {});

// A database with nothing but `sql` (SQLite's dialect), for tests that bring their own tables.
TestDatabase makeBareDatabase(const QString& sql = {}, const QString& name = {});

// The schema the databases are made from (empty when the file is missing).
QString schemaScript();
// The rows of the demo company (db/demo.sql), for makeTestDatabase.
QString demoScript();

} // namespace testdb
