#pragma once

#include "platform/mail/SmtpClient.h"

#include <QString>
#include <QStringList>

namespace mail {

// The mail component the send dialog drives: connect and log in, build one message, send it.
//
//     mail::ZuZirev m;
//     m.Seguridad = mail::Security::ImplicitTls;
//     if (!m.Conectar(host, usuario, clave, 465)) ...     // the login was refused
//     m.Crear();
//     m.Remitente(usuario);
//     m.AgregarDestinatario("cliente@example.com");
//     m.Motivo("Factura");
//     m.MensajeTexto(texto);
//     m.Adjuntar("/tmp/factura.pdf");
//     if (!m.Enviar()) ...                                 // the server refused the message
//
// Failures that the caller reports by number raise vb::VbError: no connection
// (kErrSinConexion), the login refused while sending (kErrCredenciales), sender or recipients
// missing (kErrFaltanDatos) and no secure connection possible (kErrConexionSegura).
class ZuZirev {
public:
    static constexpr long kErrSinConexion = static_cast<qint32>(0x80040213u);
    static constexpr long kErrFaltanDatos = static_cast<qint32>(0x8004020Du);
    static constexpr long kErrCredenciales = static_cast<qint32>(0x80040211u);
    static constexpr long kErrConexionSegura = static_cast<qint32>(0x80040220u);

    // Set before Conectar.
    Security Seguridad = Security::StartTls;
    QString ArchivoCA;
    int TiempoConexionMs = 30000;
    int TiempoEnvioMs = 300000;

    // Checks that the server takes the login (a blank user logs in with nothing); false when it
    // refused it. The settings stay for Enviar. Port 0 is the protocol's usual port.
    bool Conectar(const QString& host, const QString& usuario, const QString& clave, long puerto);
    // Starts a new message (the previous one is dropped).
    bool Crear();
    void Remitente(const QString& direccion);
    void NombreRemitente(const QString& nombre);
    void ResponderA(const QString& direccion);
    // True when the address is taken (a valid address; blanks around it are dropped).
    bool AgregarDestinatario(const QString& direccion);
    bool AgregarCopia(const QString& direccion);
    bool AgregarCopiaOculta(const QString& direccion);
    void Motivo(const QString& asunto);
    void MensajeTexto(const QString& texto);
    void MensajeHTML(const QString& html);
    // True when the file can be read; it is read when the message goes.
    bool Adjuntar(const QString& ruta);
    // True when the server took the message; false when it refused it.
    bool Enviar();

    // Why the last call failed (never with the password).
    QString UltimoError() const { return ultimoError_; }
    // The message as it stands, for the caller's checks.
    const Message& Mensaje() const { return mensaje_; }
    const ServerSettings& Servidor() const { return servidor_; }

private:
    bool agregar(QList<Address>& lista, const QString& direccion);
    [[noreturn]] void fallar(long numero, const Result& r);

    ServerSettings servidor_;
    bool conectado_ = false;
    bool creado_ = false;
    Message mensaje_;
    QString ultimoError_;
};

} // namespace mail
