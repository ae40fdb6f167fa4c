#include "platform/vb/Currency.h"

#include "platform/vb/NumberText.h"
#include "platform/vb/Regional.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"

#include <QDateTime>
#include <QDebug>

#include <cmath>

namespace vb {

namespace {

const QString kSource = QStringLiteral("Currency");

// Registered once so that QVariant::toDouble()/toString() of a Currency variant work.
const bool kRegistered = [] {
    QMetaType::registerConverter<Currency, double>([](const Currency& c) { return c.toDouble(); });
    QMetaType::registerConverter<Currency, QString>([](const Currency& c) { return c.toString(); });
    return true;
}();

qint64 checked(__int128 v)
{
    if (v > INT64_MAX || v < INT64_MIN)
        Raise(err::Overflow, kSource);
    return qint64(v);
}

// n / d rounded to the nearest integer, halves to even.
__int128 divideRoundHalfEven(__int128 n, __int128 d)
{
    __int128 q = n / d;
    __int128 r = n % d;
    if (r != 0) {
        const __int128 twice = (r < 0 ? -r : r) * 2;
        const __int128 ad = d < 0 ? -d : d;
        const bool away = twice > ad || (twice == ad && (q % 2 != 0));
        if (away)
            q += ((n < 0) != (d < 0)) ? -1 : 1;
    }
    return q;
}

qint64 roundLongDouble(long double v)
{
    if (!std::isfinite(v) || v >= 9223372036854775807.0L || v < -9223372036854775808.0L)
        Raise(err::Overflow, kSource);
    // Round-to-nearest-even, as the run time's conversion of a floating value does.
    return std::llrintl(v);
}

} // namespace

Currency Currency::fromInteger(qint64 units)
{
    return fromRaw(checked(__int128(units) * Scale));
}

Currency Currency::fromDouble(double value)
{
    (void)kRegistered;
    return fromRaw(roundLongDouble((long double)value * Scale));
}

Currency Currency::parse(const QString& text)
{
    detail::ParsedNumber parsed;
    if (!detail::parseRegionalNumber(text, Regional(), &parsed))
        Raise(err::TypeMismatch, QStringLiteral("CCur"));
    qint64 raw = 0;
    if (!detail::toCurrencyRaw(parsed.value, &raw))
        Raise(err::Overflow, QStringLiteral("CCur"));
    return fromRaw(raw);
}

Currency Currency::fromVariant(const QVariant& value)
{
    const QString source = QStringLiteral("CCur");
    if (!value.isValid())
        return {};
    if (value.isNull())
        Raise(err::InvalidUseOfNull, source);
    switch (value.metaType().id()) {
    case QMetaType::Bool: return fromInteger(value.toBool() ? -1 : 0);
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong: return fromInteger(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = value.toULongLong();
        if (u > qulonglong(INT64_MAX))
            Raise(err::Overflow, source);
        return fromInteger(qint64(u));
    }
    case QMetaType::Double:
    case QMetaType::Float: return fromDouble(value.toDouble());
    case QMetaType::QString: return parse(value.toString());
    case QMetaType::QByteArray: return parse(QString::fromLatin1(value.toByteArray()));
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime: return fromDouble(DateToSerial(value));
    default: break;
    }
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>();
    Raise(err::TypeMismatch, source);
}

double Currency::toDouble() const noexcept
{
    return double(raw_) / double(Scale);
}

QString Currency::toString() const
{
    const bool negative = raw_ < 0;
    const quint64 u = negative ? quint64(0) - quint64(raw_) : quint64(raw_);
    QString out = QString::number(u / Scale);
    quint64 frac = u % Scale;
    if (frac != 0) {
        QString f = QStringLiteral("%1").arg(frac, 4, 10, QChar(u'0'));
        while (f.endsWith(u'0'))
            f.chop(1);
        out += Regional().decimalSeparator + f;
    }
    return negative ? QStringLiteral("-") + out : out;
}

Currency Currency::rounded(int decimals) const
{
    if (decimals < 0)
        Raise(err::InvalidProcedureCall, QStringLiteral("Round"));
    if (decimals >= 4)
        return *this;
    qint64 unit = 1;
    for (int i = decimals; i < 4; ++i)
        unit *= 10;
    return fromRaw(checked(divideRoundHalfEven(raw_, unit) * unit));
}

Currency Currency::truncated() const noexcept
{
    return fromRaw(raw_ / Scale * Scale);
}

Currency Currency::floored() const noexcept
{
    qint64 q = raw_ / Scale;
    if (raw_ % Scale < 0)
        --q;
    return fromRaw(q * Scale);
}

Currency Currency::operator-() const
{
    return fromRaw(checked(-__int128(raw_)));
}

Currency& Currency::operator+=(Currency other)
{
    raw_ = checked(__int128(raw_) + other.raw_);
    return *this;
}

Currency& Currency::operator-=(Currency other)
{
    raw_ = checked(__int128(raw_) - other.raw_);
    return *this;
}

Currency& Currency::operator*=(Currency other)
{
    raw_ = checked(divideRoundHalfEven(__int128(raw_) * other.raw_, Scale));
    return *this;
}

Currency& Currency::operator*=(qint64 factor)
{
    raw_ = checked(__int128(raw_) * factor);
    return *this;
}

Currency& Currency::operator*=(double factor)
{
    raw_ = roundLongDouble((long double)raw_ * factor);
    return *this;
}

Currency& Currency::operator/=(Currency divisor)
{
    if (divisor.raw_ == 0)
        Raise(err::DivisionByZero, kSource);
    raw_ = checked(divideRoundHalfEven(__int128(raw_) * Scale, divisor.raw_));
    return *this;
}

Currency& Currency::operator/=(qint64 divisor)
{
    if (divisor == 0)
        Raise(err::DivisionByZero, kSource);
    raw_ = checked(divideRoundHalfEven(raw_, divisor));
    return *this;
}

Currency& Currency::operator/=(double divisor)
{
    if (divisor == 0.0)
        Raise(err::DivisionByZero, kSource);
    raw_ = roundLongDouble((long double)raw_ / divisor);
    return *this;
}

QDebug operator<<(QDebug debug, Currency value)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Currency(" << value.toString() << ")";
    return debug;
}

} // namespace vb
