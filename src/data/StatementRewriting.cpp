#include "data/StatementRewriting.h"

#include "data/RegionalHelpers.h"
#include "platform/ado/SqlTokens.h"
#include "platform/vb/VbError.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <array>

namespace data {

namespace {

constexpr Qt::CaseSensitivity CI = Qt::CaseInsensitive;

using ado::SqlToken;

// Marks, for each character, whether it lies inside a quoted literal (the quotes included). A
// literal that is never closed runs to the end of the text.
QList<bool> marcasLiteral(const QString& s)
{
    QList<bool> inLit(s.size(), false);
    for (const SqlToken& t : ado::scanSql(s).tokens)
        if (t.kind == SqlToken::Literal)
            std::fill(inLit.begin() + t.position, inLit.begin() + t.position + t.text.size(), true);
    return inLit;
}

const QString kAdmin = QStringLiteral("@Admin_");

// Replaces the table or view `name` by `view` wherever it stands as a whole name: a word, or a
// name between brackets. A value that happens to spell a table's name is data, not a name, and
// so is a text between double quotes (in a report's selection formula it is a text).
QString reemplazarNombre(const QString& sql, const QString& name, const QString& view)
{
    const QString up = name.toUpper();
    QString out;
    out.reserve(sql.size() + 16);
    for (const SqlToken& t : ado::scanSql(sql).tokens) {
        if (t.kind == SqlToken::Word && t.up == up)
            out += view;
        else if (t.kind == SqlToken::QuotedName && t.closed && t.text.startsWith(u'[') && t.up == up)
            out += u'[' + view + u']';
        else
            out += t.text;
    }
    return out;
}

// Replaces every occurrence of `text` (any case) outside the quoted literals.
QString reemplazarTexto(const QString& sql, const QString& text, const QString& by)
{
    QString out;
    out.reserve(sql.size());
    for (const SqlToken& t : ado::scanSql(sql).tokens) {
        if (t.kind == SqlToken::Literal)
            out += t.text;
        else
            out += QString(t.text).replace(text, by, CI);
    }
    return out;
}

struct Vista {
    const char16_t* tabla;
    const char16_t* vista;
};

} // namespace

bool ContienePrefijoAdmin(const QString& sql)
{
    for (const SqlToken& t : ado::scanSql(sql).tokens)
        if (t.kind != SqlToken::Literal && t.text.contains(kAdmin, CI))
            return true;
    return false;
}

QString QuitarPrefijoAdmin(const QString& sql)
{
    return reemplazarTexto(sql, kAdmin, QString());
}

int ContarMarcadores(const QString& sql)
{
    return ado::scanSql(sql).markerCount();
}

bool ProgramaSinVistaDeposito(const QString& programa)
{
    const QString p = programa.trimmed();
    return p.compare(u"ConsultaStock", CI) == 0 || p.compare(u"RP_Stock", CI) == 0;
}

bool ProgramaSinVistaFamilias(const QString& programa)
{
    const QString p = programa.trimmed();
    return p.compare(u"Transferencias", CI) == 0 || p.compare(u"ListaPrecios", CI) == 0;
}

QString SS_TSinonimos(const QString& sql, const RestrictedContext& ctx)
{
    if (ctx.esAdmin)
        return QuitarPrefijoAdmin(sql);

    QString s = reemplazarNombre(sql, QStringLiteral("MA_CUENTAS"), QStringLiteral("SS_MA_CUENTAS"));
    // One exempt table anywhere gives the whole statement the real chart of accounts.
    if (ContienePrefijoAdmin(s)) {
        s = reemplazarTexto(s, QStringLiteral("@Admin_MA_CUENTAS"), QStringLiteral("MA_CUENTAS"));
        s = reemplazarTexto(s, QStringLiteral("SS_MA_CUENTAS"), QStringLiteral("MA_CUENTAS"));
    }
    if (!ProgramaSinVistaDeposito(ctx.programa))
        s = reemplazarNombre(s, QStringLiteral("V_TA_DEPOSITO"), QStringLiteral("SS_V_TA_DEPOSITO"));
    if (ctx.confidencialidad)
        s = reemplazarNombre(s, QStringLiteral("MV_ASIENTOS"), QStringLiteral("SS_MV_ASIENTOS"));
    if (!ProgramaSinVistaFamilias(ctx.programa))
        s = reemplazarNombre(s, QStringLiteral("V_TA_FAMILIAS"), QStringLiteral("SS_V_TA_FAMILIAS"));
    static constexpr std::array<Vista, 3> resto{{
        {u"V_TA_CAJAS", u"SS_V_TA_CAJAS"},
        {u"AC_CUENTASDIARIO", u"SS_AC_CUENTASDIARIO"},
        {u"AC_CUENTASDIARIO_CCOSTO", u"SS_AC_CUENTAS_DIARIO_CCOSTO"},
    }};
    for (const Vista& v : resto)
        s = reemplazarNombre(s, QString::fromUtf16(v.tabla), QString::fromUtf16(v.vista));
    return QuitarPrefijoAdmin(s);
}

// ---------------------------------------------------------------------------------------------
// Oracle

namespace {

// The TOP clause of SQL Server becomes a ROWNUM limit; each fragment comes from the original text.
QString traducirTop(const QString& valor)
{
    const qsizetype topPos = valor.indexOf(u"top", 0, CI);
    const QString head = valor.left(topPos);
    QString rest = valor.mid(topPos + 3);
    qsizetype i = 0;
    while (i < rest.size() && rest[i] == u' ')
        ++i;
    qsizetype j = i;
    while (j < rest.size() && rest[j] != u' ')
        ++j;
    const QString n = rest.mid(i, j - i);
    QString body = rest.mid(j);

    QString groupTail;
    QString orderTail;
    const qsizetype g = valor.indexOf(u" GROUP BY ", 0, CI);
    if (g >= 0) {
        groupTail = valor.mid(g);
    } else {
        const qsizetype o = valor.indexOf(u"ORDER BY ", 0, CI);
        if (o >= 0)
            orderTail = valor.mid(o);
    }
    const QString tail = (g >= 0 ? groupTail : orderTail).trimmed();
    if (!tail.isEmpty())
        body.replace(tail, QStringLiteral(" "), CI);

    const QString limit = valor.contains(u" WHERE ", CI) ? QStringLiteral(" AND ROWNUM <= ") + n
                                                          : QStringLiteral(" WHERE ROWNUM <= ") + n;
    return head + u' ' + body + u' ' + limit + u' ' + groupTail + u' ' + orderTail;
}

QString traducirFechas(const QString& s, const OracleContext& ctx)
{
    QString out = s;
    // Collect the literals first: each distinct date literal is replaced wherever it occurs.
    std::vector<SqlToken> literales;
    for (SqlToken& t : ado::scanSql(s).tokens) {
        if (t.kind != SqlToken::Literal)
            continue;
        if (!t.closed)
            throw vb::VbError(5, QStringLiteral("Llamada a procedimiento o argumento no válidos"),
                              QStringLiteral("ORACLE_Dicc"));
        literales.push_back(std::move(t));
    }
    const LectorFecha leer = ctx.leerFecha ? ctx.leerFecha : LectorFecha(&LeerFechaRegional);
    const QString sep(ctx.separadorFecha);
    for (const SqlToken& literal : literales) {
        const QString& lit = literal.text;
        const QString content = literal.literalValue();
        QDateTime dt;
        if (content.trimmed().isEmpty() || !leer(content, dt) || !dt.isValid())
            continue;
        const QDate d = dt.date();
        const QString text = QStringLiteral("%1%2%3%4%5")
                                 .arg(d.day(), 2, 10, QChar(u'0'))
                                 .arg(sep)
                                 .arg(d.month(), 2, 10, QChar(u'0'))
                                 .arg(sep)
                                 .arg(d.year(), 4, 10, QChar(u'0'));
        out.replace(lit, QStringLiteral("TO_DATE('") + text + QStringLiteral("','DD/MM/YYYY')"));
    }
    while (out.contains(u"TO_DATE(TO_DATE(", CI)) {
        out.replace(QStringLiteral("TO_DATE(TO_DATE("), QStringLiteral("TO_DATE("), CI);
        out.replace(QStringLiteral("'DD/MM/YYYY'),'DD/MM/YYYY')"), QStringLiteral("'DD/MM/YYYY')"), CI);
    }
    return out;
}

QString traducirEstilo103(QString s)
{
    qsizetype pos = 0;
    while ((pos = s.indexOf(u"103", pos)) >= 0) {
        const qsizetype paren = s.lastIndexOf(u'(', pos);
        if (paren >= 7 && s.mid(paren - 7, 8).compare(u"TO_CHAR(", CI) == 0) {
            s.replace(pos, 3, QStringLiteral("'DD/MM/YYYY'"));
            pos += 12;
        } else {
            pos += 3;
        }
    }
    return s;
}

} // namespace

QString ORACLE_Dicc(const QString& valor, const OracleContext& ctx)
{
    if (!ctx.connString.contains(u"ORACLE", CI))
        return valor;
    const int words = ctx.contarPalabras ? ctx.contarPalabras(valor) : ContarPalabrasSimple(valor);
    if (words <= 1)
        return valor.compare(u"LEN", CI) == 0 ? QStringLiteral("LENGTH") : valor;

    QString s = valor;
    if (valor.contains(u"top ", CI))
        s = traducirTop(valor);
    for (const char16_t* len : {u" LEN(", u" LEN (", u" LEN  (", u" LEN   (", u" LEN    ("})
        s.replace(QString::fromUtf16(len), QStringLiteral(" LENGTH("), CI);
    s.replace(u'[', u'"');
    s.replace(u']', u'"');
    s = traducirFechas(s, ctx);
    s.replace(QStringLiteral("Charindex"), QStringLiteral("InStr"), CI);
    s.replace(QStringLiteral("CONVERT(NVARCHAR,"), QStringLiteral("TO_CHAR("), CI);
    s.replace(QStringLiteral("CONVERT(INT,"), QStringLiteral("TO_NUMBER("), CI);
    const qsizetype where = s.indexOf(u"WHERE ", 0, CI);
    if (where >= 0) {
        QString tail = s.mid(where);
        tail.replace(QStringLiteral("= ''"), QStringLiteral(" IS NULL "), CI);
        tail.replace(QStringLiteral("=''"), QStringLiteral(" IS NULL "), CI);
        s = s.left(where) + tail;
    }
    s = traducirEstilo103(s);
    s.replace(QStringLiteral("SUBSTRING("), QStringLiteral("SUBSTR("), CI);
    s.replace(QStringLiteral("ISNULL("), QStringLiteral("NVL("), CI);
    return s;
}

QString FiltrarSentenciaOracle(QString& sentencia)
{
    if (sentencia.contains(u"SET NOCOUNT", CI) || sentencia.contains(u"IF NOT EXIST", CI))
        sentencia.clear();
    return sentencia;
}

QString NormalizarGuionOracle(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral("SET NOCOUNT ON"), QString(), CI);
    s.replace(QStringLiteral("SET NOCOUNT OFF"), QString(), CI);
    s.replace(QStringLiteral(" GO "), QStringLiteral(" "), CI);
    s.replace(QStringLiteral("\r\nGO "), QStringLiteral(" "), CI);
    s.replace(QStringLiteral("\r\nGO\r\n"), QStringLiteral(" "), CI);
    s.replace(u'\r', u' ');
    s.replace(QStringLiteral("BEGIN TRANSACTION"), QStringLiteral("SET TRANSACTION"), CI);
    s.replace(QStringLiteral("BEGIN TRANS"), QStringLiteral("SET TRANSACTION"), CI);
    s.replace(QStringLiteral("COMMIT TRANSACTION"), QStringLiteral("COMMIT"), CI);
    s.replace(QStringLiteral("COMMIT TRANS"), QStringLiteral("COMMIT"), CI);
    s.replace(QStringLiteral("ROLLBACK TRANSACTION"), QStringLiteral("ROLLBACK"), CI);
    s.replace(QStringLiteral("ROLLBACK TRANS"), QStringLiteral("ROLLBACK"), CI);
    return s;
}

namespace {

constexpr std::array<const char16_t*, 12> kInicios{
    u"INSERT ", u"DELETE ", u"UPDATE ", u"CREATE ", u"DROP ", u"ALTER ",
    u"SET TRANSACTION", u"COMMIT", u"ROLLBACK", u"IF NOT EXIST", u"IF EXIST", u"GRANT ",
};

// Earliest position at or after `from` at which a statement-start keyword occurs outside the
// quoted literals; -1 for none. A keyword inside a literal is data: splitting there would run a
// fragment of a value as a statement of its own.
qsizetype proximoInicio(const QString& s, qsizetype from)
{
    const QList<bool> lit = marcasLiteral(s);
    qsizetype best = -1;
    for (const char16_t* kw : kInicios) {
        const QString k = QString::fromUtf16(kw);
        qsizetype p = from;
        while ((p = s.indexOf(k, p, CI)) >= 0 && lit[p])
            ++p;
        if (p >= 0 && (best < 0 || p < best))
            best = p;
    }
    return best;
}

} // namespace

void EjecutarGuionOracle(QString& sql, long& recordsAffected, OracleBatchTarget& target,
                         const std::function<QString(const QString&)>& traducir)
{
    sql = NormalizarGuionOracle(sql);
    for (;;) {
        const qsizetype start = proximoInicio(sql, 0);
        if (start < 0)
            break;
        const qsizetype next = proximoInicio(sql, start + 1);
        const qsizetype end = next < 0 ? sql.size() : next; // one past the statement
        const QString stmt = sql.mid(start, end - start).trimmed();
        // Consumed before it runs: a failing statement leaves the rest of the batch behind it.
        sql = sql.mid(end);
        if (stmt.compare(u"SET TRANSACTION", CI) == 0) {
            target.beginTrans();
        } else if (stmt.compare(u"COMMIT", CI) == 0) {
            target.commitTrans();
        } else if (stmt.compare(u"ROLLBACK", CI) == 0) {
            target.rollbackTrans();
        } else {
            QString t = traducir ? traducir(stmt) : stmt;
            FiltrarSentenciaOracle(t);
            if (!t.isEmpty())
                recordsAffected += target.execute(t);
        }
    }
    if (target.errorCount() == 1 && target.firstErrorNumber() == 265929)
        target.clearErrors();
}

} // namespace data
