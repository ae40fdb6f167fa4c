#include "platform/vb/VbStrings.h"

#include "platform/vb/Cp1252.h"
#include "platform/vb/VbError.h"

#include <QCollator>
#include <QLocale>

#include <vector>

namespace vb {

namespace {

Qt::CaseSensitivity cs(Compare c)
{
    return c == Compare::Text ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

void check(bool ok, const char* source)
{
    if (!ok)
        Raise(err::InvalidProcedureCall, QString::fromLatin1(source));
}

qsizetype clampLen(qint64 n, qsizetype max)
{
    return n > qint64(max) ? max : qsizetype(n);
}

// One collator for text compare; building an ICU collator is not cheap.
const QCollator& textCollator()
{
    thread_local QCollator collator = [] {
        QCollator c(QLocale(QLocale::Spanish, QLocale::Argentina));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

QChar fold(QChar c)
{
    return c.toCaseFolded();
}

} // namespace

qint64 Len(const QString& s)
{
    return s.size();
}

QString Left(const QString& s, qint64 length)
{
    check(length >= 0, "Left");
    return s.left(clampLen(length, s.size()));
}

QString Right(const QString& s, qint64 length)
{
    check(length >= 0, "Right");
    return s.right(clampLen(length, s.size()));
}

QString Mid(const QString& s, qint64 start)
{
    check(start >= 1, "Mid");
    if (start > s.size())
        return {};
    return s.mid(qsizetype(start - 1));
}

QString Mid(const QString& s, qint64 start, qint64 length)
{
    check(start >= 1 && length >= 0, "Mid");
    if (start > s.size())
        return {};
    const qsizetype from = qsizetype(start - 1);
    return s.mid(from, clampLen(length, s.size() - from));
}

void MidAssign(QString& target, qint64 start, qint64 length, const QString& replacement)
{
    check(start >= 1 && start <= target.size() && length >= 0, "Mid");
    const qsizetype from = qsizetype(start - 1);
    qsizetype n = target.size() - from;
    n = std::min(n, replacement.size());
    n = std::min(n, clampLen(length, n));
    for (qsizetype i = 0; i < n; ++i)
        target[from + i] = replacement[i];
}

void MidAssign(QString& target, qint64 start, const QString& replacement)
{
    MidAssign(target, start, replacement.size(), replacement);
}

qint64 InStr(const QString& string1, const QString& string2, Compare compare)
{
    return InStr(1, string1, string2, compare);
}

qint64 InStr(qint64 start, const QString& string1, const QString& string2, Compare compare)
{
    check(start >= 1, "InStr");
    if (string1.isEmpty() || start > string1.size())
        return 0;
    if (string2.isEmpty())
        return start;
    const qsizetype at = string1.indexOf(string2, qsizetype(start - 1), cs(compare));
    return at < 0 ? 0 : at + 1;
}

qint64 InStrRev(const QString& string1, const QString& string2, qint64 start, Compare compare)
{
    check(start == -1 || start >= 1, "InStrRev");
    if (string1.isEmpty())
        return 0;
    if (start == -1)
        start = string1.size();
    if (start > string1.size())
        return 0;
    if (string2.isEmpty())
        return start;
    const qint64 from = start - string2.size();
    if (from < 0)
        return 0;
    const qsizetype at = string1.lastIndexOf(string2, qsizetype(from), cs(compare));
    return at < 0 ? 0 : at + 1;
}

QString Replace(const QString& expression, const QString& find, const QString& replacement,
                qint64 start, qint64 count, Compare compare)
{
    check(start >= 1 && count >= -1, "Replace");
    if (start > expression.size())
        return {};
    const QString text = expression.mid(qsizetype(start - 1));
    if (find.isEmpty() || count == 0)
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    qint64 done = 0;
    while (count == -1 || done < count) {
        const qsizetype at = text.indexOf(find, pos, cs(compare));
        if (at < 0)
            break;
        out += QStringView(text).mid(pos, at - pos);
        out += replacement;
        pos = at + find.size();
        ++done;
    }
    out += QStringView(text).mid(pos);
    return out;
}

QString Trim(const QString& s)
{
    return LTrim(RTrim(s));
}

QString LTrim(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}

QString UCase(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        c = c.toUpper();
    return out;
}

QString LCase(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        c = c.toLower();
    return out;
}

QString Space(qint64 count)
{
    return String(count, QChar(u' '));
}

QString String(qint64 count, QChar character)
{
    check(count >= 0 && count <= std::numeric_limits<int>::max(), "String");
    return QString(qsizetype(count), character);
}

QString String(qint64 count, const QString& character)
{
    check(!character.isEmpty(), "String");
    return String(count, character[0]);
}

QString String(qint64 count, int characterCode)
{
    check(characterCode >= 0, "String");
    return String(count, Cp1252ToChar(quint8(characterCode % 256)));
}

int StrComp(const QString& a, const QString& b, Compare compare)
{
    int r = 0;
    if (compare == Compare::Text)
        r = textCollator().compare(a, b);
    else
        r = QStringView(a).compare(QStringView(b), Qt::CaseSensitive);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

namespace {

struct LikeToken {
    enum Kind { Literal, AnyChar, AnyRun, Digit, Set } kind = Literal;
    QChar ch;
    bool negate = false;
    std::vector<std::pair<QChar, QChar>> ranges;   // single characters are ranges c-c
};

std::vector<LikeToken> parseLike(const QString& p, Compare compare)
{
    std::vector<LikeToken> tokens;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        LikeToken t;
        if (c == u'?') {
            t.kind = LikeToken::AnyChar;
        } else if (c == u'*') {
            if (!tokens.empty() && tokens.back().kind == LikeToken::AnyRun)
                continue;
            t.kind = LikeToken::AnyRun;
        } else if (c == u'#') {
            t.kind = LikeToken::Digit;
        } else if (c == u'[') {
            const qsizetype close = p.indexOf(u']', i + 1);
            if (close < 0)
                Raise(err::InvalidPattern, QStringLiteral("Like"));
            QStringView list = QStringView(p).mid(i + 1, close - i - 1);
            i = close;
            if (list.isEmpty())
                continue;   // "[]" stands for the empty text: it matches without consuming
            t.kind = LikeToken::Set;
            if (list[0] == u'!') {
                t.negate = true;
                list = list.mid(1);
            }
            for (qsizetype k = 0; k < list.size(); ++k) {
                const QChar lo = list[k];
                if (k + 2 < list.size() && list[k + 1] == u'-') {
                    const QChar hi = list[k + 2];
                    const bool descending = compare == Compare::Text
                        ? textCollator().compare(QStringView(&lo, 1), QStringView(&hi, 1)) > 0
                        : lo > hi;
                    if (descending)
                        Raise(err::InvalidPattern, QStringLiteral("Like"));
                    t.ranges.emplace_back(lo, hi);
                    k += 2;
                } else {
                    t.ranges.emplace_back(lo, lo);
                }
            }
        } else {
            t.kind = LikeToken::Literal;
            t.ch = c;
        }
        tokens.push_back(std::move(t));
    }
    return tokens;
}

bool sameChar(QChar a, QChar b, Compare compare)
{
    return compare == Compare::Text ? fold(a) == fold(b) : a == b;
}

bool inSet(const LikeToken& t, QChar c, Compare compare)
{
    bool found = false;
    for (const auto& [lo, hi] : t.ranges) {
        if (lo == hi) {
            found = sameChar(lo, c, compare);
        } else if (compare == Compare::Text) {
            const QCollator& col = textCollator();
            found = col.compare(QStringView(&lo, 1), QStringView(&c, 1)) <= 0
                && col.compare(QStringView(&c, 1), QStringView(&hi, 1)) <= 0;
        } else {
            found = lo <= c && c <= hi;
        }
        if (found)
            break;
    }
    return found != t.negate;
}

bool matchOne(const LikeToken& t, QChar c, Compare compare)
{
    switch (t.kind) {
    case LikeToken::Literal: return sameChar(t.ch, c, compare);
    case LikeToken::AnyChar: return true;
    case LikeToken::Digit: return c >= u'0' && c <= u'9';
    case LikeToken::Set: return inSet(t, c, compare);
    case LikeToken::AnyRun: break;
    }
    return false;
}

} // namespace

bool Like(const QString& text, const QString& pattern, Compare compare)
{
    const std::vector<LikeToken> tokens = parseLike(pattern, compare);
    // Greedy match with a single back-tracking point per "*": every other token takes exactly
    // one character, so the last "*" seen is the only choice worth revisiting.
    qsizetype ti = 0, pi = 0;
    qsizetype starToken = -1, starText = 0;
    const qsizetype n = text.size();
    const qsizetype m = qsizetype(tokens.size());
    while (ti < n) {
        if (pi < m && tokens[pi].kind == LikeToken::AnyRun) {
            starToken = pi++;
            starText = ti;
        } else if (pi < m && matchOne(tokens[pi], text[ti], compare)) {
            ++pi;
            ++ti;
        } else if (starToken >= 0) {
            pi = starToken + 1;
            ti = ++starText;
        } else {
            return false;
        }
    }
    while (pi < m && tokens[pi].kind == LikeToken::AnyRun)
        ++pi;
    return pi == m;
}

int Asc(const QString& s)
{
    check(!s.isEmpty(), "Asc");
    const int b = CharToCp1252(s[0]);
    return b < 0 ? '?' : b;
}

QString Chr(int code)
{
    check(code >= 0 && code <= 255, "Chr");
    return QString(Cp1252ToChar(quint8(code)));
}

int AscW(const QString& s)
{
    check(!s.isEmpty(), "AscW");
    return qint16(s[0].unicode());
}

QString ChrW(int code)
{
    check(code >= -32768 && code <= 65535, "ChrW");
    return QString(QChar(char16_t(code < 0 ? code + 65536 : code)));
}

QStringList Split(const QString& expression, const QString& delimiter, qint64 limit,
                  Compare compare)
{
    check(limit >= -1, "Split");
    QStringList out;
    if (expression.isEmpty() || limit == 0)
        return out;
    if (delimiter.isEmpty()) {
        out << expression;
        return out;
    }
    qsizetype pos = 0;
    while (limit == -1 || out.size() + 1 < limit) {
        const qsizetype at = expression.indexOf(delimiter, pos, cs(compare));
        if (at < 0)
            break;
        out << expression.mid(pos, at - pos);
        pos = at + delimiter.size();
    }
    out << expression.mid(pos);
    return out;
}

QString Join(const QStringList& items, const QString& delimiter)
{
    return items.join(delimiter);
}

QString StrReverse(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = s.size() - 1; i >= 0; --i)
        out.append(s[i]);
    return out;
}

} // namespace vb
