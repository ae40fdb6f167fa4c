#include "platform/ado/SqliteFunctions.h"

#include "platform/ado/DateText.h"
#include "platform/sys/Services.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace ado {

namespace {

// Decodes one UTF-8 character at p (p < end); invalid bytes stand for themselves.
inline char32_t decode(const unsigned char*& p, const unsigned char* end)
{
    const unsigned char c = *p++;
    if (c < 0x80)
        return c;
    int extra = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        return c;
    }
    for (int i = 0; i < extra; ++i) {
        if (p >= end || (*p & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (*p++ & 0x3F);
    }
    return cp;
}

struct Weight {
    std::uint32_t primary;   // base letter in capitals, shifted; Ñ just after N
    char32_t accent;         // 0, or the accented letter in small letters
};

// Latin-1 letters: their base letter (0 = the letter stands for itself).
const char kLatin1Base[64] = {
    'A', 'A', 'A', 'A', 'A', 'A', 0,   'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',   // C0-CF
    0,   'N', 'O', 'O', 'O', 'O', 'O', 0,   'O', 'U', 'U', 'U', 'U', 'Y', 0,   0,     // D0-DF
    'A', 'A', 'A', 'A', 'A', 'A', 0,   'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',   // E0-EF
    0,   'N', 'O', 'O', 'O', 'O', 'O', 0,   'O', 'U', 'U', 'U', 'U', 'Y', 0,   'Y',   // F0-FF
};

Weight weightOf(char32_t cp)
{
    if (cp < 0x80) {
        if (cp >= 'a' && cp <= 'z')
            cp -= 32;
        return {std::uint32_t(cp) << 8, 0};
    }
    if (cp >= 0xC0 && cp <= 0xFF) {
        const char base = kLatin1Base[cp - 0xC0];
        if (cp == 0xD1 || cp == 0xF1)   // Ñ ñ: a letter of its own, after N
            return {(std::uint32_t('N') << 8) | 1, 0};
        if (base) {
            const char32_t lower = cp < 0xE0 ? cp + 0x20 : cp;
            return {std::uint32_t(base) << 8, lower};
        }
        if (cp == 0xFF)
            return {std::uint32_t('Y') << 8, 0xFF};
        // Æ Ð Þ and their small letters fold together; × ÷ ß stand alone.
        if (cp >= 0xE0 && cp != 0xF7 && cp != 0xDF)
            return {std::uint32_t(cp - 0x20) << 8, 0};
        return {std::uint32_t(cp) << 8, 0};
    }
    // Other scripts: case folded through Unicode, accents from the canonical decomposition.
    const char32_t upper = QChar::toUpper(cp);
    const QString decomposition = QChar::decomposition(upper);
    if (!decomposition.isEmpty() && QChar::decompositionTag(upper) == QChar::Canonical) {
        const char32_t base = decomposition.at(0).unicode();
        return {std::uint32_t(QChar::toUpper(base)) << 8, QChar::toLower(cp)};
    }
    return {std::uint32_t(upper) << 8, 0};
}

// For LIKE and CHARINDEX: the character with its case folded, its accent kept.
inline char32_t fold(char32_t cp)
{
    if (cp < 0x80)
        return cp >= 'A' && cp <= 'Z' ? cp + 32 : cp;
    return QChar::toLower(cp);
}

std::u32string foldedCodePoints(QStringView s)
{
    std::u32string out;
    out.reserve(size_t(s.size()));
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t cp = s[i].unicode();
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(s[i], s[i + 1]);
            ++i;
        }
        out.push_back(fold(cp));
    }
    return out;
}

bool likeMatch(const std::u32string& p, size_t pi, const std::u32string& t, size_t ti, char32_t escape, bool hasEscape)
{
    while (pi < p.size()) {
        const char32_t c = p[pi];
        if (hasEscape && c == escape) {
            if (pi + 1 >= p.size())
                return false;
            if (ti >= t.size() || t[ti] != p[pi + 1])
                return false;
            pi += 2;
            ++ti;
            continue;
        }
        if (c == U'%') {
            while (pi < p.size() && p[pi] == U'%')
                ++pi;
            if (pi == p.size())
                return true;
            for (size_t k = ti; k <= t.size(); ++k)
                if (likeMatch(p, pi, t, k, escape, hasEscape))
                    return true;
            return false;
        }
        if (ti >= t.size())
            return false;
        if (c == U'_') {
            ++pi;
            ++ti;
            continue;
        }
        if (c == U'[') {
            const size_t close = p.find(U']', pi + 1);
            if (close == std::u32string::npos) {   // a lone "[" is itself
                if (t[ti] != c)
                    return false;
                ++pi;
                ++ti;
                continue;
            }
            size_t k = pi + 1;
            bool negate = false;
            if (k < close && p[k] == U'^') {
                negate = true;
                ++k;
            }
            bool found = false;
            for (; k < close; ++k) {
                if (k + 2 < close && p[k + 1] == U'-') {
                    // A range runs in the collation's order: [a-n] holds á but not ñ.
                    const std::uint32_t w = weightOf(t[ti]).primary;
                    if (w >= weightOf(p[k]).primary && w <= weightOf(p[k + 2]).primary)
                        found = true;
                    k += 2;
                } else if (p[k] == t[ti]) {
                    found = true;
                }
            }
            if (found == negate)
                return false;
            pi = close + 1;
            ++ti;
            continue;
        }
        if (c != t[ti])
            return false;
        ++pi;
        ++ti;
    }
    return ti == t.size();
}

QString textArg(sqlite3_value* v)
{
    const auto* s = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return s ? QString::fromUtf8(s, sqlite3_value_bytes(v)) : QString();
}

void resultText(sqlite3_context* ctx, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

int collate(void*, int na, const void* a, int nb, const void* b)
{
    return compareSqlServerText(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL
        || (argc == 3 && sqlite3_value_type(argv[2]) == SQLITE_NULL)) {
        sqlite3_result_null(ctx);
        return;
    }
    QChar escape;
    if (argc == 3) {
        const QString e = textArg(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0];
    }
    sqlite3_result_int(ctx, likeSqlServer(textArg(argv[0]), textArg(argv[1]), escape) ? 1 : 0);
}

void charIndexFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    const qint64 start = argc == 3 ? sqlite3_value_int64(argv[2]) : 1;
    sqlite3_result_int64(ctx, charIndexSqlServer(textArg(argv[0]), textArg(argv[1]), start));
}

void valFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);   // VB's Val(Null) is an error; a query gets no value
        return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
        return;
    default:
        sqlite3_result_double(ctx, vbVal(textArg(argv[0])));
    }
}

const char kServerErrorMark[] = "SQLServer#";

void resultServerError(sqlite3_context* ctx, long number, const QString& text)
{
    const QByteArray utf8 = (QLatin1String(kServerErrorMark) + QString::number(number) + QLatin1Char('#') + text).toUtf8();
    sqlite3_result_error(ctx, utf8.constData(), int(utf8.size()));
}

// to_number(value, type): a text compared with a number becomes that number, as SQL Server
// converts it, or the statement fails with SQL Server's error; numbers and Null pass unchanged.
void toNumberFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const int kind = sqlite3_value_type(argv[0]);
    if (kind != SQLITE_TEXT && kind != SQLITE_BLOB) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    const TextNumber n = numberFromText(textArg(argv[0]), textArg(argv[1]));
    if (!n.ok)
        resultServerError(ctx, n.nativeError, n.message);
    else if (n.integer)
        sqlite3_result_int64(ctx, n.whole);
    else
        sqlite3_result_double(ctx, n.real);
}

// RIGHT(text, n): the last n characters, the whole text when it is shorter.
void rightFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const qint64 count = sqlite3_value_int64(argv[1]);
    if (count < 0) {
        resultServerError(ctx, 536, QStringLiteral("Se pasó un parámetro de longitud no válido a la función right."));
        return;
    }
    const QString text = textArg(argv[0]);
    const QList<uint> points = text.toUcs4();
    if (count >= points.size()) {
        resultText(ctx, text);
        return;
    }
    const QList<uint> tail = points.mid(points.size() - count);
    resultText(ctx, QString::fromUcs4(reinterpret_cast<const char32_t*>(tail.constData()), tail.size()));
}

// SQLite's own upper and lower change only the letters of ASCII; the server's change Ñ and the
// accented letters too, one character for one.
template <bool Upper>
void caseFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString in = textArg(argv[0]);
    QString out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        char32_t cp = in[i].unicode();
        if (in[i].isHighSurrogate() && i + 1 < in.size() && in[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(in[i], in[i + 1]);
            ++i;
        }
        const char32_t changed = Upper ? QChar::toUpper(cp) : QChar::toLower(cp);
        if (QChar::requiresSurrogates(changed)) {
            out.append(QChar(QChar::highSurrogate(changed)));
            out.append(QChar(QChar::lowSurrogate(changed)));
        } else {
            out.append(QChar(char16_t(changed)));
        }
    }
    resultText(ctx, out);
}

void dateOnlyFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString text = textArg(argv[0]);
    if (const auto dt = parseStoredDate(text))
        resultText(ctx, canonicalDateText(dt->date()));
    else
        sqlite3_result_null(ctx);
}

void getDateFunction(sqlite3_context* ctx, int, sqlite3_value**)
{
    resultText(ctx, canonicalDateText(sys::services().now()));
}

void lastIdentityFunction(sqlite3_context* ctx, int, sqlite3_value**)
{
    auto* hooks = static_cast<SqliteHooks*>(sqlite3_user_data(ctx));
    if (hooks && hooks->hasIdentity)
        sqlite3_result_int64(ctx, hooks->lastIdentity);
    else
        sqlite3_result_null(ctx);
}

void updateHook(void* data, int operation, const char*, const char*, sqlite3_int64 rowid)
{
    if (operation != SQLITE_INSERT)
        return;
    auto* hooks = static_cast<SqliteHooks*>(data);
    hooks->lastIdentity = rowid;
    hooks->hasIdentity = true;
}

int progressHandler(void* data)
{
    auto* hooks = static_cast<SqliteHooks*>(data);
    if (hooks->deadlineMs > 0 && monotonicMilliseconds() > hooks->deadlineMs) {
        hooks->timedOut = true;
        return 1;
    }
    return 0;
}

int authorizer(void* data, int action, const char* a, const char*, const char*, const char*)
{
    auto* hooks = static_cast<SqliteHooks*>(data);
    if (!hooks->capturing)
        return SQLITE_OK;
    switch (action) {
    case SQLITE_READ:
        if (a)
            hooks->reads.insert(QString::fromUtf8(a).toUpper());
        break;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        if (a && qstrncmp(a, "sqlite_", 7) != 0)
            hooks->writes.insert(QString::fromUtf8(a).toUpper());
        break;
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_ALTER_TABLE:
        hooks->schemaChange = true;
        break;
    default:
        break;
    }
    return SQLITE_OK;
}

// SUM as SQL Server adds money: exactly, to the ten-thousandth. A money value reaches SQLite as
// the double nearest to its four decimals (or as a whole number); such a value is taken back as
// the whole number of ten-thousandths it stands for and added in integers, so that no sum of a
// balanced ledger ends a few millionths off zero, however many lines it adds. Values that are no
// whole number of ten-thousandths (a rate, a quotient) are added as doubles, as SQLite adds them;
// whole numbers alone give a whole number, and its overflow SQLite's error.
struct ExactSum {
    __int128 units = 0;           // whole-number values
    __int128 tenThousandths = 0;  // real values that are whole ten-thousandths
    double approximate = 0;       // the other real values
    std::int64_t integerSum = 0;  // whole-number values alone, as SQLite keeps them
    std::int64_t count = 0;       // values added (Null is not)
    bool real = false;            // a real value was added: the sum is real
    bool overflow = false;        // integerSum overflowed
};

// The whole number of ten-thousandths a double stands for, when it stands for one: the value
// is the double nearest to that number's four decimals.
inline bool wholeTenThousandths(double v, std::int64_t* out)
{
    const double scaled = v * 10000.0;
    if (!(std::fabs(scaled) < 9.0e15))
        return false;
    const double whole = std::nearbyint(scaled);
    if (whole / 10000.0 != v)
        return false;
    *out = std::int64_t(whole);
    return true;
}

void exactSumAdd(sqlite3_context* ctx, sqlite3_value* value, int sign)
{
    const int type = sqlite3_value_numeric_type(value);
    if (type == SQLITE_NULL)
        return;
    auto* s = static_cast<ExactSum*>(sqlite3_aggregate_context(ctx, sizeof(ExactSum)));
    if (!s)
        return;
    s->count += sign;
    if (type == SQLITE_INTEGER) {
        const std::int64_t v = sqlite3_value_int64(value);
        s->units += sign * __int128(v);
        if (!s->overflow
            && (sign > 0 ? __builtin_add_overflow(s->integerSum, v, &s->integerSum)
                         : __builtin_sub_overflow(s->integerSum, v, &s->integerSum)))
            s->overflow = true;
        return;
    }
    s->real = true;
    const double v = sqlite3_value_double(value);
    std::int64_t whole = 0;
    if (wholeTenThousandths(v, &whole))
        s->tenThousandths += sign * __int128(whole);
    else
        s->approximate += sign * v;
}

void exactSumStep(sqlite3_context* ctx, int, sqlite3_value** argv) { exactSumAdd(ctx, argv[0], 1); }
void exactSumInverse(sqlite3_context* ctx, int, sqlite3_value** argv) { exactSumAdd(ctx, argv[0], -1); }

void exactSumResult(sqlite3_context* ctx)
{
    auto* s = static_cast<ExactSum*>(sqlite3_aggregate_context(ctx, 0));
    if (!s || s->count == 0) {
        sqlite3_result_null(ctx);
        return;
    }
    if (!s->real) {
        if (s->overflow)
            sqlite3_result_error(ctx, "integer overflow", -1);
        else
            sqlite3_result_int64(ctx, s->integerSum);
        return;
    }
    const __int128 exact = s->units * 10000 + s->tenThousandths;
    // Long double keeps the 64 bits a money total can have, so the division rounds once.
    const double total = double(static_cast<long double>(exact) / 10000.0L);
    sqlite3_result_double(ctx, s->approximate == 0 ? total : total + s->approximate);
}

} // namespace

int compareSqlServerText(const char* a, int na, const char* b, int nb)
{
    // The same bytes are the same text under any rule: the common case when a journal is grouped
    // or walked by account, one line after another of the same account.
    if (na == nb && std::memcmp(a, b, size_t(na)) == 0)
        return 0;
    while (na > 0 && a[na - 1] == ' ')
        --na;
    while (nb > 0 && b[nb - 1] == ' ')
        --nb;
    const auto* pa = reinterpret_cast<const unsigned char*>(a);
    const auto* pb = reinterpret_cast<const unsigned char*>(b);
    const auto* ea = pa + na;
    const auto* eb = pb + nb;
    // Primary strength first: letters without case or accent.
    char32_t accentA = 0, accentB = 0;
    bool accentDiffers = false;
    int accentOrder = 0;
    while (pa < ea && pb < eb) {
        const unsigned char ca = *pa, cb = *pb;
        if (ca < 0x80 && cb < 0x80) {   // the common case
            ++pa;
            ++pb;
            if (ca == cb)
                continue;
            const unsigned char ua = ca >= 'a' && ca <= 'z' ? ca - 32 : ca;
            const unsigned char ub = cb >= 'a' && cb <= 'z' ? cb - 32 : cb;
            if (ua != ub)
                return ua < ub ? -1 : 1;
            continue;
        }
        const Weight wa = weightOf(decode(pa, ea));
        const Weight wb = weightOf(decode(pb, eb));
        if (wa.primary != wb.primary)
            return wa.primary < wb.primary ? -1 : 1;
        if (!accentDiffers && wa.accent != wb.accent) {
            accentDiffers = true;
            accentA = wa.accent;
            accentB = wb.accent;
            accentOrder = accentA < accentB ? -1 : 1;
        }
    }
    if (pa < ea)
        return 1;
    if (pb < eb)
        return -1;
    // Same letters: the first accent that differs decides.
    return accentDiffers ? accentOrder : 0;
}

int compareSqlServerText(const QString& a, const QString& b)
{
    const QByteArray ua = a.toUtf8();
    const QByteArray ub = b.toUtf8();
    return compareSqlServerText(ua.constData(), int(ua.size()), ub.constData(), int(ub.size()));
}

bool likeSqlServer(QStringView pattern, QStringView text, QChar escape)
{
    const std::u32string p = foldedCodePoints(pattern);
    const std::u32string t = foldedCodePoints(text);
    return likeMatch(p, 0, t, 0, fold(escape.unicode()), !escape.isNull());
}

qint64 charIndexSqlServer(QStringView find, QStringView in, qint64 start)
{
    const std::u32string f = foldedCodePoints(find);
    const std::u32string s = foldedCodePoints(in);
    if (f.empty())
        return 0;
    const size_t from = start < 1 ? 0 : size_t(start - 1);
    if (from >= s.size())
        return 0;
    const size_t at = s.find(f, from);
    return at == std::u32string::npos ? 0 : qint64(at) + 1;
}

double vbVal(QStringView text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            s.append(c);
    if (s.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) || s.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) {
        const int base = s[1].toUpper() == QLatin1Char('H') ? 16 : 8;
        qsizetype end = 2;
        while (end < s.size() && QStringLiteral("0123456789ABCDEFabcdef").left(base == 16 ? 22 : 8).contains(s[end]))
            ++end;
        bool ok = false;
        const qlonglong v = s.mid(2, end - 2).toLongLong(&ok, base);
        return ok ? double(v) : 0;
    }
    qsizetype i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    const qsizetype digitsStart = i;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128)
        ++i;
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128)
            ++i;
    }
    if (i == digitsStart || (i == digitsStart + 1 && s[digitsStart] == QLatin1Char('.')))
        return 0;
    qsizetype end = i;
    if (i < s.size() && (s[i].toUpper() == QLatin1Char('E') || s[i].toUpper() == QLatin1Char('D'))) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            ++j;
        const qsizetype expDigits = j;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128)
            ++j;
        if (j > expDigits)
            end = j;
    }
    QString number = s.left(end);
    if (end > i)
        number[i] = QLatin1Char('e');
    return number.toDouble();
}

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

TextNumber conversionError(long number, const QString& message)
{
    TextNumber n;
    n.nativeError = number;
    n.message = message;
    return n;
}

} // namespace

TextNumber numberFromText(QStringView text, QStringView type)
{
    QStringView s = text;
    while (!s.isEmpty() && s.front() == QLatin1Char(' '))
        s = s.mid(1);
    while (!s.isEmpty() && s.back() == QLatin1Char(' '))
        s.chop(1);
    const QString shown = text.toString();
    TextNumber n;
    if (type.compare(QLatin1String("int"), Qt::CaseInsensitive) == 0) {
        if (s.isEmpty()) {
            n.ok = n.integer = true;
            return n;
        }
        qsizetype i = 0;
        if (s[0] == QLatin1Char('+') || s[0] == QLatin1Char('-'))
            ++i;
        if (i == s.size())
            return conversionError(245, QStringLiteral("Error de conversión al convertir el valor varchar '%1' al tipo de datos int.").arg(shown));
        for (qsizetype j = i; j < s.size(); ++j)
            if (!isAsciiDigit(s[j]))
                return conversionError(245, QStringLiteral("Error de conversión al convertir el valor varchar '%1' al tipo de datos int.").arg(shown));
        bool ok = false;
        const qlonglong v = s.toLongLong(&ok);
        if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return conversionError(248, QStringLiteral("La conversión del valor varchar '%1' desbordó una columna int.").arg(shown));
        n.ok = n.integer = true;
        n.whole = v;
        return n;
    }
    const bool money = type.compare(QLatin1String("money"), Qt::CaseInsensitive) == 0;
    const bool numeric = type.compare(QLatin1String("numeric"), Qt::CaseInsensitive) == 0
        || type.compare(QLatin1String("decimal"), Qt::CaseInsensitive) == 0;
    const QString typeName = numeric ? QStringLiteral("numeric") : QStringLiteral("float");
    auto refused = [&] {
        if (money)
            return conversionError(235, QStringLiteral("No se puede convertir un valor char a money. El valor char tiene una sintaxis incorrecta."));
        return conversionError(8114, QStringLiteral("Error al convertir el tipo de datos varchar a %1.").arg(typeName));
    };
    if (s.isEmpty()) {
        if (numeric)
            return refused();
        n.ok = true;
        return n;
    }
    QString number;
    number.reserve(s.size());
    qsizetype i = 0;
    if (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))
        number.append(s[i++]);
    if (money) {
        // The server takes a currency sign before the digits and commas among them.
        if (i < s.size() && (s[i] == QLatin1Char('$') || s[i] == QChar(0x20AC) || s[i] == QChar(0xA3)))
            ++i;
        if (number.isEmpty() && i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
            number.append(s[i++]);
    }
    int digits = 0;
    while (i < s.size() && (isAsciiDigit(s[i]) || (money && s[i] == QLatin1Char(',') && digits > 0))) {
        if (s[i] != QLatin1Char(',')) {
            number.append(s[i]);
            ++digits;
        }
        ++i;
    }
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        number.append(s[i++]);
        while (i < s.size() && isAsciiDigit(s[i])) {
            number.append(s[i++]);
            ++digits;
        }
    }
    if (digits == 0)
        return refused();
    if (!numeric && !money && i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        number.append(QLatin1Char('e'));
        ++i;
        if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
            number.append(s[i++]);
        const qsizetype expStart = i;
        while (i < s.size() && isAsciiDigit(s[i]))
            number.append(s[i++]);
        if (i == expStart)
            return refused();
    }
    if (i != s.size())
        return refused();
    bool ok = false;
    const double v = number.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return refused();
    n.ok = true;
    n.real = money ? std::round(v * 10000.0) / 10000.0 : v;
    return n;
}

std::optional<ServerError> serverErrorOf(const QString& message)
{
    const qsizetype at = message.indexOf(QLatin1String(kServerErrorMark));
    if (at < 0)
        return std::nullopt;
    const qsizetype numberStart = at + qsizetype(sizeof(kServerErrorMark) - 1);
    const qsizetype hash = message.indexOf(QLatin1Char('#'), numberStart);
    if (hash < 0)
        return std::nullopt;
    bool ok = false;
    const long number = message.mid(numberStart, hash - numberStart).toLong(&ok);
    if (!ok)
        return std::nullopt;
    return ServerError{number, message.mid(hash + 1)};
}

std::int64_t monotonicMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void markProgramCollation(sqlite3* db)
{
    const QByteArray sql = QByteArray("PRAGMA application_id = ") + QByteArray::number(kProgramCollationMark);
    sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
}

bool ensureProgramCollation(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    int mark = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        mark = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    if (mark == kProgramCollationMark)
        return true;
    if (sqlite3_db_readonly(db, "main") == 1)
        return false;
    if (sqlite3_exec(db, "REINDEX NOCASE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    markProgramCollation(db);
    return true;
}

namespace {

bool hasRow(sqlite3* db, const QByteArray& sql)
{
    sqlite3_stmt* stmt = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) == SQLITE_OK)
        found = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return found;
}

} // namespace

bool ensureReportIndexes(sqlite3* db)
{
    if (!hasRow(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'MV_ASIENTOS' COLLATE NOCASE"))
        return true;
    const QByteArray name(kBalanceIndexName);
    const bool hasIndex = hasRow(db, "SELECT 1 FROM sqlite_schema WHERE type = 'index' AND name = '" + name + "'");
    const bool hasStats = hasIndex && hasRow(db, "SELECT 1 FROM sqlite_schema WHERE name = 'sqlite_stat1'")
        && hasRow(db, "SELECT 1 FROM sqlite_stat1 WHERE idx = '" + name + "'");
    if (hasStats)
        return true;
    if (sqlite3_db_readonly(db, "main") == 1)
        return false;
    const QByteArray create = "CREATE INDEX IF NOT EXISTS " + name + " ON MV_ASIENTOS " + QByteArray(kBalanceIndexColumns);
    if (!hasIndex && sqlite3_exec(db, create.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    // Without the journal's statistics the planner reads a date range through the date index and
    // sorts the lines by account; with them it walks the covering index account by account.
    // A journal with no lines gives no statistics: it is looked at again on the next opening.
    return sqlite3_exec(db, "ANALYZE MV_ASIENTOS", nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool installSqlServerBehaviour(sqlite3* db, SqliteHooks* hooks)
{
    bool ok = sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, collate, nullptr) == SQLITE_OK;
    const int text = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    ok &= sqlite3_create_function_v2(db, "like", 2, text, nullptr, likeFunction, nullptr, nullptr, nullptr) == SQLITE_OK;
    ok &= sqlite3_create_function_v2(db, "like", 3, text, nullptr, likeFunction, nullptr, nullptr, nullptr) == SQLITE_OK;
    ok &= sqlite3_create_function_v2(db, "charindex", 2, text, nullptr, charIndexFunction, nullptr, nullptr, nullptr) == SQLITE_OK;
    ok &= sqlite3_create_function_v2(db, "charindex", 3, text, nullptr, charIndexFunction, nullptr, nullptr, nullptr) == SQLITE_OK;
    ok &= sqlite3_create_function_v2(db, "val", 1, text, nullptr, valFunction, nullptr, nullptr, nullptr) == SQLITE_OK;
    ok &= sqlite3_create_function_v2(db, "to_number", 2, text, nullptr, toNumberFunction, nullptr, nullptr, nullptr) == SQLITE_OK;
    ok &= sqlite3_create_function_v2(db, "right_text", 2, text, nullptr, rightFunction, nullptr, nullptr, nullptr) == SQLITE_OK;
    ok &= sqlite3_create_function_v2(db, "upper", 1, text, nullptr, caseFunction<true>, nullptr, nullptr, nullptr) == SQLITE_OK;
    ok &= sqlite3_create_function_v2(db, "lower", 1, text, nullptr, caseFunction<false>, nullptr, nullptr, nullptr) == SQLITE_OK;
    ok &= sqlite3_create_function_v2(db, "fn_solo_fecha", 1, text, nullptr, dateOnlyFunction, nullptr, nullptr, nullptr) == SQLITE_OK;
    // Replaces SQLite's own sum on the connection: the translated statements, the views and the
    // report queries all add money through it. Other tools that open the file keep SQLite's.
    ok &= sqlite3_create_window_function(db, "sum", 1, text | SQLITE_INNOCUOUS, nullptr, exactSumStep, exactSumResult,
                                         exactSumResult, exactSumInverse, nullptr)
        == SQLITE_OK;
    ok &= sqlite3_create_function_v2(db, "getdate", 0, SQLITE_UTF8, nullptr, getDateFunction, nullptr, nullptr, nullptr) == SQLITE_OK;
    ok &= sqlite3_create_function_v2(db, "last_identity", 0, SQLITE_UTF8, hooks, lastIdentityFunction, nullptr, nullptr, nullptr)
        == SQLITE_OK;
    if (hooks) {
        sqlite3_update_hook(db, updateHook, hooks);
        sqlite3_progress_handler(db, 1000, progressHandler, hooks);
        ok &= sqlite3_set_authorizer(db, authorizer, hooks) == SQLITE_OK;
    }
    return ok;
}

void removeSqliteHooks(sqlite3* db)
{
    sqlite3_update_hook(db, nullptr, nullptr);
    sqlite3_progress_handler(db, 0, nullptr, nullptr);
    sqlite3_set_authorizer(db, nullptr, nullptr);
    sqlite3_create_function_v2(db, "last_identity", 0, SQLITE_UTF8, nullptr, lastIdentityFunction, nullptr, nullptr, nullptr);
}

} // namespace ado
