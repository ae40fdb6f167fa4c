#include "data/Registration.h"

#include "data/DataHooks.h"
#include "platform/maker/ArchivoIni.h"
#include "platform/sys/Environment.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Services.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace data {

QString LineaComandoRegistroODBC(const QString& servidor, const QString& dbName)
{
    return QStringLiteral("Server=") + servidor + QStringLiteral(";DB=") + dbName + u';';
}

QString ProgramaRegistroODBC()
{
    QString nombre = maker::gIni()
                         .LeerValor(QStringLiteral("HV700p.INI"), QStringLiteral("ODBC"),
                                    QStringLiteral("Programa"), QStringLiteral("ODBC.exe"))
                         .trimmed();
    if (nombre.isEmpty())
        nombre = QStringLiteral("ODBC.exe");
    nombre = sys::toInternalSeparators(nombre);
    if (QDir::isAbsolutePath(nombre))
        return QFileInfo(nombre).isFile() ? nombre : QString();
    const QString found = sys::resolvePath(nombre, sys::programFolder());
    return QFileInfo(found).isFile() ? found : QString();
}

bool IniciarRegistroODBC(const QString& servidor, const QString& dbName)
{
    const QString programa = ProgramaRegistroODBC();
    if (programa.isEmpty())
        return false;
    return sys::services().startProcess(programa, {LineaComandoRegistroODBC(servidor, dbName)},
                                        sys::programFolder(), true)
        >= 0;
}

QString ArgumentosAccesoDirecto(const QString& servidor, const QString& dbName,
                                const QString& usuario)
{
    return QStringLiteral(" ; @server=") + servidor + QStringLiteral("; @dbname=") + dbName
        + QStringLiteral("; @usuario=") + usuario
        + QStringLiteral("; @Password=; @ParametroAdicional=; kbzu@ ; @UsuarioLogeado = ; @Caja=;");
}

QString CarpetaEscritorio()
{
    // The session's own desktop folder first, then the user-dirs file, then ~/Desktop.
    QString d = sys::environmentValue(QStringLiteral("XDG_DESKTOP_DIR")).trimmed();
    if (d.isEmpty())
        d = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    while (d.size() > 1 && d.endsWith(u'/'))
        d.chop(1);
    return d;
}

QString ArchivoAccesoDirecto(const QString& titulo)
{
    QString nombre = titulo.trimmed();
    if (nombre.isEmpty())
        nombre = NombrePrograma();
    // A title is a name, never a path.
    nombre.replace(u'/', u'-');
    if (nombre.startsWith(u'.'))
        nombre.replace(0, 1, u'_');
    return CarpetaEscritorio() + u'/' + nombre + QStringLiteral(".desktop");
}

QString CitarArgumentoExec(const QString& argumento)
{
    QString q;
    for (QChar c : argumento) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            q += u'\\';
        if (c == u'%') {
            q += QStringLiteral("%%");
            continue;
        }
        q += c;
    }
    q = u'"' + q + u'"';
    // The desktop-entry file escapes backslashes once more in its string values.
    q.replace(u'\\', QStringLiteral("\\\\"));
    return q;
}

QString ContenidoAccesoDirecto(const QString& nombre, const QString& programa,
                               const QString& argumentos)
{
    auto valor = [](QString v) {
        v.replace(u'\\', QStringLiteral("\\\\"));
        v.replace(u'\n', QStringLiteral("\\n"));
        v.replace(u'\r', QStringLiteral("\\r"));
        return v;
    };
    return QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=") + valor(nombre)
        + QStringLiteral("\nExec=") + CitarArgumentoExec(programa) + u' ' + CitarArgumentoExec(argumentos)
        + QStringLiteral("\nIcon=") + valor(programa) + QStringLiteral("\nTerminal=false\n");
}

} // namespace data
