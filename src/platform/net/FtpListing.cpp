#include "platform/net/FtpListing.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

namespace net {

namespace {

bool acceptableName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QChar(0) || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return false;
    return true;
}

QString chopLineEnd(QString line)
{
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

QDateTime utc(const QDate& date, const QTime& time)
{
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC);
}

// "20240131235959" or "20240131235959.123"
QDateTime mlsdTime(const QString& value)
{
    if (value.size() < 14)
        return {};
    const QDate date = QDate::fromString(value.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(value.mid(8, 6), QStringLiteral("HHmmss"));
    QDateTime result = utc(date, time);
    if (result.isValid() && value.size() > 15 && value[14] == QLatin1Char('.')) {
        QString fraction = value.mid(15, 3);
        while (fraction.size() < 3)
            fraction += QLatin1Char('0');
        bool ok = false;
        const int ms = fraction.toInt(&ok);
        if (ok)
            result = result.addMSecs(ms);
    }
    return result;
}

int monthOf(const QString& token)
{
    static const char* const names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
    if (token.size() != 3)
        return 0;
    const QString lower = token.toLower();
    for (int i = 0; i < 12; ++i)
        if (lower == QLatin1String(names[i]))
            return i + 1;
    return 0;
}

bool isNumber(const QString& token)
{
    if (token.isEmpty())
        return false;
    for (QChar c : token)
        if (!c.isDigit())
            return false;
    return true;
}

struct Token {
    QString text;
    qsizetype end = 0; // index just past the token
};

QList<Token> tokens(const QString& line)
{
    QList<Token> result;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i].isSpace())
            ++i;
        const qsizetype start = i;
        while (i < line.size() && !line[i].isSpace())
            ++i;
        if (i > start)
            result.append({line.mid(start, i - start), i});
    }
    return result;
}

std::optional<FtpEntry> parseUnix(const QString& line, const QDate& today)
{
    static const QRegularExpression perms(QStringLiteral("^([-dlbcpsD])([-rwxsStTlL]{9})"));
    const auto m = perms.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    const QList<Token> t = tokens(line);
    FtpEntry entry;
    const QChar type = m.captured(1).at(0);
    entry.kind = type == QLatin1Char('d') ? FtpEntry::Kind::Directory
                 : type == QLatin1Char('l') ? FtpEntry::Kind::Link
                                            : FtpEntry::Kind::File;
    entry.readOnly = m.captured(2).at(1) == QLatin1Char('-');

    for (int i = 2; i + 2 < t.size(); ++i) {
        qsizetype nameStart = -1;
        QDate date;
        QTime time(0, 0);
        if (const int month = monthOf(t[i].text); month && isNumber(t[i - 1].text) && isNumber(t[i + 1].text)) {
            const int day = t[i + 1].text.toInt();
            const QString& when = t[i + 2].text;
            if (day < 1 || day > 31)
                continue;
            if (isNumber(when) && when.size() == 4) {
                date = QDate(when.toInt(), month, day);
            } else if (when.contains(QLatin1Char(':'))) {
                time = QTime::fromString(when, QStringLiteral("H:mm"));
                if (!time.isValid())
                    continue;
                date = QDate(today.year(), month, day);
                if (date.isValid() && date > today.addDays(1))
                    date = QDate(today.year() - 1, month, day);
            } else {
                continue;
            }
            nameStart = t[i + 2].end + 1;
        } else if (isNumber(t[i - 1].text) && t[i].text.size() == 10 && t[i].text[4] == QLatin1Char('-')) {
            // ls --time-style=long-iso: "2024-01-31 23:59 name"
            date = QDate::fromString(t[i].text, QStringLiteral("yyyy-MM-dd"));
            time = QTime::fromString(t[i + 1].text, QStringLiteral("HH:mm"));
            if (!date.isValid() || !time.isValid())
                continue;
            nameStart = t[i + 1].end + 1;
        } else {
            continue;
        }
        entry.size = t[i - 1].text.toLongLong();
        entry.modified = utc(date, time);
        QString name = nameStart < line.size() ? line.mid(nameStart) : QString();
        if (entry.kind == FtpEntry::Kind::Link) {
            const qsizetype arrow = name.indexOf(QLatin1String(" -> "));
            if (arrow >= 0)
                name = name.left(arrow);
        }
        entry.name = name;
        return entry;
    }
    return std::nullopt;
}

std::optional<FtpEntry> parseDos(const QString& line)
{
    static const QRegularExpression dos(QStringLiteral(
        "^(\\d{1,2})-(\\d{1,2})-(\\d{2}|\\d{4})\\s+(\\d{1,2}):(\\d{2})\\s*([AaPp][Mm])?\\s+(<DIR>|\\d+)\\s+(.+)$"));
    const auto m = dos.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    int year = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        year += year < 70 ? 2000 : 1900;
    int hour = m.captured(4).toInt();
    const QString half = m.captured(6).toUpper();
    if (half == QLatin1String("PM") && hour < 12)
        hour += 12;
    else if (half == QLatin1String("AM") && hour == 12)
        hour = 0;
    FtpEntry entry;
    entry.modified = utc(QDate(year, m.captured(1).toInt(), m.captured(2).toInt()), QTime(hour, m.captured(5).toInt()));
    if (m.captured(7) == QLatin1String("<DIR>"))
        entry.kind = FtpEntry::Kind::Directory;
    else
        entry.size = m.captured(7).toLongLong();
    entry.name = m.captured(8);
    return entry;
}

QString decodeLine(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

} // namespace

std::optional<FtpEntry> FtpParseMlsdLine(const QString& raw)
{
    const QString line = chopLineEnd(raw);
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    if (space < 0)
        return std::nullopt;
    FtpEntry entry;
    entry.name = line.mid(space + 1);
    bool typed = false;
    QString perm;
    for (const QString& fact : line.left(space).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = fact.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = fact.left(eq).toLower();
        const QString value = fact.mid(eq + 1);
        if (key == QLatin1String("type")) {
            const QString type = value.toLower();
            if (type == QLatin1String("cdir") || type == QLatin1String("pdir"))
                return std::nullopt;
            typed = true;
            if (type == QLatin1String("dir"))
                entry.kind = FtpEntry::Kind::Directory;
            else if (type.startsWith(QLatin1String("os.unix=slink")) || type.startsWith(QLatin1String("os.unix=symlink")))
                entry.kind = FtpEntry::Kind::Link;
            else
                entry.kind = FtpEntry::Kind::File;
        } else if (key == QLatin1String("size") || key == QLatin1String("sizd")) {
            if (key == QLatin1String("size") || entry.size == 0)
                entry.size = value.toLongLong();
        } else if (key == QLatin1String("modify")) {
            entry.modified = mlsdTime(value);
        } else if (key == QLatin1String("create")) {
            entry.created = mlsdTime(value);
        } else if (key == QLatin1String("perm")) {
            perm = value.toLower();
        }
    }
    if (!typed)
        return std::nullopt;
    if (!perm.isEmpty())
        entry.readOnly = entry.isDirectory() ? !perm.contains(QLatin1Char('c')) : !perm.contains(QLatin1Char('w'));
    return entry;
}

std::optional<FtpEntry> FtpParseListLine(const QString& raw, const QDate& today)
{
    const QString line = chopLineEnd(raw);
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1String("total "), Qt::CaseInsensitive))
        return std::nullopt;
    if (auto dos = parseDos(line))
        return dos;
    return parseUnix(line, today);
}

QList<FtpEntry> FtpParseListing(const QByteArray& data, bool mlsd, const QDate& today, int* refused)
{
    QList<FtpEntry> entries;
    int dropped = 0;
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = data.indexOf('\n', start);
        if (end < 0)
            end = data.size();
        QByteArray bytes = data.mid(start, end - start);
        start = end + 1;
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        if (bytes.isEmpty())
            continue;
        const bool hasNul = bytes.contains('\0');
        const QString line = decodeLine(bytes);
        auto entry = mlsd ? FtpParseMlsdLine(line) : FtpParseListLine(line, today);
        if (!entry)
            continue;
        if (hasNul || !acceptableName(entry->name)) {
            ++dropped;
            continue;
        }
        entries.append(*entry);
    }
    if (refused)
        *refused = dropped;
    return entries;
}

} // namespace net
