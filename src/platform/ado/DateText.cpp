#include "platform/ado/DateText.h"

#include "platform/vb/VbDate.h"

namespace ado {

namespace {

void appendNumber(QString& out, int value, int width)
{
    char buf[8];
    for (int i = width - 1; i >= 0; --i) {
        buf[i] = char('0' + value % 10);
        value /= 10;
    }
    for (int i = 0; i < width; ++i)
        out.append(QLatin1Char(buf[i]));
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Reads up to `maxDigits` digits at `pos`; false when there is none.
bool readNumber(QStringView s, qsizetype& pos, int maxDigits, int& value, int* digits = nullptr)
{
    int n = 0;
    value = 0;
    while (pos < s.size() && n < maxDigits && isDigit(s[pos])) {
        value = value * 10 + (s[pos].unicode() - '0');
        ++pos;
        ++n;
    }
    if (digits)
        *digits = n;
    return n > 0;
}

void skipBlanks(QStringView s, qsizetype& pos)
{
    while (pos < s.size() && s[pos] == QLatin1Char(' '))
        ++pos;
}

// " HH:MM[:SS[.fff]] [AM|PM]" from `pos` to the end of the text.
bool readTime(QStringView s, qsizetype pos, QTime& time)
{
    int h = 0, m = 0, sec = 0, ms = 0;
    if (!readNumber(s, pos, 2, h))
        return false;
    if (pos >= s.size() || s[pos] != QLatin1Char(':'))
        return false;
    ++pos;
    if (!readNumber(s, pos, 2, m))
        return false;
    if (pos < s.size() && s[pos] == QLatin1Char(':')) {
        ++pos;
        if (!readNumber(s, pos, 2, sec))
            return false;
        if (pos < s.size() && s[pos] == QLatin1Char('.')) {
            ++pos;
            int digits = 0;
            int frac = 0;
            if (!readNumber(s, pos, 7, frac, &digits))
                return false;
            while (digits < 3) {
                frac *= 10;
                ++digits;
            }
            while (digits > 3) {
                frac /= 10;
                --digits;
            }
            ms = frac;
        }
    }
    skipBlanks(s, pos);
    if (pos < s.size()) {
        const QStringView rest = s.mid(pos);
        const bool am = rest.compare(QLatin1String("AM"), Qt::CaseInsensitive) == 0;
        const bool pm = rest.compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0;
        if (!am && !pm)
            return false;
        if (h < 1 || h > 12)
            return false;
        if (am && h == 12)
            h = 0;
        if (pm && h != 12)
            h += 12;
    }
    time = QTime(h, m, sec, ms);
    return time.isValid();
}

std::optional<QDateTime> combine(int y, int mo, int d, QStringView s, qsizetype pos)
{
    const QDate date(y, mo, d);
    if (!date.isValid())
        return std::nullopt;
    QTime time(0, 0);
    if (pos < s.size()) {
        if (s[pos] != QLatin1Char(' ') && s[pos] != QLatin1Char('T'))
            return std::nullopt;
        ++pos;
        skipBlanks(s, pos);
        if (pos < s.size() && !readTime(s, pos, time))
            return std::nullopt;
    }
    return vb::MakeDateTime(date, time);
}

} // namespace

QString canonicalDateText(const QDate& value)
{
    QString out;
    out.reserve(10);
    appendNumber(out, value.year(), 4);
    out.append(QLatin1Char('-'));
    appendNumber(out, value.month(), 2);
    out.append(QLatin1Char('-'));
    appendNumber(out, value.day(), 2);
    return out;
}

QString canonicalDateText(const QDateTime& value)
{
    QString out = canonicalDateText(value.date());
    const QTime t = value.time();
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
        return out;
    out.reserve(19);
    out.append(QLatin1Char(' '));
    appendNumber(out, t.hour(), 2);
    out.append(QLatin1Char(':'));
    appendNumber(out, t.minute(), 2);
    out.append(QLatin1Char(':'));
    appendNumber(out, t.second(), 2);
    return out;
}

std::optional<QDateTime> parseStoredDate(QStringView s)
{
    // The hot path of every date read: fixed positions, no allocation.
    if (s.size() < 10 || s[4] != QLatin1Char('-') || s[7] != QLatin1Char('-'))
        return std::nullopt;
    auto digit = [&](int i) { return s[i].unicode() - '0'; };
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!isDigit(s[i]))
            return std::nullopt;
    const int y = digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3);
    const int mo = digit(5) * 10 + digit(6);
    const int d = digit(8) * 10 + digit(9);
    const QDate date(y, mo, d);
    if (!date.isValid())
        return std::nullopt;
    if (s.size() == 10)
        return vb::MakeDateTime(date);
    if (s[10] != QLatin1Char(' ') && s[10] != QLatin1Char('T'))
        return std::nullopt;
    QTime time;
    if (!readTime(s, 11, time))
        return std::nullopt;
    return vb::MakeDateTime(date, time);
}

bool looksLikeRegionalDate(QStringView s)
{
    // d/m/y with one of the three separators, the first group short (so not ISO).
    qsizetype pos = 0;
    int a = 0, b = 0, c = 0, da = 0, db = 0, dc = 0;
    if (!readNumber(s, pos, 2, a, &da) || pos >= s.size())
        return false;
    const QChar sep = s[pos];
    if (sep != QLatin1Char('/') && sep != QLatin1Char('-') && sep != QLatin1Char('.'))
        return false;
    ++pos;
    if (!readNumber(s, pos, 2, b, &db) || pos >= s.size() || s[pos] != sep)
        return false;
    ++pos;
    if (!readNumber(s, pos, 4, c, &dc) || (dc != 2 && dc != 4))
        return false;
    return pos == s.size() || s[pos] == QLatin1Char(' ') || s[pos] == QLatin1Char('T');
}

bool looksLikeIsoDate(QStringView s)
{
    if (s.size() >= 10 && isDigit(s[0]) && isDigit(s[1]) && isDigit(s[2]) && isDigit(s[3])
        && (s[4] == QLatin1Char('-') || s[4] == QLatin1Char('/')))
        return true;
    if (s.size() >= 8) {
        for (int i = 0; i < 8; ++i)
            if (!isDigit(s[i]))
                return false;
        return s.size() == 8 || s[8] == QLatin1Char(' ');
    }
    return false;
}

std::optional<QDateTime> parseDateLiteral(QStringView text, DateOrder order, bool compact)
{
    QStringView s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    qsizetype pos = 0;
    int a = 0, da = 0;
    if (!readNumber(s, pos, 8, a, &da))
        return std::nullopt;
    if (da == 8) {
        if (!compact)
            return std::nullopt;
        return combine(a / 10000, (a / 100) % 100, a % 100, s, pos);
    }
    if (pos >= s.size())
        return std::nullopt;
    const QChar sep = s[pos];
    if (sep != QLatin1Char('/') && sep != QLatin1Char('-') && sep != QLatin1Char('.'))
        return std::nullopt;
    ++pos;
    int b = 0, c = 0, db = 0, dc = 0;
    if (!readNumber(s, pos, 2, b, &db) || pos >= s.size() || s[pos] != sep)
        return std::nullopt;
    ++pos;
    if (!readNumber(s, pos, 4, c, &dc))
        return std::nullopt;
    if (da == 4)   // a year first is read year-month-day whatever the order
        return dc <= 2 ? combine(a, b, c, s, pos) : std::nullopt;
    if (da > 2 || (dc != 2 && dc != 4))
        return std::nullopt;
    if (dc == 2)
        c += c < 50 ? 2000 : 1900;
    switch (order) {
    case DateOrder::DayMonthYear:
        return combine(c, b, a, s, pos);
    case DateOrder::MonthDayYear:
        return combine(c, a, b, s, pos);
    case DateOrder::YearMonthDay:
        break;
    }
    return std::nullopt;
}

} // namespace ado
