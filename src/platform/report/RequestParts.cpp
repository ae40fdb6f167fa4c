#include "platform/report/RequestParts.h"

#include "platform/report/SelectionFormula.h"

#include <QRegularExpression>

namespace report {

std::optional<FormulaAssignment> parseFormulaAssignment(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    FormulaAssignment a;
    QString rhs = t;
    const int eq = t.indexOf('=');
    const int firstQuote = [&] {
        const int s = t.indexOf('\''), d = t.indexOf('"');
        if (s < 0) return d;
        if (d < 0) return s;
        return std::min(s, d);
    }();
    if (eq > 0 && (firstQuote < 0 || eq < firstQuote)) {
        a.name = t.left(eq).trimmed();
        rhs = t.mid(eq + 1).trimmed();
    }
    if (!rhs.isEmpty() && (rhs[0] == '\'' || rhs[0] == '"')) {
        const QChar q = rhs[0];
        const int last = rhs.lastIndexOf(q);
        a.value = last > 0 ? rhs.mid(1, last - 1) : rhs.mid(1);
        return a;
    }
    bool ok = false;
    const qlonglong n = rhs.toLongLong(&ok);
    if (ok) {
        a.value = n;
        return a;
    }
    const double d = rhs.toDouble(&ok);
    a.value = ok ? QVariant(d) : QVariant(rhs);
    return a;
}

std::optional<SortField> parseSortField(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    SortField s;
    if (t.startsWith('+') || t.startsWith('-')) {
        s.descending = t[0] == '-';
        t = t.mid(1).trimmed();
    }
    if (!t.startsWith('{') || !t.endsWith('}'))
        throw FormulaSyntaxError(1, QStringLiteral("el campo de orden \"%1\" debe escribirse +{tabla.columna}").arg(text.trimmed()));
    const QString inner = t.mid(1, t.size() - 2).trimmed();
    const int dot = inner.lastIndexOf('.');
    if (dot <= 0 || dot == inner.size() - 1)
        throw FormulaSyntaxError(1, QStringLiteral("el campo de orden \"%1\" debe escribirse +{tabla.columna}").arg(text.trimmed()));
    s.table = inner.left(dot).trimmed();
    s.column = inner.mid(dot + 1).trimmed();
    return s;
}

std::optional<ParameterField> parseParameterField(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    ParameterField p;
    const int first = text.indexOf(';');
    if (first < 0) {
        p.name = text.trimmed();
        return p;
    }
    p.name = text.left(first).trimmed();
    const int last = text.lastIndexOf(';');
    if (last == first) {
        p.value = text.mid(first + 1);
        return p;
    }
    p.value = text.mid(first + 1, last - first - 1);
    const QString flag = text.mid(last + 1).trimmed();
    p.flag = flag.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) != 0 && flag != QLatin1String("0");
    return p;
}

namespace {

// Splits "K=V; K2={v;2}" into pairs, honouring ODBC braces.
std::vector<std::pair<QString, QString>> connectPairs(const QString& text)
{
    std::vector<std::pair<QString, QString>> out;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        const int eq = text.indexOf('=', i);
        if (eq < 0)
            break;
        const QString key = text.mid(i, eq - i).trimmed();
        int j = eq + 1;
        while (j < n && text[j] == ' ')
            ++j;
        QString value;
        if (j < n && text[j] == '{') {
            const int close = text.indexOf('}', j + 1);
            value = close < 0 ? text.mid(j + 1) : text.mid(j + 1, close - j - 1);
            j = close < 0 ? n : close + 1;
            const int semi = text.indexOf(';', j);
            j = semi < 0 ? n : semi + 1;
        } else {
            const int semi = text.indexOf(';', j);
            value = (semi < 0 ? text.mid(j) : text.mid(j, semi - j)).trimmed();
            j = semi < 0 ? n : semi + 1;
        }
        if (!key.isEmpty())
            out.emplace_back(key, value);
        i = j;
    }
    return out;
}

} // namespace

ConnectInfo parseConnectString(const QString& text)
{
    ConnectInfo c;
    c.raw = text;
    for (const auto& [k, v] : connectPairs(text)) {
        const QString key = k.toUpper();
        if (key == QLatin1String("DSN")) c.dsn = v;
        else if (key == QLatin1String("UID") || key == QLatin1String("USER ID")) c.user = v;
        else if (key == QLatin1String("PWD") || key == QLatin1String("PASSWORD")) c.password = v;
        else if (key == QLatin1String("DATABASE")) c.database = v;
        else if (key == QLatin1String("DRIVER")) c.driver = v;
    }
    return c;
}

QString maskConnectString(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("((?:PWD|PASSWORD)\\s*=)\\s*(\\{[^}]*\\}|[^;]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.replace(re, QStringLiteral("\\1***"));
    return out;
}

LogOnValues cutLogOnValues(const QString& connect)
{
    LogOnValues v;
    const int semi = connect.indexOf(';');
    v.dataSource = semi < 0 ? connect.mid(4) : connect.mid(4, semi - 4);
    const int uid = connect.indexOf(QLatin1String("; uid="), 0, Qt::CaseInsensitive);
    const int pwd = connect.indexOf(QLatin1String("pwd"), 0, Qt::CaseInsensitive);
    const int uidWord = connect.indexOf(QLatin1String("uid"), 0, Qt::CaseInsensitive);
    if (uid >= 0 && pwd > uidWord)
        v.user = connect.mid(uid + 6, pwd - uidWord - 6);
    const int p = connect.indexOf(QLatin1String("; pwd="), 0, Qt::CaseInsensitive);
    if (p >= 0)
        v.password = connect.mid(p + 6);
    return v;
}

} // namespace report
