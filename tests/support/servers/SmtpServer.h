#pragma once

// A real SMTP server for tests (smtp_server.py, Debian's aiosmtpd): plain, with STARTTLS or with
// TLS from the start, with or without a login; every message it takes is kept for the test.

#include "support/servers/Certificates.h"
#include "support/servers/PythonServer.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace testservers {

// One message as the server took it and Python's email package reads it.
struct SmtpMessage {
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
        const Certificates* certificates = nullptr;  // Certificates::local() unless told
    };

    bool start(const Options& options);
    void stop() { server_.stop(); }

    int port() const { return server_.port(); }
    QString errors() { return server_.errors(); }

    // The messages taken so far, oldest first.
    QList<SmtpMessage> messages() const;

private:
    PythonServer server_;
    std::unique_ptr<QTemporaryDir> out_;
};

} // namespace testservers
