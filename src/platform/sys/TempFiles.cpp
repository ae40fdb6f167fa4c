#include "platform/sys/TempFiles.h"

#include "platform/sys/Folders.h"
#include "platform/sys/Services.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMutex>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace sys {

QString timeOfDayName()
{
    return services().now().time().toString(QStringLiteral("HHmmss"));
}

namespace {

// Creates the file when the name is free: 1 made, 0 taken, -1 the folder refuses it.
int createExclusive(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return 1;
    }
    return errno == EEXIST ? 0 : -1;
}

// The highest n of the names "<stem>_<n><ext>" in the folder, 0 when there is none.
int highestSuffix(const QString& dir, const QString& stem, const QString& ext)
{
    const QString head = stem + QLatin1Char('_');
    int highest = 0;
    QDirIterator it(dir, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString file = it.fileName();
        if (file.size() <= head.size() + ext.size() || !file.startsWith(head) || !file.endsWith(ext))
            continue;
        bool ok = false;
        const int n = QStringView(file).mid(head.size(), file.size() - head.size() - ext.size()).toInt(&ok);
        if (ok && n > highest)
            highest = n;
    }
    return highest;
}

} // namespace

QString createUniqueFile(const QString& folder, const QString& name, const QString& extension)
{
    QString stem = name.isEmpty() ? timeOfDayName() : name;
    stem.replace('/', '_');
    stem.replace('\\', '_');
    QString ext = extension;
    if (!ext.isEmpty() && !ext.startsWith('.'))
        ext.prepend('.');
    QString dir = folder;
    if (!dir.isEmpty() && !dir.endsWith('/'))
        dir += '/';

    const QString plain = dir + stem + ext;
    int made = createExclusive(plain);
    if (made == 1)
        return plain;
    if (made == 0) {
        // The name is taken: the next suffix comes from what this process last gave for the
        // name, or else from one reading of the folder, never from trying every name in turn
        // (a folder with thousands of leftovers would cost thousands of attempts per file).
        static QMutex mutex;
        static QHash<QString, int> next;
        QMutexLocker lock(&mutex);
        const QString key = plain;
        int n = next.value(key, 0);
        bool read = false;
        if (n <= 0) {
            n = highestSuffix(dir.isEmpty() ? QStringLiteral(".") : dir, stem, ext) + 1;
            read = true;
        }
        for (int attempt = 0; attempt < 1000; ++attempt, ++n) {
            const QString path = dir + stem + QStringLiteral("_%1").arg(n) + ext;
            made = createExclusive(path);
            if (made == 1) {
                next.insert(key, n + 1);
                return path;
            }
            if (made < 0)
                break;
            // Another process took it meanwhile: read the folder again once, then go on.
            if (attempt == 8 && !read) {
                n = highestSuffix(dir.isEmpty() ? QStringLiteral(".") : dir, stem, ext);
                read = true;
            }
        }
    }
    throw vb::VbError(75, QStringLiteral("Error de acceso a la ruta o el archivo: %1%2%3")
                              .arg(dir, stem, ext),
                      QStringLiteral("sys"));
}

QString uniqueTempFile(const QString& name, const QString& extension)
{
    return createUniqueFile(privateTempFolder(), name, extension);
}

} // namespace sys
