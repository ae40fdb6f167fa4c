#include "platform/net/FtpPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace net {

QString FtpResolvePath(const QString& currentDirectory, const QString& name)
{
    QString full = name.startsWith(QLatin1Char('/'))
                       ? name
                       : (currentDirectory.isEmpty() ? QStringLiteral("/") : currentDirectory) + QLatin1Char('/') + name;
    QStringList parts;
    for (const QString& part : full.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts << part;
    }
    return QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

QString FtpParentPath(const QString& absolutePath)
{
    const qsizetype slash = absolutePath.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return QStringLiteral("/");
    return absolutePath.left(slash);
}

QString FtpLastName(const QString& absolutePath)
{
    const qsizetype slash = absolutePath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? absolutePath : absolutePath.mid(slash + 1);
}

bool FtpIsCommandSafe(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            return false;
    return true;
}

QByteArray FtpUrlPath(const QString& absolutePath, bool directory)
{
    QByteArray path("%2F");
    QStringList parts = absolutePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            path += '/';
        path += QUrl::toPercentEncoding(parts[i]);
    }
    if (directory && !parts.isEmpty())
        path += '/';
    return path;
}

bool FtpIsPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return false;
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

QString FtpConfinedLocalPath(const QString& folder, const QString& remoteName)
{
    if (folder.isEmpty() || !FtpIsPlainFileName(remoteName))
        return {};
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + remoteName);
    // The name is plain, so this holds; the check keeps it so whatever the name's rules become.
    if (QFileInfo(path).absolutePath() != base)
        return {};
    return path;
}

bool FtpHasWildcard(const QString& pattern)
{
    return pattern.contains(QLatin1Char('*')) || pattern.contains(QLatin1Char('?'));
}

bool FtpWildcardMatch(const QString& pattern, const QString& name)
{
    if (pattern.isEmpty() || pattern == QLatin1String("*") || pattern == QLatin1String("*.*"))
        return true;
    if (!FtpHasWildcard(pattern))
        return pattern == name;
    QString rx;
    rx.reserve(pattern.size() * 2 + 4);
    for (QChar c : pattern) {
        if (c == QLatin1Char('*'))
            rx += QLatin1String(".*");
        else if (c == QLatin1Char('?'))
            rx += QLatin1Char('.');
        else
            rx += QRegularExpression::escape(QString(c));
    }
    const QRegularExpression re(QRegularExpression::anchoredPattern(rx),
                                QRegularExpression::DotMatchesEverythingOption);
    return re.match(name).hasMatch();
}

} // namespace net
