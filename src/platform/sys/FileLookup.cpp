#include "platform/sys/FileLookup.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace sys {

namespace {

QString join(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

} // namespace

QString toInternalSeparators(const QString& path)
{
    QString p = path;
    p.replace('\\', '/');
    return p;
}

QString findInFolder(const QString& folder, const QString& name)
{
    if (name.isEmpty() || name.contains('/') || name.contains('\\'))
        return {};
    const QString dir = folder.isEmpty() ? QStringLiteral(".") : folder;
    const QString exact = join(folder, name);
    QFileInfo exactInfo(exact);
    if (exactInfo.exists() || exactInfo.isSymLink())
        return exact;
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    const QStringList entries = QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return join(folder, entry);
    return {};
}

QString resolvePath(const QString& path, const QString& base)
{
    const QString p = toInternalSeparators(path);
    const bool absolute = p.startsWith('/');
    QString current;
    if (absolute)
        current = QStringLiteral("/");
    else if (!base.isEmpty())
        current = toInternalSeparators(base);
    bool missing = false;
    const QStringList names = p.split('/', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (name == QLatin1String(".")) {
            if (current.isEmpty())
                current = name;
            continue;
        }
        if (!missing && name != QLatin1String("..")) {
            const QString found = findInFolder(current, name);
            if (!found.isEmpty()) {
                current = found;
                continue;
            }
            missing = true;
        }
        current = join(current, name);
    }
    return current;
}

bool existsIgnoringCase(const QString& path, const QString& base)
{
    const QString resolved = resolvePath(path, base);
    return !resolved.isEmpty() && QFileInfo::exists(resolved);
}

} // namespace sys
