#include "sending/cFTP.h"

#include "app/ManejarError.h"
#include "platform/net/FtpClient.h"
#include "platform/net/FtpPaths.h"
#include "platform/ui/Program.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFormat.h"
#include "sending/FrmMsg.h"
#include "sending/FrmNotificacionRecepcioon.h"
#include "sending/SettingsFTP.h"
#include "sending/modFTP.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace sending {

namespace {

// The system's numbers and texts for the failures of its internet library.
constexpr long kInvalidHandle = 6;
constexpr long kAccessDenied = 5;
constexpr long kFileNotFound = 2;
constexpr long kInvalidParameter = 87;
constexpr long kInvalidName = 123;
constexpr long kTimeout = 12002;
constexpr long kExtendedError = 12003;
constexpr long kInternalError = 12004;
constexpr long kNameNotResolved = 12007;
constexpr long kLoginFailure = 12015;
constexpr long kCannotConnect = 12029;
constexpr long kInvalidCa = 12045;
constexpr long kTransferInProgress = 12110;
constexpr long kFtpDropped = 12111;
constexpr long kSecureChannel = 12157;

QString mensajeDe(long code)
{
    switch (code) {
    case kInvalidHandle:
        return QStringLiteral("Controlador no válido.");
    case kAccessDenied:
        return QStringLiteral("Acceso denegado.");
    case kFileNotFound:
        return QStringLiteral("El sistema no puede encontrar el archivo especificado.");
    case kInvalidParameter:
        return QStringLiteral("El parámetro no es correcto.");
    case kInvalidName:
        return QStringLiteral("La sintaxis del nombre del archivo, del directorio o de la etiqueta del volumen no es correcta.");
    case kTimeout:
        return QStringLiteral("Se agotó el tiempo de espera de la operación.");
    case kExtendedError:
        return QStringLiteral("El servidor devolvió información de error extendida.");
    case kNameNotResolved:
        return QStringLiteral("No se pudo resolver el nombre o la dirección del servidor.");
    case kLoginFailure:
        return QStringLiteral("No se pudo iniciar la sesión en el servidor FTP.");
    case kCannotConnect:
        return QStringLiteral("No se puede establecer una conexión con el servidor.");
    case kInvalidCa:
        return QStringLiteral("La entidad emisora del certificado no es válida o el certificado no corresponde al servidor.");
    case kTransferInProgress:
        return QStringLiteral("No se puede realizar la operación porque ya hay una transferencia de archivos en curso.");
    case kFtpDropped:
        return QStringLiteral("La operación FTP no finalizó porque se cerró la sesión.");
    case kSecureChannel:
        return QStringLiteral("Error en el canal seguro de la conexión.");
    default:
        return QStringLiteral("Error interno.");
    }
}

long codigoDe(const net::FtpError& error)
{
    if (error.hasServerReply())
        return kExtendedError;
    switch (error.kind) {
    case net::FtpErrorKind::NotConnected:
        return kInvalidHandle;
    case net::FtpErrorKind::InvalidArgument:
        return kInvalidParameter;
    case net::FtpErrorKind::TransferInProgress:
        return kTransferInProgress;
    case net::FtpErrorKind::Resolve:
        return kNameNotResolved;
    case net::FtpErrorKind::Connect:
        return kCannotConnect;
    case net::FtpErrorKind::Timeout:
        return kTimeout;
    case net::FtpErrorKind::Login:
        return kLoginFailure;
    case net::FtpErrorKind::Certificate:
        return kInvalidCa;
    case net::FtpErrorKind::Tls:
        return kSecureChannel;
    case net::FtpErrorKind::Dropped:
        return kFtpDropped;
    case net::FtpErrorKind::LocalFile:
        return kAccessDenied;
    default:
        return kInternalError;
    }
}

net::FtpSecurity seguridadDe(const QString& texto)
{
    const QString t = texto.trimmed().toUpper();
    if (t == QLatin1String("EXPLICITO") || t == QLatin1String("EXPLÍCITO") || t == QLatin1String("SI")
        || t == QLatin1String("TLS"))
        return net::FtpSecurity::ExplicitTls;
    if (t == QLatin1String("IMPLICITO") || t == QLatin1String("IMPLÍCITO"))
        return net::FtpSecurity::ImplicitTls;
    return net::FtpSecurity::None;
}

// The progress bar of the window the transfer reports to.
ui::ProgressBar* barraDe(bool ocultar)
{
    return ocultar ? gFrmNotificacionRecepcioon().pb : gFrmMsg().pb;
}

// A statement whose run-time error is passed over (On Error Resume Next).
template <class F>
void siguiendo(F&& f)
{
    try {
        f();
    } catch (const vb::VbError&) {
    }
}

// Leaves the download with the result reached so far.
struct SalirDeLaRutina {};

} // namespace

cFTP::cFTP() : client_(std::make_unique<net::FtpClient>())
{
    // The proxy fields are still empty here: the system's own settings apply (libcurl's, from
    // the environment), as when no proxy is named.
    siguiendo([this] {
        pSeguridad = seguridadDe(SettingsFTP::Seguridad());
        pArchivoCA = SettingsFTP::ArchivoCA();
    });
    transferType_ = kTransferAscii;
    connectionFlags_ = kModoActivo;
}

cFTP::~cFTP() = default;

cDirList& cFTP::Directory()
{
    if (!directory_)
        directory_ = std::make_unique<cDirList>();
    return *directory_;
}

bool cFTP::Connected() const { return client_->isConnected(); }

void cFTP::CloseConnection()
{
    if (client_->isConnected())
        client_->disconnect();
}

void cFTP::RegistrarError(long code, const QString& message, const QString& tag)
{
    lastError_ = tag + QStringLiteral(" error code: ") + QString::number(code) + QStringLiteral(" Message: ") + message;
}

void cFTP::RegistrarError(const net::FtpError& error, const QString& tag)
{
    const long code = codigoDe(error);
    RegistrarError(code, mensajeDe(code), tag);
    if (code == kExtendedError) {
        lastError_ = error.reply;
        if (!OcultarMsg) {
            siguiendo([&] {
                FrmMsg& msg = gFrmMsg();
                msg.Label1->Caption(error.reply);
                msg.Refresh();
            });
        }
    }
}

bool cFTP::OpenConnection(const QString& sServer, const QString& sUser, const QString& sPassword, const QVariant& sPort)
{
    CloseConnection();
    qint64 port = 0;
    if (sPort.isValid() && !sPort.isNull() && !(sPort.typeId() == QMetaType::QString && sPort.toString().trimmed().isEmpty()))
        port = vb::CLng(sPort);
    if (port < 0 || port > 65535) {
        RegistrarError(kInvalidParameter, mensajeDe(kInvalidParameter), QStringLiteral("InternetConnect"));
        return false;
    }
    net::FtpOptions options;
    options.passive = connectionFlags_ == kModoPasivo;
    options.security = pSeguridad;
    options.caFile = pArchivoCA;
    if (!client_->connect(sServer, static_cast<int>(port), sUser, sPassword, options)) {
        net::FtpError error = client_->lastError();
        // What the server says back never carries the password; should one ever quote it, it
        // stops here.
        if (!sPassword.isEmpty())
            error.reply.replace(sPassword, QStringLiteral("***"));
        RegistrarError(error, QStringLiteral("InternetConnect"));
        return false;
    }
    openFlags_ = connectionFlags_;
    return true;
}

bool cFTP::SimpleFTPPutFile(const QString& sLocal, const QString& sRemote)
{
    if (!client_->putFile(sLocal, sRemote, binary())) {
        RegistrarError(client_->lastError(), QStringLiteral("SimpleFtpPutFile"));
        return false;
    }
    return true;
}

bool cFTP::RenameFTPFile(const QString& sExisting, const QString& sNewName)
{
    if (!client_->rename(sExisting, sNewName)) {
        RegistrarError(client_->lastError(), QStringLiteral("RenameFTPFile"));
        return false;
    }
    return true;
}

bool cFTP::CreateFTPDirectory(const QString& sDirectory)
{
    if (!client_->makeDirectory(sDirectory)) {
        RegistrarError(client_->lastError(), QStringLiteral("CreateFTPDirectory"));
        return false;
    }
    return true;
}

bool cFTP::RemoveFTPDirectory(const QString& sDirectory)
{
    if (!client_->removeDirectory(sDirectory)) {
        RegistrarError(client_->lastError(), QStringLiteral("RemoveFTPDirectory"));
        return false;
    }
    return true;
}

bool cFTP::DeleteFTPFile(const QString& sRemote)
{
    if (!client_->removeFile(sRemote)) {
        RegistrarError(client_->lastError(), QStringLiteral("DeleteFTPFile"));
        return false;
    }
    return true;
}

QString cFTP::localTarget(const QString& sLocal, const QString& sRemote, bool* refused)
{
    *refused = false;
    if (!QFileInfo(sLocal).isDir())
        return sLocal;
    // A folder takes the file under the remote name, which a server may have chosen to climb
    // out of it: only a plain file name is taken.
    const QString path = net::FtpConfinedLocalPath(sLocal, sRemote);
    if (path.isEmpty())
        *refused = true;
    return path;
}

bool cFTP::SimpleFTPGetFile(const QString& sLocal, const QString& sRemote)
{
    bool refused = false;
    const QString local = localTarget(sLocal, sRemote, &refused);
    if (refused) {
        RegistrarError(kInvalidName, mensajeDe(kInvalidName), QStringLiteral("SimpleFtpGetFile"));
        return false;
    }
    if (!client_->getFile(sRemote, local, binary())) {
        RegistrarError(client_->lastError(), QStringLiteral("SimpleFtpGetFile"));
        return false;
    }
    return true;
}

QString cFTP::GetFTPDirectory()
{
    const QString dir = client_->currentDirectory();
    if (dir.isEmpty()) {
        RegistrarError(client_->lastError(), QStringLiteral("FtpGetCurrentDirectory"));
        return {};
    }
    return dir;
}

bool cFTP::SetFTPDirectory(const QString& sDir)
{
    if (!client_->changeDirectory(sDir)) {
        RegistrarError(client_->lastError(), QStringLiteral("FtpSetCurrentDirectory"));
        return false;
    }
    return true;
}

void cFTP::FtpCreaArbolDirectorios(const QString& sDir)
{
    const bool direct = client_->changeDirectory(sDir);
    QString path;
    for (const QString& part : sDir.split(QLatin1Char('/'))) {
        const QString name = part.trimmed();
        if (name.isEmpty())
            continue;
        path += QLatin1Char('/') + name;
        if (!direct) {
            SetFTPDirectory(path);
            CreateFTPDirectory(path);
            SetFTPDirectory(path);
        } else {
            SetFTPDirectory(path);
        }
    }
}

qint64 cFTP::remoteSize(const QString& sFile, bool* failed)
{
    *failed = false;
    const auto found = client_->find(sFile);
    if (!found) {
        *failed = true;
        RegistrarError(client_->lastError(), QStringLiteral("FtpFindFirstFile"));
        return -2;
    }
    if (found->isEmpty())
        return -1;
    return found->front().size;
}

qint32 cFTP::GetFTPFileSize(const QString& sFile)
{
    bool failed = false;
    const qint64 size = remoteSize(sFile, &failed);
    if (size < 0)
        return static_cast<qint32>(size);
    return static_cast<qint32>(static_cast<quint32>(size & 0xFFFFFFFF));
}

cDirList* cFTP::GetDirectoryListing(const QString& sFilter)
{
    directory_.reset();
    const auto entries = client_->find(sFilter);
    if (!entries) {
        RegistrarError(client_->lastError(), QStringLiteral("FtpFindFirstFile"));
        return nullptr;
    }
    if (entries->isEmpty())
        return nullptr;
    cDirList& list = Directory();
    for (const net::FtpEntry& e : *entries) {
        qint32 attributes = 0;
        if (e.isDirectory())
            attributes = cDirList::kDirectory | (e.readOnly ? cDirList::kReadOnly : 0);
        else
            attributes = e.readOnly ? cDirList::kReadOnly : cDirList::kNormal;
        const QDateTime written = FileTimeToDate(DateToFileTime(e.modified));
        const QDateTime created = e.created.isValid() ? FileTimeToDate(DateToFileTime(e.created)) : written;
        // Two names that differ only in letter case are one key of the list: the first one
        // stays, the listing goes on.
        if (list.Find(e.name))
            continue;
        list.Add(attributes, created, written, written, static_cast<qint32>(static_cast<quint32>(e.size & 0xFFFFFFFF)), e.name);
    }
    return &list;
}

QString cFTP::MuestraMB(qint64 lTransferidos, qint64 lTotal) const
{
    try {
        const QString mascara = QStringLiteral("###,###,###,###.#0");
        return vb::Format(QVariant(static_cast<double>(lTransferidos) / 1024 / 1024), mascara) + QStringLiteral(" de ")
               + vb::Format(QVariant(static_cast<double>(lTotal) / 1024 / 1024), mascara) + QStringLiteral(" MB");
    } catch (const vb::VbError&) {
        return {};
    }
}

void cFTP::raiseProgress(qint64 current, qint64 total)
{
    if (FileTransferProgress)
        FileTransferProgress(current, total);
}

bool cFTP::FTPUploadFile(const QString& sLocal, const QString& sRemote)
{
    const QString local = sLocal.trimmed();
    const QString remote = sRemote.trimmed();
    if (local.isEmpty() || remote.isEmpty())
        return false;
    // The local file is opened first: a file that cannot be read never leaves an empty file
    // on the server.
    QFile file(local);
    if (!file.open(QIODevice::ReadOnly)) {
        const long code = file.exists() ? kAccessDenied : kFileNotFound;
        RegistrarError(code, mensajeDe(code), QStringLiteral("FTPUploadFile"));
        return false;
    }
    if (transferring_) {
        RegistrarError(kTransferInProgress, mensajeDe(kTransferInProgress), QStringLiteral("FtpOpenFile:PutFile"));
        return false;
    }
    auto transfer = client_->openForWriting(remote, binary());
    if (!transfer) {
        RegistrarError(client_->lastError(), QStringLiteral("FtpOpenFile:PutFile"));
        return false;
    }
    transferring_ = true;
    struct Fin {
        bool& flag;
        ~Fin() { flag = false; }
    } fin{transferring_};

    qint64 total = file.size();
    qint64 counter = 0;
    ui::ProgressBar* pb = nullptr;
    siguiendo([&] { pb = barraDe(OcultarMsg); });
    siguiendo([&] { pb->Max(static_cast<double>(total)); });
    siguiendo([&] { pb->Min(0); });
    siguiendo([&] { pb->Value(0); });

    auto leer = [&](qint64 n, QByteArray& buffer) -> bool {
        buffer = file.read(n);
        if (buffer.size() != n) {
            transfer->abort();
            RegistrarError(kAccessDenied, mensajeDe(kAccessDenied), QStringLiteral("ReadFile"));
            return false;
        }
        return true;
    };

    QByteArray buffer;
    const qint64 bloques = total / kBloque;
    for (qint64 i = 0; i < bloques; ++i) {
        if (!leer(kBloque, buffer))
            return false;
        if (!transfer->write(buffer)) {
            RegistrarError(transfer->error(), QStringLiteral("InternetWriteFile"));
            return false;
        }
        ui::DoEvents();
        counter += kBloque;
        siguiendo([&] { pb->Value(static_cast<double>(counter)); });
        if (OcultarMsg)
            siguiendo([&] { gFrmNotificacionRecepcioon().LblProgreso->Caption(MuestraMB(counter, total)); });
        siguiendo([&] { raiseProgress(counter, total); });
    }
    const qint64 resto = total % kBloque;
    if (!leer(resto, buffer))
        return false;
    if (!transfer->write(buffer)) {
        RegistrarError(transfer->error(), QStringLiteral("InternetWriteFile2"));
        return false;
    }
    counter += resto;
    total = counter;
    siguiendo([&] { raiseProgress(counter, total); });
    file.close();
    // The server confirms the file only now; a refusal at the end (a full disk, a quota) is a
    // failure of the upload.
    if (!transfer->close()) {
        RegistrarError(transfer->error(), QStringLiteral("InternetCloseHandle"));
        return false;
    }
    siguiendo([&] { gFrmNotificacionRecepcioon().LblProgreso->Caption(MuestraMB(counter, total)); });
    return true;
}

bool cFTP::FTPDownloadFile(const QString& sLocal, const QString& sRemote)
{
    bool resultado = false;
    QString local;
    QString remote;
    qint64 total = 0;
    qint64 counter = 0;
    qint64 bloquesLeidos = 0;
    bool fin = false;
    ui::ProgressBar* pb = nullptr;
    std::unique_ptr<net::FtpTransfer> transfer;
    QFile file;
    bool escrito = true;
    QByteArray buffer;
    struct EnCurso {
        bool& flag;
        bool owner = false;
        ~EnCurso()
        {
            if (owner)
                flag = false;
        }
    } enCurso{transferring_};

    const vb::StepErrorHandler handler = [](const vb::VbError& e, int, const QString&) {
        return app::ManejarError(e, 18, QStringLiteral("ftpdownloadfile"));
    };
    // Runs steps under the routine's error dialog; an answer that leaves the dialog leaves the
    // routine too.
    auto pasos = [&](std::initializer_list<vb::RoutineStep> lista) {
        if (vb::RunSteps(handler, lista) == vb::RunOutcome::Left)
            throw SalirDeLaRutina{};
    };
    // The next block: 255 bytes, fewer only at the end of the file, which a text transfer may
    // reach before or after the size the listing gave.
    auto leerBloque = [&]() -> vb::StepResult {
        const QString tag = bloquesLeidos < total / kBloque ? QStringLiteral("InternetReadFile") : QStringLiteral("InternetReadFile2");
        buffer.resize(kBloque);
        qint64 leidos = 0;
        while (leidos < kBloque) {
            const qint64 r = transfer->read(buffer.data() + leidos, kBloque - leidos);
            if (r < 0) {
                RegistrarError(transfer->error(), tag);
                file.close();
                throw SalirDeLaRutina{};
            }
            if (r == 0)
                break;
            leidos += r;
        }
        buffer.resize(static_cast<qsizetype>(leidos));
        fin = leidos < kBloque;
        return vb::StepResult::Next;
    };
    auto escribir = [&] {
        if (buffer.isEmpty())
            return;
        if (!file.isOpen()) {
            escrito = false;
            vb::Raise(vb::err::BadFileNameOrNumber, QStringLiteral("cFTP"));
        }
        if (file.write(buffer) != buffer.size()) {
            escrito = false;
            throw vb::VbError(61, vb::ErrorDescription(61), QStringLiteral("cFTP"));
        }
    };

    vb::StepRunner rutina(handler);
    rutina
        .Step([&]() -> vb::StepResult {
            local = sLocal.trimmed();
            remote = sRemote.trimmed();
            return local.isEmpty() || remote.isEmpty() ? vb::StepResult::Exit : vb::StepResult::Next;
        })
        .Step([&]() -> vb::StepResult {
            if (transferring_) {
                RegistrarError(kTransferInProgress, mensajeDe(kTransferInProgress), QStringLiteral("FtpOpenFile:GetFile"));
                return vb::StepResult::Exit;
            }
            bool refused = false;
            local = localTarget(local, remote, &refused);
            if (refused) {
                RegistrarError(kInvalidName, mensajeDe(kInvalidName), QStringLiteral("FTPDownloadFile"));
                return vb::StepResult::Exit;
            }
            return vb::StepResult::Next;
        })
        .Step([&]() -> vb::StepResult {
            bool failed = false;
            total = remoteSize(remote, &failed);
            return total < 1 ? vb::StepResult::Exit : vb::StepResult::Next;
        })
        .Step([&] { pb = barraDe(OcultarMsg); })
        .Step([&] { pb->Max(static_cast<double>(total)); })
        .Step([&] { pb->Min(0); })
        .Step([&] { pb->Value(0); })
        .Step([&]() -> vb::StepResult {
            transfer = client_->openForReading(remote, binary());
            if (!transfer) {
                RegistrarError(client_->lastError(), QStringLiteral("FtpOpenFile:GetFile"));
                return vb::StepResult::Exit;
            }
            transferring_ = true;
            enCurso.owner = true;
            return vb::StepResult::Next;
        })
        .Step([&] {
            // From its first byte, and no longer than what comes now.
            file.setFileName(local);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                vb::Raise(vb::err::PathFileAccess, QStringLiteral("cFTP"));
            counter = 0;
        })
        .Step([&] {
            for (;;) {
                pasos({leerBloque, escribir});
                if (fin)
                    break;
                ++bloquesLeidos;
                pasos({
                    [&] { ui::DoEvents(); },
                    [&] { counter += kBloque; },
                    [&] { raiseProgress(counter, total); },
                    [&] { pb->Value(static_cast<double>(std::min(counter, total))); },
                });
            }
        })
        .Step([&] {
            counter += buffer.size();
            total = counter;
        })
        .Step([&] { raiseProgress(counter, total); })
        .Step([&] { file.close(); })
        .Step([&]() -> vb::StepResult {
            if (!transfer->close()) {
                RegistrarError(transfer->error(), QStringLiteral("InternetCloseHandle"));
                return vb::StepResult::Exit;
            }
            // Every block must be in the file for the download to have worked.
            resultado = escrito;
            return vb::StepResult::Next;
        });
    try {
        rutina.Run();
    } catch (const SalirDeLaRutina&) {
    }
    if (transfer && transfer->isOpen())
        transfer->abort();
    if (file.isOpen())
        file.close();
    return resultado;
}

} // namespace sending
