#pragma once

// A real FTP server for tests (ftp_server.py, Debian's pyftpdlib) serving a fresh temporary folder
// to one user; with certificates it speaks FTPS (AUTH TLS, protected data connections required).

#include "support/servers/PythonServer.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testservers {

class FtpServer {
public:
    static constexpr const char* kUser = "operador";
    static constexpr const char* kPassword = "s3creto-de-prueba";

    struct Options {
        QString certFile;     // PEM certificate of the server; empty: plain FTP
        QString keyFile;
        bool noMlsd = false;  // a server that knows only LIST
    };

    FtpServer() = default;
    explicit FtpServer(Options options) : options_(std::move(options)) {}

    // Starts the server and waits until it listens; false (with error()) when it did not.
    bool start();
    void stop() { server_.stop(); }

    int port() const { return server_.port(); }
    QString error() const { return error_.isEmpty() ? server_.error() : error_; }
    QString root() const { return dir_.path() + QStringLiteral("/root"); }
    // A path inside the served folder.
    QString path(const QString& relative) const { return root() + QLatin1Char('/') + relative; }
    // A folder of the test beside the served one (not visible to the server).
    QString outside() const { return dir_.path(); }

    // Writes a file into the served folder, or reads one back.
    bool put(const QString& relative, const QByteArray& content) const;
    QByteArray read(const QString& relative) const;

private:
    Options options_;
    QTemporaryDir dir_;
    PythonServer server_;
    QString error_;
};

} // namespace testservers
