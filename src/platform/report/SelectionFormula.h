#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace report {

// A piece of SQL with its bound values, one per "?" in order of appearance.
struct SqlFragment {
    QString sql;
    QVariantList values;
    bool isEmpty() const { return sql.trimmed().isEmpty(); }
};

// How a formula field such as {MA_CUENTAS.CODIGO} reaches SQL: the resolver gets the table and the
// column as written between the braces and answers the SQL expression of that column, or nothing
// when the report's data source has no such field.
using FieldResolver = std::function<std::optional<QString>(const QString& table, const QString& column)>;

// Formula values ({@name}) that a selection may refer to.
using FormulaLookup = std::function<std::optional<QVariant>(const QString& name)>;

// One node of a parsed condition.
struct FormulaNode {
    enum class Kind { Or, And, Not, Compare, Like, In, IsNull, Field, FormulaRef, Text, Number, Date, DateTime, Boolean, Call };
    Kind kind = Kind::Text;
    QString op;          // Compare: "=", "<>", "<", ">", "<=", ">="; Call: function name in lower case
    QString table;       // Field: table as written
    QString column;      // Field: column as written (or the bare SQL column)
    QVariant value;      // literals
    bool negated = false;  // Like / In / IsNull written with NOT
    int position = 0;    // 1-based position in the source text
    std::vector<std::unique_ptr<FormulaNode>> children;
};

// The two languages that reach the report runtime: the selection formulas that the dialogs build
// (fields in braces, quoted texts, Date(...), Crystal functions) and the WHERE texts that a few
// dialogs hand over as a stored-procedure parameter (bare column names, SQL operators).
enum class ConditionDialect { Crystal, Sql };

// Parses a condition; throws FormulaSyntaxError on the first fault. An empty or blank text gives
// an empty tree (nullptr).
std::unique_ptr<FormulaNode> parseCondition(const QString& text, ConditionDialect dialect = ConditionDialect::Crystal);

class FormulaSyntaxError : public std::exception {
public:
    FormulaSyntaxError(int position, QString message)
        : position_(position), message_(std::move(message)), what_(message_.toStdString()) {}
    int position() const { return position_; }
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    int position_;
    QString message_;
    std::string what_;
};

class UnknownFieldError : public std::exception {
public:
    UnknownFieldError(QString field, int position)
        : field_(std::move(field)), position_(position), what_(field_.toStdString()) {}
    const QString& field() const { return field_; }
    int position() const { return position_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    QString field_;
    int position_;
    std::string what_;
};

// Turns a parsed condition into SQL with bound values. Fields are resolved through `fields`
// (UnknownFieldError for a field it does not know). In the SQL dialect, bare columns go through
// the same resolver with an empty table unless they carry one ("MA_CUENTAS.TIPOVISTA").
SqlFragment translateCondition(const FormulaNode* tree, const FieldResolver& fields, const FormulaLookup& formulas = {});

// Parse and translate in one step.
SqlFragment translateSelection(const QString& formula, const FieldResolver& fields,
                               const FormulaLookup& formulas = {},
                               ConditionDialect dialect = ConditionDialect::Crystal);

// The tables named by the fields of a formula, in order of first appearance (used to list the
// data of a report whose file is missing).
QStringList tablesOfFormula(const QString& formula);

// Quotes an identifier for SQL Server and SQLite alike: [name], with "]" doubled.
QString quoteIdentifier(const QString& name);

// A Crystal LIKE pattern ("*" any run, "?" one character) as a SQL LIKE pattern for ESCAPE '\'.
QString likePattern(const QString& crystal);

} // namespace report
