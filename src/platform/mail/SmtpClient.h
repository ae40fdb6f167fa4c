#pragma once

#include "platform/mail/MailMessage.h"

#include <QString>

namespace mail {

// How the connection to the server is protected. The certificate of the server is always
// verified (the chain against the CA file or the system's CAs, and the host name).
enum class Security {
    ImplicitTls,        // TLS from the first byte ("smtps", port 465 as a rule)
    StartTls,           // plain connection upgraded with STARTTLS; a server that does not offer it is refused
    StartTlsIfOffered,  // STARTTLS when the server offers it, else the session stays in clear
};

struct ServerSettings {
    QString host;
    // 0: 465 for implicit TLS, 25 otherwise.
    int port = 0;
    Security security = Security::StartTls;
    // Empty user: no authentication. With a user, the server's AUTH mechanisms are used (PLAIN
    // and LOGIN among them); a server that offers none is sent the message without a login.
    QString user;
    QString password;
    // A PEM file of the CAs that may sign the server's certificate; empty: the system's.
    QString caFile;
    // "AUTH=LOGIN", "AUTH=PLAIN"... to pin the mechanism; empty lets the server's list decide.
    QString loginOptions;
    int connectTimeoutMs = 30000;
    // The whole session, message included.
    int timeoutMs = 300000;

    int effectivePort() const { return port > 0 ? port : (security == Security::ImplicitTls ? 465 : 25); }
};

// What went wrong, in the terms a caller reports.
enum class Failure {
    None,
    Connect,   // no connection: the name does not resolve, nobody listens, or the time ran out
    Tls,       // TLS could not be set up: the certificate did not verify, or no STARTTLS offered
    Login,     // the server refused the user or the password
    Rejected,  // the server refused the sender, a recipient or the message
    Invalid,   // the message could not be formed (an address, an attachment)
    Other,
};

struct Result {
    Failure failure = Failure::None;
    // A text for the operator; it never holds the password.
    QString detail;
    long smtpCode = 0;   // the server's last reply code, 0 when none came
    int curlCode = 0;

    bool ok() const { return failure == Failure::None; }
};

// An SMTP session on libcurl, one connection per call.
class SmtpClient {
public:
    explicit SmtpClient(ServerSettings settings);

    const ServerSettings& settings() const { return settings_; }

    // Connects, sets up TLS, greets and logs in, then closes: whether a send could start.
    Result checkLogin() const;
    // Sends the message to every recipient of to, cc and bcc.
    Result send(const Message& message) const;

private:
    ServerSettings settings_;
};

// The text of a failure kind, for logs.
QString failureName(Failure failure);

} // namespace mail
