#include "support/servers/HttpsServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace testservers {

bool HttpsServer::start()
{
    if (!certificates_.ok) {
        error_ = QStringLiteral("no certificates: ") + certificates_.error;
        return false;
    }
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return false;
    }
    QDir(dir_.path()).mkpath(QStringLiteral("requests"));
    answer(200, "OK");
    return server_.start(QStringLiteral("https_server.py"),
                         {QStringLiteral("--cert"), certificates_.certFile, QStringLiteral("--key"),
                          certificates_.keyFile, QStringLiteral("--dir"), dir_.path()});
}

void HttpsServer::answer(int status, const QByteArray& text)
{
    QFile f(dir_.path() + QStringLiteral("/answer"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QByteArray::number(status) + "\n" + text);
}

QList<HttpsRequest> HttpsServer::requests() const
{
    QDir d(dir_.path() + QStringLiteral("/requests"));
    QStringList names = d.entryList({QStringLiteral("*.json")}, QDir::Files);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.section(QLatin1Char('.'), 0, 0).toInt() < b.section(QLatin1Char('.'), 0, 0).toInt();
    });
    QList<HttpsRequest> list;
    for (const QString& n : names) {
        QFile f(d.filePath(n));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        HttpsRequest r;
        r.method = o.value(QStringLiteral("method")).toString();
        r.path = o.value(QStringLiteral("path")).toString();
        r.rawQuery = o.value(QStringLiteral("raw_query")).toString().toLatin1();
        r.query = o.value(QStringLiteral("query")).toObject();
        r.headers = o.value(QStringLiteral("headers")).toObject();
        r.body = QByteArray::fromBase64(o.value(QStringLiteral("body")).toString().toLatin1());
        for (const QJsonValue& v : o.value(QStringLiteral("parts")).toArray()) {
            const QJsonObject p = v.toObject();
            r.parts.push_back({p.value(QStringLiteral("name")).toString(), p.value(QStringLiteral("filename")).toString(),
                               p.value(QStringLiteral("content_type")).toString(),
                               QByteArray::fromBase64(p.value(QStringLiteral("data")).toString().toLatin1())});
        }
        list << r;
    }
    return list;
}

} // namespace testservers
