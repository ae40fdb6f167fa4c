#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace report {

// "name = 'text'", "name = 12" or a bare value, as the dialogs hand formula assignments over.
struct FormulaAssignment {
    QString name;    // empty for a bare value
    QVariant value;  // QString for quoted texts, qlonglong or double for numbers, QString otherwise
};

// Reads one assignment; an empty or blank text gives nothing. The quoted value runs from the first
// quote after "=" to the last quote of the same kind, so that a company name holding an apostrophe
// ("D'Amico") arrives whole, as the dialogs do not double quotes.
std::optional<FormulaAssignment> parseFormulaAssignment(const QString& text);

// "+{t.f}" ascending, "-{t.f}" descending; a field without sign sorts ascending.
struct SortField {
    QString table;
    QString column;
    bool descending = false;
};

// Reads one sort entry; an empty or blank entry gives nothing. Throws FormulaSyntaxError for an
// entry that is not a field in braces.
std::optional<SortField> parseSortField(const QString& text);

// "@NAME;value;TRUE": a stored-procedure parameter of the report.
struct ParameterField {
    QString name;   // with its "@"
    QString value;  // as written, blanks kept
    bool flag = true;
};

std::optional<ParameterField> parseParameterField(const QString& text);

// The report connect string "DSN=<db>; UID=<user>; PWD=<password>" and the ODBC forms around it.
struct ConnectInfo {
    QString dsn;
    QString user;
    QString password;
    QString database;   // DATABASE= when given
    QString driver;     // DRIVER= when given
    QString raw;
    bool isEmpty() const { return dsn.isEmpty() && driver.isEmpty(); }
};

ConnectInfo parseConnectString(const QString& text);

// The connect string with its password masked, for logs and messages.
QString maskConnectString(const QString& text);

// The three log-on values that the report control cuts out of the connect string by position.
struct LogOnValues {
    QString dataSource;
    QString user;
    QString password;
};
LogOnValues cutLogOnValues(const QString& connect);

} // namespace report
