#include "platform/sys/TempFiles.h"

#include "platform/sys/Folders.h"
#include "platform/sys/Services.h"
#include "platform/vb/VbError.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace sys {

QString timeOfDayName()
{
    return services().now().time().toString(QStringLiteral("HHmmss"));
}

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

    for (int n = 0; n < 100000; ++n) {
        const QString path = dir + (n == 0 ? stem : stem + QStringLiteral("_%1").arg(n)) + ext;
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            break;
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
