#pragma once

#include "platform/net/FtpTypes.h"
#include "sending/cDirList.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace net {
class FtpClient;
struct FtpError;
} // namespace net

namespace sending {

// A client for one FTP server at a time. Every operation answers with its success; after a
// failure GetLastErrorMessage tells what happened, until the next failure replaces it (a
// success never clears it). The block transfers move 255 bytes at a time, let the window
// messages run after every block and raise FileTransferProgress; they write their progress
// into FrmMsg, or into FrmNotificacionRecepcioon when OcultarMsg is set, without showing it.
class cFTP {
public:
    // Transfer types and connection modes.
    static constexpr int kTransferAscii = 1;
    static constexpr int kTransferBinary = 2;
    static constexpr int kModoActivo = 0;
    static constexpr int kModoPasivo = 0x08000000;
    // The size of a block of the block transfers.
    static constexpr int kBloque = 255;

    cFTP();
    ~cFTP();
    cFTP(const cFTP&) = delete;
    cFTP& operator=(const cFTP&) = delete;

    // Proxy server and bypass list: read only when the object is made, before a caller can set
    // them, so the connections always take the system's own settings.
    QVariant pProxyName;
    QVariant pProxyPass;
    // False: progress and server replies go to FrmMsg; True: progress to FrmNotificacionRecepcioon.
    bool OcultarMsg = false;
    // Protection of the next connections and the certificates that vouch for the server; taken
    // from the saved settings (SettingsFTP) when the object is made.
    net::FtpSecurity pSeguridad = net::FtpSecurity::None;
    QString pArchivoCA;

    // The entries of the last listing; an empty list when there is none.
    cDirList& Directory();
    QString GetLastErrorMessage() const { return lastError_; }
    void CloseConnection();

    bool SimpleFTPPutFile(const QString& sLocal, const QString& sRemote);
    bool RenameFTPFile(const QString& sExisting, const QString& sNewName);
    bool CreateFTPDirectory(const QString& sDirectory);
    bool RemoveFTPDirectory(const QString& sDirectory);
    bool DeleteFTPFile(const QString& sRemote);
    // Connects and logs in; an open connection is closed first. An empty port is the default.
    bool OpenConnection(const QString& sServer, const QString& sUser, const QString& sPassword,
                        const QVariant& sPort = {});
    // Block transfers. A local name that is a folder receives the remote file under its own
    // name, which must then be a plain file name.
    bool FTPUploadFile(const QString& sLocal, const QString& sRemote);
    QString MuestraMB(qint64 lTransferidos, qint64 lTotal) const;
    bool FTPDownloadFile(const QString& sLocal, const QString& sRemote);
    bool SimpleFTPGetFile(const QString& sLocal, const QString& sRemote);
    QString GetFTPDirectory();
    bool SetFTPDirectory(const QString& sDir);
    // Makes sure every level of a "/"-separated path exists and ends in it.
    void FtpCreaArbolDirectorios(const QString& sDir);
    // The size of a remote file (its low 32 bits); -1 when there is no such file, -2 on
    // another failure.
    qint32 GetFTPFileSize(const QString& sFile);
    // Lists the entries of the current directory (or of the pattern's folder) whose names match
    // the pattern into Directory; nullptr when none does or the listing failed.
    cDirList* GetDirectoryListing(const QString& sFilter);
    void SetTransferASCII() { transferType_ = kTransferAscii; }
    void SetTransferBinary() { transferType_ = kTransferBinary; }
    void SetModeActive() { connectionFlags_ = kModoActivo; }
    void SetModePassive() { connectionFlags_ = kModoPasivo; }

    // The transfer type of the next transfers; the mode of the next connection, and the one the
    // open connection was made with.
    int TransferType() const { return transferType_; }
    int ConnectionFlags() const { return connectionFlags_; }
    int OpenConnectionFlags() const { return openFlags_; }
    bool Connected() const;

    // Raised after every block of a block transfer, with the bytes moved so far and the total.
    std::function<void(qint64& lCurrentBytes, qint64& lTotalBytes)> FileTransferProgress;

private:
    void RegistrarError(const net::FtpError& error, const QString& tag);
    void RegistrarError(long code, const QString& message, const QString& tag);
    QString localTarget(const QString& sLocal, const QString& sRemote, bool* refused);
    qint64 remoteSize(const QString& sFile, bool* failed);
    void raiseProgress(qint64 current, qint64 total);
    bool binary() const { return transferType_ == kTransferBinary; }

    std::unique_ptr<net::FtpClient> client_;
    std::unique_ptr<cDirList> directory_;
    QString lastError_;
    int transferType_ = kTransferAscii;
    int connectionFlags_ = kModoActivo;
    int openFlags_ = kModoActivo;
    bool transferring_ = false;
};

} // namespace sending
