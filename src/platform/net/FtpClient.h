#pragma once

#include "platform/net/FtpTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace net {

class FtpTransfer;

// A client for one FTP (or FTPS) server at a time, on libcurl. It keeps the server's current
// directory, so that names are taken relative to it as a server takes them; every command is
// sent with the absolute path. The connection itself is libcurl's: it logs in once and is
// used again for the following commands; when it has broken off, the next command opens and
// logs in afresh with the same user.
//
// Every operation returns its success; after a failure lastError() tells what happened (the
// server's reply among it) until the next failure. No text of an error ever holds the password.
//
// While a file is open for a transfer (openForReading, openForWriting) the connection is busy:
// every other operation fails with TransferInProgress until the transfer is closed.
class FtpClient {
public:
    FtpClient();
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    // Connects and logs in; a connection already open is closed first. Port 0 is the default
    // port (21, or 990 for implicit TLS). An empty user logs in anonymously.
    bool connect(const QString& host, int port, const QString& user, const QString& password,
                 const FtpOptions& options = {});
    // Closes the connection (with QUIT when it is still alive) and forgets the password.
    void disconnect();
    bool isConnected() const;

    // The server's current directory (asked with PWD); "" on failure.
    QString currentDirectory();
    // The current directory as last known, without asking the server.
    QString knownDirectory() const;
    bool changeDirectory(const QString& path);
    bool makeDirectory(const QString& path);
    bool removeDirectory(const QString& path);
    bool rename(const QString& from, const QString& to);
    bool removeFile(const QString& path);

    // The entries of a directory ("" the current one), in the server's order; nothing on
    // failure. MLSD where the server knows it, else LIST.
    std::optional<QList<FtpEntry>> list(const QString& directory = {});
    // The entries of a directory whose names match the last part of a pattern ("*.*",
    // "sub/*.txt", "report.pdf"); an empty list when none does.
    std::optional<QList<FtpEntry>> find(const QString& pattern);
    // Names of the last listing that were not taken (see FtpParseListing).
    int refusedNames() const;

    // Whole-file transfers. A download is written to a temporary file beside the local one and
    // takes its place only once complete, so that a failure leaves an existing file as it was.
    bool getFile(const QString& remote, const QString& localPath, bool binary = true);
    bool putFile(const QString& localPath, const QString& remote, bool binary = true);

    // A remote file opened for a transfer in blocks; nullptr on failure.
    std::unique_ptr<FtpTransfer> openForReading(const QString& remote, bool binary = true);
    std::unique_ptr<FtpTransfer> openForWriting(const QString& remote, bool binary = true);

    const FtpError& lastError() const;
    // The server's last reply, also after a success; "" when none came yet.
    QString lastReply() const;
    // The absolute path of a name seen from the current directory.
    QString resolve(const QString& name) const;

    struct Impl;

private:
    friend class FtpTransfer;
    std::unique_ptr<Impl> d;
};

// A remote file open for reading or for writing, block by block. Closing it ends the transfer;
// dropping it without closing breaks the transfer off (an upload is then not confirmed). Until
// then the client takes no other command.
class FtpTransfer {
public:
    ~FtpTransfer();
    FtpTransfer(const FtpTransfer&) = delete;
    FtpTransfer& operator=(const FtpTransfer&) = delete;

    bool forReading() const;
    bool isOpen() const;
    // Up to `max` bytes, fewer only at the end of the file (0 there); -1 on failure.
    qint64 read(char* data, qint64 max);
    // Sends the bytes; false on failure.
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& data) { return write(data.constData(), data.size()); }
    // Ends the transfer: an upload waits for the server to confirm the file; a download that
    // was not read to its end is broken off. False when the server did not confirm it.
    bool close();
    // Breaks the transfer off at once; the connection is closed and opened afresh by the next
    // command.
    void abort();
    // What went wrong; the client's lastError() says the same.
    const FtpError& error() const;

    struct State;

private:
    friend class FtpClient;
    explicit FtpTransfer(std::unique_ptr<State> state);
    std::unique_ptr<State> s;
};

} // namespace net
