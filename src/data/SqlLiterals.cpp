#include "data/SqlLiterals.h"

#include "platform/maker/Funciones.h"
#include "platform/vb/Currency.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbVariant.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace data {

bool EsValorNumerico(const QVariant& v)
{
    return vb::IsNumberType(v) || v.typeId() == qMetaTypeId<vb::Currency>();
}

QString ComillasSQL(const QString& text)
{
    QString body = text;
    // A NUL would end the statement where the embedded engine reads it; no literal of the
    // suite holds one, so it is dropped.
    body.remove(QChar(0));
    body.replace(u'\'', QStringLiteral("''"));
    return u'\'' + body + u'\'';
}

namespace {

bool esFecha(const QVariant& v)
{
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate;
}

// Numbers reach SQL with "." whatever the regional settings say.
QString textoSQL(const QString& regional)
{
    QString t = regional;
    t.replace(u',', u'.');
    return t;
}

} // namespace

QVariant SQLValue(const QVariant& Valor, const QString& Tipo)
{
    QVariant v = Valor;
    if (Tipo == u"@") {
        if (vb::IsNull(v))
            v = 0;
        const vb::Currency importe = maker::gFunciones().TextoAMoneda(v);
        return textoSQL(importe.toString());
    }
    const bool comillas = Tipo == u"'";
    if (vb::IsNull(v))
        return QStringLiteral("NULL");
    if (esFecha(v)) {
        const QString lit = maker::gFunciones().FechaSQL(v);
        if (comillas)
            return lit;
        return lit.startsWith(u'\'') && lit.endsWith(u'\'') ? lit.mid(1, lit.size() - 2) : lit;
    }
    const QString cuerpo = EsValorNumerico(v) ? textoSQL(vb::CStr(v)) : vb::CStr(v);
    return comillas ? ComillasSQL(cuerpo) : cuerpo;
}

namespace {

long codigoTipo(const QVariant& q)
{
    if (!q.isValid() || q.isNull())
        return 0;
    switch (q.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        return long(q.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return long(std::lround(q.toDouble()));
    case QMetaType::Bool:
        return q.toBool() ? -1 : 0;
    default:
        break;
    }
    const QString t = q.toString().trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        throw vb::VbError(13, QStringLiteral("No coinciden los tipos"));
    return long(std::lround(d));
}

template <std::size_t N>
bool enFamilia(const QVariant& q, const std::array<long, N>& codes)
{
    const long c = codigoTipo(q);
    for (long x : codes)
        if (c == x)
            return true;
    return false;
}

constexpr std::array<long, 6> kFechas{7, 64, 133, 134, 135, 137};
constexpr std::array<long, 7> kTextos{8, 129, 130, 200, 201, 202, 203};
constexpr std::array<long, 12> kNumeros{2, 3, 4, 5, 14, 16, 17, 18, 19, 20, 21, 131};

} // namespace

bool adodate(const QVariant& Qtype) { return enFamilia(Qtype, kFechas); }
bool ADOText(const QVariant& Qtype) { return enFamilia(Qtype, kTextos); }
bool ADONumeric(const QVariant& Qtype) { return enFamilia(Qtype, kNumeros); }
bool ADOCurrency(const QVariant& Qtype) { return codigoTipo(Qtype) == 6; }
bool ADOBoolean(const QVariant& Qtype) { return codigoTipo(Qtype) == 11; }

QString ADOComilla(const QVariant& Qtype)
{
    return (adodate(Qtype) || ADOText(Qtype)) ? QStringLiteral("'") : QString();
}

QString stSTF(QString& rsName, int rnPart)
{
    const qsizetype dots = rsName.count(u'.');
    if (dots == 0)
        return rsName;
    if (dots == 1) {
        const qsizetype p = rsName.indexOf(u'.');
        return rnPart == 0 ? rsName.left(p) : rsName.mid(p + 1);
    }
    rsName = StripOwner(rsName);
    return rsName;
}

QString AddBrackets(const QString& rObjName)
{
    if (rObjName.contains(u' ') && !rObjName.startsWith(u'['))
        return u'[' + rObjName + u']';
    return rObjName;
}

QString StripConnect(const QString& rsTblName)
{
    const qsizetype p = rsTblName.indexOf(QStringLiteral("->"));
    if (p < 0)
        return rsTblName;
    // The text before the blank that precedes the arrow; nothing when the arrow leads.
    return p >= 1 ? rsTblName.left(p - 1) : QString();
}

QString StripBrackets(const QString& rsObjName)
{
    if (!rsObjName.startsWith(u'['))
        return rsObjName;
    return rsObjName.size() >= 2 ? rsObjName.mid(1, rsObjName.size() - 2) : QString();
}

QString StripOwner(QString& rsTblName)
{
    const qsizetype p = rsTblName.indexOf(u'.');
    if (p < 0)
        return rsTblName;
    rsTblName = rsTblName.mid(p + 1);
    return rsTblName;
}

QString StripFileName(const QString& rsFileName)
{
    const qsizetype p = std::max(rsFileName.lastIndexOf(u'\\'), rsFileName.lastIndexOf(u'/'));
    return p < 0 ? QString() : rsFileName.left(p);
}

bool EsNumeroSQL(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*[-+]?(\d+(\.\d*)?|\.\d+)([eE][-+]?\d+)?\s*$)"));
    return re.match(text).hasMatch();
}

namespace {

// The leading number of a text, VB's way: blanks anywhere are skipped, a sign, digits, one ".",
// an exponent; reading stops at the first character that cannot continue the number.
QString numeroInicial(const QString& text)
{
    QString digits;
    bool seenDigit = false, seenDot = false, seenExp = false, signAllowed = true;
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            seenDigit = true;
            signAllowed = false;
        } else if ((c == u'-' || c == u'+') && signAllowed) {
            digits += c;
            signAllowed = false;
        } else if (c == u'.' && !seenDot && !seenExp) {
            digits += c;
            seenDot = true;
            signAllowed = false;
        } else if ((c == u'e' || c == u'E') && seenDigit && !seenExp) {
            digits += u'e';
            seenExp = true;
            signAllowed = true;
        } else {
            break;
        }
    }
    return digits;
}

} // namespace

double ValNumero(const QString& text)
{
    QString n = numeroInicial(text);
    // Drop an unfinished exponent or a lone sign or point at the end.
    while (!n.isEmpty()) {
        bool ok = false;
        const double d = n.toDouble(&ok);
        if (ok)
            return d;
        n.chop(1);
    }
    return 0.0;
}

QString TextoNumero(const QString& text)
{
    const double d = ValNumero(text);
    if (d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    return QString::number(d, 'g', 15);
}

} // namespace data
