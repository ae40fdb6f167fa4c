#include "platform/report/ValueFormat.h"

#include "platform/vb/NumberText.h"
#include "platform/vb/Regional.h"
#include "platform/vb/VbDate.h"

#include <QDateTime>

#include <cmath>

namespace report {

namespace {

// Banker's rounding of a non-negative value to whole units, as VB rounds Currency.
qint64 roundHalfEven(long double x)
{
    const long double f = std::floor(x);
    const long double diff = x - f;
    qint64 r = static_cast<qint64>(f);
    if (diff > 0.5L || (diff == 0.5L && (r % 2) != 0))
        ++r;
    return r;
}
} // namespace


bool isNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

Amount Amount::fromVariant(const QVariant& v, bool* ok)
{
    Amount a;
    bool good = true;
    if (!v.isValid() || v.isNull()) {
        good = true;
    } else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
        a.units = v.toLongLong() * 10000;
    } else if (isNumeric(v)) {
        const long double x = static_cast<long double>(v.toDouble()) * 10000.0L;
        a.units = x < 0 ? -roundHalfEven(-x) : roundHalfEven(x);
    } else {
        // Decimal texts ("1234.5678") are read digit by digit, so that nothing is lost to a double.
        // A text in the regional form ("1.234,56", as the document builders write amounts) is read
        // with its own signs.
        QString s = v.toString().trimmed();
        const QChar decimal = vb::Regional().decimalSeparator.isEmpty() ? QChar('.') : vb::Regional().decimalSeparator[0];
        if (decimal != '.' && s.contains(decimal)) {
            if (!vb::Regional().thousandsSeparator.isEmpty())
                s.remove(vb::Regional().thousandsSeparator);
            s.replace(decimal, '.');
        }
        int i = 0;
        bool neg = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+'))
            neg = s[i++] == '-';
        qint64 whole = 0, frac = 0;
        int fracDigits = 0;
        bool digits = false, dot = false;
        for (; i < s.size(); ++i) {
            const QChar c = s[i];
            if (c.isDigit()) {
                digits = true;
                if (!dot) whole = whole * 10 + c.digitValue();
                else if (fracDigits < 4) { frac = frac * 10 + c.digitValue(); ++fracDigits; }
            } else if (c == '.' && !dot) {
                dot = true;
            } else {
                good = false;
                break;
            }
        }
        good = good && digits;
        while (fracDigits < 4) { frac *= 10; ++fracDigits; }
        a.units = (whole * 10000 + frac) * (neg ? -1 : 1);
        if (!good)
            a.units = 0;
    }
    if (ok)
        *ok = good;
    return a;
}

namespace {

struct Mask {
    bool grouping = false;
    int decimals = 0;
    int optional = 0;  // the last decimals, written "#": left out when they are zeros
    int wholeDigits = 0;  // "00" writes 7 as 07, as VB's Format does
    bool given = false;
};

Mask readMask(const QString& mask)
{
    Mask m;
    if (mask.isEmpty())
        return m;
    m.given = true;
    const int dot = mask.indexOf('.');
    const QString intPart = dot < 0 ? mask : mask.left(dot);
    m.grouping = intPart.contains(',');
    m.wholeDigits = int(intPart.count('0'));
    if (dot >= 0) {
        for (int i = dot + 1; i < mask.size() && (mask[i] == '0' || mask[i] == '#'); ++i) {
            ++m.decimals;
            m.optional = mask[i] == '#' ? m.optional + 1 : 0;
        }
    }
    return m;
}

QString groupDigits(const QString& digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += vb::Regional().thousandsSeparator;
        out += digits[i];
    }
    return out;
}

QString writeUnits(qint64 units, int scaleDigits, const Mask& m)
{
    // units carry `scaleDigits` decimals; round them to the mask's decimals.
    const bool neg = units < 0;
    quint64 u = neg ? quint64(-(units + 1)) + 1 : quint64(units);
    int decimals = m.given ? m.decimals : scaleDigits;
    if (decimals > scaleDigits)
        decimals = scaleDigits;
    quint64 div = 1;
    for (int i = decimals; i < scaleDigits; ++i)
        div *= 10;
    if (div > 1) {
        // Halves away from zero, as VB's Format and the report engine write a figure: money that
        // is 2,675 to the ten-thousandth prints 2,68, and -1,345 prints -1,35.
        const quint64 q = u / div, r = u % div;
        u = q + (r * 2 >= div ? 1 : 0);
    }
    quint64 pow = 1;
    for (int i = 0; i < decimals; ++i)
        pow *= 10;
    const QString whole = QString::number(u / pow).rightJustified(m.wholeDigits, '0');
    QString frac = decimals > 0 ? QString::number(u % pow).rightJustified(decimals, '0') : QString();
    if (!m.given) {
        while (frac.endsWith('0'))
            frac.chop(1);
    }
    QString out = m.grouping ? groupDigits(whole) : whole;
    if (m.given && m.decimals > decimals)
        frac += QString(m.decimals - decimals, '0');
    // "#,##0.##": a whole quantity without decimals, a part of one with the ones it has.
    for (int i = 0; i < m.optional && frac.endsWith('0'); ++i)
        frac.chop(1);
    if (!frac.isEmpty())
        out += vb::Regional().decimalSeparator + frac;
    if (neg && u != 0)
        out.prepend('-');
    return out;
}

} // namespace

QString formatAmount(const Amount& a, const QString& mask)
{
    return writeUnits(a.units, 4, readMask(mask));
}

QString formatNumber(double value, const QString& mask)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const Mask m = readMask(mask);
    const int decimals = m.given ? m.decimals : 4;
    if (std::fabs(value) < 9e14 && decimals <= 4) {
        // The double is taken at the 15 digits it is good for, as VB shows a Double, and rounded
        // once to the decimals written, halves away from zero: a difference that came out of
        // floating point as -1,34499999999999 is the -1,345 it stands for and prints -1,35, while
        // 1,34499 prints 1,34 (rounding to ten-thousandths first would make it 1,3450 and 1,35).
        vb::detail::DecimalNumber d = vb::detail::decimalFromDouble(value, 15);
        vb::detail::roundHalfAwayFromZero(d, decimals);
        qint64 units = 0;
        if (vb::detail::toScaledHalfEven(d, 4, &units))
            return writeUnits(units, 4, m);
    }
    QString s = QString::number(value, 'f', m.given ? m.decimals : 4);
    s.replace(QLatin1Char('.'), vb::Regional().decimalSeparator);
    return s;
}

QString formatDate(const QDateTime& v, const QString& mask)
{
    // The date part, not the whole value, decides: a local midnight that the clock skipped is
    // still a date to print.
    if (!v.date().isValid())
        return {};
    if (mask.isEmpty()) {
        const QString d = v.date().toString(QStringLiteral("dd/MM/yyyy"));
        return v.time() == QTime(0, 0) ? d : d + v.time().toString(QStringLiteral(" HH:mm:ss"));
    }
    QString out;
    const QString m = mask;
    bool afterHour = false;
    for (int i = 0; i < m.size();) {
        auto at = [&](const char* w) { return m.mid(i, int(strlen(w))).compare(QLatin1String(w), Qt::CaseInsensitive) == 0; };
        if (at("yyyy")) { out += QString::number(v.date().year()).rightJustified(4, '0'); i += 4; }
        else if (at("yy")) { out += QString::number(v.date().year() % 100).rightJustified(2, '0'); i += 2; }
        else if (at("dd")) { out += QString::number(v.date().day()).rightJustified(2, '0'); i += 2; }
        else if (at("hh")) { out += QString::number(v.time().hour()).rightJustified(2, '0'); i += 2; afterHour = true; }
        else if (at("nn")) { out += QString::number(v.time().minute()).rightJustified(2, '0'); i += 2; }
        else if (at("ss")) { out += QString::number(v.time().second()).rightJustified(2, '0'); i += 2; }
        else if (at("mm")) {
            const bool minutes = afterHour || m.mid(i + 2).trimmed().startsWith(QLatin1String(":ss"), Qt::CaseInsensitive);
            out += QString::number(minutes ? v.time().minute() : v.date().month()).rightJustified(2, '0');
            i += 2;
        } else { out += m[i]; ++i; }
    }
    return out;
}

bool looksLikeDateMask(const QString& mask)
{
    return mask.contains(QLatin1String("dd"), Qt::CaseInsensitive) || mask.contains(QLatin1String("yy"), Qt::CaseInsensitive)
        || mask.contains(QLatin1String("hh"), Qt::CaseInsensitive);
}

QDateTime parseIsoDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() == 10 && t[4] == '-' && t[7] == '-') {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        return d.isValid() ? vb::ToVbDate(d) : QDateTime();
    }
    if (t.size() >= 19 && t[4] == '-' && t[7] == '-' && (t[10] == ' ' || t[10] == 'T')) {
        const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
        const QTime h = QTime::fromString(t.mid(11, 8), QStringLiteral("HH:mm:ss"));
        return d.isValid() && h.isValid() ? vb::MakeDateTime(d, h) : QDateTime();
    }
    return {};
}

std::optional<QDateTime> parseDateText(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype blank = t.indexOf(' ');
    const QString datePart = blank < 0 ? t : t.left(blank);
    QTime time(0, 0);
    if (blank >= 0) {
        time = QTime::fromString(t.mid(blank + 1).trimmed(), QStringLiteral("HH:mm:ss"));
        if (!time.isValid())
            return std::nullopt;
    }
    for (const char* f : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(datePart, QLatin1String(f));
        if (d.isValid())
            return vb::MakeDateTime(d, time);
    }
    return std::nullopt;
}

QString formatValue(const QVariant& v, const QString& mask)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return formatDate(vb::ToVbDate(v.toDate()), mask);
    case QMetaType::QDateTime:
        return formatDate(v.toDateTime(), mask);
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("Sí") : QStringLiteral("No");
    default:
        break;
    }
    if (isNumeric(v)) {
        if (!mask.isEmpty() && !looksLikeDateMask(mask))
            return formatNumber(v.toDouble(), mask);
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
            return formatNumber(v.toDouble(), QString());
        return QString::number(v.toLongLong());
    }
    const QString s = v.toString();
    if (!mask.isEmpty()) {
        if (looksLikeDateMask(mask)) {
            const QDateTime dt = parseIsoDate(s);
            if (dt.isValid())
                return formatDate(dt, mask);
        } else {
            bool ok = false;
            const Amount a = Amount::fromVariant(s, &ok);
            if (ok)
                return formatAmount(a, mask);
        }
    } else {
        const QDateTime dt = parseIsoDate(s);
        if (dt.isValid())
            return formatDate(dt, mask);
    }
    return s;
}

} // namespace report
