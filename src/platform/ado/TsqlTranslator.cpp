#include "platform/ado/TsqlTranslator.h"

#include "platform/ado/TsqlStatement.h"

#include <QSet>

#include <vector>

// A batch is read into its statements here: IF and ELSE, blocks, transaction words, GO and the
// session options SQLite has no use for. Each statement then goes through the analysis
// (TsqlStatement.cpp) and the rules (TsqlRules.cpp) on its own.

namespace ado {

namespace {

using tsql::Tok;
using tsql::significant;
using tsql::Statement;
using tsql::StatementResult;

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

bool tokenize(const QString& sql, std::vector<Tok>& out, DateOrder order)
{
    SqlScan scan = scanSql(sql, order);
    out = std::move(scan.tokens);
    return scan.complete;
}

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
            if (t.kind == Tok::Operator && t.text == QLatin1String("(")) {
                depth_[k] = level++;
            } else if (t.kind == Tok::Operator && t.text == QLatin1String(")")) {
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
            if (t.kind == Tok::Semicolon)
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
        while (k < n() && (T(k).kind == Tok::Semicolon || isGo(k)))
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
                    t.kind = Tok::Number;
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
        if (j < n() && (T(j).kind == Tok::Variable || (T(j).kind == Tok::Word && !startsStatement(j)))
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
    const SqlType known = tsql::typeFromName(word);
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
