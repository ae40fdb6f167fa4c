#pragma once

// A real SMTP server for tests, on 127.0.0.1 at a free port: Debian's aiosmtpd run by the
// system's Python, plain, with STARTTLS or with TLS from the start, with or without a login.
// Test certificates are made with openssl. Header only; tests of other modules include it too.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#ifndef REPORTES_SOURCE_DIR
#error "REPORTES_SOURCE_DIR is needed to find the server script"
#endif

namespace mailtest {

// A test CA and a certificate it signed for the server names given (DNS names and addresses).
struct Certificates {
    QString caFile;
    QString certFile;
    QString keyFile;
    bool ok = false;

    static Certificates make(const QString& folder, const QStringList& altNames, const QString& tag = QStringLiteral("srv"))
    {
        Certificates c;
        QDir().mkpath(folder);
        const auto run = [&](const QStringList& args) {
            QProcess p;
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start(QStringLiteral("openssl"), args);
            return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        };
        const QString ca = folder + QStringLiteral("/ca-") + tag;
        const QString srv = folder + QStringLiteral("/") + tag;
        QFile ext(srv + QStringLiteral(".ext"));
        if (!ext.open(QIODevice::WriteOnly))
            return c;
        QStringList san;
        for (const QString& n : altNames) {
            bool isIp = !n.isEmpty() && (n.front().isDigit() || n.contains(QLatin1Char(':')));
            san << (isIp ? QStringLiteral("IP:") : QStringLiteral("DNS:")) + n;
        }
        ext.write(("basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
                   "extendedKeyUsage=serverAuth\nsubjectAltName=" + san.join(QLatin1Char(',')) + "\n")
                      .toUtf8());
        ext.close();
        const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
        c.ok = run(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                   QStringList{QStringLiteral("-keyout"), ca + QStringLiteral(".key"), QStringLiteral("-out"),
                               ca + QStringLiteral(".pem"), QStringLiteral("-days"), QStringLiteral("3"),
                               QStringLiteral("-subj"), QStringLiteral("/CN=Reportes Test CA ") + tag}) &&
               run(QStringList{QStringLiteral("req")} + ec +
                   QStringList{QStringLiteral("-keyout"), srv + QStringLiteral(".key"), QStringLiteral("-out"),
                               srv + QStringLiteral(".csr"), QStringLiteral("-subj"),
                               QStringLiteral("/CN=") + altNames.value(0)}) &&
               run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), srv + QStringLiteral(".csr"),
                    QStringLiteral("-CA"), ca + QStringLiteral(".pem"), QStringLiteral("-CAkey"), ca + QStringLiteral(".key"),
                    QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), srv + QStringLiteral(".pem"),
                    QStringLiteral("-days"), QStringLiteral("3"), QStringLiteral("-extfile"), srv + QStringLiteral(".ext")});
        c.caFile = ca + QStringLiteral(".pem");
        c.certFile = srv + QStringLiteral(".pem");
        c.keyFile = srv + QStringLiteral(".key");
        return c;
    }

    // One set for the whole test run, for 127.0.0.1 and localhost, and a second one from another
    // CA for the name "otro.example" only.
    static const Certificates& local()
    {
        static const Certificates c = make(folder(), {QStringLiteral("localhost"), QStringLiteral("127.0.0.1")});
        return c;
    }
    static const Certificates& otherName()
    {
        static const Certificates c = make(folder(), {QStringLiteral("otro.example")}, QStringLiteral("otro"));
        return c;
    }

private:
    static QString folder()
    {
        static QTemporaryDir dir;
        return dir.path();
    }
};

// One message as the server took it and Python's email package reads it.
struct Received {
    QString mailFrom;
    QStringList rcptTos;
    QString auth;        // the mechanism of the login, empty without one
    QString login;
    bool tls = false;
    QJsonObject headers; // decoded values
    QStringList headerNames;
    QString text;
    QString html;
    struct File {
        QString filename;
        QString contentType;
        QByteArray data;
    };
    QList<File> attachments;
    QStringList defects;
    QByteArray raw;

    QString header(const QString& name) const { return headers.value(name).toString(); }
};

class SmtpServer {
public:
    struct Options {
        QString mode = QStringLiteral("plain");   // "plain", "starttls", "tls"
        QString user;
        QString password;
        QStringList excludeAuth;                  // mechanisms the server does not offer
        QStringList reject;                       // recipients the server refuses
        const Certificates* certificates = nullptr;
    };

    SmtpServer() = default;
    SmtpServer(const SmtpServer&) = delete;
    SmtpServer& operator=(const SmtpServer&) = delete;
    ~SmtpServer() { stop(); }

    bool start(const Options& options)
    {
        stop();
        out_ = std::make_unique<QTemporaryDir>();
        QStringList args{QStringLiteral(REPORTES_SOURCE_DIR "/src/platform/mail/tests/data/smtp_server.py"),
                         QStringLiteral("--out"), out_->path(), QStringLiteral("--mode"), options.mode};
        if (options.mode != QLatin1String("plain")) {
            const Certificates& c = options.certificates ? *options.certificates : Certificates::local();
            if (!c.ok)
                return false;
            args << QStringLiteral("--cert") << c.certFile << QStringLiteral("--key") << c.keyFile;
        }
        if (!options.user.isEmpty())
            args << QStringLiteral("--user") << options.user << QStringLiteral("--password") << options.password;
        for (const QString& m : options.excludeAuth)
            args << QStringLiteral("--exclude-auth") << m;
        for (const QString& r : options.reject)
            args << QStringLiteral("--reject") << r;
        process_ = std::make_unique<QProcess>();
        // Debian's Python, where python3-aiosmtpd is installed, whatever python3 the PATH names.
        process_->start(QStringLiteral("/usr/bin/python3"), args);
        if (!process_->waitForStarted(10000))
            return false;
        QByteArray line;
        while (!line.contains('\n')) {
            if (!process_->waitForReadyRead(20000))
                return false;
            line += process_->readAllStandardOutput();
        }
        if (!line.startsWith("READY "))
            return false;
        port_ = line.mid(6).trimmed().toInt();
        return port_ > 0;
    }

    void stop()
    {
        if (!process_)
            return;
        if (process_->state() != QProcess::NotRunning) {
            process_->closeWriteChannel();
            if (!process_->waitForFinished(5000)) {
                process_->kill();
                process_->waitForFinished(5000);
            }
        }
        process_.reset();
    }

    int port() const { return port_; }
    QString errors() const { return process_ ? QString::fromUtf8(process_->readAllStandardError()) : QString(); }

    QList<Received> messages() const
    {
        QList<Received> list;
        if (!out_)
            return list;
        for (int n = 1;; ++n) {
            QFile json(out_->path() + QStringLiteral("/msg-%1.json").arg(n));
            if (!json.open(QIODevice::ReadOnly))
                break;
            const QJsonObject o = QJsonDocument::fromJson(json.readAll()).object();
            Received r;
            r.mailFrom = o.value(QStringLiteral("mail_from")).toString();
            for (const auto& v : o.value(QStringLiteral("rcpt_tos")).toArray())
                r.rcptTos << v.toString();
            r.auth = o.value(QStringLiteral("auth")).toString();
            r.login = o.value(QStringLiteral("login")).toString();
            r.tls = o.value(QStringLiteral("tls")).toBool();
            r.headers = o.value(QStringLiteral("headers")).toObject();
            for (const auto& v : o.value(QStringLiteral("header_names")).toArray())
                r.headerNames << v.toString();
            r.text = o.value(QStringLiteral("text")).toString();
            r.html = o.value(QStringLiteral("html")).toString();
            for (const auto& v : o.value(QStringLiteral("attachments")).toArray()) {
                const QJsonObject a = v.toObject();
                r.attachments.append({a.value(QStringLiteral("filename")).toString(),
                                      a.value(QStringLiteral("content_type")).toString(),
                                      QByteArray::fromBase64(a.value(QStringLiteral("data_b64")).toString().toLatin1())});
            }
            for (const auto& v : o.value(QStringLiteral("defects")).toArray())
                r.defects << v.toString();
            QFile eml(out_->path() + QStringLiteral("/msg-%1.eml").arg(n));
            if (eml.open(QIODevice::ReadOnly))
                r.raw = eml.readAll();
            list << r;
        }
        return list;
    }

private:
    std::unique_ptr<QProcess> process_;
    std::unique_ptr<QTemporaryDir> out_;
    int port_ = 0;
};

} // namespace mailtest
