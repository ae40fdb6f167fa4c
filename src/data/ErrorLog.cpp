#include "data/ErrorLog.h"

#include "data/DataHooks.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Services.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Cp1252.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

QString RutaLogErrores(const QString& gLogErr)
{
    if (!gLogErr.isEmpty())
        return gLogErr;
    return sys::outputPath(QStringLiteral("QXERR.LOG"));
}

QString NombreRespuesta(int respuesta)
{
    switch (respuesta) {
    case ui::vbRetry:
        return QStringLiteral("Reintentar");
    case ui::vbIgnore:
        return QStringLiteral("Ignorar");
    case ui::vbAbort:
        return QStringLiteral("Abortar");
    case ui::vbCancel:
        return QStringLiteral("Cancelar");
    case ui::vbYes:
        return QStringLiteral("Sí");
    case ui::vbNo:
        return QStringLiteral("No");
    default:
        return QString();
    }
}

QString LineaLogErrores(const QDateTime& cuando, const QString& rutina, const QString& mensaje,
                        int respuesta)
{
    return cuando.toString(QStringLiteral("MM-dd-yyyy")) + u' ' + cuando.toString(QStringLiteral("HH:mm:ss"))
        + QStringLiteral(" Rutina: ") + rutina.trimmed() + QStringLiteral(" Mensaje ") + mensaje.trimmed()
        + QStringLiteral(" Respondió : ") + NombreRespuesta(respuesta);
}

namespace {

// Opens the log for appending: never through a symbolic link, only a regular file of this
// user, readable by its owner only. -1 when it cannot be written safely.
int abrirLog(const QByteArray& native)
{
    const int fd = ::open(native.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    // An older log made with looser rights is tightened: it may hold what operators saw.
    ::fchmod(fd, 0600);
    return fd;
}

} // namespace

bool AgregarAlLog(const QString& path, const QString& line, qint64 tamanoMaximo)
{
    if (path.isEmpty())
        return false;
    const QByteArray bytes = vb::EncodeCp1252(line + QStringLiteral("\r\n"));
    const QByteArray native = path.toLocal8Bit();
    int fd = abrirLog(native);
    if (fd < 0)
        return false;
    // A log past its size goes to "<log>.1" (the one before is dropped) and a new one begins,
    // so that a dialog answered again and again cannot fill the disk.
    struct stat st {};
    if (tamanoMaximo > 0 && ::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size + bytes.size() > tamanoMaximo) {
        ::close(fd);
        const QByteArray anterior = native + ".1";
        if (::rename(native.constData(), anterior.constData()) != 0)
            return false;
        fd = abrirLog(native);
        if (fd < 0)
            return false;
    }
    qsizetype done = 0;
    bool ok = true;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0) {
            ok = false;
            break;
        }
        done += n;
    }
    ::close(fd);
    return ok;
}

int TratamientoErroresEn(const QString& logPath, const vb::VbError& error, int botones,
                         const QString& rutina)
{
    if (error.Number == 0)
        return 0;
    const QString parteRutina = rutina.isEmpty() ? QString() : QStringLiteral(" - ") + rutina;
    const QString mensaje = QStringLiteral("Ha ocurrido el Siguiente Error (") + QString::number(error.Number)
        + QStringLiteral(") ") + OcultarClaves(error.Description).trimmed();
    QString fuente = error.Source;
    if (fuente.isEmpty())
        fuente = NombrePrograma();
    const QString titulo = fuente + parteRutina + QStringLiteral(" Aviso al operador!!! - 5 ");
    int respuesta = 0;
    try {
        respuesta = ui::MsgBox(mensaje, botones, titulo);
    } catch (const vb::VbError&) {
        // The dialog goes on as far as it can; the log still gets its line.
    }
    QDateTime cuando;
    try {
        cuando = sys::services().now();
    } catch (...) {
        cuando = QDateTime::currentDateTime();
    }
    AgregarAlLog(logPath, LineaLogErrores(cuando, parteRutina, mensaje, respuesta));
    return respuesta;
}

} // namespace data
