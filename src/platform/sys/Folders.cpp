#include "platform/sys/Folders.h"

#include "platform/sys/FileLookup.h"
#include "platform/sys/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <mutex>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

namespace {

QString cleanFolder(const QString& folder)
{
    QString f = QDir::cleanPath(toInternalSeparators(folder));
    while (f.size() > 1 && f.endsWith('/'))
        f.chop(1);
    return f;
}

// A folder that only its owner, the current user, can enter, and that is no link.
bool isOwnPrivateFolder(const QByteArray& path, bool fixMode)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 077) != 0) {
        if (!fixMode || ::chmod(path.constData(), 0700) != 0)
            return false;
    }
    return true;
}

// The folder under the parent (which must exist), created with mode 0700 when missing.
bool makePrivateFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) == 0) {
        // The umask may have taken the owner's bits; set them as meant.
        ::chmod(path.constData(), 0700);
        return true;
    }
    return errno == EEXIST && isOwnPrivateFolder(path, true);
}

QString xdgFolder(const char* variable, const char* fallbackUnderHome)
{
    QString base = qEnvironmentVariable(variable);
    // A relative value is invalid for these variables and is ignored.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QLatin1Char('/') + QLatin1String(fallbackUnderHome);
    const QString folder = cleanFolder(base) + QStringLiteral("/reportes");
    if (!QFileInfo(folder).isDir()) {
        QDir().mkpath(cleanFolder(base));
        const QByteArray path = QFile::encodeName(folder);
        if (::mkdir(path.constData(), 0700) == 0)
            ::chmod(path.constData(), 0700);
    }
    return folder;
}

} // namespace

QString programFolder()
{
    const QString home = qEnvironmentVariable("REPORTES_HOME");
    if (!home.trimmed().isEmpty())
        return cleanFolder(QDir(home.trimmed()).absolutePath());
    if (QCoreApplication::instance())
        return cleanFolder(QCoreApplication::applicationDirPath());
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return cleanFolder(QFileInfo(exe.symLinkTarget()).absolutePath());
}

QString privateTempFolder()
{
    static std::mutex lock;
    // Per base folder: a test or the user may point TMPDIR elsewhere during the run.
    static QHash<QString, QString> chosen;

    QString base = qEnvironmentVariable("TMPDIR");
    if (base.isEmpty() || !QDir::isAbsolutePath(base) || !QFileInfo(base).isDir())
        base = QStringLiteral("/tmp");
    base = cleanFolder(base);

    std::lock_guard<std::mutex> guard(lock);
    const auto it = chosen.constFind(base);
    if (it != chosen.constEnd() && isOwnPrivateFolder(QFile::encodeName(*it), true))
        return *it;

    const QString usual = base + QStringLiteral("/reportes-%1").arg(::geteuid());
    if (makePrivateFolder(usual)) {
        chosen.insert(base, usual);
        return usual;
    }
    // Someone else holds the usual name: take a fresh folder of our own.
    QByteArray templ = QFile::encodeName(usual + QStringLiteral("-XXXXXX"));
    if (::mkdtemp(templ.data())) {
        const QString fresh = QFile::decodeName(templ);
        chosen.insert(base, fresh);
        return fresh;
    }
    // Nothing can be created there (read-only temporary folder): use the private data folder.
    const QString fallback = userDataFolder() + QStringLiteral("/tmp");
    makePrivateFolder(fallback);
    chosen.insert(base, fallback);
    return fallback;
}

QString userDataFolder()
{
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

QString userConfigFolder()
{
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

bool isWritableFolder(const QString& folder)
{
    return services().canCreateFilesIn(folder);
}

QString programOutputFolder()
{
    const QString program = programFolder();
    return isWritableFolder(program) ? program : userDataFolder();
}

QString programPath(const QString& relative)
{
    return resolvePath(relative, programFolder());
}

QString outputPath(const QString& relative)
{
    return resolvePath(relative, programOutputFolder());
}

QString readPath(const QString& relative)
{
    const QString program = programFolder();
    const QString output = programOutputFolder();
    if (output != program) {
        const QString copy = resolvePath(relative, output);
        if (QFileInfo::exists(copy))
            return copy;
    }
    return resolvePath(relative, program);
}

} // namespace sys
