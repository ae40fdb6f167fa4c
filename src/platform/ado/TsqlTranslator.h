#pragma once

#include "platform/ado/DateText.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace ado {

// What a value is, as far as translating needs to know: whether "+" joins texts, whether a quoted
// literal compared with it is a date, how CONVERT writes it.
enum class SqlType { Unknown, Text, Integer, Real, Money, Date };

// The type of a column declared as written in the schema ("VARCHAR(50)", "MONEY", "DATETIME").
SqlType sqlTypeFromDeclaration(const QString& declaredType);

// The database's columns, for the rules that depend on an operand's type.
class ColumnTypes {
public:
    virtual ~ColumnTypes() = default;
    // The type of a column of a table or view; Unknown when either is not known.
    virtual SqlType columnType(const QString& table, const QString& column) const = 0;
    // A column named without its table and found in none of the statement's tables: the type
    // every table or view that has a column of that name agrees on, else Unknown.
    virtual SqlType columnTypeInAnyTable(const QString& column) const = 0;
};

// One step of a translated batch. Batches run step by step: SQLite takes one statement at a time,
// and T-SQL's IF, BEGIN TRAN and COMMIT have no statement of their own there.
struct SqlStep {
    enum class Kind {
        Execute,            // run `sql`
        JumpUnless,         // run `sql` (a query giving 1 or 0); on 0 go on at `target`
        Jump,               // go on at `target`
        BeginTransaction,
        CommitTransaction,
        RollbackTransaction,
    };
    Kind kind = Kind::Execute;
    QString sql;
    int target = -1;
    int firstParameter = 0;   // the statement's "?" markers among the batch's
    int parameterCount = 0;
    bool isQuery = false;     // a SELECT: it writes nothing
    bool isDdl = false;       // CREATE, ALTER or DROP: the schema changes
    // A query's result columns as the analysis types them (empty when the list holds a "*"):
    // SUM over a MONEY column is money, as SQL Server gives it.
    QVector<SqlType> columnTypes;
};

struct SqlTranslation {
    QVector<SqlStep> steps;
    int parameterCount = 0;
    // False when the text could not be read (an open quote, unbalanced parentheses): it then goes
    // to SQLite as written, one step, and fails there with SQLite's own message.
    bool understood = true;
    // Not empty when the text is refused as it stands (a count out of range): the engine gives
    // this message and runs none of the steps.
    QString refusal;

    // The steps in one text, for messages and tests: statements one per line, the other steps as
    // "IF NOT (<sql>) GOTO n", "GOTO n", "BEGIN", "COMMIT", "ROLLBACK".
    QString text() const;
};

// Translates statements written in SQL Server's dialect, as the whole program writes them, into
// SQLite's. Works on tokens, so that nothing inside a quoted literal is ever changed by a rule.
class TsqlTranslator {
public:
    explicit TsqlTranslator(const ColumnTypes* types = nullptr,
                            DateOrder regionalOrder = DateOrder::DayMonthYear);

    SqlTranslation translate(const QString& sql) const;

private:
    const ColumnTypes* types_;
    DateOrder order_;
};

} // namespace ado
