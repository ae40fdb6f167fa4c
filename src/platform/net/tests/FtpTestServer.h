#pragma once

// A real FTP server for tests: Debian's pyftpdlib on 127.0.0.1, on a free port, serving a fresh
// temporary folder to one user. Started by the test and stopped when the object goes. With
// certificates it speaks FTPS (AUTH TLS, protected data connections required); the test CA
// that signed them is made by makeTestCertificates.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace ftptest {

// Debian's own interpreter: the one that has pyftpdlib and pyOpenSSL.
inline const char* kPython = "/usr/bin/python3";

struct ServerOptions {
    QString certFile;  // PEM certificate of the server; empty: plain FTP
    QString keyFile;
    bool noMlsd = false;  // a server that knows only LIST
};

struct Certificates {
    bool ok = false;
    QString caFile;
    QString certFile;
    QString keyFile;
    QString error;
};

inline bool runOpenssl(const QStringList& arguments, const QString& folder, QString* error)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral("openssl"), arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error = QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    return true;
}

// A test CA and a server certificate for the address 127.0.0.1 (no host name), signed by it.
inline Certificates makeTestCertificates(const QString& folder)
{
    Certificates c;
    QDir().mkpath(folder);
    QFile ext(folder + QStringLiteral("/server.ext"));
    if (!ext.open(QIODevice::WriteOnly))
        return c;
    ext.write("basicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1\n"
              "keyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n");
    ext.close();
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    if (!runOpenssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                        + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                      QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                                      QStringLiteral("-subj"), QStringLiteral("/CN=CA de prueba"),
                                      QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                      QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
                    folder, &c.error))
        return c;
    if (!runOpenssl(QStringList{QStringLiteral("req")} + ec
                        + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                                      QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
                    folder, &c.error))
        return c;
    if (!runOpenssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                     QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                     QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.pem"),
                     QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("server.ext")},
                    folder, &c.error))
        return c;
    c.caFile = folder + QStringLiteral("/ca.pem");
    c.certFile = folder + QStringLiteral("/server.pem");
    c.keyFile = folder + QStringLiteral("/server.key");
    c.ok = true;
    return c;
}

class FtpTestServer {
public:
    static constexpr const char* kUser = "operador";
    static constexpr const char* kPassword = "s3creto-de-prueba";

    explicit FtpTestServer(ServerOptions options = {}) : options_(std::move(options)) {}
    ~FtpTestServer() { stop(); }
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    // Starts the server and waits until it listens; false (with error()) when it did not.
    bool start()
    {
        if (!dir_.isValid())
            return failed(QStringLiteral("no temporary folder"));
        QDir(dir_.path()).mkpath(QStringLiteral("root"));
        QFile script(dir_.path() + QStringLiteral("/server.py"));
        if (!script.open(QIODevice::WriteOnly))
            return failed(QStringLiteral("cannot write the server script"));
        script.write(kScript);
        script.close();
        QStringList args{script.fileName(), QStringLiteral("--root"), root(), QStringLiteral("--user"),
                         QString::fromLatin1(kUser), QStringLiteral("--password"), QString::fromLatin1(kPassword)};
        if (!options_.certFile.isEmpty())
            args << QStringLiteral("--cert") << options_.certFile << QStringLiteral("--key") << options_.keyFile;
        if (options_.noMlsd)
            args << QStringLiteral("--no-mlsd");
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(QString::fromLatin1(kPython), args);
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
                return port_ > 0;
            }
            if (process_.state() == QProcess::NotRunning)
                break;
        }
        return failed(QStringLiteral("the server did not start: ") + QString::fromLocal8Bit(process_.readAllStandardError()));
    }

    void stop()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000)) {
                process_.kill();
                process_.waitForFinished(5000);
            }
        }
    }

    int port() const { return port_; }
    QString root() const { return dir_.path() + QStringLiteral("/root"); }
    // A path inside the served folder.
    QString path(const QString& relative) const { return root() + QLatin1Char('/') + relative; }
    // A folder of the test beside the served one (not visible to the server).
    QString outside() const { return dir_.path(); }
    QString error() const { return error_; }

    // Writes a file into the served folder.
    bool put(const QString& relative, const QByteArray& content) const
    {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile f(full);
        return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
    }
    QByteArray read(const QString& relative) const
    {
        QFile f(path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    bool failed(const QString& why)
    {
        error_ = why;
        stop();
        return false;
    }

    static constexpr const char* kScript = R"PY(
import argparse, logging, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

p = argparse.ArgumentParser()
p.add_argument('--root'); p.add_argument('--user'); p.add_argument('--password')
p.add_argument('--cert'); p.add_argument('--key')
p.add_argument('--no-mlsd', action='store_true')
a = p.parse_args()
logging.basicConfig(level=logging.ERROR)
logging.getLogger('pyftpdlib').setLevel(logging.ERROR)
auth = DummyAuthorizer()
auth.add_user(a.user, a.password, a.root, perm='elradfmwMT')
if a.cert:
    from pyftpdlib.handlers import TLS_FTPHandler, TLS_DTPHandler
    class Handler(TLS_FTPHandler):
        pass
    Handler.certfile = a.cert
    Handler.keyfile = a.key
    Handler.tls_control_required = True
    Handler.tls_data_required = True

    class DataHandler(TLS_DTPHandler):
        # Clients such as libcurl start TLS on a data connection as soon as it is open, before
        # the transfer command; pyftpdlib would take that early handshake for a disconnection.
        def readable(self):
            if not self.receive and not self._initialized:
                return self._ssl_accepting or self._ssl_want_read
            return super().readable()
    Handler.dtp_handler = DataHandler
else:
    class Handler(FTPHandler):
        pass
Handler.authorizer = auth
Handler.auth_failed_timeout = 0
if a.no_mlsd:
    Handler.proto_cmds = {k: v for k, v in FTPHandler.proto_cmds.items() if k not in ('MLSD', 'MLST')}
server = FTPServer(('127.0.0.1', 0), Handler)
print('PORT', server.socket.getsockname()[1], flush=True)
server.serve_forever()
)PY";

    ServerOptions options_;
    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
    QString error_;
};

} // namespace ftptest
