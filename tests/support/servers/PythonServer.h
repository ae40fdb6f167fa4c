#pragma once

// A server of the tests written in Python (a script of this folder), run by Debian's own
// interpreter, the one that has aiosmtpd, pyftpdlib and pyOpenSSL, whatever python3 the PATH
// names. It listens on 127.0.0.1 at a free port and says which by printing "PORT <n>".

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testservers {

class PythonServer {
public:
    PythonServer() = default;
    ~PythonServer();
    PythonServer(const PythonServer&) = delete;
    PythonServer& operator=(const PythonServer&) = delete;

    // Starts the script with its arguments and waits until it listens; false, with error(), when
    // it does not.
    bool start(const QString& script, const QStringList& arguments);
    // Ends the server (what it took is written by then).
    void stop();

    int port() const { return port_; }
    QString error() const { return error_; }
    // What the server wrote to its standard error so far.
    QString errors();

private:
    bool failed(const QString& why);

    QProcess process_;
    int port_ = 0;
    QString error_;
};

} // namespace testservers
