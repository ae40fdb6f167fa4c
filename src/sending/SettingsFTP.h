#pragma once

#include <QString>

namespace sending {

// The per-user application settings store of the FTP client (VB's GetSetting and SaveSetting):
// application "VARURUreriru", section "Settings", in an INI file of its own in the user's
// settings folder, readable and writable by the user only (mode 0600). The password is kept in
// the stored form of Funciones.CodificarClave, never in clear; an old clear value still reads.
class SettingsFTP {
public:
    static constexpr const char* kAplicacion = "VARURUreriru";
    static constexpr const char* kSeccion = "Settings";

    // The file of an application's settings.
    static QString RutaArchivo(const QString& aplicacion = QString::fromLatin1(kAplicacion));

    // GetSetting / SaveSetting of one value.
    static QString Leer(const QString& aplicacion, const QString& seccion, const QString& clave,
                        const QString& predeterminado = {});
    static void Guardar(const QString& aplicacion, const QString& seccion, const QString& clave, const QString& valor);

    // The last connection that worked: keys "Server", "User" and "Password" ("" when absent).
    static QString Servidor();
    static QString Usuario();
    static QString Clave();
    static void GuardarConexion(const QString& servidor, const QString& usuario, const QString& clave);

    // Protection of the connections: key "FTPS" ("NO" or empty: plain FTP; "EXPLICITO": AUTH
    // TLS on the FTP port; "IMPLICITO": TLS from the start) and key "ArchivoCA", the PEM file of
    // the certificates that vouch for the server (empty: the system's).
    static QString Seguridad();
    static QString ArchivoCA();
};

} // namespace sending
