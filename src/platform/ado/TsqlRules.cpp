// The rules that rewrite one statement from SQL Server's dialect into SQLite's, and the writing
// out of the rewritten tokens.

#include "platform/ado/TsqlStatement.h"

#include "platform/ado/SqliteFunctions.h"
#include "platform/vb/VbDate.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ado::tsql {

namespace {

// SQL Server's date styles that strftime writes with a four-digit year.
QString styleFormat(int style)
{
    switch (style) {
    case 101: return QStringLiteral("%m/%d/%Y");
    case 103: return QStringLiteral("%d/%m/%Y");
    case 104: return QStringLiteral("%d.%m.%Y");
    case 105: return QStringLiteral("%d-%m-%Y");
    case 108: return QStringLiteral("%H:%M:%S");
    case 110: return QStringLiteral("%m-%d-%Y");
    case 111: return QStringLiteral("%Y/%m/%d");
    case 112: return QStringLiteral("%Y%m%d");
    case 20:
    case 120: return QStringLiteral("%Y-%m-%d %H:%M:%S");
    case 21:
    case 121: return QStringLiteral("%Y-%m-%d %H:%M:%f");
    case 23: return QStringLiteral("%Y-%m-%d");
    case 126: return QStringLiteral("%Y-%m-%dT%H:%M:%f");
    default: return {};
    }
}

QString quoted(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

} // namespace

void Statement::convertDateLiteral(int k, SqlType other)
{
    const QString content = T(k).literalValue();
    std::optional<QDateTime> value;
    if (other == SqlType::Date)
        value = parseDateLiteral(content, order_, true);
    else if (other == SqlType::Unknown && looksLikeRegionalDate(content.trimmed()))
        value = parseDateLiteral(content, order_, false);
    if (value)
        setText(k, quoted(canonicalDateText(*value)));
}

void Statement::compareDates(const Expr& a, const Expr& b)
{
    if (a.literal >= 0 && b.literal < 0)
        convertDateLiteral(a.literal, b.ok ? b.type : SqlType::Unknown);
    else if (b.literal >= 0 && a.literal < 0)
        convertDateLiteral(b.literal, a.ok ? a.type : SqlType::Unknown);
}

void Statement::compare(const Expr& a, const Expr& b, bool assignment)
{
    compareDates(a, b);
    if (assignment || !a.ok || !b.ok)
        return;
    auto isNumber = [](const Expr& e) {
        return e.type == SqlType::Integer || e.type == SqlType::Real || e.type == SqlType::Money;
    };
    // The server converts the text to the number; SQLite would call them different.
    if (a.type == SqlType::Text && !a.marker && isNumber(b)) {
        toNumber(a, b);
        return;
    }
    if (b.type == SqlType::Text && !b.marker && isNumber(a)) {
        toNumber(b, a);
        return;
    }
    if (a.type != SqlType::Text && b.type != SqlType::Text)
        return;
    if (a.column || b.column || isNumber(a) || isNumber(b) || a.type == SqlType::Date || b.type == SqlType::Date)
        return;   // a column brings its collation (NOCASE, as the schema declares texts)
    // One side with the collation is enough: SQLite takes an explicit one from either side.
    if (bareText(a))
        collate(a);
    else if (bareText(b))
        collate(b);
    else if (a.literal >= 0)
        collate(a);
    else if (b.literal >= 0)
        collate(b);
}

void Statement::addWrap(const Expr& e, WrapKind kind, const QString& open, const QString& close, bool keepName)
{
    if (e.first < 0 || e.last < e.first)
        return;
    // The same expression is read more than once (for its type, for the select list).
    if (!wrapped_.insert({e.first, e.last, int(kind)}).second)
        return;
    Wrap w;
    w.first = e.first;
    w.last = e.last;
    w.open = open;
    w.close = close;
    w.keepName = keepName;
    wraps_.push_back(w);
}

void Statement::collate(const Expr& e, bool keepName)
{
    if (e.single)
        addWrap(e, WrapKind::Collate, QString(), QStringLiteral(" COLLATE NOCASE"), keepName);
    else
        addWrap(e, WrapKind::Collate, QStringLiteral("("), QStringLiteral(") COLLATE NOCASE"), keepName);
}

void Statement::toNumber(const Expr& text, const Expr& number)
{
    // The type the server converts to: the number's.
    QString type = QStringLiteral("float");
    if (number.type == SqlType::Integer)
        type = QStringLiteral("int");
    else if (number.type == SqlType::Money)
        type = QStringLiteral("money");
    else if (number.number >= 0 && !T(number.number).text.contains(QLatin1Char('e'))
             && !T(number.number).text.contains(QLatin1Char('E')))
        type = QStringLiteral("numeric");   // 2.5 is a decimal number to the server
    if (text.literal >= 0) {
        // A quoted number is converted here; a text that is none fails when the statement runs,
        // with the server's message.
        const QString content = T(text.literal).literalValue();
        const TextNumber value = numberFromText(content, type);
        if (!value.ok)
            setText(text.literal, QStringLiteral("to_number(%1, '%2')").arg(quoted(content), type));
        else if (value.integer)
            setText(text.literal, QString::number(value.whole));
        else
            setText(text.literal, QString::number(value.real, 'g', QLocale::FloatingPointShortest));
        return;
    }
    addWrap(text, WrapKind::Number, QStringLiteral("to_number("), QStringLiteral(", '%1')").arg(type));
}

void Statement::collateSelectLists()
{
    // A text a query gives is compared where it is DISTINCT, in a UNION, ordered or grouped by its
    // name or number, or read by an outer query (a derived table, IN (SELECT ...), a view). Where
    // none of these happens the value only travels to the program, and stays as it is.
    const bool view = isWord(0, "CREATE") && [&] {
        for (int k = 1; k < n() && !isWord(k, "AS"); ++k)
            if (isWord(k, "VIEW"))
                return true;
        return false;
    }();
    for (int k = 0; k < n(); ++k) {
        if (!isWord(k, "SELECT"))
            continue;
        const int d = depth_[size_t(k)];
        // The query this SELECT belongs to: inside its parentheses, or the statement.
        int scopeFrom = 0, scopeTo = n() - 1;
        int open = -1;
        if (d > 0) {
            for (int j = k - 1; j >= 0; --j)
                if (isOp(j, "(") && depth_[size_t(j)] == d - 1) {
                    open = j;
                    break;
                }
            if (open < 0)
                continue;
            scopeFrom = open + 1;
            scopeTo = match_[size_t(open)] - 1;
        }
        bool all = view;
        if (open >= 0) {
            const QString before = U(open - 1);
            all |= before == QLatin1String("IN") || before == QLatin1String("FROM") || before == QLatin1String("JOIN")
                || before == QLatin1String("AS");
        }
        // The names and numbers ORDER BY and GROUP BY refer to.
        QStringList orderNames;
        for (int j = scopeFrom; j <= scopeTo; ++j) {
            if (depth_[size_t(j)] != d)
                continue;
            if (isWord(j, "UNION") || isWord(j, "EXCEPT") || isWord(j, "INTERSECT"))
                all = true;
            if (!(isWord(j, "BY") && (isWord(j - 1, "ORDER") || isWord(j - 1, "GROUP"))))
                continue;
            int term = j + 1;
            while (term <= scopeTo) {
                int after = term + 1;
                if (isWord(after, "ASC") || isWord(after, "DESC"))
                    ++after;
                if (after > scopeTo + 1 || !(after > scopeTo || isOp(after, ",") || isReserved(after)))
                    orderNames << QString();   // an expression: it carries what it needs itself
                else if (T(term).kind == Tok::Number)
                    orderNames << T(term).text;
                else if (isName(term))
                    orderNames << T(term).up;
                // On to the comma after the term, over its CASEs and calls.
                for (int first = term; term <= scopeTo; ++term) {
                    if (depth_[size_t(term)] != d)
                        continue;
                    if (isWord(term, "CASE") && caseEnd_[size_t(term)] > term) {
                        term = caseEnd_[size_t(term)];
                        continue;
                    }
                    if (isOp(term, ",")
                        || (term > first && isReserved(term) && !isOp(term + 1, "(") && !isWord(term, "ASC")
                            && !isWord(term, "DESC")))
                        break;
                }
                if (!isOp(term, ","))
                    break;
                ++term;
            }
        }
        int j = k + 1;
        if (isWord(j, "DISTINCT")) {
            all = true;
            ++j;
        } else if (isWord(j, "ALL")) {
            ++j;
        }
        if (!all && orderNames.isEmpty())
            continue;
        if (isWord(j, "TOP")) {
            j += isOp(j + 1, "(") ? match_[size_t(j + 1)] - j + 1 : 2;
            if (isWord(j, "PERCENT"))
                ++j;
        }
        int start = j;
        int ordinal = 0;
        for (; j <= scopeTo + 1; ++j) {
            const bool end = j > scopeTo
                || (depth_[size_t(j)] == d
                    && (isWord(j, "FROM") || isWord(j, "INTO") || isWord(j, "WHERE") || isWord(j, "GROUP")
                        || isWord(j, "ORDER") || isWord(j, "UNION") || isWord(j, "EXCEPT") || isWord(j, "INTERSECT")
                        || isWord(j, "HAVING") || isWord(j, "LIMIT")));
            if (!end && !(isOp(j, ",") && depth_[size_t(j)] == d))
                continue;
            ++ordinal;
            if (start <= j - 1 && !isOp(j - 1, "*")) {
                const Expr item = parseExpr(start, j - 1);
                const bool named = item.ok && item.last < j - 1 && isName(j - 1);
                if (bareText(item)
                    && (all || orderNames.contains(QString::number(ordinal))
                        || (named && orderNames.contains(T(j - 1).up))))
                    collate(item, !named && item.last == j - 1);   // without an alias: named as before
            }
            start = j + 1;
            if (end)
                break;
        }
    }
}

QString Statement::render(size_t from, size_t to, bool plain) const
{
    QString out;
    for (size_t r = from; r <= to && r < toks_.size(); ++r) {
        out += pre_[r];
        if (!plain)
            for (int w : opensAt_[r])
                out += wraps_[size_t(w)].open;
        if (!erased_[r])
            out += text_[r];
        out += post_[r];
        if (plain)
            continue;
        for (int w : closesAt_[r]) {
            const Wrap& wrap = wraps_[size_t(w)];
            out += wrap.close;
            if (wrap.keepName) {
                QString name = render(size_t(sig_[size_t(wrap.first)]), size_t(sig_[size_t(wrap.last)]), true).trimmed();
                name.replace(QLatin1Char('"'), QLatin1String("\"\""));
                out += QStringLiteral(" AS \"") + name + QLatin1Char('"');
            }
        }
    }
    return out;
}

void Statement::insertValuesDates()
{
    if (!types_ || !isWord(0, "INSERT"))
        return;
    int k = 1;
    if (isWord(k, "INTO"))
        ++k;
    if (!isName(k))
        return;
    const int last = nameChainEnd(k);
    const QString table = T(last).up;
    k = last + 1;
    if (!isOp(k, "("))
        return;
    QStringList columns;
    for (const auto& [a, b] : arguments(k))
        columns.append(a == b && isName(a) ? T(a).up : QString());
    k = match_[size_t(k)] + 1;
    if (!isWord(k, "VALUES"))
        return;
    ++k;
    while (isOp(k, "(")) {
        const auto values = arguments(k);
        for (size_t i = 0; i < values.size() && i < size_t(columns.size()); ++i) {
            const auto& [a, b] = values[i];
            if (a == b && T(a).kind == Tok::Literal && !columns[qsizetype(i)].isEmpty()
                && types_->columnType(table, columns[qsizetype(i)]) == SqlType::Date)
                convertDateLiteral(a, SqlType::Date);
        }
        k = match_[size_t(k)] + 1;
        if (!isOp(k, ","))
            break;
        ++k;
    }
}

void Statement::rewriteLiteralsAndNames()
{
    for (int k = 0; k < n(); ++k) {
        const Tok& t = T(k);
        if (t.kind == Tok::Literal && (t.text.startsWith(QLatin1Char('N')) || t.text.startsWith(QLatin1Char('n')))
            && text_[size_t(sig_[size_t(k)])] == t.text) {
            setText(k, t.text.mid(1));
        } else if (t.kind == Tok::QuotedName && t.text.startsWith(QLatin1Char('['))) {
            QString name = t.text.mid(1, t.text.size() - 2);
            name.replace(QLatin1String("]]"), QLatin1String("]"));
            name.replace(QLatin1Char('"'), QLatin1String("\"\""));
            setText(k, QLatin1Char('"') + name + QLatin1Char('"'));
        } else if (t.kind == Tok::HashDate) {
            if (const auto value = parseDateLiteral(QStringView(t.text).mid(1, t.text.size() - 2), order_, false))
                setText(k, quoted(canonicalDateText(*value)));
        }
        if (isName(k) && t.up == QLatin1String("DBO") && isOp(k + 1, ".") && isName(k + 2)) {
            erase(k);
            erase(k + 1);
        }
    }
}

void Statement::rewriteHints()
{
    auto onlyHints = [&](int open) {
        const int close = match_[size_t(open)];
        if (close <= open + 1)
            return false;
        for (int k = open + 1; k < close; ++k)
            if (!(isOp(k, ",") || (T(k).kind == Tok::Word && tableHints().contains(T(k).up))))
                return false;
        return true;
    };
    for (int k = 0; k < n(); ++k) {
        if (isWord(k, "WITH") && isOp(k + 1, "(") && onlyHints(k + 1)) {
            const int close = match_[size_t(k + 1)];
            eraseRange(k, close);
            eraseBlanksBefore(k);
            k = close;
        } else if (isOp(k, "(") && onlyHints(k) && k > 0 && isName(k - 1)) {
            const int close = match_[size_t(k)];
            eraseRange(k, close);
            eraseBlanksBefore(k);
            k = close;
        }
    }
}

void Statement::rewriteDelete()
{
    if (isWord(0, "TRUNCATE") && isWord(1, "TABLE")) {
        setText(0, QStringLiteral("DELETE"));
        setText(1, QStringLiteral("FROM"));
        return;
    }
    if (!isWord(0, "DELETE") || !isName(1) || isWord(1, "FROM") || isWord(1, "TOP"))
        return;
    for (int k = 2; k < n(); ++k)
        if (isWord(k, "FROM") && depth_[size_t(k)] == 0)
            return;   // DELETE t FROM t JOIN ...: no such form here
    pre(1) = QStringLiteral("FROM ") + pre(1);
}

bool Statement::rewriteConvert(int k, bool isCast)
{
    const int open = k + 1;
    const int close = match_[size_t(open)];
    int typeFirst = -1, typeLast = -1, exprFirst = -1, exprLast = -1, style = -1;
    std::vector<int> dropped;   // CAST: AS and the type; CONVERT: the style and its comma
    if (isCast) {
        int as = -1;
        for (int j = close - 1; j > open; --j)
            if (isWord(j, "AS") && depth_[size_t(j)] == depth_[size_t(open)] + 1) {
                as = j;
                break;
            }
        if (as < 0)
            return false;
        exprFirst = open + 1;
        exprLast = as - 1;
        typeFirst = as + 1;
        typeLast = close - 1;
        for (int j = as; j < close; ++j)
            dropped.push_back(j);
    } else {
        const auto args = arguments(open);
        if (args.size() < 2 || args.size() > 3)
            return false;
        typeFirst = args[0].first;
        typeLast = args[0].second;
        exprFirst = args[1].first;
        exprLast = args[1].second;
        if (args.size() == 3) {
            if (args[2].first != args[2].second || T(args[2].first).kind != Tok::Number)
                return false;
            style = T(args[2].first).text.toInt();
            for (int j = exprLast + 1; j <= args[2].second; ++j)
                dropped.push_back(j);
        }
    }
    if (exprFirst > exprLast || !isName(typeFirst))
        return false;
    const QString typeName = T(typeFirst).up;
    const SqlType target = typeFromName(typeName);
    if (target == SqlType::Unknown)
        return false;
    int length = -2;   // -2 none written, -1 MAX
    int scale = 0;
    if (isOp(typeFirst + 1, "(")) {
        const auto sizes = arguments(typeFirst + 1);
        if (!sizes.empty()) {
            length = U(sizes[0].first) == QLatin1String("MAX") ? -1 : T(sizes[0].first).text.toInt();
            if (sizes.size() > 1)
                scale = T(sizes[1].first).text.toInt();
        }
    }
    const Expr expr = parseExpr(exprFirst, exprLast);
    const SqlType exprType = expr.ok && expr.last == exprLast ? expr.type : SqlType::Unknown;
    const bool soleLiteral = exprFirst == exprLast && T(exprFirst).kind == Tok::Literal;

    QString prefix, suffix;
    if (target == SqlType::Date) {
        const bool dateOnly = typeName == QLatin1String("DATE");
        if (soleLiteral) {
            const QString content = T(exprFirst).literalValue();
            std::optional<QDateTime> value;
            if (style == 101 || style == 110)
                value = parseDateLiteral(content, DateOrder::MonthDayYear, false);
            else if (style == 103 || style == 104 || style == 105)
                value = parseDateLiteral(content, DateOrder::DayMonthYear, false);
            else if (style == 112)
                value = looksLikeIsoDate(content) ? parseDateLiteral(content, order_, true) : std::nullopt;
            else if (style < 0 || !styleFormat(style).isEmpty())
                value = parseDateLiteral(content, order_, true);
            if (!value)
                return false;
            if (dateOnly)
                value = vb::MakeDateTime(value->date());   // midnight exists on every day this way
            setText(k, quoted(canonicalDateText(*value)));
            eraseRange(open, close);
            return true;
        }
        if (style >= 0 && style != 120 && style != 121 && style != 23 && style != 126 && style != 20 && style != 21)
            return false;   // a text in another order: no single expression rewrites it
        prefix = dateOnly ? QStringLiteral("date(") : QStringLiteral("(");
        suffix = QStringLiteral(")");
    } else if (target == SqlType::Text) {
        QString open_, close_;
        if (style >= 0 && (exprType == SqlType::Date || exprType == SqlType::Unknown) && !styleFormat(style).isEmpty()) {
            open_ = QStringLiteral("strftime('") + styleFormat(style) + QStringLiteral("', ");
            close_ = QStringLiteral(")");
        } else if (exprType == SqlType::Money) {
            open_ = QStringLiteral("printf('%.2f', ");
            close_ = QStringLiteral(")");
        } else {
            open_ = QStringLiteral("CAST(");
            close_ = QStringLiteral(" AS TEXT)");
        }
        // SQL Server's length when none is written is 30.
        const int width = length == -2 ? 30 : length;
        const bool fixed = typeName == QLatin1String("CHAR") || typeName == QLatin1String("NCHAR");
        if (width < 0 || typeName == QLatin1String("TEXT") || typeName == QLatin1String("NTEXT")) {
            prefix = open_;
            suffix = close_;
        } else if (fixed) {
            prefix = QStringLiteral("printf('%!-%1.%1s', ").arg(width) + open_;
            suffix = close_ + QStringLiteral(")");
        } else {
            prefix = QStringLiteral("substr(") + open_;
            suffix = close_ + QStringLiteral(", 1, %1)").arg(width);
        }
    } else if (target == SqlType::Integer) {
        prefix = QStringLiteral("CAST(");
        suffix = QStringLiteral(" AS INTEGER)");
    } else if (target == SqlType::Money) {
        prefix = QStringLiteral("round(CAST(");
        suffix = QStringLiteral(" AS REAL), 4)");
    } else {   // Real: float, real, decimal, numeric
        if (typeName == QLatin1String("DECIMAL") || typeName == QLatin1String("NUMERIC")) {
            prefix = QStringLiteral("round(CAST(");
            suffix = QStringLiteral(" AS REAL), %1)").arg(scale);
        } else {
            prefix = QStringLiteral("CAST(");
            suffix = QStringLiteral(" AS REAL)");
        }
    }
    setText(k, prefix);
    if (isCast) {
        erase(open);
        eraseBlanksAfter(open);
        eraseRange(dropped.front(), dropped.back());
        eraseBlanksBefore(dropped.front());
    } else {
        eraseRange(open, typeLast + 1);
        eraseBlanksAfter(typeLast + 1);
        if (style >= 0) {
            eraseRange(exprLast + 1, dropped.back());
            eraseBlanksBefore(exprLast + 1);
        }
    }
    setText(close, suffix);
    return true;
}

void Statement::rewriteFunctions()
{
    for (int k = 0; k < n(); ++k) {
        const Tok& t = T(k);
        if (t.kind == Tok::Variable) {
            if (t.up == QLatin1String("@@IDENTITY"))
                setText(k, QStringLiteral("last_identity()"));
            else if (t.up == QLatin1String("@@ROWCOUNT"))
                setText(k, QStringLiteral("changes()"));
            continue;
        }
        if (t.kind != Tok::Word || !isOp(k + 1, "(") || (k > 0 && isOp(k - 1, ".") && !isWord(k - 2, "DBO")))
            continue;
        const int open = k + 1;
        const int close = match_[size_t(open)];
        const QString& name = t.up;
        if (name == QLatin1String("ISNULL")) {
            setText(k, QStringLiteral("IFNULL"));
        } else if (name == QLatin1String("SUBSTRING")) {
            setText(k, QStringLiteral("substr"));
        } else if (name == QLatin1String("LEFT") && arguments(open).size() == 2) {
            // SQLite has no LEFT nor RIGHT (the words are its joins').
            setText(k, QStringLiteral("substr"));
            pre(arguments(open)[1].first) = QStringLiteral("1, ") + pre(arguments(open)[1].first);
        } else if (name == QLatin1String("RIGHT") && arguments(open).size() == 2) {
            setText(k, QStringLiteral("right_text"));
        } else if (name == QLatin1String("LEN") && close > open + 1) {
            // SQL Server's LEN does not count trailing blanks.
            setText(k, QStringLiteral("length"));
            pre(open + 1) = QStringLiteral("rtrim(") + pre(open + 1);
            post(close) += QStringLiteral(")");
        } else if ((name == QLatin1String("MONTH") || name == QLatin1String("YEAR") || name == QLatin1String("DAY"))
                   && close > open + 1) {
            const QString part = name == QLatin1String("MONTH") ? QStringLiteral("%m")
                : name == QLatin1String("YEAR")                 ? QStringLiteral("%Y")
                                                                : QStringLiteral("%d");
            setText(k, QStringLiteral("CAST(strftime"));
            pre(open + 1) = QStringLiteral("'") + part + QStringLiteral("', ") + pre(open + 1);
            post(close) += QStringLiteral(" AS INTEGER)");
        } else if (name == QLatin1String("SCOPE_IDENTITY") && close == open + 1) {
            setText(k, QStringLiteral("last_identity"));
        } else if (name == QLatin1String("CONVERT") || name == QLatin1String("CAST")) {
            rewriteConvert(k, name == QLatin1String("CAST"));
        }
    }
}

namespace {

QString topRefusal(const QString& count)
{
    return QStringLiteral("El número de filas de TOP debe ser un entero entre 0 y 9223372036854775807: %1 no lo es.")
        .arg(count);
}

} // namespace

void Statement::rewriteTop()
{
    for (int k = 0; k < n(); ++k) {
        if (!isWord(k, "SELECT"))
            continue;
        int j = k + 1;
        if (isWord(j, "DISTINCT") || isWord(j, "ALL"))
            ++j;
        if (!isWord(j, "TOP"))
            continue;
        int last = -1;
        QString count;
        if (j + 1 < n() && T(j + 1).kind == Tok::Number) {
            count = T(j + 1).text;
            last = j + 1;
        } else if (isOp(j + 1, "(") && j + 2 < n() && T(j + 2).kind == Tok::Number && isOp(j + 3, ")")) {
            count = T(j + 2).text;
            last = j + 3;
        } else {
            continue;   // TOP (?) or an expression: left for SQLite to refuse
        }
        bool ok = false;
        const double value = count.toDouble(&ok);
        if (!ok)
            continue;
        const bool percent = isWord(last + 1, "PERCENT");
        // SQL Server takes a count of rows up to the largest BIGINT; a larger one (or a fraction
        // of a row) is refused, never turned into some other limit.
        if (!percent && !(value >= 0 && value <= 9223372036854775807.0 && value == std::floor(value))) {
            outOfRange_ = topRefusal(count);
            return;
        }
        if (percent)
            ++last;
        if (isWord(last + 1, "WITH") && isWord(last + 2, "TIES"))
            continue;
        if (percent && value != 100)
            continue;
        eraseRange(j, last);
        eraseBlanksAfter(last);
        if (percent)
            continue;
        // The LIMIT closes the query this SELECT begins: before the parenthesis around it, or at
        // the end of the statement.
        int q = last + 1;
        while (q < n() && !(isOp(q, ")") && depth_[size_t(q)] < depth_[size_t(k)]))
            ++q;
        // Read as a whole number, so that a count past 2^53 keeps every digit.
        bool whole = false;
        const qulonglong rows = count.toULongLong(&whole);
        if (!whole || rows > qulonglong(std::numeric_limits<qint64>::max())) {
            outOfRange_ = topRefusal(count);
            return;
        }
        const QString limit = QStringLiteral(" LIMIT ") + QString::number(rows);
        if (q < n())
            pre(q) = limit + pre(q);
        else
            tail_ += limit;
    }
}

void Statement::rewriteAlterTable()
{
    if (!isWord(0, "ALTER") || !isWord(1, "TABLE") || !isName(2))
        return;
    const int nameLast = nameChainEnd(2);
    const int add = nameLast + 1;
    if (!isWord(add, "ADD"))
        return;
    int first = add + 1;
    if (isWord(first, "COLUMN"))
        ++first;
    if (isWord(first, "CONSTRAINT") || isWord(first, "PRIMARY") || isWord(first, "FOREIGN") || isWord(first, "UNIQUE")
        || isWord(first, "CHECK"))
        return;
    QString head;
    for (int k = 0; k <= add; ++k)
        if (!erased_[size_t(sig_[size_t(k)])])
            head += (head.isEmpty() ? QString() : QStringLiteral(" ")) + text_[size_t(sig_[size_t(k)])];
    // Each column: COLLATE NOCASE for texts, as the schema declares them; DEFAULT (x) without its
    // parentheses, since SQLite adds no column with a default in parentheses.
    std::vector<std::pair<int, int>> defs;
    int start = first;
    for (int k = first; k < n(); ++k)
        if (isOp(k, ",") && depth_[size_t(k)] == 0) {
            defs.emplace_back(start, k - 1);
            start = k + 1;
        }
    defs.emplace_back(start, n() - 1);
    for (size_t d = 0; d < defs.size(); ++d) {
        const auto [a, b] = defs[d];
        if (a > b || !isName(a))
            continue;
        int typeLast = a + 1;
        if (typeLast <= b && isName(typeLast) && isOp(typeLast + 1, "("))
            typeLast = match_[size_t(typeLast + 1)];
        bool collate = false;
        for (int k = a; k <= b; ++k)
            if (isWord(k, "COLLATE"))
                collate = true;
        if (!collate && a + 1 <= b && T(a + 1).kind == Tok::Word && isTextTypeName(T(a + 1).up))
            post(typeLast) += QStringLiteral(" COLLATE NOCASE");
        for (int k = a; k <= b; ++k) {
            if (!isWord(k, "DEFAULT") || !isOp(k + 1, "("))
                continue;
            int open = k + 1;
            while (isOp(open, "(") && isOp(open + 1, "(") && match_[size_t(open + 1)] + 1 == match_[size_t(open)])
                ++open;   // ((0))
            const int close = match_[size_t(open)];
            const int inner = close - open - 1;
            const bool literal = (inner == 1 && (T(open + 1).kind == Tok::Literal || T(open + 1).kind == Tok::Number
                                                 || isWord(open + 1, "NULL")))
                || (inner == 2 && (isOp(open + 1, "-") || isOp(open + 1, "+")) && T(open + 2).kind == Tok::Number);
            if (!literal)
                continue;
            eraseRange(k + 1, open);
            eraseBlanksAfter(open);
            eraseRange(close, match_[size_t(k + 1)]);
            eraseBlanksAfter(k);
            post(k) += QStringLiteral(" ");
        }
        if (d + 1 < defs.size()) {   // the comma before the next column starts a statement of its own
            const size_t after = size_t(sig_[size_t(b + 1)]) + 1;
            const bool blank = after < toks_.size() && toks_[after].kind == Tok::Space;
            parts_.emplace_back(size_t(sig_[size_t(b + 1)]), head + (blank ? QString() : QStringLiteral(" ")));
        }
    }
}

bool Statement::translate(StatementResult& result)
{
    if (!structure())
        return false;
    collectTables();
    findAssignments();
    walk(0, n() - 1);
    collateSelectLists();
    if (isWord(0, "SELECT"))
        columnTypes_ = selectListTypes();
    insertValuesDates();
    rewriteLiteralsAndNames();
    rewriteHints();
    rewriteDelete();
    rewriteFunctions();
    rewriteTop();
    rewriteAlterTable();

    opensAt_.assign(toks_.size(), {});
    closesAt_.assign(toks_.size(), {});
    for (size_t w = 0; w < wraps_.size(); ++w) {
        opensAt_[size_t(sig_[size_t(wraps_[w].first)])].push_back(int(w));
        closesAt_[size_t(sig_[size_t(wraps_[w].last)])].push_back(int(w));
    }
    // Nested wraps: the outer one opens first and closes last; of two around the same tokens,
    // the one added later is the outer.
    for (auto& opens : opensAt_)
        std::sort(opens.begin(), opens.end(), [&](int a, int b) {
            const Wrap& x = wraps_[size_t(a)];
            const Wrap& y = wraps_[size_t(b)];
            return x.last != y.last ? x.last > y.last : a > b;
        });
    for (auto& closes : closesAt_)
        std::sort(closes.begin(), closes.end(), [&](int a, int b) {
            const Wrap& x = wraps_[size_t(a)];
            const Wrap& y = wraps_[size_t(b)];
            return x.first != y.first ? x.first > y.first : a < b;
        });
    if (!outOfRange_.isEmpty()) {
        result.refusal = outOfRange_;
        return true;
    }
    // The parts are rendered apart: only the rewrite's own division makes two statements, never
    // a character of the text (a literal, a quoted name or a comment may hold any).
    QStringList rendered;
    if (!toks_.empty()) {
        size_t from = 0;
        QString lead;
        for (const auto& [at, head] : parts_) {
            rendered << lead + (at > from ? render(from, at - 1, false) : QString()) + pre_[at];
            lead = head + post_[at];
            from = at + 1;
        }
        rendered << lead + (from < toks_.size() ? render(from, toks_.size() - 1, false) : QString());
    }
    if (rendered.isEmpty())
        rendered << QString();
    rendered.last() += tail_;
    result.sql.clear();
    for (QString part : rendered) {
        part = part.trimmed();
        while (part.endsWith(QLatin1Char(';')))
            part = part.chopped(1).trimmed();
        if (!part.isEmpty())
            result.sql.append(part);
    }
    for (const Tok& t : toks_)
        if (t.kind == Tok::Marker)
            ++result.parameters;
    result.isQuery = isWord(0, "SELECT") || isWord(0, "WITH");
    for (int k = 0; result.isQuery && k < n(); ++k)
        if (isWord(k, "INTO") && depth_[size_t(k)] == 0)
            result.isQuery = false;
    result.isDdl = isWord(0, "CREATE") || isWord(0, "ALTER") || isWord(0, "DROP");
    result.columnTypes = columnTypes_;
    return true;
}

} // namespace ado::tsql
