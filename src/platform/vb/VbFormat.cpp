#include "platform/vb/VbFormat.h"

#include "platform/vb/NumberText.h"
#include "platform/vb/Regional.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbVariant.h"

#include <vector>

namespace vb {

namespace {

using detail::DecimalNumber;
using detail::isCurrencyValue;

const QDate kDayZero(1899, 12, 30);

// --- sections --------------------------------------------------------------------------

QStringList splitSections(const QString& mask)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (quoted) {
            cur += c;
            if (c == u'"')
                quoted = false;
        } else if (c == u'"') {
            quoted = true;
            cur += c;
        } else if (c == u'\\' && i + 1 < mask.size()) {
            cur += c;
            cur += mask[++i];
        } else if (c == u';') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

enum class MaskKind { Number, Date, Text, Literal };

// Calls visit(i) for every character of a mask that is neither quoted nor escaped by "\".
template <typename Visit>
void forEachUnquoted(const QString& mask, Visit visit)
{
    bool quoted = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (quoted) {
            quoted = c != u'"';
            continue;
        }
        if (c == u'"') {
            quoted = true;
            continue;
        }
        if (c == u'\\') {
            ++i;
            continue;
        }
        visit(i);
    }
}

// "AM/PM", "A/P" or "AMPM" (any case) at position i.
bool clockDesignatorAt(const QString& mask, qsizetype i)
{
    return mask.mid(i, 5).compare(u"am/pm", Qt::CaseInsensitive) == 0
        || mask.mid(i, 3).compare(u"a/p", Qt::CaseInsensitive) == 0
        || mask.mid(i, 4).compare(u"ampm", Qt::CaseInsensitive) == 0;
}

// What a mask formats, from the placeholders it holds outside quotes and escapes.
MaskKind classify(const QString& mask)
{
    bool number = false, date = false, text = false;
    forEachUnquoted(mask, [&](qsizetype i) {
        const QChar c = mask[i];
        if (c == u';')
            return;
        switch (c.toLower().unicode()) {
        case u'0':
        case u'#': number = true; break;
        case u'd':
        case u'm':
        case u'y':
        case u'h':
        case u'n':
        case u's':
        case u'w':
        case u'q':
        case u'c': date = true; break;
        case u't':
            if (mask.mid(i, 5).compare(u"ttttt", Qt::CaseInsensitive) == 0)
                date = true;
            break;
        case u'a':
            if (clockDesignatorAt(mask, i))
                date = true;
            break;
        case u'@':
        case u'&':
        case u'<':
        case u'>':
        case u'!': text = true; break;
        default: break;
        }
    });
    if (number)
        return MaskKind::Number;
    if (date)
        return MaskKind::Date;
    if (text)
        return MaskKind::Text;
    return MaskKind::Literal;
}

// --- numbers ---------------------------------------------------------------------------

struct NumToken {
    enum Kind { Zero, Hash, Point, Comma, Percent, Exponent, Literal } kind;
    QString text;   // literal text, or "+"/"-" for the exponent sign
};

std::vector<NumToken> tokenizeNumber(const QString& s)
{
    std::vector<NumToken> out;
    auto literal = [&](const QString& t) {
        if (!out.empty() && out.back().kind == NumToken::Literal)
            out.back().text += t;
        else
            out.push_back({NumToken::Literal, t});
    };
    bool point = false, exponent = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'"') {
            const qsizetype end = s.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? s.size() : end;
            literal(s.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (c == u'\\') {
            if (i + 1 < s.size())
                literal(QString(s[++i]));
        } else if (c == u'0') {
            out.push_back({NumToken::Zero, {}});
        } else if (c == u'#') {
            out.push_back({NumToken::Hash, {}});
        } else if (c == u'.' && !point && !exponent) {
            point = true;
            out.push_back({NumToken::Point, {}});
        } else if (c == u',' && !point && !exponent) {
            out.push_back({NumToken::Comma, {}});
        } else if (c == u'%') {
            out.push_back({NumToken::Percent, {}});
        } else if ((c == u'E' || c == u'e') && !exponent && i + 1 < s.size()
                   && (s[i + 1] == u'+' || s[i + 1] == u'-')) {
            exponent = true;
            out.push_back({NumToken::Exponent, QString(c) + s[i + 1]});
            ++i;
        } else {
            literal(QString(c));
        }
    }
    return out;
}

struct NumberLayout {
    std::vector<NumToken> intPart, fracPart, expPart;
    bool hasPoint = false;
    bool hasExponent = false;
    QString exponentText;   // "E+", "e-", ...
    bool grouping = false;
    int scaleCommas = 0;
    int percents = 0;
    int intPlaceholders = 0;
    int fracPlaceholders = 0;
    bool anyPlaceholder = false;
};

NumberLayout layoutOf(const QString& section)
{
    NumberLayout l;
    const std::vector<NumToken> tokens = tokenizeNumber(section);
    int part = 0;   // 0 integer, 1 fraction, 2 exponent
    for (const NumToken& t : tokens) {
        if (t.kind == NumToken::Percent)
            ++l.percents;
        if (t.kind == NumToken::Point) {
            l.hasPoint = true;
            part = 1;
            continue;
        }
        if (t.kind == NumToken::Exponent) {
            l.hasExponent = true;
            l.exponentText = t.text;
            part = 2;
            continue;
        }
        (part == 0 ? l.intPart : part == 1 ? l.fracPart : l.expPart).push_back(t);
    }
    // Commas followed by a digit placeholder in the integer part group; the ones after the last
    // placeholder divide by a thousand each.
    int lastDigit = -1;
    for (int i = 0; i < int(l.intPart.size()); ++i)
        if (l.intPart[size_t(i)].kind == NumToken::Zero || l.intPart[size_t(i)].kind == NumToken::Hash)
            lastDigit = i;
    std::vector<NumToken> cleaned;
    for (int i = 0; i < int(l.intPart.size()); ++i) {
        const NumToken& t = l.intPart[size_t(i)];
        if (t.kind == NumToken::Comma) {
            if (i < lastDigit) {
                bool digitBefore = false;
                for (int k = 0; k < i; ++k)
                    if (l.intPart[size_t(k)].kind == NumToken::Zero || l.intPart[size_t(k)].kind == NumToken::Hash)
                        digitBefore = true;
                if (digitBefore)
                    l.grouping = true;
            } else if (lastDigit >= 0) {
                ++l.scaleCommas;
            }
            continue;
        }
        if (t.kind == NumToken::Zero || t.kind == NumToken::Hash)
            ++l.intPlaceholders;
        cleaned.push_back(t);
    }
    l.intPart = cleaned;
    for (const NumToken& t : l.fracPart)
        if (t.kind == NumToken::Zero || t.kind == NumToken::Hash)
            ++l.fracPlaceholders;
    l.anyPlaceholder = l.intPlaceholders > 0 || l.fracPlaceholders > 0 || l.hasPoint;
    return l;
}

QString renderInteger(const NumberLayout& l, const std::string& digitsIn, bool forcePlaceholder)
{
    const RegionalSettings& r = Regional();
    std::vector<NumToken> tokens = l.intPart;
    int placeholders = l.intPlaceholders;
    if (placeholders == 0 && forcePlaceholder) {
        tokens.push_back({NumToken::Hash, {}});
        placeholders = 1;
    }
    // Digits required by "0" placeholders: from the leftmost "0" to the end.
    int required = 0;
    {
        int seen = 0;
        for (const NumToken& t : tokens) {
            if (t.kind == NumToken::Zero) {
                required = placeholders - seen;
                break;
            }
            if (t.kind == NumToken::Hash)
                ++seen;
        }
    }
    std::string digits = digitsIn;
    if (int(digits.size()) < required)
        digits.insert(0, size_t(required - int(digits.size())), '0');
    const int total = int(digits.size());

    QString out;
    int placeholderIndex = 0;   // from the left
    int next = 0;               // next digit of `digits` to write
    auto emitDigit = [&](int j) {
        out += QChar(char16_t(digits[size_t(j)]));
        const int k = total - 1 - j;
        if (l.grouping && k > 0 && k % 3 == 0)
            out += r.thousandsSeparator;
    };
    for (const NumToken& t : tokens) {
        if (t.kind == NumToken::Literal) {
            out += t.text;
            continue;
        }
        if (t.kind != NumToken::Zero && t.kind != NumToken::Hash) {
            if (t.kind == NumToken::Percent)
                out += u'%';
            continue;
        }
        // Placeholder p (from the left) shows digit total - (placeholders - p); the first one
        // also takes every digit to the left of that.
        const int fromRight = placeholders - placeholderIndex;   // 1-based from the right
        const int target = total - fromRight;                   // its digit index
        const int upto = placeholderIndex == 0 ? std::max(target, next - 1) : target;
        for (int j = next; j <= upto && j < total; ++j)
            if (j >= 0)
                emitDigit(j);
        next = std::max(next, upto + 1);
        ++placeholderIndex;
    }
    return out;
}

QString renderFraction(const NumberLayout& l, const std::string& frac)
{
    int lastZero = -1, lastNonZero = -1, p = 0;
    for (const NumToken& t : l.fracPart) {
        if (t.kind == NumToken::Zero)
            lastZero = p;
        if (t.kind == NumToken::Zero || t.kind == NumToken::Hash)
            ++p;
    }
    for (int i = 0; i < int(frac.size()); ++i)
        if (frac[size_t(i)] != '0')
            lastNonZero = i;
    const int show = std::max(lastZero, lastNonZero) + 1;
    QString out;
    p = 0;
    for (const NumToken& t : l.fracPart) {
        if (t.kind == NumToken::Literal) {
            out += t.text;
        } else if (t.kind == NumToken::Percent) {
            out += u'%';
        } else if (t.kind == NumToken::Zero || t.kind == NumToken::Hash) {
            if (p < show && p < int(frac.size()))
                out += QChar(char16_t(frac[size_t(p)]));
            ++p;
        }
    }
    return out;
}

QString renderExponent(const NumberLayout& l, int exponent)
{
    QString out = QString(l.exponentText[0]);
    if (exponent < 0)
        out += u'-';
    else if (l.exponentText[1] == u'+')
        out += u'+';
    int zeros = 0;
    for (const NumToken& t : l.expPart)
        if (t.kind == NumToken::Zero)
            ++zeros;
    QString digits = QString::number(std::abs(exponent));
    if (digits == u"0" && zeros == 0)
        digits.clear();
    while (digits.size() < zeros)
        digits.prepend(u'0');
    bool placed = false;
    for (const NumToken& t : l.expPart) {
        if (t.kind == NumToken::Literal) {
            out += t.text;
        } else if ((t.kind == NumToken::Zero || t.kind == NumToken::Hash) && !placed) {
            out += digits;
            placed = true;
        }
    }
    return out;
}

// One section applied to the absolute value; `isZeroAfterRounding` tells the caller whether
// anything but zeros came out.
QString formatNumberSection(const QString& section, DecimalNumber value, bool* isZeroAfterRounding)
{
    const RegionalSettings& r = Regional();
    const NumberLayout l = layoutOf(section);
    value.negative = false;
    detail::shift(value, 2 * l.percents - 3 * l.scaleCommas);
    if (!l.anyPlaceholder) {
        // Only literals: the value itself is not shown.
        QString out;
        for (const auto* part : {&l.intPart, &l.fracPart, &l.expPart})
            for (const NumToken& t : *part)
                if (t.kind == NumToken::Literal)
                    out += t.text;
                else if (t.kind == NumToken::Percent)
                    out += u'%';
        *isZeroAfterRounding = true;
        return out;
    }

    int exponent = 0;
    DecimalNumber shown = value;
    if (l.hasExponent) {
        const int intDigits = std::max(l.intPlaceholders, 1);
        if (!value.isZero()) {
            exponent = value.integerDigitCount() - intDigits;
            shown = value;
            detail::shift(shown, -exponent);
            detail::roundHalfAwayFromZero(shown, l.fracPlaceholders);
            if (shown.integerDigitCount() > intDigits) {
                ++exponent;
                shown = value;
                detail::shift(shown, -exponent);
                detail::roundHalfAwayFromZero(shown, l.fracPlaceholders);
            }
        }
    } else {
        detail::roundHalfAwayFromZero(shown, l.fracPlaceholders);
    }
    *isZeroAfterRounding = shown.isZero();

    const std::string intDigits = detail::integerDigits(shown);
    const std::string frac = detail::fractionDigits(shown, l.fracPlaceholders);
    QString out = renderInteger(l, intDigits, l.hasPoint || l.fracPlaceholders > 0);
    if (l.hasPoint)
        out += r.decimalSeparator;
    out += renderFraction(l, frac);
    if (l.hasExponent)
        out += renderExponent(l, exponent);
    return out;
}

QString formatNumber(const DecimalNumber& value, const QStringList& sections)
{
    const bool negative = value.negative && !value.isZero();
    const bool zero = value.isZero();
    QString section = sections.value(0);
    bool addMinus = false;
    if (zero && sections.size() >= 3 && !sections[2].isEmpty())
        section = sections[2];
    else if (negative && sections.size() >= 2 && !sections[1].isEmpty())
        section = sections[1];
    else if (negative)
        addMinus = true;
    bool allZero = false;
    QString out = formatNumberSection(section, value, &allZero);
    // A negative amount that rounds to zero is written without its sign.
    if (addMinus && !allZero)
        out.prepend(u'-');
    return out;
}

// --- dates -------------------------------------------------------------------------------

QString two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0'));
}

int weekOfYearFor(const QDate& d, int firstDay, int firstWeek)
{
    return DatePart(QStringLiteral("ww"), d, firstDay, firstWeek);
}

QString formatDate(const QDateTime& dt, const QString& mask, int firstDay, int firstWeek);

QString generalDate(const QDateTime& dt)
{
    const RegionalSettings& r = Regional();
    const QTime t = dt.time();
    const bool midnight = t.hour() == 0 && t.minute() == 0 && t.second() == 0;
    if (dt.date() == kDayZero)
        return formatDate(dt, r.longTimeFormat, vbSunday, vbFirstJan1);
    if (midnight)
        return formatDate(dt, r.shortDateFormat, vbSunday, vbFirstJan1);
    return formatDate(dt, r.shortDateFormat + QStringLiteral(" ") + r.longTimeFormat, vbSunday,
                      vbFirstJan1);
}

QString formatDate(const QDateTime& dt, const QString& mask, int firstDay, int firstWeek)
{
    const RegionalSettings& r = Regional();
    const QDate d = dt.date();
    int secs = std::min((dt.time().msecsSinceStartOfDay() + 500) / 1000, 86399);
    const int hour = secs / 3600, minute = secs / 60 % 60, second = secs % 60;

    // Does the mask use a 12-hour clock?
    bool twelve = false;
    forEachUnquoted(mask, [&](qsizetype i) {
        if (clockDesignatorAt(mask, i))
            twelve = true;
    });
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;

    QString out;
    bool lastWasHour = false;
    const qsizetype n = mask.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = mask[i];
        const QChar lc = c.toLower();
        auto run = [&](QChar ch) {
            qsizetype k = i;
            while (k < n && mask[k].toLower() == ch)
                ++k;
            return int(k - i);
        };
        // One or two letters of a clock part: the number without or with a leading zero.
        auto clockPart = [&](QChar ch, int value) {
            const int len = std::min(run(ch), 2);
            out += len == 1 ? QString::number(value) : two(value);
            i += len;
        };
        if (c == u'"') {
            const qsizetype end = mask.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? n : end;
            out += mask.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (c == u'\\') {
            if (i + 1 < n)
                out += mask[i + 1];
            i += 2;
            continue;
        }
        if (lc == u'd') {
            int len = std::min(run(u'd'), 6);
            switch (len) {
            case 1: out += QString::number(d.day()); break;
            case 2: out += two(d.day()); break;
            case 3: out += r.dayAbbreviations.value(d.dayOfWeek() % 7); break;
            case 4: out += r.dayNames.value(d.dayOfWeek() % 7); break;
            case 5: out += formatDate(dt, r.shortDateFormat, firstDay, firstWeek); break;
            default: out += formatDate(dt, r.longDateFormat, firstDay, firstWeek); break;
            }
            i += len;
            lastWasHour = false;
            continue;
        }
        if (lc == u'w') {
            const int len = std::min(run(u'w'), 2);
            out += QString::number(len == 1 ? WeekdayOf(d, firstDay) : weekOfYearFor(d, firstDay, firstWeek));
            i += len;
            lastWasHour = false;
            continue;
        }
        if (lc == u'm') {
            const int len = std::min(run(u'm'), 4);
            if (len <= 2 && lastWasHour) {
                out += len == 1 ? QString::number(minute) : two(minute);
            } else {
                switch (len) {
                case 1: out += QString::number(d.month()); break;
                case 2: out += two(d.month()); break;
                case 3: out += r.monthAbbreviations.value(d.month() - 1); break;
                default: out += r.monthNames.value(d.month() - 1); break;
                }
            }
            i += len;
            lastWasHour = false;
            continue;
        }
        if (lc == u'q') {
            out += QString::number((d.month() - 1) / 3 + 1);
            ++i;
            lastWasHour = false;
            continue;
        }
        if (lc == u'y') {
            const int len = run(u'y');
            if (len >= 4) {
                out += QStringLiteral("%1").arg(d.year(), 4, 10, QChar(u'0'));
                i += 4;
            } else if (len >= 2) {
                out += two(d.year() % 100);
                i += 2;
            } else {
                out += QString::number(d.dayOfYear());
                i += 1;
            }
            lastWasHour = false;
            continue;
        }
        if (lc == u'h') {
            clockPart(u'h', twelve ? hour12 : hour);
            lastWasHour = true;
            continue;
        }
        if (lc == u'n') {
            clockPart(u'n', minute);
            lastWasHour = false;
            continue;
        }
        if (lc == u's') {
            clockPart(u's', second);
            lastWasHour = false;
            continue;
        }
        if (lc == u't' && mask.mid(i, 5).compare(u"ttttt", Qt::CaseInsensitive) == 0) {
            out += formatDate(dt, r.longTimeFormat, firstDay, firstWeek);
            i += 5;
            lastWasHour = false;
            continue;
        }
        if (lc == u'c') {
            out += generalDate(dt);
            ++i;
            lastWasHour = false;
            continue;
        }
        if (lc == u'a') {
            if (mask.mid(i, 5).compare(u"am/pm", Qt::CaseInsensitive) == 0) {
                const QString part = hour < 12 ? mask.mid(i, 2) : mask.mid(i + 3, 2);
                out += part;
                i += 5;
                continue;
            }
            if (mask.mid(i, 3).compare(u"a/p", Qt::CaseInsensitive) == 0) {
                out += hour < 12 ? mask[i] : mask[i + 2];
                i += 3;
                continue;
            }
            if (mask.mid(i, 4).compare(u"ampm", Qt::CaseInsensitive) == 0) {
                out += hour < 12 ? r.amDesignator : r.pmDesignator;
                i += 4;
                continue;
            }
        }
        if (c == u'/') {
            out += r.dateSeparator;
            ++i;
            continue;
        }
        if (c == u':') {
            out += r.timeSeparator;
            ++i;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// --- texts -------------------------------------------------------------------------------

QString formatText(const QString& value, const QStringList& sections)
{
    QString section = sections.value(0);
    if (value.isEmpty() && sections.size() >= 2)
        section = sections[1];

    struct T {
        enum Kind { At, Amp, Literal } kind;
        QString text;
    };
    std::vector<T> tokens;
    bool lower = false, upper = false, leftToRight = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            const qsizetype end = section.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            tokens.push_back({T::Literal, section.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'\\') {
            if (i + 1 < section.size())
                tokens.push_back({T::Literal, QString(section[++i])});
        } else if (c == u'@') {
            tokens.push_back({T::At, {}});
        } else if (c == u'&') {
            tokens.push_back({T::Amp, {}});
        } else if (c == u'<') {
            lower = true;
            upper = false;
        } else if (c == u'>') {
            upper = true;
            lower = false;
        } else if (c == u'!') {
            leftToRight = true;
        } else {
            tokens.push_back({T::Literal, QString(c)});
        }
    }
    QString text = value;
    if (upper)
        text = text.toUpper();
    if (lower)
        text = text.toLower();

    int placeholders = 0;
    for (const T& t : tokens)
        if (t.kind != T::Literal)
            ++placeholders;
    QString out;
    if (placeholders == 0) {
        for (const T& t : tokens)
            out += t.text;
        return out + text;
    }
    const int len = int(text.size());
    int p = 0;
    for (const T& t : tokens) {
        if (t.kind == T::Literal) {
            out += t.text;
            continue;
        }
        QString piece;
        if (leftToRight) {
            // Placeholder p takes character p; the last one also takes the rest.
            if (p < len)
                piece = p == placeholders - 1 ? text.mid(p) : text.mid(p, 1);
        } else {
            // From the right: placeholder p takes character len - (placeholders - p); the first
            // one also takes everything before it.
            const int idx = len - (placeholders - p);
            if (p == 0 && idx > 0)
                piece = text.left(idx + 1);
            else if (idx >= 0)
                piece = text.mid(idx, 1);
        }
        if (piece.isEmpty() && t.kind == T::At)
            piece = QStringLiteral(" ");
        out += piece;
        ++p;
    }
    return out;
}

// --- values ------------------------------------------------------------------------------

bool isDateValue(const QVariant& v)
{
    return detail::isDateType(v.metaType().id());
}

bool isNumberValue(const QVariant& v)
{
    const int id = v.metaType().id();
    return detail::isIntegerType(id) || id == QMetaType::Double || id == QMetaType::Float
        || id == QMetaType::Bool || isCurrencyValue(v);
}

// The decimal digits of a number value, as the run time shows them.
DecimalNumber decimalOf(const QVariant& v)
{
    const int id = v.metaType().id();
    if (isCurrencyValue(v))
        return detail::decimalFromCurrency(v.value<Currency>());
    if (id == QMetaType::Bool)
        return detail::decimalFromInteger(v.toBool() ? -1 : 0);
    if (id == QMetaType::Double)
        return detail::decimalFromDouble(v.toDouble(), 15);
    if (id == QMetaType::Float)
        return detail::decimalFromDouble(double(v.toFloat()), 7);
    if (id == QMetaType::ULongLong || id == QMetaType::ULong) {
        DecimalNumber n;
        n.digits = std::to_string(v.toULongLong());
        n.normalize();
        return n;
    }
    return detail::decimalFromInteger(v.toLongLong());
}

bool numericText(const QString& s, DecimalNumber* out)
{
    detail::ParsedNumber p;
    if (!detail::parseRegionalNumber(s, Regional(), &p))
        return false;
    *out = p.value;
    return true;
}

QString currencyFormat(const DecimalNumber& value)
{
    const RegionalSettings& r = Regional();
    QString mask = QStringLiteral("#,##0");
    if (r.currencyDigits > 0)
        mask += u'.' + QString(r.currencyDigits, u'0');
    bool zero = false;
    const QString n = formatNumberSection(mask, value, &zero);
    const QString s = r.currencySymbol;
    if (!value.negative || zero) {
        switch (r.currencyPositivePattern) {
        case 1: return n + s;
        case 2: return s + u' ' + n;
        case 3: return n + u' ' + s;
        default: return s + n;
        }
    }
    switch (r.currencyNegativePattern) {
    case 0: return u'(' + s + n + u')';
    case 1: return u'-' + s + n;
    case 2: return s + u'-' + n;
    case 3: return s + n + u'-';
    case 4: return u'(' + n + s + u')';
    case 5: return u'-' + n + s;
    case 6: return n + u'-' + s;
    case 7: return n + s + u'-';
    case 8: return u'-' + n + u' ' + s;
    case 9: return u'-' + s + u' ' + n;
    case 10: return n + u' ' + s + u'-';
    case 11: return s + u' ' + n + u'-';
    case 12: return s + u' ' + u'-' + n;
    case 13: return n + u'-' + u' ' + s;
    case 14: return u'(' + s + u' ' + n + u')';
    default: return u'(' + n + u' ' + s + u')';
    }
}

enum class Named {
    None, GeneralNumber, Currency_, Fixed, Standard, Percent, Scientific, YesNo, TrueFalse, OnOff,
    GeneralDate, LongDate, MediumDate, ShortDate, LongTime, MediumTime, ShortTime
};

Named namedFormat(const QString& mask)
{
    const QString m = mask.trimmed().toLower();
    if (m == u"general number") return Named::GeneralNumber;
    if (m == u"currency") return Named::Currency_;
    if (m == u"fixed") return Named::Fixed;
    if (m == u"standard") return Named::Standard;
    if (m == u"percent") return Named::Percent;
    if (m == u"scientific") return Named::Scientific;
    if (m == u"yes/no") return Named::YesNo;
    if (m == u"true/false") return Named::TrueFalse;
    if (m == u"on/off") return Named::OnOff;
    if (m == u"general date") return Named::GeneralDate;
    if (m == u"long date") return Named::LongDate;
    if (m == u"medium date") return Named::MediumDate;
    if (m == u"short date") return Named::ShortDate;
    if (m == u"long time") return Named::LongTime;
    if (m == u"medium time") return Named::MediumTime;
    if (m == u"short time") return Named::ShortTime;
    return Named::None;
}

QString formatNamed(Named named, const QVariant& value, int firstDay, int firstWeek)
{
    const RegionalSettings& r = Regional();
    const bool dateNamed = named >= Named::GeneralDate;
    // The value as a date or as a number, as the named format wants it.
    if (dateNamed) {
        QDateTime dt;
        if (isDateValue(value))
            dt = CDate(value);
        else if (isNumberValue(value))
            dt = SerialToDate(CDbl(value));
        else if (IsDate(value))
            dt = CDate(value);
        else if (IsNumeric(value))
            dt = SerialToDate(CDbl(value));
        else
            return CStr(value);
        switch (named) {
        case Named::GeneralDate: return generalDate(dt);
        case Named::LongDate: return formatDate(dt, r.longDateFormat, firstDay, firstWeek);
        case Named::MediumDate: return formatDate(dt, r.mediumDateFormat, firstDay, firstWeek);
        case Named::ShortDate: return formatDate(dt, r.shortDateFormat, firstDay, firstWeek);
        case Named::LongTime: return formatDate(dt, r.longTimeFormat, firstDay, firstWeek);
        case Named::MediumTime: return formatDate(dt, r.mediumTimeFormat, firstDay, firstWeek);
        default: return formatDate(dt, r.shortTimeFormat, firstDay, firstWeek);
        }
    }
    DecimalNumber n;
    if (isNumberValue(value))
        n = decimalOf(value);
    else if (isDateValue(value))
        n = detail::decimalFromDouble(DateToSerial(value), 15);
    else if (!numericText(CStr(value), &n))
        return CStr(value);
    switch (named) {
    case Named::GeneralNumber: return CStr(detail::toDouble(n));
    case Named::Currency_: return currencyFormat(n);
    case Named::Fixed: return formatNumber(n, {QStringLiteral("0.00")});
    case Named::Standard: return formatNumber(n, {QStringLiteral("#,##0.00")});
    case Named::Percent: return formatNumber(n, {QStringLiteral("0.00%")});
    case Named::Scientific: return formatNumber(n, {QStringLiteral("0.00E+00")});
    case Named::YesNo: return n.isZero() ? r.noName : r.yesName;
    case Named::TrueFalse: return n.isZero() ? r.falseName : r.trueName;
    case Named::OnOff: return n.isZero() ? r.offName : r.onName;
    default: break;
    }
    return CStr(value);
}

} // namespace

QString Format(const QVariant& value, const QString& mask, int firstDayOfWeek, int firstWeekOfYear)
{
    if (firstDayOfWeek < 0 || firstDayOfWeek > 7 || firstWeekOfYear < 0 || firstWeekOfYear > 3)
        Raise(err::InvalidProcedureCall, QStringLiteral("Format"));
    const QStringList sections = splitSections(mask);
    if (!value.isValid())
        return {};
    if (value.isNull()) {
        if (sections.size() >= 4 && classify(mask) == MaskKind::Number) {
            bool zero = false;
            return formatNumberSection(sections[3], DecimalNumber{}, &zero);
        }
        return {};
    }
    if (mask.isEmpty())
        return CStr(value);
    const Named named = namedFormat(mask);
    if (named != Named::None)
        return formatNamed(named, value, firstDayOfWeek, firstWeekOfYear);

    const MaskKind kind = classify(mask);
    const bool isText = !isNumberValue(value) && !isDateValue(value);
    const QString text = isText ? CStr(value) : QString();

    if (kind == MaskKind::Text)
        return formatText(isText ? text : CStr(value), sections);

    if (kind == MaskKind::Date) {
        QDateTime dt;
        if (isDateValue(value)) {
            dt = CDate(value);
        } else if (isNumberValue(value)) {
            dt = SerialToDate(CDbl(value));
        } else {
            DecimalNumber n;
            if (const auto parsed = ParseDateText(text))
                dt = *parsed;
            else if (numericText(text, &n))
                dt = SerialToDate(detail::toDouble(n));
            else
                return text;
        }
        return formatDate(dt, sections.value(0), firstDayOfWeek, firstWeekOfYear);
    }

    // A number mask (or one of literals only).
    DecimalNumber n;
    if (isNumberValue(value)) {
        n = decimalOf(value);
    } else if (isDateValue(value)) {
        n = detail::decimalFromDouble(DateToSerial(value), 15);
    } else if (!numericText(text, &n)) {
        if (const auto parsed = ParseDateText(text))
            n = detail::decimalFromDouble(DateToSerial(parsed->date(), parsed->time()), 15);
        else
            return text;
    }
    return formatNumber(n, sections);
}

QString Format(const Currency& value, const QString& mask)
{
    return Format(value.toVariant(), mask);
}

} // namespace vb
