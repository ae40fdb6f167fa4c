#pragma once

// One statement as the translator sees it: its tokens, their structure, the types of its
// expressions and the edits its rules make. Shared by the analysis (TsqlStatement.cpp) and the
// rules (TsqlRules.cpp); nothing outside the translator includes it.

#include "platform/ado/SqlTokens.h"
#include "platform/ado/TsqlTranslator.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace ado::tsql {

using Tok = SqlToken;

inline bool significant(const Tok& t) { return t.significant(); }

// Words that never name a column, so that the type analysis does not read them as operands.
const QSet<QString>& reservedWords();
const QSet<QString>& tableHints();
SqlType typeOfFunction(const QString& name);
bool takesTypeOfFirstArgument(const QString& name);
bool isTextTypeName(const QString& up);
// The type a type name of SQL Server stands for ("VARCHAR", "MONEY"), Unknown for others.
SqlType typeFromName(const QString& up);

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
        return k >= 0 && k < n() && T(k).kind == Tok::Operator && T(k).text == QLatin1String(op);
    }
    bool isWord(int k, const char* w) const
    {
        return k >= 0 && k < n() && T(k).kind == Tok::Word && T(k).up == QLatin1String(w);
    }
    bool isName(int k) const
    {
        return k >= 0 && k < n() && (T(k).kind == Tok::Word || T(k).kind == Tok::QuotedName);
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

} // namespace ado::tsql
