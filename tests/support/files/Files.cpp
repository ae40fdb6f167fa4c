#include "support/files/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString ReadText(const QString& path)
{
    return QString::fromUtf8(ReadBytes(path));
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QString ProgramFolder()
{
    return qEnvironmentVariable("REPORTES_HOME");
}

QString FreshFile(const QString& name)
{
    const QString path = QDir(ProgramFolder()).filePath(name);
    QFile::remove(path);
    return path;
}

void CopyFiles(const QString& from, const QString& to, bool replace, const QStringList& nameFilters)
{
    const QDir origin(from);
    QDir().mkpath(to);
    for (const QString& name : origin.entryList(nameFilters, QDir::Files)) {
        const QString target = QDir(to).filePath(name);
        if (QFileInfo::exists(target)) {
            if (!replace)
                continue;
            QFile::remove(target);
        }
        QFile::copy(origin.filePath(name), target);
    }
}

QString ScreenshotsFolder()
{
    const QString folder = QStringLiteral(REPORTES_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    return folder;
}

} // namespace testsupport
