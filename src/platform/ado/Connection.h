#pragma once

#include "platform/ado/AdoConstants.h"
#include "platform/ado/AdoErrors.h"
#include "platform/ado/Faults.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace ado {

class Recordset;
namespace detail {
struct ConnectionData;
}

// The ODBC drivers that reach the servers; the program sets them from its settings at start-up.
struct ServerDrivers {
    QString sqlServer = QStringLiteral("FreeTDS");
    QString oracle = QStringLiteral("Oracle");
    // Extra "key=value;" attributes for the SQL Server driver (for FreeTDS, "TDS_Version=7.4;").
    QString sqlServerAttributes;
};
void setServerDrivers(const ServerDrivers& drivers);
ServerDrivers serverDrivers();

// An ADO connection. Copies share one connection, as VB's object variables do; a default-made
// Connection is a new, closed one (VB's "New ADODB.Connection").
//
// Connection strings are read as ADO's providers read them:
//   Provider=SQLOLEDB; Server (or Data Source)=...; Database (or Initial Catalog)=...; UId=...; Pwd=...
//     a server "sqlite:" or "sqlite:FOLDER" opens the embedded database FOLDER/<database>.sqlite
//     (the program folder's data/ when no folder is given); any other server goes to the SQL
//     Server ODBC driver of the settings, statements unchanged.
//   Provider=OraOLEDB.Oracle.1; Data Source=...; User Id=...; Password=...   the Oracle driver.
//   Provider=Microsoft.Jet.OLEDB.4.0; Data Source=FILE   the file, when it is a SQLite database.
//   DSN=name; UID=...; PWD=...   unixODBC's data source of that name, else the embedded database
//     of that name.
class Connection {
public:
    Connection();

    QString ConnectionString() const;
    void setConnectionString(const QString& text);
    long ConnectionTimeout() const;
    void setConnectionTimeout(long seconds);
    long CommandTimeout() const;
    void setCommandTimeout(long seconds);
    long CursorLocation() const;
    void setCursorLocation(long location);
    QString DefaultDatabase() const;
    void setDefaultDatabase(const QString& name);
    long IsolationLevel() const;
    void setIsolationLevel(long level);
    QString Provider() const;
    void setProvider(const QString& provider);
    long State() const;

    // Raises 3705 when open; provider failures fill Errors and raise the first of them.
    void Open(const QString& connectionString = {}, const QString& userId = {}, const QString& password = {},
              long options = adOptionUnspecified);
    // Raises 3704 when closed.
    void Close();

    // Runs a statement or a batch (raises 3709 when closed). The recordset is closed when the
    // statement gives no rows; `recordsAffected` receives the rows the action statements changed.
    Recordset Execute(const QString& commandText, long* recordsAffected = nullptr, long options = adOptionUnspecified);
    // The same with values bound to the "?" markers of the text, in order.
    Recordset Execute(const QString& commandText, const QVariantList& parameters, long* recordsAffected = nullptr,
                      long options = adOptionUnspecified);

    // A transaction stays open across Executes until it is committed or rolled back, whether it was
    // begun here or by a "BEGIN TRANSACTION" statement.
    long BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    // How many transactions are open on the connection (0 when none, or when it is closed).
    long TransactionLevel() const;
    // The open transaction: a number of its own, never given to another, 0 when none is open.
    // A transaction that the server or the engine ended (a lost connection, a reopening, a
    // full disk) is gone, and one begun after it has another number.
    quint64 TransactionId() const;
    // True when the failure of the last statement ended the transaction that was open.
    bool FailureEndedTransaction() const;

    ado::Errors& Errors();
    const ado::Errors& Errors() const;

    // adSchemaTables (restrictions catalog, schema, table, type) and adSchemaColumns (catalog,
    // schema, table, column); an empty QVariant restricts nothing.
    Recordset OpenSchema(long schema, const QVariantList& restrictions = {});

    // For tests: the next statements of this connection fail with the fault's errors; the next
    // opens fail as an unreachable server.
    void InjectFault(Fault fault, int statements = 1);
    void InjectOpenFailures(int opens = 1);
    void ClearFaults();

    // The file of an open embedded database, empty for a server.
    QString EmbeddedPath() const;

    bool operator==(const Connection& other) const { return d_ == other.d_; }
    bool operator!=(const Connection& other) const { return d_ != other.d_; }

    explicit Connection(std::shared_ptr<detail::ConnectionData> data);
    const std::shared_ptr<detail::ConnectionData>& data() const { return d_; }

private:
    std::shared_ptr<detail::ConnectionData> d_;
};

} // namespace ado
