#pragma once

// What a provider does for the ADO objects: open, run statements, give rows with their column
// descriptions. Internal to this folder; callers use Connection, Recordset and Command.

#include "platform/ado/AdoConstants.h"
#include "platform/ado/AdoErrors.h"

#include <QSet>
#include <QStringList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ado::detail {

// How a column's stored values become the values callers see.
enum class ValueKind : quint8 { Text, FixedText, Int32, Int64, Bool, Double, Rounded, DateTime, Date, Blob, Dynamic };

struct ColumnInfo {
    QString name;
    long type = adVarWChar;
    long definedSize = 0;
    int precision = 255;
    int scale = 255;
    ValueKind kind = ValueKind::Dynamic;
    int roundTo = 0;            // Rounded: decimals kept
    QString baseTable;          // where the column's values come from, when known
    QString baseColumn;
    bool keyColumn = false;     // part of its table's primary key
    bool identity = false;      // numbered by the database on insert
    bool nullable = true;
};

// The column description for a type as declared in the schema ("VARCHAR(50)", "MONEY").
ColumnInfo columnFromDeclaration(const QString& name, const QString& declaredType);
// Fills the type of a column without a declaration from its first value.
void settleDynamicColumn(ColumnInfo& column, const QVariant& firstValue);
// A stored value as callers see it: dates as QDateTime, money rounded to its scale, fixed texts
// padded, SQL NULL as a null of the column's type.
QVariant convertValue(QVariant raw, const ColumnInfo& column);
QVariant nullValue(const ColumnInfo& column);
// A value converted to the column's type for storing (a field assignment); empty optional when it
// does not convert.
std::optional<QVariant> valueForColumn(const QVariant& value, const ColumnInfo& column);
// Text of a value in the regional form (dates "dd/mm/yyyy", decimal ","), as VB writes a Variant.
QString regionalText(const QVariant& value);
// A whole number as an Integer where it fits, else as a 64-bit value.
QVariant intWhereItFits(qlonglong value);
// What a driver gets for a parameter of a type it does not take: the program's own types
// (Currency) as a number when they convert to one, anything else as its text.
QVariant numberOrText(const QVariant& value);

// Rows coming out of a statement.
class ResultCursor {
public:
    virtual ~ResultCursor() = default;
    // Moves to the next row; false when there is none (the cursor is then done).
    virtual bool next() = 0;
    // A value of the current row, converted.
    virtual QVariant value(int column) const = 0;
    // True when the rows are all in memory already.
    virtual bool inMemory() const { return false; }

    std::vector<ColumnInfo> columns;
    QSet<QString> readTables;   // tables the statement reads, in capitals (where the engine knows)
};

// Rows held in memory.
class MemoryCursor : public ResultCursor {
public:
    bool next() override;
    QVariant value(int column) const override { return data[size_t(row) * columns.size() + size_t(column)]; }
    bool inMemory() const override { return true; }

    std::vector<QVariant> data;   // row after row
    qsizetype row = -1;
};

// Reads every remaining row of a cursor into memory (the current row first when `includeCurrent`).
std::unique_ptr<MemoryCursor> readAll(ResultCursor& cursor, bool includeCurrent);

struct ExecResult {
    std::unique_ptr<ResultCursor> rows;   // the first result set, if the statement gave one
    long affected = -1;                   // rows changed by the action statements, -1 for none
    // Runs the statement that gave the rows again (for a backward move after the rows were
    // streamed past); empty when it cannot be run again without side effects.
    std::function<std::unique_ptr<ResultCursor>()> rerun;
};

struct TableEntry {
    QString name;
    QString type;   // "TABLE", "VIEW", "SYSTEM TABLE"
};

struct ColumnEntry {
    QString name;
    int ordinal = 0;
    ColumnInfo info;
    bool hasDefault = false;
    QString defaultText;
};

// What the connection asked for, resolved from the connection string.
struct OpenRequest {
    enum class Kind { Embedded, Odbc };
    Kind kind = Kind::Embedded;
    QString path;             // Embedded: the database file
    QString database;         // the database name (DefaultDatabase)
    QString odbcConnect;      // Odbc: the connection text for the driver manager
    QString odbcUser;         // Odbc: given apart, as the driver manager takes them with a DSN
    QString odbcPassword;
    QString password;         // to keep out of error texts
    QString connectionMask;   // the connection string with its password masked, for what is shown
    long connectionTimeout = 15;
    QString source;           // Error.Source of the provider's errors
};

class Engine {
public:
    virtual ~Engine() = default;

    virtual void open(const OpenRequest& request) = 0;
    virtual void close() = 0;

    // Runs a statement or batch in SQL Server's dialect. `timeoutSeconds` 0 waits without limit.
    virtual ExecResult execute(const QString& sql, const QVariantList& parameters, int timeoutSeconds) = 0;
    // Runs a statement this layer wrote itself (updates of a recordset), in the engine's dialect.
    virtual ExecResult executeNative(const QString& sql, const QVariantList& parameters) = 0;

    // How long a transaction that begins waits for another connection's write lock (the
    // command time-out of the connection; 0 waits without limit).
    virtual void setLockWait(int) {}
    virtual void beginTransaction() = 0;
    virtual void commitTransaction() = 0;
    virtual void rollbackTransaction() = 0;
    virtual int transactionLevel() const = 0;
    // The server's side of a dropped connection: an open transaction is gone.
    virtual void dropTransaction() = 0;

    // The identity the last insert of this connection generated, Null when none.
    virtual QVariant lastIdentity() = 0;
    // A name in double quotes (inner quotes doubled), as SQL's standard writes it.
    virtual QString quoteIdentifier(const QString& name) const
    {
        QString n = name;
        n.replace(QLatin1Char('"'), QLatin1String("\"\""));
        return QLatin1Char('"') + n + QLatin1Char('"');
    }
    // The test "column equals the marker" for a column kept at `decimals` decimals.
    virtual QString equalsAtScale(const QString& column, int) const { return column + QStringLiteral(" = ?"); }

    virtual std::vector<TableEntry> tables() = 0;
    // The primary key's columns of a table, when the engine can tell.
    virtual QStringList primaryKey(const QString& table) = 0;
    // True when an integer primary key left out of an insert is numbered by the database.
    virtual bool integerKeyIsIdentity() const = 0;
    virtual std::vector<ColumnEntry> columns(const QString& table) = 0;

    virtual void setIsolationLevel(long) {}
    virtual void changeDatabase(const QString& name) = 0;

    // Called before a statement that writes: the tables it writes (capitals), or `all` when it
    // cannot say (a rollback, a schema change), so that rows still being streamed from those
    // tables are read first.
    std::function<void(const QSet<QString>& writes, bool all)> beforeWrite;
};

std::unique_ptr<Engine> makeSqliteEngine();
// A failure of SQLite (its extended result code and message) as the embedded engine reports it.
ProviderFailure sqliteFailure(int code, const QString& message);
std::unique_ptr<Engine> makeOdbcEngine();

} // namespace ado::detail
