#include "platform/ado/TsqlTranslator.h"

#include "platform/ado/SqliteFunctions.h"
#include "platform/vb/VbDate.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <tuple>
#include <vector>

namespace ado {

namespace {

// ---------------------------------------------------------------------------------------------
// Tokens

struct Tok {
    enum Kind : quint8 { Space, Comment, Word, QIdent, Str, Num, HashDate, Param, Var, Op, Semi };
    Kind kind = Space;
    QString text;   // as written
    QString up;     // words and variables in capitals; a quoted identifier's name in capitals; ops
};

bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#')
        || c == QLatin1Char('@');
}
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool tokenize(const QString& s, std::vector<Tok>& out, DateOrder order)
{
    const qsizetype n = s.size();
    qsizetype i = 0;
    auto push = [&](Tok::Kind kind, qsizetype from, qsizetype to) {
        Tok t;
        t.kind = kind;
        t.text = s.mid(from, to - from);
        if (kind == Tok::Word || kind == Tok::Var || kind == Tok::Op)
            t.up = t.text.toUpper();
        out.push_back(std::move(t));
    };
    while (i < n) {
        const QChar c = s[i];
        const QChar next = i + 1 < n ? s[i + 1] : QChar();
        const qsizetype start = i;
        if (c.isSpace()) {
            while (i < n && s[i].isSpace())
                ++i;
            push(Tok::Space, start, i);
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            // The program ends its lines with a lone carriage return as often as with CR LF.
            while (i < n && s[i] != QLatin1Char('\n') && s[i] != QLatin1Char('\r'))
                ++i;
            push(Tok::Comment, start, i);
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
                return false;
            push(Tok::Comment, start, i);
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
                return false;
            push(Tok::Str, start, i);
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
            if (!closed)
                return false;
            push(Tok::QIdent, start, i);
            out.back().up = name.toUpper();
        } else if (c == QLatin1Char('#')) {
            // #31/12/2024# is a date; #name is a temporary table.
            const qsizetype close = s.indexOf(QLatin1Char('#'), i + 1);
            if (close > i + 1 && close - i <= 32
                && parseDateLiteral(QStringView(s).mid(i + 1, close - i - 1), order, false)) {
                i = close + 1;
                push(Tok::HashDate, start, i);
            } else {
                ++i;
                while (i < n && isWordChar(s[i]))
                    ++i;
                push(Tok::Word, start, i);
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
            push(Tok::Num, start, i);
        } else if (c == QLatin1Char('@')) {
            ++i;
            if (i < n && s[i] == QLatin1Char('@'))
                ++i;
            while (i < n && isWordChar(s[i]))
                ++i;
            push(Tok::Var, start, i);
        } else if (c == QLatin1Char('?')) {
            ++i;
            push(Tok::Param, start, i);
        } else if (isWordStart(c)) {
            while (i < n && isWordChar(s[i]))
                ++i;
            push(Tok::Word, start, i);
        } else if (c == QLatin1Char(';')) {
            ++i;
            push(Tok::Semi, start, i);
        } else {
            static const char* const twoChar[] = {"<=", ">=", "<>", "!=", "!<", "!>", "||", "=="};
            bool two = false;
            for (const char* op : twoChar)
                if (c == QLatin1Char(op[0]) && next == QLatin1Char(op[1]))
                    two = true;
            i += two ? 2 : 1;
            push(Tok::Op, start, i);
        }
    }
    return true;
}

bool significant(const Tok& t) { return t.kind != Tok::Space && t.kind != Tok::Comment; }

// ---------------------------------------------------------------------------------------------
// Word lists

const QSet<QString>& statementKeywords()
{
    static const QSet<QString> set = {
        QStringLiteral("SELECT"), QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
        QStringLiteral("CREATE"), QStringLiteral("DROP"), QStringLiteral("ALTER"), QStringLiteral("TRUNCATE"),
        QStringLiteral("SET"), QStringLiteral("IF"), QStringLiteral("BEGIN"), QStringLiteral("COMMIT"),
        QStringLiteral("ROLLBACK"), QStringLiteral("DECLARE"), QStringLiteral("EXEC"), QStringLiteral("EXECUTE"),
        QStringLiteral("PRINT"), QStringLiteral("USE"), QStringLiteral("GO"), QStringLiteral("ELSE"),
        QStringLiteral("END"), QStringLiteral("PRAGMA"),
    };
    return set;
}

// Words that never name a column, so that the type analysis does not read them as operands.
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

// Session options of SQL Server that mean nothing to SQLite.
const QSet<QString>& sessionOptions()
{
    static const QSet<QString> set = {
        QStringLiteral("NOCOUNT"), QStringLiteral("XACT_ABORT"), QStringLiteral("ANSI_NULLS"),
        QStringLiteral("ANSI_WARNINGS"), QStringLiteral("ANSI_PADDING"), QStringLiteral("QUOTED_IDENTIFIER"),
        QStringLiteral("ARITHABORT"), QStringLiteral("CONCAT_NULL_YIELDS_NULL"),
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

QString literalContent(const Tok& t)
{
    QString s = t.text;
    if (s.startsWith(QLatin1Char('N')) || s.startsWith(QLatin1Char('n')))
        s.remove(0, 1);
    s = s.mid(1, s.size() - 2);
    s.replace(QLatin1String("''"), QLatin1String("'"));
    return s;
}

// ---------------------------------------------------------------------------------------------
// One statement

struct StatementResult {
    QStringList sql;      // one or more statements (ALTER TABLE ... ADD a, b gives two)
    int parameters = 0;
    bool isQuery = false;
    bool isDdl = false;
    QVector<SqlType> columnTypes;
    QString refusal;      // the statement is refused with this message
};

class Statement {
public:
    Statement(std::vector<Tok> toks, const ColumnTypes* types, DateOrder order)
        : toks_(std::move(toks)), types_(types), order_(order)
    {
    }

    bool translate(StatementResult& result);

private:
    struct Expr {
        bool ok = false;
        SqlType type = SqlType::Unknown;
        int first = -1;
        int last = -1;
        int literal = -1;      // the sole quoted literal of the expression
        int number = -1;       // the sole number written in it
        bool column = false;   // a column: it compares by the collation the column declares
        bool marker = false;   // a "?" or a variable
        bool single = true;    // one operand, no operator around it (COLLATE binds to all of it)
    };

    // Text put around an expression when the statement is written out.
    struct Wrap {
        int first = -1;   // significant tokens
        int last = -1;
        QString open;
        QString close;
        bool keepName = false;   // a result column: named as SQLite named it without the wrap
    };
    enum class WrapKind { Collate, Number };

    // Significant tokens are addressed by their position among the significant ones.
    int n() const { return int(sig_.size()); }
    const Tok& T(int k) const { return toks_[size_t(sig_[size_t(k)])]; }
    const QString& U(int k) const
    {
        static const QString none;
        return k >= 0 && k < n() ? T(k).up : none;
    }
    bool isOp(int k, const char* op) const
    {
        return k >= 0 && k < n() && T(k).kind == Tok::Op && T(k).text == QLatin1String(op);
    }
    bool isWord(int k, const char* w) const
    {
        return k >= 0 && k < n() && T(k).kind == Tok::Word && T(k).up == QLatin1String(w);
    }
    bool isName(int k) const
    {
        return k >= 0 && k < n() && (T(k).kind == Tok::Word || T(k).kind == Tok::QIdent);
    }
    bool isReserved(int k) const { return T(k).kind == Tok::Word && reservedWords().contains(T(k).up); }

    void setText(int k, const QString& text) { text_[size_t(sig_[size_t(k)])] = text; }
    void erase(int k) { erased_[size_t(sig_[size_t(k)])] = true; }
    void eraseRange(int from, int to)
    {
        for (int k = from; k <= to; ++k)
            erase(k);
        // The blanks inside the range go too.
        for (int r = sig_[size_t(from)]; r <= sig_[size_t(to)]; ++r)
            if (!significant(toks_[size_t(r)]))
                erased_[size_t(r)] = true;
    }
    void eraseBlanksBefore(int k)
    {
        for (int r = sig_[size_t(k)] - 1; r >= 0 && !significant(toks_[size_t(r)]); --r)
            erased_[size_t(r)] = true;
    }
    void eraseBlanksAfter(int k)
    {
        for (size_t r = size_t(sig_[size_t(k)]) + 1; r < toks_.size() && !significant(toks_[r]); ++r)
            erased_[r] = true;
    }
    QString& pre(int k) { return pre_[size_t(sig_[size_t(k)])]; }
    QString& post(int k) { return post_[size_t(sig_[size_t(k)])]; }

    bool structure();
    void collectTables();
    int nameChainEnd(int k) const;
    SqlType columnType(int first, int last) const;

    Expr parseExpr(int k, int end);
    Expr parseTerm(int k, int end);
    Expr parseFactor(int k, int end);
    Expr parsePrimary(int k, int end);
    SqlType functionType(const QString& name, int open);
    std::vector<std::pair<int, int>> arguments(int open) const;
    SqlType selectItemType(int from, int end);
    void walk(int from, int end);
    QVector<SqlType> selectListTypes();
    bool startsExpression(int k) const;
    void compareDates(const Expr& a, const Expr& b);
    // A comparison of a with b (an assignment of b to the column a when `assignment`): dates
    // written as texts, texts compared with numbers, texts compared under the server's rule.
    void compare(const Expr& a, const Expr& b, bool assignment = false);
    // A text with no collation of its own: a function's result, a concatenation, a CASE, a
    // sub-query. SQLite compares such values byte by byte unless told otherwise.
    static bool bareText(const Expr& e)
    {
        return e.ok && e.type == SqlType::Text && !e.column && e.literal < 0 && !e.marker;
    }
    void addWrap(const Expr& e, WrapKind kind, const QString& open, const QString& close, bool keepName = false);
    void collate(const Expr& e, bool keepName = false);
    void toNumber(const Expr& text, const Expr& number);
    void findAssignments();
    void collateSelectLists();
    QString render(size_t from, size_t to, bool plain) const;
    void convertDateLiteral(int k, SqlType other);
    void insertValuesDates();

    void rewriteLiteralsAndNames();
    void rewriteHints();
    void rewriteDelete();
    void rewriteFunctions();
    bool rewriteConvert(int k, bool isCast);
    void rewriteTop();
    void rewriteAlterTable();

    std::vector<Tok> toks_;
    const ColumnTypes* types_;
    DateOrder order_;

    std::vector<int> sig_;
    std::vector<int> depth_;    // paren level; a "(" and its ")" stand at the outer level
    std::vector<int> match_;    // the other paren of a pair
    std::vector<int> caseEnd_;  // END of a CASE
    std::vector<QString> text_, pre_, post_;
    std::vector<bool> erased_;
    QString tail_;
    // Where the rewrite starts a statement of its own (ALTER TABLE ... ADD a, b): the raw token
    // that ends the part before (it is not written) and the text the next part begins with.
    std::vector<std::pair<size_t, QString>> parts_;
    // A count that does not fit the rewrite's type: the statement is refused.
    QString outOfRange_;
    QVector<SqlType> columnTypes_;
    QHash<QString, QString> aliases_;   // alias or name, in capitals -> table
    QStringList tables_;
    std::vector<Wrap> wraps_;
    std::set<std::tuple<int, int, int>> wrapped_;   // first, last, kind
    std::vector<std::vector<int>> opensAt_, closesAt_;   // wraps by raw token
    std::set<int> assignments_;   // the "=" of UPDATE ... SET column = value
};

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
    case Tok::Str:
    case Tok::Num:
    case Tok::HashDate:
    case Tok::Param:
    case Tok::Var:
    case Tok::QIdent:
        return true;
    case Tok::Word:
        if (t.up == QLatin1String("CASE") || t.up == QLatin1String("NULL") || t.up == QLatin1String("EXISTS"))
            return true;
        return !isReserved(k) || isOp(k + 1, "(");
    case Tok::Op:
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
    case Tok::Str:
        e.ok = true;
        e.type = SqlType::Text;
        e.literal = k;
        return e;
    case Tok::Num:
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
    case Tok::Param:
        e.ok = true;
        e.marker = true;
        return e;
    case Tok::Var:
        e.ok = true;
        e.marker = true;
        if (t.up.startsWith(QLatin1String("@@")))
            e.type = SqlType::Integer;
        return e;
    case Tok::Op:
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
    case Tok::QIdent:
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
    if (k <= end && k < n() && T(k).kind == Tok::Op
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

void Statement::convertDateLiteral(int k, SqlType other)
{
    const QString content = literalContent(T(k));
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
        const QString content = literalContent(T(text.literal));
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
                else if (T(term).kind == Tok::Num)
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
        if (t.kind == Tok::Op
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
            if (a == b && T(a).kind == Tok::Str && !columns[qsizetype(i)].isEmpty()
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
        if (t.kind == Tok::Str && (t.text.startsWith(QLatin1Char('N')) || t.text.startsWith(QLatin1Char('n')))
            && text_[size_t(sig_[size_t(k)])] == t.text) {
            setText(k, t.text.mid(1));
        } else if (t.kind == Tok::QIdent && t.text.startsWith(QLatin1Char('['))) {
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
            if (args[2].first != args[2].second || T(args[2].first).kind != Tok::Num)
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
    const bool soleLiteral = exprFirst == exprLast && T(exprFirst).kind == Tok::Str;

    QString prefix, suffix;
    if (target == SqlType::Date) {
        const bool dateOnly = typeName == QLatin1String("DATE");
        if (soleLiteral) {
            const QString content = literalContent(T(exprFirst));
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
        if (t.kind == Tok::Var) {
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
        if (j + 1 < n() && T(j + 1).kind == Tok::Num) {
            count = T(j + 1).text;
            last = j + 1;
        } else if (isOp(j + 1, "(") && j + 2 < n() && T(j + 2).kind == Tok::Num && isOp(j + 3, ")")) {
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
            const bool literal = (inner == 1 && (T(open + 1).kind == Tok::Str || T(open + 1).kind == Tok::Num
                                                 || isWord(open + 1, "NULL")))
                || (inner == 2 && (isOp(open + 1, "-") || isOp(open + 1, "+")) && T(open + 2).kind == Tok::Num);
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
        if (t.kind == Tok::Param)
            ++result.parameters;
    result.isQuery = isWord(0, "SELECT") || isWord(0, "WITH");
    for (int k = 0; result.isQuery && k < n(); ++k)
        if (isWord(k, "INTO") && depth_[size_t(k)] == 0)
            result.isQuery = false;
    result.isDdl = isWord(0, "CREATE") || isWord(0, "ALTER") || isWord(0, "DROP");
    result.columnTypes = columnTypes_;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Batches

class Batch {
public:
    Batch(const QString& sql, const ColumnTypes* types, DateOrder order) : types_(types), order_(order)
    {
        ok_ = tokenize(sql, toks_, order);
        if (!ok_)
            return;
        for (size_t r = 0; r < toks_.size(); ++r)
            if (significant(toks_[r]))
                sig_.push_back(int(r));
        depth_.assign(sig_.size(), 0);
        int level = 0;
        for (size_t k = 0; k < sig_.size(); ++k) {
            const Tok& t = toks_[size_t(sig_[k])];
            if (t.kind == Tok::Op && t.text == QLatin1String("(")) {
                depth_[k] = level++;
            } else if (t.kind == Tok::Op && t.text == QLatin1String(")")) {
                if (level == 0) {
                    ok_ = false;
                    return;
                }
                depth_[k] = --level;
            } else {
                depth_[k] = level;
            }
        }
        if (level != 0)
            ok_ = false;
    }

    bool translate(SqlTranslation& out)
    {
        if (!ok_)
            return false;
        int k = 0;
        while (k < n()) {
            if (!emitOne(k, out, false))
                return false;
        }
        out.parameterCount = parameters_;
        // Every jump lands on a step or just past the last one.
        for (const SqlStep& step : out.steps)
            if ((step.kind == SqlStep::Kind::Jump || step.kind == SqlStep::Kind::JumpUnless)
                && (step.target < 0 || step.target > int(out.steps.size()))) {
                Q_ASSERT_X(false, "TsqlTranslator", "a jump outside the steps");
                return false;
            }
        return true;
    }

private:
    int n() const { return int(sig_.size()); }
    const Tok& T(int k) const { return toks_[size_t(sig_[size_t(k)])]; }
    QString U(int k) const { return k >= 0 && k < n() && T(k).kind == Tok::Word ? T(k).up : QString(); }
    bool startsStatement(int k) const { return statementKeywords().contains(U(k)); }

    bool lineBreakBetween(int a, int b) const
    {
        const int from = a < 0 ? 0 : sig_[size_t(a)] + 1;
        const int to = b >= n() ? int(toks_.size()) : sig_[size_t(b)];
        for (int r = from; r < to; ++r)
            if (toks_[size_t(r)].text.contains(QLatin1Char('\n')) || toks_[size_t(r)].text.contains(QLatin1Char('\r')))
                return true;
        return a < 0 || b >= n();
    }

    bool isGo(int k) const
    {
        if (U(k) != QLatin1String("GO") || depth_[size_t(k)] != 0)
            return false;
        return lineBreakBetween(k - 1, k) || lineBreakBetween(k, k + 1) || startsStatement(k + 1);
    }

    // Where the statement that begins at k ends (the first token of what follows).
    int statementEnd(int k) const
    {
        const QString kind = U(k);
        const int base = depth_[size_t(k)];
        if (kind == QLatin1String("CREATE")) {
            int w = k + 1;
            while (U(w) == QLatin1String("OR") || U(w) == QLatin1String("ALTER") || U(w) == QLatin1String("TEMP")
                   || U(w) == QLatin1String("TEMPORARY"))
                ++w;
            if (U(w) == QLatin1String("TRIGGER")) {
                // To the END of its body, counting the CASEs and BEGINs inside.
                int level = 0;
                for (int j = w; j < n(); ++j) {
                    if (U(j) == QLatin1String("BEGIN") || U(j) == QLatin1String("CASE"))
                        ++level;
                    else if (U(j) == QLatin1String("END") && --level == 0)
                        return j + 1;
                }
                return n();
            }
            if (U(w) == QLatin1String("PROCEDURE") || U(w) == QLatin1String("PROC") || U(w) == QLatin1String("FUNCTION")) {
                for (int j = w; j < n(); ++j)
                    if (isGo(j))
                        return j;
                return n();
            }
        }
        bool insertSource = false;
        bool updateSet = false;
        int cases = 0;
        for (int j = k + 1; j < n(); ++j) {
            if (depth_[size_t(j)] != base)
                continue;
            const Tok& t = T(j);
            if (t.kind == Tok::Semi)
                return j;
            const QString u = U(j);
            if (u.isEmpty())
                continue;
            if (u == QLatin1String("CASE")) {
                ++cases;
                continue;
            }
            if (u == QLatin1String("END") && cases > 0) {
                --cases;
                continue;
            }
            if (cases > 0)   // WHEN, THEN and ELSE of a CASE
                continue;
            if (u == QLatin1String("VALUES") && kind == QLatin1String("INSERT"))
                insertSource = true;
            if (!startsStatement(j))
                continue;
            const QString prev = U(j - 1);
            if (u == QLatin1String("SELECT")) {
                if (prev == QLatin1String("UNION") || prev == QLatin1String("ALL") || prev == QLatin1String("EXCEPT")
                    || prev == QLatin1String("INTERSECT"))
                    continue;
                if (kind == QLatin1String("INSERT") && !insertSource) {
                    insertSource = true;
                    continue;
                }
                if (kind == QLatin1String("CREATE") && prev == QLatin1String("AS"))
                    continue;
                if (kind == QLatin1String("WITH") && !insertSource) {   // the query after its common tables
                    insertSource = true;
                    continue;
                }
                return j;
            }
            if (u == QLatin1String("SET") && kind == QLatin1String("UPDATE") && !updateSet) {
                updateSet = true;
                continue;
            }
            if ((u == QLatin1String("DELETE") || u == QLatin1String("UPDATE")) && prev == QLatin1String("ON"))
                continue;
            if (u == QLatin1String("SET") && (prev == QLatin1String("DELETE") || prev == QLatin1String("UPDATE"))
                && U(j - 2) == QLatin1String("ON"))
                continue;
            if (u == QLatin1String("IF")
                && (prev == QLatin1String("TABLE") || prev == QLatin1String("VIEW") || prev == QLatin1String("INDEX")
                    || prev == QLatin1String("TRIGGER") || prev == QLatin1String("COLUMN")))
                continue;
            if (u == QLatin1String("GO") && !isGo(j))
                continue;
            if ((u == QLatin1String("EXEC") || u == QLatin1String("EXECUTE")) && kind == QLatin1String("INSERT")
                && !insertSource)
                continue;
            return j;
        }
        return n();
    }

    std::vector<Tok> slice(int from, int to) const   // significant range [from, to)
    {
        std::vector<Tok> out;
        if (from >= to)
            return out;
        for (int r = sig_[size_t(from)]; r <= sig_[size_t(to - 1)]; ++r)
            out.push_back(toks_[size_t(r)]);
        return out;
    }

    bool addStatement(std::vector<Tok> toks, SqlTranslation& out, SqlStep::Kind kind = SqlStep::Kind::Execute)
    {
        Statement statement(std::move(toks), types_, order_);
        StatementResult r;
        if (!statement.translate(r))
            return false;
        if (!r.refusal.isEmpty()) {
            if (out.refusal.isEmpty())
                out.refusal = r.refusal;
            r.sql = QStringList{QString()};
        }
        // A condition is one query: the jump it carries must stand on a step of its own.
        if (kind == SqlStep::Kind::JumpUnless && r.sql.size() != 1)
            return false;
        for (qsizetype i = 0; i < r.sql.size(); ++i) {
            SqlStep step;
            step.kind = kind;
            step.sql = r.sql[i];
            step.isQuery = r.isQuery;
            step.isDdl = r.isDdl;
            step.columnTypes = r.columnTypes;
            if (i == 0) {
                step.firstParameter = parameters_;
                step.parameterCount = r.parameters;
            } else {
                step.firstParameter = parameters_ + r.parameters;
            }
            out.steps.append(step);
        }
        parameters_ += r.parameters;
        return true;
    }

    // Translates the statement (or IF, block, transaction word) at k; leaves k after it.
    bool emitOne(int& k, SqlTranslation& out, bool inBlock)
    {
        while (k < n() && (T(k).kind == Tok::Semi || isGo(k)))
            ++k;
        if (k >= n())
            return true;
        const QString u = U(k);
        if (u == QLatin1String("SET") && sessionOptions().contains(U(k + 1))) {
            k += 2;
            if (U(k) == QLatin1String("ON") || U(k) == QLatin1String("OFF"))
                ++k;
            return true;
        }
        if (u == QLatin1String("SET") && U(k + 1) == QLatin1String("TRANSACTION")
            && U(k + 2) == QLatin1String("ISOLATION")) {
            k = statementEnd(k);
            return true;
        }
        if (u == QLatin1String("BEGIN")) {
            int j = k + 1;
            if (U(j) == QLatin1String("DISTRIBUTED"))
                ++j;
            if (U(j) == QLatin1String("TRAN") || U(j) == QLatin1String("TRANSACTION")) {
                k = skipTransactionName(j + 1);
                out.steps.append(controlStep(SqlStep::Kind::BeginTransaction));
                return true;
            }
            // A block: its statements up to the END that closes it.
            k = j;
            while (k < n() && U(k) != QLatin1String("END")) {
                if (!emitOne(k, out, true))
                    return false;
            }
            if (k >= n())
                return false;
            ++k;
            return true;
        }
        if (u == QLatin1String("COMMIT") || u == QLatin1String("ROLLBACK")) {
            int j = k + 1;
            if (U(j) == QLatin1String("TRAN") || U(j) == QLatin1String("TRANSACTION") || U(j) == QLatin1String("WORK"))
                j = skipTransactionName(j + 1);
            k = j;
            out.steps.append(controlStep(u == QLatin1String("COMMIT") ? SqlStep::Kind::CommitTransaction
                                                                   : SqlStep::Kind::RollbackTransaction));
            return true;
        }
        if (u == QLatin1String("IF") && depth_[size_t(k)] == 0) {
            // IF <condition> <statement or block> [ELSE <statement or block>]
            int j = k + 1;
            while (j < n() && !(depth_[size_t(j)] == 0 && startsStatement(j)))
                ++j;
            if (j >= n() || j == k + 1)
                return false;
            std::vector<Tok> condition;
            auto word = [](const char* text) {
                Tok t;
                t.kind = Tok::Word;
                t.text = QLatin1String(text);
                t.up = t.text.toUpper();
                return t;
            };
            auto blank = [] {
                Tok t;
                t.kind = Tok::Space;
                t.text = QStringLiteral(" ");
                return t;
            };
            for (const char* w : {"SELECT", "CASE", "WHEN"}) {
                condition.push_back(word(w));
                condition.push_back(blank());
            }
            for (Tok& t : slice(k + 1, j))
                condition.push_back(std::move(t));
            condition.push_back(blank());
            for (const char* w : {"THEN", "1", "ELSE", "0", "END"}) {
                Tok t = word(w);
                if (w[0] == '1' || w[0] == '0')
                    t.kind = Tok::Num;
                condition.push_back(t);
                condition.push_back(blank());
            }
            const int jumpAt = int(out.steps.size());
            if (!addStatement(std::move(condition), out, SqlStep::Kind::JumpUnless))
                return false;
            k = j;
            if (!emitOne(k, out, inBlock))
                return false;
            if (U(k) == QLatin1String("ELSE")) {
                const int jumpOver = int(out.steps.size());
                out.steps.append(controlStep(SqlStep::Kind::Jump));
                out.steps[jumpAt].target = int(out.steps.size());
                ++k;
                if (!emitOne(k, out, inBlock))
                    return false;
                out.steps[jumpOver].target = int(out.steps.size());
            } else {
                out.steps[jumpAt].target = int(out.steps.size());
            }
            return true;
        }
        if (u == QLatin1String("ELSE") || (u == QLatin1String("END") && !inBlock))
            return false;
        const int end = statementEnd(k);
        if (!addStatement(slice(k, end), out))
            return false;
        k = end;
        return true;
    }

    SqlStep controlStep(SqlStep::Kind kind) const
    {
        SqlStep step;
        step.kind = kind;
        step.firstParameter = parameters_;
        return step;
    }

    int skipTransactionName(int j) const
    {
        if (j < n() && (T(j).kind == Tok::Var || (T(j).kind == Tok::Word && !startsStatement(j)))
            && !lineBreakBetween(j - 1, j))
            ++j;
        return j;
    }

    std::vector<Tok> toks_;
    std::vector<int> sig_;
    std::vector<int> depth_;
    const ColumnTypes* types_;
    DateOrder order_;
    int parameters_ = 0;
    bool ok_ = false;
};

} // namespace

SqlType sqlTypeFromDeclaration(const QString& declaredType)
{
    const QString up = declaredType.trimmed().toUpper();
    if (up.isEmpty())
        return SqlType::Unknown;
    QString word = up.section(QLatin1Char('('), 0, 0).trimmed();
    word = word.section(QLatin1Char(' '), 0, 0);
    const SqlType known = typeFromName(word);
    if (known != SqlType::Unknown)
        return known;
    // SQLite's own affinity rules for the names it invents.
    if (up.contains(QLatin1String("CHAR")) || up.contains(QLatin1String("CLOB")) || up.contains(QLatin1String("TEXT")))
        return SqlType::Text;
    if (up.contains(QLatin1String("DATE")) || up.contains(QLatin1String("TIME")))
        return SqlType::Date;
    if (up.contains(QLatin1String("INT")))
        return SqlType::Integer;
    if (up.contains(QLatin1String("REAL")) || up.contains(QLatin1String("FLOA")) || up.contains(QLatin1String("DOUB")))
        return SqlType::Real;
    if (up.contains(QLatin1String("MONEY")))
        return SqlType::Money;
    if (up.contains(QLatin1String("DEC")) || up.contains(QLatin1String("NUM")))
        return SqlType::Real;
    return SqlType::Unknown;
}

QString SqlTranslation::text() const
{
    QStringList lines;
    for (const SqlStep& s : steps) {
        switch (s.kind) {
        case SqlStep::Kind::Execute:
            lines << s.sql;
            break;
        case SqlStep::Kind::JumpUnless:
            lines << QStringLiteral("IF NOT (%1) GOTO %2").arg(s.sql).arg(s.target);
            break;
        case SqlStep::Kind::Jump:
            lines << QStringLiteral("GOTO %1").arg(s.target);
            break;
        case SqlStep::Kind::BeginTransaction:
            lines << QStringLiteral("BEGIN");
            break;
        case SqlStep::Kind::CommitTransaction:
            lines << QStringLiteral("COMMIT");
            break;
        case SqlStep::Kind::RollbackTransaction:
            lines << QStringLiteral("ROLLBACK");
            break;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

TsqlTranslator::TsqlTranslator(const ColumnTypes* types, DateOrder regionalOrder)
    : types_(types), order_(regionalOrder)
{
}

SqlTranslation TsqlTranslator::translate(const QString& sql) const
{
    SqlTranslation out;
    Batch batch(sql, types_, order_);
    if (batch.translate(out))
        return out;
    // Not understood: SQLite gets the text as written and says what is wrong with it.
    SqlTranslation raw;
    raw.understood = false;
    SqlStep step;
    step.sql = sql;
    step.parameterCount = int(sql.count(QLatin1Char('?')));
    step.isQuery = sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
    raw.steps.append(step);
    raw.parameterCount = step.parameterCount;
    return raw;
}

} // namespace ado
