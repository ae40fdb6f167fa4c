#include "controls/BarConvert.h"

#include "platform/vb/VbError.h"

#include <QDateTime>

#include <cmath>
#include <optional>

namespace controls::conv {

namespace {

bool isNullValue(const QVariant& v)
{
    return v.isValid() && v.isNull();
}

// A number written as the operator would: optional sign, digits with "," or "." as the decimal
// mark, optional exponent. Anything else is not a number.
std::optional<double> parseNumber(const QString& raw)
{
    QString s = raw.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    int pos = 0;
    QString normal;
    if (s[pos] == '+' || s[pos] == '-')
        normal += s[pos++];
    bool digits = false;
    bool mark = false;
    for (; pos < s.size(); ++pos) {
        const QChar c = s[pos];
        if (c.isDigit()) {
            normal += c;
            digits = true;
        } else if ((c == ',' || c == '.') && !mark) {
            normal += '.';
            mark = true;
        } else {
            break;
        }
    }
    if (!digits)
        return std::nullopt;
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        QString exponent = QStringLiteral("e");
        ++pos;
        if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
            exponent += s[pos++];
        bool expDigits = false;
        for (; pos < s.size() && s[pos].isDigit(); ++pos) {
            exponent += s[pos];
            expDigits = true;
        }
        if (!expDigits)
            return std::nullopt;
        normal += exponent;
    }
    if (pos != s.size())
        return std::nullopt;
    bool ok = false;
    const double d = normal.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

bool isNumericType(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// The number a variant stands for in VB arithmetic (True is -1); error 13 when it has none.
double toNumber(const QVariant& v)
{
    if (!v.isValid())
        return 0.0;
    if (isNullValue(v))
        vb::Raise(vb::err::InvalidUseOfNull);
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    if (isNumericType(v))
        return v.toDouble();
    if (v.metaType().id() == QMetaType::QString) {
        const QString s = v.toString();
        const QString word = s.trimmed().toUpper();
        if (word == QLatin1String("TRUE") || word == QLatin1String("VERDADERO"))
            return -1.0;
        if (word == QLatin1String("FALSE") || word == QLatin1String("FALSO"))
            return 0.0;
        if (auto d = parseNumber(s))
            return *d;
        vb::Raise(vb::err::TypeMismatch);
    }
    if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate) {
        // VB dates are days since 30/12/1899.
        const QDateTime dt = v.toDateTime();
        const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
        return static_cast<double>(base.msecsTo(dt)) / 86400000.0;
    }
    vb::Raise(vb::err::TypeMismatch);
}

} // namespace

bool ToBoolean(const QVariant& value)
{
    if (!value.isValid())
        return false;
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool();
    return toNumber(value) != 0.0;
}

float ToSingle(const QVariant& value)
{
    const double d = toNumber(value);
    if (std::isfinite(d) && std::fabs(d) > 3.402823466e38)
        vb::Raise(vb::err::Overflow);
    return static_cast<float>(d);
}

short RoundToInteger(double value)
{
    const double r = std::nearbyint(value);
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0)
        vb::Raise(vb::err::Overflow);
    return static_cast<short>(r);
}

short ToInteger(const QVariant& value)
{
    return RoundToInteger(toNumber(value));
}

qint32 ToLong(const QVariant& value)
{
    const double r = std::nearbyint(toNumber(value));
    if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0)
        vb::Raise(vb::err::Overflow);
    return static_cast<qint32>(r);
}

QString ToText(const QVariant& value)
{
    if (!value.isValid())
        return {};
    if (isNullValue(value))
        vb::Raise(vb::err::InvalidUseOfNull);
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return value.toString();
}

double Val(const QString& text)
{
    // Blanks, tabs and line feeds are skipped anywhere in the number, as VB's Val does.
    QString s;
    for (QChar c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            s += c;
    int pos = 0;
    QString normal;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
        normal += s[pos++];
    bool digits = false;
    bool mark = false;
    for (; pos < s.size(); ++pos) {
        const QChar c = s[pos];
        if (c.isDigit() && c.unicode() < 128) {
            normal += c;
            digits = true;
        } else if (c == '.' && !mark) {
            normal += c;
            mark = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E' || s[pos] == 'd' || s[pos] == 'D')) {
        QString exponent = QStringLiteral("e");
        int p = pos + 1;
        if (p < s.size() && (s[p] == '+' || s[p] == '-'))
            exponent += s[p++];
        bool expDigits = false;
        for (; p < s.size() && s[p].isDigit(); ++p) {
            exponent += s[p];
            expDigits = true;
        }
        if (expDigits)
            normal += exponent;
    }
    return normal.toDouble();
}

bool SameValue(const QVariant& a, const QVariant& b)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    const bool aText = a.metaType().id() == QMetaType::QString;
    const bool bText = b.metaType().id() == QMetaType::QString;
    if (aText || bText)
        return aText && bText && a.toString() == b.toString();
    if (isNumericType(a) && isNumericType(b)) {
        const double x = a.metaType().id() == QMetaType::Bool ? (a.toBool() ? -1.0 : 0.0) : a.toDouble();
        const double y = b.metaType().id() == QMetaType::Bool ? (b.toBool() ? -1.0 : 0.0) : b.toDouble();
        return x == y;
    }
    return a == b;
}

} // namespace controls::conv
