#include "support/servers/PythonServer.h"

#include <QElapsedTimer>

namespace testservers {

PythonServer::~PythonServer()
{
    stop();
}

bool PythonServer::start(const QString& script, const QStringList& arguments)
{
    stop();
    port_ = 0;
    error_.clear();
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start(QStringLiteral("/usr/bin/python3"),
                   QStringList{QStringLiteral(REPORTES_SOURCE_DIR "/tests/support/servers/") + script} + arguments);
    if (!process_.waitForStarted(10000))
        return failed(QStringLiteral("python did not start"));
    QElapsedTimer wait;
    wait.start();
    QByteArray out;
    while (wait.elapsed() < 20000) {
        process_.waitForReadyRead(200);
        out += process_.readAllStandardOutput();
        const qsizetype at = out.indexOf("PORT ");
        if (at >= 0 && out.indexOf('\n', at) > at) {
            port_ = out.mid(at + 5, out.indexOf('\n', at) - at - 5).trimmed().toInt();
            return port_ > 0 || failed(QStringLiteral("no port"));
        }
        if (process_.state() == QProcess::NotRunning)
            break;
    }
    return failed(QStringLiteral("the server did not start: ") + errors());
}

void PythonServer::stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

QString PythonServer::errors()
{
    return QString::fromLocal8Bit(process_.readAllStandardError());
}

bool PythonServer::failed(const QString& why)
{
    error_ = why;
    stop();
    return false;
}

} // namespace testservers
