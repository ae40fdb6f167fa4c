#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace ado {

// Sees every statement as it reaches the database, after the restricted-user and Oracle
// rewritings and the translation into SQLite's dialect: the connection's string with its password
// masked, the statement's final text, and the values bound to its "?" markers in order (never
// pasted into the text). The connection's password is shown as "***" wherever it would appear.
// On the embedded database the transaction words the layer sends itself (BEGIN, COMMIT,
// ROLLBACK) are reported too; a server's driver takes those without a statement. The layer's
// reads of the database's own catalogue are not reported.
using StatementObserver =
    std::function<void(const QString& connectionMask, const QString& finalSql, const QVariantList& params)>;

// Installs the observer (an empty one removes it) and gives back the one it replaces. Statements
// of every connection are reported, on the thread that runs them; what the observer runs itself
// is not reported to it.
StatementObserver setStatementObserver(StatementObserver observer);

// The debug setting: with the environment variable REPORTES_SQL_LOG naming a file when a
// connection opens, every statement is also appended to that file (created readable by the user
// only), with the same masking.
constexpr const char* kStatementLogVariable = "REPORTES_SQL_LOG";

// For tests: records the statements run during its life, then puts back the observer before it.
class StatementRecorder {
public:
    struct Statement {
        QString connection;
        QString sql;
        QVariantList params;
    };

    StatementRecorder();
    ~StatementRecorder();
    StatementRecorder(const StatementRecorder&) = delete;
    StatementRecorder& operator=(const StatementRecorder&) = delete;

    QList<Statement> statements() const;
    // The final texts only, in order.
    QStringList texts() const;
    void clear();

private:
    struct State;
    State* state_;
    StatementObserver previous_;
};

namespace detail {
struct OpenRequest;
// Called by the engines with what they send.
void reportStatement(const OpenRequest& request, const QString& sql, const QVariantList& params);
// Reads the debug setting again (a connection opening).
void readStatementLogSetting();
} // namespace detail

} // namespace ado
