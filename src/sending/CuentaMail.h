#pragma once

#include <QString>
#include <QVariant>

namespace sending {

// The SMTP account of one loaded send dialog.
struct CuentaMail {
    QString TipoServidor;     // "Gmail", "Hotmail", "Otro" or another text
    QString Usuario;          // address, SMTP login and sender
    QString Password;         // in clear while the dialog is loaded; never shown nor logged
    QString Autenticacion;
    QString NombreRemitente;
    QVariant ServidorSmtp;
    QVariant Puerto;
    QString EmailDe;          // the sender address proposed in the "De" box
};

// The mail settings that ship with the program (correo.ini in the program folder): the built-in
// sender account, the second sending address of the program, the webmail servers, what the TLS
// of an account whose SSL setting is off may fall back to, the CA file, and the desktop mail
// client's sending program.
struct AjustesCorreo {
    QString direccionPredeterminada;
    QString servidorPredeterminado;
    QString clavePredeterminada;
    QString segundaDireccion;
    QString servidorGmail;
    QString servidorHotmail;
    // "SI": an account whose SSL setting is "NO" may send in clear when the server offers no
    // STARTTLS; otherwise STARTTLS is required.
    bool permitirSinCifrado = false;
    // Empty: the system's CAs. A relative path is in the program folder.
    QString archivoCA;
    QString programaClienteCorreo;
};

// The settings file's name in the program folder.
QString ArchivoAjustesCorreo();
AjustesCorreo LeerAjustesCorreo();

// True for the built-in sending addresses (letter case ignored), which always send over SSL on
// port 465.
bool EsDireccionPropia(const QString& usuario, const AjustesCorreo& ajustes);

} // namespace sending
