#pragma once

// A real HTTPS server for tests (https_server.py, Python's http.server with ssl): it answers every
// POST with the status and text the test sets, and writes down each request it took (path, query,
// headers, the parts of a multipart body with their bytes).

#include "support/servers/Certificates.h"
#include "support/servers/PythonServer.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTemporaryDir>

namespace testservers {

// One request as the server took it.
struct HttpsRequest {
    QString method;
    QString path;         // without the query
    QByteArray rawQuery;  // as it came, still encoded
    QJsonObject query;    // decoded: key -> first value
    QJsonObject headers;  // lower-case names
    QByteArray body;
    struct FormPart {
        QString name;
        QString filename;
        QString contentType;
        QByteArray data;
    };
    QList<FormPart> parts;

    QString header(const QString& name) const { return headers.value(name.toLower()).toString(); }
};

class HttpsServer {
public:
    explicit HttpsServer(const Certificates& certificates = Certificates::local()) : certificates_(certificates) {}

    bool start();
    void stop() { server_.stop(); }

    // What the server answers to the next requests.
    void answer(int status, const QByteArray& text);

    int port() const { return server_.port(); }
    // "127.0.0.1:<port>", as a host setting names the server.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }
    QString error() const { return error_.isEmpty() ? server_.error() : error_; }

    // The requests taken so far, oldest first.
    QList<HttpsRequest> requests() const;

private:
    Certificates certificates_;
    QTemporaryDir dir_;
    PythonServer server_;
    QString error_;
};

} // namespace testservers
