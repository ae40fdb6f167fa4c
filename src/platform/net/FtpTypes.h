#pragma once

#include <QDateTime>
#include <QString>

namespace net {

// How the control and data connections are protected.
enum class FtpSecurity {
    None,         // plain FTP
    ExplicitTls,  // FTP on its own port, then AUTH TLS; the data connections are protected too
    ImplicitTls,  // TLS from the first byte (FTPS, port 990 by default)
};

// The settings of one connection.
struct FtpOptions {
    bool passive = true;
    FtpSecurity security = FtpSecurity::None;
    // The certificates that vouch for the server, in PEM; empty: the system's store. The
    // server's certificate and its name are always checked.
    QString caFile;
    int connectTimeoutMs = 30000;
    // How long a reply of the server, or the next bytes of a transfer, may take.
    int responseTimeoutMs = 60000;
};

// One entry of a directory listing.
struct FtpEntry {
    enum class Kind { File, Directory, Link };

    QString name;
    Kind kind = Kind::File;
    qint64 size = 0;
    // Times in UTC; invalid when the listing gave none.
    QDateTime modified;
    QDateTime created;
    bool readOnly = false;

    bool isDirectory() const { return kind == Kind::Directory; }
};

// What went wrong in the last failed operation.
enum class FtpErrorKind {
    None,
    NotConnected,        // no connection was opened, or it was closed
    InvalidArgument,     // an empty name, or one that holds a line break or a NUL
    TransferInProgress,  // a file of the connection is open for a transfer
    Resolve,             // the server's name is unknown
    Connect,             // the server could not be reached
    Timeout,
    Login,               // the server refused the user or the password
    Certificate,         // the server's certificate or name did not check out
    Tls,                 // the protected channel could not be set up
    ServerReply,         // the server answered the command with an error
    Dropped,             // the connection broke off
    LocalFile,           // a local file could not be read or written
    Internal,
};

struct FtpError {
    FtpErrorKind kind = FtpErrorKind::None;
    // The server's last reply (all its lines, joined by CR LF) and its code; 0 when none came.
    int replyCode = 0;
    QString reply;
    // A description of the failure for people; it never holds the password.
    QString detail;

    bool failed() const { return kind != FtpErrorKind::None; }
    // Whether the server's own reply tells what happened (an error code of 400 or more).
    bool hasServerReply() const { return replyCode >= 400 && !reply.isEmpty(); }
};

} // namespace net
