#include "support/servers/Certificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace testservers {

namespace {

QString RunFolder(const QString& name)
{
    static QTemporaryDir dir;
    return dir.path() + QLatin1Char('/') + name;
}

} // namespace

Certificates Certificates::make(const QString& folder, const QStringList& altNames)
{
    Certificates c;
    QDir().mkpath(folder);
    const auto run = [&](const QStringList& args) {
        QProcess p;
        p.setWorkingDirectory(folder);
        p.start(QStringLiteral("openssl"), args);
        const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!ok)
            c.error = QString::fromLocal8Bit(p.readAllStandardError());
        return ok;
    };
    QStringList san;
    for (const QString& n : altNames) {
        const bool address = !n.isEmpty() && (n.front().isDigit() || n.contains(QLatin1Char(':')));
        san << (address ? QStringLiteral("IP:") : QStringLiteral("DNS:")) + n;
    }
    QFile ext(folder + QStringLiteral("/server.ext"));
    if (!ext.open(QIODevice::WriteOnly))
        return c;
    ext.write("basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
              "extendedKeyUsage=serverAuth\nsubjectAltName="
              + san.join(QLatin1Char(',')).toUtf8() + "\n");
    ext.close();
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    c.ok = run(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
               + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                             QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("3"),
                             QStringLiteral("-subj"), QStringLiteral("/CN=CA de prueba ") + QDir(folder).dirName(),
                             QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                             QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")})
           && run(QStringList{QStringLiteral("req")} + ec
                  + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                                QStringLiteral("server.csr"), QStringLiteral("-subj"),
                                QStringLiteral("/CN=") + altNames.value(0)})
           && run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                   QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                   QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.pem"),
                   QStringLiteral("-days"), QStringLiteral("3"), QStringLiteral("-extfile"), QStringLiteral("server.ext")});
    c.caFile = folder + QStringLiteral("/ca.pem");
    c.certFile = folder + QStringLiteral("/server.pem");
    c.keyFile = folder + QStringLiteral("/server.key");
    return c;
}

const Certificates& Certificates::local()
{
    static const Certificates c =
        make(RunFolder(QStringLiteral("local")), {QStringLiteral("localhost"), QStringLiteral("127.0.0.1")});
    return c;
}

const Certificates& Certificates::address()
{
    static const Certificates c = make(RunFolder(QStringLiteral("direccion")), {QStringLiteral("127.0.0.1")});
    return c;
}

const Certificates& Certificates::otherCa()
{
    static const Certificates c =
        make(RunFolder(QStringLiteral("otra-ca")), {QStringLiteral("localhost"), QStringLiteral("127.0.0.1")});
    return c;
}

const Certificates& Certificates::otherName()
{
    static const Certificates c = make(RunFolder(QStringLiteral("otro-nombre")), {QStringLiteral("otro.example")});
    return c;
}

} // namespace testservers
