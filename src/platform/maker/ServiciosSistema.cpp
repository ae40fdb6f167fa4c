#include "platform/maker/ServiciosSistema.h"

#include "platform/sys/FileLookup.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Services.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace maker {

namespace {

// "https://...", "mailto:..." but not a drive letter such as "C:\".
bool isLink(const QString& text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(text).hasMatch();
}

QString withoutQuotes(const QString& text)
{
    QString t = text.trimmed();
    if (t.size() >= 2 && t.startsWith('"') && t.endsWith('"'))
        t = t.mid(1, t.size() - 2);
    return t;
}

} // namespace

QString ServiciosSistema::NombreEquipo() const
{
    return sys::services().hostName().toUpper();
}

QString ServiciosSistema::UsuarioWindows() const
{
    return sys::services().userName();
}

QString ServiciosSistema::CarpetaTemporal() const
{
    return sys::privateTempFolder() + QLatin1Char('/');
}

long ServiciosSistema::EjecutarArchivo(qintptr ventana, const QString& operacion,
                                       const QString& archivo, const QString& parametros,
                                       const QString& carpeta, int modo) const
{
    Q_UNUSED(ventana);
    Q_UNUSED(modo);
    const QString verbo = operacion.trimmed().toLower();
    if (!verbo.isEmpty() && verbo != QLatin1String("open") && verbo != QLatin1String("explore"))
        return kSinPrograma;

    const QString destino = withoutQuotes(archivo);
    if (destino.isEmpty())
        return kArchivoNoEncontrado;
    const QString folder = withoutQuotes(carpeta);

    if (isLink(destino) && parametros.trimmed().isEmpty()) {
        const QUrl url(destino);
        if (!url.isValid())
            return kArchivoNoEncontrado;
        return sys::services().openUrl(url) ? kAbierto : kSinPrograma;
    }

    const QString path = sys::resolvePath(destino, folder);
    const QFileInfo info(path);
    if (!info.exists())
        return kArchivoNoEncontrado;

    if (!parametros.trimmed().isEmpty()) {
        if (!info.isFile() || !info.isExecutable())
            return kSinPrograma;
        const qint64 pid = sys::services().startProcess(
            info.absoluteFilePath(), QProcess::splitCommand(parametros), folder, true);
        return pid > 0 ? kAbierto : kNoIniciado;
    }
    return sys::services().openUrl(QUrl::fromLocalFile(info.absoluteFilePath())) ? kAbierto
                                                                                 : kSinPrograma;
}

long ServiciosSistema::EjecutarArchivo(const QString& archivo, int modo) const
{
    return EjecutarArchivo(0, QString(), archivo, QString(), QString(), modo);
}

ServiciosSistema& gSistema()
{
    static ServiciosSistema instance;
    return instance;
}

} // namespace maker
