#include "platform/vb/NumberText.h"

#include "platform/vb/Currency.h"
#include "platform/vb/Regional.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vb::detail {

void DecimalNumber::normalize()
{
    size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0')
        ++lead;
    digits.erase(0, lead);
    size_t end = digits.size();
    while (end > 0 && digits[end - 1] == '0')
        --end;
    exponent += int(digits.size() - end);
    digits.resize(end);
    if (digits.empty()) {
        exponent = 0;
        negative = false;
    }
}

DecimalNumber decimalFromDouble(double value, int significantDigits)
{
    DecimalNumber n;
    if (value == 0 || !std::isfinite(value))
        return n;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, value);
    // "-d.ddddde+XX"
    const char* p = buf;
    if (*p == '-') {
        n.negative = true;
        ++p;
    }
    std::string digits;
    while (*p && *p != 'e') {
        if (*p >= '0' && *p <= '9')
            digits.push_back(*p);
        ++p;
    }
    const int exp10 = (*p == 'e') ? std::atoi(p + 1) : 0;
    n.digits = digits;
    n.exponent = exp10 - int(digits.size()) + 1;
    n.normalize();
    return n;
}

DecimalNumber decimalFromInteger(qint64 value)
{
    DecimalNumber n;
    n.negative = value < 0;
    quint64 u = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    n.digits = std::to_string(u);
    n.normalize();
    return n;
}

DecimalNumber decimalFromCurrency(const Currency& value)
{
    DecimalNumber n = decimalFromInteger(value.raw());
    n.exponent -= 4;
    n.normalize();
    return n;
}

void shift(DecimalNumber& n, int power)
{
    if (!n.isZero())
        n.exponent += power;
}

void roundHalfAwayFromZero(DecimalNumber& n, int fractionDigits)
{
    if (n.isZero())
        return;
    // Keep the digits whose power of ten is >= -fractionDigits.
    const int keep = int(n.digits.size()) - (-fractionDigits - n.exponent);
    if (keep >= int(n.digits.size()))
        return;
    if (keep < 0) {
        n.digits.clear();
        n.normalize();
        return;
    }
    const bool up = n.digits[size_t(keep)] >= '5';
    n.digits.resize(size_t(keep));
    n.exponent = -fractionDigits;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && n.digits[size_t(i)] == '9') {
            n.digits[size_t(i)] = '0';
            --i;
        }
        if (i < 0)
            n.digits.insert(n.digits.begin(), '1');
        else
            ++n.digits[size_t(i)];
    }
    n.normalize();
}

std::string integerDigits(const DecimalNumber& n)
{
    const int count = n.integerDigitCount();
    if (n.isZero() || count <= 0)
        return {};
    if (n.exponent >= 0)
        return n.digits + std::string(size_t(n.exponent), '0');
    return n.digits.substr(0, size_t(count));
}

std::string fractionDigits(const DecimalNumber& n, int count)
{
    std::string out(size_t(std::max(count, 0)), '0');
    if (n.isZero())
        return out;
    // digit i (0-based from the left) has power exponent + size - 1 - i; fraction position k
    // (0-based) has power -(k + 1).
    for (int k = 0; k < count; ++k) {
        const int power = -(k + 1);
        const int i = int(n.digits.size()) - 1 - (power - n.exponent);
        if (i >= 0 && i < int(n.digits.size()))
            out[size_t(k)] = n.digits[size_t(i)];
    }
    return out;
}

double toDouble(const DecimalNumber& n)
{
    if (n.isZero())
        return 0.0;
    const std::string text = (n.negative ? "-" : "") + n.digits + "e" + std::to_string(n.exponent);
    return std::strtod(text.c_str(), nullptr);
}

bool toScaledHalfEven(const DecimalNumber& n, int decimals, qint64* raw)
{
    if (n.isZero()) {
        *raw = 0;
        return true;
    }
    // Digits of the scaled value, split at the unit.
    const int unitShift = n.exponent + decimals;
    if (unitShift > 19)
        return false;
    if (int(n.digits.size()) + unitShift < -1) {   // below half a unit
        *raw = 0;
        return true;
    }
    std::string whole;
    std::string dropped;
    if (unitShift >= 0) {
        whole = n.digits + std::string(size_t(unitShift), '0');
    } else {
        const int keep = int(n.digits.size()) + unitShift;
        if (keep > 0) {
            whole = n.digits.substr(0, size_t(keep));
            dropped = n.digits.substr(size_t(keep));
        } else {
            dropped = std::string(size_t(-keep), '0') + n.digits;
        }
    }
    if (whole.size() > 19)
        return false;
    unsigned __int128 value = 0;
    for (char c : whole)
        value = value * 10 + unsigned(c - '0');
    if (!dropped.empty()) {
        bool up = false;
        if (dropped[0] > '5') {
            up = true;
        } else if (dropped[0] == '5') {
            const bool more = dropped.find_first_not_of('0', 1) != std::string::npos;
            up = more || (value % 2 == 1);
        }
        if (up)
            ++value;
    }
    const unsigned __int128 limit = n.negative ? (unsigned __int128)(INT64_MAX) + 1
                                               : (unsigned __int128)(INT64_MAX);
    if (value > limit)
        return false;
    *raw = n.negative ? qint64(-(__int128)value) : qint64(value);
    return true;
}

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0xA0);
}

bool startsWithAt(QStringView s, qsizetype i, const QString& what)
{
    return !what.isEmpty() && s.mid(i).startsWith(what, Qt::CaseInsensitive);
}

} // namespace

int hexOctBase(QStringView s, qsizetype& j)
{
    const QChar k = s[j].toUpper();
    if (k == u'H') {
        ++j;
        return 16;
    }
    if (k == u'O') {
        ++j;
        return 8;
    }
    return k >= u'0' && k <= u'7' ? 8 : 0;
}

int hexDigitValue(QChar c)
{
    const QChar u = c.toUpper();
    if (u >= u'0' && u <= u'9')
        return u.unicode() - u'0';
    if (u >= u'A' && u <= u'F')
        return u.unicode() - u'A' + 10;
    return 99;
}

bool isIntegerType(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Char: return true;
    default: return false;
    }
}

bool isDateType(int typeId)
{
    return typeId == QMetaType::QDateTime || typeId == QMetaType::QDate || typeId == QMetaType::QTime;
}

bool isCurrencyValue(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<Currency>();
}

bool parseRegionalNumber(QStringView s, const RegionalSettings& regional, ParsedNumber* out)
{
    ParsedNumber result;
    qsizetype i = 0;
    const qsizetype n = s.size();
    auto skipBlanks = [&] {
        while (i < n && isBlank(s[i]))
            ++i;
    };

    bool sign = false, negative = false, paren = false, currency = false;
    skipBlanks();
    for (;;) {
        if (i < n && !sign && (s[i] == u'+' || s[i] == u'-')) {
            sign = true;
            negative = s[i] == u'-';
            ++i;
        } else if (i < n && !paren && !sign && s[i] == u'(') {
            paren = true;
            negative = true;
            ++i;
        } else if (!currency && startsWithAt(s, i, regional.currencySymbol)) {
            currency = true;
            i += regional.currencySymbol.size();
        } else {
            break;
        }
        skipBlanks();
    }

    if (i + 1 < n && s[i] == u'&') {
        qsizetype j = i + 1;
        const int base = hexOctBase(s, j);
        if (base == 0)
            return false;
        quint64 value = 0;
        int count = 0;
        bool tooBig = false;
        for (; j < n; ++j) {
            const int d = hexDigitValue(s[j]);
            if (d >= base)
                break;
            if (value > (UINT64_MAX >> 4))
                tooBig = true;
            value = value * quint64(base) + quint64(d);
            ++count;
        }
        if (count == 0 || tooBig)
            return false;
        i = j;
        skipBlanks();
        if (i != n || currency || paren)
            return false;
        result.hexOct = true;
        result.hexOctValue = value;
        result.negativeSign = negative;
        // The unsigned value of the digits; whole-number conversions narrow it themselves.
        result.value.digits = std::to_string(value);
        result.value.negative = negative;
        result.value.normalize();
        *out = result;
        return true;
    }

    std::string digits;
    int fractionCount = 0;
    bool anyDigit = false;
    bool decimal = false;
    const QString& dec = regional.decimalSeparator;
    const QString& thou = regional.thousandsSeparator;
    while (i < n) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            digits.push_back(char(c.unicode()));
            anyDigit = true;
            if (decimal)
                ++fractionCount;
            ++i;
        } else if (!decimal && startsWithAt(s, i, dec)) {
            decimal = true;
            i += dec.size();
        } else if (!decimal && anyDigit && startsWithAt(s, i, thou)) {
            i += thou.size();
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;

    int exponent = 0;
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < n && (s[j] == u'+' || s[j] == u'-')) {
            expNegative = s[j] == u'-';
            ++j;
        }
        qsizetype start = j;
        long value = 0;
        while (j < n && s[j] >= u'0' && s[j] <= u'9') {
            if (value < 100000)
                value = value * 10 + (s[j].unicode() - u'0');
            ++j;
        }
        if (j == start)
            return false;
        exponent = int(expNegative ? -value : value);
        i = j;
    }

    skipBlanks();
    for (;;) {
        if (i < n && !sign && !paren && (s[i] == u'+' || s[i] == u'-')) {
            sign = true;
            negative = s[i] == u'-';
            ++i;
        } else if (!currency && startsWithAt(s, i, regional.currencySymbol)) {
            currency = true;
            i += regional.currencySymbol.size();
        } else if (paren && i < n && s[i] == u')') {
            paren = false;
            ++i;
        } else {
            break;
        }
        skipBlanks();
    }
    if (i != n || paren)
        return false;

    result.negativeSign = negative;
    result.value.negative = negative;
    result.value.digits = digits;
    result.value.exponent = exponent - fractionCount;
    result.value.normalize();
    *out = result;
    return true;
}

bool hexOctToLong(quint64 raw, qint64* value)
{
    if (raw <= 0xFFFF) {
        *value = qint16(quint16(raw));
        return true;
    }
    if (raw <= 0xFFFFFFFFull) {
        *value = qint32(quint32(raw));
        return true;
    }
    return false;
}

} // namespace vb::detail
