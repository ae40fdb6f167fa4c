#pragma once

#include "platform/ado/DateText.h"

#include <QString>

#include <initializer_list>
#include <vector>

namespace ado {

// One token of a statement written in SQL Server's dialect. Every character of the text belongs
// to exactly one token, blanks and comments included, so that the text can be written back token
// by token with only the tokens a rewrite means to change changed.
struct SqlToken {
    enum Kind : quint8 {
        Space,
        Comment,      // "-- ..." to the end of its line (CR or LF), "/* ... */" nested
        Word,         // a name or keyword; "#name" (a temporary table) too
        QuotedName,   // "[name]" or "\"name\"", the closing character doubled inside
        Literal,      // 'text' or N'text', the quote doubled inside
        Number,
        HashDate,     // #31/12/2024#, a date as the regional order reads it
        Marker,       // "?", a bound value
        Variable,     // @name, @@name
        Operator,     // one character, or one of <= >= <> != !< !> || ==
        Semicolon,
    };
    Kind kind = Space;
    QString text;           // as written
    QString up;             // words, variables and operators in capitals; a quoted name's name in capitals
    qsizetype position = 0; // where the token begins in the scanned text
    // The parenthesis level the token stands at; a "(" and its ")" stand at the outer level. The
    // level of a ")" without its "(" is taken as 0: a scan does not judge the text.
    int depth = 0;
    // False only for the last token of a text that ends inside a literal, quoted name or comment:
    // it then runs to the end of the text.
    bool closed = true;

    bool significant() const { return kind != Space && kind != Comment; }
    bool isWord(QLatin1String capitals) const { return kind == Word && up == capitals; }
    bool isOperator(QLatin1String op) const { return kind == Operator && text == op; }
    // A quoted name without its quotes or brackets, the doubled closing character read as one;
    // any other token as written.
    QString name() const;
    // What a literal holds: without N, quotes and doubled quotes. Empty for other tokens.
    QString literalValue() const;
};

struct SqlScan {
    std::vector<SqlToken> tokens;
    // False when the text ends inside a literal, quoted name or comment.
    bool complete = true;

    // The index of the first significant token from `from` on that begins the words `capitals`
    // (blanks and comments may stand between them) at the parenthesis level `depth`; -1 when none.
    int find(std::initializer_list<QLatin1String> capitals, int depth = 0, int from = 0) const;
    // The number of "?" markers: those inside literals, quoted names and comments are text.
    int markerCount() const;
};

// Reads a statement into its tokens. The translator to SQLite works on them, and so does every
// other place that must tell a keyword, a name or a marker from text that only looks like one.
// `order` decides which "#...#" is a date.
SqlScan scanSql(const QString& sql, DateOrder order = DateOrder::DayMonthYear);

} // namespace ado
