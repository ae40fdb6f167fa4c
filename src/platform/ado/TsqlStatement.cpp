// The analysis of one statement: its parentheses and CASEs, the tables it reads and their aliases,
// the type of each expression, and where a comparison or an assignment stands. The rules it
// finds applicable (a collation, a number conversion, a date literal) are in TsqlRules.cpp.

#include "platform/ado/TsqlStatement.h"

namespace ado::tsql {

const QSet<QString>& reservedWords()
{
    static const QSet<QString> set = {
        QStringLiteral("SELECT"), QStringLiteral("FROM"), QStringLiteral("WHERE"), QStringLiteral("AND"),
        QStringLiteral("OR"), QStringLiteral("NOT"), QStringLiteral("IN"), QStringLiteral("IS"),
        QStringLiteral("LIKE"), QStringLiteral("BETWEEN"), QStringLiteral("ON"), QStringLiteral("JOIN"),
        QStringLiteral("INNER"), QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("OUTER"),
        QStringLiteral("CROSS"), QStringLiteral("FULL"), QStringLiteral("GROUP"), QStringLiteral("ORDER"),
        QStringLiteral("BY"), QStringLiteral("HAVING"), QStringLiteral("AS"), QStringLiteral("ASC"),
        QStringLiteral("DESC"), QStringLiteral("UNION"), QStringLiteral("ALL"), QStringLiteral("DISTINCT"),
        QStringLiteral("TOP"), QStringLiteral("PERCENT"), QStringLiteral("INTO"), QStringLiteral("VALUES"),
        QStringLiteral("SET"), QStringLiteral("UPDATE"), QStringLiteral("DELETE"), QStringLiteral("INSERT"),
        QStringLiteral("WHEN"), QStringLiteral("THEN"), QStringLiteral("ELSE"), QStringLiteral("END"),
        QStringLiteral("CREATE"), QStringLiteral("DROP"), QStringLiteral("ALTER"), QStringLiteral("TABLE"),
        QStringLiteral("VIEW"), QStringLiteral("INDEX"), QStringLiteral("ADD"), QStringLiteral("CONSTRAINT"),
        QStringLiteral("DEFAULT"), QStringLiteral("PRIMARY"), QStringLiteral("KEY"), QStringLiteral("FOREIGN"),
        QStringLiteral("REFERENCES"), QStringLiteral("UNIQUE"), QStringLiteral("CHECK"), QStringLiteral("COLLATE"),
        QStringLiteral("WITH"), QStringLiteral("LIMIT"), QStringLiteral("OFFSET"), QStringLiteral("BEGIN"),
        QStringLiteral("COMMIT"), QStringLiteral("ROLLBACK"), QStringLiteral("TRAN"), QStringLiteral("TRANSACTION"),
        QStringLiteral("IF"), QStringLiteral("ESCAPE"), QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"),
        QStringLiteral("COLUMN"), QStringLiteral("TRUNCATE"), QStringLiteral("EXEC"), QStringLiteral("EXECUTE"),
        QStringLiteral("DECLARE"), QStringLiteral("USE"), QStringLiteral("GO"),
    };
    return set;
}

const QSet<QString>& tableHints()
{
    static const QSet<QString> set = {
        QStringLiteral("NOLOCK"), QStringLiteral("READUNCOMMITTED"), QStringLiteral("READCOMMITTED"),
        QStringLiteral("ROWLOCK"), QStringLiteral("PAGLOCK"), QStringLiteral("TABLOCK"), QStringLiteral("TABLOCKX"),
        QStringLiteral("UPDLOCK"), QStringLiteral("HOLDLOCK"), QStringLiteral("XLOCK"), QStringLiteral("NOWAIT"),
        QStringLiteral("READPAST"), QStringLiteral("REPEATABLEREAD"), QStringLiteral("SERIALIZABLE"),
    };
    return set;
}

SqlType typeOfFunction(const QString& name)
{
    static const QHash<QString, SqlType> map = [] {
        QHash<QString, SqlType> m;
        for (const char* f : {"LTRIM", "RTRIM", "TRIM", "UPPER", "LOWER", "SUBSTRING", "SUBSTR", "LEFT", "RIGHT",
                              "REPLACE", "REPLICATE", "SPACE", "STR", "CHAR", "NCHAR", "STUFF", "REVERSE",
                              "QUOTENAME", "CONCAT", "FORMAT", "PRINTF", "STRFTIME"})
            m.insert(QLatin1String(f), SqlType::Text);
        for (const char* f : {"LEN", "LENGTH", "DATALENGTH", "CHARINDEX", "INSTR", "PATINDEX", "COUNT", "DATEDIFF",
                              "DATEPART", "MONTH", "YEAR", "DAY", "ASCII", "UNICODE", "SIGN", "ISNUMERIC"})
            m.insert(QLatin1String(f), SqlType::Integer);
        for (const char* f : {"ROUND", "ABS", "FLOOR", "CEILING", "POWER", "SQRT", "AVG", "VAL", "RAND", "EXP", "LOG"})
            m.insert(QLatin1String(f), SqlType::Real);
        for (const char* f : {"GETDATE", "GETUTCDATE", "SYSDATETIME", "DATEADD", "FN_SOLO_FECHA", "EOMONTH"})
            m.insert(QLatin1String(f), SqlType::Date);
        return m;
    }();
    return map.value(name, SqlType::Unknown);
}

bool takesTypeOfFirstArgument(const QString& name)
{
    static const QSet<QString> set = {QStringLiteral("ISNULL"), QStringLiteral("IFNULL"), QStringLiteral("COALESCE"),
                                      QStringLiteral("NULLIF"), QStringLiteral("MAX"), QStringLiteral("MIN"),
                                      QStringLiteral("SUM")};
    return set.contains(name);
}

bool isTextTypeName(const QString& up)
{
    return up == QLatin1String("CHAR") || up == QLatin1String("VARCHAR") || up == QLatin1String("NCHAR")
        || up == QLatin1String("NVARCHAR") || up == QLatin1String("TEXT") || up == QLatin1String("NTEXT");
}

SqlType typeFromName(const QString& up)
{
    if (isTextTypeName(up))
        return SqlType::Text;
    if (up == QLatin1String("INT") || up == QLatin1String("INTEGER") || up == QLatin1String("SMALLINT")
        || up == QLatin1String("TINYINT") || up == QLatin1String("BIGINT") || up == QLatin1String("BIT"))
        return SqlType::Integer;
    if (up == QLatin1String("FLOAT") || up == QLatin1String("REAL") || up == QLatin1String("DOUBLE")
        || up == QLatin1String("DECIMAL") || up == QLatin1String("NUMERIC"))
        return SqlType::Real;
    if (up == QLatin1String("MONEY") || up == QLatin1String("SMALLMONEY"))
        return SqlType::Money;
    if (up == QLatin1String("DATETIME") || up == QLatin1String("SMALLDATETIME") || up == QLatin1String("DATE")
        || up == QLatin1String("DATETIME2"))
        return SqlType::Date;
    return SqlType::Unknown;
}

bool Statement::structure()
{
    for (size_t r = 0; r < toks_.size(); ++r)
        if (significant(toks_[r]))
            sig_.push_back(int(r));
    depth_.assign(sig_.size(), 0);
    match_.assign(sig_.size(), -1);
    caseEnd_.assign(sig_.size(), -1);
    std::vector<int> parens, cases;
    int level = 0;
    for (int k = 0; k < n(); ++k) {
        if (isOp(k, "(")) {
            depth_[size_t(k)] = level++;
            parens.push_back(k);
        } else if (isOp(k, ")")) {
            if (parens.empty())
                return false;
            depth_[size_t(k)] = --level;
            match_[size_t(k)] = parens.back();
            match_[size_t(parens.back())] = k;
            parens.pop_back();
        } else {
            depth_[size_t(k)] = level;
            if (isWord(k, "CASE"))
                cases.push_back(k);
            else if (isWord(k, "END") && !cases.empty()) {
                caseEnd_[size_t(cases.back())] = k;
                cases.pop_back();
            }
        }
    }
    if (!parens.empty() || !cases.empty())
        return false;
    text_.resize(toks_.size());
    for (size_t r = 0; r < toks_.size(); ++r)
        text_[r] = toks_[r].text;
    pre_.resize(toks_.size());
    post_.resize(toks_.size());
    erased_.assign(toks_.size(), false);
    return true;
}

// The last token of "a.b.c" starting at k.
int Statement::nameChainEnd(int k) const
{
    int j = k;
    while (isOp(j + 1, ".") && isName(j + 2))
        j += 2;
    return j;
}

void Statement::collectTables()
{
    auto addRef = [&](int k) -> int {
        if (!isName(k) || isReserved(k))
            return k;
        const int last = nameChainEnd(k);
        const QString table = T(last).up;
        if (!tables_.contains(table))
            tables_.append(table);
        aliases_.insert(table, table);
        int j = last + 1;
        if (isWord(j, "AS"))
            ++j;
        if (isName(j) && !isReserved(j) && !isOp(j + 1, "(") && !tableHints().contains(U(j)))
            aliases_.insert(U(j), table);
        return j;
    };
    for (int k = 0; k < n(); ++k) {
        const QString& u = U(k);
        if (u == QLatin1String("FROM") || u == QLatin1String("JOIN") || u == QLatin1String("INTO")
            || u == QLatin1String("UPDATE") || u == QLatin1String("TABLE")
            || (u == QLatin1String("DELETE") && !isWord(k + 1, "FROM"))) {
            int j = addRef(k + 1);
            if (u != QLatin1String("FROM"))
                continue;
            // FROM a x, b y
            while (j < n()) {
                while (j < n() && depth_[size_t(j)] > depth_[size_t(k)])
                    ++j;
                // A hint: WITH and its parenthesis, or the parenthesis alone. A WITH that no
                // parenthesis follows is no hint (nor is a parenthesis without its pair).
                const int open = isOp(j, "(") ? j : (isWord(j, "WITH") && isOp(j + 1, "(")) ? j + 1 : -1;
                if (open >= 0 && match_[size_t(open)] > open)
                    j = match_[size_t(open)] + 1;
                if (!isOp(j, ","))
                    break;
                j = addRef(j + 1);
            }
        }
    }
}

SqlType Statement::columnType(int first, int last) const
{
    if (!types_)
        return SqlType::Unknown;
    const QString column = T(last).up;
    if (last > first) {
        const QString qualifier = U(last - 2);
        const QString table = aliases_.value(qualifier, qualifier);
        return types_->columnType(table, column);
    }
    for (const QString& table : tables_) {
        const SqlType t = types_->columnType(table, column);
        if (t != SqlType::Unknown)
            return t;
    }
    return types_->columnTypeInAnyTable(column);
}

std::vector<std::pair<int, int>> Statement::arguments(int open) const
{
    std::vector<std::pair<int, int>> args;
    const int close = match_[size_t(open)];
    int start = open + 1;
    for (int k = open + 1; k < close; ++k) {
        if (isOp(k, ",") && depth_[size_t(k)] == depth_[size_t(open)] + 1) {
            args.emplace_back(start, k - 1);
            start = k + 1;
        }
    }
    if (start <= close - 1)
        args.emplace_back(start, close - 1);
    return args;
}

bool Statement::startsExpression(int k) const
{
    const Tok& t = T(k);
    switch (t.kind) {
    case Tok::Literal:
    case Tok::Number:
    case Tok::HashDate:
    case Tok::Marker:
    case Tok::Variable:
    case Tok::QuotedName:
        return true;
    case Tok::Word:
        if (t.up == QLatin1String("CASE") || t.up == QLatin1String("NULL") || t.up == QLatin1String("EXISTS"))
            return true;
        return !isReserved(k) || isOp(k + 1, "(");
    case Tok::Operator:
        return t.text == QLatin1String("(") || t.text == QLatin1String("-") || t.text == QLatin1String("+")
            || t.text == QLatin1String("~");
    default:
        return false;
    }
}

Statement::Expr Statement::parsePrimary(int k, int end)
{
    Expr e;
    if (k > end || k >= n())
        return e;
    const Tok& t = T(k);
    e.first = e.last = k;
    switch (t.kind) {
    case Tok::Literal:
        e.ok = true;
        e.type = SqlType::Text;
        e.literal = k;
        return e;
    case Tok::Number:
        e.ok = true;
        e.number = k;
        e.type = t.text.contains(QLatin1Char('.')) || t.text.contains(QLatin1Char('e'))
                || t.text.contains(QLatin1Char('E'))
            ? SqlType::Real
            : SqlType::Integer;
        return e;
    case Tok::HashDate:
        e.ok = true;
        e.type = SqlType::Date;
        return e;
    case Tok::Marker:
        e.ok = true;
        e.marker = true;
        return e;
    case Tok::Variable:
        e.ok = true;
        e.marker = true;
        if (t.up.startsWith(QLatin1String("@@")))
            e.type = SqlType::Integer;
        return e;
    case Tok::Operator:
        if (t.text == QLatin1String("(")) {
            const int close = match_[size_t(k)];
            if (close > end)
                return Expr{};
            e.ok = true;
            e.last = close;
            if (isWord(k + 1, "SELECT")) {
                walk(k + 1, close - 1);
                e.type = selectItemType(k + 1, close - 1);
                return e;
            }
            const Expr inner = parseExpr(k + 1, close - 1);
            if (inner.ok && inner.last == close - 1) {
                e.type = inner.type;
                e.literal = inner.literal;
                e.number = inner.number;
                e.column = inner.column;
                e.marker = inner.marker;
            } else {
                walk(k + 1, close - 1);
            }
            return e;
        }
        return Expr{};
    case Tok::Word:
    case Tok::QuotedName:
        break;
    default:
        return Expr{};
    }
    if (t.kind == Tok::Word) {
        if (t.up == QLatin1String("NULL")) {
            e.ok = true;
            return e;
        }
        if (t.up == QLatin1String("CASE")) {
            const int caseEnd = caseEnd_[size_t(k)];
            if (caseEnd < 0 || caseEnd > end)
                return Expr{};
            walk(k + 1, caseEnd - 1);
            if (!isWord(k + 1, "WHEN")) {
                // CASE x WHEN ...: each WHEN compares with x.
                const Expr operand = parseExpr(k + 1, caseEnd - 1);
                if (bareText(operand))
                    collate(operand);
            }
            e.ok = true;
            e.last = caseEnd;
            for (int j = k + 1; j < caseEnd; ++j) {
                if (isWord(j, "CASE")) {
                    j = caseEnd_[size_t(j)];
                    continue;
                }
                if (isWord(j, "THEN") && depth_[size_t(j)] == depth_[size_t(k)]) {
                    e.type = parseExpr(j + 1, caseEnd - 1).type;
                    break;
                }
            }
            return e;
        }
        if (t.up == QLatin1String("EXISTS") && isOp(k + 1, "(")) {
            const int close = match_[size_t(k + 1)];
            walk(k + 2, close - 1);
            e.ok = true;
            e.type = SqlType::Integer;
            e.last = close;
            return e;
        }
    }
    const int last = nameChainEnd(k);
    if (isOp(last + 1, "(")) {
        const int close = match_[size_t(last + 1)];
        if (close > end)
            return Expr{};
        if (last == k && isReserved(k) && t.up != QLatin1String("LEFT") && t.up != QLatin1String("RIGHT"))
            return Expr{};
        walk(last + 2, close - 1);
        e.ok = true;
        e.last = close;
        e.type = functionType(T(last).up, last + 1);
        // The functions that compare their arguments' texts: under the server's rule too.
        const QString& name = T(last).up;
        const auto args = arguments(last + 1);
        if (args.size() == 1 && (name == QLatin1String("MAX") || name == QLatin1String("MIN") || isWord(args[0].first, "DISTINCT"))) {
            const int from = isWord(args[0].first, "DISTINCT") ? args[0].first + 1 : args[0].first;
            const Expr arg = parseExpr(from, args[0].second);
            if (bareText(arg) && arg.last == args[0].second)
                collate(arg);
        } else if (args.size() == 2 && name == QLatin1String("NULLIF")) {
            const Expr a = parseExpr(args[0].first, args[0].second);
            const Expr b = parseExpr(args[1].first, args[1].second);
            if (a.last == args[0].second && b.last == args[1].second)
                compare(a, b);
        }
        return e;
    }
    if (last == k && isReserved(k))
        return Expr{};
    e.ok = true;
    e.last = last;
    if (isOp(last + 1, ".") && isOp(last + 2, "*")) {   // t.*
        e.last = last + 2;
        return e;
    }
    e.type = columnType(k, last);
    e.column = true;
    return e;
}

SqlType Statement::functionType(const QString& name, int open)
{
    const auto args = arguments(open);
    if (name == QLatin1String("CONVERT")) {
        if (args.empty())
            return SqlType::Unknown;
        return typeFromName(U(args[0].first));
    }
    if (name == QLatin1String("CAST")) {
        const int close = match_[size_t(open)];
        for (int k = close - 1; k > open; --k)
            if (isWord(k, "AS") && depth_[size_t(k)] == depth_[size_t(open)] + 1)
                return typeFromName(U(k + 1));
        return SqlType::Unknown;
    }
    if (takesTypeOfFirstArgument(name)) {
        if (args.empty())
            return SqlType::Unknown;
        const Expr first = parseExpr(args[0].first, args[0].second);
        SqlType type = first.ok ? first.type : SqlType::Unknown;
        if (type == SqlType::Unknown && args.size() > 1
            && (name == QLatin1String("ISNULL") || name == QLatin1String("IFNULL") || name == QLatin1String("COALESCE")))
            type = parseExpr(args[1].first, args[1].second).type;
        return type;
    }
    return typeOfFunction(name);
}

SqlType Statement::selectItemType(int from, int end)
{
    int k = from + 1;
    if (isWord(k, "DISTINCT") || isWord(k, "ALL"))
        ++k;
    if (isWord(k, "TOP")) {
        k += isOp(k + 1, "(") ? 0 : 2;
        if (isOp(k + 1, "("))
            k = match_[size_t(k + 1)] + 1;
        if (isWord(k, "PERCENT"))
            ++k;
    }
    const Expr item = parseExpr(k, end);
    return item.ok ? item.type : SqlType::Unknown;
}

Statement::Expr Statement::parseFactor(int k, int end)
{
    if (k <= end && k < n() && T(k).kind == Tok::Operator
        && (T(k).text == QLatin1String("-") || T(k).text == QLatin1String("+") || T(k).text == QLatin1String("~"))) {
        Expr inner = parseFactor(k + 1, end);
        if (!inner.ok)
            return Expr{};
        inner.first = k;
        inner.literal = -1;
        inner.column = inner.marker = false;
        inner.single = false;
        if (inner.type != SqlType::Money && inner.type != SqlType::Integer)
            inner.type = SqlType::Real;
        return inner;
    }
    return parsePrimary(k, end);
}

Statement::Expr Statement::parseTerm(int k, int end)
{
    Expr e = parseFactor(k, end);
    while (e.ok && e.last + 1 <= end
           && (isOp(e.last + 1, "*") || isOp(e.last + 1, "/") || isOp(e.last + 1, "%"))) {
        const Expr right = parseFactor(e.last + 2, end);
        if (!right.ok)
            break;
        e.type = e.type == SqlType::Integer && right.type == SqlType::Integer ? SqlType::Integer : SqlType::Real;
        e.last = right.last;
        e.literal = e.number = -1;
        e.column = e.marker = e.single = false;
    }
    return e;
}

Statement::Expr Statement::parseExpr(int k, int end)
{
    Expr e = parseTerm(k, end);
    while (e.ok && e.last + 1 <= end) {
        const int op = e.last + 1;
        const bool plus = isOp(op, "+");
        const bool minus = isOp(op, "-");
        const bool concat = isOp(op, "||");
        if (!plus && !minus && !concat)
            break;
        const Expr right = parseTerm(op + 1, end);
        if (!right.ok)
            break;
        if (plus) {
            const bool leftText = e.type == SqlType::Text;
            const bool rightText = right.type == SqlType::Text;
            if ((leftText && (rightText || right.type == SqlType::Unknown)) || (e.type == SqlType::Unknown && rightText)) {
                setText(op, QStringLiteral("||"));
                e.type = SqlType::Text;
            } else if (e.type == SqlType::Date && right.type != SqlType::Date) {
                e.type = SqlType::Date;
            } else if (e.type == SqlType::Unknown || right.type == SqlType::Unknown) {
                e.type = SqlType::Unknown;
            } else {
                e.type = SqlType::Real;
            }
        } else if (concat) {
            e.type = SqlType::Text;
        } else {
            e.type = e.type == SqlType::Date && right.type != SqlType::Date ? SqlType::Date : SqlType::Real;
        }
        e.last = right.last;
        e.literal = e.number = -1;
        e.column = e.marker = e.single = false;
    }
    return e;
}

void Statement::findAssignments()
{
    // UPDATE t SET a = x, b = y: each "=" gives a column its value, it compares nothing.
    if (!isWord(0, "UPDATE"))
        return;
    int k = 1;
    while (k < n() && !(isWord(k, "SET") && depth_[size_t(k)] == 0))
        ++k;
    bool itemStart = true;
    for (++k; k < n(); ++k) {
        if (depth_[size_t(k)] != 0)
            continue;
        if (isWord(k, "WHERE") || isWord(k, "FROM"))
            break;
        if (isOp(k, ",")) {
            itemStart = true;
            continue;
        }
        if (itemStart && isName(k)) {
            const int last = nameChainEnd(k);
            if (isOp(last + 1, "="))
                assignments_.insert(last + 1);
            k = last;
        }
        itemStart = false;
    }
}

void Statement::walk(int from, int end)
{
    Expr prev;
    Expr compareWith;
    bool comparing = false;
    bool assigning = false;
    bool orderTerms = false;   // the terms of ORDER BY or GROUP BY
    Expr betweenLeft;
    int betweenBounds = 0;
    int k = from;
    while (k <= end && k < n()) {
        const Tok& t = T(k);
        if (t.kind == Tok::Operator
            && (t.text == QLatin1String("=") || t.text == QLatin1String("<>") || t.text == QLatin1String("!=")
                || t.text == QLatin1String("<") || t.text == QLatin1String(">") || t.text == QLatin1String("<=")
                || t.text == QLatin1String(">=") || t.text == QLatin1String("!<") || t.text == QLatin1String("!>")
                || t.text == QLatin1String("=="))) {
            compareWith = prev;
            comparing = true;
            assigning = assignments_.count(k) > 0;
            prev = Expr{};
            ++k;
            continue;
        }
        if (t.kind == Tok::Word) {
            if (t.up == QLatin1String("BY") && (isWord(k - 1, "ORDER") || isWord(k - 1, "GROUP"))) {
                orderTerms = true;
                prev = Expr{};
                ++k;
                continue;
            }
            if (t.up == QLatin1String("BETWEEN")) {
                betweenLeft = prev;
                betweenBounds = 2;
                prev = Expr{};
                ++k;
                continue;
            }
            if (t.up == QLatin1String("AND") && betweenBounds == 1) {
                ++k;
                continue;
            }
            if (t.up == QLatin1String("IN") && isOp(k + 1, "(") && !isWord(k + 2, "SELECT")) {
                const int close = match_[size_t(k + 1)];
                for (const auto& [a, b] : arguments(k + 1)) {
                    const Expr item = parseExpr(a, b);
                    if (item.ok && item.last == b)
                        compare(prev, item);
                    else
                        walk(a, b);
                }
                prev = Expr{};
                comparing = false;
                k = close + 1;
                continue;
            }
            if (t.up == QLatin1String("NOT")) {
                ++k;
                continue;
            }
        }
        if (startsExpression(k)) {
            const Expr e = parseExpr(k, end);
            if (e.ok) {
                if (comparing) {
                    compare(compareWith, e, assigning);
                    comparing = false;
                }
                if (betweenBounds > 0) {
                    compare(betweenLeft, e);
                    --betweenBounds;
                }
                if (orderTerms && bareText(e))
                    collate(e);
                prev = e;
                k = e.last + 1;
                continue;
            }
        }
        if (t.kind == Tok::Word && isReserved(k) && t.up != QLatin1String("ASC") && t.up != QLatin1String("DESC"))
            orderTerms = false;   // HAVING, LIMIT, UNION ...: the terms have ended
        prev = Expr{};
        comparing = false;
        betweenBounds = 0;
        ++k;
    }
}

QVector<SqlType> Statement::selectListTypes()
{
    QVector<SqlType> types;
    int k = 1;
    if (isWord(k, "DISTINCT") || isWord(k, "ALL"))
        ++k;
    if (isWord(k, "TOP")) {
        k += isOp(k + 1, "(") ? match_[size_t(k + 1)] - k + 1 : 2;
        if (isWord(k, "PERCENT"))
            ++k;
    }
    int start = k;
    for (; k <= n(); ++k) {
        const bool end = k == n() || (depth_[size_t(k)] == 0 && (isWord(k, "FROM") || isWord(k, "INTO") || isWord(k, "UNION")
                                                                   || isWord(k, "WHERE") || isWord(k, "ORDER") || isWord(k, "GROUP")));
        if (!end && !(isOp(k, ",") && depth_[size_t(k)] == 0))
            continue;
        if (start > k - 1)
            return {};
        if (isOp(k - 1, "*"))
            return {};   // a star: the columns are not known here
        const Expr e = parseExpr(start, k - 1);
        types.append(e.ok ? e.type : SqlType::Unknown);
        start = k + 1;
        if (end)
            break;
    }
    return types;
}

} // namespace ado::tsql
