#include "platform/report/SelectionFormula.h"

#include "platform/report/ValueFormat.h"
#include "platform/vb/VbDate.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

namespace report {

namespace {

enum class Tok { End, Ident, Field, FormulaRef, Text, Number, Op, LParen, RParen, LBracket, RBracket, Comma };

struct Token {
    Tok kind = Tok::End;
    QString text;     // identifier (as written), field parts, literal text, operator
    QString table;    // Field
    QVariant number;  // Number
    int pos = 0;      // 1-based
};

QString tokenName(const Token& t)
{
    switch (t.kind) {
    case Tok::End: return QStringLiteral("el final del texto");
    case Tok::Text: return QStringLiteral("un texto");
    case Tok::Number: return QStringLiteral("el número %1").arg(t.text);
    case Tok::Field: return QStringLiteral("el campo {%1}").arg(t.text);
    default: return QStringLiteral("\"%1\"").arg(t.text);
    }
}

class Lexer {
public:
    Lexer(const QString& s, ConditionDialect d) : s_(s), d_(d) {}

    std::vector<Token> run()
    {
        std::vector<Token> out;
        for (;;) {
            skipBlanks();
            Token t;
            t.pos = i_ + 1;
            if (i_ >= s_.size()) {
                t.kind = Tok::End;
                out.push_back(t);
                return out;
            }
            const QChar c = s_[i_];
            if (c == '{' && d_ == ConditionDialect::Crystal) {
                field(t);
            } else if (c == '\'' || (c == '"' && d_ == ConditionDialect::Crystal)) {
                text(t, c);
            } else if ((c == 'N' || c == 'n') && d_ == ConditionDialect::Sql && i_ + 1 < s_.size() && s_[i_ + 1] == '\'') {
                ++i_;
                text(t, '\'');
            } else if (c.isDigit() || (c == '.' && i_ + 1 < s_.size() && s_[i_ + 1].isDigit())) {
                number(t);
            } else if (c == '-' && i_ + 1 < s_.size() && (s_[i_ + 1].isDigit() || s_[i_ + 1] == '.')
                       && (out.empty() || out.back().kind == Tok::Op || out.back().kind == Tok::LParen
                           || out.back().kind == Tok::LBracket || out.back().kind == Tok::Comma)) {
                ++i_;
                number(t);
                t.text.prepend('-');
                t.number = t.number.typeId() == QMetaType::LongLong ? QVariant(-t.number.toLongLong()) : QVariant(-t.number.toDouble());
            } else if (c.isLetter() || c == '_' || (c == '[' && d_ == ConditionDialect::Sql) || c == '@' || c == '#') {
                ident(t);
            } else if (c == '(') { t.kind = Tok::LParen; t.text = c; ++i_; }
            else if (c == ')') { t.kind = Tok::RParen; t.text = c; ++i_; }
            else if (c == '[') { t.kind = Tok::LBracket; t.text = c; ++i_; }
            else if (c == ']') { t.kind = Tok::RBracket; t.text = c; ++i_; }
            else if (c == ',') { t.kind = Tok::Comma; t.text = c; ++i_; }
            else if (c == '=' || c == '<' || c == '>' || c == '!') {
                t.kind = Tok::Op;
                QString op = c;
                ++i_;
                if (i_ < s_.size()) {
                    const QChar n = s_[i_];
                    if ((c == '<' && (n == '=' || n == '>')) || (c == '>' && n == '=') || (c == '!' && n == '=')) {
                        op += n;
                        ++i_;
                    }
                }
                if (op == QLatin1String("!"))
                    throw FormulaSyntaxError(t.pos, QStringLiteral("carácter inesperado \"!\""));
                if (op == QLatin1String("!="))
                    op = QStringLiteral("<>");
                t.text = op;
            } else {
                throw FormulaSyntaxError(t.pos, QStringLiteral("carácter inesperado \"%1\"").arg(c));
            }
            out.push_back(t);
        }
    }

private:
    void skipBlanks()
    {
        while (i_ < s_.size() && (s_[i_].isSpace() || s_[i_] == QChar(0)))
            ++i_;
    }

    void field(Token& t)
    {
        const int start = i_;
        const int close = s_.indexOf('}', i_ + 1);
        if (close < 0)
            throw FormulaSyntaxError(start + 1, QStringLiteral("falta la llave de cierre \"}\" del campo"));
        const QString inner = s_.mid(i_ + 1, close - i_ - 1).trimmed();
        i_ = close + 1;
        if (inner.startsWith('@')) {
            t.kind = Tok::FormulaRef;
            t.text = inner.mid(1).trimmed();
            if (t.text.isEmpty())
                throw FormulaSyntaxError(start + 1, QStringLiteral("falta el nombre de la fórmula"));
            return;
        }
        const int dot = inner.lastIndexOf('.');
        if (dot <= 0 || dot == inner.size() - 1)
            throw FormulaSyntaxError(start + 1, QStringLiteral("el campo {%1} debe escribirse {tabla.columna}").arg(inner));
        t.kind = Tok::Field;
        t.table = inner.left(dot).trimmed();
        t.text = inner.mid(dot + 1).trimmed();
    }

    void text(Token& t, QChar quote)
    {
        const int start = i_;
        ++i_;
        QString v;
        for (;;) {
            if (i_ >= s_.size())
                throw FormulaSyntaxError(start + 1, QStringLiteral("falta la comilla de cierre del texto"));
            if (s_[i_] == quote) {
                if (i_ + 1 < s_.size() && s_[i_ + 1] == quote) {
                    v += quote;
                    i_ += 2;
                    continue;
                }
                ++i_;
                break;
            }
            v += s_[i_++];
        }
        t.kind = Tok::Text;
        t.text = v;
    }

    void number(Token& t)
    {
        const int start = i_;
        bool dot = false;
        while (i_ < s_.size() && (s_[i_].isDigit() || (s_[i_] == '.' && !dot))) {
            if (s_[i_] == '.')
                dot = true;
            ++i_;
        }
        if (i_ < s_.size() && (s_[i_].isLetter() || s_[i_] == '_'))
            throw FormulaSyntaxError(i_ + 1, QStringLiteral("número mal escrito"));
        t.kind = Tok::Number;
        t.text = s_.mid(start, i_ - start);
        if (dot) {
            t.number = t.text.toDouble();
        } else {
            bool ok = false;
            const qlonglong n = t.text.toLongLong(&ok);
            t.number = ok ? QVariant(n) : QVariant(t.text.toDouble());
        }
    }

    void ident(Token& t)
    {
        const int start = i_;
        QString v;
        auto part = [&]() {
            if (i_ < s_.size() && s_[i_] == '[') {
                const int close = s_.indexOf(']', i_ + 1);
                if (close < 0)
                    throw FormulaSyntaxError(i_ + 1, QStringLiteral("falta el corchete de cierre \"]\""));
                v += s_.mid(i_ + 1, close - i_ - 1);
                i_ = close + 1;
                return;
            }
            while (i_ < s_.size() && (s_[i_].isLetterOrNumber() || s_[i_] == '_' || s_[i_] == '@' || s_[i_] == '#' || s_[i_] == '$'))
                v += s_[i_++];
        };
        part();
        t.kind = Tok::Ident;
        if (d_ == ConditionDialect::Sql && i_ < s_.size() && s_[i_] == '.') {
            // table.column
            t.table = v;
            v.clear();
            ++i_;
            part();
            if (v.isEmpty())
                throw FormulaSyntaxError(i_ + 1, QStringLiteral("falta el nombre de la columna"));
        }
        if (v.isEmpty())
            throw FormulaSyntaxError(start + 1, QStringLiteral("carácter inesperado \"%1\"").arg(s_[start]));
        t.text = v;
    }

    const QString& s_;
    ConditionDialect d_;
    int i_ = 0;
};

using NodePtr = std::unique_ptr<FormulaNode>;

NodePtr makeNode(FormulaNode::Kind k, int pos)
{
    auto n = std::make_unique<FormulaNode>();
    n->kind = k;
    n->position = pos;
    return n;
}

bool isWord(const Token& t, const char* w)
{
    return t.kind == Tok::Ident && t.table.isEmpty() && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}

class Parser {
public:
    Parser(std::vector<Token> toks, ConditionDialect d) : t_(std::move(toks)), d_(d) {}

    NodePtr parse()
    {
        NodePtr n = orExpr();
        if (peek().kind != Tok::End)
            throw FormulaSyntaxError(peek().pos, QStringLiteral("sobra %1").arg(tokenName(peek())));
        return n;
    }

private:
    const Token& peek(int k = 0) const { return t_[std::min<size_t>(p_ + k, t_.size() - 1)]; }
    const Token& next() { const Token& t = t_[p_]; if (p_ + 1 < t_.size()) ++p_; return t; }

    [[noreturn]] void expected(const QString& what) const
    {
        throw FormulaSyntaxError(peek().pos, QStringLiteral("se esperaba %1 y se encontró %2").arg(what, tokenName(peek())));
    }

    // Parentheses, "not" and function calls nest by recursion: past a depth no formula of a
    // person reaches, the formula is refused rather than the stack run out.
    static constexpr int kMaxDepth = 100;
    struct Depth {
        Parser& p;
        Depth(Parser& parser) : p(parser)
        {
            if (++p.depth_ > kMaxDepth)
                throw FormulaSyntaxError(p.peek().pos, QStringLiteral("la fórmula anida más de %1 niveles").arg(kMaxDepth));
        }
        ~Depth() { --p.depth_; }
    };

    NodePtr orExpr()
    {
        const Depth depth(*this);
        NodePtr left = andExpr();
        while (isWord(peek(), "or")) {
            const int pos = next().pos;
            auto n = makeNode(FormulaNode::Kind::Or, pos);
            n->children.push_back(std::move(left));
            n->children.push_back(andExpr());
            left = std::move(n);
        }
        return left;
    }

    NodePtr andExpr()
    {
        NodePtr left = notExpr();
        while (isWord(peek(), "and")) {
            const int pos = next().pos;
            auto n = makeNode(FormulaNode::Kind::And, pos);
            n->children.push_back(std::move(left));
            n->children.push_back(notExpr());
            left = std::move(n);
        }
        return left;
    }

    NodePtr notExpr()
    {
        const Depth depth(*this);
        if (isWord(peek(), "not")) {
            const int pos = next().pos;
            auto n = makeNode(FormulaNode::Kind::Not, pos);
            n->children.push_back(notExpr());
            return n;
        }
        return comparison();
    }

    NodePtr comparison()
    {
        NodePtr left = primary();
        const Token& t = peek();
        if (t.kind == Tok::Op) {
            const int pos = t.pos;
            const QString op = next().text;
            if (op == QLatin1String("<") || op == QLatin1String(">") || op == QLatin1String("=") || op == QLatin1String("<>")
                || op == QLatin1String("<=") || op == QLatin1String(">=")) {
                auto n = makeNode(FormulaNode::Kind::Compare, pos);
                n->op = op;
                n->children.push_back(std::move(left));
                n->children.push_back(primary());
                return n;
            }
            throw FormulaSyntaxError(pos, QStringLiteral("operador desconocido \"%1\"").arg(op));
        }
        bool negated = false;
        int notPos = 0;
        if (isWord(t, "not") && (isWord(peek(1), "like") || isWord(peek(1), "in"))) {
            notPos = next().pos;
            negated = true;
        }
        if (isWord(peek(), "like")) {
            const int pos = negated ? notPos : next().pos;
            if (negated)
                next();
            auto n = makeNode(FormulaNode::Kind::Like, pos);
            n->negated = negated;
            n->children.push_back(std::move(left));
            n->children.push_back(primary());
            return n;
        }
        if (isWord(peek(), "in")) {
            const int pos = negated ? notPos : next().pos;
            if (negated)
                next();
            auto n = makeNode(FormulaNode::Kind::In, pos);
            n->negated = negated;
            n->children.push_back(std::move(left));
            const Tok open = d_ == ConditionDialect::Crystal && peek().kind == Tok::LBracket ? Tok::LBracket : Tok::LParen;
            const Tok close = open == Tok::LBracket ? Tok::RBracket : Tok::RParen;
            if (peek().kind != open)
                expected(open == Tok::LBracket ? QStringLiteral("\"[\"") : QStringLiteral("\"(\""));
            next();
            for (;;) {
                n->children.push_back(primary());
                if (peek().kind == Tok::Comma) {
                    next();
                    continue;
                }
                if (peek().kind != close)
                    expected(close == Tok::RBracket ? QStringLiteral("\"]\" o \",\"") : QStringLiteral("\")\" o \",\""));
                next();
                break;
            }
            return n;
        }
        if (d_ == ConditionDialect::Sql && isWord(peek(), "is")) {
            const int pos = next().pos;
            auto n = makeNode(FormulaNode::Kind::IsNull, pos);
            if (isWord(peek(), "not")) {
                next();
                n->negated = true;
            }
            if (!isWord(peek(), "null"))
                expected(QStringLiteral("NULL"));
            next();
            n->children.push_back(std::move(left));
            return n;
        }
        return left;
    }

    NodePtr primary()
    {
        const Token& t = peek();
        switch (t.kind) {
        case Tok::LParen: {
            next();
            NodePtr inner = orExpr();
            if (peek().kind != Tok::RParen)
                expected(QStringLiteral("\")\""));
            next();
            return inner;
        }
        case Tok::Field: {
            auto n = makeNode(FormulaNode::Kind::Field, t.pos);
            n->table = t.table;
            n->column = t.text;
            next();
            return n;
        }
        case Tok::FormulaRef: {
            auto n = makeNode(FormulaNode::Kind::FormulaRef, t.pos);
            n->column = t.text;
            next();
            return n;
        }
        case Tok::Text: {
            auto n = makeNode(FormulaNode::Kind::Text, t.pos);
            n->value = t.text;
            next();
            return n;
        }
        case Tok::Number: {
            auto n = makeNode(FormulaNode::Kind::Number, t.pos);
            n->value = t.number;
            next();
            return n;
        }
        case Tok::Ident:
            return identifier();
        default:
            break;
        }
        expected(QStringLiteral("un campo, un valor o \"(\""));
    }

    NodePtr identifier()
    {
        const Token t = next();
        if (t.table.isEmpty()) {
            if (isWord(t, "true") || isWord(t, "false")) {
                auto n = makeNode(FormulaNode::Kind::Boolean, t.pos);
                n->value = isWord(t, "true");
                return n;
            }
            if (d_ == ConditionDialect::Sql && isWord(t, "null")) {
                auto n = makeNode(FormulaNode::Kind::Text, t.pos);
                n->value = QVariant();
                return n;
            }
            for (const char* w : {"and", "or", "not", "like", "in", "is"}) {
                if (isWord(t, w))
                    throw FormulaSyntaxError(t.pos, QStringLiteral("se esperaba un campo, un valor o \"(\" y se encontró \"%1\"").arg(t.text));
            }
        }
        if (peek().kind == Tok::LParen && t.table.isEmpty())
            return call(t);
        if (d_ == ConditionDialect::Crystal)
            throw FormulaSyntaxError(t.pos, QStringLiteral("nombre desconocido \"%1\" (los campos van entre llaves)").arg(t.text));
        auto n = makeNode(FormulaNode::Kind::Field, t.pos);
        n->table = t.table;
        n->column = t.text;
        return n;
    }

    NodePtr call(const Token& name)
    {
        auto n = makeNode(FormulaNode::Kind::Call, name.pos);
        n->op = name.text.toLower();
        next();  // (
        if (peek().kind != Tok::RParen) {
            for (;;) {
                n->children.push_back(orExpr());
                if (peek().kind == Tok::Comma) {
                    next();
                    continue;
                }
                break;
            }
        }
        if (peek().kind != Tok::RParen)
            expected(QStringLiteral("\")\" o \",\""));
        next();
        return fold(std::move(n));
    }

    // Date literals become values right away, so that the translator binds them.
    NodePtr fold(NodePtr n)
    {
        static const QStringList dateNames = {"date", "cdate", "datevalue"};
        static const QStringList dateTimeNames = {"datetime", "cdatetime", "datetimevalue"};
        const bool isDate = dateNames.contains(n->op);
        const bool isDateTime = dateTimeNames.contains(n->op);
        if (!isDate && !isDateTime)
            return n;
        if (n->children.size() == 1 && n->children[0]->kind == FormulaNode::Kind::Text) {
            const QString s = n->children[0]->value.toString().trimmed();
            if (const auto dt = parseDateText(s)) {
                auto v = makeNode(isDate ? FormulaNode::Kind::Date : FormulaNode::Kind::DateTime, n->position);
                v->value = isDate ? QVariant(dt->date()) : QVariant(*dt);
                return v;
            }
            throw FormulaSyntaxError(n->children[0]->position, QStringLiteral("fecha incorrecta \"%1\"").arg(s));
        }
        const size_t want = isDate ? 3 : 6;
        if (n->children.size() != want && !(isDateTime && n->children.size() == 3))
            throw FormulaSyntaxError(n->position, QStringLiteral("%1 lleva %2 números").arg(n->op, QString::number(want)));
        int parts[6] = {0, 0, 0, 0, 0, 0};
        for (size_t i = 0; i < n->children.size(); ++i) {
            const FormulaNode* c = n->children[i].get();
            bool ok = c->kind == FormulaNode::Kind::Number;
            const double d = c->value.toDouble();
            // The range first: a cast of a number past int's range is undefined.
            if (!ok || !std::isfinite(d) || d < -2147483648.0 || d > 2147483647.0 || d != static_cast<int>(d))
                throw FormulaSyntaxError(c->position, QStringLiteral("se esperaba un número entero en la fecha"));
            parts[i] = static_cast<int>(d);
        }
        const QDate date(parts[0], parts[1], parts[2]);
        const QTime time(parts[3], parts[4], parts[5]);
        if (!date.isValid() || !time.isValid())
            throw FormulaSyntaxError(n->position, QStringLiteral("fecha incorrecta"));
        auto v = makeNode(isDate ? FormulaNode::Kind::Date : FormulaNode::Kind::DateTime, n->position);
        v->value = isDate ? QVariant(date) : QVariant(vb::MakeDateTime(date, time));
        return v;
    }

    std::vector<Token> t_;
    ConditionDialect d_;
    size_t p_ = 0;
    int depth_ = 0;
};

bool isBoolean(const FormulaNode* n)
{
    using K = FormulaNode::Kind;
    switch (n->kind) {
    case K::Or: case K::And: case K::Not: case K::Compare: case K::Like: case K::In: case K::IsNull:
        return true;
    case K::Call:
        return n->op == QLatin1String("isnull");
    default:
        return false;
    }
}

class Translator {
public:
    Translator(const FieldResolver& f, const FormulaLookup& l) : fields_(f), formulas_(l) {}

    void condition(const FormulaNode* n)
    {
        using K = FormulaNode::Kind;
        switch (n->kind) {
        case K::Or:
        case K::And:
            out_.sql += '(';
            condition(n->children[0].get());
            out_.sql += n->kind == K::Or ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
            condition(n->children[1].get());
            out_.sql += ')';
            return;
        case K::Not:
            out_.sql += QStringLiteral("(NOT ");
            condition(n->children[0].get());
            out_.sql += ')';
            return;
        case K::Compare:
            out_.sql += '(';
            value(n->children[0].get());
            out_.sql += ' ' + n->op + ' ';
            value(n->children[1].get());
            out_.sql += ')';
            return;
        case K::Like: {
            const FormulaNode* pat = n->children[1].get();
            out_.sql += '(';
            value(n->children[0].get());
            out_.sql += n->negated ? QStringLiteral(" NOT LIKE ") : QStringLiteral(" LIKE ");
            if (pat->kind == K::Text) {
                out_.sql += '?';
                out_.values << likePattern(pat->value.toString());
            } else {
                throw FormulaSyntaxError(pat->position, QStringLiteral("el patrón de LIKE debe ser un texto"));
            }
            out_.sql += QStringLiteral(" ESCAPE '\\')");
            return;
        }
        case K::In:
            out_.sql += '(';
            value(n->children[0].get());
            out_.sql += n->negated ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (");
            for (size_t i = 1; i < n->children.size(); ++i) {
                if (i > 1)
                    out_.sql += QStringLiteral(", ");
                value(n->children[i].get());
            }
            out_.sql += QStringLiteral("))");
            return;
        case K::IsNull:
            out_.sql += '(';
            value(n->children[0].get());
            out_.sql += n->negated ? QStringLiteral(" IS NOT NULL)") : QStringLiteral(" IS NULL)");
            return;
        case K::Call:
            if (n->op == QLatin1String("isnull")) {
                if (n->children.size() != 1)
                    throw FormulaSyntaxError(n->position, QStringLiteral("IsNull lleva un argumento"));
                out_.sql += '(';
                value(n->children[0].get());
                out_.sql += QStringLiteral(" IS NULL)");
                return;
            }
            break;
        case K::Boolean:
            out_.sql += n->value.toBool() ? QStringLiteral("(1 = 1)") : QStringLiteral("(1 = 0)");
            return;
        default:
            break;
        }
        throw FormulaSyntaxError(n->position, QStringLiteral("se esperaba una comparación"));
    }

    void value(const FormulaNode* n)
    {
        using K = FormulaNode::Kind;
        if (isBoolean(n))
            throw FormulaSyntaxError(n->position, QStringLiteral("se esperaba un valor y se encontró una comparación"));
        switch (n->kind) {
        case K::Field: {
            const auto sql = fields_ ? fields_(n->table, n->column) : std::nullopt;
            if (!sql) {
                const QString name = n->table.isEmpty() ? n->column : n->table + '.' + n->column;
                throw UnknownFieldError(name, n->position);
            }
            out_.sql += *sql;
            return;
        }
        case K::FormulaRef: {
            const auto v = formulas_ ? formulas_(n->column) : std::nullopt;
            if (!v)
                throw UnknownFieldError('@' + n->column, n->position);
            bind(*v);
            return;
        }
        case K::Text:
            if (!n->value.isValid()) {
                out_.sql += QStringLiteral("NULL");
                return;
            }
            bind(n->value);
            return;
        case K::Number:
        case K::Date:
        case K::DateTime:
            bind(n->value);
            return;
        case K::Boolean:
            bind(n->value.toBool() ? 1 : 0);
            return;
        case K::Call:
            call(n);
            return;
        default:
            throw FormulaSyntaxError(n->position, QStringLiteral("se esperaba un valor"));
        }
    }

    SqlFragment result() { return std::move(out_); }

private:
    void bind(const QVariant& v)
    {
        out_.sql += '?';
        out_.values << v;
    }

    void call(const FormulaNode* n)
    {
        struct Fn { const char* name; const char* open; const char* close; };
        static const Fn fns[] = {
            {"trimleft", "LTRIM(", ")"},
            {"ltrim", "LTRIM(", ")"},
            {"trimright", "RTRIM(", ")"},
            {"rtrim", "RTRIM(", ")"},
            {"trim", "LTRIM(RTRIM(", "))"},
            {"tonumber", "CAST(", " AS FLOAT)"},
            {"val", "CAST(", " AS FLOAT)"},
            {"uppercase", "UPPER(", ")"},
            {"ucase", "UPPER(", ")"},
            {"upper", "UPPER(", ")"},
            {"lowercase", "LOWER(", ")"},
            {"lcase", "LOWER(", ")"},
            {"lower", "LOWER(", ")"},
        };
        for (const Fn& f : fns) {
            if (n->op == QLatin1String(f.name)) {
                if (n->children.size() != 1)
                    throw FormulaSyntaxError(n->position, QStringLiteral("%1 lleva un argumento").arg(n->op));
                out_.sql += QLatin1String(f.open);
                value(n->children[0].get());
                out_.sql += QLatin1String(f.close);
                return;
            }
        }
        throw FormulaSyntaxError(n->position, QStringLiteral("función desconocida \"%1\"").arg(n->op));
    }

    const FieldResolver& fields_;
    const FormulaLookup& formulas_;
    SqlFragment out_;
};

} // namespace

std::unique_ptr<FormulaNode> parseCondition(const QString& text, ConditionDialect dialect)
{
    if (QString(text).remove(QChar(0)).trimmed().isEmpty())
        return nullptr;
    Lexer lexer(text, dialect);
    Parser parser(lexer.run(), dialect);
    return parser.parse();
}

SqlFragment translateCondition(const FormulaNode* tree, const FieldResolver& fields, const FormulaLookup& formulas)
{
    if (!tree)
        return {};
    Translator t(fields, formulas);
    t.condition(tree);
    return t.result();
}

SqlFragment translateSelection(const QString& formula, const FieldResolver& fields, const FormulaLookup& formulas,
                               ConditionDialect dialect)
{
    const auto tree = parseCondition(formula, dialect);
    return translateCondition(tree.get(), fields, formulas);
}

QStringList tablesOfFormula(const QString& formula)
{
    QStringList out;
    static const QRegularExpression re(QStringLiteral("\\{([^}@][^}]*)\\.[^}.]+\\}"));
    auto it = re.globalMatch(formula);
    while (it.hasNext()) {
        const QString t = it.next().captured(1).trimmed();
        bool seen = false;
        for (const QString& o : out)
            seen = seen || o.compare(t, Qt::CaseInsensitive) == 0;
        if (!seen && !t.isEmpty())
            out << t;
    }
    return out;
}

QString quoteIdentifier(const QString& name)
{
    QString n = name;
    n.replace(QLatin1String("]"), QLatin1String("]]"));
    return '[' + n + ']';
}

QString likePattern(const QString& crystal)
{
    QString out;
    out.reserve(crystal.size() + 4);
    for (const QChar c : crystal) {
        if (c == '*')
            out += '%';
        else if (c == '?')
            out += '_';
        else if (c == '%' || c == '_' || c == '\\' || c == '[')
            out += QLatin1Char('\\') + c;
        else
            out += c;
    }
    return out;
}

} // namespace report
