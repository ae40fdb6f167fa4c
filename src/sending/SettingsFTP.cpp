#include "sending/SettingsFTP.h"

#include "platform/maker/Funciones.h"
#include "platform/sys/Folders.h"
#include "platform/vb/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sending {

namespace {

constexpr QFileDevice::Permissions kSoloUsuario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString seccion() { return QString::fromLatin1(SettingsFTP::kSeccion); }
QString aplicacion() { return QString::fromLatin1(SettingsFTP::kAplicacion); }

} // namespace

QString SettingsFTP::RutaArchivo(const QString& app)
{
    QString nombre = app;
    // The application's name is a file name here: nothing in it may lead elsewhere.
    nombre.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return sys::userConfigFolder() + QLatin1Char('/') + nombre + QStringLiteral(".ini");
}

QString SettingsFTP::Leer(const QString& app, const QString& sec, const QString& clave, const QString& predeterminado)
{
    const QString ruta = RutaArchivo(app);
    if (!QFileInfo(ruta).isFile())
        return predeterminado;
    return vb::IniFile(ruta).Read(sec, clave, predeterminado);
}

void SettingsFTP::Guardar(const QString& app, const QString& sec, const QString& clave, const QString& valor)
{
    const QString ruta = RutaArchivo(app);
    // The file exists with the user's permissions only before anything is written into it;
    // later rewrites keep the permissions of the file they replace.
    if (!QFileInfo::exists(ruta)) {
        QFile nuevo(ruta);
        if (nuevo.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            nuevo.close();
    }
    QFile::setPermissions(ruta, kSoloUsuario);
    vb::IniFile(ruta).Write(sec, clave, valor);
    QFile::setPermissions(ruta, kSoloUsuario);
}

QString SettingsFTP::Servidor() { return Leer(aplicacion(), seccion(), QStringLiteral("Server")); }

QString SettingsFTP::Usuario() { return Leer(aplicacion(), seccion(), QStringLiteral("User")); }

QString SettingsFTP::Clave()
{
    return maker::gFunciones().DecodificarClave(Leer(aplicacion(), seccion(), QStringLiteral("Password")));
}

void SettingsFTP::GuardarConexion(const QString& servidor, const QString& usuario, const QString& clave)
{
    Guardar(aplicacion(), seccion(), QStringLiteral("Server"), servidor);
    Guardar(aplicacion(), seccion(), QStringLiteral("User"), usuario);
    Guardar(aplicacion(), seccion(), QStringLiteral("Password"), maker::gFunciones().CodificarClave(clave));
}

QString SettingsFTP::Seguridad() { return Leer(aplicacion(), seccion(), QStringLiteral("FTPS")).trimmed(); }

QString SettingsFTP::ArchivoCA() { return Leer(aplicacion(), seccion(), QStringLiteral("ArchivoCA")).trimmed(); }

} // namespace sending
