#include "platform/ado/ConnectionString.h"

namespace ado {

namespace {

bool isPasswordKey(const QString& key)
{
    const QString k = key.simplified();
    return k.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0
        || k.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0
        || k.endsWith(QLatin1String("Database Password"), Qt::CaseInsensitive);
}

struct Item {
    QString key;
    QString value;
    qsizetype valueStart = 0;   // where the value's text starts and ends in the string
    qsizetype valueEnd = 0;
};

QList<Item> split(const QString& text)
{
    QList<Item> items;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // key
        const qsizetype keyStart = i;
        while (i < n && text[i] != QLatin1Char('=') && text[i] != QLatin1Char(';'))
            ++i;
        Item item;
        item.key = text.mid(keyStart, i - keyStart).trimmed();
        if (i >= n || text[i] == QLatin1Char(';')) {
            ++i;
            continue;   // an item without "=" means nothing
        }
        ++i;   // '='
        while (i < n && text[i] == QLatin1Char(' '))
            ++i;
        item.valueStart = i;
        if (i < n && (text[i] == QLatin1Char('{') || text[i] == QLatin1Char('"') || text[i] == QLatin1Char('\''))) {
            const QChar close = text[i] == QLatin1Char('{') ? QLatin1Char('}') : text[i];
            ++i;
            QString value;
            while (i < n) {
                if (text[i] == close) {
                    if (i + 1 < n && text[i + 1] == close) {   // doubled: the character itself
                        value += close;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text[i++];
            }
            item.value = value;
            item.valueEnd = i;
            while (i < n && text[i] != QLatin1Char(';'))
                ++i;
        } else {
            while (i < n && text[i] != QLatin1Char(';'))
                ++i;
            item.value = text.mid(item.valueStart, i - item.valueStart).trimmed();
            item.valueEnd = i;
        }
        ++i;   // ';'
        if (!item.key.isEmpty())
            items.append(item);
    }
    return items;
}

} // namespace

ConnectionString::ConnectionString(const QString& text)
{
    for (const Item& item : split(text))
        items_.append({item.key, item.value});
}

QString ConnectionString::value(std::initializer_list<const char*> keys) const
{
    for (const char* key : keys)
        for (const auto& [k, v] : items_)
            if (k.simplified().compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
                return v;
    return {};
}

bool ConnectionString::has(std::initializer_list<const char*> keys) const
{
    for (const char* key : keys)
        for (const auto& item : items_)
            if (item.first.simplified().compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

QString maskConnectionString(const QString& text)
{
    QString out = text;
    const QList<Item> items = split(text);
    // From the end, so that earlier positions stay valid.
    for (auto it = items.crbegin(); it != items.crend(); ++it)
        if (isPasswordKey(it->key))
            out.replace(it->valueStart, it->valueEnd - it->valueStart, QStringLiteral("***"));
    return out;
}

QString connectionStringValue(const QString& value)
{
    static const QString special = QStringLiteral(";=\"'{}");
    bool quote = value.trimmed() != value;
    for (QChar c : value)
        if (special.contains(c))
            quote = true;
    if (!quote)
        return value;
    QString v = value;
    v.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

QString odbcValue(const QString& value)
{
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('{')) && !value.contains(QLatin1Char('}'))
        && value.trimmed() == value)
        return value;
    QString v = value;
    v.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + v + QLatin1Char('}');
}

} // namespace ado
