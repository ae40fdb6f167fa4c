#include "reports/balances/ResumenesCuentas.h"

#include "platform/sys/Folders.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFiles.h"
#include "platform/vb/VbStrings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace balances {

namespace {

const QString kArchivo = QStringLiteral("Resumen.lst");
const QString kOrigen = QStringLiteral("Resumen.lst");

[[noreturn]] void FallaArchivo(long numero, const QString& ruta, const QString& motivo)
{
    QString texto = vb::ErrorDescription(numero) + QStringLiteral(": ") + QDir::toNativeSeparators(ruta);
    if (!motivo.isEmpty())
        texto += QStringLiteral(" (") + motivo + QLatin1Char(')');
    throw vb::VbError(numero, texto, kOrigen);
}

// Where the file is: the program folder's when the program may write there, else the user's
// own copy, which starts as the program folder's so that no saved selection is lost.
QString RutaResumenes()
{
    const QString salida = sys::outputPath(kArchivo);
    const QString programa = sys::programPath(kArchivo);
    if (QDir::cleanPath(salida) != QDir::cleanPath(programa) && !QFileInfo::exists(salida)
        && QFileInfo::exists(programa))
        QFile::copy(programa, salida);
    return salida;
}

} // namespace

RegistroResumen RegistroResumen::DesdeBytes(const QByteArray& bytes)
{
    RegistroResumen r;
    r.NombreResumen = vb::FixedField(bytes, 0, kLargoNombre);
    r.CuentasResumen = vb::FixedField(bytes, kLargoNombre, kLargoCuentas);
    r.FinDeLinea = vb::FixedField(bytes, kLargoNombre + kLargoCuentas, kLargoFin);
    return r;
}

QByteArray RegistroResumen::ABytes() const
{
    QByteArray bytes;
    bytes.reserve(kLargo);
    vb::SetFixedField(bytes, 0, kLargoNombre, NombreResumen);
    vb::SetFixedField(bytes, kLargoNombre, kLargoCuentas, CuentasResumen);
    vb::SetFixedField(bytes, kLargoNombre + kLargoCuentas, kLargoFin, FinDeLinea);
    return bytes;
}

QString NombreComoSeGuarda(const QString& nombre)
{
    return vb::Trim(vb::DecodeCp1252(vb::EncodeCp1252(vb::Trim(nombre))).left(RegistroResumen::kLargoNombre));
}

ArchivoResumenes::ArchivoResumenes() : ruta_(RutaResumenes()) {}

void ArchivoResumenes::Abrir()
{
    if (QFileInfo::exists(ruta_))
        return;
    if (!QFileInfo(ruta_).absoluteDir().exists())
        FallaArchivo(vb::err::PathNotFound, ruta_, QString());
    QFile f(ruta_);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        FallaArchivo(vb::err::PathFileAccess, ruta_, f.errorString());
}

qint64 ArchivoResumenes::Cantidad() const
{
    return QFileInfo(ruta_).size() / RegistroResumen::kLargo;
}

RegistroResumen ArchivoResumenes::Leer(qint64 numero) const
{
    if (numero < 1)
        FallaArchivo(vb::err::BadRecordNumber, ruta_, QString());
    QFile f(ruta_);
    if (!f.open(QIODevice::ReadOnly))
        FallaArchivo(vb::err::PathFileAccess, ruta_, f.errorString());
    if (!f.seek((numero - 1) * RegistroResumen::kLargo))
        FallaArchivo(vb::err::InputPastEnd, ruta_, f.errorString());
    const QByteArray bytes = f.read(RegistroResumen::kLargo);
    if (bytes.size() < RegistroResumen::kLargo)
        FallaArchivo(vb::err::InputPastEnd, ruta_, f.errorString());
    return RegistroResumen::DesdeBytes(bytes);
}

QByteArray ArchivoResumenes::LeerTodo() const
{
    QFile f(ruta_);
    if (!f.exists())
        return {};
    if (!f.open(QIODevice::ReadOnly))
        FallaArchivo(vb::err::PathFileAccess, ruta_, f.errorString());
    const QByteArray todo = f.readAll();
    if (f.error() != QFileDevice::NoError)
        FallaArchivo(vb::err::DeviceIO, ruta_, f.errorString());
    return todo;
}

namespace {

// Another station may be saving its selections into the same file: each write reads the file
// and puts it back whole, so two at once would lose one of them. One at a time, by a lock file
// beside it; a lock left by a station that died is taken over after a while.
class CerrojoResumenes {
public:
    explicit CerrojoResumenes(const QString& ruta) : lock_(ruta + QStringLiteral(".lock"))
    {
        lock_.setStaleLockTime(30000);
        if (!lock_.tryLock(5000))
            FallaArchivo(vb::err::PermissionDenied, ruta,
                         lock_.error() == QLockFile::LockFailedError
                             ? QStringLiteral("otro puesto está guardando sus resúmenes; pruebe de nuevo")
                             : QStringLiteral("no se pudo crear el archivo de bloqueo"));
    }

private:
    QLockFile lock_;
};

} // namespace

void ArchivoResumenes::Escribir(qint64 numero, const RegistroResumen& registro)
{
    const CerrojoResumenes cerrojo(ruta_);
    EscribirConCerrojo(numero, registro);
}

void ArchivoResumenes::EscribirConCerrojo(qint64 numero, const RegistroResumen& registro)
{
    const QByteArray anterior = LeerTodo();
    const qint64 cantidad = anterior.size() / RegistroResumen::kLargo;
    if (numero < 1 || numero > cantidad + 1)
        FallaArchivo(vb::err::BadRecordNumber, ruta_, QString());
    // A file the administrator made read-only keeps its selections as they are.
    if (QFileInfo::exists(ruta_) && !QFileInfo(ruta_).isWritable())
        FallaArchivo(vb::err::PermissionDenied, ruta_, QString());
    const qint64 desde = (numero - 1) * RegistroResumen::kLargo;
    QByteArray nuevo = anterior.left(desde);
    nuevo += registro.ABytes();
    nuevo += anterior.mid(desde + RegistroResumen::kLargo);

    QSaveFile f(ruta_);
    if (!f.open(QIODevice::WriteOnly))
        FallaArchivo(vb::err::PathFileAccess, ruta_, f.errorString());
    if (f.write(nuevo) != nuevo.size()) {
        const QString motivo = f.errorString();
        f.cancelWriting();
        FallaArchivo(vb::err::DeviceIO, ruta_, motivo);
    }
    if (!f.commit())
        FallaArchivo(vb::err::DeviceIO, ruta_, f.errorString());
}

qint64 ArchivoResumenes::Agregar(const RegistroResumen& registro)
{
    const CerrojoResumenes cerrojo(ruta_);
    const qint64 numero = Cantidad() + 1;
    EscribirConCerrojo(numero, registro);
    return numero;
}

} // namespace balances
