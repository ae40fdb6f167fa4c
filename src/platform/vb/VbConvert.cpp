#include "platform/vb/VbConvert.h"

#include "platform/vb/Cp1252.h"
#include "platform/vb/NumberText.h"
#include "platform/vb/Regional.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbVariant.h"

#include <cmath>
#include <limits>

namespace vb {

namespace {

using detail::DecimalNumber;

[[noreturn]] void fail(long number, const char* source)
{
    Raise(number, QString::fromLatin1(source));
}

using detail::isCurrencyValue;
using detail::isDateType;
using detail::isIntegerType;

QString textOf(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QByteArray)
        return DecodeCp1252(v.toByteArray());
    return v.toString();
}

// A Double's text in the style of the run time (%G with `significant` digits).
QString numberText(double value, int significant, const QString& decimal, bool leadingZero)
{
    if (!std::isfinite(value))
        fail(err::Overflow, "CStr");
    const DecimalNumber n = detail::decimalFromDouble(value, significant);
    if (n.isZero())
        return QStringLiteral("0");
    const int x = n.integerDigitCount() - 1;   // the decimal exponent of the first digit
    QString out;
    if (n.negative)
        out += u'-';
    if (x < -4 || x >= significant) {
        out += QChar(char16_t(n.digits[0]));
        if (n.digits.size() > 1)
            out += decimal + QString::fromStdString(n.digits.substr(1));
        out += QStringLiteral("E") + QChar(x < 0 ? u'-' : u'+')
            + QStringLiteral("%1").arg(std::abs(x), 2, 10, QChar(u'0'));
        return out;
    }
    const std::string whole = detail::integerDigits(n);
    const int fracCount = std::max(0, -n.exponent);
    if (whole.empty()) {
        if (leadingZero)
            out += u'0';
    } else {
        out += QString::fromStdString(whole);
    }
    if (fracCount > 0)
        out += decimal + QString::fromStdString(detail::fractionDigits(n, fracCount));
    return out;
}

QString currencyText(const Currency& c, const QString& decimal)
{
    QString s = c.toString();
    const QString reg = Regional().decimalSeparator;
    if (decimal != reg)
        s.replace(reg, decimal);
    return s;
}

QString dateText(const QDateTime& dt)
{
    if (!dt.isValid())
        fail(err::TypeMismatch, "CStr");
    const RegionalSettings& r = Regional();
    const QTime t = dt.time();
    const bool midnight = t.hour() == 0 && t.minute() == 0 && t.second() == 0;
    if (dt.date() == QDate(1899, 12, 30))
        return Format(dt, r.longTimeFormat);
    if (midnight)
        return Format(dt, r.shortDateFormat);
    return Format(dt, r.shortDateFormat + QStringLiteral(" ") + r.longTimeFormat);
}

bool parseText(const QVariant& v, detail::ParsedNumber* out)
{
    return detail::parseRegionalNumber(textOf(v), Regional(), out);
}

// A whole-number conversion: halves to even, error 6 outside [min, max].
qint64 roundedInteger(const QVariant& v, qint64 min, qint64 max, const char* source, bool longHex)
{
    if (!v.isValid())
        return 0;
    if (v.isNull())
        fail(err::InvalidUseOfNull, source);
    const int id = v.metaType().id();
    qint64 result = 0;
    if (id == QMetaType::Bool) {
        result = v.toBool() ? -1 : 0;
    } else if (id == QMetaType::ULongLong || id == QMetaType::ULong) {
        const qulonglong u = v.toULongLong();
        if (u > qulonglong(max))
            fail(err::Overflow, source);
        result = qint64(u);
    } else if (isIntegerType(id)) {
        result = v.toLongLong();
    } else if (id == QMetaType::Double || id == QMetaType::Float || isDateType(id)) {
        const double d = isDateType(id) ? DateToSerial(v) : v.toDouble();
        if (!std::isfinite(d))
            fail(err::Overflow, source);
        const double r = std::nearbyint(d);
        if (r < double(min) - 0.5 || r > double(max) + 0.5)
            fail(err::Overflow, source);
        result = qint64(r);
    } else if (isCurrencyValue(v)) {
        result = v.value<Currency>().rounded(0).raw() / Currency::Scale;
    } else if (id == QMetaType::QString || id == QMetaType::QByteArray) {
        detail::ParsedNumber p;
        if (!parseText(v, &p))
            fail(err::TypeMismatch, source);
        if (p.hexOct) {
            // "&HFFFF" is -1 for CInt and 65535 for CLng, as the run time narrows them.
            if (longHex && p.hexOctValue <= 0xFFFFFFFFull)
                result = qint32(quint32(p.hexOctValue));
            else if (!longHex && max <= 0xFFFF && p.hexOctValue <= 0xFFFF && min < 0)
                result = qint16(quint16(p.hexOctValue));
            else if (p.hexOctValue <= quint64(max))
                result = qint64(p.hexOctValue);
            else
                fail(err::Overflow, source);
            if (p.negativeSign)
                result = -result;
        } else if (!detail::toScaledHalfEven(p.value, 0, &result)) {
            fail(err::Overflow, source);
        }
    } else {
        fail(err::TypeMismatch, source);
    }
    if (result < min || result > max)
        fail(err::Overflow, source);
    return result;
}

} // namespace

double Val(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skip = [&] {
        while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n'))
            ++i;
    };
    skip();
    if (i + 1 < n && text[i] == u'&') {
        qsizetype j = i + 1;
        const int base = detail::hexOctBase(text, j);
        if (base == 0)
            return 0;
        quint64 value = 0;
        i = j;
        for (;;) {
            skip();
            if (i >= n)
                break;
            const int d = detail::hexDigitValue(text[i]);
            if (d >= base)
                break;
            value = value * quint64(base) + quint64(d);
            if (value > 0xFFFFFFFFull)
                fail(err::Overflow, "Val");
            ++i;
        }
        qint64 v = 0;
        detail::hexOctToLong(value, &v);
        return double(v);
    }

    std::string digits;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int fraction = 0;
    bool point = false;
    for (;;) {
        skip();
        if (i >= n)
            break;
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            digits.push_back(char(c.unicode()));
            if (point)
                ++fraction;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
        ++i;
    }
    long exponent = 0;
    if (!digits.empty() && i < n) {
        const QChar e = text[i].toUpper();
        if (e == u'E' || e == u'D') {
            qsizetype j = i + 1;
            while (j < n && (text[j] == u' ' || text[j] == u'\t' || text[j] == u'\n'))
                ++j;
            bool expNegative = false;
            if (j < n && (text[j] == u'+' || text[j] == u'-')) {
                expNegative = text[j] == u'-';
                ++j;
            }
            long value = 0;
            for (;;) {
                while (j < n && (text[j] == u' ' || text[j] == u'\t' || text[j] == u'\n'))
                    ++j;
                if (j >= n || text[j] < u'0' || text[j] > u'9')
                    break;
                if (value < 100000)
                    value = value * 10 + (text[j].unicode() - u'0');
                ++j;
            }
            exponent = expNegative ? -value : value;
        }
    }
    DecimalNumber num;
    num.negative = negative;
    num.digits = digits;
    num.exponent = int(exponent) - fraction;
    num.normalize();
    const double d = detail::toDouble(num);
    if (!std::isfinite(d))
        fail(err::Overflow, "Val");
    return d;
}

double Val(const QVariant& value)
{
    if (IsNull(value))
        fail(err::InvalidUseOfNull, "Val");
    return Val(CStr(value));
}

QString CStr(const QVariant& v)
{
    if (!v.isValid())
        return {};
    if (v.isNull())
        fail(err::InvalidUseOfNull, "CStr");
    const RegionalSettings& r = Regional();
    const int id = v.metaType().id();
    if (id == QMetaType::Bool)
        return v.toBool() ? r.trueName : r.falseName;
    if (isIntegerType(id))
        return id == QMetaType::ULongLong || id == QMetaType::ULong ? QString::number(v.toULongLong())
                                                                    : QString::number(v.toLongLong());
    if (id == QMetaType::Double)
        return numberText(v.toDouble(), 15, r.decimalSeparator, true);
    if (id == QMetaType::Float)
        return numberText(double(v.toFloat()), 7, r.decimalSeparator, true);
    if (isCurrencyValue(v))
        return v.value<Currency>().toString();
    if (isDateType(id))
        return dateText(CDate(v));
    if (id == QMetaType::QString || id == QMetaType::QByteArray)
        return textOf(v);
    if (v.canConvert<QString>())
        return v.toString();
    fail(err::TypeMismatch, "CStr");
}

qint16 CInt(const QVariant& value)
{
    return qint16(roundedInteger(value, -32768, 32767, "CInt", false));
}

qint32 CLng(const QVariant& value)
{
    return qint32(roundedInteger(value, std::numeric_limits<qint32>::min(),
                                 std::numeric_limits<qint32>::max(), "CLng", true));
}

quint8 CByte(const QVariant& value)
{
    return quint8(roundedInteger(value, 0, 255, "CByte", false));
}

double CDbl(const QVariant& v)
{
    const char* source = "CDbl";
    if (!v.isValid())
        return 0;
    if (v.isNull())
        fail(err::InvalidUseOfNull, source);
    const int id = v.metaType().id();
    if (id == QMetaType::Bool)
        return v.toBool() ? -1 : 0;
    if (isIntegerType(id) || id == QMetaType::Double || id == QMetaType::Float)
        return v.toDouble();
    if (isCurrencyValue(v))
        return v.value<Currency>().toDouble();
    if (isDateType(id))
        return DateToSerial(v);
    if (id == QMetaType::QString || id == QMetaType::QByteArray) {
        detail::ParsedNumber p;
        if (!parseText(v, &p))
            fail(err::TypeMismatch, source);
        const double d = detail::toDouble(p.value);
        if (!std::isfinite(d))
            fail(err::Overflow, source);
        return d;
    }
    fail(err::TypeMismatch, source);
}

float CSng(const QVariant& value)
{
    const double d = CDbl(value);
    if (std::fabs(d) > double(std::numeric_limits<float>::max()))
        fail(err::Overflow, "CSng");
    return float(d);
}

Currency CCur(const QVariant& value)
{
    return Currency::fromVariant(value);
}

bool CBool(const QVariant& v)
{
    const char* source = "CBool";
    if (!v.isValid())
        return false;
    if (v.isNull())
        fail(err::InvalidUseOfNull, source);
    const int id = v.metaType().id();
    if (id == QMetaType::Bool)
        return v.toBool();
    if (isIntegerType(id) || id == QMetaType::Double || id == QMetaType::Float)
        return v.toDouble() != 0;
    if (isCurrencyValue(v))
        return !v.value<Currency>().isZero();
    if (isDateType(id))
        return DateToSerial(v) != 0;
    if (id == QMetaType::QString || id == QMetaType::QByteArray) {
        const QString t = textOf(v).trimmed();
        const RegionalSettings& r = Regional();
        if (t.compare(u"true", Qt::CaseInsensitive) == 0 || t.compare(r.trueName, Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(u"false", Qt::CaseInsensitive) == 0 || t.compare(r.falseName, Qt::CaseInsensitive) == 0)
            return false;
        detail::ParsedNumber p;
        if (!parseText(v, &p))
            fail(err::TypeMismatch, source);
        return !p.value.isZero();
    }
    fail(err::TypeMismatch, source);
}

QDateTime CDate(const QVariant& v)
{
    const char* source = "CDate";
    if (!v.isValid())
        return SerialToDate(0);
    if (v.isNull())
        fail(err::InvalidUseOfNull, source);
    const int id = v.metaType().id();
    switch (id) {
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (dt.isValid())
            return dt;
        // A local time the zone skips is invalid but keeps its wall clock: take it from there.
        if (!dt.date().isValid())
            fail(err::TypeMismatch, source);
        return MakeDateTime(dt.date(), dt.time().isValid() ? dt.time() : QTime(0, 0));
    }
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        if (!d.isValid())
            fail(err::TypeMismatch, source);
        return ToVbDate(d);
    }
    case QMetaType::QTime: return ToVbTime(v.toTime());
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const auto parsed = ParseDateText(textOf(v));
        if (!parsed)
            fail(err::TypeMismatch, source);
        return *parsed;
    }
    case QMetaType::Bool: return SerialToDate(v.toBool() ? -1 : 0);
    default: break;
    }
    if (isIntegerType(id) || id == QMetaType::Double || id == QMetaType::Float)
        return SerialToDate(v.toDouble());
    if (isCurrencyValue(v))
        return SerialToDate(v.value<Currency>().toDouble());
    fail(err::TypeMismatch, source);
}

bool IsNumeric(const QVariant& v)
{
    if (!v.isValid())
        return true;
    if (v.isNull())
        return false;
    const int id = v.metaType().id();
    if (id == QMetaType::Bool || isIntegerType(id) || id == QMetaType::Double || id == QMetaType::Float
        || isCurrencyValue(v))
        return true;
    if (id == QMetaType::QString || id == QMetaType::QByteArray) {
        detail::ParsedNumber p;
        return parseText(v, &p);
    }
    return false;
}

bool IsDate(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return false;
    const int id = v.metaType().id();
    if (id == QMetaType::QDateTime)
        return v.toDateTime().date().isValid();
    if (id == QMetaType::QDate)
        return v.toDate().isValid();
    if (id == QMetaType::QTime)
        return v.toTime().isValid();
    if (id == QMetaType::QString || id == QMetaType::QByteArray)
        return ParseDateText(textOf(v)).has_value();
    return false;
}

QString Str(const QVariant& v)
{
    const char* source = "Str";
    if (!v.isValid())
        return QStringLiteral(" 0");
    if (v.isNull())
        fail(err::InvalidUseOfNull, source);
    const int id = v.metaType().id();
    QString body;
    bool negative = false;
    if (isDateType(id)) {
        return QStringLiteral(" ") + CStr(v);
    } else if (isCurrencyValue(v)) {
        const Currency c = v.value<Currency>();
        negative = c.sign() < 0;
        body = currencyText(c, QStringLiteral("."));
        if (body.startsWith(QStringLiteral("0.")) || body.startsWith(QStringLiteral("-0.")))
            body.remove(body.indexOf(u'0'), 1);
    } else if (isIntegerType(id) || id == QMetaType::Bool) {
        const qint64 n = id == QMetaType::Bool ? (v.toBool() ? -1 : 0) : v.toLongLong();
        negative = n < 0;
        body = QString::number(n);
    } else {
        const double d = id == QMetaType::Float ? double(v.toFloat()) : CDbl(v);
        negative = d < 0;
        body = numberText(d, id == QMetaType::Float ? 7 : 15, QStringLiteral("."), false);
    }
    return negative ? body : QStringLiteral(" ") + body;
}

namespace {

QString radixText(const QVariant& v, int base, const char* source)
{
    if (!v.isValid())
        return QStringLiteral("0");
    if (v.isNull())
        fail(err::InvalidUseOfNull, source);
    const int id = v.metaType().id();
    quint64 bits = 0;
    if (id == QMetaType::Short || id == QMetaType::Bool || id == QMetaType::SChar) {
        bits = quint16(qint16(id == QMetaType::Bool ? (v.toBool() ? -1 : 0) : v.toInt()));
    } else if (id == QMetaType::UChar) {
        bits = quint8(v.toUInt());
    } else {
        bits = quint32(CLng(v));
    }
    return QString::number(bits, base).toUpper();
}

} // namespace

QString Hex(const QVariant& value)
{
    return radixText(value, 16, "Hex");
}

QString Oct(const QVariant& value)
{
    return radixText(value, 8, "Oct");
}

double Fix(double value)
{
    return std::trunc(value);
}

double Int(double value)
{
    return std::floor(value);
}

Currency Fix(const Currency& value)
{
    return value.truncated();
}

Currency Int(const Currency& value)
{
    return value.floored();
}

double Round(double value, int decimals)
{
    if (decimals < 0)
        fail(err::InvalidProcedureCall, "Round");
    if (!std::isfinite(value) || decimals > 22)
        return value;
    const double factor = std::pow(10.0, decimals);
    const double scaled = value * factor;
    if (!std::isfinite(scaled))
        return value;
    return std::nearbyint(scaled) / factor;
}

Currency Round(const Currency& value, int decimals)
{
    return value.rounded(decimals);
}

int Sgn(double value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

int Sgn(const Currency& value)
{
    return value.sign();
}

double Abs(double value)
{
    return std::fabs(value);
}

Currency Abs(const Currency& value)
{
    return value.sign() < 0 ? -value : value;
}

} // namespace vb
