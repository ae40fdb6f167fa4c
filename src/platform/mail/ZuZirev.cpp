#include "platform/mail/ZuZirev.h"

#include "platform/vb/VbError.h"

#include <QFileInfo>

namespace mail {

namespace {

const QString kFuente = QStringLiteral("ZuZirev");

} // namespace

void ZuZirev::fallar(long numero, const Result& r)
{
    ultimoError_ = r.detail;
    throw vb::VbError(numero, r.detail, kFuente);
}

bool ZuZirev::Conectar(const QString& host, const QString& usuario, const QString& clave, long puerto)
{
    conectado_ = false;
    servidor_ = ServerSettings{};
    servidor_.host = host.trimmed();
    servidor_.port = puerto > 0 && puerto < 65536 ? int(puerto) : 0;
    servidor_.security = Seguridad;
    servidor_.user = usuario.trimmed();
    servidor_.password = clave;
    servidor_.caFile = ArchivoCA;
    servidor_.connectTimeoutMs = TiempoConexionMs;
    servidor_.timeoutMs = TiempoEnvioMs;

    const Result r = SmtpClient(servidor_).checkLogin();
    switch (r.failure) {
    case Failure::None:
        conectado_ = true;
        ultimoError_.clear();
        return true;
    case Failure::Login:
    case Failure::Invalid:
        ultimoError_ = r.detail;
        return false;
    case Failure::Connect:
        fallar(kErrSinConexion, r);
    case Failure::Tls:
        fallar(kErrConexionSegura, r);
    default:
        ultimoError_ = r.detail;
        return false;
    }
}

bool ZuZirev::Crear()
{
    mensaje_ = Message{};
    creado_ = true;
    return true;
}

void ZuZirev::Remitente(const QString& direccion) { mensaje_.from.address = direccion.trimmed(); }

void ZuZirev::NombreRemitente(const QString& nombre) { mensaje_.from.name = nombre.trimmed(); }

void ZuZirev::ResponderA(const QString& direccion) { mensaje_.replyTo.address = direccion.trimmed(); }

bool ZuZirev::agregar(QList<Address>& lista, const QString& direccion)
{
    const QString d = direccion.trimmed();
    if (!creado_ || !isValidAddress(d))
        return false;
    lista.append(Address{d, {}});
    return true;
}

bool ZuZirev::AgregarDestinatario(const QString& direccion) { return agregar(mensaje_.to, direccion); }
bool ZuZirev::AgregarCopia(const QString& direccion) { return agregar(mensaje_.cc, direccion); }
bool ZuZirev::AgregarCopiaOculta(const QString& direccion) { return agregar(mensaje_.bcc, direccion); }

void ZuZirev::Motivo(const QString& asunto) { mensaje_.subject = asunto; }
void ZuZirev::MensajeTexto(const QString& texto) { mensaje_.text = texto; }
void ZuZirev::MensajeHTML(const QString& html) { mensaje_.html = html; }

bool ZuZirev::Adjuntar(const QString& ruta)
{
    const QFileInfo f(ruta);
    if (!creado_ || ruta.isEmpty() || !f.isFile() || !f.isReadable())
        return false;
    mensaje_.attachments.append(Attachment{f.absoluteFilePath(), {}, {}});
    return true;
}

bool ZuZirev::Enviar()
{
    if (!creado_ || !conectado_) {
        ultimoError_ = QStringLiteral("No hay un mensaje listo para enviar");
        return false;
    }
    Result faltan;
    faltan.failure = Failure::Invalid;
    if (!isValidAddress(mensaje_.from.address)) {
        faltan.detail = QStringLiteral("Falta la dirección del remitente");
        fallar(kErrFaltanDatos, faltan);
    }
    if (mensaje_.to.isEmpty() && mensaje_.cc.isEmpty() && mensaje_.bcc.isEmpty()) {
        faltan.detail = QStringLiteral("Faltan los destinatarios");
        fallar(kErrFaltanDatos, faltan);
    }
    // A reply-to address that is not one is left out rather than spoiling the message.
    if (!mensaje_.replyTo.address.isEmpty() && !isValidAddress(mensaje_.replyTo.address))
        mensaje_.replyTo = Address{};

    const Result r = SmtpClient(servidor_).send(mensaje_);
    switch (r.failure) {
    case Failure::None:
        ultimoError_.clear();
        return true;
    case Failure::Connect:
        fallar(kErrSinConexion, r);
    case Failure::Login:
        fallar(kErrCredenciales, r);
    case Failure::Tls:
        fallar(kErrConexionSegura, r);
    default:
        ultimoError_ = r.detail;
        return false;
    }
}

} // namespace mail
