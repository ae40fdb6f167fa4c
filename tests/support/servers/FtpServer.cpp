#include "support/servers/FtpServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testservers {

bool FtpServer::start()
{
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return false;
    }
    QDir(dir_.path()).mkpath(QStringLiteral("root"));
    QStringList args{QStringLiteral("--root"), root(), QStringLiteral("--user"), QString::fromLatin1(kUser),
                     QStringLiteral("--password"), QString::fromLatin1(kPassword)};
    if (!options_.certFile.isEmpty())
        args << QStringLiteral("--cert") << options_.certFile << QStringLiteral("--key") << options_.keyFile;
    if (options_.noMlsd)
        args << QStringLiteral("--no-mlsd");
    return server_.start(QStringLiteral("ftp_server.py"), args);
}

bool FtpServer::put(const QString& relative, const QByteArray& content) const
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

QByteArray FtpServer::read(const QString& relative) const
{
    QFile f(path(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace testservers
