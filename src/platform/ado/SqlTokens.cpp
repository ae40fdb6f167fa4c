#include "platform/ado/SqlTokens.h"

#include <algorithm>

namespace ado {

namespace {

bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#')
        || c == QLatin1Char('@');
}
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Reads the tokens of `s` into `out`; false, with the rest of the text in one last token, when it
// ends inside a literal, a quoted name or a comment.
bool tokenize(const QString& s, std::vector<SqlToken>& out, DateOrder order)
{
    using T = SqlToken;
    const qsizetype n = s.size();
    qsizetype i = 0;
    auto push = [&](T::Kind kind, qsizetype from, qsizetype to) {
        SqlToken t;
        t.kind = kind;
        t.text = s.mid(from, to - from);
        t.position = from;
        if (kind == T::Word || kind == T::Variable || kind == T::Operator)
            t.up = t.text.toUpper();
        out.push_back(std::move(t));
    };
    auto unclosed = [&](T::Kind kind, qsizetype from) {
        push(kind, from, n);
        out.back().closed = false;
        return false;
    };
    while (i < n) {
        const QChar c = s[i];
        const QChar next = i + 1 < n ? s[i + 1] : QChar();
        const qsizetype start = i;
        if (c.isSpace()) {
            while (i < n && s[i].isSpace())
                ++i;
            push(T::Space, start, i);
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            // The program ends its lines with a lone carriage return as often as with CR LF.
            while (i < n && s[i] != QLatin1Char('\n') && s[i] != QLatin1Char('\r'))
                ++i;
            push(T::Comment, start, i);
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            int level = 0;
            do {
                if (i + 1 < n && s[i] == QLatin1Char('/') && s[i + 1] == QLatin1Char('*')) {
                    ++level;
                    i += 2;
                } else if (i + 1 < n && s[i] == QLatin1Char('*') && s[i + 1] == QLatin1Char('/')) {
                    --level;
                    i += 2;
                } else {
                    ++i;
                }
            } while (level > 0 && i < n);
            if (level > 0)
                return unclosed(T::Comment, start);
            push(T::Comment, start, i);
        } else if (c == QLatin1Char('\'') || ((c == QLatin1Char('N') || c == QLatin1Char('n')) && next == QLatin1Char('\''))) {
            i += c == QLatin1Char('\'') ? 1 : 2;
            bool closed = false;
            while (i < n) {
                if (s[i] == QLatin1Char('\'')) {
                    if (i + 1 < n && s[i + 1] == QLatin1Char('\'')) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                ++i;
            }
            if (!closed)
                return unclosed(T::Literal, start);
            push(T::Literal, start, i);
        } else if (c == QLatin1Char('[') || c == QLatin1Char('"')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('"');
            ++i;
            QString name;
            bool closed = false;
            while (i < n) {
                if (s[i] == close) {
                    if (i + 1 < n && s[i + 1] == close) {
                        name += close;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                name += s[i];
                ++i;
            }
            if (!closed) {
                unclosed(T::QuotedName, start);
                out.back().up = name.toUpper();
                return false;
            }
            push(T::QuotedName, start, i);
            out.back().up = name.toUpper();
        } else if (c == QLatin1Char('#')) {
            // #31/12/2024# is a date; #name is a temporary table.
            const qsizetype close = s.indexOf(QLatin1Char('#'), i + 1);
            if (close > i + 1 && close - i <= 32
                && parseDateLiteral(QStringView(s).mid(i + 1, close - i - 1), order, false)) {
                i = close + 1;
                push(T::HashDate, start, i);
            } else {
                ++i;
                while (i < n && isWordChar(s[i]))
                    ++i;
                push(T::Word, start, i);
            }
        } else if (isDigit(c) || (c == QLatin1Char('.') && isDigit(next))) {
            if (c == QLatin1Char('0') && (next == QLatin1Char('x') || next == QLatin1Char('X'))) {
                i += 2;
                while (i < n && s[i].isLetterOrNumber())
                    ++i;
            } else {
                while (i < n && isDigit(s[i]))
                    ++i;
                if (i < n && s[i] == QLatin1Char('.')) {
                    ++i;
                    while (i < n && isDigit(s[i]))
                        ++i;
                }
                if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
                    qsizetype j = i + 1;
                    if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
                        ++j;
                    if (j < n && isDigit(s[j])) {
                        i = j;
                        while (i < n && isDigit(s[i]))
                            ++i;
                    }
                }
            }
            push(T::Number, start, i);
        } else if (c == QLatin1Char('@')) {
            ++i;
            if (i < n && s[i] == QLatin1Char('@'))
                ++i;
            while (i < n && isWordChar(s[i]))
                ++i;
            push(T::Variable, start, i);
        } else if (c == QLatin1Char('?')) {
            ++i;
            push(T::Marker, start, i);
        } else if (isWordStart(c)) {
            while (i < n && isWordChar(s[i]))
                ++i;
            push(T::Word, start, i);
        } else if (c == QLatin1Char(';')) {
            ++i;
            push(T::Semicolon, start, i);
        } else {
            static const char* const twoChar[] = {"<=", ">=", "<>", "!=", "!<", "!>", "||", "=="};
            bool two = false;
            for (const char* op : twoChar)
                if (c == QLatin1Char(op[0]) && next == QLatin1Char(op[1]))
                    two = true;
            i += two ? 2 : 1;
            push(T::Operator, start, i);
        }
    }
    return true;
}

} // namespace

QString SqlToken::name() const
{
    if (kind != QuotedName || text.isEmpty())
        return text;
    const QChar close = text[0] == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('"');
    QString inner = text.mid(1, closed ? text.size() - 2 : -1);
    inner.replace(QString(2, close), QString(close));
    return inner;
}

QString SqlToken::literalValue() const
{
    if (kind != Literal)
        return {};
    QString s = text;
    if (s.startsWith(QLatin1Char('N')) || s.startsWith(QLatin1Char('n')))
        s.remove(0, 1);
    s = s.mid(1, closed ? s.size() - 2 : -1);
    s.replace(QLatin1String("''"), QLatin1String("'"));
    return s;
}

int SqlScan::find(std::initializer_list<QLatin1String> capitals, int depth, int from) const
{
    if (capitals.size() == 0)
        return -1;
    for (int k = std::max(from, 0); k < int(tokens.size()); ++k) {
        const SqlToken& first = tokens[size_t(k)];
        if (first.depth != depth || !first.isWord(*capitals.begin()))
            continue;
        size_t r = size_t(k);
        bool all = true;
        for (auto word = capitals.begin() + 1; word != capitals.end() && all; ++word) {
            do
                ++r;
            while (r < tokens.size() && !tokens[r].significant());
            all = r < tokens.size() && tokens[r].isWord(*word);
        }
        if (all)
            return k;
    }
    return -1;
}

int SqlScan::markerCount() const
{
    int n = 0;
    for (const SqlToken& t : tokens)
        if (t.kind == SqlToken::Marker)
            ++n;
    return n;
}

SqlScan scanSql(const QString& sql, DateOrder order)
{
    SqlScan scan;
    scan.complete = tokenize(sql, scan.tokens, order);
    int level = 0;
    for (SqlToken& t : scan.tokens) {
        if (t.isOperator(QLatin1String("("))) {
            t.depth = level++;
        } else if (t.isOperator(QLatin1String(")"))) {
            level = std::max(level - 1, 0);
            t.depth = level;
        } else {
            t.depth = level;
        }
    }
    return scan;
}

} // namespace ado
