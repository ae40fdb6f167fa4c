#include "platform/vb/IniFile.h"

#include "platform/vb/Cp1252.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include <vector>

namespace vb {

namespace {

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v';
}

QString strip(QStringView s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && isSpace(s[a]))
        ++a;
    while (b > a && isSpace(s[b - 1]))
        --b;
    return s.mid(a, b - a).toString();
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct Line {
    enum Kind { Blank, Comment, Section, Key } kind = Blank;
    QString text;     // the line as stored
    QString name;     // section or key name
    std::optional<QString> value;   // a key line without "=" has none
};

struct Document {
    std::vector<Line> lines;
    bool utf8 = false;
};

Line classify(const QString& text)
{
    Line l;
    l.text = text;
    const QString t = strip(text);
    if (t.isEmpty()) {
        l.kind = Line::Blank;
        return l;
    }
    if (t.startsWith(u';')) {
        l.kind = Line::Comment;
        return l;
    }
    if (t.startsWith(u'[')) {
        const qsizetype close = t.lastIndexOf(u']');
        if (close > 0) {
            l.kind = Line::Section;
            l.name = strip(QStringView(t).mid(1, close - 1));
            return l;
        }
    }
    l.kind = Line::Key;
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0) {
        l.name = t;
    } else {
        l.name = strip(QStringView(t).left(eq));
        l.value = strip(QStringView(t).mid(eq + 1));
    }
    return l;
}

std::optional<Document> load(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = f.readAll();
    Document doc;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        doc.utf8 = true;
        text = QString::fromUtf8(bytes.mid(3));
    } else {
        text = DecodeCp1252(bytes);
    }
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype i = start;
        while (i < n && text[i] != u'\r' && text[i] != u'\n')
            ++i;
        doc.lines.push_back(classify(text.mid(start, i - start)));
        if (i < n && text[i] == u'\r')
            ++i;
        if (i < n && text[i] == u'\n')
            ++i;
        start = i;
    }
    return doc;
}

void save(const QString& path, const Document& doc)
{
    const QString source = QStringLiteral("WritePrivateProfileString");
    if (!QFileInfo(path).absoluteDir().exists())
        Raise(err::PathNotFound, source);
    QString text;
    for (const Line& l : doc.lines)
        text += l.text + QStringLiteral("\r\n");
    const QByteArray bytes = doc.utf8 ? QByteArray("\xEF\xBB\xBF") + text.toUtf8() : EncodeCp1252(text);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        Raise(err::PathFileAccess, source);
}

// The lines [begin, end) of the first section of that name; begin is the header (or 0 for
// the keys before any header, which the empty name finds).
bool findSection(const Document& doc, const QString& section, size_t* begin, size_t* end)
{
    const QString name = strip(section);
    std::optional<size_t> start;
    if (name.isEmpty()) {
        start = 0;
    } else {
        for (size_t i = 0; i < doc.lines.size(); ++i) {
            if (doc.lines[i].kind == Line::Section && sameName(doc.lines[i].name, name)) {
                start = i;
                break;
            }
        }
    }
    if (!start)
        return false;
    size_t stop = *start + (name.isEmpty() ? 0 : 1);
    while (stop < doc.lines.size() && doc.lines[stop].kind != Line::Section)
        ++stop;
    *begin = *start;
    *end = stop;
    return true;
}

const Line* findKey(const Document& doc, const QString& section, const QString& key, size_t* at = nullptr)
{
    size_t b = 0, e = 0;
    if (!findSection(doc, section, &b, &e))
        return nullptr;
    const QString name = strip(key);
    for (size_t i = b; i < e; ++i) {
        const Line& l = doc.lines[i];
        if (l.kind == Line::Key && sameName(l.name, name)) {
            if (at)
                *at = i;
            return &l;
        }
    }
    return nullptr;
}

QString trimTrailingBlanks(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}

// The value as the API copies it: matching quotes removed, cut to the buffer.
QString copyValue(const QString& value, int bufferSize)
{
    if (bufferSize <= 0)
        return {};
    const qsizetype room = bufferSize - 1;
    QString v = value;
    QChar quote;
    if (v.size() >= 2 && (v[0] == u'"' || v[0] == u'\'') && v.back() == v[0]) {
        quote = v[0];
        v = v.mid(1);   // the closing quote goes only when the whole value fits
    }
    QString out = v.left(room);
    if (!quote.isNull() && room >= v.size())
        out.chop(1);
    return out;
}

void checkNames(const QString& section, const QString* key, const char* source)
{
    if (strip(section).isEmpty() || (key && strip(*key).isEmpty()))
        Raise(err::InvalidProcedureCall, QString::fromLatin1(source));
}

} // namespace

QString GetPrivateProfileString(const QString& section, const QString& key,
                                const QString& defaultValue, int bufferSize, const QString& file,
                                int* count)
{
    QString result;
    const std::optional<Document> doc = load(file);
    const Line* line = doc ? findKey(*doc, section, key) : nullptr;
    if (line)
        result = copyValue(line->value.value_or(QString()), bufferSize);
    else
        result = bufferSize > 0 ? trimTrailingBlanks(defaultValue).left(bufferSize - 1) : QString();
    if (count)
        *count = int(result.size());
    return result;
}

int GetPrivateProfileInt(const QString& section, const QString& key, int defaultValue,
                         const QString& file)
{
    int count = 0;
    const QString v = GetPrivateProfileString(section, key, QString(), 64, file, &count);
    if (count == 0)
        return defaultValue;
    qsizetype i = 0;
    while (i < v.size() && isSpace(v[i]))
        ++i;
    bool negative = false;
    if (i < v.size() && (v[i] == u'+' || v[i] == u'-')) {
        negative = v[i] == u'-';
        ++i;
    }
    qint64 n = 0;
    bool any = false;
    while (i < v.size() && v[i] >= u'0' && v[i] <= u'9') {
        n = n * 10 + (v[i].unicode() - u'0');
        if (n > 0xFFFFFFFFLL)
            n = 0xFFFFFFFFLL;
        any = true;
        ++i;
    }
    if (!any)
        return 0;
    return int(quint32(negative ? -n : n));
}

QStringList GetPrivateProfileSectionNames(const QString& file)
{
    QStringList out;
    const std::optional<Document> doc = load(file);
    if (!doc)
        return out;
    for (const Line& l : doc->lines) {
        if (l.kind != Line::Section)
            continue;
        bool seen = false;
        for (const QString& s : out)
            seen = seen || sameName(s, l.name);
        if (!seen)
            out << l.name;
    }
    return out;
}

QStringList GetPrivateProfileKeyNames(const QString& section, const QString& file)
{
    QStringList out;
    const std::optional<Document> doc = load(file);
    size_t b = 0, e = 0;
    if (!doc || !findSection(*doc, section, &b, &e))
        return out;
    for (size_t i = b; i < e; ++i) {
        const Line& l = doc->lines[i];
        if (l.kind != Line::Key)
            continue;
        bool seen = false;
        for (const QString& k : out)
            seen = seen || sameName(k, l.name);
        if (!seen)
            out << l.name;
    }
    return out;
}

void WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file)
{
    checkNames(section, &key, "WritePrivateProfileString");
    Document doc = load(file).value_or(Document());
    const QString sectionName = strip(section);
    const QString keyName = strip(key);
    size_t at = 0;
    if (const Line* existing = findKey(doc, sectionName, keyName, &at)) {
        Line l = *existing;
        l.text = l.name + u'=' + value;
        l.value = strip(value);
        doc.lines[at] = l;
        save(file, doc);
        return;
    }
    Line entry = classify(keyName + u'=' + value);
    entry.text = keyName + u'=' + value;
    size_t b = 0, e = 0;
    if (findSection(doc, sectionName, &b, &e)) {
        // After the section's last line that is not blank, so that a blank line before the
        // next section stays where it is.
        size_t insertAt = b + 1;
        for (size_t i = b + 1; i < e; ++i)
            if (doc.lines[i].kind != Line::Blank)
                insertAt = i + 1;
        doc.lines.insert(doc.lines.begin() + qsizetype(insertAt), entry);
    } else {
        doc.lines.push_back(classify(u'[' + sectionName + u']'));
        doc.lines.push_back(entry);
    }
    save(file, doc);
}

void DeletePrivateProfileKey(const QString& section, const QString& key, const QString& file)
{
    checkNames(section, &key, "WritePrivateProfileString");
    std::optional<Document> doc = load(file);
    size_t at = 0;
    if (!doc || !findKey(*doc, section, key, &at))
        return;
    doc->lines.erase(doc->lines.begin() + qsizetype(at));
    save(file, *doc);
}

void DeletePrivateProfileSection(const QString& section, const QString& file)
{
    checkNames(section, nullptr, "WritePrivateProfileString");
    std::optional<Document> doc = load(file);
    size_t b = 0, e = 0;
    if (!doc || !findSection(*doc, section, &b, &e))
        return;
    doc->lines.erase(doc->lines.begin() + qsizetype(b), doc->lines.begin() + qsizetype(e));
    save(file, *doc);
}

QString IniFile::Read(const QString& section, const QString& key, const QString& defaultValue,
                      int bufferSize) const
{
    return GetPrivateProfileString(section, key, defaultValue, bufferSize, path_);
}

QString IniFile::ReadOrDefault(const QString& section, const QString& key,
                               const QString& defaultValue, int bufferSize) const
{
    int count = 0;
    const QString v = GetPrivateProfileString(section, key, defaultValue, bufferSize, path_, &count);
    return count > 0 ? v : defaultValue;
}

int IniFile::ReadInt(const QString& section, const QString& key, int defaultValue) const
{
    return GetPrivateProfileInt(section, key, defaultValue, path_);
}

bool IniFile::Contains(const QString& section, const QString& key) const
{
    const std::optional<Document> doc = load(path_);
    return doc && findKey(*doc, section, key);
}

QStringList IniFile::Sections() const
{
    return GetPrivateProfileSectionNames(path_);
}

QStringList IniFile::Keys(const QString& section) const
{
    return GetPrivateProfileKeyNames(section, path_);
}

void IniFile::Write(const QString& section, const QString& key, const QString& value) const
{
    WritePrivateProfileString(section, key, value, path_);
}

void IniFile::DeleteKey(const QString& section, const QString& key) const
{
    DeletePrivateProfileKey(section, key, path_);
}

void IniFile::DeleteSection(const QString& section) const
{
    DeletePrivateProfileSection(section, path_);
}

} // namespace vb
