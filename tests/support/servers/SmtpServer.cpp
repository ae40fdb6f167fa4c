#include "support/servers/SmtpServer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace testservers {

bool SmtpServer::start(const Options& options)
{
    server_.stop();
    out_ = std::make_unique<QTemporaryDir>();
    QStringList args{QStringLiteral("--out"), out_->path(), QStringLiteral("--mode"), options.mode};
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
    return server_.start(QStringLiteral("smtp_server.py"), args);
}

QList<SmtpMessage> SmtpServer::messages() const
{
    QList<SmtpMessage> list;
    if (!out_)
        return list;
    for (int n = 1;; ++n) {
        QFile json(out_->path() + QStringLiteral("/msg-%1.json").arg(n));
        if (!json.open(QIODevice::ReadOnly))
            break;
        const QJsonObject o = QJsonDocument::fromJson(json.readAll()).object();
        SmtpMessage r;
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

} // namespace testservers
