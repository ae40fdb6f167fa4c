#include "platform/vb/Cp1252.h"

#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

namespace vb {

namespace {

constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void checkFolder(const QString& path, const QString& source)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        Raise(err::PathNotFound, source);
}

} // namespace

QChar Cp1252ToChar(quint8 byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(kHigh[byte - 0x80]);
    return QChar(char16_t(byte));
}

int CharToCp1252(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return 0x80 + i;
    return -1;
}

QString DecodeCp1252(const QByteArray& bytes)
{
    QString out;
    out.resize(bytes.size());
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = Cp1252ToChar(quint8(bytes[i]));
    return out;
}

QByteArray EncodeCp1252(const QString& text, bool* lossless)
{
    QByteArray out;
    out.reserve(text.size());
    bool ok = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = CharToCp1252(text[i]);
        if (b >= 0) {
            out.append(char(b));
            continue;
        }
        ok = false;
        out.append('?');
        // A surrogate pair is one character: one "?" for both halves.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    if (lossless)
        *lossless = ok;
    return out;
}

QString ReadTextFileCp1252(const QString& path)
{
    QFile f(path);
    if (!f.exists())
        Raise(err::FileNotFound, QStringLiteral("ReadTextFileCp1252"));
    if (!f.open(QIODevice::ReadOnly))
        Raise(err::PathFileAccess, QStringLiteral("ReadTextFileCp1252"));
    return DecodeCp1252(f.readAll());
}

void WriteTextFileCp1252(const QString& path, const QString& text)
{
    const QString source = QStringLiteral("WriteTextFileCp1252");
    checkFolder(path, source);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        Raise(err::PathFileAccess, source);
    const QByteArray bytes = EncodeCp1252(text);
    if (f.write(bytes) != bytes.size() || !f.commit())
        Raise(err::PathFileAccess, source);
}

void AppendTextFileCp1252(const QString& path, const QString& text)
{
    const QString source = QStringLiteral("AppendTextFileCp1252");
    checkFolder(path, source);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        Raise(err::PathFileAccess, source);
    const QByteArray bytes = EncodeCp1252(text);
    if (f.write(bytes) != bytes.size() || !f.flush())
        Raise(err::PathFileAccess, source);
}

} // namespace vb
