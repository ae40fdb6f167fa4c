#include "platform/vb/VbDate.h"

#include "platform/vb/Regional.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"

#include <QStringList>

#include <cmath>
#include <vector>

namespace vb {

namespace {

const QDate kDayZero(1899, 12, 30);
constexpr qint64 kMsPerDay = 86400000;
constexpr double kMinSerial = -657434.0;           // 0100-01-01
constexpr double kMaxSerial = 2958466.0;           // 10000-01-01, exclusive

ClockSource& clock()
{
    static ClockSource source;
    return source;
}

QDateTime currentMoment()
{
    const ClockSource& c = clock();
    return c ? c() : QDateTime::currentDateTime();
}

bool inRange(const QDate& d)
{
    return d.isValid() && d.year() >= 100 && d.year() <= 9999;
}

QDateTime make(const QDate& d, qint64 msOfDay)
{
    return MakeDateTime(d, QTime::fromMSecsSinceStartOfDay(int(msOfDay)));
}

// A date as a day number from day zero and the milliseconds of its day.
struct Moment {
    qint64 day = 0;
    qint64 ms = 0;
};

Moment moment(const QDateTime& dt)
{
    return {kDayZero.daysTo(dt.date()), dt.time().msecsSinceStartOfDay()};
}

QDateTime fromMoment(qint64 day, qint64 ms, const char* source)
{
    day += ms / kMsPerDay;
    ms %= kMsPerDay;
    if (ms < 0) {
        ms += kMsPerDay;
        --day;
    }
    const QDate d = kDayZero.addDays(day);
    if (!inRange(d))
        Raise(err::InvalidProcedureCall, QString::fromLatin1(source));
    return make(d, ms);
}

int normalizedFirstDay(int firstDayOfWeek, const char* source)
{
    if (firstDayOfWeek < 0 || firstDayOfWeek > 7)
        Raise(err::InvalidProcedureCall, QString::fromLatin1(source));
    return firstDayOfWeek == 0 ? Regional().firstDayOfWeek : firstDayOfWeek;
}

int normalizedFirstWeek(int firstWeekOfYear, const char* source)
{
    if (firstWeekOfYear < 0 || firstWeekOfYear > 3)
        Raise(err::InvalidProcedureCall, QString::fromLatin1(source));
    return firstWeekOfYear == 0 ? Regional().firstWeekOfYear : firstWeekOfYear;
}

QDate addMonthsClamped(const QDate& d, qint64 months, const char* source)
{
    const qint64 total = qint64(d.year()) * 12 + (d.month() - 1) + months;
    const qint64 y = total >= 0 ? total / 12 : (total - 11) / 12;
    const int m = int(total - y * 12) + 1;
    if (y < 100 || y > 9999)
        Raise(err::InvalidProcedureCall, QString::fromLatin1(source));
    const QDate first(int(y), m, 1);
    return QDate(int(y), m, std::min(d.day(), first.daysInMonth()));
}

int weekOfYear(const QDate& d, int firstDay, int firstWeek)
{
    auto week1Start = [&](int year) {
        const QDate jan1(year, 1, 1);
        const int off = WeekdayOf(jan1, firstDay) - 1;   // days since the week began
        if (firstWeek == vbFirstJan1 || (firstWeek == vbFirstFourDays && off <= 3)
            || (firstWeek == vbFirstFullWeek && off == 0))
            return jan1.addDays(-off);
        return jan1.addDays(7 - off);
    };
    QDate start = week1Start(d.year());
    if (d < start)
        start = week1Start(d.year() - 1);
    return int(start.daysTo(d) / 7) + 1;
}

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

Interval parseInterval(const QString& text, const char* source)
{
    const QString t = text.trimmed().toLower();
    if (t == u"yyyy") return Interval::Year;
    if (t == u"q") return Interval::Quarter;
    if (t == u"m") return Interval::Month;
    if (t == u"y") return Interval::DayOfYear;
    if (t == u"d") return Interval::Day;
    if (t == u"w") return Interval::Weekday;
    if (t == u"ww") return Interval::Week;
    if (t == u"h") return Interval::Hour;
    if (t == u"n") return Interval::Minute;
    if (t == u"s") return Interval::Second;
    Raise(err::InvalidProcedureCall, QString::fromLatin1(source));
}

int secondsOfDay(const QDateTime& dt)
{
    return std::min((dt.time().msecsSinceStartOfDay() + 500) / 1000, 86399);
}

} // namespace

double DateToSerial(const QDate& date, const QTime& time)
{
    if (!date.isValid())
        Raise(err::TypeMismatch, QStringLiteral("CDate"));
    const qint64 days = kDayZero.daysTo(date);
    const double frac = (time.isValid() ? time.msecsSinceStartOfDay() : 0) / double(kMsPerDay);
    return days < 0 ? double(days) - frac : double(days) + frac;
}

double DateToSerial(const QVariant& date)
{
    if (date.metaType().id() == QMetaType::Double || date.metaType().id() == QMetaType::Float)
        return date.toDouble();
    const QDateTime dt = CDate(date);
    return DateToSerial(dt.date(), dt.time());
}

QDateTime SerialToDate(double serial)
{
    if (!std::isfinite(serial) || serial < kMinSerial || serial >= kMaxSerial)
        Raise(err::Overflow, QStringLiteral("CDate"));
    const double whole = std::trunc(serial);
    qint64 ms = std::llround(std::fabs(serial - whole) * double(kMsPerDay));
    if (ms >= kMsPerDay)
        ms = kMsPerDay - 1;
    return make(kDayZero.addDays(qint64(whole)), ms);
}

QDateTime MakeDateTime(const QDate& date, const QTime& time)
{
    QDateTime dt(date, time);
    if (dt.isValid() || !date.isValid() || !time.isValid())
        return dt;
    const QDateTime before(date.addDays(-1), time);
    const int offset = before.isValid() ? before.offsetFromUtc() : 0;
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

QDateTime ToVbDate(const QDate& date)
{
    return MakeDateTime(date, QTime(0, 0));
}

QDateTime ToVbTime(const QTime& time)
{
    return MakeDateTime(kDayZero, time.isValid() ? time : QTime(0, 0));
}

QDateTime DateSerial(int year, int month, int day)
{
    if (year >= 0 && year <= 99) {
        const int max = Regional().twoDigitYearMax;
        year += max / 100 * 100;
        if (year > max)
            year -= 100;
    }
    const qint64 total = qint64(year) * 12 + (qint64(month) - 1);
    const qint64 y = total >= 0 ? total / 12 : (total - 11) / 12;
    const int m = int(total - y * 12) + 1;
    if (y < 100 || y > 9999)
        Raise(err::InvalidProcedureCall, QStringLiteral("DateSerial"));
    const QDate d = QDate(int(y), m, 1).addDays(qint64(day) - 1);
    if (!inRange(d))
        Raise(err::InvalidProcedureCall, QStringLiteral("DateSerial"));
    return ToVbDate(d);
}

QDateTime TimeSerial(int hour, int minute, int second)
{
    const qint64 total = qint64(hour) * 3600 + qint64(minute) * 60 + second;
    return SerialToDate(double(total) / 86400.0);
}

QDateTime DateValue(const QVariant& value)
{
    return ToVbDate(CDate(value).date());
}

QDateTime TimeValue(const QVariant& value)
{
    return ToVbTime(CDate(value).time());
}

QDateTime DateAdd(const QString& interval, double number, const QVariant& date)
{
    const char* source = "DateAdd";
    const Interval iv = parseInterval(interval, source);
    const QDateTime dt = CDate(date);
    if (!std::isfinite(number) || std::fabs(number) > 1e12)
        Raise(err::InvalidProcedureCall, QString::fromLatin1(source));
    const qint64 n = qint64(std::nearbyint(number));
    const Moment m = moment(dt);
    switch (iv) {
    case Interval::Year: return make(addMonthsClamped(dt.date(), n * 12, source), m.ms);
    case Interval::Quarter: return make(addMonthsClamped(dt.date(), n * 3, source), m.ms);
    case Interval::Month: return make(addMonthsClamped(dt.date(), n, source), m.ms);
    case Interval::DayOfYear:
    case Interval::Day:
    case Interval::Weekday: return fromMoment(m.day + n, m.ms, source);
    case Interval::Week: return fromMoment(m.day + n * 7, m.ms, source);
    case Interval::Hour: return fromMoment(m.day, m.ms + n * 3600000, source);
    case Interval::Minute: return fromMoment(m.day, m.ms + n * 60000, source);
    case Interval::Second: return fromMoment(m.day, m.ms + n * 1000, source);
    }
    return dt;
}

qint64 DateDiff(const QString& interval, const QVariant& date1, const QVariant& date2,
                int firstDayOfWeek, int firstWeekOfYear)
{
    const char* source = "DateDiff";
    const Interval iv = parseInterval(interval, source);
    const int firstDay = normalizedFirstDay(firstDayOfWeek, source);
    normalizedFirstWeek(firstWeekOfYear, source);
    const QDateTime a = CDate(date1);
    const QDateTime b = CDate(date2);
    const qint64 days = a.date().daysTo(b.date());
    switch (iv) {
    case Interval::Year: return b.date().year() - a.date().year();
    case Interval::Quarter:
        return (qint64(b.date().year()) * 4 + (b.date().month() - 1) / 3)
            - (qint64(a.date().year()) * 4 + (a.date().month() - 1) / 3);
    case Interval::Month:
        return (qint64(b.date().year()) * 12 + b.date().month())
            - (qint64(a.date().year()) * 12 + a.date().month());
    case Interval::DayOfYear:
    case Interval::Day: return days;
    case Interval::Weekday: return days / 7;
    case Interval::Week: {
        const QDate wa = a.date().addDays(-(WeekdayOf(a.date(), firstDay) - 1));
        const QDate wb = b.date().addDays(-(WeekdayOf(b.date(), firstDay) - 1));
        return wa.daysTo(wb) / 7;
    }
    case Interval::Hour:
        return days * 24 + secondsOfDay(b) / 3600 - secondsOfDay(a) / 3600;
    case Interval::Minute:
        return days * 1440 + secondsOfDay(b) / 60 - secondsOfDay(a) / 60;
    case Interval::Second: return days * 86400 + secondsOfDay(b) - secondsOfDay(a);
    }
    return 0;
}

int DatePart(const QString& interval, const QVariant& date, int firstDayOfWeek, int firstWeekOfYear)
{
    const char* source = "DatePart";
    const Interval iv = parseInterval(interval, source);
    const int firstDay = normalizedFirstDay(firstDayOfWeek, source);
    const int firstWeek = normalizedFirstWeek(firstWeekOfYear, source);
    const QDateTime dt = CDate(date);
    const QDate d = dt.date();
    switch (iv) {
    case Interval::Year: return d.year();
    case Interval::Quarter: return (d.month() - 1) / 3 + 1;
    case Interval::Month: return d.month();
    case Interval::DayOfYear: return d.dayOfYear();
    case Interval::Day: return d.day();
    case Interval::Weekday: return WeekdayOf(d, firstDay);
    case Interval::Week: return weekOfYear(d, firstDay, firstWeek);
    case Interval::Hour: return secondsOfDay(dt) / 3600;
    case Interval::Minute: return secondsOfDay(dt) / 60 % 60;
    case Interval::Second: return secondsOfDay(dt) % 60;
    }
    return 0;
}

int Year(const QVariant& date) { return CDate(date).date().year(); }
int Month(const QVariant& date) { return CDate(date).date().month(); }
int Day(const QVariant& date) { return CDate(date).date().day(); }
int Hour(const QVariant& date) { return secondsOfDay(CDate(date)) / 3600; }
int Minute(const QVariant& date) { return secondsOfDay(CDate(date)) / 60 % 60; }
int Second(const QVariant& date) { return secondsOfDay(CDate(date)) % 60; }

int Weekday(const QVariant& date, int firstDayOfWeek)
{
    const int firstDay = normalizedFirstDay(firstDayOfWeek, "Weekday");
    return WeekdayOf(CDate(date).date(), firstDay);
}

int WeekdayOf(const QDate& date, int firstDayOfWeek)
{
    const int sundayBased = date.dayOfWeek() % 7 + 1;   // Qt: Monday 1 .. Sunday 7
    const int first = firstDayOfWeek == 0 ? Regional().firstDayOfWeek : firstDayOfWeek;
    return (sundayBased - first + 7) % 7 + 1;
}

QString MonthName(int month, bool abbreviate)
{
    if (month < 1 || month > 12)
        Raise(err::InvalidProcedureCall, QStringLiteral("MonthName"));
    const RegionalSettings& r = Regional();
    return (abbreviate ? r.monthAbbreviations : r.monthNames).value(month - 1);
}

QString WeekdayName(int weekday, bool abbreviate, int firstDayOfWeek)
{
    const int first = normalizedFirstDay(firstDayOfWeek, "WeekdayName");
    if (weekday < 1 || weekday > 7)
        Raise(err::InvalidProcedureCall, QStringLiteral("WeekdayName"));
    const int sundayIndex = (weekday - 1 + first - 1) % 7;   // 0 = Sunday
    const RegionalSettings& r = Regional();
    return (abbreviate ? r.dayAbbreviations : r.dayNames).value(sundayIndex);
}

void SetClock(ClockSource source)
{
    clock() = std::move(source);
}

ClockScope::ClockScope(const QDateTime& fixed) : previous_(clock())
{
    clock() = [fixed] { return fixed; };
}

ClockScope::ClockScope(ClockSource source) : previous_(clock())
{
    clock() = std::move(source);
}

ClockScope::~ClockScope()
{
    clock() = std::move(previous_);
}

QDateTime Now()
{
    const QDateTime now = currentMoment();
    const QTime t = now.time();
    return MakeDateTime(now.date(), QTime(t.hour(), t.minute(), t.second()));
}

QDateTime Date()
{
    return ToVbDate(currentMoment().date());
}

QDateTime Time()
{
    const QTime t = currentMoment().time();
    return ToVbTime(QTime(t.hour(), t.minute(), t.second()));
}

double Timer()
{
    return currentMoment().time().msecsSinceStartOfDay() / 1000.0;
}

// --- reading date texts -------------------------------------------------------------------

namespace {

struct Token {
    enum Kind { Number, Word, Colon } kind;
    int value = 0;
    int digits = 0;
    QString text;
};

bool tokenize(const QString& s, std::vector<Token>* out)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            Token t{Token::Number, 0, 0, {}};
            while (i < n && s[i] >= u'0' && s[i] <= u'9') {
                if (t.digits < 6)
                    t.value = t.value * 10 + (s[i].unicode() - u'0');
                ++t.digits;
                ++i;
            }
            if (t.digits > 6)
                return false;
            out->push_back(t);
        } else if (c.isLetter()) {
            Token t{Token::Word, 0, 0, {}};
            while (i < n && (s[i].isLetter() || (s[i] == u'.' && s[i - 1].isLetter()))) {
                t.text += s[i];
                ++i;
            }
            out->push_back(t);
        } else if (c == u':') {
            out->push_back(Token{Token::Colon, 0, 0, {}});
            ++i;
        } else if (c == u'/' || c == u'-' || c == u'.' || c == u',' || c == u' ' || c == u'\t') {
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

QString fold(const QString& s)
{
    QString out = s.toLower();
    out.remove(u'.');
    // Month and day names are matched without accents: "miercoles" reads as "miércoles".
    out = out.normalized(QString::NormalizationForm_D);
    out.removeIf([](QChar ch) { return ch.category() == QChar::Mark_NonSpacing; });
    return out;
}

int monthFromWord(const QString& word)
{
    const QString w = fold(word);
    const RegionalSettings& r = Regional();
    static const QStringList english = {"january", "february", "march", "april", "may", "june",
                                        "july", "august", "september", "october", "november",
                                        "december"};
    for (int i = 0; i < 12; ++i) {
        if (w == fold(r.monthNames.value(i)) || w == fold(r.monthAbbreviations.value(i))
            || w == english[i] || w == english[i].left(3))
            return i + 1;
    }
    if (w == u"setiembre" || w == u"set" || w == u"sept")
        return 9;
    return 0;
}

bool isDayName(const QString& word)
{
    const QString w = fold(word);
    const RegionalSettings& r = Regional();
    static const QStringList english = {"sunday", "monday", "tuesday", "wednesday", "thursday",
                                        "friday", "saturday"};
    for (int i = 0; i < 7; ++i) {
        if (w == fold(r.dayNames.value(i)) || w == fold(r.dayAbbreviations.value(i))
            || w == english[i] || w == english[i].left(3))
            return true;
    }
    return false;
}

// 1 a.m., 2 p.m., 0 neither.
int amPm(const QString& word)
{
    const QString w = fold(word);
    const RegionalSettings& r = Regional();
    if (w == u"am" || w == u"a" || w == fold(r.amDesignator))
        return 1;
    if (w == u"pm" || w == u"p" || w == fold(r.pmDesignator))
        return 2;
    return 0;
}

int expandYear(const Token& t)
{
    if (t.digits <= 2) {
        const int max = Regional().twoDigitYearMax;
        int y = t.value + max / 100 * 100;
        if (y > max)
            y -= 100;
        return y;
    }
    return t.value;
}

bool validDate(int y, int m, int d, QDate* out)
{
    if (y < 100 || y > 9999 || !QDate::isValid(y, m, d))
        return false;
    *out = QDate(y, m, d);
    return true;
}

// The order of day, month and year in the regional short date: "dmy", "mdy" or "ymd".
QString regionalOrder()
{
    const QString f = Regional().shortDateFormat.toLower();
    const qsizetype d = f.indexOf(u'd'), m = f.indexOf(u'm'), y = f.indexOf(u'y');
    if (y >= 0 && y < m && y < d)
        return QStringLiteral("ymd");
    if (m >= 0 && d >= 0 && m < d)
        return QStringLiteral("mdy");
    return QStringLiteral("dmy");
}

} // namespace

std::optional<QDateTime> ParseDateText(const QString& input)
{
    const QString s = input.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    std::vector<Token> tokens;
    if (!tokenize(s, &tokens))
        return std::nullopt;

    // The time: h:m[:s] with an optional a.m./p.m. word, or an hour with that word.
    bool hasTime = false;
    int hh = 0, mm = 0, ss = 0, ampm = 0;
    std::vector<Token> rest;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        const bool colonNext = i + 2 < tokens.size() && tokens[i + 1].kind == Token::Colon
            && tokens[i + 2].kind == Token::Number;
        const bool wordNext = i + 1 < tokens.size() && tokens[i + 1].kind == Token::Word
            && amPm(tokens[i + 1].text) != 0;
        if (t.kind == Token::Number && !hasTime && (colonNext || wordNext)) {
            hasTime = true;
            hh = t.value;
            size_t j = i + 1;
            if (colonNext) {
                mm = tokens[i + 2].value;
                j = i + 3;
                if (j + 1 < tokens.size() && tokens[j].kind == Token::Colon
                    && tokens[j + 1].kind == Token::Number) {
                    ss = tokens[j + 1].value;
                    j += 2;
                }
            }
            if (j < tokens.size() && tokens[j].kind == Token::Word && amPm(tokens[j].text) != 0) {
                ampm = amPm(tokens[j].text);
                ++j;
            }
            i = j - 1;
            continue;
        }
        if (t.kind == Token::Colon)
            return std::nullopt;
        rest.push_back(t);
    }
    if (hasTime) {
        if (ampm != 0) {
            if (hh < 1 || hh > 12)
                return std::nullopt;
            hh = (hh % 12) + (ampm == 2 ? 12 : 0);
        }
        if (hh > 23 || mm > 59 || ss > 59)
            return std::nullopt;
    }

    // The date: numbers and at most one month name; day names and "de"/"del" are skipped.
    std::vector<Token> numbers;
    int monthWord = 0;
    for (const Token& t : rest) {
        if (t.kind == Token::Number) {
            numbers.push_back(t);
            continue;
        }
        const QString w = fold(t.text);
        if (w == u"de" || w == u"del" || isDayName(t.text))
            continue;
        const int m = monthFromWord(t.text);
        if (m == 0 || monthWord != 0)
            return std::nullopt;
        monthWord = m;
    }

    QDate date = kDayZero;
    const int thisYear = currentMoment().date().year();
    const QString order = regionalOrder();
    if (monthWord != 0) {
        if (numbers.empty() || numbers.size() > 2)
            return std::nullopt;
        int d = 1, y = thisYear;
        if (numbers.size() == 1) {
            if (numbers[0].digits >= 3 || numbers[0].value > 31)
                y = expandYear(numbers[0]);
            else
                d = numbers[0].value;
        } else if (numbers[0].digits >= 3 || numbers[0].value > 31) {
            y = expandYear(numbers[0]);
            d = numbers[1].value;
        } else {
            d = numbers[0].value;
            y = expandYear(numbers[1]);
        }
        if (!validDate(y, monthWord, d, &date))
            return std::nullopt;
    } else if (numbers.size() == 3) {
        const Token& a = numbers[0];
        const Token& b = numbers[1];
        const Token& c = numbers[2];
        bool ok = false;
        if (a.digits >= 3 || a.value > 31) {
            ok = validDate(expandYear(a), b.value, c.value, &date);
        } else if (order == u"mdy") {
            ok = validDate(expandYear(c), a.value, b.value, &date)
                || validDate(expandYear(c), b.value, a.value, &date);
        } else {
            ok = validDate(expandYear(c), b.value, a.value, &date)
                || validDate(expandYear(c), a.value, b.value, &date);
        }
        if (!ok)
            return std::nullopt;
    } else if (numbers.size() == 2) {
        const Token& a = numbers[0];
        const Token& b = numbers[1];
        bool ok = false;
        if (a.digits >= 3 || a.value > 31)
            ok = validDate(expandYear(a), b.value, 1, &date);
        else if (b.digits >= 3 || b.value > 31)
            ok = validDate(expandYear(b), a.value, 1, &date);
        else if (order == u"mdy")
            ok = validDate(thisYear, a.value, b.value, &date)
                || validDate(thisYear, b.value, a.value, &date);
        else
            ok = validDate(thisYear, b.value, a.value, &date)
                || validDate(thisYear, a.value, b.value, &date);
        if (!ok)
            return std::nullopt;
    } else if (!numbers.empty() || !hasTime) {
        return std::nullopt;
    }
    return MakeDateTime(date, QTime(hh, mm, ss));
}

std::optional<QDate> ParseCompleteDate(const QString& text)
{
    const QString s = text.trimmed();
    QString separator = Regional().dateSeparator;
    if (separator.isEmpty())
        separator = QStringLiteral("/");
    QStringList parts = s.split(separator);
    if (parts.size() != 3 && separator != u"/")
        parts = s.split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    for (const QString& part : parts) {
        if (part.isEmpty())
            return std::nullopt;
        for (QChar c : part)
            if (c < u'0' || c > u'9')
                return std::nullopt;
    }
    const QString order = regionalOrder();
    const int yearAt = order == u"ymd" ? 0 : 2;
    const int monthAt = order == u"mdy" ? 0 : 1;
    const int dayAt = order == u"dmy" ? 0 : (order == u"mdy" ? 1 : 2);
    if (parts[yearAt].size() != 4 || parts[monthAt].size() > 2 || parts[dayAt].size() > 2)
        return std::nullopt;
    QDate date;
    if (!validDate(parts[yearAt].toInt(), parts[monthAt].toInt(), parts[dayAt].toInt(), &date))
        return std::nullopt;
    return date;
}

} // namespace vb
